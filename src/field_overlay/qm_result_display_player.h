#pragma once
// Plays a result display record through the HUD's fly-out manager: one staggered sequence of
// gold, hearts, cash and then items (the manager gives each fly-out the next start slot).
// Installed by the wiring; it stands beside the fly-out manager it drives.

#include <cstdint>
#include <vector>

#include "requests/qm_display_result_info.h"

// One call of the fly-out manager, in play order.
struct QmResultFlyOut {
  enum class Kind { Gold, Heart, Cash, Item };
  Kind kind = Kind::Gold;
  int32_t itemId = 0;
  int64_t value = 0;
  int64_t total = 0;
  bool operator==(const QmResultFlyOut&) const = default;
};

class QmResultDisplayPlayer final : public IQmResultDisplayPlayer {
 public:
  // What a record plays: gains that show, in order; items without a row or icon left out.
  static std::vector<QmResultFlyOut> Plan(const QmDisplayResultInfo& info);
  bool CanPlay() const override;
  void Play(const QmDisplayResultInfo& info, bool isFieldWorldPos, rt::Vector3 worldPos) override;
};
