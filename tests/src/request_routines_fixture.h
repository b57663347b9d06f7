#pragma once
// The request routines' tests over the wire: a routine run beside the queue to its end, the
// queue run dry (with every answer it waited for handled), the message boxes shown and the
// numbers a sent body carries.

#include <cstdint>
#include <vector>

#include "integration_fixture.h"

class RequestRoutinesTest : public IntegrationTest {
 protected:
  // Runs a routine beside the queue to its end.
  bool RunBeside(rt::Routine routine) {
    rt::RoutineHandle handle = QmRequest::DirectHost()->StartRoutine(std::move(routine));
    return Pump([&] { return !handle.IsRunning(); });
  }
  // The queue has run dry and nothing it started is still on its way over the wire.
  bool QueueIdle() {
    return Pump([&] {
      QmTaskGroup* group = QmTask::Get()->RequestTaskGroup();
      return (group == nullptr || !group->CanAddTask()) && !WireBusy();
    });
  }
  std::vector<int32_t> MessageIds() {
    std::vector<int32_t> ids;
    for (const auto& box : Ui().Shown())
      if (box->Spec().source == QmMsgBoxSource::MessageBox) ids.push_back(box->Spec().textId);
    return ids;
  }
  // A number of a sent body, whichever width it went as; -1 when it is missing.
  static int64_t Int64(const OVDictionaryPtr& body, const char* key) {
    const OVValue* value = body ? body->Find(key) : nullptr;
    if (!value) return -1;
    if (const int64_t* wide = value->AsInt64()) return *wide;
    if (const int32_t* narrow = value->AsInt32()) return *narrow;
    return -1;
  }
};
