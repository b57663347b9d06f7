// Deep copies with object reuse, the copy through JSON and the structural compare.

#include "network/json/qm_deep_copy.h"

#include <gtest/gtest.h>

#include "../mapper_fixture.h"
#include "network/messages/shared_records.h"

namespace {

using namespace Quenmar::Network;
using mapper_fixture::Inner;
using mapper_fixture::Sample;

// A context-like record: clones itself and copies itself into another.
struct Item {
  int id = 0;
  std::string name;
  // The two ways a record is copied: Clone makes a new object where there is no old one to take,
  // CopyTo overwrites a reused one, which keeps its address for whoever holds a pointer to it.
  std::shared_ptr<Item> Clone() const { return std::make_shared<Item>(*this); }
  void CopyTo(Item& dest) const { dest = *this; }
};
using ItemPtr = std::shared_ptr<Item>;
using ItemMap = proto::Dictionary<int64_t, ItemPtr>;

ItemPtr MakeItem(int id, std::string name) {
  auto item = std::make_shared<Item>();
  item->id = id;
  item->name = std::move(name);
  return item;
}

class DeepCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmNetFunction::SetErrorLog([this](const std::string& l) { errors_.push_back(l); });
  }
  // The log function captures this fixture, so it is taken out before the fixture goes away.
  void TearDown() override { QmNetFunction::SetErrorLog(nullptr); }
  std::vector<std::string> errors_;
};

TEST_F(DeepCopyTest, DictionaryReusesTheOldObjectsOfTheSameKeys) {
  std::optional<ItemMap> src(std::in_place);
  (*src)[1] = MakeItem(1, "new one");
  (*src)[2] = MakeItem(2, "new two");
  // Key 1 is in both maps, key 2 just in the source and key 9 just in the old map, which covers
  // reuse, clone and leave alone.
  std::optional<ItemMap> old(std::in_place);
  ItemPtr oldOne = MakeItem(1, "old one");
  (*old)[1] = oldOne;
  (*old)[9] = MakeItem(9, "stays");

  auto copy = DeepCopyDictionary(src, &old);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->find(1)->second, oldOne);  // the very object, updated
  EXPECT_EQ(oldOne->name, "new one");
  EXPECT_NE(copy->find(2)->second, src->find(2)->second);  // a clone
  EXPECT_EQ(copy->find(2)->second->name, "new two");
  // A reused object moves from the old map to the copy, so the two never share it; what has no
  // match stays behind.
  EXPECT_FALSE(old->contains(1));
  EXPECT_TRUE(old->contains(9));
  // No source gives no copy, which is different from an empty map.
  EXPECT_FALSE(DeepCopyDictionary(std::optional<ItemMap>{}, &old));

  // Values that are no records are copied as they are.
  std::optional<proto::Dictionary<int32_t, int32_t>> plain(std::in_place);
  (*plain)[3] = 4;
  EXPECT_EQ(DeepCopyDictionary(plain, nullptr), plain);
}

TEST_F(DeepCopyTest, DictionaryOfRecordsThatCannotCloneIsRefused) {
  // Inner is a record but offers no Clone, so sharing the pointer would be the only way to copy
  // it. The whole copy is refused and one error names the type.
  std::optional<proto::Dictionary<int32_t, proto::Obj<Inner>>> src(std::in_place);
  (*src)[1] = std::make_shared<Inner>();
  EXPECT_FALSE(DeepCopyDictionary(src, nullptr));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0],
            "QmNetFunction.DeepCopyDictionary Error [ value type is class and not IClonable. "
            "Inner]");
}

TEST_F(DeepCopyTest, ListReusesOldItemsFromTheFrontThenClones) {
  std::optional<std::vector<ItemPtr>> src(std::vector<ItemPtr>{
      MakeItem(1, "a"), MakeItem(2, "b"), MakeItem(3, "c")});
  ItemPtr first = MakeItem(7, "x"), second = MakeItem(8, "y");
  // Items are matched by place and not by id: the objects with ids 7 and 8 take over the contents
  // of 1 and 2, and the third item, with no old one left, is cloned.
  std::optional<std::vector<ItemPtr>> old(std::vector<ItemPtr>{first, second});
  auto copy = DeepCopyList(src, &old);
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->size(), 3u);
  EXPECT_EQ((*copy)[0], first);
  EXPECT_EQ((*copy)[1], second);
  EXPECT_EQ(first->name, "a");
  EXPECT_EQ(second->id, 2);
  EXPECT_NE((*copy)[2], (*src)[2]);
  EXPECT_EQ((*copy)[2]->name, "c");
  EXPECT_TRUE(old->empty());

  src->push_back(nullptr);  // a none item cannot be copied
  EXPECT_FALSE(DeepCopyList(src, nullptr));
  // The refusal leaves one error in the log, so the successful copy above it logged none.
  EXPECT_EQ(errors_.size(), 1u);
  std::optional<std::vector<int64_t>> ids(std::vector<int64_t>{5, 6});
  EXPECT_EQ(DeepCopyList(ids, nullptr), ids);
}

TEST_F(DeepCopyTest, CopyThroughJsonMakesAnEqualSeparateObject) {
  auto money = std::make_shared<UserMoney>();
  money->gold = 12;
  money->heart = 3;
  auto level = std::make_shared<LevelUpInfo>();
  level->level = 4;
  level->userMoney = money;
  auto copy = DeepCopyByJson(level);
  ASSERT_TRUE(copy);
  // The nested record must be another object too; a shared one would let a change in the copy
  // reach the source.
  EXPECT_NE(copy->userMoney, money);
  EXPECT_EQ(copy->userMoney->gold, 12);
  EXPECT_TRUE(CompareObject(rt::RefOf(*copy), rt::RefOf(*level)));
  EXPECT_EQ(DeepCopyByJson(std::shared_ptr<LevelUpInfo>()), nullptr);
}

TEST_F(DeepCopyTest, CompareIsStructuralAndOneSidedForMaps) {
  Sample a, b;
  a.byLong.emplace();
  b.byLong.emplace();
  (*a.byLong)[1] = 10;
  (*b.byLong)[1] = 10;
  (*b.byLong)[2] = 20;  // one more key in des: still equal
  // Two separate objects with equal contents, so a compare of the pointers would fail here.
  a.inner = std::make_shared<Inner>();
  b.inner = std::make_shared<Inner>();
  EXPECT_TRUE(CompareObject(rt::RefOf(a), rt::RefOf(b)));
  EXPECT_FALSE(CompareObject(rt::RefOf(b), rt::RefOf(a)));
  b.inner->a = 1;
  EXPECT_FALSE(CompareObject(rt::RefOf(a), rt::RefOf(b)));
  // Put back to equal, so that the next difference can come from ints alone.
  b.inner->a = 0;
  b.ints = std::vector<int32_t>{};
  EXPECT_FALSE(CompareObject(rt::RefOf(a), rt::RefOf(b)));  // null is not empty
  EXPECT_FALSE(CompareObject(rt::RefOf(a), rt::RefOf(*a.inner)));  // other types
  // Two empty references count as equal, although there is no type to compare.
  EXPECT_TRUE(CompareObject(rt::ConstRef{}, rt::ConstRef{}));
}

}  // namespace
