#pragma once
// How a lower layer of the game reaches a component of a higher one
// without including it: through the registry, by the class name the game
// registers it under, and by its bound fields or an interface declared
// here. Only the few names below are reached this way; registerGame checks
// them at start-up (checkUpperLayers), so a renamed class or field fails
// loudly at once, never silently in play.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

// The in-level controls (a screen): the return-to-menu flag is their float
// field "True"; the hero's death switches them off.
inline constexpr std::string_view kInLevelControlsClass = "MobileGood";
inline constexpr std::string_view kReturnToMenuField = "True";
// The heroes' health components (level actors, healthClassName()): their
// health points are the float field "H", which potions raise.
inline constexpr std::string_view kHeroHealthField = "H";
// The main menu's panel switcher (a screen), a MenuCover.
inline constexpr std::string_view kMenuPanelsClass = "MobileLevele";

// A panel that opens over the main menu hides the menu's home page
// (Players, then MyGame) and shows it again when it closes; the records'
// panels (the welcome, the controls, the notices) ask the menu for it.
// False: an unset reference ended the call.
class MenuCover {
public:
    [[nodiscard]] virtual bool coverMenu() = 0;
    [[nodiscard]] virtual bool uncoverMenu() = 0;

protected:
    ~MenuCover() = default;
};

// The first live component of the class registered as `className` in the
// scene of `from`; null when none is live (the caller's call then ends, as
// with find<T>()). A name no class has throws RegistryError.
Component* findByClassName(const Component& from, std::string_view className);

// The field `name` of c as a V; RegistryError when c's class has no such
// field or it holds another type.
template <class V>
V& fieldByName(Component& c, std::string_view name) {
    const FieldInfo* f = c.classInfo().field(name);
    if (!f)
        throw RegistryError("class \"" + c.classInfo().name + "\" has no field \"" +
                            std::string(name) + "\"");
    return f->ref<V>(c);
}

// The first live component of `className` as an I; RegistryError when the
// class does not implement I.
template <class I>
I* findByClassNameAs(const Component& from, std::string_view className) {
    Component* c = findByClassName(from, className);
    if (!c) return nullptr;
    auto* i = dynamic_cast<I*>(c);
    if (!i)
        throw RegistryError("class \"" + std::string(className) +
                            "\" does not implement what a lower layer asks of it");
    return i;
}

// The start-up check of the names above against the registry: throws
// RegistryError naming the first one that is missing or of another kind.
void checkUpperLayers(const Registry& r);

}  // namespace fh
