#pragma once
// Brief displays: each shows one scene object for the first 2 seconds of
// scaled time after the scene starts, then hides it (a hint at the start of
// a level). The three classes differ only in the name of their field.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class BriefDisplay : public Component {
public:
    void start() override;

    ObjRef shown;  // num1 (num2 for TrueNumberLevel2)

private:
    void hideLater();  // the timed sequence: wait, then hide
};

class TrueNumberLevel final : public BriefDisplay {
public:
    static void bind(ClassBinder<TrueNumberLevel>& b) {
        b.field<ObjRef>("num1", &BriefDisplay::shown);
    }
};

class TrueNumberLevel1 final : public BriefDisplay {
public:
    static void bind(ClassBinder<TrueNumberLevel1>& b) {
        b.field<ObjRef>("num1", &BriefDisplay::shown);
    }
};

class TrueNumberLevel2 final : public BriefDisplay {
public:
    static void bind(ClassBinder<TrueNumberLevel2>& b) {
        b.field<ObjRef>("num2", &BriefDisplay::shown);
    }
};

}  // namespace fh
