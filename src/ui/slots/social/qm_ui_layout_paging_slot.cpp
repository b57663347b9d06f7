/*
 * Registers the paging row, which describes no fields of its own.
 */
#include "ui/slots/social/qm_ui_layout_paging_slot.h"

#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_RECORD(QmUILayoutPagingSlot, QmUILayoutDrawItem)
RT_COMPONENT(QmUILayoutPagingSlot)
