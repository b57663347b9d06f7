#pragma once
// The ring of action buttons around the object held in a home edit (window type
// Room_Menu_Focus_Edit). The buttons carry QmUIRoomEditHandler; this window decides which are
// enabled, follows the held object and shows whether a food is locked and in which colour (the
// code itself is never drawn here).

#include <cstdint>

#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIButton;
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmUIWindowObjectCircleUI : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowObjectCircleUI);
  QmUIWindowObjectCircleUI();
  ~QmUIWindowObjectCircleUI() override;

  rt::Ref<rt::ui::UIButton> FlipButton, SellButton, KeepButton, CancelButton, InfoButton, ComfirmButton,
      FoodPasswordButton;
  rt::Ref<rt::ui::UILabel> UnlockLabel;
  rt::Ref<rt::ui::UISprite> LockIconSprite;
  bool isShow = false;
  bool isOnHideAfter = true;

  // Opens the ring for ObjectManager's held object.
  void ShowCircleUI();
  void HideCircleUI();
  void UpdateFoodPasswordState();
  // The ring's place over the held object, in the UI camera's space.
  void MoveOverHeldObject();

  static QmUIWindowObjectCircleUI* Current();

 protected:
  void OnShowBefore() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  rt::ScopedConnection ringAsked_;
};
