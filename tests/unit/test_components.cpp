/*
 * Journals each Probe tick, then loads the scene named in loadOnTick, if any, from inside that
 * tick.
 */
#include "test_components.h"

#include "platform/core/engine.h"
#include "platform/register.h"

namespace fh::test {

void Probe::tick() {
    journal().push_back("tick " + object().name());
    if (!loadOnTick.empty()) engine().loadScene(loadOnTick);
}

void registerTestComponents(Registry& r) {
    registerPlatform(r);
    r.add<Probe>("Probe");
}

}  // namespace fh::test
