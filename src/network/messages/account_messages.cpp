/*
 * Lists the members of the account messages for the runtime, which lets QmNetFunction build
 * request dictionaries and fill replies without code for each message. An entry names the type,
 * its base where it has one, and then just the fields the type itself adds; those of Req_Orvik and
 * Res_Orvik are not repeated. The mapping works from these lists, so a member declared in the
 * header but left out here is neither sent nor filled. The included record headers supply the
 * nested types that the message header merely forward-declares.
 */
#include "network/messages/account_messages.h"

#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "runtime/base/members.h"

// A root record because it has no base; the messages below name Req_Orvik or Res_Orvik second.
// Each list follows the declaration order of its struct, which makes the two easy to compare when
// a field is added. A type with no fields of its own, such as LeaveReq or CreateUserRes, still has
// an entry, because the mapper is handed a type description and not the C++ type. For example, a
// SaveTutorialReq with savePointId 7 gives a body holding the number 7 under that member, next to
// whatever its base describes.
RT_ROOT_RECORD(UserEtcData, RT_FIELD(seq), RT_FIELD(playerId), RT_FIELD(key1), RT_FIELD(key2),
               RT_FIELD(val))
RT_RECORD(RewardTutorialReq, Req_Orvik, RT_FIELD(tutorialId), RT_FIELD(tutorialStep))
RT_RECORD(LinkTolloAccountReq, Req_Orvik, RT_FIELD(tolloUserId), RT_FIELD(tolloServiceUserId),
          RT_FIELD(tolloUUID))
RT_RECORD(ChangeNicknameReq, Req_Orvik, RT_FIELD(nickname))
RT_RECORD(CreateUserReq, Req_Orvik, RT_FIELD(nickname), RT_FIELD(characterId), RT_FIELD(gender),
          RT_FIELD(eyeColorId), RT_FIELD(hairSkinId), RT_FIELD(hairColorId), RT_FIELD(clothSkinId),
          RT_FIELD(bodyColorId), RT_FIELD(faceSkinId), RT_FIELD(starTree), RT_FIELD(tolloUser),
          RT_FIELD(tolloUserId), RT_FIELD(tolloServiceUserId), RT_FIELD(tolloUUID))
RT_RECORD(ExpandDressroomReq, Req_Orvik, RT_FIELD(dressroomId))
RT_RECORD(ResetDailyUserGameDataReq, Req_Orvik)
RT_RECORD(GetEtcDataReq, Req_Orvik, RT_FIELD(key1))
RT_RECORD(GetEtcDataMapReq, Req_Orvik, RT_FIELD(key1s))
RT_RECORD(GetEtcDatumReq, Req_Orvik, RT_FIELD(key1), RT_FIELD(key2))
RT_RECORD(GetGreetingsReq, Req_Orvik, RT_FIELD(playerId))
RT_RECORD(GetLastLoginInfoReq, Req_Orvik, RT_FIELD(playerId))
RT_RECORD(GetUserCollectionBookItemReq, Req_Orvik)
RT_RECORD(GetUserMarketUseLimitCountReq, Req_Orvik)
RT_RECORD(GetGFInfosReq, Req_Orvik)
RT_RECORD(LeaveReq, Req_Orvik)
RT_RECORD(ChangeMainProfileImageReq, Req_Orvik, RT_FIELD(profileIndex))
RT_RECORD(CheckNicknameReq, Req_Orvik, RT_FIELD(nickname))
RT_RECORD(DeleteProfileImageReq, Req_Orvik, RT_FIELD(profileIndex))
RT_RECORD(GetProfileReq, Req_Orvik, RT_FIELD(targetPlayerId))
RT_RECORD(SetProfileReq, Req_Orvik, RT_FIELD(nickname), RT_FIELD(gender), RT_FIELD(todayWords),
          RT_FIELD(birthday), RT_FIELD(showBirthDay), RT_FIELD(titleId))
RT_RECORD(SetProfileImageReq, Req_Orvik, RT_FIELD(profileIndex), RT_FIELD(filename),
          RT_FIELD(thumbFilename), RT_FIELD(main))
RT_RECORD(UpdateTolloAccountReq, Req_Orvik, RT_FIELD(tolloUserId), RT_FIELD(tolloServiceUserId),
          RT_FIELD(tolloUUID))
RT_RECORD(RemoveEtcDataReq, Req_Orvik, RT_FIELD(key1), RT_FIELD(key2))
RT_RECORD(ReplaceEtcDataReq, Req_Orvik, RT_FIELD(key1), RT_FIELD(key2Values))
RT_RECORD(SetEtcDataReq, Req_Orvik, RT_FIELD(key1), RT_FIELD(key2Values))
RT_RECORD(SetEtcDatumReq, Req_Orvik, RT_FIELD(key1), RT_FIELD(key2), RT_FIELD(val))
RT_RECORD(SetGreetingReq, Req_Orvik, RT_FIELD(playerId), RT_FIELD(greetingType), RT_FIELD(index),
          RT_FIELD(greeting))
RT_RECORD(SetGreetingsReq, Req_Orvik, RT_FIELD(playerId), RT_FIELD(greetings))
RT_RECORD(SetPresentAllowTypeReq, Req_Orvik, RT_FIELD(presentAllowType))
RT_RECORD(ExpandStackItemInventoryReq, Req_Orvik, RT_FIELD(stackItemInventoryId))
RT_RECORD(SaveTutorialReq, Req_Orvik, RT_FIELD(savePointId))
RT_RECORD(ChangeMainProfileImageRes, Res_Orvik, RT_FIELD(mainProfileImageUri))
RT_RECORD(ChangeNicknameRes, Res_Orvik, RT_FIELD(errorCode), RT_FIELD(bannedWord), RT_FIELD(money))
RT_RECORD(CheckNicknameRes, Res_Orvik, RT_FIELD(errorCode), RT_FIELD(nickname),
          RT_FIELD(bannedWord))
RT_RECORD(CreateUserRes, Res_Orvik)
RT_RECORD(DeleteProfileImageRes, Res_Orvik, RT_FIELD(mainProfileIndex))
RT_RECORD(ExpandDressroomRes, Res_Orvik, RT_FIELD(money), RT_FIELD(dressroomId))
RT_RECORD(ExpandStackItemInventoryRes, Res_Orvik, RT_FIELD(money), RT_FIELD(stackItemInventoryId))
RT_RECORD(GetEtcDataMapRes, Res_Orvik, RT_FIELD(userEtcDataMap))
RT_RECORD(GetEtcDataRes, Res_Orvik, RT_FIELD(userEtcData))
RT_RECORD(GetEtcDatumRes, Res_Orvik, RT_FIELD(userEtcDatum))
RT_RECORD(GetGFInfosRes, Res_Orvik, RT_FIELD(npcGoodFeelExps))
RT_RECORD(GetGreetingsRes, Res_Orvik, RT_FIELD(greetings))
RT_RECORD(GetLastLoginInfoRes, Res_Orvik, RT_FIELD(deviceId), RT_FIELD(lastLoginTime))
RT_RECORD(GetProfileRes, Res_Orvik, RT_FIELD(profile), RT_FIELD(equipedDressroomItems))
RT_RECORD(GetUserCollectionBookItemRes, Res_Orvik, RT_FIELD(userCollectionBookItems))
RT_RECORD(GetUserMarketUseLimitCountRes, Res_Orvik, RT_FIELD(userMarketUseLimitCount))
RT_RECORD(LeaveRes, Res_Orvik)
RT_RECORD(LinkTolloAccountRes, Res_Orvik)
RT_RECORD(RemoveEtcDataRes, Res_Orvik)
RT_RECORD(ReplaceEtcDataRes, Res_Orvik)
RT_RECORD(ResetDailyUserGameDataRes, Res_Orvik, RT_FIELD(intervalNextDailyReset),
          RT_FIELD(friendRequests), RT_FIELD(npcRequests))
RT_RECORD(RewardTutorialRes, Res_Orvik, RT_FIELD(tutorialId), RT_FIELD(lastTutorialStep),
          RT_FIELD(money), RT_FIELD(modifiedStackItems), RT_FIELD(modifiedDressroomItems))
RT_RECORD(SaveTutorialRes, Res_Orvik, RT_FIELD(savePointId), RT_FIELD(completedAllTutorial),
          RT_FIELD(popUp), RT_FIELD(money), RT_FIELD(dressroom), RT_FIELD(stackItemInventory),
          RT_FIELD(userPopupPromotions))
RT_RECORD(SetEtcDataRes, Res_Orvik)
RT_RECORD(SetEtcDatumRes, Res_Orvik)
RT_RECORD(SetGreetingRes, Res_Orvik)
RT_RECORD(SetGreetingsRes, Res_Orvik)
RT_RECORD(SetProfileImageRes, Res_Orvik, RT_FIELD(profileImageUri))
RT_RECORD(SetProfileRes, Res_Orvik, RT_FIELD(profile))
RT_RECORD(UpdateTolloAccountRes, Res_Orvik)
