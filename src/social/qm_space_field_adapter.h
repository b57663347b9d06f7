#pragma once
// The shared spaces' field in the running client: the registry's field type (so the field world
// answers IsSquare for the plaza), the global loading screen and the main task group's steps,
// the field rebuilt from the home's current field (the plaza and guild square are fields of the
// home, as the login sends them), the UI mode stack, the NPCs and shortcut balloons, the camera
// on an avatar's body, the depth sort, the zones and the route finder's grid.

#include <memory>

#include "social/qm_space_world.h"

class QmSpaceCharacters;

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
  std::shared_ptr<QmSpaceCharacters> avatars_;
  // Kept while no registry exists, so a space entered before the field keeps its type.
  FieldType type_ = FieldType::Dovrel;
};
