/*
 * Declares message and record types whose body is, with one exception, a single macro line. The
 * macro depends on the kind of class: QM_REQUEST takes the class and its endpoint, QM_RESPONSE,
 * QM_PUSH and QM_RECORD take the class alone. Requests derive from Req_Orvik, responses from
 * Res_Orvik and pushes from Gsm_Orvik, while records have no base. The classes are grouped by
 * these kinds, and a request and its response are linked by nothing but their shared name stem.
 */
#pragma once
// Protocol classes that nothing sends, carries or reads: requests without a routine, their
// responses, and records and pushes of older protocol revisions (among them the first chat service,
// "dovrel_chat://"). They are kept so that every class name of the protocol resolves and every
// endpoint literal stays reserved. Nothing gives them fields, so they have none, except
// PutAwayPlateRes, whose money and items the result display reads.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

// Used below just as template arguments in PutAwayPlateRes, so declarations suffice; a reader of
// its members needs the full definitions.
struct UserMoney;
struct UserStackItem;

// ---- Requests never sent -----------------------------------------------------------------------

struct AcquireRequestReq : Req_Orvik {
  // The macro's first argument repeats the struct it stands in; the two must stay equal when a
  // class is copied or renamed.
  QM_REQUEST(AcquireRequestReq, "dovrel_game://v1/request/acquireRequest");
};

struct ChangeFieldReq : Req_Orvik {
  // Takes no endpoint, so there is no literal to reserve for this class; CompleteTutorialReq is
  // the other such request.
  QM_REQUEST_NO_URL(ChangeFieldReq);
};

struct ChannelJoinReq : Req_Orvik {
  // The first of seven endpoints under dovrel_chat; the other requests with an endpoint use
  // dovrel_game or dovrel_social.
  QM_REQUEST(ChannelJoinReq, "dovrel_chat://v1/chat/channel/join");
};

struct ChannelLeaveReq : Req_Orvik {
  QM_REQUEST(ChannelLeaveReq, "dovrel_chat://v1/chat/channel/leave");
};

struct CharChangeColorReq : Req_Orvik {
  // The path is character/change/color, which the class name does not spell out, so search for the
  // literal when looking for the endpoint.
  QM_REQUEST(CharChangeColorReq, "dovrel_game://v1/character/change/color");
};

struct Cheat_OpenZoneReq : Req_Orvik {
  // Both Cheat_ requests sit under their own v1/cheat group of the game scheme.
  QM_REQUEST(Cheat_OpenZoneReq, "dovrel_game://v1/cheat/zone/open");
};

struct Cheat_UpdateAllUserDataReq : Req_Orvik {
  QM_REQUEST(Cheat_UpdateAllUserDataReq, "dovrel_game://v1/cheat/user/all/update");
};

struct CheckInviteFriendPromotionReq : Req_Orvik {
  QM_REQUEST(CheckInviteFriendPromotionReq,
             "dovrel_game://v1/promotion/checkInviteFriendPromotion");
};

struct CheckTolloFeedPromotionReq : Req_Orvik {
  QM_REQUEST(CheckTolloFeedPromotionReq, "dovrel_game://v1/promotion/checkTolloFeedPromotion");
};

struct CompleteTutorialReq : Req_Orvik {
  QM_REQUEST_NO_URL(CompleteTutorialReq);
};

struct ConfirmKickOutGuildMemberReq : Req_Orvik {
  QM_REQUEST(ConfirmKickOutGuildMemberReq, "dovrel_game://v1/guild/member/kickOut/confirm");
};

struct ContributeToGuildReq : Req_Orvik {
  QM_REQUEST(ContributeToGuildReq, "dovrel_game://v1/guild/contribute");
};

struct DeleteMarkImageReq : Req_Orvik {
  QM_REQUEST(DeleteMarkImageReq, "dovrel_game://v1/guild/info/deleteMarkImage");
};

struct GetArticleCountByHashTagReq : Req_Orvik {
  // Differs from GetArticleIdsByHashTagReq in the spelling of the path too: HashTag here, Hashtag
  // there.
  QM_REQUEST(GetArticleCountByHashTagReq,
             "dovrel_social://v1/timeline/article/getArticleCountByHashTag");
};

struct GetBestCommentReq : Req_Orvik {
  // The timeline also has a place for this data without a request of its own, the bestComment
  // member of Article.
  QM_REQUEST(GetBestCommentReq, "dovrel_social://v1/timeline/comment/getBestComment");
};

struct GetBriefUserProfilesReq : Req_Orvik {
  // The words are in another order than in the record UserBriefProfile, so a search for one name
  // misses the other.
  QM_REQUEST(GetBriefUserProfilesReq, "dovrel_game://v1/user/briefProfiles/get");
};

struct GetChannelInfoReq : Req_Orvik {
  QM_REQUEST(GetChannelInfoReq, "dovrel_chat://v1/chat/get/channelInfo");
};

struct GetDataVersionReq : Req_Orvik {
  QM_REQUEST(GetDataVersionReq, "dovrel_game://v1/game/getDataVersion");
};

struct GetFollowInfosReq : Req_Orvik {
  QM_REQUEST(GetFollowInfosReq, "dovrel_game://v1/social/getFollowInfos");
};

struct GetFriendRequestsReq : Req_Orvik {
  QM_REQUEST(GetFriendRequestsReq, "dovrel_game://v1/request/getFriendRequests");
};

struct GetGfPointCheckTimeReq : Req_Orvik {
  QM_REQUEST(GetGfPointCheckTimeReq, "dovrel_game://v1/pet/getGfPointCheckTime");
};

struct GetGuildLoveReadersReq : Req_Orvik {
  // Ends in getLoveReaders like GetLoveReadersReq of the timeline; the scheme and the guildboard
  // group tell the two endpoints apart.
  QM_REQUEST(GetGuildLoveReadersReq, "dovrel_game://v1/guildboard/getLoveReaders");
};

struct GetMessagesReq : Req_Orvik {
  QM_REQUEST(GetMessagesReq, "dovrel_chat://v1/chat/get/messages");
};

struct GetS3ConfigReq : Req_Orvik {
  QM_REQUEST(GetS3ConfigReq, "dovrel_game://v1/game/getS3Config");
};

struct GetSaleReq : Req_Orvik {
  QM_REQUEST(GetSaleReq, "dovrel_game://v1/market/getSale");
};

struct GetSocialInfoReq : Req_Orvik {
  // Belongs to the timeline's article group of the social scheme, whereas GetFollowInfosReq uses
  // the social group of the game scheme.
  QM_REQUEST(GetSocialInfoReq, "dovrel_social://v1/timeline/article/getSocialInfo");
};

struct GetUserPetInfoReq : Req_Orvik {
  QM_REQUEST(GetUserPetInfoReq, "dovrel_game://v1/pet/getUserPetInfo");
};

struct GsmTestReq : Req_Orvik {
  QM_REQUEST(GsmTestReq, "dovrel_game://v1/test/testGsm");
};

struct LeaveMustDoReq : Req_Orvik {
  QM_REQUEST(LeaveMustDoReq, "dovrel_game://v1/user/leaveMustDo");
};

struct LoginReq : Req_Orvik {
  QM_REQUEST(LoginReq, "dovrel_game://v1/session/login");
};

struct LoveGuildBoardCommentReq : Req_Orvik {
  // Shares the ending comment/loveComment with the timeline's LoveCommentReq, so compare whole
  // literals and never just the last part.
  QM_REQUEST(LoveGuildBoardCommentReq, "dovrel_game://v1/guildboard/comment/loveComment");
};

struct ModifyArticleReq : Req_Orvik {
  QM_REQUEST(ModifyArticleReq, "dovrel_social://v1/timeline/article/modifyArticle");
};

struct ModifyCommentReq : Req_Orvik {
  // The same holds for comment/modifyComment, which the guild board request below also ends in.
  QM_REQUEST(ModifyCommentReq, "dovrel_social://v1/timeline/comment/modifyComment");
};

struct ModifyGuildBoardCommentReq : Req_Orvik {
  QM_REQUEST(ModifyGuildBoardCommentReq, "dovrel_game://v1/guildboard/comment/modifyComment");
};

struct ModifyGuildBoardReq : Req_Orvik {
  QM_REQUEST(ModifyGuildBoardReq, "dovrel_game://v1/guilboard/modifyGuildBoard");
};

struct OpenSessionReq : Req_Orvik {
  // The one v2 endpoint in this header; LoginReq in the same session group is v1.
  QM_REQUEST(OpenSessionReq, "dovrel_game://v2/session/open");
};

struct PutAwayPlateReq : Req_Orvik {
  // Has no members, although its response does.
  QM_REQUEST(PutAwayPlateReq, "dovrel_game://v1/field/food/putAwayPlate");
};

struct RecommendFollowReq : Req_Orvik {
  // The path ends in recommend alone, without the word Follow from the class name.
  QM_REQUEST(RecommendFollowReq, "dovrel_game://v1/social/recommend");
};

struct RegisterPlayerNoticeReq : Req_Orvik {
  // Lies in the guestbook group, while the notice requests of the timeline lie in
  // timeline/playernotice.
  QM_REQUEST(RegisterPlayerNoticeReq, "dovrel_social://v1/guestbook/registerPlayerNotice");
};

struct SendActionReq : Req_Orvik {
  QM_REQUEST(SendActionReq, "dovrel_chat://v1/chat/send/action");
};

struct SendMessageReq : Req_Orvik {
  QM_REQUEST(SendMessageReq, "dovrel_chat://v1/chat/send/message");
};

struct SetPlayerLevelReq : Req_Orvik {
  // Despite its subject, this and the nickname request below are placed in the timeline's article
  // group.
  QM_REQUEST(SetPlayerLevelReq, "dovrel_social://v1/timeline/article/setPlayerLevel");
};

struct SetPlayerNicknameReq : Req_Orvik {
  QM_REQUEST(SetPlayerNicknameReq, "dovrel_social://v1/timeline/article/setPlayerNickname");
};

struct SubscribeArticleReq : Req_Orvik {
  QM_REQUEST(SubscribeArticleReq, "dovrel_social://v1/timeline/article/subscribeArticle");
};

struct SyncLocationReq : Req_Orvik {
  QM_REQUEST(SyncLocationReq, "dovrel_chat://v1/chat/player/syncLocation");
};

// ---- Responses never requested -----------------------------------------------------------------

struct AcquireRequestRes : Res_Orvik {
  // The responses follow the order of the requests above, which makes a pair easy to check.
  QM_RESPONSE(AcquireRequestRes);
};

struct ChangeFieldRes : Res_Orvik {
  QM_RESPONSE(ChangeFieldRes);
};

struct ChannelJoinRes : Res_Orvik {
  QM_RESPONSE(ChannelJoinRes);
};

struct ChannelLeaveRes : Res_Orvik {
  QM_RESPONSE(ChannelLeaveRes);
};

struct CharChangeColorRes : Res_Orvik {
  QM_RESPONSE(CharChangeColorRes);
};

struct Cheat_OpenZoneRes : Res_Orvik {
  QM_RESPONSE(Cheat_OpenZoneRes);
};

struct Cheat_UpdateAllUserDataRes : Res_Orvik {
  QM_RESPONSE(Cheat_UpdateAllUserDataRes);
};

struct CheckInviteFriendPromotionRes : Res_Orvik {
  QM_RESPONSE(CheckInviteFriendPromotionRes);
};

struct CheckTolloFeedPromotionRes : Res_Orvik {
  QM_RESPONSE(CheckTolloFeedPromotionRes);
};

struct CompleteTutorialRes : Res_Orvik {
  QM_RESPONSE(CompleteTutorialRes);
};

struct ConfirmKickOutGuildMemberRes : Res_Orvik {
  QM_RESPONSE(ConfirmKickOutGuildMemberRes);
};

struct ContributeToGuildRes : Res_Orvik {
  QM_RESPONSE(ContributeToGuildRes);
};

struct DeleteMarkImageRes : Res_Orvik {
  QM_RESPONSE(DeleteMarkImageRes);
};

struct DiscardCommentRes : Res_Orvik {
  // The one response here whose request is not declared above: DiscardCommentReq is in
  // timeline_messages.h and is answered by the bare Res_Orvik, so this class is not what its
  // sender receives.
  QM_RESPONSE(DiscardCommentRes);
};

struct GetArticleCountByHashTagRes : Res_Orvik {
  QM_RESPONSE(GetArticleCountByHashTagRes);
};

struct GetBestCommentRes : Res_Orvik {
  QM_RESPONSE(GetBestCommentRes);
};

struct GetBriefUserProfilesRes : Res_Orvik {
  // Without members, so it has no place for the UserBriefProfile records its name suggests.
  QM_RESPONSE(GetBriefUserProfilesRes);
};

struct GetChannelInfoRes : Res_Orvik {
  QM_RESPONSE(GetChannelInfoRes);
};

struct GetDataVersionRes : Res_Orvik {
  QM_RESPONSE(GetDataVersionRes);
};

struct GetFollowInfosRes : Res_Orvik {
  QM_RESPONSE(GetFollowInfosRes);
};

struct GetFriendRequestsRes : Res_Orvik {
  QM_RESPONSE(GetFriendRequestsRes);
};

struct GetGfPointCheckTimeRes : Res_Orvik {
  QM_RESPONSE(GetGfPointCheckTimeRes);
};

struct GetGuildLoveReadersRes : Res_Orvik {
  QM_RESPONSE(GetGuildLoveReadersRes);
};

struct GetMessagesRes : Res_Orvik {
  QM_RESPONSE(GetMessagesRes);
};

struct GetS3ConfigRes : Res_Orvik {
  QM_RESPONSE(GetS3ConfigRes);
};

struct GetSaleRes : Res_Orvik {
  // Does not refer to the record Sale declared below; the same is true of GetSocialInfoRes and
  // SocialInfo.
  QM_RESPONSE(GetSaleRes);
};

struct GetSocialInfoRes : Res_Orvik {
  QM_RESPONSE(GetSocialInfoRes);
};

struct GetUserPetInfoRes : Res_Orvik {
  QM_RESPONSE(GetUserPetInfoRes);
};

struct GsmTestRes : Res_Orvik {
  QM_RESPONSE(GsmTestRes);
};

struct LeaveMustDoRes : Res_Orvik {
  QM_RESPONSE(LeaveMustDoRes);
};

struct LoginRes : Res_Orvik {
  QM_RESPONSE(LoginRes);
};

struct LoveGuildBoardCommentRes : Res_Orvik {
  QM_RESPONSE(LoveGuildBoardCommentRes);
};

struct ModifyArticleRes : Res_Orvik {
  QM_RESPONSE(ModifyArticleRes);
};

struct ModifyCommentRes : Res_Orvik {
  QM_RESPONSE(ModifyCommentRes);
};

struct ModifyGuildBoardCommentRes : Res_Orvik {
  QM_RESPONSE(ModifyGuildBoardCommentRes);
};

struct ModifyGuildBoardRes : Res_Orvik {
  QM_RESPONSE(ModifyGuildBoardRes);
};

struct OpenSessionRes : Res_Orvik {
  QM_RESPONSE(OpenSessionRes);
};

struct PutAwayPlateRes : Res_Orvik {
  QM_RESPONSE(PutAwayPlateRes);
  // Both members are proto::Obj references to other records, so a reader has to allow for either
  // being absent.
  proto::Obj<UserMoney> money;
  // The stack items arrive wrapped in ModifiedInfo and not as a plain list, so they are reached
  // through that wrapper.
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
};

struct RecommendFollowRes : Res_Orvik {
  QM_RESPONSE(RecommendFollowRes);
};

struct RegisterPlayerNoticeRes : Res_Orvik {
  QM_RESPONSE(RegisterPlayerNoticeRes);
};

struct SendActionRes : Res_Orvik {
  QM_RESPONSE(SendActionRes);
};

struct SendMessageRes : Res_Orvik {
  QM_RESPONSE(SendMessageRes);
};

struct SetPlayerLevelRes : Res_Orvik {
  QM_RESPONSE(SetPlayerLevelRes);
};

struct SetPlayerNicknameRes : Res_Orvik {
  QM_RESPONSE(SetPlayerNicknameRes);
};

struct SubscribeArticleRes : Res_Orvik {
  QM_RESPONSE(SubscribeArticleRes);
};

struct SyncLocationRes : Res_Orvik {
  QM_RESPONSE(SyncLocationRes);
};

// ---- Pushes never carried ----------------------------------------------------------------------

struct GsmTestResultModelGsm : Quenmar::Network::Gsm_Orvik {
  // Derives from Gsm_Orvik directly and is therefore not one of the chat events below.
  QM_PUSH(GsmTestResultModelGsm);
};

// The first chat service's events, which extend their own common base as the second service's
// events extend Common2Csm.
struct CommonCsm : Quenmar::Network::Gsm_Orvik {
  // Must be defined before the seven events that derive from it. A member added here would become
  // part of every one of them, but not of GsmTestResultModelGsm.
  QM_PUSH(CommonCsm);
};

struct CheckInCsm : CommonCsm {
  // Names itself again although the base already has a QM_PUSH, because the macro is given one
  // class and does not cover those derived from it.
  QM_PUSH(CheckInCsm);
};

struct CheckOutCsm : CommonCsm {
  QM_PUSH(CheckOutCsm);
};

struct EmotionCsm : CommonCsm {
  QM_PUSH(EmotionCsm);
};

struct JoinCsm : CommonCsm {
  QM_PUSH(JoinCsm);
};

struct LeaveCsm : CommonCsm {
  QM_PUSH(LeaveCsm);
};

struct MessageCsm : CommonCsm {
  QM_PUSH(MessageCsm);
};

struct MoveCsm : CommonCsm {
  // The last of the events; a new one has to derive from CommonCsm as well to be handled through
  // the common base.
  QM_PUSH(MoveCsm);
};

// ---- Records never carried ---------------------------------------------------------------------

struct BuffInfoOfItemData {
  // The records have no base class and no link to each other, so similar names do not imply shared
  // members or a possible conversion.
  QM_RECORD(BuffInfoOfItemData);
};

struct ChannelInfo {
  QM_RECORD(ChannelInfo);
};

struct ChannelInfo2 {
  // A type of its own beside ChannelInfo, neither derived from it nor an alias; the digit is part
  // of the name given to the macro.
  QM_RECORD(ChannelInfo2);
};

struct ChannelInfoResult {
  QM_RECORD(ChannelInfoResult);
};

struct ChatMessage {
  QM_RECORD(ChatMessage);
};

struct ChatServerInfo2 {
  QM_RECORD(ChatServerInfo2);
};

struct DailyMissionReward {
  QM_RECORD(DailyMissionReward);
};

struct Demand {
  QM_RECORD(Demand);
};

struct DemandCommon {
  QM_RECORD(DemandCommon);
};

struct DemandSlot {
  QM_RECORD(DemandSlot);
};

struct DemandSlotDto {
  // Separate from DemandSlot in the same way: code written for one does not accept the other.
  QM_RECORD(DemandSlotDto);
};

struct GmNpcUser {
  QM_RECORD(GmNpcUser);
};

struct GmPopUpInducingPurchase {
  QM_RECORD(GmPopUpInducingPurchase);
};

struct GmRequestBoardHotTime {
  QM_RECORD(GmRequestBoardHotTime);
};

struct Guild {
  QM_RECORD(Guild);
};

struct GuildArticle {
  // Unrelated to the timeline's Article, which is the record that GetArticleRes and GetArticlesRes
  // carry.
  QM_RECORD(GuildArticle);
};

struct GuildInfo {
  QM_RECORD(GuildInfo);
};

struct MyDemandSlotListDto {
  QM_RECORD(MyDemandSlotListDto);
};

struct NpcRequestReward {
  QM_RECORD(NpcRequestReward);
};

struct OrvikLogResponse {
  QM_RECORD(OrvikLogResponse);
};

struct OrvikSocial {
  QM_RECORD(OrvikSocial);
};

struct OrvikSocialCount {
  // Its name differs by one letter from the struct nested in it, and neither is SocialCounts, the
  // record that OrvikSocialEntity refers to.
  QM_RECORD(OrvikSocialCount);
  // Registered under its own name, "OrvikSocialCounts".
  struct OrvikSocialCounts {
    // In C++ the type is OrvikSocialCount::OrvikSocialCounts, but the macro receives the
    // unqualified name. The nesting therefore does not set it apart by name from another record
    // called OrvikSocialCounts.
    QM_RECORD(OrvikSocialCounts);
  };
};

struct OrvikSocialCountResponse {
  QM_RECORD(OrvikSocialCountResponse);
};

struct OrvikSocialPlayerIds {
  QM_RECORD(OrvikSocialPlayerIds);
};

struct PlayerInfoWithLocation {
  QM_RECORD(PlayerInfoWithLocation);
};

struct PlayerInfoWithLocation2 {
  QM_RECORD(PlayerInfoWithLocation2);
};

struct PlayerLocation2 {
  // There is no PlayerLocation without the digit in this header.
  QM_RECORD(PlayerLocation2);
};

struct QuestReward {
  QM_RECORD(QuestReward);
};

struct QuestRewardInfo {
  QM_RECORD(QuestRewardInfo);
};

struct Sale {
  QM_RECORD(Sale);
};

struct ShopSetItem {
  QM_RECORD(ShopSetItem);
};

struct SocialInfo {
  QM_RECORD(SocialInfo);
};

struct TimeLineArticle {
  // Written with a capital L, as are the next two; the records the timeline messages carry are
  // Article, Comment and PlayerNotice.
  QM_RECORD(TimeLineArticle);
};

struct TimeLineComment {
  QM_RECORD(TimeLineComment);
};

struct TimeLineNotice {
  QM_RECORD(TimeLineNotice);
};

struct UserDailyMissionStepHistory {
  QM_RECORD(UserDailyMissionStepHistory);
};

struct UserEquipItem {
  QM_RECORD(UserEquipItem);
};

struct UserFarmSlotSize {
  QM_RECORD(UserFarmSlotSize);
};

struct UserInfoDto {
  // Not a form of UserProfile or UserBriefProfile; it shares no base with them.
  QM_RECORD(UserInfoDto);
};

struct UserModification {
  QM_RECORD(UserModification);
};

struct UserVisitHistory {
  QM_RECORD(UserVisitHistory);
};

struct UserVisitor {
  QM_RECORD(UserVisitor);
};

struct UserVoyExpeditionPoint {
  // Like the records above, it gives a name and no layout, so code cannot read any data from it
  // until members are declared and described.
  QM_RECORD(UserVoyExpeditionPoint);
};
