// The expedition count-reward and ranking popups: the count rows' states through a season, a
// count reward taken from its row (the server's wallet and record stored, the reward flown from
// the row), the ranking list in rank order whatever the reply's order, the player's rank line,
// the tabs, the season clock with its hour of waiting, and the ranking reward's button.

#include "farming_windows_fixture.h"
#include "printed_text.h"
#include "expedition_fly_outs.h"

#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/level/cd_level_info.h"
#include "context/timer/cd_timer.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/quest_messages.h"
#include "network/qm_network.h"
#include "requests/qm_request_expedition.h"
#include "runtime/base/clock.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_explore_count_reward_slot.h"
#include "ui/slots/activity/qm_ui_layout_explore_ranking_info_slot.h"
#include "ui/slots/activity/qm_ui_layout_explore_reward_info_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_count_reward.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_ranking.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_result.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

using CountPopup = QmUIWindowExploreCountRewardPopup;
using State = CountPopup::Reward_State;
using Ranking = QmUIWindowExploreRankingPopup;

// Season 7 count rewards at 10 (two map pieces), 30 (100 gold) and 50 expeditions; ranking
// rewards: 31 the top three (500 gold and a lamp), 33 the top tenth; 11 a clear reward. The
// voyage has a count reward at 10 and a ranking reward 62.
constexpr const char* kPopupTables =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, Name_Jpn) VALUES (600, 100, 0, 'gold bag'),"
    " (601, 2, 0, 'lamp'), (602, 1, 0, 'map piece');"
    "INSERT INTO HabSeasonReward (Id, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds,"
    " GetItemCount, GetItemRate, Desc) VALUES (53, 7, 1, 50, 0, '602', '5', NULL, 'fifty'),"
    " (51, 7, 1, 10, 0, '602', '2', NULL, 'ten'), (52, 7, 1, 30, 0, '600', '100', NULL, 'thirty'),"
    " (31, 7, 3, 1, 3, '600|601', '500|1', NULL, 'top three'), (33, 7, 4, 0, 10, '602', '1', NULL, 'top tenth'),"
    " (11, 7, 0, -2000, 1000, '602', '1', '10000', 'clear'), (54, 8, 1, 5, 0, '602', '1', NULL, 'other season');"
    "INSERT INTO VoySeasonReward (RewardId, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds,"
    " GetItemCount, GetItemRate, Desc_Jpn) VALUES (61, 7, 1, 10, 0, '602', '1', NULL, 'ten voyages'),"
    " (62, 7, 3, 1, 3, '602', '1', NULL, 'top crews');"
    "INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1657, 'k', 'e', 'th'),"
    " (2080, 'k', 'e', 'season over'), (2085, 'k', 'e', 'unranked');";

// Each test sets the season and the player's record in the contexts, opens a popup directly or by
// handing a reply to the QmRequestExpedition handler, and then reads the window's state. Nothing
// is sent: requests are only looked for in the task queue, and the replies are built by hand.
// Every test starts in season 7 with ten days left, no runs and no rewards taken, on a clock that
// moves only through Advance.
class RewardPopupsTest : public FarmingWindowsTest {
 protected:
  RewardPopupsTest() : FarmingWindowsTest(true, kPopupTables) {
    // Equal receive times and a zero gap make the server's time start at kNow, the moment the
    // season times are counted from.
    QmNetwork::PacketRecvServerTime = kNow;
    QmNetwork::PacketRecvClientTime = kNow;
    QmNetwork::PacketRecvTimeGap = {};
    QmWireWindowsExpedition();
    SetSeason(10 * 86400.0);
    SetRecord(0, 0);
  }
  // The gap is a static of QmNetwork and would outlive the test, so it is put back to zero here.
  ~RewardPopupsTest() override { QmNetwork::PacketRecvTimeGap = {}; }

  // Offsets count from the fixed kNow and not from the moving clock, so Ms gives the same result
  // before and after Advance. A negative offset lies in the past: Ms(-86400) is noon of 30 April
  // 2026.
  static int64_t Ms(double seconds) { return (kNow + rt::TimeSpan::FromSeconds(seconds)).ToUnixTimeMilliseconds(); }
  // Season 7, begun a day ago, ending in `endIn` seconds; its reward period ends `rewardIn` later.
  void SetSeason(double endIn, double rewardIn = 86400.0) {
    auto s = std::make_shared<GmHabSeasonRecord>();
    s->seasonId = 7;
    s->startTime = Ms(-86400);
    s->endTime = Ms(endIn);
    // The reward period is counted from the season's end. With the default day, an end of -600
    // leaves rewards open for another 85800 seconds, while an end two days ago puts the reward end
    // one day ago, so that period is over too.
    s->rewardEndTime = Ms(endIn + rewardIn);
    CDAirBalloon::Get()->SetGMHabSeasonRecord(s);
    // The voyage gets the same season id and times, so one call puts both features in the same
    // phase.
    auto v = std::make_shared<GmVoySeasonRecord>();
    v->seasonId = 7;
    v->startTime = s->startTime;
    v->endTime = s->endTime;
    v->rewardEndTime = s->rewardEndTime;
    CDVoyage::Get()->SetGMVoySeasonRecord(v);
  }
  // Builds a record without storing it, so it can also travel inside a reply. `taken` is the run
  // count of the last reward taken, not its table id: taking reward 51, which stands at 10 runs,
  // gives 10.
  static std::shared_ptr<UserHabSeasonRecord> Record(int32_t taken, int32_t ecount, int64_t epoint = 0,
                                                     bool rankTaken = false) {
    auto r = std::make_shared<UserHabSeasonRecord>();
    r->seasonId = 7;
    r->countRewardPoint = taken;
    r->ecount = ecount;
    r->epoint = epoint;
    r->isTakeRankReward = rankTaken;
    return r;
  }
  // This changes the context only. A popup that is already open needs a reply, CountRewardTaken or
  // UpdateSeasonState before it shows the new record.
  void SetRecord(int32_t taken, int32_t ecount, int64_t epoint = 0, bool rankTaken = false) {
    CDAirBalloon::Get()->SetHabSeasonRecord(Record(taken, ecount, epoint, rankTaken));
  }
  // The device clock, the frame clock and the timers move on together.
  void Advance(double seconds) {
    // The span is cut into twenty equal frames, so Advance(60) moves three seconds a frame. In
    // each one the clock moves first, so that the windows and then the timers see the new time.
    constexpr int kFrames = 20;
    for (int i = 0; i < kFrames; ++i) {
      clock_->Set(clock_->UtcNow() + rt::TimeSpan::FromSeconds(seconds / kFrames));
      h.Step(1, seconds / kFrames);
      CDTimer::UpdateTimers();
    }
  }
  static void ClearQueue() {
    // Emptying the queue lets a later Queued check see only what was asked after this point.
    if (QmTask* task = QmTask::Get()) task->RequestTaskGroup()->Clear();
  }
  // The air-balloon count-reward popup as the air-balloon window opens it for its state row.
  CountPopup* OpenCount() {
    if (CountPopup* w = QmUIMode::WindowExploreCountReward()) w->OnShowWindow();
    h.Step(5);
    CountPopup* w = QmUIMode::WindowExploreCountReward();
    // An EXPECT is used because an ASSERT cannot stand in a function that returns a value. The
    // window may therefore be null or hidden here, and callers check the pointer themselves.
    EXPECT_TRUE(w && w->IsShowWindow());
    return w;
  }
  // With 12 runs and nothing taken, the shown popup after its first row asked for its reward.
  CountPopup* AskFirstCountReward() {
    // Twelve runs reach the reward at 10 but not those at 30 and 50, so only the first row can be
    // received.
    SetRecord(0, 12);
    CountPopup* w = OpenCount();
    if (!w) return nullptr;
    auto rows = w->m_scrollView->FindDrawItems<QmUILayoutExploreCountRewardSlot>(true, false);
    // Of the reward table only rows 51, 52 and 53 belong here: the ranking and clear rows have
    // other criteria, and row 54 is of season 8.
    EXPECT_EQ(rows.size(), 3u);
    if (rows.empty()) return nullptr;
    rows.front()->OnButton_Receive();
    EXPECT_TRUE(Queued("QmRequest._ReceiveSeasonReward"));
    EXPECT_NE(w->slot(), nullptr) << "the row's item slot is where the reward flies from";
    // The request is dropped once it has been seen, as the test supplies the outcome itself.
    ClearQueue();
    return w;
  }
  static std::shared_ptr<RankedUserInfo> Ranked(int64_t rank, const char* name) {
    auto u = std::make_shared<RankedUserInfo>();
    u->rank = rank;
    u->nickname = std::string(name);
    // Points fall as the rank number grows, 999 for rank 1 and 998 for rank 2, so the order by
    // points and the order by rank agree.
    u->epoint = 1000 - rank;
    return u;
  }
  // The ranking reply of the air balloon, with players ranked in that order.
  Ranking* OpenRanking(std::vector<int64_t> ranks, int32_t rewardId, int64_t myRank) {
    // The popup is opened by the reply handler itself, so this covers the way from the reply to
    // the shown window. `rewardId` need not exist in the table, which the tests use for a player
    // whose rank earns no row.
    GetHabEPointRankRes res;
    res.habSeasonRewardId = rewardId;
    res.myRank = myRank;
    res.total = 100;
    // The list is made present even when `ranks` is empty, so an empty ranking differs from a
    // reply with no list at all.
    res.rankers.emplace();
    for (int64_t r : ranks) res.rankers->push_back(Ranked(r, ("player" + std::to_string(r)).c_str()));
    QmRequestExpedition::Res_GetHabEPointRank(Ref_CmdResult::SUCCESS, res);
    h.Step(5);
    Ranking* w = QmUIMode::WindowExploreRankingPopup();
    EXPECT_TRUE(w && w->IsShowWindow());
    return w;
  }
  // A missing object counts as inactive, so an expectation of false also holds for a reference
  // that is not set.
  static bool Active(const rt::Ref<rt::GameObject>& go) { return go && go->ActiveInHierarchy(); }
  // The lower left and upper right corners of what `widget` draws, in the window's own space; a
  // label's box is its printed text, not its rectangle.
  using Box = std::pair<rt::Vector3, rt::Vector3>;
  static Box BoxIn(QmUIWindow* window, rt::ui::UIWidget* widget) {
    // Both corners go through the window's own transform, so boxes of widgets at different depths
    // of the window can be compared directly.
    rt::Transform* root = window->GetTransform();
    const auto c = widget->worldCorners();
    Box b{root->InverseTransformPoint(c[0]), root->InverseTransformPoint(c[2])};
    if (auto* label = dynamic_cast<rt::ui::UILabel*>(widget)) {
      // The printed size is in the label's units and the box in the window's, so their ratio is
      // taken from the width. A label 200 wide that spans 100 in the window has scale 0.5, and a
      // text printed 80 wide covers 40.
      const float scale = (b.second.x - b.first.x) / static_cast<float>(label->width());
      const rt::Vector2 size = label->printedSize() * scale;
      const float midY = (b.first.y + b.second.y) / 2;
      // The text starts at the left edge, ends at the right edge, or is centred for all other
      // pivots. In a box from 0 to 100, a text 40 wide starts at 0, 60 or 30.
      const float left = label->pivot() == rt::ui::UIWidget::Pivot::Left ? b.first.x
                         : label->pivot() == rt::ui::UIWidget::Pivot::Right ? b.second.x - size.x
                                                                            : (b.first.x + b.second.x - size.x) / 2;
      // Vertically the text is taken as centred in the label's rectangle whatever the pivot.
      b = {{left, midY - size.y / 2, 0}, {left + size.x, midY + size.y / 2, 0}};
    }
    return b;
  }

  // A fixed moment makes the times printed by the popups the same on every run.
  static inline const rt::DateTime kNow = rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc);
  // Members are built in the order they are declared, so the clock must stand before scoped_,
  // which takes it. Both are ready before the constructor's body sets the first season.
  std::shared_ptr<rt::ManualClock> clock_ = std::make_shared<rt::ManualClock>(kNow);
  rt::ScopedClock scoped_{clock_};
  // Values add up over the whole test, so an unchanged list after a second reward means nothing
  // more flew.
  ExpeditionFlyOuts flyOuts_;
};

TEST_F(RewardPopupsTest, CountRowsFollowTheRewardsTakenTheRunsDoneAndTheRewardPeriod) {
  struct Case {
    const char* name;
    int32_t taken, ecount;
    bool periodOver;
    std::vector<State> states;
  };
  // Reaching a count exactly is enough: 30 runs with 10 taken open the second row. Once the reward
  // period is over, a partly taken season shows even its taken row as disabled, while a fully
  // taken one stays Received. A taken count with no row of its own, such as 20, makes all rows
  // read Received.
  const std::vector<Case> cases{
      {"nothing taken, 12 runs", 0, 12, false, {State::isAbleReceive, State::disable, State::disable}},
      {"nothing taken, 5 runs", 0, 5, false, {State::disable, State::disable, State::disable}},
      {"10 taken, 12 runs", 10, 12, false, {State::Received, State::disable, State::disable}},
      {"10 taken, 30 runs", 10, 30, false, {State::Received, State::isAbleReceive, State::disable}},
      {"50 taken", 50, 60, false, {State::Received, State::Received, State::Received}},
      {"period over, 10 taken", 10, 30, true, {State::disable, State::disable, State::disable}},
      {"period over, 50 taken", 50, 60, true, {State::Received, State::Received, State::Received}},
      {"a taken count the table lacks", 20, 60, false, {State::Received, State::Received, State::Received}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An end two days back plus the default day of rewards puts the reward end one day in the
    // past, which is what closes the period.
    SetSeason(c.periodOver ? -2 * 86400.0 : 10 * 86400.0);
    SetRecord(c.taken, c.ecount);
    CountPopup* w = OpenCount();
    ASSERT_NE(w, nullptr);
    // The table stores the counts as 50, 10, 30, so this comparison also checks that the popup
    // sorts them.
    EXPECT_EQ(w->states(), c.states);
    // One row each, in reward order; only a receivable row offers its button.
    std::vector<bool> buttons;
    for (auto* row : w->m_scrollView->FindDrawItems<QmUILayoutExploreCountRewardSlot>(true, false))
      buttons.push_back(row->m_btnReceive && row->m_btnReceive->ActiveSelf());
    std::vector<bool> want;
    for (State s : c.states) want.push_back(s == State::isAbleReceive);
    EXPECT_EQ(buttons, want);
    // The popup is closed after each case so that the next one opens afresh on the new season and
    // record.
    w->OnButton_Confirm();
    h.Step(5);
    EXPECT_FALSE(w->IsShowWindow());
  }
}

TEST_F(RewardPopupsTest, ACountRewardIsAskedFromItsRowAndTheReplyStoredAndFlownFromIt) {
  CountPopup* w = AskFirstCountReward();
  ASSERT_NE(w, nullptr);

  GiveHabSeasonRewardRes res;
  res.habSeasonRewardId = 51;
  res.money = std::make_shared<UserMoney>();
  res.money->gold = 1000;
  // The reply's record says 10 taken, and it is this record, not the reward's id, that turns the
  // first row to Received.
  res.userHabSeasonRecord = Record(10, 12);
  QmRequestExpedition::Res_ReceiveSeasonReward(Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(CDAirBalloon::Get()->countRewardPoint(), 10);
  EXPECT_EQ(w->states(), (std::vector<State>{State::Received, State::disable, State::disable}));
  EXPECT_FALSE(QmUIMode::WindowExploreResultPopup()->IsShowWindow()) << "a count reward shows no result popup";
  // The flight is held in a batch, so the batches must run and frames pass before the fly-outs can
  // be read.
  RunBatches();
  h.Step(2);
  // The value flown is the item count of reward 51, two map pieces.
  EXPECT_EQ(flyOuts_.Values(), (std::vector<int64_t>{2}));

  // A reward this client's table lacks is still the server's: its wallet and record are kept.
  res.habSeasonRewardId = 99;
  res.money->gold = 1700;
  res.userHabSeasonRecord = Record(30, 31);
  QmRequestExpedition::Res_ReceiveSeasonReward(Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(User().Profile->Gold(), 1700);
  EXPECT_EQ(CDAirBalloon::Get()->countRewardPoint(), 30);

  // A refused reply changes nothing.
  res.money->gold = 9000;
  // The refused reply is filled in like a good one, with 9000 gold, so only the command result
  // tells the two apart.
  QmRequestExpedition::Res_ReceiveSeasonReward(Ref_CmdResult::NOT_ENOUGH_STORAGE, res);
  EXPECT_EQ(User().Profile->Gold(), 1700);
}

// The taken reward flies from the row of a shown popup only; a hidden one hears nothing.
TEST_F(RewardPopupsTest, ATakenCountRewardReachesThePopupOnlyWhileShown) {
  CountPopup* w = AskFirstCountReward();
  ASSERT_NE(w, nullptr);
  auto money = std::make_shared<UserMoney>();
  // CountRewardTaken carries just the reward's id and the wallet, so the record has to be in place
  // before the call for the rows to show the new state.
  SetRecord(10, 12);
  // The context is told directly, past the reply handler, so that what the popup hears is tested
  // by itself.
  CDAirBalloon::Get()->CountRewardTaken(51, money);
  EXPECT_EQ(w->states(), (std::vector<State>{State::Received, State::disable, State::disable}));
  RunBatches();
  h.Step(2);
  EXPECT_EQ(flyOuts_.Values(), (std::vector<int64_t>{2}));

  w->OnButton_Confirm();
  h.Step(5);
  ASSERT_FALSE(w->IsShowWindow());
  // With 30 taken, a popup that still listened would show its second row as Received too. The
  // check at the end expects the states from before the closing.
  SetRecord(30, 31);
  CDAirBalloon::Get()->CountRewardTaken(51, money);
  RunBatches();
  h.Step(2);
  EXPECT_EQ(flyOuts_.Values(), (std::vector<int64_t>{2})) << "nothing more flies";
  EXPECT_EQ(w->states(), (std::vector<State>{State::Received, State::disable, State::disable}));
}

TEST_F(RewardPopupsTest, TheVoyageCountPopupTakesTheVoyageReply) {
  auto record = std::make_shared<UserVoySeasonRecord>();
  record->seasonId = 7;
  // Eleven runs pass the voyage's only count reward, which stands at 10.
  record->ecount = 11;
  CDVoyage::Get()->SetVoySeasonRecord(record);
  VoyagePopupsSeam().Get().ShowCountRewardPopup();
  h.Step(5);
  CountPopup* w = QmUIMode::WindowVoyExploreCountReward();
  ASSERT_TRUE(w && w->IsShowWindow());
  // Both popups are of the same class but are separate windows, so opening the voyage's must leave
  // the air balloon's closed.
  EXPECT_FALSE(QmUIMode::WindowExploreCountReward()->IsShowWindow());
  EXPECT_EQ(w->states(), (std::vector<State>{State::isAbleReceive}));
  auto rows = w->m_scrollView->FindDrawItems<QmUILayoutVoyExploreCountRewardSlot>(true, false);
  ASSERT_EQ(rows.size(), 1u);
  rows.front()->OnButton_Receive();
  EXPECT_TRUE(Queued("QmRequest._ReceiveVoySeasonReward"));

  GiveVoySeasonRewardRes res;
  res.voySeasonRewardId = 61;
  res.money = std::make_shared<UserMoney>();
  res.money->gold = 1400;
  // The record is copied before it is changed, so the one already given to the context stays at
  // nothing taken until the reply arrives.
  res.userVoySeasonRecord = std::make_shared<UserVoySeasonRecord>(*record);
  res.userVoySeasonRecord->countRewardPoint = 10;
  QmRequestExpedition::Res_ReceiveVoySeasonReward_Orvik(Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(User().Profile->Gold(), 1400);
  EXPECT_EQ(w->states(), (std::vector<State>{State::Received}));
  EXPECT_FALSE(QmUIMode::WindowVoyExploreResultPopup()->IsShowWindow());
}

// The player's own nickname prints as typed at the top of the ranking popup.
TEST_F(RewardPopupsTest, TheOwnNicknamePrintsAsTypedInTheRankingPopup) {
  // Three of the four names hold square brackets that a label could read as markup: a colour, a
  // strike-through and an escaped bracket.
  for (const char* name : {"[FF0000]GM Admin[-]", "[s]me[/s]", "[[]", "Plain"}) {
    SCOPED_TRACE(name);
    User().Profile->SetNickName(std::string(name));
    Ranking* w = OpenRanking({1}, 31, 1);
    ASSERT_TRUE(w && w->m_charName);
    // The label's raw text may differ from the name because of escaping, so what is compared is
    // the text as it prints.
    const testing_support::PrintedText printed = testing_support::Printed(w->m_charName->text());
    EXPECT_EQ(printed.text, name);
    // A single style over the whole text means that no tag inside the name took effect.
    EXPECT_EQ(printed.styles, 1u);
    w->OnButton_Confirm();
    h.Step(5);
  }
}

TEST_F(RewardPopupsTest, TheRankingListShowsInRankOrderAndTheTabsSwitchLists) {
  // The reply lists the ranks as 3, 1, 2, so showing 1, 2, 3 takes a sort on the client.
  Ranking* w = OpenRanking({3, 1, 2}, 31, 2);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->currTab(), Ranking::Tab::Ranking);
  std::vector<int64_t> ranks;
  for (const auto& u : w->shownRanking()) ranks.push_back(u->rank);
  EXPECT_EQ(ranks, (std::vector<int64_t>{1, 2, 3}));
  std::vector<std::string> names;
  // The drawn rows are checked as well as the data, since a sorted list could still be drawn in
  // another order.
  for (auto* row : w->m_rankingScrollView->FindDrawItems<QmUILayoutExploreRankingInfoSlot>(true, false))
    names.push_back(row->m_UserName ? row->m_UserName->text() : "");
  EXPECT_EQ(names, (std::vector<std::string>{"player1", "player2", "player3"}));
  EXPECT_TRUE(Active(w->m_tabRankingOn));
  EXPECT_FALSE(Active(w->m_tabRewardOn));

  w->OnToggle_RewardInfo();
  EXPECT_EQ(w->currTab(), Ranking::Tab::Reward);
  EXPECT_FALSE(w->m_rankingScrollView->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(w->m_rewardScrollView->GetGameObject()->ActiveSelf());
  // The two are row 31, for places one to three, and row 33, for the top tenth. The count rewards
  // and the clear reward of the same season are left out.
  EXPECT_EQ(w->rankingRewardCount(), 2u) << "the season's ranking rows of both kinds";
  EXPECT_EQ(w->m_rewardScrollView->FindDrawItems<QmUILayoutExploreRewardInfoSlot>(true, false).size(), 2u);
  EXPECT_TRUE(Active(w->m_tabRewardOn));
  EXPECT_FALSE(Active(w->m_tabRankingOn));

  // Hidden, the next opening starts on a fresh ranking list.
  w->OnButton_Confirm();
  h.Step(5);
  // Tab::Max stands for no tab chosen, the state of a hidden popup.
  EXPECT_EQ(w->currTab(), Ranking::Tab::Max);
  // A different list is given on reopening, so rows kept from the first one would show up in the
  // count.
  w = OpenRanking({5}, 31, 2);
  EXPECT_EQ(w->currTab(), Ranking::Tab::Ranking);
  ASSERT_EQ(w->shownRanking().size(), 1u);
  EXPECT_EQ(w->shownRanking().front()->rank, 5);

  // An empty list clears the rows.
  w->OnButton_Confirm();
  h.Step(5);
  w = OpenRanking({}, 31, 2);
  EXPECT_TRUE(w->shownRanking().empty());
  EXPECT_TRUE(w->m_rankingScrollView->FindDrawItems<QmUILayoutExploreRankingInfoSlot>(true, false).empty());
}

TEST_F(RewardPopupsTest, ThePlayersRankLineNamesTheRowTheRankEarns) {
  struct Case {
    const char* name;
    bool voyage;
    int32_t rewardId;
    int64_t myRank;
    const char* text;
  };
  // A ranking row gives its own description. Row 11 has criteria 0, so the rank itself is printed,
  // 7 followed by the 'th' of the string table. Id 99 has no row and gives the unranked text, but
  // in the voyage a rank of 0 leaves the line as it was.
  const std::vector<Case> cases{
      {"a ranking row", false, 31, 2, "top three"},
      {"a row of criteria 0", false, 11, 7, "7th"},
      {"no row", false, 99, 7, "unranked"},
      {"voyage: a ranking row", true, 62, 2, "top crews"},
      {"voyage: no rank leaves the line", true, 99, 0, "untouched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ranking* w = nullptr;
    if (c.voyage) {
      w = QmUIMode::WindowVoyExploreRankingPopup();
      ASSERT_NE(w, nullptr);
      // The marker goes in before the reply, as it can only show that the line was left alone if
      // it was there when the popup opened.
      w->m_myRanking->SetText("untouched");
      GetVoyEPointRankRes res;
      res.voySeasonRewardId = c.rewardId;
      res.myRank = c.myRank;
      res.total = 100;
      // The list of rankers is left unset in this reply, and the popup has to open without it.
      res.useRank = true;
      QmRequestExpedition::Res_GetVoyEPointRank_Orvik(Ref_CmdResult::SUCCESS, res);
      h.Step(5);
    } else {
      w = OpenRanking({1}, c.rewardId, c.myRank);
    }
    ASSERT_TRUE(w && w->IsShowWindow());
    EXPECT_EQ(w->m_myRanking->text(), c.text);
    w->OnButton_Confirm();
    h.Step(5);
  }
}

// The player's own level stands after the same caption as the levels of the ranked rows, or it is
// a bare number beside the name.
TEST_F(RewardPopupsTest, TheOwnLevelCarriesTheCaptionOfTheRankedRowsLevels) {
  // The level is set before either popup opens, so it is there when the popup fills its label.
  User().LevelInfo->SetUserLevel(12);
  for (bool voyage : {false, true}) {
    SCOPED_TRACE(voyage ? "voyage" : "air balloon");
    Ranking* w = nullptr;
    if (voyage) {
      GetVoyEPointRankRes res;
      res.voySeasonRewardId = 62;
      res.myRank = 2;
      res.total = 100;
      res.useRank = true;
      res.rankers.emplace();
      res.rankers->push_back(Ranked(1, "player1"));
      QmRequestExpedition::Res_GetVoyEPointRank_Orvik(Ref_CmdResult::SUCCESS, res);
      h.Step(5);
      w = QmUIMode::WindowVoyExploreRankingPopup();
    } else {
      w = OpenRanking({1}, 31, 2);
    }
    ASSERT_TRUE(w && w->IsShowWindow() && w->m_charLevel);
    rt::GameObject* rowCaption = nullptr;
    // The expected caption is read from a ranked row and not written here, so the test holds
    // whatever the caption's wording is.
    for (auto* row : w->m_rankingScrollView->FindDrawItems<QmUILayoutExploreRankingInfoSlot>(true, true))
      rowCaption = row->GetGameObject()->FindChild("LevelCaption");
    ASSERT_NE(rowCaption, nullptr);
    const std::string caption = rowCaption->GetComponent<rt::ui::UILabel>()->text();
    ASSERT_FALSE(caption.empty());
    EXPECT_EQ(w->m_charLevel->text(), "12");
    const auto [levelLow, levelHigh] = BoxIn(w, w->m_charLevel.Get());
    bool captioned = false;
    // Labels under the same parent as the level are searched, passing over the level itself, other
    // texts and hidden labels.
    for (auto* label : w->m_charLevel->GetTransform()->Parent()->GetGameObject()->GetComponentsInChildren<rt::ui::UILabel>()) {
      if (label == w->m_charLevel.Get() || label->text() != caption || !label->GetGameObject()->ActiveInHierarchy()) continue;
      const auto [low, high] = BoxIn(w, label);
      // Two labels are on one line when their vertical extents overlap, so small differences in
      // height do not matter.
      const bool sameLine = low.y < levelHigh.y && high.y > levelLow.y;
      // The caption must end from 12 units before to 1 unit past the level's left edge. With the
      // level starting at 50, an end between 38 and 51 passes. One fitting label is enough.
      captioned |= sameLine && high.x <= levelLow.x + 1 && high.x >= levelLow.x - 12;
    }
    EXPECT_TRUE(captioned) << "no \"" << caption << "\" just before the level";
    w->OnButton_Confirm();
    h.Step(5);
  }
}

// The wait is made again only when its whole seconds move, not in the frames between.
TEST_F(RewardPopupsTest, TheReceiveButtonsWaitIsMadeOnlyWhenItsWholeSecondsMove) {
  // The odd half second leaves 2999.5 seconds of the hour. After 0.2 seconds it is 2999.3, the
  // same whole second, and one second later 2998.3, a new one. From a round 3000 the first small
  // step would already cross over.
  SetSeason(-600.5);
  SetRecord(0, 20, 400);
  Ranking* w = OpenRanking({1}, 31, 2);
  ASSERT_NE(w, nullptr);
  // The text is worked out anew at each call, so it follows the clock.
  const auto shown = [w] { return QmUtil::TimeToString(CDAirBalloon::Get()->getWaitingRemainSeconds()); };
  EXPECT_EQ(w->m_btnWaitTime->text(), shown());
  // The label is overwritten with a marker, so any rebuild of the text shows even if it gives the
  // same time.
  w->m_btnWaitTime->SetText("kept");
  Advance(0.2);
  EXPECT_EQ(w->m_btnWaitTime->text(), "kept") << "made again while the seconds stood";
  Advance(1);
  EXPECT_EQ(w->m_btnWaitTime->text(), shown());
  EXPECT_NE(w->m_btnWaitTime->text(), "kept");
  w->OnButton_Confirm();
  h.Step(5);
}

TEST_F(RewardPopupsTest, TheReceiveButtonWaitsOutTheHourAfterTheSeasonAndAsksForTheRowsReward) {
  SetSeason(-600);  // ended ten minutes ago: fifty minutes of waiting left
  // The 400 points are what lets the button be enabled once the wait is over.
  SetRecord(0, 20, 400);
  Ranking* w = OpenRanking({1}, 31, 2);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_seasonRemainTime->text(), "season over");
  EXPECT_TRUE(w->isEndSeason());
  EXPECT_TRUE(Active(w->m_timeWidget));
  EXPECT_FALSE(Active(w->m_receiveWidget));
  EXPECT_EQ(w->m_btnWaitTime->text(), "00:50:00");
  Advance(60);
  h.Step(1);
  EXPECT_EQ(w->m_btnWaitTime->text(), "00:49:00") << "counts down every frame";

  // The hour ends: the context's timer brings the button, enabled for a player with points.
  Advance(49 * 60 + 5);
  EXPECT_TRUE(w->isEndRewardWaiting());
  EXPECT_FALSE(Active(w->m_timeWidget));
  EXPECT_TRUE(Active(w->m_receiveWidget));
  EXPECT_TRUE(w->m_btnReceive->isEnabled());
  ClearQueue();
  w->OnButton_ReceiveReward();
  EXPECT_TRUE(Queued("QmRequest._ReceiveSeasonReward"));

  // Without points, or with the reward taken, the button stays disabled.
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "taken" : "no points");
    SetRecord(0, 20, taken ? 400 : 0, taken);
    // Setting the record does not touch the open popup, so the button's state is refreshed by
    // hand.
    w->UpdateSeasonState();
    EXPECT_FALSE(w->m_btnReceive->isEnabled());
  }

  // A rank the table has no row for asks for nothing.
  w->OnButton_Confirm();
  h.Step(5);
  // The request from the earlier press would otherwise still be queued and be taken for a new one.
  ClearQueue();
  w = OpenRanking({1}, 99, 2);
  w->OnButton_ReceiveReward();
  EXPECT_FALSE(Queued("QmRequest._ReceiveSeasonReward"));
}

TEST_F(RewardPopupsTest, ARankingRewardTakenFromThePopupShowsItsResultAndRefreshesTheButton) {
  // Two hours after the end the hour of waiting is over, and 22 hours of the reward period remain,
  // so the button is there as soon as the popup opens.
  SetSeason(-7200);
  SetRecord(0, 20, 400);
  Ranking* w = OpenRanking({1, 2}, 31, 2);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->m_btnReceive->isEnabled());
  GiveHabSeasonRewardRes res;
  res.habSeasonRewardId = 31;
  res.money = std::make_shared<UserMoney>();
  res.money->gold = 1500;
  res.userHabSeasonRecord = Record(0, 20, 400, true);
  QmRequestExpedition::Res_ReceiveSeasonReward(Ref_CmdResult::SUCCESS, res);
  // Unlike a count reward, a ranking reward is announced in the result popup, with the season's
  // type.
  QmUIWindowExploreResultPopup* result = QmUIMode::WindowExploreResultPopup();
  ASSERT_TRUE(result && result->IsShowWindow());
  EXPECT_EQ(result->type(), QmUIWindowExploreResultPopup::CompleteType::Season);
  EXPECT_EQ(User().Profile->Gold(), 1500);
  // UpdateSeasonState is not called here, so the reply alone has to refresh the open popup's
  // button.
  EXPECT_FALSE(w->m_btnReceive->isEnabled()) << "taken once";
}

// The ranking popup's texts stand inside their frames, clear of the frames' borders: a rank once
// touched its row's left edge and a reward row's rank its top, and the player's Receive button
// hung over the foot of the player's panel.
TEST_F(RewardPopupsTest, TheRankingPopupsTextsAndButtonsStandInsideTheirFrames) {
  // A long point total, and rank 100 below, make the texts wide enough to press against the
  // borders.
  SetRecord(0, 20, 12345);
  Ranking* w = OpenRanking({1, 2, 100}, 31, 2);
  ASSERT_NE(w, nullptr);
  h.Step(5);
  auto box = [&](rt::ui::UIWidget* widget) { return BoxIn(w, widget); };
  // Every shown text and picture of `row` inside its frame's inner edge.
  auto inside = [&](rt::GameObject* row, const char* what) {
    SCOPED_TRACE(what);
    auto* frame = row->FindChild("Frame")->GetComponent<rt::ui::UISprite>();
    // A failed ASSERT leaves only this lambda, so the rows after it are still checked.
    ASSERT_NE(frame, nullptr);
    const rt::Vector4 border = frame->border();
    // With a border of zero the checks below would accept a text touching the frame's edge.
    ASSERT_GT(border.x, 0) << frame->spriteName();
    const auto [low, high] = box(frame);
    // The border is in the frame's own units and is scaled to the window's. A frame 400 wide that
    // spans 200 gives 0.5, so a border of 12 keeps texts 6 units away.
    const float scale = (high.x - low.x) / static_cast<float>(frame->width());
    for (rt::ui::UIWidget* widget : row->GetComponentsInChildren<rt::ui::UIWidget>()) {
      auto* label = dynamic_cast<rt::ui::UILabel*>(widget);
      // Skipped are the frame itself, labels with no text, and widgets that are neither label nor
      // sprite, since these draw nothing to compare.
      if (widget == frame || (label && label->text().empty()) || (!label && !dynamic_cast<rt::ui::UISprite*>(widget)))
        continue;
      const auto [l, u] = box(widget);
      const std::string name = widget->GetGameObject()->Name();
      EXPECT_GE(l.x, low.x + border.x * scale) << name << " on the left border";
      EXPECT_GE(l.y, low.y + border.y * scale) << name << " on the lower border";
      EXPECT_LE(u.x, high.x - border.z * scale) << name << " on the right border";
      EXPECT_LE(u.y, high.y - border.w * scale) << name << " on the upper border";
    }
  };
  const auto ranked = w->m_rankingScrollView->FindDrawItems<QmUILayoutExploreRankingInfoSlot>(true, false);
  ASSERT_EQ(ranked.size(), 3u);
  for (auto* row : ranked) inside(row->GetGameObject(), "a ranked player");
  // The reward rows belong to the other tab, so it has to be switched on and given frames before
  // they are measured.
  w->OnToggle_RewardInfo();
  h.Step(5);
  const auto rewards = w->m_rewardScrollView->FindDrawItems<QmUILayoutExploreRewardInfoSlot>(true, false);
  ASSERT_EQ(rewards.size(), 2u);
  for (auto* row : rewards) inside(row->GetGameObject(), "a ranking reward");
  // The player's panel holds its Receive button.
  const auto [panelLow, panelHigh] = box(w->GetGameObject()->FindChild("Bg/My")->GetComponent<rt::ui::UIWidget>());
  const auto [buttonLow, buttonHigh] = box(w->m_btnReceive->GetComponent<rt::ui::UIWidget>());
  EXPECT_GE(buttonLow.y, panelLow.y) << "the Receive button's foot";
  EXPECT_GE(buttonLow.x, panelLow.x);
  EXPECT_LE(buttonHigh.x, panelHigh.x);
}

TEST_F(RewardPopupsTest, PictureOfTheRankingPopup) {
  SetRecord(0, 20, 12345);
  Ranking* w = OpenRanking({3, 1, 2}, 31, 2);
  ASSERT_NE(w, nullptr);
  h.Step(10);
  windows_test::Paint(w->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The colours are sampled at fixed points, so moving the confirm button or the tabs means moving
  // these points as well.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -60, -232), 0.36f, 0.72f, 0.34f, 12)) << "the confirm button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 25, 210), 0.45f, 0.62f, 0.85f, 12)) << "the ranking tab on";
  windows_test::KeepPicture("QM_EXPEDITION_RANKING_PNG");
}

}  // namespace
}  // namespace farming_windows_test
