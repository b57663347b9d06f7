#pragma once
// The upgrade of one owned room (window type SubRoom_Popup_Room_Upgrade): the two materials the
// next level needs with owned and required counts, the maximum deco points now and after, the
// price, and the upgrade request.

#include <cstdint>
#include <memory>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class CDRoomInfo;
class QmMsgBox;
class QmUIItemIcon;
enum class QmMsgBoxAnswer : int32_t;

class QmUIWindowRoomUpgrade : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRoomUpgrade);
  QmUIWindowRoomUpgrade();
  ~QmUIWindowRoomUpgrade() override;

  static constexpr int32_t kCash_Pay_Ask = 7010;
  static constexpr int32_t kRoomUpgrade_NotEnoughMaterial = 7306;

  std::shared_ptr<CDRoomInfo> m_roominfo;
  rt::Ref<rt::GameObject> MaterialA_Root, MaterialB_Root, UpgradeBtnRoot, UpgradeDisableBtnRoot;
  rt::Ref<QmUIItemIcon> m_IconA, m_IconB;
  rt::Ref<rt::ui::UILabel> m_AmountLabelA, m_AmountLabelB, m_PrevMaxDecoLabel, m_NextMaxDecoLabel, m_PriceLabel;
  rt::Ref<rt::ui::UISprite> m_PriceIcon;

  void ShowWindow(std::shared_ptr<CDRoomInfo> roominfo);
  void UpdateUpgradeInfo();
  void OnClick_Upgrade();
  void OnClick_MaterialA();
  void OnClick_MaterialB();
  void OnMsgbox_Upgrade(QmMsgBox& box, QmMsgBoxAnswer answer);
  void ShowMaterialTooltip(int32_t itemid, rt::GameObject* go);

  static QmUIWindowRoomUpgrade* Current();

 protected:
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void QueueUpgrade();
};
