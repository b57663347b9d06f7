// The voyage window: an avatar's points from its worn pieces (shop pieces and the season's
// clothes doubled), the crew of the first nine free presets with points and its captain counted
// twice, a running voyage showing the server's points and leader, the ranking badge by rank or
// share, the reward buttons after the reward period, the tips, and starting.

#include "farming_windows_fixture.h"
#include "context/character/cd_avatar.h"
#include "context/expedition/cd_voyage.h"
#include "context/expedition/qm_expedition_records.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/home_records.h"
#include "network/messages/quest_messages.h"
#include "network/qm_network.h"
#include "requests/qm_request_expedition.h"
#include "requests/qm_request_avatar.h"
#include "runtime/base/clock.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_voy_explore_pet_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_ranking.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage_tooltips.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

using Voyage = QmUIWindowVoyageMain;
using Row = QmUILayoutVoyExplorePetSlot;

// Pieces: 101 eyes, 102 hair, 103 clothes, 104 an accessory, 105 shop clothes, 106 shop clothes
// that season 7 lists as special, 107 a kind that earns nothing. Grades: rank 1 to 3 (by
// rank), then the top 10 percent.
constexpr const char* kVoyageTables =
    "INSERT INTO ItemData (ItemId, ItemType, SkinType, GetType, SortIndex, Name_Jpn) VALUES"
    " (101, 3, 0, '1', 4, 'eyes'), (102, 3, 1, '1', 3, 'hair'), (103, 3, 3, '1', 2, 'coat'),"
    " (104, 3, 10, '1', 1, 'ring'), (105, 3, 3, '4', 2, 'shop coat'), (106, 3, 3, '4|1', 2, 'sea coat'),"
    " (107, 3, 2, '4', 5, 'face');"
    "INSERT INTO VoySeasonInfo (SeasonId, Name, Desc_Jpn, SpecialClothesList) VALUES (7, 'south sea', 'Sail!', '106|104');"
    "INSERT INTO VoyGradeDesc (GradeId, CriteriaType, IconId, CriteriaValue1, CriteriaValue2, Name_Jpn, Desc_Jpn) VALUES"
    " (2, 1, 'badge_top10', 0, 10, 'Admiral', 'top 10%'), (1, 0, 'badge_podium', 1, 4, 'Captain', '');"
    "INSERT INTO VoySeasonReward (RewardId, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds,"
    " GetItemCount, GetItemRate) VALUES (1, 7, 0, 0, 100000, '501', '1', '10000|2500');"
    "INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1657, 'k', 'e', ' place');"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7436, 0, 0, 0, 'k', 'e', 'no crew', '', '', '');";

// Each test builds its presets first and then opens the window, because the crew is picked from
// the presets and pieces that exist when it opens. The shown tests drive the real window through
// its mode, its buttons and the reply handlers.
class VoyageWindowTest : public FarmingWindowsTest {
 protected:
  // The body runs after the members are built, so scoped_ already holds the manual clock and today
  // is 0 when SetSeason reads it. The base constructor runs earlier, before either exists. The
  // receive times equal kNow with no gap, so server time and the test clock start out agreeing.
  VoyageWindowTest() : FarmingWindowsTest(true, kVoyageTables) {
    QmNetwork::PacketRecvServerTime = kNow;
    QmNetwork::PacketRecvClientTime = kNow;
    QmNetwork::PacketRecvTimeGap = {};
    QmWireWindowsExpedition();
    ExpeditionRecordsSeam().Install(std::make_shared<QmExpeditionRecords>());  // the profile's records
    SetSeason();
  }
  // The gap is a static and outlives the fixture, so it is cleared again for whatever test runs
  // next.
  ~VoyageWindowTest() override { QmNetwork::PacketRecvTimeGap = {}; }

  // Offsets count from kNow and may be negative: Ms(600) is ten minutes ahead, Ms(-60) one minute
  // ago.
  static int64_t Ms(double seconds) { return (kNow + rt::TimeSpan::FromSeconds(seconds)).ToUnixTimeMilliseconds(); }
  // The season began a day ago and ends in ten days; only the end of the reward period varies.
  // Both records are replaced on every call and today is copied in at that moment, so a test that
  // changes today must call this again for it to count.
  void SetSeason(double rewardEndIn = 20 * 86400.0) {
    auto s = std::make_shared<GmVoySeasonRecord>();
    s->seasonId = 7;
    s->startTime = Ms(-86400);
    s->endTime = Ms(10 * 86400.0);
    s->rewardEndTime = Ms(rewardEndIn);
    CDVoyage::Get()->SetGMVoySeasonRecord(s);
    auto r = std::make_shared<UserVoySeasonRecord>();
    r->todayECount = today;
    CDVoyage::Get()->SetVoySeasonRecord(r);
  }
  // A preset wearing the pieces.
  void Avatar(int32_t id, std::vector<int32_t> pieces, bool inUse = false) {
    // A preset and its pieces are tied only by AvatarId on the inventory items. An empty piece
    // list leaves a bare preset, which is still listed but earns nothing.
    UserAvatar record;
    record.avatarId = id;
    record.avatarName = "crew" + std::to_string(id);
    record.isUse = inUse;
    CDAvatarPreset::Get()->AddAvatar(&record);
    for (int32_t piece : pieces) {
      auto item = std::make_shared<CDInventoryUniqItem>();
      item->SetItem_ID(piece);
      // The counter runs across all avatars of a test, so two crews wearing the same item id still
      // own distinct pieces.
      item->Item_UniqueKey = ++uniqueKey_;
      item->AvatarId = id;
      User().Inventory->UniqueItemList.push_back(item);
    }
  }
  // Clearing the queue last means a later Queued check sees only what the test itself caused. A
  // failed show does not stop here and may return null, so callers assert the pointer before using
  // it.
  Voyage* Open() {
    QmUIMode::Begin(eQmUIMode::Voyage_Main, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(10);
    ClearQueue();  // the season record and the rank the window asks for on every show
    Voyage* w = QmUIMode::WindowVoyageMain();
    EXPECT_TRUE(w && w->IsShowWindow());
    return w;
  }
  // The window is hidden, not destroyed: tests go on reading the pointer they got from Open.
  void Close() {
    QmUIMode::End(eQmUIMode::Voyage_Main, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(10);
  }
  static void ClearQueue() {
    if (QmTask* task = QmTask::Get()) task->RequestTaskGroup()->Clear();
  }
  // The captain's id comes back negated, so one list checks order and captaincy together: crew 6
  // as captain reads -6.
  static std::vector<int32_t> Rows(const Voyage* w) {
    std::vector<int32_t> ids;
    for (const auto& d : w->petSlotDatas()) ids.push_back(d->m_pet->AvatarId * (d->m_isStarPet ? -1 : 1));
    return ids;
  }
  static bool Active(const rt::Ref<rt::GameObject>& go) { return go && go->ActiveSelf(); }
  // Searches from the newest box back and passes over those whose source is not Literal. An empty
  // result means there was no such notice.
  std::string LastNotice() const {
    for (auto it = presenter->boxes.rbegin(); it != presenter->boxes.rend(); ++it)
      if ((*it)->Spec().source == QmMsgBoxSource::Literal) return (*it)->Spec().text;
    return {};
  }

  // A fixed moment keeps every deadline in these tests independent of the machine's clock.
  static inline const rt::DateTime kNow = rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc);
  // Must stay declared above scoped_, which is built from it; members are initialised in
  // declaration order and destroyed in reverse.
  std::shared_ptr<rt::ManualClock> clock_ = std::make_shared<rt::ManualClock>(kNow);
  rt::ScopedClock scoped_{clock_};
  // Reaches the window only through SetSeason, as todayECount.
  int32_t today = 0;
  int64_t uniqueKey_ = 0;
};

TEST_F(VoyageWindowTest, AnAvatarsPointsComeFromItsWornPiecesAndTheCaptainCountsTwice) {
  Avatar(11, {101, 102, 103, 104});  // 15 + 60 + 75 + 25 x 2 (the ring is special) = 200
  Avatar(12, {101, 102, 105});       // 15 + 60 + 150
  Avatar(13, {101, 102, 106});       // 15 + 60 + 300
  Avatar(14, {107});
  Avatar(15, {});
  struct Case {
    int32_t avatar, points;
  };
  // The two doublings multiply. Clothes are worth 75: piece 105 is shop only, 75 x 2 = 150, while
  // 106 is both shop and special, 75 x 2 x 2 = 300. Avatar 99 was never added and must give 0
  // rather than fail.
  for (const Case& c : {Case{11, 200}, Case{12, 225}, Case{13, 375}, Case{14, 0}, Case{15, 0}, Case{99, 0}}) {
    SCOPED_TRACE(c.avatar);
    EXPECT_EQ(Voyage::GetEquipPoint(c.avatar), c.points);
  }
  struct Crew {
    std::vector<int32_t> crew;
    int32_t total, captain;
  };
  // The total already holds the captain's second count, and a crew without points has captain 0.
  // In the last crew 14 earns nothing and 16 does not exist yet, so 11 alone gives 200 + 200 =
  // 400.
  for (const Crew& c : {Crew{{11, 12, 13}, 200 + 225 + 375 + 375, 13}, Crew{{12, 11}, 225 + 200 + 225, 12},
                        Crew{{14, 15}, 0, 0}, Crew{{}, 0, 0}, Crew{{14, 11, 16}, 400, 11}}) {
    // Starts at -1 so that an expected 0 proves the call wrote the captain.
    int32_t captain = -1;
    EXPECT_EQ(Voyage::GetEquipPointAll(c.crew, captain), c.total);
    EXPECT_EQ(captain, c.captain);
  }
  // Of two equal members the earlier captains.
  Avatar(16, {101, 102, 105});
  int32_t captain = 0;
  // Both members have 225 points, so the total is 225 x 3 whichever captains; only the captain's
  // id shows how the tie was settled.
  EXPECT_EQ(Voyage::GetEquipPointAll({12, 16}, captain), 675);
  EXPECT_EQ(captain, 12);
}

TEST_F(VoyageWindowTest, TheFirstNineFreePresetsWithPointsSailAndTheRestAreListed) {
  // With 300 points this preset would captain if presets in use were counted, so leaving it out is
  // visible in the crew, the captain and the total.
  Avatar(1, {106}, /*inUse=*/true);
  // Ten presets with points compete for nine places. Crew 6 wears the shop coat for 150 points
  // against 15 for the others, which makes it captain from the middle of the list.
  for (int32_t id = 2; id <= 11; ++id) Avatar(id, {id == 6 ? 105 : 101});
  Avatar(12, {});
  Voyage* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->selectAvatarList(), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(w->captainAvatarId(), 6);
  // 8 x 15 + 150, the captain once more.
  EXPECT_EQ(w->m_acquirePoint->text(), "420");
  // Crew 11 has points but no place and crew 12 has no points, yet both are listed. The captain
  // keeps its place in the order instead of moving to the front.
  EXPECT_EQ(Rows(w), (std::vector<int32_t>{2, 3, 4, 5, -6, 7, 8, 9, 10, 11, 12})) << "the preset in use is not listed";
  EXPECT_EQ(w->m_npcDesc->text(), "Sail!");
  EXPECT_EQ(w->m_exploreAreaName->text(), ": south sea");

  // A crew row shows the captain's form of the season's clothes.
  Row* captainRow = nullptr;
  // The row is found by the avatar in its draw data, so the check does not depend on the order in
  // which the scroll view hands out its rows.
  for (Row* r : w->m_exploreScrollView->FindDrawItems<Row>(true, false))
    if (auto d = r->GetDrawData<Row::SlotData>(); d && d->m_pet->AvatarId == 6) captainRow = r;
  ASSERT_NE(captainRow, nullptr);
  EXPECT_TRUE(captainRow->m_starPetIcon->GetGameObject()->ActiveSelf());
  EXPECT_EQ(captainRow->m_petName->text(), "crew6");
  // Scoring and buffs use different rules: piece 105 is doubled as a shop piece but is not in the
  // season's list, so it brings no buff icon.
  EXPECT_TRUE(captainRow->buffItems().empty()) << "shop clothes that are not the season's";
}

TEST_F(VoyageWindowTest, ACrewWithoutPointsCannotSailAndAFreeRunGoesAtOnce) {
  Avatar(2, {107});
  Voyage* w = Open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->selectAvatarList().empty());
  w->OnButton_Start();
  EXPECT_EQ(LastNotice(), "no crew");
  EXPECT_FALSE(Queued("QmRequest._GoVoyExpedition"));
  Close();

  // Added while the window is hidden; the next Open picks it up as crew, with 75 + 25 x 2 = 125
  // points.
  Avatar(3, {103, 104});
  w = Open();
  ASSERT_TRUE(w);
  w->OnButton_Start();
  EXPECT_TRUE(Queued("QmRequest._GoVoyExpedition"));
  // Without this the first request would still be queued and the check for no second request below
  // would fail.
  ClearQueue();

  // The record is swapped under the open window, and the next press works from the new count: at 3
  // it raises a message box and holds the request back.
  today = 3;
  SetSeason();
  w->OnButton_Start();
  EXPECT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Send_More_Balloon));
  EXPECT_FALSE(Queued("QmRequest._GoVoyExpedition"));
}

TEST_F(VoyageWindowTest, ARunningVoyageShowsTheServersPointsAndLeader) {
  Avatar(2, {101});
  Avatar(3, {103});
  // The presets alone would give 15 + 75 + 75 = 165 with crew 3 as captain. The reply's 777 and
  // leader 2 differ from both, so a window that recomputed them would be caught.
  auto voyage = std::make_shared<UserVoyExpedition>();
  voyage->endTime = Ms(600);
  voyage->expectEPoint = 777;
  voyage->memberList = std::vector<int32_t>{2, 3};
  voyage->leader = 2;
  User().Profile->SetByDB(voyage);
  Voyage* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->selectAvatarList(), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(w->captainAvatarId(), 2) << "the expedition's leader, whatever the presets wear now";
  EXPECT_EQ(w->m_acquirePoint->text(), "777");
  EXPECT_TRUE(Active(w->m_btnExploring));
}

// The presets' list reply redraws the window while it shows; hidden, it hears nothing.
TEST_F(VoyageWindowTest, WithoutPresetsTheWindowAsksForThemAndTheirReplyFillsIt) {
  Voyage* w = Open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->petSlotDatas().empty());
  Avatar(2, {101});
  // Called by hand in place of a server reply; it announces that the presets are complete.
  CDAvatarPreset::Get()->ListReplied();
  EXPECT_EQ(Rows(w), (std::vector<int32_t>{-2}));

  Close();
  ASSERT_FALSE(w->IsShowWindow());
  // Taken after closing. Crew 3's coat would add a row and take the captaincy from crew 2, so any
  // redraw would change this list.
  const auto before = Rows(w);
  Avatar(3, {103});
  CDAvatarPreset::Get()->ListReplied();
  EXPECT_EQ(Rows(w), before) << "a hidden window is not told";
}

TEST_F(VoyageWindowTest, TheBadgeFollowsTheRankOrItsShareAndStaysWithoutAGrade) {
  Voyage* w = Open();
  ASSERT_TRUE(w);
  // Rank 5 misses the podium grade, and 5 of 200 is 2.5 percent, inside the 0 to 10 percent grade.
  w->SetRankingData(0, 5, 200);
  EXPECT_EQ(w->m_rankingMyName->text(), "Admiral");
  EXPECT_EQ(w->m_rankingIcon->spriteName(), "badge_top10");
  EXPECT_EQ(w->m_rankingText->text(), "top 10%");
  // Rank 0 matches no grade, and a total of 0 gives no share to work with. Both calls must leave
  // the earlier badge alone.
  w->SetRankingData(0, 0, 200);
  w->SetRankingData(0, 5, 0);
  EXPECT_EQ(w->m_rankingMyName->text(), "Admiral") << "no grade leaves the badge";
  // 2 of 10 is 20 percent, outside the share grade, so only the rank can have chosen this badge.
  w->SetRankingData(0, 2, 10);
  EXPECT_EQ(w->m_rankingMyName->text(), "Captain");
  EXPECT_EQ(w->m_rankingText->text(), "2 place");
}

// The rank reply is stored whole by the context; the badge follows it while the window shows.
TEST_F(VoyageWindowTest, TheBadgeFollowsTheStoredRankingOnlyWhileShown) {
  Voyage* w = Open();
  ASSERT_TRUE(w);
  GetVoyEPointRankRes res;
  res.myRank = 5;
  res.total = 200;
  // The handler is called directly, so the test covers the path from reply to stored ranking to
  // badge without a server.
  QmRequestExpedition::Res_GetVoyEPointRank_Orvik(Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(CDVoyage::Get()->Ranking().myRank, 5);
  EXPECT_EQ(w->m_rankingMyName->text(), "Admiral");
  EXPECT_FALSE(QmUIMode::WindowVoyExploreRankingPopup()->IsShowWindow()) << "no ranking list was asked";

  Close();
  ASSERT_FALSE(w->IsShowWindow());
  // This ranking would turn the badge into Captain if the window heard it. The store itself must
  // still take the new rank.
  CDVoyage::Get()->SetRanking({{}, 0, 2, 10});
  EXPECT_EQ(w->m_rankingMyName->text(), "Admiral") << "a hidden window is not told";
  EXPECT_EQ(CDVoyage::Get()->Ranking().myRank, 2);
}

TEST_F(VoyageWindowTest, RewardButtonsCloseAfterTheRewardPeriodAndTipsOpenOneAtATime) {
  Avatar(2, {101});
  Voyage* w = Open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(Active(w->m_btnTrialReward_On));
  EXPECT_TRUE(Active(w->m_btnRankCheck_On));
  // This button has a condition of its own and is off even though the reward period is still
  // running.
  EXPECT_TRUE(Active(w->m_btnPioneerReward_Off)) << "nothing developed yet";
  Close();
  // Only the reward period is over, by a minute; the season's own end stays ten days ahead. The
  // change is made while closed, so the next Open has to read it.
  SetSeason(-60);
  w = Open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(Active(w->m_btnTrialReward_Off));
  EXPECT_FALSE(Active(w->m_btnTrialReward_On));
  EXPECT_TRUE(Active(w->m_btnRankCheck_Off));

  w->OnButton_PointTip_On();
  EXPECT_TRUE(Active(w->m_btnPointTip_Expand));
  // Opening one tip folds the other. The Expand object is the one active while a tip is open, and
  // Collapse takes its place when it is shut.
  w->OnButton_BuffTip_On();
  EXPECT_FALSE(Active(w->m_btnPointTip_Expand));
  EXPECT_TRUE(Active(w->m_btnBuffInfo_Expand));
  EXPECT_FALSE(Active(w->m_btnBuffInfo_Collapse));
  w->OnButton_BuffTip_Off();
  EXPECT_FALSE(Active(w->m_btnBuffInfo_Expand));
  EXPECT_TRUE(Active(w->m_btnBuffInfo_Collapse));
}

TEST_F(VoyageWindowTest, ACrewRowListsTheSeasonsClothesOfItsAvatarForTheBuffTooltip) {
  // Put on out of sort order and mixed with two pieces the season does not list, 103 and 101, so
  // both the sorting and the filtering show in the result.
  Avatar(2, {103, 104, 106, 101});
  Voyage* w = Open();
  ASSERT_TRUE(w);
  std::vector<Row*> rows = w->m_exploreScrollView->FindDrawItems<Row>(true, false);
  ASSERT_EQ(rows.size(), 1u);
  // Worn pieces by sort index: ring (1), the coats (2), eyes (4); the ring and the sea coat count.
  EXPECT_EQ(rows[0]->iconType(),
            (std::vector<Type_ItemCharSkinType>{Type_ItemCharSkinType::ZACC, Type_ItemCharSkinType::CLOTHES}));
  EXPECT_EQ(rows[0]->captainIcon[0]->spriteName(), "icon_TreasureShip_buff_4_2");
  // Two buff pieces fill captain slots 0 and 1 and leave slot 2 dark. A captain's row uses the
  // captain slots in place of the normal ones.
  EXPECT_TRUE(rows[0]->captainSlot[1]->ActiveSelf());
  EXPECT_FALSE(rows[0]->normalSlot[0]->ActiveSelf()) << "the only member captains";
  EXPECT_FALSE(rows[0]->captainSlot[2]->ActiveSelf());
  // The window handed its rows the buff tooltip: it opens beside the row with the buff pieces.
  rows[0]->OnButton_Buff();
  h.Step(5);
  QmUIWindowVoyageTooltipBuff* tip = QmUIMode::WindowVoyageTooltipBuff();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsShowWindow());
  // The tooltip may own more labels than there are pieces; the check only guards the two indexes
  // read below.
  ASSERT_GE(tip->buffLabels.size(), 2u);
  EXPECT_EQ(tip->buffLabels[0]->text(), "ring");
  EXPECT_EQ(tip->buffLabels[1]->text(), "sea coat");
}

TEST_F(VoyageWindowTest, AStartReplyRefreshesTheWindowAndACompletionEndsTheVoyageEvenWhenHidden) {
  Avatar(2, {103});
  Voyage* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->m_acquirePoint->text(), "150");
  GoVoyExpeditionRes started;
  started.money = std::make_shared<UserMoney>();
  started.money->cashFree = 3;
  started.expedition = std::make_shared<UserVoyExpedition>();
  started.expedition->endTime = Ms(600);
  started.expedition->expectEPoint = 999;
  started.expedition->memberList = std::vector<int32_t>{2};
  started.expedition->leader = 2;
  // One reply carries both money and expedition. The shown window must switch from its own sum, 75
  // x 2 = 150, to the server's 999 without being reopened.
  QmRequestExpedition::OnRes_GoVoyExpedition_Orvik(Ref_CmdResult::SUCCESS, started);
  EXPECT_EQ(w->m_acquirePoint->text(), "999");
  EXPECT_TRUE(Active(w->m_btnExploring));
  EXPECT_EQ(User().Profile->Cash(), 3);
  Close();

  CompleteVoyExpeditionRes completed;
  completed.money = std::make_shared<UserMoney>();
  completed.money->cashFree = 4;
  // The reply brings money but no expedition, and handling it is what ends the voyage. This must
  // not depend on the window, which is closed here.
  QmRequestExpedition::Res_CompleteVoyExpedition_Orvik(Ref_CmdResult::SUCCESS, completed);
  EXPECT_FALSE(CDVoyage::Get()->isHaveVoyExpedtion()) << "cleared with its window hidden";
  EXPECT_EQ(User().Profile->Cash(), 4);
  w = Open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(Active(w->m_btnExploreFree));
  // With no voyage left the window counts the presets again and returns to its own 150.
  EXPECT_EQ(w->m_acquirePoint->text(), "150");
}

TEST_F(VoyageWindowTest, PictureOfACrewWithItsCaptain) {
  Avatar(2, {101, 102});
  // Crew 3 captains with 75 + 300 = 375, against 75 and 50 for the others.
  Avatar(3, {103, 106});
  Avatar(4, {104});
  Voyage* w = Open();
  ASSERT_TRUE(w);
  w->SetRankingData(0, 2, 10);
  h.Step(10);
  // Painting comes before the last steps so that the painted widgets are drawn by the time the
  // screen is captured.
  windows_test::Paint(w->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The point is measured from the screen's centre with y upwards, so it lies at the lower right.
  // The last number is the colour tolerance.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 565, -238), 0.35f, 0.7f, 0.4f, 12)) << "the free start button";
  windows_test::KeepPicture("QM_EXPEDITION_VOYAGE_PNG");
}

}  // namespace
}  // namespace farming_windows_test
