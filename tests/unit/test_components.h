/*
 * Gives engine tests a component whose callbacks and operations append one line each to a single
 * shared list, so a test can check both what was called and in what order. Lines have the form of
 * a verb and the object's name, with the contact's tag added for triggers and collisions. The list
 * outlives a test, so one that reads it clears it first.
 */
#pragma once
// Small components for engine tests: they record what the engine does to
// them in a shared journal.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"

namespace fh::test {

// Being inline, the function has one static list for the whole program, whichever source file
// calls it.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public Component {
public:
    static void bind(ClassBinder<Probe>& b) {
        b.field("f", &Probe::f);
        b.field("i", &Probe::i);
        b.field("flag", &Probe::flag);
        b.field("text", &Probe::text);
        b.field("v", &Probe::v);
        b.field("obj", &Probe::obj);
        b.field("label", &Probe::label);
        b.field("onPoke", &Probe::onPoke);
        b.field("lines", &Probe::lines);
        b.field("loadOnTick", &Probe::loadOnTick, Access::Private);
        b.op("poke", &Probe::poke);
        b.op("add", &Probe::add);
        b.op("hideObj", &Probe::hideObj);
        b.op("showObj", &Probe::showObj);
    }
    float f = 0;
    int32_t i = 0;
    bool flag = false;
    std::string text;
    Vec3 v;
    ObjRef obj;
    Ref<Label> label;
    std::vector<Binding> onPoke;
    TextAsset lines;
    std::string loadOnTick;

    void start() override { journal().push_back("start " + object().name()); }
    void tick() override;
    void onTrigger(const Contact& c) override {
        journal().push_back("trigger " + object().name() + " " + std::string(c.tag));
    }
    void onCollision(const Contact& c) override {
        journal().push_back("collide " + object().name() + " " + std::string(c.tag));
    }
    // Writes its own line before invoking the bindings, so the lines of probes poked through
    // onPoke follow it.
    void poke() {
        journal().push_back("poke " + object().name());
        for (auto& b : onPoke) b.invoke();
    }
    void add(float x) { f += x; }
    // With no object bound, this and showObj do nothing.
    void hideObj() {
        if (obj) obj->hide();
    }
    void showObj() {
        if (obj) obj->show();
    }
    using Component::destroyObject;
    using Component::run;
};

void registerTestComponents(Registry& r);

}  // namespace fh::test
