#include "field_overlay/qm_sample_expedition_objects.h"

#include <string>

#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placement_object_with_balloon.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"

namespace {

using Kind = QmPlacementObjectWithBalloon::Type_ObjectWithBalloon;

struct ExpeditionObject {
  const char* name;
  Kind kind;
  rt::Color32 colour;
  float height;
  const char* mode;  // the UI mode its tap begins, which also makes it its expedition's object
};

void Register(const ExpeditionObject& entry) {
  QmPlacementTemplates::Register(entry.name, [entry] {
    auto* go = rt::GameObject::Create(entry.name);
    go->SetActive(false);
    auto* placed = go->AddComponent<QmPlacementObjectWithBalloon>();
    placed->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
    placed->m_balloonType = entry.kind;
    // While it is out its balloon stays over the body, about where the ready one stood, not at
    // its foot among the objects in front.
    placed->subBalloonTargetPos = {0.0f, entry.height + 0.5f, 0.0f};
    go->AddComponent<rt::BoxCollider>()->SetSize({0.8f, 0.8f, 4.0f});
    auto* draw = rt::GameObject::Create("Draw");
    draw->GetTransform()->SetParent(go->GetTransform(), false);
    draw->AddComponent<rt::MeshFilter>();
    draw->AddComponent<rt::MeshRenderer>();
    auto* body = draw->AddComponent<QmPlacedBlockBody>();
    body->Colour = entry.colour;
    body->Height = entry.height;
    // Its picture: what the depth sort orders among the floor and the other objects.
    placed->MyDrawObject = draw;
    auto* spotObject = rt::GameObject::Create("Expedition");
    spotObject->GetTransform()->SetParent(go->GetTransform(), false);
    auto* spot = spotObject->AddComponent<QmFieldActionCtrl>();
    spot->ActionType = QmFieldActionCtrl::eActionType::UI_BeginMode;
    spot->UIMode = entry.mode;
    // Drawn by the field camera only, on the layer the edit controls use too.
    if (const int layer = rt::LayerMask::NameToLayer("BuildObject"); layer >= 0) go->SetLayerRecursively(layer);
    return go;
  });
}

}  // namespace

void RegisterSampleExpeditionTemplates() {
  // The balloon's envelope red; the ship's hull brown, lower than the balloon.
  Register({kSampleAirBalloonTemplate, Kind::HotAirBalloon, {225, 90, 80, 255}, 2.2f, "HotAirBalloon_Main"});
  Register({kSampleShipTemplate, Kind::Voyage, {150, 100, 60, 255}, 1.2f, "Voyage_Main"});
}
