#pragma once
// The shared spaces' view of the home field world as far as it is built: the registry's field
// type (so the field world answers IsSquare for the plaza), the tile map's grid, walkable tiles
// and tile positions, the depth sort and the zones. The global loading screen and the field
// set-up steps are not in the client yet: steps run at once and the field is not rebuilt.

#include "social/qm_space_world.h"

class QmSpaceFieldAdapter final : public IQmSpaceField {
 public:
  FieldType CurFieldType() const override;
  void SetCurFieldType(FieldType type) override;
  bool HasObjectManager() const override;
  void RunLoading(std::vector<QmSpaceStep> steps) override { Run(steps); }
  void AddStepsAtNext(std::vector<QmSpaceStep> steps) override { Run(steps); }
  void SettingField(int32_t, int32_t) override {}
  void BeginUIMode(int32_t) override {}
  void RemoveShortcutBalloons() override {}
  void DespawnEveryNPC() override {}
  void FocusCamera(QmAvatarId avatar, bool instant) override;
  void SortDynamicDepth() override;
  void UpdateZoneVisible() override;
  bool IsTileOnGrid(QmSpaceTile tile) const override;
  bool AcceptsRoute(const QmPathSegments& route, QmSpaceTile target) const override;
  MovePathVector2 TileWorldPos(QmSpaceTile tile) const override;

 private:
  static void Run(const std::vector<QmSpaceStep>& steps);
  // Kept while no registry exists, so a space entered before the field keeps its type.
  FieldType type_ = FieldType::Dovrel;
};
