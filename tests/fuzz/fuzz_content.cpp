/*
 * Builds the shared class registry once, on first use.
 */
#include "tests/fuzz/fuzz_content.h"

#include "game/register.h"
#include "game/sandbox/sandbox_hero.h"
#include "platform/register.h"

namespace fh::fuzz {

Registry& gameRegistry() {
    // Never deleted, so it stays valid through program exit.
    static Registry* registry = [] {
        auto* r = new Registry;
        registerPlatform(*r);
        registerSandbox(*r);
        registerGame(*r);
        return r;
    }();
    return *registry;
}

}  // namespace fh::fuzz
