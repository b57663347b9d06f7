#pragma once
// The dress-room storage popup of the template set: the next expansion step, bought through the
// older local command only (nothing opens it; the dress room's own button uses the general
// expansion popup).

#include <cstdint>

#include "runtime/engine/routine.h"
#include "network/qm_command_function.h"
#include "ui_base/framework/qm_ui_window.h"

class QmUIWindowDressRoomInventoryExtend : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowDressRoomInventoryExtend);
  static constexpr int32_t kMsgConfirmPrice = 7010;
  QmUIWindowDressRoomInventoryExtend();

  int32_t ExpandDataID = 0;

  void SetInventoryExtendWindow();
  void OnButton_DressRoomInventoryExtend();
  static rt::Routine _DressRoom_Inven_Extend(int32_t expandDataId);
  // The local answer's outcome: its code and the step it bought.
  static bool Res_DressRoomInventoryExtend(Ref_CmdResult code, int32_t expandId);

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
};
