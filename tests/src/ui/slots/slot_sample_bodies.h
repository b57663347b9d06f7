#pragma once
// Character bodies over the sample character's front and back skeletons (the char_sample
// bundle), for row pictures that show real drawn avatars and NPCs. Install it as the bodies
// seam after the test's tables are open; the looks' tables need an AnimationLists row for
// "stand01" for the bodies to stand posed.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "bench/bench_sample_bodies.h"
#include "characters/qm_characters.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/render/renderer.h"

namespace slots_test {

// None when the sample bundle cannot be read (the failure is reported).
inline std::shared_ptr<bench_support::SampleBodies> LoadSampleBodies() {
  auto skeletons = std::make_shared<bench_support::SampleSkeletons>();
  const bool loaded = skeletons->Load();
  EXPECT_TRUE(loaded) << skeletons->error;
  if (!loaded) return nullptr;
  return std::make_shared<bench_support::SampleBodies>(std::move(skeletons));
}

// What a body draws: its renderers' bounds together, none when it has no renderer.
inline std::optional<rt::Bounds> DrawnBounds(const QmObjectChar* body) {
  std::optional<rt::Bounds> drawn;
  for (rt::Renderer* r : body->GetGameObject()->GetComponentsInChildren<rt::Renderer>(true)) {
    if (!drawn) drawn = r->GetBounds();
    else drawn->Encapsulate(r->GetBounds());
  }
  return drawn;
}

// The row that makes the sample skeletons stand.
inline const char* kSampleStandRow =
    "INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime, RndAnimLists,"
    " ExistFrontAnim, ExistBackAnim) VALUES ('stand01', 1, '', 0, 0, NULL, 1, 1);";

}  // namespace slots_test
