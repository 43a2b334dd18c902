#pragma once
// Positions are three floats: x to the right, y up, z depth.
#include <cmath>

namespace fh {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
};

// Distance in the x-y plane; depth is ignored, as every chaser and range test wants.
inline float planarDistance(Vec3 a, Vec3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Moves `from` toward `to` in the x-y plane by at most maxStep, never past
// `to`; the result has depth 0.
inline Vec3 moveTowardPlanar(Vec3 from, Vec3 to, float maxStep) {
    float dx = to.x - from.x, dy = to.y - from.y;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d <= maxStep || d == 0.0f) return {to.x, to.y, 0.0f};
    return {from.x + dx / d * maxStep, from.y + dy / d * maxStep, 0.0f};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace fh
