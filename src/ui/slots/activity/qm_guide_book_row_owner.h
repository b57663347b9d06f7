#pragma once
// What the guide book hands the NPC and collection rows it fills: its tap guard (set while a
// window a row opened is still coming up, when the book ignores row taps) and what a row opens.
// A row filled without an owner opens nothing.

#include <cstdint>
#include <functional>

class CDGuideBookData;

struct QmGuideBookRowOwner {
  std::function<bool()> isClickSlot;
  std::function<void(bool on)> setIsClickSlot;
  std::function<void(int32_t npcId)> openNpcDetail;
  std::function<void(const CDGuideBookData& page)> openCollectionDetail;
  // False when the page's open type names no way to meet the NPC.
  std::function<bool(const CDGuideBookData& page)> openLockInfo;

  // The guard: false while a tap is under way; else it is set and the tap goes on.
  bool TakeTap() const {
    if (isClickSlot && isClickSlot()) return false;
    if (setIsClickSlot) setIsClickSlot(true);
    return true;
  }
  void ReleaseTap() const {
    if (setIsClickSlot) setIsClickSlot(false);
  }
};
