/*
 * Binds two scene operations to engine calls: one loads the scene "Games", the other quits the
 * engine.
 */
#include "game/screens/startup/start_control.h"

#include "platform/core/engine.h"

namespace fh {

void StartControl::bind(ClassBinder<StartControl>& b) {
    b.op("stt", &StartControl::startGame);
    b.op("Qutj", &StartControl::quit);
}

void StartControl::startGame() {
    engine().loadScene("Games");
}

void StartControl::quit() {
    engine().quit();
}

}  // namespace fh
