#pragma once
// How a protocol message or record is declared. Each class is declared once: its members in a
// header, their description in the group's .cpp; the JSON text mapping (network/json/
// json_mapper.h), the body and reply dictionaries, copy by name, deep copy and compare
// (network/json/qm_net_function.h) all work from that description. Nothing is mapped by hand.
//
// Files: one header and one .cpp per group of the catalogue, in network/messages/:
//   shared_records       wallet, items, rewards, quests, achievements, missions, expeditions
//   login_messages       login and start-up          account_messages    account, profile, etc-data
//   shop_messages        shop, lucky box, post box, promotion
//   market_messages      market and request board    quest_messages      quests ... expeditions
//   field_messages       home field, farming, food, items
//   pet_messages         pets and avatars            social_messages     friends, visits, social
//   timeline_messages    guestbook_messages          guild_messages      guild_board_messages
//   chat_messages        chat channel and the chat push with its events
//   push_messages        game-server pushes          home_records        fields, food, pets, avatars
//   social_records       players, social, guild
//   unused_messages      classes that nothing sends, carries or reads (no fields)
// A header includes only this file and forward-declares the records it carries from other
// groups (members hold them through proto::Obj, which needs no complete type); the .cpp includes
// runtime/base/members.h and the headers of those records.
//
// Rules:
//  - Classes live in the global namespace (Gsm_Orvik is Quenmar::Network::Gsm_Orvik), named
//    exactly as the catalogue writes them, misspellings included.
//  - Members are public fields named letter for letter as the wire keys, in the table's order,
//    with the types of network/messages/protocol_types.h. No member gets a starting value other
//    than the type's own (0, false, null): write `int32_t level = 0;`, `proto::String name;`.
//  - RT_RECORD lists every own field, in the same order. A record that extends another names
//    that base in RT_RECORD and does not repeat the base's fields. requestTime comes from
//    Req_Orvik; do not declare it.
//  - Enums declared inside a class: RT_NESTED_ENUM in the class, RT_ENUM_NAMES in the .cpp.
//  - ModifiedInfo[K, V]: a member `proto::Obj<ModifiedInfo<int32_t, UserStackItem>> x;` and,
//    once in the .cpp of V's group, QM_MODIFIED_INFO(int32_t, UserStackItem).
//  - A class that no table gives fields to is declared with no members (RT_RECORD with the base
//    only).
//
// A request (its URI literal exactly as the catalogue writes it):
//
//   struct GetImageUploadUrlReq : Req_Orvik {
//     QM_REQUEST(GetImageUploadUrlReq, "dovrel_game://v1/game/getImageUploadUrl");
//     proto::String requestedKey;
//     proto::String requestedThumbKey;
//   };
//   // .cpp
//   RT_RECORD(GetImageUploadUrlReq, Req_Orvik, RT_FIELD(requestedKey), RT_FIELD(requestedThumbKey))
//
// A request without a URI of its own: QM_REQUEST_NO_URL(Name).
//
// A response:
//
//   struct GetSimpleNoticeRes : Res_Orvik {
//     QM_RESPONSE(GetSimpleNoticeRes);
//     proto::Obj<SimpleNotice> immediatelyNotice;
//     proto::Obj<SimpleNotice> scheduledNotice;
//   };
//   RT_RECORD(GetSimpleNoticeRes, Res_Orvik, RT_FIELD(immediatelyNotice), RT_FIELD(scheduledNotice))
//
// A push: `struct KickUserGsm : Quenmar::Network::Gsm_Orvik { QM_PUSH(KickUserGsm); ... };`
// and RT_RECORD(KickUserGsm, Quenmar::Network::Gsm_Orvik, ...). A chat event derives from its
// base event the same way (RT_RECORD(JoinChannel2Csm, Common2Csm, ...)).
//
// A record:
//
//   struct SimpleNotice {
//     QM_RECORD(SimpleNotice);
//   #define SIMPLE_NOTICE_STATE_MEMBERS(X) X(INACTIVE, 0) X(ACTIVE, 1)
//     RT_NESTED_ENUM(State, int32_t, SIMPLE_NOTICE_STATE_MEMBERS);
//     int32_t seq = 0;
//     proto::String content;
//     ...
//   };
//   // .cpp
//   RT_ENUM_NAMES(SimpleNotice::State, SIMPLE_NOTICE_STATE_MEMBERS)
//   RT_ROOT_RECORD(SimpleNotice, RT_FIELD(seq), RT_FIELD(content), ...)
//   // a record that extends another:
//   struct UserFieldObject : UserFarmData { QM_RECORD(UserFieldObject); int64_t id = 0; ... };
//   RT_RECORD(UserFieldObject, UserFarmData, RT_FIELD(id), ...)
//
// Worked examples: network/messages/login_messages.h (a request with fields and its response,
// a request without fields and a response carrying a record with an enum),
// network/messages/shared_records.h and home_records.h (records the envelope needs, a base and
// a derived record, a ModifiedInfo).
//
// Tests: each group lists its classes in tests/src/network/<group>_test.cpp and calls
// ExpectRoundTrip(name) (tests/src/round_trip_check.h) for each: the class is filled
// through its description, written, read back on both reply paths and written to the same text.
// Add a reply text as the server sends it for a sample of the group's responses as well.
//
// Registration: RT_RECORD registers every class under its name (rt::FindType,
// rt::CreateInstance), which the push router uses. The client library is linked as a whole, so
// every group's .cpp is in every program.

#include "network/messages/orvik_envelope.h"
#include "network/messages/protocol_types.h"

// In the body of a request class: its description and its endpoint.
#define QM_REQUEST(Type, UrlLiteral) \
  RT_DESCRIBED_VIRTUAL(Type);        \
  std::string_view Url() const override { return UrlLiteral; }
// A request class whose Url is the base's empty string.
#define QM_REQUEST_NO_URL(Type) RT_DESCRIBED_VIRTUAL(Type)
// In the body of a response class, a push class or a chat event.
#define QM_RESPONSE(Type) RT_DESCRIBED_VIRTUAL(Type)
#define QM_PUSH(Type) RT_DESCRIBED_VIRTUAL(Type)
// In the body of a record (any class that is no message).
#define QM_RECORD(Type) RT_DESCRIBED(Type)
