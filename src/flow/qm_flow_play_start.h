#pragma once
// What the play start asks of scene managers and platform services not built yet. Each
// fallback does nothing, and a wait on it does not hold play back.

#include <functional>
#include <optional>

#include "foundation/task/qm_task_base.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

namespace rt {
class TypeInfo;
}

// The own home's pets, the NPC manager and the friend-visit manager: steps after the field
// set-up. None: no step.
class IQmPlayStartField {
 public:
  virtual ~IQmPlayStartField() = default;
  virtual std::optional<rt::Routine> InitMyPets() = 0;
  virtual bool HasNPCManager() = 0;
  // The NPC manager's set-up routine (asked only when HasNPCManager).
  virtual rt::Routine NPCManagerInit() = 0;
  virtual std::optional<rt::Routine> SpawnFriendVisitManager() = 0;
};
rt::Seam<IQmPlayStartField>& PlayStartFieldSeam();

// The local notifications and the request layer's NPC-shop flag.
class IQmPlayStartServices {
 public:
  virtual ~IQmPlayStartServices() = default;
  // Reads the push-alarm options into the local notifications.
  virtual void SetPushAlarm() = 0;
  // Whether the NPC shop goods list has been asked for.
  virtual bool IsShopNpcGoodsListRequested() = 0;
};
rt::Seam<IQmPlayStartServices>& PlayStartServicesSeam();

// Live mode: the publisher's friend information is cleared, then fetched; the start of play
// waits for its answer.
class IQmPublisherFriends {
 public:
  virtual ~IQmPublisherFriends() = default;
  virtual void ClearPublisherFriendInfo() = 0;
  // None: nothing to fetch.
  virtual std::optional<rt::Routine> FetchPublisherFriendInfo() = 0;
  virtual bool IsPublisherFriendInfoDone() = 0;
};
rt::Seam<IQmPublisherFriends>& PublisherFriendsSeam();

// The tutorial manager keeps the types of successful responses while a tutorial runs.
using QmTutorialResponseRecord = std::function<void(const rt::TypeInfo& resType)>;
rt::Seam<QmTutorialResponseRecord>& TutorialResponseRecordSeam();

// The NPC manager's set-up as a step of the play start: when the manager is there its set-up
// runs as a routine of the step and is waited for; the step ends one frame later.
class QmTask_NPCManagerInit : public QmTask_Base {
 public:
  explicit QmTask_NPCManagerInit(int amount) { m_MyTaskAmount = amount; }
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
};
