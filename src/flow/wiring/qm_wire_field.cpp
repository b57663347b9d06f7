#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "context/field/qm_field_world.h"
#include "field/qm_field_world_adapter.h"

void QmWireField() {
  // The field's tile map, zones and moving objects; the registry's parts follow with the room objects.
  QmFieldWorldPort::Install(std::make_shared<QmFieldWorldAdapter>());
}
