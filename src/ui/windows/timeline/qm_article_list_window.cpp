/*
 * Drives a two-tab article list inside one scroll view. The toggle picks the tab, and both tabs'
 * groups stay in the layout with one of them active. Spawning the paging row asks for the next
 * page, guarded by two flags so that building or filling the list does not ask by itself. Row
 * changes are followed by a layout refresh and a new row count in CDTimeline. AwakeList must run
 * before ShowList, as it sets the file path and the layout callback.
 */
#include "ui/windows/timeline/qm_article_list_window.h"

#include <algorithm>

#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/panels/ui_panel.h"
#include "context/menu/cd_main_menu.h"
#include "context/timeline/cd_timeline.h"
#include "requests/qm_timeline_mgr.h"
#include "ui_base/kit/qm_ui_layout_rows.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"

// A window without the toggle counts as showing all articles.
bool QmArticleListWindow::IsArticleAllShow() const { return !ToggleArticleAll || ToggleArticleAll->value(); }

// ---- Lifecycle ----

void QmArticleListWindow::AwakeList() {
  CDTimeline* timeline = CDTimeline::Get();
  // The shared pointer is built with an empty owner, so it points at the timeline without owning
  // it: dropping the context does not delete the timeline.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), timeline));
  timeline->SetIsWrite(false);
  timeline->SetIsArticleEmpty(false);
  AdminArticleInfoXmlFilePath = QmAdminArticleInfoFile::Path();
  if (ArticleScrollView) {
    ArticleScrollView->InitBasePrefab(true);
    // The callback keeps a Ref and tests it at each event, so an event that comes after the window
    // has gone does nothing.
    rt::Ref<QmArticleListWindow> self = this;
    ArticleScrollView->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* draw) {
      if (QmArticleListWindow* w = self.Get()) w->OnLayoutEvent(e, item, draw);
    });
  }
}

void QmArticleListWindow::ShowList() {
  LoadAdminArticleInfoList();
  CDTimeline* timeline = CDTimeline::Get();
  timeline->OnMainWindowShow();
  if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetTimelineAlarmCount(timeline->NoticeCount());
  Reload();
}

void QmArticleListWindow::ClearList() {
  pages_.Reset();
  // Turned off before the layout is cleared; only AddRows turns it on again.
  listening_ = false;
  if (ArticleScrollView) ArticleScrollView->ClearLayout(false);
  if (QmTimelineMgr* store = QmTimelineMgr::Get()) store->ArticleClear();
}

// ---- Pages ----

void QmArticleListWindow::AskShownIfEmpty() {
  if (!IsShowWindow()) return;
  TabState& shown = State(ShownTab());
  // Rows already there, or a tab with no more pages, mean there is nothing to ask.
  if (shown.rows.empty() && shown.paging) AskPage(ShownTab());
}

void QmArticleListWindow::OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem*) {
  // The spawn of the paging row is the sign that the player has scrolled to the end. The row is
  // known by its slot data type, so spawned article rows are passed over.
  if (event != eQmLayoutEvent::SpawnDrawItem || !item || !listening_ || !bPaging) return;
  if (!item->GetDrawData<QmUILayoutPagingSlot::SlotData>()) return;
  AskPage(ShownTab());
}

// ---- The list ----

void QmArticleListWindow::InitLayoutScroll() {
  QmUILayoutScrollView* sv = ArticleScrollView.Get();
  if (!sv) return;
  // The old value is put back at the end instead of true, so a window that had paging off keeps it
  // off.
  const bool paging = bPaging;
  bPaging = false;
  sv->ClearStartPosition();
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  if (sv->MainTopSpace() > 0) sv->AddSpace(0, sv->MainTopSpace());
  // Both groups start empty and get their rows later through AttachRow. Making them before the
  // paging row keeps that row below the articles of either tab.
  State(Tab::All).group = sv->BeginVertical("Timeline_BeginVertical All", eQmLayoutAlign::Center);
  sv->EndVertical();
  State(Tab::Author).group = sv->BeginVertical("Timeline_BeginVertical Author", eQmLayoutAlign::Center);
  sv->EndVertical();
  QmUILayoutRows::AddOwnLine(*sv, "Timeline_BeginVertical PageMoreSlot", "Request_BeginHorizontal. PageMoreSlot",
                             &typeid(QmUILayoutPagingSlot), std::make_shared<QmUILayoutPagingSlot::SlotData>());
  if (sv->MainBottomSpace() > 0) sv->AddSpace(0, sv->MainBottomSpace());
  State(Tab::All).group->SetActive(IsArticleAllShow());
  State(Tab::Author).group->SetActive(!IsArticleAllShow());
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  sv->ApplyStartPosition();
  bPaging = paging;
}

bool QmArticleListWindow::ShowToggledTab() {
  if (!State(Tab::All).group) InitLayoutScroll();
  const std::shared_ptr<QmUILayoutGroup> allGroup = State(Tab::All).group;
  // A layout built just above already matches the toggle, so the first call returns false as well.
  // A missing group here means there is no scroll view.
  if (!allGroup || IsArticleAllShow() == allGroup->mActiveSelf()) return false;
  const bool all = IsArticleAllShow();
  allGroup->SetActive(all);
  State(Tab::Author).group->SetActive(!all);
  ScrollToStart();
  return true;
}

void QmArticleListWindow::AttachRow(TabState& tab, int insertPosition, const Row& row) {
  QmUILayoutScrollView* sv = ArticleScrollView.Get();
  if (!sv || !tab.group) return;
  auto item = QmUILayoutRows::AttachSpaced(*sv, tab.group, "Request_BeginHorizontal.", insertPosition, row.type, row.data);
  // The row list must follow the screen order. Any place other than 0 is appended here, so use
  // only 0 and -1.
  if (insertPosition == 0)
    tab.rows.insert(tab.rows.begin(), item);
  else
    tab.rows.push_back(item);
}

void QmArticleListWindow::AddRows(const std::function<void()>& attach) {
  // Attaching and refreshing can spawn the paging row, which would ask for a page in the middle of
  // the change.
  listening_ = false;
  attach();
  Refresh();
  UpdateEmpty();
  listening_ = true;
}

void QmArticleListWindow::AddFirstRow(const Row& row, bool bRefreshScrollView) {
  QmUILayoutScrollView* sv = ArticleScrollView.Get();
  TabState& tab = State(ShownTab());
  if (!sv || !tab.group) return;
  if (bRefreshScrollView) {
    sv->ClearStartPosition();
    sv->ApplyStartPosition();
  }
  // The scroll range is measured before and after the insert, and the position moves by the
  // growth. With a range of 500, a position of 120 and a new row of 80, the range becomes 580 and
  // the position 200, so the same rows stay in view.
  const rt::Vector2 oldMax = sv->mMaxPosition();
  const rt::Vector2 shown = sv->GetShowPosition();
  AddRows([&] { AttachRow(tab, 0, row); });
  const rt::Vector2 max = sv->mMaxPosition();
  sv->SetShowPosition({std::clamp(shown.x + (max.x - oldMax.x), 0.0f, max.x), std::clamp(shown.y + (max.y - oldMax.y), 0.0f, max.y)},
                      {}, true, true);
}

void QmArticleListWindow::RemoveLayoutItem(const std::string& articleId) {
  TabState& tab = State(ShownTab());
  for (size_t i = 0; i < tab.rows.size(); ++i) {
    // Only the first match in the shown tab is dropped; the other tab keeps its row.
    if (IdOf(*tab.rows[i]) != articleId) continue;
    QmTabPageList::DropRow(tab, i);
    break;
  }
  Refresh();
  UpdateEmpty();
}

void QmArticleListWindow::DropRowsWhere(const std::function<bool(const QmUILayoutItem&)>& picks) {
  TabState& tab = State(ShownTab());
  // Goes from the last row to the first, so a drop does not shift the rows still to be tested. The
  // test before the decrement lets the unsigned index end at 0.
  for (size_t i = tab.rows.size(); i-- > 0;)
    if (picks(*tab.rows[i])) QmTabPageList::DropRow(tab, i);
  ScrollToStart();
  Refresh();
  UpdateEmpty();
}

void QmArticleListWindow::Refresh() {
  if (ArticleScrollView) ArticleScrollView->RefreshScrollView(true, false);
}

void QmArticleListWindow::ScrollToStart() {
  if (ArticleScrollView) ArticleScrollView->SetShowPosition({0, 0}, {}, true, true);
}

void QmArticleListWindow::UpdateEmpty() {
  // Counts the shown tab only, so it has to run again when the rows or the tab change.
  CDTimeline::Get()->SetArticleRowCount(static_cast<int32_t>(LayoutItemDatas().size()));
}

std::shared_ptr<QmUILayoutItem> QmArticleListWindow::FindRow(const std::string& articleId) const {
  for (const auto& item : LayoutItemDatas())
    if (IdOf(*item) == articleId) return item;
  // Null also when the article is listed only in the other tab.
  return nullptr;
}

// ---- The article-info file ----

void QmArticleListWindow::LoadAdminArticleInfoList() {
  AdminReadInfoList = QmAdminArticleInfoFile::Load(AdminArticleInfoXmlFilePath);
}

void QmArticleListWindow::SaveAdminArticleInfoList() {
  QmAdminArticleInfoFile::Save(AdminArticleInfoXmlFilePath, AdminReadInfoList);
}
