#include "ui/windows/guild/qm_guild_window_ports.h"

#include "gamedata/pets_shops/user_emotion.h"
#include "network/messages/chat_messages.h"
#include "social/qm_guild_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/guild/qm_ui_window_donation_item.h"
#include "ui/windows/guild/qm_ui_window_guild_channel_info.h"
#include "ui/windows/social/qm_ui_window_channel.h"
#include "ui/windows/guild/qm_ui_window_guild_chat.h"
#include "ui/windows/guild/qm_ui_window_guild_join.h"
#include "ui/windows/guild/qm_ui_window_guild_office.h"
#include "ui/windows/guild/qm_ui_window_guild_office_popups.h"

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

}  // namespace

QmGuildMemberWindowFinder QmGuildMemberWindowFinder::Screen() {
  return {[](bool make) { return ::Screen(eQmWindowType::Guild_Office_Main, &QmUIMode::WindowGuildOffice, make); },
          [](bool make) { return ::Screen(eQmWindowType::Guild_Message, &QmUIMode::WindowGuildMsgPopup, make); }};
}

namespace {
template <class T>
T* Find(const std::function<T*(bool)>& finder, bool make) {
  return finder ? finder(make) : nullptr;
}
}  // namespace

// ---- The office ----

QmUIWindowGuildMangerPopup* QmGuildOfficePort::ActivePanel() const {
  QmUIWindowGuildOffice* office = Find(find_.office, false);
  QmUIWindowGuildMangerPopup* panel = office ? office->m_GuildManagement_Master.Get() : nullptr;
  return panel && panel->GetGameObject()->ActiveInHierarchy() ? panel : nullptr;
}

bool QmGuildOfficePort::IsManagerPopupActive() const { return ActivePanel() != nullptr; }

void QmGuildOfficePort::SetRequestGuildList(const std::vector<std::shared_ptr<GuildMember>>&, bool switchTab) {
  if (QmUIWindowGuildMangerPopup* panel = ActivePanel()) panel->SetRequestGuildList(switchTab);
}

void QmGuildOfficePort::UpdateTransferMemberLayoutScroll() {
  if (QmUIWindowGuildMangerPopup* panel = ActivePanel()) panel->UpdateTransferMemberLayoutScroll(true, true);
}

void QmGuildOfficePort::UpdateKickOutMemberLayoutScroll() {
  if (QmUIWindowGuildMangerPopup* panel = ActivePanel()) panel->UpdateKickOutMemberLayoutScroll(true, true);
}

void QmGuildOfficePort::HideGuildMessagePopup() {
  if (QmUIWindowPopupGuildmessage* popup = Find(find_.message, false)) QmUIWindow::CloseWindow(popup);
}

void QmGuildOfficePort::UpdateMyBaseInfo() {
  if (QmUIWindowGuildJoin* join = ShownJoin()) join->UpdateMyBaseInfo();
}

void QmGuildOfficePort::SelectRecoverContribution() {
  if (QmUIWindowGuildOffice* office = Find(find_.office, false)) return office->SelectRecoverContribution(0);
  QmRequestGuildManagement::AskRecoverContribution(true);
}

// ---- The guild square's channel window ----

QmChatSpaceAnswers::QmChatSpaceAnswers(std::shared_ptr<IQmChatSpaces> below, Finder find)
    : below_(std::move(below)), find_(std::move(find)) {}

QmChatSpaceAnswers::Finder QmChatSpaceAnswers::ScreenWindow() {
  return [] { return ::Screen(eQmWindowType::Guild_Chat_Channel_Info, &QmUIMode::WindowGuildChannelInfo, false); };
}

void QmChatSpaceAnswers::ShowChannelInfo(FieldType space, const GetChannelInfo2Res& info) {
  if (QmUIGuildChannelInfo* window = space == FieldType::Association ? find_() : nullptr)
    return window->SetChannelInfo_New(info);
  if (QmUIWindowChannelInfo* plaza = space == FieldType::Square ? QmUIWindowChannelInfo::Get() : nullptr)
    return plaza->SetChannelInfo_New(info);
  below_->ShowChannelInfo(space, info);
}

// ---- The guild chat ----

QmGuildChatSpaceLayer::QmGuildChatSpaceLayer(std::shared_ptr<IQmSpaceWindows> below, Finder find)
    : below_(below ? std::move(below) : std::make_shared<QmSpaceChatLog>()), find_(std::move(find)) {}

QmGuildChatSpaceLayer::Finder QmGuildChatSpaceLayer::ScreenWindow() {
  return [] { return QmUIWindowGuildChat::Get(); };
}

QmUIWindowGuildChat* QmGuildChatSpaceLayer::Chat(FieldType space) const {
  return space == FieldType::Association && find_ ? find_() : nullptr;
}

void QmGuildChatSpaceLayer::ClearChatList(FieldType space) {
  if (QmUIWindowGuildChat* w = Chat(space)) return w->ClearChatList();
  below_->ClearChatList(space);
}

void QmGuildChatSpaceLayer::SetChatNotice(FieldType space, const std::string& text) {
  if (QmUIWindowGuildChat* w = Chat(space)) w->notice = text;
  else below_->SetChatNotice(space, text);
}

void QmGuildChatSpaceLayer::AddChatLine(FieldType space, const QmSpaceChatLine& line) {
  QmUIWindowGuildChat* w = Chat(space);
  if (!w) return below_->AddChatLine(space, line);
  using Kind = QmSpaceChatLine::Kind;
  switch (line.kind) {
    case Kind::Message:
    case Kind::History: {
      QmGuildMgr* guild = QmGuildMgr::Get();
      auto sender = guild ? guild->GetChannelPlayer(line.senderId) : nullptr;
      if (!sender) return;
      Message2Csm message;
      message.messageId = line.messageId;
      message.senderId = line.senderId;
      message.message = line.text;
      w->AddChatMessage_New(message, *sender, line.kind == Kind::History);
      return;
    }
    case Kind::Emotion: {
      Emotion2Csm emotion;
      emotion.messageId = line.messageId;
      emotion.senderId = line.senderId;
      emotion.emotionId = std::to_string(line.emotionId);
      emotion.targetPlayerId = line.targetPlayerId;
      w->AddChatMessage_New(&emotion, Quenmar::GameData::DBC_UserEmotion::GetData(line.emotionId, false), line.nickname);
      return;
    }
    case Kind::Notice: w->AddChatMessage(line.text); return;
  }
}
