#pragma once
// The item popup of a game-feed card (window type Timeline_Popup_Item): the card's whole item
// list (open contents, drawn lucky-box goods or box rewards) as a scrolling list of item rows.
// It only shows; a row's press is the row's own.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/condition/qm_util_open.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/framework/qm_ui_window.h"

struct Reward;
class QmUILayoutScrollView;
namespace rt::ui {
class UIPanel;
}

class QmUIWindowTimelinePopupItem : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTimelinePopupItem);
  QmUIWindowTimelinePopupItem();

  rt::Ref<QmUILayoutScrollView> ItemScrollView;
  rt::Ref<rt::ui::UIPanel> ClippingRect;

  void SetItemList(const std::vector<ContentInfo>& contents);
  void SetItemList(const std::vector<int32_t>& goodsIds);
  void SetItemList(const std::vector<std::shared_ptr<Reward>>& rewards);
  // The rows laid out now, in list order.
  size_t RowCount() const { return rows_.size(); }
  void OnClickClose();

 protected:
  void OnAwakeUI() override;

 private:
  void Layout();
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> rows_;
};
