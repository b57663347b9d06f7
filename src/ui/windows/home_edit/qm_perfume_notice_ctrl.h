#pragma once
// The queue of the home's expired-perfume notices: one at a time, each shown, held for its
// time and closed on the game clock, the next one taken when the last has closed.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QmUIPerfumeNotice;

class PerfumeNoticeCtrl {
 public:
  enum class NoticeStatus : int32_t { NONE = 0, SHOW = 1, WAIT = 2, CLOSE = 3 };
  struct NoticeData {
    int32_t ItemId = 0;
    int32_t SlotIndex = 0;
  };

  NoticeStatus CurrentStatus = NoticeStatus::NONE;
  std::vector<NoticeData> NoticeItems;
  std::optional<NoticeData> Current;
  std::function<void(int32_t itemId, int32_t slotIndex)> ShowFunc;
  std::function<void()> CloseFunc;
  // Told, once the last notice has closed, whether notices are still running.
  std::function<void(bool)> OnIdle;
  float Duration = 2.0f;
  float ShowDuration = 0;
  float CloseDuration = 0;
  // Game time of the last phase start; 0 while idle.
  float UpdateTime = 0;

  void Init(QmUIPerfumeNotice* widget, float duration);
  void Add(int32_t itemId, int32_t slotIndex);
  void Pop();
  // One frame at game time `now`; a taken notice waits until the asset bundles are set up.
  void UpdateCtrl(float now, bool assetBundlesReady);
  bool IsUpdate() const;
};
