/*
 * Searches an object tree by name, and on the object found looks for a component that handles UI
 * objects.
 */
#include "ui/slots/social/qm_social_row_binding.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

namespace QmSocialRowBinding {

rt::GameObject* FindNamed(rt::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->Name() == name) return root;
  rt::Transform* t = root->GetTransform();
  // Depth first: a match deep under the first child wins over a direct second child of the same
  // name.
  for (int i = 0; i < t->ChildCount(); ++i)
    if (rt::GameObject* found = FindNamed(t->GetChild(i)->GetGameObject(), name)) return found;
  return nullptr;
}

rt::Component* FindObjectHandler(rt::GameObject* root, std::string_view name) {
  rt::GameObject* holder = FindNamed(root, name);
  if (!holder) return nullptr;
  // Only the first object of that name is examined; a handler on a later namesake is not found.
  for (const auto& c : holder->Components())
    if (IQmUIObjectHandler::Of(c.get())) return c.get();
  return nullptr;
}

}  // namespace QmSocialRowBinding
