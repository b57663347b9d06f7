// The taming scene: the food list (luring foods by sort order, the "has food" widget decided on
// the rows made), laying food by dragging a row onto the food spot (one put request at the drop,
// or when held 5 s), the put-food answers, the catch game's hit window and its outcomes, the
// chat beside it (escaped, de-duplicated, capped, gaps asked in bounded pages), the close
// confirmation, the taming spot's action, and the pet mode that opens the pet house.

#include <cstdlib>
#include <set>

#include "farming_windows_fixture.h"
#include "context/home/cd_farm_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/chat_messages.h"
#include "network/messages/pet_messages.h"
#include "network/qm_net_random.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "characters/handler/qm_object_handler.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_pet_food_list_slot.h"
#include "ui/slots/social/qm_ui_layout_chat_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_pet_taming_ports.h"
#include "field/spots/qm_spot_world.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_action.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_progress.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_taming.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

using FoodRow = QmUILayoutPetFoodListSlot;
constexpr const char* kGapFetch = "QmRequest._GetMessageReq_New";

// Pet foods: 50 lures (food row 3, a 1.5 s hit window, sort 5), 52 lures only (row 4, sort 2),
// 53 feeds only (row 5, sort 1) and 54 lures but the bag counts none of it. Pet 6 is the wild pet.
constexpr const char* kTamingTables =
    "UPDATE ItemData SET UseAloneType = 7, SortIndex = 5, IconId = 'white', AtlasType = 1 WHERE ItemId = 50;"
    "UPDATE PetFoodType SET PetCatchTime = 150 WHERE PetFoodPresetId = 3;"
    "INSERT INTO ItemData (ItemId, ItemType, UseAloneType, UseAloneValue, SortIndex, Name_Jpn) VALUES"
    " (52, 1, 7, 4, 2, 'lure'), (53, 1, 7, 5, 1, 'treat'), (54, 1, 7, 3, 3, 'bone');"
    "INSERT INTO PetFoodType (PetFoodPresetId, PetFoodUseType, PetCatchTime) VALUES (4, 1, 80), (5, 2, 0);"
    "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (6, 'kuro', 2);"
    "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum, PetHouseBuyPriceType, PetHouseBuyPriceValue) VALUES"
    " (1, 5, 0, 0);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, Name_Jpn) VALUES (7322, 3, 'Let it go?');";

class PetTamingWindowTest : public FarmingWindowsTest {
 protected:
  PetTamingWindowTest() : FarmingWindowsTest(true, kTamingTables) {
    Quenmar::Network::QmNetRandom::Seed(7);
  }

  QmUIWindowPetReady* Ready() { return QmUIMode::WindowPetReady(); }
  QmUIWindowPetTamBg* Scene() { return QmUIMode::WindowPetTamBg(); }
  // Requests sent so far: each raises the packet-wait window (the put and the catch run at once
  // and, with no server here, end at once, so the queue does not keep them).
  int Sends() const { return presenter->waitShown; }
  QmUIWindowPetAction* Action() { return QmUIMode::WindowPetAction(); }
  bool FailShown() { return Shown(eQmWindowType::Pet_Taming_Fail); }

  // The taming spot's action, as the field runs it.
  QmUIWindowPetReady* OpenScene() {
    QmSpotWorld::AskTamingWindow();
    RunBatches();
    h.Step(20);
    return Ready();
  }
  static std::vector<int32_t> Rows(const QmUIWindowPetReady* w) {
    std::vector<int32_t> ids;
    for (const auto& item : w->m_layoutItems)
      if (auto data = item ? item->GetDrawData<FoodRow::ItemSlotData>() : nullptr) ids.push_back(data->itemData()->ItemId());
    return ids;
  }
  FoodRow* RowOf(QmUIWindowPetReady* w, int32_t food) {
    for (FoodRow* r : w->m_petFeedLayoutScroll->FindDrawItems<FoodRow>(true, false))
      if (r->FoodItemId() == food) return r;
    return nullptr;
  }
  static rt::Vector2 Virtual(rt::Vector3 world) {
    const rt::Vector3 s = QmCamera::UICamera()->WorldToScreenPoint(world);
    return {s.x - 640, s.y - 360};
  }
  void Touch(int phase, rt::Vector2 p = {}, double seconds = 0.02) {
    if (phase == 0) rt::InputDevice::TouchDown(0, {640 + p.x, 360 + p.y});
    if (phase == 1) rt::InputDevice::TouchMove(0, {640 + p.x, 360 + p.y});
    if (phase == 2) rt::InputDevice::TouchUp(0);
    h.Step(1, seconds);
  }
  // Drags the food's row to a virtual point, released or not.
  void DragFood(QmUIWindowPetReady* w, int32_t food, rt::Vector2 to, bool release = true) {
    FoodRow* row = RowOf(w, food);
    ASSERT_NE(row, nullptr);
    const rt::Vector2 at = Virtual(row->GetTransform()->Position());
    Touch(0, at);
    Touch(1, {at.x, at.y + 30});
    Touch(1, {at.x, at.y + 60});
    Touch(1, to);
    Touch(1, {to.x + 1, to.y});
    if (release) Touch(2);
  }
  rt::Vector2 FoodSpot() { return Virtual(Scene()->GetFoodPosition()); }
  int32_t ShownCount(QmUIWindowPetReady* w, int32_t food) {
    FoodRow* row = RowOf(w, food);
    return row && row->m_countLabel ? std::atoi(row->m_countLabel->text().c_str()) : -1;
  }

  // The catch game as the put-food answer opens it.
  QmUIWindowPetAction* StartGame(bool verdict, int32_t food = 50) {
    OpenScene();
    PutFoodRes res;
    res.foodItemId = food;
    res.petId = 6;
    res.buffId = 77;
    res.grade = 2;
    res.isSuccess = verdict;
    QmRequestPetCare::OnResPutPetFood_Orvik(Ref_CmdResult::SUCCESS, res);
    h.Step(20);
    return Action();
  }
  void Remain(float seconds) {
    CDPetTamingAction::Get()->SetRealRemainTime(seconds);
    h.Step(1);
  }

  static ChannelPlayerInfo Sender(const std::string& id, const std::string& nickname, bool isFriend = false) {
    ChannelPlayerInfo member;
    member._PlayerInfo.playerId = id;
    member._PlayerInfo.nickname = nickname;
    member.bFriend = isFriend;
    return member;
  }
  static Message2Csm Message(int64_t id, const std::string& sender, const std::string& text) {
    Message2Csm m;
    m.messageId = id;
    m.senderId = sender;
    m.message = text;
    return m;
  }
  static std::shared_ptr<ChatInfo> InfoOf(const std::shared_ptr<QmUILayoutItem>& item) {
    auto* row = item ? dynamic_cast<QmUILayoutChatSlot::ChatSlotData*>(item->mDrawData().get()) : nullptr;
    return row ? row->mChatinfo : nullptr;
  }
  // The chat rows top to bottom, by message id.
  static std::vector<std::string> ScreenIds(const QmUIWindowPetAction* w) {
    std::vector<std::string> ids;
    if (!w->VerticalGroup) return ids;
    for (const auto& child : w->VerticalGroup->mChildRect)
      if (auto info = InfoOf(std::static_pointer_cast<QmUILayoutItem>(child))) ids.push_back(info->messageId);
    return ids;
  }
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }
};

// What the bag holds decides the rows and which of the list and the "no food" line shows: a
// bag of feeding-only foods has nothing to lure with.
TEST_F(PetTamingWindowTest, TheFoodListHoldsTheLuringFoodsAndSaysSoWhenThereAreNone) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> bag;
    std::vector<int32_t> rows;
  };
  const std::vector<Case> cases = {
      {"empty bag", {}, {}},
      {"only a feeding food", {{53, 2}}, {}},
      {"mixed bag", {{50, 2}, {53, 1}, {52, 1}, {54, 0}}, {52, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User().Inventory->StackItemList.clear();
    for (const auto& [item, count] : c.bag) Own(item, count);
    QmUIWindowPetReady* w = Ready();
    ASSERT_NE(w, nullptr);
    w->UpdateSlotInfo();
    EXPECT_EQ(Rows(w), c.rows);
    EXPECT_EQ(w->m_feedScrollViewWidget->ActiveSelf(), !c.rows.empty());
    EXPECT_EQ(w->m_feednoneWidget->ActiveSelf(), c.rows.empty());
  }
}

TEST_F(PetTamingWindowTest, TheSpotOpensTheSceneOrTheWaitingCatchResult) {
  Own(50, 2);
  QmUIWindowPetReady* w = OpenScene();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Taming);
  EXPECT_TRUE(w->IsShowWindow());
  EXPECT_TRUE(Scene()->IsShowWindow());
  EXPECT_FALSE(Scene()->m_foodSprite->GetGameObject()->ActiveSelf()) << "no food laid yet";

  // A pet caught earlier and not yet kept: the spot shows it instead.
  QmUIMode::End(eQmUIMode::Pet_Taming, 0);
  RunBatches();
  h.Step(20);
  auto caught = std::make_shared<CDPet>();
  caught->PetUid = 900;
  caught->PetId = 6;
  caught->IsTemp = true;
  User().PetHouse->SetTempPet(caught);
  QmSpotWorld::AskTamingWindow();
  RunBatches();
  h.Step(20);
  EXPECT_TRUE(Shown(eQmWindowType::Pet_Taming_Success));
  EXPECT_FALSE(Shown(eQmWindowType::Pet_Ready));
}

// The spot's picture by name (the default one for none) or by number, from the sample bundle;
// a name that is no picture of the bundle leaves the backdrop plain.
TEST_F(PetTamingWindowTest, TheBackgroundIsTheSpotsPictureOrTheDefaultOne) {
  QmUIWindowPetTamBg* scene = Scene();
  ASSERT_NE(scene, nullptr);
  auto shown = [&]() -> std::string {
    const auto& texture = scene->m_cutSceneTexture->mainTexture();
    return texture ? texture->Name() : "";
  };
  struct Case {
    std::string name;
    int number;  // -1: by name
    std::string picture;
  };
  const std::vector<Case> cases = {
      {"", -1, "CutSceneBg_04"},   {"", 2, "CutSceneBg_02"},          {"CutSceneBg_04", -1, "CutSceneBg_04"},
      {"", 2, "CutSceneBg_02"},    {"CutSceneBg_01", -1, "CutSceneBg_01"}, {"NoSuchPicture", -1, ""},
      {"../UI/Pet_Ready", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.number));
    if (c.number < 0)
      scene->SetCutScene(c.name);
    else
      scene->SetCutScene(c.number);
    EXPECT_EQ(shown(), c.picture);
  }
}

TEST_F(PetTamingWindowTest, FoodDroppedOnTheSpotIsLaidOnceAndFoodDroppedElsewhereIsNot) {
  Own(50, 3);
  QmUIWindowPetReady* w = OpenScene();
  ASSERT_EQ(Rows(w), std::vector<int32_t>{50});

  const int before = Sends();
  DragFood(w, 50, {-500, 250});
  EXPECT_EQ(w->m_selectFoodItemId, 0);
  EXPECT_EQ(Sends(), before) << "off the spot nothing is sent";
  EXPECT_EQ(ShownCount(w, 50), 3);

  DragFood(w, 50, FoodSpot(), false);
  EXPECT_EQ(w->m_selectFoodItemId, 50);
  EXPECT_EQ(ShownCount(w, 50), 2) << "shown one lower until the answer";
  ASSERT_TRUE(CDFarmData::Get()->OneType);
  EXPECT_EQ(CDFarmData::Get()->OneType->GetItemHaveCount().value_or(""), "2");
  EXPECT_TRUE(Scene()->m_foodSprite->GetGameObject()->ActiveSelf());
  EXPECT_EQ(User().Inventory->GetItemCount(50), 3) << "the bag changes only with the answer";
  Touch(2);
  EXPECT_EQ(Sends(), before + 1);
  EXPECT_EQ(w->m_selectFoodItemId, 0);

  // A refused put hides the food and leaves the list for another try.
  PutFoodRes refused;
  QmRequestPetCare::OnResPutPetFood_Orvik(static_cast<Ref_CmdResult>(600003), refused);
  EXPECT_FALSE(Scene()->m_foodSprite->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(w->IsShowWindow());
}

TEST_F(PetTamingWindowTest, FoodHeldOnTheSpotFiveSecondsIsLaidAndTheDragEnds) {
  Own(52, 1);
  QmUIWindowPetReady* w = OpenScene();
  const int before = Sends();
  DragFood(w, 52, FoodSpot(), false);
  ASSERT_EQ(w->m_selectFoodItemId, 52);
  for (int i = 0; i < 4; ++i) h.Step(1, 1.0);
  EXPECT_EQ(Sends(), before) << "held for 4 s";
  for (int i = 0; i < 2; ++i) h.Step(1, 1.0);
  EXPECT_EQ(Sends(), before + 1) << "the held drag was stopped and dropped";
  EXPECT_FALSE(w->m_currentDragDropItem);
  Touch(2);
}

TEST_F(PetTamingWindowTest, TheAnswerBringsThePetAndStartsTheGameWithItsFoodsHitWindow) {
  Own(50, 2);
  QmUIWindowPetAction* w = StartGame(true);
  ASSERT_TRUE(w->IsShowWindow());
  EXPECT_FALSE(Shown(eQmWindowType::Pet_Ready)) << "the food list closes";
  EXPECT_EQ(Scene()->m_petObjHandler->DisplayPetID, 6);
  EXPECT_EQ(Scene()->m_petObjHandler->DisplayPetEvolutionLv, 1) << "a wild pet is young whatever its grade";
  EXPECT_EQ(w->m_tempPetId, 6);
  EXPECT_EQ(w->m_tempPetBuffId, 77);
  EXPECT_FLOAT_EQ(w->m_petCatchTime, 1.5f);
  EXPECT_FALSE(w->m_isHitMode);

  // Without a pet-food row the window lasts 1 s; 52's row gives 0.8 s.
  w->ShowPetAction(99, true, 6, 77);
  EXPECT_FLOAT_EQ(w->m_petCatchTime, 1.0f);
  w->ShowPetAction(52, true, 6, 77);
  EXPECT_FLOAT_EQ(w->m_petCatchTime, 0.8f);
}

// With a countdown of 60 s and an eating time from 5 up to 15 s, the window opens 5 to 14 whole
// seconds after the start.
TEST_F(PetTamingWindowTest, TheHitWindowOpensAfterAWholeRandomEatingTime) {
  QmUIWindowPetAction* w = StartGame(true);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    QmUIWindow::ForceCloseWindow(w);
    w->ShowPetAction(50, true, 6, 77);
    h.Step(2);
    const float after = 60.0f - w->m_randomTime;
    EXPECT_EQ(after, static_cast<float>(static_cast<int>(after)));
    seen.insert(static_cast<int>(after));
  }
  EXPECT_EQ(*seen.begin(), 5);
  EXPECT_EQ(*seen.rbegin(), 14);
}

TEST_F(PetTamingWindowTest, OnlyAHitInsideTheWindowWithTheServersYesSendsTheCatch) {
  enum Step { Before, Inside, Passed, Over };
  struct Case {
    const char* name;
    bool verdict;
    std::vector<Step> times;
    bool pressHit, pressNormal;
    bool catchSent, failed;
  };
  const std::vector<Case> cases = {
      {"hit inside, yes", true, {Before, Inside}, true, false, true, false},
      {"hit inside, no", false, {Before, Inside}, true, false, false, true},
      {"pressed before the window", true, {Before}, false, true, false, true},
      {"hit before the window", true, {Before}, true, false, false, true},
      {"window missed", true, {Inside, Passed}, false, false, false, true},
      {"countdown over", true, {Over}, false, false, false, true},
      {"a second press after the catch", true, {Inside}, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmUIWindowPetAction* w = StartGame(c.verdict);
    const int before = Sends();
    ASSERT_TRUE(w->IsShowWindow());
    const float open = w->m_randomTime;
    for (Step s : c.times) {
      if (s == Before) Remain(open + 2);
      if (s == Inside) Remain(open - 0.5f);
      if (s == Passed) Remain(open - 2);
      if (s == Over) Remain(0);
    }
    if (c.pressHit) w->OnButton_Hit();
    if (c.pressNormal) w->OnButton_Normal();
    h.Step(5);
    EXPECT_EQ(Sends() - before, c.catchSent ? 1 : 0);
    EXPECT_EQ(FailShown(), c.failed);
    EXPECT_EQ(w->IsShowWindow(), !c.failed) << "a sent catch waits for its answer";
    if (FailShown()) QmUIMode::WindowPetFail()->OnButton_Close();
    QmUIMode::End(eQmUIMode::Pet_Taming, 0);
    RunBatches();
    h.Step(20);
  }
}

TEST_F(PetTamingWindowTest, TheCatchAnswerClosesTheSceneAndShowsTheCaughtPet) {
  QmUIWindowPetAction* w = StartGame(true);
  Remain(w->m_randomTime - 0.5f);
  w->OnButton_Hit();
  CatchPetRes res;
  res.tempUserPetInfo = std::make_shared<UserPetInfo>();
  res.tempUserPetInfo->petUid = 901;
  res.tempUserPetInfo->petId = 6;
  QmRequestPetCare::OnResCatchPet_Orvik(Ref_CmdResult::SUCCESS, res);
  RunBatches();
  h.Step(20);
  EXPECT_FALSE(Shown(eQmWindowType::Pet_Action));
  EXPECT_FALSE(Shown(eQmWindowType::Pet_TamBG));
  EXPECT_TRUE(Shown(eQmWindowType::Pet_Taming_Success));
  ASSERT_NE(User().PetHouse->TempPet(), nullptr);
  EXPECT_EQ(User().PetHouse->TempPet()->PetUid, 901);
}

TEST_F(PetTamingWindowTest, CloseAsksFirstAndOnlyYesLeavesTheScene) {
  QmUIWindowPetAction* w = StartGame(true);
  w->OnButton_Close();
  ASSERT_FALSE(presenter->boxes.empty());
  EXPECT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::PetCapture_Fail));
  presenter->boxes.back()->Close(QmMsgBoxAnswer::Cancel);
  RunBatches();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Taming);
  w->OnButton_Close();
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  RunBatches();
  h.Step(20);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Pet_Taming);
  EXPECT_FALSE(w->IsShowWindow());
}

// Names and messages keep their markup as typed; a repeat of the last id goes only from the
// third line on; an eleventh row takes the place of the first added; fetched history fills in
// before the first later line.
TEST_F(PetTamingWindowTest, ChatLinesAreEscapedDeduplicatedCappedAndFilledInInOrder) {
  QmUIWindowPetAction* w = StartGame(true);
  w->AddChatMessage_New(Message(1, "ann", "[FF0000]red"), Sender("ann", "[Ann]", true), false);
  w->AddChatMessage_New(Message(1, "ann", "again"), Sender("ann", "[Ann]", true), false);
  using rt::ui::UIText::EscapeSymbols;
  ASSERT_EQ(w->m_ItemDatas.size(), 2u) << "with one line held a repeat still shows";
  EXPECT_EQ(InfoOf(w->m_ItemDatas[0])->message, "[FFEE4E]" + EscapeSymbols("[Ann]") + ":" + EscapeSymbols("[FF0000]red") + "[-]");
  w->AddChatMessage_New(Message(1, "ann", "third"), Sender("ann", "Ann"), false);
  EXPECT_EQ(w->m_ItemDatas.size(), 2u) << "from two lines on, a repeat of the last id is dropped";

  w->AddChatMessage_New(Message(2, "bo", "hi"), Sender("bo", "Bo"), false);
  EXPECT_EQ(InfoOf(w->m_ItemDatas.back())->message, "[FFFFFF]Bo:[-][FFFFFF]hi[-]");
  w->AddChatMessage_New(Message(5, "bo", "five"), Sender("bo", "Bo"), false);
  w->AddChatMessage_New(Message(4, "bo", "four"), Sender("bo", "Bo"), true);
  w->AddChatMessage_New(Message(3, "bo", "three"), Sender("bo", "Bo"), true);
  w->AddChatMessage_New(Message(4, "bo", "four again"), Sender("bo", "Bo"), true);
  EXPECT_EQ(ScreenIds(w), (std::vector<std::string>{"1", "1", "2", "3", "4", "5"}));

  for (int64_t id = 6; id <= 9; ++id) w->AddChatMessage_New(Message(id, "bo", "x"), Sender("bo", "Bo"), false);
  ASSERT_EQ(w->m_ItemDatas.size(), 10u);
  w->AddChatMessage_New(Message(10, "bo", "ten"), Sender("bo", "Bo"), false);
  ASSERT_EQ(w->m_ItemDatas.size(), 10u);
  EXPECT_EQ(InfoOf(w->m_ItemDatas.front())->message, "[FFEE4E]" + EscapeSymbols("[Ann]") + ":again[-]")
      << "the first added row went";
  EXPECT_EQ(ScreenIds(w).front(), "1");
  w->AddChatMessage_New(Message(11, "bo", "eleven"), Sender("bo", "Bo"), false);
  EXPECT_EQ(InfoOf(w->m_ItemDatas.front())->message, "[FFFFFF]Bo:[-][FFFFFF]hi[-]");
  EXPECT_EQ(ScreenIds(w).front(), "2");

  // Hidden and shown again: the rows go, the last live line is kept.
  QmUIWindow::ForceCloseWindow(w);
  EXPECT_TRUE(w->m_ItemDatas.empty());
  ASSERT_TRUE(w->mLastMessageChatInfo);
  EXPECT_EQ(w->mLastMessageChatInfo->messageId, "11");
}

// A jump in the received ids asks only for the newest ids the list can hold (the shared chat
// gap's pages: one page for its 10 rows), of the plaza's chat while it is connected.
TEST_F(PetTamingWindowTest, AGapInTheChatIdsIsAskedForCappedAndInPages) {
  // The gap of a plaza line goes to the plaza's chat while it is connected.
  QmSquareMgr::Get()->IsChatServerConnecting = true;
  QmUIWindowPetAction* w = StartGame(true);
  ClearQueue();
  w->AddChatMessage_New(Message(7, "bo", "x"), Sender("bo", "Bo"), false);
  EXPECT_FALSE(Queued(kGapFetch));
  w->AddChatMessage_New(Message(500, "bo", "y"), Sender("bo", "Bo"), false);
  EXPECT_EQ(framework_test::QueuedRequestCount(kGapFetch), 1u) << "the newest 10 ids, one page";
  ClearQueue();
  w->AddChatMessage_New(Message(int64_t{1} << 62, "bo", "z"), Sender("bo", "Bo"), false);
  EXPECT_EQ(framework_test::QueuedRequestCount(kGapFetch), 1u) << "a jump to 2^62 asks for no more";
}

// The plaza's lines meant for the catch game reach it from CDSpaceChat while it shows, and only
// then; a line not meant for it never does.
TEST_F(PetTamingWindowTest, ThePlazaLinesReachTheGameWhileItShows) {
  CDSpaceChat* chat = CDSpaceChat::Get();
  QmSpaceChatLine line;
  line.kind = QmSpaceChatLine::Kind::Notice;
  line.text = "before the game";
  chat->AddLine(FieldType::Square, line, true);
  QmUIWindowPetAction* w = StartGame(true);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->m_ItemDatas.empty()) << "a line from before it showed";
  line.kind = QmSpaceChatLine::Kind::Message;
  line.senderId = "nobody";
  line.text = "who?";
  line.messageId = 3;
  chat->AddLine(FieldType::Square, line, true);
  EXPECT_TRUE(w->m_ItemDatas.empty()) << "a sender no space knows";
  line.kind = QmSpaceChatLine::Kind::Notice;
  line.text = "only the plaza's list";
  chat->AddLine(FieldType::Square, line, false);
  EXPECT_TRUE(w->m_ItemDatas.empty());
  line.text = "Maintenance soon";
  chat->AddLine(FieldType::Square, line, true);
  ASSERT_EQ(w->m_ItemDatas.size(), 1u);
  EXPECT_EQ(InfoOf(w->m_ItemDatas[0])->message, "Maintenance soon");

  ASSERT_EQ(w->ChatInfolist.size(), 1u);

  QmUIWindow::ForceCloseWindow(w);
  h.Step(2);
  ASSERT_FALSE(w->IsShowWindow());
  line.text = "after the game";
  chat->AddLine(FieldType::Square, line, true);
  EXPECT_EQ(w->ChatInfolist.size(), 1u) << "hidden, it hears nothing";
}

TEST_F(PetTamingWindowTest, ThePetModeOpensThePetHouseAndItsCloseEndsTheMode) {
  QmSpotWorld::BeginMode("Pet");
  RunBatches();
  h.Step(20);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Pet);
  ASSERT_TRUE(Shown(eQmWindowType::Pet_House));
  QmUIMode::WindowPetHouse()->OnButton_Close();
  RunBatches();
  h.Step(20);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Pet);
  EXPECT_FALSE(Shown(eQmWindowType::Pet_House));
}

// The bubble over the own pet is filled for the equipped pet each time it shows.
TEST_F(PetTamingWindowTest, TheProgressBubbleShowsTheEquippedPet) {
  UserPetInfo record;
  record.petUid = 70;
  record.petId = 6;
  record.isEquip = true;
  ASSERT_TRUE(User().PetHouse->AddPet(record));
  User().PetHouse->SetEquipPetUid(70);
  QmUIWindowPetProgress* bubble = QmUIMode::WindowPetProgress();
  ASSERT_NE(bubble, nullptr);
  QmUIWindow::ShowWindow(bubble);
  h.Step(20);
  ASSERT_TRUE(bubble->IsShowWindow());
  EXPECT_EQ(CDPetProgress::Get()->Pet(), User().PetHouse->GetPet(70));
  // A pet with nothing to tell shows no bubble: the background comes with the cool-time line.
  rt::Transform* background = bubble->GetTransform()->Find("CoolTime/Bubble");
  ASSERT_NE(background, nullptr);
  EXPECT_FALSE(CDPetProgress::Get()->IsShowCoolTime());
  EXPECT_FALSE(background->GetGameObject()->ActiveInHierarchy()) << "an empty box over the pet";
  QmUIWindow::ForceCloseWindow(bubble);
  User().PetHouse->SetEquipPetUid(0);
  QmUIWindow::ShowWindow(bubble);
  h.Step(20);
  EXPECT_EQ(CDPetProgress::Get()->Pet(), nullptr) << "no pet equipped any more";
}

TEST_F(PetTamingWindowTest, PictureOfTheCatchGameInItsHitWindow) {
  Own(50, 2);
  QmUIWindowPetAction* w = StartGame(true);
  w->AddChatMessage_New(Message(1, "ann", "good luck!"), Sender("ann", "Ann", true), false);
  w->AddChatMessage_New(Message(2, "bo", "[FF0000]red?"), Sender("bo", "Bo"), false);
  Scene()->SetFoodSprite(50);
  Scene()->SetCutScene("");
  ASSERT_TRUE(Scene()->m_cutSceneTexture->mainTexture()) << "the default background of an area without one";
  Remain(w->m_randomTime - 0.5f);
  h.Step(20);
  ASSERT_TRUE(w->m_isHitMode);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 310, -240), 0.95f, 0.45f, 0.3f, 12)) << "the hit button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 610, 338), 0.8f, 0.3f, 0.3f, 12)) << "the close button";
  windows_test::KeepPicture("QM_PET_TAMING_PNG");
}

}  // namespace
}  // namespace farming_windows_test
