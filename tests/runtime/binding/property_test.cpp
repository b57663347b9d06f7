/*
 * Pins down when a property delivers: after it has stored a value that differs from the old one,
 * to its subscribers in the order they connected. Handlers take no argument and read the property
 * themselves, which is how the tests see that storing comes first. The later tests act from inside
 * a delivery, setting properties, connecting, disconnecting and even destroying the owner.
 */
#include "runtime/binding/property.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "test_contexts.h"

namespace {

using rt::binding::Property;
using namespace bindtest;

// Records every delivered value as the subscriber reads it.
template <class T>
struct Recorder {
  std::vector<T> seen;
  rt::ScopedConnection connection;
  explicit Recorder(Property<T>& p) {
    // The handler captures this and the property by reference, so a Recorder must not be moved
    // while it is connected.
    connection = p.Subscribe([this, &p] { seen.push_back(p.GetValue()); });
  }
};

struct SetCase {
  const char* name;
  std::optional<std::string> initial;
  std::optional<std::string> next;
  bool delivers;
};

class PropertySetTable : public ::testing::TestWithParam<SetCase> {};

TEST_P(PropertySetTable, DeliversOnlyADifferentValueAfterStoringIt) {
  const SetCase& c = GetParam();
  Property<std::optional<std::string>> p(c.initial);
  Recorder<std::optional<std::string>> r(p);
  p.SetValue(c.next);
  EXPECT_EQ(p.GetValue(), c.delivers ? c.next : c.initial);
  // This has to be an ASSERT, since the element is read below and a missing delivery would index
  // an empty vector.
  ASSERT_EQ(r.seen.size(), c.delivers ? 1u : 0u);
  if (c.delivers) {
    EXPECT_EQ(r.seen[0], c.next);  // the subscriber read the stored value
  }
}

// None and empty text are different values, and text is compared with its case, so "a" to "A"
// delivers.
INSTANTIATE_TEST_SUITE_P(
    Text, PropertySetTable,
    ::testing::Values(SetCase{"NoneToEmpty", std::nullopt, std::string(), true},
                      SetCase{"EmptyToNone", std::string(), std::nullopt, true},
                      SetCase{"NoneToNone", std::nullopt, std::nullopt, false},
                      SetCase{"SameText", std::string("a"), std::string("a"), false},
                      SetCase{"OtherText", std::string("a"), std::string("b"), true},
                      SetCase{"CaseCounts", std::string("a"), std::string("A"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PropertyTest, FloatComparesExactlyAndNaNAlwaysDiffers) {
  Property<float> p(0.5f);
  Recorder<float> r(p);
  p.SetValue(0.5f);
  EXPECT_TRUE(r.seen.empty());
  // This is the closest float above 0.5, so a comparison with any tolerance would miss it.
  p.SetValue(std::nextafter(0.5f, 1.0f));
  EXPECT_EQ(r.seen.size(), 1u);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  p.SetValue(nan);
  // NaN is unequal even to itself, so the second set delivers too: one delivery from above plus
  // two makes three.
  p.SetValue(nan);
  EXPECT_EQ(r.seen.size(), 3u);
}

TEST(PropertyTest, InitialValueIsReportedWithoutAChange) {
  Property<int32_t> p(7);
  EXPECT_EQ(p.GetValue(), 7);
  Recorder<int32_t> r(p);
  p.SetValue(7);
  EXPECT_TRUE(r.seen.empty());
  EXPECT_EQ(Property<int32_t>().GetValue(), 0);
}

TEST(PropertyTest, ASetOfTheSamePropertyDuringItsDeliveryIsIgnored) {
  Property<int32_t> p;
  std::vector<int32_t> seen;
  rt::ScopedConnection a = p.Subscribe([&] {
    seen.push_back(p.GetValue());
    // If this set were accepted, each delivery would start another with a value 100 higher,
    // without end. As it is dropped, the second subscriber also reads 1.
    p.SetValue(p.GetValue() + 100);  // ignored
  });
  rt::ScopedConnection b = p.Subscribe([&] { seen.push_back(p.GetValue()); });
  p.SetValue(1);
  EXPECT_EQ(p.GetValue(), 1);
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 1}));
  EXPECT_FALSE(p.IsDelivering());
  p.SetValue(2);  // after the delivery, sets work again
  EXPECT_EQ(p.GetValue(), 2);
}

TEST(PropertyTest, ADeliveryMayChangeAnotherProperty) {
  Property<int32_t> a;
  Property<int32_t> b;
  // The block on nested sets is per property: b accepts a value while a is still delivering.
  rt::ScopedConnection link = a.Subscribe([&] { b.SetValue(a.GetValue() * 2); });
  a.SetValue(4);
  EXPECT_EQ(b.GetValue(), 8);
}

TEST(PropertyTest, SubscribersAddAndRemoveThemselvesDuringADelivery) {
  Property<int32_t> p;
  std::vector<std::string> calls;
  // Declared before the first subscription because its handler captures them by reference; second
  // is connected before any value is set.
  rt::ScopedConnection late;
  rt::ScopedConnection second;
  rt::ScopedConnection first = p.Subscribe([&] {
    calls.push_back("first");
    // The handler goes on using its captures after this, so the property has to keep a running
    // handler alive until it returns.
    first.Disconnect();   // itself
    second.Disconnect();  // a later one: not called any more
    late = p.Subscribe([&] { calls.push_back("late"); });
  });
  second = p.Subscribe([&] { calls.push_back("second"); });
  rt::ScopedConnection third = p.Subscribe([&] { calls.push_back("third"); });
  p.SetValue(1);
  // "late" joined during the delivery and is first called for the next value. Afterwards "third"
  // and "late" are the two left.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  p.SetValue(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
  EXPECT_EQ(p.SubscriberCount(), 2);
}

TEST(PropertyTest, ASubscriberMayDestroyTheContextOfThePropertyBeingDelivered) {
  auto user = std::make_shared<TestUser>();
  IntProperty& level = user->LevelProperty();
  int calls = 0;
  // This drops the last owner, so the property is destroyed while its own SetValue is still
  // running. The reference level dangles from then on and is not used after the call.
  rt::ScopedConnection kill = level.Subscribe([&] { user.reset(); });
  rt::ScopedConnection after = level.Subscribe([&] { ++calls; });
  level.SetValue(3);
  EXPECT_EQ(user, nullptr);
  EXPECT_EQ(calls, 0);  // its property is gone, and its subscriptions with it
  EXPECT_FALSE(after.Connected());
}

TEST(PropertyTest, AConnectionOutlivingItsPropertyEndsQuietly) {
  rt::ScopedConnection c;
  {
    Property<int32_t> p;
    c = p.Subscribe([] {});
    EXPECT_TRUE(c.Connected());
  }
  EXPECT_FALSE(c.Connected());
  // Disconnecting a connection that has already ended does nothing.
  c.Disconnect();
}

TEST(PropertyTest, EnumPropertyReadsAsItsNameAndNumber) {
  EnumKindProperty p(eKind::Cash);
  EXPECT_EQ(p.GetValueToString(), "Cash");
  // Cash is the third member but is declared as 5, so this tells the declared number from the
  // position.
  EXPECT_EQ(p.GetEnumValue(), 5);
  EXPECT_EQ(p.GetValueType(), &rt::TypeOf<eKind>());
  Recorder<eKind> r(p);
  p.SetValue(eKind::Cash);
  p.SetValue(eKind::Gold);
  EXPECT_EQ(r.seen, (std::vector<eKind>{eKind::Gold}));
  EXPECT_EQ(Property<int32_t>(3).GetEnumValue(), std::nullopt);
}

TEST(PropertyTest, ValueViews) {
  EXPECT_EQ(Property<int32_t>(-4).GetValueToString(), "-4");
  EXPECT_EQ(Property<bool>(true).GetValueToString(), "True");
  EXPECT_EQ(Property<std::optional<std::string>>().GetValueToString(), "");
  // The value needs more than 32 bits, yet a double holds it exactly, so comparing for equality is
  // sound.
  EXPECT_EQ(*rt::binding::ReadAsDouble(Property<int64_t>(1LL << 40)), 1099511627776.0);
  EXPECT_EQ(*rt::binding::ReadAsDouble(Property<bool>(true)), 1.0);
  EXPECT_EQ(rt::binding::ReadAsDouble(Property<std::string>("x")), std::nullopt);
}

}  // namespace
