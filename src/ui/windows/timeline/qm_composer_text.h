#pragma once
// What the feed's and the guild board's composers share: the text the player typed (an input's
// label shows the hint while the input is empty, so the typed text is the input's value), the
// text as sent (the hint text and a text of spaces only count as nothing), and the close button
// that asks once before a typed text is thrown away.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

class QmMsgBox;
class QmUIWindow;
namespace rt::ui {
class UIInput;
class UILabel;
}  // namespace rt::ui

namespace QmComposerText {

// The text behind `label`: the value of the input whose label it is, else the label's own text.
std::string Typed(std::initializer_list<const rt::ui::UIInput*> inputs, const rt::ui::UILabel* label);
// The hint text cleared; none when nothing but spaces remains.
std::optional<std::string> Sendable(std::string text);
// Closes at once when nothing was typed (all `remain` characters left of `max`); else asks
// (box Timeline_Close_Ask, one at a time, remembered in `box`, a member of `window`) and closes
// on yes.
void CloseOrAsk(QmUIWindow* window, std::shared_ptr<QmMsgBox>& box, int32_t remain, int32_t max);

}  // namespace QmComposerText
