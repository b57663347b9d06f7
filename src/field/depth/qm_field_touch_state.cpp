/*
 * Works out the length of a press from its stored start time.
 */
#include "field/depth/qm_field_touch_state.h"

#include "runtime/engine/time.h"

float QmFieldTouchState::PressTime() const { return OnTouch ? rt::Time::Time() - pressStartTime_ : 0.0f; }
