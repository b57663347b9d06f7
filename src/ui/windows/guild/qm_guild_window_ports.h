#pragma once
// The guild family's answers to the guild requests' and the home menu's window
// ports, for the windows this client has (the guild board's main, article, write and menu
// windows, the office with its management panel and introduction editor; the search, the
// member list, its attendance result and the donation record hear their contexts). The
// home menu's inventory, guide book and pet buttons belong to other families and do nothing
// here until they are joined.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "requests/qm_request_chat.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_board.h"
#include "requests/qm_request_guild_management.h"
#include "social/qm_social_answers.h"
#include "social/qm_space_world.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"

class QmUIWindow;
class QmUIWindowGuildMangerPopup;
class QmUIWindowGuildOffice;
class QmUIWindowPopupGuildmessage;

// Where the management replies find the office and its introduction editor: with make, the
// window is made when it is not yet; without, none until it was made. A finder left empty finds
// nothing.
struct QmGuildMemberWindowFinder {
  std::function<QmUIWindowGuildOffice*(bool make)> office;
  std::function<QmUIWindowPopupGuildmessage*(bool make)> message;
  static QmGuildMemberWindowFinder Screen();
};

// The management replies reach the office and its panel; without an office the contribution
// question is asked by the requests' own box.
class QmGuildOfficePort final : public IQmGuildOffice {
 public:
  explicit QmGuildOfficePort(QmGuildMemberWindowFinder find = QmGuildMemberWindowFinder::Screen())
      : find_(std::move(find)) {}
  bool IsManagerPopupActive() const override;
  void SetRequestGuildList(const std::vector<std::shared_ptr<GuildMember>>& list, bool switchTab) override;
  void UpdateTransferMemberLayoutScroll() override;
  void UpdateKickOutMemberLayoutScroll() override;
  void HideGuildMessagePopup() override;
  void UpdateMyBaseInfo() override;
  void SelectRecoverContribution() override;

 private:
  QmUIWindowGuildMangerPopup* ActivePanel() const;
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

class QmUIGuildChannelInfo;

// The chat spaces' one answer: the shared spaces' managers take every call, except a channel's
// information while its channel window was made (the guild square's or the plaza's), which
// goes to that window.
class QmChatSpaceAnswers final : public IQmChatSpaces {
 public:
  using Finder = std::function<QmUIGuildChannelInfo*()>;
  explicit QmChatSpaceAnswers(std::shared_ptr<IQmChatSpaces> below = MakeSocialChatSpaces(), Finder find = ScreenWindow());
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
  // The guild square's channel window once it was made.
  static Finder ScreenWindow();

 private:
  std::shared_ptr<IQmChatSpaces> below_;
  Finder find_;
};

