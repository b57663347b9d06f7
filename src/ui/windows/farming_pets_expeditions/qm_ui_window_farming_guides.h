#pragma once
// The small windows that explain a seed before it is dragged: the drag guide (the seed's icon
// slides from the tapped row to the middle of the screen, then the guide closes), the farm info
// tooltip (a farm's data, or a pet food's), and the open condition of a locked seed. All three
// show the shared farm context, filled just before they show.

#include <functional>

#include "runtime/engine/math/vector3.h"
#include "runtime/ui/tweens/ui_tweener.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"

namespace Quenmar::GameData {
class DBC_FarmData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
namespace rt::ui {
class UISprite;
}

class QmUIWindowFarmingDragGuide : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFarmingDragGuide);
  rt::Ref<rt::ui::UISprite> IconSprite;
  float DraggingDuration = 1.0f;
  rt::ui::UITweener::Method DraggingMethod = rt::ui::UITweener::Method::Linear;
  // Reshapes the time factor after the method; the default curve (keys 0 and 1 with unit
  // tangents) leaves it as it is.
  std::function<float(float)> DraggingCurve = [](float t) { return t; };
  rt::Vector3 StartUIWorldPos{};
  rt::Vector3 EndUIWorldPos{};
  float ElapsedSeconds = 0;

  void ShowFarmingDragGuide(const Quenmar::GameData::DBC_FarmData* dbcFarmData, rt::Vector3 uiWorldStart,
                            rt::Vector3 uiWorldEnd);
  void ShowItemDragGuide(const Quenmar::GameData::DBC_ItemData* dbcItemData, rt::Vector3 uiWorldStart,
                         rt::Vector3 uiWorldEnd);

 protected:
  void OnUpdateUI() override;

 private:
  void Start(rt::Vector3 uiWorldStart, rt::Vector3 uiWorldEnd);
};

class QmUIWindowFarmingInfo : public QmUIWindowToolTip {
 public:
  RT_DESCRIBED(QmUIWindowFarmingInfo);
  void ShowFarmingInfo(const Quenmar::GameData::DBC_FarmData* dbcFarmData, rt::Transform* followTrans,
                       eQmUITooltipOption option, rt::ui::UIWidget::Pivot pivot);
  void ShowPetFoodInfo(const Quenmar::GameData::DBC_ItemData* dbcItemData, rt::Transform* followTrans,
                       eQmUITooltipOption option, rt::ui::UIWidget::Pivot pivot);

 protected:
  void OnShowAfter() override;
};

class QmUIWindowFarmingOpenCondition : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFarmingOpenCondition);
  void ShowFarmingOpenCondition(const Quenmar::GameData::DBC_FarmData* dbcFarmData, rt::Vector3 pos);

 protected:
  void OnShowAfter() override;
};
