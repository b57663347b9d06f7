// The dye swatches and the item info colour rows: plain colours and the first two colours of a
// custom set, the selected record selecting itself when drawn, a pick reaching only the dye
// windows that are shown, and the colour popup of the item info row.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "gamedata/items/colour_tables.h"
#include "ui/slots/economy/qm_ui_layout_dye_color_slot.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Swatch = QmUILayoutDyeColorSlot;
using InfoRow = QmUILayoutItemInfoDyeColorSlot;

const char* kColours = R"(
INSERT INTO ColorListData (ColorId, Name_Kor, Name_Eng, Name_Jpn, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt,
  CustomColorsRList, CustomColorsGList, CustomColorsBList, CustomColorsAList) VALUES
  (11, 'Red', 'Red', 'Red', 220, 60, 60, 255, 0, NULL, NULL, NULL, NULL),
  (12, 'One', 'One', 'One', 40, 50, 120, 255, 1, '255', '255', '0', '255'),
  (13, 'Trio', 'Trio', 'Trio', 10, 10, 10, 255, 3, '255|0|0', '0|255|0', '0|0|255', '255|255|255');
)";

// What the colour rows tell the dye windows, in order, as the shown windows hear it.
struct RecordingDyeWindows {
  std::vector<int32_t> tooltips;
  std::vector<std::string> log;
  std::vector<std::pair<int32_t, int32_t>> popups;
  rt::ScopedConnection tip = Swatch::OnColorTooltip().Connect([this](const DBC_ColorListData* c, rt::Vector3, rt::Transform*) {
    tooltips.push_back(c->ColorId());
    log.push_back("tip " + std::to_string(c->ColorId()));
  });
  rt::ScopedConnection pick =
      Swatch::OnColorPicked().Connect([this](int32_t id) { log.push_back("pick " + std::to_string(id)); });
  rt::ScopedConnection info =
      InfoRow::OnColorInfo().Connect([this](rt::Vector3, int32_t id) { popups.emplace_back(id, 0); });
};

class DyeColorSlotTest : public SlotListTest {
 protected:
  DyeColorSlotTest() {
    OpenFixture(kColours);
  }
  static std::shared_ptr<Swatch::ItemSlotData> Rec(int32_t id, bool select = false) {
    auto r = std::make_shared<Swatch::ItemSlotData>(DBC_ColorListData::GetData(id, false));
    r->SetSlotSelect(select);
    return r;
  }
  std::shared_ptr<RecordingDyeWindows> dye = std::make_shared<RecordingDyeWindows>();
};

TEST_F(DyeColorSlotTest, APlainColourAndASingleCustomColourShowOneSwatchASetItsFirstTwoColours) {
  Swatch* tpl = LoadRow<Swatch>("DyeColorSlot");
  Show(tpl, {Rec(11), Rec(12), Rec(13)}, 3);
  Swatch* red = RowAt<Swatch>(0);
  Swatch* one = RowAt<Swatch>(1);
  Swatch* trio = RowAt<Swatch>(2);
  ASSERT_TRUE(red && one && trio);
  EXPECT_TRUE(Shown(red->m_ColorSprite.Get()));
  EXPECT_FALSE(Shown(red->m_TwoColorWidget.Get()));
  EXPECT_EQ(red->m_ColorSprite->color().ToColor32(), rt::Color32(220, 60, 60, 255));
  // Exactly one custom colour: the row's own RGBA in the single swatch.
  EXPECT_TRUE(Shown(one->m_ColorSprite.Get()));
  EXPECT_EQ(one->m_ColorSprite->color().ToColor32(), rt::Color32(40, 50, 120, 255));
  // Three custom colours: the first two only, side by side.
  EXPECT_FALSE(Shown(trio->m_ColorSprite.Get()));
  EXPECT_TRUE(Shown(trio->m_TwoColorWidget.Get()));
  EXPECT_EQ(trio->m_ColorASprite->color().ToColor32(), rt::Color32(255, 0, 0, 255));
  EXPECT_EQ(trio->m_ColorBSprite->color().ToColor32(), rt::Color32(0, 255, 0, 255));
  // Nothing was selected, so nothing was told.
  EXPECT_TRUE(dye->tooltips.empty());
  EXPECT_FALSE(red->m_Toggle->value());
}

TEST_F(DyeColorSlotTest, TheSelectedRecordSelectsItselfWhenDrawnAndAPickTellsItsTooltipThenItsColour) {
  Swatch* tpl = LoadRow<Swatch>("DyeColorSlot");
  Show(tpl, {Rec(11, true), Rec(12), Rec(13)}, 3);
  EXPECT_EQ(dye->log, (std::vector<std::string>{"tip 11", "pick 11"}));
  EXPECT_TRUE(RowAt<Swatch>(0)->m_Toggle->value());
  TapOn(RowAt<Swatch>(2));
  TapOn(RowAt<Swatch>(1));
  EXPECT_EQ(dye->log, (std::vector<std::string>{"tip 11", "pick 11", "tip 13", "pick 13", "tip 12", "pick 12"}));
  EXPECT_EQ(dye->tooltips, (std::vector<int32_t>{11, 13, 12}));
}

TEST_F(DyeColorSlotTest, TheItemInfoRowShowsACustomSetByItsPlainColourAndOpensItsPopup) {
  InfoRow* tpl = LoadRow<InfoRow>("ItemInfoDyeColorSlot");
  struct Foreign : InfoRow::ItemSlotData {
    using InfoRow::ItemSlotData::ItemSlotData;
  };
  Show(tpl, {std::make_shared<InfoRow::ItemSlotData>(DBC_ColorListData::GetData(13, false)),
             std::make_shared<Foreign>(DBC_ColorListData::GetData(11, false))});
  InfoRow* trio = RowAt<InfoRow>(0);
  InfoRow* foreign = RowAt<InfoRow>(1);
  ASSERT_TRUE(trio && foreign);
  EXPECT_EQ(trio->m_ColorSprite->color().ToColor32(), rt::Color32(10, 10, 10, 255));
  EXPECT_EQ(trio->m_ColorNameLabel->text(), "Trio");
  EXPECT_EQ(foreign->m_ColorNameLabel->text(), "");
  TapOn(trio);
  TapOn(foreign);
  EXPECT_EQ(dye->popups, (std::vector<std::pair<int32_t, int32_t>>{{13, 0}}));
}

}  // namespace
}  // namespace slots_test
