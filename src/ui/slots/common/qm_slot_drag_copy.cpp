/*
 * Switches listed parts of a row off, and switches parts on again by walking the row's direct
 * children, without descending into deeper ones.
 */
#include "ui/slots/common/qm_slot_drag_copy.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace QmSlotDragCopy {

void HideParts(const std::vector<rt::Ref<rt::GameObject>>& parts) {
  for (const rt::Ref<rt::GameObject>& part : parts)
    if (part) part->SetActive(false);
}

void ShowAllParts(rt::Transform& row) {
  for (int i = 0; i < row.ChildCount(); ++i) row.GetChild(i)->GetGameObject()->SetActive(true);
}

}  // namespace QmSlotDragCopy
