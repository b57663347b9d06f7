#include "ui/windows/guild/qm_ui_window_guild_timeline_main.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/panels/ui_panel.h"
#include "context/menu/cd_main_menu.h"
#include "context/timeline/cd_timeline.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/guild_board_messages.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guild_board.h"
#include "requests/qm_timeline_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_article_slot.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_write.h"

RT_RECORD(QmUIWindowGuildTimeLineMain, QmUIWindow, RT_FIELD(ArticleScrollView), RT_FIELD(ListRect),
          RT_FIELD(ToggleArticleAll))
QM_UI_WINDOW_REGISTER(WindowGuildTimeLineMain, Guild_Timeline_Main, QmUIWindowGuildTimeLineMain)

#define QM_UI_GUILD_TIMELINE_MAIN_METHODS(X) X(OnClickArticleListType) X(OnButton_Write) X(RefrestList) X(ShowTimeLine)
RT_MESSAGE_NAMES(QmUIGuildTimelineMainMessages, QM_UI_GUILD_TIMELINE_MAIN_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_TIMELINE_MAIN_METHODS)

namespace {

using ArticleSlot = QmUILayoutGuildTimeLineArticleSlot;
constexpr const char* kAllPageName = "QmRequest.GuildTimeline_GetArticleIds";
constexpr const char* kAuthorPageName = "QmRequest.Timeline_GetGuildArticleIdsOfAuthor";

int32_t PageSize() { return QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT(); }

bool IsHidden(const GuildBoard& board) {
  return board.preferenceType == ReadingHistory::PreferenceType::REPORT ||
         board.preferenceType == ReadingHistory::PreferenceType::DISCARD;
}

std::shared_ptr<GuildBoard> BoardOf(const QmUILayoutItem& item) {
  auto data = item.GetDrawData<ArticleSlot::ArticleSlotData>();
  return data ? data->mArticle : nullptr;
}

std::string IdOf(const QmUILayoutItem& item) {
  auto board = BoardOf(item);
  return board ? board->guildBoardId.value_or("") : std::string();
}

}  // namespace

QmUIWindowGuildTimeLineMain::QmUIWindowGuildTimeLineMain() {
  RT_MESSAGE_METHODS(QmUIGuildTimelineMainMessages, QM_UI_GUILD_TIMELINE_MAIN_METHODS);
}

bool QmUIWindowGuildTimeLineMain::IsArticleAllShow() const { return !ToggleArticleAll || ToggleArticleAll->value(); }

// ---- Lifecycle ----

void QmUIWindowGuildTimeLineMain::OnAwakeUI() {
  CDTimeline* timeline = CDTimeline::Get();
  timeline->SetIsWrite(false);
  timeline->SetIsArticleEmpty(false);
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), timeline));
  AdminArticleInfoXmlFilePath = QmAdminArticleInfoFile::Path();
  if (ArticleScrollView) {
    ArticleScrollView->InitBasePrefab(true);
    rt::Ref<QmUIWindowGuildTimeLineMain> self = this;
    ArticleScrollView->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* draw) {
      if (QmUIWindowGuildTimeLineMain* w = self.Get()) w->OnLayoutEvent(e, item, draw);
    });
  }
}

void QmUIWindowGuildTimeLineMain::OnShowBefore() {
  LoadAdminArticleInfoList();
  CDTimeline* timeline = CDTimeline::Get();
  timeline->OnMainWindowShow();
  if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetTimelineAlarmCount(timeline->NoticeCount());
  Reload();
}

void QmUIWindowGuildTimeLineMain::OnHideAfter() {
  pages_.Reset();
  listening_ = false;
  pagingGroup_.reset();
  if (ArticleScrollView) ArticleScrollView->ClearLayout(false);
  if (QmTimelineMgr* store = QmTimelineMgr::Get()) store->ArticleClear();
}

void QmUIWindowGuildTimeLineMain::ShowTimeLine() { ShowWindow(); }

void QmUIWindowGuildTimeLineMain::RefrestList() { Reload(); }

void QmUIWindowGuildTimeLineMain::Reload() {
  pages_.Reset();
  listening_ = false;
  if (ArticleScrollView) ArticleScrollView->ClearLayout(false);
  if (QmTimelineMgr* store = QmTimelineMgr::Get()) store->ArticleClear();
  ResetTabs();
  AskPage(ShownTab());
  InitLayoutScroll();
}

void QmUIWindowGuildTimeLineMain::ResetTabs() { pagingGroup_.reset(); }

// ---- Pages ----

void QmUIWindowGuildTimeLineMain::Timeline_GetArticleIds(int32_t offset) {
  State(Tab::All).nextOffset = offset;
  AskPage(Tab::All);
}

void QmUIWindowGuildTimeLineMain::Timeline_GetArticleIdsOfAuthor(int32_t offset) {
  State(Tab::Author).nextOffset = offset;
  AskPage(Tab::Author);
}

void QmUIWindowGuildTimeLineMain::AskPage(Tab tab) {
  pages_.Ask(tab, [this, tab](int32_t offset, uint32_t) {
    const char* name = tab == Tab::All ? kAllPageName : kAuthorPageName;
    return QmTask::Get()->Request(QmNamedRoutine{name, PageRoutine(this, tab, offset)});
  });
}

rt::Routine QmUIWindowGuildTimeLineMain::PageRoutine(rt::Ref<QmUIWindowGuildTimeLineMain> self, Tab tab,
                                                     int32_t offset) {
  rt::Routine request = tab == Tab::All ? QmRequestGuildBoard::_GuildTimeline_GetArticleIds(offset)
                                        : QmRequestGuildBoard::_Timeline_GetGuildArticleIdsOfAuthor(offset);
  co_await request;
  if (QmUIWindowGuildTimeLineMain* w = self.Get()) w->OnPageEnded();
}

void QmUIWindowGuildTimeLineMain::OnPageEnded() {
  const std::optional<QmTabPageList::PageAsk> ended = pages_.Finish();
  if (!ended) return;
  // A failed page leaves its tab's offset: the next trigger asks the same page again.
  if (ended->generation == pages_.Generation() && ended->tab == ShownTab()) return;
  // The list was rebuilt, or the tab switched, while that page was out: the shown tab asks
  // for its first page now if it still has none.
  if (!IsShowWindow()) return;
  TabState& shown = State(ShownTab());
  if (shown.rows.empty() && shown.paging) AskPage(ShownTab());
}

void QmUIWindowGuildTimeLineMain::GetShareArticles(const std::vector<std::shared_ptr<GuildBoard>>& boards) {
  QmTabPageList::PageAsk* ask = pages_.Current();
  if (!ask) return;
  pages_.Arrived(*ask, PageSize());
  AddArticles(State(ask->tab), SortArticle(boards));
}

void QmUIWindowGuildTimeLineMain::Timeline_GetArticles(const std::vector<std::string>&) {
  QmTabPageList::PageAsk* ask = pages_.Current();
  if (!ask) return;
  pages_.Ended(*ask);
  UpdateEmpty();
}

std::vector<std::shared_ptr<GuildBoard>> QmUIWindowGuildTimeLineMain::SortArticle(
    std::vector<std::shared_ptr<GuildBoard>> boards) {
  std::erase(boards, nullptr);
  std::stable_sort(boards.begin(), boards.end(),
                   [](const auto& a, const auto& b) { return a->regTime > b->regTime; });
  return boards;
}

void QmUIWindowGuildTimeLineMain::AddArticles(TabState& tab, const std::vector<std::shared_ptr<GuildBoard>>& boards) {
  std::vector<std::string> ids;
  for (const auto& board : boards) ids.push_back(board->guildBoardId.value_or(""));
  const int64_t now = QmUtil::DateTimeToUnixTimeStamp(QmNetwork::CalculateServerUtcNow());
  if (QmAdminArticleInfoFile::Append(AdminReadInfoList, ids, now)) SaveAdminArticleInfoList();
  listening_ = false;
  for (const auto& board : boards)
    if (!IsHidden(*board)) AddLayoutItem(tab, board, -1);
  Refresh();
  UpdateEmpty();
  listening_ = true;
}

// ---- The list ----

void QmUIWindowGuildTimeLineMain::InitLayoutScroll() {
  QmUILayoutScrollView* sv = ArticleScrollView.Get();
  if (!sv) return;
  bPaging = false;
  sv->ClearStartPosition();
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  if (sv->MainTopSpace() > 0) sv->AddSpace(0, sv->MainTopSpace());
  State(Tab::All).group = sv->BeginVertical("Timeline_BeginVertical All", eQmLayoutAlign::Center);
  sv->EndVertical();
  State(Tab::Author).group = sv->BeginVertical("Timeline_BeginVertical Author", eQmLayoutAlign::Center);
  sv->EndVertical();
  pagingGroup_ = sv->BeginVertical("Timeline_BeginVertical PageMoreSlot", eQmLayoutAlign::Center);
  sv->BeginHorizontal("Request_BeginHorizontal. PageMoreSlot", eQmLayoutAlign::TopLeft);
  sv->AddItem(&typeid(QmUILayoutPagingSlot), std::make_shared<QmUILayoutPagingSlot::SlotData>());
  sv->EndHorizontal();
  sv->EndVertical();
  if (sv->MainBottomSpace() > 0) sv->AddSpace(0, sv->MainBottomSpace());
  sv->EndLayoutScroll();
  State(Tab::All).group->SetActive(IsArticleAllShow());
  State(Tab::Author).group->SetActive(!IsArticleAllShow());
  sv->RefreshScrollView(true, false);
  sv->ApplyStartPosition();
  bPaging = true;
}

std::shared_ptr<QmUILayoutItem> QmUIWindowGuildTimeLineMain::AddLayoutItem(TabState& tab,
                                                                           const std::shared_ptr<GuildBoard>& board,
                                                                           int insertPosition) {
  QmUILayoutScrollView* sv = ArticleScrollView.Get();
  if (!sv || !tab.group) return nullptr;
  auto line = sv->AttachHorizontal(tab.group, "Request_BeginHorizontal.", eQmLayoutAlign::TopLeft, insertPosition,
                                   nullptr, nullptr);
  if (sv->MainLeftSpace() > 0) sv->AttachSpace(line, sv->MainLeftSpace(), 0);
  auto data = std::make_shared<ArticleSlot::ArticleSlotData>(board, ListRect.Get(), eQmWindowType::Guild_Timeline_Main);
  auto item = sv->AttachItem(line, &typeid(ArticleSlot), data);
  if (sv->MainRightSpace() > 0) sv->AttachSpace(line, sv->MainRightSpace(), 0);
  if (insertPosition == 0)
    tab.rows.insert(tab.rows.begin(), item);
  else
    tab.rows.push_back(item);
  return item;
}

void QmUIWindowGuildTimeLineMain::Refresh() {
  if (ArticleScrollView) ArticleScrollView->RefreshScrollView(true, false);
}

void QmUIWindowGuildTimeLineMain::ScrollToStart() {
  if (ArticleScrollView) ArticleScrollView->SetShowPosition({0, 0}, {}, true, true);
}

void QmUIWindowGuildTimeLineMain::UpdateEmpty() { CDTimeline::Get()->SetArticleRowCount(static_cast<int32_t>(LayoutItemDatas().size())); }

void QmUIWindowGuildTimeLineMain::OnClickArticleListType() {
  if (!State(Tab::All).group) InitLayoutScroll();
  const std::shared_ptr<QmUILayoutGroup> allGroup = State(Tab::All).group;
  if (!allGroup || IsArticleAllShow() == allGroup->mActiveSelf()) return;
  const bool all = IsArticleAllShow();
  allGroup->SetActive(all);
  State(Tab::Author).group->SetActive(!all);
  ScrollToStart();
  // Each tab keeps its rows and its place in the pages: an empty tab starts at its first page.
  TabState& shown = State(ShownTab());
  if (shown.rows.empty() && shown.nextOffset == 0) {
    AskPage(ShownTab());
    return;
  }
  Refresh();
  UpdateEmpty();
}

void QmUIWindowGuildTimeLineMain::OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem*) {
  if (event != eQmLayoutEvent::SpawnDrawItem || !item || !listening_ || !bPaging) return;
  if (!item->GetDrawData<QmUILayoutPagingSlot::SlotData>()) return;
  AskPage(ShownTab());
}

void QmUIWindowGuildTimeLineMain::OnButton_Write() {
  if (QmUIWindowGuildTimeLineWrite* write = QmUIMode::WindowGuildTimeLineWrite()) write->SetWriteUserArticle();
}

// ---- Updates ----

void QmUIWindowGuildTimeLineMain::AddArticle(const std::shared_ptr<GuildBoard>& board, bool bRefreshScrollView) {
  QmUILayoutScrollView* sv = ArticleScrollView.Get();
  if (!board || !sv) return;
  TabState& tab = State(ShownTab());
  if (!tab.group) return;
  if (bRefreshScrollView) {
    sv->ClearStartPosition();
    sv->ApplyStartPosition();
  }
  const rt::Vector2 oldMax = sv->mMaxPosition();
  const rt::Vector2 shown = sv->GetShowPosition();
  listening_ = false;
  AddLayoutItem(tab, board, 0);
  Refresh();
  UpdateEmpty();
  listening_ = true;
  const rt::Vector2 max = sv->mMaxPosition();
  const rt::Vector2 moved{std::clamp(shown.x + (max.x - oldMax.x), 0.0f, max.x),
                          std::clamp(shown.y + (max.y - oldMax.y), 0.0f, max.y)};
  sv->SetShowPosition(moved, {}, true, true);
}

void QmUIWindowGuildTimeLineMain::RemoveLayoutItem(const std::string& boardId) {
  TabState& tab = State(ShownTab());
  for (size_t i = 0; i < tab.rows.size(); ++i) {
    if (IdOf(*tab.rows[i]) != boardId) continue;
    QmTabPageList::DropRow(tab, i);
    break;
  }
  Refresh();
  UpdateEmpty();
}

void QmUIWindowGuildTimeLineMain::RefreshBlockUser(const std::string& playerId) {
  TabState& tab = State(ShownTab());
  for (size_t i = tab.rows.size(); i-- > 0;) {
    auto board = BoardOf(*tab.rows[i]);
    if (board && board->authorId.value_or("") == playerId) QmTabPageList::DropRow(tab, i);
  }
  ScrollToStart();
  Refresh();
  UpdateEmpty();
}

std::shared_ptr<QmUILayoutItem> QmUIWindowGuildTimeLineMain::FindRow(const std::string& boardId) const {
  for (const auto& item : LayoutItemDatas())
    if (IdOf(*item) == boardId) return item;
  return nullptr;
}

void QmUIWindowGuildTimeLineMain::UpdateLoveCount(const std::string& boardId, int32_t loveCount,
                                                  ReadingHistory::PreferenceType preferenceType) {
  auto item = FindRow(boardId);
  if (!item) return;
  if (auto* row = item->GetDrawItem<ArticleSlot>()) row->UpdateLoveCount(loveCount, preferenceType, true);
}

void QmUIWindowGuildTimeLineMain::UpdateArticle(const std::shared_ptr<GuildBoard>& board) {
  if (!board) return;
  auto item = FindRow(board->guildBoardId.value_or(""));
  if (!item) return;
  if (auto* row = item->GetDrawItem<ArticleSlot>()) row->UpdateArtice(board);
}

// ---- The article-info file ----

void QmUIWindowGuildTimeLineMain::LoadAdminArticleInfoList() {
  AdminReadInfoList = QmAdminArticleInfoFile::Load(AdminArticleInfoXmlFilePath);
}

void QmUIWindowGuildTimeLineMain::SaveAdminArticleInfoList() {
  QmAdminArticleInfoFile::Save(AdminArticleInfoXmlFilePath, AdminReadInfoList);
}
