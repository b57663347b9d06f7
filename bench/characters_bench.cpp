// The characters' frame on screen: fifty sample characters, dressed and dyed, animated, meshed
// and drawn into a 1280 x 720 picture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_sample_bodies.h"
#include "bench_world.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_json.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/sprites/collection_asset.h"

namespace {

using namespace QmSpine;

// Fixed dye colours, two layers for each of body, hair and CA, filled in by the constructor. One
// instance serves all bodies of a benchmark, which hold it by bare pointer.
class BenchDye final : public ISkeletonDyeing {
 public:
  BenchDye() {
    using Part = Attachment::eDyeingType;
    parts[Part::Body] = {{0.98f, 0.8f, 0.65f, 1}, {0.85f, 0.62f, 0.5f, 1}};
    parts[Part::Hair] = {{0.45f, 0.28f, 0.15f, 1}, {1, 1, 1, 1}};
    parts[Part::CA] = {{0.3f, 0.75f, 0.45f, 1}, {1, 1, 1, 1}};
  }
  // Returns a pointer into the map rather than a copy, and null for a dye type without an entry.
  // The second argument is ignored, so the answer depends on the type alone.
  const std::vector<rt::Color>* LayerColors(Attachment::eDyeingType dye, const std::string&) override {
    auto it = parts.find(dye);
    return it == parts.end() ? nullptr : &it->second;
  }
  void SettingLayerColor() override {}
  std::map<Attachment::eDyeingType, std::vector<rt::Color>> parts;
};

// The sample's skins by name: eye_ on the face, hair_ on the hair, cloth_ on the clothes.
void Wear(SkeletonRenderer& body, const std::vector<std::string>& skins) {
  body.SkeletonType = SkeletonRenderer::eSkeleton::Character;
  // The part slots are set up for the character type before any skin is put into one.
  body.SettingPartsSkinInfo(SkeletonRenderer::eSkeleton::Character);
  for (const std::string& skin : skins) {
    // The prefix alone decides: "eye_01" goes to the face and "hair_02" to the hair, while any
    // other name, such as "cloth_01", falls through to the clothes.
    const auto part = skin.starts_with("eye_")    ? SkeletonRenderer::eParts::face
                      : skin.starts_with("hair_") ? SkeletonRenderer::eParts::hair
                                                  : SkeletonRenderer::eParts::clothes;
    body.SetPartsSkin(part, skin, false);
  }
}


// A dressed, dyed body taken from a pool that has no copy to hand back (so its template is copied
// with its skeleton), dyed, posed and meshed in its first frame, then returned.
void BM_DressedBodyFromPool(benchmark::State& state) {
  bench_support::World world;
  bench_support::SampleSkeletons sample;
  if (!sample.Load()) {
    state.SkipWithError(("no sample character: " + sample.error).c_str());
    return;
  }
  const std::shared_ptr<SkeletonDataAsset>& asset = sample.Front();
  BenchDye dye;
  rt::GameObject* prefab = rt::GameObject::Create("Char_Body");
  // Kept inactive so that the template itself is not animated or meshed in the timed frames.
  prefab->SetActive(false);
  rt::GameObject* front = rt::GameObject::Create("Front");
  front->GetTransform()->SetParent(prefab->GetTransform(), false);
  front->AddComponent<rt::MeshFilter>();
  front->AddComponent<rt::MeshRenderer>();
  auto* skeleton = front->AddComponent<SkeletonAnimation>();
  skeleton->skeletonDataAsset = asset;
  // Skins and animation are chosen once, on the template, so the loop below sets only the dye on
  // each copy.
  Wear(*skeleton, {"eye_01", "hair_01", "cloth_01"});
  skeleton->SetAnimationName("walk01");
  auto* pool = rt::GameObject::Create("pool")->AddComponent<rt::SpawnPool>();
  // With pooling on, the second iteration could get back the body returned by the first, and the
  // benchmark would time reuse instead of copying.
  pool->SetUsePooling(false);
  world.Frame();
  for (auto _ : state) {
    rt::Transform* copy = pool->Spawn(prefab);
    // Finds the child by the name given to it above; renaming one without the other breaks this
    // lookup.
    auto* body = copy->Find("Front")->GetGameObject()->GetComponent<SkeletonAnimation>();
    // Set before the frame runs, so the body's first posing and meshing already has its colours.
    body->dyeing = &dye;
    world.Frame();
    body->GetComponent<rt::MeshFilter>()->SharedMesh();  // the mesh, as the first drawing builds it
    benchmark::DoNotOptimize(body->BuildCount());
    pool->Despawn(copy);
  }
  world.Frame();
}
BENCHMARK(BM_DressedBodyFromPool)->Unit(benchmark::kMicrosecond);

void BM_FiftyCharactersPictured(benchmark::State& state) {
  bench_support::World world;
  rt::Screen::SetResolution(1280, 720);
  rt::ResetRenderTargets();
  rt::GameObject* cameraObject = rt::GameObject::Create("camera");
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  // Half the view's height, so 720 units cover 720 pixels and one unit is one pixel; x runs from
  // -640 to 640 and y from -360 to 360.
  camera->SetOrthographicSize(360);
  bench_support::SampleSkeletons sample;
  if (!sample.Load()) {
    state.SkipWithError(("no sample character: " + sample.error).c_str());
    return;
  }
  const std::shared_ptr<SkeletonDataAsset>& asset = sample.Front();
  BenchDye dye;
  const char* animations[] = {"stand01", "idle01", "walk01", "sitchairstart01", "sitchairstand01"};
  for (int i = 0; i < 50; ++i) {
    rt::GameObject* go = rt::GameObject::Create("character");
    // Ten columns by five rows, all inside the view: x goes from -560 to 556 and y from -330 to
    // 210. Character 37 is in column 7 of row 3, at (308, 75).
    go->GetTransform()->SetPosition({-560.0f + 124.0f * static_cast<float>(i % 10), -330.0f + 135.0f * static_cast<float>(i / 10), 0});
    go->AddComponent<rt::MeshFilter>();
    go->AddComponent<rt::MeshRenderer>();
    auto* body = go->AddComponent<SkeletonAnimation>();
    body->skeletonDataAsset = asset;
    Wear(*body, {"eye_01", i % 2 ? "hair_01" : "hair_02", "cloth_01"});
    // Five animations over ten columns give ten characters to each, and everyone in a column plays
    // the same one.
    body->SetAnimationName(animations[i % 5]);
    body->dyeing = &dye;
    // Reset comes after the asset, skins and animation are chosen, and the flip after Reset, as it
    // is written to the skeleton that Reset leaves in place. Every third character is mirrored, 17
    // of the 50.
    body->Reset();
    body->skeleton()->flipX = i % 3 == 0;
  }
  // Takes the first frame, with its one-time building of the bodies, out of the timing.
  world.Frame();
  for (auto _ : state) {
    // Both the engine frame and the capture are timed, so the result covers animating, meshing and
    // drawing together.
    world.Frame();
    auto shot = rt::ScreenCapture::CaptureCamera(*camera, rt::TextureFormat::RGBA32);
    benchmark::DoNotOptimize(shot);
  }
  // QM_BENCH_PICTURE names a file to look at the measured picture.
  if (const char* file = std::getenv("QM_BENCH_PICTURE")) {
    // No frame runs between the last timed capture and this one, so the file shows the same poses.
    // A nonzero answer from WriteAllBytes is taken as failure.
    const std::vector<uint8_t> png = rt::ScreenCapture::CaptureCamera(*camera, rt::TextureFormat::RGBA32)->EncodeToPNG();
    if (rt::WriteAllBytes(file, png.data(), png.size())) std::fprintf(stderr, "could not write %s\n", file);
  }
  // The resolution is global state, so it is put back for benchmarks that run later in the same
  // process.
  rt::Screen::Reset();
}
BENCHMARK(BM_FiftyCharactersPictured)->Unit(benchmark::kMillisecond);

}  // namespace
