#pragma once
// The windows of other families that the dress room opens: the item info window with the dress
// room's sell and use callbacks, the one-item sell popup, and the dye main window. Until they
// are here nothing opens (and nothing is sold or dyed).

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/base/seam.h"

class CDInventoryStackItem;
class CDInventoryUniqItem;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt {
class Transform;
}

class IQmDressRoomNeighbours {
 public:
  virtual ~IQmDressRoomNeighbours() = default;
  // The item info window of an owned item: onSell gets the item's unique key and says whether
  // the sale popup opened; onUse is the use button.
  virtual void ShowItemInfo(const std::shared_ptr<CDInventoryUniqItem>& item, std::function<bool(int64_t)> onSell,
                            std::function<void()> onUse) = 0;
  // The sell popup for `count` of the item; onSell runs on its confirm.
  virtual void ShowItemSellWindow(int32_t itemId, int32_t count, std::function<bool()> onSell) = 0;
  // The nickname change window (offered after a character edit).
  virtual void OpenNickNameChange() = 0;
  // The owned item the item info window shows, or none (a shop row, a reward).
  virtual std::shared_ptr<CDInventoryUniqItem> ItemInfoCurrentUniqItem() = 0;
  // The dye confirmation window with the chosen potion and target.
  virtual void OpenDyeReadyUI(const std::shared_ptr<CDInventoryStackItem>& dye,
                              const std::shared_ptr<CDInventoryUniqItem>& target) = 0;
  virtual bool IsDyeReadyShown() = 0;
  // The item info window for an item shown as not the player's own (no sell or use).
  virtual void ShowItemInfoOfOther(const std::shared_ptr<CDInventoryUniqItem>& item) = 0;
  // The timeline writing window with a dye card (item id and the colours).
  virtual void WriteDyeFeed(int32_t itemId, int32_t colorId, int32_t colorA, int32_t colorB) = 0;
};

class QmDressRoomNoNeighbours : public IQmDressRoomNeighbours {
 public:
  void ShowItemInfo(const std::shared_ptr<CDInventoryUniqItem>&, std::function<bool(int64_t)>,
                    std::function<void()>) override {}
  void ShowItemSellWindow(int32_t, int32_t, std::function<bool()>) override {}
  void OpenNickNameChange() override {}
  std::shared_ptr<CDInventoryUniqItem> ItemInfoCurrentUniqItem() override { return nullptr; }
  void OpenDyeReadyUI(const std::shared_ptr<CDInventoryStackItem>&, const std::shared_ptr<CDInventoryUniqItem>&) override {}
  bool IsDyeReadyShown() override { return false; }
  void ShowItemInfoOfOther(const std::shared_ptr<CDInventoryUniqItem>&) override {}
  void WriteDyeFeed(int32_t, int32_t, int32_t, int32_t) override {}
};

rt::Seam<IQmDressRoomNeighbours>& DressRoomNeighboursSeam();
