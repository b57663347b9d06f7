/*
 * Pages are asked for and answered on two separate paths. AskPage hands pages_ a lambda that
 * starts PageRoutine, but the posts do not come back through that routine: they arrive as
 * CDGuildBoardLists signals, connected in OnShowBefore, and end in GetShareArticles or
 * Timeline_GetArticles. Both look up the ask still pending in pages_ to learn which tab the reply
 * belongs to, so a reply has to be heard before OnPageEnded takes that ask out. Posts then become
 * rows through AddArticles and RowOf, and the later updates find those rows again by board id or
 * author.
 */
#include "ui/windows/guild/qm_ui_window_guild_timeline_main.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/panels/ui_panel.h"
#include "context/guild/cd_guild_board.h"
#include "context/guild/cd_guild_board_asks.h"
#include "ui/windows/qm_window_ask_open.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/guild_board_messages.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guild_board.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_article_slot.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_setting.h"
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

// Also the step handed to pages_ when a page arrives, so it has to match the number of posts the
// server counts as one page.
int32_t PageSize() { return QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT(); }

// Applied when page rows are attached, not when ids are recorded: a hidden post still reaches the
// article-info file.
bool IsHidden(const GuildBoard& board) {
  return board.preferenceType == ReadingHistory::PreferenceType::REPORT ||
         board.preferenceType == ReadingHistory::PreferenceType::DISCARD;
}

// Null both for a row whose data is of another type and for article data without a post, so
// callers test the result before they read it.
std::shared_ptr<GuildBoard> BoardOf(const QmUILayoutItem& item) {
  auto data = item.GetDrawData<ArticleSlot::ArticleSlotData>();
  return data ? data->mArticle : nullptr;
}

}  // namespace

QmUIWindowGuildTimeLineMain::QmUIWindowGuildTimeLineMain() {
  RT_MESSAGE_METHODS(QmUIGuildTimelineMainMessages, QM_UI_GUILD_TIMELINE_MAIN_METHODS);
}

// An empty id stands for a row without a board as well as for a board that came without an id.
std::string QmUIWindowGuildTimeLineMain::IdOf(const QmUILayoutItem& item) const {
  auto board = BoardOf(item);
  return board ? board->guildBoardId.value_or("") : std::string();
}

// ---- Lifecycle ----

void QmUIWindowGuildTimeLineMain::ShowTimeLine() { ShowWindow(); }

// The listeners are connected before ShowList, so a page asked for from there finds them in place.
void QmUIWindowGuildTimeLineMain::OnShowBefore() {
  CDGuildBoardLists* lists = CDGuildBoardLists::Get();
  ListenWhileShown(lists->OnPage().Connect([this](const CDGuildBoardLists::Boards& page) { GetShareArticles(page); }));
  // This signal carries no ids; Timeline_GetArticles does not read its argument, so an empty list
  // will do.
  ListenWhileShown(lists->OnPagesEnded().Connect([this] { Timeline_GetArticles({}); }));
  ListenWhileShown(lists->OnArticleStored().Connect(
      [this](const std::shared_ptr<GuildBoard>& article) { AddArticle(article, false); }));
  ListenWhileShown(lists->OnArticleRemoved().Connect([this](const std::string& id) { RemoveLayoutItem(id); }));
  ShowList();
}

void QmUIWindowGuildTimeLineMain::Reload() {
  ClearList();
  AskPage(ShownTab());
  InitLayoutScroll();
}

// ---- Pages ----

void QmUIWindowGuildTimeLineMain::Timeline_GetArticleIds(int32_t offset) {
  // AskPage takes no offset of its own, so the wanted one is stored in the tab's state before the
  // page is asked.
  State(Tab::All).nextOffset = offset;
  AskPage(Tab::All);
}

void QmUIWindowGuildTimeLineMain::Timeline_GetArticleIdsOfAuthor(int32_t offset) {
  State(Tab::Author).nextOffset = offset;
  AskPage(Tab::Author);
}

// The lambda returns what QmTask answered to the request, which tells pages_ whether the task was
// taken. The second argument is not needed here: OnPageEnded compares generations itself.
void QmUIWindowGuildTimeLineMain::AskPage(Tab tab) {
  pages_.Ask(tab, [this, tab](int32_t offset, uint32_t) {
    const char* name = tab == Tab::All ? kAllPageName : kAuthorPageName;
    return QmTask::Get()->Request(QmNamedRoutine{name, PageRoutine(this, tab, offset)});
  });
}

// Static, with the window held as a Ref: the window can be destroyed while the request is out, and
// the coroutine keeps its own copies of the arguments. A member coroutine would resume on a bare
// this pointer.
rt::Routine QmUIWindowGuildTimeLineMain::PageRoutine(rt::Ref<QmUIWindowGuildTimeLineMain> self, Tab tab,
                                                     int32_t offset) {
  rt::Routine request = tab == Tab::All ? QmRequestGuildBoard::_GuildTimeline_GetArticleIds(offset)
                                        : QmRequestGuildBoard::_Timeline_GetGuildArticleIdsOfAuthor(offset);
  // Nothing is read from the request here; the posts have their own path through the signals. What
  // follows just settles the pending ask.
  co_await request;
  if (QmUIWindowGuildTimeLineMain* w = self.Get()) w->OnPageEnded();
}

// Finish hands back the pending ask, or nothing when there is none. Example: the All page is out
// and the player switches to the Author tab; the ended ask says All while ShownTab says Author, so
// the Author tab gets its chance to ask if it is still empty.
void QmUIWindowGuildTimeLineMain::OnPageEnded() {
  const std::optional<QmTabPageList::PageAsk> ended = pages_.Finish();
  if (!ended) return;
  // A failed page leaves its tab's offset: the next trigger asks the same page again.
  if (ended->generation == pages_.Generation() && ended->tab == ShownTab()) return;
  // The list was rebuilt, or the tab switched, while that page was out.
  AskShownIfEmpty();
}

void QmUIWindowGuildTimeLineMain::GetShareArticles(const std::vector<std::shared_ptr<GuildBoard>>& boards) {
  // Without a pending ask the reply belongs to no page of this window and is dropped.
  QmTabPageList::PageAsk* ask = pages_.Current();
  if (!ask) return;
  // The full page size is passed, not boards.size(), because an own-tab page may carry fewer posts
  // than the server went through. With a page size of 20, a page that brings 3 own posts still
  // counts as 20.
  pages_.Arrived(*ask, PageSize());
  // The rows go to the tab the page was asked for, which need not be the one shown by now.
  AddArticles(State(ask->tab), SortArticle(boards));
}

void QmUIWindowGuildTimeLineMain::Timeline_GetArticles(const std::vector<std::string>&) {
  QmTabPageList::PageAsk* ask = pages_.Current();
  if (!ask) return;
  // The end is noted for the asked tab; the other tab can still have pages.
  pages_.Ended(*ask);
  UpdateEmpty();
}

std::vector<std::shared_ptr<GuildBoard>> QmUIWindowGuildTimeLineMain::SortArticle(
    std::vector<std::shared_ptr<GuildBoard>> boards) {
  // Null entries go first because the comparison below, and AddArticles after it, dereference each
  // board.
  std::erase(boards, nullptr);
  // Newest first, and posts with equal times keep the order they came in: times 50, 80, 50 become
  // 80, then the first 50, then the second.
  std::stable_sort(boards.begin(), boards.end(),
                   [](const auto& a, const auto& b) { return a->regTime > b->regTime; });
  return boards;
}

// Expects boards without null entries, as SortArticle leaves them.
void QmUIWindowGuildTimeLineMain::AddArticles(TabState& tab, const std::vector<std::shared_ptr<GuildBoard>>& boards) {
  std::vector<std::string> ids;
  for (const auto& board : boards) ids.push_back(board->guildBoardId.value_or(""));
  // Server time rather than the device clock; all posts of one page are recorded with the same
  // moment.
  const int64_t now = QmUtil::DateTimeToUnixTimeStamp(QmNetwork::CalculateServerUtcNow());
  // The file is written only when Append reports true.
  if (QmAdminArticleInfoFile::Append(AdminReadInfoList, ids, now)) SaveAdminArticleInfoList();
  AddRows([&] {
    for (const auto& board : boards)
      if (!IsHidden(*board)) AttachRow(tab, -1, RowOf(board));
  });
}

// ---- The list ----

QmArticleListWindow::Row QmUIWindowGuildTimeLineMain::RowOf(const std::shared_ptr<GuildBoard>& board) {
  // The board's rows: a blocking author's posts leave the shown board, a post opens in the
  // article window over the board, the setting menu opens for the board.
  auto owner = std::make_shared<ArticleSlot::Owner>();
  // The callbacks travel with the row's data and may be called after the window is gone, so they
  // hold a Ref and test it instead of capturing this.
  rt::Ref<QmUIWindowGuildTimeLineMain> self(this);
  owner->dropAuthor = [self](const std::string& authorId) {
    if (self && self->IsShowWindow()) self->RefreshBlockUser(authorId);
  };
  owner->openPost = [self](const std::shared_ptr<GuildBoard>& article) {
    // The window passed along as the asker is what the post window keeps as BoardMain, its way
    // back to this list.
    QmOpenByAsk(CDGuildBoardAsks::Get().OpenPost, article, self.Get());
  };
  owner->openSetting = &QmUIWindowGuildTimeLineSetting::OpenFor;
  return {&typeid(ArticleSlot), std::make_shared<ArticleSlot::ArticleSlotData>(
                                    board, ListRect.Get(), eQmWindowType::Guild_Timeline_Main, std::move(owner))};
}

void QmUIWindowGuildTimeLineMain::OnClickArticleListType() {
  if (!ShowToggledTab()) return;
  // Each tab keeps its rows and its place in the pages: an empty tab starts at its first page.
  TabState& shown = State(ShownTab());
  // Both conditions are needed. A tab whose first page brought nothing but hidden posts has no
  // rows but an offset above 0, and must not start over; it goes on to Refresh and UpdateEmpty.
  if (shown.rows.empty() && shown.nextOffset == 0) {
    AskPage(ShownTab());
    return;
  }
  Refresh();
  UpdateEmpty();
}

void QmUIWindowGuildTimeLineMain::OnButton_Write() {
  if (QmUIWindowGuildTimeLineWrite* write = QmUIMode::WindowGuildTimeLineWrite()) write->SetWriteUserArticle();
}

// ---- Updates ----

void QmUIWindowGuildTimeLineMain::AddArticle(const std::shared_ptr<GuildBoard>& board, bool bRefreshScrollView) {
  // A single new post skips SortArticle and the article-info file and leaves the tab's offset
  // alone.
  if (board) AddFirstRow(RowOf(board), bRefreshScrollView);
}

void QmUIWindowGuildTimeLineMain::RefreshBlockUser(const std::string& playerId) {
  // Rows are matched by author, so one call drops all of that player's posts; a row without a
  // board stays.
  DropRowsWhere([&](const QmUILayoutItem& row) {
    auto board = BoardOf(row);
    return board && board->authorId.value_or("") == playerId;
  });
}

void QmUIWindowGuildTimeLineMain::UpdateLoveCount(const std::string& boardId, int32_t loveCount,
                                                  ReadingHistory::PreferenceType preferenceType) {
  auto item = FindRow(boardId);
  if (!item) return;
  // The row can exist without a drawn slot, for instance while it is out of view; then there is
  // nothing on screen to change.
  if (auto* row = item->GetDrawItem<ArticleSlot>()) row->UpdateLoveCount(loveCount, preferenceType, true);
}

// The post window calls this after it has changed the comment count on the board object, so the
// slot reads the new values from the board passed in.
void QmUIWindowGuildTimeLineMain::UpdateArticle(const std::shared_ptr<GuildBoard>& board) {
  if (!board) return;
  auto item = FindRow(board->guildBoardId.value_or(""));
  if (!item) return;
  if (auto* row = item->GetDrawItem<ArticleSlot>()) row->UpdateArtice(board);
}

