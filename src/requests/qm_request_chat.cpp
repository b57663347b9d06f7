/*
 * Sends the chat channel requests of the shared spaces and applies their replies. A routine fills
 * a request message, sends it and waits; the Queue methods put such routines on the task queue
 * under a fixed name. SendInSpace gives the reply handler the space the request was made for, so a
 * handler needs no global state to know whom the reply concerns. Successful replies with data go
 * to the manager behind Spaces(), and failures go through FailCommonResponse, except for the chat
 * status and the location sync, which judge failures themselves. The location sync also carries no
 * space and looks at the current field instead.
 */
#include "requests/qm_request_chat.h"

#include "context/character/cd_char.h"
#include "context/character/game_feed_avatar.h"
#include "context/chat/qm_chat_records.h"
#include "context/client_data.h"
#include "context/inventory/cd_perfume.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_crash.h"
#include "network/json/qm_net_function.h"
#include "network/messages/chat_messages.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_social_field.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members.h"

namespace {

bool IsSharedSpace(FieldType space) { return space == FieldType::Square || space == FieldType::Association; }

IQmChatSpaces& Spaces() { return ChatSpacesSeam().Get(); }

std::string CodeName(Ref_CmdResult code) {
  return rt::EnumInfoOf<Ref_CmdResult>().ToString(static_cast<int64_t>(code));
}

// Gives an empty id while the user, its profile or the id itself is not there yet, so callers need
// no null checks of their own.
std::string OwnUserId() {
  CDUser* user = ClientData::MyUser();
  return user && user->Profile ? user->Profile->UserID().value_or("") : std::string();
}
std::string OwnNickname() {
  CDUser* user = ClientData::MyUser();
  return user && user->Profile ? user->Profile->NickName().value_or("") : std::string();
}

// Builds a map with one entry, the player's own user id leading to the given text. The text is
// stored as a string value, so player data that is JSON already travels as JSON text inside the
// JSON message.
proto::JsonObject OwnProperties(std::string value) {
  proto::Dictionary<std::string, OVValue> properties;
  properties.try_emplace(OwnUserId(), OVValue(std::move(value)));
  return properties;
}

// Remembers the space a request was made for as the latest one (readers outside the replies).
void NoteSpace(FieldType space) { SocialRequestState().m_FieldType = space; }

// A plain function pointer, so the static OnRes methods fit but a capturing lambda does not; a
// reply that needs more than the space has to build its own event, as the leave request does.
template <class TRes>
using SpaceHandler = eCommonResponse (*)(Ref_CmdResult, TRes&, FieldType);

// Sends with the space as the reply's pass-through value.
template <class TRes>
rt::RoutineHandle SendInSpace(std::shared_ptr<Req_Orvik> message, FieldType space, SpaceHandler<TRes> handler) {
  // The lambda copies the handler pointer and takes the space from the value sent along with this
  // request. Reading the noted space here instead would mix up replies when requests for two
  // spaces overlap.
  QmOrvikEvent<TRes, FieldType> event = [handler](Ref_CmdResult code, TRes& res, const FieldType& sent,
                                                  const Res_OrvikSubInfo*) { return handler(code, res, sent); };
  return SendSocial<TRes, FieldType>(std::move(message), std::move(event), space);
}

bool Queue(std::string name, rt::Routine routine, bool allowSameName, int childAmount = 0) {
  return QmTask::Get()->Request(QmNamedRoutine{std::move(name), std::move(routine)}, allowSameName, {}, 100,
                                childAmount);
}

}  // namespace

// These names are sent as the type text of an action message, so changing a spelling changes what
// the server receives. The switch has no default, which lets a compiler warn about an enumerator
// without a case; a value outside the enum ends up as "Move".
const char* SendActionTypeName(SendActionType type) {
  switch (type) {
    case SendActionType::Move: return "Move";
    case SendActionType::CheckIn: return "CheckIn";
    case SendActionType::CheckOut: return "CheckOut";
    case SendActionType::Emotion: return "Emotion";
  }
  return "Move";
}

const char* SendMessageTypeName(SendMessageType type) {
  switch (type) {
    case SendMessageType::Message: return "Message";
    case SendMessageType::Emotion: return "Emotion";
    case SendMessageType::Notice: return "Notice";
  }
  return "Message";
}

// Collects the data part by part, and a part of the user that is missing leaves its fields at
// their defaults instead of failing the whole text. The pet id and evolution step are filled only
// when a pet is equipped and can be fetched. The result is built anew on each call, so it shows
// the state at that moment.
std::string QmRequestChat::OwnSquarePlayerData() {
  Square_PlayerData data;
  if (CDUser* user = ClientData::MyUser()) {
    if (user->Char) data.avatar = user->Char->GetGameFeedAvatar();
    if (user->Profile) {
      data.title = user->Profile->Title();
      data.ProfileUrl = user->Profile->MainProfileUrl();
    }
    if (user->LevelInfo) data.level = user->LevelInfo->UserLevel();
    if (user->Perfume) data.PerfumeItems = user->Perfume->GetItemIDList();
    if (user->PetHouse) {
      data.petInfo->isEquip = user->PetHouse->IsEquipPet();
      if (data.petInfo->isEquip) {
        if (std::shared_ptr<CDPet> pet = user->PetHouse->GetEquipPet()) {
          data.petInfo->PetId = pet->PetId;
          data.petInfo->EvolutionLv = pet->PetEvolutionStep();
        }
      }
    }
  }
  // A failed conversion still yields a valid empty JSON object, so the join message has a property
  // value to send.
  return Quenmar::Network::QmNetFunction::ToJson(data).value_or("{}");
}

// ---- Failure responses ----

namespace {
// Shared failure handling of both spaces. The four listed codes are dealt with here and end in
// PassThrough; any other code gives NextExecute. For example, CHANNEL_IS_FULL shows the box and
// passes, while a code without a case does nothing here and returns NextExecute.
eCommonResponse SpaceFailResponse(FieldType space, Ref_CmdResult code, const char* reason) {
  switch (code) {
    case Ref_CmdResult::NOT_JOINED_PLAYER:
      // The server no longer counts the player as in the channel, so the space's manager is asked
      // to join afresh. The crash log entry names the calling method through `reason`, which tells
      // plaza and lounge cases apart.
      Spaces().JoinAgain(space);
      QmUtil::Fabric_Exception("Ref_CmdResult.NOT_JOINED_PLAYER", reason, 3);
      return eCommonResponse::PassThrough;
    case Ref_CmdResult::ALREADY_CHECK_IN_OBJECT:
      // The seam may hold an empty function, and calling an empty std::function throws, so it is
      // tested first.
      if (QmOwnCharacterStand& stand = OwnCharacterStandSeam().Get()) stand();
      return eCommonResponse::PassThrough;
    case Ref_CmdResult::CHANNEL_IS_FULL:
      SocialBox(QmRequestChat::kSuqare01_Not_Enter_UserFull);
      return eCommonResponse::PassThrough;
    case Ref_CmdResult::ALREADY_CHECK_OUT_OBJECT: return eCommonResponse::PassThrough;
    default: return eCommonResponse::NextExecute;
  }
}
}  // namespace

eCommonResponse QmRequestChat::GetSquareFailCommonResponse(Ref_CmdResult cmdResult) {
  return SpaceFailResponse(FieldType::Square, cmdResult, "QmRequest.GetSquareFailCommonResponse");
}

eCommonResponse QmRequestChat::GetGuildFailCommonResponse(Ref_CmdResult cmdResult) {
  return SpaceFailResponse(FieldType::Association, cmdResult, "QmRequest.GetGuildFailCommonResponse");
}

// A failure for a space that is neither Square nor Association is passed without a box, a rejoin
// or a log entry, since no channel manager belongs to it.
eCommonResponse QmRequestChat::FailCommonResponse(FieldType space, Ref_CmdResult cmdResult) {
  if (space == FieldType::Square) return GetSquareFailCommonResponse(cmdResult);
  if (space == FieldType::Association) return GetGuildFailCommonResponse(cmdResult);
  return eCommonResponse::PassThrough;
}

// The replies with nothing to apply: PassThrough on 200, else the failure response of the space.
eCommonResponse QmRequestChat::OnRes_SendActionRes_New(Ref_CmdResult code, SendAction2Res&, FieldType space) {
  return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : FailCommonResponse(space, code);
}

eCommonResponse QmRequestChat::OnRes_SendMessageRes_New(Ref_CmdResult code, SendMessage2Res&, FieldType space) {
  return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : FailCommonResponse(space, code);
}

eCommonResponse QmRequestChat::OnRes_ModifyPlayer2Res(Ref_CmdResult code, ModifyPlayer2Res&, FieldType space) {
  return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : FailCommonResponse(space, code);
}

// ---- Chat status ----

rt::Routine QmRequestChat::_GetChatStatusReq(FieldType fieldType) {
  // Noted before the send, so outside readers see the new space while the reply is still on its
  // way. Messages, history, look changes, channel information and the location sync leave the
  // noted space as it was.
  NoteSpace(fieldType);
  rt::RoutineHandle wait =
      SendInSpace<GetChatStatusRes>(std::make_shared<GetChatStatusReq>(), fieldType, &OnRes_GetChatStatusRes);
  co_await wait;
}

eCommonResponse QmRequestChat::OnRes_GetChatStatusRes(Ref_CmdResult code, GetChatStatusRes& res, FieldType space) {
  // A failed status query leaves the manager's live flag and notice untouched, and it does not go
  // through the space's failure response, so it cannot set off a rejoin.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (IsSharedSpace(space)) Spaces().SetChatServerLive(space, res.isJoinable);
  // The notice is taken for the plaza only, and a reply without one keeps the notice that was set
  // before.
  if (space == FieldType::Square && res.notice) Spaces().SetChatNotice(*res.notice);
  return eCommonResponse::PassThrough;
}

// ---- Location sync ----

rt::Routine QmRequestChat::_SyncLocationReq_new(int64_t channelId, int32_t x, int32_t y) {
  auto req = std::make_shared<SyncLocation2Req>();
  req->channelId = channelId;
  req->locationX = x;
  req->locationY = y;
  // Sent without a space as pass-through value, which is why the handler has to ask for the
  // current field.
  rt::RoutineHandle wait = SendSocial<SyncLocation2Res>(req, &OnRes_SyncLocationRes_new);
  co_await wait;
}

eCommonResponse QmRequestChat::OnRes_SyncLocationRes_new(Ref_CmdResult code, SyncLocation2Res&) {
  if (code == Ref_CmdResult::SUCCESS) return eCommonResponse::PassThrough;
  // The player may have moved on to another field before the reply came. A failure that arrives
  // there no longer matters and is dropped without a log entry.
  if (!IsSharedSpace(SocialFieldSeam().Get().CurFieldType())) return eCommonResponse::PassThrough;
  QmUtil::Fabric_Exception("OnRes_SyncLocationRes_new error", CodeName(code), 3);
  return eCommonResponse::NextExecute;
}

// ---- Join and rejoin ----

namespace {
// Fills the fields that the join and rejoin messages have in common, so TReq can be any request
// type with these members. The nickname and player data are read when the message is built, not
// when the reply arrives.
template <class TReq>
std::shared_ptr<TReq> JoinMessage(int64_t channelId, int32_t locX, int32_t locY) {
  auto req = std::make_shared<TReq>();
  req->channelId = channelId;
  req->locationX = locX;
  req->locationY = locY;
  req->nickname = OwnNickname();
  req->properties = OwnProperties(QmRequestChat::OwnSquarePlayerData());
  return req;
}
}  // namespace

rt::Routine QmRequestChat::_ChannelJoinReq_New(int64_t channelId, int32_t locX, int32_t locY, FieldType fieldType) {
  // The hold is a local of the routine and so lives across the wait below until the routine ends,
  // whichever way the reply turns out.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_ChannelJoinReq);
  auto req = JoinMessage<ChannelJoin2Req>(channelId, locX, locY);
  NoteSpace(fieldType);
  rt::RoutineHandle wait = SendInSpace<ChannelJoin2Res>(req, fieldType, &OnRes_ChannelJoinRes_New);
  co_await wait;
}

eCommonResponse QmRequestChat::OnRes_ChannelJoinRes_New(Ref_CmdResult code, ChannelJoin2Res& res, FieldType space) {
  if (code != Ref_CmdResult::SUCCESS) return FailCommonResponse(space, code);
  // The handler trusts the space sent with the request: a join made for the lounge changes the
  // lounge's channel even if the plaza was noted since.
  if (IsSharedSpace(space)) Spaces().ChangeChannel(space, res);
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestChat::_ChannelReJoinReq_New(int64_t channelId, int32_t locX, int32_t locY, FieldType fieldType) {
  // Uses the same lock as a first join, because both end in a change of channel.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_ChannelJoinReq);
  auto req = JoinMessage<ChannelRejoin2Req>(channelId, locX, locY);
  NoteSpace(fieldType);
  rt::RoutineHandle wait = SendInSpace<ChannelRejoin2Res>(req, fieldType, &OnRes_ChannelReJoinRes_New);
  co_await wait;
}

eCommonResponse QmRequestChat::OnRes_ChannelReJoinRes_New(Ref_CmdResult code, ChannelRejoin2Res& res, FieldType space) {
  if (code != Ref_CmdResult::SUCCESS) return FailCommonResponse(space, code);
  // The rejoin reply is a type of its own, so its fields are copied into a join reply and the
  // manager needs just one ChangeChannel. A field added to both replies must be copied here too,
  // or the manager sees its default after a rejoin.
  ChannelJoin2Res joined;
  joined.channelId = res.channelId;
  joined.messageId = res.messageId;
  joined.playerInfos = res.playerInfos;
  joined.maxChannelMemberSize = res.maxChannelMemberSize;
  joined.channelObject = res.channelObject;
  joined.myLocation = res.myLocation;
  if (IsSharedSpace(space)) Spaces().ChangeChannel(space, joined);
  return eCommonResponse::PassThrough;
}

// ---- Leave ----

rt::Routine QmRequestChat::_ChannelLeaveReq_New(int64_t channelId, bool bNextDovrel, FieldType fieldType) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_ChannelLeaveReq);
  auto req = std::make_shared<ChannelLeave2Req>();
  req->channelId = channelId;
  NoteSpace(fieldType);
  // Without a shared space there is no channel to leave, so nothing is sent. The space has been
  // noted by then, and the routine ends without waiting.
  if (!IsSharedSpace(fieldType)) co_return;
  // The reply handler needs two values from the request, while SendInSpace carries just the space,
  // so both travel together in this record.
  struct Sent {
    bool bNextDovrel;
    FieldType space;
  };
  QmOrvikEvent<ChannelLeave2Res, Sent> event = [](Ref_CmdResult code, ChannelLeave2Res&, const Sent& sent,
                                                  const Res_OrvikSubInfo*) {
    return OnRes_ChannelLeave(code, sent.bNextDovrel, sent.space);
  };
  rt::RoutineHandle wait = SendSocial<ChannelLeave2Res, Sent>(req, std::move(event), Sent{bNextDovrel, fieldType});
  co_await wait;
}

eCommonResponse QmRequestChat::OnRes_ChannelLeave(Ref_CmdResult code, bool bNextDovrel, FieldType space) {
  // A failed leave does not call LeftChannel, so the manager is not told to move on while the
  // server may still count the player in the channel.
  if (code != Ref_CmdResult::SUCCESS) return FailCommonResponse(space, code);
  // Towards a visit (or from the plaza to the lounge) the caller goes on by itself.
  if (bNextDovrel) Spaces().LeftChannel(space);
  return eCommonResponse::PassThrough;
}

// ---- Actions, messages, history, look changes ----

rt::Routine QmRequestChat::_SendActionReq_New(int64_t channelId, QmTileCoord coord, SendActionType type,
                                              std::string objectId, std::string movepath,
                                              std::string targetPlayerId, FieldType fieldType) {
  auto req = std::make_shared<SendAction2Req>();
  req->channelId = channelId;
  req->type = std::string(SendActionTypeName(type));
  // The location is a separate object behind a shared pointer and has to be created before its
  // fields are set. Coordinates and path are sent for every action type, not just for Move.
  req->location = std::make_shared<Location2>();
  req->location->locationX = coord.x;
  req->location->locationY = coord.y;
  req->location->path = movepath;
  // The objectId parameter has two meanings. With CheckIn and "12" the message's objectId becomes
  // "12"; with Emotion and "12" its emotionId becomes "12" and objectId stays unset. For Move both
  // ids given by the caller are ignored.
  if (type == SendActionType::CheckIn || type == SendActionType::CheckOut) req->objectId = objectId;
  if (type == SendActionType::Emotion) {
    req->emotionId = objectId;
    req->targetPlayerId = targetPlayerId;
  }
  NoteSpace(fieldType);
  rt::RoutineHandle wait = SendInSpace<SendAction2Res>(req, fieldType, &OnRes_SendActionRes_New);
  co_await wait;
}

// The text is taken by value, as the routine keeps its parameters in its own frame; a reference
// could outlive the caller's string while the routine waits.
rt::Routine QmRequestChat::_SendMessageReq_New(int64_t channelId, SendMessageType type, std::string message,
                                               FieldType fieldType) {
  auto req = std::make_shared<SendMessage2Req>();
  req->channelId = channelId;
  req->type = std::string(SendMessageTypeName(type));
  req->message = std::move(message);
  rt::RoutineHandle wait = SendInSpace<SendMessage2Res>(req, fieldType, &OnRes_SendMessageRes_New);
  co_await wait;
}

// The two ids go to the server unchanged, without a check of their order here.
rt::Routine QmRequestChat::_GetMessageReq_New(int64_t channelId, int64_t nBeginID, int64_t EndID, FieldType fieldType) {
  auto req = std::make_shared<GetMessages2Req>();
  req->channelId = channelId;
  req->beginMessageId = nBeginID;
  req->endMessageId = EndID;
  rt::RoutineHandle wait = SendInSpace<GetMessages2Res>(req, fieldType, &OnRes_GetMessageRes_New);
  co_await wait;
}

eCommonResponse QmRequestChat::OnRes_GetMessageRes_New(Ref_CmdResult code, GetMessages2Res& res, FieldType space) {
  if (code != Ref_CmdResult::SUCCESS) return FailCommonResponse(space, code);
  // A reply without a list counts as an empty one, so the manager is still called and can treat
  // the fetch as finished.
  if (IsSharedSpace(space)) Spaces().AddMessages(space, res.messges.value_or(std::vector<std::shared_ptr<ChatMessage2>>{}));
  return eCommonResponse::PassThrough;
}

// Unlike a join, which builds the player data itself, this sends the caller's text as the new
// property value, so the caller must have it ready in the same form.
rt::Routine QmRequestChat::_ModifyPlayer2Req(int64_t channelId, QmTileCoord coord, std::string value, FieldType fieldType) {
  auto req = std::make_shared<ModifyPlayer2Req>();
  req->channelId = channelId;
  req->locationX = coord.x;
  req->locationY = coord.y;
  req->nickname = OwnNickname();
  req->properties = OwnProperties(std::move(value));
  rt::RoutineHandle wait = SendInSpace<ModifyPlayer2Res>(req, fieldType, &OnRes_ModifyPlayer2Res);
  co_await wait;
}

// ---- Channel information ----

namespace {
// Common body of the plaza and lounge queries. The space passed in decides whose window shows the
// reply and whose failure response applies.
rt::Routine ChannelInfo(int64_t channelId, FieldType space) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GetChannelInfoReq);
  auto req = std::make_shared<GetChannelInfo2Req>();
  req->channelId = channelId;
  rt::RoutineHandle wait = SendInSpace<GetChannelInfo2Res>(req, space, &QmRequestChat::OnRes_GetChannelInfo);
  co_await wait;
}
}  // namespace

rt::Routine QmRequestChat::_GetChannelInfoReq_New(int64_t channelId) { return ChannelInfo(channelId, FieldType::Square); }
rt::Routine QmRequestChat::_GetGuildChannelInfoReq_New(int64_t channelId) {
  return ChannelInfo(channelId, FieldType::Association);
}

eCommonResponse QmRequestChat::OnRes_GetChannelInfo(Ref_CmdResult code, GetChannelInfo2Res& res, FieldType space) {
  if (code != Ref_CmdResult::SUCCESS) return FailCommonResponse(space, code);
  // Needs no test for a shared space, because ChannelInfo is started with Square or Association
  // and nothing else.
  Spaces().ShowChannelInfo(space, res);
  return eCommonResponse::PassThrough;
}

// ---- Queue entries ----

bool QmRequestChat::QueueSyncLocation(int64_t channelId, int32_t x, int32_t y) {
  return Queue("QmRequest._SyncLocationReq_new", _SyncLocationReq_new(channelId, x, y), true);
}
bool QmRequestChat::QueueSendAction(int64_t channelId, QmTileCoord coord, SendActionType type, std::string objectId,
                                    std::string movepath, std::string targetPlayerId, FieldType fieldType) {
  return Queue("QmRequest._SendActionReq_New",
               _SendActionReq_New(channelId, coord, type, std::move(objectId), std::move(movepath),
                                  std::move(targetPlayerId), fieldType),
               true);
}
bool QmRequestChat::QueueSendMessage(int64_t channelId, SendMessageType type, std::string message, FieldType fieldType) {
  return Queue("QmRequest._SendMessageReq_New", _SendMessageReq_New(channelId, type, std::move(message), fieldType),
               true);
}
bool QmRequestChat::QueueGetMessages(int64_t channelId, int64_t nBeginID, int64_t EndID, FieldType fieldType) {
  return Queue("QmRequest._GetMessageReq_New", _GetMessageReq_New(channelId, nBeginID, EndID, fieldType), true);
}
// Leaves are queued with allowSameName false, unlike the actions and messages above. The child
// amount follows the flag: true gives 10000, false gives 0.
bool QmRequestChat::QueueChannelLeave(int64_t channelId, bool bNextDovrel, FieldType fieldType) {
  return Queue("QmRequest._ChannelLeaveReq_New", _ChannelLeaveReq_New(channelId, bNextDovrel, fieldType), false,
               bNextDovrel ? 10000 : 0);
}
bool QmRequestChat::QueueModifyPlayer(int64_t channelId, QmTileCoord coord, std::string value, FieldType fieldType) {
  return Queue("QmRequest._ModifyPlayer2Req", _ModifyPlayer2Req(channelId, coord, std::move(value), fieldType), false);
}
bool QmRequestChat::QueueGetChannelInfo(int64_t channelId) {
  return Queue("QmRequest._GetChannelInfoReq_New", _GetChannelInfoReq_New(channelId), false);
}
// Has its own task name, so the name rule of the queue does not set a lounge query against a plaza
// query.
bool QmRequestChat::QueueGetGuildChannelInfo(int64_t channelId) {
  return Queue("QmRequest._GetGuildChannelInfoReq_New", _GetGuildChannelInfoReq_New(channelId), false);
}
