#pragma once
// The indicator protocol of list rows: a window puts an indicator option into a row record; the
// row shows the tutorial or focus indicator on one of its widgets while the option is not 0. A
// record whose option carries DespawnByTouch gives the option up as soon as it has been shown,
// so a row scrolled back into view does not show it again.

#include "field_overlay/qm_ui_panel_indicator_mgr.h"

namespace rt::ui {
class UIWidget;
}

namespace QmSlotIndicator {

// Shows the option's indicator on the widget (an option of 0 only removes an old one) and
// clears a one-shot option from the record. True when an indicator was asked for.
bool Show(rt::ui::UIWidget* target, eQmIndicatorOption& recordOption, const TIndicatorOption* tutorialOption = nullptr);
// Shows the record's indicator on the widget, or removes the widget's indicator where there is no
// record or its option is 0; a row without the widget changes nothing. True when shown.
bool Follow(rt::ui::UIWidget* target, eQmIndicatorOption* recordOption);
// Removes the indicator the widget shows, if any.
void Clear(rt::ui::UIWidget* target);
// Whether the widget shows an indicator now.
bool IsShown(const rt::ui::UIWidget* target);

}  // namespace QmSlotIndicator
