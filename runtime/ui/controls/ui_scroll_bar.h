#pragma once
// A scroll bar: the foreground is a bar `barSize` (0..1) of the background long, placed along it
// by the value. Dragging the bar keeps the point where it was taken under the finger; a press on
// the background beside it moves the bar's centre there.

#include "runtime/ui/controls/ui_progress_bar.h"

namespace rt::ui {

class UIScrollBar : public rt::Cloneable<UIScrollBar, UIProgressBar> {
 public:
  RT_DESCRIBED(UIScrollBar);

  float barSize() const { return mSize; }
  void SetBarSize(float size);
  void ForceUpdate() override;

 protected:
  void Start() override;
  float FractionToValue(float fraction) const override;
  void OnPressPart(rt::GameObject* part, bool pressed) override;
  void OnDragPart(rt::GameObject* part) override;

 private:
  float mSize = 1;
  float mDragOffset = 0;  // value under the finger minus the value, while dragging the bar
};

}  // namespace rt::ui
