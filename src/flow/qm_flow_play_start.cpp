/*
 * Defines the seams through which the play start reaches scene managers and services, with
 * do-nothing fallbacks for three of them, and the step that sets up the NPC manager. Each accessor
 * keeps its seam in a function-local static, built on first use, so callers share one instance
 * whatever the start-up order.
 */
#include "flow/qm_flow_play_start.h"

#include <memory>

#include "foundation/task/qm_task_group.h"

namespace {

class NoPlayStartField final : public IQmPlayStartField {
 public:
  std::optional<rt::Routine> InitMyPets() override { return std::nullopt; }
  bool HasNPCManager() override { return false; }
  // The co_return makes this a coroutine that ends at once. The step below does not start it,
  // because HasNPCManager is false.
  rt::Routine NPCManagerInit() override { co_return; }
  std::optional<rt::Routine> SpawnFriendVisitManager() override { return std::nullopt; }
};

class NoPlayStartServices final : public IQmPlayStartServices {
 public:
  void SetPushAlarm() override {}
  bool IsShopNpcGoodsListRequested() override { return true; }
};

class NoPublisherFriends final : public IQmPublisherFriends {
 public:
  void ClearPublisherFriendInfo() override {}
  std::optional<rt::Routine> FetchPublisherFriendInfo() override { return std::nullopt; }
  // Nothing is fetched, so the answer counts as there from the start; false would leave a wait on
  // it without an end.
  bool IsPublisherFriendInfoDone() override { return true; }
};

}  // namespace

rt::Seam<IQmPlayStartField>& PlayStartFieldSeam() {
  static rt::Seam<IQmPlayStartField> seam("IQmPlayStartField", "field AI", [] {
    return std::shared_ptr<IQmPlayStartField>(std::make_shared<NoPlayStartField>());
  });
  return seam;
}
RT_SEAM_AT_START(PlayStartFieldSeam);

rt::Seam<IQmPlayStartServices>& PlayStartServicesSeam() {
  static rt::Seam<IQmPlayStartServices> seam("IQmPlayStartServices", "promotions and commerce requests", [] {
    return std::shared_ptr<IQmPlayStartServices>(std::make_shared<NoPlayStartServices>());
  });
  return seam;
}
RT_SEAM_AT_START(PlayStartServicesSeam);

rt::Seam<IQmPublisherFriends>& PublisherFriendsSeam() {
  static rt::Seam<IQmPublisherFriends> seam("IQmPublisherFriends", "social requests", [] {
    return std::shared_ptr<IQmPublisherFriends>(std::make_shared<NoPublisherFriends>());
  });
  return seam;
}
RT_SEAM_AT_START(PublisherFriendsSeam);

// No fallback is passed here, so a caller tests the record before calling it, as
// GameServer_PreCommonResult does.
rt::Seam<QmTutorialResponseRecord>& TutorialResponseRecordSeam() {
  static rt::Seam<QmTutorialResponseRecord> seam("QmTutorialResponseRecord", "");
  return seam;
}
RT_SEAM_AT_START(TutorialResponseRecordSeam);

rt::Routine QmTask_NPCManagerInit::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // Kept while the set-up runs: another install must not take the manager away under it.
  if (const std::shared_ptr<IQmPlayStartField> field = PlayStartFieldSeam().Installed(); field && field->HasNPCManager()) {
    rt::RoutineHandle running = StartCoroutine(field->NPCManagerInit());
    co_await running;
  }
  // Reached with or without a manager, so the step takes at least one frame either way.
  rt::NextFrame after;
  co_await after;
}
