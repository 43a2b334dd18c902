/*
 * Works out how a model stands at a given frame of a clip. samplePose starts from the parts'
 * defaults, lays the clip's keys out on a timeline, blends the numeric channels between
 * neighbouring keys and then applies the values that switch in steps. boneTransforms turns the
 * resulting bone channels into world transforms.
 */
#include "tools/art/pose.h"

#include <algorithm>
#include <cmath>

namespace fh::art {

namespace {

constexpr int kChannelCount = 7;  // rot x y sx sy, then alpha and tint amount

// Channels 5 and 6 belong to the whole figure and ignore the bone. Whatever a key leaves out
// counts as its rest value, not as the previous key's.
double channel(const PoseData& p, int bone, int c) {
    if (c == 5) return p.alpha.value_or(1);
    if (c == 6) return p.tint ? p.tintAmount : 0;
    const auto it = p.bones.find(bone);
    const Channels ch = it == p.bones.end() ? Channels{} : it->second;
    switch (c) {
        case 0:
            return ch.rot;
        case 1:
            return ch.x;
        case 2:
            return ch.y;
        case 3:
            return ch.sx;
        default:
            return ch.sy;
    }
}

// Keys laid out along time; a looping clip repeats them a cycle either side.
struct Timeline {
    std::vector<double> times;
    std::vector<const PoseData*> poses;
    bool clamped = true;
};

// Keys at 0 and 6 in a 12-frame loop give -12, -6, 0, 6, 12, 18, so frame 9 blends halfway from
// key 6 to the next cycle's first. The timeline points into the clip, which must outlive it.
Timeline timeline(const Clip& clip) {
    Timeline t;
    t.clamped = !clip.loop;
    const int cycles = clip.loop ? 1 : 0;
    for (int m = -cycles; m <= cycles; ++m) {
        for (const Key& k : clip.keys) {
            t.times.push_back(k.time + m * clip.frames);
            t.poses.push_back(&k.pose);
        }
    }
    return t;
}

// Needs at least one key, and keys in time order. Outside their range the nearest end key holds.
double interpolate(const Timeline& t, Interp interp, double f, int bone, int c) {
    const std::size_t n = t.times.size();
    if (f <= t.times.front()) return channel(*t.poses.front(), bone, c);
    if (f >= t.times.back()) return channel(*t.poses.back(), bone, c);
    // Stops at the last key not later than f, so t1 is beyond f and the division below is never by
    // zero, even with two keys at one time.
    std::size_t i = 0;
    while (i + 2 < n && t.times[i + 1] <= f) ++i;
    const double t0 = t.times[i], t1 = t.times[i + 1];
    const double u = (f - t0) / (t1 - t0);
    const double p0 = channel(*t.poses[i], bone, c);
    const double p1 = channel(*t.poses[i + 1], bone, c);
    switch (interp) {
        case Interp::Linear:
            return p0 + (p1 - p0) * u;
        case Interp::Smooth:
            // Eases in and out: a quarter of the way in time is about 0.16 of the way in value.
            return p0 + (p1 - p0) * u * u * (3 - 2 * u);
        case Interp::Spline:
            break;
    }
    // Cubic Hermite with Catmull-Rom tangents scaled for uneven key spacing;
    // the ends of a clip that does not loop come to rest.
    auto tangent = [&](std::size_t k) {
        if (k == 0 || k + 1 >= n) return 0.0;
        return (channel(*t.poses[k + 1], bone, c) - channel(*t.poses[k - 1], bone, c)) /
               (t.times[k + 1] - t.times[k - 1]);
    };
    const double dt = t1 - t0;
    // Tangents are per frame; times dt they fit u, which runs from 0 to 1.
    const double m0 = tangent(i) * dt, m1 = tangent(i + 1) * dt;
    const double u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * p0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * p1 +
           (u3 - u2) * m1;
}

// Touches only what the key names, so earlier settings stay in force.
void applySteps(const PoseData& p, FramePose& out) {
    for (const auto& [part, shown] : p.shown) out.shown[part] = shown;
    for (const auto& [part, z] : p.z) out.z[part] = z;
    if (p.tint) out.tint = p.tint;
}

}  // namespace

FramePose samplePose(const Model& model, const Clip* clip, int frame) {
    FramePose out;
    out.bones.assign(model.bones.size(), Channels{});
    for (const Part& part : model.parts) {
        out.shown.push_back(!part.hidden);
        out.z.push_back(part.z);
    }
    if (!clip) return out;
    if (clip->parts) {
        // The clip's list replaces the parts' own hidden flags; keys can still change it below.
        std::fill(out.shown.begin(), out.shown.end(), false);
        for (int p : *clip->parts) out.shown[p] = true;
    }
    if (clip->keys.empty()) return out;

    const Timeline t = timeline(*clip);
    const double f = frame;
    for (std::size_t b = 0; b < model.bones.size(); ++b) {
        double v[5];
        for (int c = 0; c < 5; ++c) v[c] = interpolate(t, clip->interp, f, static_cast<int>(b), c);
        out.bones[b] = {v[0], v[1], v[2], v[3], v[4]};
    }
    // A spline can overshoot its keys, so alpha and tint amount are clamped.
    out.alpha = std::clamp(interpolate(t, clip->interp, f, 0, 5), 0.0, 1.0);
    out.tintAmount = std::clamp(interpolate(t, clip->interp, f, 0, 6), 0.0, 1.0);
    static_assert(kChannelCount == 7);

    // Visibility, draw order and tint colour hold from their key on; a loop
    // starts from where its previous cycle ended.
    if (clip->loop) {
        // If a key at frame 6 hides a part, the loop's frame 0 starts with it hidden unless a key
        // there shows it.
        for (const Key& k : clip->keys) applySteps(k.pose, out);
    } else {
        applySteps(clip->keys.front().pose, out);
    }
    for (const Key& k : clip->keys) {
        if (k.time <= f) applySteps(k.pose, out);
    }
    return out;
}

std::vector<Affine> boneTransforms(const Model& model, const std::vector<Channels>& channels) {
    std::vector<Affine> world(model.bones.size());
    for (std::size_t i = 0; i < model.bones.size(); ++i) {
        const Bone& b = model.bones[i];
        const Channels& c = channels[i];
        // Applied right to left: scale, rotate, then move to the rest position plus offset.
        // Children inherit all of it, scale included.
        const Affine local = Affine::translate(b.rest.x + c.x, b.rest.y + c.y) *
                             Affine::rotate(b.restRot + c.rot) * Affine::scale(c.sx, c.sy);
        // Parents are always defined before their children.
        world[i] = b.parent < 0 ? local : world[b.parent] * local;
    }
    return world;
}

}  // namespace fh::art
