#include "platform/sdl/render/quad_batch.h"

#include <algorithm>
#include <cmath>

namespace fh {

namespace {
// SDL's software renderer blits a textured quad only when its sides lie
// exactly along the screen axes; any other goes through its triangle filler,
// about four times slower and with a jagged seam along the diagonal. Bodies
// at rest keep a tilt of a few hundredths of a pixel, and a quarter turn one
// of a millionth, so such quads are squared up. A quarter pixel is a tilt of
// under 0.6 degrees on a 24-pixel sprite: nobody sees it.
constexpr float kUprightSlack = 0.25f;

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

QuadBatch::QuadBatch(SDL_Renderer* renderer)
    : renderer_(renderer), software_(isSoftware(renderer)) {}

void QuadBatch::use(SDL_Texture* texture) {
    if (texture != texture_ && !vertices_.empty()) flush();
    texture_ = texture;
}

void QuadBatch::quad(SDL_Texture* texture, const SDL_FPoint pos[4], const SDL_FPoint uv[4],
                     SDL_Color color) {
    use(texture);
    SDL_FPoint p[4] = {pos[0], pos[1], pos[2], pos[3]};
    // Only there: a GPU draws any quad at one speed, so its picture stays exact.
    if (software_) straighten(p, kUprightSlack);
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({p[i], color, uv[i]});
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

bool straighten(SDL_FPoint pos[4], float slack) {
    auto near = [slack](float a, float b) { return std::fabs(a - b) <= slack; };
    // Each side moves to the middle of its two ends, so the picture keeps its centre.
    auto mid = [](float a, float b) { return (a + b) / 2; };
    if (near(pos[0].y, pos[1].y) && near(pos[3].y, pos[2].y) && near(pos[0].x, pos[3].x) &&
        near(pos[1].x, pos[2].x)) {
        // Upright, mirrored or upside down: the picture's top is level.
        float left = mid(pos[0].x, pos[3].x), right = mid(pos[1].x, pos[2].x);
        float top = mid(pos[0].y, pos[1].y), bottom = mid(pos[3].y, pos[2].y);
        pos[0] = {left, top};
        pos[1] = {right, top};
        pos[2] = {right, bottom};
        pos[3] = {left, bottom};
        return true;
    }
    if (near(pos[0].x, pos[1].x) && near(pos[3].x, pos[2].x) && near(pos[0].y, pos[3].y) &&
        near(pos[1].y, pos[2].y)) {
        // A quarter turn (cos 90° is not quite 0 in floats): the picture's top is plumb.
        float top = mid(pos[0].x, pos[1].x), bottom = mid(pos[3].x, pos[2].x);
        float left = mid(pos[0].y, pos[3].y), right = mid(pos[1].y, pos[2].y);
        pos[0] = {top, left};
        pos[1] = {top, right};
        pos[2] = {bottom, right};
        pos[3] = {bottom, left};
        return true;
    }
    return false;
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
