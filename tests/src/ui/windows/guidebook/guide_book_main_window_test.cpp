// The guide book made by the window manager from the packed UI bundle and opened as the main
// menu's button opens it: the NPC list (met NPCs first, the first row of an NPC, hidden rows
// left out), the collection pages (every collection row counted, an item listed once), the
// collection filter (live only, the chosen toggle only, the paging order kept whole), the
// collection answer rebuilding only when something new was collected, and the requests the
// live opening queues; closing clears the menu's badge and showing again without the button
// rebuilds only when something new was collected; a step shortcut opens only what its step allows.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/menu/cd_main_menu.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/step_type.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/home_records.h"
#include "network/qm_network.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_detail.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"
#include "ui/windows/guidebook/qm_guide_book_links.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "ui/windows/quest/qm_ui_window_quest_step_shortcut.h"

namespace framework_test {
namespace {

using Book = QmUIWindowGuideBookMain;

// NPC pages: 31 twice (its second row would sort first), 32 and 33 met, 34 hidden. Collection
// pages 10..13: 11 and 12 share a sort index, 13 is hidden; 10 names item 500 twice.
const char* kTables =
    "INSERT INTO NpcData (NpcId, NpcName_Jpn, NpcObjName, NpcOpenType, NpcOpenValue, IsGFTable) VALUES"
    " (31, 'Baker', 'npc_baker', 1, '7', 1), (32, 'Smith', 'npc_smith', 1, '8', 1),"
    " (33, 'Fisher', 'npc_fisher', 2, '40', 1), (34, 'Ghost', 'npc_ghost', 1, '9', 1);"
    "INSERT INTO BookData (BookId, BookType, NpcId, CollectionType, CollectionItemId, SortIndex, IsShow) VALUES"
    " (1, 0, 31, 0, 0, 5, 1), (2, 0, 32, 0, 0, 9, 1), (3, 0, 31, 0, 0, 1, 1), (4, 0, 33, 0, 0, 2, 1),"
    " (5, 0, 34, 0, 0, 0, 0),"
    " (10, 1, 0, 1, 90, 2, 1), (11, 1, 0, 2, 91, 1, 1), (12, 1, 0, 1, 92, 1, 1), (13, 1, 0, 4, 93, 0, 0);"
    "INSERT INTO BookCollection (BookCollectionId, BookId, ReqItemId, SortIndex, IsShow) VALUES"
    " (1, 10, 500, 1, 1), (2, 10, 500, 2, 1), (3, 10, 501, 3, 1), (4, 11, 600, 1, 1), (5, 13, 700, 1, 1);";

// Step types: 20 item shortcut, 21 and 14 (an upgrade step) upgrade shortcuts, 15 (a zone
// expansion) and 22 zone shortcuts, 23 a field move, 24 a farm-inn shortcut.
const char* kShortcutTables =
    "INSERT INTO StepType (StepType, StepTypeIcon, StepValue1Type, ShortcutType) VALUES (20, 'a', 0, 1),"
    " (21, 'b', 0, 3), (14, 'c', 0, 3), (15, 'd', 0, 4), (22, 'e', 0, 4), (23, 'f', 0, 8), (24, 'g', 0, 6);"
    "INSERT INTO DailyMissionInfoTable (MissionId, ReqLevel, StepDesc_Jpn, StepType, Value1, Value2, Value7) VALUES"
    " (1, 1, 's', 20, 0, 1, ''), (2, 1, 's', 21, 0, 1, ''), (3, 1, 's', 14, 0, 1, ''), (4, 1, 's', 15, 77, 1, ''),"
    " (5, 1, 's', 22, 78, 1, ''), (6, 1, 's', 23, 0, 1, 'https://help.example.org/guide'), (7, 1, 's', 24, 0, 1, '');";

// Whether the quest family's step shortcut popup was opened for a mission since last asked.
bool StepShortcutOpened() {
  QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get();
  if (!w || !w->isMissionShortCut) return false;
  w->isMissionShortCut = false;
  return true;
}
// The zone the zone opening window was asked for since last asked (0: none).
int32_t ZoneOpenAskedFor() {
  QmUIWindowZoneOpenReady* w = QmUIMode::WindowZoneOpenReady();
  const int32_t zone = w ? w->mCurrentZoneID : 0;
  if (w) w->mCurrentZoneID = 0;
  return zone;
}

class GuideBookMainWindowTest : public FrameworkTest {
 protected:
  GuideBookMainWindowTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmWireWindowsProgress();
    QmWireSharedAnswers();  // the answers several families share
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
                                 DBC_CreateTableSql(DBC_GameString::TableInfo()),
                                 DBC_CreateTableSql(Quenmar::GameData::DBC_NpcData::TableInfo()),
                                 DBC_CreateTableSql(Quenmar::GameData::DBC_BookData::TableInfo()),
                                 DBC_CreateTableSql(Quenmar::GameData::DBC_BookCollection::TableInfo()),
                                 DBC_CreateTableSql(Quenmar::GameData::DBC_DailyMissionInfoTable::TableInfo()),
                                 DBC_CreateTableSql(Quenmar::GameData::DBC_StepType::TableInfo()), kTables,
                                 kShortcutTables});
    EXPECT_TRUE(UseSampleBundleFiles());
    for (int32_t npc : {32, 33}) {
      auto met = std::make_shared<UserGFInfo>();
      met->npcId = npc;
      met->haveGotten = true;
      User().GFInfo->UserGFInfoDic[npc] = met;
    }
  }
  ~GuideBookMainWindowTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ForgetBuildInfo();
    QmNetwork::Kind = eQmNetworkKind::None;
    ClientData::SetCurrent(nullptr);
  }
  static CDUser& User() { return *ClientData::MyUser(); }
  Book* OpenByMenuButton() {
    QmOpenGuideBookByButton();  // what the menu's collection button runs
    h.Step(30);
    Book* book = QmUIMode::WindowGuideBookMain();
    EXPECT_NE(book, nullptr) << rt::TemplateData::LastError();
    return book;
  }
  static std::vector<int32_t> ListedBooks(const Book& book) {
    std::vector<int32_t> ids;
    for (const auto& r : book.ItemDatas_Collection)
      if (auto row = std::dynamic_pointer_cast<QmGuideBookCollectionRow>(r)) ids.push_back(row->GuideBookData->BookId);
    return ids;
  }
  static bool Queued(const char* name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    return group && group->IsHaveSameRequestName(name);
  }
};

TEST_F(GuideBookMainWindowTest, TheMenuButtonOpensTheNpcListWithMetNpcsFirstAndOneRowPerNpc) {
  Book* book = OpenByMenuButton();
  ASSERT_NE(book, nullptr);
  EXPECT_TRUE(QmUIGlobalWindowMgr::Get()->IsShowWindow(eQmWindowType::Book_Main));
  EXPECT_FALSE(CDGuidebookMain::Get()->OpenByButton) << "cleared once shown";
  // It opens on its NPC page alone: the other pages would cover the NPC list.
  EXPECT_TRUE(book->GetGameObject()->FindChild("NPCPage")->ActiveSelf());
  EXPECT_FALSE(book->GetGameObject()->FindChild("CollectionPage")->ActiveSelf());
  EXPECT_FALSE(book->GetGameObject()->FindChild("SearchPage")->ActiveSelf());
  // Met by sort index (33: 2, 32: 9), then the NPC not met; 31 keeps its first row (sort 5).
  EXPECT_EQ(book->NPCIdList, (std::vector<int32_t>{33, 32, 31}));
  ASSERT_EQ(book->ItemDatas_NPC.size(), 3u);
  ASSERT_TRUE(book->BookDataDic.count(31));
  EXPECT_EQ(book->BookDataDic.at(31)->BookId(), 1);
  auto first = std::dynamic_pointer_cast<QmGuideBookNPCRow>(book->ItemDatas_NPC.front());
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->GuideBookData.hasNPC);
  EXPECT_EQ(first->GuideBookData.NPC_Name, "Fisher");
  // A tap on a met NPC's row passes the book's guard and opens that NPC's detail page.
  ASSERT_NE(book->NPCScrollView.Get(), nullptr);
  h.Step(2);
  QmUILayoutGuideBookNPCSlot* fisher = nullptr;
  for (QmUILayoutGuideBookNPCSlot* r : book->NPCScrollView->FindDrawItems<QmUILayoutGuideBookNPCSlot>(true, false))
    if (auto rec = QmSlotRecord::Exact<QmGuideBookNPCRow>(*r); rec && rec->GuideBookData.NpcId == 33) fisher = r;
  ASSERT_NE(fisher, nullptr);
  EXPECT_FALSE(book->IsClickSlot);
  fisher->OnClick();
  EXPECT_TRUE(book->IsClickSlot) << "the book ignores taps until the page shows";
  h.Step(30);
  EXPECT_TRUE(QmUIGlobalWindowMgr::Get()->IsShowWindow(eQmWindowType::Book_Info));
  ASSERT_NE(QmUIMode::WindowGuideBookDetail(), nullptr);
  EXPECT_EQ(QmUIMode::WindowGuideBookDetail()->mNpcId, 33);
  QmUIWindow::CloseWindow(QmUIMode::WindowGuideBookDetail());
  h.Step(30);
  book->IsClickSlot = false;
  // Off the live path nothing is asked of the server.
  EXPECT_FALSE(Queued("QmRequest.GetNPCGFinfo"));

  // Closing clears the menu's badge.
  CDMainMenu::Get()->SetGuideBook_ShowNewBadge(true);
  QmUIWindow::CloseWindow(book);
  h.Step(30);
  EXPECT_FALSE(CDMainMenu::Get()->GuideBook_ShowNewBadge());
  // Shown again without the button: rebuilt only when something new was collected.
  struct Case {
    bool newItem;
    size_t listed;
  };
  for (const Case c : {Case{false, 0u}, Case{true, 3u}}) {
    book->NPCIdList.clear();
    QmCollectionFlags::GetNewItem = c.newItem;
    QmUIWindow::ShowWindow(book);
    h.Step(30);
    EXPECT_EQ(book->NPCIdList.size(), c.listed) << c.newItem;
    QmUIWindow::CloseWindow(book);
    h.Step(30);
  }
}

// A grid's short last line keeps the columns of a full one: its three tiles stand in the first
// three columns, not centred in the view (the NPC and collection pages, four tiles to a line).
TEST_F(GuideBookMainWindowTest, AShortLastLineOfTheGridKeepsTheColumnsOfAFullOne) {
  Book* book = OpenByMenuButton();
  ASSERT_NE(book, nullptr);
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  book->initCollectionData_Orvik();
  QmNetwork::Kind = eQmNetworkKind::None;
  struct Page {
    GuideBookCurrentTab tab;
    QmUILayoutScrollView* grid;
  };
  for (const Page& page : {Page{GuideBookCurrentTab::NPC, book->NPCScrollView.Get()},
                           Page{GuideBookCurrentTab::COLLECTION, book->CollectionScrollView.Get()}}) {
    SCOPED_TRACE(static_cast<int>(page.tab));
    ASSERT_NE(page.grid, nullptr);
    book->OnClickTab(static_cast<int32_t>(page.tab));
    h.Step(2);
    std::vector<float> left, right;
    for (QmUILayoutDrawItem* tile : page.grid->FindDrawItems<QmUILayoutDrawItem>(true, true)) {
      const auto c = tile->GetGameObject()->GetComponent<rt::ui::UIWidget>()->worldCorners();
      left.push_back(c[0].x);
      right.push_back(c[2].x);
    }
    ASSERT_EQ(left.size(), 3u);
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    const float pitch = left[1] - left[0];
    ASSERT_GT(pitch, 0);
    const auto view = page.grid->mPanel()->worldCorners();
    const float leftGap = left.front() - view[0].x, rightGap = view[2].x - right.back();
    EXPECT_NEAR((rightGap - leftGap) / pitch, 1.0f, 0.1f) << "one empty column on the right";
  }
}

TEST_F(GuideBookMainWindowTest, TheChosenTabShowsItsPageAndAloneLooksChosen) {
  Book* book = OpenByMenuButton();
  ASSERT_NE(book, nullptr);
  rt::GameObject* root = book->GetGameObject();
  static constexpr const char* kTabs[] = {"Tabs/Tab_NPC", "Tabs/Tab_Collection", "Tabs/Tab_Search"};
  static constexpr const char* kPages[] = {"NPCPage", "CollectionPage", "SearchPage"};
  auto chosen = [&](int tab) {
    for (int i = 0; i < 3; ++i) {
      rt::GameObject* go = root->FindChild(kTabs[i]);
      ASSERT_NE(go, nullptr) << kTabs[i];
      const rt::ui::UIToggle* toggle = go->GetComponent<rt::ui::UIToggle>();
      ASSERT_NE(toggle, nullptr) << kTabs[i] << " shows no chosen state";
      EXPECT_EQ(toggle->value(), i == tab) << kTabs[i] << " after choosing " << kTabs[tab];
      const auto* mark = go->FindChild("On")->GetComponent<rt::ui::UIWidget>();
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->alpha(), i == tab ? 1.f : 0.f) << kTabs[i] << " after choosing " << kTabs[tab];
      EXPECT_EQ(root->FindChild(kPages[i])->ActiveSelf(), i == tab) << kPages[i];
    }
  };
  chosen(0);
  // A tap reaches the tab's toggle and its button alike.
  for (int tab : {1, 2, 0}) {
    root->FindChild(kTabs[tab])->SendMessage("OnClick");
    h.Step(2);
    chosen(tab);
  }
}

TEST_F(GuideBookMainWindowTest, TheLiveOpeningQueuesTheAffinityTheAchievementsAndTheCollection) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  Book* book = OpenByMenuButton();
  ASSERT_NE(book, nullptr);
  EXPECT_TRUE(Queued("QmRequest.GetNPCGFinfo"));
  EXPECT_TRUE(Queued("QmRequest.GetAchievementMapForCollection")) << "nine achievements or fewer known";
  EXPECT_TRUE(Queued("QmRequest.GetUserCollectionBookItems"));
  EXPECT_TRUE(book->NPCIdList.empty()) << "the lists wait for the answers";
}

TEST_F(GuideBookMainWindowTest, CollectionPagesCountEveryRowAndTheFilterKeepsThePagingOrderWhole) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  Book* book = OpenByMenuButton();
  ASSERT_NE(book, nullptr);
  User().CollectionProgressValues[10] = 1;
  book->initCollectionData_Orvik();
  ASSERT_EQ(book->CollectionBookDataDic.size(), 3u) << "the hidden page is not loaded";
  const CDGuideBookData& ten = *book->CollectionBookDataDic.at(10);
  EXPECT_EQ(ten.CollectionIds, (std::vector<int32_t>{500, 501}));
  EXPECT_EQ(ten.TargetValue, 3) << "a repeated item counts again";
  EXPECT_EQ(ten.ProgressValue, 1);
  EXPECT_EQ(book->BookIdList, (std::vector<int32_t>{11, 12, 10})) << "sort index, then book id";
  // The collection page, once its tab is chosen (the book opens on the NPC page alone), draws a
  // row for each listed page; a tap opens that page's detail.
  ASSERT_NE(book->CollectionScrollView.Get(), nullptr);
  book->OnClickTab(static_cast<int32_t>(GuideBookCurrentTab::COLLECTION));
  h.Step(2);
  auto rows = book->CollectionScrollView->FindDrawItems<QmUILayoutGuideBookCollectionSlot>(true, false);
  ASSERT_EQ(rows.size(), 3u);
  auto record = QmSlotRecord::Exact<QmGuideBookCollectionRow>(*rows[0]);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(rows[0]->Label_Collection_Amount->text(),
            std::to_string(record->GuideBookData->ProgressValue) + "/" + std::to_string(record->GuideBookData->TargetValue));
  rows[0]->OnClick();
  h.Step(30);
  EXPECT_TRUE(QmUIGlobalWindowMgr::Get()->IsShowWindow(eQmWindowType::Book_Info));
  ASSERT_NE(QmUIMode::WindowGuideBookDetail(), nullptr);
  EXPECT_EQ(QmUIMode::WindowGuideBookDetail()->CurrentBookId, record->GuideBookData->BookId);
  book->IsClickSlot = false;

  struct Case {
    rt::ui::UIToggle* toggle;
    GuideBookFilter filter;
    std::vector<int32_t> listed;
  };
  const Case cases[] = {
      {book->Btn_Toggle_Craft.Get(), GuideBookFilter::CRAFT, {12, 10}},
      {book->Btn_Toggle_FarmCraft.Get(), GuideBookFilter::FARMCRAFT, {11}},
      {book->Btn_Toggle_Special.Get(), GuideBookFilter::SPECIAL, {}},
      {book->Btn_Toggle_Set.Get(), GuideBookFilter::SET, {}},
      {book->Btn_Toggle_Total.Get(), GuideBookFilter::TOTAL, {11, 12, 10}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.toggle, nullptr);
    c.toggle->Set(true, true);  // the toggle turned off reports too and changes nothing
    EXPECT_EQ(book->CurrentFilter, c.filter);
    EXPECT_EQ(ListedBooks(*book), c.listed) << static_cast<int>(c.filter);
    EXPECT_EQ(book->BookIdList, (std::vector<int32_t>{11, 12, 10})) << static_cast<int>(c.filter);
  }
  // Off the live path the filter stays.
  QmNetwork::Kind = eQmNetworkKind::None;
  book->Btn_Toggle_Craft->Set(true, true);
  EXPECT_EQ(book->CurrentFilter, GuideBookFilter::TOTAL);
  EXPECT_EQ(ListedBooks(*book), (std::vector<int32_t>{11, 12, 10}));
}

TEST_F(GuideBookMainWindowTest, TheCollectionAnswerRebuildsOnlyWhenMoreWasCollectedThanCounted) {
  Book* book = OpenByMenuButton();
  ASSERT_NE(book, nullptr);
  // Nothing loaded yet: the first answer (as the collection request tells it) builds the list.
  CDGuidebookMain::CollectionItemsStored();
  ASSERT_EQ(book->CollectionBookDataDic.size(), 3u);
  EXPECT_EQ(book->CollectionBookDataDic.at(10)->ProgressValue, 0);

  // Four collected rows of loaded pages (500 twice, 501, 600; 700's page is hidden) against a
  // progress of nothing: rebuilt with the new progress.
  User().UserCollectionBookItemList = {500, 501, 600, 700};
  User().CollectionProgressValues = {{10, 3}, {11, 1}};
  QmCollectionFlags::GetNewItem = true;
  EXPECT_TRUE(book->CheckHasNewItem());
  EXPECT_FALSE(QmCollectionFlags::GetNewItem);
  book->OnResGetUserCollectionBookItems();
  EXPECT_EQ(book->CollectionBookDataDic.at(10)->ProgressValue, 3);
  EXPECT_EQ(book->CollectionBookDataDic.at(11)->ProgressValue, 1);

  // Counted as collected: the answer leaves the pages as they are.
  User().CollectionProgressValues[10] = 0;
  EXPECT_FALSE(book->CheckHasNewItem());
  book->OnResGetUserCollectionBookItems();
  EXPECT_EQ(book->CollectionBookDataDic.at(10)->ProgressValue, 3);
}

TEST_F(GuideBookMainWindowTest, AStepShortcutOpensOnlyWhatItsStepAllows) {
  Book* book = OpenByMenuButton();
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(ZoneOpenAskedFor(), 0);
  // 2: an upgrade shortcut on a step that upgrades nothing; 5: a zone shortcut on a step that
  // opens no zone; 6: a field move is not this window's; 99: no such mission.
  std::vector<int32_t> opened, zones;
  for (int32_t mission : {1, 2, 3, 4, 5, 6, 7, 99}) {
    book->OnClickShortCut(mission, 1.0f, 3.0f);
    if (StepShortcutOpened()) opened.push_back(mission);
    if (const int32_t zone = ZoneOpenAskedFor()) zones.push_back(zone);
  }
  EXPECT_EQ(opened, (std::vector<int32_t>{1, 3, 7}));
  EXPECT_EQ(zones, (std::vector<int32_t>{77}));
}

}  // namespace
}  // namespace framework_test
