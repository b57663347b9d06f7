/*
 * Runs the plaza's own part of a shared space: the entry check, the channel details shown in chat
 * and HUD, and the ways in and out. Joining and the common leave work are done by the base class.
 * Leaving for a visit or the guild square runs as a routine that waits for the chat server's leave
 * reply, then clears the plaza, then enters the next place. When the chat server is not connected,
 * that request is left out and the player is moved directly.
 */
#include "social/qm_square_mgr.h"

#include <charconv>

#include "assets/qm_reset_stage.h"
#include "context/chat/cd_square_chat.h"
#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/hud/cd_hud_display.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/field_rules.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_visit.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"

using Quenmar::GameData::DBC_FieldList;

// Can return null: once making is disallowed, a missing instance is not created again.
QmSquareMgr* QmSquareMgr::Get() {
  if (!m_Instance && m_IsAllowMake) m_Instance = MakeOnNewObject("QmSquareMgr");
  return m_Instance.Get();
}

void QmSquareMgr::ResetForTests() {
  DestroyInstance();
  // Back to its starting value, so an id found under earlier field data is not carried over.
  Square_ID = -1;
}
RT_GLOBAL_RESET(kQmResetStageFeatures, "QmSquareMgr::ResetForTests", &QmSquareMgr::ResetForTests)

int32_t QmSquareMgr::mSquare_ID() {
  return CachedFirstFieldId(Square_ID, static_cast<int32_t>(Quenmar::GameData::Type_FieldType::Square));
}

bool QmSquareMgr::IsSquareEnterCheck(int32_t fieldId) {
  const DBC_FieldList* row = DBC_FieldList::GetData(fieldId, false);
  // An id without a row has no conditions to check and passes.
  if (!row) return true;
  if (!PassesEnterLevel(row->ReqUserLv())) return false;
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  for (int32_t itemId : row->ReqDovrelObjectIdListArray) {
    // One placed object per listed item id is enough, and the first one missing ends the check
    // with a message. With no current field, any listed item refuses entry, while an empty list
    // still passes.
    if (!field || field->GetFieldObjectsByItemId(itemId).empty()) {
      SocialBox(kMsgNotEnterObject);
      return false;
    }
  }
  return true;
}

void QmSquareMgr::SetChatCounts(int32_t userCount) {
  if (CDSquareChat* chat = CDSquareChat::Get()) chat->SetUserCount(userCount);
}

void QmSquareMgr::SetChatChannel(const std::string& channelText, int32_t maxCount) {
  CDSquareChat* chat = CDSquareChat::Get();
  // Set before the test on the text, so a new limit is taken even when no channel text comes with
  // it.
  if (chat) chat->SetChannelMaxCount(maxCount);
  if (channelText.empty()) return;
  if (chat) chat->SetChannelID(channelText);
  if (std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get()) hud->SetChannelID(channelText);
}

void QmSquareMgr::SetHudFlag(bool inSpace) {
  if (std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get()) hud->SetIsSquare(inSpace);
}

void QmSquareMgr::_ChannelLeave(int64_t channel, const std::string& visitUserId, eQmSpaceLeaveAction action) {
  // No leave request can be answered without the chat server, so the move is made at once. For the
  // guild square the plaza is left before the entry request is queued.
  if (!IsChatServerConnecting) {
    if (action == eQmSpaceLeaveAction::GoHome) {
      GoDovrel();
    } else if (action == eQmSpaceLeaveAction::GoAssociation) {
      SquareLeave();
      QmRequestGuild::Queue("QmRequest._RequestEnterGuildLounge", QmRequestGuild::_RequestEnterGuildLounge(false));
    }
    return;
  }
  // Home without a user id queues the leave request, and with one it starts the visit routine.
  // Actions other than these two do nothing.
  if (action == eQmSpaceLeaveAction::GoHome) {
    if (!visitUserId.empty())
      StartRoutine(LeaveToVisit(visitUserId));
    else
      QmRequestChat::QueueChannelLeave(channel, true, FieldType::Square);
  } else if (action == eQmSpaceLeaveAction::GoAssociation) {
    StartRoutine(LeaveToGuild());
  }
}

// The user id is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
rt::Routine QmSquareMgr::LeaveToVisit(std::string visitUserId) {
  rt::Routine leave = QmRequestChat::_ChannelLeaveReq_New(m_CurChannelID, false, FieldType::Square);
  co_await leave;
  // Comes after the leave request, which reads m_CurChannelID, and before the visit, so the plaza
  // is cleared before the next place loads.
  SquareLeave();
  rt::Routine visit = QmRequestVisit::_User_Visit(visitUserId, false, true);
  co_await visit;
}

// Keeps the same order as LeaveToVisit: leave the channel, clear the plaza, then enter the lounge.
rt::Routine QmSquareMgr::LeaveToGuild() {
  rt::Routine leave = QmRequestChat::_ChannelLeaveReq_New(m_CurChannelID, false, FieldType::Square);
  co_await leave;
  SquareLeave();
  rt::Routine enter = QmRequestGuild::_RequestEnterGuildLounge(false);
  co_await enter;
}

bool QmSquareMgr::JoinFromOutside(const std::string& channelText, int64_t ownGuildChannel) {
  int64_t channel = 0;
  auto [end, ec] = std::from_chars(channelText.data(), channelText.data() + channelText.size(), channel);
  // The whole text must be one positive number that fits in 64 bits. "12" passes; "12a" stops
  // early, "-3" is not positive, and an empty or overlong number sets an error.
  if (ec != std::errc() || end != channelText.data() + channelText.size() || channel <= 0) return false;
  // A caller without a guild passes 0, which never matches here because the channel is already
  // above zero.
  if (channel == ownGuildChannel) return false;
  // From inside the plaza the player already passed the entry check.
  _ChannelJoin(channel, FieldWorld().CurFieldType() != FieldType::Square);
  // Says that the text was accepted and the join asked for, not that the join has succeeded.
  return true;
}
