/*
 * Checks reading and writing of described members by name, with rt::Value as the carrier. Sample
 * builds a filled LoginRes; the tests reach it through rt::RefOf, read with GetMemberValue, write
 * with SetMemberValue and compare the outcome with the plain C++ fields. Reads bring small types
 * to a few common kinds, while writes convert back and refuse what the member cannot hold. The
 * references point at the local record, so it has to outlive them.
 */
#include "runtime/base/members_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "members_fixture.h"

namespace {

using namespace fixture;
using Kind = rt::Value::Kind;

// Leaves maybe, Level and inlineItem at their defaults, which is why maybe reads as None below.
// Each call allocates its own Item for main, so two samples are equal in content but share
// nothing.
LoginRes Sample() {
  LoginRes r;
  r.userId = -5;
  r.Nick = "Kim";
  r.pet = PetKind::Dog;
  r.rate = 1.5f;
  r.ratio = 0.25;
  r.flag = true;
  r.small = 200;
  r.big = std::numeric_limits<uint64_t>::max();
  r.letter = u'A';
  r.serverTime = 1LL << 40;
  r.ids = {1, 2};
  r.main = std::make_shared<Item>(Item{3, "m"});
  return r;
}

TEST(MemberValues, ReadingGivesTheCommonKinds) {
  LoginRes r = Sample();
  rt::ConstRef ref = rt::RefOf(r);
  struct Case {
    const char* member;
    Kind kind;
  } cases[] = {
      {"userId", Kind::Int32},     {"Nick", Kind::String},  {"pet", Kind::Enum},
      {"rate", Kind::Float},       {"ratio", Kind::Double}, {"flag", Kind::Bool},
      {"small", Kind::Int32},      {"big", Kind::UInt64},   {"letter", Kind::Int32},
      {"serverTime", Kind::Int64}, {"ids", Kind::Object},   {"maybe", Kind::None},
      {"main", Kind::Object},      {"Level", Kind::Int32},  {"inlineItem", Kind::Object},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::GetMemberValue(ref, c.member).GetKind(), c.kind) << c.member;
  }
  EXPECT_EQ(rt::GetMemberValue(ref, "userId").AsInt32(), -5);
  EXPECT_EQ(rt::GetMemberValue(ref, "small").AsInt32(), 200);
  // A UTF-16 letter is read as its code, so 'A' gives 65.
  EXPECT_EQ(rt::GetMemberValue(ref, "letter").AsInt32(), 65);
  EXPECT_EQ(rt::GetMemberValue(ref, "serverTime").AsInt64(), 1LL << 40);
  EXPECT_EQ(rt::GetMemberValue(ref, "serverTime").AsInt32(), std::nullopt);  // does not fit
  EXPECT_EQ(rt::GetMemberValue(ref, "big").AsUInt64(), std::numeric_limits<uint64_t>::max());
  // 2^64 - 1 is above the int64 maximum of 2^63 - 1, so the signed accessor gives nullopt instead
  // of wrapping to -1.
  EXPECT_EQ(rt::GetMemberValue(ref, "big").AsInt64(), std::nullopt);
  EXPECT_EQ(*rt::GetMemberValue(ref, "Nick").AsString(), "Kim");
  EXPECT_EQ(rt::GetMemberValue(ref, "rate").AsDouble(), 1.5);
  EXPECT_EQ(rt::GetMemberValue(ref, "nothing").GetKind(), Kind::None);

  rt::Value pet = rt::GetMemberValue(ref, "pet");
  EXPECT_EQ(pet.AsInt64(), 2);
  ASSERT_NE(pet.EnumType(), nullptr);
  // An enum value carries its type along with the number, so 2 can be turned back into the name
  // Dog.
  EXPECT_EQ(pet.EnumType()->Enum()->ToString(*pet.AsInt64()), "Dog");
  EXPECT_EQ(pet, rt::Value::FromEnum(PetKind::Dog));

  // A list is a copy; a pointer value shares its target.
  rt::Value ids = rt::GetMemberValue(ref, "ids");
  // Growing the source after the read must not reach the box: r.ids now has three entries, the
  // boxed vector still two.
  r.ids.push_back(3);
  const rt::Boxed* box = ids.AsObject();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(static_cast<std::vector<int32_t>*>(box->object.get())->size(), 2u);
  rt::Value main = rt::GetMemberValue(ref, "main");
  // The box holds the shared_ptr itself and not the Item, hence the cast to a pointer to
  // shared_ptr.
  auto* shared = static_cast<std::shared_ptr<Item>*>(main.AsObject()->object.get());
  EXPECT_EQ(shared->get(), r.main.get());
}

TEST(MemberValues, WritingConvertsOnlyWithoutLoss) {
  struct Case {
    const char* member;
    rt::Value value;
    bool accepted;
  } cases[] = {
      {"userId", int64_t{3}, true},         // a 64-bit number that fits
      {"userId", int64_t{1} << 40, false},  // does not fit
      {"userId", uint64_t{7}, true},
      {"userId", 1.0, false},  // no float into an integer
      {"userId", "1", false},  // no text into a number
      {"userId", true, false},
      {"userId", rt::Value(), false},
      {"small", 255, true},
      {"small", 256, false},
      {"small", -1, false},
      {"letter", 0xFFFF, true},
      {"letter", 0x10000, false},
      {"big", std::numeric_limits<uint64_t>::max(), true},
      {"big", -1, false},
      {"serverTime", std::numeric_limits<uint64_t>::max(), false},
      {"rate", 2.5, true},  // double into float
      {"rate", 3, true},    // integer into float
      {"ratio", 1.5f, true},
      {"ratio", rt::Value::FromEnum(PetKind::Cat), false},
      {"Nick", "Lee", true},
      {"Nick", 5, false},
      {"Nick", rt::Value(), true},  // none clears a text
      {"flag", false, true},
      {"flag", 0, false},
      {"pet", rt::Value::FromEnum(PetKind::Cat), true},
      {"pet", rt::Value::FromEnum(Shade::Dark), false},  // another enum
      {"pet", 7, true},                                  // undefined numbers are kept
      {"pet", 40000, false},                             // outside int16
      {"pet", "Cat", false},
      {"maybe", 4, true},
      {"maybe", "4", false},
      {"maybe", rt::Value(), true},
      {"main", rt::Value(), true},
      {"Level", int64_t{9}, true},  // through the setter
      {"Total", 9, false},          // read-only
      {"nothing", 1, false},
  };
  // A new record for each case keeps an accepted write from affecting the cases after it.
  for (const auto& c : cases) {
    LoginRes r = Sample();
    LoginRes before = Sample();
    bool ok = rt::SetMemberValue(rt::RefOf(r), c.member, c.value);
    EXPECT_EQ(ok, c.accepted) << c.member;
    if (!ok) {
      // A refused write must leave the whole record as it was. DeepEquals has to look through
      // main, because r and before hold different Item objects with equal content.
      EXPECT_TRUE(rt::DeepEquals(rt::RefOf(r), rt::RefOf(before))) << c.member << " changed";
    }
  }
}

TEST(MemberValues, WrittenValuesArrive) {
  LoginRes r = Sample();
  rt::TypedRef ref = rt::RefOf(r);
  ASSERT_TRUE(rt::SetMemberValue(ref, "rate", 2.1));
  // Narrowing is accepted even where float has to round: 2.1 and 2.1f differ as doubles, so the
  // check uses the float literal.
  EXPECT_EQ(r.rate, 2.1f);
  ASSERT_TRUE(rt::SetMemberValue(ref, "pet", 7));
  EXPECT_EQ(static_cast<int>(r.pet), 7);
  ASSERT_TRUE(rt::SetMemberValue(ref, "maybe", 4));
  EXPECT_EQ(r.maybe, 4);
  ASSERT_TRUE(rt::SetMemberValue(ref, "main", rt::Value()));
  EXPECT_EQ(r.main, nullptr);
  ASSERT_TRUE(rt::SetMemberValue(ref, "Level", 12));
  EXPECT_EQ(r.Level(), 12);
  // The count of 1 shows that one write ran the setter exactly once.
  EXPECT_EQ(r.levelSets, 1);
  ASSERT_TRUE(rt::SetMemberValue(ref, "small", 255));
  EXPECT_EQ(r.small, 255);
  ASSERT_TRUE(rt::SetMemberValue(ref, "letter", 0xFFFF));
  EXPECT_EQ(r.letter, u'\xFFFF');
}

TEST(MemberValues, ObjectsTravelBetweenPlacesOfTheSameType) {
  LoginRes a = Sample(), b;
  for (const char* m : {"ids", "main", "inlineItem"}) {
    rt::Value v = rt::GetMemberValue(rt::RefOf(a), m);
    ASSERT_TRUE(rt::SetMemberValue(rt::RefOf(b), m, v)) << m;
  }
  EXPECT_EQ(b.ids, a.ids);
  // Equal shared_ptrs mean that both records now point to one Item, whereas ids was copied.
  EXPECT_EQ(b.main, a.main);
  Profile p;
  rt::Value main = rt::GetMemberValue(rt::RefOf(a), "main");
  EXPECT_TRUE(rt::SetMemberValue(rt::RefOf(p), "main", main));  // same pointer type
  EXPECT_FALSE(rt::SetMemberValue(rt::RefOf(p), "userId", main));
  // Each read boxes its own copy of the list, so this equality has to compare contents, not
  // addresses. After the push below, {1, 2} and {1, 2, 1} differ.
  EXPECT_EQ(rt::GetMemberValue(rt::RefOf(a), "ids"), rt::GetMemberValue(rt::RefOf(b), "ids"));
  b.ids.push_back(1);
  EXPECT_FALSE(rt::GetMemberValue(rt::RefOf(a), "ids") == rt::GetMemberValue(rt::RefOf(b), "ids"));
}

TEST(MemberValues, ValueEquality) {
  EXPECT_EQ(rt::Value(3), rt::Value(3));
  EXPECT_FALSE(rt::Value(3) == rt::Value(int64_t{3}));  // kinds differ
  EXPECT_FALSE(rt::Value::FromEnum(PetKind::Cat) == rt::Value::FromEnum(Shade::Dark));
  EXPECT_EQ(rt::Value(), rt::Value());
  EXPECT_EQ(rt::Value("a"), rt::Value(std::string("a")));
}

}  // namespace
