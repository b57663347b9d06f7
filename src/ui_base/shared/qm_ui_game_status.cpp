/*
 * Builds the seam on first call, so static initialisers elsewhere can use it whatever their order.
 */
#include "ui_base/shared/qm_ui_game_status.h"

#include <memory>

rt::Seam<IQmUIGameStatus>& UIGameStatusSeam() {
  static rt::Seam<IQmUIGameStatus> seam("IQmUIGameStatus", "",
                                        []() -> std::shared_ptr<IQmUIGameStatus> { return std::make_shared<QmUINoGameStatus>(); });
  return seam;
}
RT_SEAM_AT_START(UIGameStatusSeam);
