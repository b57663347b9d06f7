// Descriptions of the local records (the template and JSON forms name these fields).

#include "network/json/json_date_time.h"
#include "offline/qm_db_achievement.h"
#include "offline/qm_db_affinity.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_room.h"
#include "offline/qm_db_timeline.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_tutorial.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_messages.h"
#include "offline/qm_test_server.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

// The equipment slots by name (templates and the local records name slots).
#define QM_DB_CHAR_EQUIP_MEMBERS(X) \
  X(Hair, 0) X(Eye, 1) X(Clothes, 2) X(Accessory1, 3) X(Accessory2, 4) X(Accessory3, 5) X(Accessory4, 6) X(Max, 7)
// Ties the local records and the sign-in messages to their field names. Most records name a base
// first and list only what they add, so QmUserData, which adds nothing, is described by QmDBUser
// alone; the RT_ROOT_RECORD entries name no base. QmDBUser gathers the other records, and both
// Res_Login and Res_CreateUser hand it over as dbUser. The slot names come from the X list above:
// the slots run from Hair at 0 to Accessory4 at 6, and Max at 7 equals their count, so a new slot
// must go before Max and raise it. Each number there must match eEquip.
RT_ENUM_NAMES(QmDBChar::eEquip, QM_DB_CHAR_EQUIP_MEMBERS)
RT_RECORD(QmDBProfile, QmDBVersion, RT_FIELD(UserID), RT_FIELD(NickName), RT_FIELD(TodayMessage),
          RT_FIELD(MainProfileUrlIdx), RT_FIELD(ProfileUrl), RT_FIELD(Profile2Url),
          RT_FIELD(Profile3Url), RT_FIELD(Title), RT_FIELD(Birthday), RT_FIELD(LastPlayTime),
          RT_FIELD(ShowBirthday), RT_FIELD(Gold), RT_FIELD(MPoint), RT_FIELD(Heart),
          RT_FIELD(Cash_Free), RT_FIELD(Cash_Pay), RT_FIELD(DecoPoint), RT_FIELD(DecoBonusRate),
          RT_FIELD(PlusDecoPoint), RT_FIELD(MinusDecoPoint), RT_FIELD(Gender), RT_FIELD(StarTreeID),
          RT_FIELD(Followers), RT_FIELD(Following), RT_FIELD(TodayVisited), RT_FIELD(EquippedPetId),
          RT_FIELD(EquippedPetEvolutionStep), RT_FIELD(DecoPenalty), RT_FIELD(Rank))
RT_RECORD(QmDBLevelInfo, QmDBVersion, RT_FIELD(UserLevel), RT_FIELD(UserExp))
RT_RECORD(QmDBLastGame, QmDBVersion, RT_FIELD(World_ID), RT_FIELD(MinigameStartUniqueKey),
          RT_FIELD(Minigame_ID), RT_FIELD(MinigameStartTime))
RT_RECORD(QmDBUser, QmDBVersion, RT_FIELD(Profile), RT_FIELD(Char), RT_FIELD(Home), RT_FIELD(Room),
          RT_FIELD(Inventory), RT_FIELD(ShopNpc), RT_FIELD(Request), RT_FIELD(Market), RT_FIELD(Friend),
          RT_FIELD(LevelInfo), RT_FIELD(LastGame), RT_FIELD(PostBox), RT_FIELD(Quest), RT_FIELD(Timeline),
          RT_FIELD(GFInfo), RT_FIELD(Achievement), RT_FIELD(GameOption), RT_FIELD(Tutorial), RT_FIELD(LoginBonus),
          RT_FIELD(LoginBonusMonthly), RT_FIELD(CashPromotion), RT_FIELD(InviteNPCFood), RT_FIELD(Perfume),
          RT_FIELD(PetHouse), RT_FIELD(AvatarStorage))
RT_RECORD(QmUserData, QmDBUser)
RT_ROOT_RECORD(Req_Login, RT_FIELD(gameVer), RT_FIELD(os), RT_FIELD(osVer), RT_FIELD(deviceToken))
RT_ROOT_RECORD(Req_CreateUser, RT_FIELD(nickName), RT_FIELD(characterId), RT_FIELD(eyeColorId),
               RT_FIELD(hairSkinId), RT_FIELD(hairColorId), RT_FIELD(clothSkinId),
               RT_FIELD(bodyColorId), RT_FIELD(faceSkinId), RT_FIELD(starTree))
RT_RECORD(Res_Login, Res_Base, RT_FIELD(dbUser))
RT_RECORD(Res_CreateUser, Res_Base, RT_FIELD(dbUser))
RT_ROOT_RECORD(QmTestServer, RT_FIELD(Url), RT_FIELD(AddUrlLogin), RT_FIELD(ReqLogin),
               RT_FIELD(AddUrlCreateUser), RT_FIELD(ReqCreateUser))
RT_COMPONENT(QmTestServer)
