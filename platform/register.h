#pragma once
namespace fh {
class Registry;
// Registers the platform's own components (labels, buttons, sound sources,
// animation state machines, ...).
void registerPlatform(Registry& r);
}  // namespace fh
