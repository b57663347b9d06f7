/*
 * Writes each bound value into the widget, button, progress bar or active state that a binding
 * serves, and skips quietly when the target is absent. Objects with a tween player are shown and
 * hidden through it, the rest switch at once. The enum colour binding looks names up in a map that
 * Awake builds from its list, so a later change to the list has no effect until the map is filled
 * again.
 */
#include "src/ui/kit/qm_ngui_bindings.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/ui/kit/qm_ui_tween_anim.h"

namespace {
void ShowWithTween(rt::GameObject* go, bool show) {
  if (!go) return;
  if (auto* p = go->GetComponent<QmUITweenAnimPlayer>())
    p->SetActiveWithTween(show, false, false);
  else
    go->SetActive(show);
}
}  // namespace

void QmNguiActiveBinding::ApplyNewValue(bool value) {
  // The inequality works as XOR: with InvertObject set, a true value gives true != true, so the
  // object is hidden.
  if (rt::GameObject* o = Object.Get()) o->SetActive(value != InvertObject);
}

void QmNguiBoolColorBinding::ApplyNewValue(bool value) {
  auto* widget = GetGameObject()->GetComponent<rt::ui::UIWidget>();
  if (!widget) return;
  auto* label = dynamic_cast<rt::ui::UILabel*>(widget);
  // ColorApplyType is a bit mask: TrueFalse (3) has both bits, while True (1) alone leaves the
  // last colour standing when the value turns false.
  if (value && (ColorApplyType & True)) {
    widget->SetColor(Color);
    if (label) label->SetEffectColor(EffectColor);
  } else if (!value && (ColorApplyType & False)) {
    widget->SetColor(FalseColor);
    if (label) label->SetEffectColor(FalseEffectColor);
  }
}

void QmNguiButtonEnableBinding::ApplyNewValue(bool value) {
  if (auto* b = GetGameObject()->GetComponent<rt::ui::UIButton>()) b->SetIsEnabled(value);
}

void QmNguiSelfTweenBinding::ApplyNewValue(bool value) { ShowWithTween(GetGameObject(), value); }

void QmNguiToggleBinding::ApplyNewValue(bool value) {
  for (auto& o : activate) ShowWithTween(o.Get(), value);
  // An object in both lists gets this second request last, so for it deactivate wins.
  for (auto& o : deactivate) ShowWithTween(o.Get(), !value);
}

void QmNguiVisibilityProgressFGBinding::ApplyNewValue(bool value) {
  VisibilityBinding::ApplyNewValue(value);
  auto* mine = GetGameObject()->GetComponent<rt::ui::UIWidget>();
  // A false value leaves the bar's foreground as it is; it changes when another binding of this
  // kind turns true.
  if (value && ProgressBar && mine) {
    ProgressBar->foregroundWidget = mine;
    ProgressBar->ForceUpdate();
  }
}

bool QmNguiEnumColorBinding::ListToDic(std::map<std::string, QmEnumColor>& dic) const {
  dic.clear();
  bool twice = false;
  // emplace stands left of the || so that it still runs once a repeat is found; for A, B, A the
  // third insert fails and sets the flag.
  for (const QmEnumColor& c : EnumColorDatas) twice = !dic.emplace(c.EnumName, c).second || twice;
  return twice;
}

void QmNguiEnumColorBinding::DicToList(const std::map<std::string, QmEnumColor>& dic) {
  EnumColorDatas.clear();
  // The map yields its entries in name order, so the list comes back sorted and without repeats.
  for (const auto& [name, c] : dic) EnumColorDatas.push_back(c);
}

void QmNguiEnumColorBinding::Awake() {
  TextBinding::Awake();
  ListToDic(EnumColorDataDic);
}

void QmNguiEnumColorBinding::ApplyNewValue(const std::string& text) {
  // The flag stops a colour change that leads back into this method from applying itself again.
  if (_ignoreChanges || Path().empty()) return;
  _ignoreChanges = true;
  auto it = EnumColorDataDic.find(text);
  if (it != EnumColorDataDic.end()) {
    const QmEnumColor& c = it->second;
    if (auto* label = GetGameObject()->GetComponent<rt::ui::UILabel>()) {
      label->SetColor(c.TintColor);
      if (label->effectStyle() != rt::ui::UILabel::Effect::None) label->SetEffectColor(c.EffectColor);
      if (label->applyGradient()) label->SetGradient(c.TopColor, c.BottomColor);
    }
    if (auto* sprite = GetGameObject()->GetComponent<rt::ui::UISprite>()) {
      sprite->SetColor(c.TintColor);
      sprite->SetGradient(c.TopColor, c.BottomColor);
    }
  }
  // There is no return between setting the flag and this line; one added there would leave the
  // binding deaf to later values.
  _ignoreChanges = false;
}
