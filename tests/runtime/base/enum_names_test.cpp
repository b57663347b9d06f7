/*
 * Checks the name tables that macros build for enums: listing members, turning values into text,
 * looking names up and parsing text. The fixture enums are each declared from a member list, and
 * the same list is handed to a second macro that makes the table available through EnumInfoOf.
 * Values travel through that table as int64_t bit patterns, whatever the underlying type, which is
 * why sign, width and unsigned order get tests of their own. Plain and flags enums share the
 * lookups but differ in how an unnamed value is written.
 */
#include "runtime/base/enum_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "big_enum_members.h"

namespace fixture {

// The list packs the awkward cases together: a member without a value (Green, one more than Red,
// so 6), values out of order, two names for 5, and a negative value.
#define COLOR_MEMBERS(X) X(None, 0) X(Red, 5) X(Green) X(Blue, 2) X(Crimson, 5) X(Back, -1)
RT_ENUM(Color, int32_t, COLOR_MEMBERS);
// Uses the same list as the declaration above; a name added to one and not the other would leave
// enum and table out of step.
RT_ENUM_NAMES(Color, COLOR_MEMBERS)

#define DEBUG_FLAG_MEMBERS(X) \
  X(NoFlag, 0) X(Net, 1) X(Ui, 2) X(NetUi, 3) X(Sound, 8) X(Top, 0x8000000000000000)
RT_ENUM(DebugFlag, uint64_t, DEBUG_FLAG_MEMBERS);
// A flags enum with a zero member, a member that combines two others (3 = 1 | 2) and one in the
// top bit, which is negative when seen as int64_t.
RT_FLAGS_ENUM_NAMES(DebugFlag, DEBUG_FLAG_MEMBERS)

#define BITS_MEMBERS(X) X(A, 1) X(B, 2)
RT_ENUM(Bits, uint8_t, BITS_MEMBERS);
// Has no zero member, and its 8-bit type gives the parse tests a small unsigned range.
RT_FLAGS_ENUM_NAMES(Bits, BITS_MEMBERS)

struct Renderer {
// No values are given, so the members count from 0.
#define PART_MEMBERS(X) X(None) X(Head) X(Body)
  RT_NESTED_ENUM(eParts, int16_t, PART_MEMBERS);
};
// The table is made at namespace scope, after the class is complete, hence the qualified name.
// That qualified form is also what Name() returns.
RT_ENUM_NAMES(Renderer::eParts, PART_MEMBERS)

RT_ENUM(Big, int32_t, BIG_ENUM_MEMBERS);
RT_ENUM_NAMES(Big, BIG_ENUM_MEMBERS)

}  // namespace fixture

namespace {

using fixture::Color;
using fixture::DebugFlag;

TEST(EnumNames, DeclaredValuesIncludingImplicitOnes) {
  EXPECT_EQ(static_cast<int>(Color::Green), 6);
  EXPECT_EQ(static_cast<int>(fixture::Renderer::eParts::Body), 2);
  EXPECT_EQ(rt::EnumToString(fixture::Renderer::eParts::Head), "Head");
  EXPECT_EQ(rt::EnumInfoOf<fixture::Renderer::eParts>().Name(), "Renderer::eParts");
  // Size is the width of the underlying int16_t in bytes, not the number of members, which is
  // three.
  EXPECT_EQ(rt::EnumInfoOf<fixture::Renderer::eParts>().Size(), 2u);
}

// Sorting by value must be stable, because 5 occurs twice and the order of its names decides which
// one is printed. The sorted values are 0, 2, 5, 5, 6, -1.
TEST(EnumNames, MembersComeInUnsignedValueOrder) {
  std::vector<std::string> names;
  for (const auto& m : rt::EnumInfoOf<Color>().Members()) names.push_back(m.name);
  // -1 sorts last (its unsigned pattern is the largest); Red before Crimson (declaration order).
  EXPECT_EQ(names, (std::vector<std::string>{"None", "Blue", "Red", "Crimson", "Green", "Back"}));
  names.clear();
  for (const auto& m : rt::EnumInfoOf<Color>().DeclaredMembers()) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"None", "Red", "Green", "Blue", "Crimson", "Back"}));
}

// A value without a member is written as a number with the sign of the underlying type, while
// EnumName returns null for it. EnumToString therefore cannot tell whether a value is defined.
TEST(EnumNames, ToStringAndNames) {
  struct Case {
    Color value;
    const char* text;
    bool defined;
  } cases[] = {
      {Color::Blue, "Blue", true},
      {Color::Crimson, "Red", true},  // first declared of 5
      {Color::Back, "Back", true},
      {static_cast<Color>(7), "7", false},
      {static_cast<Color>(-20), "-20", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::EnumToString(c.value), c.text);
    EXPECT_EQ(rt::EnumIsDefined(c.value), c.defined) << c.text;
    EXPECT_EQ(rt::EnumName(c.value) != nullptr, c.defined) << c.text;
  }
}

// The whole name has to match: a prefix (Gree) and a longer word (Greens) both miss, with or
// without regard to case.
TEST(EnumNames, NameLookupExactAndIgnoringCase) {
  EXPECT_EQ(rt::EnumFromName<Color>("Green"), Color::Green);
  EXPECT_EQ(rt::EnumFromName<Color>("green"), std::nullopt);
  EXPECT_EQ(rt::EnumFromName<Color>("gREEN", true), Color::Green);
  EXPECT_EQ(rt::EnumFromName<Color>("Gree"), std::nullopt);
  EXPECT_EQ(rt::EnumFromName<Color>("Greens", true), std::nullopt);
  EXPECT_EQ(rt::EnumFromName<Color>(""), std::nullopt);
  EXPECT_EQ(rt::EnumFromName<Color>("5"), std::nullopt);  // a name lookup never reads numbers
}

// Parsing accepts names, numbers and comma-separated lists, with blanks around the text. List
// items are combined with OR even for a plain enum: Blue, Green is 2 | 6 = 6. One unknown name
// fails the whole list. A number needs no matching member (7 is accepted) but must fit int32_t, so
// 2147483648 fails and -2147483648 passes.
TEST(EnumNames, ParseLikeTheClassLibrary) {
  struct Case {
    const char* text;
    bool ignoreCase;
    std::optional<int64_t> value;
  } cases[] = {
      {"Red", false, 5},
      {"  Blue ", false, 2},
      {"blue", false, std::nullopt},
      {"blue", true, 2},
      {"7", false, 7},
      {"-1", false, -1},
      {"+6", false, 6},
      {"Blue, Green", false, 6},
      {"Blue,Nope", false, std::nullopt},
      {"", false, std::nullopt},
      {"-", false, std::nullopt},
      {"2147483648", false, std::nullopt},
      {"-2147483648", false, INT32_MIN},
      {"12x", false, std::nullopt},
  };
  const auto& info = rt::EnumInfoOf<Color>();
  for (const auto& c : cases) EXPECT_EQ(info.Parse(c.text, c.ignoreCase), c.value) << c.text;
  // The two names share the value 5, so the parsed Crimson equals Red.
  EXPECT_EQ(rt::EnumParse<Color>("crimson", true), Color::Red);
}

// Limits follow the underlying type: 255 fits uint8_t and 256 does not. A minus sign is refused
// for unsigned types unless the number is zero.
TEST(EnumNames, UnsignedRangeOfParse) {
  const auto& bits = rt::EnumInfoOf<fixture::Bits>();
  EXPECT_EQ(bits.Parse("255", false), 255);
  EXPECT_EQ(bits.Parse("256", false), std::nullopt);
  EXPECT_EQ(bits.Parse("-1", false), std::nullopt);
  EXPECT_EQ(bits.Parse("-0", false), 0);
  const auto& flags = rt::EnumInfoOf<DebugFlag>();
  // The result type is int64_t, so the largest uint64_t comes back as the same 64 bits, read as
  // -1. ToString reverses this.
  EXPECT_EQ(flags.Parse("18446744073709551615", false), -1);  // all 64 bits
  EXPECT_EQ(flags.ToString(-1), "18446744073709551615");
}

// An unnamed value is split by taking members from the largest down, then written in ascending
// order. 11 gives up Sound (8), which leaves 3, and NetUi (3) takes the rest. 13 gives up 8 and 1
// but keeps 4, which no member covers, so the whole value is printed as a number.
TEST(EnumNames, FlagsText) {
  struct Case {
    uint64_t value;
    const char* text;
  } cases[] = {
      {0, "NoFlag"},
      {1, "Net"},
      {3, "NetUi"},  // an exact member wins
      {9, "Net, Sound"},
      {11, "NetUi, Sound"},  // largest members are taken first
      {0x8000000000000008, "Sound, Top"},
      {4, "4"},
      {13, "13"},  // leftover bits: a number
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::EnumToString(static_cast<DebugFlag>(c.value)), c.text) << c.value;
  }
  EXPECT_FALSE(rt::EnumIsDefined(static_cast<DebugFlag>(9)));       // a combination is no member
  EXPECT_EQ(rt::EnumToString(static_cast<fixture::Bits>(0)), "0");  // no zero member
  EXPECT_EQ(rt::EnumToString(static_cast<fixture::Bits>(3)), "A, B");
  EXPECT_EQ(rt::EnumParse<DebugFlag>("Net, Sound"), static_cast<DebugFlag>(9));
}

// Runs the lookups over a table of 826 members, large enough for ordering or search errors to
// show.
TEST(EnumNames, ThousandMemberEnum) {
  const auto& info = rt::EnumInfoOf<fixture::Big>();
  ASSERT_EQ(info.Count(), 826u);
  // Strictly ascending order also proves that no value occurs twice.
  for (std::size_t i = 1; i < info.Count(); i++) {
    ASSERT_LT(info.Members()[i - 1].value, info.Members()[i].value);
  }
  for (int i = 0; i < 826; i++) {
    std::string name = "M" + std::to_string(i);
    // The values wrap once, so declaration order differs from value order: member 714 is 4998 and
    // member 715 is 5005 - 5000 = 5. Wrapped values leave remainder 5 when divided by 7, so they
    // never meet the unwrapped multiples of 7.
    int64_t value = i * 7 % 5000;
    ASSERT_EQ(info.ValueOf(name), value);
    ASSERT_EQ(info.ValueOfIgnoreCase("m" + std::to_string(i)), value);
    ASSERT_EQ(info.ToString(value), name);
  }
  // 1 is neither a multiple of 7 nor one of the wrapped values.
  EXPECT_FALSE(info.IsDefined(1));
  EXPECT_EQ(&info, &rt::EnumInfoOf<fixture::Big>());  // built once
}

}  // namespace
