#pragma once
// The destroy rules (foundation/util/qm_util_destroy.h): the live connection's remote option,
// and clipped materials letting go of their clipping records.

#include <memory>

class IQmDestroyRules;

std::shared_ptr<IQmDestroyRules> MakeQmLiveDestroyRules();
