#include "ui/windows/timeline/qm_timeline_window_ports.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/social/qm_ui_window_popup_profile.h"
#include "ui/windows/timeline/qm_ui_window_timeline_activity.h"
#include "ui/windows/timeline/qm_ui_window_timeline_hashtag.h"
#include "ui/windows/timeline/qm_ui_window_timeline_main.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_activity.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_write.h"
#include "ui/windows/timeline/qm_ui_window_timeline_post.h"
#include "ui/windows/timeline/qm_ui_window_timeline_popup_item.h"
#include "ui/windows/timeline/qm_ui_window_timeline_setting.h"
#include "ui/windows/timeline/qm_ui_window_timeline_sympathy_list.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

void QmTimelineWindowsPort::CloseWriteWindow() {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) QmUIWindow::CloseWindow(write);
}

namespace {
template <class T>
std::function<T*(bool)> ScreenWindow(eQmWindowType type, T* (*getter)()) {
  return [type, getter](bool make) -> T* {
    if (make) return getter();
    QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
  };
}
}  // namespace

QmTimelineWindowFinder QmTimelineWindowFinder::Screen() {
  return {ScreenWindow(eQmWindowType::TimeLine_post, &QmUIMode::WindowTimelinePost),
          ScreenWindow(eQmWindowType::TimeLine_HashTagResult, &QmUIMode::WindowTimelineHashTagResult),
          ScreenWindow(eQmWindowType::TimeLine_HashTagList, &QmUIMode::WindowTimelineHashTagList),
          ScreenWindow(eQmWindowType::Timeline_Popup_HashTag, &QmUIMode::WindowTimelinePopupHashTag),
          ScreenWindow(eQmWindowType::TimeLine_Activity, &QmUIMode::WindowTimelineActivity),
          ScreenWindow(eQmWindowType::TimeLine_main, &QmUIMode::WindowTimelineMain),
          ScreenWindow(eQmWindowType::Guestbook_main, &QmUIMode::WindowGuestBookMain),
          ScreenWindow(eQmWindowType::Guestbook_Activity, &QmUIMode::WindowGuestBookActivity),
          ScreenWindow(eQmWindowType::Guestbook_Setting, &QmUIMode::WindowGuestBookSetting)};
}

void QmTimelineRowWindowsPort::OpenOwnProfile() {
  if (QmUIWindowPopupProfile* w = QmUIWindowPopupProfile::Get()) QmUIWindow::ShowWindow(w);
}

bool QmTimelineRowWindowsPort::IsShown(eQmWindowType window) const {
  if (window == eQmWindowType::TimeLine_main) {
    QmUIWindowTimelineMain* main = find_.main(false);
    return main && main->IsShowWindow();
  }
  if (window == eQmWindowType::TimeLine_HashTagResult) {
    QmUIWindowTimelineHashTagResult* result = find_.tagResult(false);
    return result && result->IsShowWindow();
  }
  if (window == eQmWindowType::TimeLine_post) {
    QmUIWindowTimelinePost* post = find_.post(false);
    return post && post->IsShowWindow();
  }
  if (window == eQmWindowType::Guestbook_main) {
    QmUIWindowGuestBookMain* book = find_.guestBook ? find_.guestBook(false) : nullptr;
    return book && book->IsShowWindow();
  }
  if (window == eQmWindowType::Guestbook_Activity) {
    QmUIWindowGuestBookActivity* activity = find_.guestBookActivity ? find_.guestBookActivity(false) : nullptr;
    return activity && activity->IsShowWindow();
  }
  if (window != eQmWindowType::TimeLine_Write || !QmUIGlobalWindowMgr::IsInstancing()) return false;
  return QmUIGlobalWindowMgr::Get()->IsShowWindow(window);
}

void QmTimelineRowWindowsPort::OpenPost(const std::shared_ptr<Article>& article) {
  if (QmUIWindowTimelinePost* post = find_.post(true)) post->Open(article);
}

void QmTimelineRowWindowsPort::RefreshScrollView(eQmWindowType windowType) {
  if (windowType == eQmWindowType::TimeLine_main) {
    QmUIWindowTimelineMain* main = find_.main(false);
    if (main && main->ArticleScrollView) main->ArticleScrollView->RefreshScrollView(true, false);
    return;
  }
  if (windowType != eQmWindowType::TimeLine_post) return;
  QmUIWindowTimelinePost* post = find_.post(false);
  if (post && post->LayoutScrollView) post->LayoutScrollView->RefreshScrollView(true, false);
}

// ---- The article window ----

QmUIWindowTimelinePost* QmTimelineWindowsPort::ShownPost() const {
  QmUIWindowTimelinePost* post = find_.post(false);
  return post && post->IsShowWindow() ? post : nullptr;
}

void QmTimelineWindowsPort::RsfreshPostList(bool resetScroll) {
  if (QmUIWindowTimelinePost* post = find_.post(true)) post->RsfreshList(resetScroll);
}

void QmTimelineWindowsPort::OpenPost(const std::shared_ptr<Article>& article) {
  if (QmUIWindowTimelinePost* post = find_.post(true)) post->Open(article);
}

void QmTimelineWindowsPort::UpdateLoveCount(QmTimelineWindow window, const std::string& articleId, int32_t loveCount) {
  if (window == QmTimelineWindow::Main) {
    QmUIWindowTimelineMain* main = find_.main(false);
    if (main && main->IsShowWindow()) main->UpdateLoveCount(articleId, loveCount);
    return;
  }
  if (window != QmTimelineWindow::Post) return;
  if (QmUIWindowTimelinePost* post = ShownPost()) post->UpdateLoveCount(articleId, loveCount);
}

void QmTimelineWindowsPort::AddComment(const std::vector<std::shared_ptr<Comment>>& comments) {
  if (QmUIWindowTimelinePost* post = find_.post(false)) post->AddComment(comments);
}

void QmTimelineWindowsPort::RefreshArticleCommentCount(int32_t commentCount) {
  if (QmUIWindowTimelinePost* post = find_.post(false)) post->RefreshArticleCommentCount(commentCount);
}

void QmTimelineWindowsPort::InputClear() {
  if (QmUIWindowTimelinePost* post = find_.post(false)) post->InputClear();
}

void QmTimelineWindowsPort::SetWriteCommentNo(int32_t commentNo) {
  if (QmUIWindowTimelinePost* post = find_.post(false)) post->SetWriteCommentNo(commentNo);
}

void QmTimelineWindowsPort::ReloadComments() {
  if (QmUIWindowTimelinePost* post = find_.post(false)) post->Timeline_GetTimeLineComments(0);
}

void QmTimelineWindowsPort::UpdateCommentLoveCount(int32_t commentNo, int32_t loveCount) {
  if (QmUIWindowTimelinePost* post = ShownPost()) post->UpdateCommentLoveCount(commentNo, loveCount);
}

void QmTimelineWindowsPort::RemoveComment(int32_t commentNo) {
  if (QmUIWindowTimelinePost* post = find_.post(false)) post->RemoveComment(commentNo);
}

void QmTimelineRowWindowsPort::SetGameFeedWriteShare(const std::shared_ptr<Article>& target,
                                                     const std::shared_ptr<rt::Texture2D>& image) {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) write->SetGameFeedWrite_Share(target, image);
}

namespace {
template <class List>
void ShowPopup(const List& list) {
  QmUIWindowTimelinePopupItem* popup = QmUIMode::WindowTimelinePopupItem();
  if (!popup) return;
  popup->SetItemList(list);
  QmUIWindow::ShowWindow(popup);
}
}  // namespace

void QmTimelineRowWindowsPort::SetItemList(const std::vector<ContentInfo>& contents) { ShowPopup(contents); }

void QmTimelineRowWindowsPort::SetItemListFromLuckyBox(const std::vector<int32_t>& goodsIds) { ShowPopup(goodsIds); }

void QmTimelineRowWindowsPort::SetItemListFromRewards(const std::vector<std::shared_ptr<Reward>>& rewards) {
  ShowPopup(rewards);
}

std::string QmTimelineWindowsPort::SympathyArticleId() const {
  QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList();
  return list ? list->mArticleId : std::string();
}

int32_t QmTimelineWindowsPort::SympathyCommentNo() const {
  QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList();
  return list ? list->mCommentNo : 0;
}

void QmTimelineWindowsPort::SetLovePlayers(const std::vector<std::shared_ptr<BriefPlayer>>& players, int32_t count) {
  if (QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList()) list->SetLovePlayers(players, count);
}

void QmTimelineRowWindowsPort::OpenSympathyList(const std::string& articleId) {
  if (QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList()) list->Open(articleId);
}

void QmTimelineRowWindowsPort::OpenCommentSympathyList(const std::string& articleId, int32_t commentNo) {
  if (QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList()) list->Open(articleId, commentNo);
}

void QmTimelineRowWindowsPort::OpenShareList(const std::string& articleId) {
  if (QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList()) list->OpenShare(articleId);
}

bool QmTimelineWindowsPort::IsShown(QmTimelineWindow window) const {
  if (window == QmTimelineWindow::Post) return ShownPost() != nullptr;
  if (window == QmTimelineWindow::Main) {
    QmUIWindowTimelineMain* main = find_.main(false);
    return main && main->IsShowWindow();
  }
  if (window == QmTimelineWindow::HashTagResult) {
    QmUIWindowTimelineHashTagResult* result = find_.tagResult(false);
    return result && result->IsShowWindow();
  }
  if (window != QmTimelineWindow::Setting) return false;
  QmUIWindowTimelineSetting* menu = QmUIMode::WindowTimelineSetting();
  return menu && menu->IsShowWindow();
}

void QmTimelineWindowsPort::Close(QmTimelineWindow window) {
  if (window == QmTimelineWindow::Post) {
    if (QmUIWindowTimelinePost* post = ShownPost()) QmUIWindow::CloseWindow(post);
    return;
  }
  if (window == QmTimelineWindow::Main) {
    QmUIWindowTimelineMain* main = find_.main(false);
    if (main && main->IsShowWindow()) QmUIWindow::CloseWindow(main);
    return;
  }
  if (window != QmTimelineWindow::Setting) return;
  if (QmUIWindowTimelineSetting* menu = QmUIMode::WindowTimelineSetting()) QmUIWindow::CloseWindow(menu);
}

std::string QmTimelineWindowsPort::SettingArticleId() const {
  QmUIWindowTimelineSetting* menu = QmUIMode::WindowTimelineSetting();
  return menu ? menu->GetArticleId() : std::string();
}

int32_t QmTimelineWindowsPort::SettingCommentNo() const {
  QmUIWindowTimelineSetting* menu = QmUIMode::WindowTimelineSetting();
  return menu ? menu->GetCommentNo() : 0;
}

void QmTimelineRowWindowsPort::OpenSetting(const std::shared_ptr<Article>& article, eQmWindowType windowType) {
  if (QmUIWindowTimelineSetting* menu = QmUIMode::WindowTimelineSetting()) menu->Open(article, windowType);
}

void QmTimelineRowWindowsPort::OpenCommentSetting(const std::shared_ptr<Comment>& comment) {
  if (QmUIWindowTimelineSetting* menu = QmUIMode::WindowTimelineSetting()) menu->Open(comment);
}

// ---- The hashtag windows ----

void QmTimelineRowWindowsPort::OpenHashTagResult(const std::string& tag) {
  if (QmUIWindowTimelineHashTagResult* result = find_.tagResult(true)) result->Open(tag);
}

void QmTimelineRowWindowsPort::SetTagList(const std::vector<std::string>& tags) {
  if (QmUIWindowTimelinePopupHashTag* popup = find_.tagPopup(true)) popup->SetTagList(tags);
}

void QmTimelineRowWindowsPort::RefreshBlockUser(eQmWindowType window, const std::string& authorId) {
  if (window == eQmWindowType::TimeLine_main) {
    if (QmUIWindowTimelineMain* main = find_.main(false)) main->RefreshBlockUser(authorId);
    return;
  }
  if (window != eQmWindowType::TimeLine_HashTagResult) return;
  if (QmUIWindowTimelineHashTagResult* result = find_.tagResult(false)) result->RefreshBlockUser(authorId);
}

void QmTimelineWindowsPort::Timeline_TagGetArticles(const std::vector<std::string>& ids, QmChainHold chain) {
  if (QmUIWindowTimelineHashTagResult* result = find_.tagResult(false)) result->Timeline_TagGetArticles(ids, std::move(chain));
}

void QmTimelineWindowsPort::TagAddArticle(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain) {
  if (QmUIWindowTimelineHashTagResult* result = find_.tagResult(false)) result->AddArticle(articles, std::move(chain));
}

void QmTimelineWindowsPort::SetTagList(const std::vector<std::string>& tags) {
  if (QmUIWindowTimelineHashTagList* list = find_.tagList(false)) list->SetTagList(tags);
}

void QmTimelineWindowsPort::AddPlayerNotice(const std::vector<std::shared_ptr<PlayerNotice>>& notices) {
  if (QmUIWindowTimelineActivity* activity = find_.activity(false)) activity->AddPlayerNotice(notices);
}

// ---- The feed ----

std::shared_ptr<Article> QmTimelineRowWindowsPort::GetShareArticle(const std::string& articleId) const {
  QmUIWindowTimelineMain* main = find_.main(false);
  return main ? main->GetShareArticle(articleId) : nullptr;
}

void QmTimelineRowWindowsPort::UpdateMainLoveCount(const std::string& articleId, int32_t loveCount,
                                                   ReadingHistory::PreferenceType preferenceType) {
  if (QmUIWindowTimelineMain* main = find_.main(false)) main->UpdateLoveCount(articleId, loveCount, preferenceType);
}

void QmTimelineWindowsPort::RsfreshMainList(bool resetScroll) {
  if (QmUIWindowTimelineMain* main = find_.main(false)) main->RsfreshList(resetScroll);
}

void QmTimelineWindowsPort::AddMainArticle(const std::shared_ptr<Article>& article, bool resetScroll) {
  if (QmUIWindowTimelineMain* main = find_.main(false)) main->AddArticle(article, resetScroll);
}

void QmTimelineWindowsPort::RemoveLayoutItem(const std::string& articleId) {
  if (QmUIWindowTimelineMain* main = find_.main(false)) main->RemoveLayoutItem(articleId);
}

void QmTimelineWindowsPort::Timeline_GetArticles(const std::vector<std::string>& ids, QmChainHold chain) {
  if (QmUIWindowTimelineMain* main = find_.main(false)) main->Timeline_GetArticles(ids, std::move(chain));
}

void QmTimelineWindowsPort::GetShareArticles(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain) {
  if (QmUIWindowTimelineMain* main = find_.main(false)) main->GetShareArticles(articles, std::move(chain));
}

void QmTimelineWindowsPort::AddShareArticle(const std::vector<std::shared_ptr<Article>>& articles) {
  if (QmUIWindowTimelineMain* main = find_.main(false)) main->AddShareArticle(articles);
}

void QmTimelineWindowsPort::AddShareTargetArticle(const std::string& articleId) {
  if (QmUIWindowTimelineMain* main = find_.main(false)) main->AddShareTargetArticle(articleId);
}

void QmTimelineWindowsPort::UpdateRemoveShareArticle(const std::string& articleId) {
  if (QmUIWindowTimelineMain* main = find_.main(false)) main->UpdateRemoveShareArticle(articleId);
}

// ---- The guest book's rows ----

bool QmTimelineRowWindowsPort::IsMyGuestBook() const {
  QmUIWindowGuestBookMain* book = find_.guestBook ? find_.guestBook(false) : nullptr;
  return book && book->IsMyGuestBook();
}

std::string QmTimelineRowWindowsPort::GuestBookHostId() const {
  QmUIWindowGuestBookMain* book = find_.guestBook ? find_.guestBook(false) : nullptr;
  return book ? book->hostId : std::string();
}

rt::Color QmTimelineRowWindowsPort::SlotColorNormal() const {
  QmUIWindowGuestBookMain* book = find_.guestBook ? find_.guestBook(false) : nullptr;
  return book ? book->SlotColor_Normal : QmNoTimelineRowWindows::SlotColorNormal();
}

rt::Color QmTimelineRowWindowsPort::SlotColorSecret() const {
  QmUIWindowGuestBookMain* book = find_.guestBook ? find_.guestBook(false) : nullptr;
  return book ? book->SlotColor_Sceret : QmNoTimelineRowWindows::SlotColorSecret();
}

void QmTimelineRowWindowsPort::SetCommentTargetId(const std::string& guestBookId) {
  if (QmUIWindowGuestBookMain* book = find_.guestBook ? find_.guestBook(false) : nullptr)
    book->SetCommentTargetId(guestBookId);
}

void QmTimelineRowWindowsPort::InitCommentWrite(const std::string& guestBookId) {
  QmUIWindowGuestBookWrite* write = QmUIMode::WindowGuestBookWrite();
  if (!write) return;
  write->InitComment(guestBookId);
  QmUIWindow::ShowWindow(write);
}

std::string QmTimelineRowWindowsPort::GuestBookSubState() const {
  QmUIWindowGuestBookMain* book = find_.guestBook ? find_.guestBook(false) : nullptr;
  return book ? book->LastSubState() : std::string();
}

void QmTimelineRowWindowsPort::SetGuestBookShowState() {
  if (QmUIWindowGuestBookMain* book = find_.guestBook ? find_.guestBook(false) : nullptr)
    book->SetSubState("Window_Show");
}

void QmTimelineRowWindowsPort::OpenGuestBookSetting(const QmGuestBookSettingAsk& ask) {
  if (QmUIWindowGuestBookSetting* menu = find_.guestBookSetting ? find_.guestBookSetting(true) : nullptr) menu->Init(ask);
}

void QmTimelineRowWindowsPort::CloseGuestBookActivity() {
  if (QmUIWindowGuestBookActivity* activity = find_.guestBookActivity ? find_.guestBookActivity(false) : nullptr)
    QmUIWindow::CloseWindow(activity);
}

void QmTimelineRowWindowsPort::OpenFriendGuestBookWrite(const std::string& friendId) {
  if (QmUIWindowGuestBookFriendWrite* write = QmUIMode::WindowGuestBookFriendWrite()) write->InitByFriendId(friendId, "");
}

void QmTimelineRowWindowsPort::EndGuestBookMode() { QmUIMode::End(eQmUIMode::Guestbook, QmUIMode::useWindowTask); }
