#pragma once
// The shared spaces' field in the running client: the registry's field type (so the field world
// answers IsSquare for the plaza), the global loading screen and the main task group's steps,
// the field rebuilt from the home's current field (the plaza and guild square are fields of the
// home, as the login sends them), the UI mode stack, the NPCs and shortcut balloons, the camera
// on an avatar's body, the depth sort, the zones and the route finder's grid.

#include <memory>
#include <vector>

#include "social/qm_space_world.h"

class QmSpaceCharacters;
class QmTask_Base;

class QmSpaceFieldAdapter final : public IQmSpaceField {
 public:
  explicit QmSpaceFieldAdapter(std::shared_ptr<QmSpaceCharacters> avatars = nullptr) : avatars_(std::move(avatars)) {}

  FieldType CurFieldType() const override;
  void SetCurFieldType(FieldType type) override;
  bool HasObjectManager() const override;
  void RunLoading(std::vector<QmSpaceStep> steps) override;
  void AddStepsAtNext(std::vector<QmSpaceStep> steps) override;
  void SettingField(int32_t fieldId, int32_t options) override;
  void BeginUIMode(int32_t mode) override;
  void RemoveShortcutBalloons() override;
  void DespawnEveryNPC() override;
  void FocusCamera(QmAvatarId avatar, bool instant) override;
  void SortDynamicDepth() override;
  void UpdateZoneVisible() override;
  bool IsTileOnGrid(QmSpaceTile tile) const override;
  bool AcceptsRoute(const QmPathSegments& route, QmSpaceTile target) const override;
  MovePathVector2 TileWorldPos(QmSpaceTile tile) const override;

 private:
  // Places the steps on the main task group after the ones placed before them that are still to
  // run: an idle group starts the first step at once, and a plain "next" would put later steps
  // before the rest of the earlier ones (the field's build after the camera on it).
  void Queue(const std::vector<std::shared_ptr<QmTask_Base>>& tasks);

  std::shared_ptr<QmSpaceCharacters> avatars_;
  std::weak_ptr<QmTask_Base> lastQueued_;
  // Kept while no registry exists, so a space entered before the field keeps its type.
  FieldType type_ = FieldType::Dovrel;
};
