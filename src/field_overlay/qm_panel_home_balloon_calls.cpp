/*
 * Passes single balloon requests on to the panel, three through a QmHomeBalloons built around it
 * for the call and the pet one directly. The panel is looked up anew each time, so no pointer to
 * it outlives a call.
 */
#include "field_overlay/qm_panel_home_balloon_calls.h"

#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"

void QmPanelUpgradeFinishedBalloon(const CDFieldObject& record) {
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).ChangeUpgradeProgressToFinish(record);
}

void QmPanelUpdateSummonNPCBalloon() {
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).UpdateSummonNPCBalloon();
}

void QmPanelSettingFieldIconBalloons() {
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).SettingFieldIconBalloons();
}

void QmPanelShowPetExploreBalloons() {
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
    panel->SetActiveBalloonAll(QmBalloonKind::PETBUFFGETITEM, true);
}
