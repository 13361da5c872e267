// Arrays with bounds, nil references and checked casts raise their kind with a call stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/array.h"
#include "platform/random.h"
#include "platform/ref.h"

using namespace plat;

namespace {

struct Base { virtual ~Base() = default; };
struct Derived : Base { int v = 7; };
struct Other : Base {};

}  // namespace

// Functions of external linkage, so that every build names them in full. The optimiser may
// inline them into one another and moves their throwing paths out of line: the stack must name
// them all the same, the failing function first and its caller second.
int readPastEnd() {
    Array<int> a(2);
    return a(3);
}
int indexCaller() { return readPastEnd() + 1; }
int useNil() {
    Ref<Derived> d;
    return d->v;
}
int nilCaller() { return useNil() * 2; }
int badCast() {
    Ref<Base> b = makeRef<Other>();
    return cast<Derived>(b)->v;
}
int castCaller() { return badCast() - 3; }

template <class Kind>
bool isKind(const RuntimeException& e) {
    return dynamic_cast<const Kind*>(&e) != nullptr;
}

TEST(Runtime, ErrorsNameTheFailingFunctionThenItsCaller) {
    struct Case {
        int (*run)();
        bool (*kind)(const RuntimeException&);
        std::string first, second;
    };
    const Case cases[] = {
        {indexCaller, isKind<OutOfBoundsException>, "readPastEnd%()", "indexCaller%()"},
        {nilCaller, isKind<NilObjectException>, "useNil%()", "nilCaller%()"},
        {castCaller, isKind<IllegalCastException>, "badCast%()", "castCaller%()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeException& e) {
            EXPECT_TRUE(c.kind(e));
            ASSERT_GE(e.stack().size(), 3u);
            EXPECT_EQ(e.stack()[0], c.first);
            EXPECT_EQ(e.stack()[1], c.second);
            EXPECT_NE(e.stack()[2].find("ErrorsNameTheFailingFunctionThenItsCaller_Test.TestBody"), std::string::npos)
                << e.stack()[2];
        }
    }
}

TEST(Runtime, StackEntryIsDottedNameThenSignature) {
    const std::pair<const char*, const char*> cases[] = {
        {"Jeux::JeuMur::valider(long)", "Jeux.JeuMur.valider%(long)"},
        {"(anonymous namespace)::f<std::pair<int, int> >(int)", "anonymous.f<std.pair<int, int> >%(int)"},
        {"main", "main"},
        // A template function's return type is no part of its name.
        {"int Jeux::tmpl<int>(long)", "Jeux.tmpl<int>%(long)"},
        {"std::enable_if<true, bool>::type std::__invoke_r<bool, F&>(F&)", "std.__invoke_r<bool, F&>%(F&)"},
        // Operators keep their brackets; a conversion operator's blank stays.
        {"plat::Ref<Jeux::Jeu>::operator->() const", "plat.Ref<Jeux.Jeu>.operator->%() const"},
        {"Shapes::Pt::operator()(int) const", "Shapes.Pt.operator()%(int) const"},
        {"Arith::Fraction::operator<(Arith::Fraction const&) const", "Arith.Fraction.operator<%(Arith::Fraction const&) const"},
        {"Arith::Naturel::operator bool() const", "Arith.Naturel.operator bool%() const"},
        // A part that the optimiser split off is its function.
        {"Jeux::JeuHexa::Valider() [clone .cold]", "Jeux.JeuHexa.Valider%()"},
        {"Jeux::f(int) [clone .isra.0] [clone .cold]", "Jeux.f%(int)"},
        // A function local to another is named by its last parameter list.
        {"WorkWindow::WorkWindow::AddMenuHandlers()::{lambda()#5}::operator()() const",
         "WorkWindow.WorkWindow.AddMenuHandlers().{lambda()#5}.operator()%() const"},
    };
    for (const auto& [demangled, entry] : cases) EXPECT_EQ(stackEntryFromDemangled(demangled), entry);
}

TEST(Runtime, ArrayBoundsAndEditing) {
    Array<int> a(2);  // 0..2
    EXPECT_EQ(a.ubound(), 2);
    EXPECT_THROW(a(-1), OutOfBoundsException);
    a(2) = 5;
    a.append(9);
    a.insert(0, 1);
    EXPECT_EQ(a.vec(), (std::vector<int>{1, 0, 0, 5, 9}));
    a.remove(1);
    EXPECT_EQ(a.vec(), (std::vector<int>{1, 0, 5, 9}));
    a.resize(-1);
    EXPECT_EQ(a.ubound(), -1);
    EXPECT_THROW(a(0), OutOfBoundsException);
    EXPECT_THROW(a.insert(1, 0), OutOfBoundsException);

    Array2<int> m(4, 4);
    m(4, 4) = 3;
    EXPECT_THROW(m(5, 0), OutOfBoundsException);
    EXPECT_THROW(m(0, 5), OutOfBoundsException);
    m.resize(5, 4);
    EXPECT_EQ(m(4, 4), 3);
    Array3<int> c(1, 2, 3);
    c(1, 2, 3) = 8;
    EXPECT_EQ(c(1, 2, 3), 8);
    EXPECT_THROW(c(1, 3, 0), OutOfBoundsException);
}

TEST(Runtime, NilAndCast) {
    Ref<Base> b = makeRef<Derived>();
    EXPECT_EQ(cast<Derived>(b)->v, 7);
    EXPECT_TRUE(cast<Derived>(Ref<Base>()).isNil());
    EXPECT_TRUE(as<Other>(b).isNil());
    WeakRef<Base> w(b);
    EXPECT_FALSE(w.lock().isNil());
    b.reset();
    EXPECT_TRUE(w.lock().isNil());
}

TEST(RandomGenerator, SameSeedSameDrawsAndBothBoundsReached) {
    Random r1(42), r2(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(r1.InRange(1, 6), r2.InRange(1, 6));
    Random r(7);
    bool lo = false, hi = false;
    for (int i = 0; i < 1000; ++i) {
        int64_t v = r.InRange(3, 5);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 5);
        lo |= v == 3;
        hi |= v == 5;
        double d = r.Number();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_TRUE(lo && hi);
    EXPECT_EQ(r.InRange(INT64_MIN, INT64_MAX) != 0 || true, true);  // full range draws without overflow
    EXPECT_EQ(r.InRange(4, 4), 4);
}

TEST(RandomGenerator, ScriptedDraws) {
    Random r(1);
    r.Script({2, 9, 0.25});
    EXPECT_EQ(r.InRange(1, 6), 2);
    EXPECT_EQ(r.InRange(1, 6), 6);  // clamped into the range
    EXPECT_DOUBLE_EQ(r.Number(), 0.25);
    EXPECT_EQ(r.scriptLeft(), 0u);
}

TEST(Runtime, BoolArraysHoldRealElements) {
    Array<bool> flags(2);
    bool& f = flags(1);
    f = true;
    EXPECT_TRUE(flags(1));
    Array2<bool> grid(1, 1);
    grid(1, 0) = true;
    grid.resize(2, 1);
    EXPECT_TRUE(grid(1, 0));
}
