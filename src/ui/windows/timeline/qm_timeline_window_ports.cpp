/*
 * Passes the outcome of timeline requests on to the windows that display them. Article, feed,
 * hashtag and activity windows are looked up through find_, and the write, setting and sympathy
 * list windows through QmUIMode, anew on each call. A call whose window is missing does nothing,
 * or returns false, zero or an empty string. Only refreshing and opening the article window pass
 * true to the finder; the other lookups through find_ leave an unmade window unmade. Some calls
 * also require the window to be shown, so check which of the two conditions a call uses before
 * changing it.
 */
#include "ui/windows/timeline/qm_timeline_window_ports.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/timeline/qm_ui_window_timeline_activity.h"
#include "ui/windows/timeline/qm_ui_window_timeline_hashtag.h"
#include "ui/windows/timeline/qm_ui_window_timeline_main.h"
#include "ui/windows/timeline/qm_ui_window_timeline_post.h"
#include "ui/windows/timeline/qm_ui_window_timeline_setting.h"
#include "ui/windows/timeline/qm_ui_window_timeline_sympathy_list.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

void QmTimelineWindowsPort::CloseWriteWindow() {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) QmUIWindow::CloseWindow(write);
}

// ---- The article window ----

QmUIWindowTimelinePost* QmTimelineWindowsPort::ShownPost() const {
  // A window that is made but hidden counts as none here. IsShown, Close and both love count
  // updates share this test, so they agree on when an article is open.
  QmUIWindowTimelinePost* post = find_.post(false);
  return post && post->IsShowWindow() ? post : nullptr;
}

// Passes true, so a refresh may make the article window, unlike the comment updates below, which
// leave it unmade.
void QmTimelineWindowsPort::RsfreshPostList(bool resetScroll) {
  if (QmUIWindowTimelinePost* post = find_.post(true)) post->RsfreshList(resetScroll);
}

void QmTimelineWindowsPort::OpenPost(const std::shared_ptr<Article>& article) {
  if (QmUIWindowTimelinePost* post = find_.post(true)) post->Open(article);
}

// Handles the feed and the article window, and each only while shown. Other window values,
// HashTagResult among them, are ignored.
void QmTimelineWindowsPort::UpdateLoveCount(QmTimelineWindow window, const std::string& articleId, int32_t loveCount) {
  if (window == QmTimelineWindow::Main) {
    QmUIWindowTimelineMain* main = find_.main(false);
    if (main && main->IsShowWindow()) main->UpdateLoveCount(articleId, loveCount);
    return;
  }
  if (window != QmTimelineWindow::Post) return;
  if (QmUIWindowTimelinePost* post = ShownPost()) post->UpdateLoveCount(articleId, loveCount);
}

// Needs the article window to be made but not shown, so comments that arrive while it is hidden
// are still added. The comment count, input, comment number, reload and removal calls below work
// the same way.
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

// Goes through ShownPost, so a hidden article window keeps its old count, while RemoveComment
// still reaches it.
void QmTimelineWindowsPort::UpdateCommentLoveCount(int32_t commentNo, int32_t loveCount) {
  if (QmUIWindowTimelinePost* post = ShownPost()) post->UpdateCommentLoveCount(commentNo, loveCount);
}

void QmTimelineWindowsPort::RemoveComment(int32_t commentNo) {
  if (QmUIWindowTimelinePost* post = find_.post(false)) post->RemoveComment(commentNo);
}

// Read together with SympathyCommentNo to tell what the list was opened for; empty when there is
// no list window.
std::string QmTimelineWindowsPort::SympathyArticleId() const {
  QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList();
  return list ? list->mArticleId : std::string();
}

// Zero is returned without a list window, and equally when the list's own number is zero, so zero
// alone does not prove that the window is missing.
int32_t QmTimelineWindowsPort::SympathyCommentNo() const {
  QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList();
  return list ? list->mCommentNo : 0;
}

void QmTimelineWindowsPort::SetLovePlayers(const std::vector<std::shared_ptr<BriefPlayer>>& players, int32_t count) {
  if (QmUIWindowTimelineSympathyList* list = QmUIMode::WindowTimelineSympathyList()) list->SetLovePlayers(players, count);
}

// Answers for Post, Main, HashTagResult and Setting; another value gives false. No branch makes a
// window through find_ in order to answer.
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

// Post and Main are closed only while shown, whereas Setting is handed to CloseWindow whenever
// QmUIMode returns it. HashTagResult, which IsShown does answer for, reaches the early return and
// stays as it is.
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

// Zero without a menu window, as with SympathyCommentNo.
int32_t QmTimelineWindowsPort::SettingCommentNo() const {
  QmUIWindowTimelineSetting* menu = QmUIMode::WindowTimelineSetting();
  return menu ? menu->GetCommentNo() : 0;
}

// ---- The hashtag windows ----

void QmTimelineWindowsPort::Timeline_TagGetArticles(const std::vector<std::string>& ids, QmChainHold chain) {
  // The chain is taken by value and moved on only if the window exists. Otherwise it is destroyed
  // with this call's parameter, so the hold ends here instead of staying with a window that will
  // never continue it. The same goes for the other calls that take a chain.
  if (QmUIWindowTimelineHashTagResult* result = find_.tagResult(false)) result->Timeline_TagGetArticles(ids, std::move(chain));
}

void QmTimelineWindowsPort::TagAddArticle(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain) {
  if (QmUIWindowTimelineHashTagResult* result = find_.tagResult(false)) result->AddArticle(articles, std::move(chain));
}

void QmTimelineWindowsPort::SetTagList(const std::vector<std::string>& tags) {
  // Without a made tag list window the tags are dropped; they are not stored for a later opening.
  if (QmUIWindowTimelineHashTagList* list = find_.tagList(false)) list->SetTagList(tags);
}

void QmTimelineWindowsPort::AddPlayerNotice(const std::vector<std::shared_ptr<PlayerNotice>>& notices) {
  if (QmUIWindowTimelineActivity* activity = find_.activity(false)) activity->AddPlayerNotice(notices);
}

// ---- The feed ----

void QmTimelineWindowsPort::RsfreshMainList(bool resetScroll) {
  // The feed calls from here on test only that the window is made, so a hidden feed is kept up to
  // date as well.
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
