// ObjectManager's room build: the options of a field build and its queueing (with the last view
// mode after it). It stands with the build task it makes, above the placed objects' manager.
#include <memory>

#include "context/home/cd_field.h"
#include "field/build/qm_task_setting_field.h"
#include "field/placement/object_manager.h"
#include "field/tasks/qm_field_tasks.h"
#include "foundation/task/qm_task.h"
#include "gamedata/world/world_enums.h"

int32_t ObjectManager::SettingRoomOptions(const CDField* field, bool isEditMode, bool dynamicIsFirstSet) {
  using O = eQmSettingFieldOption;
  auto bit = [](O o) { return static_cast<int32_t>(o); };
  int32_t options = 0;
  if (isEditMode) {
    options = bit(O::IsEditMode);
  } else {
    options = bit(O::CharIsShow);
    if (field && field->FieldType() == static_cast<int32_t>(Quenmar::GameData::Type_FieldType::Field))
      options |= bit(O::FriendAvatarInit);
  }
  options |= bit(O::CharSetStandAni) | bit(O::UsePrevCoord);
  if (dynamicIsFirstSet) options |= bit(O::DynamicIsFirstSet);
  return options;
}

void ObjectManager::SettingRoom(const std::shared_ptr<CDField>& field, bool isEditMode, bool dynamicIsFirstSet,
                                bool isEditField) {
  if (!field) return;
  auto build = std::make_shared<QmTask_SettingField>(field, SettingRoomOptions(field.get(), isEditMode, dynamicIsFirstSet),
                                                     std::nullopt, isEditField);
  QmTask::Get()->AddTaskAtNext(build);
  // A rebuilt home shows the mode chosen before; the edit field keeps every object normal.
  if (!isEditMode && !isEditField) QmTask::Get()->InsertTaskAtNext(build, std::make_shared<QmTask_SetLastViewmode>());
}
