// The getters of QmUIMode and the registration of the bare window classes.

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/framework/modes/qm_ui_window_class_headers.h"
#include "src/ui/framework/window_manager/qm_ui_global_window_mgr.h"

// Expands two class lists into code: one gives each stub window a record and a component type, the
// other gives each QmUIMode getter a body that looks its window up in the global window manager.
// The stubs register during static initialization, when kStubsRegistered gets its value.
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

template <class T>
T* Typed(eQmWindowType type, const char* className) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  // Without a manager the getter returns null, so callers have to check the result.
  return mgr ? mgr->GetWindow<T>(type, className) : nullptr;
}

}  // namespace

// #windowClass also passes the class name as text, so renaming a class changes the name looked up.
#define QM_UI_MODE_DEFINE_GETTER(getter, windowType, windowClass) \
  windowClass* QmUIMode::getter() { return Typed<windowClass>(eQmWindowType::windowType, #windowClass); }
QM_UI_MODE_WINDOW_GETTERS(QM_UI_MODE_DEFINE_GETTER)
#undef QM_UI_MODE_DEFINE_GETTER
