/*
 * Returns a callback that looks up the results window on each call and ignores the tag when there
 * is none.
 */
#include "ui/windows/timeline/qm_hash_tag_result_open.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/timeline/qm_ui_window_timeline_hashtag.h"

std::function<void(const std::string& tag)> MakeQmOpenHashTagResult() {
  return [](const std::string& tag) {
    if (QmUIWindowTimelineHashTagResult* result = QmUIMode::WindowTimelineHashTagResult()) result->Open(tag);
  };
}
