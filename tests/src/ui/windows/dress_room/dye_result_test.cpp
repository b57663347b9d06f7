// The dye result: who may put the dyed item on, the re-equip request into its slot, the answer
// moving the avatar ids (with the box only when the answer lists changes), and going back to
// dyeing or leaving the dye mode when no potion is left.

#include "dress_room_fixture.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "context/character/cd_dye.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"
#include "ui/windows/dress_room/qm_ui_window_dye_result.h"

namespace framework_test {
namespace dress_room_test {
namespace {

class DyeResultTest : public DressRoomWindowTest {
 protected:
  DyeResultTest() {
    UseModes({Mode(eQmUIMode::Dye, {eQmWindowType::Dye_Main}, {}), Mode(eQmUIMode::Room_Dress, {eQmWindowType::Dressroom_main})});
  }
  QmUIWindowDyeResult* Result(const CDInventoryUniqItemPtr& item) {
    QmUIWindowDyeResult* w = QmUIMode::WindowDyeResult();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (w) w->OpenDyeResultUI(item, 2);
    h.Step(3);
    return w;
  }
};

TEST_F(DyeResultTest, OnlyAnUnwornItemOfThisAvatarOrNoneMayBePutOn) {
  struct Case {
    int32_t itemId, avatarId;
    bool worn, can;
  } cases[] = {{15, 0, false, true}, {15, 1, false, true}, {15, 2, false, false}, {15, 0, true, false}};
  int64_t key = 1;
  for (const Case& c : cases) {
    CDInventoryUniqItemPtr item = Own(key, c.itemId, c.avatarId, c.worn ? eEquip::Clothes : eEquip::Max);
    EXPECT_EQ(QmUIWindowDyeResult::CheckEquipItem(*item), c.can) << key;
    User().Char->ClearEquip();
    ++key;
  }
}

// The put-on choice is offered only for an item that can be put on: not for the one worn.
TEST_F(DyeResultTest, ThePutOnChoiceShowsOnlyForAnItemThatCanBePutOn) {
  Stack(5, 80, 1);
  for (const bool worn : {true, false}) {
    SCOPED_TRACE(worn ? "worn" : "not worn");
    CDInventoryUniqItemPtr gown = Own(worn ? 1 : 2, 15, 0, worn ? eEquip::Clothes : eEquip::Max);
    QmUIWindowDyeResult* w = Result(gown);
    ASSERT_NE(w, nullptr);
    RunBatches();
    h.Step(3);
    ASSERT_TRUE(w->ToggleEquip);
    EXPECT_EQ(w->ToggleEquip->GetGameObject()->ActiveSelf(), !worn);
    User().Char->ClearEquip();
  }
}

TEST_F(DyeResultTest, ThePutOnRequestReplacesTheSlotsItemAndItsAnswerMovesTheIds) {
  CDInventoryUniqItemPtr coat = Own(1, 10, 0, eEquip::Clothes);
  CDInventoryUniqItemPtr gown = Own(2, 15);
  auto req = QmUIWindowDyeResult::MakeCharItemEquipReq(*User().Char, *gown);
  ASSERT_TRUE(req->chagedEquipments);
  ASSERT_EQ(req->chagedEquipments->size(), 1u);
  EXPECT_EQ((*req->chagedEquipments)[0]->oldItemId, 1);
  EXPECT_EQ((*req->chagedEquipments)[0]->newItemId, 2);
  EXPECT_EQ((*req->chagedEquipments)[0]->newSlot, 0);
  EXPECT_FALSE(req->sellDressroomItemIds);
  EXPECT_TRUE(QmUIWindowDyeResult::MakeCharItemEquipReq(*User().Char, *coat)->chagedEquipments->empty());

  Stack(5, 80, 1);
  QmUIWindowDyeResult* w = Result(gown);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(CDDye::Get()->IsEquipItem());
  EXPECT_EQ(CDDye::Get()->ResultItemName(), std::optional<std::string>("Gown"));
  CharChangeEquipRes res;
  res.chagedEquipments = std::vector<std::shared_ptr<ChangingEquipmentInfo>>{(*req->chagedEquipments)[0]};
  EXPECT_EQ(QmUIWindowDyeResult::Res_CharItemEquip_Orvik(Ref_CmdResult::ORVIK_CONFLICTDATA, res),
            eCommonResponse::NextExecute);
  EXPECT_EQ(KeyIn(*User().Char, eEquip::Clothes), 1) << "a failure changes nothing";
  EXPECT_TRUE(presenter->boxes.empty());
  EXPECT_EQ(QmUIWindowDyeResult::Res_CharItemEquip_Orvik(Ref_CmdResult::SUCCESS, res), eCommonResponse::PassThrough);
  EXPECT_EQ(KeyIn(*User().Char, eEquip::Clothes), 2);
  EXPECT_EQ(coat->AvatarId, 0);
  EXPECT_EQ(gown->AvatarId, 1);
  ASSERT_FALSE(presenter->boxes.empty());
  EXPECT_EQ(presenter->boxes[0]->Spec().textId, QmUIWindowDyeResult::kMsgEquipped);
  EXPECT_EQ(presenter->boxes[0]->Spec().inserts, std::vector<std::string>{"Gown"});
  RunBatches();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Dye) << "back to dyeing";

  presenter->boxes.clear();
  CharChangeEquipRes bare;
  QmUIWindowDyeResult::Res_CharItemEquip_Orvik(Ref_CmdResult::SUCCESS, bare);
  EXPECT_TRUE(presenter->boxes.empty()) << "an answer without the list shows no box";
}

TEST_F(DyeResultTest, OkWithoutAPotionLeftSaysSoAndLeavesTheDyeMode) {
  CDInventoryUniqItemPtr gown = Own(1, 15);
  QmUIMode::Begin(eQmUIMode::Dye, QmUIMode::useWindowTask);
  RunBatches();
  QmUIWindowDyeResult* w = Result(gown);
  ASSERT_NE(w, nullptr);
  w->OnClickOk();
  RunBatches();
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{QmUIWindowDyeResult::kMsgNoColourPotion});
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Dye);
}

// With a potion left, OK goes back to dyeing the dyed item: the result goes, the dye main window
// shows with that item as its target, whether or not it still holds the potion used, and also
// when it shows already (the dye mode's window comes back when the dye's loading ends).
TEST_F(DyeResultTest, OkWithAPotionLeftGoesBackToDyeingTheDyedItem) {
  Own(1, 15);                                 // the first wearable, taken when nothing is given
  CDInventoryUniqItemPtr braid = Own(2, 25);  // the dyed item
  CDInventoryStackItemPtr potion = Stack(5, 80, 1);
  struct Case {
    bool potionKept, mainShown;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const Case& c : cases) {
    Edit().Init(*User().Char);
    QmUIMode::Begin(eQmUIMode::Dye, QmUIMode::useWindowTask);
    RunBatches();
    QmUIWindowDyeMain* main = QmUIMode::WindowDyeMain();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->SelectItem_UniqueKey(), 1) << "nothing given: the first wearable";
    if (!c.mainShown) {
      // The dye was sent: the main window went, forgetting its choice.
      QmUIWindow::CloseWindow(main);
      RunBatches();
    }
    if (c.potionKept) CDDye::Get()->DyeStackItem = potion;
    QmUIWindowDyeResult* w = Result(braid);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->IsShowWindow());
    w->OnClickOk();
    RunBatches();
    h.Step(10);
    const std::string what = std::string(c.potionKept ? "potion kept" : "no potion") + (c.mainShown ? ", shown" : "");
    EXPECT_FALSE(w->IsShowWindow()) << what << ": the result stays over the dye window";
    EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Dye);
    EXPECT_TRUE(presenter->boxes.empty());
    ASSERT_TRUE(Shown(eQmWindowType::Dye_Main)) << what;
    EXPECT_EQ(main->SelectItem_UniqueKey(), 2) << what;
    EXPECT_EQ(CDDye::Get()->TargetItemName(), std::optional<std::string>("Braid")) << what;
    EXPECT_EQ(KeyIn(Edit(), eEquip::Hair), 2) << what << ": the try-on wears it";
    EXPECT_EQ(KeyIn(Edit(), eEquip::Clothes), 0) << what << ": and not the first wearable";
    EXPECT_EQ(main->SelectDyeItem_ClientKey(), 0) << "no potion chosen";
    QmUIMode::End(eQmUIMode::Dye, QmUIMode::useWindowTask);
    RunBatches();
  }
}

// The potion's name heads the dye list only while a potion is chosen: back from the result the
// dye window has none, and it keeps neither the used potion's name nor that of a choice undone.
TEST_F(DyeResultTest, BackToDyeingTheDyeListNamesNoPotion) {
  Own(1, 15);
  CDInventoryUniqItemPtr braid = Own(2, 25);
  CDInventoryStackItemPtr potion = Stack(5, 80, 2);
  Edit().Init(*User().Char);
  QmUIMode::Begin(eQmUIMode::Dye, QmUIMode::useWindowTask);
  RunBatches();
  QmUIWindowDyeMain* main = QmUIMode::WindowDyeMain();
  ASSERT_NE(main, nullptr);
  rt::GameObject* name = main->GetGameObject()->FindChild("DyeName");
  ASSERT_NE(name, nullptr);
  auto shown = [&] { return name->ActiveInHierarchy() ? name->GetComponent<rt::ui::UILabel>()->text() : std::string(); };
  main->SetDyeItem(potion);
  h.Step(2);
  EXPECT_EQ(shown(), "Berry dye");

  // The dye was sent: the main window went; the result's OK brings it back.
  QmUIWindow::CloseWindow(main);
  RunBatches();
  QmUIWindowDyeResult* w = Result(braid);
  ASSERT_NE(w, nullptr);
  w->OnClickOk();
  RunBatches();
  h.Step(10);
  ASSERT_TRUE(Shown(eQmWindowType::Dye_Main));
  EXPECT_TRUE(CDDye::Get()->IsDyeItemNull());
  EXPECT_EQ(shown(), "") << "after the dye";

  main->SetDyeItem(potion);
  h.Step(2);
  EXPECT_EQ(shown(), "Berry dye") << "chosen again";
  main->SetDyeItem(nullptr);
  h.Step(2);
  EXPECT_EQ(shown(), "") << "the choice undone";
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
