// The dye preview: a hair potion on two-part hair selects the hair, lets the accessory join and
// paints both with a plain colour; a two-tone colour paints the two tones and refuses the
// accessory; a deselected part keeps its own colour; nothing reaches the stored items.

#include "dress_room_fixture.h"
#include "context/character/cd_dye.h"
#include "context/util/qm_util_look.h"
#include "ui/slots/economy/qm_ui_layout_dye_color_slot.h"
#include "ui/windows/dress_room/qm_ui_window_dye_preview.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

namespace framework_test {
namespace dress_room_test {
namespace {

class DyePreviewTest : public DressRoomWindowTest {
 protected:
  QmUIWindowDyePreview* Preview(int32_t potion) {
    QmUIWindowDyePreview* w = QmUIMode::WindowDyePreview();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    w->ShowDyePreview(DBC_ItemData::GetData(potion, false));
    h.Step(3);
    return w;
  }
  static CDDyePreview& Ctx() { return *CDDyePreview::Get(); }
};

TEST_F(DyePreviewTest, AHairPotionSelectsTheHairAndAPlainColourPaintsTheJoinedAccessoryToo) {
  CDInventoryUniqItemPtr braid = Own(1, 25, 0, eEquip::Hair);  // colours A 1, B 2 by default
  Own(2, 10, 0, eEquip::Clothes);                              // no colour parts
  QmUIWindowDyePreview* w = Preview(81);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Ctx().IsDyeingHair());
  EXPECT_TRUE(Ctx().IsDyeingHairAcc());
  EXPECT_FALSE(Ctx().IsDyeingCloth_01());
  EXPECT_TRUE(Ctx().IsSelectHair());
  EXPECT_FALSE(Ctx().IsSelectHairAcc()) << "only the first part starts selected";
  EXPECT_EQ(w->dyeSkinColorId(), 2) << "the list's first colour";
  ASSERT_TRUE(w->m_dyeHairItem);
  EXPECT_EQ(w->m_dyeHairItem->SkinColorIdA(), 2);
  EXPECT_EQ(w->m_dyeHairItem->SkinColorIdB(), 2) << "the accessory keeps its own (default) colour until joined";
  w->OnButton_selectHiarAcc();
  EXPECT_TRUE(Ctx().IsSelectHairAcc());
  w->SetdyeSkinColorId(1);
  EXPECT_EQ(w->m_dyeHairItem->SkinColorIdA(), 1);
  EXPECT_EQ(w->m_dyeHairItem->SkinColorIdB(), 1);
  EXPECT_TRUE(Ctx().HairAccColor == QmUtil::GetColorById(1, 0));
  w->OnButton_selectCloth01();
  EXPECT_TRUE(presenter->boxes.size() >= 1u) << "a part it cannot dye: a notice";
  EXPECT_EQ(braid->SkinColorIdA(), 0) << "the stored item is untouched";

  w->OnButton_selectHair();
  w->OnButton_selectHiarAcc();
  EXPECT_FALSE(Ctx().IsSelectHair());
  w->SetdyeSkinColorId(2);
  EXPECT_EQ(w->m_dyeHairItem->SkinColorIdA(), 1) << "deselected: the own (default) colour stays";
}

// The preview hears its colour rows while it shows: a tap on a colour paints with it.
TEST_F(DyePreviewTest, AColourRowsTapPaintsTheShownPreview) {
  Own(1, 25, 0, eEquip::Hair);
  QmUIWindowDyePreview* w = Preview(81);
  ASSERT_NE(w, nullptr);
  std::vector<QmUILayoutDyeColorSlot*> rows = w->m_scrollView->FindDrawItems<QmUILayoutDyeColorSlot>(true, false);
  ASSERT_EQ(rows.size(), 1u) << "the potion's one colour";
  w->SetdyeSkinColorId(1);
  rows[0]->OnDrawItemClick();
  EXPECT_EQ(w->dyeSkinColorId(), 2) << "the row's colour";
}

TEST_F(DyePreviewTest, ATwoToneColourPaintsBothTonesAndRefusesTheAccessory) {
  Own(1, 25, 0, eEquip::Hair);
  QmUIWindowDyePreview* w = Preview(83);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->dyeSkinColorId(), 3);
  EXPECT_TRUE(Ctx().IsTwoToneHair());
  rt::Color a, b;
  QmUtil::SetCustomColorByIdx(DBC_ColorListData::GetData(3, false), 0, a);
  QmUtil::SetCustomColorByIdx(DBC_ColorListData::GetData(3, false), 1, b);
  EXPECT_TRUE(Ctx().HairColor01 == a);
  EXPECT_TRUE(Ctx().HairColor02 == b);
  presenter->boxes.clear();
  w->OnButton_selectHiarAcc();
  EXPECT_FALSE(Ctx().IsSelectHairAcc());
  EXPECT_EQ(presenter->boxes.size(), 1u) << "notice 7353";
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
