/*
 * Keeps the single seam behind the player view, built on first use so start-up order does not
 * matter.
 */
#include "offline/qm_local_player_view.h"

rt::Seam<QmLocalPlayerView>& LocalPlayerViewSeam() {
  static rt::Seam<QmLocalPlayerView> seam("QmLocalPlayerView");
  return seam;
}

QmLocalPlayerView& QmLocalPlayerView::Get() { return LocalPlayerViewSeam().Get(); }
