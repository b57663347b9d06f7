/*
 * Runs one set of checks over nine property classes that share five value types. A table per value
 * type gives the default and triples of current value, new value and whether the change is
 * delivered, and the typed tests walk the table that matches what GetValue returns. A further test
 * checks that each class is described to the type system as a property of that value type.
 */
#include "context/property_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/members.h"

namespace {

// Per value type: the default, and cases of (current, new, delivers a change).
template <class V>
struct Cases;
template <>
struct Cases<bool> {
  static bool Default() { return false; }
  static std::vector<std::tuple<bool, bool, bool>> All() {
    return {{false, false, false}, {false, true, true}, {true, true, false}, {true, false, true}};
  }
};
template <>
struct Cases<int32_t> {
  static int32_t Default() { return 0; }
  static std::vector<std::tuple<int32_t, int32_t, bool>> All() {
    // The last pair takes the two ends of the range, where a comparison by subtraction would
    // overflow.
    return {{0, 0, false}, {0, 1, true}, {-5, -5, false}, {INT32_MAX, INT32_MIN, true}};
  }
};
template <>
struct Cases<int64_t> {
  static int64_t Default() { return 0; }
  static std::vector<std::tuple<int64_t, int64_t, bool>> All() {
    // A float cannot tell 2^40 from 2^40 + 1, so this pair fails if the values are compared after
    // a conversion to float.
    return {{0, 0, false}, {1LL << 40, (1LL << 40) + 1, true}, {-7, -7, false}};
  }
};
template <>
struct Cases<float> {
  static float Default() { return 0; }
  static std::vector<std::tuple<float, float, bool>> All() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {{0.5f, 0.5f, false},
            {0.5f, std::nextafter(0.5f, 1.0f), true},  // no tolerance
            {0.0f, -0.0f, false},                      // equal by float comparison
            {1.0f, nan, true},
            {nan, nan, true}};  // NaN is unequal to itself
  }
};
template <>
struct Cases<std::optional<std::string>> {
  static std::optional<std::string> Default() { return std::nullopt; }
  static std::vector<std::tuple<std::optional<std::string>, std::optional<std::string>, bool>>
  All() {
    // Null and the empty string are different values here, so a change between them is delivered
    // in both directions.
    return {{std::nullopt, std::string(), true},
            {std::string(), std::nullopt, true},
            {std::nullopt, std::nullopt, false},
            {std::string("Gold"), std::string("Gold"), false},
            {std::string("Gold"), std::string("gold"), true}};
  }
};

template <class P>
class PropertyTypesTest : public ::testing::Test {};

using AllTypes =
    ::testing::Types<PropertyBool, PropertySafeBool, PropertyInt, PropertySafeInt, PropertyInt64,
                     PropertySafeInt64, PropertyFloat, PropertySafeFloat, PropertyString>;
TYPED_TEST_SUITE(PropertyTypesTest, AllTypes);

// Floats are compared by their bits, so a stored 0.0 is told apart from -0.0, which == would not
// do, and two NaNs count as the same, which == would deny.
template <class V>
bool Same(const V& a, const V& b) {
  if constexpr (std::is_same_v<V, float>) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
  } else {
    return a == b;
  }
}

TYPED_TEST(PropertyTypesTest, DefaultsAndDifferenceRules) {
  using P = TypeParam;
  using V = std::remove_cvref_t<decltype(std::declval<P>().GetValue())>;
  EXPECT_TRUE(Same(P().GetValue(), Cases<V>::Default()));
  for (const auto& [current, next, delivers] : Cases<V>::All()) {
    P p(current);
    EXPECT_TRUE(Same(p.GetValue(), current));  // a constructor stores without a change
    EXPECT_EQ(p.IsValueDifferent(next), delivers);
    int changes = 0;
    // Declared after the property and the counter, so it disconnects before either of them is
    // destroyed at the end of the pass.
    rt::ScopedConnection c = p.Subscribe([&] {
      ++changes;
      EXPECT_TRUE(Same(p.GetValue(), next));  // stored before the delivery
      // If this inner call took effect, the final value would be the old one. In the NaN to NaN
      // case, where the values differ every time, it would also deliver again without end.
      p.SetValue(current);                    // ignored while delivering
    });
    p.SetValue(next);
    EXPECT_EQ(changes, delivers ? 1 : 0);
    EXPECT_TRUE(Same(p.GetValue(), delivers ? next : current));
  }
}

TYPED_TEST(PropertyTypesTest, IsADescribedPropertyOfItsValueType) {
  using P = TypeParam;
  using V = std::remove_cvref_t<decltype(std::declval<P>().GetValue())>;
  P p;
  const rt::TypeInfo& t = rt::TypeOf<P>();
  EXPECT_TRUE(t.DerivesFrom(rt::TypeOf<rt::binding::PropertyBase>()));
  // The untyped address together with its type description must lead back to the very same object.
  EXPECT_EQ(rt::binding::AsProperty(rt::TypedRef{&p, &t}), &p);
  EXPECT_EQ(p.GetValueType(), &rt::TypeOf<V>());
}

}  // namespace
