#include "platform/sdl/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fh {

namespace {
constexpr float kHalfPi = 1.57079632679489661923f;
}

bool DrawCmd::sameAs(const DrawCmd& o) const {
    // Texts compare by their id: a freed text's texture address may be reused.
    return kind == o.kind && flips == o.flips && tile == o.tile && color.r == o.color.r &&
           color.g == o.color.g && color.b == o.color.b && color.a == o.color.a &&
           region == o.region && textId == o.textId && textW == o.textW && textH == o.textH &&
           std::memcmp(&radius, &o.radius, sizeof radius) == 0 &&
           std::memcmp(pos, o.pos, sizeof pos) == 0;
}

bool straighten(SDL_FPoint pos[4], float slack) {
    auto near = [slack](float a, float b) { return std::fabs(a - b) <= slack; };
    // Each side moves to the middle of its two ends, so the picture keeps its centre.
    auto mid = [](float a, float b) { return (a + b) / 2; };
    // The picture's top runs along one screen axis (a) and its side along
    // the other (b): level for upright, mirrored or upside down; plumb for a
    // quarter turn (cos 90 degrees is not quite 0 in floats).
    auto square = [&](float SDL_FPoint::*a, float SDL_FPoint::*b) {
        if (!near(pos[0].*b, pos[1].*b) || !near(pos[3].*b, pos[2].*b) ||
            !near(pos[0].*a, pos[3].*a) || !near(pos[1].*a, pos[2].*a))
            return false;
        float first = mid(pos[0].*a, pos[3].*a), second = mid(pos[1].*a, pos[2].*a);
        float top = mid(pos[0].*b, pos[1].*b), bottom = mid(pos[3].*b, pos[2].*b);
        pos[0].*a = pos[3].*a = first;
        pos[1].*a = pos[2].*a = second;
        pos[0].*b = pos[1].*b = top;
        pos[3].*b = pos[2].*b = bottom;
        return true;
    };
    return square(&SDL_FPoint::x, &SDL_FPoint::y) || square(&SDL_FPoint::y, &SDL_FPoint::x);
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

void roundedOutline(const SDL_FPoint c[4], float radius, SDL_FPoint out[kRoundedPoints]) {
    // The frame's own axes: along its top and down its left side.
    float w = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    float h = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
    SDL_FPoint right =
        w > 0 ? SDL_FPoint{(c[1].x - c[0].x) / w, (c[1].y - c[0].y) / w} : SDL_FPoint{1, 0};
    SDL_FPoint down = h > 0 ? SDL_FPoint{(c[3].x - c[0].x) / h, (c[3].y - c[0].y) / h}
                            : SDL_FPoint{-right.y, right.x};
    float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    // Corner centres clockwise from top-left (screen y down), each with its
    // quarter arc.
    const float cx[4] = {r, w - r, w - r, r}, cy[4] = {r, r, h - r, h - r};
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        float start = kHalfPi * static_cast<float>(2 + k);  // 180°, 270°, 0°, 90° on screen
        for (int i = 0; i <= kRoundedSteps; ++i) {
            float a = start + kHalfPi * static_cast<float>(i) / kRoundedSteps;
            float x = cx[k] + r * std::cos(a), y = cy[k] + r * std::sin(a);
            out[n++] = {c[0].x + right.x * x + down.x * y, c[0].y + right.y * x + down.y * y};
        }
    }
}

}  // namespace fh
