#pragma once
// Character bodies made on the spot for row pictures: one skeleton child each, nothing loaded.
// Every spawn's look (kind and id) and every return is counted, and the bodies still out are
// known by their look.

#include <cstdint>
#include <map>
#include <vector>

#include "characters/handler/qm_character_bodies.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"

namespace slots_test {

struct CountedBodies : IQmCharacterBodies {
  // A plain "mesh" skeleton renderer, or a "Front" skeleton animation as the game's bodies carry
  // (its time scale on return is kept).
  enum class Skeleton { Plain, Animated };
  struct Spawn {
    eQmCharKind kind;
    int32_t id;
  };

  explicit CountedBodies(Skeleton skeleton = Skeleton::Plain) : skeleton(skeleton) {}

  QmObjectChar* SpawnCharacter(const ICharLook& look, bool) override {
    rt::GameObject* go = rt::GameObject::Create("body");
    rt::GameObject* child = rt::GameObject::Create(skeleton == Skeleton::Animated ? "Front" : "mesh");
    child->GetTransform()->SetParent(go->GetTransform(), false);
    child->AddComponent<rt::MeshFilter>();
    child->AddComponent<rt::MeshRenderer>();
    if (skeleton == Skeleton::Animated)
      child->AddComponent<QmSpine::SkeletonAnimation>();
    else
      child->AddComponent<QmSpine::SkeletonRenderer>();
    auto* body = go->AddComponent<QmObjectChar>();
    body->AllowStartAniState = false;
    kinds.push_back(look.GetCharKind());
    ids.push_back(look.GetCharID());
    live[body] = {kinds.back(), ids.back()};
    return body;
  }
  void DespawnCharacter(QmObjectChar* body) override {
    ++returned;
    live.erase(body);
    if (auto* animation = body->GetGameObject()->GetComponentInChildren<QmSpine::SkeletonAnimation>(true))
      returnedTimeScale.push_back(animation->timeScale);
    rt::Object::DestroyImmediate(body->GetGameObject());
  }

  Skeleton skeleton;
  std::vector<eQmCharKind> kinds;  // in the order asked for
  std::vector<int32_t> ids;
  std::map<const QmObjectChar*, Spawn> live;
  std::vector<float> returnedTimeScale;
  int returned = 0;
};

}  // namespace slots_test
