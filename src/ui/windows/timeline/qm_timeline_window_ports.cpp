#include "src/ui/windows/timeline/qm_timeline_window_ports.h"

#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/framework/window_manager/qm_ui_global_window_mgr.h"
#include "src/ui/kit/qm_ui_layout.h"
#include "src/ui/windows/timeline/qm_ui_window_timeline_popup_item.h"
#include "src/ui/windows/timeline/qm_ui_window_timeline_setting.h"
#include "src/ui/windows/timeline/qm_ui_window_timeline_sympathy_list.h"
#include "src/ui/windows/timeline/qm_ui_window_timeline_write.h"

void QmTimelineWindowsPort::CloseWriteWindow() {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) QmUIWindow::CloseWindow(write);
}

bool QmTimelineRowWindowsPort::IsShown(eQmWindowType window) const {
  if (window != eQmWindowType::TimeLine_Write || !QmUIGlobalWindowMgr::IsInstancing()) return false;
  return QmUIGlobalWindowMgr::Get()->IsShowWindow(window);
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
  if (window != QmTimelineWindow::Setting) return false;
  QmUIWindowTimelineSetting* menu = QmUIMode::WindowTimelineSetting();
  return menu && menu->IsShowWindow();
}

void QmTimelineWindowsPort::Close(QmTimelineWindow window) {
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
