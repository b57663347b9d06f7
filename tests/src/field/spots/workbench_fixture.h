#pragma once
// The player's home with a workbench (item 200, template "workbench"): a placed object with one
// crafting spot. A test adds to the template what it needs beside the spot.

#include <functional>
#include <memory>

#include "field/spots/qm_field_action_ctrl.h"
#include "../../field_placement_fixture.h"
#include "../field_player_home.h"

namespace field_placement_test {

class WorkbenchTest : public FieldPlacementTest {
 protected:
  using Extra = std::function<void(rt::GameObject& go, QmPlacementObject& placed, QmFieldActionCtrl& spot)>;

  void SetUpWorkbench(Extra extra = nullptr) {
    data_ = UseAsPlayersHome(field_record_);
    AddItem({200, "workbench"});
    QmPlacementTemplates::Register("workbench", [extra = std::move(extra)] {
      auto* go = rt::GameObject::Create("workbench");
      go->SetActive(false);
      auto* placed = go->AddComponent<QmPlacementObject>();
      go->AddComponent<rt::BoxCollider>()->SetSize({0.5f, 0.5f, 4.0f});
      auto* node = rt::GameObject::Create("Spot");
      node->GetTransform()->SetParent(go->GetTransform(), false);
      auto* spot = node->AddComponent<QmFieldActionCtrl>();
      spot->ActionType = QmFieldActionCtrl::eActionType::Play_Crafting;
      if (extra) extra(*go, *placed, *spot);
      return go;
    });
  }

  std::shared_ptr<ClientData> data_;
  std::shared_ptr<CDField> field_record_ = std::make_shared<CDField>();
};

}  // namespace field_placement_test
