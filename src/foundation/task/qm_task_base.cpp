#include "foundation/task/qm_task_base.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "runtime/base/format.h"
#include "runtime/engine/log.h"
#include "runtime/engine/next_frame_release.h"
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

namespace {

// A step whose wrapper ended is released at the start of the next frame. A wrapper may be
// stopped while the step's own routine is still executing (a step that stops its own group): the
// step must outlive that routine until its next wait.
struct KeepUntilNextFrame {
  std::shared_ptr<QmTask_Base> step;
  ~KeepUntilNextFrame() { rt::ReleaseAtNextFrame(std::move(step)); }
};

}  // namespace

rt::Routine QmRunTaskRoutine(std::shared_ptr<QmTask_Base> keep, rt::Routine routine) {
  KeepUntilNextFrame guard{std::move(keep)};
  if (routine.Valid()) co_await routine;
}
