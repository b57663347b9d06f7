#pragma once
// The dye result: the item just dyed in its new colour, with the choice to put it on (one
// change-equipment request), look at it, share it, or dye again.

#include <cstdint>
#include <memory>

#include "runtime/engine/routine.h"
#include "context/inventory/cd_inventory_item.h"
#include "network/qm_command_function.h"
#include "offline/qm_db_char.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIToggle;
}
class CDChar;
class QmUIBaseItemSlotInfo;
class QmUICustomColorInfo;
struct CharChangeEquipReq;
struct CharChangeEquipRes;

class QmUIWindowDyeResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowDyeResult);
  using eEquip = QmDBChar::eEquip;
  static constexpr int32_t kMsgEquipped = 7198;
  static constexpr int32_t kMsgNoColourPotion = 7150;
  QmUIWindowDyeResult();

  rt::Ref<QmUIBaseItemSlotInfo> ResultItem;
  rt::Ref<QmUICustomColorInfo> CustomColor;
  int32_t ItemID = 0;
  int32_t ColorId = 0;
  int32_t SkinColorAId = 0, SkinColorBId = 0;
  CDInventoryUniqItemPtr mUniqItem;
  rt::Ref<rt::ui::UIToggle> ToggleEquip;

  void OpenDyeResultUI(const CDInventoryUniqItemPtr& Item, int32_t colorid);
  static bool CheckEquipItem(const CDInventoryUniqItem& item);
  void OnClickOk();
  void OpenDyeMain();
  void OnClickItemInfo();
  void OnButton_Share();
  static eEquip GetItemEquipType(const CDInventoryUniqItem& item);
  // The re-equip request: the dyed item into its slot, one entry unless it is worn there already.
  static std::shared_ptr<CharChangeEquipReq> MakeCharItemEquipReq(const CDChar& worn, const CDInventoryUniqItem& item);
  static rt::Routine _CharItemEquip();
  static eCommonResponse Res_CharItemEquip_Orvik(Ref_CmdResult code, CharChangeEquipRes& res);
  static QmUIWindowDyeResult* Current();

 protected:
  void OnAwakeUI() override;
};
