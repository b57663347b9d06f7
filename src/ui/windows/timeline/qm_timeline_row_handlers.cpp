/*
 * Builds the callback sets that list rows use to reach other windows. Each callback that needs a
 * finder function copies it and looks its window up again on every call, so no window pointer is
 * kept between taps and a missing window turns the call into a no-op, null or false. Passing false
 * to a finder only reaches a window already made, while true is kept for callbacks that open
 * something. The setting, sympathy list, write and item popup windows come from QmUIMode instead.
 */
#include "ui/windows/timeline/qm_timeline_row_handlers.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "context/social/cd_guest_book_window_asks.h"
#include "ui/windows/qm_window_ask_open.h"
#include "ui/windows/timeline/qm_ui_window_timeline_popup_item.h"
#include "ui/windows/timeline/qm_ui_window_timeline_setting.h"
#include "ui/windows/timeline/qm_ui_window_timeline_sympathy_list.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace {

template <class T>
T* Find(const std::function<T*(bool)>& find, bool make) {
  // A finder field left empty counts as a window that is not there, because calling an empty
  // std::function would throw.
  return find ? find(make) : nullptr;
}

// Never makes the window just to ask whether it is shown.
template <class T>
bool Shown(const std::function<T*(bool)>& find) {
  T* window = Find(find, false);
  return window && window->IsTargetShown();
}

template <class List>
void ShowItemPopup(const List& list) {
  QmUIWindowTimelinePopupItem* popup = QmUIMode::WindowTimelinePopupItem();
  if (!popup) return;
  // The list is set before the window is shown, so the popup has its items when it appears.
  popup->SetItemList(list);
  QmUIWindow::ShowWindow(popup);
}

}  // namespace

// Reaches the feed even while it is hidden, whereas dropAuthor below asks for a shown one.
void QmTimelineDropFromFeed(const QmTimelineWindowFinder& find, const std::string& authorId) {
  if (QmTimelineFeedTarget* main = Find(find.main, false)) main->RefreshBlockUser(authorId);
}

void QmTimelineOpenCommentSetting(const std::shared_ptr<Comment>& comment) {
  if (QmUIWindowTimelineSetting* menu = QmUIMode::WindowTimelineSetting()) menu->Open(comment);
}

void QmTimelineOpenCommentLovers(const std::string& articleId, int32_t commentNo) {
  if (QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList()) list->Open(articleId, commentNo);
}

// The lambdas hold copies of the finder functions, so the returned owner stays usable after `find`
// is gone.
std::shared_ptr<const QmTimelineRowOwner> QmTimelineRowHandlers(const QmTimelineWindowFinder& find) {
  auto owner = std::make_shared<QmTimelineRowOwner>();
  owner->shareArticle = [main = find.main](const std::string& articleId) -> std::shared_ptr<Article> {
    QmTimelineFeedTarget* feed = Find(main, false);
    // Null stands both for no feed and for whatever the feed itself answers with null, so a row
    // can't tell the two apart.
    return feed ? feed->GetShareArticle(articleId) : nullptr;
  };
  // The two windows are tested separately: with the feed hidden and the tag results shown, just
  // the results refresh.
  owner->dropAuthor = [main = find.main, tagResult = find.tagResult](const std::string& authorId) {
    if (Shown(main)) Find(main, false)->RefreshBlockUser(authorId);
    if (Shown(tagResult)) Find(tagResult, false)->RefreshBlockUser(authorId);
  };
  // A feed that is made but hidden still takes the new count. An article without an id is passed
  // on with an empty one.
  owner->mirrorLove = [main = find.main](const Article& article) {
    if (QmTimelineFeedTarget* feed = Find(main, false))
      feed->UpdateLoveCount(article.articleId.value_or(""), article.loveCount, article.preferenceType);
  };
  owner->openPost = [post = find.post](const std::shared_ptr<Article>& article) {
    if (QmTimelinePostTarget* window = Find(post, true)) window->Open(article);
  };
  owner->openSetting = [](const std::shared_ptr<Article>& article, eQmWindowType windowType) {
    if (QmUIWindowTimelineSetting* menu = QmUIMode::WindowTimelineSetting()) menu->Open(article, windowType);
  };
  owner->openLovers = [](const std::string& articleId) {
    if (QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList()) list->Open(articleId);
  };
  owner->openSharers = [](const std::string& articleId) {
    if (QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList()) list->OpenShare(articleId);
  };
  owner->share = [](const std::shared_ptr<Article>& target, const std::shared_ptr<rt::Texture2D>& image) {
    if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) write->SetGameFeedWrite_Share(target, image);
  };
  owner->openTag = [tagResult = find.tagResult](const std::string& tag) {
    if (QmTimelineTagResultTarget* result = Find(tagResult, true)) result->Open(tag);
  };
  owner->openTags = [tagPopup = find.tagPopup](const std::vector<std::string>& tags) {
    if (QmTimelineTagListTarget* popup = Find(tagPopup, true)) popup->SetTagList(tags);
  };
  // The three item callbacks are plain function pointers to one template, instantiated once per
  // list type that SetItemList takes.
  owner->openItems = &ShowItemPopup<std::vector<ContentInfo>>;
  owner->openLuckyBoxItems = &ShowItemPopup<std::vector<int32_t>>;
  owner->openRewardItems = &ShowItemPopup<std::vector<std::shared_ptr<Reward>>>;
  return owner;
}

std::shared_ptr<const QmGuestBookRowOwner> QmGuestBookRowHandlers(const QmTimelineWindowFinder& find) {
  auto owner = std::make_shared<QmGuestBookRowOwner>();
  // Both colours are read once, here. If the guest book is not made yet, the owner keeps its
  // default colours, so build it after the book.
  QmGuestBookTarget* book = Find(find.guestBook, false);
  if (book) {
    owner->normal = book->SlotColorNormal();
    owner->secret = book->SlotColorSecret();
  }
  // Despite the local name `shown`, a book that is made but hidden answers too.
  owner->isMyBook = [guestBook = find.guestBook] {
    QmGuestBookTarget* shown = Find(guestBook, false);
    return shown && shown->IsMyGuestBook();
  };
  owner->activityShown = [activity = find.guestBookActivity] {
    QmUIWindow* window = Find(activity, false);
    return window && window->IsShowWindow();
  };
  owner->tapped = [guestBook = find.guestBook] {
    QmGuestBookTarget* shown = Find(guestBook, false);
    // Only a book in the reply sub-state goes back to Window_Show; a tap in another sub-state
    // changes nothing.
    if (shown && shown->LastSubState() == "Guestbook_Reply_Show") shown->SetSubState("Window_Show");
  };
  owner->reply = [guestBook = find.guestBook](const std::string& guestBookId) {
    // The book learns which entry is being answered before the reply window is asked for. That
    // request goes out even when there is no book.
    if (QmGuestBookTarget* shown = Find(guestBook, false)) shown->SetCommentTargetId(guestBookId);
    QmOpenByAsk(CDGuestBookWindowAsks::Get().ReplyTo, guestBookId);
  };
  owner->openSetting = [setting = find.guestBookSetting](const QmGuestBookSettingAsk& ask) {
    if (QmGuestBookSettingTarget* menu = Find(setting, true)) menu->Init(ask);
  };
  return owner;
}
