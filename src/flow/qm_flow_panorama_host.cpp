/*
 * Hands out a host object that reads the play state from the game status manager and switches two
 * kinds of field overlay. It keeps no state of its own, so each answer reflects the managers as
 * they are at the time of the call.
 */
#include "flow/qm_flow_panorama_host.h"

#include "field/camera/qm_panorama_manager.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "flow/qm_global_game_status_mgr.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace {

// The panorama hides the field's balloons and indicators with the windows, while the game plays.
class PanoramaHost final : public IQmPanoramaHost {
 public:
  bool IsPlaying(bool exactly) const override {
    // No status manager counts as not playing, for either value of `exactly`.
    if (!QmGlobalGameStatusMgr::IsInstancing()) return false;
    QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get();
    return exactly ? status->CurrentStatus() == eQmGameStatus::Playing : status->CurrentStatusIsPlaying();
  }
  void SetOverlaysActive(bool active) override {
    QmUIPanelFieldBalloon::SetFieldBalloonActive(active);
    // Without an indicator manager only the balloons are switched.
    if (QmUIPanelIndicatorMgr* indicators = QmUIPanelIndicatorMgr::Get()) indicators->GetGameObject()->SetActive(active);
  }
};

}  // namespace

std::shared_ptr<IQmPanoramaHost> MakeQmFlowPanoramaHost() { return std::make_shared<PanoramaHost>(); }
