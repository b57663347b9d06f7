#pragma once
// The windows of other families that the shop and market rows open: the shop placement editor,
// the condition tooltip and the extension popup of a market slot. Until they are reached from
// here the fallback opens nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/tables/ref_kinds.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

class CDUIOpenConditionRoot;
enum class Goods_BuyPlaceType : int32_t;
namespace Quenmar::GameData {
class DBC_ShopGoods;
}

class IQmSlotShopNeighbourWindows {
 public:
  virtual ~IQmSlotShopNeighbourWindows() = default;
  // Starts the shop placement editor over the goods' object.
  virtual void ShowCircleUI(const Quenmar::GameData::DBC_ShopGoods* goods, Goods_BuyPlaceType place,
                            bool firstSetting) = 0;
  // The condition tooltip at a world position (its side chosen by itself).
  virtual void SetOpenCondition(rt::Vector3 worldPos, std::shared_ptr<CDUIOpenConditionRoot> conditions,
                                Quenmar::GameData::Ref_OpenTooltipType kind) = 0;
  // The popup that sells one more market slot; its button sends the open-slot request.
  virtual void ShowMarketExtendWindow(const std::string& notice) = 0;
};

class QmSlotNoShopNeighbourWindows : public IQmSlotShopNeighbourWindows {
 public:
  void ShowCircleUI(const Quenmar::GameData::DBC_ShopGoods*, Goods_BuyPlaceType, bool) override {}
  void SetOpenCondition(rt::Vector3, std::shared_ptr<CDUIOpenConditionRoot>,
                        Quenmar::GameData::Ref_OpenTooltipType) override {}
  void ShowMarketExtendWindow(const std::string&) override {}
};

rt::Seam<IQmSlotShopNeighbourWindows>& SlotShopNeighbourWindowsSeam();
