#pragma once
// The request board's hot-time tooltip (window type Request_HotTime_Tooltip): one row per active
// buff of the event, in a fixed order, filled before every show.

#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UILabel;
}

class QmUIWindowRequestEventTooltip : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRequestEventTooltip);
  QmUIWindowRequestEventTooltip();
  enum class eEventBuffType : int32_t { CoolTime = 0, RequestCount = 1, RewardGold = 2, RewardExp = 3, RewardNpcGF = 4 };

  std::vector<rt::Ref<rt::GameObject>> ItemArray;
  // The first label under each row, in row order.
  std::vector<rt::Ref<rt::ui::UILabel>> LabelList;

  void UpdateInfo();
  void SetEnableItem(int index, bool enable);
  void SetLabelText(int index, const std::string& text);
  // The texts of the active buffs, in the tooltip's row order.
  static std::vector<std::string> ActiveBuffTexts();
  void OnButton_Close() { CloseWindow(this); }

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override { UpdateInfo(); }
};
