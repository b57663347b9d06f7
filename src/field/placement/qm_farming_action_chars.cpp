// The characters farming at a placed object: held weakly and once, let go with the object.

#include "field/placement/qm_farming_action_chars.h"

#include <algorithm>

// Expired entries lock to null and so cannot match a living character. They stay in the list until
// ReleaseAll, and Count still includes them.
bool QmFarmingActionChars::Add(const std::shared_ptr<IQmFarmingActionChar>& character, QmPlacementObject* owner) {
  if (!character) return false;
  for (const auto& weak : list_)
    if (weak.lock() == character) return false;
  list_.push_back(character);
  // A character held already returned above, so adding it again with another owner does not change
  // its target.
  character->SetFarmingTargetPlacementObject(owner);
  return true;
}

void QmFarmingActionChars::Remove(const std::shared_ptr<IQmFarmingActionChar>& character, QmPlacementObject* owner) {
  if (!character) return;
  const auto it = std::find_if(list_.begin(), list_.end(),
                               [&](const std::weak_ptr<IQmFarmingActionChar>& w) { return w.lock() == character; });
  if (it == list_.end()) return;
  list_.erase(it);
  // A character that has since taken another object as its target keeps that one; only the link
  // back to this owner is cut.
  if (character->FarmingTargetPlacementObject() == owner) character->SetFarmingTargetPlacementObject(nullptr);
}

void QmFarmingActionChars::ReleaseAll(QmPlacementObject* owner) {
  // Targets are cleared before the list, which is the only way here to reach the characters.
  for (const auto& weak : list_)
    if (std::shared_ptr<IQmFarmingActionChar> c = weak.lock())
      if (c->FarmingTargetPlacementObject() == owner) c->SetFarmingTargetPlacementObject(nullptr);
  list_.clear();
}

// The depth goes by reference from one character to the next, so each starts where the one before
// it stopped.
void QmFarmingActionChars::WriteDepths(const std::string& sortingLayerName, int32_t& depth) const {
  for (const auto& weak : list_)
    if (std::shared_ptr<IQmFarmingActionChar> c = weak.lock()) c->SetSpriteDepth(sortingLayerName, depth);
}

// Here the depth is a copy, so the characters all get the same one, while zPos carries over
// between them.
void QmFarmingActionChars::WriteZPositions(const std::string& sortingLayerName, int32_t depth, rt::Vector3& zPos) const {
  for (const auto& weak : list_)
    if (std::shared_ptr<IQmFarmingActionChar> c = weak.lock()) c->SetSpriteZPos(sortingLayerName, depth, zPos);
}
