#include "ui_base/shared/qm_ui_kit_easing.h"

#include "runtime/ui/tweens/ui_tweener.h"

float QmUIKitEasing::Evaluate(int method, float factor) {
  // The codes are the tweens' own methods.
  return rt::ui::UITweener::ApplyMethod(static_cast<rt::ui::UITweener::Method>(method), factor, false);
}
