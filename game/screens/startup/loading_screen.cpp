#include "game/screens/startup/loading_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/records/show_hide.h"

namespace fh {

namespace {
constexpr double kWaitSeconds = 4;
constexpr float kFull = 100;
}  // namespace

void LoadingScreen::bind(ClassBinder<LoadingScreen>& b) {
    b.field("Lod", &LoadingScreen::loadingStarted_, Access::Private);
    b.field("Sens", &LoadingScreen::progress);
    b.field("Sen", &LoadingScreen::shownSteps);
    b.field("TextSl", &LoadingScreen::bar);
    b.field("Tex", &LoadingScreen::percent);
    b.field("King", &LoadingScreen::waitingArt);
    b.field("Text", &LoadingScreen::loadingText);
    b.field("Button", &LoadingScreen::startControl);
    b.op("stt", &LoadingScreen::startLoading);
    b.op("Qutj", &LoadingScreen::quit);
    b.op("h1", &LoadingScreen::showProgress);
    b.op("Loding", &LoadingScreen::loading, Access::Private);
}

float LoadingScreen::nextProgress(float value) {
    // Four single-precision additions in this order (about 0.24 a frame,
    // whatever the frame time): from 0 the cap of exactly 100 comes on the
    // 417th frame.
    float v = value + 0.1f;
    v += 0.06f;
    v += 0.06f;
    v += 0.02f;
    return std::min(kFull, v);
}

std::string LoadingScreen::percentText(float value) {
    // "%.0f" of the truncated value: exact for every float, and + 0.0f
    // turns the -0 of a small negative value into 0.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f %%", std::trunc(value) + 0.0f);
    return text;
}

void LoadingScreen::tick() {
    progress = nextProgress(progress);
}

void LoadingScreen::showProgress() {
    if (!bar) return;
    bar->value = progress;
    if (!percent) return;
    percent->text = percentText(progress);
    progress += 1;  // capped again by the next tick
    shownSteps += 1;
}

void LoadingScreen::startLoading() {
    if (!loadingStarted_) {
        loadingStarted_ = true;
        if (!showObjects(loadingText) || !hideObjects(waitingArt, startControl)) return;
    } else if (!showObjects(loadingText)) {
        return;
    }
    loading();
}

void LoadingScreen::loading() {
    run(Sequence()
            .wait(kWaitSeconds)
            .then([this] { load_ = engine().loadSceneAsync("Games"); })
            .until([this] { return load_->done() || load_->failed(); })
            .then([this] {
                if (load_->failed()) waitAgain();
            }));
}

void LoadingScreen::waitAgain() {
    // The load's notice says why; the start control lets the player try
    // again instead of leaving a full bar that never ends.
    loadingStarted_ = false;
    if (!hideObjects(loadingText) || !showObjects(waitingArt, startControl)) return;
}

void LoadingScreen::quit() {
    engine().quit();
}

}  // namespace fh
