/*
 * Builds the one shared instance on first use and blanks its menu targets in place at the reset,
 * since replacing the object would lose its signals' connections.
 */
#include "context/timeline/cd_timeline_lists.h"

#include "assets/qm_reset_stage.h"
#include "runtime/base/global_reset.h"

CDTimelineLists* CDTimelineLists::Get() {
  static CDTimelineLists instance;
  return &instance;
}

namespace {
void ResetTimelineLists() {
  CDTimelineLists* lists = CDTimelineLists::Get();
  lists->settingArticleId.clear();
  lists->settingCommentNo = 0;
  lists->readersArticleId.clear();
  lists->readersCommentNo = 0;
}
}  // namespace
RT_GLOBAL_RESET(kQmResetStageContext, "ResetTimelineLists", &ResetTimelineLists)
