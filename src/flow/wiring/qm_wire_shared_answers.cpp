/*
 * Gives each of two seams a single joint answer, because several window families contribute to the
 * same seam.
 */
#include "flow/wiring/qm_client_wiring.h"

#include "field_overlay/qm_field_balloon_features.h"
#include "ui/windows/item/qm_item_info_neighbours.h"
#include "ui/windows/qm_field_balloon_answers.h"
#include "ui/windows/qm_item_info_answers.h"

void QmWireSharedAnswers() {
  ItemInfoNeighboursSeam().Install(MakeQmItemInfoNeighbours());
  FieldBalloonFeaturesSeam().Install(MakeQmFieldBalloonFeatures());
}
