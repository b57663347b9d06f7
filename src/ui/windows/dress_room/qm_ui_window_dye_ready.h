#pragma once
// The dye confirmation: the target in its colours now and with the potion's colours cycling on
// the part being dyed; the confirm draws the colour shown by the potion's rates, sends the dye
// request while the loading window plays, writes the server's colour into the item, uses one
// potion and opens the result.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/engine/routine.h"
#include "context/inventory/cd_inventory_item.h"
#include "network/qm_command_function.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

class QmUIBaseItemSlotInfo;
class QmUICustomColorInfo;
struct ItemChangeColorReq;
struct ItemChangeColorRes;

class QmUIWindowDyeReady : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowDyeReady);
  QmUIWindowDyeReady();

  rt::Ref<QmUIBaseItemSlotInfo> TargetItem, NewItem;
  rt::Ref<QmUICustomColorInfo> TargetCustomColor, NewCustomColor;
  CDInventoryStackItemPtr m_DyeItem;
  CDInventoryUniqItemPtr m_DyeTargetItem;
  std::vector<rt::Color> DyeColorList;
  float ChangeTime = 1.0f;
  float lastTime = 0;
  int32_t nColorIndex = 0;
  bool bColorUpdate = true;
  std::shared_ptr<ItemChangeColorReq> mReqItemColorChange_Orvik;
  std::shared_ptr<ItemChangeColorRes> mResItemColorChange_Orvik;

  void OpenDyeReadyUI(CDInventoryStackItemPtr DyeItem, CDInventoryUniqItemPtr DyeTargetItem);
  void OnClickDye();
  CDInventoryUniqItemPtr GetResultDyeItem() const { return m_DyeTargetItem; }
  // One step of the colour cycle when one is due at `now`.
  void UpdateColorCycle(float now);
  static rt::Routine _DyeItem(int32_t RandValue);
  static eCommonResponse Res_DyeItem_Orvik(Ref_CmdResult code, ItemChangeColorRes& res);
  void ApplyDyeColor();
  static QmUIWindowDyeReady* Current();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

  rt::ScopedConnection openAsked_;
};
