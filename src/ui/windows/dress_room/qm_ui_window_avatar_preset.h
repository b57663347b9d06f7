#pragma once
// The avatar presets: one row per preset by id, and one more to buy a slot while the avatar
// storage can still grow (the dress room's preset scene shapes that avatar).

#include <memory>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUILayoutScrollView;

class QmUIWindowAvatarPreset : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowAvatarPreset);
  rt::Ref<QmUILayoutScrollView> LayoutScroll;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> mAvatarPresetSlotDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItemList;

  void UpdateInfo();
  void ReflashInfo() { UpdateLayoutScrollView(true); }
  void UpdateLayoutScrollView(bool keepPosition);
  static QmUIWindowAvatarPreset* Current();

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
};
