#pragma once
// The widget side of the utility helpers below the UI (atlas lookup, child alignment, colour
// groups); the client's wiring installs it.

#include "context/util/qm_util_widget_kit.h"

class QmUIKitUtilWidgetKit final : public IQmUtilWidgetKit {
 public:
  rt::ui::UIAtlas* FindAtlas(Quenmar::GameData::Type_AtlasType atlasType) const override;
  void ReAlign(rt::GameObject* align) override;
  void SetCustomColorGroups(rt::GameObject* info, const Quenmar::GameData::DBC_ColorListData* row,
                            bool isUseLensColor) override;
};
