#pragma once
// An ampoule's tooltip (window type Ampoule_Info): the ampoule and how many the player still
// holds while a drag spends them.

#include <cstdint>

#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt {
class Transform;
}

class QmUIWindowAmpouleInfo : public QmUIWindowToolTip {
 public:
  RT_DESCRIBED(QmUIWindowAmpouleInfo);
  int32_t AmpouleItemId = 0;

  void ShowAmpouleInfo(const Quenmar::GameData::DBC_ItemData* dbcAmpouleData, rt::Transform* followTrans,
                       eQmUITooltipOption option, rt::ui::UIWidget::Pivot pivot);
  void SetCount(int32_t count);
  void UpdateInfo();

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
};
