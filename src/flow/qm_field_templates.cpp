// The status manager's field templates: the shown field's scenery replaced by another field's,
// memory freed between them (with a paced wait on low-memory devices), the bar never going back.

#include "flow/qm_field_templates.h"

#include <algorithm>

#include "assets/qm_load_asset.h"
#include "flow/qm_flow_options.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/world/field_list.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_queries.h"

rt::Routine QmFieldTemplates::_FieldPrefabLoading(int32_t fieldId, int32_t option,
                                                 std::shared_ptr<QmProgressPrint> print, int32_t memoryKind) {
  using Quenmar::GameData::DBC_FieldList;
  // A scene change (a new login) destroys the shown field with the scene: then it is loaded again.
  if (ShownFieldId != 0 && fieldMade_ && !shownField_.Get()) {
    ShownFieldId = 0;
    fieldMade_ = false;
  }
  if (ShownFieldId != 0 && ShownFieldId == fieldId) co_return;
  float shown = 0;
  // The bar only moves forward, also across the paced wait and the step after it.
  auto output = [&](float value) {
    shown = std::max(shown, value);
    if (print) print->Output(shown);
  };
  if (ShownFieldId != 0) {
    const int32_t oldId = ShownFieldId;
    if (rt::GameObject* old = shownField_.Get()) rt::Object::Destroy(old);
    ShownFieldId = 0;
    fieldMade_ = false;
    output(0.1f);
    if (DBC_FieldList::GetData(oldId, true)) {
      QmLoadAsset::UnloadAssetBundle("Field", true);
      rt::Resources::UnloadUnusedAssetsCount();
      rt::GC::Collect();
      output(0.3f);
      const float total = static_cast<float>(QmFlowOptions::Number("FieldChangeWaitSeconds", 1));
      if (memoryKind == 1 && total > 0) {
        for (float remaining = total; remaining > 0;) {
          rt::WaitForSecondsRealtime slice{std::min(1.0f, remaining)};
          co_await slice;
          remaining -= 1;
          output(0.3f + 0.4f * (1 - remaining / total));
          co_await rt::WaitForEndOfFrame{};
        }
      }
      output(0.7f);
      co_await rt::WaitForEndOfFrame{};
    }
  }
  if (const DBC_FieldList* row = DBC_FieldList::GetData(fieldId, true)) {
    auto asset = QmUtil::ResourcesLoad(row->FieldPrefabName(), eBundleNameType::Field, false, false);
    if (auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(asset)) {
      shownField_ = prefab->Instantiate();
      fieldMade_ = shownField_.Get() != nullptr;
    } else {
      rt::Debug::Log("QmGlobalGameStatusMgr: field " + std::to_string(fieldId) +
                     " has no scenery template yet; the field world draws it");
    }
  }
  (void)option;
  ShownFieldId = fieldId;
  output(1.0f);
}
