/*
 * Declares the object that other contexts query for the player's holdings, gold and progress.
 * Login data and local records enter through the Set methods and server replies through the Update
 * methods, and both end up in the parts held by shared pointer. Most replies exist in two forms,
 * an online record and a local twin named RES_, often told apart only by overload. Queries are
 * const and take their filters as arguments; CDRequestInfo, for example, asks IsEnoughItem to
 * choose a request's buttons. The collection book's flags sit apart, in a static struct.
 */
#pragma once
// The player's whole state as one context: a part per area of the game, the collection book and
// a few HUD flags. Filled once per login, changed only by server responses through the
// UpdateBy operations; every fill and change ends with LateUpdateInfo, which re-derives what
// depends on several parts. Windows ask it about holdings, limits, slots and conditions.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"

// The parts are only named here, which is enough for shared pointers and references. Code that
// reaches into a part includes that part's own header.
class CDProfile;
struct UserFoodTableEx;
class CDChar;
class CDHome;
class CDInventory;
class CDInventoryItem;
class CDLevelInfo;
// The QmDB records are the local user record's sections; the fills take most of them by pointer.
struct QmDBUser;
struct QmDBGFInfo;
struct QmDBAchievement;
struct QmDBInviteNPCFood;
struct RES_FIELD_EDIT;
struct RES_OPEN_ZONE;
struct RES_FARMING_HARVEST;
struct RES_FARMING_SELECT;
struct RES_FARMING_COMPLETE;
struct RES_USE_AMPOULE;
struct RES_ROOM_ADD;
struct RES_ROOM_UPGRADE;
struct RES_ROOM_SWAP;
struct QmDBInventory;
struct QmDBFriend;
struct QmDBMarket;
struct QmDBRequest;
struct QmDBShopNpc;
struct QmDBPerfume;
class CDLastGame;
class CDUICheatConsole;
class CDPostBox;
class CDQuest;
class CDGFInfo;
class CDAchievement;
class CDTutorial;
class CDLoginBonus;
class CDLoginBonusMonthly;
class CDLoginBonusRetention;
class CDProfileGreeting;
class CDPerfume;
class CDPetHouse;
class CDAvatar;
class CDWelcomeEventPromotion;
class CDField;

// Replies and records are passed by reference or pointer, so this widely used header does not pull
// in the message definitions.
struct UserInfo;
struct UserFieldData;
struct UserCollectionBookItem;
struct DecoInfo;
struct GivenReward;
struct CraftItemRes;
struct ReformItemRes;
struct BuyPresentGoodsRes;
struct BuyLuckyBoxTicketRes;
struct BuyFreeLuckyBoxRes;
struct BuyLuckyBoxMoneyRes;
struct BuyLuckyBoxGoodsRes;
struct BeginUpgradeFieldObjectRes;
struct CompleteUpgradeFieldObjectRes;
struct BuyGoodsRes;
struct ContinuousBuyGoodsRes;
struct BuyCashGoodsRes;
struct BuySetGoodsRes;
struct BuySeasonShopSetItemsRes;
struct FieldEditRes;
struct OpenZoneRes;
struct HarvestFarmedObjectRes;
struct SelectFarmObjectRes;
struct CompleteFarmingObjectRes;
struct UseAmpouleFarmObjectRes;
struct BuyFieldRes;
struct FieldUpgradeRes;
struct SwapZoneRes;
struct RES_REQUEST_ACCEPT;
struct RES_MARKET_SIGNUP;
struct RES_MARKET_CANCEL;
struct RES_MARKET_PURCHASE;
struct RES_CRAFTING_MAKEITEM;
struct RES_ITEM_UPGRADE;
struct RES_ITEM_UPGRADE_RESULT;
struct RES_GOODS_BUY;
struct RES_CONTINUORUS_GOODS_BUY;
struct RES_SETGOODS_BUY;
struct RES_SEASONGOODS_BUY;
#if QM_DEVELOPMENT_BUILD
// Exists only in development builds, like UpdateByCheat below; any use of either needs the same
// guard.
struct RES_CHEAT_COMMAND;
#endif

namespace Quenmar::GameData {
class DBC_ItemData;
// The underlying type is given so the enum can be passed by value without its full definition. It
// must match the definition, or the two declarations conflict.
enum class Ref_ItemType : int32_t;
enum class Ref_BuffDesc : int32_t;
}


class CDUser : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDUser);
  using DBC_ItemData = Quenmar::GameData::DBC_ItemData;
  using Ref_ItemType = Quenmar::GameData::Ref_ItemType;

  // The flag set IsEnoughItemSlotCount answers with; 0 means everything fits.
  enum eEnoughItemSlotResult : int32_t {
    // Each value is its own bit and several can be set together: StackItemOver with
    // IsCanInventoryExpand gives 1 + 4 = 5. Test with a bitwise and, not with equality.
    StackItemOver = 1,
    UniqueItemOver = 2,
    IsCanInventoryExpand = 4,
    IsCanDressroomExpand = 8,
    // This bit and the next are also nonzero, so a caller that only compares with 0 treats them as
    // not fitting.
    ArrayMissmatch = 16,
    ItemDataIsNull = 32,
  };

  CDUser();
  ~CDUser() override;

  // Starts false, so a fresh user can be told from a filled one.
  bool IsInit = false;
  // A part can be null even when the user exists. CDRequestReady::UpdatePriceInfo tests both the
  // user and Profile before it reads the gold, and other readers need the same two tests.
  std::shared_ptr<CDProfile> Profile;
  std::shared_ptr<CDChar> Char;
  std::shared_ptr<CDHome> Home;
  std::shared_ptr<CDInventory> Inventory;
  std::shared_ptr<CDLevelInfo> LevelInfo;
  std::shared_ptr<CDLastGame> LastGame;
  // Present in every build, unlike the cheat reply handler, which is compiled for development
  // only.
  std::shared_ptr<CDUICheatConsole> CheatConsole;
  std::shared_ptr<CDPostBox> PostBox;
  std::shared_ptr<CDQuest> Quest;
  std::shared_ptr<CDGFInfo> GFInfo;
  std::shared_ptr<CDAchievement> Achievement;
  std::shared_ptr<CDTutorial> Tutorial;
  std::shared_ptr<CDLoginBonus> LoginBonus;
  std::shared_ptr<CDLoginBonusMonthly> LoginBonusMonthly;
  std::shared_ptr<CDLoginBonusRetention> LoginBonusRetention;
  std::shared_ptr<CDProfileGreeting> Greeting;
  std::shared_ptr<CDPerfume> Perfume;
  std::shared_ptr<CDPetHouse> PetHouse;
  std::shared_ptr<CDAvatar> Avatar;
  // The member is spelled WelComeEventPromotion while its type is CDWelcomeEventPromotion.
  std::shared_ptr<CDWelcomeEventPromotion> WelComeEventPromotion;
  // Plain lists of ids with no order or uniqueness enforced by the type, so whoever appends must
  // look for the id first if duplicates matter.
  std::vector<int32_t> UserCollectionBookItemList;
  std::vector<int32_t> TotalCollectionBookItemList;
  // Looking up a missing key with operator[] would insert it with 0; const readers have to use
  // find instead.
  std::map<int32_t, int32_t> CollectionProgressValues;
  int64_t SocialReadTime = 0;
  QM_BINDABLE(PropertyString, std::optional<std::string>, CurrentPosName)
  int64_t MinigameStartUniqueKey = 0;
  // The counts and their show flags are separate properties, so a change of count and a change of
  // visibility are two settings.
  QM_BINDABLE(PropertyBool, bool, DailyMissionCountShow)
  QM_BINDABLE(PropertyInt64, int64_t, DailyMissionCount)
  QM_BINDABLE(PropertyBool, bool, DailyMissionIconShow)
  QM_BINDABLE(PropertyBool, bool, DailyMissionCompleteIconShow)
  QM_BINDABLE(PropertyBool, bool, GuideBookNewIconShow)
  QM_BINDABLE(PropertyBool, bool, GuideBookCountShow)
  QM_BINDABLE(PropertyInt64, int64_t, GuideBookCount)
  QM_BINDABLE(PropertyBool, bool, CollectionNewIconShow)

  // ---- Fills
  // The login fill: every part from the login reply in a fixed order, the limit audit, the
  // effect buffs, then LateUpdateInfo.
  void SetByDB(const UserInfo& userInfo, const UserFieldData* userFieldData,
               std::vector<std::shared_ptr<UserFoodTableEx>>* foodInfos = nullptr);
  // The local-record fill of a development start without login (the offline mode's user).
  void SetByDB(const QmDBUser& dbUser);
  // Partial fills from the local user record, each ending with LateUpdateInfo.
  void SetGFInfoByDB(const QmDBGFInfo* dbGFInfo);
  void SetAchieveByDB(const QmDBAchievement* dbAchieve);
  // The invitation cool-down from the local record (no LateUpdateInfo).
  static void SetInviteNPCFoodByDB(const QmDBInviteNPCFood* inviteNPCFood);
  // Public so that code applying several changes can run it once at the end: ten rewards through
  // SetByReward_Orvik need one call after the tenth, not ten.
  void LateUpdateInfo();
  void LateUpdateEffectBuff();
  // This and the next two are static: they have no CDUser of their own and can be called without
  // one.
  static void SetLevelUpResult();
  static void SetUserFoodTable(const UserInfo& userInfo);
  static void SetInviteNPCFood(const UserInfo& userInfo);
  // Partial fills from the local user record: the items (then LateUpdateInfo), the friend lists
  // (then LateUpdateInfo), the perfume slots (alone).
  void SetInventoryByDB(const QmDBInventory* dbInventory);
  // These fills take a pointer to one section each, so one area can be refreshed without repeating
  // the login fill.
  void SetFriendByDB(const QmDBFriend* dbFriend);
  void SetMarketByDB(const QmDBMarket* dbMarket);
  void SetRequestByDB(const QmDBRequest* dbRequest);
  void SetShopNpcByDB(const QmDBShopNpc* dbShopNpc);
  void SetPerfumeByDB(const QmDBPerfume* dbPerfume);

  // ---- Server changes (each ends with LateUpdateInfo unless said otherwise)
  void UpdateByCraftingMakeItem_Orvik(const CraftItemRes& res);
  void UpdateByReformMakeItem_Orvik(const ReformItemRes& res);
  void UpdateByPresentGoods_Orvik(const BuyPresentGoodsRes& res);
  // The lucky-box replies with a moneyAdd flag leave it to the caller to say how the money is
  // treated; UpdateByLuckyBoxMPoint_Orvik has no such choice.
  void UpdateByLuckyboxTicket_Orvik(const BuyLuckyBoxTicketRes& res, bool moneyAdd);
  void UpdateByLuckyboxFree_Orvik(const BuyFreeLuckyBoxRes& res, bool moneyAdd);
  // Method and record names cross here: this one takes BuyLuckyBoxMoneyRes, and the MPoint method
  // below takes BuyLuckyBoxGoodsRes. Go by the record type when adding a call.
  void UpdateByLuckyboxGoods_Orvik(const BuyLuckyBoxMoneyRes& res, bool moneyAdd);
  void UpdateByLuckyBoxMPoint_Orvik(const BuyLuckyBoxGoodsRes& res);
  // Shares its name with a local twin further down; the type of the reply selects the overload.
  // The two are separate functions, so a change to one does not reach the other.
  void UpdateByItemUpgrade(const BeginUpgradeFieldObjectRes& res);
  void UpdateByItemUpgradeResult(const CompleteUpgradeFieldObjectRes& res);
  void UpdateByGoodsBuy(const BuyGoodsRes& res);
  void UpdateByContinuousGoodsBuy(const ContinuousBuyGoodsRes& res);
  void UpdateByCashGoodsBuy(const BuyCashGoodsRes& res);
  void UpdateBySetGoodsBuy(const BuySetGoodsRes& res);
  void UpdateBySeasonShopSetItems(const BuySeasonShopSetItemsRes& res);
  void UpdateByFieldEdit(const FieldEditRes& res);
  // The caller decides through applyMoney whether this reply touches the money; the local twin
  // takes no such flag.
  void UpdateByOpenZone(const OpenZoneRes& res, bool applyMoney);
  void UpdateByFarmingHarvest(const HarvestFarmedObjectRes& res);
  void UpdateByFarmingSelect(const SelectFarmObjectRes& res);
  void UpdateByFarmingComplete(const CompleteFarmingObjectRes& res);
  void UpdateUseAmpoule(const UseAmpouleFarmObjectRes& res);
  void UpdateRoomBuy(const BuyFieldRes& res);
  void UpdateRoomUpgrade(const FieldUpgradeRes& res);
  void UpdateRoomSwap(const SwapZoneRes& res);
  // The home's local twins (offline mode's command replies).
  void UpdateByFieldEdit(const RES_FIELD_EDIT& res);
  void UpdateByOpenZone(const RES_OPEN_ZONE& res);
  void UpdateByFarmingHarvest(const RES_FARMING_HARVEST& res);
  void UpdateByFarmingSelect(const RES_FARMING_SELECT& res);
  void UpdateByFarmingComplete(const RES_FARMING_COMPLETE& res);
  void UpdateUseAmpoule(const RES_USE_AMPOULE& res);
  void UpdateRoomBuy(const RES_ROOM_ADD& res);
  void UpdateRoomUpgrade(const RES_ROOM_UPGRADE& res);
  void UpdateRoomSwap(const RES_ROOM_SWAP& res);
  // Local-mode twins: the offline mode's older command replies (trade, crafting, upgrades, shops).
  void UpdateByRequestAccept(const RES_REQUEST_ACCEPT& res);
  void UpdateByMarketSignUp(const RES_MARKET_SIGNUP& res);
  void UpdateByMarketCancel(const RES_MARKET_CANCEL& res);
  void UpdateByMarketPurchase(const RES_MARKET_PURCHASE& res);
  // Not an overload of the online crafting handler: the suffix differs, so a caller has to name
  // the one it means.
  void UpdateByCraftingMakeItem_Client(const RES_CRAFTING_MAKEITEM& res);
  void UpdateByItemUpgrade(const RES_ITEM_UPGRADE& res);
  void UpdateByItemUpgradeResult(const RES_ITEM_UPGRADE_RESULT& res);
  void UpdateByGoodsBuy(const RES_GOODS_BUY& res);
  // Spelled Continuorus, unlike the online UpdateByContinuousGoodsBuy, so overload resolution
  // never chooses between the two.
  void UpdateByContinuorusGoodsBuy(const RES_CONTINUORUS_GOODS_BUY& res);
  void UpdateBySetGoodsBuy(const RES_SETGOODS_BUY& res);
  void UpdateBySeasonGoodsBuy(const RES_SEASONGOODS_BUY& res);
#if QM_DEVELOPMENT_BUILD
  // The developer command's reply; development builds only.
  void UpdateByCheat(const RES_CHEAT_COMMAND& res);
#endif
  // One granted reward; no LateUpdateInfo (its callers run it after the whole list).
  void SetByReward_Orvik(const GivenReward& gReward);
  // Takes the same record type as the login fill, but without field data or the food table.
  void SetByModifiedInfo(const UserInfo& userInfo);

  // ---- Deco points
  int32_t GetCalculateDecoPoint(int32_t addTestItemID, DecoInfo* decoInfo,
                                const std::vector<int32_t>* ignoreFieldIDs,
                                const std::vector<int64_t>* ignoreFieldObjectClientKeys) const;
  // Shares its argument list with the point calculation and IsCheckDecoPenalty, so one trial item
  // and one pair of ignore lists can be put to all three. Field ids are 32-bit and object client
  // keys 64-bit; the two lists are not interchangeable.
  float GetCalculateDecoPenalty(int32_t addTestItemID, DecoInfo* decoInfo,
                                const std::vector<int32_t>* ignoreFieldIDs,
                                const std::vector<int64_t>* ignoreFieldObjectClientKeys) const;
  bool IsCheckDecoPenalty(int32_t addTestItemID, DecoInfo* decoInfo,
                          const std::vector<int32_t>* ignoreFieldIDs,
                          const std::vector<int64_t>* ignoreFieldObjectClientKeys) const;
  void UpdateWrongPositionPenaltyPoint();
  void UpdateRoomDeconInfo();
  // const protects only this object's own members. What the shared pointers lead to stays
  // writable, so a const method returning nothing can still act on the parts.
  void DecoCheckProcess() const;

  // ---- Holdings, limits, slots
  int32_t GetItemCurrentCount(int32_t ItemId, bool OnlyInventory, bool IsCheckColor,
                              bool IsAddEquipItem) const;
  // Overload by item row or by id. A literal 0 selects the id version and nullptr the row version.
  int32_t GetUniqItemCount(const DBC_ItemData* dbcItemData, bool IsCheckColor,
                           bool IsAddEquipItem) const;
  int32_t GetUniqItemCount(int32_t Item_ID, bool IsCheckColor, bool IsAddEquipItem) const;
  // The answer picks the button on a request: CDRequestInfo shows accept when it is true and
  // otherwise may show ready. That caller passes IsCheckColor as true.
  bool IsEnoughItem(int32_t ItemID, int32_t Count, bool IsCheckColor) const;
  int32_t GetItemLimitCount(const std::vector<int32_t>& LimitCntLevelArray,
                            const std::vector<int32_t>& LimitCntArray) const;
  bool IsEnoughLimitCount(int32_t ItemId, int32_t AddCount) const;
  void CheckItemLimitCount() const;
  // Here the second argument counts pieces of one item; in the overload below it counts slots for
  // an item type. With 7 and 3, this asks about three of item 7.
  bool IsEnoughInventorySlotCount(int32_t ItemId, int32_t AddCount,
                                  const std::vector<int32_t>* ReqItemId,
                                  const std::vector<int32_t>* ReqItemValue) const;
  // Ref_ItemType is a scoped enum, so a plain integer never lands here by accident; it selects the
  // item id version above.
  bool IsEnoughInventorySlotCount(Ref_ItemType ItemType, int32_t NeedSlotCount,
                                  const std::vector<int32_t>* ReqItemId,
                                  const std::vector<int32_t>* ReqItemValue) const;
  // Despite the name, 0 is the good answer, and using the result directly as a condition enters
  // the branch when something does not fit. The item ids and stacks are two vectors matched by
  // position, and the last two arguments are outputs that need variables.
  int32_t IsEnoughItemSlotCount(const std::vector<int32_t>& itemIDs,
                                const std::vector<int32_t>& itemStacks,
                                int32_t& needStackItemSlotCount,
                                int32_t& needUniqueItemSlotCount) const;
  static bool IsItemTypeGET(Ref_ItemType ItemType);
  int32_t GetMakePossibleCount(const std::vector<int32_t>* GetItemIDArray,
                               const std::vector<int32_t>* GetItemValueArray,
                               const std::vector<int32_t>* ReqItemIDArray,
                               const std::vector<int32_t>* ReqItemValueArray) const;
  // Takes one result item id where the overload above takes a list; the remaining arguments are
  // the same.
  int32_t GetMakePossibleCount(int32_t GetItemID, const std::vector<int32_t>* GetItemValueArray,
                               const std::vector<int32_t>* ReqItemIDArray,
                               const std::vector<int32_t>* ReqItemValueArray) const;
  // Takes the type as a plain integer, so a Ref_ItemType has to be cast. The returned vector
  // belongs to the caller, while its entries are shared pointers that keep the items alive.
  std::vector<std::shared_ptr<CDInventoryItem>> GetInventoryItemByItemType(int32_t ItemType) const;
  std::string GetItemCountText(const DBC_ItemData* dbcItemData, int32_t addCount) const;
  // Four string views and then three flags follow each other, so swapped arguments still compile;
  // check their order at each call. The views must stay valid for the whole call.
  std::string GetItemCountTextApplyColor(int32_t ItemId, int32_t MaxCountValue,
                                         std::string_view EnoughColor,
                                         std::string_view EnoughColorEvent,
                                         std::string_view NotEnoughColorCurrent,
                                         std::string_view NotEnoughColorRequire,
                                         bool OnlyInventory, bool IsCheckColor, bool IsEvent) const;
  int32_t GetBuffValue(Quenmar::GameData::Ref_BuffDesc buffDesc) const;
  // Takes the pet buff type as a raw integer, so unlike GetBuffValue the compiler does not stop a
  // value from another enum once it is cast.
  int32_t GetBuffValueByPet(int32_t petBuffType) const;
  // One open condition; the same answer as the condition panel's check.
  bool IsOpenCondition(int32_t OpenId, int32_t OpenValue) const;

  // ---- Collection book
  void SetUserCollectionItemData(
      const proto::Map<int32_t, proto::Obj<UserCollectionBookItem>>& data);
  void InitTotalCollectionItem();
  // The two questions about an item are const; the check and update methods below are not and may
  // change the book's state.
  bool IsCollectedItem(int32_t itemId) const;
  bool IsNewCollectionItem(int32_t itemId) const;
  void CheckCollectionStatus(int32_t itemId);
  bool UpdateCollectionProgressValue(int32_t itemId);
  // Asks by book id, whereas the update above takes an item id. Both are plain integers, so mixing
  // them up compiles.
  int32_t GetCollectionProgressValue(int32_t bookId) const;
  void CheckCollectionAchievement(bool needAlarm, bool getNewItem);

 private:
  // Takes a reference, so callers holding a pointer to the item's row must rule out null first.
  int32_t StackRoomOfItem(const DBC_ItemData& item) const;
};

// Process-wide flags of the collection book.
struct QmCollectionFlags {
  // These belong to the process and not to a CDUser, so making a new user leaves them as they were
  // until Reset runs.
  static inline bool GetNewItem = false;
  static inline bool Success_Update_Collection_Achieve = false;
  static inline bool hasAchieveGSM = false;
  // The chained assignment clears all three; a flag added to the struct has to join the chain.
  static void Reset() { GetNewItem = Success_Update_Collection_Achieve = hasAchieveGSM = false; }
};
