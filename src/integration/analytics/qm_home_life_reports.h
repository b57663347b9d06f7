#pragma once
// The home-life analytics reporters: pets (cool time, evolution, equipping, the pet house,
// fetching, releasing, taming food and caught pets), zones and rooms (a zone opened, a room
// bought, the warehouse expanded), the home's foods and plates (a resident invited to a food,
// its cool time bought off, plates cleared or put away, an ampoule on a reserved farm) and avatars (a new avatar slot, everything taken off). Each
// turns one successful reply into its events and reports nothing when a table row it needs is
// missing. The inventory-change reports read the counts still held, so a handler calls them
// before it applies the reply.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "integration/zozaz_play_manager.h"

struct BuyInviteNpcFoodCoolTimeRes;
struct ConfirmExplorePetRes;
struct EatFoodRes;
struct EquipPetRes;
struct EvolvePetRes;
struct ExpandStackItemInventoryRes;
struct ExpendPetHouseRes;
struct GiveFoodReq;
struct GiveFoodRes;
struct GiveFoodsReq;
struct GiveFoodsRes;
struct InviteNpcFoodRes;
struct KeepPetRes;
struct OpenZoneRes;
struct PassPetFoodCoolTimeRes;
struct PutAwayEmptyPlateReq;
struct PutAwayEmptyPlateRes;
struct PutAwayRemainedFoodReq;
struct PutAwayRemainedFoodRes;
struct PutFoodReq;
struct ReleasePetRes;
struct SellItemReq;
struct SellItemRes;
struct UseAmpouleFarmObjectWithReservationRes;
struct UserAvatar;

class QmHomeLifeReports {
 public:
  using EquipChanges = ZozazPlayManager::TPEquipItemModifiedInfo;
  using BuffChanges = ZozazPlayManager::TPBuffModifiedInfo;

  // The wallet change a reply's money makes against the player's profile, taken before the
  // wallet is applied; none without money or a profile.
  static std::shared_ptr<UserMoney> AdjustOf(const UserMoney* money);

  // ---- Pets
  static void TPStashPet_PassFoodCoolTime(ZozazPlayManager& m, const PassPetFoodCoolTimeRes& res,
                                          const UserMoney* adjustMoney);
  static void TPStashPet_EvolvePet(ZozazPlayManager& m, const EvolvePetRes& res, const UserMoney* adjustMoney);
  static void TPStashPet_EquipPet(ZozazPlayManager& m, const EquipPetRes& res);
  static void TPStashPet_EquipPet(ZozazPlayManager& m, const KeepPetRes& res);
  static void TPStashPet_ExpandPetHouse(ZozazPlayManager& m, const ExpendPetHouseRes& res);
  static void TPStashPet_ExplorePet(ZozazPlayManager& m, const ConfirmExplorePetRes& res);
  // No dismiss event for the pet house's temporary pet.
  static void TPStashPet_DismissPet(ZozazPlayManager& m, const ReleasePetRes& res);
  static void TPStashSquare_PutPetFood(ZozazPlayManager& m, const PutFoodReq& req);
  // One food used for the fed pet; several pets: one each, stopping (no upload) at a pet
  // without its table row.
  static void TPStashPet_GiveFood(ZozazPlayManager& m, const GiveFoodReq& req, const GiveFoodRes& res);
  static void TPStashPet_GiveFoods(ZozazPlayManager& m, const GiveFoodsReq& req, const GiveFoodsRes& res);
  // The price of advertising one of the player's own board requests on the timeline, under its
  // item's name; a request not among the player's own uploads without an event.
  static void TPStashPet_ShareTimelineRequest(ZozazPlayManager& m, Quenmar::GameData::Ref_PriceType priceType,
                                              int32_t priceValue, const std::string& requestId);
  // Food eaten in a friend's home: the bonus, the items got and the hearts, the friend named
  // only through the keyed hash.
  static void TPStashFriend_DoEatFood(ZozazPlayManager& m, const UserMoney* adjustMoney, const EatFoodRes& res);
  static void TPStashSquare_CatchPet(ZozazPlayManager& m, const UserPetInfo& petInfo);

  // ---- Zones, rooms and the warehouse
  static void TPStashZone_OpenZone(ZozazPlayManager& m, const OpenZoneRes& res, const UserMoney* adjustMoney);
  static void TPStashZone_BuyRoom(ZozazPlayManager& m, int32_t fieldId, const UserMoney* adjustMoney);
  static void TPStashWarehouse_ExpandStackItemInventory(ZozazPlayManager& m, int32_t prevSlotCount,
                                                        const ExpandStackItemInventoryRes& res,
                                                        const UserMoney* adjustMoney);
  // A sale from the bag: the money each sold item brings, then the items dismissed. A sold stack
  // without its table row ends the report with nothing sent. Read before the sale is applied.
  static void TPStashWarehouse_ItemSell(ZozazPlayManager& m, const SellItemReq& req, const SellItemRes& res,
                                        const UserMoney* adjustMoney);

  // ---- Foods and plates in the home (each needs its placed object still in the home)
  static void TPStashWarehouse_InviteNPCFood(ZozazPlayManager& m, const InviteNpcFoodRes& res);
  static void TPStashWarehouse_ClearFoodCooltime(ZozazPlayManager& m, const BuyInviteNpcFoodCoolTimeRes& res,
                                                 const UserMoney* adjustMoney);
  static void TPStashWarehouse_RemoveEmptyPlate(ZozazPlayManager& m, const PutAwayEmptyPlateReq& req,
                                                const PutAwayEmptyPlateRes& res, const UserMoney* adjustMoney);
  // The bonus of each plate as the empty-plate list shows it.
  static void TPStashWarehouse_RemoveEmptyPlateList(ZozazPlayManager& m, const std::vector<int64_t>& emptyFoodUniqueKeyList);
  static void TPStashWarehouse_PutAwayPlate(ZozazPlayManager& m, const PutAwayRemainedFoodReq& req,
                                            const PutAwayRemainedFoodRes& res, const UserMoney* adjustMoney);
  static void TPStashWarehouse_UseAmple(ZozazPlayManager& m, const UseAmpouleFarmObjectWithReservationRes& res);

  // ---- Avatars
  static void TPStashZone_ExpandAvatarSlot(ZozazPlayManager& m, const UserAvatar& userAvatar,
                                           const UserMoney* adjustMoney);
  static void TPStashZone_EquipItemChanged(ZozazPlayManager& m, const EquipChanges* equipModifiedInfo,
                                           const BuffChanges* buffModifiedInfo);
  // The buffs the player has now: the worn items', the perfumes' and the equipped pet's.
  static std::vector<BuffValueInfo> CurrentBuffs();

};
