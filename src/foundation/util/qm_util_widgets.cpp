#include "foundation/util/qm_util_widgets.h"

#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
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

}  // namespace QmUtil
