#pragma once
// Put on the object whose children a scroll view scrolls (a grid, say): when a drag ends, the
// active child nearest the centre of the view (where the content's momentum would carry it) is
// sprung to the centre. With `nextPageThreshold` a drag longer than that many pixels moves on by
// one child in its direction instead, as a pager does.

#include <functional>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"

namespace rt::ui {

class UIScrollView;

class UICenterOnChild : public rt::Cloneable<UICenterOnChild> {
 public:
  RT_DESCRIBED(UICenterOnChild);

  float springStrength = 8;
  float nextPageThreshold = 0;
  // When the spring reaches the centred child.
  std::function<void()> onFinished;
  // When a child was chosen.
  std::function<void(rt::GameObject*)> onCenter;

  rt::GameObject* centeredObject() const { return mCentered.Get(); }
  // Centres the child nearest the view's centre (or the next one, see nextPageThreshold).
  void Recenter();
  void CenterOn(rt::Transform* target);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { Recenter(); }

 private:
  void CenterOn(rt::Transform* target, rt::Vector3 panelCenter);
  UIScrollView* FindScrollView();
  rt::Ref<UIScrollView> mScrollView;
  rt::Ref<rt::GameObject> mCentered;
};

}  // namespace rt::ui
