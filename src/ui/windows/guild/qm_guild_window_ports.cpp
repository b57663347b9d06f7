#include "src/ui/windows/guild/qm_guild_window_ports.h"

#include "src/network/messages/guild_board_messages.h"
#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/framework/window_manager/qm_ui_global_window_mgr.h"
#include "src/ui/windows/guild/qm_ui_window_donation_item.h"
#include "src/ui/windows/guild/qm_ui_window_guild_channel_info.h"
#include "src/ui/windows/guild/qm_ui_window_guild_join.h"
#include "src/ui/windows/guild/qm_ui_window_guild_members.h"
#include "src/ui/windows/guild/qm_ui_window_guild_timeline_main.h"
#include "src/ui/windows/guild/qm_ui_window_guild_timeline_post.h"
#include "src/ui/windows/guild/qm_ui_window_guild_timeline_setting.h"
#include "src/ui/windows/guild/qm_ui_window_guild_timeline_write.h"

namespace {

// The join window while it is shown; none otherwise.
QmUIWindowGuildJoin* ShownJoin() {
  QmUIWindowGuildJoin* join = QmUIMode::WindowGuildJoin();
  return join && join->IsShowWindow() ? join : nullptr;
}

// A window of the screen: made on demand, or none until it was made.
template <class T>
T* Screen(eQmWindowType type, T* (*getter)(), bool make) {
  if (make) return getter();
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
}
template <class T>
T* Shown(T* window) {
  return window && window->IsShowWindow() ? window : nullptr;
}

}  // namespace

QmGuildMemberWindowFinder QmGuildMemberWindowFinder::Screen() {
  return {[](bool make) { return ::Screen(eQmWindowType::Guild_Member_Main, &QmUIMode::WindowGuildMain, make); },
          [](bool make) {
            return ::Screen(eQmWindowType::Guild_Attend_Result, &QmUIMode::WindowGuildAttendResult, make);
          }};
}

bool QmGuildWindowsPort::IsShown(QmGuildWindow window) const {
  switch (window) {
    case QmGuildWindow::Join: return ShownJoin() != nullptr;
    case QmGuildWindow::Main: return Shown(find_.members(false)) != nullptr;
    case QmGuildWindow::AttendResult: return Shown(find_.attendResult(false)) != nullptr;
    default: return false;
  }
}

void QmGuildWindowsPort::ShowGuildWindow() {
  if (QmUIWindowGuild* members = find_.members(true)) members->ShowGuildWindow();
}

// Only a list that was made has rows to mark; its attendance count follows the rows.
void QmGuildWindowsPort::SetGuildList(bool attended) {
  if (QmUIWindowGuild* members = find_.members(false)) members->SetGuildList(attended);
}

void QmGuildWindowsPort::ShowResultWindow(int32_t rewardCount) {
  if (QmUIWindowGuildAttendResult* result = find_.attendResult(true)) result->ShowResultWindow(rewardCount);
}

void QmGuildWindowsPort::UpdateLayoutScrollView() {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->UpdateLayoutScrollView();
}

void QmGuildWindowsPort::UpdateSlotState(const std::string& guildId) {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->UpdateSlotState(guildId);
}

void QmGuildWindowsPort::SetMaxMemberGuild(const std::string& guildId) {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->SetMaxMemberGuild(guildId);
}

bool QmGuildRowWindowsPort::IsJoinWindowShown() const { return ShownJoin() != nullptr; }

void QmGuildRowWindowsPort::RequestJoinGuild(const std::string& guildId) {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->RequestJoinGuild(guildId);
}

void QmGuildRowWindowsPort::CancelJoinGuild(const std::string& guildId) {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->CancelJoinGuild(guildId);
}

void QmGuildMainMenuWindowsPort::OpenGuildJoin() {
  if (QmUIWindowGuildJoin* join = QmUIMode::WindowGuildJoin()) join->OnShowWindow();
}

void QmGuildDonationPanelPort::UpdateExchangeItem() {
  if (QmUIWindowDonationItem* panel = QmUIWindowDonationItem::OfficePanel()) panel->UpdateExchangeItem();
}

// ---- The guild board rows ----

QmGuildBoardWindowFinder QmGuildBoardWindowFinder::Screen() {
  return {[](bool make) { return ::Screen(eQmWindowType::Guild_Timeline_Main, &QmUIMode::WindowGuildTimeLineMain, make); },
          [](bool make) { return ::Screen(eQmWindowType::Guild_Timeline_Post, &QmUIMode::WindowGuildTimelinePost, make); },
          [](bool make) {
            return ::Screen(eQmWindowType::Guild_Timeline_Setting, &QmUIMode::WindowGuildTimelineSetting, make);
          },
          [](bool make) { return ::Screen(eQmWindowType::Guild_Timeline_Write, &QmUIMode::WindowGuildTimeLineWrite, make); }};
}

QmUIWindowGuildTimeLineMain* QmGuildRowWindowsPort::ShownMain() const { return Shown(find_.main(false)); }
QmUIWindowGuildTimeLinePost* QmGuildRowWindowsPort::ShownPost() const { return Shown(find_.post(false)); }

bool QmGuildRowWindowsPort::IsBoardMainShown() const { return ShownMain() != nullptr; }

void QmGuildRowWindowsPort::RefreshBlockUser(const std::string& authorId) {
  if (QmUIWindowGuildTimeLineMain* main = find_.main(false)) main->RefreshBlockUser(authorId);
}

void QmGuildRowWindowsPort::UpdateMainLoveCount(const std::string& guildBoardId, int32_t loveCount,
                                                ReadingHistory::PreferenceType preferenceType) {
  if (QmUIWindowGuildTimeLineMain* main = find_.main(false)) main->UpdateLoveCount(guildBoardId, loveCount, preferenceType);
}

void QmGuildRowWindowsPort::OpenPost(const std::shared_ptr<GuildBoard>& board) {
  QmUIWindowGuildTimeLinePost* post = find_.post(true);
  if (!post) return;
  post->BoardMain = find_.main(false);
  post->Open(board);
}

void QmGuildRowWindowsPort::ClosePost() {
  if (QmUIWindowGuildTimeLinePost* post = ShownPost()) QmUIWindow::CloseWindow(post);
}

void QmGuildRowWindowsPort::OpenSetting(const std::shared_ptr<GuildBoard>& board, eQmWindowType windowType) {
  if (QmUIWindowGuildTimeLineSetting* menu = find_.setting(true)) menu->Open(board, windowType);
}

void QmGuildRowWindowsPort::OpenCommentSetting(const std::shared_ptr<Comment>& comment) {
  if (QmUIWindowGuildTimeLineSetting* menu = find_.setting(true)) menu->Open(comment);
}

bool QmGuildRowWindowsPort::IsPostShown() const { return ShownPost() != nullptr; }

void QmGuildRowWindowsPort::GetNextComment() {
  if (QmUIWindowGuildTimeLinePost* post = ShownPost()) post->GetNextComment();
}

// ---- The guild board replies ----

QmUIWindowGuildTimeLinePost* QmGuildBoardWindowsPort::ShownPost() const { return Shown(find_.post(false)); }

void QmGuildBoardWindowsPort::GetShareArticles(const std::vector<std::shared_ptr<GuildBoard>>& page) {
  if (QmUIWindowGuildTimeLineMain* main = find_.main(false)) main->GetShareArticles(page);
}

void QmGuildBoardWindowsPort::Timeline_GetArticles(const std::vector<std::string>& articleIds) {
  if (QmUIWindowGuildTimeLineMain* main = find_.main(false)) main->Timeline_GetArticles(articleIds);
}

void QmGuildBoardWindowsPort::AddArticleFirst(const std::shared_ptr<GuildBoard>& article) {
  if (QmUIWindowGuildTimeLineMain* main = find_.main(false)) main->AddArticle(article, false);
  if (QmUIWindowGuildTimeLineWrite* write = find_.write(false)) write->OnWriteStored();
}

void QmGuildBoardWindowsPort::RemoveLayoutItem(const std::string& guildBoardId) {
  if (QmUIWindowGuildTimeLineMain* main = find_.main(false)) main->RemoveLayoutItem(guildBoardId);
}

bool QmGuildBoardWindowsPort::IsPostShown() const { return ShownPost() != nullptr; }

void QmGuildBoardWindowsPort::ClosePost() {
  if (QmUIWindowGuildTimeLinePost* post = ShownPost()) QmUIWindow::CloseWindow(post);
}

void QmGuildBoardWindowsPort::CloseSetting() {
  if (QmUIWindowGuildTimeLineSetting* menu = Shown(find_.setting(false))) QmUIWindow::CloseWindow(menu);
}

void QmGuildBoardWindowsPort::AddComment(const std::vector<std::shared_ptr<Comment>>& comments) {
  if (QmUIWindowGuildTimeLinePost* post = find_.post(false)) post->AddComment(comments);
}

void QmGuildBoardWindowsPort::RefreshArticleCommentCount(int32_t commentCount) {
  if (QmUIWindowGuildTimeLinePost* post = find_.post(false)) post->RefreshArticleCommentCount(commentCount);
}

void QmGuildBoardWindowsPort::InputClear() {
  if (QmUIWindowGuildTimeLinePost* post = find_.post(false)) post->InputClear();
}

void QmGuildBoardWindowsPort::SetWriteCommentNo(int32_t commentNo) {
  if (QmUIWindowGuildTimeLinePost* post = find_.post(false)) post->SetWriteCommentNo(commentNo);
}

std::string QmGuildBoardWindowsPort::OpenArticleId() const {
  QmUIWindowGuildTimeLinePost* post = find_.post(false);
  return post ? post->ArticleId() : std::string();
}

int32_t QmGuildBoardWindowsPort::SettingCommentNo() const {
  QmUIWindowGuildTimeLineSetting* menu = find_.setting(false);
  return menu ? menu->GetCommentNo() : 0;
}

void QmGuildBoardWindowsPort::RemoveComment(int32_t commentNo) {
  if (QmUIWindowGuildTimeLinePost* post = find_.post(false)) post->RemoveComment(commentNo);
}

// ---- The guild square's channel window ----

QmGuildChannelInfoLayer::QmGuildChannelInfoLayer(std::shared_ptr<IQmChatSpaces> below, Finder find)
    : below_(std::move(below)), find_(std::move(find)) {}

QmGuildChannelInfoLayer::Finder QmGuildChannelInfoLayer::ScreenWindow() {
  return [] { return ::Screen(eQmWindowType::Guild_Chat_Channel_Info, &QmUIMode::WindowGuildChannelInfo, false); };
}

void QmGuildChannelInfoLayer::ShowChannelInfo(FieldType space, const GetChannelInfo2Res& info) {
  QmUIGuildChannelInfo* window = space == FieldType::Association ? find_() : nullptr;
  if (!window) {
    below_->ShowChannelInfo(space, info);
    return;
  }
  window->SetChannelInfo_New(info);
}
