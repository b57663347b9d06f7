/*
 * Keeps the single mode stack in a function-local static, made on first use.
 */
#include "ui_base/framework/modes/qm_ui_mode_stack.h"

QmUIModeStack& QmUIModeStack::Get() {
  static QmUIModeStack state;
  return state;
}
