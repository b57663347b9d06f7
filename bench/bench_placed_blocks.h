#pragma once
// Placed objects' templates drawn as coloured blocks, as a furniture bundle would give them, for
// the benchmarks and the client's tests that show furniture without loading a bundle.

#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placement_object.h"

namespace bench_support {

// A block picture node under a placed object's template.
inline rt::GameObject* BlockPicture(rt::GameObject* root, const char* name, rt::Color32 colour, float height) {
  rt::GameObject* node = rt::GameObject::Create(name);
  node->GetTransform()->SetParent(root->GetTransform(), false);
  node->AddComponent<rt::MeshFilter>();
  node->AddComponent<rt::MeshRenderer>();
  auto* block = node->AddComponent<QmPlacedBlockBody>();
  block->Colour = colour;
  block->Height = height;
  return node;
}

// A template (kept inactive) whose placed object is drawn by one block picture, "Draw".
inline rt::GameObject* BlockTemplate(const char* name, rt::Color32 colour, float height) {
  rt::GameObject* go = rt::GameObject::Create(name);
  go->SetActive(false);
  auto* placed = go->AddComponent<QmPlacementObject>();
  placed->MyDrawObject = BlockPicture(go, "Draw", colour, height);
  return go;
}

}  // namespace bench_support
