#pragma once
// A plain start control: on to the main menu at once, or quit the app.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class StartControl : public Component {
public:
    static void bind(ClassBinder<StartControl>& b);

    void startGame();  // "stt": loads "Games"
    void quit();       // "Qutj": the ordinary quit, the store saved
};

}  // namespace fh
