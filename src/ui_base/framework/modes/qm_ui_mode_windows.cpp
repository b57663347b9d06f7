// The bare window classes: their registration by name and their getters of QmUIMode. Built
// windows define theirs in their own .cpp (qm_ui_mode_window_getter.h).

#include "runtime/base/members.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"

#define QM_UI_WINDOW_STUB_RECORD(windowClass) RT_RECORD(windowClass, QmUIWindow)
QM_UI_WINDOW_CLASS_STUBS(QM_UI_WINDOW_STUB_RECORD)
#undef QM_UI_WINDOW_STUB_RECORD

namespace {

bool RegisterStubs() {
#define QM_UI_WINDOW_STUB_COMPONENT(windowClass) rt::RegisterComponentType<windowClass>();
  QM_UI_WINDOW_CLASS_STUBS(QM_UI_WINDOW_STUB_COMPONENT)
#undef QM_UI_WINDOW_STUB_COMPONENT
  return true;
}

[[maybe_unused]] const bool kStubsRegistered = RegisterStubs();

}  // namespace

QM_UI_MODE_BARE_WINDOW_GETTERS(QM_UI_MODE_DEFINE_GETTER)
