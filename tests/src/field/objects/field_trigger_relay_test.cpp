// Trigger relays: a collider on a child node hands its overlaps to the drawable above it, naming
// the drawable the other collider belongs to; its own drawable never counts as a partner.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "field/objects/qm_field_object.h"
#include "field/objects/qm_trigger_relays.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/transform.h"

namespace {

class FieldTriggerRelayTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
    rt::ResetGlobalState();
  }
  rt::GameObject* Make(const char* name, rt::GameObject* parent = nullptr) {
    auto* go = rt::GameObject::Create(name);
    if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
    else made_.push_back(go);
    return go;
  }
  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
};

TEST_F(FieldTriggerRelayTest, ChildCollidersPassOverlapsToTheirDrawable) {
  rt::GameObject* sofa = Make("Sofa");
  auto* body = sofa->AddComponent<QmFieldObject>();
  rt::GameObject* child = Make("Collider", sofa);
  auto* own = child->AddComponent<rt::BoxCollider>();
  child->AddComponent<FurnitureColliderCtrl>();
  rt::GameObject* lamp = Make("Lamp");
  auto* other = lamp->AddComponent<QmFieldObject>();
  rt::Collider* lampCollider = lamp->AddComponent<rt::BoxCollider>();

  child->SendMessage("OnTriggerEnter", lampCollider);
  EXPECT_TRUE(body->IsStayTrigger(other));
  child->SendMessage("OnTriggerEnter", static_cast<rt::Collider*>(own));  // its own drawable
  EXPECT_FALSE(body->IsStayTrigger(body));
  child->SendMessage("OnTriggerExit", lampCollider);
  EXPECT_FALSE(body->IsStayTrigger(other));

  // A footprint's polygon relays its 2D overlaps the same way.
  rt::GameObject* tile = Make("FlatTile", sofa);
  tile->AddComponent<rt::PolygonCollider2D>();
  tile->AddComponent<FlatTileColliderCtrl>();
  rt::Collider2D* lamp2d = lamp->AddComponent<rt::PolygonCollider2D>();
  tile->SendMessage("OnTriggerEnter2D", lamp2d);
  EXPECT_TRUE(body->IsStayTrigger(other));
  tile->SendMessage("OnTriggerExit2D", lamp2d);
  EXPECT_FALSE(body->IsStayTrigger(other));
}

}  // namespace
