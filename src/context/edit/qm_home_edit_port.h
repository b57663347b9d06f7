#pragma once
// What the edit-mode contexts ask of the request layer, the tutorial and the windows above them
// before those are built on top of them; each entry may be empty (then nothing is asked).

#include <cstdint>
#include <functional>
#include <memory>

class CDRoomInfo;

struct QmHomeEditPort {
  // Queues the step that leaves the room for the home field; the object of that client key is
  // then put into edit mode.
  static inline std::function<void(int64_t clientKey)> RequestRoomLeave;
  // Queues the room-swap step for the room (a second step of the same name is refused).
  static inline std::function<void(std::shared_ptr<CDRoomInfo>)> RequestRoomSwap;
  // One unit's buy price after the shop's discount, as the buy-and-place bar showed it.
  static inline std::function<int64_t(int32_t itemId, int32_t quantity)> GetTotalPriceByItemBuy;
  // A running tutorial is told the sold item.
  static inline std::function<void(int32_t itemId)> CheckTutorialItemSell;
  static void Reset() {
    RequestRoomLeave = nullptr;
    RequestRoomSwap = nullptr;
    GetTotalPriceByItemBuy = nullptr;
    CheckTutorialItemSell = nullptr;
  }
};
