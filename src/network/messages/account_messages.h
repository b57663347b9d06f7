/*
 * Declares the bodies sent and received for account calls as plain structs with default values and
 * no logic. Requests derive from Req_Orvik and mostly carry their route in QM_REQUEST; replies
 * derive from Res_Orvik. The field types are part of the protocol: replies are read strictly, so
 * one field of the wrong width or kind loses the whole reply, not just that field. A field added,
 * renamed or removed here needs the same change in the RT_FIELD lists of account_messages.cpp.
 */
#pragma once
// Messages of the player's account and profile, and of the stored etc-data.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

// Forward declarations are enough because the messages hold these records through proto::Obj. Code
// that reads a member of one, such as a field of UserMoney, must include the header that defines
// it.
struct UserCollectionBookItem;
struct UserDressroomItem;
struct UserEtcData;
struct UserGFInfo;
struct UserGreeting;
struct UserMoney;
struct UserNpcRequest;
struct UserPlayerRequest;
struct UserPopupPromotion;
struct UserProfile;
struct UserStackItem;

// One stored text value, addressed by the pair key1 and key2; the get calls below return these
// records singly, in a list or in a map of lists.
struct UserEtcData {
  QM_RECORD(UserEtcData);
  int64_t seq = 0;
  proto::String playerId;
  proto::String key1;
  proto::String key2;
  proto::String val;
};

// The one request here declared without a route, so it cannot be sent by its own route as the
// others can.
struct RewardTutorialReq : Req_Orvik {
  QM_REQUEST_NO_URL(RewardTutorialReq);
  int32_t tutorialId = 0;
  int32_t tutorialStep = 0;
};

// Its route sits directly under profile, whereas UpdateTolloAccountReq, with the same three
// fields, sits under user/profile.
struct LinkTolloAccountReq : Req_Orvik {
  QM_REQUEST(LinkTolloAccountReq, "dovrel_game://v1/profile/linkTolloAccount");
  int64_t tolloUserId = 0;
  int64_t tolloServiceUserId = 0;
  proto::String tolloUUID;
};

struct ChangeNicknameReq : Req_Orvik {
  QM_REQUEST(ChangeNicknameReq, "dovrel_game://v1/user/change/nickname");
  proto::String nickname;
};

struct CreateUserReq : Req_Orvik {
  QM_REQUEST(CreateUserReq, "dovrel_game://v1/user/create");
  proto::String nickname;
  int32_t characterId = 0;
  int32_t gender = 0;
  int32_t eyeColorId = 0;
  int32_t hairSkinId = 0;
  int32_t hairColorId = 0;
  int32_t clothSkinId = 0;
  int32_t bodyColorId = 0;
  int32_t faceSkinId = 0;
  int32_t starTree = 0;
  // The three account fields below go out even when this is false, because a request body holds
  // every field; the two ids are then 0.
  bool tolloUser = false;
  int64_t tolloUserId = 0;
  int64_t tolloServiceUserId = 0;
  proto::String tolloUUID;
};

struct ExpandDressroomReq : Req_Orvik {
  QM_REQUEST(ExpandDressroomReq, "dovrel_game://v1/user/dressroomItemInventory/expand");
  int32_t dressroomId = 0;
};

struct ResetDailyUserGameDataReq : Req_Orvik {
  QM_REQUEST(ResetDailyUserGameDataReq, "dovrel_game://v1/user/gamedata/dailyReset");
};

// Asks for all that is stored under one key1 and is answered with a list; GetEtcDatumReq adds key2
// and is answered with a single record.
struct GetEtcDataReq : Req_Orvik {
  QM_REQUEST(GetEtcDataReq, "dovrel_game://v1/user/getEtcData");
  proto::String key1;
};

struct GetEtcDataMapReq : Req_Orvik {
  QM_REQUEST(GetEtcDataMapReq, "dovrel_game://v1/user/getEtcDataMap");
  proto::List<proto::String> key1s;
};

struct GetEtcDatumReq : Req_Orvik {
  QM_REQUEST(GetEtcDatumReq, "dovrel_game://v1/user/getEtcDatum");
  proto::String key1;
  proto::String key2;
};

struct GetGreetingsReq : Req_Orvik {
  QM_REQUEST(GetGreetingsReq, "dovrel_game://v1/user/getGreetings");
  proto::String playerId;
};

struct GetLastLoginInfoReq : Req_Orvik {
  QM_REQUEST(GetLastLoginInfoReq, "dovrel_game://v1/user/getLastLoginInfo");
  proto::String playerId;
};

// The route ends in a plural while the type name is singular, so neither can be derived from the
// other.
struct GetUserCollectionBookItemReq : Req_Orvik {
  QM_REQUEST(GetUserCollectionBookItemReq, "dovrel_game://v1/user/getUserCollectionBookItems");
};

struct GetUserMarketUseLimitCountReq : Req_Orvik {
  QM_REQUEST(GetUserMarketUseLimitCountReq, "dovrel_game://v1/user/getUserMarketUseLimitCount");
};

struct GetGFInfosReq : Req_Orvik {
  QM_REQUEST(GetGFInfosReq, "dovrel_game://v1/user/gfinfos/get");
};

struct LeaveReq : Req_Orvik {
  QM_REQUEST(LeaveReq, "dovrel_game://v1/user/leave");
};

struct ChangeMainProfileImageReq : Req_Orvik {
  QM_REQUEST(ChangeMainProfileImageReq, "dovrel_game://v1/user/profile/changeMainProfileImage");
  int32_t profileIndex = 0;
};

struct CheckNicknameReq : Req_Orvik {
  QM_REQUEST(CheckNicknameReq, "dovrel_game://v1/user/profile/checkNickname");
  proto::String nickname;
};

struct DeleteProfileImageReq : Req_Orvik {
  QM_REQUEST(DeleteProfileImageReq, "dovrel_game://v1/user/profile/deleteProfileImage");
  int32_t profileIndex = 0;
};

struct GetProfileReq : Req_Orvik {
  QM_REQUEST(GetProfileReq, "dovrel_game://v1/user/profile/get");
  proto::String targetPlayerId;
};

// Sends the whole profile form, not a change set: a caller that sets just the nickname also sends
// gender 0, birthday 0, showBirthDay false and titleId 0. Fill in the current values first.
struct SetProfileReq : Req_Orvik {
  QM_REQUEST(SetProfileReq, "dovrel_game://v1/user/profile/set");
  proto::String nickname;
  int32_t gender = 0;
  proto::String todayWords;
  int64_t birthday = 0;
  bool showBirthDay = false;
  int32_t titleId = 0;
};

struct SetProfileImageReq : Req_Orvik {
  QM_REQUEST(SetProfileImageReq, "dovrel_game://v1/user/profile/setProfileImage");
  int32_t profileIndex = 0;
  proto::String filename;
  proto::String thumbFilename;
  bool main = false;
};

struct UpdateTolloAccountReq : Req_Orvik {
  QM_REQUEST(UpdateTolloAccountReq, "dovrel_game://v1/user/profile/updateTolloAccount");
  int64_t tolloUserId = 0;
  int64_t tolloServiceUserId = 0;
  proto::String tolloUUID;
};

struct RemoveEtcDataReq : Req_Orvik {
  QM_REQUEST(RemoveEtcDataReq, "dovrel_game://v1/user/removeEtcData");
  proto::String key1;
  proto::String key2;
};

// Has exactly the fields of SetEtcDataReq; the route alone tells the two operations apart, so
// picking the wrong type still compiles.
struct ReplaceEtcDataReq : Req_Orvik {
  QM_REQUEST(ReplaceEtcDataReq, "dovrel_game://v1/user/replaceEtcData");
  proto::String key1;
  proto::Map<std::string, proto::String> key2Values;
};

struct SetEtcDataReq : Req_Orvik {
  QM_REQUEST(SetEtcDataReq, "dovrel_game://v1/user/setEtcData");
  proto::String key1;
  proto::Map<std::string, proto::String> key2Values;
};

struct SetEtcDatumReq : Req_Orvik {
  QM_REQUEST(SetEtcDatumReq, "dovrel_game://v1/user/setEtcDatum");
  proto::String key1;
  proto::String key2;
  proto::String val;
};

// Writes one greeting, placed by greetingType and index; SetGreetingsReq sends a list of
// UserGreeting records instead.
struct SetGreetingReq : Req_Orvik {
  QM_REQUEST(SetGreetingReq, "dovrel_game://v1/user/setGreeting");
  proto::String playerId;
  int32_t greetingType = 0;
  int32_t index = 0;
  proto::String greeting;
};

struct SetGreetingsReq : Req_Orvik {
  QM_REQUEST(SetGreetingsReq, "dovrel_game://v1/user/setGreetings");
  proto::String playerId;
  proto::List<proto::Obj<UserGreeting>> greetings;
};

struct SetPresentAllowTypeReq : Req_Orvik {
  QM_REQUEST(SetPresentAllowTypeReq, "dovrel_game://v1/user/setPresentAllowType");
  int32_t presentAllowType = 0;
};

struct ExpandStackItemInventoryReq : Req_Orvik {
  QM_REQUEST(ExpandStackItemInventoryReq, "dovrel_game://v1/user/stackItemInventory/expand");
  int32_t stackItemInventoryId = 0;
};

struct SaveTutorialReq : Req_Orvik {
  QM_REQUEST(SaveTutorialReq, "dovrel_game://v1/user/tutorial/save");
  int32_t savePointId = 0;
};

// The request names the image by index, but the reply gives its URI.
struct ChangeMainProfileImageRes : Res_Orvik {
  QM_RESPONSE(ChangeMainProfileImageRes);
  proto::String mainProfileImageUri;
};

// Unlike CheckNicknameRes, this does not echo the nickname but carries a money record.
struct ChangeNicknameRes : Res_Orvik {
  QM_RESPONSE(ChangeNicknameRes);
  int32_t errorCode = 0;
  proto::String bannedWord;
  proto::Obj<UserMoney> money;
};

struct CheckNicknameRes : Res_Orvik {
  QM_RESPONSE(CheckNicknameRes);
  int32_t errorCode = 0;
  proto::String nickname;
  proto::String bannedWord;
};

struct CreateUserRes : Res_Orvik {
  QM_RESPONSE(CreateUserRes);
};

struct DeleteProfileImageRes : Res_Orvik {
  QM_RESPONSE(DeleteProfileImageRes);
  int32_t mainProfileIndex = 0;
};

struct ExpandDressroomRes : Res_Orvik {
  QM_RESPONSE(ExpandDressroomRes);
  proto::Obj<UserMoney> money;
  int32_t dressroomId = 0;
};

struct ExpandStackItemInventoryRes : Res_Orvik {
  QM_RESPONSE(ExpandStackItemInventoryRes);
  proto::Obj<UserMoney> money;
  int32_t stackItemInventoryId = 0;
};

// The same lists GetEtcDataRes returns, one for each text key of the map.
struct GetEtcDataMapRes : Res_Orvik {
  QM_RESPONSE(GetEtcDataMapRes);
  proto::Map<std::string, proto::List<proto::Obj<UserEtcData>>> userEtcDataMap;
};

struct GetEtcDataRes : Res_Orvik {
  QM_RESPONSE(GetEtcDataRes);
  proto::List<proto::Obj<UserEtcData>> userEtcData;
};

struct GetEtcDatumRes : Res_Orvik {
  QM_RESPONSE(GetEtcDatumRes);
  proto::Obj<UserEtcData> userEtcDatum;
};

struct GetGFInfosRes : Res_Orvik {
  QM_RESPONSE(GetGFInfosRes);
  // Despite the name, the values are whole UserGFInfo records, not bare numbers. Keys must read as
  // 32-bit numbers: "12" is accepted, while "abc" makes the whole reply fail.
  proto::Map<int32_t, proto::Obj<UserGFInfo>> npcGoodFeelExps;
};

struct GetGreetingsRes : Res_Orvik {
  QM_RESPONSE(GetGreetingsRes);
  proto::List<proto::Obj<UserGreeting>> greetings;
};

struct GetLastLoginInfoRes : Res_Orvik {
  QM_RESPONSE(GetLastLoginInfoRes);
  proto::String deviceId;
  // Must stay 64-bit: a value above 2147483647 does not convert to int32_t, and the reply would be
  // lost.
  int64_t lastLoginTime = 0;
};

struct GetProfileRes : Res_Orvik {
  QM_RESPONSE(GetProfileRes);
  proto::Obj<UserProfile> profile;
  // Keep the spelling: the member name is what the description gives the mapper to match against
  // the reply.
  proto::List<proto::Obj<UserDressroomItem>> equipedDressroomItems;
};

struct GetUserCollectionBookItemRes : Res_Orvik {
  QM_RESPONSE(GetUserCollectionBookItemRes);
  proto::Map<int32_t, proto::Obj<UserCollectionBookItem>> userCollectionBookItems;
};

struct GetUserMarketUseLimitCountRes : Res_Orvik {
  QM_RESPONSE(GetUserMarketUseLimitCountRes);
  int32_t userMarketUseLimitCount = 0;
};

struct LeaveRes : Res_Orvik {
  QM_RESPONSE(LeaveRes);
};

struct LinkTolloAccountRes : Res_Orvik {
  QM_RESPONSE(LinkTolloAccountRes);
};

struct RemoveEtcDataRes : Res_Orvik {
  QM_RESPONSE(RemoveEtcDataRes);
};

struct ReplaceEtcDataRes : Res_Orvik {
  QM_RESPONSE(ReplaceEtcDataRes);
};

// The daily reset's reply also brings the pending requests, in separate lists for players and NPCs
// because the record types differ.
struct ResetDailyUserGameDataRes : Res_Orvik {
  QM_RESPONSE(ResetDailyUserGameDataRes);
  int64_t intervalNextDailyReset = 0;
  proto::List<proto::Obj<UserPlayerRequest>> friendRequests;
  proto::List<proto::Obj<UserNpcRequest>> npcRequests;
};

struct RewardTutorialRes : Res_Orvik {
  QM_RESPONSE(RewardTutorialRes);
  int32_t tutorialId = 0;
  int32_t lastTutorialStep = 0;
  proto::Obj<UserMoney> money;
  // The first type argument is int32_t for stack items but int64_t for dressroom items; narrowing
  // the latter would refuse numbers such as 3000000000.
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedDressroomItems;
};

struct SaveTutorialRes : Res_Orvik {
  QM_RESPONSE(SaveTutorialRes);
  int32_t savePointId = 0;
  // A number, while popUp next to it is a bool; each type has to suit the value the server sends.
  int32_t completedAllTutorial = 0;
  bool popUp = false;
  proto::Obj<UserMoney> money;
  // A plain list of items, whereas RewardTutorialRes wraps its dressroom items in ModifiedInfo, so
  // code handling one reply cannot be reused unchanged for the other.
  proto::List<proto::Obj<UserDressroomItem>> dressroom;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::List<proto::Obj<UserPopupPromotion>> userPopupPromotions;
};

struct SetEtcDataRes : Res_Orvik {
  QM_RESPONSE(SetEtcDataRes);
};

struct SetEtcDatumRes : Res_Orvik {
  QM_RESPONSE(SetEtcDatumRes);
};

struct SetGreetingRes : Res_Orvik {
  QM_RESPONSE(SetGreetingRes);
};

struct SetGreetingsRes : Res_Orvik {
  QM_RESPONSE(SetGreetingsRes);
};

struct SetProfileImageRes : Res_Orvik {
  QM_RESPONSE(SetProfileImageRes);
  proto::String profileImageUri;
};

// Returns a UserProfile record, the same type GetProfileRes carries, but without the equipped
// items.
struct SetProfileRes : Res_Orvik {
  QM_RESPONSE(SetProfileRes);
  proto::Obj<UserProfile> profile;
};

struct UpdateTolloAccountRes : Res_Orvik {
  QM_RESPONSE(UpdateTolloAccountRes);
};
