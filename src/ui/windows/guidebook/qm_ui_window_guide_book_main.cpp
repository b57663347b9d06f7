/*
 * Builds the guide book's NPC and collection lists from the book tables and the player's state,
 * and switches between those pages and the search page. On the live network kind init sends
 * requests, and the collection reply is heard through a signal connected in the constructor;
 * otherwise init builds the NPC list on the spot. Both lists take the same path: table rows go
 * into a map keyed by id, then into sorted records, an id list and a scroll view layout. The rows
 * reach back to the book through one shared owner object, which carries the tap guard and the asks
 * that open other windows.
 */
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"

#include <algorithm>
#include <string>

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/menu/cd_main_menu.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "field/placement/object_manager.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_content.h"
#include "gamedata/items/book_expand_rules.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/step_type.h"
#include "network/qm_network.h"
#include "network/qm_network_etc_data.h"
#include "requests/qm_request.h"
#include "requests/qm_request_greeting.h"
#include "requests/qm_request_quest.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/guidebook/qm_collection_search_manager.h"
#include "context/affinity/cd_guide_book_asks.h"
#include "ui/windows/qm_window_ask_open.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowGuideBookMain, QmUIWindow, RT_FIELD(NPCScrollView), RT_FIELD(m_Rect),
          RT_FIELD(CollectionScrollView), RT_FIELD(Rect_Collection), RT_FIELD(Btn_Toggle_Total),
          RT_FIELD(Btn_Toggle_Craft), RT_FIELD(Btn_Toggle_FarmCraft), RT_FIELD(Btn_Toggle_Set),
          RT_FIELD(Btn_Toggle_Special))
QM_UI_WINDOW_REGISTER(WindowGuideBookMain, Book_Main, QmUIWindowGuideBookMain)

using namespace Quenmar::GameData;

namespace {

// Server requests in init, the clearing of new marks and the collection filter depend on this
// network kind.
bool IsLive() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }
// Type_CollectionType::Max, given to a page without a table row, matches TOTAL alone. The last
// return covers a filter value outside the enum.
bool Listed(GuideBookFilter filter, Type_CollectionType type) {
  switch (filter) {
    case GuideBookFilter::TOTAL: return true;
    case GuideBookFilter::CRAFT: return type == Type_CollectionType::CT_CRAFTING;
    case GuideBookFilter::FARMCRAFT: return type == Type_CollectionType::CT_FARMING;
    case GuideBookFilter::SET: return type == Type_CollectionType::CT_CASH;
    case GuideBookFilter::SPECIAL: return type == Type_CollectionType::CT_SPECIAL;
  }
  return false;
}

}  // namespace

#define QM_UI_GUIDE_BOOK_MAIN_METHODS(X)                                                           \
  X(OnClickTab_NPC) X(OnClickTab_Collection) X(OnClickTab_Search) X(OnClick_Toggle_Total)          \
  X(OnClick_Toggle_Craft) X(OnClick_Toggle_FarmCraft) X(OnClick_Toggle_Set) X(OnClick_Toggle_Special)
RT_MESSAGE_NAMES(QmUIGuideBookMainMessages, QM_UI_GUIDE_BOOK_MAIN_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUIDE_BOOK_MAIN_METHODS)

QmUIWindowGuideBookMain::QmUIWindowGuideBookMain() {
  RT_MESSAGE_METHODS(QmUIGuideBookMainMessages, QM_UI_GUIDE_BOOK_MAIN_METHODS);
  collectionItems_ = CDGuidebookMain::OnCollectionItems().Connect([this] { OnResGetUserCollectionBookItems(); });
}
QmUIWindowGuideBookMain::~QmUIWindowGuideBookMain() = default;

void QmUIWindowGuideBookMain::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  CDGuidebookMain* guide = CDGuidebookMain::Get();
  // The lists outlive a hide, so a plain return to the book keeps them and sends nothing.
  // OpenByButton is cleared after the test, so it counts for one showing.
  if (guide->OpenByButton || QmCollectionFlags::GetNewItem) init();
  guide->OpenByButton = false;
}

void QmUIWindowGuideBookMain::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetGuideBook_ShowNewBadge(false);
}

// Clears the NPC list only; the collection list is cleared in UpdateLayoutScroll_Collection.
void QmUIWindowGuideBookMain::ClearLayoutScrollView(bool withDrawItem) {
  if (NPCScrollView) NPCScrollView->ClearLayout(withDrawItem);
}

void QmUIWindowGuideBookMain::init() {
  SetContext(QmBorrowedContext(CDGuidebookMain::Get()));
  // The search tab starts over; nothing is requested for it.
  if (CurrentTab == GuideBookCurrentTab::SEARCH) {
    if (QmCollectionSearchManager* search = QmCollectionSearchManager::Get()) search->init();
    return;
  }
  // The live kind lays nothing out here; the collection list follows when its reply is heard.
  // Other kinds build the NPC list at once and leave the collection list alone.
  if (IsLive()) {
    QmRequest::Request("QmRequest.GetNPCGFinfo", QmRequestGreeting::_GetNPCGFinfo());
    CDUser* user = ClientData::MyUser();
    // The map is requested when there is no user or achievement data, or when it holds few
    // entries: 9 still sends the request, 10 does not.
    if (!user || !user->Achievement || user->Achievement->AchievementInfoDict().size() <= 9)
      QmRequest::Request("QmRequest.GetAchievementMapForCollection", QmRequestQuest::GetAchievementMapForCollection());
    QmRequest::Request("QmRequest.GetUserCollectionBookItems", QmRequestQuest::GetUserCollectionBookItems(false));
    return;
  }
  initData_Orvik();
  UpdateList();
}

// Rebuilds the NPC list at once, whichever tab is chosen, without the requests that init sends.
// The collection list is not touched.
void QmUIWindowGuideBookMain::Refresh() {
  initData_Orvik();
  UpdateList();
}

// BookDataDic keeps pointers to the table's own rows, not copies. Rows with NPC id 0 and rows not
// meant to be shown are stored too; UpdateLayoutScroll drops them.
void QmUIWindowGuideBookMain::initData_Orvik() {
  NPCIdList.clear();
  ItemDatas_NPC.clear();
  BookDataDic.clear();
  if (const DBC_BookData::List* rows = DBC_BookData::GetAll())
    for (const DBC_BookData* row : *rows) BookDataDic.emplace(row->NpcId(), row);  // the first row wins
}

void QmUIWindowGuideBookMain::UpdateList() {
  std::vector<const DBC_BookData*> rows;
  rows.reserve(BookDataDic.size());
  // The map yields rows by ascending NPC id, and the stable sorts in UpdateLayoutScroll keep that
  // order among rows with equal SortIndex.
  for (const auto& [id, row] : BookDataDic) rows.push_back(row);
  UpdateLayoutScroll(rows);
}

// Splits the rows into met and unmet NPCs, sorts each group by SortIndex and lays the met group
// out first, so a met NPC with SortIndex 50 still comes before an unmet one with 3. NPCIdList is
// filled in the same pass as ItemDatas_NPC, so an index means the same NPC in both.
void QmUIWindowGuideBookMain::UpdateLayoutScroll(const std::vector<const DBC_BookData*>& rows) {
  // Get is reached only after IsInstancing says yes. Otherwise marks stays null and no new mark is
  // cleared.
  QmNetworkEtcData* etc = QmNetworkEtcData::IsInstancing() ? QmNetworkEtcData::Get() : nullptr;
  const QmNetworkEtcData::InnerMap* marks = etc ? etc->GetLoadedEtcDataByType(eEtcDataType::NPCBookTagInfo) : nullptr;
  std::vector<CDGuideBookData> met, notMet;
  for (const DBC_BookData* row : rows) {
    if (!row || row->NpcId() == 0 || !QmUtil::IsDBCShow(row->IsShow(), row->IsTestData())) continue;
    CDGuideBookData page;
    page.SetByDB(*row);
    (page.hasNPC ? met : notMet).push_back(std::move(page));
  }
  const auto bySort = [](const CDGuideBookData& a, const CDGuideBookData& b) { return a.SortIndex < b.SortIndex; };
  std::stable_sort(met.begin(), met.end(), bySort);
  std::stable_sort(notMet.begin(), notMet.end(), bySort);
  ItemDatas_NPC.clear();
  NPCIdList.clear();
  std::vector<int32_t> seen;
  for (const auto* group : {&met, &notMet})
    for (const CDGuideBookData& page : *group) {
      auto npcRow = std::make_shared<QmGuideBookNPCRow>(page, m_Rect.Get());
      npcRow->Owner = RowOwner();
      ItemDatas_NPC.push_back(std::move(npcRow));
      NPCIdList.push_back(page.NpcId);
      if (!IsLive() || !page.hasNPC || !marks) continue;
      auto mark = marks->find(std::to_string(page.NpcId));
      // Only a stored "false" is queued. With 7 at "false", 8 at "true" and no entry for 9, just 7
      // goes to the server.
      if (mark != marks->end() && mark->second == "false") seen.push_back(page.NpcId);
    }
  if (NPCScrollView) {
    NPCScrollView->ClearLayout(false);
    NPCScrollView->AutoSettingLayout(true, static_cast<int>(ItemDatas_NPC.size()), &ItemDatas_NPC);
  }
  // The marks are written to their end even when the window closes meanwhile.
  ObjectManager* registry = ObjectManager::instance();
  if (registry) registry->StartRoutine(SaveEtcData(std::move(seen)));
  else StartRoutine(SaveEtcData(std::move(seen)));
}

// Static, and given the ids by value, so the routine's frame owns what it needs and touches no
// window member. That is what lets it run on past the window's end.
rt::Routine QmUIWindowGuideBookMain::SaveEtcData(std::vector<int32_t> ids) {
  for (int32_t id : ids)
    if (QmNetworkEtcData* etc = QmNetworkEtcData::Get())
      etc->RequestSetEtcData(eEtcDataType::NPCBookTagInfo, std::to_string(id), "true", nullptr);
  // The one co_await here makes the function a coroutine. It comes after the loop, so all the
  // requests are made before the wait.
  co_await rt::WaitForEndOfFrame{};
}

// The achievement check does not depend on the rebuild: it is made again at each reply until the
// success flag is set.
void QmUIWindowGuideBookMain::OnResGetUserCollectionBookItems() {
  if (CheckHasNewItem()) initCollectionData_Orvik();
  if (!QmCollectionFlags::Success_Update_Collection_Achieve)
    if (CDUser* user = ClientData::MyUser()) user->CheckCollectionAchievement(false, false);
}

// Compares the progress stored when the pages were last built with the number of table rows whose
// item the player has now. Pages at 3 and 2 add up to 5: with 6 collected rows the list is
// rebuilt, with 5 it is not. Rows of books that have no page are left out of the count.
bool QmUIWindowGuideBookMain::CheckHasNewItem() {
  int64_t progress = 0;
  for (const auto& [id, page] : CollectionBookDataDic) progress += page->ProgressValue;
  int64_t collected = 0;
  CDUser* user = ClientData::MyUser();
  if (const DBC_BookCollection::List* rows = DBC_BookCollection::GetAll())
    for (const DBC_BookCollection* row : *rows)
      if (CollectionBookDataDic.count(row->BookId()) && user && user->IsCollectedItem(row->ReqItemId())) ++collected;
  // Asking has a side effect: with the flag cleared, the next showing calls init only if the book
  // is opened by its button or the flag is set again.
  QmCollectionFlags::GetNewItem = false;
  // Nothing loaded yet: the first answer builds the list.
  return CollectionBookDataDic.empty() || progress < collected;
}

// Works in passes whose order matters: pages are made first, then the collection rows find them by
// BookId and add their items, then progress is read. Rows for books without a page are skipped.
void QmUIWindowGuideBookMain::initCollectionData_Orvik() {
  CDUser* user = ClientData::MyUser();
  if (user) user->SetGuideBookNewIconShow(false);
  BookIdList.clear();
  CollectionBookDataDic.clear();
  if (const DBC_BookData::List* rows = DBC_BookData::GetAll())
    for (const DBC_BookData* row : *rows) {
      if (row->BookType() != 1 || !QmUtil::IsDBCShow(row->IsShow(), row->IsTestData())) continue;
      if (CollectionBookDataDic.count(row->BookId())) continue;
      auto page = std::make_shared<CDGuideBookData>();
      page->SetByDB(*row);
      CollectionBookDataDic.emplace(row->BookId(), std::move(page));
    }
  QmBookRules::SortCollections();
  if (const DBC_BookCollection::List* rows = DBC_BookCollection::GetAll())
    for (const DBC_BookCollection* row : *rows) {
      auto found = CollectionBookDataDic.find(row->BookId());
      if (found == CollectionBookDataDic.end()) continue;
      std::vector<int32_t>& ids = found->second->CollectionIds;
      // CollectionIds holds distinct items while TargetValue counts rows: items 10, 11, 10 give
      // two ids and a target of 3. CheckHasNewItem counts rows in the same way.
      if (std::find(ids.begin(), ids.end(), row->ReqItemId()) == ids.end()) ids.push_back(row->ReqItemId());
      ++found->second->TargetValue;  // a repeated item counts again
    }
  // The progress stored here is what the next CheckHasNewItem compares against. Without a user it
  // is 0.
  for (auto& [id, page] : CollectionBookDataDic) page->ProgressValue = user ? user->GetCollectionProgressValue(id) : 0;
  UpdateLayoutScroll_Collection(CollectionRecords());
}

// Copies shared pointers, so the rows and the map work on the same page objects.
std::vector<std::shared_ptr<CDGuideBookData>> QmUIWindowGuideBookMain::CollectionRecords() const {
  std::vector<std::shared_ptr<CDGuideBookData>> records;
  for (const auto& [id, page] : CollectionBookDataDic) records.push_back(page);
  return records;
}

// Takes the records by value, so sorting reorders its own copy and not the caller's.
void QmUIWindowGuideBookMain::UpdateLayoutScroll_Collection(std::vector<std::shared_ptr<CDGuideBookData>> records) {
  ItemDatas_Collection.clear();
  BookIdList.clear();
  if (CollectionScrollView) CollectionScrollView->ClearLayout(false);
  // BookId settles equal SortIndex values: books 9, 4 and 3 with indexes 2, 1 and 2 come out as 4,
  // 3, 9.
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
    return a->SortIndex != b->SortIndex ? a->SortIndex < b->SortIndex : a->BookId < b->BookId;
  });
  for (const auto& page : records) {
    const DBC_BookData* row = page->BookData();
    const Type_CollectionType type = row ? row->CollectionType : Type_CollectionType::Max;
    if (Listed(CurrentFilter, type)) {
      auto collectionRow = std::make_shared<QmGuideBookCollectionRow>(page, Rect_Collection.Get());
      collectionRow->Owner = RowOwner();
      ItemDatas_Collection.push_back(std::move(collectionRow));
    }
    // Added outside the filter test, so BookIdList holds each page. With a filter on, a row's
    // index in ItemDatas_Collection can differ from its book's index here.
    BookIdList.push_back(page->BookId);
  }
  if (CollectionScrollView)
    CollectionScrollView->AutoSettingLayout(true, static_cast<int>(ItemDatas_Collection.size()), &ItemDatas_Collection);
}

void QmUIWindowGuideBookMain::OnClickTab(int32_t tab) {
  // The number indexes kPages and is cast to the tab enum, so it has to be 0 to 2 before either
  // use. Switching tabs does not rebuild the NPC or collection list.
  if (tab < 0 || tab > 2) return;
  CurrentTab = static_cast<GuideBookCurrentTab>(tab);
  // Each tab shows its own page; the search page starts over whenever it is chosen.
  static constexpr const char* kPages[] = {"NPCPage", "CollectionPage", "SearchPage"};
  for (int page = 0; page < 3; ++page)
    if (rt::GameObject* go = GetGameObject()->FindChild(kPages[page])) go->SetActive(page == tab);
  if (CurrentTab == GuideBookCurrentTab::SEARCH)
    if (QmCollectionSearchManager* search = QmCollectionSearchManager::Get()) search->init();
}

void QmUIWindowGuideBookMain::OnClick_Toggle_Total() { ChooseFilter(GuideBookFilter::TOTAL, Btn_Toggle_Total.Get()); }
void QmUIWindowGuideBookMain::OnClick_Toggle_Craft() { ChooseFilter(GuideBookFilter::CRAFT, Btn_Toggle_Craft.Get()); }
void QmUIWindowGuideBookMain::OnClick_Toggle_FarmCraft() { ChooseFilter(GuideBookFilter::FARMCRAFT, Btn_Toggle_FarmCraft.Get()); }
void QmUIWindowGuideBookMain::OnClick_Toggle_Set() { ChooseFilter(GuideBookFilter::SET, Btn_Toggle_Set.Get()); }
void QmUIWindowGuideBookMain::OnClick_Toggle_Special() { ChooseFilter(GuideBookFilter::SPECIAL, Btn_Toggle_Special.Get()); }

// A toggle that is not bound counts as turned on. Choosing the current filter again does nothing;
// a new one lays out the pages already in CollectionBookDataDic, with no request and no new
// progress count.
void QmUIWindowGuideBookMain::ChooseFilter(GuideBookFilter filter, const rt::ui::UIToggle* toggle) {
  if ((toggle && !toggle->value()) || CurrentFilter == filter || !IsLive()) return;
  CurrentFilter = filter;
  // The old scroll position belonged to the previous filter's list, so the view goes back to the
  // start.
  if (CollectionScrollView) CollectionScrollView->SetShowPosition({0, 0}, {}, true, true);
  UpdateLayoutScroll_Collection(CollectionRecords());
}

void QmUIWindowGuideBookMain::OnClickShortCut(int32_t missionId, float progressValue, float targetValue) {
  QmFollowMissionShortcut(missionId, progressValue, targetValue, false);
}

// Made on first use and then shared by the NPC and collection rows. A row's share can outlive the
// window, so the closures hold an rt::Ref and test it instead of capturing this.
std::shared_ptr<const QmGuideBookRowOwner> QmUIWindowGuideBookMain::RowOwner() {
  if (rowOwner_) return rowOwner_;
  auto owner = std::make_shared<QmGuideBookRowOwner>();
  rt::Ref<QmUIWindowGuideBookMain> self(this);
  owner->isClickSlot = [self] { return self && self->IsClickSlot; };
  owner->setIsClickSlot = [self](bool on) {
    if (self) self->IsClickSlot = on;
  };
  owner->openNpcDetail = [](int32_t npcId) { QmOpenByAsk(CDGuideBookAsks::Get().OpenNpcDetail, npcId); };
  owner->openCollectionDetail = [](const CDGuideBookData& page) {
    QmOpenByAsk(CDGuideBookAsks::Get().OpenCollectionDetail, page);
  };
  owner->openLockInfo = [](const CDGuideBookData& page) {
    // Called for its effect, as the result is dropped: the lock-info window connects to this ask
    // in its constructor, so it must exist before the ask goes out.
    if (QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get()) mgr->GetWindow(CDGuideBookAsks::kLockInfoType);
    return CDGuideBookAsks::Get().OpenLockInfo(page);
  };
  rowOwner_ = owner;
  return rowOwner_;
}
