/*
 * Builds the runtime descriptions of the chat classes and maps each kind of chat entry to the
 * class of its event. The descriptions list the fields by which the shared mapping code reads,
 * writes, copies and compares these classes. An incoming ChatCsm holds ChatMessage2 entries; the
 * kind of an entry goes through ChatEventClassOf, and the class it yields tells how the entry's
 * jsonCsm text is to be read. Fields of a base class come in through the base named in RT_RECORD,
 * so the events list just what they add to Common2Csm.
 */
#include "network/messages/chat_messages.h"

#include "runtime/base/members.h"

using Quenmar::Network::Gsm_Orvik;

// Takes the same list macro as RT_NESTED_ENUM in the header, so names and values cannot drift
// apart: X(PlayerNotice, 4) yields both the enumerator and its name. The descriptions below must
// follow the members of each class in the same order, because a member with no RT_FIELD is left
// out of mapping, copy and compare.
RT_ENUM_NAMES(ChatMessage2::MessageType, CHAT_MESSAGE2_MESSAGE_TYPE_MEMBERS)

RT_ROOT_RECORD(ChatMessage2, RT_FIELD(type), RT_FIELD(jsonCsm))
RT_ROOT_RECORD(Location, RT_FIELD(locationX), RT_FIELD(locationY), RT_FIELD(path))
RT_ROOT_RECORD(Location2, RT_FIELD(locationX), RT_FIELD(locationY), RT_FIELD(path))
RT_ROOT_RECORD(PlayerSessionInfo, RT_FIELD(playerId), RT_FIELD(channelId), RT_FIELD(sessionId),
               RT_FIELD(sessionAddress))
RT_ROOT_RECORD(PlayerSessionInfo2, RT_FIELD(playerId), RT_FIELD(channelId), RT_FIELD(sessionId),
               RT_FIELD(sessionAddress), RT_FIELD(modifyTime))
RT_RECORD(PlayerInfo, PlayerSessionInfo, RT_FIELD(nickname), RT_FIELD(properties),
          RT_FIELD(joinTime))
RT_RECORD(PlayerInfo2, PlayerSessionInfo2, RT_FIELD(nickname), RT_FIELD(properties),
          RT_FIELD(joinTime), RT_FIELD(location))
RT_RECORD(PlayerLocation, Location, RT_FIELD(playerId), RT_FIELD(serverIp))

RT_RECORD(ChatCsm, Gsm_Orvik, RT_FIELD(messages))
RT_RECORD(Common2Csm, Gsm_Orvik, RT_FIELD(messageId), RT_FIELD(channelId), RT_FIELD(senderId),
          RT_FIELD(sendTime))
RT_RECORD(Join2Csm, Common2Csm, RT_FIELD(player))
RT_RECORD(Leave2Csm, Common2Csm, RT_FIELD(leavePlayerId))
RT_RECORD(Move2Csm, Common2Csm, RT_FIELD(location))
RT_RECORD(Message2Csm, Common2Csm, RT_FIELD(message))
RT_RECORD(PlayerNotice2Csm, Common2Csm, RT_FIELD(toast), RT_FIELD(message))
RT_RECORD(Emotion2Csm, Common2Csm, RT_FIELD(emotionId), RT_FIELD(targetPlayerId))
RT_RECORD(CheckIn2Csm, Common2Csm, RT_FIELD(objectId))
RT_RECORD(CheckOut2Csm, Common2Csm, RT_FIELD(objectId))
RT_RECORD(ModifyPlayer2Csm, Common2Csm, RT_FIELD(player))

const rt::TypeInfo* ChatEventClassOf(ChatMessage2::MessageType type) {
  using T = ChatMessage2::MessageType;
  // There is no default case, so compilers that check enum switches can report a kind added to the
  // list macro without a case here.
  switch (type) {
    case T::Move:
      // Returns the address of the class description and creates no event; the caller makes the
      // instance and does not own the description.
      return &rt::TypeOf<Move2Csm>();
    case T::Join:
      return &rt::TypeOf<Join2Csm>();
    case T::Leave:
      return &rt::TypeOf<Leave2Csm>();
    case T::Message:
      return &rt::TypeOf<Message2Csm>();
    case T::PlayerNotice:
      return &rt::TypeOf<PlayerNotice2Csm>();
    case T::Emotion:
      return &rt::TypeOf<Emotion2Csm>();
    case T::CheckIn:
      // CheckIn and CheckOut events have the same fields, so the class chosen here is what still
      // tells them apart once the entry's kind is gone.
      return &rt::TypeOf<CheckIn2Csm>();
    case T::CheckOut:
      return &rt::TypeOf<CheckOut2Csm>();
    case T::ModifyPlayer:
      return &rt::TypeOf<ModifyPlayer2Csm>();
  }
  // Reached when the number matches no enumerator. The enum rests on int32_t, so a value such as
  // 9, one past ModifyPlayer, can be held and ends here.
  return nullptr;
}

// A response described with its base alone, such as ChannelLeave2Res, adds nothing to the common
// reply fields. It still needs its line, since RT_RECORD also registers the class by name.
RT_RECORD(ChannelJoin2Req, Req_Orvik, RT_FIELD(channelId), RT_FIELD(locationX), RT_FIELD(locationY),
          RT_FIELD(nickname), RT_FIELD(properties))
RT_RECORD(ChannelJoin2Res, Res_Orvik, RT_FIELD(channelId), RT_FIELD(messageId),
          RT_FIELD(playerInfos), RT_FIELD(maxChannelMemberSize), RT_FIELD(channelObject),
          RT_FIELD(myLocation))
RT_RECORD(ChannelLeave2Req, Req_Orvik, RT_FIELD(channelId))
RT_RECORD(ChannelLeave2Res, Res_Orvik)
RT_RECORD(ChannelRejoin2Req, Req_Orvik, RT_FIELD(channelId), RT_FIELD(locationX),
          RT_FIELD(locationY), RT_FIELD(nickname), RT_FIELD(properties))
RT_RECORD(ChannelRejoin2Res, Res_Orvik, RT_FIELD(channelId), RT_FIELD(messageId),
          RT_FIELD(playerInfos), RT_FIELD(maxChannelMemberSize), RT_FIELD(channelObject),
          RT_FIELD(myLocation))
RT_RECORD(GetChannelInfo2Req, Req_Orvik, RT_FIELD(channelId))
RT_RECORD(GetChannelInfo2Res, Res_Orvik, RT_FIELD(channelId), RT_FIELD(messageId),
          RT_FIELD(playerInfos), RT_FIELD(maxChannelMemberSize), RT_FIELD(channelObject),
          RT_FIELD(myLocation))
RT_RECORD(GetMessages2Req, Req_Orvik, RT_FIELD(channelId), RT_FIELD(beginMessageId),
          RT_FIELD(endMessageId))
RT_RECORD(GetMessages2Res, Res_Orvik, RT_FIELD(messges))
RT_RECORD(ModifyPlayer2Req, Req_Orvik, RT_FIELD(channelId), RT_FIELD(locationX),
          RT_FIELD(locationY), RT_FIELD(nickname), RT_FIELD(properties))
RT_RECORD(ModifyPlayer2Res, Res_Orvik)
RT_RECORD(SyncLocation2Req, Req_Orvik, RT_FIELD(channelId), RT_FIELD(locationX),
          RT_FIELD(locationY))
RT_RECORD(SyncLocation2Res, Res_Orvik)
RT_RECORD(SendAction2Req, Req_Orvik, RT_FIELD(channelId), RT_FIELD(type), RT_FIELD(location),
          RT_FIELD(objectId), RT_FIELD(emotionId), RT_FIELD(targetPlayerId))
RT_RECORD(SendAction2Res, Res_Orvik)
RT_RECORD(SendMessage2Req, Req_Orvik, RT_FIELD(channelId), RT_FIELD(type), RT_FIELD(message))
RT_RECORD(SendMessage2Res, Res_Orvik, RT_FIELD(messageId))
