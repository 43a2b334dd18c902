#pragma once
// Where the player put the on-screen touch buttons: for each button (a
// slot: "left", "right", "jump", "attack", "potion", "pause") the screen
// corner it is anchored to, its offset from that corner in reference
// pixels and its size as a share of the scene's own. Stored among the
// preferences as "controls.SLOT" = "AX AY X Y SCALE"; a slot never moved
// keeps the scene's place. "controls.opacity" (30-100 %) fades them all.
//
// The rules that keep a layout usable on every screen: a button stays in
// the half of the screen its corner is on, inside the safe margin, on the
// narrowest screen the game supports (4:3); and no two buttons overlap
// there. Buttons anchored to one corner keep their distances on wider
// screens and the two halves only move apart, so what holds at 4:3 holds
// on 16:9 and 19.5:9 too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace fh {

class Prefs;

struct TouchPlace {
    Vec3 anchor{0, 0, 0};    // 0,0 bottom-left .. 1,1 top-right
    Vec3 offset{0, 0, 0};    // reference pixels from the anchor to the centre, y up
    Vec3 size{100, 100, 0};  // the scene's size, reference pixels
    float scale = 1;

    bool operator==(const TouchPlace&) const = default;
};

struct TouchLimits {
    float minScale = 0.7f, maxScale = 1.6f;
    float margin = 24;              // reference pixels kept clear at the screen's edges
    Vec3 narrowest{1440, 1080, 0};  // the 4:3 screen, in reference pixels
};

// The stored place of a slot, on top of the scene's (which gives the size);
// the scene's own when nothing usable is stored.
TouchPlace storedPlace(const Prefs& prefs, std::string_view slot, const TouchPlace& scene);
void storePlace(Prefs& prefs, std::string_view slot, const TouchPlace& place);
// Forgets every moved button and the opacity: the scene's layout again.
void resetTouchLayout(Prefs& prefs);
// The overlay's opacity, 0.3..1.
float touchOpacity(const Prefs& prefs);

// The place mirrored left to right (the left-handed layout).
TouchPlace mirrored(const TouchPlace& p);
// The place moved (and its scale limited) so it keeps to its half of the
// narrowest screen and to the safe margin.
TouchPlace keptInside(TouchPlace p, const TouchLimits& limits);
// Whether two places overlap on the narrowest screen.
bool overlap(const TouchPlace& a, const TouchPlace& b, const TouchLimits& limits);

}  // namespace fh
