#pragma once
// The room chains' field side in the running client: the loading screen, the field rebuilt as a
// room or as the own home (the UI mode stack, the field's objects, its environment, the pets),
// the camera and the misplaced object picked up after a leave.

#include <functional>
#include <memory>

#include "requests/qm_request_room.h"

class QmRoomFieldSteps final : public IQmRoomField {
 public:
  // Both field set-ups take CharIsShow, CharIsFirstSet, DynamicIsFirstSet, CallGC,
  // DestroyAllCommonMesh and DestoryAllDespawned.
  static constexpr int32_t kRoomFieldOptions = 3267;

  void DespawnEveryNPCs() override;
  void RunBehindLoading(std::function<rt::Routine()> step) override;
  void RebuildField(std::shared_ptr<CDField> field, FieldType type, std::function<rt::Routine()> end) override;
  void CameraInit() override;
  bool PickUpInEditMode(int64_t clientKey) override;
  void CheckLastAvatars() override;
};
