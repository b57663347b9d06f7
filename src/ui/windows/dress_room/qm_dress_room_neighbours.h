#pragma once
// The windows of other families that the dress room opens: the item info window with the dress
// room's sell and use callbacks, the one-item sell popup, and the dye main window. Until they
// are here nothing opens (and nothing is sold or dyed).

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/base/seam.h"

class CDInventoryUniqItem;

class IQmDressRoomNeighbours {
 public:
  virtual ~IQmDressRoomNeighbours() = default;
  // The item info window of an owned item: onSell gets the item's unique key and says whether
  // the sale popup opened; onUse is the use button.
  virtual void ShowItemInfo(const std::shared_ptr<CDInventoryUniqItem>& item, std::function<bool(int64_t)> onSell,
                            std::function<void()> onUse) = 0;
  // The sell popup for `count` of the item; onSell runs on its confirm.
  virtual void ShowItemSellWindow(int32_t itemId, int32_t count, std::function<bool()> onSell) = 0;
  // The dye main window, nothing preselected.
  virtual void OpenDyeItemUI() = 0;
  // The nickname change window (offered after a character edit).
  virtual void OpenNickNameChange() = 0;
  // The owned item the item info window shows, or none (a shop row, a reward).
  virtual std::shared_ptr<CDInventoryUniqItem> ItemInfoCurrentUniqItem() = 0;
};

class QmDressRoomNoNeighbours : public IQmDressRoomNeighbours {
 public:
  void ShowItemInfo(const std::shared_ptr<CDInventoryUniqItem>&, std::function<bool(int64_t)>,
                    std::function<void()>) override {}
  void ShowItemSellWindow(int32_t, int32_t, std::function<bool()>) override {}
  void OpenDyeItemUI() override {}
  void OpenNickNameChange() override {}
  std::shared_ptr<CDInventoryUniqItem> ItemInfoCurrentUniqItem() override { return nullptr; }
};

rt::Seam<IQmDressRoomNeighbours>& DressRoomNeighboursSeam();
