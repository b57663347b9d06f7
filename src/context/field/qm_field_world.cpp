/*
 * Holds the three seams through which contexts reach the field world, its balloons and its AI, and
 * answers common questions about the shown field. Each seam is given a factory for its do-nothing
 * fallback. The helpers fetch the world anew on every call and test the object registry before
 * relying on placed objects.
 */
#include "context/field/qm_field_world.h"

#include "context/field/qm_field_ai.h"
#include "context/field/qm_field_balloons.h"

rt::Seam<IQmFieldWorld>& FieldWorldSeam() {
  // Being a function-local static, the seam is built on the first call, so start-up code elsewhere
  // can use it whatever the initialisation order.
  static rt::Seam<IQmFieldWorld> seam("FieldWorldSeam", "",
                                      [] { return std::shared_ptr<IQmFieldWorld>(std::make_shared<QmNoFieldWorld>()); });
  return seam;
}
RT_SEAM_AT_START(FieldWorldSeam);

IQmFieldWorld* FieldRegistry() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  return world.HasObjectManager() ? &world : nullptr;
}

bool FieldTimersRun() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  return world.HasObjectManager() && !world.IgnoreTimer();
}

bool IsFriendHomeOrSquare() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  return world.IsFriendHome() || world.IsSquare();
}

bool IsOwnHomeShown() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  return world.HasNpcManager() && world.HasObjectManager() && world.CurFieldType() == FieldType::Dovrel;
}

rt::Ref<rt::Object> FindBeginModeObject(const std::string& uiMode) {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  if (!world.HasObjectManager()) return nullptr;
  for (const rt::Ref<rt::Object>& placed : world.PlacedFurnitures())
    if (IsBeginModeObject(placed.Get(), uiMode)) return placed;
  return nullptr;
}

bool IsBeginModeObject(rt::Object* placed, const std::string& uiMode) {
  // A dead object answers false before the world is asked about it.
  if (!rt::IsAlive(placed)) return false;
  std::optional<std::string> mode = FieldWorldSeam().Get().BeginUIMode(placed);
  // An object without a begin mode holds no text at all, so it does not match even an empty
  // uiMode.
  return mode && *mode == uiMode;
}

rt::Seam<IQmFieldBalloons>& FieldBalloonsSeam() {
  static rt::Seam<IQmFieldBalloons> seam("FieldBalloonsSeam", "field world",
                                         [] { return std::shared_ptr<IQmFieldBalloons>(std::make_shared<QmNoFieldBalloons>()); });
  return seam;
}
RT_SEAM_AT_START(FieldBalloonsSeam);

rt::Seam<IQmFieldAI>& FieldAISeam() {
  static rt::Seam<IQmFieldAI> seam("FieldAISeam", "field AI",
                                   [] { return std::shared_ptr<IQmFieldAI>(std::make_shared<QmNoFieldAI>()); });
  return seam;
}
RT_SEAM_AT_START(FieldAISeam);
