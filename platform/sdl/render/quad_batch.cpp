#include "platform/sdl/render/quad_batch.h"

#include <algorithm>

namespace fh {

void QuadBatch::use(SDL_Texture* texture) {
    if (texture != texture_ && !vertices_.empty()) flush();
    texture_ = texture;
}

void QuadBatch::quad(SDL_Texture* texture, const SDL_FPoint pos[4], const SDL_FPoint uv[4],
                     SDL_Color color) {
    use(texture);
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({pos[i], color, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    ++stats_.shapes;
}

void QuadBatch::polygon(const SDL_FPoint* points, int count, SDL_Color color) {
    if (count < 3) return;
    use(nullptr);
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i) vertices_.push_back({points[i], color, {0, 0}});
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    ++stats_.shapes;
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.drawCalls;
    vertices_.clear();
    indices_.clear();
}

bool onScreen(const SDL_FPoint pos[4], float screenW, float screenH) {
    float minX = pos[0].x, maxX = pos[0].x, minY = pos[0].y, maxY = pos[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, pos[i].x);
        maxX = std::max(maxX, pos[i].x);
        minY = std::min(minY, pos[i].y);
        maxY = std::max(maxY, pos[i].y);
    }
    return maxX >= 0 && minX <= screenW && maxY >= 0 && minY <= screenH;
}

}  // namespace fh
