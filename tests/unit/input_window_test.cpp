// The window loop on the dummy video and sound drivers: events pushed into
// SDL (fingers, the mouse, keys, a controller, focus and background) reach
// the game as they would from a player. A scripted component runs one step
// per frame tick and quits after the last.
#include <SDL.h>
#include <stdlib.h>

#include <functional>
#include <utility>

#include "engine_fixture.h"
#include "platform/sdl/sdl_app.h"
#include "platform/store/prefs.h"
#include "store_temp_dir.h"
#include "touch_scene.h"

namespace fh::test {
namespace {

using Step = std::function<void(Engine&)>;

// The registry creates the script component from the scene text, so a test cannot hand it the
// steps directly. This shared list is the way in, and the fixture empties it before each test.
std::vector<Step>& steps() {
    static std::vector<Step> s;
    return s;
}

// A step runs inside a tick, and the events it pushes are handled by the loop afterwards, so their
// effect is looked for in a later step. Quitting takes one tick more than there are steps. Without
// that call runWindow would not return to the test.
class WindowScript : public Component {
public:
    static void bind(ClassBinder<WindowScript>&) {}
    void tick() override {
        if (next_ < steps().size())
            steps()[next_++](engine());
        else
            engine().quit();
    }

private:
    size_t next_ = 0;
};

// SDL copies the event into its queue, so the callers can build theirs on the stack.
void push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which uses
// window pixels. The middle is 0.5, 0.5 at any window size.
void pushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
}

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
}

// Only the key code and the state are filled in. The repeat flag stays 0, so a second key-down
// sent through here looks like a fresh one, and the receiver has to know that the key is already
// held.
void pushKey(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = k;
    push(e);
}

void pushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    push(e);
}

void pushType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    push(e);
}

// The window's middle in its own pixels: the first window fits the
// display, so its size is the display's business.
std::pair<int, int> windowMiddle() {
    // runWindow does not hand out its window, so it is looked up by SDL's id. Ids start at 1, as 0
    // means no window.
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) {
            int width = 0, height = 0;
            SDL_GetWindowSize(w, &width, &height);
            return {width / 2, height / 2};
        }
    return {0, 0};
}

// Null when no window is open; callers have to check.
SDL_Window* theWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// Jump in the middle of the canvas, Pause up right.
const std::string kScene =
    R"({"objects": [{"name": "Script", "components": [{"class": "WindowScript"}]},)" +
    probes({"Jump", "Pause"}) +
    R"({"name": "Canvas", "components": [{"class": "Canvas"}], "children": [)" +
    button("Jump", 0, 0, Tap) + "," +
    button("Pause", 700, 400, Tap, R"(, "backKey": true, "focusLoss": true)") + "]}]}";

// The engine is built from the registry, the store, the log and the scenes, so it is declared
// after them and destroyed before them. The temporary directory comes first and so outlasts the
// store whose file lies in it.
class WindowLoopTest : public ::testing::Test {
protected:
    StoreTempDir dir;
    Registry registry;
    std::unique_ptr<Store> store;
    DebugLog log;
    TextScenes scenes;
    std::unique_ptr<Engine> engine;

    WindowLoopTest() {
        // SDL reads these when its video and sound start, so they have to be set before runWindow.
        // The last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        registerTestComponents(registry);
        registry.add<WindowScript>("WindowScript");
        store = Store::open(dir.file("save.db"), [](const std::string&) {});
        engine = std::make_unique<Engine>(registry, *store, log, scenes);
        scenes.texts["S"] = kScene;
        scenes.order.push_back("S");
        // The journal and the steps outlive a single test, so what an earlier one left would be
        // counted in this one.
        journal().clear();
        steps().clear();
    }
    ~WindowLoopTest() override { engine->shutdown(); }

    // Blocks until the script quits. A failed ASSERT in here leaves only this helper and the test
    // body carries on, which is why the tests check the size of what they recorded before they
    // index it.
    void run() {
        engine->loadScene("S");
        ASSERT_TRUE(engine->applyPendingLoad());
        WindowOptions opt;
        opt.audio.soundDir = dir.file("sounds");
        opt.audio.musicDir = dir.file("music");
        ASSERT_EQ(runWindow(*engine, *store, opt), 0);
    }
    // Keeps the journal lines that begin with "poke " and cuts off those five characters: "poke
    // Jump.click" becomes "Jump.click".
    static std::vector<std::string> pokes() {
        std::vector<std::string> out;
        for (auto& line : journal())
            if (line.rfind("poke ", 0) == 0) out.push_back(line.substr(5));
        return out;
    }
};

// The five expected clicks come in this order: the finger and the mouse on Jump, then Escape, the
// loss of focus and the back key on Pause.
TEST_F(WindowLoopTest, FingersMouseKeysAndFocusReachTheGame) {
    std::vector<float> axis;
    steps() = {
        [](Engine&) {
            pushFinger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
            pushFinger(SDL_FINGERUP, 5, 0.5f, 0.5f);
        },
        [](Engine&) {
            // Asked for inside a step, because the window exists only while the loop runs.
            auto [x, y] = windowMiddle();
            pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
            pushMouse(SDL_MOUSEBUTTONUP, x, y);
            // No release is ever sent for this key. The 0 read two steps later can therefore only
            // come from the loss of focus.
            pushKey(SDL_KEYDOWN, SDLK_RIGHT);
        },
        [&](Engine& e) {
            axis.push_back(e.input().horizontal());
            pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
            pushKey(SDL_KEYUP, SDLK_ESCAPE);
        },
        [](Engine&) { pushWindow(SDL_WINDOWEVENT_FOCUS_LOST); },
        [&](Engine& e) {
            axis.push_back(e.input().horizontal());  // Right's release went elsewhere
            pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
            // The empty step after this one gives the loop another frame before the script quits.
            pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
        },
        [](Engine&) {},
    };
    run();
    EXPECT_EQ(pokes(), (std::vector<std::string>{"Jump.click", "Jump.click", "Pause.click",
                                                 "Pause.click", "Pause.click"}));
    EXPECT_EQ(axis, (std::vector<float>{1, 0}));
}

// SDL calls this on its timer thread; pushing an event from there is allowed. Returning 0 makes
// the timer fire only once.
Uint32 comeBackToForeground(Uint32, void*) {
    pushType(SDL_APP_DIDENTERFOREGROUND);
    return 0;
}

// F11 and the settings' choice switch full screen and back; the window
// keeps the smallest size the player may shrink it to all along.
TEST_F(WindowLoopTest, FullScreenAndBackKeepTheSmallestWindowSize) {
    struct Seen {
        bool full;
        int minW, minH;
    };
    std::vector<Seen> seen;
    auto look = [&](Engine&) {
        SDL_Window* w = theWindow();
        // These values stay if there is no window, and the zero sizes then fail the check against
        // 480 by 270.
        Seen s{false, 0, 0};
        if (w) {
            // SDL's desktop full screen flag contains this bit too, so the test holds for either
            // kind of full screen.
            s.full = SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN;
            SDL_GetWindowMinimumSize(w, &s.minW, &s.minH);
        }
        seen.push_back(s);
    };
    // A key is seen after the frame's ticks and the window follows the
    // choice before the next frame: two frames from F11 to full screen.
    steps() = {
        [&](Engine& e) {
            look(e);
            pushKey(SDL_KEYDOWN, SDLK_F11);
            pushKey(SDL_KEYUP, SDLK_F11);
        },
        [](Engine&) {},
        [&](Engine& e) {
            look(e);
            // A changed preference needs one frame to reach the window, so the very next step
            // looks at the result. F11 needs the empty step in between.
            e.prefs().set("display.fullscreen", "off");
        },
        [&](Engine& e) {
            look(e);
            e.prefs().set("display.fullscreen", "on");
        },
        [&](Engine& e) {
            look(e);
            pushKey(SDL_KEYDOWN, SDLK_F11);
            pushKey(SDL_KEYUP, SDLK_F11);
        },
        [](Engine&) {},
        [&](Engine& e) { look(e); },
    };
    run();
    ASSERT_EQ(seen.size(), 5u);
    const bool wantFull[] = {false, true, false, true, false};
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].full, wantFull[i]);
        EXPECT_EQ(seen[i].minW, 480);
        EXPECT_EQ(seen[i].minH, 270);
    }
    // The script last set this to "on", so "off" shows that F11 writes its choice back to the
    // preferences.
    EXPECT_EQ(engine->prefs().text("display.fullscreen", ""), "off");
}

// The file is read from disk in the second step, while the engine still runs, so a save made on
// quitting cannot be what put the coin there.
TEST_F(WindowLoopTest, BackgroundSavesAtOnceAndTheClockStartsAfresh) {
    std::vector<StoreEntry> saved;
    float firstDelta = 0;
    SDL_TimerID timer = 0;
    steps() = {
        [&](Engine& e) {
            e.store().setInt("Coin", 7);
            pushType(SDL_APP_WILLENTERBACKGROUND);
            // The way back comes a while later, from outside the loop.
            timer = SDL_AddTimer(300, comeBackToForeground, nullptr);
        },
        // No frame runs in the background: this is the first after the return.
        [&](Engine& e) {
            firstDelta = e.unscaledDeltaTime();
            std::string err;
            readStoreFile(dir.file("save.db"), saved, err);
        },
    };
    run();
    // If the loop ended early, a timer still waiting would push its event into a later test.
    SDL_RemoveTimer(timer);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].key, "Coin");
    EXPECT_EQ(saved[0].i, 7);
    EXPECT_FLOAT_EQ(firstDelta, 1.0f / 60);
    EXPECT_EQ(pokes(), std::vector<std::string>{"Pause.click"});  // paused while away
}

TEST_F(WindowLoopTest, AControllerMovesJumpsAttacksAndPauses) {
    int device = -1;
    SDL_Joystick* stick = nullptr;
    struct Seen {
        float axis;
        bool jump, attack;
    };
    std::vector<Seen> seen;
    // The dummy window never has focus, and SDL drops pad input for unfocused windows.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    auto look = [&](Engine& e) {
        seen.push_back({e.input().horizontal(), e.input().jumpHeld(), e.input().attackPressed()});
    };
    steps() = {
        [&](Engine&) {
            // Attaching gives a device index, or a negative number on failure, which is checked
            // after the run. The stick is opened one step later, so the loop has had a frame to
            // notice the new device.
            device =
                SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        },
        [&](Engine&) {
            // SDL counts the opens of a joystick, so this is a second hold on the same device, and
            // closing it later does not close the loop's own.
            stick = SDL_JoystickOpen(device);
            // About half tilt. With the dead zone of 0.25 taken off, it reads (0.5 - 0.25) / 0.75,
            // or one third.
            SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 16384);
            SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
            SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, 1);
        },
        [&](Engine& e) {
            look(e);
            // The stick keeps its tilt and A and X stay down. The next look therefore shows which
            // direction wins, and that a held X is no second attack.
            SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
            SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
        },
        [&](Engine& e) {
            look(e);
            SDL_JoystickClose(stick);
            // Unplugged with the d-pad, A and X still down, so no release is ever sent for them.
            SDL_JoystickDetachVirtual(device);
        },
        [&](Engine& e) { look(e); },
    };
    run();
    // The environment belongs to the whole process, and later tests should not inherit this.
    unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
    // Checked first, so that a failed attach is reported with SDL's own error and not as a wrong
    // reading further down.
    ASSERT_GE(device, 0) << SDL_GetError();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0].axis, 1.0f / 3, 1e-3);
    EXPECT_TRUE(seen[0].jump);
    EXPECT_TRUE(seen[0].attack);
    EXPECT_EQ(seen[1].axis, -1);  // the d-pad wins over the stick
    EXPECT_FALSE(seen[1].attack);
    EXPECT_EQ(seen[2].axis, 0);  // pulled out: nothing stays held
    EXPECT_FALSE(seen[2].jump);
    EXPECT_EQ(pokes(), std::vector<std::string>{"Pause.click"});
}

// An open dialogue's "next" control (advanceKey): E, Space and a pad's A and
// X click it, repeats do not, and the game sees none of those presses.
const std::string kTalkScene =
    R"({"objects": [{"name": "Script", "components": [{"class": "WindowScript"}]},)" +
    probes({"Next"}) + R"({"name": "Canvas", "components": [{"class": "Canvas"}], "children": [)" +
    button("Next", 0, -300, Tap, R"(, "advanceKey": true)") + "]}]}";

// Each look comes one frame after a press, the moment at which the game would see a jump or an
// attack if the dialogue had not taken it.
TEST_F(WindowLoopTest, ADialoguesNextControlTakesTheAdvanceKeysAndTheirPresses) {
    // Replaces the text the constructor stored under the same name; it has to happen before run()
    // loads the scene.
    scenes.texts["S"] = kTalkScene;
    int device = -1;
    SDL_Joystick* stick = nullptr;
    struct Seen {
        bool jump, attack;
    };
    std::vector<Seen> seen;
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    auto look = [&](Engine& e) {
        seen.push_back({e.input().jumpHeld(), e.input().attackPressed()});
    };
    steps() = {
        [&](Engine&) {
            device =
                SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
            pushKey(SDL_KEYDOWN, SDLK_e);
        },
        [&](Engine& e) {
            look(e);
            pushKey(SDL_KEYDOWN, SDLK_e);  // a repeat of the held key
            pushKey(SDL_KEYDOWN, SDLK_SPACE);
        },
        [&](Engine& e) {
            look(e);
            // Both keys go up before the pad is tried, so the next click can only come from its A
            // button.
            pushKey(SDL_KEYUP, SDLK_e);
            pushKey(SDL_KEYUP, SDLK_SPACE);
            stick = SDL_JoystickOpen(device);
            SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
        },
        [&](Engine& e) {
            look(e);
            SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
            SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, 1);
        },
        [&](Engine& e) {
            look(e);
            SDL_JoystickClose(stick);
            SDL_JoystickDetachVirtual(device);
        },
        [](Engine&) {},
    };
    run();
    unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
    ASSERT_GE(device, 0) << SDL_GetError();
    // One click each for E, Space, A and X. The second E key-down adds none, or there would be
    // five.
    EXPECT_EQ(pokes(),
              (std::vector<std::string>{"Next.click", "Next.click", "Next.click", "Next.click"}));
    ASSERT_EQ(seen.size(), 4u);
    for (const Seen& s : seen) {
        EXPECT_FALSE(s.jump);
        EXPECT_FALSE(s.attack);
    }
}

}  // namespace
}  // namespace fh::test
