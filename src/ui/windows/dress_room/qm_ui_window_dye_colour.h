#pragma once
// The colour windows: the dye colour tooltip pinned under a widget (a colour's name and swatch,
// or a potion's name with its plain colours cycling), and the colour popup at a point showing
// one or two colours by name and value.

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/base/signal.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"

namespace Quenmar::GameData {
class DBC_ColorListData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
namespace rt::ui {
class UISprite;
}
class QmUIChildWidgetAlign;
class QmUICustomColorInfo;

class QmUIWindowTooltipDyeColor : public QmUIWindowToolTip {
 public:
  RT_DESCRIBED(QmUIWindowTooltipDyeColor);
  QmUIWindowTooltipDyeColor();

  rt::Ref<QmUIChildWidgetAlign> WidgetAlign;
  rt::Ref<rt::ui::UISprite> DyeColor;
  rt::Ref<QmUICustomColorInfo> CustomColor;
  rt::Ref<rt::GameObject> m_boardObject, m_arrowObject, m_arrowOutlineObject;
  float m_ArrowSize = 42;
  std::optional<std::vector<int32_t>> DyeColorIds;
  float ChangeTime = 0.5f;

  // `position` is not used: the board sits under the target.
  void ShowTooltip(const Quenmar::GameData::DBC_ColorListData* color, rt::Vector3 position, rt::Transform* target,
                   bool enableTouchHider);
  void ShowTooltipColor(const Quenmar::GameData::DBC_ItemData* potion, rt::Vector3 position, rt::Transform* target,
                        bool enableTouchHider);
  void UpdateArrowTransPosition();
  // One step of the colour cycle when one is due at `now` (the frame update passes the time).
  void UpdateColorCycle(float now);
  bool IsCycling() const { return cycling_; }
  // The instance the window manager made, if any (none is made here).
  static QmUIWindowTooltipDyeColor* Current();

 protected:
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnUpdateUI() override;
  bool RestrictRect(rt::Transform* targetTrans, bool ignoreRoot, rt::Vector3& min, rt::Vector3& max) override;

 private:
  void Pin(rt::Transform* target, bool enableTouchHider);
  void Realign();
  bool cycling_ = false;
  int32_t counter_ = 0;
  float nextStep_ = 0;
};

class QmUIWindowPopupColorInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupColorInfo);
  rt::Ref<rt::ui::UIWidget> m_TooltipWidget;
  void SetPopupColorInfo(rt::Vector3 uiWorldPos, int32_t colorId, int32_t colorId_B);
  static QmUIWindowPopupColorInfo* Current();

 protected:
  void OnAwakeUI() override;

 private:
  rt::ScopedConnection m_ShowAsk;
};
