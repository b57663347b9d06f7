// The catch results: the house with one storage row per free place (the equipped pet first and
// the first storage row focused), the house's fill and last expansion, the tooltip each row
// asks for, the keep, send, info and expand buttons, opening only with a caught pet, the reply
// ports that show and redraw it, and the fail window.

#include <set>

#include "farming_windows_fixture.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "foundation/task/qm_task_group.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "requests/qm_request_pet.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_pet_house_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_send.h"
#include "context/pet/cd_pet_evolution.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

using Row = QmUILayoutPetHouseSlot;

// House step 1 holds 5 pets, step 2 holds 6, step 3 holds 12.
constexpr const char* kPetTables =
    "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum, PetHouseBuyPriceType, PetHouseBuyPriceValue) VALUES"
    " (1, 5, 0, 0), (2, 6, 0, 100), (3, 12, 0, 200);"
    "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (5, 'mochi', 1), (6, 'kuro', 2);"
    "INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, Name_Jpn) VALUES (55, 1, 'white', 1, 'bone');";
// Name of the request that Queued looks up. It is the one expected when the caught pet is taken
// along, even with a full house.
constexpr const char* kKeep = "QmRequest.SendToPetInventory";

// The helpers build on one another. Fill and Catch set up the house of the current user, Open
// shows the window and lets it settle, and Rows with PetOf read back what the list drew. The house
// must be ready before Open, since the list is built from it then.
class PetCatchWindowTest : public FarmingWindowsTest {
 protected:
  PetCatchWindowTest() : FarmingWindowsTest(true, kPetTables) {
    // The tables hold three house steps, but the last one is set to 2 here, so a house at step 2
    // counts as fully expanded. A test that wants step 3 raises this first.
    QmNetGameData::Get()->PetHouseExpandData_LastID = 2;

  }

  // Puts a pet into the house by way of a server-style record and returns the object the house
  // made of it. Each uid should be new to the house. All kept pets share pet id 5, so the caught
  // pet, with id 6, can be told apart.
  std::shared_ptr<CDPet> Keep(int64_t uid, bool equipped) {
    UserPetInfo record;
    record.petUid = uid;
    record.petId = 5;
    record.petName = "pet" + std::to_string(uid);
    record.isEquip = equipped;
    EXPECT_TRUE(House().AddPet(record));
    return House().GetPet(uid);
  }
  // Sets the house's temporary pet and shows nothing. The pet is not added with AddPet, so it
  // takes up no place.
  std::shared_ptr<CDPet> Catch(int64_t uid = 900) {
    auto pet = std::make_shared<CDPet>();
    pet->PetUid = uid;
    pet->PetId = 6;
    pet->IsTemp = true;
    pet->SetPetName(std::string("kuro"));
    House().SetTempPet(pet);
    return pet;
  }
  // A house at `step` with `stored` pets put away and, when asked, an equipped one added last.
  void Fill(int32_t step, int stored, bool equipped) {
    // The stored pets get the uids 100, 101 and so on, and the equipped one gets 200. Nothing is
    // cleared first, so a second call in the same test needs an emptied PetList.
    House().SetpetHouseId(step);
    for (int i = 0; i < stored; ++i) Keep(100 + i, false);
    // Added last on purpose: when this pet turns up in the first row, the list has sorted it there
    // and not merely kept the order of adding.
    if (equipped) Keep(200, true);
  }
  // Returns the window even when it refused to show, so callers check IsShowWindow as well as the
  // pointer. The batches and frames after ShowPetCatch let the window finish opening and its rows
  // be drawn.
  QmUIWindowPetCatchSuccess* Open() {
    QmUIWindowPetCatchSuccess* w = QmUIMode::WindowPetCatchSuccess();
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    w->ShowPetCatch();
    RunBatches();
    h.Step(20);
    return w;
  }
  // Gives only the items that have a drawn row at this moment, in list order. In a long list the
  // items out of view are missing here, though they still hold their data.
  std::vector<Row*> Rows(QmUIWindowPetCatchSuccess* w) {
    std::vector<Row*> rows;
    for (QmUILayoutItem* item : w->m_petLayoutScroll->GetLayoutItems())
      if (Row* row = item ? item->GetDrawItem<Row>() : nullptr) rows.push_back(row);
    return rows;
  }
  // A storage row carries the caught pet in its data, so comparing the result with that pet tells
  // a free place from a kept pet. Null means the row has no data.
  static std::shared_ptr<CDPet> PetOf(const Row* row) {
    const auto data = row->GetDrawData<Row::SlotData>();
    return data ? data->m_pet : nullptr;
  }
  // Ends the current mode again and again until the default one is left. No batches run inside the
  // loop, so it relies on End changing Current at once.
  void LeaveModes() {
    while (QmUIMode::Current() != QmUIMode::Default()) QmUIMode::End(QmUIMode::Current(), 0);
    RunBatches();
    h.Step(20);
  }
  CDPetHouse& House() { return *User().PetHouse; }
  // A null object counts as hidden, so only a true result also proves that the widget exists.
  static bool Shown(const rt::GameObject* go) { return go && go->ActiveSelf(); }
};

TEST_F(PetCatchWindowTest, TheHouseListsItsPetsEquippedFirstThenOneStorageRowPerFreePlace) {
  // Step 1 has 5 places and the 3 stored pets use 3 of them. The equipped pet uses none, which
  // leaves 2 free and gives 1 + 3 + 2 = 6 rows.
  Fill(1, 3, true);
  const std::shared_ptr<CDPet> caught = Catch();
  QmUIWindowPetCatchSuccess* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Taming);
  EXPECT_EQ(CDPetTaming::Get()->tempPet(), caught);
  EXPECT_EQ(w->m_petObjHandler->DisplayPetID, 6);

  const std::vector<Row*> rows = Rows(w);
  ASSERT_EQ(rows.size(), 6u) << "four pets and two free places";
  EXPECT_EQ(PetOf(rows[0])->PetUid, 200) << "the equipped pet first";
  EXPECT_TRUE(Shown(rows[0]->m_togetherWidget.Get()));
  for (size_t i = 1; i < 4; ++i) {
    // Row 1 holds uid 100, row 2 holds 101 and row 3 holds 102, hence 99 + i.
    EXPECT_EQ(PetOf(rows[i])->PetUid, static_cast<int64_t>(99 + i)) << "stored pets keep their order";
    EXPECT_TRUE(Shown(rows[i]->m_invenWidget.Get()));
  }
  for (size_t i = 4; i < 6; ++i) {
    EXPECT_EQ(PetOf(rows[i]), caught);
    EXPECT_TRUE(Shown(rows[i]->m_storageWidget.Get()));
    EXPECT_FALSE(Shown(rows[i]->m_invenWidget.Get()));
  }
  // Three and not four, because the equipped pet is left out of the count.
  EXPECT_EQ(CDPetTaming::Get()->PetSlotCount(), 3);
  EXPECT_EQ(CDPetTaming::Get()->PetSlotMaxCount(), 5);
  EXPECT_FALSE(CDPetTaming::Get()->IsMaxSlotCount());
  EXPECT_TRUE(CDPetTaming::Get()->IsEquipPet());

  // Hiding empties the list and the stage.
  QmUIWindow::ForceCloseWindow(w);
  h.Step(5);
  EXPECT_TRUE(w->m_petLayoutScroll->GetLayoutItems().empty());
}

TEST_F(PetCatchWindowTest, TheFirstStorageRowIsBroughtIntoViewInALongHouse) {
  // Raised from the fixture's 2 before the window opens, so that step 3 is a valid house step
  // here.
  QmNetGameData::Get()->PetHouseExpandData_LastID = 3;
  Fill(3, 8, true);
  const std::shared_ptr<CDPet> caught = Catch();
  QmUIWindowPetCatchSuccess* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  // Counted by the items' data and not with Rows, which would miss the items that are out of view.
  // Step 3 has 12 places, 8 are used and 4 are free, so 9 pets and 4 storage rows make 13.
  size_t records = 0;
  for (QmUILayoutItem* item : w->m_petLayoutScroll->GetLayoutItems())
    if (item && item->GetDrawData<Row::SlotData>()) ++records;
  ASSERT_EQ(records, 13u) << "nine pets and four free places";
  // Row 10 (the first storage row) lies beyond the six places in view at the start.
  EXPECT_GT(w->m_petLayoutScroll->GetShowPosition().x, 0.0f);
  // Rows returns drawn rows only, so finding the caught pet among them shows that the scroll
  // reached a storage row.
  bool storageInView = false;
  for (Row* row : Rows(w)) storageInView = storageInView || PetOf(row) == caught;
  EXPECT_TRUE(storageInView);
}

TEST_F(PetCatchWindowTest, AFullHouseAtItsLastStepShowsNoStorageRowAndTheCaughtPetCanStillGoAlong) {
  // All 6 places of step 2 are used and it is the last step, so there is neither a free place nor
  // a further expansion. No pet is equipped, which leaves taking the caught pet along as a way to
  // keep it.
  Fill(2, 6, false);
  Catch();
  QmUIWindowPetCatchSuccess* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_EQ(Rows(w).size(), 6u);
  for (Row* row : Rows(w)) EXPECT_FALSE(Shown(row->m_storageWidget.Get()));
  EXPECT_TRUE(CDPetTaming::Get()->IsMaxSlotCount());
  EXPECT_FALSE(CDPetTaming::Get()->IsEquipPet());
  w->OnButton_Together();
  EXPECT_TRUE(Queued(kKeep));
}

TEST_F(PetCatchWindowTest, NothingOpensWithoutACaughtPet) {
  Fill(1, 1, false);
  QmUIWindowPetCatchSuccess* w = Open();
  // The window object must exist even though it stays hidden; a null here would say nothing about
  // the refusal to open.
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Pet_Taming);
}

TEST_F(PetCatchWindowTest, EachRowAsksForTheTooltipOfItsKind) {
  struct Case {
    const char* what;
    int stored;
    eQmPetTooltipType equippedTip;
  };
  for (const Case& c : {Case{"a free place", 1, eQmPetTooltipType::Tooltip_House},
                        Case{"a full house", 5, eQmPetTooltipType::Tooltip_Send}}) {
    SCOPED_TRACE(c.what);
    // Fill hands out the same uids in both rounds, so the pets of the first round have to go
    // before the second.
    House().PetList.clear();
    Fill(1, c.stored, true);
    Catch();
    QmUIWindowPetCatchSuccess* w = Open();
    ASSERT_TRUE(w && w->IsShowWindow());
    const std::vector<Row*> rows = Rows(w);
    // Both rounds give 6 rows: 1 equipped, 1 stored and 4 free, then 1 equipped, 5 stored and none
    // free. Only the first two are clicked.
    ASSERT_GE(rows.size(), 2u);
    QmUIWindowPetHouseTooltip* tip = QmUIMode::WindowPetHouseTooltip();
    ASSERT_TRUE(tip);
    // The window tells which pet was clicked and this shared object tells which buttons are
    // offered, so both are read after each click.
    CDPetHouseTooltip* menu = CDPetHouseTooltip::Get();
    // The equipped pet: store (house) only with a free place; sending and protection always.
    w->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, nullptr, rows[0]);
    ASSERT_TRUE(tip->pet());
    EXPECT_EQ(tip->pet()->PetUid, 200);
    EXPECT_EQ(menu->IsShowHouse(), c.equippedTip == eQmPetTooltipType::Tooltip_House);
    EXPECT_TRUE(menu->IsShowSend());
    EXPECT_FALSE(menu->IsShowEquip());
    EXPECT_TRUE(tip->IsFollow() == false && tip->IsTouchHider() && tip->UsePivot() && tip->IsRestrictInCamera());
    // A stored pet: the catch set (take along, send, protection).
    w->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, nullptr, rows[1]);
    EXPECT_EQ(tip->pet(), PetOf(rows[1]));
    EXPECT_TRUE(menu->IsShowEquip());
    EXPECT_FALSE(menu->IsShowHouse());
    EXPECT_FALSE(menu->IsShowFeeding());
    QmUIWindow::ForceCloseWindow(tip);
    QmUIWindow::ForceCloseWindow(w);
    // Returns to the default mode so that the next round opens the window afresh from the refilled
    // house.
    LeaveModes();
  }
}

TEST_F(PetCatchWindowTest, TheSendInfoAndExpandButtonsActOnTheCaughtPet) {
  Fill(1, 1, false);
  const std::shared_ptr<CDPet> caught = Catch();
  QmUIWindowPetCatchSuccess* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  w->OnButton_TempPetInfo();
  RunBatches();
  h.Step(20);
  QmUIWindowPetPopupInfo* info = QmUIMode::WindowPetPopupInfo();
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->IsShowWindow());
  EXPECT_EQ(CDPetData::Get()->Pet(), caught);
  QmUIWindow::ForceCloseWindow(info);
  w->OnButton_SendCenter();
  RunBatches();
  h.Step(20);
  QmUIWindowPetSend* send = QmUIMode::WindowPetSend();
  ASSERT_TRUE(send);
  EXPECT_TRUE(send->IsShowWindow());
  // The same object is expected, not just an equal uid: both windows work on the house's temporary
  // pet itself.
  EXPECT_EQ(send->pet(), caught);
}

TEST_F(PetCatchWindowTest, TheRepliesShowTheCaughtPetAndRedrawItsRows) {
  Fill(1, 2, false);
  // Fetched without ShowPetCatch, so the window exists but is hidden when the first redraw
  // arrives.
  QmUIWindowPetCatchSuccess* w = QmUIMode::WindowPetCatchSuccess();
  ASSERT_TRUE(w);
  // Not shown: the redraws do nothing.
  CDPetCare::Get()->PetHouseChanged();
  EXPECT_FALSE(w->IsShowWindow());

  Catch();
  // The reply's port opens the window by itself; the test makes no call to ShowPetCatch here.
  CDPetTaming::Get()->PetCaught();
  RunBatches();
  h.Step(20);
  ASSERT_TRUE(w->IsShowWindow());
  ASSERT_EQ(Rows(w).size(), 5u);

  // A renamed pet: its row takes the new record.
  auto renamed = std::make_shared<CDPet>();
  // Uid 101 is the second stored pet that Fill made, so with none equipped it sits in row 1.
  renamed->PetUid = 101;
  renamed->PetId = 5;
  renamed->SetPetName(std::string("biscuit"));
  CDPetCare::Get()->PetRenamed(renamed);
  EXPECT_EQ(PetOf(Rows(w)[1]), renamed);
  EXPECT_EQ(Rows(w)[1]->m_invenNameLabel->text(), "biscuit");

  // The house changed (a pet kept): the list is built again.
  Keep(102, false);
  CDPetCare::Get()->PetHouseChanged();
  // The total stays at 5 because the new pet takes the place of a storage row: 2 pets and 3 free
  // places become 3 and 2. Row 2 is therefore the one that shows the rebuild.
  EXPECT_EQ(Rows(w).size(), 5u);
  EXPECT_EQ(PetOf(Rows(w)[2])->PetUid, 102);
  EXPECT_EQ(CDPetTaming::Get()->PetSlotCount(), 3);

  // The main menu's button opens the window again for a pet still waiting.
  QmUIWindow::ForceCloseWindow(w);
  LeaveModes();
  QmUIMode::WindowPetCatchSuccess()->ShowPetCatch();  // what the menu's button runs
  RunBatches();
  h.Step(20);
  EXPECT_TRUE(w->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Taming);
}

TEST_F(PetCatchWindowTest, TheFailWindowShowsTheFoodAndItsCloseEndsTheTamingScene) {
  // The scene is entered by hand, since closing the fail window is expected to end it.
  QmUIMode::Begin(eQmUIMode::Pet_Taming, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(5);
  // Answers each atlas request with the sample atlas, whatever type is asked for, so the food's
  // icon can be found without game assets.
  struct SampleKit : QmNoUtilWidgetKit {
    rt::ui::UIAtlas* FindAtlas(Type_AtlasType) const override { return windows_test::SampleAtlas().get(); }
  };
  UtilWidgetKitSeam().Install(std::make_shared<SampleKit>());
  QmUIWindowPetCatchFail* fail = QmUIMode::WindowPetFail();
  ASSERT_TRUE(fail);
  // Item 55 is the row the fixture put into ItemData with the icon "white", so that sprite name
  // shows the food was looked up by its id.
  fail->ShowPetCatchFail(55);
  RunBatches();
  h.Step(20);
  EXPECT_TRUE(fail->IsShowWindow());
  EXPECT_EQ(fail->m_foodSprite->spriteName(), "white");
  fail->OnButton_Close();
  RunBatches();
  h.Step(20);
  EXPECT_FALSE(fail->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), QmUIMode::Default());
}

// The back key (and the window's close button, which it presses) leaves the scene without a
// decision: the caught pet stays the temporary pet, and the menu's button brings it back.
TEST_F(PetCatchWindowTest, TheBackKeyLeavesTheSceneAndTheCaughtPetWaits) {
  Fill(1, 1, false);
  const std::shared_ptr<CDPet> caught = Catch();
  QmUIWindowPetCatchSuccess* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Taming);
  ASSERT_TRUE(QmUIBackButtonHandler::ExecuteBackButtonHandler());
  RunBatches();
  h.Step(20);
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), QmUIMode::Default());
  // Leaving must not drop the temporary pet, because ShowPetCatch opens only while there is one.
  EXPECT_EQ(House().TempPet(), caught);
  QmUIMode::WindowPetCatchSuccess()->ShowPetCatch();
  RunBatches();
  h.Step(20);
  EXPECT_TRUE(w->IsShowWindow());
}

TEST_F(PetCatchWindowTest, PictureOfTheHouseWithACaughtPet) {
  Fill(1, 2, true);
  Catch();
  QmUIWindowPetCatchSuccess* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  windows_test::Paint(w->GetGameObject());
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Only this one point is checked by colour; the rest of the picture is kept for viewing and
  // compared with nothing.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -230, 60), 0.85f, 0.9f, 0.95f, 12)) << "the stage";
  windows_test::KeepPicture("QM_PET_CATCH_PNG");
}

}  // namespace
}  // namespace farming_windows_test
