#pragma once
// A reply told from below the windows to the window that plays it: the window is made by type
// when it does not exist yet and told at once, in the same frame; it hears for its whole life.
// Unlike QmWindowAsk nothing is kept (the reply is the request's; a page or a claim is played
// once). A presenter that makes no windows tells nobody.

#include "foundation/ui_services/qm_ui_enums.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/signal.h"

template <class... Args>
class QmWindowTell {
 public:
  explicit QmWindowTell(eQmWindowType type) : type_(type) {}

  // False when no window of the type could be made (nobody was told).
  bool Tell(Args... args) {
    if (!QmUiServices::Presenter().GetWindow(type_)) return false;
    signal_.Raise(args...);
    return true;
  }
  rt::Sink<void(Args...)> OnTold() { return signal_.GetSink(); }
  eQmWindowType Type() const { return type_; }

 private:
  eQmWindowType type_;
  rt::Signal<void(Args...)> signal_;
};
