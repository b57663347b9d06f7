#pragma once
// What the edit bar's put-away and the zone edit's collect share: a working-field object moved
// into the working inventory, the objects standing on it freed where they stand.

#include <cstdint>
#include <memory>

class CDFieldObject;

namespace home_edit {

// The placed object's misplaced flag from whether its tiles take it (the object itself ignored).
void MarkWrongPosition(int64_t clientKey);

// Saves the held object's place, puts the object's item into the working inventory, frees its
// children at their absolute tiles (flipped with a flipped parent, marked misplaced only where
// their tiles do not take them), removes it from the working field and the registry and
// recomputes the deco values. No capacity check: the callers decide.
void PutAwayFieldObject(const std::shared_ptr<CDFieldObject>& object);

}  // namespace home_edit
