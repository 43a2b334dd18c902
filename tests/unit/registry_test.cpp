// Registration by name: families become named fields and operations; a
// name bound twice and a field read as the wrong type are refused.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {
namespace {

// The sample class for most tests here. The constructor's bonus changes what select() writes,
// which shows whether an object came from the default factory or from a custom one.
class Marks : public Component {
public:
    explicit Marks(int bonus = 0) : bonus(bonus) {}
    static void bind(ClassBinder<Marks>& b) {
        // The braces stand for each number from 1 to 26, both included, and the number is also the
        // array index: "B9v" is v[9].
        b.fieldFamily("B{}v", &Marks::v, 1, 26);
        b.field("last", &Marks::last, Access::Private);
        // One method serves the whole family and receives the number from the name: "b12" calls
        // select(12).
        b.opFamily("b{}", 1, 26, &Marks::select);
        b.op("add", &Marks::add);
    }
    // 27 elements for 26 names, so that a name's number can index directly; v[0] is bound to no
    // name.
    std::array<int32_t, 27> v{};
    float last = 0;
    int bonus;
    // n is not checked here; the bound range 1 to 26 keeps it inside v.
    void select(int n) { v[n] = 2 + bonus; }
    void add(float x) { last += x; }
};

TEST(Registry, FamiliesAreRegisteredUnderEveryMembersName) {
    Registry r;
    const ClassInfo& cls = r.add<Marks>("Marks");
    // 26 members of the family plus "last".
    EXPECT_EQ(cls.fields.size(), 27u);
    ASSERT_NE(cls.field("B9v"), nullptr);
    // 0 and 27 are the numbers just outside the family. The array does have an element 0, but the
    // bound range decides which names exist.
    EXPECT_EQ(cls.field("B0v"), nullptr);
    EXPECT_EQ(cls.field("B27v"), nullptr);
    // A private field is still registered and found by name; only its flag differs.
    EXPECT_FALSE(cls.field("last")->isPublic);

    auto c = r.create(cls);
    cls.field("B9v")->ref<int32_t>(*c) = 5;
    // call() has one signature for all operations. An operation without a float parameter ignores
    // the number passed, and takesFloat tells the two kinds apart.
    cls.op("b12")->call(*c, 0);
    auto& m = static_cast<Marks&>(*c);
    EXPECT_EQ(m.v[9], 5);
    EXPECT_EQ(m.v[12], 2);
    EXPECT_FALSE(cls.op("b12")->takesFloat);
    EXPECT_TRUE(cls.op("add")->takesFloat);
    cls.op("add")->call(*c, 2.5f);
    EXPECT_EQ(m.last, 2.5f);
}

TEST(Registry, OneTypeCanServeSeveralNamedClasses) {
    Registry r;
    const ClassInfo& plain = r.add<Marks>("Marks");
    // Same C++ type and same bind(), but the factory passes a bonus of 1.
    const ClassInfo& bonus = r.add<Marks>("BonusMarks", [] { return std::make_unique<Marks>(1); });
    EXPECT_EQ(r.find("BonusMarks"), &bonus);
    EXPECT_EQ(r.classOf<Marks>(), &plain) << "typed lookups use the first name";
    auto c = r.create(bonus);
    // The object carries the class it was created from, which its C++ type alone could not tell.
    EXPECT_EQ(&c->classInfo(), &bonus);
    bonus.op("b3")->call(*c, 0);
    // select() writes 2 + bonus, here 2 + 1 = 3; an object of the plain class would hold 2.
    EXPECT_EQ(static_cast<Marks&>(*c).v[3], 3);
    EXPECT_EQ(r.find("Nope"), nullptr);
}

// A class whose bind() each case writes, to bind names twice.
class Twice : public Component {
public:
    // bind() is static and is called from inside add(), so a case can reach it only through this
    // static. Set it before each add<Twice>(): calling an empty std::function throws
    // std::bad_function_call, which refusal() does not catch.
    static inline std::function<void(ClassBinder<Twice>&)> binding;
    static void bind(ClassBinder<Twice>& b) { binding(b); }
    float speed = 0;
    float height = 0;
    std::array<int32_t, 4> marks{};
    void jump() {}
    void push(float) {}
    void pick(int) {}
};

// The message a RegistryError carries, or "" when nothing was thrown.
std::string refusal(const std::function<void()>& act) {
    // Only RegistryError is turned into text. Any other exception passes through and fails the
    // test instead of looking like a refusal.
    try {
        act();
    } catch (const RegistryError& e) {
        return e.what();
    }
    return "";
}

TEST(Registry, ANameBoundTwiceIsRefused) {
    struct Case {
        const char* what;
        std::function<void(ClassBinder<Twice>&)> bind;
        const char* message;
    };
    const Case cases[] = {
        {"a field",
         [](auto& b) {
             // The two bindings name different members, so it is the repeated name that is
             // refused, not the repeated member.
             b.field("speed", &Twice::speed);
             b.field("speed", &Twice::height);
         },
         "class \"Twice\": field \"speed\" is bound twice"},
        {"a family over a field",
         [](auto& b) {
             b.field("M2", &Twice::speed);
             // Expands to M1, M2 and M3; the second collides with the single field above, and the
             // message gives the expanded name, not the pattern.
             b.fieldFamily("M{}", &Twice::marks, 1, 3);
         },
         "class \"Twice\": field \"M2\" is bound twice"},
        {"an operation",
         [](auto& b) {
             b.op("jump", &Twice::jump);
             b.op("jump", &Twice::push);
         },
         "class \"Twice\": operation \"jump\" is bound twice"},
        {"a family over an operation",
         [](auto& b) {
             b.op("pick3", &Twice::jump);
             // The collision comes at the last number of the range, after pick1 and pick2 have
             // been bound.
             b.opFamily("pick{}", 1, 3, &Twice::pick);
         },
         "class \"Twice\": operation \"pick3\" is bound twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Twice::binding = c.bind;
        // A fresh registry for each case; in a shared one the class name "Twice" could itself
        // count as a repeat.
        Registry r;
        EXPECT_EQ(refusal([&] { r.add<Twice>("Twice"); }), c.message);
    }

    // A field and an operation may share a name: scenes set the one and
    // bind the other.
    Twice::binding = [](auto& b) {
        b.field("speed", &Twice::speed);
        b.op("speed", &Twice::push);
    };
    Registry r;
    EXPECT_EQ(refusal([&] { r.add<Twice>("Twice"); }), "");
}

TEST(Registry, AClassNameRegisteredTwiceIsRefused) {
    Registry r;
    const ClassInfo& first = r.add<Marks>("Marks");
    EXPECT_EQ(refusal([&] { r.add<Marks>("Marks"); }), "class \"Marks\" is registered twice");
    EXPECT_EQ(refusal([&] { r.add<Marks>("Marks", [] { return std::make_unique<Marks>(1); }); }),
              "class \"Marks\" is registered twice");
    // The refused attempts must leave the first registration as it was: same address, and still
    // one class.
    EXPECT_EQ(r.find("Marks"), &first);
    EXPECT_EQ(r.size(), 1u);
}

// Has one field of each kind the type check must tell apart: number, text, list, reference and
// family member. The initial values let a read be checked without writing first.
class Holder : public Component {
public:
    static void bind(ClassBinder<Holder>& b) {
        b.field("speed", &Holder::speed);
        b.field("name", &Holder::name);
        b.field("marks", &Holder::marks);
        b.field("other", &Holder::other);
        b.fieldFamily("M{}", &Holder::family, 1, 2);
    }
    float speed = 1.5f;
    std::string name = "hero";
    std::vector<std::string> marks;
    Ref<Marks> other;
    std::array<int32_t, 3> family{};
};

TEST(Registry, AFieldReadAsAnotherTypeIsRefused) {
    Registry r;
    const ClassInfo& cls = r.add<Holder>("Holder");
    auto c = r.create(cls);
    const FieldInfo& speed = *cls.field("speed");
    const FieldInfo& other = *cls.field("other");
    const FieldInfo& m1 = *cls.field("M1");

    // The right types read the member itself.
    EXPECT_EQ(speed.ref<float>(*c), 1.5f);
    EXPECT_EQ(cls.field("name")->ref<std::string>(*c), "hero");
    // Compares addresses, since ref() must give access to the member itself and not to a copy.
    EXPECT_EQ(&other.ref<Ref<Marks>>(*c), &static_cast<Holder&>(*c).other);
    EXPECT_EQ(&other.ref<AnyRef>(*c), &static_cast<Holder&>(*c).other)
        << "any reference reads untyped";
    m1.ref<int32_t>(*c) = 4;
    EXPECT_EQ(static_cast<Holder&>(*c).family[1], 4);

    EXPECT_EQ(refusal([&] { speed.ref<int32_t>(*c); }),
              "field \"speed\" holds a number (float), not int");
    // Even float to double is refused: ref() returns a reference to the stored member, so no
    // conversion can take place.
    EXPECT_EQ(refusal([&] { speed.ref<double>(*c); }),
              "field \"speed\" holds a number (float), not double");
    EXPECT_EQ(refusal([&] { m1.ref<float>(*c); }),
              "field \"M1\" holds a whole number (int), not float");
    // rfind(..., 0) == 0 tests for a prefix. The message is cut off inside the type name because
    // standard libraries spell std::string's full type differently.
    EXPECT_EQ(refusal([&] {
                  cls.field("marks")->ref<std::vector<float>>(*c);
              }).rfind("field \"marks\" holds a list of texts (std::vector<std::", 0),
              0u);
    EXPECT_NE(
        refusal([&] { other.ref<Ref<Holder>>(*c); }).find("holds an object name (fh::Ref<fh::"),
        std::string::npos)
        << "a reference to another component type is refused";
    EXPECT_NE(refusal([&] { speed.ref<AnyRef>(*c); }), "");
    // Reading untyped works only through AnyRef; a component reference is not an object reference.
    EXPECT_NE(refusal([&] { other.ref<ObjRef>(*c); }), "");
}

// For the scene's tick list: whether a class has a tick of its own.
class Still : public Component {
public:
    static void bind(ClassBinder<Still>&) {}
};
class Ticker : public Component {
public:
    static void bind(ClassBinder<Ticker>&) {}
    void tick() override { ++ticks; }
    int ticks = 0;
};
// Declares no tick() itself, so detection has to see the one inherited from Ticker.
class TickerKind final : public Ticker {
public:
    static void bind(ClassBinder<TickerKind>&) {}
};
// Not registered under its own type; it only comes out of the "StillMade" factory below.
class StillWithATick final : public Still {
public:
    void tick() override {}
};

TEST(Registry, AComponentTicksWhenItsTypeHasATickOfItsOwn) {
    Registry r;
    // Each case keeps a reference to its ClassInfo while later ones are added, so the registry
    // must not move classes already registered.
    struct Case {
        const ClassInfo& cls;
        bool classTicks, componentTicks;
    } cases[] = {
        {r.add<Still>("Still"), false, false},
        {r.add<Ticker>("Ticker"), true, true},
        {r.add<TickerKind>("TickerKind"), true, true},  // inherited from a base
        // A factory may make a type derived from the registered one.
        {r.add<Still>("StillMade", [] { return std::make_unique<StillWithATick>(); }), false, true},
    };
    for (const Case& c : cases) {
        // The class flag follows the registered type, while ticks() on a created component follows
        // the actual object. For "StillMade" they differ: the registered Still has no tick, but
        // the object made is a StillWithATick.
        EXPECT_EQ(c.cls.ticks, c.classTicks) << c.cls.name;
        EXPECT_EQ(r.create(c.cls)->ticks(), c.componentTicks) << c.cls.name;
    }
}

}  // namespace
}  // namespace fh
