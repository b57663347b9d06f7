/*
 * Declares the data that chat channels exchange: shared records, the push with its events, and the
 * request and response pairs. Events arrive in two steps: ChatCsm, or the reply to
 * GetMessages2Req, brings a list of ChatMessage2 entries, then ChatEventClassOf names the class
 * for the JSON text inside each entry. The event classes share Common2Csm, which holds the message
 * id, channel, sender and time. The classes hold data and leave reading and writing to the
 * descriptions in the .cpp, so a member changed here must be changed there too.
 */
#pragma once
// Messages of the chat channels (the plaza and the guild lounge): joining, leaving, moves,
// actions and texts, and the chat push whose entries each carry one event as JSON text.

#include <cstdint>
#include <string>

#include "network/messages/catalogue_pattern.h"

// ---- Records ----

// clang-format off
#define CHAT_MESSAGE2_MESSAGE_TYPE_MEMBERS(X)                                          \
  X(Move, 0) X(Join, 1) X(Leave, 2) X(Message, 3) X(PlayerNotice, 4) X(Emotion, 5) \
  X(CheckIn, 6) X(CheckOut, 7) X(ModifyPlayer, 8)
// clang-format on

// One chat event: its kind and its body as JSON text of the kind's event class.
struct ChatMessage2 {
  QM_RECORD(ChatMessage2);
  // A new kind needs an entry in the list macro, an event class and a case in ChatEventClassOf;
  // without the case its entries are ignored.
  RT_NESTED_ENUM(MessageType, int32_t, CHAT_MESSAGE2_MESSAGE_TYPE_MEMBERS);
  // Starts at value 0, which is Move, so an entry whose type was never filled looks like a move.
  MessageType type{};
  // Text inside the entry, not a nested object: it needs a second parse, after type has picked the
  // class.
  proto::String jsonCsm;
};

struct Location {
  QM_RECORD(Location);
  int32_t locationX = 0;
  int32_t locationY = 0;
  proto::String path;
};

// Same fields as Location but an unrelated type, so the two cannot be assigned to each other. The
// events, requests and responses below use this one; Location serves as the base of
// PlayerLocation.
struct Location2 {
  QM_RECORD(Location2);
  int32_t locationX = 0;
  int32_t locationY = 0;
  proto::String path;
};

struct PlayerSessionInfo {
  QM_RECORD(PlayerSessionInfo);
  proto::String playerId;
  int64_t channelId = 0;
  proto::String sessionId;
  proto::String sessionAddress;
};

// Repeats the fields of PlayerSessionInfo instead of deriving from it, so a change to one does not
// reach the other.
struct PlayerSessionInfo2 {
  QM_RECORD(PlayerSessionInfo2);
  proto::String playerId;
  int64_t channelId = 0;
  proto::String sessionId;
  proto::String sessionAddress;
  int64_t modifyTime = 0;
};

struct PlayerInfo : PlayerSessionInfo {
  QM_RECORD(PlayerInfo);
  proto::String nickname;
  proto::JsonObject properties;
  int64_t joinTime = 0;
};

// Maps nine fields in all: five from PlayerSessionInfo2 and four of its own.
struct PlayerInfo2 : PlayerSessionInfo2 {
  QM_RECORD(PlayerInfo2);
  proto::String nickname;
  proto::JsonObject properties;
  int64_t joinTime = 0;
  // Null until filled, so check it before reading coordinates.
  proto::Obj<Location2> location;
};

struct PlayerLocation : Location {
  QM_RECORD(PlayerLocation);
  proto::String playerId;
  proto::String serverIp;
};

// ---- The chat push and its events ----

struct ChatCsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(ChatCsm);
  // One push can carry several events of different kinds, so each entry is resolved by its own
  // type.
  proto::List<proto::Obj<ChatMessage2>> messages;
};

// The common part of every chat event.
struct Common2Csm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(Common2Csm);
  int64_t messageId = 0;
  int64_t channelId = 0;
  proto::String senderId;
  int64_t sendTime = 0;
};

// Carries the whole player record, while Leave2Csm brings just an id.
struct Join2Csm : Common2Csm {
  QM_PUSH(Join2Csm);
  proto::Obj<PlayerInfo2> player;
};

struct Leave2Csm : Common2Csm {
  QM_PUSH(Leave2Csm);
  // A separate field from the inherited senderId; read this one to learn who left.
  proto::String leavePlayerId;
};

struct Move2Csm : Common2Csm {
  QM_PUSH(Move2Csm);
  proto::Obj<Location2> location;
};

struct Message2Csm : Common2Csm {
  QM_PUSH(Message2Csm);
  proto::String message;
};

struct PlayerNotice2Csm : Common2Csm {
  QM_PUSH(PlayerNotice2Csm);
  bool toast = false;
  proto::String message;
};

struct Emotion2Csm : Common2Csm {
  QM_PUSH(Emotion2Csm);
  proto::String emotionId;
  proto::String targetPlayerId;
};

struct CheckIn2Csm : Common2Csm {
  QM_PUSH(CheckIn2Csm);
  proto::String objectId;
};

struct CheckOut2Csm : Common2Csm {
  QM_PUSH(CheckOut2Csm);
  proto::String objectId;
};

// Same shape as Join2Csm; the class alone separates a changed player from a new one.
struct ModifyPlayer2Csm : Common2Csm {
  QM_PUSH(ModifyPlayer2Csm);
  proto::Obj<PlayerInfo2> player;
};

// The event class that a chat entry of this kind carries in its jsonCsm; null for a kind outside
// the table (such an entry is ignored).
const rt::TypeInfo* ChatEventClassOf(ChatMessage2::MessageType type);

// ---- Requests and responses ----

struct ChannelJoin2Req : Req_Orvik {
  // The macro also overrides Url() with this literal. The returned string_view stays valid because
  // a literal lives as long as the program.
  QM_REQUEST(ChannelJoin2Req, "dovrel_chat2://v1/chat/channel/join");
  int64_t channelId = 0;
  int32_t locationX = 0;
  int32_t locationY = 0;
  proto::String nickname;
  proto::JsonObject properties;
};

// ChannelRejoin2Res and GetChannelInfo2Res declare the same six fields separately, so a change to
// the channel state has to be made in all three and in their descriptions.
struct ChannelJoin2Res : Res_Orvik {
  QM_RESPONSE(ChannelJoin2Res);
  int64_t channelId = 0;
  int64_t messageId = 0;
  proto::List<proto::Obj<PlayerInfo2>> playerInfos;
  int32_t maxChannelMemberSize = 0;
  // Values are plain text, unlike the properties of a player, which are a JSON object.
  proto::Map<std::string, proto::String> channelObject;
  proto::Obj<Location2> myLocation;
};

struct ChannelLeave2Req : Req_Orvik {
  QM_REQUEST(ChannelLeave2Req, "dovrel_chat2://v1/chat/channel/leave");
  int64_t channelId = 0;
};

struct ChannelLeave2Res : Res_Orvik {
  QM_RESPONSE(ChannelLeave2Res);
};

// Has the same fields as ChannelJoin2Req; the endpoint makes the difference.
struct ChannelRejoin2Req : Req_Orvik {
  QM_REQUEST(ChannelRejoin2Req, "dovrel_chat2://v1/chat/channel/rejoin");
  int64_t channelId = 0;
  int32_t locationX = 0;
  int32_t locationY = 0;
  proto::String nickname;
  proto::JsonObject properties;
};

struct ChannelRejoin2Res : Res_Orvik {
  QM_RESPONSE(ChannelRejoin2Res);
  int64_t channelId = 0;
  int64_t messageId = 0;
  proto::List<proto::Obj<PlayerInfo2>> playerInfos;
  int32_t maxChannelMemberSize = 0;
  proto::Map<std::string, proto::String> channelObject;
  proto::Obj<Location2> myLocation;
};

struct GetChannelInfo2Req : Req_Orvik {
  QM_REQUEST(GetChannelInfo2Req, "dovrel_chat2://v1/chat/get/channelInfo");
  int64_t channelId = 0;
};

struct GetChannelInfo2Res : Res_Orvik {
  QM_RESPONSE(GetChannelInfo2Res);
  int64_t channelId = 0;
  int64_t messageId = 0;
  proto::List<proto::Obj<PlayerInfo2>> playerInfos;
  int32_t maxChannelMemberSize = 0;
  proto::Map<std::string, proto::String> channelObject;
  proto::Obj<Location2> myLocation;
};

struct GetMessages2Req : Req_Orvik {
  QM_REQUEST(GetMessages2Req, "dovrel_chat2://v1/chat/get/messages");
  // Both message ids start at 0, so the sender has to set the two ends of the span.
  int64_t channelId = 0;
  int64_t beginMessageId = 0;
  int64_t endMessageId = 0;
};

struct GetMessages2Res : Res_Orvik {
  QM_RESPONSE(GetMessages2Res);
  // The member name is the wire key letter for letter, so this spelling has to stay, here and in
  // RT_FIELD.
  proto::List<proto::Obj<ChatMessage2>> messges;
};

struct ModifyPlayer2Req : Req_Orvik {
  QM_REQUEST(ModifyPlayer2Req, "dovrel_chat2://v1/chat/player/modifyPlayer");
  int64_t channelId = 0;
  // An unset coordinate holds 0 and cannot be told from a real position of 0, so fill in both even
  // when another detail of the player changes.
  int32_t locationX = 0;
  int32_t locationY = 0;
  proto::String nickname;
  proto::JsonObject properties;
};

struct ModifyPlayer2Res : Res_Orvik {
  QM_RESPONSE(ModifyPlayer2Res);
};

struct SyncLocation2Req : Req_Orvik {
  QM_REQUEST(SyncLocation2Req, "dovrel_chat2://v1/chat/player/syncLocation");
  int64_t channelId = 0;
  int32_t locationX = 0;
  int32_t locationY = 0;
};

struct SyncLocation2Res : Res_Orvik {
  QM_RESPONSE(SyncLocation2Res);
};

struct SendAction2Req : Req_Orvik {
  QM_REQUEST(SendAction2Req, "dovrel_chat2://v1/chat/send/action");
  int64_t channelId = 0;
  // Text, not ChatMessage2::MessageType, so the compiler does not check it against the event
  // kinds.
  proto::String type;
  // One request serves several actions. The fields match those of the events: location in
  // Move2Csm, objectId in CheckIn2Csm and CheckOut2Csm, emotionId and targetPlayerId in
  // Emotion2Csm. Those an action does not use keep their starting values.
  proto::Obj<Location2> location;
  proto::String objectId;
  proto::String emotionId;
  proto::String targetPlayerId;
};

struct SendAction2Res : Res_Orvik {
  QM_RESPONSE(SendAction2Res);
};

struct SendMessage2Req : Req_Orvik {
  QM_REQUEST(SendMessage2Req, "dovrel_chat2://v1/chat/send/message");
  int64_t channelId = 0;
  proto::String type;
  proto::String message;
};

struct SendMessage2Res : Res_Orvik {
  QM_RESPONSE(SendMessage2Res);
  // The reply to a sent text returns a message id, while SendAction2Res returns no field of its
  // own.
  int64_t messageId = 0;
};
