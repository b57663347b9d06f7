/*
 * Sets the state of widgets and objects that may be missing, and converts between a slider's 0..1
 * value and its steps. The quiet setters share one path: SetSliderStepsQuietly changes the step
 * count and leaves the value to SetSliderQuietly, which takes the change handlers off while it
 * writes.
 */
#include "foundation/util/qm_util_widgets.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace QmUtil {

void SetActive(rt::GameObject* obj, bool active) {
  if (obj != nullptr && obj->ActiveSelf() != active) obj->SetActive(active);
}

void SetActive(rt::Component* mono, bool active) {
  if (mono != nullptr) SetActive(mono->GetGameObject(), active);
}

bool GetActive(const rt::ui::UIWidget* widget) {
  // This is the object's own flag; a widget under an inactive parent can still give true.
  return widget != nullptr && widget->GetGameObject() != nullptr &&
         widget->GetGameObject()->ActiveSelf();
}

void SetLabelText(rt::ui::UILabel* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void SetLabelColor(rt::ui::UILabel* label, const rt::Color& color) {
  if (label != nullptr) label->SetColor(color);
}

void SetWidgetColor(rt::ui::UIWidget* widget, const rt::Color& color) {
  if (widget != nullptr) widget->SetColor(color);
}

void MoveSliderSteps(rt::ui::UISlider* slider, float steps) {
  if (!slider || slider->numberOfSteps < 2) return;
  // The count is of positions, so 11 positions have 10 gaps: moving 2 steps adds 0.2, and from 0.9
  // the result is held at 1.0.
  const float step = steps / static_cast<float>(slider->numberOfSteps - 1);
  slider->SetValue(std::clamp(slider->value() + step, 0.0f, 1.0f));
}

void ShowPriceUnitMarks(int32_t unit, rt::GameObject* one, rt::GameObject* ten, rt::GameObject* hundred,
                        rt::GameObject* thousand, rt::GameObject* tenThousand) {
  const std::pair<int32_t, rt::GameObject*> steps[] = {
      {1, one}, {10, ten}, {100, hundred}, {1000, thousand}, {10000, tenThousand}};
  for (const auto& [value, on] : steps)
    if (on) on->SetActive(value == unit);
}

void SetSliderQuietly(rt::ui::UISlider* slider, float value) {
  if (!slider) return;
  std::vector<rt::ui::EventDelegate> handlers = std::move(slider->onChange);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before SetValue can
  // look at it.
  slider->onChange.clear();
  slider->SetValue(value);
  slider->onChange = std::move(handlers);
}

void SetSliderStepsQuietly(rt::ui::UISlider* slider, int steps, float value) {
  if (!slider) return;
  slider->numberOfSteps = steps;
  SetSliderQuietly(slider, value);
  slider->ForceUpdate();
}

int32_t SliderStepCount(const rt::ui::UISlider& slider) {
  const int steps = std::max(1, slider.numberOfSteps);
  // The cast cuts off the fraction: a product of 2.99999 becomes 3.00009 with the margin, is cut
  // to 3 and returned as 4. A step count of zero or less is treated as one and gives 1.
  return static_cast<int32_t>(slider.value() * static_cast<float>(steps - 1) + 1e-4f) + 1;
}

}  // namespace QmUtil
