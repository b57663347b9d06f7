#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "context/field/qm_field_world.h"
#include "field/qm_field_world_adapter.h"
#include "characters/sprites/qm_tk2d_material_services.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "field/sprites/qm_tk2d_collection_mgr.h"
#include "runtime/sprites/sprite_collection.h"

namespace {
void WireFieldSprites();
}

void QmWireField() {
  // The field's tile map, zones and moving objects; the registry's parts follow with the room objects.
  FieldWorldSeam().Install(std::make_shared<QmFieldWorldAdapter>());
  // The collections' links (installed with the characters) load linked materials through the
  // field's material manager.
  Tk2dMaterialMgrSeam().Install(QmTk2dMaterialMgr::AsLinksManager());
  WireFieldSprites();
}

// ---- The field's sprite collections
namespace {
void WireFieldSprites() {
  // Every resolved collection is listed, so the field build and the logout can drop all their
  // shared meshes.
  rt::sprites::SpriteCollectionData::onInstanceResolved = [](rt::sprites::SpriteCollectionData& collection) {
    QmTk2dCollectionMgr::Register(&collection);
  };
}
}  // namespace
