#include "field_overlay/qm_sample_expedition_objects.h"

#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placement_object_with_balloon.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"

void RegisterSampleExpeditionTemplates() {
  QmPlacementTemplates::Register(kSampleAirBalloonTemplate, [] {
    auto* go = rt::GameObject::Create(kSampleAirBalloonTemplate);
    go->SetActive(false);
    auto* balloon = go->AddComponent<QmPlacementObjectWithBalloon>();
    balloon->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
    balloon->m_balloonType = QmPlacementObjectWithBalloon::Type_ObjectWithBalloon::HotAirBalloon;
    go->AddComponent<rt::BoxCollider>()->SetSize({0.8f, 0.8f, 4.0f});
    auto* draw = rt::GameObject::Create("Draw");
    draw->GetTransform()->SetParent(go->GetTransform(), false);
    draw->AddComponent<rt::MeshFilter>();
    draw->AddComponent<rt::MeshRenderer>();
    auto* body = draw->AddComponent<QmPlacedBlockBody>();
    body->Colour = {225, 90, 80, 255};  // the balloon's envelope red
    body->Height = 2.2f;
    // Its picture: what the depth sort orders among the floor and the other objects.
    balloon->MyDrawObject = draw;
    // Drawn by the field camera only, on the layer the edit controls use too.
    if (const int layer = rt::LayerMask::NameToLayer("BuildObject"); layer >= 0) go->SetLayerRecursively(layer);
    return go;
  });
}
