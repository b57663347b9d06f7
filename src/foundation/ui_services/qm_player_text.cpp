/*
 * Escapes the markup in the stored text and ignores the format argument.
 */
#include "foundation/ui_services/qm_player_text.h"

#include "runtime/ui/text/markup.h"

std::string QmPlayerText::ToString(std::string_view) const { return rt::ui::UIText::EscapeSymbols(text); }
