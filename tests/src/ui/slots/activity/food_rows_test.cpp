// The food rows of the item information and eater windows: eaters shown as players or NPCs (an
// NPC's number read safely from its id), blocked and invalid players behind the stand-in face,
// profile taps only for visible players, and the NPC invitation row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/home/cd_food_password.h"
#include "context/home/cd_invite_npc.h"
#include "context/profile/cd_profile.h"
#include "network/qm_server_constants.h"
#include "gamedata/world/npc_data.h"
#include "requests/qm_request_plates.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/neighbour_services.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_friends.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_food_eat_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_food_empty_slot.h"
#include "ui/slots/activity/qm_ui_layout_invite_npc_slot.h"

namespace slots_test {
namespace {

using Eater = QmUILayoutFoodEatFriendSlot;
using Invite = QmUILayoutInviteNpcSlot;

const char* kRows = R"(
INSERT INTO NpcData (NpcId, NpcIcon, AtlasType, NpcName_Kor, NpcName_Eng, NpcName_Jpn) VALUES
  (12, 'coin', 1, 'Baker', 'Baker', 'Baker'),
  (3, 'gem', 1, 'Guard', 'Guard', 'Guard'),
  (1234, 'apple', 1, 'Sailor', 'Sailor', 'Sailor');
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, IsLimit, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 'apple', 1, 0, 'Apple', 'Apple', 'Apple'), (7, 0, 'gem', 1, 1, 'Rare', 'Rare', 'Rare'),
  (40, 0, 'coin', 1, 0, 'Pie', 'Pie', 'Pie');
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn, SmallIcon, LargeIcon, AtlasType) VALUES
  (0, 'Gold', 'Gold', 'Gold', 'coin', 'coin', 1), (1, 'Gems', 'Gems', 'Gems', 'gem', 'gem', 1),
  (2, 'Hearts', 'Hearts', 'Hearts', 'white', 'white', 1);
)";

bool Queued(const char* name) {
  // With no task object or no request group the answer is false. An EXPECT_FALSE alone therefore
  // does not show that a queue exists; the tests pair it with an EXPECT_TRUE where a request is
  // due.
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  return group && group->IsHaveSameRequestName(name);
}

// Only the two block questions matter to these rows; the remaining answers are fixed values that
// satisfy the interface. The ids are compared at each call, so a test can change blocked or
// blocker while a row is showing and then redraw it.
class BlockRules : public IQmFriendRules {
 public:
  bool IsLiveKind() override { return true; }
  rt::DateTime PacketRecvServerTime() override { return rt::DateTime::UtcNow(); }
  int TOLLO_INVITE_WAIT_TIME_DAY() override { return 7; }
  std::optional<std::string> EtcData(int, const std::string&) override { return std::nullopt; }
  // The map is handed out by reference, so it has to be a member that lives as long as the rules.
  InviteMap& InviteInfos() override { return invites; }
  std::string UserID() override { return "me"; }
  void SaveInviteInfo() override {}
  void InviteRecordExpired(const std::string&) override {}
  bool IsBlocked(const std::string& id) override { return id == blocked; }
  bool IsBlocker(const std::string& id) override { return id == blocker; }
  InviteMap invites;
  std::string blocked, blocker;
};

// What the plate list hears of its rows: the eater lists they ask for.
struct EaterLists {
  std::vector<std::vector<CDFoodEaterSlot>> eaters;
  // Declared after the vector it fills, so it disconnects before the vector is destroyed. The list
  // is copied into eaters and stays readable after the signal returns.
  rt::ScopedConnection heard{QmUILayoutFoodEmptySlot::OnShowEaters().Connect(
      [this](const std::vector<CDFoodEaterSlot>& list) { eaters.push_back(list); })};
};

struct BoxRecorder : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  // The box is kept by shared ownership, so its Spec can still be read once the tap that opened it
  // is over.
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
};

// The NPCs the invitation rows tell the item info window to invite.
struct InviteRecorder {
  std::vector<int32_t> invited;
  // The ids are kept in the order of the taps, which the invitation test relies on.
  rt::ScopedConnection heard = QmUILayoutInviteNpcSlot::OnInvite().Connect([this](int32_t npcId) { invited.push_back(npcId); });
};

class FoodRowsTest : public ActivityRowsTest {
 protected:
  FoodRowsTest() : ActivityRowsTest(400, 700) {
    // Only NpcData is created here. kRows also fills ItemData and PriceType, which have to exist
    // by the time it runs.
    OpenRows(Quenmar::GameData::DBC_CreateTableSql(Quenmar::GameData::DBC_NpcData::TableInfo()) + kRows);
    // rules and screen are members with initialisers, so they are already built when this body
    // installs them. Each test then changes the same objects that the rows consult.
    FriendRulesSeam().Install(rules);
    UiPresenterSeam().Install(screen);
    // Each text row reads as "text" and its number, so no string table is needed.
    GameStringSeam().Install<QmGameStringSource>([](int row) { return "text " + std::to_string(row); });
    QmImageUrlSettings::SetImageDomain("https://img.test/");
    // The allowed host is the one EaterRecord puts into its profile addresses.
    QmImageUrlSettings::SetAllowedHosts({"img.test"});
  }
  static std::shared_ptr<Eater::SlotData> EaterRecord(const std::string& id, const std::string& nick,
                                                      bool invalid = false) {
    CDFoodEaterSlot eater;
    eater.PlayerID = id;
    eater.PlayerNickName = nick;
    // The address contains the player's id, so a test can tell from the loader alone whose photo a
    // row holds.
    eater.ProfileUrl = "https://img.test/" + id + ".png";
    eater.IsInvalidUser = invalid;
    // The NPC flag comes from the id, as in the cut id "npc.", so a record cannot claim to be an
    // NPC while carrying a player's id.
    eater.IsNpc = IsNpcPlayerId(id);
    // The eater list's messenger test: p3 is a messenger friend.
    return std::make_shared<Eater::SlotData>(eater, [](const std::string& playerId) { return playerId == "p3"; });
  }
  static std::string PhotoUrl(Eater* row) {
    QmUIUrlImageLoader* loader = row->ImageLoader();
    // A row without a loader gives a marker and not an empty text, so a check for "no photo"
    // cannot pass just because the loader is missing.
    return loader ? loader->ProfileImageURL() : std::string("<no loader>");
  }

  std::shared_ptr<BlockRules> rules = std::make_shared<BlockRules>();
  std::shared_ptr<EaterLists> food = std::make_shared<EaterLists>();
  std::shared_ptr<BoxRecorder> screen = std::make_shared<BoxRecorder>();
  std::shared_ptr<InviteRecorder> windows = std::make_shared<InviteRecorder>();
};

TEST(FoodEaterNpcIdTest, TheNumberAfterThePrefixIsReadWholeAndAnythingElseIsNoNpc) {
  // Leading zeros are dropped, so "npc.012" gives 12. The prefix must stand at the very start and
  // digits alone may follow it, which rules out "xnpc.012", "npc.01a" and the sign in "npc.-5".
  // 99999999999 is above the int32 maximum of 2147483647 and gives -1 instead of a wrapped number.
  const struct {
    const char* id;
    int32_t npc;
  } cases[] = {
      {"npc.012", 12}, {"npc.3", 3}, {"npc.1234", 1234},  // four digits are not cut to three
      {"npc.", -1},    {"npc", -1},  {"np", -1},          {"", -1},
      {"xnpc.012", -1}, {"npc.01a", -1}, {"npc.-5", -1},  {"npc.99999999999", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(Eater::NpcIdOf(c.id), c.npc) << c.id;
}

TEST_F(FoodRowsTest, EatersShowAsNpcsStandInsOrPlayersAndOnlyVisiblePlayersOpenAProfile) {
  // The two directions of a block are set on different players, so each is shown to hide the face
  // by itself.
  rules->blocked = "p2";
  rules->blocker = "p5";
  Eater* tpl = LoadRow<Eater>("FoodEatFriendSlot");
  ASSERT_TRUE(tpl);
  struct Case {
    std::shared_ptr<Eater::SlotData> rec;
    bool npcFace;
    std::string face, name;
    bool photo, messenger;
  };
  const std::vector<Case> cases = {
      {EaterRecord("npc.012", "ignored"), true, "coin", "Baker", false, false},
      {EaterRecord("npc.1234", ""), true, "apple", "Sailor", false, false},
      {EaterRecord("npc.", ""), true, "gem", "", false, false},  // a cut NPC id shows no one
      {EaterRecord("p2", "[b]Blocked"), true, "gem", "[b]Blocked", false, false},
      {EaterRecord("p5", "Blocks me"), true, "gem", "Blocks me", false, false},
      {EaterRecord("p4", "Gone", true), true, "gem", "Gone", false, false},
      {EaterRecord("p3", "Pal"), false, "", "Pal", true, true},
      {EaterRecord("p6", "Stranger"), false, "", "Stranger", true, false},
  };
  Records records;
  // The records are listed in the order of the cases, so index i below means the same eater in
  // both.
  for (const Case& c : cases) records.push_back(c.rec);
  List(tpl, records);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.rec->PlayerID);
    Eater* row = Nth<Eater>(i);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->playerID(), c.rec->PlayerID);
    EXPECT_EQ(Shown(row->NpcImageSprite.Get()), c.npcFace);
    // For the cut id only the sprite's visibility is checked, not which face it has.
    if (c.npcFace && c.rec->PlayerID != "npc.") {
      EXPECT_EQ(row->NpcImageSprite->spriteName(), c.face);
    }
    EXPECT_EQ(row->m_friendNameLabel->text(), rt::ui::UIText::EscapeSymbols(c.name));
    // A visible player's loader must hold an address with that player's id; for NPCs and hidden
    // players the id must not appear in it.
    EXPECT_EQ(PhotoUrl(row).find(c.rec->PlayerID) != std::string::npos, c.photo) << PhotoUrl(row);
    EXPECT_EQ(Shown(row->m_ToLloFriendWidget.Get()), c.messenger);
  }
  // The comparison in the loop would also pass if EscapeSymbols returned its input unchanged, so
  // this confirms that the bracketed name really was altered.
  EXPECT_NE(Nth<Eater>(3)->m_friendNameLabel->text(), "[b]Blocked")
      << "a player's nickname is escaped before the label's markup";
  // Taps on the NPC and hidden players ask for nothing; a visible player's profile is asked for.
  for (size_t i : {0u, 3u, 4u, 5u}) {
    TapOn(Nth<Eater>(i)->GetGameObject()->FindChild("Bg")->GetComponent<rt::ui::UISprite>());
    EXPECT_FALSE(Queued("_GetUserProfile")) << cases[i].rec->PlayerID;
  }
  TapOn(Nth<Eater>(6)->GetGameObject()->FindChild("Bg")->GetComponent<rt::ui::UISprite>());
  EXPECT_TRUE(Queued("_GetUserProfile"));
}

TEST_F(FoodRowsTest, ABlockRedrawsTheRowAndAPooledRowKeepsNothingOfItsLastEater) {
  Eater* tpl = LoadRow<Eater>("FoodEatFriendSlot");
  List(tpl, {EaterRecord("p3", "Pal")});
  Eater* row = Nth<Eater>(0);
  ASSERT_TRUE(row);
  EXPECT_FALSE(PhotoUrl(row).empty());
  rules->blocked = "p3";
  row->UpdateSlotState();
  EXPECT_TRUE(Shown(row->NpcImageSprite.Get()));
  EXPECT_EQ(row->NpcImageSprite->spriteName(), "gem");
  EXPECT_EQ(PhotoUrl(row), "");
  EXPECT_FALSE(Shown(row->m_ToLloFriendWidget.Get()));
  // The block is lifted so that the refills below are judged by their records alone.
  rules->blocked.clear();

  // The same pooled row for an NPC, then a player, then a record of another row.
  List(tpl, {EaterRecord("npc.012", "")});
  ASSERT_EQ(Nth<Eater>(0), row);
  EXPECT_EQ(row->m_friendNameLabel->text(), "Baker");
  List(tpl, {EaterRecord("p6", "Stranger")});
  ASSERT_EQ(Nth<Eater>(0), row);
  // The row had just shown the Baker, so the NPC sprite has to be hidden again for a player.
  EXPECT_FALSE(Shown(row->NpcImageSprite.Get()));
  EXPECT_EQ(row->m_friendNameLabel->text(), "Stranger");
  // An invitation record is of another type, so the row binds no eater and drops its id, name and
  // photo.
  List(tpl, {std::make_shared<Invite::NpcSlotData>(std::make_shared<CDInviteNPCSlot>())});
  ASSERT_EQ(Nth<Eater>(0), row);
  EXPECT_EQ(row->playerID(), "");
  EXPECT_EQ(row->m_friendNameLabel->text(), "");
  EXPECT_EQ(PhotoUrl(row), "");
  TapOn(row->GetGameObject()->FindChild("Bg")->GetComponent<rt::ui::UISprite>());
  EXPECT_FALSE(Queued("_GetUserProfile"));
  // The row holds no photo at this point; the call must cope with having nothing to release.
  row->ReleaseLoadedTexture();
}

TEST_F(FoodRowsTest, AnInvitableNpcShowsItsFaceAndGroupedLevelAndATapInvitesIt) {
  Invite* tpl = LoadRow<Invite>("InviteNpcSlot");
  ASSERT_TRUE(tpl);
  auto baker = std::make_shared<CDInviteNPCSlot>();
  baker->SetNpcId(12);
  baker->SetNpcIcon(std::string("coin"));
  baker->SetGFLevel(1200);
  auto guard = std::make_shared<CDInviteNPCSlot>();
  guard->SetNpcId(3);
  guard->SetNpcIcon(std::string("gem"));
  guard->SetGFLevel(7);
  List(tpl, {std::make_shared<Invite::NpcSlotData>(baker), std::make_shared<Invite::NpcSlotData>(guard)}, 2);
  Invite* first = Nth<Invite>(0);
  Invite* second = Nth<Invite>(1);
  ASSERT_TRUE(first && second);
  // Levels are grouped by thousands: 1200 becomes "1,200", while 7 stays as it is.
  EXPECT_EQ(first->m_NpcGFLevel->text(), "1,200");
  EXPECT_EQ(first->m_NpcIconSprite->spriteName(), "coin");
  EXPECT_EQ(second->m_NpcGFLevel->text(), "7");
  // The second row is tapped first, so the expected order 3, 12 shows that each row sends its own
  // NPC and not its position in the list.
  TapOn(second->GetGameObject()->FindChild("Bg")->GetComponent<rt::ui::UISprite>());
  TapOn(first->GetGameObject()->FindChild("Bg")->GetComponent<rt::ui::UISprite>());
  EXPECT_EQ(windows->invited, (std::vector<int32_t>{3, 12}));

  // A pooled row given an eater record binds no NPC: it shows no level and a tap invites nobody.
  List(tpl, {EaterRecord("p6", "Stranger")});
  Invite* row = Nth<Invite>(0);
  // Two rows went back to the pool and one is needed, so either may come out; both have held an
  // NPC, which makes the check valid for each.
  ASSERT_TRUE(row == first || row == second);
  EXPECT_EQ(row->m_NpcGFLevel->text(), "");
  // The two earlier invitations are dropped, so that anything found after the tap comes from the
  // refilled row.
  windows->invited.clear();
  TapOn(row->GetGameObject()->FindChild("Bg")->GetComponent<rt::ui::UISprite>());
  EXPECT_TRUE(windows->invited.empty());
}

// A bonus is either an item or an amount of a price type, and the unused half is filled with
// neutral values. Bonus(1, 2, -1, 0) is two apples, where -1 stands for no price type; Bonus(0, 0,
// 0, 500) is 500 gold.
std::shared_ptr<CDFoodEmptyBonusSlot> Bonus(int32_t item, int32_t count, int32_t priceType, int32_t value) {
  auto b = std::make_shared<CDFoodEmptyBonusSlot>();
  b->SetItemID(item);
  b->SetItemCount(count);
  b->SetPriceType(priceType);
  b->SetPriceValue(value);
  return b;
}

std::shared_ptr<QmUILayoutFoodEmptySlot::SlotData> Plate(int64_t key, std::vector<std::shared_ptr<CDFoodEmptyBonusSlot>> bonuses,
                                                         bool wrongPosition = false) {
  auto food = std::make_shared<CDFieldObject>();
  food->FieldObject_UniqueKey = key;
  food->Item_ID = 40;
  food->SetIsWrongPosition(wrongPosition);
  // This makes "npc.012" the plate's eater, the id that the eater button's list is later expected
  // to contain.
  food->SetFoodInfo("npc.012", "", "", 0);
  CDFoodEmptySlot entry(food);
  // The key is set on the food and again on the entry, so the row and the put-away request can be
  // checked against the same number.
  entry.fieldObjectUniqueKey = key;
  entry.bonusSlotList = std::move(bonuses);
  return std::make_shared<QmUILayoutFoodEmptySlot::SlotData>(std::move(entry));
}

using Empty = QmUILayoutFoodEmptySlot;
using Kind = Quenmar::GameData::Ref_RewardType;

TEST_F(FoodRowsTest, APlateFillsOneBonusWidgetPerEntryAndEmptiesTheRestAlsoWhenReused) {
  Empty* tpl = LoadRow<Empty>("FoodEmptySlot");
  ASSERT_TRUE(tpl);
  List(tpl, {Plate(91, {Bonus(1, 2, -1, 0), Bonus(0, 0, 0, 500), Bonus(0, 0, 2, 30)})});
  Empty* row = Nth<Empty>(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->fieldObjectUniqueKey(), 91);
  // The template has five bonus widgets. The plate brings three bonuses, so the last two must be
  // left without a tooltip.
  ASSERT_EQ(row->m_emptyBonusSlots.size(), 5u);
  const std::vector<std::string> tips = {"Apple", "Gold", "Hearts", "", ""};
  for (size_t i = 0; i < tips.size(); ++i) EXPECT_EQ(row->m_emptyBonusSlots[i]->ToolTipText, tips[i]) << i;
  // There is one reward entry per bonus and not per widget: three here, although five widgets
  // exist.
  ASSERT_EQ(row->m_rewardActionInfos.size(), 3u);
  const Kind kinds[] = {Kind::ITEM, Kind::GOLD, Kind::HEART};
  const int32_t amounts[] = {2, 500, 30};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(row->m_rewardActionInfos[i].rewardType, kinds[i]) << i;
    EXPECT_EQ(row->m_rewardActionInfos[i].itemAmount, amounts[i]) << i;
    // The fly-out starts at the icon of the widget with the same index, so both lists have to stay
    // in the same order.
    EXPECT_EQ(row->m_rewardActionInfos[i].Obj_position.Get(),
              row->m_emptyBonusSlots[i]->m_ItemIconSprite->GetGameObject()) << "flies from its own widget";
  }
  // The same pooled row for a plate of one cash bonus: nothing of the first plate is left.
  List(tpl, {Plate(92, {Bonus(0, 0, 1, 5)})});
  ASSERT_EQ(Nth<Empty>(0), row);
  EXPECT_EQ(row->fieldObjectUniqueKey(), 92);
  ASSERT_EQ(row->m_rewardActionInfos.size(), 1u);
  EXPECT_EQ(row->m_rewardActionInfos[0].rewardType, Kind::CASH);
  EXPECT_EQ(row->m_emptyBonusSlots[0]->ToolTipText, "Gems");
  for (size_t i = 1; i < 5; ++i) EXPECT_EQ(row->m_emptyBonusSlots[i]->ToolTipText, "") << i;

  // Given a record of another row it holds no plate: put-away sends nothing, no bonus is left.
  List(tpl, {EaterRecord("p6", "Stranger")});
  ASSERT_EQ(Nth<Empty>(0), row);
  EXPECT_EQ(row->fieldObjectUniqueKey(), 0);
  EXPECT_TRUE(row->m_rewardActionInfos.empty());
  EXPECT_EQ(row->m_emptyBonusSlots[0]->ToolTipText, "");
  // With no plate bound the key is 0, and the tap must not send a put-away for it.
  TapOn(row->GetGameObject()->FindChild("Clean")->GetComponent<rt::ui::UISprite>());
  EXPECT_FALSE(Queued("QmRequest.PutAwayEmptyPlateList"));
}

TEST_F(FoodRowsTest, BonusesFlyOnlyWhatTheWalletCapsAndTheInventoryStillTake) {
  // The caps are low so that they can be reached with small numbers: 10000 gold and 100 hearts.
  QmServerConstants::Get()->SetUSER_GOLD_MAX(10000);
  QmServerConstants::Get()->SetUSER_HEART_MAX(100);
  Empty* tpl = LoadRow<Empty>("FoodEmptySlot");
  // In order: 500 gold, one limited item, 30 hearts, a gold bonus of 0 and three apples. The
  // limited item and the zero bonus stand in the middle to show that neither stops those after
  // them.
  List(tpl, {Plate(93, {Bonus(0, 0, 0, 500), Bonus(7, 1, -1, 0), Bonus(0, 0, 2, 30), Bonus(0, 0, 0, 0), Bonus(1, 3, -1, 0)})});
  Empty* row = Nth<Empty>(0);
  ASSERT_TRUE(row);
  struct Case {
    const char* name;
    int64_t gold;
    int32_t heart;
    int64_t goldShown;
    bool goldFlies;
  };
  // The amount is the smaller of the bonus and the room left. At 9900 gold there is room for 10000
  // - 9900 = 100, so 100 of the 500 fly; at 10000 there is no room and nothing flies.
  const Case cases[] = {
      {"room for all of it", 0, 0, 500, true},
      {"100 under the cap", 9900, 0, 100, true},
      {"at the cap", 10000, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The wallet changes without listing the plate again, so each plan has to read the current
    // gold and hearts.
    User().Profile->SetGold(c.gold);
    User().Profile->SetHeart(c.heart);
    const auto plan = row->PlanRewardFlyOuts();
    // The gold bonus of 0 has no entry, whereas the 500 gold at a full wallet keeps its entry with
    // amount 0 and flies false. The apples, fifth on the plate, are therefore plan[3].
    ASSERT_EQ(plan.size(), 4u) << "the bonus without an amount is skipped";
    EXPECT_EQ(plan[0].kind, Kind::GOLD);
    EXPECT_EQ(plan[0].amount, c.goldShown);
    EXPECT_EQ(plan[0].flies, c.goldFlies);
    EXPECT_EQ(plan[1].kind, Kind::ITEM);
    EXPECT_FALSE(plan[1].flies) << "a limited item over its limit flies nothing";
    EXPECT_EQ(plan[2].kind, Kind::HEART);
    EXPECT_TRUE(plan[2].flies);
    EXPECT_EQ(plan[2].amount, 30);
    EXPECT_EQ(plan[3].itemId, 1);
    EXPECT_TRUE(plan[3].flies) << "the other bonuses still fly";
  }
  User().Profile->SetHeart(90);
  // With 90 of 100 hearts held, only 10 of the 30 fit.
  EXPECT_EQ(row->PlanRewardFlyOuts()[2].amount, 10);
  row->PlayRewardAction();  // without the fly-out panel nothing is drawn and the HUD is not frozen
}

TEST_F(FoodRowsTest, PutAwayOfAMisplacedPlateOnlyTellsAndTheEaterButtonListsThePlatesEaters) {
  Empty* tpl = LoadRow<Empty>("FoodEmptySlot");
  List(tpl, {Plate(94, {}, true), Plate(95, {})});
  Empty* misplaced = Nth<Empty>(0);
  Empty* placed = Nth<Empty>(1);
  ASSERT_TRUE(misplaced && placed);
  // The key is a static that outlives a test, so it is cleared first; the 95 found below can then
  // only come from the tap on the placed plate.
  QmRequestPlates::ResPutAwayEmptyPlate_UniqueKey = 0;
  TapOn(misplaced->GetGameObject()->FindChild("Clean")->GetComponent<rt::ui::UISprite>());
  ASSERT_EQ(screen->boxes.size(), 1u);
  EXPECT_EQ(screen->boxes[0]->Spec().source, QmMsgBoxSource::MessageBox) << "the box of the food's position check";
  EXPECT_EQ(screen->boxes[0]->Spec().textId, 7228);
  // The misplaced plate is tapped first, while the queue holds no put-away, so its refusal can be
  // told apart from the request that the placed plate sends.
  EXPECT_FALSE(Queued("QmRequest.PutAwayEmptyPlateList"));
  TapOn(placed->GetGameObject()->FindChild("Clean")->GetComponent<rt::ui::UISprite>());
  EXPECT_TRUE(Queued("QmRequest.PutAwayEmptyPlateList"));
  EXPECT_EQ(QmRequestPlates::ResPutAwayEmptyPlate_UniqueKey, 95);
  // The count is still one: the placed plate sent its request without opening a box.
  EXPECT_EQ(screen->boxes.size(), 1u);
  TapOn(placed->GetGameObject()->FindChild("Eaters")->GetComponent<rt::ui::UISprite>());
  ASSERT_EQ(food->eaters.size(), 1u);
  ASSERT_EQ(food->eaters[0].size(), 1u);
  // The button passes on the eaters of the plate it belongs to, here the single NPC that Plate
  // wrote into the food.
  EXPECT_EQ(food->eaters[0][0].PlayerID, "npc.012");
}

}  // namespace
}  // namespace slots_test
