// Art sources: poses, clips and their keys, and the lines under a key or
// pose (bone channels, depth, visibility, alpha, tint).
#include <string>

#include "tools/art/source_parser.h"

namespace fh::art::detail {

void Parser::pose() {
    const std::string& name = word(1, "pose name");
    newName(name, "pose");
    if (model_.poses.count(name)) fail("pose \"" + name + "\" is already defined");
    if (words().size() > 3) fail("pose takes NAME [BASE]");
    PoseData data;
    // The base is looked up before the new entry exists, so a pose cannot name itself as its base.
    // It is copied, so the lines below change this pose and leave the base alone.
    if (words().size() == 3) data = knownPose(2);
    // Map entries stay in place when others are added, so this pointer holds while the body is
    // open.
    body_ = &(model_.poses[name] = data);
}

// Finds only poses already read, so a base or a key's pose must be defined above the line that
// names it.
const PoseData& Parser::knownPose(std::size_t i) const {
    const auto it = model_.poses.find(words()[i]);
    if (it == model_.poses.end()) fail("unknown pose \"" + words()[i] + "\"");
    return it->second;
}

void Parser::clip() {
    const std::string& name = word(1, "clip name");
    newName(name, "clip");
    for (const Clip& c : model_.clips) {
        if (c.name == name) fail("clip \"" + name + "\" is already defined");
    }
    Clip c;
    c.name = name;
    c.where = here();
    // Each branch moves i past its own words. Options apply from left to right and the last one
    // wins: "interp linear loop" ends up as Spline, "loop interp linear" as Linear.
    for (std::size_t i = 2; i < words().size();) {
        const std::string& w = words()[i];
        if (w == "frames") {
            c.frames = integer(i + 1, "frame count", 1, 256);
            i += 2;
        } else if (w == "fps") {
            c.fps = number(i + 1, "fps", 0.1, 240);
            i += 2;
        } else if (w == "loop") {
            c.loop = true;
            c.interp = Interp::Spline;
            ++i;
        } else if (w == "still") {
            c.still = true;
            ++i;
        } else if (w == "flat") {
            c.flat = true;
            ++i;
        } else if (w == "scale") {
            c.scale = number(i + 1, "scale", 0.01, 100);
            i += 2;
        } else if (w == "interp") {
            const std::string& m = word(i + 1, "interpolation");
            if (m == "linear") {
                c.interp = Interp::Linear;
            } else if (m == "smooth") {
                c.interp = Interp::Smooth;
            } else if (m == "spline") {
                c.interp = Interp::Spline;
            } else {
                fail("unknown interpolation \"" + m + "\" (linear, smooth or spline)");
            }
            i += 2;
        } else if (w == "canvas") {
            c.canvas = canvas(i + 1);
            // The keyword and its four values.
            i += 5;
        } else if (w == "parts") {
            c.parts.emplace();
            // Takes every remaining word as a part name, so parts must be the last option on the
            // line.
            for (++i; i < words().size(); ++i) c.parts->push_back(knownPart(i));
        } else {
            fail("unknown clip option \"" + w + "\"");
        }
    }
    // Options come in any order, so those that depend on each other are compared only once the
    // line is read.
    if (c.still && c.frames != 1) fail("a still clip has one frame");
    if (c.flat && (c.still || !model_.clips.empty())) {
        fail("a flat clip is the only clip of its file and not still");
    }
    // Looking at the first clip is enough, since a flat clip is accepted only into an empty list.
    if (!model_.clips.empty() && model_.clips.front().flat) {
        fail("a flat clip is the only clip of its file");
    }
    model_.clips.push_back(std::move(c));
}

// The key goes to the latest clip, even if lines such as bone or part stand between them.
void Parser::keyLine() {
    if (model_.clips.empty()) fail("key must follow a clip line");
    Clip& c = model_.clips.back();
    if (words().size() > 3) fail("key takes FRAME [POSE]");
    Key k;
    k.time = number(1, "frame", 0, 256);
    k.where = here();
    // A looping clip of 8 frames takes times below 8, such as 7.5 on the way from frame 7 back to
    // 0; frame 8 would be frame 0 again. Without loop the last time is 7, and 7.5 is refused.
    const double last = c.loop ? c.frames : c.frames - 1;
    if (k.time > last || (c.loop && k.time == last)) {
        fail("key frame " + words()[1] + " is outside the clip's frames 0.." +
             std::to_string(c.frames - 1));
    }
    if (!c.keys.empty() && k.time <= c.keys.back().time) {
        fail("key frames must increase");
    }
    if (words().size() == 3) k.pose = knownPose(2);
    c.keys.push_back(std::move(k));
    // Set after push_back, which may move the keys and leave an older pointer dangling.
    body_ = &c.keys.back().pose;
}

// Needs an open body, which statement checks first. False means the word is neither a body keyword
// nor a bone, and statement goes on to its other keywords; a malformed body line fails here
// instead.
bool Parser::bodyLine() {
    const std::string& key = words()[0];
    if (key == "z") {
        if (words().size() != 3) fail("z takes PART VALUE");
        body_->z[knownPart(1)] = number(2, "z");
        return true;
    }
    if (key == "show" || key == "hide") {
        if (words().size() < 2) fail(key + " needs part names");
        for (std::size_t i = 1; i < words().size(); ++i) body_->shown[knownPart(i)] = key == "show";
        return true;
    }
    if (key == "alpha") {
        if (words().size() != 2) fail("alpha takes one value");
        body_->alpha = number(1, "alpha", 0, 1);
        return true;
    }
    if (key == "tint") {
        if (words().size() != 3) fail("tint takes COLOR AMOUNT");
        body_->tint = colorAt(1);
        body_->tintAmount = number(2, "amount", 0, 1);
        return true;
    }
    const int b = boneIndex(key);
    if (b < 0) return false;
    // A bone followed by pairs makes an odd count: "arm rot 30 x 2" has 5 words.
    if (words().size() < 3 || words().size() % 2 == 0) fail("expected BONE CHANNEL VALUE ...");
    // A bone's first mention starts from rest values. If a base pose or an earlier line already
    // set it, only the channels named here change.
    Channels& ch = body_->bones[b];
    for (std::size_t i = 1; i < words().size(); i += 2) {
        const std::string& c = words()[i];
        const double v = number(i + 1, "channel value");
        if (c == "rot") {
            ch.rot = v;
        } else if (c == "x") {
            ch.x = v;
        } else if (c == "y") {
            ch.y = v;
        } else if (c == "sx") {
            ch.sx = v;
        } else if (c == "sy") {
            ch.sy = v;
        } else if (c == "s") {
            // Pairs apply in order, so "s 2 sx 1" leaves sx at 1 and sy at 2.
            ch.sx = ch.sy = v;
        } else {
            fail("unknown channel \"" + c + "\" (rot, x, y, sx, sy or s)");
        }
    }
    return true;
}

}  // namespace fh::art::detail
