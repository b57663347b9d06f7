/*
 * Returns a callable that looks up the edit field at every call and yields an empty list when
 * there is none.
 */
#include "context/edit/qm_edit_field_objects.h"

#include <memory>
#include <vector>

#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_edit_mode_field.h"
#include "context/home/cd_field_object.h"

QmEditFieldObjects MakeQmEditFieldObjects() {
  return [] {
    CDEditMode* mode = CDEditMode::Get();
    return mode && mode->EditField ? mode->EditField->FieldObjectList() : std::vector<std::shared_ptr<CDFieldObject>>();
  };
}
