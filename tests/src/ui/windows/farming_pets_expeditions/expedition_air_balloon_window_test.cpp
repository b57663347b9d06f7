// The air-balloon window: a pet's explore points and the reward chances of the party, the
// develop progress (a season without a develop goal divides nothing), the state buttons through
// the season, choosing 3 to 9 pets, free and paid starts checked against the wallet without
// taking from it, the replies and the context's timers calling back, and reopening afresh.

#include <limits>

#include "farming_windows_fixture.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "context/timer/cd_timer.h"
#include "context/expedition/qm_expedition_records.h"
#include "runtime/ui/events/ui_camera.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/quest_messages.h"
#include "network/qm_network.h"
#include "requests/qm_request_expedition.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/base/clock.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_explore_pet_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_reward_gauge.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/item/qm_ui_window_treasure_box.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

using Balloon = QmUIWindowAirBalloonMain;
using PetRow = QmUILayoutExplorePetSlot;

// Season 7: pet 3 is its special pet; clear rewards up to 1000 points with the chances
// 100%, 50%, 49.99% and 0.99% for levels 1 to 4 (level 5 has none); a develop goal of 40.
// Season 8 has no develop row. Pets 1 to 4 have grades 1 to 4; pet 9 has no table row.
constexpr const char* kExpeditionTables =
    "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (1, 'a', 1), (2, 'b', 2), (3, 'c', 3), (4, 'd', 4);"
    "INSERT INTO HabSeasonInfo (SeasonId, Region, Desc, SpecialPetList) VALUES (7, 'cloud sea', 'Fly!', '3'),"
    " (8, 'dunes', 'Dry', NULL);"
    "INSERT INTO HabSeasonReward (Id, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds,"
    " GetItemCount, GetItemRate) VALUES (11, 7, 0, -2000, 1000, '501|502', '1|1', '10000|5000|4999|99'),"
    " (12, 7, 2, 40, 0, '700', '1', NULL), (13, 7, 1, 5, 0, '1', '1', NULL), (21, 8, 0, -2000, 1000, NULL, NULL, '100');"
    "INSERT INTO HabRewardDesc (RewardId, RewardType, NpcId, Desc) VALUES (1, 0, 0, 'runs'), (2, 1, 0, 'develop'),"
    " (3, 2, 0, 'ranking');"
    "INSERT INTO ItemData (ItemId, ItemType, Name_Jpn, BoxId) VALUES (700, 1, 'map piece', 0), (501, 1, 'box', 9),"
    " (502, 1, 'chest', 99);"
    "INSERT INTO BoxData (BoxId, BoxType) VALUES (9, 1);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7425, 0, 0, 0, 'k', 'e', 'bad mood', '', '', ''),"
    " (7428, 0, 0, 0, 'k', 'e', 'three pets', '', '', '');";

// Runs the air-balloon window against records placed directly in its context and a clock moved by
// hand. The constructor wires the expedition code and installs season 7 with a fresh record; the
// helpers SetSeason, SetRecord, SetCash and Pet then change that state, normally before Open shows
// the window. Clicks go in as layout events or button calls, server answers go in by calling the
// Res_ handlers, and outgoing requests are looked up in the task queue. Timers fire only through
// Advance, which moves the device clock, the frames and CDTimer together.
class AirBalloonWindowTest : public FarmingWindowsTest {
 protected:
  AirBalloonWindowTest() : FarmingWindowsTest(true, kExpeditionTables) {
    // Server and client receive times are set to the manual clock's start with no gap, so times
    // from the server and the device clock agree.
    QmNetwork::PacketRecvServerTime = kNow;
    QmNetwork::PacketRecvClientTime = kNow;
    QmNetwork::PacketRecvTimeGap = {};
    QmWireWindowsExpedition();
    ExpeditionRecordsSeam().Install(std::make_shared<QmExpeditionRecords>());  // the profile's records
    SetSeason(7, 30);
    SetRecord(0);
  }
  ~AirBalloonWindowTest() override { QmNetwork::PacketRecvTimeGap = {}; }

  // Counts from the fixed kNow, not from the clock after Advance. An expedition made with 900
  // after 61 seconds have passed has 839 seconds left.
  static int64_t Ms(double seconds) { return (kNow + rt::TimeSpan::FromSeconds(seconds)).ToUnixTimeMilliseconds(); }
  // A season that began a day ago and ends in `endIn` seconds.
  void SetSeason(int32_t id, int64_t develop, double endIn = 10 * 86400.0) {
    // Each call puts a new record into the context. A negative endIn gives a season that is
    // already over, while its reward time still runs for a day after the end.
    auto s = std::make_shared<GmHabSeasonRecord>();
    s->seasonId = id;
    s->startTime = Ms(-86400);
    s->endTime = Ms(endIn);
    s->rewardEndTime = Ms(endIn + 86400);
    s->developPoint = develop;
    Ctx().SetGMHabSeasonRecord(s);
  }
  // The first number is today's runs, which decides between a free and a paid start; the other two
  // are the totals shown in the window.
  void SetRecord(int32_t today, int32_t ecount = 4, int64_t epoint = 12345) {
    auto r = std::make_shared<UserHabSeasonRecord>();
    r->todayECount = today;
    r->ecount = ecount;
    r->epoint = epoint;
    Ctx().SetHabSeasonRecord(r);
  }
  // A negative endIn gives an expedition that is already back and waits to be completed.
  static std::shared_ptr<UserHabExpedition> Expedition(double endIn, int32_t expect) {
    auto e = std::make_shared<UserHabExpedition>();
    e->id = 77;
    e->endTime = Ms(endIn);
    e->expectEPoint = expect;
    return e;
  }
  void SetCash(int32_t cash) {
    UserMoney money;
    money.cashFree = cash;
    User().Profile->SetByDB(&money);
  }
  static CDAirBalloon& Ctx() { return *CDAirBalloon::Get(); }

  // Adds a pet in a good mood to the player's house and returns it, so a test can still change its
  // mood or flags. Call it before Open, because the window builds its rows when it shows.
  std::shared_ptr<CDPet> Pet(int64_t uid, int32_t petId, int32_t step = 0, int32_t gf = 0) {
    auto pet = std::make_shared<CDPet>();
    pet->PetId = petId;
    pet->PetUid = uid;
    pet->SetPetName(std::string("pet") + std::to_string(uid));
    pet->SetPetEvolutionStep(step);
    pet->SetPetGFPoint(gf);
    pet->SetPetStatusType(Type_PetStatus::Good);
    User().PetHouse->PetList.push_back(pet);
    return pet;
  }
  // Beginning the mode just queues the window's opening; the batches carry it out and the steps
  // let the rows be laid out. The check here does not stop a test, so callers assert the returned
  // pointer themselves.
  Balloon* Open() {
    QmUIMode::Begin(eQmUIMode::HotAirBalloon_Main, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(10);
    Balloon* w = QmUIMode::WindowAirBalloonMain();
    EXPECT_TRUE(w && w->IsShowWindow());
    return w;
  }
  void Close() {
    QmUIMode::End(eQmUIMode::HotAirBalloon_Main, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(10);
  }
  // Searches the drawn rows, so a pet that was left out of the list gives null.
  PetRow* RowOf(Balloon* w, int64_t uid) {
    for (PetRow* r : w->m_exploreScrollView->FindDrawItems<PetRow>(true, false))
      if (auto d = r->GetDrawData<PetRow::SlotData>(); d && d->m_pet && d->m_pet->PetUid == uid) return r;
    return nullptr;
  }
  // Sends the event a touched row would send. The same call chooses a pet and, on a pet already in
  // the party, takes it out again.
  void Click(Balloon* w, int64_t uid) {
    PetRow* row = RowOf(w, uid);
    ASSERT_NE(row, nullptr) << "row of pet " << uid;
    w->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, row->OwnerItem(), row);
  }
  static std::vector<int64_t> Party(const Balloon* w) {
    std::vector<int64_t> uids;
    for (const auto& p : w->selectPetList()) uids.push_back(p->PetUid);
    return uids;
  }
  // An unset reference counts as inactive. The object's own switch is read, so a hidden parent
  // does not make it false.
  static bool Active(const rt::Ref<rt::GameObject>& go) { return go && go->ActiveSelf(); }
  template <class T>
  static bool Active(const rt::Ref<T>& c) {
    return c && c->GetGameObject()->ActiveSelf();
  }
  void Answer(QmMsgBoxAnswer answer) {
    ASSERT_FALSE(presenter->boxes.empty());
    presenter->boxes.back()->Close(answer);
  }
  // Looks back from the newest box for one whose text was given literally, passing over boxes that
  // name a message id. Without one it returns an empty text.
  std::string LastNotice() const {
    for (auto it = presenter->boxes.rbegin(); it != presenter->boxes.rend(); ++it)
      if ((*it)->Spec().source == QmMsgBoxSource::Literal) return (*it)->Spec().text;
    return {};
  }
  // The device clock, the frame clock and the timers move on together.
  void Advance(double seconds) {
    // The span is split into 20 frames, so 601 seconds pass in steps of 30.05. In each, the clock
    // moves first and the timers are updated last, so they see the new time.
    constexpr int kFrames = 20;
    for (int i = 0; i < kFrames; ++i) {
      clock_->Set(clock_->UtcNow() + rt::TimeSpan::FromSeconds(seconds / kFrames));
      h.Step(1, seconds / kFrames);
      CDTimer::UpdateTimers();
    }
  }
  // Drops requests queued so far, so that a later Queued check speaks of the next action alone.
  static void ClearQueue() {
    if (QmTask* task = QmTask::Get()) task->RequestTaskGroup()->Clear();
  }

  static inline const rt::DateTime kNow = rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc);
  // The clock must stay declared before the scope that installs it, as members are built in this
  // order and destroyed in reverse.
  std::shared_ptr<rt::ManualClock> clock_ = std::make_shared<rt::ManualClock>(kNow);
  rt::ScopedClock scoped_{clock_};
};

TEST(AirBalloonPoints, APetsPointsFollowItsLevelGradeEvolutionAndAffinity) {
  struct Case {
    int32_t level, grade, step, gf;
    bool special;
    int32_t points;
  };
  // A special pet's points are doubled, negative ones too: 212 becomes 424 and -50 becomes -100.
  // Affinity counts in whole hundreds cut toward zero: 199 adds one, 99 adds none, and -150 takes
  // one away, where rounding down would take two.
  for (const Case& c : {Case{10, 2, 1, 250, false, 212}, Case{10, 2, 1, 250, true, 424},
                        Case{1, 0, 0, 199, false, -48}, Case{1, 0, 0, 99, false, -49},
                        Case{1, 0, 0, -150, false, -50}, Case{1, 0, 0, -150, true, -100}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.grade << " " << c.step << " " << c.gf << " " << c.special);
    EXPECT_EQ(Balloon::PetExplorePoint(c.level, c.grade, c.step, c.gf, c.special), c.points);
  }
}

TEST_F(AirBalloonWindowTest, TheHeaderRecordAndRewardChancesOfTheSeason) {
  Balloon* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->m_npcDesc->text(), "Fly!");
  EXPECT_EQ(w->m_exploreAreaName->text(), ": cloud sea");
  // Season times in Korea standard time, month and day unpadded.
  EXPECT_EQ(w->m_explorePeriod->text(), "2026.4.30 ~ 2026.5.11");
  EXPECT_EQ(w->m_exploreCount->text(), "4");
  EXPECT_EQ(w->m_explorePoint->text(), "12,345");
  // The season's develop points over its goal: 30 / 40 = 75%.
  EXPECT_EQ(w->m_explorePercent->text(), "75%");
  EXPECT_FLOAT_EQ(w->m_developProgressBar->value(), 0.75f);
  EXPECT_EQ(w->getRewardItemIds(), (std::vector<int32_t>{501, 502}));

  // An empty party earns 0 points: the first clear row's chances by level.
  EXPECT_EQ(w->m_acquirePoint->text(), "0");
  struct Gauge {
    int32_t percent;
    bool blue, green, red;
    float fill;
  };
  // Rates are in ten-thousandths and are cut to whole percents, so 4999 gives 49 and 99 gives 0.
  // The ring covers what is missing, 1 - 0.49 = 0.51. The values sit on the borders of the
  // colours: 50 is still green, 49 is red, and 0 lights no ring.
  const Gauge want[] = {{100, true, false, false, 0.0f},
                        {50, false, true, false, 0.5f},
                        {49, false, false, true, 0.51f},
                        {0, false, false, false, 1.0f},
                        {0, false, false, false, 1.0f}};
  ASSERT_EQ(w->m_exploreRewardSlots.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    QmUIExploreRewardSlot* g = w->m_exploreRewardSlots[i].Get();
    EXPECT_EQ(g->percent(), want[i].percent);
    EXPECT_EQ(Active(g->m_blueRing), want[i].blue);
    EXPECT_EQ(Active(g->m_greenRing), want[i].green);
    EXPECT_EQ(Active(g->m_redRing), want[i].red);
    EXPECT_NEAR(g->m_filledRing->fillAmount(), want[i].fill, 1e-5);
  }
  // Points outside every range: no row, every gauge 0.
  w->CalculateExplorePoint(5000);
  EXPECT_EQ(w->m_acquirePoint->text(), "5,000");
  for (const auto& g : w->m_exploreRewardSlots) EXPECT_EQ(g->percent(), 0);

  // Level 1 previews its box; level 2's item names a box that does not exist, level 5 no item.
  QmUIWindowTreasureBox* box = QmUIMode::WindowTreaseurBox();
  ASSERT_TRUE(box);
  // The two levels that have no box to show are pressed first, since a box opened by level 1 would
  // hide that they open nothing.
  w->OnButton_Lv2();
  w->OnButton_Lv5();
  h.Step(5);
  EXPECT_FALSE(box->IsShowWindow());
  w->OnButton_Lv1();
  h.Step(5);
  EXPECT_TRUE(box->IsShowWindow());
  EXPECT_EQ(box->GetItemId(), 501);
}

TEST_F(AirBalloonWindowTest, DevelopProgressIsCappedAtAHundredAndASeasonWithoutAGoalDividesNothing) {
  struct Case {
    int32_t season;
    int64_t develop;
    const char* percent;
    float bar;
  };
  // The server's season points at the ends of 64 bits: the percentage stays within 0..100.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  // The largest value would overflow 64 bits if it were multiplied by 100 before the cap.
  // 4000000000000 survives that, but its percentage of 10000000000000 does not fit in 32 bits.
  // Season 8 has no goal, so its 500 points must give 0% without a division.
  for (const Case& c : {Case{7, 30, "75%", 0.75f}, Case{7, 41, "100%", 1.0f}, Case{8, 500, "0%", 0.0f},
                        Case{7, kMax, "100%", 1.0f}, Case{7, 4000000000000, "100%", 1.0f}, Case{7, -30, "0%", 0.0f},
                        Case{7, kMin, "0%", 0.0f}, Case{7, 0, "0%", 0.0f}}) {
    SCOPED_TRACE(c.percent);
    SetSeason(c.season, c.develop);
    Balloon* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_explorePercent->text(), c.percent);
    EXPECT_FLOAT_EQ(w->m_developProgressBar->value(), c.bar);
    Close();
  }
}

TEST_F(AirBalloonWindowTest, OneStateButtonShowsForEachPartOfTheSeason) {
  struct Case {
    const char* what;
    int32_t today;
    double seasonEndIn;
    double expeditionEndIn;  // 0: no expedition
    bool free, cash, exploring, complete, seasonOff;
    const char* label;
  };
  // The border cases matter most here. Two runs today leave one of three free, and the third
  // brings the price of 5. A returned expedition can still be completed 1800 seconds after the
  // season's end but not after 7200, while without an expedition the season counts as off right
  // away.
  for (const Case& c : {Case{"two runs today", 2, 86400, 0, true, false, false, false, false, "1/3"},
                        Case{"three runs today", 3, 86400, 0, false, true, false, false, false, "5"},
                        Case{"exploring", 0, 86400, 600, false, false, true, false, false, "00:10:00"},
                        Case{"back home", 0, 86400, -1, false, false, false, true, false, ""},
                        Case{"back home in the waiting hour", 0, -1800, -1, false, false, false, true, false, ""},
                        Case{"over", 0, -7200, -1, false, false, false, false, true, ""},
                        Case{"season over", 0, -60, 0, false, false, false, false, true, ""}}) {
    SCOPED_TRACE(c.what);
    SetSeason(7, 30, c.seasonEndIn);
    SetRecord(c.today);
    // A null expedition clears the one left by the previous case; the profile outlives the loop's
    // turns.
    User().Profile->SetByDB(c.expeditionEndIn != 0 ? Expedition(c.expeditionEndIn, 300) : nullptr);
    Balloon* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(Active(w->m_btnExploreFree), c.free);
    EXPECT_EQ(Active(w->m_btnExploreCash), c.cash);
    EXPECT_EQ(Active(w->m_btnExploring), c.exploring);
    EXPECT_EQ(Active(w->m_btnExplorComplete), c.complete);
    EXPECT_EQ(Active(w->m_exploring), c.exploring);
    EXPECT_EQ(Active(w->m_exploreComplete), c.complete);
    EXPECT_EQ(Active(w->m_seasonOff), c.seasonOff);
    if (c.free) {
      EXPECT_EQ(w->m_freeCount->text(), c.label);
    }
    if (c.cash) {
      EXPECT_EQ(w->m_cashPrice->text(), c.label);
    }
    if (c.exploring) {
      EXPECT_FALSE(w->m_exploringTime->text().empty()) << "the time left";
    }
    Close();
  }
}

// While the balloon is out or back, its state veils the party, so no card can be picked, and
// leaves the state's button clear to take the touch (the veil once sat on the button itself).
TEST_F(AirBalloonWindowTest, TheTripsStateVeilsThePartyAndLeavesItsButtonClear) {
  Pet(1, 1);
  Pet(2, 2);
  Pet(3, 3);
  struct Case {
    const char* what;
    double expeditionEndIn;
    // Pointers to members let one loop check both states, each with its own veil and button.
    rt::Ref<rt::ui::UISprite> Balloon::*veil;
    rt::Ref<rt::GameObject> Balloon::*button;
  };
  for (const Case& c : {Case{"exploring", 600, &Balloon::m_exploring, &Balloon::m_btnExploring},
                        Case{"back home", -1, &Balloon::m_exploreComplete, &Balloon::m_btnExplorComplete}}) {
    SCOPED_TRACE(c.what);
    User().Profile->SetByDB(Expedition(c.expeditionEndIn, 300));
    Balloon* w = Open();
    ASSERT_TRUE(w);
    rt::Transform* root = w->GetGameObject()->GetTransform();
    // Turns an object's place into window coordinates and then into screen pixels from the middle
    // at 640, 360, and returns what a touch there would hit.
    auto hitAt = [&](rt::GameObject* go) {
      const rt::Vector3 p = root->InverseTransformPoint(go->GetTransform()->Position());
      return rt::ui::UICamera::Raycast({640 + p.x, 360 + p.y});
    };
    for (int64_t uid : {1, 2, 3}) {
      PetRow* row = RowOf(w, uid);
      ASSERT_NE(row, nullptr);
      rt::GameObject* hit = hitAt(row->GetGameObject());
      EXPECT_EQ(hit, (w->*c.veil)->GetGameObject()) << "pet " << uid << ": " << (hit ? hit->Name() : "nothing") << " takes the touch";
    }
    rt::GameObject* button = (w->*c.button).Get();
    ASSERT_NE(button, nullptr);
    rt::GameObject* hit = hitAt(button);
    EXPECT_EQ(hit, button) << (hit ? hit->Name() : "nothing") << " takes the touch on the state's button";
    Close();
  }
}

TEST_F(AirBalloonWindowTest, ThePetListPutsSpecialPetsFirstThenTheStrongestAndLeavesOutWhatCannotGo) {
  Pet(10, 1);
  Pet(11, 2, 1);
  Pet(12, 2, 2);
  Pet(13, 3);  // the season's special pet
  Pet(14, 9);  // no table row
  Pet(15, 4)->SetIsEquip(true);
  Pet(16, 4)->IsTemp = true;
  Pet(17, 2, 2, 300);
  Balloon* w = Open();
  ASSERT_TRUE(w);
  std::vector<int64_t> order;
  std::vector<bool> stars;
  for (const auto& d : w->petSlotDatas()) {
    order.push_back(d->m_pet->PetUid);
    stars.push_back(d->m_isStarPet);
  }
  // Pet 13 leads as the season's special pet. Pets 17 and 12 share grade and evolution, so the 300
  // affinity points put 17 ahead, and 11 follows with one evolution step less. Pet 14 has no table
  // row, 15 is equipped and 16 is temporary, so none of them is listed.
  EXPECT_EQ(order, (std::vector<int64_t>{13, 17, 12, 11, 10}));
  EXPECT_EQ(stars, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(AirBalloonWindowTest, APartyTakesNinePetsAndNeitherATenthNorOneInABadMood) {
  for (int64_t uid = 1; uid <= 9; ++uid) Pet(uid, 1);
  // Their affinity ranks pets 10 and 11 above the nine others in the list.
  Pet(10, 1, 0, 400);
  Pet(11, 1, 0, 500)->SetPetStatusType(Type_PetStatus::Bad);
  std::vector<int64_t> tooltipFor;
  // Replaces the tooltip that the fixture's wiring installed, so the test records which pet it was
  // asked for and no pet house window opens.
  AirBalloonPetTooltipSeam().Install([&](const std::shared_ptr<CDPet>& pet, rt::Transform*, int32_t options, int32_t petOptions) {
    tooltipFor.push_back(pet->PetUid);
    EXPECT_EQ(options, 14);
    EXPECT_EQ(petOptions, 32);
  });
  Balloon* w = Open();
  ASSERT_TRUE(w);
  for (int64_t uid = 1; uid <= 9; ++uid) Click(w, uid);
  EXPECT_EQ(Party(w), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(w->IsContainsPet(RowOf(w, 9)->GetDrawData<PetRow::SlotData>()->m_pet.get()));
  EXPECT_TRUE(Active(RowOf(w, 9)->m_selectIcon));
  // Nine level-1 grade-1 pets: 9 x 51.
  EXPECT_EQ(w->m_acquirePoint->text(), "459");

  Click(w, 10);
  EXPECT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Over_Nine_Pet));
  EXPECT_EQ(Party(w).size(), 9u);
  EXPECT_FALSE(Active(RowOf(w, 10)->m_selectIcon));

  Click(w, 3);
  EXPECT_EQ(Party(w), (std::vector<int64_t>{1, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(Active(RowOf(w, 3)->m_selectIcon));
  // Taking out one pet lowers the sum by its 51 points, 459 - 51 = 408, and the others keep their
  // order.
  EXPECT_EQ(w->m_acquirePoint->text(), "408");

  // The party has room for a ninth pet at this point, so the refusal comes from the mood and not
  // from the limit.
  Click(w, 11);
  EXPECT_EQ(tooltipFor, (std::vector<int64_t>{11}));
  EXPECT_EQ(LastNotice(), "bad mood");
  EXPECT_EQ(Party(w).size(), 8u);
}

// Here the tooltip installed by the fixture's wiring stays in place, so the click runs through to
// the real pet house window.
TEST_F(AirBalloonWindowTest, APetInABadMoodOpensThePetHouseTooltipWithItsFeedingButton) {
  Pet(1, 1);
  std::shared_ptr<CDPet> moody = Pet(2, 1);
  moody->SetPetStatusType(Type_PetStatus::Bad);
  Balloon* w = Open();
  ASSERT_TRUE(w);
  Click(w, 2);
  h.Step(5);
  QmUIWindowPetHouseTooltip* tip = QmUIMode::WindowPetHouseTooltip();
  ASSERT_TRUE(tip && tip->IsShowWindow());
  EXPECT_EQ(tip->pet(), moody);
  EXPECT_TRUE(CDPetHouseTooltip::Get()->IsShowFeeding());
  EXPECT_TRUE(Party(w).empty());
}

TEST_F(AirBalloonWindowTest, StartingAsksForThreePetsAndAfterTheFreeRunsChecksTheWalletWithoutTakingFromIt) {
  for (int64_t uid = 1; uid <= 3; ++uid) Pet(uid, 1);
  constexpr const char* kGo = "QmRequest._GoHabExpedition";
  Balloon* w = Open();
  ASSERT_TRUE(w);
  Click(w, 1);
  Click(w, 2);
  // Two pets are one short of the least party, so the start ends in a notice and queues nothing.
  w->OnButton_Start();
  EXPECT_EQ(LastNotice(), "three pets");
  EXPECT_FALSE(Queued(kGo));

  Click(w, 3);
  w->OnButton_Start();
  EXPECT_TRUE(Queued(kGo)) << "a free run goes at once";
  ClearQueue();

  // The window is not reopened after this, so the start button has to read the day's runs and the
  // cash when it is pressed.
  SetRecord(3);
  SetCash(0);
  const size_t before = presenter->boxes.size();
  w->OnButton_Start();
  ASSERT_EQ(presenter->boxes.size(), before + 1);
  EXPECT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Send_More_Balloon));
  EXPECT_EQ(presenter->boxes.back()->Spec().inserts, (std::vector<std::string>{"5"}));
  EXPECT_FALSE(Queued(kGo)) << "nothing goes before the answer";
  // The wallet is looked at after the question is accepted: with 0 cash against a price of 5, the
  // answer leads to a second box and not to a request.
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::NotEnough_Cash));
  EXPECT_FALSE(Queued(kGo));

  SetCash(10);
  w->OnButton_Start();
  Answer(QmMsgBoxAnswer::Cancel);
  EXPECT_FALSE(Queued(kGo));
  w->OnButton_Start();
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued(kGo));
  EXPECT_EQ(User().Profile->Cash(), 10) << "the reply's wallet is the one that counts";

  // A refused start leaves the wallet as the server keeps it.
  GoHabExpeditionRes refused;
  QmRequestExpedition::Res_GoHabExpedition(Ref_CmdResult::NOT_ENOUGH_STORAGE, refused);
  EXPECT_EQ(User().Profile->Cash(), 10);
  // A refusal keeps the chosen party, so the player can try again without picking the pets anew.
  EXPECT_EQ(Party(w).size(), 3u);
}

TEST_F(AirBalloonWindowTest, RepliesAndTimersMoveTheWindowThroughAnExpedition) {
  for (int64_t uid = 1; uid <= 3; ++uid) Pet(uid, 1);
  SetCash(10);
  Balloon* w = Open();
  ASSERT_TRUE(w);
  for (int64_t uid = 1; uid <= 3; ++uid) Click(w, uid);

  GoHabExpeditionRes started;
  started.money = std::make_shared<UserMoney>();
  started.money->cashFree = 5;
  started.expedition = Expedition(600, 321);
  // The handler is called directly in place of a network answer. It replaces the wallet with the
  // reply's 5 and empties the party, since those pets are now away.
  QmRequestExpedition::Res_GoHabExpedition(Ref_CmdResult::SUCCESS, started);
  EXPECT_TRUE(Party(w).empty());
  EXPECT_FALSE(Active(RowOf(w, 1)->m_selectIcon));
  EXPECT_EQ(w->m_acquirePoint->text(), "321") << "the server's expected points";
  EXPECT_TRUE(Active(w->m_btnExploring));
  EXPECT_EQ(User().Profile->Cash(), 5);

  // Instant completion asks 7426; the expedition ending meanwhile closes the box.
  w->OnButton_Exploring();
  ASSERT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Instant_Call_Balloon));
  std::shared_ptr<QmMsgBox> instant = presenter->boxes.back();
  EXPECT_EQ(w->messageBox(), instant);
  // One second more than the expedition's 600 lets its end timer fire while the question is still
  // open.
  Advance(601);
  EXPECT_TRUE(instant->IsClosed());
  EXPECT_FALSE(instant->Answer().has_value()) << "taken down, not answered";
  EXPECT_TRUE(Active(w->m_btnExplorComplete));

  CompleteHabExpeditionRes completed;
  completed.money = std::make_shared<UserMoney>();
  completed.money->cashFree = 7;
  completed.developPoint = 38;
  QmRequestExpedition::Res_CompleteHabExpedition(Ref_CmdResult::SUCCESS, completed);
  EXPECT_FALSE(Ctx().isHaveHabExpedtion());
  EXPECT_TRUE(Active(w->m_btnExploreFree));
  // The reply brings new develop points: 38 / 40 = 95%. The expedition is gone and no run is
  // counted for today, so the free button returns and an empty party earns 0.
  EXPECT_EQ(w->m_explorePercent->text(), "95%");
  EXPECT_EQ(w->m_acquirePoint->text(), "0");
}

TEST_F(AirBalloonWindowTest, TheSeasonEndingClosesThePaidStartBoxAndReopeningStartsAfresh) {
  for (int64_t uid = 1; uid <= 3; ++uid) Pet(uid, 1);
  // The season ends in 60 seconds and three runs are used up, so the paid question is open when
  // the end timer fires within Advance(61).
  SetSeason(7, 30, 60);
  SetRecord(3);
  Balloon* w = Open();
  ASSERT_TRUE(w);
  for (int64_t uid = 1; uid <= 3; ++uid) Click(w, uid);
  w->OnButton_Start();
  std::shared_ptr<QmMsgBox> paid = presenter->boxes.back();
  ASSERT_EQ(paid->Spec().textId, static_cast<int32_t>(Ref_MessageBox::Send_More_Balloon));
  Advance(61);
  EXPECT_TRUE(paid->IsClosed());
  EXPECT_TRUE(Active(w->m_seasonOff));

  // Leaves the window on the other tab, with its party still chosen, so that reopening has
  // something to reset.
  w->OnButton_ExpeditionState();
  EXPECT_EQ(w->currentTab(), Balloon::Tab_Type::State);
  EXPECT_TRUE(Active(w->m_stateWidget));
  EXPECT_FALSE(Active(w->m_partyWidget));
  Close();

  // A running expedition shows the server's points; the party and the tab start afresh.
  SetSeason(7, 30);
  // With an expedition running, the points come from its record and not from the party, which is
  // empty at this point.
  User().Profile->SetByDB(Expedition(900, 250));
  w = Open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(Party(w).empty());
  EXPECT_EQ(w->currentTab(), Balloon::Tab_Type::Party);
  EXPECT_TRUE(Active(w->m_partyWidget));
  EXPECT_EQ(w->m_acquirePoint->text(), "250");
  EXPECT_EQ(w->messageBox(), nullptr);
}

TEST_F(AirBalloonWindowTest, TheMenuButtonAsksForTheSeasonWhoseReplyOpensTheWindow) {
  // The main menu reaches the window through this installed function. Pressing it queues the
  // season request alone; the mode begins when the reply arrives.
  MainMenuAirBalloonSeam().Get()();
  EXPECT_TRUE(Queued("QmRequest._GetHabSeasonRecord"));
  ClearQueue();
  GetGmHabSeasonRecordRes res;
  // A copy of the context's present season, so the reply changes none of the season's values.
  res.gmHabSeasonRecord = std::make_shared<GmHabSeasonRecord>(*Ctx().m_gmHabSeasonRecord);
  QmRequestExpedition::Res_GetHabSeasonRecord(Ref_CmdResult::SUCCESS, res);
  RunBatches();
  h.Step(10);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::HotAirBalloon_Main);
  Balloon* w = QmUIMode::WindowAirBalloonMain();
  ASSERT_TRUE(w && w->IsShowWindow());

  // Shown: the reply selects the party tab again.
  w->OnButton_ExpeditionState();
  // Going back to the party tab asks the server for the season again, and the same handler that
  // opened the window now finds it shown.
  w->OnButton_ExpeditionParty();
  EXPECT_TRUE(Queued("QmRequest._GetHabSeasonRecord"));
  QmRequestExpedition::Res_GetHabSeasonRecord(Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(w->currentTab(), Balloon::Tab_Type::Party);
}

// The replies tell the window through its context: heard while it shows, not once it hides.
TEST_F(AirBalloonWindowTest, TheWindowHearsItsContextsReplyCallsOnlyWhileShown) {
  Balloon* w = Open();
  ASSERT_TRUE(w);
  w->OnButton_ExpeditionState();
  ASSERT_EQ(w->currentTab(), Balloon::Tab_Type::State);
  Ctx().WindowCall(eQmExpeditionWindowCall::SelectPartyTab);
  EXPECT_EQ(w->currentTab(), Balloon::Tab_Type::Party);
  SetRecord(0, 9, 777);
  Ctx().WindowCall(eQmExpeditionWindowCall::RefreshAfterReply);
  EXPECT_EQ(w->m_explorePoint->text(), "777");
  EXPECT_EQ(w->m_exploreCount->text(), "9");

  Close();
  ASSERT_FALSE(w->IsShowWindow());
  SetRecord(0, 10, 888);
  Ctx().WindowCall(eQmExpeditionWindowCall::RefreshAfterReply);
  Ctx().WindowCall(eQmExpeditionWindowCall::SelectPartyTab);
  EXPECT_EQ(w->m_explorePoint->text(), "777") << "a hidden window is not told";
  // Hiding the window leaves the tab at Max, and the call to select the party tab must not change
  // that.
  EXPECT_EQ(w->currentTab(), Balloon::Tab_Type::Max);
}

TEST_F(AirBalloonWindowTest, PictureOfAPartyWithItsChances) {
  // Pets of four different grades are listed and three are chosen, enough for a start, so the
  // picture shows selected and unselected rows with a party's chances.
  for (int64_t uid = 1; uid <= 4; ++uid) Pet(uid, static_cast<int32_t>(uid));
  Balloon* w = Open();
  ASSERT_TRUE(w);
  for (int64_t uid = 1; uid <= 3; ++uid) Click(w, uid);
  h.Step(10);
  windows_test::Paint(w->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 565, -238), 0.35f, 0.7f, 0.4f, 12)) << "the free start button";
  windows_test::KeepPicture("QM_EXPEDITION_MAIN_PNG");
}

// The rename answer, told through the pet care context, reaches the shown party list too.
TEST_F(AirBalloonWindowTest, ARenamedPetIsRedrawnInTheShownList) {
  QmWireWindowsFarming();  // the farming installs, as in a run (the rename needs none of them)
  Pet(10, 1);
  Balloon* w = Open();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->petSlotDatas().size(), 1u);
  // The rename answer's pet: the same uid, a new name.
  auto renamed = std::make_shared<CDPet>();
  renamed->PetId = 1;
  renamed->PetUid = 10;
  renamed->SetPetName(std::string("Mochi"));
  CDPetCare::Get()->PetRenamed(renamed);
  ASSERT_EQ(w->petSlotDatas().size(), 1u);
  EXPECT_EQ(w->petSlotDatas().front()->m_pet.get(), renamed.get());
  EXPECT_EQ(w->petSlotDatas().front()->m_pet->PetName().value_or(""), "Mochi");
}

}  // namespace
}  // namespace farming_windows_test
