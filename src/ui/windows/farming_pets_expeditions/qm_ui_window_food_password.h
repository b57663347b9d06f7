#pragma once
// The food code keypad (window type Food_Password_Keypad) in its three uses: setting a placed
// food's code from its info window, setting it on the home edit's copy, and a visitor typing the
// code of a friend's locked food; and the unlock window that removes a code. Both only route
// their buttons to the food password context. A visitor's typed code goes to the server with
// the eat request and the server's verdict is shown; this client never holds the owner's code.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"

class CDFieldObject;
class QmObjectHandler;
class QmPlacementObject;
class QmUISubState;
namespace rt::ui {
class UIButton;
class UIToggle;
}  // namespace rt::ui

class QmUIWindowFoodPasswordKeypad : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFoodPasswordKeypad);
  QmUIWindowFoodPasswordKeypad();
  ~QmUIWindowFoodPasswordKeypad() override;

  rt::Ref<QmUISubState> m_subState;
  rt::Ref<QmObjectHandler> m_invenObjHandler, m_editObjHandler, m_friendObjHandler;
  std::vector<rt::Ref<rt::ui::UIButton>> m_keypadButton;
  rt::Ref<rt::ui::UIButton> m_confirmButton;
  std::vector<rt::Ref<rt::ui::UIToggle>> m_invenColorToggles, m_editColorToggles;
  std::shared_ptr<CDFieldObject> m_cdFieldObject;
  rt::Ref<QmPlacementObject> m_friendPlacementObject;
  int32_t m_friendBalloonIconType = 0;

  void ShowPasswordKeyPadInvenInfo(std::shared_ptr<CDFieldObject> cdFieldObject);
  void ShowPasswordKeypadEditMode(std::shared_ptr<CDFieldObject> cdFieldObject);
  void ShowPasswordkeypadFriendHome(QmPlacementObject* placeObject, int32_t iconType);
  eQmUISubState CurrentUse() const { return m_use; }

  void OnButton_NumberKeypad(int32_t keyNumber);
  void OnButton_DeleteKey();
  void OnButton_YellowBadge();
  void OnButton_GreenBadge();
  void OnButton_RedBadge();
  void OnButton_BlueBadge();
  void OnButton_Confirm();

 protected:
  void OnStartUI() override;
  void OnHideBefore() override;

 private:
  void ShowKeypad(std::shared_ptr<CDFieldObject> cdFieldObject, eQmUISubState subState);
  void SetBadge(int32_t color);
  QmObjectHandler* HandlerFor(eQmUISubState use) const;
  eQmUISubState m_use = eQmUISubState::None;
  bool m_keysBound = false;
};

class QmUIWindowFoodPasswordUnlock : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFoodPasswordUnlock);
  QmUIWindowFoodPasswordUnlock();
  ~QmUIWindowFoodPasswordUnlock() override;

  rt::Ref<QmObjectHandler> m_objHandler;
  rt::Ref<rt::ui::UIButton> m_confirmButton;
  std::shared_ptr<CDFieldObject> m_cdFieldObject;
  bool m_isEditMode = false;

  void ShowFoodPasswordUnlock(std::shared_ptr<CDFieldObject> cdFieldObject, bool isEditMode);
  void OnButton_Confirm();

 protected:
  void OnHideBefore() override;
};
