#pragma once
// The guild family's answers to the guild requests' and the home menu's window
// ports, for the windows this client has (the office with its management panel and
// introduction editor; the search, the member list, its attendance result, the donation record
// and the guild board's windows hear their contexts). The
// home menu's inventory, guide book and pet buttons belong to other families and do nothing
// here until they are joined.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "requests/qm_request_chat.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_management.h"
#include "social/qm_social_answers.h"
#include "social/qm_space_world.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"

class QmUIWindow;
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

