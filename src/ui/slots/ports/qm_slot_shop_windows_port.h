#pragma once
// What the shop, market and lucky-box rows ask of their windows. Until those windows are built
// the fallback does nothing: no window opens and no position or count is kept.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

struct UserMarketSale;
class CDInventoryItem;

class IQmSlotShopWindows {
 public:
  virtual ~IQmSlotShopWindows() = default;
  // The currency shop's handling of an offer sold for real money (price type 98).
  virtual void OfferRealMoneyItem(int32_t itemId) = 0;
  // The market window: where the fly-out of collected gold starts.
  virtual void SetMarketRewardGoldPosition(rt::Vector3 worldPos) = 0;
  // The search result window: its minimum-count filter and the sale count of the item looked at.
  virtual void SetMarketSearchCounts(int32_t minSearchCount, int32_t currentSearchCount) = 0;
  // One of the player's own sales (item, count, total, cancel).
  virtual void ShowMarketProductDetailWindow(const std::shared_ptr<UserMarketSale>& sale) = 0;
  // The sell window for an inventory item.
  virtual void ShowMarketReadyWindow(const std::shared_ptr<CDInventoryItem>& item) = 0;
  // The purchase window of another player's sale, with the seller's name and picture path.
  virtual void ShowMarketSearchDetailWindow(const std::string& nickName, const std::string& profileUrl,
                                            const std::shared_ptr<UserMarketSale>& sale) = 0;
  // The item-select window on its start tab (UI mode Market_Select).
  virtual void ShowMarketSelectWindow() = 0;
};

class QmSlotNoShopWindows : public IQmSlotShopWindows {
 public:
  void OfferRealMoneyItem(int32_t) override {}
  void SetMarketRewardGoldPosition(rt::Vector3) override {}
  void SetMarketSearchCounts(int32_t, int32_t) override {}
  void ShowMarketProductDetailWindow(const std::shared_ptr<UserMarketSale>&) override {}
  void ShowMarketReadyWindow(const std::shared_ptr<CDInventoryItem>&) override {}
  void ShowMarketSearchDetailWindow(const std::string&, const std::string&,
                                    const std::shared_ptr<UserMarketSale>&) override {}
  void ShowMarketSelectWindow() override {}
};

rt::Seam<IQmSlotShopWindows>& SlotShopWindowsSeam();
