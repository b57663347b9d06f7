// Item, buff and look helpers of the utility class.

#include "context/util/qm_util_item.h"
#include "context/util/qm_util_look.h"
#include "src/util_support.h"

namespace util_test {
namespace {

// Items: 1 money with pet; 2 money without; 3 gold; 4 cash; 5 heart; 6 GF; 7 material;
// 8 unique without MaxStack; 9 MaxStack 30; 10 recipe; 11 ampoule; 12 perfume; 13 box;
// 14 a recipe kind used with friends (not a recipe).
const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, GetPetId, IsUnique, MaxStack, UseType, UseAloneType,
  Name_Jpn) VALUES
  (1, 5, 3, 0, 0, 0, 0, 'Pet box'), (2, 5, 0, 0, 0, 0, 0, 'Coins'), (3, 100, 0, 0, 0, 0, 0, ''),
  (4, 101, 0, 0, 0, 0, 0, ''), (5, 102, 0, 0, 0, 0, 0, ''), (6, 104, 0, 0, 0, 0, 0, ''),
  (7, 0, 0, 0, 0, 0, 0, 'Wood'), (8, 2, 0, 1, 0, 0, 0, ''), (9, 1, 0, 1, 30, 0, 0, ''),
  (10, 1, 0, 0, 0, 0, 5, ''), (11, 1, 0, 0, 0, 0, 2, ''), (12, 1, 0, 0, 0, 0, 6, ''),
  (13, 1, 0, 0, 0, 0, 8, ''), (14, 1, 0, 0, 0, 2, 5, '');
)";

// Items 1 and 2 share ItemType 5 and differ in GetPetId: with a pet the reward is an item, without
// one it is gold. An id without a row gives NONE.
TEST_F(UtilTest, RewardKindsStacksAndClassesOfItems) {
  OpenFixture(kItems);
  struct Reward {
    int32_t id;
    Ref_RewardType kind;
  } rewards[] = {{1, Ref_RewardType::ITEM},  {2, Ref_RewardType::GOLD},
                 {3, Ref_RewardType::GOLD},  {4, Ref_RewardType::CASH},
                 {5, Ref_RewardType::HEART}, {6, Ref_RewardType::GOODFEELING},
                 {7, Ref_RewardType::ITEM},  {999, Ref_RewardType::NONE}};
  for (const Reward& r : rewards) EXPECT_EQ(QmUtil::GetRewardTypeByItemID(r.id), r.kind) << r.id;

  // A MaxStack of 0 means that no limit is stored: ordinary items then get 99 and unique ones 1. A
  // stored limit goes first, so the unique item 9 stacks to 30. A null row falls back to 99.
  EXPECT_EQ(QmUtil::GetItemMaxStack(nullptr), 99);
  EXPECT_EQ(QmUtil::GetItemMaxStack(DBC_ItemData::GetData(7)), 99);
  EXPECT_EQ(QmUtil::GetItemMaxStack(DBC_ItemData::GetData(8)), 1);
  EXPECT_EQ(QmUtil::GetItemMaxStack(DBC_ItemData::GetData(9)), 30);

  // Items 10 and 14 have the same UseAloneType and differ only in UseType, which must be 0 for a
  // recipe. Ids 0 and 999 have no row and must not fail.
  EXPECT_TRUE(QmUtil::IsRecipeItem(10));
  EXPECT_FALSE(QmUtil::IsRecipeItem(14));
  EXPECT_FALSE(QmUtil::IsRecipeItem(0));
  EXPECT_FALSE(QmUtil::IsRecipeItem(999));
  EXPECT_TRUE(QmUtil::IsAmpouleItem(DBC_ItemData::GetData(11)));
  EXPECT_TRUE(QmUtil::IsPerfumeItem(DBC_ItemData::GetData(12)));
  EXPECT_TRUE(QmUtil::IsTreasureItem(DBC_ItemData::GetData(13)));
  EXPECT_FALSE(QmUtil::IsTreasureItem(DBC_ItemData::GetData(12)));
  // The pet id decides, not the item type, which is the same for both items.
  EXPECT_TRUE(QmUtil::IsPetItem(DBC_ItemData::GetData(1)));
  EXPECT_FALSE(QmUtil::IsPetItem(DBC_ItemData::GetData(2)));
  EXPECT_FALSE(QmUtil::IsPetItem(nullptr));
}

TEST(QmUtilItem, LimitCountByLevel) {
  // The highest threshold reached picks the count: level 7 passes 1 and 5 but not 10, which gives
  // 4. A level below the first threshold still gets the first count, so level 0 gives 2. Empty
  // lists give 0.
  struct Case {
    int32_t level;
    std::vector<int32_t> thresholds, counts;
    int32_t expected;
  } cases[] = {
      {7, {1, 5, 10}, {2, 4, 8}, 4}, {0, {1, 5}, {2, 4}, 2}, {3, {1}, {0}, 0},
      {20, {1, 5, 10}, {2, 4}, 4} /* a shorter count list ends the walk */, {5, {}, {}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QmUtil::GetItemLimitCount(c.level, c.thresholds, c.counts), c.expected) << c.level;
}

TEST(QmUtilItem, EquipmentSlots) {
  using QmDBChar = ::QmDBChar;
  // Only ZACC looks at the slot, and only 1 to 4 are valid there; 0 and 5 give Max, the answer for
  // no slot. CLOTHES gives the same part with slot 2 as an eye or hair item does with slot 0: its
  // own.
  struct Case {
    Type_ItemCharSkinType skin;
    int32_t slot;
    QmDBChar::eEquip expected;
  } cases[] = {
      {Type_ItemCharSkinType::EYE, 0, QmDBChar::eEquip::Eye},
      {Type_ItemCharSkinType::HAIR, 0, QmDBChar::eEquip::Hair},
      {Type_ItemCharSkinType::CLOTHES, 2, QmDBChar::eEquip::Clothes},
      {Type_ItemCharSkinType::ZACC, 1, QmDBChar::eEquip::Accessory1},
      {Type_ItemCharSkinType::ZACC, 4, QmDBChar::eEquip::Accessory4},
      {Type_ItemCharSkinType::ZACC, 0, QmDBChar::eEquip::Max},
      {Type_ItemCharSkinType::ZACC, 5, QmDBChar::eEquip::Max},
      {Type_ItemCharSkinType::ALL, 1, QmDBChar::eEquip::Max},
  };
  for (const Case& c : cases) EXPECT_EQ(QmUtil::ConvertEquipPart(c.skin, c.slot), c.expected);
}

// Buff kinds 5 and 6 are ordinary, 7 an item-id kind (ITEMNAME, add/remove), 26 a visual effect.
const char* kBuffs = R"(
INSERT INTO BuffDesc (Value, BuffType, ValueFormat, IsAddRemoveType) VALUES
  (5, 1, 2, 0), (6, 2, 3, 0), (7, 3, 4, 1), (8, 26, 0, 0);
INSERT INTO ItemData (ItemId, BuffDesc, BuffDescValue, BuffID, BuffValue, Name_Jpn) VALUES
  (1, '5|7|99', '5|300', '5|5|6', '1|2', 'Rose'), (2, '5|7', '5|300', NULL, NULL, 'Lily'),
  (3, NULL, NULL, NULL, NULL, 'Plain'), (4, '99|8|5', '1|1|1', NULL, NULL, 'Glow'),
  (300, NULL, NULL, NULL, NULL, 'Seed');
INSERT INTO ValueFormatType (Value, ValueFormat_Jpn) VALUES
  (2, '+{0:N2}%'), (4, 'get {0}'), (1, '');
)";

TEST_F(UtilTest, BuffLinesMergeByKind) {
  OpenFixture(kBuffs);
  std::vector<BuffValueInfo> lines;
  // Item 1 lists kinds 5, 7 and 99 but only two values. Kinds 5 and 7 pair with 5 and 300 by
  // position, and 99 is dropped.
  QmUtil::AddBuffValueInfo(lines, DBC_ItemData::GetData(1));
  QmUtil::AddBuffValueInfo(lines, DBC_ItemData::GetData(2));
  QmUtil::AddBuffValueInfo(lines, DBC_ItemData::GetData(3));  // a NULL buff list: no lines
  QmUtil::AddBuffValueInfo(lines, nullptr);
  ASSERT_EQ(lines.size(), 2u);  // kind 99 has no BuffDesc row
  EXPECT_EQ(lines[0].BuffDesc, static_cast<Ref_BuffDesc>(5));
  EXPECT_EQ(lines[0].DefaultValue, 10);  // 5 + 5
  EXPECT_EQ(lines[1].ItemId, 300);       // one line for one item value
  EXPECT_EQ(lines[1].GetValue(), 300);
  // The same kind with another item id can't be summed, so 301 opens a third line, whereas the
  // second 300 above joined the existing one.
  QmUtil::MergeBuffValueInfo(lines, static_cast<Ref_BuffDesc>(7), 301);
  EXPECT_EQ(lines.size(), 3u);

  // Reads the BuffID and BuffValue columns, not the BuffDesc ones used above. Ids 5, 5, 6 against
  // values 1, 2 collect both values under 5, in order.
  const auto values = QmUtil::GetItemBuffValues(DBC_ItemData::GetData(1));
  ASSERT_EQ(values.size(), 1u);  // the third id has no value
  EXPECT_EQ(values.at(static_cast<Ref_BuffDesc>(5)), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(QmUtil::GetItemBuffValues(nullptr).empty());

  EXPECT_TRUE(QmUtil::IsEffectBuffItem(DBC_ItemData::GetData(4)));  // 99 has no row; 8 decides
  // Item 1 has only kinds without the visual effect, and item 3 has a NULL list; both must answer
  // false.
  EXPECT_FALSE(QmUtil::IsEffectBuffItem(DBC_ItemData::GetData(1)));
  EXPECT_FALSE(QmUtil::IsEffectBuffItem(DBC_ItemData::GetData(3)));
}

TEST_F(UtilTest, BuffValueTexts) {
  OpenFixture(kBuffs);
  // These are the fixture's rows 2 and 4 of ValueFormatType, whose texts the results below are
  // built from.
  const auto* percent = DBC_ValueFormatType::GetData(Ref_ValueFormatType::PERCENT);
  const auto* itemName = DBC_ValueFormatType::GetData(Ref_ValueFormatType::ITEMNAME);
  // The value goes in as text: "{0:N2}" does not add decimals.
  EXPECT_EQ(QmUtil::GetBuffValueFormat(percent, 15), "+15%");
  // For this format the number is an item id, and the item's name goes into the text. If the item
  // is unknown the whole text is empty, not just the name. Without a format row the bare number is
  // returned.
  EXPECT_EQ(QmUtil::GetBuffValueFormat(itemName, 300), "get Seed");
  EXPECT_EQ(QmUtil::GetBuffValueFormat(itemName, 12345), "");
  EXPECT_EQ(QmUtil::GetBuffValueFormat(nullptr, 42), "42");
}

TEST_F(UtilTest, TitlesAndCraftingResults) {
  // The item rows are loaded as well, because the crafting result is looked up among them by id.
  OpenFixture(std::string(kItems) + R"(
INSERT INTO AchieveInfoTable (AchieveId, TitleName_Jpn) VALUES (4, 'Gardener');
INSERT INTO CraftingData (CraftId, GetItemId) VALUES (1, '7|8'), (2, NULL);
)");
  EXPECT_EQ(QmUtil::GetTitle(4), "Gardener");
  // Id 0 and an id without a row both give an empty title.
  EXPECT_EQ(QmUtil::GetTitle(0), "");
  EXPECT_EQ(QmUtil::GetTitle(5), "");
  // The list '7|8' yields its first item only. The check compares row pointers, so it relies on
  // GetData handing out the same row object for the same id.
  EXPECT_EQ(QmUtil::GetCraftingGetItemData(DBC_CraftingData::GetData(1)), DBC_ItemData::GetData(7));
  EXPECT_EQ(QmUtil::GetCraftingGetItemData(DBC_CraftingData::GetData(2)), nullptr);
}

// Colours: 1 plain; 2 custom with two entries; 3 custom with an empty list.
const char* kColours = R"(
INSERT INTO ColorListData (ColorId, CustomColorId, ColorR, ColorG, ColorB, ColorA,
  CustomColorsCnt, CustomColorsRList, CustomColorsGList, CustomColorsBList, CustomColorsAList,
  LensCustomColorsCnt, LensCustomColorsRList, LensCustomColorsGList, LensCustomColorsBList,
  LensCustomColorsAList) VALUES
  (1, 0, 255, 0, 0, 255, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),
  (2, 7, 0, 0, 0, 255, 2, '0|255', '255|0', '0|0', '255|255', 1, '51', '51', '51', '255'),
  (3, 0, 0, 0, 0, 255, 1, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL);
INSERT INTO ItemData (ItemId, ItemType, UseAloneType, SkinColorAId, SkinColorBId) VALUES
  (50, 1, 1, 2, 0), (51, 3, 0, 1, 0), (52, 2, 0, 1, 2);
)";

TEST_F(UtilTest, ColoursFromTheColourTable) {
  OpenFixture(kColours);
  const rt::Color white = rt::Color::White();
  // White is the fallback wherever no colour can be found: for id 0 here, and for colour 3 below,
  // whose count says 1 while its lists are NULL.
  EXPECT_EQ(QmUtil::GetColorById(0, 0), white);
  EXPECT_EQ(QmUtil::GetColorById(1, 5), rt::Color(1, 0, 0, 1));  // a plain colour ignores Idx
  // Index 1 takes the second entry of each channel list, 255, 0, 0, 255, and scales 0 to 255 down
  // to 0 to 1, which gives red.
  EXPECT_EQ(QmUtil::GetColorById(2, 1), rt::Color(1, 0, 0, 1));
  EXPECT_EQ(QmUtil::GetColorById(3, 0), white);
  EXPECT_TRUE(QmUtil::IsCustomColorId(2));
  EXPECT_FALSE(QmUtil::IsCustomColorId(1));

  rt::Color colour = rt::Color::Black();
  // Colour 2 has two entries, so index 2 is just past the end. The call reports false and leaves
  // the caller's colour as it was.
  EXPECT_FALSE(QmUtil::SetCustomColorByIdx(DBC_ColorListData::GetData(2), 2, colour));
  EXPECT_EQ(colour, rt::Color::Black());
  EXPECT_TRUE(QmUtil::SetLensCustomColorByIdx(DBC_ColorListData::GetData(2), 0, colour));
  // The lens colours come from lists of their own with their own count: 51 / 255 = 0.2.
  EXPECT_FLOAT_EQ(colour.r, 0.2f);

  rt::Color compare;
  // kind and index start with values that differ from the expected ones, so the checks prove that
  // the call wrote them.
  QmCharColorApply::eApplyKind kind = QmCharColorApply::eApplyKind::Default;
  int32_t index = -1;
  EXPECT_TRUE(QmUtil::GetColorListData(2, compare, kind, index));
  EXPECT_EQ(kind, QmCharColorApply::eApplyKind::Custom);
  // This is the CustomColorId of the row, not a position in its colour lists.
  EXPECT_EQ(index, 7);
  EXPECT_FALSE(QmUtil::GetColorListData(0, compare, kind, index));
  // On failure the outputs are still written: the colour becomes white and the index 0, so nothing
  // from the previous call stays behind.
  EXPECT_EQ(compare, white);
  EXPECT_EQ(index, 0);
}

TEST_F(UtilTest, DyeLayersOfItemIcons) {
  OpenFixture(kColours);
  // The same variables serve all three calls, so each call must set both flags; showB has to fall
  // back from true to false for the second item.
  bool showA = false, showB = false;
  rt::Color a, b;
  // A colour potion with a custom colour shows both layers in its first two custom colours.
  QmUtil::SetIconSkinColorBGLayer(DBC_ItemData::GetData(50), 0, 0, showA, showB, a, b);
  EXPECT_TRUE(showA);
  EXPECT_TRUE(showB);
  // Both layers come from the one colour id 2 of this item: its first entry is green, its second
  // red.
  EXPECT_EQ(a, rt::Color(0, 1, 0, 1));
  EXPECT_EQ(b, rt::Color(1, 0, 0, 1));
  // Clothes keep the caller's colour; a 0 takes the item's own.
  QmUtil::SetIconSkinColorBGLayer(DBC_ItemData::GetData(51), 0, 0, showA, showB, a, b);
  EXPECT_TRUE(showA);
  // Item 51 has colour id 1 for layer A and 0 for layer B, and a layer without a colour id isn't
  // shown.
  EXPECT_FALSE(showB);
  EXPECT_EQ(a, rt::Color(1, 0, 0, 1));
  // Other items always use their own colour ids.
  QmUtil::SetIconSkinColorBGLayer(DBC_ItemData::GetData(52), 3, 0, showA, showB, a, b);
  // The caller passes 3, which would be white; red shows that the item's own id 1 was used. Layer
  // B is shown because the item has id 2 there, although the caller passed 0.
  EXPECT_EQ(a, rt::Color(1, 0, 0, 1));
  EXPECT_TRUE(showB);
}

TEST(QmUtilLook, GradeColoursAndResourceNames) {
  // Grades 1 and 8 both end in black, and grade 7 shares the colour of grade 6.
  EXPECT_EQ(QmUtil::GetGradeTextColor(1), rt::Color::Black());
  EXPECT_EQ(QmUtil::GetGradeTextColor(8), rt::Color::Black());
  EXPECT_EQ(QmUtil::GetGradeTextColor(7), QmUtil::GetGradeTextColor(6));
  EXPECT_FLOAT_EQ(QmUtil::GetGradeTextColor(5).r, 243.0f / 255.0f);
  EXPECT_EQ(QmUtil::GetUnitResourcePath("Chair01", "Furniture"), "Prefabs/Furniture/Chair01");
  // Drops both the folder and the extension; a name that has neither comes back unchanged.
  EXPECT_EQ(QmUtil::GetUnitPrefabName("Units/Chair01.bin"), "Chair01");
  EXPECT_EQ(QmUtil::GetUnitPrefabName("Chair01"), "Chair01");
}

TEST_F(UtilTest, FieldObjectResources) {
  OpenFixture(R"(
INSERT INTO ItemData (ItemId, PlaceType, FarmType, ResId) VALUES
  (1, 0, 0, 'sofa'), (2, 2, 2, 'tree'), (3, 2, 1, 'plot'), (4, 1, 0, 'skin');
INSERT INTO FarmData (FarmId, ResId) VALUES (9, 'tree_farm');
)");
  // The farm's resource replaces the item's own only for item 2, whose FarmType is 2, and only if
  // a farm row is passed. Item 3 has FarmType 1 and keeps 'plot' even with the farm given.
  const auto* farm = DBC_FarmData::GetData(9);
  EXPECT_EQ(QmUtil::GetFieldObjectPrefabName(DBC_ItemData::GetData(1), farm), "sofa");
  EXPECT_EQ(QmUtil::GetFieldObjectPrefabName(DBC_ItemData::GetData(2), farm), "tree_farm");
  EXPECT_EQ(QmUtil::GetFieldObjectPrefabName(DBC_ItemData::GetData(2), nullptr), "tree");
  EXPECT_EQ(QmUtil::GetFieldObjectPrefabName(DBC_ItemData::GetData(3), farm), "plot");
  // Item 4 has a ResId, but its PlaceType 1 gives no prefab name, so the result is empty.
  EXPECT_EQ(QmUtil::GetFieldObjectPrefabName(DBC_ItemData::GetData(4), farm), "");
  // The bundle follows the item's row alone, with no farm passed: item 1 belongs to the furniture,
  // item 3 to the farming objects, and a null row gives None.
  EXPECT_EQ(QmUtil::GetFieldObjectPrefabBundleNameType(DBC_ItemData::GetData(1)),
            eBundleNameType::furnitures);
  EXPECT_EQ(QmUtil::GetFieldObjectPrefabBundleNameType(DBC_ItemData::GetData(3)),
            eBundleNameType::FarmingObjs);
  EXPECT_EQ(QmUtil::GetFieldObjectPrefabBundleNameType(nullptr), eBundleNameType::None);
}

}  // namespace
}  // namespace util_test
