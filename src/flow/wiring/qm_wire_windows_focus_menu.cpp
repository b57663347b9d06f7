/*
 * Routes the opening of a character's menu to the window's static OpenFor, through a lambda that
 * holds no state.
 */
#include "flow/wiring/qm_client_wiring.h"

#include "social/qm_space_characters.h"
#include "ui/windows/social/qm_ui_window_square_menu_focus_char.h"

void QmWireWindowsFocusMenu() {
  CharacterMenuSeam().Install(
      QmCharacterMenuOpen([](QmObjectHandler& character) { QmUIWindowSquareMenuFocusChar::OpenFor(character); }));
}
