#include "src/ui/windows/social/qm_ui_window_square_chat.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "assets/qm_reset_stage.h"
#include "context/chat/cd_square_chat.h"
#include "context/field/qm_field_world.h"
#include "context/hud/cd_hud_display.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "gamedata/world/field_list.h"
#include "network/messages/chat_messages.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/time_span.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/sdk/touch_keyboard.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_square_mgr.h"
#include "src/field/placement/object_manager.h"
#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/framework/modes/qm_ui_mode_window_getter.h"
#include "src/ui/framework/modes/qm_ui_window_stubs.h"
#include "src/ui/kit/qm_ui_layout_scroll_view.h"
#include "src/ui/slots/social/qm_ui_layout_chat_slot.h"
#include "src/ui/windows/home_edit/qm_ui_window_room_top.h"
#include "src/ui/windows/social/qm_ui_window_channel.h"
#include "src/ui/windows/social/qm_ui_window_square_chat_emoji.h"
#include "src/ui/windows/social/qm_ui_window_square_hud_group_rt.h"
#include "src/ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIWindowSquareChat, QmUIWindow, RT_FIELD(m_SlotLayout), RT_FIELD(m_ScrollBar), RT_FIELD(nChatMaxCount),
          RT_FIELD(nChatBlockCount), RT_FIELD(fChatCheckTime), RT_FIELD(fChatBlockDurTime), RT_FIELD(chatInput),
          RT_FIELD(chatWidget), RT_FIELD(ChatSize1), RT_FIELD(ChatSize2), RT_FIELD(ChatSizeMax),
          RT_FIELD(ChatSizeKeyBoardMax), RT_FIELD(btnMax), RT_FIELD(btnMini), RT_FIELD(Emoji))
QM_UI_WINDOW_REGISTER(WindowSquareChatlist, Square_chat_List, QmUIWindowSquareChat)

#define QM_UI_SQUARE_CHAT_METHODS(X)                                                                    \
  X(ChatSendMessage) X(OnButton_Max) X(OnButton_Min) X(OnButton_ChatList) X(OnButton_Emoji)             \
  X(OnButton_KeyBoard) X(OnButton_ScrollDonw) X(OnButton_SquareChannelInfo) X(OnScrollValueChange)      \
  X(OnChange_Input)
RT_MESSAGE_NAMES(QmUISquareChatMessages, QM_UI_SQUARE_CHAT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_SQUARE_CHAT_METHODS)

int32_t QmUIWindowSquareChat::HeightPixels = 0;
int32_t QmUIWindowSquareChat::VisibleFrameHeight = 0;

namespace {

using Quenmar::GameData::DBC_FieldList;
using Quenmar::GameData::DBC_UserEmotion;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_GameString;
using Row = QmUILayoutChatSlot::ChatSlotData;

constexpr const char* kOwnFormat = "[C7FF2B]{0}:[-][FFFFFF]{1}[-]";
constexpr const char* kFriendFormat = "[FFEE4E]{0}:{1}[-]";
constexpr const char* kOtherFormat = "[FFFFFF]{0}:[-][FFFFFF]{1}[-]";
constexpr const char* kEmotionWrap = "[FFAF00]{0}[-]";
constexpr int32_t kKeyboardTop = -100;

void ResetDisplay() {
  QmUIWindowSquareChat::HeightPixels = 0;
  QmUIWindowSquareChat::VisibleFrameHeight = 0;
}

rt::DateTime Now() { return QmNetwork::CalculateServerLocalNow(); }

std::string Plain(const std::string& text) { return rt::ui::UIText::EscapeSymbols(text); }

std::string GameText(Ref_GameString id, rt::FormatArg arg = rt::FormatArg(std::string())) {
  const std::string text = QmString::Get(id).value_or("");
  return rt::Format(text, {arg});
}

int64_t IdOf(const ChatInfo& info) {
  int64_t id = 0;
  std::from_chars(info.messageId.data(), info.messageId.data() + info.messageId.size(), id);
  return id;
}

std::shared_ptr<ChatInfo> InfoOf(const QmUILayoutItem& item) {
  auto* row = dynamic_cast<Row*>(item.mDrawData().get());
  return row ? row->mChatinfo : nullptr;
}

FieldType CurrentField() {
  ObjectManager* registry = ObjectManager::instance();
  return registry ? registry->CurFieldType() : FieldType::None;
}

bool ChatConnected() {
  QmSquareMgr* square = QmSquareMgr::Get();
  return square && square->IsChatServerConnecting;
}

std::string OwnId() { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }

}  // namespace

RT_GLOBAL_RESET(kQmResetStageUi, "QmUIWindowSquareChat", &ResetDisplay)

QmUIWindowSquareChat::QmUIWindowSquareChat() { RT_MESSAGE_METHODS(QmUISquareChatMessages, QM_UI_SQUARE_CHAT_METHODS); }

QmUIWindowSquareChat* QmUIWindowSquareChat::Get() { return QmUIMode::WindowSquareChatlist(); }

int32_t QmUIWindowSquareChat::KeyboardOffset(int32_t screen, int32_t visible) {
  // Without a screen height (no phone display) nothing is lifted: the share is undefined.
  if (screen <= 0) return 0;
  const float share = static_cast<float>(screen - visible) * 1280.0f / static_cast<float>(screen);
  return static_cast<int32_t>(share) + 128;
}

bool QmUIWindowSquareChat::IsHeld(int64_t messageId) const { return heldIds_.count(messageId) != 0; }

void QmUIWindowSquareChat::AddChatMessage_New(const Message2Csm& res, const QmChannelMember<Square_PlayerData>& sender,
                                              bool bMissMessage) {
  // Each message once: a repeated id (a second push, or history already shown) is dropped.
  if (IsHeld(res.messageId)) {
    // The report names the event only: no player id or server address leaves the client.
    QmUtil::Fabric_Exception(kOverlapReport, "messageId = " + std::to_string(res.messageId), 0);
    return;
  }
  auto info = std::make_shared<ChatInfo>();
  info->senderId = res.senderId.value_or("");
  info->messageId = std::to_string(res.messageId);
  info->NickName = sender._PlayerInfo.nickname.value_or("");
  info->serverIp = sender._PlayerLocation.serverIp.value_or("");
  info->MsgType = SendMessageType::Message;
  const bool own = !info->senderId.empty() && info->senderId == OwnId();
  const char* format = own ? kOwnFormat : sender.bFriend ? kFriendFormat : kOtherFormat;
  info->message = rt::Format(format, {rt::FormatArg(Plain(info->NickName)), rt::FormatArg(Plain(res.message.value_or("")))});

  int insertAt = -1;
  if (bMissMessage) {
    auto later = std::find_if(m_ItemDatas.begin(), m_ItemDatas.end(), [&](const auto& item) {
      std::shared_ptr<ChatInfo> held = item ? InfoOf(*item) : nullptr;
      return held && held->MsgType != SendMessageType::Notice && IdOf(*held) > res.messageId;
    });
    if (later != m_ItemDatas.end() && VerticalGroup) {
      auto& children = VerticalGroup->mChildRect;
      auto at = std::find(children.begin(), children.end(), std::static_pointer_cast<QmUILayoutRect>(*later));
      if (at != children.end()) insertAt = static_cast<int>(at - children.begin());
    }
  } else {
    // The gap after the highest live id is fetched once; an older push leaves the mark alone.
    const int64_t last = mLastMessageChatInfo ? IdOf(*mLastMessageChatInfo) : 0;
    if (mLastMessageChatInfo && res.messageId > last + 1)
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->_GetMessageReq(last + 1, res.messageId - 1);
    if (!mLastMessageChatInfo || res.messageId > last) mLastMessageChatInfo = info;
  }
  heldIds_.insert(res.messageId);
  AddRow(info, insertAt, own);
  ChatInfolist.push_back(info);
}

void QmUIWindowSquareChat::AddChatMessage_New(const Emotion2Csm& res, const DBC_UserEmotion* emotion,
                                              const std::string& NickName) {
  if (!emotion) return;
  auto info = std::make_shared<ChatInfo>();
  info->MsgType = SendMessageType::Emotion;
  info->senderId = res.senderId.value_or("");
  info->messageId = std::to_string(res.messageId);
  info->NickName = NickName;
  const std::string target = res.targetPlayerId.value_or("");
  const std::string me = OwnId();
  auto wrap = [](const std::string& column) { return rt::Format(kEmotionWrap, {rt::FormatArg(column)}); };
  if (target.empty()) {
    info->message = rt::Format(wrap(emotion->ChatMsg01()), {rt::FormatArg(Plain(NickName))});
  } else {
    QmSquareMgr* square = QmSquareMgr::Get();
    auto targetMember = square ? square->GetChannelPlayer(target) : nullptr;
    if (targetMember) {
      const std::string targetName = Plain(targetMember->Nickname());
      if (info->senderId == me)
        info->message = rt::Format(wrap(emotion->ChatMsg02()), {rt::FormatArg(targetName)});
      else if (target == me)
        info->message = rt::Format(wrap(emotion->ChatMsg03()), {rt::FormatArg(Plain(NickName))});
      else
        info->message = rt::Format(wrap(emotion->ChatMsg04()), {rt::FormatArg(Plain(NickName)), rt::FormatArg(targetName)});
    }
  }
  AddRow(info, -1, false);
  ChatInfolist.push_back(info);
}

void QmUIWindowSquareChat::AddChatMessage(const std::string& text) {
  auto info = std::make_shared<ChatInfo>();
  info->messageId = "0";
  info->MsgType = SendMessageType::Notice;
  info->message = text;
  AddRow(info, -1, false);
  ChatInfolist.push_back(info);
}

void QmUIWindowSquareChat::ClearChatList() {
  if (QmUILayoutScrollView* list = m_SlotLayout.Get()) list->ClearLayout(true);
  ChatInfolist.clear();
  m_ItemDatas.clear();
  m_ItemDrawDatas.clear();
  heldIds_.clear();
  mLastMessageChatInfo.reset();
  VerticalGroup.reset();
  if (!notice.empty()) AddChatMessage(GameText(Ref_GameString::Square_Chat_Noti_Desc_Color, rt::FormatArg(notice)));
  if (!ChatConnected()) AddChatMessage(GameText(Ref_GameString::Chat_Server_Error));
}

void QmUIWindowSquareChat::EnsureGroup(QmUILayoutScrollView& list) {
  if (VerticalGroup) return;
  list.BeginLayoutScroll(eQmLayoutDir::Vertical, true, nullptr);
  if (list.MainTopSpace() > 0) list.AddSpace(0, list.MainTopSpace());
  VerticalGroup = list.BeginVertical("SquareChat_BeginVertical", eQmLayoutAlign::Center);
  list.EndVertical();
  if (list.MainBottomSpace() > 0) list.AddSpace(0, list.MainBottomSpace());
  list.EndLayoutScroll();
  list.RefreshScrollView(true, false);
  list.ApplyStartPosition();
}

bool QmUIWindowSquareChat::CanScroll() {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  return list && list->shouldMoveVertically();
}

void QmUIWindowSquareChat::ScrollToLast(QmUILayoutScrollView& list) {
  list.RefreshScrollView(true, false);
  if (!m_ItemDatas.empty()) list.FocusLayoutRect(m_ItemDatas.back(), eQmLayoutAlign::Bottom, 0);
}

void QmUIWindowSquareChat::AddRow(std::shared_ptr<ChatInfo> info, int insertPosition, bool pinToBottom) {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  if (!list) return;
  EnsureGroup(*list);
  auto data = std::make_shared<Row>(std::move(info));
  std::shared_ptr<QmUILayoutItem> item =
      list->AttachItem(VerticalGroup, &typeid(QmUILayoutChatSlot), data, insertPosition);
  if (!item) return;
  m_ItemDatas.push_back(item);
  m_ItemDrawDatas.push_back(data);
  // The earliest added row goes first, wherever it stands on screen.
  while (static_cast<int32_t>(m_ItemDatas.size()) > nChatMaxCount) {
    std::shared_ptr<QmUILayoutItem> oldest = m_ItemDatas.front();
    m_ItemDatas.erase(m_ItemDatas.begin());
    m_ItemDrawDatas.erase(m_ItemDrawDatas.begin());
    if (std::shared_ptr<ChatInfo> gone = InfoOf(*oldest); gone && gone->MsgType != SendMessageType::Notice)
      heldIds_.erase(IdOf(*gone));
    oldest->Detach();
  }
  // The view is refreshed and scrolled once a frame however many lines arrived in it.
  pendingLayout_ = true;
  pendingPin_ = pendingPin_ || pinToBottom;
}

void QmUIWindowSquareChat::ApplyPendingLayout() {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  if (!pendingLayout_ || !list) return;
  pendingLayout_ = false;
  const bool pin = std::exchange(pendingPin_, false);
  const CDSquareChat* chat = CDSquareChat::Get();
  const bool scrolledAway = chat && chat->IsShowScrollDownBtn();
  if (CanScroll()) {
    // A player reading older lines stays where they are, unless they wrote the new one.
    if (scrolledAway && !pin) {
      list->RefreshScrollView(true, false);
      return;
    }
    ScrollToLast(*list);
    return;
  }
  list->RefreshScrollView(true, false);
  if (CanScroll()) ScrollToLast(*list);
}

void QmUIWindowSquareChat::FocusLayoutRect(int64_t messageId) {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  if (!list) return;
  ApplyPendingLayout();
  for (const auto& item : m_ItemDatas) {
    std::shared_ptr<ChatInfo> info = item ? InfoOf(*item) : nullptr;
    if (info && info->MsgType != SendMessageType::Notice && IdOf(*info) == messageId) {
      list->FocusLayoutRect(item, eQmLayoutAlign::Center, 0);
      return;
    }
  }
}

bool QmUIWindowSquareChat::IsChat() {
  const rt::DateTime now = Now();
  if (bChatBlock) {
    if (now > fChatBlockEndTime) {
      bChatBlock = false;
      return true;
    }
    AddChatMessage(GameText(Ref_GameString::Chat_Too_Tired));
    return false;
  }
  const double age = (now - fSeanMegTime.front()).TotalSeconds();
  std::rotate(fSeanMegTime.begin(), fSeanMegTime.begin() + 1, fSeanMegTime.end());
  fSeanMegTime.back() = now;
  if (age > fChatCheckTime) return true;
  // Presentation only: the chat server keeps its own rate limit.
  bChatBlock = true;
  fChatBlockEndTime = now + rt::TimeSpan::FromSeconds(fChatBlockDurTime);
  AddChatMessage(GameText(Ref_GameString::Chat_Too_Tired));
  return false;
}

void QmUIWindowSquareChat::SeedSendTimes() {
  const rt::DateTime seed = Now() - rt::TimeSpan::FromMinutes(1);
  fSeanMegTime.fill(seed);
}

void QmUIWindowSquareChat::ChatSendMessage() {
  rt::ui::UIInput* input = chatInput.Get();
  if (!input) return;
  if (!ChatConnected()) AddChatMessage(GameText(Ref_GameString::Chat_Server_Error));
  const std::string text = input->value();
  if (text.empty() || UIForbiddenWordSeam().Get()(text)) return;
  if (IsChat()) {
    const FieldType field = CurrentField();
    if (field == FieldType::Square) {
      if (QmSquareMgr* square = QmSquareMgr::Get()) square->_SendMessageReq(SendMessageType::Message, text);
    } else if (field == FieldType::Association) {
      if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->_SendMessageReq(SendMessageType::Message, text);
    }
  }
  input->SetValue("");
}

void QmUIWindowSquareChat::OnButton_Max() {
  if (mChatBGSize == eChatBgSize::Normal) mChatBGSize = eChatBgSize::Max;
  else if (mChatBGSize == eChatBgSize::Min) mChatBGSize = eChatBgSize::Normal;
  ChatBgSizeChange();
}

void QmUIWindowSquareChat::OnButton_Min() {
  if (mChatBGSize == eChatBgSize::Max) mChatBGSize = eChatBgSize::Min;
  ChatBgSizeChange();
}

void QmUIWindowSquareChat::OnButton_ChatList() {
  mChatBGSize = eChatBgSize::Min;
  ChatBgSizeChange();
}

void QmUIWindowSquareChat::ChatBgSizeChange() {
  rt::ui::UIWidget* panel = chatWidget.Get();
  if (!panel) return;
  rt::ui::UIWidget* frame = nullptr;
  switch (mChatBGSize) {
    case eChatBgSize::Max: {
      if (rt::ui::UIWidget* keyboardFrame = ChatSizeKeyBoardMax.Get()) {
        const int top = kKeyboardTop - nUIAddKeyBoadrHeight;
        if (keyboardFrame->topAnchor.absolute != top) {
          keyboardFrame->topAnchor.absolute = top;
          keyboardFrame->UpdateAnchors();
        }
      }
      const bool keyboard = chatInput && chatInput->isSelected() && rt::sdk::TouchKeyboard::visible();
      frame = keyboard ? ChatSizeKeyBoardMax.Get() : ChatSizeMax.Get();
      break;
    }
    case eChatBgSize::Normal: frame = ChatSize2.Get(); break;
    case eChatBgSize::Min: frame = ChatSize1.Get(); break;
  }
  if (frame) panel->SetAnchor(frame->GetTransform(), 0, 0, 0, 0);
  CDSquareChat* chat = CDSquareChat::Get();
  const bool showMax = mChatBGSize != eChatBgSize::Max;
  chat->SetIsShowMaxBtn(showMax);
  if (rt::GameObject* b = btnMax.Get()) b->SetActive(showMax);
  if (rt::GameObject* b = btnMini.Get()) b->SetActive(!showMax);
  // The largest size covers the room's top bar and the plaza HUD.
  QmUIWindow* bars[] = {QmUIMode::WindowRoomTop(), QmUIMode::WindowSquarehudGroupRT()};
  for (QmUIWindow* bar : bars) {
    if (!bar) continue;
    if (!showMax) QmUIWindow::CloseWindow(bar);
    else if (!bar->IsShowWindow()) QmUIWindow::ShowWindow(bar);
  }
  const bool scrolledAway = chat->IsShowScrollDownBtn();
  EventExecuteUpdateInfo();
  OnButton_ScrollDonw();
  chat->SetIsShowScrollDownBtn(scrolledAway);
  // The emotion picker follows the panel's emotion point.
  if (QmUIWindowSquareChatEmoji* emoji = QmUIWindowSquareChatEmoji::Get()) emoji->ResetLoc();
}

void QmUIWindowSquareChat::OnButton_ScrollDonw() {
  if (QmUILayoutScrollView* list = m_SlotLayout.Get()) {
    list->RefreshScrollView(true, false);
    if (!m_ItemDatas.empty()) list->FocusLayoutRect(m_ItemDatas.back(), eQmLayoutAlign::Center, 0);
  }
  CDSquareChat::Get()->SetIsShowScrollDownBtn(false);
  if (rt::ui::UIScrollBar* bar = m_ScrollBar.Get()) bar->SetValue(1);
}

void QmUIWindowSquareChat::OnScrollValueChange() {
  rt::ui::UIScrollBar* bar = m_ScrollBar.Get();
  if (m_ItemDatas.size() <= 1 || !bar) return;
  CDSquareChat* chat = CDSquareChat::Get();
  if (!CanScroll()) {
    chat->SetIsShowScrollDownBtn(false);
    return;
  }
  chat->SetIsShowScrollDownBtn(bar->value() != 1.0f);
}

void QmUIWindowSquareChat::OnButton_SquareChannelInfo() {
  if (ChatConnected()) {
    if (QmUIWindow* info = QmUIMode::WindowChannelInfo()) QmUIWindow::ShowWindow(info);
    return;
  }
  if (IsShowWindow()) AddChatMessage(GameText(Ref_GameString::Chat_Server_Error));
}

void QmUIWindowSquareChat::OnButton_Emoji() {
  QmUIWindow* emoji = QmUIMode::WindowSquareChatEmoji();
  if (!emoji) return;
  if (emoji->IsShowWindow()) QmUIWindow::CloseWindow(emoji);
  else QmUIWindow::ShowWindow(emoji);
}

void QmUIWindowSquareChat::OnButton_KeyBoard() {
  if (rt::ui::UIInput* input = chatInput.Get()) input->SetSelected(true);
}

void QmUIWindowSquareChat::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  if (CDSquareChat* chat = CDSquareChat::Get()) SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), chat));
  mLastMessageChatInfo.reset();
}

void QmUIWindowSquareChat::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  CDSquareChat* chat = CDSquareChat::Get();
  chat->SetIsShowMaxBtn(true);
  chat->SetIsShowChatList(true);
  chat->SetIsShowScrollDownBtn(false);
  if (rt::GameObject* b = btnMax.Get()) b->SetActive(true);
  if (rt::GameObject* b = btnMini.Get()) b->SetActive(false);
  if (rt::ui::UIScrollBar* bar = m_ScrollBar.Get()) bar->SetValue(1);
  SeedSendTimes();
  if (const DBC_FieldList* row = DBC_FieldList::GetData(QmSquareMgr::mSquare_ID(), false))
    if (std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get()) hud->SetSquareFieldName(row->Name());
  ChatBgSizeChange();
  rt::Vector3 p = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({p.x, 0, p.z});
}

void QmUIWindowSquareChat::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  rt::Vector3 p = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({p.x, 0, p.z});
}

void QmUIWindowSquareChat::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  ApplyPendingLayout();
  if (!IsShowWindow()) return;
  rt::Transform* t = GetTransform();
  const rt::Vector3 p = t->LocalPosition();
  const bool keyboard = chatInput && chatInput->isSelected() && rt::sdk::TouchKeyboard::visible();
  if (keyboard) {
    const int32_t offset = KeyboardOffset(HeightPixels, VisibleFrameHeight);
    if (static_cast<int32_t>(p.y) != offset) {
      nUIAddKeyBoadrHeight = offset;
      t->SetLocalPosition({p.x, static_cast<float>(offset), p.z});
      ChatBgSizeChange();
    }
  } else if (p.y != 0) {
    t->SetLocalPosition({p.x, 0, p.z});
    ChatBgSizeChange();
  }
}
