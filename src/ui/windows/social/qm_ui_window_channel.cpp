/*
 * Runs two plaza windows, one that shows the current chat channel and one that changes it. The
 * information window requests the channel's data as it opens; the reply arrives through
 * PlazaInfoAsk, updates the shared channel info and the square manager's players, and only then is
 * the row list rebuilt from those players. The change window reads a typed number, asks the square
 * manager to join that channel and closes both windows.
 */
#include "ui/windows/social/qm_ui_window_channel.h"

#include <charconv>
#include <string>

#include "context/chat/cd_square_chat.h"
#include "context/social/cd_friend.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/chat_messages.h"
#include "requests/qm_request_chat.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_input.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_friend_visit_slot.h"
#include "ui/windows/social/qm_ui_window_popup_friend_profile.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIWindowChannelInfo, QmUIWindow, RT_FIELD(m_SlotLayout))
QM_UI_WINDOW_REGISTER(WindowChannelInfo, Channel_Popup_info, QmUIWindowChannelInfo)
RT_RECORD(QmUIWindowChannelChange, QmUIWindow, RT_FIELD(ChannelInput))
QM_UI_WINDOW_REGISTER(WindowChannelChange, Channel_Popup_change, QmUIWindowChannelChange)

#define QM_UI_CHANNEL_INFO_METHODS(X) X(OnButton_Timeline) X(OnButton_Close_Window)
RT_MESSAGE_NAMES(QmUIChannelInfoMessages, QM_UI_CHANNEL_INFO_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_CHANNEL_INFO_METHODS)
#define QM_UI_CHANNEL_CHANGE_METHODS(X) X(OnClick_ChannelChange) X(OnButton_Close_Window)
RT_MESSAGE_NAMES(QmUIChannelChangeMessages, QM_UI_CHANNEL_CHANGE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_CHANNEL_CHANGE_METHODS)

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;

namespace {

// ShowAction is tested as well, so a popup in that state is closed even while IsShowWindow is
// false.
void CloseFriendProfile() {
  QmUIWindowPopupFriendProfile* profile = QmUIWindowPopupFriendProfile::Get();
  if (profile && (profile->IsShowWindow() || profile->CurUIState() == QmUIWindow::UIState::ShowAction))
    QmUIWindow::CloseWindow(profile);
}

}  // namespace

QmUIWindowChannelInfo::QmUIWindowChannelInfo() {
  RT_MESSAGE_METHODS(QmUIChannelInfoMessages, QM_UI_CHANNEL_INFO_METHODS);
  // Connected from construction, so a reply that comes while the window is hidden still updates
  // the channel info and the rows.
  infoAsked_ = CDChannelInfo::PlazaInfoAsk().OnAsked().Connect(
      [this](const GetChannelInfo2Res& info) { SetChannelInfo_New(info); });
}

QmUIWindowChannelInfo* QmUIWindowChannelInfo::Get() { return QmUIMode::WindowChannelInfo(); }

void QmUIWindowChannelInfo::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // This shared_ptr shares an empty owner, so it points at the channel info without owning it and
  // never deletes it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDChannelInfo::Get()));
  if (m_SlotLayout) m_SlotLayout->InitBasePrefab(true);
}

void QmUIWindowChannelInfo::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  CloseFriendProfile();
  QmSquareMgr* square = QmSquareMgr::Get();
  // Nothing is asked without a connection; OnShowAfter then closes the window.
  if (square && square->IsChatServerConnecting) QmRequestChat::QueueGetChannelInfo(square->m_CurChannelID);
}

void QmUIWindowChannelInfo::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // Without the chat connection there is nothing to show.
  QmSquareMgr* square = QmSquareMgr::Get();
  if (!square || !square->IsChatServerConnecting) CloseWindow();
}

void QmUIWindowChannelInfo::SetChannelInfo_New(const GetChannelInfo2Res& res) {
  CDChannelInfo* info = CDChannelInfo::Get();
  info->SetChannelID(res.channelId);
  info->SetPlayerCount(res.playerInfos ? static_cast<int32_t>(res.playerInfos->size()) : 0);
  info->SetPlayerMaxCount(res.maxChannelMemberSize);
  // The manager's players must be updated before RebuildList, which reads them and not the reply.
  if (QmSquareMgr* square = QmSquareMgr::Get()) square->UpdateChannelPlayers_New(res);
  RebuildList();
}

// Of ten players in the channel, with the player and two blocked ones among them, seven get a row.
// The head count taken from the reply still says ten.
void QmUIWindowChannelInfo::RebuildList() {
  m_ItemDatas.clear();
  QmSquareMgr* square = QmSquareMgr::Get();
  CDFriend* friends = CDFriend::Get();
  if (square)
    for (const auto& [id, member] : square->Players()) {
      if (!member || member->bMyChar) continue;
      if (friends && friends->IsBlockOrvikFriend(member->PlayerId())) continue;
      QmChannelPlayerView<Square_PlayerData> view{member->PlayerId(), member->Nickname(), member->PlayerData};
      m_ItemDatas.push_back(std::make_shared<QmUILayoutFriendVisitSlot::FriendSlotData>(std::move(view)));
    }
  if (!m_SlotLayout) return;
  m_SlotLayout->ClearLayout(false);
  m_SlotLayout->AutoSettingLayout(false, static_cast<int>(m_ItemDatas.size()), &m_ItemDatas);
}

// The channel number comes from CDChannelInfo, which SetChannelInfo_New fills from the reply.
void QmUIWindowChannelInfo::OnButton_Timeline() {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite())
    write->SetGameFeedWrite_Square_Orvik(CDChannelInfo::Get()->ChannelID());
}

void QmUIWindowChannelInfo::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  m_ItemDatas.clear();
  if (m_SlotLayout) m_SlotLayout->ClearLayout(false);
}

QmUIWindowChannelChange::QmUIWindowChannelChange() {
  RT_MESSAGE_METHODS(QmUIChannelChangeMessages, QM_UI_CHANNEL_CHANGE_METHODS);
}

QmUIWindowChannelChange* QmUIWindowChannelChange::Get() { return QmUIMode::WindowChannelChange(); }

std::optional<int64_t> QmUIWindowChannelChange::ReadChannel(std::string_view text) {
  // from_chars takes no leading spaces or plus sign: "7" and "007" give 7, while "7a", "+7" and ""
  // are refused, as are "0" and "10000000" by the range.
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > kMaxChannel) return std::nullopt;
  return value;
}

void QmUIWindowChannelChange::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  QmSquareMgr* square = QmSquareMgr::Get();
  // Without a square manager the field shows 0, which ReadChannel refuses.
  if (rt::ui::UIInput* input = ChannelInput.Get()) input->SetValue(std::to_string(square ? square->m_CurChannelID : 0));
}

void QmUIWindowChannelChange::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  if (rt::ui::UIInput* input = ChannelInput.Get()) input->SetSelected(true);
}

void QmUIWindowChannelChange::OnClick_ChannelChange() {
  rt::ui::UIInput* input = ChannelInput.Get();
  QmSquareMgr* square = QmSquareMgr::Get();
  if (!input || !square) return;
  const std::optional<int64_t> channel = ReadChannel(input->value());
  // A number that cannot be read leaves the window open with the text as typed.
  if (!channel) return;
  if (*channel == square->m_CurChannelID) {
    QmString::MsgBox(Ref_MessageBox::Square01_SameChannelNum);
    return;
  }
  square->_ChannelJoin(*channel, false);
  CloseWindow();
  // The information window, if shown, was opened for the channel being left, so it closes too.
  if (QmUIWindowChannelInfo* info = QmUIWindowChannelInfo::Get(); info && info->IsShowWindow()) QmUIWindow::CloseWindow(info);
}
