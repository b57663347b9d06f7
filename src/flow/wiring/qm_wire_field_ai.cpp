#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "field/grid/qm_field_path_finder.h"
#include "field/overlay/qm_ui_panel_field_balloon.h"
#include "field/overlay/qm_ui_panel_result_obj_mgr.h"

void QmWireFieldAI() {
  // The field's one route finder: the tile manager builds its node map and refreshes its bits.
  FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
  // Scripted talkers speak through the home's balloon panel (while there is one).
  UIFieldBalloonPanelSeam().Install(std::make_shared<QmFieldDialogBalloons>());
  // The HUD targets' selection tells the home's fly-out manager where rewards land.
  UIResultObjectTargetsSeam().Install(std::make_shared<QmResultObjectTargets>());
}
