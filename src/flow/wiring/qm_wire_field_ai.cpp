#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "field/grid/qm_field_path_finder.h"

void QmWireFieldAI() {
  // The field's one route finder: the tile manager builds its node map and refreshes its bits.
  FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
}
