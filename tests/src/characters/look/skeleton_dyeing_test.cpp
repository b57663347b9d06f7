/*
 * Checks how a skeleton's dye parts become lists of six layer colours, looked up by attachment dye
 * type and, for accessories, by the name of the worn item. A part holds a picked colour; the
 * colour table scales its preset by the ratio of the pick to the preset's reference layer, channel
 * by channel, or supplies custom colours by index. The fixture fills the table and builds its
 * lookups first, then links the dyeing to table and renderer and builds its own. The last two
 * tests set up the same components from template text and through Instantiate.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "characters/look/qm_skeleton_dyeing.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"

namespace skeleton_dyeing_test {
namespace {

using Dye = QmSpine::Attachment::eDyeingType;

// One hair preset, one hair part with a pick, and one accessory part with ready-made colours,
// shared by the tests below.
class SkeletonDyeingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmCharColorSet hair;
    hair.ColorKind = QmColorKind::HAIR;
    QmCharColor brown{"brown"};  // six layers, set below
    // Red and green are the same in all six layers while blue climbs from 0 to 0.5, so the base
    // layer is the one without blue.
    for (size_t i = 0; i < 6; ++i) brown.layerColors[i] = rt::Color(0.5f, 0.25f, 0.1f * static_cast<float>(i), 1);
    hair.ColorList = {brown};
    table.ColorSetList = {hair};
    table.ListToDic();
    dyeing.ColorTable = &table;
    QmSkeletonDyeingInfo hairPart;
    hairPart.DyeingPartType = eDyeingPartKind::Hair;
    hairPart.ColorKind = QmColorKind::HAIR;
    hairPart.CompareColor = rt::Color(0.25f, 0.25f, 0.1f, 1);
    QmSkeletonDyeingInfo ring;
    ring.DyeingPartType = eDyeingPartKind::Acc2_Zacca;
    // Three colours only, and no ColorKind: this part shows what happens to a list shorter than
    // six layers.
    ring.CalculateLayerColors = std::vector<rt::Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    dyeing.DyeingInfoList = {hairPart, ring};
    // The renderer wears ring01 as its second accessory.
    renderer = rt::GameObject::Create("Front")->AddComponent<QmSpine::SkeletonRenderer>();
    renderer->SkeletonType = QmSpine::SkeletonRenderer::eSkeleton::Character;
    renderer->SettingPartsSkinInfo(renderer->SkeletonType);
    renderer->SetPartsSkin(QmSpine::SkeletonRenderer::eParts::accessory2, "ring01", false);
    // Accessory lookups depend on this link, since the renderer knows which slot wears which item.
    dyeing.AttachTo(renderer);
    dyeing.ListToDic();
  }
  // Declared first so that it is destroyed last, after the table and the dyeing that were used
  // under it.
  testing_support::EngineHarness harness;
  // Declared before the dyeing, which points to it and is therefore destroyed first.
  QmCharColorTable table;
  QmSpine::SkeletonRenderer* renderer = nullptr;
  QmSkeletonDyeing dyeing;
};

// Each channel is scaled by pick / reference. Red: 0.25 / 0.5 = 0.5, so 0.5 becomes 0.25. Green:
// 0.25 / 0.25 = 1, unchanged. Blue: the reference is 0, so the result is 0 even in layer 3, where
// the preset has 0.3.
TEST_F(SkeletonDyeingTest, HairLayersComeFromTheTablesNearestPreset) {
  const std::vector<rt::Color>* hair = dyeing.LayerColors(Dye::Hair, "");
  ASSERT_TRUE(hair);
  ASSERT_EQ(hair->size(), 6u);
  EXPECT_NEAR((*hair)[0].r, 0.25f, 1e-5);  // half the preset's red
  EXPECT_NEAR((*hair)[3].g, 0.25f, 1e-5);  // the pick's green equals the reference's
  EXPECT_FLOAT_EQ((*hair)[3].b, 0);        // the reference (base layer) has no blue
}

// Body is not in the fixture's DyeingInfoList, yet its lookup gives opaque black layers and not
// null. Null is kept for values that name no part: Max, and numbers below the range.
TEST_F(SkeletonDyeingTest, PartsLeftUnsetAreDrawnBlack) {
  const std::vector<rt::Color>* body = dyeing.LayerColors(Dye::Body, "");
  ASSERT_TRUE(body);
  for (const rt::Color& c : *body) {
    EXPECT_FLOAT_EQ(c.r, 0);
    EXPECT_FLOAT_EQ(c.a, 1);
  }
  EXPECT_EQ(dyeing.LayerColors(Dye::Max, ""), nullptr);
  EXPECT_EQ(dyeing.GetDyeingInfo(eDyeingPartKind::Max), nullptr);
  EXPECT_EQ(dyeing.GetDyeingInfo(static_cast<eDyeingPartKind>(-1)), nullptr);
}

// Several slots share the dye type Zacca, so the item name decides: ring01 is worn in accessory2,
// which leads to Acc2_Zacca. No slot wears hat01, so that lookup gives null.
TEST_F(SkeletonDyeingTest, AccessoriesFindThePartOfTheSlotWearingTheirItem) {
  const std::vector<rt::Color>* ring = dyeing.LayerColors(Dye::Zacca, "ring01");
  ASSERT_TRUE(ring);
  // Compares addresses: the lookup hands out the part's own colours, not an equal copy.
  EXPECT_EQ(ring, &*dyeing.GetDyeingInfo(eDyeingPartKind::Acc2_Zacca)->CalculateLayerColors);
  // Three colours kept, three black added (the table has no set of kind Max: left as made).
  ASSERT_EQ(ring->size(), 6u);
  EXPECT_FLOAT_EQ((*ring)[2].b, 1);
  EXPECT_FLOAT_EQ((*ring)[4].b, 0);
  EXPECT_EQ(dyeing.LayerColors(Dye::Zacca, "hat01"), nullptr);
}

TEST_F(SkeletonDyeingTest, CustomColoursReplaceTheComputedOnes) {
  QmCustomIndexColor custom;
  custom.CustomIndex = 3;
  custom.ColorList.push_back({QmColorKind::HAIR, std::vector<rt::Color>(6, rt::Color(0, 1, 1, 1))});
  table.CustomIndexColorList = {custom};
  // The custom list was replaced after the fixture built the lookups, so they are built again
  // before index 3 is asked for.
  table.ListToDic();
  dyeing.SettingDyeingPartsInfo(eDyeingPartKind::Hair, QmColorKind::HAIR, rt::Color(1, 1, 1, 1),
                                QmCharColorTable::eApplyKind::Custom, 3);
  // Works out the layers again now that the part's settings have changed; index 3 holds six cyan
  // layers for HAIR.
  dyeing.SettingLayerColor();
  EXPECT_FLOAT_EQ((*dyeing.LayerColors(Dye::Hair, ""))[5].g, 1);
}


// The item name finds the slot and the dye type picks one of that slot's two parts, so bag01 leads
// to Acc4_Zacca or Acc4_Zaccb.
TEST_F(SkeletonDyeingTest, TheFourthAccessorysSecondLayerDyesByItsOwnPart) {
  renderer->SetPartsSkin(QmSpine::SkeletonRenderer::eParts::accessory4, "bag01", false);
  dyeing.SetCustomColorIndex(eDyeingPartKind::Acc4_Zaccb, 0);
  EXPECT_EQ(dyeing.GetDyeingInfo(Dye::Zaccb, "bag01"), dyeing.GetDyeingInfo(eDyeingPartKind::Acc4_Zaccb));
  EXPECT_EQ(dyeing.GetDyeingInfo(Dye::Zacca, "bag01"), dyeing.GetDyeingInfo(eDyeingPartKind::Acc4_Zacca));
  // A custom index above 0 picks custom colours; 0 goes back to the computed ones.
  dyeing.SetCustomColorIndex(eDyeingPartKind::Acc4_Zaccb, 4);
  EXPECT_EQ(dyeing.GetDyeingInfo(eDyeingPartKind::Acc4_Zaccb)->ApplyKind, QmCharColorTable::eApplyKind::Custom);
  dyeing.SetCustomColorIndex(eDyeingPartKind::Acc4_Zaccb, 0);
  EXPECT_EQ(dyeing.GetDyeingInfo(eDyeingPartKind::Acc4_Zaccb)->ApplyKind, QmCharColorTable::eApplyKind::Default);
  // Without a colour table nothing is dyed.
  dyeing.ColorTable = nullptr;
  EXPECT_EQ(dyeing.LayerColors(Dye::Hair, ""), nullptr);
}

TEST_F(SkeletonDyeingTest, PartKindsMapToAttachmentDyeTypesAndColourKinds) {
  struct Case {
    eDyeingPartKind part;
    Dye dye;
    QmColorKind made;
  };
  // The third column is the colour kind a newly made entry starts with. Acc3_Zacca and Acc4_Zaccb
  // map to Max in both columns, while Hair_Acc has a dye type of its own but no colour kind.
  const Case cases[] = {
      {eDyeingPartKind::Eye, Dye::Eye, QmColorKind::EYE},           {eDyeingPartKind::Hair, Dye::Hair, QmColorKind::HAIR},
      {eDyeingPartKind::Body, Dye::Body, QmColorKind::BODY},        {eDyeingPartKind::CB, Dye::CB, QmColorKind::CLOTH},
      {eDyeingPartKind::Acc2_Zacca, Dye::Zacca, QmColorKind::CLOTH}, {eDyeingPartKind::Acc1_Zaccb, Dye::Zaccb, QmColorKind::CLOTH},
      {eDyeingPartKind::Acc3_Zacca, Dye::Max, QmColorKind::Max},    {eDyeingPartKind::Acc4_Zaccb, Dye::Max, QmColorKind::Max},
      {eDyeingPartKind::Hair_Acc, Dye::Hacc, QmColorKind::Max},
  };
  // Starts with an empty list, apart from the fixture's dyeing, so the entries can be counted at
  // the end.
  QmSkeletonDyeing editing;
  for (const Case& c : cases) {
    EXPECT_EQ(QmSkeletonDyeing::GetDyeingType(c.part), c.dye) << static_cast<int>(c.part);
    EXPECT_EQ(editing.MakeDyeingInfo(c.part)->ColorKind, c.made) << static_cast<int>(c.part);
  }
  // An existing entry is handed back, not made twice.
  EXPECT_EQ(editing.MakeDyeingInfo(eDyeingPartKind::Eye), &editing.DyeingInfoList.front());
  // Nine cases give nine entries; asking for Eye a second time added none.
  EXPECT_EQ(editing.DyeingInfoList.size(), std::size(cases));
}

// Preset 0 replaces the fixture's pick of red 0.25 with the preset's own 0.5. The list has one
// preset, so index 1 is out of range and leaves the pick alone.
TEST_F(SkeletonDyeingTest, APresetByIndexBecomesThePick) {
  dyeing.SettingCompareColorByIndex(eDyeingPartKind::Hair, 0);
  EXPECT_FLOAT_EQ(dyeing.GetDyeingInfo(eDyeingPartKind::Hair)->CompareColor.r, 0.5f);
  dyeing.SettingCompareColorByIndex(eDyeingPartKind::Hair, 1);  // no such preset: kept
  EXPECT_FLOAT_EQ(dyeing.GetDyeingInfo(eDyeingPartKind::Hair)->CompareColor.r, 0.5f);
  // Eye has no entry in the fixture's list, and the setters still take effect on it.
  dyeing.SetColorKind(eDyeingPartKind::Eye, QmColorKind::EYE);
  dyeing.SetCompareColor(eDyeingPartKind::Eye, rt::Color(0, 1, 0, 1));
  EXPECT_EQ(dyeing.GetDyeingInfo(eDyeingPartKind::Eye)->ColorKind, QmColorKind::EYE);
  EXPECT_FLOAT_EQ(dyeing.GetDyeingInfo(eDyeingPartKind::Eye)->CompareColor.g, 1);
}

// The colour table and the dye parts come with a character's template.
TEST(CharacterLookTemplateTest, TheColourTableAndDyePartsAreTemplateData) {
  testing_support::EngineHarness harness;
  // The preset gives two of six layers and names Layer1 as its reference. The CA part takes custom
  // colours, so it needs no CompareColor.
  const char* text = R"({"name": "Char_Front",
    "components": [{"type": "QmCharColorTable",
                    "fields": {"ColorSetList": [{"ColorKind": "HAIR", "CalculateLayerKind": "Layer1",
                                                 "ColorList": [{"colorName": "brown",
                                                                "layerColors": [[0.9, 0.5, 0.3, 1], [0.6, 0.4, 0.2, 1]]}]}],
                               "CustomIndexColorList": [{"CustomIndex": 7,
                                                         "ColorList": [{"kind": "HAIR", "layerColors": [[0, 0, 1, 1]]}]}]}},
                   {"type": "QmSkeletonDyeing",
                    "fields": {"ColorTable": {"ref": ""},
                               "DyeingInfoList": [{"DyeingPartType": "Hair", "ColorKind": "HAIR",
                                                   "CompareColor": [0.3, 0.4, 0.2, 1]},
                                                  {"DyeingPartType": "CA", "ApplyKind": "Custom", "SelectCustomIndex": 7,
                                                   "ColorKind": "HAIR"}]}}]})";
  std::string error;
  auto data = rt::TemplateData::Compile("Char_Front.template", text, nullptr, &error);
  ASSERT_TRUE(data) << error;
  rt::GameObject* go = data->Instantiate();
  ASSERT_NE(go, nullptr);
  auto* dyeing = go->GetComponent<QmSkeletonDyeing>();
  ASSERT_NE(dyeing, nullptr);
  // The reference in the template resolves to the table on the same object.
  ASSERT_EQ(dyeing->ColorTable.Get(), go->GetComponent<QmCharColorTable>());
  dyeing->SettingLayerColor();
  // Layer 1 is the reference: the pick is half its red, two thirds of its green.
  const std::vector<rt::Color>* hair = dyeing->LayerColors(Dye::Hair, "");
  ASSERT_TRUE(hair);
  // Red: 0.3 / 0.6 = 0.5, and 0.5 times layer 0's 0.9 is 0.45.
  EXPECT_NEAR((*hair)[0].r, 0.45f, 1e-5);
  // The pick's green and the reference's are both 0.4, so the factor is 1 and the layer keeps its
  // green.
  EXPECT_NEAR((*hair)[1].g, 0.4f, 1e-5);
  EXPECT_FLOAT_EQ((*hair)[2].r, 0);  // a layer the preset does not give
  // Custom colours are found by the part's ColorKind and index, so a cloth part set to HAIR and 7
  // gets the blue stored there.
  const std::vector<rt::Color>* cloth = dyeing->LayerColors(Dye::CA, "");
  ASSERT_TRUE(cloth);
  EXPECT_FLOAT_EQ((*cloth)[0].b, 1);
  EXPECT_FLOAT_EQ((*cloth)[1].a, 1);  // the custom colour gives one layer; the rest stay black
}


// A copy made by Instantiate dyes its own renderer from its own colour table.
TEST(CharacterLookCopyTest, ACopyDyesItsOwnRendererFromItsOwnTable) {
  testing_support::EngineHarness harness;
  rt::GameObject* go = rt::GameObject::Create("Front");
  auto* table = go->AddComponent<QmCharColorTable>();
  QmCharColorSet hair;
  hair.ColorKind = QmColorKind::HAIR;
  QmCharColor brown{"brown"};  // six layers, set below
  // With six equal layers the result is the same whichever layer serves as reference.
  for (rt::Color& c : brown.layerColors) c = rt::Color(0.6f, 0.4f, 0.2f, 1);
  hair.ColorList = {brown};
  table->ColorSetList = {hair};
  go->AddComponent<QmSpine::SkeletonRenderer>();
  auto* dyeing = go->AddComponent<QmSkeletonDyeing>();
  // Points at the original's table; in the copy this has to lead to the copy's own table instead.
  dyeing->ColorTable = table;
  QmSkeletonDyeingInfo part;
  part.DyeingPartType = eDyeingPartKind::Hair;
  part.ColorKind = QmColorKind::HAIR;
  part.CompareColor = rt::Color(0.3f, 0.4f, 0.2f, 1);
  dyeing->DyeingInfoList = {part};
  rt::GameObject* copy = rt::GameObject::Instantiate(go);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<QmSkeletonDyeing>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->ColorTable.Get(), copy->GetComponent<QmCharColorTable>());
  // The test never calls AttachTo, so the copied components have linked themselves to each other.
  EXPECT_EQ(copy->GetComponent<QmSpine::SkeletonRenderer>()->dyeing, copied);
  const std::vector<rt::Color>* colors = copied->LayerColors(Dye::Hair, "");
  ASSERT_TRUE(colors);
  // 0.3 / 0.6 = 0.5, and half of the preset's 0.6 is 0.3.
  EXPECT_NEAR((*colors)[3].r, 0.3f, 1e-5);
}

}  // namespace
}  // namespace skeleton_dyeing_test
