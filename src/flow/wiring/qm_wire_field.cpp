#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "context/field/qm_field_world.h"
#include "field/qm_field_world_adapter.h"
#include "field/sprites/qm_tk2d_material_links.h"

void QmWireField() {
  // The field's tile map, zones and moving objects; the registry's parts follow with the room objects.
  FieldWorldSeam().Install(std::make_shared<QmFieldWorldAdapter>());
  // Collections whose materials are linked load them on first use and count their users.
  QmTk2dMaterialLinks::Install();
}
