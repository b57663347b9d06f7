/*
 * Runs the main timeline window: loads article pages for its tabs and carries small changes such
 * as love counts, shares and blocks to the rows. A page passes through up to three requests, for
 * ids, for bodies and for the articles that its share cards point to, and only then does AddPage
 * make rows. The replies arrive as signals, which are heard only while the window shows. Since the
 * requests can end in different orders, bodiesOut_ and sharing_ tell PageEnded whether a step is
 * still running. The generation number carried by the routines keeps a late reply from touching a
 * list that has since been reset.
 */
#include "ui/windows/timeline/qm_ui_window_timeline_main.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/panels/ui_panel.h"
#include "context/timeline/cd_timeline.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_time.h"
#include "integration/qm_platform_mgr.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_timeline.h"
#include "requests/qm_timeline_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_timeline_admin_banner_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIWindowTimelineMain, QmUIWindow, RT_FIELD(ArticleScrollView), RT_FIELD(ListRect), RT_FIELD(ToggleArticleAll))
QM_UI_WINDOW_REGISTER(WindowTimelineMain, TimeLine_main, QmUIWindowTimelineMain)

#define QM_UI_TIMELINE_MAIN_METHODS(X) X(OnClickArticleListType) X(OnButton_Write) X(RefrestList)
RT_MESSAGE_NAMES(QmUITimelineMainMessages, QM_UI_TIMELINE_MAIN_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TIMELINE_MAIN_METHODS)

namespace {

using ArticleSlot = QmUILayoutTimelineArticleSlot;
using BannerSlot = QmUILayoutTimelineAdminBannerSlot;
constexpr const char* kAllIdsName = "QmRequest._Timeline_GetArticleIds";
constexpr const char* kAuthorIdsName = "QmRequest._Timeline_GetArticleIdsOfAuthor";
constexpr const char* kBodiesName = "QmRequest._Timeline_GetArticles";
constexpr int32_t kShareCard = 12;  // Ref_GameFeed::SHARE

int32_t PageSize() { return QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT(); }
std::string OwnId() { return QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string(); }

// Used twice: GetShareArticles filters network pages with it, and AddPage filters again because
// the local store's articles reach it directly.
bool IsHidden(const Article& a) {
  return a.preferenceType == ReadingHistory::PreferenceType::REPORT ||
         a.preferenceType == ReadingHistory::PreferenceType::DISCARD;
}
bool IsOperator(const Article& a) {
  return a.type == Article::Type::ADMIN_TEXT || a.type == Article::Type::ADMIN_IMAGE || a.type == Article::Type::ADMIN_TARGET;
}
// Gives the id of the article a share card points to, and nullopt for everything that is not a
// share card, including a game feed article with no feed attached.
std::optional<std::string> SharedId(const Article& a) {
  if (a.type != Article::Type::GAME_FEED || !a.gameFeed || a.gameFeed->type != kShareCard) return std::nullopt;
  return a.gameFeed->value1;
}

// The list holds two kinds of rows, each with its own draw data type, so both are tried. A row of
// another kind gives null, and callers check for it.
std::shared_ptr<Article> ArticleOf(const QmUILayoutItem& item) {
  if (auto data = item.GetDrawData<ArticleSlot::ArticleSlotData>()) return data->mArticle;
  if (auto data = item.GetDrawData<BannerSlot::AdminBannerSlot>()) return data->mArticle;
  return nullptr;
}

}  // namespace

QmUIWindowTimelineMain::QmUIWindowTimelineMain() { RT_MESSAGE_METHODS(QmUITimelineMainMessages, QM_UI_TIMELINE_MAIN_METHODS); }

std::string QmUIWindowTimelineMain::IdOf(const QmUILayoutItem& item) const {
  auto a = ArticleOf(item);
  return a ? a->articleId.value_or("") : std::string();
}

// ---- Lifecycle ----

void QmUIWindowTimelineMain::OnShowAfter() {
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kSummary_socialAction_clickTimeline, "");
  ShowList();
}

// The signals are connected before the window shows, so they are in place when OnShowAfter starts
// the list.
void QmUIWindowTimelineMain::OnShowBefore() {
  QmArticleListWindow::OnShowBefore();
  CDTimelineLists* lists = CDTimelineLists::Get();
  ListenWhileShown(lists->OnFeedRefresh().Connect([this](bool reset) { RsfreshList(reset); }));
  ListenWhileShown(lists->OnFeedArticle().Connect(
      [this](const std::shared_ptr<Article>& article, bool reset) { AddArticle(article, reset); }));
  ListenWhileShown(lists->OnArticleRemoved().Connect([this](const std::string& id) { RemoveLayoutItem(id); }));
  ListenWhileShown(lists->OnFeedIds().Connect(
      [this](const std::vector<std::string>& ids, QmChainHold chain) { Timeline_GetArticles(ids, std::move(chain)); }));
  ListenWhileShown(lists->OnFeedBodies().Connect([this](const CDTimelineLists::Articles& articles, QmChainHold chain) {
    GetShareArticles(articles, std::move(chain));
  }));
  ListenWhileShown(lists->OnShareSources().Connect([this](const CDTimelineLists::Articles& a) { AddShareArticle(a); }));
  ListenWhileShown(lists->OnShareTargetKept().Connect([this](const std::string& id) { AddShareTargetArticle(id); }));
  ListenWhileShown(lists->OnShareRemoved().Connect([this](const std::string& id) { UpdateRemoveShareArticle(id); }));
  ListenWhileShown(lists->OnArticleLoveCount().Connect(
      [this](const std::string& id, int32_t loveCount) { UpdateLoveCount(id, loveCount); }));
}

void QmUIWindowTimelineMain::OnHideAfter() {
  // The shared articles' fetch ran on this window and ends with it; its page ends here.
  if (sharing_) {
    // The routine that would have cleared the flag is gone. Left true, it would make PageEnded
    // return early for every later page.
    sharing_ = false;
    pages_.Forget();
  }
  ClearList();
}

void QmUIWindowTimelineMain::Reload() {
  ClearList();
  // The shared articles go with the rows; the pages loaded from here on fill the map again through
  // AddShareArticle.
  mShareArticles.clear();
  AskPage(ShownTab());
  InitLayoutScroll();
}

void QmUIWindowTimelineMain::RsfreshList(bool) {
  // The live feed comes through the pages; the store's refresh serves the local feed only.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) return;
  QmTimelineMgr* store = QmTimelineMgr::Get();
  TabState& tab = State(ShownTab());
  // Without a store or a built group for the shown tab there is nowhere to put rows, so the old
  // ones are left alone.
  if (!store || !tab.group) return;
  while (!tab.rows.empty()) QmTabPageList::DropRow(tab, tab.rows.size() - 1);
  // The whole store goes in as a single page after the old rows are dropped, so the newest-first
  // sort in AddPage covers the entire list.
  AddPage(ShownTab(), store->Articles());
}

// ---- Pages ----

void QmUIWindowTimelineMain::AskPage(Tab tab) {
  // The routine takes the tab, offset and generation of the ask by value, so a tab switch while it
  // runs does not change what it loads.
  pages_.Ask(tab, [this, tab](int32_t offset, uint32_t generation) {
    const char* name = tab == Tab::All ? kAllIdsName : kAuthorIdsName;
    return QmTask::Get()->Request(QmNamedRoutine{name, IdsRoutine(this, tab, offset, generation)});
  });
}

rt::Routine QmUIWindowTimelineMain::IdsRoutine(rt::Ref<QmUIWindowTimelineMain> self, Tab tab, int32_t offset,
                                               uint32_t generation) {
  rt::Routine request = tab == Tab::All ? QmRequestTimeline::_Timeline_GetArticleIds(offset)
                                        : QmRequestTimeline::_Timeline_GetArticleIdsOfAuthor(offset);
  co_await request;
  // This also runs when the request failed and no ids came. No bodies are out in that case, so
  // PageEnded finishes the page here.
  if (QmUIWindowTimelineMain* w = self.Get()) w->PageEnded(true, generation);
}

void QmUIWindowTimelineMain::Timeline_GetArticles(const std::vector<std::string>& articleIds, QmChainHold chain) {
  QmTabPageList::PageAsk* ask = pages_.Current();
  // Ids that arrive with no page being asked are ignored.
  if (!ask) return;
  if (articleIds.empty()) {
    // An empty id list ends the tab's paging, and the empty notice is updated because no rows will
    // follow.
    pages_.Ended(*ask);
    UpdateEmpty();
    return;
  }
  CDTimeline::Get()->UIType = UIArticleType::Main;
  // The flag takes the result of the request itself. If the bodies request is refused it stays
  // false, and the end of the ids step closes the page instead of waiting for bodies that never
  // come.
  bodiesOut_ =
      QmTask::Get()->Request(QmNamedRoutine{kBodiesName, BodiesRoutine(this, articleIds, std::move(chain), ask->generation)});
}

rt::Routine QmUIWindowTimelineMain::BodiesRoutine(rt::Ref<QmUIWindowTimelineMain> self, std::vector<std::string> ids,
                                                  QmChainHold chain, uint32_t generation) {
  rt::Routine request =
      QmRequestTimeline::_Timeline_GetArticles(std::move(ids), false, QmRequestTimeline::eUIType::Main, std::move(chain));
  co_await request;
  if (QmUIWindowTimelineMain* w = self.Get()) {
    // Cleared before PageEnded. If the bodies arrived, ShareRoutine may still be running, and then
    // sharing_ leaves the ending to it; if they failed, the page ends right here.
    w->bodiesOut_ = false;
    w->PageEnded(false, generation);
  }
}

void QmUIWindowTimelineMain::GetShareArticles(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain) {
  QmTabPageList::PageAsk* ask = pages_.Current();
  if (!ask) return;
  // Marked as arrived before filtering and with the full page size, so hidden or null articles do
  // not shorten the step to the next page.
  pages_.Arrived(*ask, PageSize());
  std::vector<std::shared_ptr<Article>> kept;
  std::vector<std::string> shareIds;
  for (const auto& a : articles) {
    if (!a || IsHidden(*a)) continue;
    kept.push_back(a);
    if (auto shared = SharedId(*a)) shareIds.push_back(*shared);
  }
  // Set before the routine starts. With no shared ids the routine has nothing to wait for and may
  // finish inside StartRoutine; setting the flag afterwards would overwrite its false and leave
  // the page open.
  sharing_ = true;
  // The tab comes from the ask, not from the toggle, because the player may have switched tabs
  // while the page was loading.
  StartRoutine(ShareRoutine(this, ask->tab, std::move(kept), std::move(shareIds), std::move(chain), pages_.Generation()));
}

rt::Routine QmUIWindowTimelineMain::ShareRoutine(rt::Ref<QmUIWindowTimelineMain> self, Tab tab,
                                                 std::vector<std::shared_ptr<Article>> page,
                                                 std::vector<std::string> shareIds, QmChainHold chain,
                                                 uint32_t generation) {
  // The shared articles are fetched before the rows are made, so GetShareArticle can already find
  // them when a share card is drawn. The fetch runs outside the page's chain, which this routine
  // keeps until the rows are in.
  if (!shareIds.empty()) {
    rt::Routine shares = QmRequestTimeline::_Timeline_GetArticles(std::move(shareIds), true,
                                                                  QmRequestTimeline::eUIType::Main, nullptr);
    co_await shares;
  }
  QmUIWindowTimelineMain* w = self.Get();
  // If the list was reset during the wait, the generation differs and the old page is dropped, but
  // the chain is still released and the flag cleared.
  if (w && generation == w->pages_.Generation()) w->AddPage(tab, std::move(page));
  chain.reset();
  if (w) {
    w->sharing_ = false;
    w->PageEnded(false, generation);
  }
}

// Called at the end of each of the three steps, in whatever order they end. The first call that
// finds nothing else running finishes the page; calls after that are turned away by the IsAsking
// test.
void QmUIWindowTimelineMain::PageEnded(bool idsStep, uint32_t generation) {
  if (!pages_.IsAsking(generation)) return;
  // The bodies' request, or the shared articles' fetch, is still out: the page ends with it.
  if ((idsStep && bodiesOut_) || sharing_) return;
  // IsAsking has just confirmed that a page is out, which is why the optional is read without a
  // check.
  const std::optional<QmTabPageList::PageAsk> ended = pages_.Finish();
  // A failed page leaves its tab's offset: the next trigger asks the same page again.
  if (ended->generation == pages_.Generation() && ended->tab == ShownTab()) return;
  // Reached when the tab was switched or the list reset while the page was out. With All loading
  // and the author tab now showing empty, the author tab gets its first page asked here.
  AskShownIfEmpty();
}

void QmUIWindowTimelineMain::AddShareArticle(const std::vector<std::shared_ptr<Article>>& articles) {
  for (const auto& a : articles)
    if (a && a->articleId) mShareArticles[*a->articleId] = a;
}

// Null when the shared article has not been fetched or kept, so callers must check.
std::shared_ptr<Article> QmUIWindowTimelineMain::GetShareArticle(const std::string& articleId) const {
  auto it = mShareArticles.find(articleId);
  return it == mShareArticles.end() ? nullptr : it->second;
}

void QmUIWindowTimelineMain::AddPage(Tab tabKind, std::vector<std::shared_ptr<Article>> articles) {
  std::erase(articles, nullptr);
  // Read once, so all operator articles first seen in this page share one time and the stable sort
  // keeps their order.
  const int64_t now = QmUtil::DateTimeToUnixTimeStamp(QmNetwork::CalculateServerUtcNow());
  bool appended = false;
  for (const auto& a : articles) {
    if (!IsOperator(*a)) continue;
    const std::string id = a->articleId.value_or("");
    auto it = std::find_if(AdminReadInfoList.begin(), AdminReadInfoList.end(),
                           [&](const AdminArticleInfo& r) { return r.articleid.value_or("") == id; });
    if (it != AdminReadInfoList.end()) {
      // An operator article is dated by when this player first received it, not by its own time.
      // First seen at 1000 and loaded again at 5000, it still sorts as 1000, below an article of
      // 2000.
      a->regTime = it->regTime;
      continue;
    }
    // Append stands on the left of the || so that it runs for each new article; the other way
    // round, the first success would skip the rest.
    appended = QmAdminArticleInfoFile::Append(AdminReadInfoList, {id}, now) || appended;
    a->regTime = now;
  }
  if (appended) SaveAdminArticleInfoList();
  // Sorted only after the operator articles have been given their times. The order holds within
  // this page and does not move rows of earlier pages.
  std::stable_sort(articles.begin(), articles.end(), [](const auto& x, const auto& y) { return x->regTime > y->regTime; });
  TabState& tab = State(tabKind);
  AddRows([&] {
    for (const auto& a : articles)
      if (!IsHidden(*a)) AttachRow(tab, -1, RowOf(a));
  });
}

// ---- The list ----

QmArticleListWindow::Row QmUIWindowTimelineMain::RowOf(const std::shared_ptr<Article>& article) {
  if (!rowOwner_)
    rowOwner_ = QmTimelineRowHandlers(QmTimelineFinderWithSelf(this, RowWindows, &QmTimelineWindowFinder::main));
  // Only the image kind becomes a banner; the other two operator kinds use the ordinary article
  // row.
  if (article->type == Article::Type::ADMIN_IMAGE)
    return {&typeid(BannerSlot), std::make_shared<BannerSlot::AdminBannerSlot>(article, eQmWindowType::TimeLine_main, rowOwner_)};
  return {&typeid(ArticleSlot),
          std::make_shared<ArticleSlot::ArticleSlotData>(article, ListRect.Get(), eQmWindowType::TimeLine_main, rowOwner_)};
}

void QmUIWindowTimelineMain::OnClickArticleListType() {
  if (!ShowToggledTab()) return;
  // Each tab keeps its rows and its place in the pages: an empty tab starts at its first page.
  TabState& shown = State(ShownTab());
  // A tab that is empty because its paging has ended is not asked again; it only gets its empty
  // notice updated.
  if (shown.rows.empty() && shown.paging) AskPage(ShownTab());
  Refresh();
  UpdateEmpty();
}

void QmUIWindowTimelineMain::OnButton_Write() {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) write->SetWriteUserArticle();
}

// ---- Local changes ----

void QmUIWindowTimelineMain::AddArticle(const std::shared_ptr<Article>& article, bool bRefreshScrollView) {
  if (article) AddFirstRow(RowOf(article), bRefreshScrollView);
}

void QmUIWindowTimelineMain::AddShareTargetArticle(const std::string& articleId) {
  // Stores the same object the row shows, so a later change to its share count through the map
  // reaches the row's article too.
  if (auto item = FindRow(articleId))
    if (auto a = ArticleOf(*item)) mShareArticles[articleId] = a;
}

// Takes the id of the sharing article, not of the shared one. Its row must still be in the list,
// because the shared id is read from it, so this has to run before the row is removed.
void QmUIWindowTimelineMain::UpdateRemoveShareArticle(const std::string& articleId) {
  auto item = FindRow(articleId);
  auto removed = item ? ArticleOf(*item) : nullptr;
  auto sharedId = removed ? SharedId(*removed) : std::nullopt;
  auto shared = sharedId ? GetShareArticle(*sharedId) : nullptr;
  if (!shared) return;
  // Never goes below zero: 3 becomes 2, and 0 stays 0.
  shared->shareCount = std::max(0, shared->shareCount - 1);
  for (const auto& row : LayoutItemDatas()) {
    auto a = ArticleOf(*row);
    if (!a) continue;
    // Matches the rows that share the article as well as the article's own row. The new count is
    // stored only in the article itself; the sharing rows just have their view updated.
    const bool sharesIt = SharedId(*a) == sharedId;
    if (!sharesIt && a->articleId != sharedId) continue;
    if (a->articleId == sharedId) a->shareCount = shared->shareCount;
    if (auto* view = row->GetDrawItem<ArticleSlot>()) view->UpdateShareCount(shared->shareCount);
  }
}

void QmUIWindowTimelineMain::RefreshBlockUser(const std::string& playerId) {
  DropRowsWhere([&](const QmUILayoutItem& row) {
    // ArticleOf answers for banners as well, so the row kind has to be tested before the author.
    if (!row.GetDrawData<ArticleSlot::ArticleSlotData>()) return false;  // banners stay
    auto a = ArticleOf(row);
    return a && a->authorId.value_or("") == playerId;
  });
}

// Only a row with a draw item is updated; the other overload also passes on the player's own
// preference.
void QmUIWindowTimelineMain::UpdateLoveCount(const std::string& articleId, int32_t loveCount) {
  if (auto item = FindRow(articleId))
    if (auto* row = item->GetDrawItem<ArticleSlot>()) row->UpdateLoveCount(loveCount);
}

void QmUIWindowTimelineMain::UpdateLoveCount(const std::string& articleId, int32_t loveCount,
                                             ReadingHistory::PreferenceType preferenceType) {
  if (auto item = FindRow(articleId))
    if (auto* row = item->GetDrawItem<ArticleSlot>()) row->UpdateLoveCount(loveCount, preferenceType, true);
}

void QmUIWindowTimelineMain::UpdateArticle(const std::shared_ptr<Article>& article) {
  if (!article) return;
  // The row is looked up by the new article's id, so the article passed in must carry the id of
  // the one listed.
  if (auto item = FindRow(article->articleId.value_or("")))
    if (auto* row = item->GetDrawItem<ArticleSlot>()) row->UpdateArtice(article);
}

void QmUIWindowTimelineMain::UpdateMyProfileUrl(const std::string& profileUrl) {
  const std::string own = OwnId();
  // The player can have many articles in the list, so the loop goes through all rows and updates
  // those that are drawn.
  for (const auto& item : LayoutItemDatas()) {
    auto a = ArticleOf(*item);
    if (!a || a->authorId.value_or("") != own) continue;
    if (auto* row = item->GetDrawItem<ArticleSlot>()) row->UpdateMyProfileUrl(profileUrl);
  }
}

