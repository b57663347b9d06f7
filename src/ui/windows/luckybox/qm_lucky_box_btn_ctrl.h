#pragma once
// The HUD's lucky-box button: a "new" badge while unseen home-group boxes are on sale, else a
// "free" badge with its particle effect while a free draw is available (the new badge always
// wins), and the click that opens the home group's box list.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt {
class GameObject;
}
class QmUIEffectHandler;

class QmLuckyBoxBtnCtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmLuckyBoxBtnCtrl);
  QmLuckyBoxBtnCtrl();

  rt::Ref<rt::GameObject> m_NewRootObj;
  rt::Ref<rt::GameObject> m_FreeRootObj;
  rt::Ref<QmUIEffectHandler> m_effect;
  bool m_isActivated = false;
  bool m_isNew = false;

  void OnShowLuckyBox();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowFree(bool show, bool instant);
  void Despawn();
};
