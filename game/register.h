#pragma once
namespace fh {
class Registry;
// Registers every component of the game, module by module.
void registerGame(Registry& r);
}  // namespace fh
