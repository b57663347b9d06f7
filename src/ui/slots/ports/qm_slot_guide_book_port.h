#pragma once
// What the guide book's rows ask of the book's windows: the book's tap guard, the detail page of
// an NPC or a collection, the window that tells how to meet a locked NPC and the achievement a reward belongs
// to. Until the windows install themselves the guard is a plain flag and nothing opens.

#include <cstdint>

#include "runtime/base/seam.h"

class CDGuideBookData;

class IQmSlotGuideBookWindows {
 public:
  virtual ~IQmSlotGuideBookWindows() = default;
  // While set, the book ignores row taps (a window a row opened is still coming up).
  virtual bool IsClickSlot() = 0;
  virtual void SetIsClickSlot(bool on) = 0;
  virtual void OpenNpcDetail(int32_t npcId) = 0;
  virtual void OpenCollectionDetail(const CDGuideBookData& page) = 0;
  // False when the page's open type names no way to meet the NPC.
  virtual bool OpenLockInfo(const CDGuideBookData& page) = 0;
  virtual void OpenAchievement(int32_t achieveId, bool isRewarded) = 0;
};

class QmSlotNoGuideBookWindows : public IQmSlotGuideBookWindows {
 public:
  bool IsClickSlot() override { return clickSlot_; }
  void SetIsClickSlot(bool on) override { clickSlot_ = on; }
  void OpenNpcDetail(int32_t) override {}
  void OpenCollectionDetail(const CDGuideBookData&) override {}
  bool OpenLockInfo(const CDGuideBookData&) override { return false; }
  void OpenAchievement(int32_t, bool) override {}

 private:
  bool clickSlot_ = false;
};

rt::Seam<IQmSlotGuideBookWindows>& SlotGuideBookWindowsSeam();
