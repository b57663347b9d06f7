#pragma once
// The message panel of the analytics service's offer and advice panels: shown above its
// siblings, closed (and, when set up so, destroyed half a second later), and its link action:
// web addresses through the game's one link gate, in-game links through the strict link parser.
// A panel shown again before its delayed destruction stays: the pending destruction is dropped.

#include <cstdint>
#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

class MessageController : public rt::Component {
 public:
  RT_DESCRIBED(MessageController);
  static constexpr float kDestroyDelaySeconds = 0.5f;

  bool DestroyAfterClose = false;

  void Show();
  void Close();
  // True when the address was opened or the link carried out.
  bool tolink(const std::string& url);
  // Which showing the panel is in (a close made in an earlier one must not destroy it).
  uint64_t ShowingAtClose() const { return showCount_; }

 private:
  uint64_t showCount_ = 0;  // a close's pending destruction belongs to the showing it closed
};
