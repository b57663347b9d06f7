/*
 * Keeps the enabled drag roots in one static list, in the order they were enabled, and answers
 * with the last one still alive. Enabling appends, disabling removes, and current() drops dead
 * references from the end before it answers.
 */
#include "runtime/ui/controls/ui_drag_drop_root.h"

#include <algorithm>

#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/panels/ui_panel.h"

namespace rt::ui {

std::vector<rt::Ref<UIDragDropRoot>>& UIDragDropRoot::Enabled() {
  static std::vector<rt::Ref<UIDragDropRoot>> roots;
  return roots;
}

UIDragDropRoot* UIDragDropRoot::current() {
  auto& roots = Enabled();
  // A root destroyed without being disabled first (its scene torn down) drops out here.
  while (!roots.empty() && !roots.back()) roots.pop_back();
  return roots.empty() ? nullptr : roots.back().Get();
}

UIPanel* UIDragDropRoot::panel() const { return GetGameObject() ? GetGameObject()->GetComponent<UIPanel>() : nullptr; }

UIPanel* UIDragDropRoot::currentPanel() {
  UIDragDropRoot* root = current();
  return root ? root->panel() : nullptr;
}

void UIDragDropRoot::ResetAll() { Enabled().clear(); }
RT_GLOBAL_RESET(kResetStageUi, "UIDragDropRoot::ResetAll", &UIDragDropRoot::ResetAll)

void UIDragDropRoot::OnEnable() {
  auto& roots = Enabled();
  // Its own entry goes too, so no root is listed twice: with A, B listed, enabling A again gives
  // B, A.
  std::erase_if(roots, [this](const rt::Ref<UIDragDropRoot>& r) { return !r || r.Get() == this; });
  roots.emplace_back(this);
}

void UIDragDropRoot::OnDisable() {
  std::erase_if(Enabled(), [this](const rt::Ref<UIDragDropRoot>& r) { return !r || r.Get() == this; });
}

}  // namespace rt::ui
