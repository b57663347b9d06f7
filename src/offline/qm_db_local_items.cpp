// Descriptions of the local look, item, post, friend and perfume records.

#include "network/json/json_date_time.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_local_craft_messages.h"
#include "runtime/base/members.h"

// Lists for each local record its base record and the members its description covers, and works
// out how long a perfume still runs. A derived record names just its own members and its base, so
// QmDBEquipItem, which adds none, has an empty list. The inventory's slot id and slot count are
// given as properties with setters instead of plain fields; SetInventorySlotExpandID also takes
// the slot count from the table row, so setting the id can change the count. RemainSeconds at the
// end feeds the perfume buffs, which drop a limited slot once it reaches 0.
RT_ENUM_NAMES(ePostSenderKind, QM_ENUM_ePostSenderKind)

RT_RECORD(QmDBItem, QmDBVersion, RT_FIELD(Item_ID), RT_FIELD(ItemStackCount), RT_FIELD(ItemState))
RT_RECORD(QmDBUniqItem, QmDBItem, RT_FIELD(Item_UniqueKey), RT_FIELD(SkinColorIdA), RT_FIELD(SkinColorIdB),
          RT_FIELD(BuffEndTime), RT_FIELD(AvatarId))
RT_RECORD(QmDBEquipItem, QmDBUniqItem)
RT_RECORD(QmDBInventory, QmDBVersion, RT_PROPERTY(InventorySlotExpandID, SetInventorySlotExpandID),
          RT_PROPERTY(InventorySlotCount, SetInventorySlotCount), RT_FIELD(DressRoomExpandDataID),
          RT_FIELD(m_InventoryItemDict), RT_FIELD(m_InventoryBuffItemDict))
RT_ROOT_RECORD(QmPacketModifiedStack, RT_FIELD(PrevStack), RT_FIELD(NewStack))
RT_ROOT_RECORD(QmPacketInventoryModifiedInfo, RT_FIELD(IsAddPost), RT_FIELD(AddItemList), RT_FIELD(AddUniqItemList),
               RT_FIELD(RemoveItemList), RT_FIELD(RemoveUniqItemList), RT_FIELD(UpdateStackList))
RT_RECORD(QmDBChar, QmDBVersion, RT_FIELD(Char_ID), RT_FIELD(EyeColorDataID), RT_FIELD(HairSkinDataID),
          RT_FIELD(HairColorDataID), RT_FIELD(ClothSkinDataID), RT_FIELD(BodyColorDataID), RT_FIELD(FaceSkinDataID),
          RT_FIELD(EquipItemDic))
RT_RECORD(QmDBAvatar, QmDBVersion, RT_FIELD(AvatarId), RT_FIELD(AvatarName), RT_FIELD(CharacterId),
          RT_FIELD(EyeColorId), RT_FIELD(HairSkinId), RT_FIELD(HairColorId), RT_FIELD(ClothSkinId),
          RT_FIELD(BodyColorId), RT_FIELD(FaceSkinId), RT_FIELD(IsUse))
RT_RECORD(QmDBAvatarStorage, QmDBVersion, RT_FIELD(AvatarDic), RT_FIELD(CurAvatarId))
RT_RECORD(QmDBPerfumeSlot, QmDBVersion, RT_FIELD(ItemId), RT_FIELD(GroupId), RT_FIELD(BuffTime),
          RT_FIELD(StartTime), RT_FIELD(EndTime), RT_FIELD(IsExpired))
RT_RECORD(QmDBPerfume, QmDBVersion, RT_FIELD(Slots))
RT_RECORD(QmDBPost, QmDBVersion, RT_FIELD(Post_UniqueKey), RT_FIELD(Post_Value), RT_FIELD(Post_SubValue),
          RT_FIELD(Post_DailyRewardDay), RT_FIELD(MailBoxType), RT_FIELD(Post_SenderKind), RT_FIELD(Post_ValueKind),
          RT_FIELD(Post_SenderName), RT_FIELD(Post_Message), RT_FIELD(CreateDate), RT_FIELD(m_Stackitem),
          RT_FIELD(m_UniqItem))
RT_RECORD(QmDBPostBox, QmDBVersion, RT_FIELD(PostDict))
RT_RECORD(QmDBFriend, QmDBVersion, RT_FIELD(RecommandUpdateTime), RT_FIELD(VisitUpdateTime), RT_FIELD(FriendIDList),
          RT_FIELD(FavoriteFriendIDList), RT_FIELD(BlockFriendIDList), RT_FIELD(BlockMeFriendIDList),
          RT_FIELD(RecommandFriendIDList), RT_FIELD(VisitFriendIDList), RT_FIELD(HeartAcquireInfoDic),
          RT_FIELD(RewHeartInfoDic), RT_FIELD(EatFoodInfoDic), RT_FIELD(ToDay))
RT_ROOT_RECORD(QmFriendInfo, RT_FIELD(UserId), RT_FIELD(StarTree), RT_FIELD(NickName), RT_FIELD(Level),
               RT_FIELD(MainProfileURLIdx), RT_FIELD(ProfileURL), RT_FIELD(Profile2URL), RT_FIELD(Profile3URL),
               RT_FIELD(Title), RT_FIELD(Birthday), RT_FIELD(ShowBirthday), RT_FIELD(TodayMessage), RT_FIELD(Gender),
               RT_FIELD(FollowState), RT_FIELD(IsRecommand), RT_FIELD(IsFavorite), RT_FIELD(IsCanGetHeart),
               RT_FIELD(IsLatelyVisit), RT_FIELD(IsFriend), RT_FIELD(IsBlock), RT_FIELD(IsNpc), RT_FIELD(FriendChar),
               RT_FIELD(Followers), RT_FIELD(Following), RT_FIELD(TodayVisited), RT_FIELD(RemainHeartCount))
RT_RECORD(RES_CRAFTING_MAKEITEM, Res_Base, RT_FIELD(CraftingID), RT_FIELD(LevelInfo), RT_FIELD(Profile),
          RT_FIELD(InventoryModifiedInfo), RT_FIELD(AddUserExp), RT_FIELD(AddUserBuffExp),
          RT_FIELD(AddBaseItemCounts), RT_FIELD(GetRareItems))

float QmDBPerfumeSlot::RemainSeconds() const {
  // The tick difference is turned into a double before the division, so fractions of a second are
  // kept: an end 1.5 seconds ahead gives 1.5, not 1. The present comes from QmTimeSystem, so the
  // result follows the game's clock and shrinks from call to call with nothing stored in the slot.
  const double seconds =
      static_cast<double>(EndTime.Ticks() - QmTimeSystem::UtcNow().Ticks()) / rt::TimeSpan::TicksPerSecond;
  // An end that has passed gives 0. So does an EndTime still at MinValue, as in an unlimited slot,
  // which is why callers must ask IsUnlimited before taking 0 to mean that the time ran out.
  return seconds > 0 ? static_cast<float>(seconds) : 0.0f;
}
