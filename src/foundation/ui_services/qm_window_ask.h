#pragma once
// A window asked from below the windows to show something: the model has the presenter make the
// window by type when it does not exist yet, and tells it at once, in the same frame. The window
// connects for its whole life (it must hear an ask while hidden) and shows itself as it always
// did; a presenter that makes no windows leaves the ask unheard.
//
// QmWindowAsk<Ask> stores the ask whole (Last) before it tells, for a window that reads it again
// later. QmWindowAsk<void(Args...)> tells Args alone: what the window shows is in its context
// already, or is a reply that lives only for the call.

#include <optional>
#include <utility>

#include "foundation/ui_services/qm_ui_enums.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/signal.h"

template <class Ask>
class QmWindowAsk;

template <class... Args>
class QmWindowAsk<void(Args...)> {
 public:
  explicit QmWindowAsk(eQmWindowType type) : type_(type) {}

  void Raise(Args... args) {
    QmUiServices::Presenter().GetWindow(type_);
    signal_.Raise(std::forward<Args>(args)...);
  }
  // For a reply whose sender must know whether a window plays it (it hands on a hold): tells
  // only when a window of the type could be made, and says whether it did.
  bool RaiseIfMade(Args... args) {
    if (!QmUiServices::Presenter().GetWindow(type_)) return false;
    signal_.Raise(std::forward<Args>(args)...);
    return true;
  }
  rt::Sink<void(Args...)> OnAsked() { return signal_.GetSink(); }
  eQmWindowType Type() const { return type_; }

 private:
  eQmWindowType type_;
  rt::Signal<void(Args...)> signal_;
};

template <class Ask>
class QmWindowAsk {
 public:
  explicit QmWindowAsk(eQmWindowType type) : told_(type) {}

  void Raise(Ask ask) {
    asked_ = std::move(ask);
    const Ask copy = *asked_;  // a handler may ask again
    told_.Raise(copy);
  }
  // The last ask (none before the first).
  const std::optional<Ask>& Last() const { return asked_; }
  rt::Sink<void(const Ask&)> OnAsked() { return told_.OnAsked(); }
  eQmWindowType Type() const { return told_.Type(); }

 private:
  std::optional<Ask> asked_;
  QmWindowAsk<void(const Ask&)> told_;
};
