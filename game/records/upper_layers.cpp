/*
 * Turns registered class names into class descriptions, both to find live components during play
 * and to check the agreed names at start-up. Both paths go through classNamed, so an unknown name
 * raises the same RegistryError in either case.
 */
#include "game/records/upper_layers.h"

#include "game/records/hero_kind.h"
#include "platform/core/engine.h"

namespace fh {

namespace {

const ClassInfo& classNamed(const Registry& r, std::string_view className) {
    const ClassInfo* cls = r.find(className);
    if (!cls)
        throw RegistryError("no class is registered as \"" + std::string(className) +
                            "\", which a lower layer of the game reaches by name");
    return *cls;
}

// The float field `field` of class `className`, which a lower layer uses.
void needFloatField(const Registry& r, std::string_view className, std::string_view field) {
    const FieldInfo* f = classNamed(r, className).field(field);
    // A field of another type fails just like a missing one, because fieldByName later takes a
    // float reference to it.
    if (!f || !f->holds<float>())
        throw RegistryError("class \"" + std::string(className) + "\" needs the float field \"" +
                            std::string(field) + "\", which a lower layer of the game uses");
}

}  // namespace

Component* findByClassName(const Component& from, std::string_view className) {
    return from.scene().findFirst(classNamed(from.engine().registry(), className));
}

void checkUpperLayers(const Registry& r) {
    needFloatField(r, kInLevelControlsClass, kReturnToMenuField);
    for (HeroKind k : kAllHeroes) needFloatField(r, healthClassName(k), kHeroHealthField);
    // dynamic_cast needs an object, so one is built only to be asked for its interface; it is
    // destroyed when this call ends.
    auto menu = classNamed(r, kMenuPanelsClass).factory();
    if (!dynamic_cast<MenuCover*>(menu.get()))
        throw RegistryError("class \"" + std::string(kMenuPanelsClass) +
                            "\" must be a MenuCover: the records' panels cover the menu with it");
}

}  // namespace fh
