#pragma once
// Closes a shown window at a click (and, if asked, a drag) on anything outside it, while
// listening. A button that opens the window hands its click on to these listeners after its own
// handler: the click of the frame the window opened in is that one, not one outside it.

#include <functional>

#include "runtime/base/signal.h"

class QmUIWindow;
namespace rt {
class GameObject;
}

class QmUIOutsideTouch {
 public:
  enum class Touches { Clicks, ClicksAndDrags };
  using StaysOpen = std::function<bool()>;

  QmUIOutsideTouch() = default;
  QmUIOutsideTouch(const QmUIOutsideTouch&) = delete;
  QmUIOutsideTouch& operator=(const QmUIOutsideTouch&) = delete;

  // Listens from now on; this frame counts as the window's opening.
  void Listen(QmUIWindow* window, Touches touches, StaysOpen staysOpen = {});
  // The window shows (again) from this frame on.
  void Opened();
  void Stop();

 private:
  void Touched(rt::GameObject* go);
  QmUIWindow* window_ = nullptr;
  StaysOpen staysOpen_;
  int openedFrame_ = -1;
  rt::ScopedConnection click_, dragStart_, drag_;
};
