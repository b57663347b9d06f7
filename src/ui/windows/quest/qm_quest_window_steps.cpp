#include "ui/windows/quest/qm_quest_window_steps.h"

#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_open_url_gate.h"
#include "requests/qm_deep_link_url.h"
#include "runtime/engine/routine.h"

namespace {
rt::Routine RunThenWaitAFrame(std::function<void()> run) {
  run();
  rt::NextFrame next;
  co_await next;
}
}  // namespace

bool QmQuestRunLink(const std::string& link) {
  if (link.rfind("http", 0) == 0) return QmOpenUrlGate::Open(link);
  return QmDeepLinkUrl::DovrelDeppLinkUrl(link);
}

std::shared_ptr<QmTask_Base> QmQuestShowStep(const char* name, std::function<void()> show) {
  return std::make_shared<QmTask_Enumerator>(QmNamedRoutine{name, RunThenWaitAFrame(std::move(show))}, 100, 0);
}
