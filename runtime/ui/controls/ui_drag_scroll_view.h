#pragma once
// Put on a widget with a collider inside a scroll view (a row, say): its presses, drags and wheel
// turns scroll the view, so the content can be dragged anywhere, not only on the view's own
// collider.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt::ui {

class UIScrollView;

class UIDragScrollView : public rt::Cloneable<UIDragScrollView> {
 public:
  RT_DESCRIBED(UIDragScrollView);

  // Found in the parents when not set.
  rt::Ref<UIScrollView> scrollView;

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

 protected:
  void OnEnable() override { FindScrollView(); }

 private:
  UIScrollView* FindScrollView();
  bool mAutoFind = false;
};

}  // namespace rt::ui
