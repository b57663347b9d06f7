// Visits in the running client: the friend's home, or one of the player's rooms, replaces the
// own home's objects behind the loading screen, and the way home brings the own objects back.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "build_paths.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "context/user/cd_user.h"
#include "context/trade/cd_market.h"
#include "network/messages/shared_records.h"
#include "context/visit/cd_friend_home.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field_flow_support.h"
#include "../flow_fixture.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_display_result_info.h"
#include "requests/qm_request.h"
#include "requests/qm_request_room.h"
#include "requests/qm_request_visit.h"
#include "runtime/base/file_io.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/slots/economy/qm_ui_layout_market_friend_slot.h"
#include "ui/windows/market/qm_ui_window_market_stalls.h"
#include "runtime/engine/game_object.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "characters/titles/qm_character_titles.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"

namespace {

// The client key of the placed object bound to a record of this unique key, or 0.
int64_t ClientKeyOf(int64_t uniqueKey) {
  if (ObjectManager* registry = ObjectManager::instance())
    for (QmPlacementObject* placed : registry->furnitures())
      if (placed && placed->contextData() && placed->contextData()->FieldObject_UniqueKey == uniqueKey)
        return placed->contextData()->FieldObject_ClientKey;
  return 0;
}

// The sample player in play, the boxes on her way there answered OK, and her visit to Juno,
// whose home has eight pieces of furniture, a crop, a food and her stall (keys 7001 on).
class VisitFieldTest : public FlowTest {
 protected:
  // Played with the shipped character bodies and arrived at Juno's: the visitor's and the host's
  // handlers.
  void ArriveAtJunosWithBodies(QmObjectHandler*& visitor, QmObjectHandler*& host) {
    UseShippedCharacterTemplates();
    ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
    ASSERT_NO_FATAL_FAILURE(VisitJuno());
    visitor = QmObjectHandler::UniqueRoomCharHandler();
    host = QmObjectHandler::UniqueRoomFriendHandler();
    ASSERT_TRUE(visitor && host);
  }
  void VisitJuno() {
    ASSERT_TRUE(QmRequestVisit::QueueUserVisit("loopback-friend-1", false));
    ASSERT_TRUE(RunUntil([] {
      ObjectManager* registry = ObjectManager::instance();
      return registry && registry->CurFieldType() == FieldType::FriendHome && LoadingDone() && PlacedKeys().size() == 11;
    }));
  }
};

TEST_F(VisitFieldTest, AVisitShowsTheFriendsHomeInsteadOfTheOwnAndTheWayHomeBringsItBack) {
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  const std::set<int64_t> own = PlacedKeys();
  ASSERT_FALSE(own.empty());

  ASSERT_NO_FATAL_FAILURE(VisitJuno());
  for (int64_t key : PlacedKeys()) EXPECT_GE(key, 7001) << "no object of the own home stays";
  EXPECT_EQ(QmUIMode::Default(), eQmUIMode::Friend_home);
  // The visit bar's context comes from the reply: Juno is a friend there though the login's
  // friend list is empty, so her food (7102, three portions) offers its balloon.
  EXPECT_EQ(CDVisitInfo::Get()->UserID(), "loopback-friend-1");
  EXPECT_TRUE(CDVisitInfo::Get()->IsFriend());
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  ASSERT_NE(panel, nullptr) << "the play scene has its balloon panel";
  ASSERT_NE(ClientKeyOf(7102), 0);
  QmUIPanelFieldBalloon::Record food = panel->GetBalloonInfo(QmBalloonKind::FRIENDFOOD, ClientKeyOf(7102));
  ASSERT_TRUE(food);
  EXPECT_TRUE(food->Balloon) << "the food balloon has its widget";
  for (int64_t key : PlacedKeys()) {
    if (key == 7102) continue;
    EXPECT_FALSE(panel->GetBalloonInfo(QmBalloonKind::FRIENDFOOD, ClientKeyOf(key))) << key;
  }
  const int64_t foodKey = ClientKeyOf(7102);

  VisitLoadingSeam().Get().GoHome();
  const bool home = RunUntil([&] {
    ObjectManager* registry = ObjectManager::instance();
    return registry && registry->CurFieldType() == FieldType::Dovrel && LoadingDone() && PlacedKeys() == own;
  });
  ObjectManager* registry = ObjectManager::instance();
  QmTaskGroup* group = QmTask::Get()->RequestTaskGroup();
  ASSERT_TRUE(home) << "step " << (group && group->CurrentTask() ? group->CurrentTask()->DebugString() : "-") << ", type " << (registry ? static_cast<int>(registry->CurFieldType()) : -1) << ", loading done "
                    << LoadingDone() << ", " << PlacedKeys().size() << " placed of " << own.size();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room);
  // At home the friend's food balloon is gone with her objects.
  ASSERT_NE(QmUIPanelFieldBalloon::Get(), nullptr);
  EXPECT_FALSE(QmUIPanelFieldBalloon::Get()->GetBalloonInfo(QmBalloonKind::FRIENDFOOD, foodKey));
}

// A visit reply that says the player already ate the friend's food today and took a heart from
// her crop: the visit bar takes both lists, so the food offers no balloon.
TEST_F(VisitFieldTest, AVisitRepliesMealsAndHeartsOfTodayOfferNoBalloonAgain) {
  auto script = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/social_replies.json");
  ASSERT_TRUE(script);
  std::string text = *script;
  // The visit's default reply, Juno's, comes first; the other friends' cases follow it.
  const size_t juno = text.find("\"dovrel_game://v1/social/visit\"");
  ASSERT_NE(juno, std::string::npos);
  const auto replace = [&](const std::string& from, const std::string& to) {
    const size_t at = text.find(from, juno);
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_LT(at, text.find("npc.baker", juno)) << "outside Juno's reply: " << from;
    text.replace(at, from.size(), to);
  };
  replace("\"foodTable\": []", "\"foodTable\": [{\"eaterId\": \"{player}\", \"userFieldObjectId\": 7102}]");
  replace("\"harvestedFriendHeart\": []",
          "\"harvestedFriendHeart\": [{\"friendId\": \"loopback-friend-1\", \"friendFieldObjectId\": 7101}]");
  std::string error;
  ASSERT_TRUE(embedded_->server->LoadGameReplies(text, &error)) << error;

  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  ASSERT_NO_FATAL_FAILURE(VisitJuno());
  CDVisitInfo& visit = *CDVisitInfo::Get();
  EXPECT_EQ(visit.EatFoodCount(), 1);
  EXPECT_FALSE(visit.IsCanEatFoodObject(7102));
  EXPECT_EQ(visit.GetAcquireObjectCount(), 1);
  EXPECT_FALSE(visit.IsAcquireObject(7101));
  ASSERT_NE(QmUIPanelFieldBalloon::Get(), nullptr);
  EXPECT_FALSE(QmUIPanelFieldBalloon::Get()->GetBalloonInfo(QmBalloonKind::FRIENDFOOD, ClientKeyOf(7102)));
}

}  // namespace

namespace {

TEST_F(VisitFieldTest, ARoomVisitShowsTheRoomAndTheLeaveShowsTheOwnHomeAgain) {
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  const std::set<int64_t> own = PlacedKeys();
  ASSERT_FALSE(own.empty());
  // The scripted room 22: an empty room on the home's own field template.
  CDHome& home = *ClientData::MyUser()->Home;
  auto room = std::make_shared<CDRoomInfo>();
  room->Field_UniqueKey = 22;
  room->Field_ID = home.CurrentField()->Field_ID;
  home.AddRoomInfo(room);
  const auto settled = [](FieldType type) {
    ObjectManager* registry = ObjectManager::instance();
    return registry && registry->CurFieldType() == type && LoadingDone() && !QmRequestRoom::bRoomFieldLoading &&
           !QmRequestRoom::bDovrelFieldLoading;
  };

  ASSERT_TRUE(QmRequest::Request("QmRequest._Room_Visit", QmRequestRoom::_Room_Visit(22)));
  ASSERT_TRUE(RunUntil([&] { return settled(FieldType::Room); }));
  EXPECT_EQ(home.CurrentFieldUniqueKey(), 22);
  EXPECT_TRUE(PlacedKeys().empty()) << "the room's objects only";
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::SubRoom_Edit_Menu);

  ASSERT_TRUE(QmRequest::Request("QmRequest._Room_Leave", QmRequestRoom::_Room_Leave(0)));
  ASSERT_TRUE(RunUntil([&] { return settled(FieldType::Dovrel) && PlacedKeys() == own; }));
  EXPECT_EQ(home.CurrentFieldUniqueKey(), 1);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room);
}

}  // namespace

// The result fly-outs asked for, and where.
struct RecordedResults : IQmResultDisplayPlayer {
  bool CanPlay() const override { return true; }
  void Play(const QmDisplayResultInfo&, bool, rt::Vector3 at) override { played.push_back(at); }
  std::vector<rt::Vector3> played;
};

// The friend's food and heart are taken by taps on their balloons, as the balloons' buttons pass
// them on with the placed objects' game objects: the meal is sent, its answer leaves no balloon
// to take it twice, and each gain flies out of its object.
TEST_F(VisitFieldTest, TapsOnAFriendsFoodAndHeartBalloonsTakeThem) {
  auto results = std::make_shared<RecordedResults>();
  ResultDisplayPlayerSeam().Install(results);
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  ASSERT_NO_FATAL_FAILURE(VisitJuno());
  const int64_t foodKey = ClientKeyOf(7102);
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  ASSERT_TRUE(panel && panel->GetBalloonInfo(QmBalloonKind::FRIENDFOOD, foodKey));
  ASSERT_TRUE(CDVisitInfo::Get()->IsCanEatFoodObject(7102));

  panel->OnClick_DefaultBalloonIcon(QmBalloonKind::FRIENDFOOD, foodKey);
  EXPECT_TRUE(QmRequest::IsHaveRequestUniqueKey(7102)) << "the meal is on its way";
  ASSERT_TRUE(RunUntil([] { return !CDVisitInfo::Get()->IsCanEatFoodObject(7102); }, 6000)) << "the meal was answered";
  RunFrames(60);  // the balloon's closing tween
  EXPECT_FALSE(QmUIPanelFieldBalloon::Get()->GetBalloonInfo(QmBalloonKind::FRIENDFOOD, foodKey));
  ASSERT_EQ(results->played.size(), 1u) << "the meal's gain flies out";

  int64_t heartKey = 0;
  for (int64_t key : PlacedKeys())
    if (panel->GetBalloonInfo(QmBalloonKind::FRIENDHEART, ClientKeyOf(key))) heartKey = ClientKeyOf(key);
  ASSERT_NE(heartKey, 0) << "the friend's crop offers a heart";
  panel->OnClick_DefaultBalloonIcon(QmBalloonKind::FRIENDHEART, heartKey);
  ASSERT_TRUE(RunUntil([&] { return results->played.size() == 2; }, 6000)) << "the heart's gain flies out";
  EXPECT_TRUE(results->played[1].x != results->played[0].x || results->played[1].y != results->played[0].y)
      << "each from its own object";
}

namespace {

bool BalloonShown(QmBalloonKind kind, int64_t clientKey) {
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  QmUIFieldBalloon* widget = panel ? panel->GetBallon(kind, clientKey) : nullptr;
  return widget && widget->GetGameObject()->ActiveInHierarchy();
}

// Juno's stall has a lot on sale: its balloon shows over the stall, and the stall it opens lists
// her lots (the one on sale, the one sold) and her free slots.
TEST_F(VisitFieldTest, AFriendsStallWithALotOnSaleShowsItsBalloonAndItsLots) {
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  ASSERT_NO_FATAL_FAILURE(VisitJuno());
  const int64_t stall = ClientKeyOf(7103);
  ASSERT_NE(stall, 0) << "Juno's stall stands in her home";
  const std::shared_ptr<ClientData> client = ClientData::Current();
  ASSERT_TRUE(client && client->FriendData && client->FriendData->IsExistSale());
  RunFrames(30);
  EXPECT_TRUE(BalloonShown(QmBalloonKind::MARKETSALE, stall));
  EXPECT_FALSE(BalloonShown(QmBalloonKind::MARKETSOLD, stall)) << "the own sold lots do not count here";

  QmUIPanelFieldBalloon::Get()->OnClick_DefaultBalloonIcon(QmBalloonKind::MARKETSALE, stall);
  QmUIWindowMarketFriend* window = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    window = QmUIWindowMarketFriend::Existing();
    return window && window->IsShowWindow() && !window->ProductItemDatas.empty();
  }, 6000)) << "the friend's stall opens with its rows";
  std::vector<std::pair<eMarketSlotState, std::string>> rows;
  for (const auto& data : window->ProductItemDatas) {
    const auto* row = dynamic_cast<const QmUILayoutMarketFriendSlot::MarketSlotData*>(data.get());
    ASSERT_NE(row, nullptr);
    rows.emplace_back(row->MarketSlotState, row->userMarketSale ? row->userMarketSale->saleId.value_or("") : std::string());
  }
  const std::vector<std::pair<eMarketSlotState, std::string>> expected = {
      {eMarketSlotState::Normal, "sale-juno-1"},
      {eMarketSlotState::IsAlreadySell, "sale-juno-2"},
      {eMarketSlotState::None, ""},
      {eMarketSlotState::None, ""}};
  EXPECT_EQ(rows, expected) << "two lots and the free slots of a four-slot stall";
}

// A box on screen: left, bottom, right, top.
using ScreenRect = std::array<float, 4>;
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}
std::string Show(const ScreenRect& r) {
  return "(" + std::to_string(int(r[0])) + "," + std::to_string(int(r[1])) + ")-(" + std::to_string(int(r[2])) + "," +
         std::to_string(int(r[3])) + ")";
}

// What a renderer covers on the field camera's screen: its bounds' eight corners projected.
ScreenRect DrawnRect(const rt::Renderer& renderer) {
  rt::Camera* camera = QmCamera::FieldCamera();
  const rt::Bounds b = renderer.GetBounds();
  ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (int i = 0; i < 8; ++i) {
    const rt::Vector3 corner{i & 1 ? b.Max().x : b.Min().x, i & 2 ? b.Max().y : b.Min().y, i & 4 ? b.Max().z : b.Min().z};
    const rt::Vector3 at = camera->WorldToScreenPoint(corner);
    r = {std::min(r[0], at.x), std::min(r[1], at.y), std::max(r[2], at.x), std::max(r[3], at.y)};
  }
  return r;
}

// The box on the UI camera's screen of the text a label prints, centred in the label as the
// balloon's labels are.
ScreenRect TextRect(rt::ui::UILabel& label) {
  rt::Camera* ui = QmCamera::UICamera();
  const std::array<rt::Vector3, 4> corners = label.worldCorners();
  const rt::Vector3 a = ui->WorldToScreenPoint(corners[0]), b = ui->WorldToScreenPoint(corners[2]);
  const float scale = std::abs(b.x - a.x) / static_cast<float>(std::max(1, label.width()));
  const rt::Vector2 printed = label.printedSize();
  const float cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2, hw = printed.x * scale / 2, hh = printed.y * scale / 2;
  return {cx - hw, cy - hh, cx + hw, cy + hh};
}

// Juno's home is furnished as a player would: her objects stand on the floor apart from each other
// and from the template's cushion, and none of them stands in front of the cushion on screen.
TEST_F(VisitFieldTest, TheFriendsObjectsStandApartAndLeaveTheHomesCushionInView) {
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  ASSERT_NO_FATAL_FAILURE(VisitJuno());
  RunFrames(10);
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  ASSERT_NE(tiles, nullptr);
  ASSERT_NE(QmCamera::FieldCamera(), nullptr);
  QmFieldObject* cushion = nullptr;
  for (QmFieldObject* object : tiles->FieldStaticObjectList)
    if (object->GetGameObject()->Name() == "Cushion") cushion = object;
  ASSERT_NE(cushion, nullptr) << "the home's template has its cushion";
  const rt::Renderer* cushionDrawn = cushion->GetComponentInChildren<rt::Renderer>(true);
  ASSERT_NE(cushionDrawn, nullptr);
  const ScreenRect under = DrawnRect(*cushionDrawn);

  std::map<std::pair<int32_t, int32_t>, int64_t> taken;
  for (const TileCoord& t : cushion->AreaInfo.GetTileCoords(false)) taken[{t.x, t.y}] = -1;
  ObjectManager* registry = ObjectManager::instance();
  for (QmPlacementObject* placed : registry->furnitures()) {
    ASSERT_TRUE(placed && placed->contextData());
    const int64_t key = placed->contextData()->FieldObject_UniqueKey;
    SCOPED_TRACE(key);
    for (const TileCoord& t : placed->AreaInfo.GetTileCoords(false)) {
      const QmFieldTileInfo* tile = tiles->GetTileInfo(t);
      EXPECT_TRUE(tile && tile->IsRoomFloor()) << t.x << "," << t.y << " is floor";
      const auto [at, fresh] = taken.emplace(std::make_pair(t.x, t.y), key);
      EXPECT_TRUE(fresh) << t.x << "," << t.y << " is taken by " << at->second << " too (-1: the cushion)";
    }
    for (const rt::Renderer* drawn : placed->GetComponentsInChildren<rt::Renderer>(false))
      EXPECT_FALSE(Overlap(DrawnRect(*drawn), under))
          << "drawn over the cushion: " << Show(DrawnRect(*drawn)) << " on " << Show(under);
  }
}

// On arrival the visitor and the host both stand in the home, and the names and titles over them
// can both be read: no text over one lies over a text over the other, wherever on the door the
// arrival's draws put the visitor.
TEST_F(VisitFieldTest, OnArrivalTheVisitorsAndTheHostsNamesBothRead) {
  QmObjectHandler *visitor = nullptr, *host = nullptr;
  ASSERT_NO_FATAL_FAILURE(ArriveAtJunosWithBodies(visitor, host));
  ASSERT_TRUE(RunUntil([&] {
    QmUIWindowBalloonDialog* a = visitor->Titles().BalloonDialog();
    QmUIWindowBalloonDialog* b = host->Titles().BalloonDialog();
    return visitor->CharObj() && host->CharObj() && a && b && a->Label_Name && b->Label_Name &&
           b->Label_Name->text() == "Juno";
  }, 6000)) << "both stand with their names";
  ASSERT_NE(QmCamera::UICamera(), nullptr);
  auto texts = [](QmObjectHandler& who) {
    std::vector<ScreenRect> shown;
    QmUIWindowBalloonDialog* balloon = who.Titles().BalloonDialog();
    for (rt::ui::UILabel* label : {balloon->Label_Name.Get(), balloon->Label_Title.Get()})
      if (label && label->GetGameObject()->ActiveInHierarchy() && !label->text().empty()) shown.push_back(TextRect(*label));
    return shown;
  };
  std::set<std::pair<int32_t, int32_t>> doors;
  for (int arrival = 0; arrival < 16; ++arrival) {
    // The visit's own placing once more: the door tiles are drawn afresh each time.
    if (arrival > 0) QmGlobalUserMgr::SettingRoomCharPosition(QmRequestVisit::kPlayerHomeOption, {0, 0});
    RunFrames(3);  // the balloons follow their characters after the frame's updates
    const TileCoord mine = visitor->CharObj()->MyCoord(), hers = host->CharObj()->MyCoord();
    doors.insert({mine.x, mine.y});
    SCOPED_TRACE(testing::Message() << "visitor on " << mine.x << "," << mine.y << ", host on " << hers.x << ","
                                    << hers.y);
    const std::vector<ScreenRect> over = texts(*visitor), overHer = texts(*host);
    ASSERT_FALSE(over.empty());
    ASSERT_EQ(overHer.size(), 2u) << "Juno's name and her title";
    for (const ScreenRect& a : over)
      for (const ScreenRect& b : overHer) EXPECT_FALSE(Overlap(a, b)) << Show(a) << " over " << Show(b);
  }
  EXPECT_GE(doors.size(), 3u) << "the draws put the visitor on most door tiles";
}

// The own mailbox's new-mail balloon belongs to the own home: it does not float over a friend's
// home, and the way home shows it over the mailbox again.
TEST_F(VisitFieldTest, TheOwnNewMailBalloonStaysHomeDuringAVisit) {
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  const std::set<int64_t> own = PlacedKeys();
  RunFrames(30);
  auto newMailShown = [] { return AnyBalloonShown(QmBalloonKind::MAILBOXNEW); };
  ASSERT_TRUE(newMailShown()) << "the sample post box has new mail";

  ASSERT_NO_FATAL_FAILURE(VisitJuno());
  RunFrames(30);
  EXPECT_FALSE(newMailShown()) << "the own new mail over Juno's home";

  VisitLoadingSeam().Get().GoHome();
  ASSERT_TRUE(RunUntil([&] {
    ObjectManager* registry = ObjectManager::instance();
    return registry && registry->CurFieldType() == FieldType::Dovrel && LoadingDone() && PlacedKeys() == own;
  }));
  RunFrames(30);
  EXPECT_TRUE(newMailShown()) << "home again, the new mail shows again";
}

}  // namespace

// The visitor eats at the host's food table: she steps beside it and the host, who eats along,
// keeps a few tiles away, so neither stands on the other (or on the table) and both names read.
TEST_F(VisitFieldTest, EatingAFriendsFoodPutsTheVisitorBesideTheTableAndTheHostApart) {
  QmObjectHandler *visitor = nullptr, *host = nullptr;
  ASSERT_NO_FATAL_FAILURE(ArriveAtJunosWithBodies(visitor, host));
  ASSERT_TRUE(RunUntil([&] { return visitor->CharObj() && host->CharObj(); }, 6000));
  const int64_t foodKey = ClientKeyOf(7102);
  QmUIPanelFieldBalloon::Get()->OnClick_DefaultBalloonIcon(QmBalloonKind::FRIENDFOOD, foodKey);
  ASSERT_TRUE(RunUntil([] { return !CDVisitInfo::Get()->IsCanEatFoodObject(7102); }, 6000)) << "the meal was answered";
  RunFrames(30);
  const TileCoord mine = visitor->CharObj()->MyCoord(), hers = host->CharObj()->MyCoord();
  SCOPED_TRACE(testing::Message() << "visitor on " << mine.x << "," << mine.y << ", host on " << hers.x << ","
                                  << hers.y);
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  ASSERT_NE(tiles, nullptr);
  for (TileCoord at : {mine, hers}) {
    const QmFieldTileInfo* tile = tiles->GetTileInfo(at);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->IsWalkableChar()) << at.x << "," << at.y << " is a floor tile, not the table's";
  }
  EXPECT_GE(std::max(std::abs(mine.x - hers.x), std::abs(mine.y - hers.y)), 3) << "the host eats apart";
  const rt::Vector3 a = visitor->CharObj()->GetPosition(), b = host->CharObj()->GetPosition();
  EXPECT_FALSE(a.x == b.x && a.y == b.y) << "the two are not drawn one over the other";
}
