#pragma once
// The loading screen: a progress value that grows by a fixed step every
// frame up to 100, shown on a bar and an "N %" label by `h1`; its start
// control waits 4 s and then loads "Games" in the background, switching when
// the load is done. A load that fails (its notice over the screen says why)
// brings the start control back, as before the first press. The progress is
// the screen's own: it does not follow the load.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace fh {

class LoadingScreen : public Component {
public:
    static void bind(ClassBinder<LoadingScreen>& b);

    float progress = 0;    // "Sens": 0..100, one step per frame
    float shownSteps = 0;  // "Sen": counts `showProgress` calls; read by nothing
    Ref<Slider> bar;       // "TextSl"
    Ref<Label> percent;    // "Tex": "57 %"
    ObjRef waitingArt;     // "King": hidden when loading starts
    ObjRef loadingText;    // "Text": shown when loading starts
    ObjRef startControl;   // "Button": hidden when loading starts

    void tick() override;
    void startLoading();  // "stt"
    void quit();          // "Qutj"
    void showProgress();  // "h1": bar and label from the progress, then one more

    // The progress after one frame tick from `value`.
    static float nextProgress(float value);
    // "57 %" for 57.3: the integer part, truncated toward zero.
    static std::string percentText(float value);

private:
    void loading();                // "Loding"
    void waitAgain();              // after a failed load: as before the start control's press
    bool loadingStarted_ = false;  // "Lod"
    std::shared_ptr<AsyncLoad> load_;
};

}  // namespace fh
