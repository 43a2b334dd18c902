/*
 * Turns button places into preference text and back, and holds them to the layout limits.
 * storedPlace starts from the scene's place, reads five numbers over it and passes the result
 * through keptInside, so damaged text falls back to the scene and odd numbers are corrected. The
 * geometry is worked out on the narrowest screen in reference pixels, with y up.
 */
#include "platform/ui/touch_layout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/store/prefs.h"
#include "platform/store/store.h"

namespace fh {

namespace {

constexpr std::string_view kPrefix = "controls.";
constexpr float kMinOpacity = 0.3f;

std::string keyOf(std::string_view slot) {
    return std::string(kPrefix) + std::string(slot);
}

struct Box {
    float x0, y0, x1, y1;
};

// Anchors are shares of the screen, offsets are pixels: anchor.x 1 with offset.x -150 centres a
// button at 1440 - 150 = 1290.
Box boxOn(const TouchPlace& p, const TouchLimits& l) {
    float cx = p.anchor.x * l.narrowest.x + p.offset.x;
    float cy = p.anchor.y * l.narrowest.y + p.offset.y;
    float hw = p.size.x * p.scale / 2, hh = p.size.y * p.scale / 2;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

}  // namespace

TouchPlace storedPlace(const Prefs& prefs, std::string_view slot, const TouchPlace& scene) {
    auto text = prefs.get(keyOf(slot));
    if (!text) return scene;
    std::istringstream in(*text);
    TouchPlace p = scene;
    // Too few numbers, or text that is no number, drops the whole entry, so a half-read place is
    // not used. The size is not stored and stays the scene's.
    if (!(in >> p.anchor.x >> p.anchor.y >> p.offset.x >> p.offset.y >> p.scale)) return scene;
    for (float v : {p.anchor.x, p.anchor.y, p.offset.x, p.offset.y, p.scale})
        if (!std::isfinite(v)) return scene;
    // A hand-edited or damaged value is pulled back into what a layout may be.
    p.anchor.x = p.anchor.x < 0.5f ? 0.0f : 1.0f;
    p.anchor.y = p.anchor.y < 0.5f ? 0.0f : 1.0f;
    return keptInside(p, TouchLimits{});
}

void storePlace(Prefs& prefs, std::string_view slot, const TouchPlace& p) {
    prefs.set(keyOf(slot), Store::floatText(p.anchor.x) + " " + Store::floatText(p.anchor.y) + " " +
                               Store::floatText(std::round(p.offset.x)) + " " +
                               Store::floatText(std::round(p.offset.y)) + " " +
                               Store::floatText(p.scale));
}

void resetTouchLayout(Prefs& prefs) {
    // The keys are gathered first, so nothing is erased while the entries are being walked.
    std::vector<std::string> keys;
    for (auto& [k, v] : prefs.entries())
        if (k.rfind(kPrefix, 0) == 0) keys.push_back(k);
    for (auto& k : keys) prefs.erase(k);
}

float touchOpacity(const Prefs& prefs) {
    // The preference is in percent: 10 becomes 0.1 and is raised to 0.3, so the buttons cannot
    // fade away entirely.
    return std::clamp(prefs.number("controls.opacity", 100) / 100, kMinOpacity, 1.0f);
}

// Anchor 0 with offset 150 becomes anchor 1 with offset -150; mirroring twice gives the first
// place back.
TouchPlace mirrored(const TouchPlace& p) {
    TouchPlace m = p;
    m.anchor.x = 1 - p.anchor.x;
    m.offset.x = -p.offset.x;
    return m;
}

TouchPlace keptInside(TouchPlace p, const TouchLimits& l) {
    p.scale = std::clamp(p.scale, l.minScale, l.maxScale);
    float hw = p.size.x * p.scale / 2, hh = p.size.y * p.scale / 2;
    // Horizontally: from the margin at its own edge to the middle.
    float half = l.narrowest.x / 2;
    // A 200-pixel button at scale 1 may have its centre 124 to 620 pixels from its edge. The max
    // keeps hi from falling below lo, which std::clamp does not allow.
    float lo = l.margin + hw, hi = std::max(lo, half - hw);
    // Distances from the corner, inward positive: past the edge is clamped
    // to the margin, never mirrored.
    float dx = std::clamp(p.anchor.x < 0.5f ? p.offset.x : -p.offset.x, lo, hi);
    p.offset.x = p.anchor.x < 0.5f ? dx : -dx;
    // Vertically: anywhere inside the margins.
    float vlo = l.margin + hh, vhi = std::max(vlo, l.narrowest.y - l.margin - hh);
    float dy = std::clamp(p.anchor.y < 0.5f ? p.offset.y : -p.offset.y, vlo, vhi);
    p.offset.y = p.anchor.y < 0.5f ? dy : -dy;
    return p;
}

bool overlap(const TouchPlace& a, const TouchPlace& b, const TouchLimits& l) {
    Box p = boxOn(a, l), q = boxOn(b, l);
    // The comparisons are strict, so boxes that just share an edge do not overlap.
    return p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;
}

}  // namespace fh
