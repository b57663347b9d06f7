#pragma once
// The bridge to the player-analytics service (its client package is the runtime/sdk stand-in
// player_analytics.h): the identity attached to every event, the account events (join, app
// login, first character, level-up), the pending-record dictionary that carries request data to
// the response handler, and the upload. Fire-and-forget on the main thread: nothing waits on it
// and no game logic reads its results.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "network/json/qm_net_function.h"
#include "network/messages/protocol_types.h"
#include "runtime/engine/component.h"

namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_PetLvTable;
class DBC_QuestStepTable;
class DBC_UIString;
class DBC_PriceType;
class DBC_CharPartData;
class DBC_ZoneList;
class DBC_FieldList;
class DBC_FarmData;
enum class Ref_MailBox : int32_t;
enum class Ref_PriceType : int32_t;
enum class Type_LBBuyPriceType : int32_t;
}  // namespace Quenmar::GameData

struct BuffValueInfo;
struct BuyFreeLuckyBoxReq;
struct BuyFreeLuckyBoxRes;
struct BuyLuckyBoxMoneyReq;
struct BuyLuckyBoxMoneyRes;
struct BuyLuckyBoxTicketReq;
struct BuyLuckyBoxTicketRes;
struct ReceiveCompleteMissionRewardRes;
struct CompleteQuestStepUsingMoneyReq;
struct CompleteQuestStepUsingMoneyRes;
struct FinishAchievementRes;
struct FinishQuestRes;
struct ReceiveEachMissionRewardRes;
struct GivenReward;
struct UserMoney;
struct UserStackItem;
template <class TKey, class TValue>
struct ModifiedInfo;
struct CharChangePartRes;
struct CharChangeEquipRes;
struct UnequipAllAvatarEquipedItemRes;
struct UserPetInfo;

class CDFieldObject;
class CDRequestItem;
struct UserFieldObject;
struct AccomplishUserNpcRequestRes;
struct ExchangeItemReq;
struct ExchangeItemRes;
struct AccomplishUserPlayerRequestRes;

class ZozazPlayManager : public rt::Component {
 public:
  static constexpr const char* kTypeName = "ZozazPlayManager";
  static constexpr const char* ZOZAZ_GET_CHARACTER = "ZOZAZ_GT";

  enum class ItemType : int32_t {
    Equipment = 0, Consumable = 1, Cosmetic = 2, Token = 3, Material = 4,
    Infrastructure = 5, RandomBox = 6, Currency = 7, Etc = 8,
  };

  // The scene's manager (never made here); Find without the error line.
  static ZozazPlayManager* Instance();
  static ZozazPlayManager* Find();

  // ---- Item kinds and their entity values ----
  static ItemType GetTPItemType(const Quenmar::GameData::DBC_ItemData* itemData);
  static const char* GetTPGetItemEntity(ItemType type);
  static const char* GetTPDismissItemEntity(ItemType type);
  static const char* GetTPEquipEntity(const Quenmar::GameData::DBC_ItemData* itemData);
  static const char* GetTPItemLevelUpEntity(const Quenmar::GameData::DBC_ItemData* itemData);
  static bool GetTPIsUsableItemType(ItemType type);

  // ---- Names, balances and levels from the tables ----
  // The localized Name of a row; empty without a row.
  static std::string GetTPGameDataName(const Quenmar::GameData::DBC_ItemData* row);
  static std::string GetTPGameDataName(const Quenmar::GameData::DBC_PriceType* row);
  static std::string GetTPGameDataName(const Quenmar::GameData::DBC_UIString* row);
  static std::string GetTPGameDataName(const Quenmar::GameData::DBC_CharPartData* row);
  static std::string GetTPGameDataName(const Quenmar::GameData::DBC_ZoneList* row);
  static std::string GetTPGameDataName(const Quenmar::GameData::DBC_FieldList* row);
  static std::string GetTPGameDataName(const Quenmar::GameData::DBC_FarmData* row);
  // A lucky-box price type as a currency: the five currencies keep their value, others GOLD.
  static Quenmar::GameData::Ref_PriceType GetPriceType(Quenmar::GameData::Type_LBBuyPriceType priceType);
  // The player's balance of the currency; none for a price type that is not one of the five.
  static std::optional<int64_t> GetTPCurrencyTotalQuantity(Quenmar::GameData::Ref_PriceType priceType);
  static int32_t GetTPItemLevel(const Quenmar::GameData::DBC_ItemData* itemData);
  // The same by item id, which tells a reformed item (id above 100000000) from its original.
  static int32_t GetTPItemLevel(int32_t itemId);
  static int32_t GetTPDecoPoint(int32_t itemId);
  static int32_t GetPetExpByLvTable(const Quenmar::GameData::DBC_PetLvTable* dbcPetLvTable,
                                    int32_t petGrade, int32_t petEvolutionStep);
  static int32_t GetPetLevel(const UserPetInfo& petInfo);
  static bool IsGenderGirl(const Quenmar::GameData::DBC_QuestStepTable* dbcQuestStepTable);
  static std::string GetQuestSlug(const std::string& nickname, const std::string& itemName,
                                  int32_t itemCount);

  // ---- Slugs: the texts sent as categories and labels ----
  static std::string deco_currency_slug();
  static std::string inventory_category_slug();
  static std::string recipe_category_slug();
  static std::string craft_category_slug();
  static std::string farm_category_slug();
  static std::string char_edit_category_slug();
  static std::string equip_category_slug();
  static std::string buff_category_slug();
  static std::string buy_room_category_slug();
  static constexpr const char* characger_manage_category_slug = "캐릭터 관리소";
  static constexpr const char* cashshop_category_slug = "재화상점";
  static constexpr const char* market_category_slug = "시장 가판대";
  static constexpr const char* market_expand_slug = "시장 가판대 확장";
  static constexpr const char* bonus_category_slug_daily = "일일 출석";
  static constexpr const char* bonus_category_slug_monthly = "월간 출석";
  static constexpr const char* bonus_category_slug_retention = "프로모션 출석";
  static constexpr const char* bonus_slug_format = "{0}일차";
  static constexpr const char* request_category_slug = "의뢰 등록";
  static constexpr const char* pet_center_category_slug = "센터보내기";
  static constexpr const char* guild_attendance_category_slug = "협회 출석";
  static constexpr const char* where_to_category_slug_zoneopen = "구역오픈";
  static constexpr const char* custom_ability_slug_expandwarehouse = "창고 확장";
  static constexpr const char* custom_ability_category_slug_warehouse = "창고";
  static constexpr const char* from_category_slug_invitenpc = "주민초대";
  static constexpr const char* from_category_slug_emptyplate = "빈그릇치우기";
  static constexpr const char* from_category_slug_putawayplate = "음식 수거";
  static constexpr const char* where_to_category_slug_buff = "버프";
  static constexpr const char* where_to_category_slug_givefood = "먹이주기";
  static constexpr const char* where_to_category_slug_expendpet = "스타펫 하우스";
  static constexpr const char* where_to_slug_expendpet = "스타펫 하우스 확장";
  static constexpr const char* custom_ability_slug_evolve = "진화";
  static constexpr const char* where_to_category_slug_sendcenter = "센터 보내기";
  static constexpr const char* from_category_slug_explorepet = "물어오기";
  static constexpr const char* from_category_slug_request_cancel = "의뢰취소";
  static constexpr const char* where_to_category_slug_request_share = "광고하기";
  static constexpr const char* quest_category_slug_board = "의뢰 게시판";
  static constexpr const char* bonus_category_slug_luckybox = "깜짝머신";
  static constexpr const char* from_slug_luckybox_free = "무료";
  static constexpr const char* quest_category_slug_dailymission = "일일미션";
  static constexpr const char* bonus_slug_dailymission = "전체 완료 보상";
  static constexpr const char* from_slug_dailymission = "전체완료";
  static constexpr const char* from_category_slug_achieve = "업적";
  static constexpr const char* where_to_category_slug_robin = "로빈샵 전용 작업 테이블";
  static constexpr const char* where_to_category_slug_exchange = "물품수집기";
  static constexpr const char* where_to_category_slug_petfood = "먹이 놓기";
  static constexpr const char* where_to_slug_petfood = "먹이 놓기";
  static constexpr const char* where_to_slug_getpet = "보관하기";
  static constexpr const char* where_to_slug_quest_delivery = "납품하기";
  static constexpr const char* where_to_category_slug_request_ready = "의뢰등록";
  static constexpr const char* bonus_slug_eatfood = "음식 먹기";
  static constexpr const char* bonus_slug_heart = "하트 클릭";
  static constexpr const char* bonus_category_slug_visit = "방문하기";
  static constexpr const char* from_category_slug_visit = "방문하기";

  // ---- Records callers fill and hand to the reporters (kept as JSON between request and answer) ----
  struct TPShopBuyInfo {
    RT_DESCRIBED(TPShopBuyInfo);
    int32_t shopTabId = 0;
    int64_t totalPrice = 0;
    int32_t setId = 0;
    bool isSelectAll = false;
    proto::List<int32_t> setItemIndexList;
    int32_t goodsId = 0;
    int32_t goodsCount = 0;
  };
  struct TPFieldEditInfo {
    RT_DESCRIBED(TPFieldEditInfo);
    proto::Map<int32_t, int32_t> sellItemID_CountDic;
    proto::List<int32_t> remove_ItemIdList;
    proto::List<int32_t> add_ItemIdList;
  };
  struct TPCraftInfo {
    RT_DESCRIBED(TPCraftInfo);
    int32_t itemId = 0;
    int32_t itemCount = 0;
    int32_t craftObjItemId = 0;
    proto::Map<int32_t, int32_t> materialItemID_CountDic;
  };
  struct PartsIDPair {
    RT_DESCRIBED(PartsIDPair);
    int32_t oldCharPartsId = 0;
    int32_t newCharPartsId = 0;
  };
  struct TPCharPartsModifiedInfo {
    RT_DESCRIBED(TPCharPartsModifiedInfo);
    proto::Map<int32_t, proto::Obj<PartsIDPair>> partsType_PartsIdDic;
    // Before the response is applied: the parts whose id changes, with the current one.
    void SetByDB(const CharChangePartRes& res);
  };
  struct ItemIDPair {
    RT_DESCRIBED(ItemIDPair);
    int32_t oldItemId = 0;
    int32_t newItemId = 0;
  };
  struct TPEquipItemModifiedInfo {
    RT_DESCRIBED(TPEquipItemModifiedInfo);
    proto::List<proto::Obj<ItemIDPair>> equipChangeItemIdList;
    proto::List<int32_t> sellItemIdList;
    void SetByDB(const CharChangeEquipRes& res);
    void SetByDB(const UnequipAllAvatarEquipedItemRes& res);
  };
  struct ValuePair {
    RT_DESCRIBED(ValuePair);
    int32_t beforeValue = 0;
    int32_t afterValue = 0;
  };
  struct TPBuffModifiedInfo {
    RT_DESCRIBED(TPBuffModifiedInfo);
    proto::Map<std::string, proto::Obj<ValuePair>> buffDesc_ValuePairDic;
    void SetModifiedInfo(const std::vector<BuffValueInfo>& beforeBuffValueInfoList,
                         const std::vector<BuffValueInfo>& afterBuffValueInfoList);
  };

  // ---- Identity ----
  std::string player_uuid() const;
  std::string character_uuid() const;
  std::string app_version() const;
  int32_t character_level() const;

  // ---- Account events ----
  void Join();
  void LoginApp();
  void GetCharacter(int32_t avatarId, const std::string& from_category_slug);
  void TPStashMail_LevelUp(int32_t newLevel, std::optional<int32_t> oldLevel = std::nullopt);
  void UploadData();

  // ---- Stash operations: one kind of quantity turned into its events (no upload) ----
  void TPStash_GetCurrencyByPriceType(Quenmar::GameData::Ref_PriceType priceType, int64_t currency_quantity,
                                      const std::string& from_entity, const std::string& from_category_slug,
                                      const std::string& from_slug);
  void TPStash_UseCurrencyByPriceType(Quenmar::GameData::Ref_PriceType priceType, int64_t currency_quantity,
                                      const std::string& where_to_entity, const std::string& where_to_category_slug,
                                      const std::string& where_to_slug);
  void TPStash_GetCurrency(const UserMoney* adjustMoney, const std::string& from_entity,
                           const std::string& from_category_slug, const std::string& from_slug);
  void TPStash_UseCurrency(const UserMoney* adjustMoney, const std::string& where_to_entity,
                           const std::string& where_to_category_slug, const std::string& where_to_slug);
  void TPStash_GetCurrencyByItemID(int32_t itemId, int64_t quantity, const std::string& from_entity,
                                   const std::string& from_category_slug, const std::string& from_slug);
  void TPStash_DecoModify(int32_t deltaDeco, const std::string& from_entity, const std::string& category_slug,
                          const std::string& slug);
  void TPStash_GetItem(int32_t itemId, int64_t item_quantity, const std::string& from_entity,
                       const std::string& from_category_slug, const std::string& from_slug);
  void TPStash_GetItem(const GivenReward* givenReward, const std::string& from_entity,
                       const std::string& from_category_slug, const std::string& from_slug);
  void TPStash_GetItem(const std::vector<std::shared_ptr<GivenReward>>* givenRewards, const std::string& from_entity,
                       const std::string& from_category_slug, const std::string& from_slug);
  void TPStash_UseItem(int32_t itemId, int64_t item_quantity, const std::string& where_to_entity,
                       const std::string& where_to_category_slug, const std::string& where_to_slug);
  void TPStash_DismissItem(int32_t itemId, int64_t item_quantity);
  void TPStash_EquipItem(int32_t itemId, const std::string& equip_status);
  void TPStash_EquipPet(const UserPetInfo& petInfo);
  void TPStash_DismissPet(const std::string& item_slug, int64_t item_quantity);
  // Rooms, zones and the avatar's own parts: no item level.
  void TPStash_EquipInfrastructure(const std::string& item_slug, const std::string& equip_status);
  // Stacks the reply leaves smaller or removes, against the counts still held: call it before
  // the reply is applied.
  void TPStash_DissItemModified(const ModifiedInfo<int32_t, UserStackItem>* modifiedInfo);
  void TPStash_GetItemModified(const ModifiedInfo<int32_t, UserStackItem>* modifiedInfo, const std::string& from_entity,
                               const std::string& from_category_slug, const std::string& from_slug);
  void TPStash_UseItemModified(const ModifiedInfo<int32_t, UserStackItem>* modifiedInfo,
                               const std::string& where_to_entity, const std::string& where_to_category_slug,
                               const std::string& where_to_slug);
  void TPStash_GetPet(int32_t petId, int64_t item_quantity, const std::string& from_entity,
                      const std::string& from_category_slug, const std::string& from_slug);
  void TPStash_PlayQuest(const std::string& quest_slug, const std::string& questStatus_,
                         const std::string& quest_category_slug);
  void TPStash_GetBonus(const std::string& bonus_slug, const std::string& bonus_category_slug);
  void TPStash_GetRandomBox(const std::string& item_slug, int64_t item_quantity, const std::string& from_entity,
                            const std::string& from_category_slug, const std::string& from_slug);
  void TPStash_GetRandomBoxReward(int32_t rewardId, const std::string& from_entity,
                                  const std::string& from_category_slug, const std::string& from_slug);
  void TPStash_ChangeCustomAbility(const std::string& custom_ability_slug, const std::string& custom_ability_category_slug,
                                   const std::string& custom_ability_to, std::optional<std::string> custom_ability_from);

  // ---- Commerce reporters (after a successful response, before it is applied) ----
  void TPStashShop_Buy(const TPShopBuyInfo& shopBuyInfo);
  void TPStashShop_ShopBuy_UseCurrency(int64_t currency_quantity, Quenmar::GameData::Ref_PriceType priceType,
                                       const std::string& tabName, const std::string& goodsName,
                                       const std::string& where_to_entity);
  void TPStashShop_EquipItem(const TPShopBuyInfo& editShopBuyInfo, int32_t deltaDeco);
  void TPStashEvent_CashShop_UseCurrency(int32_t itemId, Quenmar::GameData::Ref_PriceType priceType,
                                         int64_t currency_quantity);
  void TPStashEvent_CashShop_GetCurrency(int32_t itemId, int64_t item_quantity);
  // Market events name the other player only through PseudonymousPlayerId.
  void TPStashMarket_MarketBuy_UseCurrency(const UserMoney* adjustMoney, const std::string& sale_user_uuid);
  void TPStashMarket_MarketBuy_GetItem(int32_t itemId, int64_t item_quantity, const std::string& sale_user_uuid);
  void TPStashMarket_MarketSale_GetCurrency(const UserMoney* adjustMoney, const std::string& buyer_user_uuid);
  void TPStashMarket_MarketSale_DismissItem(int32_t itemId, int64_t item_quantity);
  void TPStashMarket_ExpandSlot(int32_t marketExpandID);

  // ---- Crafting and upgrade reporters ----
  void TPStashWork_Crafting(const TPCraftInfo* craftInfo, const UserMoney* adjustMoney);
  void TPStashWarehouse_RecipeCrafting(const TPCraftInfo* craftInfo, const UserMoney* adjustMoney);
  void TPStashSquare_ItemMake(const TPCraftInfo* craftInfo, const UserMoney* adjustMoney);
  void TPStashSquare_ItemExchange(const ExchangeItemReq& req, const ExchangeItemRes& res, const UserMoney* adjustMoney);
  // The record holds the upgraded item as itemId, count 1 and the materials.
  void TPStashWork_UpgradeStart(const TPCraftInfo* upgradeCraftInfo, int64_t priceValue,
                                Quenmar::GameData::Ref_PriceType priceType);
  void TPStashWork_UpgradePass(int32_t itemId, int64_t priceValue, Quenmar::GameData::Ref_PriceType priceType);
  void TPStashWork_UpgradeComplete(int32_t itemId, int32_t upgradedItemId);

  // ---- Post-box reporters ----
  // One received mail by its sending type; attendance mails only when dayCount is a whole number.
  void TPStashMail_Received(Quenmar::GameData::Ref_MailBox sendType, const std::string& dayCount, int32_t itemId,
                            int64_t item_quantity);
  void TPStashMail_Promotion_GetBonus(int32_t day, Quenmar::GameData::Ref_MailBox sendType);
  void TPStashMail_Promotion_GetItem(int32_t itemId, int64_t item_quantity, int32_t day,
                                     Quenmar::GameData::Ref_MailBox sendType);
  void TPStashMail_Request_GetItem(int32_t itemId, int64_t item_quantity);
  void TPStashMail_GuildAttendance_GetItem(int32_t itemId, int64_t item_quantity);

  // ---- Farming reporters ----
  // The farming start's money change is one amount: it is reported once, under the first farm
  // kind started, never again for each further kind.
  void TPStashFruit_FarmStart(const std::vector<std::shared_ptr<UserFieldObject>>& updatedUserFieldObjects,
                              const UserMoney* adjustMoney);
  // Whether it reported (the rows were found).
  bool TPStashFruit_FarmStart_One(int32_t itemId, int32_t farmDataId, const UserMoney* adjustMoney);
  void TPStashFruit_FarmCashComplete(const UserFieldObject& farmUserFieldObject, const UserMoney* adjustMoney);
  // The harvest: the keys of updated and removed field objects, before the response is applied.
  void TPStashFruit_FarmHarvest(const std::vector<int64_t>& updatedKeys, const std::vector<int64_t>& removedKeys);
  void TPStashFruit_FarmHarvest_One(CDFieldObject& farmCDFieldObject);

  // ---- Progression reporters ----
  void TPStashMachine_BuyLuckyBox_Free(const BuyFreeLuckyBoxReq& req, const BuyFreeLuckyBoxRes& res,
                                       const UserMoney* adjustMoney);
  void TPStashMachine_BuyLuckyBox_Ticket(const BuyLuckyBoxTicketReq& req, const BuyLuckyBoxTicketRes& res,
                                         const UserMoney* adjustMoney);
  void TPStashMachine_BuyLuckyBox_Goods(const BuyLuckyBoxMoneyReq& req, const BuyLuckyBoxMoneyRes& res,
                                        const UserMoney* adjustMoney);
  void TPStashDaily_GetDailyMissionEachReward(const ReceiveEachMissionRewardRes& data);
  void TPStashDaily_GetDailyMissionTotalReward(const ReceiveCompleteMissionRewardRes& data);
  // A finished quest, as the quest window reports it.
  void TPStashQuest_CompleteQuest(const FinishQuestRes& data);
  void TPStashQuest_CompleteQuestStepsUsingMoney(const CompleteQuestStepUsingMoneyReq& req,
                                                 const CompleteQuestStepUsingMoneyRes& data);
  void TPStashAchive_Complete(int32_t completeId, const FinishAchievementRes& res);
  void TPStashSquare_ReadyUserRequest(int32_t itemId, const UserMoney* adjustMoney);
  void TPStashPet_MyRequestCancel(int32_t itemId, const UserMoney* adjustMoney);
  // The request board: a request taken or given up, and one filled (before its reply is applied).
  void TPStashPet_RequestAccept(const CDRequestItem& requestItem);
  void TPStashPet_RequestGiveUp(const CDRequestItem& requestItem);
  void TPStashSquare_FinishUserRequest(const AccomplishUserPlayerRequestRes& res, const UserMoney* adjustMoney);
  void TPStashSquare_FinishNPCRequest(const AccomplishUserNpcRequestRes& res, const UserMoney* adjustMoney);
  void TPStash_DismissItem(const std::map<int32_t, int32_t>& stackitems);
  void TPStash_DismissUniqItem(int64_t itemKey);
  // Visits: the friend is named only through PseudonymousPlayerId.
  void TPStashFriend_DoVisitingHeart(const std::string& friendId, const std::vector<int32_t>& itemIdList,
                                     const std::vector<int32_t>& itemCountList, int32_t heartCnt);

  // Another player's id as the analytics service may see it: a keyed hash (HMAC-SHA-256, hex,
  // first 32 digits) under the client settings' "analyticsIdKey"; with no key set the id is
  // left out (empty).
  static std::string PseudonymousPlayerId(const std::string& playerId);

  // ---- Pending records ----
  void AddZozazDictionary(const std::string& name, const std::string& value);
  std::string GetZozazDictionary(const std::string& name) const;
  void RemoveZozazDictionary(const std::string& name);
  template <class T>
  void AddZozazDictionary(const T& record) {
    if (auto json = Quenmar::Network::QmNetFunction::ToJson(record, nullptr))
      AddZozazDictionary(ShortName(rt::TypeOf<T>().Name()), *json);
  }
  template <class T>
  std::optional<T> GetZozazDictionary(bool removeFlag) {
    const std::string name = ShortName(rt::TypeOf<T>().Name());
    const std::string text = GetZozazDictionary(name);
    if (text.empty()) return std::nullopt;
    std::optional<T> record = Quenmar::Network::QmNetFunction::ToObject<T>(text);
    if (removeFlag) RemoveZozazDictionary(name);
    return record;
  }
  template <class T>
  void RemoveZozazDictionary() {
    RemoveZozazDictionary(ShortName(rt::TypeOf<T>().Name()));
  }
  static std::string ShortName(const std::string& typeName);

  // The upload clock (seconds of real time); tests set it.
  static inline double (*UploadClock)() = nullptr;

  // Slugs the account events send.
  static constexpr const char* first_select_category_slug = "최초 선택";

  std::map<std::string, std::string> m_zozazDict;

  void Awake() override;
  void Start() override;
  bool IsRecorderReady() const { return recorderReady_; }

 private:
  void Record(const char* kind, std::vector<std::pair<std::string, std::string>> parameters);
  void TPStashRequestStatus(const CDRequestItem& requestItem, const char* status);
  void TPStashMaterials(const TPCraftInfo& craftInfo, const std::string& entity, const std::string& category,
                        const std::string& slug);
  void TPStashSquare_FinishDelivery(const std::string& label, int32_t itemId, int32_t itemCount,
                                    const UserMoney* adjustMoney);
  // The stacked items and the dress-room items a quest or mission reply took, dismissed.
  void TPStashTakenItems(const proto::Map<int32_t, int32_t>& stackItems, const proto::List<int64_t>& dressroomItems);
  bool recorderReady_ = false;
};
