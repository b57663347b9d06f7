#include "foundation/task/qm_task_base.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"

void QmTask_Base::DoTaskBefore() { doStartTime = rt::Time::RealtimeSinceStartup(); }

void QmTask_Base::DoTaskAfter() {
  const float seconds = rt::Time::RealtimeSinceStartup() - doStartTime;
  rt::Debug::Log(rt::Format("    TaskEnd [ {0} = {1} ]", {DebugString(), seconds}));
}

std::string QmTask_Base::DebugString() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return name;
}

void QmTask_Base::SetOwnerGroup(QmTaskGroup* group) {
  if (m_OwnerGroup.Get() != group) m_OwnerGroup = group;
}

rt::RoutineHandle QmTask_Base::StartCoroutine(rt::Routine routine) {
  if (QmTaskGroup* group = OwnerGroup()) return group->StartRoutine(std::move(routine));
  if (QmTaskGroupManager* manager = QmTaskGroupManager::Get())
    return manager->StartRoutine(std::move(routine));
  return {};
}

rt::Routine QmRunTaskRoutine(std::shared_ptr<QmTask_Base> keep, rt::Routine routine) {
  if (routine.Valid()) co_await routine;
  keep.reset();
}
