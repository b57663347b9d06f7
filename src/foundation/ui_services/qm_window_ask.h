#pragma once
// A window asked from below the windows to show something: the model stores the ask whole, has
// the presenter make the window by type when it does not exist yet, and tells it at once, in the
// same frame. The window connects for its whole life (it must hear an ask while hidden) and shows
// itself as it always did; a presenter that makes no windows leaves the ask stored and unheard.

#include <optional>
#include <utility>

#include "foundation/ui_services/qm_ui_enums.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/signal.h"

template <class Ask>
class QmWindowAsk {
 public:
  explicit QmWindowAsk(eQmWindowType type) : type_(type) {}

  void Raise(Ask ask) {
    asked_ = std::move(ask);
    QmUiServices::Presenter().GetWindow(type_);
    const Ask copy = *asked_;  // a handler may ask again
    signal_.Raise(copy);
  }
  // The last ask (none before the first).
  const std::optional<Ask>& Last() const { return asked_; }
  rt::Sink<void(const Ask&)> OnAsked() { return signal_.GetSink(); }
  eQmWindowType Type() const { return type_; }

 private:
  eQmWindowType type_;
  std::optional<Ask> asked_;
  rt::Signal<void(const Ask&)> signal_;
};
