/*
 * Defines the three seams through which the space managers reach the field, the avatars and the
 * pets, with a do-nothing fallback behind each. The fallbacks answer in a way that lets callers
 * carry on: steps run synchronously, ids are 0 and queries say no. Only the field fallback holds
 * state, namely the field type. Each seam is a function-local static, so it is constructed on
 * first use whichever file asks first, and later calls return the same object.
 */
#include "social/qm_space_world.h"

namespace {

// No field world yet: the field type is kept, the steps run at once, there is no grid.
class QmNoSpaceField final : public IQmSpaceField {
 public:
  FieldType CurFieldType() const override { return type_; }
  // Remembered so that a manager that sets the type and later compares against it sees its own
  // value.
  void SetCurFieldType(FieldType type) override { type_ = type; }
  bool HasObjectManager() const override { return false; }
  // There is no screen to show, so the whole chain has finished by the time this returns. A step
  // that adds further steps has those run to the end before its own next statement.
  void RunLoading(std::vector<QmSpaceStep> steps) override { Run(steps); }
  void AddStepsAtNext(std::vector<QmSpaceStep> steps) override { Run(steps); }
  void SettingField(int32_t, int32_t) override {}
  void BeginUIMode(int32_t) override {}
  void RemoveShortcutBalloons() override {}
  void DespawnEveryNPC() override {}
  void FocusCamera(QmAvatarId, bool) override {}
  void SortDynamicDepth() override {}
  void UpdateZoneVisible() override {}
  // With no grid, no tile is on it; the route check below refuses every route for the same reason.
  bool IsTileOnGrid(QmSpaceTile) const override { return false; }
  bool AcceptsRoute(const QmPathSegments&, QmSpaceTile) const override { return false; }
  MovePathVector2 TileWorldPos(QmSpaceTile) const override { return {}; }

 private:
  // Runs the steps in order on the caller's stack and skips unset ones, because calling an empty
  // std::function throws.
  static void Run(const std::vector<QmSpaceStep>& steps) {
    for (const QmSpaceStep& step : steps)
      if (step) step();
  }
  FieldType type_ = FieldType::Dovrel;
};

// Without characters (tests that need none): no avatar is made, so members keep records only.
class QmNoSpaceAvatars final : public IQmSpaceAvatars {
 public:
  // 0 is the id that means no avatar, so callers get the same answer as for a look that gives no
  // body.
  QmAvatarId MakeAvatar(const QmAvatarSpec&) override { return 0; }
  void DestroyAvatar(QmAvatarId) override {}
  QmAvatarId OwnAvatar() const override { return 0; }
  int32_t SpawnOption(QmAvatarId) const override { return 0; }
  void SetSpawnOption(QmAvatarId, int32_t) override {}
  void PlaceOnTile(QmAvatarId, QmSpaceTile) override {}
  bool WalkPath(QmAvatarId, const QmPathSegments&, float) override { return false; }
  void WalkTo(QmAvatarId, QmSpaceTile) override {}
  void StopWalk(QmAvatarId) override {}
  // None differs from Stand: it says there is no character, not that one is idle.
  QmAvatarStatus Status(QmAvatarId) const override { return QmAvatarStatus::None; }
  QmSpaceTile TileUnder(QmAvatarId) const override { return {}; }
  void SetTitle(QmAvatarId, const std::string&, const std::string&, rt::Color) override {}
  void SetLook(QmAvatarId, const GameFeed_Avatar&) override {}
  void SetDialogText(QmAvatarId, const std::string&, float) override {}
  void SetDialogEmotion(QmAvatarId, const std::string&, float) override {}
  void PlayAnimation(QmAvatarId, const std::string&) override {}
  bool IsStandingAnimation(QmAvatarId) const override { return false; }
  bool HasOuterBalloon(QmAvatarId) const override { return false; }
  void SpawnOuterBalloon(QmAvatarId, const std::string&, OtherUserType) override {}
  void RemoveOuterBalloon(QmAvatarId) override {}
  void UpdateEffectBuff(QmAvatarId, const std::vector<int32_t>&, const std::vector<int32_t>&) override {}
  bool HasSpot(int32_t) const override { return false; }
  void AttachToSpot(QmAvatarId, int32_t, bool) override {}
  // Stays empty even after AttachToSpot, as HasSpot denies every index. AvatarOf is not
  // overridden, so the interface's own answer of 0 applies.
  std::optional<int32_t> AttachedSpot(QmAvatarId) const override { return std::nullopt; }
  void ClearSpot(int32_t) override {}
};

// Keeps no record of pets: Has stays false even straight after Spawn, so a caller cannot use it to
// confirm that a spawn took place.
class QmNoSpacePets final : public IQmSpacePets {
 public:
  void Spawn(const std::string&, int32_t, int32_t, QmAvatarId, QmSpaceTile) override {}
  void Despawn(const std::string&, bool) override {}
  bool Has(const std::string&) const override { return false; }
  void Update(const std::string&, int32_t, int32_t) override {}
  void FollowPaths(const std::string&, const QmPathSegments&, MovePathVector2) override {}
  void DespawnAll() override {}
  void SpawnMine() override {}
  void InitSpace(FieldType) override {}
  void InitPositions() override {}
  bool HasBuffEffect(int32_t) const override { return false; }
};

}  // namespace

// The lambda is the fallback factory: it makes the stand-alone field and returns it as the
// interface type. Callers should go through this function, not keep a field of their own, so that
// they share one binding.
rt::Seam<IQmSpaceField>& SpaceFieldSeam() {
  static rt::Seam<IQmSpaceField> seam("IQmSpaceField", "field world",
                                      [] { return std::shared_ptr<IQmSpaceField>(std::make_shared<QmNoSpaceField>()); });
  return seam;
}
RT_SEAM_AT_START(SpaceFieldSeam);

// Same pattern for the characters; the fallback makes no avatars, so members exist as records
// alone.
rt::Seam<IQmSpaceAvatars>& SpaceAvatarsSeam() {
  static rt::Seam<IQmSpaceAvatars> seam(
      "IQmSpaceAvatars", "", [] { return std::shared_ptr<IQmSpaceAvatars>(std::make_shared<QmNoSpaceAvatars>()); });
  return seam;
}
RT_SEAM_AT_START(SpaceAvatarsSeam);

// Same pattern for the pets, with a fallback that ignores every request.
rt::Seam<IQmSpacePets>& SpacePetsSeam() {
  static rt::Seam<IQmSpacePets> seam("IQmSpacePets", "",
                                     [] { return std::shared_ptr<IQmSpacePets>(std::make_shared<QmNoSpacePets>()); });
  return seam;
}
RT_SEAM_AT_START(SpacePetsSeam);
