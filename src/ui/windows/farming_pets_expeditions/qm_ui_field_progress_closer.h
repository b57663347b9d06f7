#pragma once
// What closes a progress window over the field: a click on any UI object outside the window, a
// press on the ground or on a field object, or a drag of the field (the click that opened the
// window, in the frame it opened, is not one of them). Listens only while the
// window's object is enabled; while the tutorial runs nothing closes it, and the owner may name
// one more reason to stay.

#include <functional>

#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_outside_touch.h"

class QmUIWindow;

class QmUIFieldProgressCloser {
 public:
  using StaysOpen = std::function<bool()>;
  QmUIFieldProgressCloser() = default;
  QmUIFieldProgressCloser(const QmUIFieldProgressCloser&) = delete;
  QmUIFieldProgressCloser& operator=(const QmUIFieldProgressCloser&) = delete;
  ~QmUIFieldProgressCloser() { Stop(); }

  void Start(QmUIWindow* window, StaysOpen staysOpen = {});
  void Stop();

 private:
  bool StaysOpenNow() const;
  void CloseUnlessKept();
  QmUIWindow* window_ = nullptr;
  StaysOpen staysOpen_;
  QmUIOutsideTouch outside_;
  rt::Connection input_;
};
