/*
 * Passes requests for an atlas, a child alignment or a colour row on to the atlas manager or to a
 * component of the object given. When that target is missing, the call does nothing or returns
 * null.
 */
#include "ui_base/kit/qm_ui_kit_util_hooks.h"

#include "runtime/engine/game_object.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

rt::ui::UIAtlas* QmUIKitUtilWidgetKit::FindAtlas(Quenmar::GameData::Type_AtlasType atlasType) const {
  const QmUIAtlasManager* atlases = QmUIAtlasManager::Get();
  return atlases ? atlases->GetAtlas(atlasType) : nullptr;
}

void QmUIKitUtilWidgetKit::ReAlign(rt::GameObject* align) {
  // A null object and an object without the component end the same way, with no call made.
  if (QmUIChildWidgetAlign* aligner = align ? align->GetComponent<QmUIChildWidgetAlign>() : nullptr)
    aligner->ReAlign();
}

void QmUIKitUtilWidgetKit::SetCustomColorGroups(rt::GameObject* info, const Quenmar::GameData::DBC_ColorListData* row,
                                                bool isUseLensColor) {
  if (QmUICustomColorInfo* groups = info ? info->GetComponent<QmUICustomColorInfo>() : nullptr)
    groups->SetCustomColor(row, isUseLensColor);
}
