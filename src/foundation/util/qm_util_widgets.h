#pragma once
// Null-safe widget setters: a missing widget is skipped, and a widget changes only when its
// state differs (so a redundant show fires no enable or disable).

#include <cstdint>
#include <string>

#include "runtime/engine/math/color.h"

namespace rt {
class Component;
class GameObject;
}  // namespace rt
namespace rt::ui {
class UILabel;
class UISlider;
class UIWidget;
}  // namespace rt::ui

namespace QmUtil {

void SetActive(rt::GameObject* obj, bool active);
void SetActive(rt::Component* mono, bool active);
bool GetActive(const rt::ui::UIWidget* widget);
void SetLabelText(rt::ui::UILabel* label, const std::string& text);
void SetLabelColor(rt::ui::UILabel* label, const rt::Color& color);
// The widget's own colour (a two-colour companion is not part of the toolkit yet).
void SetWidgetColor(rt::ui::UIWidget* widget, const rt::Color& color);
// Moves a stepped slider by `steps` of its steps, kept within 0..1; a slider of fewer than two
// steps stays.
void MoveSliderSteps(rt::ui::UISlider* slider, float steps);
// The marks of a price slider's steps (1, 10, 100, 1000 and 10000 a move): the chosen step's
// mark shows, the others hide; a missing mark is skipped.
void ShowPriceUnitMarks(int32_t unit, rt::GameObject* one, rt::GameObject* ten, rt::GameObject* hundred,
                        rt::GameObject* thousand, rt::GameObject* tenThousand);
// A slider's value set without running its change handlers; a missing slider is skipped.
void SetSliderQuietly(rt::ui::UISlider* slider, float value);
// A count slider given its steps and value quietly (as above), then redrawn.
void SetSliderStepsQuietly(rt::ui::UISlider* slider, int steps, float value);
// The count a count slider stands on, from 1 (a small margin keeps k / (steps - 1) on step k).
int32_t SliderStepCount(const rt::ui::UISlider& slider);

}  // namespace QmUtil
