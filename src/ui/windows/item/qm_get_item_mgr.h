#pragma once
// Where the player can get an item and the move that takes the player there. The tests read the
// shown home (the own one, or the visited friend's for the market, request and NPC-shop tests),
// the player's bag, the shops and the lucky boxes; a move begins a UI mode, focuses a row, or
// shows the home with balloons over the objects concerned and the camera on the first of them.
// It stands above the windows it moves to (none of them includes it).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/signal.h"

namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ShopGoods;
class DBC_CraftingData;
enum class Ref_UiLinkType : int32_t;
}  // namespace Quenmar::GameData
class CDFieldObject;
class CDQuestStepInfo;

// Bits of the where-to-get sources.
namespace eQuickMove {
constexpr int32_t None = 0;
constexpr int32_t Shop = 1;
constexpr int32_t Farm = 2;
constexpr int32_t Market = 4;
constexpr int32_t Request = 8;
constexpr int32_t Crafting = 16;
constexpr int32_t ShopNpc = 32;
constexpr int32_t FriendVisit = 64;
constexpr int32_t Inven = 128;
constexpr int32_t FarmStart = 256;
constexpr int32_t FieldObject = 512;
constexpr int32_t Dressroom = 1024;
constexpr int32_t InvenParent = 2048;
constexpr int32_t CashShop = 4096;
constexpr int32_t LuckyBox = 8192;
constexpr int32_t FarmAmpoule = 16384;
constexpr int32_t All = 2147483647;
}  // namespace eQuickMove

// While the tutorial runs, a move to the market hands the item's name to the tutorial's market
// search step.
rt::Seam<std::function<void(const std::string& keyword)>>& GetItemTutorialMarketKeywordSeam();

class QmGetItemMgr {
 public:
  using DBC_ItemData = Quenmar::GameData::DBC_ItemData;
  using DBC_ShopGoods = Quenmar::GameData::DBC_ShopGoods;
  using FieldObjects = std::vector<std::shared_ptr<CDFieldObject>>;

  // The bag's item to highlight on the move to the bag (set by the bag test).
  static int32_t InvenFocusItemId;

  // The item info window's bits; 0 unless the state asks for the where-to-get buttons.
  static int32_t GetItemQuickMove(int32_t ItemId, int32_t Item_State);
  // A quest step's items, limited to the sources the step kind allows.
  static int32_t GetQuestItemQuickMove(const std::vector<int32_t>& ItemIds, int32_t StepType);
  static std::vector<int32_t> GetQuickItemIds(int32_t StepType, int32_t Value);
  static bool IsQuestQuickkMove(const CDQuestStepInfo& StepInfo);
  static bool IsPlaceByUILinkTypeObject(Quenmar::GameData::Ref_UiLinkType UILinkType, bool IsFriendHome);

  // FieldObject moves to the placed objects of every id; any other value moves for the first id.
  // Each move asked for is told first (OnQuickMove), whether or not it finds a place.
  static void OnClickQuickMove(int32_t eQuick, const std::vector<int32_t>& itemIdlist);
  static rt::Sink<void(int32_t eQuick, const std::vector<int32_t>& itemIds)> OnQuickMove();
  // One source only: values with more than one bit (or none) do nothing.
  static void OnClickQuickMove(int32_t eQuick, const DBC_ItemData* dbcItemData);

  static bool IsTradeItem(int32_t ItemId);
  static bool IsMarket(int32_t ItemId, bool IsFriendHome);
  static bool IsRequest(int32_t ItemId, bool IsFriendHome);
  static bool IsShopNpc(int32_t ItemId, bool IsFriendHome);
  // The shop window offers the tab (its tab button is active below it).
  static bool IsShopTabOnOffer(int32_t tabId);
  static bool IsShop(int32_t ItemId);
  static bool IsFarm(int32_t ItemId);
  static bool IsCrafting(int32_t ItemId);
  static bool IsFriendVisit(int32_t ItemId);
  // Something held leads to the item (IsParent), or the item itself is held; the focus is what
  // the bag should highlight.
  static bool IsInven(int32_t ItemId, int32_t& FocusItemId, bool IsParent);
  static bool IsFieldObject(int32_t ItemId);
  static bool IsDressroomItem(int32_t ItemId);
  static bool IsLuckyBoxItem(int32_t ItemId);
  static bool IsPlaceCraftingObject(int32_t ItemId);
  // The produce object of the shown field that grows the item: one growing it now, else the
  // last one that could.
  static std::shared_ptr<CDFieldObject> IsContainFieldObject(int32_t ItemId);
  static FieldObjects FindFarmFieldObjecs(int32_t ItemId);
  // The first goods row of any shop, in table order, selling the item.
  static const DBC_ShopGoods* GetShopIdByItem(int32_t ItemId);
};
