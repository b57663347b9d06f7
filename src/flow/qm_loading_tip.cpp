/*
 * Keeps the tip in one string, made on first use, that Set replaces and the flow's reset empties.
 */
#include "flow/qm_loading_tip.h"

#include "assets/qm_reset_stage.h"
#include "runtime/base/global_reset.h"

namespace {
std::string& Tip() {
  static std::string tip;
  return tip;
}
}  // namespace

const std::string& QmLoadingTip::Get() { return Tip(); }
void QmLoadingTip::Set(std::string tip) { Tip() = std::move(tip); }
RT_GLOBAL_RESET(kQmResetStageFlow, "QmLoadingTip", [] { Tip().clear(); })
