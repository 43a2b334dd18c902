#pragma once
// The back key: Escape, the phone's back key and a controller's Start. The
// window loop and the scenario runner both hand their keys to routeKey, so
// a script's `key down Escape` does what the player's key does: a fresh
// press clicks the topmost live, interactable button marked `backKey` (the
// last one in scene order, drawn on top): the pause control while playing,
// the pause menu's resume while it is open, the close button of a menu
// panel. The click is queued like a tap, so it runs before the next frame's
// ticks.
#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace fh {

class Button;

// The control the back key clicks, or with `focusLoss` the one that losing
// focus clicks (the first live `focusLoss` button); null if there is none.
Button* findBackControl(const Scene& scene, bool focusLoss = false);

// Queues a click of that control; false when the scene has none.
bool clickBackControl(Engine& engine, bool focusLoss = false);

// The topmost live, interactable button marked `advanceKey` (an open
// dialogue's "next line"); null if there is none.
Button* findAdvanceControl(const Scene& scene);

// Queues a click of that control; false when the scene has none.
bool clickAdvanceControl(Engine& engine);

// A game key went down or up: the input state follows it, and a back key
// going down (not a repeat of a held one) clicks the back control. While a
// dialogue's advance control is shown, an advance key going down clicks it
// (unless the control's advanceKeyDelay has not passed yet: then the key is
// swallowed) and the game does not see that key until it is released.
void routeKey(Engine& engine, Key key, bool down);

}  // namespace fh
