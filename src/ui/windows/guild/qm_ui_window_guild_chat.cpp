/*
 * Fits the shared chat list to the guild square. The base class runs the list, and the overrides
 * here answer it from three places: QmGuildMgr for the connection, the members and skipped
 * messages, CDGuildChat for the view flags, and ClientData for the player's own id. The emoji
 * panel takes its position from the chat window's anchor, and the chat can ask it to take it
 * again; each looks the other up without making it.
 */
#include "ui/windows/guild/qm_ui_window_guild_chat.h"

#include "context/client_data.h"
#include "context/guild/cd_guild_chat.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "runtime/engine/message_names.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "social/qm_guild_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/guild/qm_ui_window_guild_channel_info.h"
#include "ui/windows/guild/qm_ui_window_guild_main_menu.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"

RT_RECORD(QmUIWindowGuildChat, QmUIWindowChatList)
QM_UI_WINDOW_REGISTER(WindowGuildChat, Guild_Chat, QmUIWindowGuildChat)
RT_RECORD(QmUIWindowGuildChatEmoji, QmUIWindow, RT_FIELD(m_List), RT_FIELD(m_Bg))
QM_UI_WINDOW_REGISTER(WindowGuildChatEmoji, Guild_Chat_Emoji, QmUIWindowGuildChatEmoji)

namespace {

CDGuildChat& Bound() { return *CDGuildChat::Get(); }

// A window already made; none otherwise (asking never makes one).
template <class T>
T* Made(eQmWindowType type, T* (*getter)()) {
  // The order of the tests matters: the manager must already be there before it is asked, and it
  // must already have the window before the getter runs, since the getter makes a missing window.
  // Without this, an emoji panel placing itself on awake would make the chat window just to look
  // for an anchor.
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
}

}  // namespace

QmUIWindowGuildChat::QmUIWindowGuildChat() {
  Configure(RepeatRule::LastLine, kOverlapReport, {"[C7FF2B]", "[FFEE4E]", "[4E5FFF]", ":[-][FFFFFF]"});
  HearSpace(FieldType::Association);
}

QmUIWindowGuildChat* QmUIWindowGuildChat::Get() { return QmUIMode::WindowGuildChat(); }

void QmUIWindowGuildChat::AddChatMessage_New(const Message2Csm& res, const QmChannelMember<Guild_PlayerData>& PlayerInfo,
                                             bool bMissMessage) {
  // The name and the server address come from the member's record, not from the message, so the
  // sender has to be looked up first, as AddMemberLine does.
  AddMessageLine(res, PlayerInfo._PlayerInfo.nickname, PlayerInfo._PlayerLocation.serverIp,
                 PlayerInfo.bFriend, bMissMessage);
}

void QmUIWindowGuildChat::AddChatMessage_New(const Emotion2Csm* res, const Quenmar::GameData::DBC_UserEmotion* UserEmotion,
                                             const std::string& NickName) {
  if (res) AddEmotionLine(*res, UserEmotion, NickName);
}

void QmUIWindowGuildChat::AddMemberLine(const Message2Csm& message, bool history) {
  QmGuildMgr* guild = QmGuildMgr::Get();
  // A missing sender id is looked up as an empty one. When the manager has no such player, or
  // there is no manager, no line is added.
  if (auto sender = guild ? guild->GetChannelPlayer(message.senderId.value_or("")) : nullptr)
    AddChatMessage_New(message, *sender, history);
}

bool QmUIWindowGuildChat::ChatConnected() const {
  QmGuildMgr* guild = QmGuildMgr::Get();
  return guild && guild->IsChatServerConnecting;
}

std::string QmUIWindowGuildChat::OwnId() const {
  const CDUser* me = ClientData::MyUser();
  // The id is empty when the user, the profile or the id itself is missing, so callers must expect
  // an empty string.
  return me && me->Profile ? me->Profile->UserID().value_or("") : std::string();
}

// The skipped ids are asked of the guild square's own connection, which answers them as missed
// messages into this list.
void QmUIWindowGuildChat::RequestGap(int64_t from, int64_t to) {
  if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->_GetMessageReq(from, to);
}

bool QmUIWindowGuildChat::ChannelNickname(const std::string& playerId, std::string* nickname) const {
  QmGuildMgr* guild = QmGuildMgr::Get();
  auto member = guild ? guild->GetChannelPlayer(playerId) : nullptr;
  // The nickname is written only when the member is found; on false the caller's string keeps what
  // it held.
  if (!member) return false;
  *nickname = member->Nickname();
  return true;
}

// The flags are kept in CDGuildChat and not in this window. ChatContext hands out the same object,
// so what is set here is what the bound context holds.
bool QmUIWindowGuildChat::ScrolledAway() const { return Bound().IsShowScrollDownBtn(); }
void QmUIWindowGuildChat::SetScrolledAway(bool value) { Bound().SetIsShowScrollDownBtn(value); }
void QmUIWindowGuildChat::SetShowMaxBtn(bool value) { Bound().SetIsShowMaxBtn(value); }
void QmUIWindowGuildChat::SetShowChatList(bool value) { Bound().SetIsShowChatList(value); }
rt::binding::Context* QmUIWindowGuildChat::ChatContext() { return CDGuildChat::Get(); }

// The largest size covers the room's top bar and the guild square's menu.
std::vector<QmUIWindow*> QmUIWindowGuildChat::CoveredBars() {
  return {QmUIMode::WindowRoomTop(), QmUIMode::WindowLoungeMainMenu()};
}
QmUIWindow* QmUIWindowGuildChat::EmojiWindow() { return QmUIMode::WindowGuildChatEmoji(); }
// Does nothing before the emoji panel has been made; a panel made later places itself when it
// awakes and again when it shows.
void QmUIWindowGuildChat::ResetEmojiPanel() {
  if (QmUIWindowGuildChatEmoji* emoji = Made(eQmWindowType::Guild_Chat_Emoji, &QmUIMode::WindowGuildChatEmoji))
    emoji->ResetLoc();
}
QmUIWindow* QmUIWindowGuildChat::ChannelInfoWindow() { return QmUIMode::WindowGuildChannelInfo(); }
int32_t QmUIWindowGuildChat::FieldListId() const { return QmGuildMgr::mGuild_ID(); }

// ---- The emoji panel ----

#define QM_UI_GUILD_CHAT_EMOJI_METHODS(X) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIGuildChatEmojiMessages, QM_UI_GUILD_CHAT_EMOJI_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_CHAT_EMOJI_METHODS)

QmUIWindowGuildChatEmoji::QmUIWindowGuildChatEmoji() {
  RT_MESSAGE_METHODS(QmUIGuildChatEmojiMessages, QM_UI_GUILD_CHAT_EMOJI_METHODS);
}

void QmUIWindowGuildChatEmoji::ResetLoc() {
  QmUIWindowGuildChat* chat = Made(eQmWindowType::Guild_Chat, &QmUIMode::WindowGuildChat);
  rt::GameObject* anchor = chat ? chat->Emoji.Get() : nullptr;
  // Without a chat window or its anchor, both widgets stay where they are; the next showing tries
  // again.
  if (!anchor) return;
  for (rt::ui::UIWidget* widget : {m_List.Get(), m_Bg.Get()}) {
    if (!widget) continue;
    // Bottom on the anchor, the top its own height above it.
    const int height = widget->height();
    // Both edges use the same relative point, 0.5, so only the offsets set them apart: a widget
    // 120 high gets offsets 0 and 120 and keeps its size. The height is read first because it has
    // to be the one from before the anchors change.
    widget->bottomAnchor.Set(anchor->GetTransform(), 0.5f, 0);
    widget->topAnchor.Set(anchor->GetTransform(), 0.5f, height);
    widget->UpdateAnchors();
  }
}
