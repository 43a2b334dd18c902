#pragma once
// What an art source describes: colours, a bone hierarchy, parts made of
// shapes hung on bones, and clips of keyed poses. Colour names are kept as
// written and looked up when drawing, so a file may recolour what it includes.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/art/color.h"
#include "tools/art/geom.h"

namespace fh::art {

struct Where {
    std::string file;
    int line = 0;
};

struct ColorRef {
    std::string text;  // a name or "#rrggbb[aa]"
    Where where;
};

enum class ShapeKind { Circle, Ellipse, Rect, Poly, Blob, Capsule, Ring, Star, Line, Arc };

// An automatic or explicit second tone: the part of the shape that the shape
// moved by `offset` (canvas pixels, y up, towards the light) does not cover.
struct Tone {
    bool on = false;
    std::optional<ColorRef> color;  // none: derived from the fill by `amount`
    double amount = 0;
    Vec2 offset;
};

struct Shape {
    ShapeKind kind = ShapeKind::Circle;
    std::vector<double> args;  // numbers after the keyword, as written
    std::optional<ColorRef> fill;
    bool gradient = false;
    Vec2 g0, g1;
    ColorRef gradTo;
    std::optional<ColorRef> outline;
    double outlineWidth = 0;
    Tone shade;
    Tone light;
    double width = 2;  // line and arc thickness
    double alpha = 1;
    bool mirror = false;
    struct Repeat {
        int count = 1;
        Vec2 step;
    };
    std::vector<Repeat> repeats;
    Where where;
};

struct Bone {
    std::string name;
    int parent = -1;
    Vec2 rest;
    double restRot = 0;
    Where where;
};

struct Part {
    std::string name;
    int bone = 0;
    double z = 0;
    Affine local;
    bool hidden = false;
    std::vector<Shape> shapes;
    Where where;
};

// Offsets from a bone's rest: added position and rotation, scale factors.
struct Channels {
    double rot = 0, x = 0, y = 0, sx = 1, sy = 1;
};

// A pose, or a key of a clip: bones not named stay at rest.
struct PoseData {
    std::map<int, Channels> bones;
    std::map<int, bool> shown;  // part index -> shown from here on
    std::map<int, double> z;    // part index -> draw order from here on
    std::optional<double> alpha;
    std::optional<ColorRef> tint;
    double tintAmount = 0;
};

struct Key {
    double time = 0;  // in frames
    PoseData pose;
    Where where;
};

enum class Interp { Linear, Smooth, Spline };

struct Canvas {
    int width = 64;
    int height = 64;
    Vec2 origin{32, 32};  // pixel (from the top-left) where art (0, 0) lies
};

struct Clip {
    std::string name;
    int frames = 1;
    double fps = 12;
    bool loop = false;
    bool still = false;  // one image named "<name>/<clip>" rather than ".../0"
    bool flat = false;   // frames named "<name>/<frame>": a frame set such as a video
    double scale = 1;    // on top of the model's: a close-up such as a portrait
    Interp interp = Interp::Smooth;
    std::optional<Canvas> canvas;
    std::optional<std::vector<int>> parts;  // only these parts, before show/hide
    std::vector<Key> keys;
    Where where;
};

struct Model {
    std::string name;
    Canvas canvas;
    double scale = 1;   // art units to pixels, for a figure drawn smaller than written
    bool trim = false;  // frames are cut to their painted pixels (the pivot follows)
    bool wrap = false;  // shapes wrap round the canvas sideways: a seamless backdrop
    std::map<std::string, std::pair<Color, Where>> colors;
    std::vector<Bone> bones;  // bones[0] is "root"
    std::vector<Part> parts;
    std::map<std::string, PoseData> poses;
    std::vector<Clip> clips;
    std::vector<std::string> files;  // every file read, the main one first
};

}  // namespace fh::art
