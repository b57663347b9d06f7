/*
 * Turns two bound numeric properties into one result and pushes it to a label, a visibility or
 * enabled state, or a progress bar. Bind registers the two paths in a fixed order, and OnChange
 * reads them back by index 0 and 1. For the operator bindings, OnChange computes the number and
 * hands it to the virtual ApplyNewValue. The progress bar has its own OnChange, which needs both
 * properties to share one value type.
 */
#include "ui_base/kit/qm_ngui_math_binding.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/base/rounding.h"
#include "runtime/binding/property.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

void QmNguiMathBinding::Bind() {
  // Paths are added once per object, because a second Bind would append them again and shift
  // nothing into indices 0 and 1.
  if (!mPathsAdded) {
    mPathsAdded = true;
    AddPath(FirstPath, EditorSelectContextType_FirstPath);
    AddPath(SecondPath, EditorSelctContextType_SecondPath);
  }
  MultiPathBinding::Bind();
}

void QmNguiMathBinding::OnChange() {
  // Stops re-entry: if applying the result raises another change, that nested call ends here.
  if (_ignoreChanges) return;
  const auto a = ReadAsDouble(0);
  const auto b = ReadAsDouble(1);
  if (!a || !b) return;
  // An operand with an empty path keeps the value set in its field, so it serves as a constant.
  if (!FirstPath.empty()) FirstValue = *a;
  if (!SecondPath.empty()) SecondValue = *b;
  _ignoreChanges = true;
  double r = FirstValue;
  switch (Operation) {
    case eOperation::Plus: r = FirstValue + SecondValue; break;
    case eOperation::Minus: r = FirstValue - SecondValue; break;
    case eOperation::Multiply: r = FirstValue * SecondValue; break;
    // A zero divisor yields the first operand unchanged: 7 / 0 shows 7.
    case eOperation::Divide: r = SecondValue != 0 ? FirstValue / SecondValue : FirstValue; break;
    case eOperation::Max: r = std::max(FirstValue, SecondValue); break;
    case eOperation::Min: r = std::min(FirstValue, SecondValue); break;
  }
  ApplyNewValue(r);
  _ignoreChanges = false;
}

void QmNguiMathTextBinding::ApplyNewValue(double v) {
  auto* label = GetGameObject()->GetComponent<rt::ui::UILabel>();
  if (!label) return;
  double n = v;
  switch (Output) {
    // The modes part on negatives: -2.5 gives -2 for Ceiling and Truncate, but -3 for Floor.
    case eOutput::Ceiling: n = std::ceil(v); break;
    case eOutput::Round: n = rt::Round(v); break;
    case eOutput::Floor: n = std::floor(v); break;
    case eOutput::Truncate: n = std::trunc(v); break;
    case eOutput::None: break;
  }
  label->SetText(rt::Format(LocalizedFormat(), {n}));
}

void QmNguiMathBoolBinding::ApplyNewValue(double v) {
  bool b = DefaultValue;
  switch (CheckType) {
    case CHECK_TYPE::EQUAL_TO_REFERENCE: b = v == Reference; break;
    case CHECK_TYPE::GREATER_THAN_REFERENCE: b = v > Reference; break;
    case CHECK_TYPE::LESS_THAN_REFERENCE: b = v < Reference; break;
    // Both ends of the range count as inside.
    case CHECK_TYPE::RANGE_IN_REFERENCE: b = Reference <= v && v <= ReferenceMax; break;
  }
  // Invert flips the outcome and defaults to true: with Reference 5, a value of 5 passes the
  // equality check and arrives as false.
  ApplyNewBoolean(b != Invert);
}

void QmNguiMathBoolBinding::ApplyNewBoolean(bool b) {
  // ExecuteType is a bit mask, so 5 (1 + 4) drives both the active state and the button.
  if (ExecuteType & SelfTween) {
    if (auto* p = GetGameObject()->GetComponent<QmUITweenAnimPlayer>())
      p->SetActiveWithTween(b, false, false);
    else
      GetGameObject()->SetActive(b);
  }
  if (ExecuteType & ButtonEnable)
    if (auto* btn = GetGameObject()->GetComponent<rt::ui::UIButton>()) btn->SetIsEnabled(b);
}

void QmNguiProgressBarBinding::Bind() {
  if (!mPathsAdded) {
    mPathsAdded = true;
    AddPath(CurPath.empty() ? Path() : CurPath);
    AddPath(MaxPath, MaxEditorSelectContextType);
  }
  MultiPathBinding::Bind();
}

void QmNguiProgressBarBinding::OnChange() {
  _properties.clear();
  rt::binding::PropertyBase* cur = GetProperty(0);
  rt::binding::PropertyBase* max = GetProperty(1);
  const rt::TypeInfo* kinds[] = {&rt::TypeOf<float>(), &rt::TypeOf<int32_t>(), &rt::TypeOf<double>(),
                                 &rt::TypeOf<int64_t>()};
  // Differing types leave the map empty, and the bar then keeps its last value.
  if (cur && max && cur->GetValueType() == max->GetValueType())
    for (const rt::TypeInfo* kind : kinds)
      if (cur->GetValueType() == kind) _properties[kind] = {cur, max};
  if (_properties.empty()) return;
  float r = 0;
  for (const rt::TypeInfo* kind : kinds) {
    auto pair = _properties.find(kind);
    if (pair == _properties.end()) continue;
    const double c = rt::binding::ReadAsDouble(*pair->second.CurProp).value_or(0);
    const double m = rt::binding::ReadAsDouble(*pair->second.MaxProp).value_or(0);
    // The zero-maximum rule is applied before inversion, so with MaxZeroIsProgressFull and
    // InvertProgressValue both set the bar ends at 0.
    if (m == 0) r = MaxZeroIsProgressFull ? 1.0f : 0.0f;
    else if (kind == kinds[2]) r = static_cast<float>(c / m);
    else r = static_cast<float>(c) / static_cast<float>(m);
  }
  auto* bar = GetGameObject()->GetComponent<rt::ui::UIProgressBar>();
  if (!bar) return;
  // Inverted before clamping: 150 of 100 gives 1.5, then -0.5, and the bar shows 0.
  if (InvertProgressValue) r = 1 - r;
  bar->SetValue(std::clamp(r, 0.0f, 1.0f));
}
