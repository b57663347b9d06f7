// The dye main window: potions merged by item and sorted, the dress-room list sorted worn
// first, a potion's plain colours cycling on the try-on item, a multi-colour potion without a
// cycle, the setting check's two ways of refusing, and the first wearable chosen by the player's
// own body.

#include <map>

#include "../../../windows_pictures.h"
#include "dress_room_fixture.h"
#include "runtime/ui/render/ui_renderer.h"
#include "context/character/cd_dye.h"
#include "context/util/qm_util_look.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"

namespace framework_test {
namespace dress_room_test {
namespace {

// Fixture for the dye main window, run in a Dye mode that lists only that window. Tests open it
// through OpenDye, then either call its methods directly or tap its rows, and read results from
// the window's lists, from the shared CDDye state and from the try-on copy.
class DyeMainTest : public DressRoomWindowTest {
 protected:
  DyeMainTest() { UseModes({Mode(eQmUIMode::Dye, {eQmWindowType::Dye_Main})}); }
  // The try-on copy is initialised from the player's character before the window opens, and the
  // batches and frames afterwards let the window appear and lay out its rows. A null potion or
  // target means nothing was given for it. The result is null when the window could not be had, so
  // callers assert on it before use.
  QmUIWindowDyeMain* OpenDye(CDInventoryStackItemPtr potion, CDInventoryUniqItemPtr target) {
    QmUIWindowDyeMain* w = QmUIMode::WindowDyeMain();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    CDEditMode::Get()->EditCharactrEquip->Init(*User().Char);
    w->OpenDyeItemUI(std::move(potion), std::move(target), false);
    RunBatches();
    h.Step(3);
    EXPECT_TRUE(Shown(eQmWindowType::Dye_Main));
    return w;
  }
  // Taps at a row of the shown window.
  void TapOn(QmUIWindowDyeMain* w, QmUILayoutInventorySlot* row) {
    // Tap is given window coordinates, so the row's world position is first brought into the
    // window's local space.
    const rt::Vector3 p = w->GetTransform()->InverseTransformPoint(row->GetTransform()->Position());
    Tap(p.x, p.y);
    h.Step(2);
  }
  // The laid-out rows of a list by their item's key, and whether each shows itself selected.
  static std::map<int64_t, QmUILayoutInventorySlot*> Rows(const std::vector<std::shared_ptr<QmUILayoutItem>>& items) {
    std::map<int64_t, QmUILayoutInventorySlot*> out;
    for (const auto& item : items) {
      auto* row = item ? item->GetDrawItem<QmUILayoutInventorySlot>() : nullptr;
      auto data = item ? item->GetDrawData<QmUILayoutInventorySlot::ItemSlotData>() : nullptr;
      // An entry without a laid-out row or without slot data is left out, so looking up its key
      // with operator[] yields a null row, which callers have to check before tapping.
      if (!row || !data) continue;
      // Stackable potions are keyed by client key and unique items by unique key. Both go into the
      // same map, so the keys within one list must not collide.
      if (data->Item()) out[data->Item()->Item_ClientKey] = row;
      if (data->UniqItem()) out[data->UniqItem()->Item_UniqueKey] = row;
    }
    return out;
  }
  // A row without a toggle counts as not selected. Since the whole map is compared, a missing or
  // extra row fails a test just as a wrong mark does.
  static std::map<int64_t, bool> Marks(const std::vector<std::shared_ptr<QmUILayoutItem>>& items) {
    std::map<int64_t, bool> out;
    for (const auto& [key, row] : Rows(items)) out[key] = row->m_Toggle && row->m_Toggle->value();
    return out;
  }
  static int32_t TryOnColourA() {
    auto worn = CDEditMode::Get()->EditCharactrEquip->GetSkinEquipItem(eEquip::Clothes);
    // -1 means nothing is worn in the clothes slot, which keeps that case apart from a worn item
    // whose colour id is 0.
    return worn ? worn->SkinColorIdA() : -1;
  }
};

TEST_F(DyeMainTest, PotionsMergeByItemAndTheDressRoomListPutsWornItemsFirst) {
  Stack(11, 80, 2);
  Stack(12, 81, 1);
  Stack(13, 80, 3);
  Own(1, 15);
  Own(2, 10, 0, eEquip::Clothes);
  QmUIWindowDyeMain* w = OpenDye(nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  // Stacks 11 and 13 both hold item 80 and become one entry of 2 + 3 = 5, so three stacks give two
  // entries.
  ASSERT_EQ(w->DyeItemList.size(), 2u);
  EXPECT_EQ(w->DyeItemList[0]->Item_ID(), 81) << "by sort index";
  EXPECT_EQ(w->DyeItemList[1]->Item_Count(), 5);
  EXPECT_EQ(w->DyeItemList[1]->Item_ClientKey, 11) << "the first stack's key";
  EXPECT_EQ(User().Inventory->UniqueItemList[0]->Item_UniqueKey, 2) << "the inventory's own list, worn first";
  EXPECT_EQ(w->DyeableItemDict[QmUIWindowDyeMain::SkinType::ALL].size(), 2u);
  // No target was given, so the choice falls on the head of the sorted list: item 2, worn,
  // although item 1 was added before it. The potion has no such default and stays unset.
  EXPECT_EQ(w->SelectItem_UniqueKey(), 2) << "the first wearable becomes the target";
  EXPECT_TRUE(CDDye::Get()->IsDyeItemNull());
}

// Opened from a potion before the dress room ever made the try-on copy: the player's own body
// still picks the first item she can wear.
TEST_F(DyeMainTest, TheFirstWearableIsChosenBeforeAnyTryOnCopyWasMade) {
  CDInventoryStackItemPtr potion = Stack(11, 80, 1);
  Own(1, 15);
  // The window is fetched directly because OpenDye would initialise the try-on copy first, and the
  // state under test is the one before that copy exists.
  QmUIWindowDyeMain* w = QmUIMode::WindowDyeMain();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  ASSERT_EQ(Edit().Char_ID(), 0) << "no try-on copy yet";
  w->OpenDyeItemUI(potion, nullptr, false);
  RunBatches();
  h.Step(3);
  EXPECT_EQ(w->SelectItem_UniqueKey(), 1);
  EXPECT_FALSE(CDDye::Get()->IsTargetItemNull());
  EXPECT_EQ(Edit().Char_ID(), 200) << "the try-on copy is the player's look";
}

TEST_F(DyeMainTest, APlainPotionCyclesItsColoursOnTheTryOnItem) {
  CDInventoryStackItemPtr potion = Stack(11, 80, 1);
  CDInventoryUniqItemPtr gown = Own(1, 15);
  // The stored colour differs from the first colour of the cycle, so the checks below can tell the
  // stored item (2) from its try-on copy (1).
  gown->SetSkinColorIdA(2);
  QmUIWindowDyeMain* w = OpenDye(potion, gown);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(CDDye::Get()->IsTargetItemNull());
  EXPECT_TRUE(CDDye::Get()->IsColorPartIVisible());
  ASSERT_EQ(w->DyeColorList.size(), 2u);
  EXPECT_EQ(gown->SkinColorIdA(), 2) << "the stored item keeps its colour";
  // The frames since the choice showed the first colour; the next is due one change later.
  EXPECT_EQ(TryOnColourA(), 1);
  // ChangelastTime serves here as the moment the next change is due. Half a second before it
  // colour 1 still shows, at t0 colour 2 appears and holds at t0 + 0.5, at t0 + 1 the list wraps
  // to colour 1, and at t0 + 2 it is 2 again. The times must ascend, as each call builds on the
  // state the last one left.
  const float t0 = w->ChangelastTime;
  struct Step {
    float at;
    int32_t colour;
  } steps[] = {{t0 - 0.5f, 1}, {t0, 2}, {t0 + 0.5f, 2}, {t0 + 1.0f, 1}, {t0 + 2.0f, 2}};
  for (const Step& s : steps) {
    w->UpdateColorCycle(s.at);
    EXPECT_EQ(TryOnColourA(), s.colour) << s.at - t0;
  }
  // The last step ended on colour 2, and the shared dye state has to carry the same colour as the
  // try-on item.
  EXPECT_TRUE(CDDye::Get()->ColorA == QmUtil::GetColorById(2, 0));
  EXPECT_EQ(gown->SkinColorIdA(), 2);

  // The picture: the chosen potion, the target and its part panel.
  windows_test::Paint(w->GetGameObject());
  // A flat backdrop keeps the area behind the window the same from run to run of the captured
  // picture.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.3f, 0.3f, 0.35f, 1});
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 420, -300), 0.75f, 0.45f, 0.65f)) << "the dye button";
  windows_test::KeepPicture("QM_DYE_MAIN_PNG");
}

TEST_F(DyeMainTest, AMultiColourPotionHasNoCycle) {
  CDInventoryStackItemPtr potion = Stack(11, 82, 1);
  CDInventoryUniqItemPtr gown = Own(1, 15);
  QmUIWindowDyeMain* w = OpenDye(potion, gown);
  ASSERT_NE(w, nullptr);
  // An empty colour list is what marks a potion without a cycle; its single multi-colour entry is
  // held in NewCustomColorData instead.
  EXPECT_TRUE(w->DyeColorList.empty());
  ASSERT_NE(w->NewCustomColorData, nullptr);
  EXPECT_EQ(w->NewCustomColorData->ColorId(), 3);
  EXPECT_EQ(TryOnColourA(), 3) << "the plain colour and then the multi-colour one were applied";
  // Five seconds is well past the one-second change of a plain potion, so a cycle running by
  // mistake would show here.
  w->UpdateColorCycle(w->ChangelastTime + 5);
  EXPECT_EQ(TryOnColourA(), 3);
}

TEST_F(DyeMainTest, APotionThatCannotDyeTheTargetAsksATargetThePotionCannotDyeDoesNot) {
  CDInventoryStackItemPtr hairDye = Stack(11, 81, 1);
  CDInventoryStackItemPtr clothDye = Stack(12, 80, 1);
  CDInventoryUniqItemPtr gown = Own(1, 15);
  QmUIWindowDyeMain* w = OpenDye(clothDye, gown);
  ASSERT_NE(w, nullptr);
  // The boxes are emptied before each step under test, so that only those raised by the next call
  // are counted.
  presenter->boxes.clear();
  w->SetDyeItem(hairDye);
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{QmUIWindowDyeMain::kMsgCannotDye});
  EXPECT_FALSE(CDDye::Get()->IsTargetItemNull()) << "just chosen: the target stays";
  EXPECT_FALSE(CDDye::Get()->IsColorPartIVisible());

  w->SetDyeItem(clothDye);
  ASSERT_TRUE(CDDye::Get()->IsColorPartIVisible());
  presenter->boxes.clear();
  // The cloth dye is taken away and the hair dye chosen again, which sets up the reverse order: a
  // potion already in place when an unsuitable target is picked. The notice that choice may raise
  // is cleared below.
  w->SetDyeItem(nullptr);
  EXPECT_TRUE(CDDye::Get()->IsDyeItemNull());
  w->SetDyeItem(hairDye);
  presenter->boxes.clear();
  // Another gown of the same item id but with its own key, so it is a new target with the same
  // mismatch. This time the target is dropped silently, where the potion choice above kept it and
  // raised a box.
  CDInventoryUniqItemPtr second = Own(2, 15);
  w->SelectItem(second);
  EXPECT_TRUE(presenter->Ids().empty()) << "no box for a target choice";
  EXPECT_TRUE(CDDye::Get()->IsTargetItemNull());
}

// Only the chosen potion's row and the target's row show themselves selected, whichever was
// chosen last and with or without a target to dye.
TEST_F(DyeMainTest, TheSelectedMarksFollowThePotionAndTheTargetChosen) {
  using Marked = std::map<int64_t, bool>;
  for (const bool targets : {true, false}) {
    // The user's inventory outlives a pass of the loop, so it is emptied; otherwise the pass
    // without targets would still find the two gowns.
    User().Inventory->StackItemList.clear();
    User().Inventory->UniqueItemList.clear();
    Stack(11, 80, 1);
    Stack(12, 82, 1);
    if (targets) {
      Own(1, 15);
      Own(2, 15);
    }
    QmUIWindowDyeMain* w = OpenDye(nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    const Marked none = {{11, false}, {12, false}};
    EXPECT_EQ(Marks(w->DyeItemDatas), none) << targets;
    if (targets) {
      EXPECT_EQ(Marks(w->TargetItemDatas), (Marked{{1, true}, {2, false}})) << "the first wearable";
    }
    for (const int64_t potion : {11, 12}) {
      QmUILayoutInventorySlot* row = Rows(w->DyeItemDatas)[potion];
      ASSERT_NE(row, nullptr) << potion;
      TapOn(w, row);
      EXPECT_EQ(w->SelectDyeItem_ClientKey(), potion);
      // Tapping 11 and then 12 has to move the mark, not add a second one: after the second tap 11
      // is false and 12 true.
      EXPECT_EQ(Marks(w->DyeItemDatas), (Marked{{11, potion == 11}, {12, potion == 12}})) << targets << " " << potion;
    }
    if (targets) {
      // Potion 12 is still chosen from the loop above. The tap moves the target's mark from 1 to 2
      // and must leave the potion's mark alone.
      TapOn(w, Rows(w->TargetItemDatas)[2]);
      EXPECT_EQ(w->SelectItem_UniqueKey(), 2);
      EXPECT_EQ(Marks(w->TargetItemDatas), (Marked{{1, false}, {2, true}}));
      EXPECT_EQ(Marks(w->DyeItemDatas), (Marked{{11, false}, {12, true}})) << "the potion stays chosen";
    }
    // Potion 12 is the current choice in both passes, so this tap undoes it, and key 0 stands for
    // no potion.
    TapOn(w, Rows(w->DyeItemDatas)[12]);
    EXPECT_EQ(w->SelectDyeItem_ClientKey(), 0) << "the chosen potion again: none";
    EXPECT_EQ(Marks(w->DyeItemDatas), none) << targets;
    // The mode is ended and its batches run so that the next pass opens the window anew, without
    // this pass's choices.
    QmUIMode::End(eQmUIMode::Dye, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(3);
  }
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
