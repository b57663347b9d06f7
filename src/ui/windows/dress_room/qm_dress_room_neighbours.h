#pragma once
// The windows of other families that the dress room opens: the item info window with the dress
// room's sell and use callbacks, the one-item sell popup, and the dye main window. Until they
// are here nothing opens (and nothing is sold or dyed).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/base/seam.h"

class CDChar;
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
  // The name input window in its add-avatar mode, with the suggested name.
  virtual void ShowSetAddAvatar(const std::string& defaultName) = 0;
  // The owned item the item info window shows, or none (a shop row, a reward).
  virtual std::shared_ptr<CDInventoryUniqItem> ItemInfoCurrentUniqItem() = 0;
  // The item info window for an item shown as not the player's own (no sell or use).
  virtual void ShowItemInfoOfOther(const std::shared_ptr<CDInventoryUniqItem>& item) = 0;
  // The timeline writing window with an avatar card of the look.
  virtual void WriteAvatarFeed(const std::shared_ptr<CDChar>& look) = 0;
  // The timeline writing window with a dye card (item id and the colours).
  virtual void WriteDyeFeed(int32_t itemId, int32_t colorId, int32_t colorA, int32_t colorB) = 0;
  // The crafting loading window playing the dye: shown for the potion, told when the request is
  // over, complete once its bar has run out, and whether it still shows. Without it the dye
  // goes on at once.
  virtual void ShowDyeItemLoadingWindow(const Quenmar::GameData::DBC_ItemData* potion) = 0;
  virtual void SetLoadingProcessEnd() = 0;
  virtual bool IsLoadingComplete() = 0;
  virtual bool IsLoadingShown() = 0;
};

class QmDressRoomNoNeighbours : public IQmDressRoomNeighbours, public rt::SeamFallback {
 public:
  void ShowItemInfo(const std::shared_ptr<CDInventoryUniqItem>&, std::function<bool(int64_t)>,
                    std::function<void()>) override {}
  void ShowItemSellWindow(int32_t, int32_t, std::function<bool()>) override {}
  void OpenNickNameChange() override {}
  void ShowSetAddAvatar(const std::string&) override {}
  std::shared_ptr<CDInventoryUniqItem> ItemInfoCurrentUniqItem() override { return nullptr; }
  void ShowItemInfoOfOther(const std::shared_ptr<CDInventoryUniqItem>&) override {}
  void WriteAvatarFeed(const std::shared_ptr<CDChar>&) override {}
  void WriteDyeFeed(int32_t, int32_t, int32_t, int32_t) override {}
  void ShowDyeItemLoadingWindow(const Quenmar::GameData::DBC_ItemData*) override {}
  void SetLoadingProcessEnd() override {}
  bool IsLoadingComplete() override { return true; }
  bool IsLoadingShown() override { return false; }
};

rt::Seam<IQmDressRoomNeighbours>& DressRoomNeighboursSeam();
