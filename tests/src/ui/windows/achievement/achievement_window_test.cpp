// The achievement book made by the window manager from the packed UI bundle and wired as the
// client wires it: the order of the list's groups, two achievements of one sort index both
// shown, claimed ones only as titles (counted by grade before the title filter), the display
// window with its inclusive bounds, the category toggles, the shortcut to one category, and a
// claim answered by the request handler.

#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/achieve_info_table.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "requests/qm_request_quest.h"
#include "runtime/base/clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/activity/qm_ui_layout_achieve_main_slot.h"
#include "ui/slots/activity/qm_ui_layout_title_name_slot.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui/windows/achievement/qm_ui_window_achieve_popups.h"
#include "ui/windows/achievement/qm_ui_window_achievement.h"
#include "ui/windows/mission/qm_progress_window_links.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace framework_test {
namespace {

using Book = QmUIWindowAchievement;

// Ids 1..12: sort index, secret, category, grade. 3 and 4 share sort index 30.
const char* kTables =
    "INSERT INTO AchieveInfoTable (AchieveId, SortIndex, IsSecret, AchieveFilterType, Grade, Value2, TitleName_Jpn,"
    " AchieveName_Jpn, AchieveDescription_Jpn, IconId, RewType, RewStatusValue, RewItemId, RewItemCnt) VALUES"
    " (20, 200, 0, 1, 2, 1, 'Rich', 'Gold digger', 'Earn gold', 'icon_medal_gold', 2, 150, 0, 0),"
    " (21, 210, 0, 1, 0, 1, 'Wise', 'Quick learner', 'Gain experience', 'icon_medal_bronze', 1, 40, 0, 0),"
    " (22, 220, 0, 1, 1, 1, 'Bright', 'Gem finder', 'Find gems', 'icon_medal_silver', 4, 30, 0, 0),"
    " (23, 230, 0, 1, 0, 1, 'Kind', 'Good neighbour', 'Give hearts', 'icon_medal_bronze', 3, 5, 0, 0),"
    " (24, 240, 0, 1, 2, 1, 'Grower', 'Orchard', 'Pick apples', 'icon_medal_gold', 5, 0, 61, 2);"
    "INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (61, 0, 'apple', 1);"
    "INSERT INTO AchieveInfoTable (AchieveId, SortIndex, IsSecret, AchieveFilterType, Grade, Value2, TitleName_Jpn,"
    " AchieveName_Jpn) VALUES"
    " (1, 10, 0, 1, 0, 10, 't1', 'a1'), (2, 20, 0, 2, 1, 10, 't2', 'a2'), (3, 30, 0, 1, 0, 10, 't3', 'a3'),"
    " (4, 30, 0, 3, 0, 10, 't4', 'a4'), (5, 5, 1, 4, 0, 10, 't5', 'a5'), (6, 60, 0, 2, 2, 10, 't6', 'a6'),"
    " (7, 70, 0, 1, 2, 10, 't7', 'a7'), (8, 80, 0, 3, 1, 10, 't8', 'a8'), (9, 90, 0, 9, 0, 10, 't9', 'a9'),"
    " (10, 100, 0, 1, 0, 10, 't10', 'a10'), (11, 110, 0, 4, 0, 10, 't11', 'a11'), (12, 120, 0, 1, 0, 10, 't12', 'a12');";

// state: 0 in progress, 1 claimable, 2 claimed.
std::shared_ptr<UserAchievement> Entry(int32_t id, int32_t state, int64_t progress) {
  auto a = std::make_shared<UserAchievement>();
  a->achieveId = id;
  a->state = state;
  a->progressValue = progress;
  return a;
}

// The fixture gives a test its own client data, network kind, text tables and sample bundle. The
// usual path is SetEntries, then ShowBook, then reading the built record lists through Ids. Much
// of what it sets is global state that outlives the object, so the destructor has to put it back.
class AchievementWindowTest : public FrameworkTest {
 protected:
  AchievementWindowTest() {
    // Achievements() reaches its data through ClientData::MyUser(), so a current ClientData must
    // exist before a test touches the achievements.
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    QmWireWindowsProgress();
    // The popup is replaced by a recorder: a finished claim appends its id to popups and no popup
    // window opens. A test that needs the real popup installs it over this one.
    AchieveCompletePopupSeam().Install(QmShowAchieveCompletePopup([this](int32_t id) { popups.push_back(id); }));
    // The CREATE statements come first because kTables inserts into AchieveInfoTable and ItemData.
    // The message box and string tables exist but get no rows here.
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
                                 DBC_CreateTableSql(DBC_GameString::TableInfo()),
                                 DBC_CreateTableSql(DBC_AchieveInfoTable::TableInfo()),
                                 DBC_CreateTableSql(DBC_ItemData::TableInfo()), kTables});
    // A gtest ASSERT cannot be used in a constructor, since it returns a value from the function,
    // so a failure to load is recorded and the test still runs.
    EXPECT_TRUE(UseSampleBundleFiles());
  }
  // The window manager goes down first, while the client data its windows show is still current;
  // the data is cleared last.
  ~AchievementWindowTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ForgetBuildInfo();
    QmNetwork::Kind = eQmNetworkKind::None;
    ClientData::SetCurrent(nullptr);
  }
  CDAchievement& Achievements() { return *ClientData::MyUser()->Achievement; }
  // Ten or more entries: the book builds at once when shown.
  void SetEntries(std::vector<std::shared_ptr<UserAchievement>> entries) {
    // The map has to be engaged with emplace() before it is dereferenced in the loop. Entries are
    // keyed by id, so of two with the same id the later one wins.
    proto::Map<int32_t, proto::Obj<UserAchievement>> map;
    map.emplace();
    for (auto& e : entries) (*map)[e->achieveId] = e;
    // Tests call this again with a single entry to change just that one; the entries set earlier
    // are expected to stay in the book.
    Achievements().SetAchievementInfo(map, false);
  }
  // Returns null after recording a failure, so the caller must assert on the result before using
  // it. The thirty steps give the window time to finish opening.
  Book* ShowBook() {
    Book* book = QmUIMode::WindowAchievementMain();
    EXPECT_NE(book, nullptr) << rt::TemplateData::LastError();
    if (!book) return nullptr;
    QmUIWindow::ShowWindow(book);
    h.Step(30);
    return book;
  }
  // Reduces rows to achievement ids in display order, for the achievement list and the title list
  // alike. A record of another type, or a null one, is skipped silently, so it shows up only as a
  // missing id.
  static std::vector<int32_t> Ids(const QmUILayoutScrollView::Records& rows) {
    std::vector<int32_t> ids;
    for (const auto& r : rows) {
      if (auto a = std::dynamic_pointer_cast<QmUILayoutAchieveMainSlot::ItemSlotData>(r))
        ids.push_back(a->AchieveSetInfo()->m_AchievementId);
      else if (auto t = std::dynamic_pointer_cast<QmUILayoutTitleNameSlot::ItemSlotData>(r))
        ids.push_back(t->AchieveSetInfo()->m_AchievementId);
    }
    return ids;
  }
  // Looks for a waiting request by its exact name. Without a task manager or a request group the
  // answer is false, so an expected absence also holds when nothing was ever queued.
  static bool Queued(const char* name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    return group && group->IsHaveSameRequestName(name);
  }

  // Ids passed to the recorder, in the order the claims were answered.
  std::vector<int32_t> popups;
};

// The shared data set. These rows have a Value2 of 10, so a progress of 9 means 90%. Entry 4 is
// the claimable one, 6, 7 and 8 are claimed, 5 is secret and 9 has a category outside 1 to 4.
// Changing an entry changes the expected lists of several tests.
std::vector<std::shared_ptr<UserAchievement>> TheBook() {
  return {Entry(1, 0, 0),  Entry(2, 0, 5),  Entry(3, 0, 2),  Entry(4, 1, 10), Entry(5, 0, 3),  Entry(6, 2, 10),
          Entry(7, 2, 10), Entry(8, 2, 10), Entry(9, 0, 1),  Entry(10, 0, 9), Entry(11, 0, 0), Entry(12, 0, 0)};
}

// Entry 5 has the lowest sort index of all, 5, and 30% progress, yet is expected last: being
// secret outranks both. Entries 3 and 4 share index 30, so a list keyed by sort index alone would
// lose one of them.
TEST_F(AchievementWindowTest, GroupsOrderTheListAndTwoOfOneSortIndexBothShow) {
  SetEntries(TheBook());
  Book* book = ShowBook();
  ASSERT_NE(book, nullptr);
  // Claimable first, then by progress (90%, 50%, 20%), then untouched by sort index, secret
  // last; claimed ones and the unknown category 9 never in this list.
  EXPECT_EQ(Ids(book->ItemDatas), (std::vector<int32_t>{4, 10, 2, 3, 1, 11, 12, 5}));
  // Titles by grade, then sort index.
  EXPECT_EQ(Ids(book->ItemDatasTitle), (std::vector<int32_t>{6, 7, 8}));
  // The counters follow the Grade column of the claimed entries: 6 and 7 have grade 2 and count as
  // gold, 8 has grade 1 and counts as silver, and none has grade 0.
  EXPECT_EQ(book->Label_Cnt_Gold->text(), "2");
  EXPECT_EQ(book->Label_Cnt_Silver->text(), "1");
  EXPECT_EQ(book->Label_Cnt_Bronze->text(), "0");
  EXPECT_FALSE(book->Sprite_NoAchieve->GetGameObject()->ActiveSelf());

  // On the title tab, the title filter hides some titles but the counters still count them all.
  book->Toggle_TitleNames->Set(true, true);
  h.Step(2);
  // The two tabs exclude each other: switching the titles on must have switched the achievements
  // off.
  EXPECT_FALSE(book->Toggle_Achievement->value());
  EXPECT_TRUE(book->GetGameObject()->FindChild("TitlePage")->ActiveSelf());
  book->Filter_Title.Btn_Toggle_NPC->Set(false, true);
  EXPECT_FALSE(book->Filter_Title.Check_Toggle_NPC);
  // The NPC toggle governs category 2, which among the titles is only entry 6. The gold counter
  // below still reads 2, because it counts before the filter.
  EXPECT_EQ(Ids(book->ItemDatasTitle), (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(book->Label_Cnt_Gold->text(), "2");
  // Entry 7 is in category 1 and entry 8 in category 3, so switching off these two toggles as well
  // empties the title list.
  book->Filter_Title.Btn_Toggle_Quest->Set(false, true);
  book->Filter_Title.Btn_Toggle_Collection->Set(false, true);
  EXPECT_TRUE(book->ItemDatasTitle.empty());
  // The empty-list picture goes by the tab being shown: it appears for the empty titles even
  // though the other list still has rows.
  EXPECT_TRUE(book->Sprite_NoAchieve->GetGameObject()->ActiveSelf()) << "while the achievement list has rows";
  EXPECT_FALSE(book->ItemDatas.empty());
  // Off and on again: rebuilt each time.
  book->Toggle_Achievement->Set(true, true);
  h.Step(2);
  book->Filter_Achievement.Btn_Toggle_Quest->Set(false, true);
  // Category 1 covers entries 10, 3, 1 and 12. What remains keeps its order: 4 claimable, 2 in
  // progress, 11 untouched, 5 secret.
  EXPECT_EQ(Ids(book->ItemDatas), (std::vector<int32_t>{4, 2, 11, 5}));
  book->Filter_Achievement.Btn_Toggle_Quest->Set(true, true);
  EXPECT_EQ(book->ItemDatas.size(), 8u);
}

TEST_F(AchievementWindowTest, TheShownBookRebuildsWhenTheAchievementsChangeAndAHiddenOneDoesNot) {
  SetEntries(TheBook());
  Book* book = ShowBook();
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(Ids(book->ItemDatas), (std::vector<int32_t>{4, 10, 2, 3, 1, 11, 12, 5}));
  // A reply claims the 90% one: the book hears it from the achievements at once.
  SetEntries({Entry(10, 2, 10)});
  Achievements().RefreshAchieveList();
  // Entry 10 is now claimed and leaves this list. The other rows keep their places, which also
  // shows that the one-entry update did not drop them.
  EXPECT_EQ(Ids(book->ItemDatas), (std::vector<int32_t>{4, 2, 3, 1, 11, 12, 5}));

  QmUIWindow::CloseWindow(book);
  h.Step(30);
  ASSERT_FALSE(book->IsShowWindow());
  // Claiming entry 4 would take it out of a rebuilt list, so its presence at the front afterwards
  // proves that the hidden book did not react.
  SetEntries({Entry(4, 2, 10)});
  Achievements().RefreshAchieveList();
  EXPECT_EQ(Ids(book->ItemDatas), (std::vector<int32_t>{4, 2, 3, 1, 11, 12, 5})) << "a hidden book rebuilt its list";
}

TEST_F(AchievementWindowTest, TheDisplayWindowHidesOnlyWhatCannotBeClaimedAndItsBoundsAreInclusive) {
  // Now is fixed at 2,000,000 ms, so that a limit can be placed exactly on it.
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(2'000'000));
  rt::ScopedClock scoped(clock);
  // Server time and client time are set to the same instant with no gap, so the server's idea of
  // now agrees with the manual clock.
  QmNetwork::PacketRecvServerTime = rt::DateTime::FromUnixTimeMilliseconds(2'000'000);
  QmNetwork::PacketRecvClientTime = rt::DateTime::FromUnixTimeMilliseconds(2'000'000);
  QmNetwork::PacketRecvTimeGap = {};
  SetEntries(TheBook());
  // Writes the limits straight into the stored entry. It needs SetEntries to have run, because
  // at() throws for an unknown id, and it must come before ShowBook so that the first build
  // already sees the limits.
  auto limit = [&](int32_t id, int64_t start, int64_t end) {
    auto& info = *Achievements().AchievementInfoDict().at(id);
    info.mStartLimitTime = start;
    info.mEndLimitTime = end;
  };
  limit(1, 2'000'000, 3'000'000);  // starts now
  limit(3, 1'000'000, 2'000'000);  // ends now
  limit(2, 1'000'000, 1'500'000);  // over
  limit(4, 1'000'000, 1'500'000);  // over, but claimable
  Book* book = ShowBook();
  ASSERT_NE(book, nullptr);
  // Only entry 2 is missing. Entry 1 starts and entry 3 ends exactly at 2,000,000, and both still
  // count as inside; entry 4 ended at 1,500,000 but stays because it can be claimed.
  EXPECT_EQ(Ids(book->ItemDatas), (std::vector<int32_t>{4, 10, 3, 1, 11, 12, 5}));
}

TEST_F(AchievementWindowTest, AShortcutShowsOneCategoryAndAClaimIsAnsweredByTheRequestHandler) {
  SetEntries(TheBook());
  Book* book = ShowBook();
  ASSERT_NE(book, nullptr);
  book->SetAchieveShortCut(404, false);  // no table row: the collections
  // The shortcut must change both the stored filter flags and the toggle controls. If only one of
  // them moved, the buttons would disagree with the list.
  EXPECT_FALSE(book->Filter_Achievement.Check_Toggle_Quest);
  EXPECT_TRUE(book->Filter_Achievement.Check_Toggle_Collection);
  EXPECT_FALSE(book->Filter_Achievement.Btn_Toggle_Quest->value());
  EXPECT_TRUE(book->Filter_Achievement.Btn_Toggle_Collection->value());
  book->Refresh();
  // Category 3 holds entries 4 and 8, and 8 is already claimed, so it belongs to the titles. That
  // leaves a single row, and the loop below claims just that one.
  EXPECT_EQ(Ids(book->ItemDatas), (std::vector<int32_t>{4}));

  // The row's claim goes to the server; its answer marks the title and shows the popup.
  for (auto* row : book->AchieveScrollView->FindDrawItems<QmUILayoutAchieveMainSlot>(true, false)) row->OnClickGetReward();
  EXPECT_TRUE(Queued("QmRequest.Req_AchieveComplete"));
  // The claimed id is kept here until the answer arrives and goes back to 0 once it has been
  // handled.
  EXPECT_EQ(book->completeId_temp, 4);
  // The answer is delivered by calling the handler directly; the queued request is not run to
  // completion here.
  Achievements().AchieveCompleted(4);
  EXPECT_EQ(popups, std::vector<int32_t>{4});
  EXPECT_EQ(book->completeId_temp, 0);
  const auto& info = *Achievements().AchievementInfoDict().at(4);
  EXPECT_TRUE(info.RewardComplete);
  EXPECT_FALSE(info.IsEnableComplete);
  EXPECT_TRUE(info.StepInfo.IsComplete);
  // The shortcut's filter is still in force, and entry 4 was the only row it let through.
  EXPECT_TRUE(book->ItemDatas.empty());
  // Entry 4 joins the titles at the end because its grade is 0, below the grade 1 of entry 8.
  EXPECT_EQ(Ids(book->ItemDatasTitle), (std::vector<int32_t>{6, 7, 8, 4}));
  // An answer for an id the book does not hold shows nothing.
  book->completeId_temp = 77;
  Achievements().AchieveCompleted(77);
  // The count is still the 1 left by entry 4, so the answer for 77 added no popup.
  EXPECT_EQ(popups.size(), 1u);
}

// The claim's answer reaches the book while it shows; hidden, it hears nothing.
TEST_F(AchievementWindowTest, AHiddenBookHearsNoClaimAnswer) {
  SetEntries(TheBook());
  Book* book = ShowBook();
  ASSERT_NE(book, nullptr);
  // Sets the pending claim by hand, so no request is needed and the answer for 4 would match if
  // the book were listening.
  book->completeId_temp = 4;
  QmUIWindow::ForceCloseWindow(book);
  h.Step(3);
  ASSERT_FALSE(book->IsShowWindow());
  Achievements().AchieveCompleted(4);
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(book->completeId_temp, 4) << "the hidden book kept its claim";
  // The entry itself stays unclaimed too: marking it is part of the book's reaction to the answer,
  // not something the achievement data does alone.
  EXPECT_FALSE(Achievements().AchievementInfoDict().at(4)->RewardComplete);
  QmUIWindow::ShowWindow(book);
  h.Step(30);
  // The pending id survived the closing, so the same answer now matches it and the claim
  // completes.
  Achievements().AchieveCompleted(4);
  EXPECT_EQ(popups, std::vector<int32_t>{4}) << "shown again, it hears";
}

TEST_F(AchievementWindowTest, AFewEntriesAskTheServerFirst) {
  SetEntries({Entry(1, 0, 0), Entry(2, 1, 10)});
  Book* book = ShowBook();
  ASSERT_NE(book, nullptr);
  // Two entries are below the ten that let the book build at once. It queues a request for the
  // map, and even the claimable entry 2 is not listed until an answer comes, which this test never
  // supplies.
  EXPECT_TRUE(Queued("QmRequest.GetAchievementMap"));
  EXPECT_TRUE(book->ItemDatas.empty()) << "built from the answer only";
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

// Each counter beside the title shows its grade's own medal as drawn (a tinted coin came out olive
// for silver).
TEST_F(AchievementWindowTest, TheCountersShowEachGradesOwnMedalUntinted) {
  SetEntries(TheBook());
  Book* book = ShowBook();
  ASSERT_NE(book, nullptr);
  struct Counter {
    const char* path;
    const char* medal;
    rt::ui::UILabel* count;
  };
  // The count labels come from the window's own fields and the paths from the template. Checking
  // that each label's parent is the counter at that path catches a label wired to the wrong grade.
  const Counter counters[] = {{"Counts/Gold", "icon_medal_gold", book->Label_Cnt_Gold.Get()},
                              {"Counts/Silver", "icon_medal_silver", book->Label_Cnt_Silver.Get()},
                              {"Counts/Bronze", "icon_medal_bronze", book->Label_Cnt_Bronze.Get()}};
  for (const Counter& c : counters) {
    SCOPED_TRACE(c.path);
    rt::GameObject* counter = book->GetGameObject()->FindChild(c.path);
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(c.count->GetGameObject()->GetTransform()->Parent(), counter->GetTransform()) << "the count beside it";
    std::vector<rt::ui::UISprite*> sprites = counter->GetComponentsInChildren<rt::ui::UISprite>(false);
    // With exactly one sprite under the counter, the first one must be the medal; a second picture
    // behind or over it would fail here.
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->spriteName(), c.medal);
    const rt::Color tint = sprites[0]->color();
    // A tint of 1 in each channel leaves the atlas colours as they are. Comparing exactly is fine
    // because 1 has an exact floating-point value.
    EXPECT_EQ(tint.r, 1);
    EXPECT_EQ(tint.g, 1);
    EXPECT_EQ(tint.b, 1);
    ASSERT_NE(sprites[0]->atlas(), nullptr);
    // A sprite can carry a name that its atlas does not contain, so the name check above is not
    // enough to show that there is a picture to draw.
    EXPECT_NE(sprites[0]->atlas()->GetSprite(c.medal), nullptr) << "drawn in the atlas";
  }
}

TEST_F(AchievementWindowTest, APictureOfTheBook) {
  SetEntries(TheBook());
  Book* book = ShowBook();
  ASSERT_NE(book, nullptr);
  // The frame's atlas is lent to the sprites that have none, so that they have a source to draw
  // from in the picture.
  rt::ui::UIAtlas* atlas = book->GetGameObject()->FindChild("Frame")->GetComponent<rt::ui::UISprite>()->atlas();
  for (auto* s : book->GetGameObject()->GetComponentsInChildren<rt::ui::UISprite>(true))
    if (!s->atlas()) s->SetAtlas(atlas);
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  // The red of 0.5 comes to about 128 of 255, well under the 230 asked for below, so a pixel of
  // bare backdrop cannot pass as the frame.
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The sample point is (940, 110), offset from (640, 360). It depends on the window's layout and
  // must move if the frame does.
  const rt::Color32 frame = pic->GetPixel32(640 + 300, 360 - 250);
  EXPECT_GT(frame.r, 230) << "the frame beside the list";
  windows_test::KeepPicture("QM_ACHIEVEMENT_BOOK_PNG");
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

// The popup shows the grade's medal and only the reward the achievement gives (none for
// experience), one after another in the same window.
TEST_F(AchievementWindowTest, TheCompletePopupShowsTheMedalAndOnlyTheGivenRewardAndTheBannerOpensTheBook) {
  AchieveCompletePopupSeam().Install(MakeQmAchieveCompletePopup());  // the client's popup, not the recorder
  std::vector<std::pair<int32_t, std::string>> shared;
  struct Case {
    int32_t id;
    std::string title, medal;
    const char* column;  // the reward column shown, none for experience
    std::string amount;
  };
  // Amounts come from RewStatusValue, except for the item reward of 24, whose status value is 0
  // and whose amount is the RewItemCnt of 2. Experience, case 21, follows a gold reward, so a
  // column left over from the previous popup would be noticed.
  const Case cases[] = {{20, "Gold digger", "icon_medal_gold", "Gold", "150"},
                        {21, "Quick learner", "icon_medal_bronze", nullptr, ""},
                        {22, "Gem finder", "icon_medal_silver", "Cash", "30"},
                        {24, "Orchard", "icon_medal_gold", "Item", "2"},
                        {23, "Good neighbour", "icon_medal_bronze", "Heart", "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    AchieveCompletePopupSeam().Get()(c.id);
    h.Step(30);
    QmUIWindowAchieveCompletePopup* popup = QmUIMode::WindowAchievementResult();
    ASSERT_NE(popup, nullptr) << rt::TemplateData::LastError();
    EXPECT_TRUE(popup->IsShowWindow());
    CDAchieveResult& result = *CDAchieveResult::Get();
    // The title is optional; value_or turns a missing one into an empty string, which fails the
    // comparison cleanly.
    EXPECT_EQ(result.AchieveTitle().value_or(""), c.title);
    EXPECT_TRUE(result.IsBtnShare());
    rt::GameObject* root = popup->GetGameObject();
    EXPECT_EQ(root->FindChild("Name")->GetComponent<rt::ui::UILabel>()->text(), c.title);
    EXPECT_EQ(root->FindChild("Medal")->GetComponent<rt::ui::UISprite>()->spriteName(), c.medal);
    for (const char* column : {"Gold", "Cash", "Heart", "Item"}) {
      rt::GameObject* shown = root->FindChild(std::string("Rewards/") + column);
      ASSERT_NE(shown, nullptr) << column;
      // The null test must come first, because building a std::string from a null pointer is
      // undefined and the experience case has no column.
      const bool given = c.column && std::string(c.column) == column;
      EXPECT_EQ(shown->ActiveInHierarchy(), given) << column;
      if (given) {
        EXPECT_EQ(shown->FindChild("Amount")->GetComponent<rt::ui::UILabel>()->text(), c.amount);
      }
    }
    EXPECT_EQ(popup->mAchieveID, c.id);
    popup->OnClickShare();
    // If the write window does not open, nothing is recorded for this case and the comparison
    // after the loop fails on the shorter list.
    if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite())
      shared.push_back({write->GameFeed, write->Value1.value_or("")});
    // The popup is closed fully before the next case, so each showing starts from a hidden window.
    QmUIWindow::CloseWindow(popup);
    h.Step(30);
    EXPECT_FALSE(popup->IsShowWindow());
  }
  EXPECT_EQ(shared, (std::vector<std::pair<int32_t, std::string>>{{8, "20"}, {8, "21"}, {8, "22"}, {8, "24"}, {8, "23"}}))
      << "the share prepares the timeline's achievement card";

  // The banner of a newly met achievement, as the alarm shows it.
  SetEntries({Entry(20, 1, 1)});
  CDAchievementBanner::ShowAsk().Raise(20);
  h.Step(30);
  QmUIWindowAchieveObtainPopup* banner = QmUIMode::WindowAchieveObtainPopup();
  ASSERT_NE(banner, nullptr) << rt::TemplateData::LastError();
  EXPECT_TRUE(banner->IsShowWindow());
  EXPECT_EQ(banner->Label_name->text(), "Gold digger");
  EXPECT_EQ(banner->Label_des->text(), "Earn gold");
  // The shared banner data must hold the same delay as the window, since code that waits for the
  // banner can read it there without knowing the window.
  EXPECT_FLOAT_EQ(CDAchievementBanner::Get()->ObtainDelay, banner->ObtainDelay) << "the banner tells its stay";
  QmUiServices::CloseWindow(eQmWindowType::Achievement_obtain);
  h.Step(30);
  EXPECT_FALSE(banner->IsShowWindow());
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

TEST_F(AchievementWindowTest, ALocalClaimEndsItsWaitOnTheFailureAndChangesNothing) {
  SetEntries(TheBook());
  Book* book = ShowBook();
  ASSERT_NE(book, nullptr);
  // The kind changes only after the book is open, so the book is built as for the live network and
  // just the claim takes the local path.
  QmNetwork::Kind = eQmNetworkKind::Client;
  book->SetAchieveComplete(4);
  EXPECT_TRUE(Queued("QmUIWindowAchievement.Req_AchieveComplete"));
  EXPECT_EQ(book->completeId_temp, 0) << "the live claim's id is not used";
  // These steps let the local request run to its failure. Afterwards both the packet wait and the
  // queued task must be gone, and entry 4 must be as unclaimed as before.
  h.Step(10);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce)) << "the hold ends with the local failure";
  EXPECT_FALSE(Queued("QmUIWindowAchievement.Req_AchieveComplete"));
  EXPECT_TRUE(popups.empty());
  EXPECT_FALSE(Achievements().AchievementInfoDict().at(4)->RewardComplete);
  // Another kind sends nothing at all.
  QmNetwork::Kind = eQmNetworkKind::None;
  book->SetAchieveComplete(4);
  // Both names are checked because the local and the live claim queue different requests; neither
  // may appear for this kind.
  EXPECT_FALSE(Queued("QmUIWindowAchievement.Req_AchieveComplete"));
  EXPECT_FALSE(Queued("QmRequest.Req_AchieveComplete"));
}

}  // namespace
}  // namespace framework_test
