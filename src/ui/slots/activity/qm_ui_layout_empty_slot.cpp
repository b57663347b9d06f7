/*
 * Registers the filler cell, which adds no fields or behaviour to its base.
 */
#include "ui/slots/activity/qm_ui_layout_empty_slot.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_RECORD(QmUILayoutEmptySlot, QmUILayoutDrawItem)
RT_COMPONENT(QmUILayoutEmptySlot)
