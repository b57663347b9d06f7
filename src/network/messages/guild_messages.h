/*
 * Declares plain data structs for the guild traffic: records first, then requests, then responses.
 * A request derives from Req_Orvik and passes its own type and its address to QM_REQUEST; the
 * response with the same stem derives from Res_Orvik and passes only its type to QM_RESPONSE.
 * TryJoinGuildReq, for example, pairs with TryJoinGuildRes. The structs hold no logic, so what
 * links them is the ids they share and the records that several responses reuse.
 */
#pragma once
// Messages of guilds: creating, searching and showing guilds, joining and the master's answers,
// leaving, kicking out, the master role, disbanding, attendance, donations and contributions,
// the description and mark picture, the guild lounge, and the item reform.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

// Records of network/messages/social_records.h and shared_records.h.
struct GuildMember;
// Forward declarations are enough here because the messages hold these types only as template
// arguments of proto types. Code that reads the members of such a record has to include the header
// that defines it.
struct UserDressroomItem;
struct UserMoney;
struct UserStackItem;

// ---- Records ----

// A field of the guild lounge.
struct GuildField {
  QM_RECORD(GuildField);
  proto::String guildId;
  // fieldSeq is what GuildZone refers to, while fieldId is a separate number; do not use one in
  // place of the other.
  int32_t fieldSeq = 0;
  int32_t fieldId = 0;
  proto::String fieldName;
};

// An object placed in the guild lounge.
struct GuildFieldObject {
  QM_RECORD(GuildFieldObject);
  // Same type as the key of guildFieldObjectMap in the responses, so keep the two in step if the
  // width changes.
  int64_t id = 0;
  int64_t parentId = 0;
  proto::String guildId;
  // Leads to the GuildZone with the same zoneSeq, whose fieldSeq leads on to the GuildField. An
  // object with zoneSeq 2 in a zone with fieldSeq 1 thus stands in field 1.
  int32_t zoneSeq = 0;
  int32_t itemId = 0;
  bool isFlip = false;
  int32_t posX = 0;
  int32_t posY = 0;
};

// Kept apart from GuildProfile so that a response can carry one without the other:
// ChangeGuildInfoRes brings only the profile, DonateItemRes only this record.
struct GuildGameData {
  QM_RECORD(GuildGameData);
  proto::String id;
  int32_t exp = 0;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

// ccId is the chat channel of the guild lounge.
struct GuildProfile {
  QM_RECORD(GuildProfile);
  proto::String id;
  proto::String name;
  proto::String desc;
  // The level is here but the exp is in GuildGameData. A response that brings only the game data,
  // such as DonateItemRes, therefore gives a new exp without a level.
  int32_t level = 0;
  int32_t memberCount = 0;
  proto::String markUrl;
  proto::String masterNickName;
  int64_t ccId = 0;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

// A zone of the guild lounge.
struct GuildZone {
  QM_RECORD(GuildZone);
  int32_t zoneSeq = 0;
  int32_t fieldSeq = 0;
  int32_t zoneId = 0;
  int32_t zoneGroupId = 0;
  int32_t wallSkinItemId = 0;
  int32_t floorSkinItemId = 0;
};

// ---- Requests and responses ----

struct AttendGuildReq : Req_Orvik {
  QM_REQUEST(AttendGuildReq, "dovrel_game://v1/guild/attend");
};

// Carries no player or guild id, and its response adds no fields either, so the reply tells
// nothing beyond what Res_Orvik holds.
struct ConfirmChangedMasterReq : Req_Orvik {
  QM_REQUEST(ConfirmChangedMasterReq, "dovrel_game://v1/guild/confirmChangedMaster");
};

struct CreateGuildReq : Req_Orvik {
  QM_REQUEST(CreateGuildReq, "dovrel_game://v1/guild/create");
  proto::String name;
};

struct DisbandGuildReq : Req_Orvik {
  QM_REQUEST(DisbandGuildReq, "dovrel_game://v1/guild/disband");
};

struct DonateItemReq : Req_Orvik {
  QM_REQUEST(DonateItemReq, "dovrel_game://v1/guild/donateItem");
  // itemId has the int32_t key type of the stack items and dressroomItemId the int64_t key type of
  // the dressroom items. DonateItemRes has the same split, with one ModifiedInfo for each kind.
  int32_t itemId = 0;
  int64_t dressroomItemId = 0;
  int32_t count = 0;
};

struct ChangeGuildInfoReq : Req_Orvik {
  QM_REQUEST(ChangeGuildInfoReq, "dovrel_game://v1/guild/info/change");
  proto::String desc;
};

struct GetGuildInfoReq : Req_Orvik {
  QM_REQUEST(GetGuildInfoReq, "dovrel_game://v1/guild/info/get");
  proto::String guildId;
};

struct SetMarkImageReq : Req_Orvik {
  QM_REQUEST(SetMarkImageReq, "dovrel_game://v1/guild/info/setMarkImage");
  // Only two names travel in this request; the picture data is not part of it. The response
  // returns a single imageUri.
  proto::String filename;
  proto::String thumbFilename;
};

struct AllowJoinGuildReq : Req_Orvik {
  QM_REQUEST(AllowJoinGuildReq, "dovrel_game://v1/guild/join/allow");
  // Names the player the answer is for. CancelJoinGuildReq and ConfirmRejectJoinGuildReq have no
  // such field.
  proto::String playerId;
};

struct CancelJoinGuildReq : Req_Orvik {
  QM_REQUEST(CancelJoinGuildReq, "dovrel_game://v1/guild/join/cancle");
};

struct RejectJoinGuildReq : Req_Orvik {
  QM_REQUEST(RejectJoinGuildReq, "dovrel_game://v1/guild/join/reject");
  proto::String playerId;
};

struct ConfirmRejectJoinGuildReq : Req_Orvik {
  QM_REQUEST(ConfirmRejectJoinGuildReq, "dovrel_game://v1/guild/join/reject/confirm");
};

struct TryJoinGuildReq : Req_Orvik {
  QM_REQUEST(TryJoinGuildReq, "dovrel_game://v1/guild/join/try");
  proto::String guildId;
};

struct LeaveGuildReq : Req_Orvik {
  QM_REQUEST(LeaveGuildReq, "dovrel_game://v1/guild/leave");
};

struct EnterGuildLoungeReq : Req_Orvik {
  QM_REQUEST(EnterGuildLoungeReq, "dovrel_game://v1/guild/lounge/enter");
  // Defaults to false, so a caller that wants a reload must set it.
  bool reload = false;
};

struct LeaveGuildLoungeReq : Req_Orvik {
  QM_REQUEST(LeaveGuildLoungeReq, "dovrel_game://v1/guild/lounge/leave");
};

struct GetGuildMembersReq : Req_Orvik {
  QM_REQUEST(GetGuildMembersReq, "dovrel_game://v1/guild/member/get");
  // The field is called targetGuildId here but guildId in GetGuildInfoReq and TryJoinGuildReq.
  proto::String targetGuildId;
};

struct GetJoinGuildUsersReq : Req_Orvik {
  QM_REQUEST(GetJoinGuildUsersReq, "dovrel_game://v1/guild/member/join/get");
};

struct KickOutGuildMemberReq : Req_Orvik {
  QM_REQUEST(KickOutGuildMemberReq, "dovrel_game://v1/guild/member/kickOut");
  proto::String playerId;
};

struct RecommendGuildReq : Req_Orvik {
  QM_REQUEST(RecommendGuildReq, "dovrel_game://v1/guild/recommend");
};

struct RecoverContributionReq : Req_Orvik {
  QM_REQUEST(RecoverContributionReq, "dovrel_game://v1/guild/recoverContribution");
  // Defaults to false, so a request sent without setting it says no.
  bool yesOrNo = false;
};

struct ReformItemReq : Req_Orvik {
  QM_REQUEST(ReformItemReq, "dovrel_game://v1/guild/reformItem");
  int32_t itemId = 0;
};

struct SearchGuildReq : Req_Orvik {
  QM_REQUEST(SearchGuildReq, "dovrel_game://v1/guild/search");
  proto::String searchString;
};

struct TransferGuildMasterReq : Req_Orvik {
  QM_REQUEST(TransferGuildMasterReq, "dovrel_game://v1/guild/transferMaster");
  proto::String playerId;
};

struct AllowJoinGuildRes : Res_Orvik {
  QM_RESPONSE(AllowJoinGuildRes);
  proto::Obj<GuildMember> guildMember;
};

struct AttendGuildRes : Res_Orvik {
  QM_RESPONSE(AttendGuildRes);
  // ModifiedInfo takes the key type first and the record second; the int32_t here matches the key
  // of UserInfo's stackItemInventory.
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInfo;
  proto::List<int32_t> receivedGuildRewardIds;
};

struct CancelJoinGuildRes : Res_Orvik {
  QM_RESPONSE(CancelJoinGuildRes);
  proto::Obj<GuildMember> guildMember;
};

struct ChangeGuildInfoRes : Res_Orvik {
  QM_RESPONSE(ChangeGuildInfoRes);
  proto::Obj<GuildProfile> guildProfile;
};

struct ConfirmChangedMasterRes : Res_Orvik {
  QM_RESPONSE(ConfirmChangedMasterRes);
};

struct ConfirmRejectJoinGuildRes : Res_Orvik {
  QM_RESPONSE(ConfirmRejectJoinGuildRes);
  proto::Obj<GuildMember> guildMember;
};

struct CreateGuildRes : Res_Orvik {
  QM_RESPONSE(CreateGuildRes);
  // This response has an error code and a banned word of its own next to the guild data, so look
  // at errorCode before using the records below.
  int32_t errorCode = 0;
  proto::String bannedWord;
  proto::Obj<GuildProfile> guildProfile;
  proto::Obj<GuildGameData> guildGameData;
  proto::List<proto::Obj<GuildMember>> guildMemberList;
  // Fields, zones and objects together make up the lounge layout, in the same three members that
  // EnterGuildLoungeRes uses. Code that takes in the layout can treat both responses alike.
  proto::List<proto::Obj<GuildField>> guildFieldList;
  proto::List<proto::Obj<GuildZone>> guildZoneList;
  proto::Map<int64_t, proto::Obj<GuildFieldObject>> guildFieldObjectMap;
  proto::Obj<UserMoney> userMoney;
};

struct DisbandGuildRes : Res_Orvik {
  QM_RESPONSE(DisbandGuildRes);
  // Id and name are plain strings here, so the guild can still be named without a GuildProfile.
  proto::String guildId;
  proto::String guildName;
  proto::Obj<GuildMember> guildMember;
  int32_t userContribution = 0;
};

struct DonateItemRes : Res_Orvik {
  QM_RESPONSE(DonateItemRes);
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInfo;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItemInfo;
  int32_t dBadges = 0;
  proto::Obj<GuildGameData> guildGameData;
  proto::Obj<GuildMember> userGuildMember;
};

struct EnterGuildLoungeRes : Res_Orvik {
  QM_RESPONSE(EnterGuildLoungeRes);
  // Only the player's own member record comes with the lounge; the full list is what
  // GetGuildMembersRes carries.
  proto::Obj<GuildMember> myGuildMember;
  proto::Obj<GuildProfile> guildProfile;
  proto::Obj<GuildGameData> guildGameData;
  proto::List<proto::Obj<GuildField>> guildFieldList;
  proto::List<proto::Obj<GuildZone>> guildZoneList;
  proto::Map<int64_t, proto::Obj<GuildFieldObject>> guildFieldObjectMap;
  int64_t nextDailyInitTime = 0;
};

struct GetGuildInfoRes : Res_Orvik {
  QM_RESPONSE(GetGuildInfoRes);
  proto::Obj<GuildProfile> guildProfile;
  proto::Obj<GuildGameData> guildGameData;
  proto::List<proto::Obj<GuildMember>> guildMembers;
};

struct GetGuildMembersRes : Res_Orvik {
  QM_RESPONSE(GetGuildMembersRes);
  proto::List<proto::Obj<GuildMember>> guildMemberList;
  int32_t todayAttendanceCount = 0;
};

struct GetJoinGuildUsersRes : Res_Orvik {
  QM_RESPONSE(GetJoinGuildUsersRes);
  proto::List<proto::Obj<GuildMember>> requestJoinGuildMemberList;
};

struct KickOutGuildMemberRes : Res_Orvik {
  QM_RESPONSE(KickOutGuildMemberRes);
  proto::Obj<GuildMember> guildMember;
};

struct LeaveGuildLoungeRes : Res_Orvik {
  QM_RESPONSE(LeaveGuildLoungeRes);
};

struct LeaveGuildRes : Res_Orvik {
  QM_RESPONSE(LeaveGuildRes);
  proto::Obj<GuildMember> userGuildMember;
};

struct RecommendGuildRes : Res_Orvik {
  QM_RESPONSE(RecommendGuildRes);
  // A list despite the singular name, and made of full GuildProfile records like the one in
  // SearchGuildRes.
  proto::List<proto::Obj<GuildProfile>> guildBriefInfo;
};

struct RecoverContributionRes : Res_Orvik {
  QM_RESPONSE(RecoverContributionRes);
  proto::Obj<GuildMember> userGuildMember;
  proto::Obj<UserMoney> userMoney;
};

struct ReformItemRes : Res_Orvik {
  QM_RESPONSE(ReformItemRes);
  // Describes the change to the stack items, while newItemId below names the resulting item by its
  // int32_t id.
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedUserStackItem;
  proto::Obj<UserMoney> userMoney;
  int32_t newItemId = 0;
};

struct RejectJoinGuildRes : Res_Orvik {
  QM_RESPONSE(RejectJoinGuildRes);
  proto::Obj<GuildMember> guildMember;
};

struct SearchGuildRes : Res_Orvik {
  QM_RESPONSE(SearchGuildRes);
  proto::List<proto::Obj<GuildProfile>> guildBriefInfos;
};

struct SetMarkImageRes : Res_Orvik {
  QM_RESPONSE(SetMarkImageRes);
  proto::String imageUri;
};

struct TransferGuildMasterRes : Res_Orvik {
  QM_RESPONSE(TransferGuildMasterRes);
  proto::Obj<GuildMember> guildMember;
};

struct TryJoinGuildRes : Res_Orvik {
  QM_RESPONSE(TryJoinGuildRes);
  proto::String guildId;
  proto::Obj<GuildMember> guildMember;
};
