/*
 * Checks the rules behind character-change prices, colours and animations by feeding them table
 * rows and comparing the results with fixed values. Pure rules get rows filled through setters.
 * Tests that need table lookups derive from ItemTablesTest and must call OpenSample, or
 * OpenFixture with their own SQL, before the first GetData or GetAll. QmFlatColors and
 * QmAnimFollowUps are filled from a list of rows first and queried afterwards, so the order of
 * that list decides which of several matching rows wins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/managers/qm_enum_tables.h"
#include "gamedata/items/animation_rules.h"
#include "gamedata/items/avatar_rules.h"
#include "items_support.h"
#include "runtime/base/random.h"

namespace items_test {
namespace {

// The dressroom price takes the rate off whatever the sale flag says, while the nickname price
// does so only when the flag is set. With a rate of 30 and a price of 1000, an unflagged row gives
// 700 and 1000, a flagged one 700 and 700. Rates of 100 and above bring a discounted price to 0,
// not below it.
TEST(CharChangeRules, DressroomAndNicknamePrices) {
  struct Case {
    bool sale;
    int32_t saleValue, price, dressroom, nickname;
  };
  // The case of 33 percent off 10 pins the rounding: 6.7 becomes 7 for the dressroom but 6 for the
  // nickname. The two results must therefore not be folded into one shared formula.
  for (Case c :
       {Case{false, 30, 1000, 700, 1000}, Case{true, 30, 1000, 700, 700},
        Case{true, 100, 1000, 0, 0}, Case{false, 100, 1000, 0, 1000}, Case{true, 150, 1000, 0, 0},
        Case{true, 0, 999, 999, 999}, Case{true, 33, 10, 7, 6},
        // A negative rate gives no surcharge; extreme prices neither wrap nor go negative.
        Case{false, -50, 1000, 1000, 1000}, Case{false, INT32_MIN, 1000, 1000, 1000},
        Case{false, 30, -1000, 0, -1000}, Case{false, 50, INT32_MIN, 0, INT32_MIN}}) {
    DBC_CharChangeData row;
    row.SetIsSale(c.sale);
    row.SetSaleValue(c.saleValue);
    row.SetBuyPriceValue(c.price);
    EXPECT_EQ(QmCharChangeRules::DressroomPrice(row), c.dressroom) << c.sale << c.saleValue;
    EXPECT_EQ(QmCharChangeRules::NicknamePrice(row), c.nickname) << c.sale << c.saleValue;
  }
}

TEST(ColorRules, ComponentsToColours) {
  // Float components are the integers divided by 255, so 128 becomes about 0.502. The expected
  // value repeats that division because the comparison is for equality.
  EXPECT_EQ(QmColor::FromComponents(255, 128, 0, 255),
            (QmColor{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  struct Case {
    int32_t value;
    uint8_t byte;
  };
  // Byte components keep the low eight bits instead of clamping: 300 - 256 = 44, 256 wraps to 0
  // and -1 becomes 255.
  for (Case c : {Case{300, 44}, Case{255, 255}, Case{256, 0}, Case{-1, 255}, Case{0, 0}})
    EXPECT_EQ(QmColor32::FromComponents(c.value, 0, 0, 0).r, c.byte) << c.value;
}

// A plain row ignores the index, so index 1 still gives its own red. A custom row takes the colour
// at the index from its four parallel lists. White is the fallback for a null row, for an index
// past the end and for lists that lack an entry.
TEST(ColorRules, DisplayColourOfPlainAndCustomRows) {
  DBC_ColorListData plain;
  plain.SetColorId(1);
  plain.SetColorR(255);
  plain.SetColorA(255);
  DBC_ColorListData custom;
  custom.SetColorId(3);
  custom.SetColorR(10);
  custom.SetCustomColorsCnt(2);
  custom.CustomColorsRListArray = {255, 0};
  custom.CustomColorsGListArray = {0, 255};
  custom.CustomColorsBListArray = {0, 0};
  custom.CustomColorsAListArray = {255, 255};
  // Only the alpha list is emptied. The row still counts as custom, but index 0 no longer has four
  // components, so it shows white, not a half-read colour.
  DBC_ColorListData broken = custom;
  broken.CustomColorsAListArray.clear();
  struct Case {
    const DBC_ColorListData* row;
    int index;
    QmColor color;
    bool custom;
  };
  for (Case c :
       {Case{nullptr, 0, QmColor::White(), false}, Case{&plain, 1, {1, 0, 0, 1}, false},
        Case{&custom, 0, {1, 0, 0, 1}, true}, Case{&custom, 1, {0, 1, 0, 1}, true},
        Case{&custom, 2, QmColor::White(), true}, Case{&broken, 0, QmColor::White(), true}}) {
    EXPECT_EQ(QmColorRules::DisplayColor(c.row, c.index), c.color) << c.index;
    EXPECT_EQ(QmColorRules::IsCustomColor(c.row), c.custom);
  }
  // DisplayColor alone can't tell a real white from the fallback. HasDisplayColor makes that
  // difference visible: it is false for the broken row, whose display colour is white.
  EXPECT_TRUE(QmColorRules::HasDisplayColor(custom, 1));
  EXPECT_FALSE(QmColorRules::HasDisplayColor(custom, 1, true));  // no lens colours
  EXPECT_FALSE(QmColorRules::HasDisplayColor(broken, 0));
}

class ColourTables : public ItemTablesTest {};

// Id 0 and the unknown id 999 both resolve to white, so callers get a usable colour without a null
// check. The optional second argument picks the entry of a custom row: index 1 of colour 3 is
// green.
TEST_F(ColourTables, ColourIdsResolveThroughTheCatalogue) {
  OpenSample();
  EXPECT_EQ(QmColorRules::ColorById(0), QmColor::White());
  EXPECT_EQ(QmColorRules::ColorById(999), QmColor::White());
  EXPECT_EQ(QmColorRules::ColorById(1), QmColor::FromComponents(255, 128, 0, 255));
  EXPECT_EQ(QmColorRules::ColorById(3, 1), QmColor::FromComponents(0, 255, 0, 255));
  const DBC_CharEyeColorSet* eye = DBC_CharEyeColorSet::GetData(1);
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(QmColorRules::PresetColor(*eye), (QmColor32{255, 224, 189, 255}));
}

// The face and outline channels carry a different value in each row, so the colour that comes back
// reveals which row matched. For example, a red of 51 can only come from row 1 and a red of 204
// only from row 5.
TEST_F(ColourTables, FlatColoursTakeTheFirstMatchingRow) {
  OpenFixture({&DBC_FlatColorData::TableInfo()},
              "INSERT INTO FlatColorData (fc_Id, fc_Type, fc_SystemType, fc_PlaceType, fc_MakeType,"
              " fc_PlaceLocate, fc_FloorType, fc_WallType, fc_FaceColorR, fc_FaceColorA,"
              " fc_OutlineColorG, fc_OutlineColorA) VALUES"
              " (1, 1, NULL, 0, 0, 0, 1, 1, 51, 255, 0, 255),"  // object row read as CANPUT too
              " (2, 0, 0, 0, 0, 0, 0, 0, 102, 255, 0, 255),"
              " (3, 0, 1, 0, 0, 0, 0, 0, 153, 255, 0, 255),"
              " (4, 0, 2, 0, 0, 0, 0, 0, 0, 0, 255, 255),"
              " (5, 1, 99, 2, 4, 0, 9, 9, 204, 255, 0, 255),"
              " (6, 102, 99, 0, 0, 1, 9, 9, 0, 0, 102, 255);");
  const auto* all = DBC_FlatColorData::GetAll();
  ASSERT_NE(all, nullptr);
  QmFlatColors colors({all->begin(), all->end()});
  // Row 1 has type 1 and a NULL system type, yet it answers for CANPUT ahead of row 2, which would
  // give 102. The search goes by the system type and list order and doesn't check the row's type.
  EXPECT_EQ(colors.SystemColor(Type_FlatColorSystemType::CANPUT),
            QmColor::FromComponents(51, 0, 0, 255));
  EXPECT_EQ(colors.SystemColor(Type_FlatColorSystemType::CANNOTPUT),
            QmColor::FromComponents(153, 0, 0, 255));
  // The outline comes from the outline channels of row 4, whose face is fully transparent. Reading
  // the face channels here would give no green at all.
  EXPECT_EQ(colors.OutlineColor(), QmColor::FromComponents(0, 255, 0, 255));
  // Grid lines are looked up by the place they lie on. Row 6 serves walls; with no such row for
  // floors the result is clear, so nothing is drawn, unlike the black that an unmatched object
  // gets.
  EXPECT_EQ(colors.GridLineColor(Type_ItemPlaceLocateType::WALLTYPE),
            QmColor::FromComponents(0, 102, 0, 255));
  EXPECT_EQ(colors.GridLineColor(Type_ItemPlaceLocateType::FLOORTYPE), QmColor::Clear());
  struct Case {
    Type_ItemPlaceType place;
    Type_ItemPlaceLocateType locate;
    Type_ItemFloorType floor;
    Type_ItemWallType wall;
    Type_MakeType make;
    QmColor color;
  };
  const QmColor first = QmColor::FromComponents(51, 0, 0, 255);
  const QmColor produce = QmColor::FromComponents(204, 0, 0, 255);
  // The produce case matches row 5 although that row's floor and wall types are 9, so for produce
  // the make type counts and those two don't. The second case differs from the first in its locate
  // and floor type, which is enough to lose row 1 and end in black.
  for (Case c : {Case{Type_ItemPlaceType::FUNITURETYPE,
                      Type_ItemPlaceLocateType::FLOORTYPE,
                      Type_ItemFloorType::FUNITURE,
                      Type_ItemWallType::WALLSKIN,
                      {},
                      first},
                 Case{Type_ItemPlaceType::FUNITURETYPE,
                      Type_ItemPlaceLocateType::WALLTYPE,
                      Type_ItemFloorType::CARPET,
                      Type_ItemWallType::WALLSKIN,
                      {},
                      QmColor::Black()},
                 Case{Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
                      Type_ItemFloorType::CARPET, Type_ItemWallType::WALLSKIN,
                      Type_MakeType::LIVESTOCK, produce},
                 Case{Type_ItemPlaceType::SKINTYPE,
                      Type_ItemPlaceLocateType::FLOORTYPE,
                      Type_ItemFloorType::FUNITURE,
                      Type_ItemWallType::WALLITEM,
                      {},
                      QmColor::Black()}}) {
    DBC_ItemData item;
    item.PlaceType = c.place;
    item.PlaceLocate = c.locate;
    item.FloorType = c.floor;
    item.WallType = c.wall;
    item.MakeType = c.make;
    EXPECT_EQ(colors.ObjectColor(item), c.color) << static_cast<int>(c.place);
  }
}

// Names match by exact case, so "loading_furniture01" isn't found although "Loading_Furniture01"
// is. Max doubles as the answer for an unknown name, which means that asking for "Max" looks the
// same as a failed lookup.
TEST(AnimationRules, MemberNamesAreExact) {
  struct Case {
    const char* name;
    Ref_AnimationLists member;
  };
  for (Case c : {Case{"stand01", Ref_AnimationLists::stand01},
                 Case{"Loading_Furniture01", Ref_AnimationLists::Loading_Furniture01},
                 Case{"Pet_stand01", Ref_AnimationLists::Pet_stand01},
                 Case{"OP01_Part05_01", Ref_AnimationLists::OP01_Part05_01},
                 Case{"loading_furniture01", Ref_AnimationLists::Max},
                 Case{"", Ref_AnimationLists::Max}, Case{"Max", Ref_AnimationLists::Max}})
    EXPECT_EQ(QmEnum::Ref_AnimationLists_GetValue(c.name), c.member) << c.name;
  // These numbers pin the enum values, so inserting or removing a member ahead of them fails here.
  EXPECT_EQ(static_cast<int>(Ref_AnimationLists::craft_starlight), 206);
  EXPECT_EQ(static_cast<int>(Ref_AnimationLists::Max), 1010);
  EXPECT_STREQ(QmAnimationRules::NameOf(Ref_AnimationLists::hab_obj_idle02), "hab_obj_idle02");
  // 205 has no member of its own, so its name falls back to "Max" just as an unknown name falls
  // back to the Max value.
  EXPECT_STREQ(QmAnimationRules::NameOf(static_cast<Ref_AnimationLists>(205)), "Max");
}

// The key is the ordered pair of previous and current animation. For walk01 then idle01 the first
// row wins and walk02 is returned, not walk03. Swapping the pair to idle01 then walk01 finds
// nothing and gives "Max".
TEST(AnimationRules, FollowUpsKeepTheFirstRowOfAPair) {
  std::vector<DBC_AnimChangeList> rows(5);
  auto set = [](DBC_AnimChangeList& r, const char* b, const char* c, const char* n) {
    r.SetBeforeAnimName(b);
    r.SetCurrentAnimName(c);
    r.SetNextAnimName(n);
  };
  set(rows[0], "walk01", "idle01", "walk02");
  set(rows[1], "walk01", "idle01", "walk03");
  set(rows[2], "stand01", "idle01", "Max");
  set(rows[3], "", "idle02", "walk01");
  set(rows[4], "stand01", "happy01", "sad01");
  // The list points into rows, so the vector is sized up front and must not grow after this point:
  // a reallocation would leave the pointers dangling.
  std::vector<const DBC_AnimChangeList*> list;
  for (const auto& r : rows) list.push_back(&r);
  QmAnimFollowUps map;
  map.Build(list);
  struct Case {
    const char* before;
    const char* current;
    const char* next;
  };
  // Row 3 has an empty previous name and is not used: asking for that very pair gives "Max"
  // instead of its walk01. The stand01 and idle01 pair also gives "Max", but there it is the text
  // stored in the row.
  for (Case c : {Case{"walk01", "idle01", "walk02"}, Case{"stand01", "idle01", "Max"},
                 Case{"", "idle02", "Max"}, Case{"stand01", "happy01", "sad01"},
                 Case{"idle01", "walk01", "Max"}})
    EXPECT_EQ(map.GetNextAnimation(c.before, c.current), c.next) << c.before << ">" << c.current;
}

class AnimationTables : public ItemTablesTest {};

// The table is keyed by text. Lists are stored in one column with "|" between entries: '4|5'
// becomes two accessory parts, and NULL becomes an empty list.
TEST_F(AnimationTables, TextKeyLookupsAndRandomAnimations) {
  OpenFixture({&DBC_AnimationLists::TableInfo()},
              "INSERT INTO AnimationLists (AnimName, RndMinTime, RndMaxTime, RndAnimLists,"
              " HideAccPartType) VALUES ('stand01', 3, 8, 'idle01|idle02', '4|5'),"
              " ('it''s', 0, 0, NULL, NULL);");
  const DBC_AnimationLists* stand = QmAnimationRules::GetData(Ref_AnimationLists::stand01);
  ASSERT_NE(stand, nullptr);
  EXPECT_EQ(stand->HideAccPartTypeArray,
            (std::vector<Ref_AccPartType>{Ref_AccPartType::HEAD, Ref_AccPartType::BACK}));
  // The SQL doubles the apostrophe, while the lookup passes the plain text. A key with a quote in
  // it must still find its row.
  const DBC_AnimationLists* quoted = DBC_AnimationLists::GetData("it's");
  ASSERT_NE(quoted, nullptr);
  EXPECT_TRUE(quoted->RndAnimListsArray.empty());
  EXPECT_TRUE(quoted->HideAccPartTypeArray.empty());
  // The capture has to exist before the failing lookup, because the message is logged during that
  // call.
  gamedata_test::LogCapture log;
  EXPECT_EQ(DBC_AnimationLists::GetData("STAND01"), nullptr);
  EXPECT_TRUE(Logged(log, "DBC_AnimationLists::GetData(AnimName=STAND01)  Failed!!!"));
  // An animation belongs to the row if it is the row's own name or one of its random ones; walk01
  // is neither.
  for (const char* name : {"stand01", "idle01", "idle02"})
    EXPECT_TRUE(QmAnimationRules::IsInAnimation(name, *stand)) << name;
  EXPECT_FALSE(QmAnimationRules::IsInAnimation("walk01", *stand));
  rt::Random random(7);
  for (int i = 0; i < 200; ++i) {
    float pause = QmAnimationRules::RandomPauseSeconds(*stand, random);
    EXPECT_GE(pause, 3.0f);
    EXPECT_LT(pause, 8.0f);
  }
  // Two generators with the same seed yield the same draw, which lets the test rebuild the
  // formula: the minimum plus the span times a draw out of 10000. A draw of 5000 would give 3 + 5
  // x 0.5 = 5.5 seconds. The rule must keep drawing with these same bounds for the values to
  // agree.
  rt::Random same(7);
  rt::Random check(7);
  EXPECT_FLOAT_EQ(QmAnimationRules::RandomPauseSeconds(*stand, same),
                  3.0f + 5.0f * static_cast<float>(check.Next(0, 10000)) / 10000.0f);
}

}  // namespace
}  // namespace items_test
