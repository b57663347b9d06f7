// The dye confirmation: the new part starts near-white and cycles the potion's colours, which the
// "after" icon's layer of that part shows; the
// confirm queues the dye, closes both dye windows and ends its wait without an answer; the
// server's colour is written into the stored and the worn item and one potion is used.

#include "dress_room_fixture.h"
#include "network/messages/field_messages.h"
#include "context/character/cd_dye.h"
#include "context/util/qm_util_look.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"
#include "ui/windows/dress_room/qm_ui_window_dye_ready.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"

namespace framework_test {
namespace dress_room_test {
namespace {

// Fixture for the dye confirmation, which is reached as a player reaches it: the main window is
// opened with a potion and a target, and its dye button opens the confirmation. Tests then drive
// the colour cycle with explicit times or hand the server's answer straight to the static handler.
class DyeReadyTest : public DressRoomWindowTest {
 protected:
  DyeReadyTest() { UseModes({Mode(eQmUIMode::Dye, {eQmWindowType::Dye_Main})}); }
  // Opens the main window on a fresh try-on copy, clicks its dye button and returns the
  // confirmation found through Current(). The main window is not returned, so a test that needs it
  // fetches it again. The result may be null, so callers assert on it.
  QmUIWindowDyeReady* Ready(const CDInventoryStackItemPtr& potion, const CDInventoryUniqItemPtr& target) {
    QmUIWindowDyeMain* main = QmUIMode::WindowDyeMain();
    EXPECT_NE(main, nullptr) << rt::TemplateData::LastError();
    if (!main) return nullptr;
    CDEditMode::Get()->EditCharactrEquip->Init(*User().Char);
    main->OpenDyeItemUI(potion, target, false);
    RunBatches();
    h.Step(2);
    main->OnClickDye();
    h.Step(1);
    QmUIWindowDyeReady* w = QmUIWindowDyeReady::Current();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
};

TEST_F(DyeReadyTest, TheNewPartCyclesThePotionsColoursFromNearWhite) {
  CDInventoryStackItemPtr potion = Stack(11, 80, 2);
  CDInventoryUniqItemPtr gown = Own(1, 15);
  QmUIWindowDyeReady* w = Ready(potion, gown);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShowWindow());
  CDDye& dye = *CDDye::Get();
  EXPECT_FLOAT_EQ(dye.ReadyColorB().a, 0.999f) << "the other part stays near-white";
  ASSERT_EQ(w->DyeColorList.size(), 2u);
  // UpdateColorCycle takes absolute times, so they are counted from the window's own last change.
  // The calls lie 1.05 apart, just over one change time, which leaves room for float rounding.
  const float t0 = w->lastTime;
  w->UpdateColorCycle(t0 + 0.5f);
  EXPECT_EQ(w->nColorIndex, 0) << "not before one change time";
  w->UpdateColorCycle(t0 + 1.05f);
  // The first change shows entry 0, not entry 1, because the near-white start is not part of the
  // list. The next shows entry 1, and the third wraps round to entry 0.
  EXPECT_TRUE(dye.ReadyColorA() == w->DyeColorList[0]);
  w->UpdateColorCycle(t0 + 2.1f);
  EXPECT_TRUE(dye.ReadyColorA() == w->DyeColorList[1]);
  w->UpdateColorCycle(t0 + 3.15f);
  EXPECT_TRUE(dye.ReadyColorA() == w->DyeColorList[0]) << "round again";
}

// The "after" icon: the layer of the part being dyed takes each colour of the cycle, the other
// layer keeps the item's own colour.
TEST_F(DyeReadyTest, TheAfterIconsLayerOfTheDyedPartFollowsTheCycle) {
  const rt::Color green = QmUtil::GetColorById(2, 0);
  for (const bool partA : {true, false}) {
    SCOPED_TRACE(partA ? "part A" : "part B");
    // Each pass has its own potion and cape keys, since the items of the first pass are still in
    // the inventory during the second.
    CDInventoryStackItemPtr potion = Stack(partA ? 11 : 12, 80, 1);
    CDInventoryUniqItemPtr cape = Own(partA ? 1 : 2, 16);
    // Both parts get the same colour, so both layers start out equal and a difference between them
    // can only come from the dye.
    cape->SetSkinColorIdA(2);
    cape->SetSkinColorIdB(2);
    // The steps of Ready are written out here because the part has to be toggled between opening
    // the main window and clicking its dye button.
    QmUIWindowDyeMain* main = QmUIMode::WindowDyeMain();
    ASSERT_NE(main, nullptr) << rt::TemplateData::LastError();
    CDEditMode::Get()->EditCharactrEquip->Init(*User().Char);
    main->OpenDyeItemUI(potion, cape, false);
    RunBatches();
    h.Step(2);
    // The part chosen in the main window decides which layer of the confirmation's icon follows
    // the cycle, so this has to come before OnClickDye.
    if (partA) main->OnTogglePartA();
    else main->OnTogglePartB();
    main->OnClickDye();
    h.Step(1);
    QmUIWindowDyeReady* w = QmUIWindowDyeReady::Current();
    ASSERT_NE(w, nullptr);
    rt::GameObject* after = w->GetGameObject()->FindChild("After");
    ASSERT_NE(after, nullptr);
    auto* dyed = after->FindChild(partA ? "LayerA" : "LayerB")->GetComponent<rt::ui::UISprite>();
    auto* other = after->FindChild(partA ? "LayerB" : "LayerA")->GetComponent<rt::ui::UISprite>();
    ASSERT_TRUE(dyed && other);
    // A hidden sprite could hold the right colour without anyone seeing it, so the layer must be
    // active before its colour counts.
    ASSERT_TRUE(dyed->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(dyed->color() == green) << "the item's own colour until the first change";
    ASSERT_EQ(w->DyeColorList.size(), 2u);
    const float t0 = w->lastTime;
    for (int step = 0; step < 3; ++step) {
      // The calls at 1.05, 2.10 and 3.15 after t0 show entries 0, 1 and 0, which is what step % 2
      // gives.
      w->UpdateColorCycle(t0 + 1.05f * static_cast<float>(step + 1));
      // The cycle changes the ready colour; a frame then passes before the sprites are read, so
      // that the icon can take it over.
      h.Step(1);
      EXPECT_TRUE(dyed->color() == w->DyeColorList[static_cast<size_t>(step) % 2]) << "step " << step;
      EXPECT_TRUE(other->color() == green) << "step " << step;
    }
    // Both windows are closed and the batches run, so that the second pass opens them again with
    // its own cape and part.
    QmUIWindow::ForceCloseWindow(w);
    QmUIWindow::ForceCloseWindow(main);
    RunBatches();
    h.Step(2);
  }
}

// A multi-colour potion runs no cycle: the "after" icon's dyed layer shows its first colour at
// once, the other layer the item's own, the whole time the window stays open; below it the
// potion's swatch shows both of its colours (its swatch had no parts to paint).
TEST_F(DyeReadyTest, AMultiColourPotionsFirstColourShowsOnTheAfterIcon) {
  // The first value is the potion's first tone, expected on the dyed layer A; red is the cape's
  // own colour 1, expected on layer B.
  const rt::Color first(0, 1, 0, 1), red = QmUtil::GetColorById(1, 0);
  // The window is opened twice so that the icon and the swatch are also checked after an earlier
  // opening was closed.
  for (int open = 0; open < 2; ++open) {
    SCOPED_TRACE("opening " + std::to_string(open + 1));
    CDInventoryStackItemPtr potion = Stack(11, 82, 1);
    CDInventoryUniqItemPtr cape = Own(1, 16);
    cape->SetSkinColorIdA(1);
    cape->SetSkinColorIdB(1);
    QmUIWindowDyeReady* w = Ready(potion, cape);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->DyeColorList.empty());
    rt::GameObject* after = w->GetGameObject()->FindChild("After");
    ASSERT_NE(after, nullptr);
    auto* dyed = after->FindChild("LayerA")->GetComponent<rt::ui::UISprite>();
    auto* other = after->FindChild("LayerB")->GetComponent<rt::ui::UISprite>();
    ASSERT_TRUE(dyed && other);
    ASSERT_TRUE(dyed->GetGameObject()->ActiveInHierarchy());
    QmUICustomColorInfo* swatch = w->NewCustomColor.Get();
    ASSERT_NE(swatch, nullptr);
    ASSERT_TRUE(swatch->Group2 && swatch->Group2->GetGameObject()->ActiveInHierarchy()) << "no two-colour swatch";
    // Both lists are checked before their first elements are taken below, as indexing an empty
    // list is undefined.
    ASSERT_FALSE(swatch->ApplyColorAList.empty() || swatch->ApplyColorBList.empty());
    const std::pair<rt::ui::UISprite*, rt::Color> tones[] = {{swatch->ApplyColorAList[0].Get(), first},
                                                             {swatch->ApplyColorBList[0].Get(), rt::Color(1, 0, 0, 1)}};
    for (const auto& [tone, colour] : tones) {
      ASSERT_NE(tone, nullptr);
      EXPECT_TRUE(tone->GetGameObject()->ActiveInHierarchy() && tone->color() == colour);
    }
    for (int step = 0; step < 3; ++step) {
      // lastTime is read again for each call, so every call is at least one change time later, and
      // a plain potion would have changed its colour by then.
      w->UpdateColorCycle(w->lastTime + 1.05f * static_cast<float>(step + 1));
      h.Step(1);
      EXPECT_TRUE(dyed->color() == first) << "step " << step;
      EXPECT_TRUE(other->color() == red) << "step " << step;
    }
    QmUIWindow::ForceCloseWindow(w);
    // Ready hands back only the confirmation, so the main window behind it is fetched again to be
    // closed.
    QmUIWindow::ForceCloseWindow(QmUIMode::WindowDyeMain());
    RunBatches();
    h.Step(2);
  }
}

TEST_F(DyeReadyTest, TheConfirmClosesBothWindowsAndItsWaitEndsWithoutAnAnswer) {
  CDInventoryStackItemPtr potion = Stack(11, 80, 2);
  CDInventoryUniqItemPtr gown = Own(1, 15);
  // A colour other than the default 0, so the check at the end shows that sending the request
  // alone does not recolour the item.
  gown->SetSkinColorIdA(2);
  QmUIWindowDyeReady* w = Ready(potion, gown);
  ASSERT_NE(w, nullptr);
  w->OnClickDye();
  RunBatches();
  h.Step(10);
  // The window object is still read after it has closed, here and for its request step below, so
  // closing must not destroy it.
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_FALSE(Shown(eQmWindowType::Dye_Main));
  EXPECT_FALSE(QmUiServices::IsPacketWaitShown());
  EXPECT_EQ(gown->SkinColorIdA(), 2) << "no answer: the colour stays";
  EXPECT_EQ(w->mReqItemColorChange_Orvik, nullptr) << "the step ran to its end";
}

TEST_F(DyeReadyTest, TheServersColourGoesIntoTheStoredAndWornItemAndOnePotionIsUsed) {
  CDInventoryStackItemPtr potion = Stack(11, 80, 2);
  CDInventoryUniqItemPtr gown = Own(1, 15, 0, eEquip::Clothes);
  QmUIWindowDyeReady* w = Ready(potion, gown);
  ASSERT_NE(w, nullptr);
  // The answer is built by hand. It names the potion by its item id, 80, not by its stack key 11,
  // and the target by its unique key, 1.
  ItemChangeColorRes res;
  res.dyeItemId = 80;
  res.dressroomItemId = 1;
  // False selects part B, so the new colour is expected in SkinColorIdB.
  res.dyeColorA = false;
  res.colorId = 2;
  // A failed result yields NextExecute and is not stored, so there is nothing to apply later. A
  // successful one yields PassThrough and is kept in the window until ApplyDyeColor writes it.
  EXPECT_EQ(QmUIWindowDyeReady::Res_DyeItem_Orvik(Ref_CmdResult::ORVIK_CONFLICTDATA, res), eCommonResponse::NextExecute);
  EXPECT_EQ(w->mResItemColorChange_Orvik, nullptr);
  EXPECT_EQ(QmUIWindowDyeReady::Res_DyeItem_Orvik(Ref_CmdResult::SUCCESS, res), eCommonResponse::PassThrough);
  ASSERT_NE(w->mResItemColorChange_Orvik, nullptr);
  EXPECT_EQ(gown->SkinColorIdB(), 0) << "nothing changes before the loading is over";
  // Called directly in place of the end of the loading. This one call recolours the stored item
  // and the worn one, takes one potion off the stack of two and sets the result item and colour.
  w->ApplyDyeColor();
  EXPECT_EQ(gown->SkinColorIdB(), 2);
  EXPECT_EQ(User().Char->GetSkinEquipItem(eEquip::Clothes)->SkinColorIdB(), 2) << "the worn copy too";
  EXPECT_EQ(User().Inventory->GetStackItemCount(80), 1);
  // The result is the same object as the stored item, not a copy of it, as the pointers are
  // compared.
  EXPECT_EQ(w->GetResultDyeItem(), gown);
  EXPECT_TRUE(CDDye::Get()->ResultColor == QmUtil::GetColorById(2, 0));
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
