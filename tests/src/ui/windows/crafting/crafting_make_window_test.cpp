// The crafting make window from its template: the slider's steps and counts, the checks before a
// craft (materials, cash question, gold without one), a craft whose answer brings nothing ending
// the loading bar with no wait key or mode left, and a kept answer applied once the bar is done.

#include "../item_info_fixture.h"
#include "../../../windows_pictures.h"

#include "foundation/ui_services/qm_ui_services.h"
#include "network/qm_network.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "tutorial/qm_tutorial_seams.h"
#include "context/crafting/cd_crafting_make.h"
#include "context/itemslot/cd_common_item_info.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "gamedata/items/crafting_tables.h"
#include "network/messages/field_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/qm_command_function.h"
#include "ui/windows/crafting/qm_ui_window_crafting_loading.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "flow/wiring/qm_client_wiring.h"
#include "tutorial/steps/qm_tutorial_windows.h"

namespace items_test {
namespace {

// Chairs (item 5) from two wood (item 1): 800 at most 5 a time for 10 gold, 801 one at a time,
// 802 for 3 cash; 803 as 800, with an apple (item 2) as its one shown rare extra.
constexpr const char* kMakeRows =
    "INSERT INTO CraftingData (CraftId, CraftObjGroupId, CraftType, ReqItemId, ReqItemValue, GetItemId, GetItemValue,"
    " CraftMax, CraftPriceType, CraftPriceValue, AnimTime, IsShow) VALUES"
    " (800, 900, 1, '1', '2', '5', '1', 5, 0, 10, 1, 1), (801, 900, 1, '1', '2', '5', '1', 1, 0, 10, 1, 1),"
    " (802, 900, 1, '1', '2', '5', '1', 5, 1, 3, 1, 1);"
    "INSERT INTO CraftingData (CraftId, CraftObjGroupId, CraftType, ReqItemId, ReqItemValue, GetItemId, GetItemValue,"
    " CraftMax, CraftPriceType, CraftPriceValue, AnimTime, IsShow, RareItemCnt, RareItemId, RareItemValue,"
    " RareItemUIShow) VALUES (803, 900, 1, '1', '2', '5', '1', 5, 0, 10, 1, 1, 1, '2', '1', '1');"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7174, 1, 0, 0, 'k', 'e', 'Not enough materials.', '', '', '');";

// Every test here starts from tables built out of the rows above, ten free inventory slots and a
// filled wallet, so a refused craft can only come from what the test itself leaves short. A test
// stacks its materials first, opens a recipe with Open() and then works the window through its
// public methods.
class CraftingMakeTest : public ItemInfoWindowTest {
 protected:
  CraftingMakeTest() {
    std::vector<std::string> sql;
    // The create statements go in ahead of the rows, since an insert needs its table to exist.
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kMakeRows);
    // Cleared before the new image is set, so that rows loaded earlier do not answer for the ids
    // used here.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    User().Inventory->RemainInventorySlotCount = 10;
    SetWallet(1000, 100);
  }
  // The network kind is static and outlives the fixture; without this reset, a test that sets
  // Client would change how requests end in the tests after it.
  ~CraftingMakeTest() override { QmNetwork::Kind = eQmNetworkKind::None; }
  QmUIWindowCraftingMake* Make() {
    QmUIWindowCraftingMake* w = QmUIMode::WindowCraftingMake();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  // The make window opened on a recipe (recipe crafting: no crafting object).
  QmUIWindowCraftingMake* Open(int32_t craftId) {
    // Make() has already recorded the failure when this is null, so callers only need to stop,
    // which they do with ASSERT_NE.
    QmUIWindowCraftingMake* w = Make();
    if (!w) return nullptr;
    w->SetRecipeCraftingMakeWindow(std::make_shared<CDCraftingDetailSlot>(DBC_CraftingData::GetData(craftId, false)));
    Settle();
    EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Craft_Ready));
    return w;
  }
  static bool KeyRaised() { return QmUiServices::IsPacketWaitHeld(eQmLock::_Wait_LoadingUI); }
};

TEST_F(CraftingMakeTest, TheSliderStepsGiveTheCounts) {
  Stack(1, 18);  // nine crafts' worth, five at most
  QmUIWindowCraftingMake* w = Open(800);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->m_CountSlider.Get(), nullptr);
  rt::ui::UISlider& slider = *w->m_CountSlider;
  EXPECT_EQ(slider.numberOfSteps, 5);
  ASSERT_NE(w->TopInfo, nullptr);
  EXPECT_EQ(w->TopInfo->ItemId, 5) << "the product at the top";
  EXPECT_EQ(w->TopInfo->ItemCount(), 1);
  struct Case {
    // Five steps lie 1 / (5 - 1) = 0.25 apart, so the count is value * 4 + 1: 0.5 gives 3 and 1.0
    // gives 5.
    float value;
    int32_t count;
  } cases[] = {{0.0f, 1}, {0.25f, 2}, {0.5f, 3}, {0.75f, 4}, {1.0f, 5}};
  for (const Case& c : cases) {
    slider.SetValue(c.value);
    EXPECT_EQ(w->GetCurrentMakeCount(), c.count) << c.value;
    EXPECT_EQ(CDCraftingMake::Get()->CraftingSetMakeCount(), c.count) << "the shown count follows";
  }
  slider.SetValue(0.0f);
  // Back at one, four presses walk through 2, 3, 4 and 5; the press after the loop is the one with
  // no step left.
  for (int32_t expected = 2; expected <= 5; ++expected) {
    w->OnButton_AddMakeCount();
    EXPECT_EQ(w->GetCurrentMakeCount(), expected);
  }
  w->OnButton_AddMakeCount();
  EXPECT_EQ(w->GetCurrentMakeCount(), 5) << "held at the last step";

  // This is wood for at least fifty crafts, so the single step below comes from the recipe's own
  // limit of one.
  Stack(1, 100);
  QmUIWindowCraftingMake* one = Open(801);
  // The second recipe reuses the same window, which is why the slider reference taken above still
  // serves for the checks that follow.
  ASSERT_EQ(one, w);
  EXPECT_EQ(slider.numberOfSteps, 1);
  // With a single step the slider rests at its end while the count is one, so the value-to-count
  // sum of the five-step case does not carry over.
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  w->OnButton_MinusMakeCount();
  EXPECT_EQ(w->GetCurrentMakeCount(), 1) << "a one-step slider does not move";
}

// Each material slot draws its item's icon; a slot the recipe leaves empty shows none.
TEST_F(CraftingMakeTest, TheMaterialSlotsShowTheirItemsIcons) {
  Stack(1, 9);
  QmUIWindowCraftingMake* w = Open(800);
  ASSERT_NE(w, nullptr);
  // At least two slots are needed, or the loop would never reach one that the recipe leaves empty.
  ASSERT_GE(w->m_ItemMaterialSlots.size(), 2u);
  for (size_t i = 0; i < w->m_ItemMaterialSlots.size(); ++i) {
    QmUIItemMaterialSlot* slot = w->m_ItemMaterialSlots[i].Get();
    ASSERT_NE(slot, nullptr) << i;
    ASSERT_NE(slot->m_ItemIconSprite.Get(), nullptr) << i;
    const bool material = i == 0;  // one material: two wood
    EXPECT_EQ(slot->m_ItemIconSprite->GetGameObject()->ActiveInHierarchy(), material) << "slot " << i;
  }
}

// A recipe with one shown rare extra draws it in the first rare slot, as a product without a
// held-over-needed count (its row needs none: "8/0"); the second slot shows nothing, not its
// template's placeholder picture and frame.
TEST_F(CraftingMakeTest, AnUnusedRareSlotIsHiddenAndTheShownOneCarriesNoCount) {
  Stack(1, 9);
  // Apples are held on purpose: if the rare slot did write a held count, it would have an 8 to
  // show and the label check would catch it.
  Stack(2, 8);
  QmUIWindowCraftingMake* w = Open(803);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->m_CraftingRareSlots.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    QmUIItemMaterialSlot* slot = w->m_CraftingRareSlots[i].Get();
    ASSERT_NE(slot, nullptr) << i;
    // The slot object stays active whether used or not; an unused slot is hidden through its
    // parts, so the parts are what is compared.
    ASSERT_TRUE(slot->GetGameObject()->ActiveInHierarchy()) << i;
    const bool used = i == 0;
    for (const char* part : {"Bg", "Icon"}) {
      rt::GameObject* go = slot->GetGameObject()->FindChild(part);
      ASSERT_NE(go, nullptr) << part;
      EXPECT_EQ(go->ActiveInHierarchy(), used) << "rare slot " << i << " " << part;
    }
    for (rt::ui::UILabel* label : slot->GetGameObject()->GetComponentsInChildren<rt::ui::UILabel>(false))
      EXPECT_TRUE(label->text().empty()) << "rare slot " << i << " shows " << label->text();
  }
}

// The tutorial's slider check reads this window's count slider at its end.
TEST_F(CraftingMakeTest, TheTutorialSeesTheCountSliderAtItsEnd) {
  // These two checks must come before Open(), which makes the window; the second shows that the
  // question did not create it as a side effect.
  EXPECT_FALSE(QmTutorialWindows::CraftSliderAtEnd()) << "no make window made yet";
  EXPECT_FALSE(Mgr()->IsHaveWindow(eQmWindowType::Craft_Ready)) << "asking made none";
  Stack(1, 18);
  QmUIWindowCraftingMake* w = Open(800);
  ASSERT_NE(w, nullptr);
  for (float value : {0.0f, 0.75f, 1.0f}) {
    w->m_CountSlider->SetValue(value);
    // 0.75 is the fourth of five steps and does not count as the end; only the full 1.0 does.
    EXPECT_EQ(QmTutorialWindows::CraftSliderAtEnd(), value == 1.0f) << value;
  }
}

TEST_F(CraftingMakeTest, WithoutMaterialsTheCountStaysOneAndTheCraftIsRefused) {
  Stack(1, 1);  // not enough for one craft
  QmUIWindowCraftingMake* w = Open(800);
  ASSERT_NE(w, nullptr);
  w->m_CountSlider->SetValue(1.0f);
  EXPECT_FLOAT_EQ(w->m_CountSlider->value(), 0.0f) << "forced back while the materials lack";
  EXPECT_EQ(w->GetCurrentMakeCount(), 1);
  w->OnButton_MakeItem();
  h.Step(2);
  // The text is the Name_Jpn column of message row 7174 above; comparing the whole list also
  // proves that just one box came up.
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Not enough materials."});
  EXPECT_FALSE(Requested("CraftingMake._MakeItem"));
}

TEST_F(CraftingMakeTest, CashAsksFirstAndGoldGoesAtOnce) {
  Stack(1, 20);
  // Holding the queue keeps a sent request pending, so Requested() can still see it when the test
  // asks.
  HoldRequestQueue();
  QmUIWindowCraftingMake* w = Open(802);
  ASSERT_NE(w, nullptr);
  w->OnButton_MakeItem();
  h.Step(2);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes().front(), "Pay 3 cash?");
  EXPECT_FALSE(Requested("CraftingMake._MakeItem"));
  Answer(false);
  EXPECT_FALSE(Requested("CraftingMake._MakeItem")) << "declined: nothing is sent";
  // The refusal used up the first question, so a new press has to ask again before the cash can be
  // accepted.
  w->OnButton_MakeItem();
  h.Step(2);
  Answer(true);
  EXPECT_TRUE(Requested("CraftingMake._MakeItem"));

  *release_ = true;
  // Letting the held request go finishes the cash craft before the gold one starts. The flag then
  // drops again, ready for the next hold.
  Settle();
  *release_ = false;
  HoldRequestQueue();
  Open(800);
  w->OnButton_MakeItem();
  EXPECT_TRUE(Boxes().empty()) << "gold never asks";
  // No frame is stepped after the press: the request is already out when the button's handler
  // returns.
  EXPECT_TRUE(Requested("CraftingMake._MakeItem"));
}

TEST_F(CraftingMakeTest, ACraftWithoutAnAnswerEndsTheBarAndHoldsNothing) {
  Stack(1, 20);
  QmNetwork::Kind = eQmNetworkKind::Client;  // local requests end with a failure code
  QmUIWindowCraftingMake* w = Open(800);
  ASSERT_NE(w, nullptr);
  // The third of five steps, so LastMakeCount must read 3 at the end even though the craft failed.
  w->m_CountSlider->SetValue(0.5f);
  w->OnButton_MakeItem();
  // Several rounds, because the request's failure, the bar and the end of the loading mode all
  // have to pass before the checks.
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_FALSE(Requested("CraftingMake._MakeItem")) << "the routine ended";
  EXPECT_FALSE(KeyRaised());
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Craft_Loading);
  EXPECT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Craft_Loading));
  EXPECT_EQ(w->LastMakeCount, 3);
  // Three crafts would have taken six wood and left 14.
  EXPECT_EQ(User().Inventory->GetItemCount(1), 20) << "nothing applied";
}

TEST_F(CraftingMakeTest, OnlyASuccessIsKeptAndItIsAppliedAfterTheBar) {
  Stack(1, 20);
  QmUIWindowCraftingMake* w = Open(800);
  ASSERT_NE(w, nullptr);
  CraftItemRes res;
  res.craftingId = 800;
  res.userLevel = 1;
  EXPECT_EQ(QmUIWindowCraftingMake::Res_MakeItem_Orvik(Ref_CmdResult::SERVER_TIMEOUT, res, nullptr),
            eCommonResponse::PassThrough) << "a lost connection is handled without effect";
  EXPECT_EQ(QmUIWindowCraftingMake::Res_MakeItem_Orvik(static_cast<Ref_CmdResult>(102), res, nullptr),
            eCommonResponse::NextExecute) << "other codes go to the common handling";
  QmUIWindowCraftingLoading* loading = QmUIMode::WindowCraftingLoading();
  ASSERT_NE(loading, nullptr);
  // Neither of the two failure codes may mark the bar's answer as arrived; only the success
  // further down does.
  EXPECT_FALSE(loading->IsProcessEnd);

  // The answer: 16 wood left, two chairs; its level-up waits for the result window.
  res.modifiedStackItems = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  // The map is optional and has to be created before entries can be put in it.
  res.modifiedStackItems->updated.emplace();
  auto wood = std::make_shared<UserStackItem>();
  wood->itemId = 1;
  // Counts in the answer are the totals held afterwards, not differences: two crafts use 4 of the
  // 20 wood, leaving 16.
  wood->count = 16;
  (*res.modifiedStackItems->updated)[1] = wood;
  auto chairs = std::make_shared<UserStackItem>();
  chairs->itemId = 5;
  chairs->count = 2;
  (*res.modifiedStackItems->updated)[5] = chairs;
  Res_OrvikSubInfo sub;
  sub.levelUpInfos.emplace();
  sub.levelUpInfos->push_back(std::make_shared<LevelUpInfo>());
  // The side information goes in by pointer because the handler empties its level-up list.
  EXPECT_EQ(QmUIWindowCraftingMake::Res_MakeItem_Orvik(Ref_CmdResult::SUCCESS, res, &sub),
            eCommonResponse::PassThrough);
  EXPECT_TRUE(loading->IsProcessEnd);
  EXPECT_FALSE(sub.levelUpInfos) << "the common handling shows no level-up of its own";
  EXPECT_EQ(User().Inventory->GetItemCount(1), 20) << "nothing changes before the bar ends";

  // Called by hand in place of the bar's end; this step moves the kept answer into the inventory
  // and opens the result mode.
  w->Res_MakeItemProcess();
  Settle();
  EXPECT_EQ(User().Inventory->GetItemCount(1), 16);
  EXPECT_EQ(User().Inventory->GetItemCount(5), 2);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Craft_Result);
  w->Res_MakeItemProcess();
  EXPECT_EQ(User().Inventory->GetItemCount(5), 2) << "an answer is applied once";
}

TEST_F(CraftingMakeTest, TheTutorialLocksAndFreesTheCountSlider) {
  Stack(1, 18);
  QmUIWindowCraftingMake* w = Open(800);
  ASSERT_NE(w, nullptr);
  // The lock works through the collider, so its enabled state is what tells whether the slider can
  // be touched.
  auto* collider = w->m_CountSlider->GetGameObject()->GetComponent<rt::Collider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->Enabled());
  // The argument means "free", not "lock": false disables the collider and true enables it again.
  TutorialCraftSliderSeam().Get()(false);
  EXPECT_FALSE(collider->Enabled()) << "locked while the tutorial runs";
  TutorialCraftSliderSeam().Get()(true);
  EXPECT_TRUE(collider->Enabled());
}

TEST_F(CraftingMakeTest, APictureOfTheMakeWindow) {
  Stack(1, 9);
  QmUIWindowCraftingMake* w = Open(800);
  ASSERT_NE(w, nullptr);
  // Three chairs need six of the nine wood, so the materials do not force the slider back.
  w->m_CountSlider->SetValue(0.5f);
  windows_test::Paint(w->GetGameObject());
  // A plain black backdrop keeps whatever lies behind the window from colouring the sampled
  // points.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0, 0, 0, 1});
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Points are measured from the middle of the screen with y upwards, so this one lies 190 to the
  // right and 250 below it.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 190, -250), 0.3f, 0.6f, 0.35f, 10)) << "the make button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 208, -113), 0.45f, 0.4f, 0.5f, 10)) << "the plus button";
  EXPECT_EQ(CDCraftingMake::Get()->CraftingSetMakeCount(), 3);
  windows_test::KeepPicture("QM_CRAFTING_MAKE_PNG");
}

}  // namespace
}  // namespace items_test
