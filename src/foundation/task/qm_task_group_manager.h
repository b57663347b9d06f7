#pragma once
// The registry of task groups: parents every group's object under one scene object kept across
// scene loads, destroys use-once groups when they finish, stops every group at once (re-login,
// reconnect, quit), and hosts the routines that have no group.

#include <map>

#include "foundation/util/qm_singleton_instance.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

class QmTaskGroup;

class QmTaskGroupManager : public rt::Component, public QmSingletonInstance<QmTaskGroupManager> {
 public:
  // Created on first use on the object "QmTaskGroupManager"; none once the application is
  // quitting (or without a running engine).
  static QmTaskGroupManager* Get();
  // Forgets the instance and allows making one again (game reset of the process, tests).
  static void Reset();

  QmTaskGroupManager() = default;

  // False for none or a group already registered and alive.
  bool Register(QmTaskGroup* group);
  // Unregisters the group and destroys its object; false when it is not registered.
  bool Remove(QmTaskGroup* group);
  // Clears every live group, destroys the use-once ones, stops the manager's routines.
  void StopAllTaskGroup();
  bool ClearAllCoroutines();

  const std::map<int, rt::Ref<QmTaskGroup>>& TaskGroupDic() const { return TaskGroupDic_; }

 protected:
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  std::map<int, rt::Ref<QmTaskGroup>> TaskGroupDic_;
};
