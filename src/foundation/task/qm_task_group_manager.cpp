/*
 * Keeps the registry of task groups, keyed by the instance id of each group's object, on one
 * manager object that is made on first use. MakeTaskGroup registers a group and places its object
 * under the manager's; a use-once group leaves through LeaveRegistry when its run ends. The
 * manager also runs routines of steps that have no living owner group.
 */
#include "foundation/task/qm_task_group_manager.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/task/qm_task_group.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/game_object.h"
#include "assets/qm_reset_stage.h"

// Null when there is no engine or it is quitting, and after OnApplicationQuit until Reset, so
// callers test the result.
QmTaskGroupManager* QmTaskGroupManager::Get() {
  if (!m_Instance && m_IsAllowMake) {
    rt::Engine* engine = rt::Engine::Current();
    if (!engine || engine->IsQuitting()) return nullptr;
    rt::GameObject* object = rt::GameObject::Create("QmTaskGroupManager");
    if (!object) return nullptr;
    rt::Object::DontDestroyOnLoad(object);
    m_Instance = object->AddComponent<QmTaskGroupManager>();
  }
  return m_Instance.Get();
}

// The group's and the step's calls into the registry stand here, so neither of their files
// needs the manager's header.

QmTaskGroup* QmTaskGroup::MakeTaskGroup(std::string_view name,
                                        std::shared_ptr<QmProgressPrint> print, bool useOnce) {
  rt::GameObject* object =
      name.empty() ? rt::GameObject::Create() : rt::GameObject::Create(std::string(name));
  if (!object) return nullptr;
  QmTaskGroup* group = object->AddComponent<QmTaskGroup>();
  group->UseOnce_ = useOnce;
  group->ProgressPrint_ = std::move(print);
  if (QmTaskGroupManager* manager = QmTaskGroupManager::Get()) manager->Register(group);
  return group;
}

void QmTaskGroup::LeaveRegistry() {
  if (QmTaskGroupManager* manager = QmTaskGroupManager::Get()) manager->Remove(this);
}

// On the owner group the routine is stopped along with the group's others by Begin, Play or Clear;
// on the manager it outlasts those. With neither, it is not started and the handle is empty.
rt::RoutineHandle QmTask_Base::StartCoroutine(rt::Routine routine) {
  if (QmTaskGroup* group = OwnerGroup()) return group->StartRoutine(std::move(routine));
  if (QmTaskGroupManager* manager = QmTaskGroupManager::Get())
    return manager->StartRoutine(std::move(routine));
  return {};
}

void QmTaskGroupManager::Reset() {
  m_Instance.Reset();
  m_IsAllowMake = true;
}
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmTaskGroupManager::Reset", &QmTaskGroupManager::Reset)

bool QmTaskGroupManager::Register(QmTaskGroup* group) {
  if (!rt::IsAlive(group)) return false;
  const int id = group->GetGameObject()->GetInstanceID();
  auto it = TaskGroupDic_.find(id);
  // A living entry refuses the call; one whose group is gone is overwritten below.
  if (it != TaskGroupDic_.end() && it->second) return false;
  group->GetGameObject()->SetParent(GetGameObject());
  TaskGroupDic_[id] = rt::Ref<QmTaskGroup>(group);
  return true;
}

bool QmTaskGroupManager::Remove(QmTaskGroup* group) {
  if (!rt::IsAlive(group)) return false;
  auto it = TaskGroupDic_.find(group->GetGameObject()->GetInstanceID());
  if (it == TaskGroupDic_.end() || it->second.Get() != group) return false;
  TaskGroupDic_.erase(it);
  // At the frame's safe point: the group may be removing itself from its own routine.
  rt::Object::Destroy(group->GetGameObject());
  return true;
}

// Clear stops a use-once group's play routine before it can reach LeaveRegistry, so such groups
// are removed here. They are collected first because Remove erases from the map being walked. The
// other groups stay registered and can Begin again.
void QmTaskGroupManager::StopAllTaskGroup() {
  std::vector<QmTaskGroup*> useOnce;
  for (const auto& [id, ref] : TaskGroupDic_) {
    QmTaskGroup* group = ref.Get();
    if (!group) continue;
    group->Clear();
    if (group->UseOnce()) useOnce.push_back(group);
  }
  for (QmTaskGroup* group : useOnce) Remove(group);
  StopAllRoutines();
}

// Stops only the routines started on the manager itself; groups run theirs on their own components
// and go on.
bool QmTaskGroupManager::ClearAllCoroutines() {
  StopAllRoutines();
  return true;
}

void QmTaskGroupManager::OnApplicationQuit() {
  m_IsAllowMake = false;
  if (m_Instance.Get() == this) m_Instance.Reset();
}

// Making stays allowed here, unlike after OnApplicationQuit, so the next Get can build a new
// manager.
void QmTaskGroupManager::OnDestroy() {
  if (m_Instance.Get() == this) m_Instance.Reset();
}
