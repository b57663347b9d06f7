#pragma once
// The buff tooltip: the player's current buffs (worn items, perfumes, the equipped pet) as
// title and value lines, in list order, rebuilt each time it shows.

#include <memory>
#include <vector>

#include "context/util/qm_util_item.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui_base/framework/qm_ui_window.h"

class QmUILayoutScrollView;

class QmUIWindowPopupProfileBuffTooltip : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupProfileBuffTooltip);
  rt::Ref<QmUILayoutScrollView> LayoutScroll;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> ItemSlotDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItemList;
  std::vector<BuffValueInfo> BuffValueInfoList;

  void SetBuffInfo();
  void UpdateBuffList();
  void UpdateLayoutScrollView();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
};
