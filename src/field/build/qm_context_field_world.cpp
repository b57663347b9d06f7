/*
 * Turns the contexts' requests to refresh the player's field into steps queued on QmTask. Server
 * and local changes are both reduced to a QmFieldChangeSet of changed and removed ids. The raw
 * field pointer is first exchanged for the home's shared one, so the field stays alive until its
 * step runs; a field outside the player's own home queues nothing.
 */
#include "field/build/qm_context_field_world.h"

#include <string>

#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "context/client_data.h"
#include "field/build/qm_task_setting_field.h"
#include "field/tasks/qm_field_tasks.h"
#include "foundation/task/qm_task.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "offline/qm_local_home_messages.h"
#include "runtime/engine/log.h"

namespace {

// The contexts hand over the home's own field; the steps hold it shared.
std::shared_ptr<CDField> OwnField(const CDField* field) {
  // The match is by address against the player's field list, so an equal copy of a field is not
  // accepted.
  if (!field) return nullptr;
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Home) return nullptr;
  for (const std::shared_ptr<CDField>& candidate : user->Home->GetFieldList())
    if (candidate.get() == field) return candidate;
  return nullptr;
}

// A refresh after a reply shows the room character; the records are the change set's only.
constexpr int32_t kRefreshOptions = static_cast<int32_t>(eQmSettingFieldOption::CharIsShow);

void QueueNext(std::shared_ptr<QmTask_Base> step) {
  // Without a task runner the step is dropped.
  if (QmTask* task = QmTask::Get()) task->AddTaskAtNext(std::move(step));
}

}  // namespace

// Added and updated objects both count as changed; a null record is listed by its key. Added 5,
// updated 8 with a null record and removed 3 give changed 5, 8 and removed 3.
QmFieldChangeSet QmContextFieldWorld::ChangeSetOf(const ModifiedInfo<int64_t, UserFieldObject>& objects) {
  QmFieldChangeSet changes;
  for (const auto* map : {&objects.added, &objects.updated}) {
    if (!*map) continue;
    for (const auto& [key, record] : **map) changes.changed.push_back(record ? record->id : key);
  }
  if (objects.removed) changes.removed = *objects.removed;
  return changes;
}

QmFieldChangeSet QmContextFieldWorld::ChangeSetOf(const QmPacketFieldModifiedInfo& info) {
  QmFieldChangeSet changes;
  for (const auto& [key, record] : info.UpdateFieldObjectDic) changes.changed.push_back(key);
  for (const auto& [key, record] : info.UpdateCollectFarmDic) changes.changed.push_back(key);
  changes.removed = info.RemoveFieldObjectList;
  // Farm ids are appended after the assignment above, which would otherwise overwrite them.
  changes.removed.insert(changes.removed.end(), info.RemoveCollectFarmList.begin(), info.RemoveCollectFarmList.end());
  return changes;
}

void QmContextFieldWorld::QueueSettingField(CDField* field, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>> objects) {
  std::shared_ptr<CDField> own = OwnField(field);
  if (!own) {
    if (field) rt::Debug::LogWarning("QmContextFieldWorld: the field to set up is not the player's own");
    return;
  }
  // Stays unset when no objects are passed, which the step can tell apart from a set without
  // changes.
  std::optional<QmFieldChangeSet> changes;
  if (objects) changes = ChangeSetOf(*objects);
  QueueNext(std::make_shared<QmTask_SettingField>(std::move(own), kRefreshOptions, std::move(changes), false));
}

void QmContextFieldWorld::QueueSettingZoneState(CDField* field, std::vector<int64_t> zones) {
  std::shared_ptr<CDField> own = OwnField(field);
  if (!own) return;
  QueueNext(std::make_shared<QmTask_SettingZoneState>(std::move(own), zones));
}

void QmContextFieldWorld::QueueSettingFieldLocal(CDField* field, const QmPacketFieldModifiedInfo& info) {
  std::shared_ptr<CDField> own = OwnField(field);
  if (!own) return;
  // The ids are copied out of the packet now, so it need not outlive this call.
  QueueNext(std::make_shared<QmTask_SettingField>(std::move(own), kRefreshOptions, ChangeSetOf(info), false));
}
