/*
 * Reads a composer's typed text, reduces it to what may be sent, and guards the close button with
 * a single question box.
 */
#include "ui/windows/timeline/qm_composer_text.h"

#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/widgets/ui_label.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ref_ui_string.h"
#include "ui_base/framework/qm_ui_window.h"

using namespace Quenmar::GameData;

namespace QmComposerText {

std::string Typed(std::initializer_list<const rt::ui::UIInput*> inputs, const rt::ui::UILabel* label) {
  for (const rt::ui::UIInput* input : inputs)
    if (input && input->label.Get() == label) return input->value();
  return label ? label->text() : std::string();
}

std::optional<std::string> Sendable(std::string text) {
  // If the hint has no table text, a lone control character stands in, which ordinary typing does
  // not produce.
  if (text == QmString::Get(Ref_UIString::Dsc_today_message).value_or("\x01")) text.clear();
  // The text is only tested, not trimmed: spaces around real words are sent as typed.
  if (text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  return text;
}

void CloseOrAsk(QmUIWindow* window, std::shared_ptr<QmMsgBox>& box, int32_t remain, int32_t max) {
  if (!window) return;
  // With max 100, remain 100 closes at once and remain 99 asks.
  if (remain >= max) {
    QmUIWindow::CloseWindow(window);
    return;
  }
  if (box && !box->IsClosed()) return;
  rt::Ref<QmUIWindow> self = window;
  std::shared_ptr<QmMsgBox>* held = &box;
  box = QmString::MsgBox(Ref_MessageBox::Timeline_Close_Ask, [self, held](QmMsgBox&, QmMsgBoxAnswer answer) {
    QmUIWindow* w = self.Get();
    // The box is a member of the window: it lives as long as the window does.
    if (!w) return;
    // Reset comes before CloseWindow, while the window holding the box is still there.
    held->reset();
    if (answer == QmMsgBoxAnswer::OkYes) QmUIWindow::CloseWindow(w);
  });
}

}  // namespace QmComposerText
