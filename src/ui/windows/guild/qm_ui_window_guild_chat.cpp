#include "src/ui/windows/guild/qm_ui_window_guild_chat.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "context/client_data.h"
#include "context/guild/cd_guild_chat.h"
#include "context/hud/cd_hud_display.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "gamedata/world/field_list.h"
#include "network/messages/chat_messages.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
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
#include "src/ui/framework/window_manager/qm_ui_global_window_mgr.h"
#include "src/ui/kit/qm_ui_layout_scroll_view.h"
#include "src/ui/slots/social/qm_ui_layout_chat_slot.h"
#include "src/ui/windows/guild/qm_ui_window_guild_channel_info.h"
#include "src/ui/windows/guild/qm_ui_window_guild_main_menu.h"
#include "src/ui/windows/home_edit/qm_ui_window_room_top.h"
#include "src/ui/windows/social/qm_ui_window_square_chat.h"
#include "src/ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIWindowGuildChat, QmUIWindow, RT_FIELD(m_SlotLayout), RT_FIELD(m_ScrollBar), RT_FIELD(nChatMaxCount),
          RT_FIELD(nChatBlockCount), RT_FIELD(fChatCheckTime), RT_FIELD(fChatBlockDurTime), RT_FIELD(notice),
          RT_FIELD(chatInput), RT_FIELD(chatWidget), RT_FIELD(ChatSize1), RT_FIELD(ChatSize2), RT_FIELD(ChatSizeMax),
          RT_FIELD(ChatSizeKeyBoardMax), RT_FIELD(btnMax), RT_FIELD(btnMini), RT_FIELD(Emoji))
QM_UI_WINDOW_REGISTER(WindowGuildChat, Guild_Chat, QmUIWindowGuildChat)
RT_RECORD(QmUIWindowGuildChatEmoji, QmUIWindow, RT_FIELD(m_List), RT_FIELD(m_Bg))
QM_UI_WINDOW_REGISTER(WindowGuildChatEmoji, Guild_Chat_Emoji, QmUIWindowGuildChatEmoji)

#define QM_UI_GUILD_CHAT_METHODS(X)                                                                     \
  X(ChatSendMessage) X(OnButton_Max) X(OnButton_Min) X(OnButton_ChatList) X(OnButton_Emoji)             \
  X(OnButton_KeyBoard) X(OnButton_SquareChannelInfo) X(OnButton_ScrollDonw) X(OnScrollValueChange)      \
  X(OnChange_Input)
RT_MESSAGE_NAMES(QmUIGuildChatMessages, QM_UI_GUILD_CHAT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_CHAT_METHODS)

namespace {

using Quenmar::GameData::DBC_FieldList;
using Quenmar::GameData::DBC_UserEmotion;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_GameString;
using Row = QmUILayoutChatSlot::ChatSlotData;

constexpr const char* kOwnFormat = "[C7FF2B]{0}:[-][FFFFFF]{1}[-]";
constexpr const char* kFriendFormat = "[FFEE4E]{0}:[-][FFFFFF]{1}[-]";
constexpr const char* kOtherFormat = "[4E5FFF]{0}:[-][FFFFFF]{1}[-]";
constexpr const char* kEmotionWrap = "[FFAF00]{0}[-]";
constexpr int32_t kKeyboardTop = -100;

// One clock for the whole flood check: the server's local time.
rt::DateTime Now() { return QmNetwork::CalculateServerLocalNow(); }

// Text a player wrote: shown as typed, never read as markup.
std::string Plain(const std::string& text) { return rt::ui::UIText::EscapeSymbols(text); }

std::string GameText(Ref_GameString id, rt::FormatArg arg = rt::FormatArg(std::string())) {
  return rt::Format(QmString::Get(id).value_or(""), {arg});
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

bool GuildChatConnected() {
  QmGuildMgr* guild = QmGuildMgr::Get();
  return guild && guild->IsChatServerConnecting;
}

std::string OwnId() {
  const CDUser* me = ClientData::MyUser();
  return me && me->Profile ? me->Profile->UserID().value_or("") : std::string();
}

CDGuildChat& Bound() { return *CDGuildChat::Get(); }

// A window already made; none otherwise (asking never makes one).
template <class T>
T* Made(eQmWindowType type, T* (*getter)()) {
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
}

void SetActive(const rt::Ref<rt::GameObject>& go, bool active) {
  if (rt::GameObject* o = go.Get()) o->SetActive(active);
}

}  // namespace

QmUIWindowGuildChat::QmUIWindowGuildChat() { RT_MESSAGE_METHODS(QmUIGuildChatMessages, QM_UI_GUILD_CHAT_METHODS); }

QmUIWindowGuildChat* QmUIWindowGuildChat::Get() { return QmUIMode::WindowGuildChat(); }

void QmUIWindowGuildChat::Remember(std::shared_ptr<ChatInfo> line) {
  ChatInfolist.push_back(std::move(line));
  while (ChatInfolist.size() > static_cast<size_t>(std::max(nChatMaxCount, 1)) * 2) ChatInfolist.pop_front();
}

// ---- Lines ----

void QmUIWindowGuildChat::AddChatMessage(const std::string& msg) {
  auto info = std::make_shared<ChatInfo>();
  info->messageId = "0";
  info->MsgType = SendMessageType::Notice;
  info->message = msg;
  Remember(info);
  UpdateLayoutScroll(info, false, -1);
}

void QmUIWindowGuildChat::AddChatMessage_New(const Message2Csm& res, const QmChannelMember<Guild_PlayerData>& PlayerInfo,
                                             bool bMissMessage) {
  // A repeat of the last line is dropped, also when it is the only one. The report names the
  // event and the message id only: no player id or server address leaves the client.
  if (!ChatInfolist.empty() && ChatInfolist.back()->MsgType != SendMessageType::Notice &&
      IdOf(*ChatInfolist.back()) == res.messageId) {
    QmUtil::Fabric_Exception(kOverlapReport, "messageId = " + std::to_string(res.messageId), 0);
    return;
  }
  auto info = std::make_shared<ChatInfo>();
  info->senderId = res.senderId.value_or("");
  info->messageId = std::to_string(res.messageId);
  info->NickName = PlayerInfo._PlayerInfo.nickname.value_or("");
  info->serverIp = PlayerInfo._PlayerLocation.serverIp.value_or("");
  info->MsgType = SendMessageType::Message;
  const bool own = !info->senderId.empty() && info->senderId == OwnId();
  const char* format = own ? kOwnFormat : PlayerInfo.bFriend ? kFriendFormat : kOtherFormat;
  info->message = rt::Format(format, {rt::FormatArg(Plain(info->NickName)), rt::FormatArg(Plain(res.message.value_or("")))});

  int place = -1;
  if (bMissMessage) {
    auto later = std::find_if(m_ItemDatas.begin(), m_ItemDatas.end(), [&](const auto& item) {
      std::shared_ptr<ChatInfo> held = item ? InfoOf(*item) : nullptr;
      return held && held->MsgType != SendMessageType::Notice && IdOf(*held) > res.messageId;
    });
    if (later != m_ItemDatas.end() && VerticalGroup) {
      auto& children = VerticalGroup->mChildRect;
      auto at = std::find(children.begin(), children.end(), std::static_pointer_cast<QmUILayoutRect>(*later));
      if (at != children.end()) place = static_cast<int>(at - children.begin());
    }
  } else {
    // The skipped ids are asked of the guild square's own connection, which answers them as
    // missed messages into this list.
    if (mLastMessageChatInfo) {
      const int64_t last = IdOf(*mLastMessageChatInfo);
      if (res.messageId > last + 1)
        if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->_GetMessageReq(last + 1, res.messageId - 1);
    }
    mLastMessageChatInfo = info;
  }
  UpdateLayoutScroll(info, own, place);
  Remember(info);
}

void QmUIWindowGuildChat::AddChatMessage_New(const Emotion2Csm* res, const DBC_UserEmotion* UserEmotion,
                                             const std::string& NickName) {
  // An emotion without its table row has no text to show.
  if (!res || !UserEmotion) return;
  auto info = std::make_shared<ChatInfo>();
  info->senderId = res->senderId.value_or("");
  info->messageId = std::to_string(res->messageId);
  info->NickName = NickName;
  info->MsgType = SendMessageType::Emotion;
  auto wrap = [](const std::string& column) { return rt::Format(kEmotionWrap, {rt::FormatArg(column)}); };
  const std::string target = res->targetPlayerId.value_or("");
  if (target.empty()) {
    info->message = rt::Format(wrap(UserEmotion->ChatMsg01()), {rt::FormatArg(Plain(NickName))});
  } else {
    QmGuildMgr* guild = QmGuildMgr::Get();
    // A target who has left the square leaves the line without text.
    if (auto member = guild ? guild->GetChannelPlayer(target) : nullptr) {
      const std::string targetName = Plain(member->Nickname());
      const std::string me = OwnId();
      if (info->senderId == me)
        info->message = rt::Format(wrap(UserEmotion->ChatMsg02()), {rt::FormatArg(targetName)});
      else if (target == me)
        info->message = rt::Format(wrap(UserEmotion->ChatMsg03()), {rt::FormatArg(Plain(NickName))});
      else
        info->message =
            rt::Format(wrap(UserEmotion->ChatMsg04()), {rt::FormatArg(Plain(NickName)), rt::FormatArg(targetName)});
    }
  }
  Remember(info);
  UpdateLayoutScroll(info, false, -1);
}

void QmUIWindowGuildChat::ClearChatList() {
  if (QmUILayoutScrollView* list = m_SlotLayout.Get()) list->ClearLayout(true);
  ChatInfolist.clear();
  m_ItemDatas.clear();
  m_ItemDrawDatas.clear();
  mLastMessageChatInfo.reset();
  VerticalGroup.reset();
  if (!notice.empty()) AddChatMessage(GameText(Ref_GameString::Square_Chat_Noti_Desc_Color, rt::FormatArg(notice)));
  if (!GuildChatConnected()) AddChatMessage(GameText(Ref_GameString::Chat_Server_Error));
}

// ---- The list ----

void QmUIWindowGuildChat::InitLayoutScroll(QmUILayoutScrollView& list) {
  list.BeginLayoutScroll(eQmLayoutDir::Vertical, true, nullptr);
  if (list.MainTopSpace() > 0) list.AddSpace(0, list.MainTopSpace());
  VerticalGroup = list.BeginVertical("GuildChat_BeginVertical", eQmLayoutAlign::Center);
  list.EndVertical();
  if (list.MainBottomSpace() > 0) list.AddSpace(0, list.MainBottomSpace());
  list.EndLayoutScroll();
  list.RefreshScrollView(true, false);
  list.ApplyStartPosition();
}

bool QmUIWindowGuildChat::CanScroll() const {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  return list && list->shouldMoveVertically();
}

void QmUIWindowGuildChat::UpdateLayoutScroll(std::shared_ptr<ChatInfo> line, bool bFocusBottom, int insertPosition) {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  if (!list) return;
  if (!VerticalGroup) InitLayoutScroll(*list);
  auto data = std::make_shared<Row>(std::move(line));
  std::shared_ptr<QmUILayoutItem> item = list->AttachItem(VerticalGroup, &typeid(QmUILayoutChatSlot), data, insertPosition);
  if (!item) return;
  m_ItemDatas.push_back(item);
  m_ItemDrawDatas.push_back(data);
  // The earliest added row goes first, wherever it stands on screen.
  while (static_cast<int32_t>(m_ItemDatas.size()) > nChatMaxCount) {
    std::shared_ptr<QmUILayoutItem> oldest = std::move(m_ItemDatas.front());
    m_ItemDatas.pop_front();
    m_ItemDrawDatas.pop_front();
    oldest->Detach();
  }
  // Many lines in one frame refresh and scroll the view once, at the frame's update.
  pendingLayout_ = true;
  pendingPin_ = pendingPin_ || bFocusBottom;
}

void QmUIWindowGuildChat::ApplyPendingLayout() {
  QmUILayoutScrollView* list = m_SlotLayout.Get();
  if (!pendingLayout_ || !list) return;
  pendingLayout_ = false;
  const bool own = std::exchange(pendingPin_, false);
  // A reader who scrolled up stays where they are, unless they wrote the new line.
  if (CanScroll() && !own && Bound().IsShowScrollDownBtn()) return;
  list->RefreshScrollView(true, false);
  if (CanScroll() && !m_ItemDatas.empty()) list->FocusLayoutRect(m_ItemDatas.back(), eQmLayoutAlign::Bottom, 0);
}

void QmUIWindowGuildChat::FocusLayoutRect(int64_t messageId) {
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

void QmUIWindowGuildChat::OnScrollValueChange() {
  rt::ui::UIScrollBar* bar = m_ScrollBar.Get();
  if (m_ItemDatas.size() <= 1 || !bar) return;
  if (!CanScroll()) {
    Bound().SetIsShowScrollDownBtn(false);
    return;
  }
  Bound().SetIsShowScrollDownBtn(bar->value() != 1.0f);
}

void QmUIWindowGuildChat::OnButton_ScrollDonw() {
  if (QmUILayoutScrollView* list = m_SlotLayout.Get(); list && !m_ItemDatas.empty()) {
    list->RefreshScrollView(true, false);
    list->FocusLayoutRect(m_ItemDatas.back(), eQmLayoutAlign::Center, 0);
  }
  Bound().SetIsShowScrollDownBtn(false);
  if (rt::ui::UIScrollBar* bar = m_ScrollBar.Get()) bar->SetValue(1);
}

// ---- Sending ----

bool QmUIWindowGuildChat::IsChat() {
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
  // Presentation only: the chat server keeps its own limit. The end is on the same clock as the
  // check, so the block lasts its length whatever the device's clock says.
  bChatBlock = true;
  fChatBlockEndTime = now + rt::TimeSpan::FromSeconds(fChatBlockDurTime);
  AddChatMessage(GameText(Ref_GameString::Chat_Too_Tired));
  return false;
}

bool QmUIWindowGuildChat::Deliver(const std::string& text) {
  switch (CurrentField()) {
    case FieldType::Square: {
      QmSquareMgr* square = QmSquareMgr::Get();
      if (!square || !square->IsChatServerConnecting) return false;
      square->_SendMessageReq(SendMessageType::Message, text);
      return true;
    }
    case FieldType::Association: {
      QmGuildMgr* guild = QmGuildMgr::Get();
      if (!guild || !guild->IsChatServerConnecting) return false;
      guild->_SendMessageReq(SendMessageType::Message, text);
      return true;
    }
    default: return false;
  }
}

void QmUIWindowGuildChat::ChatSendMessage() {
  rt::ui::UIInput* input = chatInput.Get();
  if (!input) return;
  if (!GuildChatConnected()) AddChatMessage(GameText(Ref_GameString::Chat_Server_Error));
  const std::string text = input->value();
  // The word filter shows its own alert; the text stays for editing.
  if (text.empty() || UIForbiddenWordSeam().Get()(text)) return;
  // A refused send loses its text; one that could not go out keeps it for another try.
  if (!IsChat() || Deliver(text)) input->SetValue("");
}

// ---- Sizes and the keyboard ----

void QmUIWindowGuildChat::OnButton_Max() {
  if (mChatBGSize == eChatBgSize::Normal) mChatBGSize = eChatBgSize::Max;
  else if (mChatBGSize == eChatBgSize::Min) mChatBGSize = eChatBgSize::Normal;
  ChatBgSizeChange();
}

void QmUIWindowGuildChat::OnButton_Min() {
  if (mChatBGSize == eChatBgSize::Max) mChatBGSize = eChatBgSize::Min;
  ChatBgSizeChange();
}

void QmUIWindowGuildChat::OnButton_ChatList() {
  mChatBGSize = eChatBgSize::Min;
  ChatBgSizeChange();
}

void QmUIWindowGuildChat::ChatBgSizeChange() {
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
  const bool showMax = mChatBGSize != eChatBgSize::Max;
  Bound().SetIsShowMaxBtn(showMax);
  SetActive(btnMax, showMax);
  SetActive(btnMini, !showMax);
  // The largest size covers the room's top bar and the guild square's menu.
  QmUIWindow* bars[] = {QmUIMode::WindowRoomTop(), QmUIMode::WindowLoungeMainMenu()};
  for (QmUIWindow* bar : bars) {
    if (!bar) continue;
    if (!showMax) QmUIWindow::CloseWindow(bar);
    else if (!bar->IsShowWindow()) QmUIWindow::ShowWindow(bar);
  }
  const bool scrolledAway = Bound().IsShowScrollDownBtn();
  EventExecuteUpdateInfo();
  OnButton_ScrollDonw();
  Bound().SetIsShowScrollDownBtn(scrolledAway);
  if (QmUIWindowGuildChatEmoji* emoji = Made(eQmWindowType::Guild_Chat_Emoji, &QmUIMode::WindowGuildChatEmoji))
    emoji->ResetLoc();
}

void QmUIWindowGuildChat::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  ApplyPendingLayout();
  if (!IsShowWindow()) return;
  rt::Transform* t = GetTransform();
  const rt::Vector3 p = t->LocalPosition();
  const bool keyboard = chatInput && chatInput->isSelected() && rt::sdk::TouchKeyboard::visible();
  if (keyboard) {
    // The display values are the plaza chat's (one display); without a screen height no lift.
    const int32_t offset =
        QmUIWindowSquareChat::KeyboardOffset(QmUIWindowSquareChat::HeightPixels, QmUIWindowSquareChat::VisibleFrameHeight);
    if (static_cast<int32_t>(p.y) == offset) return;
    nUIAddKeyBoadrHeight = offset;
    t->SetLocalPosition({p.x, static_cast<float>(offset), p.z});
    ChatBgSizeChange();
  } else if (p.y != 0) {
    t->SetLocalPosition({p.x, 0, p.z});
    ChatBgSizeChange();
  }
}

// ---- Buttons ----

void QmUIWindowGuildChat::OnButton_Emoji() {
  QmUIWindow* emoji = QmUIMode::WindowGuildChatEmoji();
  if (!emoji) return;
  if (emoji->IsShowWindow()) QmUIWindow::CloseWindow(emoji);
  else QmUIWindow::ShowWindow(emoji);
}

void QmUIWindowGuildChat::OnButton_KeyBoard() {
  if (rt::ui::UIInput* input = chatInput.Get()) input->SetSelected(true);
}

void QmUIWindowGuildChat::OnButton_SquareChannelInfo() {
  if (GuildChatConnected()) {
    if (QmUIWindow* info = QmUIMode::WindowGuildChannelInfo()) QmUIWindow::ShowWindow(info);
    return;
  }
  if (IsShowWindow()) AddChatMessage(GameText(Ref_GameString::Chat_Server_Error));
}

// ---- Life ----

void QmUIWindowGuildChat::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDGuildChat::Get()));
  mLastMessageChatInfo.reset();
}

void QmUIWindowGuildChat::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  CDGuildChat& chat = Bound();
  chat.SetIsShowMaxBtn(true);
  chat.SetIsShowChatList(true);
  chat.SetIsShowScrollDownBtn(false);
  SetActive(btnMax, true);
  SetActive(btnMini, false);
  if (rt::ui::UIScrollBar* bar = m_ScrollBar.Get()) bar->SetValue(1);
  // The send times start a minute back; a block in force stays.
  fSeanMegTime.fill(Now() - rt::TimeSpan::FromMinutes(1));
  if (const DBC_FieldList* row = DBC_FieldList::GetData(QmGuildMgr::mGuild_ID(), false))
    if (std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get()) hud->SetSquareFieldName(row->Name());
  ChatBgSizeChange();
  rt::Vector3 p = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({p.x, 0, p.z});
}

void QmUIWindowGuildChat::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  rt::Vector3 p = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({p.x, 0, p.z});
}

// ---- The emoji panel ----

void QmUIWindowGuildChatEmoji::ResetLoc() {
  QmUIWindowGuildChat* chat = Made(eQmWindowType::Guild_Chat, &QmUIMode::WindowGuildChat);
  rt::GameObject* anchor = chat ? chat->Emoji.Get() : nullptr;
  if (!anchor) return;
  for (rt::ui::UIWidget* widget : {m_List.Get(), m_Bg.Get()}) {
    if (!widget) continue;
    // Bottom on the anchor, the top its own height above it.
    const int height = widget->height();
    widget->bottomAnchor.Set(anchor->GetTransform(), 0.5f, 0);
    widget->topAnchor.Set(anchor->GetTransform(), 0.5f, height);
    widget->UpdateAnchors();
  }
}
