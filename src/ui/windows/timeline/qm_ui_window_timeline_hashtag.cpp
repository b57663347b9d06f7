/*
 * Fills the two tag lists and runs the paged result list for one hashtag. Open builds an empty
 * article group above a paging row and asks for ids at offset 0. The ids come back through a
 * signal to Timeline_TagGetArticles, which requests the bodies, and those come back through a
 * second signal to AddArticle, which attaches the rows. From then on, drawing the paging row asks
 * for the next page. The asked_ offset marks the one ids request that may be out, and the layout
 * listener is off while rows are built, so building never triggers paging.
 */
#include "ui/windows/timeline/qm_ui_window_timeline_hashtag.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_layout_group.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_timeline.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_rows.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_list_view.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_timeline_post.h"

RT_RECORD(QmUIWindowTimelineHashTagList, QmUIWindow, RT_FIELD(hashtagListItem), RT_FIELD(AttachNode))
QM_UI_WINDOW_REGISTER(WindowTimelineHashTagList, TimeLine_HashTagList, QmUIWindowTimelineHashTagList)
RT_RECORD(QmUIWindowTimelinePopupHashTag, QmUIWindow, RT_FIELD(hashtagListItem), RT_FIELD(AttachNode))
QM_UI_WINDOW_REGISTER(WindowTimelinePopupHashTag, Timeline_Popup_HashTag, QmUIWindowTimelinePopupHashTag)
RT_RECORD(QmUIWindowTimelineHashTagResult, QmUIWindow, RT_FIELD(LayoutScrollView), RT_FIELD(ListRect))
QM_UI_WINDOW_REGISTER(WindowTimelineHashTagResult, TimeLine_HashTagResult, QmUIWindowTimelineHashTagResult)

using namespace Quenmar::GameData;

// This list feeds both the registered message names and the binding in the constructor, so a
// handler added here gets both.
#define QM_UI_TIMELINE_TAG_POPUP_METHODS(X) X(OnClickClose)
RT_MESSAGE_NAMES(QmUITimelineTagPopupMessages, QM_UI_TIMELINE_TAG_POPUP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TIMELINE_TAG_POPUP_METHODS)

namespace {

using ArticleSlot = QmUILayoutTimelineArticleSlot;
constexpr const char* kIdsName = "QmRequest._Timeline_GetArticleIdsByHashTagReq";
constexpr int32_t kOpenLevelFriend = 2;

int32_t PageSize() { return QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT(); }
std::string OwnId() { return QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string(); }

QmUIWindow* Made(eQmWindowType type) {
  // IsInstancing is tested before Get, and IsHaveWindow before GetWindow, so a lookup for a window
  // the manager does not have ends in null.
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? manager->GetWindow(type) : nullptr;
}

std::shared_ptr<Article> ArticleOf(const QmUILayoutItem& item) {
  auto data = item.GetDrawData<ArticleSlot::ArticleSlotData>();
  return data ? data->mArticle : nullptr;
}

void NoResultBox() { QmString::MsgBox(static_cast<Ref_MessageBox>(QmUIWindowTimelineHashTagResult::kTimeline_Search_No_ResultBox)); }

}  // namespace

// ---- The tag lists ----

void QmUIWindowTimelineTagListBase::OnAwakeUI() {
  // The template's placeholders go at once.
  if (!AttachNode) return;
  rt::Transform* node = AttachNode->GetTransform();
  // DestroyImmediate takes the child out at once and the later ones move down, so the walk goes
  // from the last index to keep the remaining indices valid.
  for (int i = node->ChildCount(); i-- > 0;)
    if (rt::Transform* child = node->GetChild(i)) rt::Object::DestroyImmediate(child->GetGameObject());
}

// Items are only added when there are more tags than items, so the pool keeps the size of the
// longest list it has shown. After five tags, a call with three makes nothing, fills items 0 to 2
// and leaves 3 and 4 hidden.
void QmUIWindowTimelineTagListBase::SetTagList(const std::vector<std::string>& tags) {
  while (TagItemList.size() < tags.size() && hashtagListItem && AttachNode) {
    rt::GameObject* made = rt::GameObject::Instantiate(hashtagListItem.Get(), AttachNode.Get(), false);
    QmUIListViewHashtag* item = made ? made->GetComponent<QmUIListViewHashtag>() : nullptr;
    // The loop ends only when the pool has grown, so a template without the list-item component
    // has to break out or it would spin forever.
    if (!item) break;
    made->SetActive(true);
    rt::Transform* t = made->GetTransform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(rt::Quaternion::Identity());
    t->SetLocalScale({1, 1, 1});
    TagItemList.emplace_back(item);
  }
  // Everything is hidden first, so that items beyond the new count do not keep showing tags of the
  // previous fill.
  for (const auto& item : TagItemList)
    if (item) item->GetGameObject()->SetActive(false);
  for (size_t i = 0; i < tags.size() && i < TagItemList.size(); ++i) {
    QmUIListViewHashtag* item = TagItemList[i].Get();
    if (!item) continue;
    if (item->laTag) item->laTag->SetText(TagText(tags[i]));
    item->GetGameObject()->SetActive(true);
  }
  // The node's grid, when the template gives it one, arranges the shown items.
  if (AttachNode)
    if (auto* grid = AttachNode->GetComponent<rt::ui::UILayoutGroup>()) grid->RepositionNextFrame();
  // The popup appears by being filled, while the recommended list is already showing when its tags
  // arrive.
  if (ShowsOnFill()) ShowWindow();
  EventExecuteUpdateInfo();
}

void QmUIWindowTimelineHashTagList::OnShowBefore() {
  QmUIWindowTimelineTagListBase::OnShowBefore();
  // Connected before the window shows, because OnShowAfter sends the request whose answer comes
  // through this signal.
  ListenWhileShown(CDTimelineLists::Get()->OnRecommendedTags().Connect([this](const std::vector<std::string>& tags) {
    SetTagList(tags);
  }));
}

void QmUIWindowTimelineHashTagList::OnShowAfter() {
  QmRequestTimeline::Queue("QmRequest._Timeline_GetRecommendHashTagsReq", QmRequestTimeline::_Timeline_GetRecommendHashTagsReq());
}

std::string QmUIWindowTimelineHashTagList::TagText(const std::string& tag) const {
  // Only a '#' at position 0 counts: "cat" becomes "#cat", "#cat" stays as it is, and an empty tag
  // shows as a lone "#".
  return tag.rfind('#', 0) == 0 ? tag : "#" + tag;
}

QmUIWindowTimelinePopupHashTag::QmUIWindowTimelinePopupHashTag() {
  RT_MESSAGE_METHODS(QmUITimelineTagPopupMessages, QM_UI_TIMELINE_TAG_POPUP_METHODS);
}

// ---- The results ----

#define QM_UI_TIMELINE_TAG_RESULT_METHODS(X) X(OnClickClose)
RT_MESSAGE_NAMES(QmUITimelineTagResultMessages, QM_UI_TIMELINE_TAG_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TIMELINE_TAG_RESULT_METHODS)

QmUIWindowTimelineHashTagResult::QmUIWindowTimelineHashTagResult() {
  RT_MESSAGE_METHODS(QmUITimelineTagResultMessages, QM_UI_TIMELINE_TAG_RESULT_METHODS);
}

void QmUIWindowTimelineHashTagResult::OnAwakeUI() {
  // The shared pointer is built on an empty owner, so it points at the timeline context without
  // owning it and will never delete it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTimeline::Get()));
  CDTimelineLists* lists = CDTimelineLists::Get();
  idsHeard_ = lists->OnTagIds().Connect(
      [this](const std::vector<std::string>& ids, QmChainHold chain) { Timeline_TagGetArticles(ids, std::move(chain)); });
  bodiesHeard_ = lists->OnTagBodies().Connect(
      [this](const CDTimelineLists::Articles& articles, QmChainHold chain) { AddArticle(articles, std::move(chain)); });
  if (LayoutScrollView) LayoutScrollView->InitBasePrefab(true);
}

// Turned off before the layout is rebuilt or extended and on again once the rows are in place. The
// callback goes through a Ref that is checked on each call instead of using a bare this.
void QmUIWindowTimelineHashTagResult::Listen(bool on) {
  if (!LayoutScrollView) return;
  if (!on) {
    LayoutScrollView->SetOnLayoutEvent(nullptr);
    return;
  }
  rt::Ref<QmUIWindowTimelineHashTagResult> self = this;
  LayoutScrollView->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* draw) {
    if (QmUIWindowTimelineHashTagResult* w = self.Get()) w->OnLayoutEvent(e, item, draw);
  });
}

// Reported and discarded articles are dropped before the author is looked at, so this holds for
// the player's own articles too. For a friends-only article, an author with no friend record
// counts as not a friend.
bool QmUIWindowTimelineHashTagResult::IsShownArticle(const Article& a) {
  if (a.preferenceType == ReadingHistory::PreferenceType::REPORT ||
      a.preferenceType == ReadingHistory::PreferenceType::DISCARD)
    return false;
  if (a.openLevel != kOpenLevelFriend) return true;
  const std::string author = a.authorId.value_or("");
  if (author == OwnId()) return true;
  CDFriend* friends = CDFriend::Get();
  auto info = friends ? friends->GetOrvikFriendInfo(author) : nullptr;
  return info && info->IsBothFollow();
}

void QmUIWindowTimelineHashTagResult::Open(const std::string& tag) {
  if (QmUIWindow* post = Made(eQmWindowType::TimeLine_post); post && post->IsShowWindow())
    if (auto* article = dynamic_cast<QmUIWindowTimelinePost*>(post)) article->RevertPanelDepth();
  LayoutItems.clear();
  Listen(false);
  QmUILayoutScrollView* sv = LayoutScrollView.Get();
  if (sv) {
    sv->ClearLayout(false);
    sv->ClearStartPosition();
    sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    if (sv->MainTopSpace() > 0) sv->AddSpace(0, sv->MainTopSpace());
    // The group is closed while still empty and the paging row is placed after it. AddArticle
    // later attaches rows inside the group, so they stay above the paging row however many pages
    // arrive.
    VerticalGroup = sv->BeginVertical("Timeline_BeginVertical Article", eQmLayoutAlign::Center);
    sv->EndVertical();
    QmUILayoutRows::AddOwnLine(*sv, "Timeline_BeginVertical PageMoreSlot", "Request_BeginHorizontal. PageMoreSlot",
                               &typeid(QmUILayoutPagingSlot), std::make_shared<QmUILayoutPagingSlot::SlotData>());
    if (sv->MainBottomSpace() > 0) sv->AddSpace(0, sv->MainBottomSpace());
    sv->EndLayoutScroll();
    sv->ApplyStartPosition();
    sv->RefreshScrollView(true, false);
  }
  CDTimeline::Get()->SetSelectTag(tag);
  // An offset left in asked_ would make the request below return at once. Nextoffset needs no
  // reset, since the first page's arrival sets it from the asked offset 0.
  asked_.reset();
  bPaging = true;
  Timeline_TagGetArticleIds(0);
}

void QmUIWindowTimelineHashTagResult::Timeline_TagGetArticleIds(int32_t offset) {
  // One ids request at a time: the paging row can be drawn again while a page is still loading.
  if (asked_) return;
  std::string tag = CDTimeline::Get()->SelectTag().value_or("");
  // Every '#' goes, not just a leading one, so "#a#b" is asked as "ab". The selected tag in the
  // context keeps its text, because this works on a copy.
  std::erase(tag, '#');
  bPaging = true;
  asked_ = offset;
  // A request that was not queued will never run IdsRoutine, so asked_ is cleared here or no later
  // page could be asked.
  if (!QmRequestTimeline::Queue(kIdsName, IdsRoutine(this, std::move(tag), offset))) asked_.reset();
}

// Static, and holding the window by Ref, because the window may be gone by the time the request
// ends.
rt::Routine QmUIWindowTimelineHashTagResult::IdsRoutine(rt::Ref<QmUIWindowTimelineHashTagResult> self, std::string tag,
                                                        int32_t offset) {
  rt::Routine request = QmRequestTimeline::_Timeline_GetArticleIdsByHashTagReq(std::move(tag), offset);
  co_await request;
  // A failed page leaves the next offset: the paging row asks it again.
  if (QmUIWindowTimelineHashTagResult* w = self.Get()) w->asked_.reset();
}

void QmUIWindowTimelineHashTagResult::Timeline_TagGetArticles(const std::vector<std::string>& articleIds,
                                                              QmChainHold chain) {
  // The offset moves by the page size, not by the number of ids received. With a page size of 10,
  // a page asked at 20 makes the next offset 30 even if it held only seven ids. It must be read
  // before asked_ is cleared.
  if (asked_) Nextoffset = *asked_ + PageSize();
  asked_.reset();
  if (articleIds.empty()) {
    bPaging = false;
    Listen(false);
    // No bodies request follows, so there is nothing to hand the wait on to and it is let go
    // before the message box.
    chain.reset();
    NoResultBox();
    return;
  }
  CDTimeline::Get()->UIType = UIArticleType::Tag;
  QmRequestTimeline::Queue("QmRequest._Timeline_GetArticles",
                           QmRequestTimeline::_Timeline_GetArticles(articleIds, false, QmRequestTimeline::eUIType::Tag,
                                                                    std::move(chain)));
}

void QmUIWindowTimelineHashTagResult::AddArticle(const std::vector<std::shared_ptr<Article>>& articles,
                                                 QmChainHold chain) {
  chain.reset();
  if (!IsShowWindow()) ShowWindow();
  // Paging ends only when the reply itself is empty. A page whose articles are all filtered out
  // below leaves paging on.
  if (articles.empty()) bPaging = false;
  QmUILayoutScrollView* sv = LayoutScrollView.Get();
  std::vector<std::shared_ptr<Article>> page = articles;
  // Nulls go first, because the sort and the filter both dereference the articles.
  std::erase(page, nullptr);
  // Newest first within this page only; the page is then added under the earlier ones. Equal times
  // keep the order they arrived in.
  std::stable_sort(page.begin(), page.end(), [](const auto& a, const auto& b) { return a->regTime > b->regTime; });
  std::erase_if(page, [](const auto& a) { return !IsShownArticle(*a); });
  // With no rows yet and nothing to show, the window closes behind a message. The same empty page
  // after earlier rows just adds nothing.
  if (LayoutItems.empty() && page.empty()) {
    NoResultBox();
    CloseWindow();
    return;
  }
  if (!sv || !VerticalGroup) return;
  // Made with the first page and shared by all the rows after that.
  if (!rowOwner_)
    rowOwner_ = QmTimelineRowHandlers(QmTimelineFinderWithSelf(this, RowWindows, &QmTimelineWindowFinder::tagResult));
  // Off until the refresh below is done, so a paging row drawn by it does not ask for another
  // page.
  Listen(false);
  for (const auto& article : page) {
    LayoutItems.push_back(QmUILayoutRows::AttachSpaced(
        *sv, VerticalGroup, "Request_BeginHorizontal.", -1, &typeid(ArticleSlot),
        std::make_shared<ArticleSlot::ArticleSlotData>(article, ListRect.Get(), eQmWindowType::TimeLine_HashTagResult,
                                                       rowOwner_)));
  }
  sv->RefreshScrollView(true, false);
  Listen(true);
}

void QmUIWindowTimelineHashTagResult::OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem*) {
  if (event != eQmLayoutEvent::SpawnDrawItem || !item || !bPaging) return;
  // The paging row is told apart by the type of its draw data; article rows carry another type and
  // stop here.
  if (!item->GetDrawData<QmUILayoutPagingSlot::SlotData>()) return;
  Timeline_TagGetArticleIds(Nextoffset);
}

void QmUIWindowTimelineHashTagResult::RefreshBlockUser(const std::string& playerId) {
  // Walks backwards so that erasing a row does not shift the ones still to be checked.
  for (size_t i = LayoutItems.size(); i-- > 0;) {
    auto article = ArticleOf(*LayoutItems[i]);
    if (!article || article->authorId.value_or("") != playerId) continue;
    // Keeps the item alive after the erase drops the list's reference. Its parent line is fetched
    // before the item is detached, and is detached as well so that no empty line stays in the
    // group.
    std::shared_ptr<QmUILayoutItem> item = LayoutItems[i];
    LayoutItems.erase(LayoutItems.begin() + static_cast<std::ptrdiff_t>(i));
    std::shared_ptr<QmUILayoutRect> line = item->mParent();
    item->Detach();
    if (line) line->Detach();
  }
  if (QmUILayoutScrollView* sv = LayoutScrollView.Get()) {
    sv->SetShowPosition({0, 0}, {}, true, true);
    sv->RefreshScrollView(true, false);
  }
  if (LayoutItems.empty()) CDTimeline::Get()->SetIsArticleEmpty(true);
}

void QmUIWindowTimelineHashTagResult::UpdateMyProfileUrl(const std::string& profileUrl) {
  const std::string own = OwnId();
  for (const auto& item : LayoutItems) {
    auto article = ArticleOf(*item);
    if (!article || article->authorId.value_or("") != own) continue;
    article->profileUrl = profileUrl;
    if (auto* row = item->GetDrawItem<ArticleSlot>()) row->UpdateMyProfileUrl(profileUrl);
    break;
  }
}

void QmUIWindowTimelineHashTagResult::OnHideAfter() {
  LayoutItems.clear();
  // The group belongs to the layout being cleared, so it goes with the rows; Open makes a new one.
  VerticalGroup.reset();
  if (LayoutScrollView) LayoutScrollView->ClearLayout(false);
  Listen(false);
}
