#pragma once
// Character bodies without skeletons for benchmarks of walks and crowds: a body that takes its
// animations and directions and draws nothing (posing and meshing are measured apart).

#include <memory>
#include <string>

#include "characters/handler/qm_character_bodies.h"
#include "characters/qm_characters.h"
#include "runtime/engine/game_object.h"

namespace bench_support {

class StillSkeleton final : public IQmSkelAnimControl {
 public:
  void SetDirection(rt::Vector3) override {}
  void PlayAnimation(const std::string&, bool) override {}
  void StopAnimationRoutine() override {}
};

class BareBodies final : public IQmCharacterBodies {
 public:
  QmObjectChar* SpawnCharacter(const ICharLook&, bool) override {
    auto* body = rt::GameObject::Create("body")->AddComponent<QmObjectChar>();
    body->AllowStartAniState = false;
    body->SetSkelAnimControl(skeleton);
    return body;
  }
  void DespawnCharacter(QmObjectChar* body) override { rt::Object::DestroyImmediate(body->GetGameObject()); }
  std::shared_ptr<StillSkeleton> skeleton = std::make_shared<StillSkeleton>();
};

}  // namespace bench_support
