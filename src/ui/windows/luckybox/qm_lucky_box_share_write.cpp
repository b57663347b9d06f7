/*
 * Builds a share callback that ignores the feed kind, looks up the timeline write window at each
 * call and does nothing when there is none.
 */
#include "ui/windows/luckybox/qm_lucky_box_share_write.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

std::function<void(int32_t feedKind, int32_t lbId, const std::vector<int32_t>& rewardIds)> MakeQmLuckyBoxShareWrite() {
  return [](int32_t, int32_t lbId, const std::vector<int32_t>& rewardIds) {
    if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite())
      write->SetGameFeedWrite_LuckBox_Orvik(lbId, rewardIds, false);
  };
}
