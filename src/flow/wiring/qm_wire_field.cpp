#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "context/field/qm_field_world.h"
#include "field/qm_field_world_adapter.h"
#include "characters/sprites/qm_tk2d_material_services.h"
#include "field/sprites/qm_tk2d_material_mgr.h"

void QmWireField() {
  // The field's tile map, zones and moving objects; the registry's parts follow with the room objects.
  FieldWorldSeam().Install(std::make_shared<QmFieldWorldAdapter>());
  // The collections' links (installed with the characters) load linked materials through the
  // field's material manager.
  Tk2dMaterialMgrSeam().Install(QmTk2dMaterialMgr::AsLinksManager());
}
