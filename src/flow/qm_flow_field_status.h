#pragma once
// What the field asks of the game status manager: the field template's load and whether the
// player's touches reach the field.

#include <cstdint>
#include <memory>

#include "runtime/engine/routine.h"

class QmProgressPrint;

// The status manager's field template loader.
rt::Routine QmFlowFieldTemplateLoad(int32_t fieldId, int32_t options, std::shared_ptr<QmProgressPrint> print);
// Touches reach the field while the game plays.
bool QmFlowFieldInputAllowed();
