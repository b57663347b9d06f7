#pragma once
// The guild family's answers to the guild requests', the guild rows' and the home menu's window
// ports, for the windows this client has (the guild search and the founding popup, the guild
// board's main, article, write and menu windows, the member list and its attendance result).
// The office and donation calls answer as a client without those windows; the
// home menu's inventory, guide book and pet buttons belong to other families and do nothing
// here until they are joined.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/requests/qm_request_chat.h"
#include "src/requests/qm_request_guild.h"
#include "src/requests/qm_request_guild_board.h"
#include "src/ui/slots/ports/qm_guild_rows_port.h"
#include "src/ui/slots/ports/qm_slot_donation_panel_port.h"
#include "src/ui/windows/qm_ui_window_main_menu.h"

class QmUIWindowGuild;
class QmUIWindowGuildAttendResult;

// Where the member-list replies find the member list and its attendance result: with make, the
// window is made when it is not yet; without, none until it was made.
struct QmGuildMemberWindowFinder {
  std::function<QmUIWindowGuild*(bool make)> members;
  std::function<QmUIWindowGuildAttendResult*(bool make)> attendResult;
  static QmGuildMemberWindowFinder Screen();
};

class QmGuildWindowsPort final : public IQmGuildWindows {
 public:
  explicit QmGuildWindowsPort(QmGuildMemberWindowFinder find = QmGuildMemberWindowFinder::Screen())
      : find_(std::move(find)) {}
  bool IsShown(QmGuildWindow window) const override;
  void UpdateLayoutScrollView() override;
  void UpdateSlotState(const std::string& guildId) override;
  void SetMaxMemberGuild(const std::string& guildId) override;
  void ShowGuildWindow() override;
  void SetGuildList(bool attended) override;
  void ShowResultWindow(int32_t rewardCount) override;
  void UpdateGuildOfficeUI() override {}
  void ShowGuildDonationList(const std::vector<std::shared_ptr<GuildMember>>&) override {}

 private:
  QmGuildMemberWindowFinder find_;
};

class QmUIWindowGuildTimeLineMain;
class QmUIWindowGuildTimeLinePost;
class QmUIWindowGuildTimeLineSetting;
class QmUIWindowGuildTimeLineWrite;

// Where the guild board ports find the board's windows: with make, the window is made when it
// is not yet; without, none until it was made.
struct QmGuildBoardWindowFinder {
  std::function<QmUIWindowGuildTimeLineMain*(bool make)> main;
  std::function<QmUIWindowGuildTimeLinePost*(bool make)> post;
  std::function<QmUIWindowGuildTimeLineSetting*(bool make)> setting;
  std::function<QmUIWindowGuildTimeLineWrite*(bool make)> write;
  // The screen's windows (the window manager's).
  static QmGuildBoardWindowFinder Screen();
};

class QmGuildRowWindowsPort final : public IQmGuildRowWindows {
 public:
  explicit QmGuildRowWindowsPort(QmGuildBoardWindowFinder find = QmGuildBoardWindowFinder::Screen())
      : find_(std::move(find)) {}
  bool IsBoardMainShown() const override;
  void RefreshBlockUser(const std::string& authorId) override;
  void UpdateMainLoveCount(const std::string& guildBoardId, int32_t loveCount,
                           ReadingHistory::PreferenceType preferenceType) override;
  void OpenPost(const std::shared_ptr<GuildBoard>& board) override;
  void ClosePost() override;
  void OpenSetting(const std::shared_ptr<GuildBoard>& board, eQmWindowType windowType) override;
  void OpenCommentSetting(const std::shared_ptr<Comment>& comment) override;
  bool IsJoinWindowShown() const override;
  void RequestJoinGuild(const std::string& guildId) override;
  void CancelJoinGuild(const std::string& guildId) override;
  bool IsPostShown() const override;
  void GetNextComment() override;

 private:
  QmUIWindowGuildTimeLineMain* ShownMain() const;
  QmUIWindowGuildTimeLinePost* ShownPost() const;
  QmGuildBoardWindowFinder find_;
};

// The guild board replies reach its windows; a window never made has nothing to update.
class QmGuildBoardWindowsPort final : public IQmGuildBoardWindows {
 public:
  explicit QmGuildBoardWindowsPort(QmGuildBoardWindowFinder find = QmGuildBoardWindowFinder::Screen())
      : find_(std::move(find)) {}
  void GetShareArticles(const std::vector<std::shared_ptr<GuildBoard>>& page) override;
  void Timeline_GetArticles(const std::vector<std::string>& articleIds) override;
  // The stored post heads the board and closes its composer.
  void AddArticleFirst(const std::shared_ptr<GuildBoard>& article) override;
  void RemoveLayoutItem(const std::string& guildBoardId) override;
  bool IsPostShown() const override;
  void ClosePost() override;
  void CloseSetting() override;
  void AddComment(const std::vector<std::shared_ptr<Comment>>& comments) override;
  void RefreshArticleCommentCount(int32_t commentCount) override;
  void InputClear() override;
  void SetWriteCommentNo(int32_t commentNo) override;
  std::string OpenArticleId() const override;
  int32_t SettingCommentNo() const override;
  void RemoveComment(int32_t commentNo) override;

 private:
  QmUIWindowGuildTimeLinePost* ShownPost() const;
  QmGuildBoardWindowFinder find_;
};

class QmGuildMainMenuWindowsPort final : public QmMainMenuWindowsLayer {
 public:
  using QmMainMenuWindowsLayer::QmMainMenuWindowsLayer;
  void OpenGuildJoin() override;
};

// The item picker's choice redraws the office's donation panel.
class QmGuildDonationPanelPort final : public IQmSlotDonationPanel {
 public:
  void UpdateExchangeItem() override;
};

class QmUIGuildChannelInfo;

// The guild square's channel-information reply reaches its window; every other call goes to the
// layer below (the shared spaces' own answers).
class QmGuildChannelInfoLayer final : public IQmChatSpaces {
 public:
  using Finder = std::function<QmUIGuildChannelInfo*()>;
  QmGuildChannelInfoLayer(std::shared_ptr<IQmChatSpaces> below, Finder find = ScreenWindow());
  void SetChatServerLive(FieldType space, bool live) override { below_->SetChatServerLive(space, live); }
  void SetChatNotice(const std::string& notice) override { below_->SetChatNotice(notice); }
  void ChangeChannel(FieldType space, const ChannelJoin2Res& channel) override { below_->ChangeChannel(space, channel); }
  void JoinAgain(FieldType space) override { below_->JoinAgain(space); }
  void LeftChannel(FieldType space) override { below_->LeftChannel(space); }
  void AddMessages(FieldType space, const std::vector<std::shared_ptr<ChatMessage2>>& messages) override {
    below_->AddMessages(space, messages);
  }
  void ShowChannelInfo(FieldType space, const GetChannelInfo2Res& info) override;
  void UpdateFriendInfo(FieldType space, const std::string& playerId) override {
    below_->UpdateFriendInfo(space, playerId);
  }
  // The channel window once it was made.
  static Finder ScreenWindow();

 private:
  std::shared_ptr<IQmChatSpaces> below_;
  Finder find_;
};
