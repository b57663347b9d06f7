#pragma once
// The chat channel requests of the plaza and the guild lounge: the chat status, join, rejoin
// and leave, the location sync, actions, messages and their history, look changes and the
// channel information. Every request carries the space it was made for and its reply is judged
// by that space, so a plaza reply never reaches the lounge's manager while a lounge request is
// also under way. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/commerce/qm_trade_ports.h"
#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct ChannelJoin2Res;
struct ChannelRejoin2Res;
struct ChannelLeave2Res;
struct ChatMessage2;
struct GetChannelInfo2Res;
struct GetChatStatusRes;
struct GetMessages2Res;
struct ModifyPlayer2Res;
struct SendAction2Res;
struct SendMessage2Res;
struct SyncLocation2Res;

// The plaza's and the lounge's managers, as the chat replies reach them. `space` is Square or
// Association; the fallback keeps nothing (no shared space exists yet).
class IQmChatSpaces {
 public:
  virtual ~IQmChatSpaces() = default;
  // The chat server takes joins (the manager then joins a channel instead of entering alone).
  virtual void SetChatServerLive(FieldType space, bool live) = 0;
  // The plaza chat window's notice.
  virtual void SetChatNotice(const std::string& notice) = 0;
  // A joined or rejoined channel: the manager loads the space with the channel's players.
  virtual void ChangeChannel(FieldType space, const ChannelJoin2Res& channel) = 0;
  // A fresh join at once, channel 0, no entry check.
  virtual void JoinAgain(FieldType space) = 0;
  // The channel was left towards the next space: home from the plaza; from the lounge towards
  // the plaza when one was asked for, else home.
  virtual void LeftChannel(FieldType space) = 0;
  // Fetched message history for the space's chat window.
  virtual void AddMessages(FieldType space, const std::vector<std::shared_ptr<ChatMessage2>>& messages) = 0;
  // The channel-info window of the space shows the channel.
  virtual void ShowChannelInfo(FieldType space, const GetChannelInfo2Res& info) = 0;
  // The player's name colour and friend balloon in the shown space follow a relation change.
  virtual void UpdateFriendInfo(FieldType space, const std::string& playerId) = 0;
};
rt::Seam<IQmChatSpaces>& ChatSpacesSeam();

// The player's own character in the shown field starts its standing animation (a check-in the
// server says is already done). The characters' wiring fills it.
using QmOwnCharacterStand = std::function<void()>;
rt::Seam<QmOwnCharacterStand>& OwnCharacterStandSeam();

enum class SendActionType : int32_t { Move = 0, CheckIn = 1, CheckOut = 2, Emotion = 3 };
enum class SendMessageType : int32_t { Message = 0, Emotion = 1, Notice = 2 };
const char* SendActionTypeName(SendActionType type);
const char* SendMessageTypeName(SendMessageType type);

struct QmTileCoord {
  int32_t x = 0;
  int32_t y = 0;
};

class QmRequestChat {
 public:
  // Crash-log names of the channel failures.
  static constexpr int32_t kSuqare01_Not_Enter_UserFull = 7259;

  // ---- Routines (run inside the managers' routines or queued by the entries below) ----
  static rt::Routine _GetChatStatusReq(FieldType fieldType);
  static rt::Routine _SyncLocationReq_new(int64_t channelId, int32_t x, int32_t y);
  static rt::Routine _ChannelJoinReq_New(int64_t channelId, int32_t locX, int32_t locY, FieldType fieldType);
  static rt::Routine _ChannelReJoinReq_New(int64_t channelId, int32_t locX, int32_t locY, FieldType fieldType);
  static rt::Routine _ChannelLeaveReq_New(int64_t channelId, bool bNextDovrel, FieldType fieldType);
  static rt::Routine _SendActionReq_New(int64_t channelId, QmTileCoord coord, SendActionType type,
                                        std::string objectId, std::string movepath,
                                        std::string targetPlayerId, FieldType fieldType);
  static rt::Routine _GetChannelInfoReq_New(int64_t channelId);
  static rt::Routine _GetGuildChannelInfoReq_New(int64_t channelId);
  static rt::Routine _SendMessageReq_New(int64_t channelId, SendMessageType type, std::string message,
                                         FieldType fieldType);
  static rt::Routine _GetMessageReq_New(int64_t channelId, int64_t nBeginID, int64_t EndID, FieldType fieldType);
  static rt::Routine _ModifyPlayer2Req(int64_t channelId, QmTileCoord coord, std::string value, FieldType fieldType);

  // ---- Queue entries: the traffic that may pile up goes with allowSameName true; a leave
  // towards another field gives its follow-up loading steps childAmount 10000. ----
  static bool QueueSyncLocation(int64_t channelId, int32_t x, int32_t y);
  static bool QueueSendAction(int64_t channelId, QmTileCoord coord, SendActionType type, std::string objectId,
                              std::string movepath, std::string targetPlayerId, FieldType fieldType);
  static bool QueueSendMessage(int64_t channelId, SendMessageType type, std::string message, FieldType fieldType);
  static bool QueueGetMessages(int64_t channelId, int64_t nBeginID, int64_t EndID, FieldType fieldType);
  static bool QueueChannelLeave(int64_t channelId, bool bNextDovrel, FieldType fieldType);
  static bool QueueModifyPlayer(int64_t channelId, QmTileCoord coord, std::string value, FieldType fieldType);
  static bool QueueGetChannelInfo(int64_t channelId);
  static bool QueueGetGuildChannelInfo(int64_t channelId);

  // The JSON text of the player's Square_PlayerData: look, title, level, main picture, perfumes
  // and the equipped pet.
  static std::string OwnSquarePlayerData();

  // ---- Replies; `space` is the space the request was made for ----
  static eCommonResponse GetSquareFailCommonResponse(Ref_CmdResult cmdResult);
  static eCommonResponse GetGuildFailCommonResponse(Ref_CmdResult cmdResult);
  // The failure response of the space; PassThrough for any other space.
  static eCommonResponse FailCommonResponse(FieldType space, Ref_CmdResult cmdResult);
  static eCommonResponse OnRes_GetChatStatusRes(Ref_CmdResult code, GetChatStatusRes& res, FieldType space);
  static eCommonResponse OnRes_SyncLocationRes_new(Ref_CmdResult code, SyncLocation2Res& res);
  static eCommonResponse OnRes_ChannelJoinRes_New(Ref_CmdResult code, ChannelJoin2Res& res, FieldType space);
  static eCommonResponse OnRes_ChannelReJoinRes_New(Ref_CmdResult code, ChannelRejoin2Res& res, FieldType space);
  static eCommonResponse OnRes_ChannelLeave(Ref_CmdResult code, bool bNextDovrel, FieldType space);
  static eCommonResponse OnRes_GetMessageRes_New(Ref_CmdResult code, GetMessages2Res& res, FieldType space);
  static eCommonResponse OnRes_SendActionRes_New(Ref_CmdResult code, SendAction2Res& res, FieldType space);
  static eCommonResponse OnRes_SendMessageRes_New(Ref_CmdResult code, SendMessage2Res& res, FieldType space);
  static eCommonResponse OnRes_ModifyPlayer2Res(Ref_CmdResult code, ModifyPlayer2Res& res, FieldType space);
  static eCommonResponse OnRes_GetChannelInfo(Ref_CmdResult code, GetChannelInfo2Res& res, FieldType space);
};
