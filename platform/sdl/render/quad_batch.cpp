#include "platform/sdl/render/quad_batch.h"

#include <utility>

#include "platform/sdl/render/atlas_set.h"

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

void flippedCorners(float u0, float v0, float u1, float v1, uint8_t flips, SDL_FPoint uv[4]) {
    uv[0] = {u0, v0};
    uv[1] = {u1, v0};
    uv[2] = {u1, v1};
    uv[3] = {u0, v1};
    if (flips & DrawCmd::kFlipD) std::swap(uv[1], uv[3]);
    if (flips & DrawCmd::kFlipH) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[3], uv[2]);
    }
    if (flips & DrawCmd::kFlipV) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
}

QuadBatch::QuadBatch(SDL_Renderer* renderer)
    : renderer_(renderer), software_(isSoftware(renderer)) {}

void QuadBatch::run(const DrawList& list, FrameStats& stats) {
    stats_ = &stats;
    for (const DrawCmd& c : list) {
        switch (c.kind) {
            case DrawCmd::Kind::Picture: {
                const AtlasRegion& r = *c.region;
                SDL_FPoint uv[4];
                flippedCorners(r.u0, r.v0, r.u1, r.v1, c.flips, uv);
                quad(r.texture, c.pos, uv, c.color);
                break;
            }
            case DrawCmd::Kind::Text: {
                const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                quad(c.texture, c.pos, uv, c.color);
                break;
            }
            case DrawCmd::Kind::Plain:
                polygon(c.pos, 4, c.color);
                break;
            case DrawCmd::Kind::Rounded: {
                SDL_FPoint outline[kRoundedPoints];
                roundedOutline(c.pos, c.radius, outline);
                polygon(outline, kRoundedPoints, c.color);
                break;
            }
        }
    }
    flush();
}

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
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++stats_->drawCalls;
    vertices_.clear();
    indices_.clear();
}

}  // namespace fh
