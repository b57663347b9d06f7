/*
 * Checks how an item's buffs are read, classified and merged, and which preset items a character
 * wears. The fixture opens the sample tables before each test, because the rules ask the buff
 * table whether a kind has a row and how its values combine. Items and presets come from those
 * tables or are built in memory for the edge cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/items/buff_preset_rules.h"
#include "items_support.h"

namespace items_test {
namespace {

using Buff = QmBuffRules::Buff;

class BuffsAndPresets : public ItemTablesTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, since the sample tables are opened on top of what it prepares.
    ItemTablesTest::SetUp();
    OpenSample();
  }
};

TEST_F(BuffsAndPresets, ItemBuffsPairByPosition) {
  const DBC_ItemData* perfume = DBC_ItemData::GetData(14);
  ASSERT_NE(perfume, nullptr);
  EXPECT_EQ(QmBuffRules::ItemBuffs(*perfume),
            (std::vector<Buff>{{Ref_BuffDesc::BN_FARMEXP, 5},
                               {Ref_BuffDesc::BN_FARMTIME_PERCENTAGE, 20}}));
  // Kinds and values are parallel lists. Where the value list is shorter the buff is kept with a
  // value of 0, so the second kind here isn't dropped.
  DBC_ItemData shorter;
  shorter.BuffDescArray =
      std::vector<Ref_BuffDesc>{Ref_BuffDesc::BN_CRAFTEXP, Ref_BuffDesc::BN_FARMEXP};
  shorter.BuffDescValueArray = {3};
  EXPECT_EQ(QmBuffRules::ItemBuffs(shorter),
            (std::vector<Buff>{{Ref_BuffDesc::BN_CRAFTEXP, 3}, {Ref_BuffDesc::BN_FARMEXP, 0}}));
  // A fresh item has no buff list at all, which must read the same as an empty one.
  EXPECT_TRUE(QmBuffRules::ItemBuffs(DBC_ItemData()).empty());
}

// The first kind that has a row decides, and later ones are not consulted. That is why the bone
// effect counts after BN_RARERATE, which is skipped, but not after BN_FARMEXP, which has a row and
// is no effect.
TEST_F(BuffsAndPresets, EffectItemsByTheirFirstKnownKind) {
  struct Case {
    std::vector<Ref_BuffDesc> kinds;
    bool effect;
  };
  const auto bone = Ref_BuffDesc::BN_BONEEFFECT_MINEDUST_UF_UR;
  // BN_FARMGETITEM005 (25) has a row; BN_RARERATE (7) has none and is passed over.
  for (const Case& c : std::vector<Case>{{{bone}, true},
                                         {{Ref_BuffDesc::BN_RARERATE, bone}, true},
                                         {{Ref_BuffDesc::BN_FARMEXP, bone}, false},
                                         {{Ref_BuffDesc::BN_RARERATE}, false},
                                         {{}, false}}) {
    DBC_ItemData item;
    item.BuffDescArray = c.kinds;
    EXPECT_EQ(QmBuffRules::IsEffectItem(item), c.effect) << c.kinds.size();
  }
}

// Merge folds one buff at a time into the list. Experience adds up, 5 + 10 = 15. For
// BN_FARMGETITEM005 the value is an item id, so adding would name a different item: 31 and 32 stay
// separate and the second 31 changes nothing. BN_RARERATE has no row and leaves the list as it
// was.
TEST_F(BuffsAndPresets, AdditiveKindsSumItemIdKindsStayApart) {
  std::vector<Buff> merged;
  for (Buff b :
       {Buff{Ref_BuffDesc::BN_FARMEXP, 5}, Buff{Ref_BuffDesc::BN_FARMEXP, 10},
        Buff{Ref_BuffDesc::BN_FARMGETITEM005, 31}, Buff{Ref_BuffDesc::BN_FARMGETITEM005, 32},
        Buff{Ref_BuffDesc::BN_FARMGETITEM005, 31}, Buff{Ref_BuffDesc::BN_RARERATE, 9}})
    QmBuffRules::Merge(merged, b);
  EXPECT_EQ(merged, (std::vector<Buff>{{Ref_BuffDesc::BN_FARMEXP, 15},
                                       {Ref_BuffDesc::BN_FARMGETITEM005, 31},
                                       {Ref_BuffDesc::BN_FARMGETITEM005, 32}}));
}

TEST_F(BuffsAndPresets, AccountCreationWearsTheCharactersClothes) {
  const auto* all = DBC_InvenPreset::GetAll();
  ASSERT_NE(all, nullptr);
  std::vector<const DBC_InvenPreset*> rows(all->begin(), all->end());
  // It is declared in the test's scope because rows keeps a pointer to it until the last check.
  DBC_InvenPreset material;  // a worn-marked row of a material is never worn
  material.SetItemId(1);
  material.SetCharId(100);
  material.SetIsEquip(true);
  rows.push_back(&material);
  auto ids = [](const std::vector<const DBC_InvenPreset*>& list) {
    std::vector<int32_t> v;
    for (const auto* r : list) v.push_back(r->ItemId());
    return v;
  };
  EXPECT_EQ(ids(QmPresetRules::WornItems(rows, 100)), std::vector<int32_t>{41});
  EXPECT_EQ(ids(QmPresetRules::WornItems(rows, 200)), std::vector<int32_t>{42});
  EXPECT_TRUE(QmPresetRules::WornItems(rows, 300).empty());
}

}  // namespace
}  // namespace items_test
