// The guide book's detail page made from its template over the book opened by the menu button:
// the NPC view (friendship level and experience, "MAX" at the top, no friendship for an NPC
// without levels, the period, the visit offer and its request), paging that skips NPCs not met
// and wraps, paging held off for half a second after each fill, the collection view (progress,
// required items keeping their scroll for the same page only), the rewards it lists, and the
// book's row taps coming back a second after it shows.

#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "context/achievement/cd_achievement.h"
#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/quest/cd_tutorial.h"
#include "context/social/cd_friend.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/gf_table.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/home_records.h"
#include "network/messages/local_progress_records.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/activity/qm_ui_layout_book_npc_reward_slot.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_collection_item_slot.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_detail.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"
#include "ui/windows/guidebook/qm_guide_book_links.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;
using Detail = QmUIWindowGuideBookDetail;

// NPCs: 31 (levels, its home visitable, a period with an unreadable end, rewards 1..4), 32 not
// met, 33 (levels, no period), 35 without friendship levels. Friendship: 0, 100, 300, 600.
// Collections 10 and 11, each with more required items than the list shows at once.
const char* kTables =
    "INSERT INTO GFTable (GFLv, GFExp, GFName_Jpn) VALUES (1, 0, 'Stranger'), (2, 100, 'Friend'), (3, 300, 'Pal'),"
    " (4, 600, 'Best');"
    "INSERT INTO NpcData (NpcId, NpcName_Jpn, NpcDesc_Jpn, NpcObjName, NpcOpenType, NpcOpenValue, IsGFTable, VisitRoom,"
    " NpcPlayerId) VALUES (31, 'Baker', 'Bakes', 'npc_baker', 1, '7', 1, 1, 'npc.baker'),"
    " (32, 'Smith', 's', 'npc_smith', 1, '8', 1, 1, 'npc.smith'), (33, 'Fisher', 'f', 'npc_fisher', 2, '40', 1, 0, ''),"
    " (35, 'Cat', 'c', 'npc_cat', 1, '9', 0, 0, '');"
    "INSERT INTO BookData (BookId, BookType, NpcId, CollectionType, CollectionItemId, CollectionName_Jpn,"
    " CollectionDesc_Jpn, StartDate, EndDate, AchieveIds, SortIndex, IsShow) VALUES"
    " (1, 0, 31, 0, 0, '', '', '2026-03-01 09:00:00', 'soon', '1|2|3|4', 1, 1),"
    " (2, 0, 32, 0, 0, '', '', '', '', NULL, 2, 1), (3, 0, 33, 0, 0, '', '', '', '', NULL, 3, 1),"
    " (4, 0, 35, 0, 0, '', '', '', '', NULL, 4, 1),"
    " (10, 1, 0, 1, 90, 'Breakfast', 'Morning', '', '', NULL, 1, 1), (11, 1, 0, 1, 91, 'Dinner', 'Evening', '', '', NULL, 2, 1);"
    "INSERT INTO BookCollection (BookCollectionId, BookId, ReqItemId, SortIndex, IsShow) VALUES"
    " (1, 10, 501, 1, 1), (2, 10, 502, 2, 1), (3, 10, 503, 3, 1), (4, 10, 504, 4, 1), (5, 10, 505, 5, 1),"
    " (6, 10, 506, 6, 1), (7, 10, 507, 7, 1), (8, 10, 508, 8, 1), (9, 10, 509, 9, 1), (10, 10, 510, 10, 1),"
    " (11, 11, 601, 1, 1), (12, 11, 602, 2, 1);"
    "INSERT INTO AchieveInfoTable (AchieveId, StepType, RewType, RewStatusValue) VALUES"
    " (1, 0, 2, 10), (2, 0, 2, 20), (3, 0, 2, 30), (4, 0, 2, 40);";

// Stands in for the screen's presenter: a box that would be drawn is stored here instead, so a
// test can read its Spec() and answer it with Close(). The packet wait and input lock calls are
// accepted and do nothing.
struct BoxRecorder : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
};

// The members at the end are constructed before the constructor body runs, so the manual clock is
// already in place when the client data and tables are set up, and it is removed after the
// destructor body has reset the windows.
class GuideBookDetailTest : public FrameworkTest {
 protected:
  GuideBookDetailTest() {
    // The client data has to be current before the loop below, which writes into it through
    // User().
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmWireWindowsProgress();
    QmWireSharedAnswers();  // the answers several families share
    // The statements run in the order given: the tables are created first, then kTables fills
    // them.
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
                                 DBC_CreateTableSql(DBC_GameString::TableInfo()),
                                 DBC_CreateTableSql(DBC_GFTable::TableInfo()),
                                 DBC_CreateTableSql(DBC_NpcData::TableInfo()),
                                 DBC_CreateTableSql(DBC_ItemData::TableInfo()),
                                 DBC_CreateTableSql(DBC_AchieveInfoTable::TableInfo()),
                                 DBC_CreateTableSql(DBC_BookData::TableInfo()),
                                 DBC_CreateTableSql(DBC_BookCollection::TableInfo()), kTables});
    EXPECT_TRUE(UseSampleBundleFiles());
    // 32 is left out, so it is the one listed NPC that counts as not met: the book sorts it last
    // and paging passes over it.
    for (int32_t npc : {31, 33, 35}) {
      auto met = std::make_shared<UserGFInfo>();
      met->npcId = npc;
      met->haveGotten = true;
      User().GFInfo->UserGFInfoDic[npc] = met;
    }
  }
  // Windows go first and the client data last, so no window outlives the data it was filled from.
  // The network kind is put back as well, because one test changes it.
  ~GuideBookDetailTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ForgetBuildInfo();
    QmNetwork::Kind = eQmNetworkKind::None;
    ClientData::SetCurrent(nullptr);
  }
  static CDUser& User() { return *ClientData::MyUser(); }
  // Opens the book and returns the detail window still unfilled; the tests choose a page with
  // SetData or SetData_Collection. A failed EXPECT does not stop a test, so callers must check the
  // result for null before using it.
  Detail* Open() {
    QmOpenGuideBookByButton();  // what the menu's collection button runs
    h.Step(30);
    EXPECT_NE(QmUIMode::WindowGuideBookMain(), nullptr) << rt::TemplateData::LastError();
    Detail* detail = Detail::Get();
    EXPECT_NE(detail, nullptr) << rt::TemplateData::LastError();
    return detail;
  }
  // Sets the total experience held, not the part gained within the current level: 450 puts an NPC
  // halfway between the levels at 300 and 600.
  void Exp(int32_t npc, int32_t exp) { User().GFInfo->GF_Dic[npc] = exp; }
  // Looks for a waiting request by name. With no task runner or no request group the answer is
  // false, not a crash. It tells that the request was queued, not that it was sent or answered.
  static bool Queued(const char* name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    return group && group->IsHaveSameRequestName(name);
  }
  // Reads the achievement ids from the list's data in list order. A row of another type fails the
  // cast and is skipped, so compare the whole vector when the count matters.
  static std::vector<int32_t> Rewards(const Detail& d) {
    std::vector<int32_t> ids;
    for (const auto& r : d.ItemDatas)
      if (auto row = std::dynamic_pointer_cast<QmUILayoutBookNPCRewardSlot::ItemSlotData>(r)) ids.push_back(row->achieveId);
    return ids;
  }
  // A missing object reads as off. EXPECT_FALSE(On(...)) therefore also passes when the template
  // lacks the widget, while EXPECT_TRUE needs it present and active.
  static bool On(const rt::Ref<rt::GameObject>& go) { return go && go->ActiveSelf(); }
  template <class C>
  static bool On(const rt::Ref<C>& c) {
    return c && c->GetGameObject()->ActiveSelf();
  }

  // Noon on 1 May 2026 lies after the baker's start date of 1 March, so that period has begun.
  // This must stay declared above scoped_, whose initializer uses it.
  std::shared_ptr<rt::ManualClock> clock_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{clock_};
};

TEST_F(GuideBookDetailTest, TheNpcViewShowsFriendshipByLevelAndMaxAtTheTop) {
  Detail* d = Open();
  ASSERT_NE(d, nullptr);
  // The top level's threshold in GFTable. The cases below depend on it: 600 must be the maximum
  // for "MAX" to appear.
  ASSERT_EQ(QmNetGameData::Get()->GF_MAX_EXP, 600);
  // The text shows the total against the next threshold, the bar only the progress inside the
  // level. For 450 the text is 450/600, but the bar is (450 - 300) / (600 - 300) = 0.5, not 0.75.
  // For 50 it is (50 - 0) / (100 - 0) = 0.5. At 600 no next level is left, so the bar is full.
  struct Case {
    int32_t npc, exp;
    bool friendship;
    const char* title;
    const char* value;
    float bar;
  } cases[] = {
      {33, 450, true, "Pal", "450/600", 0.5f},
      {33, 50, true, "Stranger", "50/100", 0.5f},
      {33, 600, true, "Best", "MAX", 1.0f},
      {35, 0, false, "", "", 0},
  };
  // One window is refilled for all cases. The cat comes last, so its fill has to hide the
  // friendship widgets that the fisher's fills turned on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The experience is set before the fill, which is what turns it into title, text and bar.
    Exp(c.npc, c.exp);
    d->SetData(c.npc);
    h.Step(2);
    EXPECT_TRUE(Shown(eQmWindowType::Book_Info));
    EXPECT_EQ(d->ViewType, BookDetailType::NPC);
    EXPECT_EQ(On(d->Group_GFProgressbar), c.friendship);
    EXPECT_EQ(On(d->Group_icon_Like), c.friendship);
    EXPECT_EQ(On(d->Label_NPC_Title), c.friendship);
    if (!c.friendship) continue;
    EXPECT_EQ(d->Label_NPC_Title->text(), c.title);
    EXPECT_EQ(d->Label_GF_Value->text(), c.value);
    EXPECT_FLOAT_EQ(d->GF_Progressbar->value(), c.bar);
  }
  // The window still holds the last case, the cat. Its page is third of four because the total
  // counts the NPC not met too.
  EXPECT_EQ(d->Label_NPC_Name->text(), "Cat");
  EXPECT_EQ(d->Label_Page->text(), "3/4") << "met NPCs 31, 33, 35, then 32";
  EXPECT_FALSE(On(d->Group_Reward)) << "the cat has no rewards";
}

TEST_F(GuideBookDetailTest, PagingSkipsNpcsNotMetWrapsAndWaitsHalfASecondAfterEachFill) {
  Detail* d = Open();
  ASSERT_NE(d, nullptr);
  QmUIWindowGuideBookMain* book = QmUIMode::WindowGuideBookMain();
  // The walks below rely on this order: 35 is at index 2, and the unmet 32 is at index 3, between
  // 35 and the wrap to 31.
  ASSERT_EQ(book->NPCIdList, (std::vector<int32_t>{31, 33, 35, 32}));
  d->SetData(35);
  // Sixty steps make one second, well past the half second for which a fill holds paging off.
  h.Step(60);
  ASSERT_TRUE(d->ableClick);
  d->OnClick_Next();
  EXPECT_EQ(d->mNpcId, 31) << "32 is not met: the walk wraps to the first page";
  // The tap before it filled the page for 31 and so started a new hold. Without the hold this tap
  // would move on to 33.
  d->OnClick_Next();
  EXPECT_EQ(d->mNpcId, 31) << "a second tap within half a second pages nothing";
  h.Step(60);
  // From index 0 the walk wraps back to index 3, finds 32 not met and goes one further, to 35.
  d->OnClick_Prev();
  EXPECT_EQ(d->mNpcId, 35) << "backwards from the first skips 32 again";
  EXPECT_EQ(d->Label_Page->text(), "3/4");
  // The buttons of the NPC view page NPCs.
  h.Step(60);
  // Running the wired handler, not the method, shows that the button is bound to NPC paging and
  // not to its collection counterpart. Exactly one handler is required, since a second would run
  // on the same tap.
  ASSERT_EQ(d->Btn_Btn_Next->onClick.size(), 1u);
  d->Btn_Btn_Next->onClick[0].Execute();
  EXPECT_EQ(d->mNpcId, 31);
}

TEST_F(GuideBookDetailTest, ThePeriodTheVisitOfferAndTheRewardsOfAnNpcPage) {
  Detail* d = Open();
  ASSERT_NE(d, nullptr);
  // Rewards: 1 completable, 2 claimed, 3 inside its limit, 4 past its limit; 3 and 4 limited.
  CDAchievement::LocalInfoMap held;
  // The records are stored first because the lines below change them through GetAchievementInfo,
  // whose result they dereference unchecked.
  for (int32_t id : {1, 2, 3, 4}) {
    auto record = std::make_shared<QmDBAchievementInfo>();
    record->m_AchievementId = id;
    held[id] = record;
  }
  // The kind is Client only around this store; the fill, the claims and the visit below run under
  // None.
  QmNetwork::Kind = eQmNetworkKind::Client;
  User().Achievement->SetAchievementInfo(held, false);
  QmNetwork::Kind = eQmNetworkKind::None;
  // A tick is 100 nanoseconds, so dividing by 10000 gives milliseconds since the Unix epoch, the
  // unit of the limit times below.
  const int64_t nowMs = (clock_->UtcNow() - rt::DateTime::UnixEpoch).Ticks() / 10000;
  // 1 and 2 start a second from now, so it is their flags, not their time, that get them listed. 3
  // started a second ago and ends in a second. 4 ended a second ago and has no flag yet, so the
  // first fill leaves it out.
  User().Achievement->GetAchievementInfo(1)->IsEnableComplete = true;
  User().Achievement->GetAchievementInfo(1)->mStartLimitTime = nowMs + 1000;
  User().Achievement->GetAchievementInfo(2)->RewardComplete = true;
  User().Achievement->GetAchievementInfo(2)->mStartLimitTime = nowMs + 1000;
  User().Achievement->GetAchievementInfo(3)->mStartLimitTime = nowMs - 1000;
  User().Achievement->GetAchievementInfo(3)->mEndLimitTime = nowMs + 1000;
  User().Achievement->GetAchievementInfo(4)->mStartLimitTime = nowMs - 2000;
  User().Achievement->GetAchievementInfo(4)->mEndLimitTime = nowMs - 1000;

  // The friend carries the same player id as the baker's NpcPlayerId in NpcData, which ties the
  // page's NPC to a home that can be visited.
  auto npc = std::make_shared<FriendInfo>();
  npc->npc = true;
  npc->briefProfile = std::make_shared<UserBriefProfile>();
  npc->briefProfile->playerId = "npc.baker";
  npc->profile = std::make_shared<UserProfile>();
  npc->profile->playerId = "npc.baker";
  CDFriend::Get()->OrvikNpcFriends.push_back(std::make_shared<OrvikFriendInfo>(*npc, false));
  // Installed before the visit is asked for, so that the question lands in the recorder.
  auto screen = std::make_shared<BoxRecorder>();
  UiPresenterSeam().Install(screen);

  d->SetData(31);
  h.Step(2);
  EXPECT_TRUE(On(d->Widget_Time_Close_NPC)) << "a start with an unreadable end reads as closed";
  EXPECT_FALSE(On(d->Widget_Time_Count_NPC));
  EXPECT_EQ(Rewards(*d), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(On(d->Group_Reward));
  // The claims' ends as the achievement request tells them.
  CDGuidebookMain::AchieveClaimed(9);
  EXPECT_EQ(Rewards(*d).size(), 3u) << "an achievement the page does not list redraws nothing";
  // 4 is among the page's achievement ids in BookData although no row shows it yet, so its claim
  // redraws the list, unlike 9. The flag is set before the call because the redraw reads it: a
  // claimed reward is listed even past its limit.
  User().Achievement->GetAchievementInfo(4)->RewardComplete = true;
  CDGuidebookMain::AchieveClaimed(4);
  EXPECT_EQ(Rewards(*d), (std::vector<int32_t>{1, 2, 3, 4}));

  ASSERT_TRUE(On(d->Btn_NPC_Visit)) << "the baker's home can be visited";
  d->OnClick_VisitNPC();
  ASSERT_EQ(screen->boxes.size(), 1u);
  EXPECT_EQ(screen->boxes[0]->Spec().textId, static_cast<int32_t>(Ref_MessageBox::Npc_Field_Visit_Ask));
  EXPECT_EQ(screen->boxes[0]->Spec().inserts, std::vector<std::string>{"Baker"});
  // The fisher's row has VisitRoom 0 and no player id, so a visit taken from the page now showing
  // would have nobody to go to.
  d->SetData(33);  // another page meanwhile: the answer still visits the baker
  EXPECT_FALSE(On(d->Btn_NPC_Visit)) << "the fisher's home is not visited";
  EXPECT_FALSE(On(d->Widget_Time_Close_NPC));
  EXPECT_FALSE(On(d->Widget_Time_Count_NPC));
  // Answering is what queues the request; opening the box only asks.
  screen->boxes[0]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued("QmRequest._User_Visit"));
}

TEST_F(GuideBookDetailTest, TheCollectionViewKeepsItsItemScrollOnlyForTheSamePage) {
  Detail* d = Open();
  ASSERT_NE(d, nullptr);
  QmUIWindowGuideBookMain* book = QmUIMode::WindowGuideBookMain();
  // The book was opened off the live path, so its collection pages are loaded here by hand.
  book->initCollectionData_Orvik();
  ASSERT_EQ(book->BookIdList, (std::vector<int32_t>{10, 11}));
  // A reference into the book's own data: do not rebuild the collection pages while it is in use.
  const CDGuideBookData& breakfast = *book->CollectionBookDataDic.at(10);
  d->SetData_Collection(breakfast);
  h.Step(2);
  EXPECT_EQ(d->ViewType, BookDetailType::COLLECTION);
  EXPECT_EQ(d->Label_Collection_Name->text(), "Breakfast");
  // Ten required rows in BookCollection, none of them collected.
  EXPECT_EQ(d->Label_Collection_Gauge_value->text(), "0/10");
  EXPECT_EQ(d->Label_Page_Collection->text(), "1/2");
  EXPECT_FALSE(On(d->Sprite_Icon_Complete));
  ASSERT_EQ(d->ItemDatas_CollectionItem.size(), 10u);
  auto first = std::dynamic_pointer_cast<QmUILayoutGuideBookCollectionItemSlot::ItemSlotData>(d->ItemDatas_CollectionItem[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->itemId, 501);
  EXPECT_FALSE(first->hasGotten);

  d->CollectionScrollView->SetShowPosition({0, 40}, {}, true, true);
  h.Step(2);
  // The position is read back after the view has settled, not assumed to be 40. The check for
  // nonzero matters: at 0 a kept scroll and a reset one would look the same.
  const float scrolled = d->CollectionScrollView->GetShowPosition().y;
  ASSERT_NE(scrolled, 0.0f);
  d->SetData_Collection(breakfast);
  h.Step(2);
  EXPECT_EQ(d->CollectionScrollView->GetShowPosition().y, scrolled) << "the same page keeps its place";
  // Each fill holds paging off, so the wait is needed before the next tap can do anything.
  h.Step(60);
  d->OnClick_Collection_Next();
  h.Step(2);
  EXPECT_EQ(d->CurrentBookId, 11);
  EXPECT_EQ(d->Label_Collection_Name->text(), "Dinner");
  EXPECT_EQ(d->CollectionScrollView->GetShowPosition().y, 0.0f) << "another page starts at its start";
  h.Step(60);
  d->OnClick_Collection_Next();
  EXPECT_EQ(d->CurrentBookId, 10) << "wraps to the first page";
}

TEST_F(GuideBookDetailTest, TheBooksRowTapsComeBackOneSecondAfterTheDetailShows) {
  Detail* d = Open();
  ASSERT_NE(d, nullptr);
  QmUIWindowGuideBookMain* book = QmUIMode::WindowGuideBookMain();
  // Set by hand to the state a row tap leaves, in which the book ignores further taps.
  book->IsClickSlot = true;
  d->SetData(31);
  // The checks fall at 10, 40 and 70 steps after the fill, at sixty steps a second: before both
  // releases, between them, and after both.
  h.Step(10);
  EXPECT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::CheckOnce)) << "paging and taps held off";
  h.Step(30);
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::CheckOnce)) << "released after half a second";
  EXPECT_TRUE(book->IsClickSlot) << "the book's rows wait a second";
  h.Step(30);
  EXPECT_FALSE(book->IsClickSlot);
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::CheckOnce));
  // Closed within the half second, the window leaves no lock behind.
  d->SetData(33);
  d->OnClickClose();
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Book_Info));
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::CheckOnce));
}

TEST_F(GuideBookDetailTest, APictureOfAnNpcPage) {
  Detail* d = Open();
  ASSERT_NE(d, nullptr);
  // Halfway through a level, so the picture shows a partly filled bar.
  Exp(33, 450);
  d->SetData(33);
  RunBatches();
  windows_test::Paint(d->GetGameObject());
  // A plain green backdrop differs from both colours tested below, so a window that fails to draw
  // cannot pass for the board or the frame.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 300, -250), 0.98f, 0.95f, 0.9f)) << "the board";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -230, 40), 0.93f, 0.9f, 0.84f)) << "the frame the NPC stands in";
  windows_test::KeepPicture("QM_GUIDE_BOOK_DETAIL_PNG");
}

}  // namespace
}  // namespace framework_test
