#pragma once
// What the home edit asks of the item windows (the item info and the item sale window) of the
// item family. The client installs the real windows; the fallback opens nothing, so no sale is
// asked and none is made.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/base/seam.h"

class CDFieldObject;
class CDInventoryStackItem;

class IQmHomeEditItemWindows {
 public:
  virtual ~IQmHomeEditItemWindows() = default;
  // The item sale window for the item, at most maxCount to sell; confirm runs with the sell type
  // when the player confirms (the chosen count is CDPopupItemSell's ItemCount then).
  virtual void ShowItemSellWindow(int32_t itemId, int32_t maxCount, int32_t sellType,
                                  std::function<bool(int32_t sellType)> confirm) = 0;
  // The item info of a placed object with its sell action (shown only when showSell).
  virtual void ShowFieldObjectInfo(const std::shared_ptr<CDFieldObject>& object, bool showSell,
                                   std::function<void()> sell) = 0;
  // The item info of an item id and count (no actions).
  virtual void ShowItemInfoById(int32_t itemId, int32_t count) = 0;
  // The item info of a working-inventory stack with its sell and use actions (each gets the
  // stack's client key); no favourite button. useLabelId, a UI string, names the use button
  // (a placed skin's keep); 0 keeps the label of the item's kind.
  virtual void ShowStackItemInfo(const std::shared_ptr<CDInventoryStackItem>& stack, int32_t useLabelId,
                                 std::function<void(int64_t)> sell, std::function<void(int64_t)> use) = 0;
  // Closes the item info and the item sale window where shown.
  virtual void CloseItemWindows() = 0;
};

class QmNoHomeEditItemWindows : public IQmHomeEditItemWindows, public rt::SeamFallback {
 public:
  void ShowItemSellWindow(int32_t, int32_t, int32_t, std::function<bool(int32_t)>) override {}
  void ShowFieldObjectInfo(const std::shared_ptr<CDFieldObject>&, bool, std::function<void()>) override {}
  void ShowItemInfoById(int32_t, int32_t) override {}
  void ShowStackItemInfo(const std::shared_ptr<CDInventoryStackItem>&, int32_t, std::function<void(int64_t)>,
                         std::function<void(int64_t)>) override {}
  void CloseItemWindows() override {}
};

rt::Seam<IQmHomeEditItemWindows>& HomeEditItemWindowsSeam();
