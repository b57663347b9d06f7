/*
 * Declares the payloads for editing a home field, farming on it, serving food and using items. A
 * caller fills a struct derived from Req_Orvik, whose QM_REQUEST line ties it to a dovrel_game
 * path, and gets back the Res_Orvik struct with the same name stem. Small records such as
 * HarvestFarmObject and ZoneSkinInfo are the list elements that let one request cover several
 * objects. Most state-changing responses carry only what changed, as ModifiedInfo deltas or maps,
 * so the client has to merge them into what it already holds.
 */
#pragma once
// Messages of the home field, farming, food and items.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"
#include "network/messages/game_data_enums.h"

// Forward declarations are enough for the proto::Obj members below, which keeps the record headers
// out of this one. Code that reads the fields of such an object needs the full definition. Seven
// of the names are defined further down in this header, so for those the declaration is just a
// repeat.
struct DecoInfo;
struct GivenReward;
struct HarvestFarmObject;
struct ItemEntry;
struct SelectedFarmObject;
struct SetPasswordFoodObject;
struct UsedAmpouleFarmObject;
struct UserDressroomItem;
struct UserFarmData;
struct UserFarmSlotData;
struct UserField;
struct UserFieldObject;
struct UserFieldObjectEx;
struct UserFoodTable;
struct UserFoodTableEx;
struct UserGFInfo;
struct UserHarvestFriendHeart;
struct UserInviteNpcFood;
struct UserItemConsumingBuff;
struct UserMoney;
struct UserStackItem;
struct UserZone;
struct ZoneSkinInfo;

struct HarvestFarmObject {
  QM_RECORD(HarvestFarmObject);
  int64_t fieldObjectId = 0;
  // The offset sits in the element, not in the request, so each object in one batch can have its
  // own value.
  int32_t offsetSecond = 0;
};

struct ItemEntry {
  QM_RECORD(ItemEntry);
  // Wrapping the map in a record lets it be held through proto::Obj, as ExchangeItemRes does twice
  // for its ordinary and rare rewards.
  proto::Map<int32_t, int32_t> itemEntryMap;
};

struct SelectedFarmObject {
  QM_RECORD(SelectedFarmObject);
  int64_t fieldObjectId = 0;
  // Selection by data id belongs to the flow without reservations; the reservation flow sends a
  // plain list of reservedFarmIds for one object instead.
  int32_t selectedFarmDataId = 0;
  int32_t offsetSecond = 0;
};

struct SetPasswordFoodObject {
  QM_RECORD(SetPasswordFoodObject);
  int64_t fieldObjectId = 0;
  int32_t passwordColor = 0;
  // An ordered list of numbers, the same type as EatFoodReq::password. The colour is set here but
  // is not sent back when eating.
  proto::List<int32_t> password;
};

struct UsedAmpouleFarmObject {
  QM_RECORD(UsedAmpouleFarmObject);
  int64_t fieldObjectId = 0;
  // The ampoule is chosen per object, so one batch may mix different ampoules. The reservation
  // variant has one ampoule for all its targets.
  int32_t usedAmpouleItemId = 0;
  int32_t offsetSecond = 0;
};

struct UserFieldObjectEx {
  QM_RECORD(UserFieldObjectEx);
  // Client-side keys travel beside the server record, so an object can be named, and linked to a
  // parent, through keys the client chose itself.
  int64_t clientKey = 0;
  int64_t clientParentKey = 0;
  proto::Obj<UserFieldObject> fieldObject;
};

struct ZoneSkinInfo {
  QM_RECORD(ZoneSkinInfo);
  int32_t zoneSeq = 0;
  // Value-initialised to 0, which is BACKGROUNDSKIN, not an "unset" marker. A floor skin needs an
  // explicit FLOORSKIN (1), or the record describes the background of the zone.
  Quenmar::GameData::Type_ItemPlaceSkinType type{};
  int32_t skinItemId = 0;
};

// One request bundles a whole editing session on a field. Deploy and move share UserFieldObjectEx,
// and the three skin lists share ZoneSkinInfo, so the list an entry is put in, not the entry
// itself, tells which action is meant.
struct FieldEditReq : Req_Orvik {
  QM_REQUEST(FieldEditReq, "dovrel_game://v1/field/edit");
  int32_t fieldSeq = 0;
  proto::List<proto::Obj<UserFieldObjectEx>> deployNewFieldObjects;
  // Placed objects are named by their 64-bit object ids, while sellInventoryStackItems uses 32-bit
  // keys with a number per key. The two kinds of sale cannot be merged into one list.
  proto::List<int64_t> sellFieldObjectIds;
  proto::Map<int32_t, int32_t> sellInventoryStackItems;
  proto::List<proto::Obj<UserFieldObjectEx>> moveFieldObjects;
  proto::List<int64_t> storeFieldObjectIds;
  proto::List<proto::Obj<ZoneSkinInfo>> changeSkin;
  proto::List<proto::Obj<ZoneSkinInfo>> storeSkin;
  proto::List<proto::Obj<ZoneSkinInfo>> sellSkin;
};

// Completes a single object, unlike the harvest, select and ampoule requests of this flow, which
// take lists. Several objects need several requests.
struct CompleteFarmingObjectReq : Req_Orvik {
  QM_REQUEST(CompleteFarmingObjectReq, "dovrel_game://v1/field/farming/complete");
  int32_t fieldSeq = 0;
  int64_t farmingObjectId = 0;
};

struct HarvestFarmedObjectReq : Req_Orvik {
  QM_REQUEST(HarvestFarmedObjectReq, "dovrel_game://v1/field/farming/harvest");
  int32_t fieldSeq = 0;
  proto::List<proto::Obj<HarvestFarmObject>> harvestFarmObjects;
};

struct SelectFarmObjectReq : Req_Orvik {
  QM_REQUEST(SelectFarmObjectReq, "dovrel_game://v1/field/farming/select");
  int32_t fieldSeq = 0;
  proto::List<proto::Obj<SelectedFarmObject>> selectedFarmObjects;
};

struct UseAmpouleFarmObjectReq : Req_Orvik {
  QM_REQUEST(UseAmpouleFarmObjectReq, "dovrel_game://v1/field/farming/useAmpoule");
  int32_t fieldSeq = 0;
  proto::List<proto::Obj<UsedAmpouleFarmObject>> usedAmpouleFarmObjects;
};

// The reservation flow sends no fieldSeq: the object id names the place, and reservedFarmRegTime
// picks one reservation on it. Both values are needed, since one object can hold a list of
// reservations.
struct CompleteReservedFarmingObjectReq : Req_Orvik {
  QM_REQUEST(CompleteReservedFarmingObjectReq,
             "dovrel_game://v1/field/farmingWithReservation/complete");
  int64_t userFieldObjectId = 0;
  int64_t reservedFarmRegTime = 0;
};

struct HarvestFarmedObjectWithReservationReq : Req_Orvik {
  QM_REQUEST(HarvestFarmedObjectWithReservationReq,
             "dovrel_game://v1/field/farmingWithReservation/harvest");
  // Plays the part that userFieldObjectId plays in the other reservation requests. Keep it,
  // because the response does not return the object id.
  int64_t harvestFarmObjectId = 0;
  int64_t reservedFarmRegTime = 0;
};

struct SelectFarmObjectWithReservationReq : Req_Orvik {
  QM_REQUEST(SelectFarmObjectWithReservationReq,
             "dovrel_game://v1/field/farmingWithReservation/select");
  int64_t userFieldObjectId = 0;
  // A list for one object, so several crops can be queued at once; the response returns the
  // reservations as a list of UserFarmData.
  proto::List<int32_t> reservedFarmIds;
};

struct ExpandFarmSlotSizeReq : Req_Orvik {
  QM_REQUEST(ExpandFarmSlotSizeReq,
             "dovrel_game://v1/field/farmingWithReservation/slot/size/expand");
  int64_t userFieldObjectId = 0;
  int32_t farmSlotIndex = 0;
  // A plain int32_t, so the compiler does not check it against the price enumeration. Convert
  // explicitly when filling it; the same holds for OpenZoneReq.
  int32_t priceType = 0;
};

struct UseAmpouleFarmObjectWithReservationReq : Req_Orvik {
  QM_REQUEST(UseAmpouleFarmObjectWithReservationReq,
             "dovrel_game://v1/field/farmingWithReservation/useAmpoule");
  int64_t userFieldObjectId = 0;
  int32_t usedAmpouleItemId = 0;
  // Targets are reservations of the one object above, named by registration time. For example,
  // three times in this list apply usedAmpouleItemId to three reservations in a single request.
  proto::List<int64_t> targetFarmDataRegTimes;
};

struct BuyInviteNpcFoodCoolTimeReq : Req_Orvik {
  QM_REQUEST(BuyInviteNpcFoodCoolTimeReq, "dovrel_game://v1/field/food/buyinvitenpcfoodcooltime");
  // Supplied by the caller from the client's clock; the default of 0 is not replaced by anything
  // in this struct.
  int64_t clientCurrentTime = 0;
};

struct EatFoodReq : Req_Orvik {
  QM_REQUEST(EatFoodReq, "dovrel_game://v1/field/food/eat");
  // The food can stand on another player's field, so the object id is sent together with the
  // owner's id.
  proto::String ownerId;
  int64_t fieldObjectId = 0;
  proto::List<int32_t> password;
  // Separate from the password list, so an empty list alone does not ask for the check to be
  // skipped.
  bool ignorePassword = false;
};

struct InviteNpcFoodReq : Req_Orvik {
  QM_REQUEST(InviteNpcFoodReq, "dovrel_game://v1/field/food/invitenpc");
  int32_t npcId = 0;
  int64_t fieldObjectId = 0;
};

struct ReleaseFoodPasswordReq : Req_Orvik {
  QM_REQUEST(ReleaseFoodPasswordReq, "dovrel_game://v1/field/food/password/release");
  // Releasing takes bare ids, whereas setting needs a SetPasswordFoodObject per plate for the
  // colour and digits.
  proto::List<int64_t> fieldObjectIds;
};

struct SetFoodPasswordReq : Req_Orvik {
  QM_REQUEST(SetFoodPasswordReq, "dovrel_game://v1/field/food/password/set");
  proto::List<proto::Obj<SetPasswordFoodObject>> foodObjects;
};

struct PutAwayEmptyPlateReq : Req_Orvik {
  QM_REQUEST(PutAwayEmptyPlateReq, "dovrel_game://v1/field/food/putAwayEmptyPlate");
  int64_t fieldObjectId = 0;
};

// Batch form of PutAwayEmptyPlateReq with its own path; the two responses have the same members,
// so the results can be handled alike.
struct PutAwayEmptyPlateListReq : Req_Orvik {
  QM_REQUEST(PutAwayEmptyPlateListReq, "dovrel_game://v1/field/food/putAwayEmptyPlateList");
  proto::List<int64_t> fieldObjectIds;
};

struct PutAwayRemainedFoodReq : Req_Orvik {
  QM_REQUEST(PutAwayRemainedFoodReq, "dovrel_game://v1/field/food/putAwayRemainedFood");
  int64_t fieldObjectId = 0;
};

struct GetFoodInfoReq : Req_Orvik {
  QM_REQUEST(GetFoodInfoReq, "dovrel_game://v1/field/foodinfo/get");
  int64_t fieldObjectId = 0;
};

// Has no fields, so the caller cannot narrow the query. GetFoodInfoReq is the form that names one
// object, and both answers hold a list of UserFoodTableEx.
struct GetFoodInfosReq : Req_Orvik {
  QM_REQUEST(GetFoodInfosReq, "dovrel_game://v1/field/foodinfos/get");
};

// As with eating, the owner id and the object id go together, which allows a heart to be taken on
// a friend's field.
struct HarvestHeartReq : Req_Orvik {
  QM_REQUEST(HarvestHeartReq, "dovrel_game://v1/field/heart/harvest");
  proto::String ownerId;
  int64_t fieldObjectId = 0;
};

struct FieldNameChangeReq : Req_Orvik {
  QM_REQUEST(FieldNameChangeReq, "dovrel_game://v1/field/name/change");
  int32_t fieldSeq = 0;
  proto::String fieldName;
};

struct CraftItemReq : Req_Orvik {
  QM_REQUEST(CraftItemReq, "dovrel_game://v1/field/object/craft");
  int64_t fieldObjectId = 0;
  int32_t craftingId = 0;
  int32_t count = 0;
};

// Upgrading is split into begin and complete. Both steps send the same fieldObjectId and
// targetItemId, so the caller has to keep the target between them.
struct BeginUpgradeFieldObjectReq : Req_Orvik {
  QM_REQUEST(BeginUpgradeFieldObjectReq, "dovrel_game://v1/field/object/upgrade/begin");
  int64_t fieldObjectId = 0;
  int32_t targetItemId = 0;
};

struct CompleteUpgradeFieldObjectReq : Req_Orvik {
  QM_REQUEST(CompleteUpgradeFieldObjectReq, "dovrel_game://v1/field/object/upgrade/complete");
  // Sent by the client and also present in the response, so the handler can tell from the answer
  // which kind of completion it was.
  bool isPass = false;
  int64_t fieldObjectId = 0;
  int32_t targetItemId = 0;
};

// Crafting while visiting leaves out the object id that CraftItemReq sends; only the recipe and
// the count are given.
struct CraftItemVisitedReq : Req_Orvik {
  QM_REQUEST(CraftItemVisitedReq, "dovrel_game://v1/field/object/visit/craft");
  int32_t craftingId = 0;
  int32_t count = 0;
};

struct GetFieldObjectListReq : Req_Orvik {
  QM_REQUEST(GetFieldObjectListReq, "dovrel_game://v1/field/objectList/get");
  int32_t fieldSeq = 0;
};

struct FieldUpgradeReq : Req_Orvik {
  QM_REQUEST(FieldUpgradeReq, "dovrel_game://v1/field/upgrade");
  int32_t fieldSeq = 0;
};

struct OpenZoneReq : Req_Orvik {
  QM_REQUEST(OpenZoneReq, "dovrel_game://v1/field/zone/open");
  int32_t fieldSeq = 0;
  int32_t zoneId = 0;
  int32_t priceType = 0;
};

struct SwapZoneReq : Req_Orvik {
  QM_REQUEST(SwapZoneReq, "dovrel_game://v1/field/zone/swap");
  // Only the room field is named here. The other field of the swap comes back in the response as
  // dovrelFieldSeq.
  int32_t roomFieldSeq = 0;
};

struct ItemChangeColorReq : Req_Orvik {
  QM_REQUEST(ItemChangeColorReq, "dovrel_game://v1/item/change/color");
  int32_t dyeItemId = 0;
  int64_t dressroomItemId = 0;
  // Chooses the colour channel with a bool: false, the default, means the channel other than A.
  // The resulting colorId appears only in the response.
  bool dyeColorA = false;
};

struct DisplayItemBuffExpiredReq : Req_Orvik {
  QM_REQUEST(DisplayItemBuffExpiredReq, "dovrel_game://v1/item/display/buffExpired");
};

struct ExchangeItemReq : Req_Orvik {
  QM_REQUEST(ExchangeItemReq, "dovrel_game://v1/item/exchange");
  int32_t itemId = 0;
  // Items exist in two id spaces: stackable ones use 32-bit ids and dressroom ones 64-bit ids.
  // This request has room for both, matching the two deltas in its response.
  int64_t dressroomItemId = 0;
  int32_t count = 0;
};

struct OpenRandomBoxReq : Req_Orvik {
  QM_REQUEST(OpenRandomBoxReq, "dovrel_game://v1/item/openRandomBox");
  int32_t boxItemId = 0;
};

struct RemoveItemBuffReq : Req_Orvik {
  QM_REQUEST(RemoveItemBuffReq, "dovrel_game://v1/item/remove/buff");
  int32_t itemId = 0;
};

struct SelectBoxReq : Req_Orvik {
  QM_REQUEST(SelectBoxReq, "dovrel_game://v1/item/selectBox");
  int32_t boxItemId = 0;
  // The picked contents of the box. OpenRandomBoxReq has no such list because there the caller
  // makes no choice; both responses share the same layout.
  proto::List<int32_t> selectItemIdList;
};

struct UseItemBuffReq : Req_Orvik {
  QM_REQUEST(UseItemBuffReq, "dovrel_game://v1/item/use/buff");
  int32_t itemId = 0;
  // Names a second item besides the one being used, so replacing one buff by another fits in a
  // single request.
  int32_t removeItemId = 0;
};

struct BeginUpgradeFieldObjectRes : Res_Orvik {
  QM_RESPONSE(BeginUpgradeFieldObjectRes);
  proto::Obj<UserMoney> money;
  proto::Obj<UserFieldObject> updatedFieldObject;
  // The key type follows the record throughout this header: int32_t for UserStackItem, int64_t for
  // UserDressroomItem and UserFieldObject. A delta with the wrong key type is a different
  // ModifiedInfo type and will not fit the same merge code.
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedDressroomItems;
};

struct BuyInviteNpcFoodCoolTimeRes : Res_Orvik {
  QM_RESPONSE(BuyInviteNpcFoodCoolTimeRes);
  proto::Obj<UserMoney> money;
  proto::Obj<UserInviteNpcFood> userInviteNpcFood;
};

struct CompleteFarmingObjectRes : Res_Orvik {
  QM_RESPONSE(CompleteFarmingObjectRes);
  int32_t fieldSeq = 0;
  proto::Obj<UserMoney> money;
  proto::Obj<UserFieldObject> userFieldObject;
};

struct CompleteReservedFarmingObjectRes : Res_Orvik {
  QM_RESPONSE(CompleteReservedFarmingObjectRes);
  proto::Obj<UserMoney> money;
  int64_t userFieldObjectId = 0;
  // A list, although the request completes one reservation; userFieldObjectId tells which object
  // it belongs to.
  proto::List<proto::Obj<UserFarmData>> reservedFarmData;
};

struct CompleteUpgradeFieldObjectRes : Res_Orvik {
  QM_RESPONSE(CompleteUpgradeFieldObjectRes);
  proto::Obj<DecoInfo> decoInfo;
  bool isPass = false;
  proto::Obj<UserMoney> money;
  proto::Obj<UserFieldObject> updatedFieldObject;
};

// Brings level and experience along with the item changes, so one answer updates the player as
// well as the inventory. The buffed values are kept apart from userExp and the item deltas, which
// lets the part due to a buff be shown separately.
struct CraftItemRes : Res_Orvik {
  QM_RESPONSE(CraftItemRes);
  int32_t craftingId = 0;
  int32_t userLevel = 0;
  int64_t userExp = 0;
  proto::Obj<UserMoney> money;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedDressroomItems;
  proto::Map<int32_t, int32_t> gachaRareItems;
  int32_t buffedExp = 0;
  proto::Map<int32_t, int32_t> buffedItemInfo;
};

// Same as CraftItemRes without the two buffed members, so code shared by both must not expect
// them.
struct CraftItemVisitedRes : Res_Orvik {
  QM_RESPONSE(CraftItemVisitedRes);
  int32_t craftingId = 0;
  int32_t userLevel = 0;
  int64_t userExp = 0;
  proto::Obj<UserMoney> money;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedDressroomItems;
  proto::Map<int32_t, int32_t> gachaRareItems;
};

struct DisplayItemBuffExpiredRes : Res_Orvik {
  QM_RESPONSE(DisplayItemBuffExpiredRes);
  // Has the same type and name in the remove-buff and use-buff responses, so one routine can apply
  // all three.
  proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>> itemConsumingBuffInfo;
};

struct EatFoodRes : Res_Orvik {
  QM_RESPONSE(EatFoodRes);
  int32_t foodCountOnToday = 0;
  int32_t remainCount = 0;
  proto::Obj<UserMoney> money;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedInventoryStackItems;
};

struct ExchangeItemRes : Res_Orvik {
  QM_RESPONSE(ExchangeItemRes);
  proto::Obj<ItemEntry> rewardItems;
  proto::Obj<ItemEntry> rareRewardItems;
  // The spelling is part of the protocol member's name; renaming it would change the name that the
  // field is known by.
  bool senedMail = false;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInfo;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItemInfo;
  // Exchange is the one response here that separates the money spent from the resulting money; the
  // others carry a single money member.
  proto::Obj<UserMoney> usedMoney;
  proto::Obj<UserMoney> resultMoney;
};

struct ExpandFarmSlotSizeRes : Res_Orvik {
  QM_RESPONSE(ExpandFarmSlotSizeRes);
  proto::Obj<UserMoney> money;
  proto::Obj<UserFarmSlotData> userFarmSlotData;
};

struct FieldEditRes : Res_Orvik {
  QM_RESPONSE(FieldEditRes);
  int32_t fieldSeq = 0;
  proto::Obj<UserField> userField;
  proto::Obj<UserMoney> money;
  proto::Obj<DecoInfo> decoInfo;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserFieldObject>> fieldObjects;
  // Of the request's three skin lists only this one has a counterpart in the answer. Stored and
  // sold skins have no list of their own here.
  proto::List<proto::Obj<ZoneSkinInfo>> changeSkin;
};

struct FieldNameChangeRes : Res_Orvik {
  QM_RESPONSE(FieldNameChangeRes);
  // The new name is not returned, so the caller has to take it from the request it sent.
  int32_t fieldSeq = 0;
};

struct FieldUpgradeRes : Res_Orvik {
  QM_RESPONSE(FieldUpgradeRes);
  int32_t fieldSeq = 0;
  proto::Obj<UserField> upgradedUserField;
  proto::Obj<DecoInfo> decoInfo;
  proto::Obj<UserMoney> money;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItemInventory;
};

// A full listing rather than a delta: zones and objects arrive as plain lists, suitable for
// building a field from scratch, while the edit and zone responses report changes to it.
struct GetFieldObjectListRes : Res_Orvik {
  QM_RESPONSE(GetFieldObjectListRes);
  int32_t fieldSeq = 0;
  proto::List<proto::Obj<UserZone>> userZones;
  proto::List<proto::Obj<UserFieldObject>> fieldObjects;
};

struct GetFoodInfoRes : Res_Orvik {
  QM_RESPONSE(GetFoodInfoRes);
  proto::List<proto::Obj<UserFoodTableEx>> foodInfos;
};

struct GetFoodInfosRes : Res_Orvik {
  QM_RESPONSE(GetFoodInfosRes);
  proto::List<proto::Obj<UserFoodTableEx>> foodInfos;
};

// Carries no money member, unlike the reservation variant, and reports changes as field objects,
// since this flow keeps the farming state on the object itself.
struct HarvestFarmedObjectRes : Res_Orvik {
  QM_RESPONSE(HarvestFarmedObjectRes);
  proto::Obj<DecoInfo> decoInfo;
  int32_t fieldSeq = 0;
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserFieldObject>> fieldObjects;
};

struct HarvestFarmedObjectWithReservationRes : Res_Orvik {
  QM_RESPONSE(HarvestFarmedObjectWithReservationRes);
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::Obj<UserMoney> money;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  // Tells which reservation to drop from the local list. The object is not named in this answer,
  // so pair it with harvestFarmObjectId from the request.
  int64_t removedFarmRegTime = 0;
};

struct HarvestHeartRes : Res_Orvik {
  QM_RESPONSE(HarvestHeartRes);
  int32_t heartCountOnToday = 0;
  proto::Obj<UserHarvestFriendHeart> harvestHeartInfo;
  proto::Obj<UserMoney> money;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
};

struct InviteNpcFoodRes : Res_Orvik {
  QM_RESPONSE(InviteNpcFoodRes);
  int32_t remainCount = 0;
  proto::Obj<UserMoney> money;
  proto::Obj<UserInviteNpcFood> userInviteNpcFood;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedInventoryStackItems;
  proto::Map<int32_t, proto::Obj<UserGFInfo>> modifiedNpcGfInfos;
  int32_t npcRewId = 0;
  // A UserFoodTable, not the UserFoodTableEx that the food-info responses list, so the two cannot
  // be stored in the same collection.
  proto::Obj<UserFoodTable> newAtePiece;
};

struct ItemChangeColorRes : Res_Orvik {
  QM_RESPONSE(ItemChangeColorRes);
  int32_t dyeItemId = 0;
  int64_t dressroomItemId = 0;
  bool dyeColorA = false;
  int32_t colorId = 0;
};

struct OpenRandomBoxRes : Res_Orvik {
  QM_RESPONSE(OpenRandomBoxRes);
  proto::List<proto::Obj<GivenReward>> givenRewards;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedUserDressroomItems;
};

struct OpenZoneRes : Res_Orvik {
  QM_RESPONSE(OpenZoneRes);
  int32_t fieldSeq = 0;
  proto::Obj<DecoInfo> decoInfo;
  proto::Obj<UserMoney> money;
  proto::Obj<UserZone> zone;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedDressroomItems;
  proto::Obj<ModifiedInfo<int64_t, UserFieldObject>> fieldObjects;
};

struct PutAwayEmptyPlateListRes : Res_Orvik {
  QM_RESPONSE(PutAwayEmptyPlateListRes);
  proto::Obj<UserMoney> money;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
};

struct PutAwayEmptyPlateRes : Res_Orvik {
  QM_RESPONSE(PutAwayEmptyPlateRes);
  proto::Obj<UserMoney> money;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
};

struct PutAwayRemainedFoodRes : Res_Orvik {
  QM_RESPONSE(PutAwayRemainedFoodRes);
  proto::Obj<UserMoney> money;
};

struct ReleaseFoodPasswordRes : Res_Orvik {
  QM_RESPONSE(ReleaseFoodPasswordRes);
  // Keyed by 64-bit values like the ids in the request, which allows direct lookup of each changed
  // plate; SetFoodPasswordRes has the same shape.
  proto::Map<int64_t, proto::Obj<UserFieldObject>> fieldObjects;
};

struct RemoveItemBuffRes : Res_Orvik {
  QM_RESPONSE(RemoveItemBuffRes);
  proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>> itemConsumingBuffInfo;
};

struct SelectBoxRes : Res_Orvik {
  QM_RESPONSE(SelectBoxRes);
  proto::List<proto::Obj<GivenReward>> givenRewards;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedUserDressroomItems;
};

struct SelectFarmObjectRes : Res_Orvik {
  QM_RESPONSE(SelectFarmObjectRes);
  int32_t fieldSeq = 0;
  proto::Obj<UserMoney> money;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedDressroomItems;
  // A map of whole updated objects, not a ModifiedInfo delta as in the harvest response, so the
  // two need different merge steps.
  proto::Map<int64_t, proto::Obj<UserFieldObject>> updatedUserFieldObjects;
};

struct SelectFarmObjectWithReservationRes : Res_Orvik {
  QM_RESPONSE(SelectFarmObjectWithReservationRes);
  proto::Obj<UserMoney> money;
  int64_t userFieldObjectId = 0;
  proto::List<proto::Obj<UserFarmData>> reservedFarmData;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
};

struct SetFoodPasswordRes : Res_Orvik {
  QM_RESPONSE(SetFoodPasswordRes);
  proto::Map<int64_t, proto::Obj<UserFieldObject>> fieldObjects;
};

// A swap touches two fields, so field, zones and objects come in pairs. Apply both halves
// together, or the local copies of the two fields will disagree.
struct SwapZoneRes : Res_Orvik {
  QM_RESPONSE(SwapZoneRes);
  int32_t dovrelFieldSeq = 0;
  int32_t roomFieldSeq = 0;
  proto::Obj<DecoInfo> decoInfo;
  proto::Obj<UserField> dovrelField;
  proto::Obj<UserField> roomField;
  // Zones are a map here but a list in GetFieldObjectListRes, so code that loads zones cannot be
  // reused unchanged.
  proto::Map<int32_t, proto::Obj<UserZone>> dovrelFieldZones;
  proto::Map<int32_t, proto::Obj<UserZone>> roomFieldZones;
  proto::Obj<ModifiedInfo<int64_t, UserFieldObject>> dovrelFieldObjects;
  proto::Obj<ModifiedInfo<int64_t, UserFieldObject>> roomFieldObjects;
};

struct UseAmpouleFarmObjectRes : Res_Orvik {
  QM_RESPONSE(UseAmpouleFarmObjectRes);
  int32_t fieldSeq = 0;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInfo;
  proto::Map<int64_t, proto::Obj<UserFieldObject>> updatedUserFieldObjects;
};

struct UseAmpouleFarmObjectWithReservationRes : Res_Orvik {
  QM_RESPONSE(UseAmpouleFarmObjectWithReservationRes);
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInfo;
  int64_t userFieldObjectId = 0;
  // Returns reservation data for the object above instead of the updated field objects that the
  // plain ampoule response gives.
  proto::List<proto::Obj<UserFarmData>> reservedFarmData;
};

struct UseItemBuffRes : Res_Orvik {
  QM_RESPONSE(UseItemBuffRes);
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInfo;
  proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>> itemConsumingBuffInfo;
};
