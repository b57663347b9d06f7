/*
 * Plays queued notices one by one, driven by UpdateCtrl once a frame. Add queues a notice and Pop
 * moves the front one to Current, which UpdateCtrl shows before stepping through SHOW, WAIT and
 * CLOSE. UpdateTime is both the phase start and, at 0, the idle mark.
 */
#include "runtime/base/members.h"
#include "ui/windows/home_edit/qm_perfume_notice_ctrl.h"

#include <algorithm>

#include "ui_base/kit/displays/qm_ui_perfume_notice.h"

void PerfumeNoticeCtrl::Init(QmUIPerfumeNotice* widget, float duration) {
  NoticeItems.clear();
  Duration = duration;
  if (widget) {
    rt::Ref<QmUIPerfumeNotice> ref(widget);
    ShowFunc = [ref](int32_t itemId, int32_t slotIndex) {
      if (ref) ref->ShowUI(itemId, slotIndex);
    };
    CloseFunc = [ref] {
      if (ref) ref->CloseUI();
    };
    ShowDuration = widget->ShowDuration();
    CloseDuration = widget->CloseDuration();
  }
}

void PerfumeNoticeCtrl::Add(int32_t itemId, int32_t slotIndex) {
  // One waiting notice per item; the one on screen is not compared.
  if (std::any_of(NoticeItems.begin(), NoticeItems.end(), [&](const NoticeData& d) { return d.ItemId == itemId; }))
    return;
  NoticeItems.push_back({itemId, slotIndex});
  // Taken at once only when idle; otherwise the end of the CLOSE phase takes it.
  if (!Current && UpdateTime == 0) Pop();
}

void PerfumeNoticeCtrl::Pop() {
  if (NoticeItems.empty()) return;
  Current = NoticeItems.front();
  NoticeItems.erase(NoticeItems.begin());
}

void PerfumeNoticeCtrl::UpdateCtrl(float now, bool assetBundlesReady) {
  if (Current && assetBundlesReady) {
    const NoticeData shown = *Current;
    Current.reset();
    if (ShowFunc) ShowFunc(shown.ItemId, shown.SlotIndex);
    UpdateTime = now;
    CurrentStatus = NoticeStatus::SHOW;
  }
  switch (CurrentStatus) {
    case NoticeStatus::SHOW:
      // With durations of 0.5, 2 and 0.5, a notice shown at 10 waits from 10.5, closes from 12.5
      // and ends at 13.
      if (UpdateTime > 0 && now - UpdateTime >= ShowDuration) {
        UpdateTime = now;
        CurrentStatus = NoticeStatus::WAIT;
      }
      break;
    case NoticeStatus::WAIT:
      if (UpdateTime > 0 && now - UpdateTime >= Duration) {
        UpdateTime = now;
        CurrentStatus = NoticeStatus::CLOSE;
      }
      break;
    case NoticeStatus::CLOSE:
      if (UpdateTime > 0 && now - UpdateTime >= CloseDuration) {
        UpdateTime = 0;
        CurrentStatus = NoticeStatus::NONE;
        if (CloseFunc) CloseFunc();
        // The next notice shows on the next frame. OnIdle gets true only if CloseFunc has just
        // added a notice, which Add takes at once.
        if (!NoticeItems.empty())
          Pop();
        else if (OnIdle)
          OnIdle(IsUpdate());
      }
      break;
    case NoticeStatus::NONE: break;
  }
}

bool PerfumeNoticeCtrl::IsUpdate() const { return !NoticeItems.empty() || Current.has_value() || UpdateTime > 0; }
