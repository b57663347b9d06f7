#pragma once
// The window classes no feature has built yet: each is a bare window, registered by name so
// that a template can carry it. A feature that builds one removes it from
// QM_UI_WINDOW_CLASS_STUBS and lists its own header in qm_ui_window_class_headers.h.

#include "ui_base/framework/modes/qm_ui_mode_window_list.h"
#include "ui_base/framework/qm_ui_window.h"

#define QM_UI_WINDOW_STUB_CLASS(windowClass)  \
  class windowClass : public QmUIWindow {     \
   public:                                    \
    RT_DESCRIBED(windowClass);                \
  };
QM_UI_WINDOW_CLASS_STUBS(QM_UI_WINDOW_STUB_CLASS)
#undef QM_UI_WINDOW_STUB_CLASS
