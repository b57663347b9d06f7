#pragma once
// The play start's neighbours that are scene managers or platform services not built yet: the
// own home's pets, the NPC manager, the friend-visit manager, the push-alarm options, the
// publisher's friend information, the tutorial manager's record of responses. An unset hook
// does nothing, and a wait on it does not hold play back.

#include <functional>

#include "foundation/task/qm_task_base.h"
#include "runtime/engine/routine.h"

namespace rt {
class TypeInfo;
}

struct QmPlayStartNeighbours {
  // Steps inserted after the field set-up (each a step of its own).
  std::function<rt::Routine()> InitMyPets;
  // The NPC manager's set-up routine (unset: there is no NPC manager).
  std::function<rt::Routine()> NPCManagerInit;
  std::function<rt::Routine()> SpawnFriendVisitManager;
  // Reads the push-alarm options into the local notifications.
  std::function<void()> SetPushAlarm;
  // Live mode: the publisher's friend information is cleared, then fetched; the start of play
  // waits for its answer.
  std::function<void()> ClearPublisherFriendInfo;
  std::function<rt::Routine()> FetchPublisherFriendInfo;
  std::function<bool()> IsPublisherFriendInfoDone;
  // Whether the NPC shop goods list has been asked for (the request layer's flag).
  std::function<bool()> IsShopNpcGoodsListRequested;
  // The tutorial manager keeps the types of successful responses while a tutorial runs.
  std::function<void(const rt::TypeInfo& resType)> RecordTutorialResponse;

  static QmPlayStartNeighbours& Get();
  static void Reset();
};

// The NPC manager's set-up as a step of the play start: when the manager is there its set-up
// runs as a routine of the step and is waited for; the step ends one frame later.
class QmTask_NPCManagerInit : public QmTask_Base {
 public:
  explicit QmTask_NPCManagerInit(int amount) { m_MyTaskAmount = amount; }
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
};
