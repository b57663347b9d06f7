/*
 * Lists by name the fields of the guild records and of the guild requests and responses that the
 * guild header declares. RT_ROOT_RECORD describes a struct with no base, while RT_RECORD takes the
 * base as its second argument: Req_Orvik for the requests and Res_Orvik for the responses. An
 * entry names just what its own struct adds, so the members of the base are not repeated. The two
 * extra record headers bring in the member, money and item records that the guild header only
 * forward declares and that the responses hold.
 */
#include "network/messages/guild_messages.h"

#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "runtime/base/members.h"

// Each entry follows its struct member by member, in the order of declaration, so a member that is
// added, renamed or removed in the header needs the same change here. Messages without members of
// their own, such as AttendGuildReq, still get an entry that links them to their base. Take field
// names from the struct and not from a similar message: GetGuildInfoRes has guildMembers where
// GetGuildMembersRes has guildMemberList, and RecommendGuildRes has guildBriefInfo where
// SearchGuildRes has guildBriefInfos. Default values stay in the header and are not stated here.
RT_ROOT_RECORD(GuildField, RT_FIELD(guildId), RT_FIELD(fieldSeq), RT_FIELD(fieldId),
               RT_FIELD(fieldName))
RT_ROOT_RECORD(GuildFieldObject, RT_FIELD(id), RT_FIELD(parentId), RT_FIELD(guildId),
               RT_FIELD(zoneSeq), RT_FIELD(itemId), RT_FIELD(isFlip), RT_FIELD(posX),
               RT_FIELD(posY))
RT_ROOT_RECORD(GuildGameData, RT_FIELD(id), RT_FIELD(exp), RT_FIELD(regTime), RT_FIELD(modTime))
RT_ROOT_RECORD(GuildProfile, RT_FIELD(id), RT_FIELD(name), RT_FIELD(desc), RT_FIELD(level),
               RT_FIELD(memberCount), RT_FIELD(markUrl), RT_FIELD(masterNickName), RT_FIELD(ccId),
               RT_FIELD(regTime), RT_FIELD(modTime))
RT_ROOT_RECORD(GuildZone, RT_FIELD(zoneSeq), RT_FIELD(fieldSeq), RT_FIELD(zoneId),
               RT_FIELD(zoneGroupId), RT_FIELD(wallSkinItemId), RT_FIELD(floorSkinItemId))

RT_RECORD(AttendGuildReq, Req_Orvik)
RT_RECORD(ConfirmChangedMasterReq, Req_Orvik)
RT_RECORD(CreateGuildReq, Req_Orvik, RT_FIELD(name))
RT_RECORD(DisbandGuildReq, Req_Orvik)
RT_RECORD(DonateItemReq, Req_Orvik, RT_FIELD(itemId), RT_FIELD(dressroomItemId), RT_FIELD(count))
RT_RECORD(ChangeGuildInfoReq, Req_Orvik, RT_FIELD(desc))
RT_RECORD(GetGuildInfoReq, Req_Orvik, RT_FIELD(guildId))
RT_RECORD(SetMarkImageReq, Req_Orvik, RT_FIELD(filename), RT_FIELD(thumbFilename))
RT_RECORD(AllowJoinGuildReq, Req_Orvik, RT_FIELD(playerId))
RT_RECORD(CancelJoinGuildReq, Req_Orvik)
RT_RECORD(RejectJoinGuildReq, Req_Orvik, RT_FIELD(playerId))
RT_RECORD(ConfirmRejectJoinGuildReq, Req_Orvik)
RT_RECORD(TryJoinGuildReq, Req_Orvik, RT_FIELD(guildId))
RT_RECORD(LeaveGuildReq, Req_Orvik)
RT_RECORD(EnterGuildLoungeReq, Req_Orvik, RT_FIELD(reload))
RT_RECORD(LeaveGuildLoungeReq, Req_Orvik)
RT_RECORD(GetGuildMembersReq, Req_Orvik, RT_FIELD(targetGuildId))
RT_RECORD(GetJoinGuildUsersReq, Req_Orvik)
RT_RECORD(KickOutGuildMemberReq, Req_Orvik, RT_FIELD(playerId))
RT_RECORD(RecommendGuildReq, Req_Orvik)
RT_RECORD(RecoverContributionReq, Req_Orvik, RT_FIELD(yesOrNo))
RT_RECORD(ReformItemReq, Req_Orvik, RT_FIELD(itemId))
RT_RECORD(SearchGuildReq, Req_Orvik, RT_FIELD(searchString))
RT_RECORD(TransferGuildMasterReq, Req_Orvik, RT_FIELD(playerId))
RT_RECORD(AllowJoinGuildRes, Res_Orvik, RT_FIELD(guildMember))
RT_RECORD(AttendGuildRes, Res_Orvik, RT_FIELD(stackItemInfo), RT_FIELD(receivedGuildRewardIds))
RT_RECORD(CancelJoinGuildRes, Res_Orvik, RT_FIELD(guildMember))
RT_RECORD(ChangeGuildInfoRes, Res_Orvik, RT_FIELD(guildProfile))
RT_RECORD(ConfirmChangedMasterRes, Res_Orvik)
RT_RECORD(ConfirmRejectJoinGuildRes, Res_Orvik, RT_FIELD(guildMember))
RT_RECORD(CreateGuildRes, Res_Orvik, RT_FIELD(errorCode), RT_FIELD(bannedWord),
          RT_FIELD(guildProfile), RT_FIELD(guildGameData), RT_FIELD(guildMemberList),
          RT_FIELD(guildFieldList), RT_FIELD(guildZoneList), RT_FIELD(guildFieldObjectMap),
          RT_FIELD(userMoney))
RT_RECORD(DisbandGuildRes, Res_Orvik, RT_FIELD(guildId), RT_FIELD(guildName), RT_FIELD(guildMember),
          RT_FIELD(userContribution))
RT_RECORD(DonateItemRes, Res_Orvik, RT_FIELD(stackItemInfo), RT_FIELD(dressroomItemInfo),
          RT_FIELD(dBadges), RT_FIELD(guildGameData), RT_FIELD(userGuildMember))
RT_RECORD(EnterGuildLoungeRes, Res_Orvik, RT_FIELD(myGuildMember), RT_FIELD(guildProfile),
          RT_FIELD(guildGameData), RT_FIELD(guildFieldList), RT_FIELD(guildZoneList),
          RT_FIELD(guildFieldObjectMap), RT_FIELD(nextDailyInitTime))
RT_RECORD(GetGuildInfoRes, Res_Orvik, RT_FIELD(guildProfile), RT_FIELD(guildGameData),
          RT_FIELD(guildMembers))
RT_RECORD(GetGuildMembersRes, Res_Orvik, RT_FIELD(guildMemberList), RT_FIELD(todayAttendanceCount))
RT_RECORD(GetJoinGuildUsersRes, Res_Orvik, RT_FIELD(requestJoinGuildMemberList))
RT_RECORD(KickOutGuildMemberRes, Res_Orvik, RT_FIELD(guildMember))
RT_RECORD(LeaveGuildLoungeRes, Res_Orvik)
RT_RECORD(LeaveGuildRes, Res_Orvik, RT_FIELD(userGuildMember))
RT_RECORD(RecommendGuildRes, Res_Orvik, RT_FIELD(guildBriefInfo))
RT_RECORD(RecoverContributionRes, Res_Orvik, RT_FIELD(userGuildMember), RT_FIELD(userMoney))
RT_RECORD(ReformItemRes, Res_Orvik, RT_FIELD(modifiedUserStackItem), RT_FIELD(userMoney),
          RT_FIELD(newItemId))
RT_RECORD(RejectJoinGuildRes, Res_Orvik, RT_FIELD(guildMember))
RT_RECORD(SearchGuildRes, Res_Orvik, RT_FIELD(guildBriefInfos))
RT_RECORD(SetMarkImageRes, Res_Orvik, RT_FIELD(imageUri))
RT_RECORD(TransferGuildMasterRes, Res_Orvik, RT_FIELD(guildMember))
RT_RECORD(TryJoinGuildRes, Res_Orvik, RT_FIELD(guildId), RT_FIELD(guildMember))
