#pragma once
// The bottom bar of buy-and-place: each unit to buy is placed at once on the working field as an
// object the player positions; the bar shows the count slider, the owned count of a limited item
// and the deco points the purchase adds. At purchase the placed objects become the goods of one
// continuous-purchase request. It also remembers where consumable farm objects stood when a
// harvest used them up, so that buying the same product again can put the new ones there.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/binding/context.h"
#include "runtime/engine/object.h"

class CDFarm;
struct ContinuousBuyGoods;
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ShopGoods;
}  // namespace Quenmar::GameData

// How a purchase reply ends buy-and-place: the placed copies go and the shop mode stays, or as
// the ring's cancel button ends it (the shop edit mode ends too).
enum class eShopEditEnd : int32_t { Placing = 0, Cancel = 1 };

// One used-up farm object: where it stood and when it was harvested.
struct QmHarvestEntity {
  int64_t uniqueKey = 0;
  bool isFlip = false;
  int32_t baseTileCoord_X = 0;
  int32_t baseTileCoord_Y = 0;
  int64_t clientTime = 0;  // ticks of the device's UTC clock
};

class CDShopEditBottom : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDShopEditBottom);
  using HarvestMap = std::map<int64_t, QmHarvestEntity>;  // field-object unique key -> entity
  static CDShopEditBottom* Get();

  std::vector<rt::Ref<rt::Object>> m_BuyGoodsList;
  std::map<int32_t, HarvestMap> m_HarverstList;  // product item id -> its used-up objects
  int32_t PerDecoPoint = 0;
  const Quenmar::GameData::DBC_ItemData* m_CurrentItemData = nullptr;
  // The goods the bar shows; a unit of them is bought at the price the bar showed (the shop's
  // pay price), any other item at its table price.
  const Quenmar::GameData::DBC_ShopGoods* m_ShopGoodsData = nullptr;

  QM_BINDABLE(PropertyBool, bool, IsShowSlider)
  QM_BINDABLE(PropertyInt, int32_t, SliderMaxCount)
  QM_BINDABLE(PropertyInt, int32_t, CurrentBuyCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, CountInfoText)
  QM_BINDABLE(PropertyBool, bool, IsShowCountInfo)
  QM_BINDABLE(PropertyInt, int32_t, DecoInfo)
  QM_BINDABLE(PropertyBool, bool, IsShowDecoInfo)
  QM_BINDABLE(PropertyBool, bool, IsEnableAddCountButton)
  QM_BINDABLE(PropertyBool, bool, IsEnableMinusCountButton)

  void AddBuyItem(rt::Object* addObject);
  int32_t GetContinuousBuyGoodsCount(const Quenmar::GameData::DBC_ShopGoods* goods) const;
  // The goods of the purchase, one per placed unit in placing order. The prices are the ones
  // the bar showed and the player confirmed: the server prices the purchase itself.
  std::optional<std::vector<std::shared_ptr<ContinuousBuyGoods>>> GetContinuousBuyGoods(
      const Quenmar::GameData::DBC_ShopGoods* goods) const;
  void SetPrevBuyItem();
  void ClearAllBuyItem();

  void AddHarvestList(rt::Object* placementObject, const CDFarm* cdFarm, int64_t fieldUniqueKey);
  void AddItem(int32_t itemId, const QmHarvestEntity& entity);
  const HarvestMap* GetPrevHarvestInfoByItemId(int32_t itemId) const;
  void ClearHarvestItem(int32_t itemId);

  // What the purchase replies ask of the ring and of the bar (made by type when they do not exist
  // yet, heard for their life): the end of buy-and-place, and after a purchase of the goods (its
  // id) whether the same goods can be bought again.
  static QmWindowAsk<eShopEditEnd>& EndAsk();
  static QmWindowAsk<int32_t>& ContinueBuyAsk();

  void SetByShopGoods(const Quenmar::GameData::DBC_ShopGoods* goods, int32_t maxBuyCount, int32_t currentBuyCount);
  void UpdateShopEditBottomInfo(int32_t count);
  void CheckButton();

 private:
  std::optional<std::string> CountText() const;
  int64_t UnitBuyPrice(int32_t itemId) const;
};
