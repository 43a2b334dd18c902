// Registration by name: families become named fields and operations.
#include <gtest/gtest.h>

#include <array>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {
namespace {

// Binds one small component type to a registry and checks that its families and single members can
// be reached by name. Each test adds the type, creates an object from the returned class info,
// then writes fields or calls operations through that info and reads the C++ members directly. The
// second test adds the type twice, with a factory setting the second class apart.
class Marks : public Component {
public:
    explicit Marks(int bonus = 0) : bonus(bonus) {}
    static void bind(ClassBinder<Marks>& b) {
        b.fieldFamily("B{}v", &Marks::v, 1, 26);
        b.field("last", &Marks::last, Access::Private);
        b.opFamily("b{}", 1, 26, &Marks::select);
        b.op("add", &Marks::add);
    }
    std::array<int32_t, 27> v{};
    float last = 0;
    int bonus;
    void select(int n) { v[n] = 2 + bonus; }
    void add(float x) { last += x; }
};

TEST(Registry, FamiliesAreRegisteredUnderEveryMembersName) {
    Registry r;
    const ClassInfo& cls = r.add<Marks>("Marks");
    // The family gives B1v to B26v, 26 fields, and "last" makes 27; slot 0 of the array has no
    // name.
    EXPECT_EQ(cls.fields.size(), 27u);
    ASSERT_NE(cls.field("B9v"), nullptr);
    EXPECT_EQ(cls.field("B0v"), nullptr);
    EXPECT_EQ(cls.field("B27v"), nullptr);
    EXPECT_FALSE(cls.field("last")->isPublic);

    auto c = r.create(cls);
    cls.field("B9v")->ref<int32_t>(*c) = 5;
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
    const ClassInfo& bonus = r.add<Marks>("BonusMarks", [] { return std::make_unique<Marks>(1); });
    EXPECT_EQ(r.find("BonusMarks"), &bonus);
    EXPECT_EQ(r.classOf<Marks>(), &plain) << "typed lookups use the first name";
    auto c = r.create(bonus);
    EXPECT_EQ(&c->classInfo(), &bonus);
    bonus.op("b3")->call(*c, 0);
    // The factory passed a bonus of 1, so select stores 2 + 1 = 3.
    EXPECT_EQ(static_cast<Marks&>(*c).v[3], 3);
    EXPECT_EQ(r.find("Nope"), nullptr);
}

}  // namespace
}  // namespace fh
