/*
 * Fills the guild square's member list from a channel-information reply. Showing the window queues
 * the request for the current channel, or closes the window at once when the chat connection is
 * down. The reply comes back through the signal connected in the constructor; it writes the counts
 * into the CDGuildChannelInfo context, updates the guild manager's players and rebuilds the rows
 * from them. Hiding drops the rows, so the next showing depends on a new reply.
 */
#include "ui/windows/guild/qm_ui_window_guild_channel_info.h"

#include "context/chat/cd_square_chat.h"

#include "context/guild/cd_guild_chat.h"
#include "context/hud/cd_hud_display.h"
#include "network/messages/chat_messages.h"
#include "requests/qm_request_chat.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "social/qm_guild_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guild_visit_slot.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIGuildChannelInfo, QmUIWindow, RT_FIELD(m_SlotLayout))
QM_UI_WINDOW_REGISTER(WindowGuildChannelInfo, Guild_Chat_Channel_Info, QmUIGuildChannelInfo)
RT_RECORD(QmUIGuildCheckinResult, QmUIWindow)
RT_COMPONENT(QmUIGuildCheckinResult)

#define QM_UI_GUILD_CHANNEL_INFO_METHODS(X) X(OnButton_Timeline) X(OnButton_Close_Window)
RT_MESSAGE_NAMES(QmUIGuildChannelInfoMessages, QM_UI_GUILD_CHANNEL_INFO_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_CHANNEL_INFO_METHODS)

QmUIGuildChannelInfo::QmUIGuildChannelInfo() {
  RT_MESSAGE_METHODS(QmUIGuildChannelInfoMessages, QM_UI_GUILD_CHANNEL_INFO_METHODS);
  infoAsked_ = CDChannelInfo::GuildSquareInfoAsk().OnAsked().Connect(
      [this](const GetChannelInfo2Res& info) { SetChannelInfo_New(info); });
}

void QmUIGuildChannelInfo::OnAwakeUI() {
  // The shared pointer has an empty owner and only carries the address, so letting go of the
  // context never deletes the CDGuildChannelInfo instance.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDGuildChannelInfo::Get()));
  if (m_SlotLayout) m_SlotLayout->InitBasePrefab(true);
}

void QmUIGuildChannelInfo::OnShowAfter() {
  QmGuildMgr* guild = QmGuildMgr::Get();
  if (!guild || !guild->IsChatServerConnecting) {
    QmUIWindow::CloseWindow(this);
    return;
  }
  QmRequestChat::QueueGetGuildChannelInfo(guild->m_CurChannelID);
}

void QmUIGuildChannelInfo::SetChannelInfo_New(const GetChannelInfo2Res& res) {
  CDGuildChannelInfo* info = CDGuildChannelInfo::Get();
  info->SetChannelGuildID(res.channelId);
  // A reply without a player list counts as 0 players. This count includes the player, while the
  // rows below do not.
  info->SetPlayerGuildCount(res.playerInfos ? static_cast<int32_t>(res.playerInfos->size()) : 0);
  info->SetPlayerGuildMaxCount(res.maxChannelMemberSize);
  QmGuildMgr* guild = QmGuildMgr::Get();
  if (!guild) return;
  // Must run before the loop below, because the rows are built from the manager's players and not
  // from the reply itself.
  guild->UpdateChannelPlayers_New(res);
  m_ItemDatas.clear();
  for (const auto& [id, member] : guild->Players()) {
    (void)id;
    // The player's own character gets no row: with five players held, one of them the player, four
    // rows are made.
    if (!member || member->bMyChar) continue;
    QmChannelPlayerView<Guild_PlayerData> view{member->PlayerId(), member->Nickname(), member->PlayerData};
    m_ItemDatas.push_back(std::make_shared<QmUILayoutGuildVisitSlot::GuildSlotData>(std::move(view)));
  }
  if (!m_SlotLayout) return;
  m_SlotLayout->ClearLayout(false);
  m_SlotLayout->AutoSettingLayout(false, static_cast<int>(m_ItemDatas.size()), &m_ItemDatas);
}

void QmUIGuildChannelInfo::OnButton_Timeline() {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite())
    write->SetGameFeedWrite_Square_Orvik(CDGuildChannelInfo::Get()->ChannelGuildID());
}

void QmUIGuildChannelInfo::OnButton_Close_Window() { QmUIWindow::CloseWindow(this); }

void QmUIGuildChannelInfo::OnHideAfter() {
  m_ItemDatas.clear();
  if (m_SlotLayout) m_SlotLayout->ClearLayout(false);
}

void QmUIGuildCheckinResult::OnHideActionStart() { CDHudDisplay::SettingEnd(); }
