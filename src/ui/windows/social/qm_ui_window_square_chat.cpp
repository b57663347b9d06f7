/*
 * Fits the shared chat list to the plaza by answering the base class's hooks. Connection state,
 * members and missing messages come from QmSquareMgr, while the panel's flags live in
 * CDSquareChat. An incoming message enters at AddMemberLine, which looks up its sender, and
 * AddChatMessage_New then unpacks that member for the base's line builder. The manager and the
 * context are fetched anew on each call, and the hooks that use them answer false or do nothing
 * while they are absent.
 */
#include "ui/windows/social/qm_ui_window_square_chat.h"

#include "context/chat/cd_square_chat.h"
#include "network/qm_network.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"
#include "ui/windows/social/qm_ui_window_channel.h"
#include "ui/windows/social/qm_ui_window_square_chat_emoji.h"
#include "ui/windows/social/qm_ui_window_square_hud_group_rt.h"

RT_RECORD(QmUIWindowSquareChat, QmUIWindowChatList)
QM_UI_WINDOW_REGISTER(WindowSquareChatlist, Square_chat_List, QmUIWindowSquareChat)

QmUIWindowSquareChat::QmUIWindowSquareChat() {
  Configure(RepeatRule::Anywhere, kOverlapReport, {"[C7FF2B]", "[FFEE4E]", "[FFFFFF]", ":"});
  HearSpace(FieldType::Square);
}

QmUIWindowSquareChat* QmUIWindowSquareChat::Get() { return QmUIMode::WindowSquareChatlist(); }

void QmUIWindowSquareChat::AddChatMessage_New(const Message2Csm& res, const QmChannelMember<Square_PlayerData>& sender,
                                              bool bMissMessage) {
  // Name, server address and friend flag come from the member record, not from the message, so the
  // line shows the sender as the plaza knows them now.
  AddMessageLine(res, sender._PlayerInfo.nickname, sender._PlayerLocation.serverIp,
                 sender.bFriend, bMissMessage);
}

void QmUIWindowSquareChat::AddChatMessage_New(const Emotion2Csm& res, const Quenmar::GameData::DBC_UserEmotion* emotion,
                                              const std::string& NickName) {
  AddEmotionLine(res, emotion, NickName);
}

void QmUIWindowSquareChat::AddMemberLine(const Message2Csm& message, bool history) {
  QmSquareMgr* square = QmSquareMgr::Get();
  // A message without a sender id is looked up under an empty one. When no channel player is
  // found, no line is added, for history as well as for live messages.
  if (auto sender = square ? square->GetChannelPlayer(message.senderId.value_or("")) : nullptr)
    AddChatMessage_New(message, *sender, history);
}

bool QmUIWindowSquareChat::ChatConnected() const {
  QmSquareMgr* square = QmSquareMgr::Get();
  return square && square->IsChatServerConnecting;
}

std::string QmUIWindowSquareChat::OwnId() const {
  return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string();
}

void QmUIWindowSquareChat::RequestGap(int64_t from, int64_t to) {
  if (QmSquareMgr* square = QmSquareMgr::Get()) square->_GetMessageReq(from, to);
}

// The nickname is written only on success; on false the caller's string stays as it was, so the
// result must be checked first.
bool QmUIWindowSquareChat::ChannelNickname(const std::string& playerId, std::string* nickname) const {
  QmSquareMgr* square = QmSquareMgr::Get();
  auto member = square ? square->GetChannelPlayer(playerId) : nullptr;
  if (!member) return false;
  *nickname = member->Nickname();
  return true;
}

// The flag is kept in the chat context, where SetScrolledAway writes it, so the window has no
// second copy to keep in step.
bool QmUIWindowSquareChat::ScrolledAway() const {
  const CDSquareChat* chat = CDSquareChat::Get();
  return chat && chat->IsShowScrollDownBtn();
}
void QmUIWindowSquareChat::SetScrolledAway(bool value) {
  if (CDSquareChat* chat = CDSquareChat::Get()) chat->SetIsShowScrollDownBtn(value);
}
void QmUIWindowSquareChat::SetShowMaxBtn(bool value) {
  if (CDSquareChat* chat = CDSquareChat::Get()) chat->SetIsShowMaxBtn(value);
}
void QmUIWindowSquareChat::SetShowChatList(bool value) {
  if (CDSquareChat* chat = CDSquareChat::Get()) chat->SetIsShowChatList(value);
}
rt::binding::Context* QmUIWindowSquareChat::ChatContext() { return CDSquareChat::Get(); }

// The largest size covers the room's top bar and the plaza HUD.
std::vector<QmUIWindow*> QmUIWindowSquareChat::CoveredBars() {
  // Either entry is null without the window manager, so whoever walks the list has to test each
  // one.
  return {QmUIMode::WindowRoomTop(), QmUIMode::WindowSquarehudGroupRT()};
}
QmUIWindow* QmUIWindowSquareChat::EmojiWindow() { return QmUIMode::WindowSquareChatEmoji(); }
void QmUIWindowSquareChat::ResetEmojiPanel() {
  // The picker is anchored to a point of this panel, so its anchors need recalculating once the
  // panel's size has changed.
  if (QmUIWindowSquareChatEmoji* emoji = QmUIWindowSquareChatEmoji::Get()) emoji->ResetLoc();
}
QmUIWindow* QmUIWindowSquareChat::ChannelInfoWindow() { return QmUIMode::WindowChannelInfo(); }
int32_t QmUIWindowSquareChat::FieldListId() const { return QmSquareMgr::mSquare_ID(); }
