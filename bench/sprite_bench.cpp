// The sprite toolkit: 5 000 quad sprites rebuilt after a colour change (the colour hook alone,
// and the full rebuild), and 5 000 sliced sprites rebuilt after a colour change.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/sprites/collection_asset.h"
#include "runtime/sprites/sprite.h"
#include "runtime/sprites/sprite_camera.h"

#include "bench_world.h"

namespace {

constexpr int kSprites = 5000;

rt::PixelImage Solid(int w, int h, rt::Color32 c) {
  rt::PixelImage img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<size_t>(w) * h, c);
  return img;
}

class Field5000 {
 public:
  Field5000() {
    rt::GameObject* cam = rt::GameObject::Create("Sprite Camera");
    cam->AddComponent<rt::sprites::SpriteCamera>();
    std::vector<rt::sprites::CollectionImage> images;
    images.push_back({"tile", Solid(32, 16, {200, 150, 90, 255})});
    images.push_back({"frame", Solid(32, 32, {90, 150, 200, 255})});
    auto packed = rt::sprites::PackSpriteCollection("Bench", std::move(images), 100);
    collection_ = packed->collection;
    for (int i = 0; i < kSprites; ++i) {
      rt::GameObject* go = rt::GameObject::Create("Tile");
      go->GetTransform()->SetPosition({static_cast<float>(i % 100) * 0.3f, static_cast<float>(i / 100) * 0.15f, 0});
      auto* s = go->AddComponent<rt::sprites::Sprite>();
      s->SetSprite(collection_, "tile");
      quads_.push_back(s);
      rt::GameObject* fo = rt::GameObject::Create("Frame");
      auto* f = fo->AddComponent<rt::sprites::SlicedSprite>();
      f->SetSprite(collection_, "frame");
      f->SetDimensions({60, 40});
      sliced_.push_back(f);
    }
    world_.Frame();
  }
  // Gone with its bench: a field left alive keeps its camera drawing 5 000 sprites into every
  // later picture.
  ~Field5000() { rt::ResetGlobalState(); }
  Field5000(const Field5000&) = delete;
  Field5000& operator=(const Field5000&) = delete;
  std::vector<rt::sprites::Sprite*> quads_;
  std::vector<rt::sprites::SlicedSprite*> sliced_;

 private:
  bench_support::World world_;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection_;
};

rt::Color Tint(int n) { return {static_cast<float>(n % 7) / 7.0f, 0.5f, 1.0f, 1.0f}; }

void PerSprite(benchmark::State& state) {
  state.counters["per_sprite"] = benchmark::Counter(static_cast<double>(state.iterations() * kSprites),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The colour hook of every sprite: its vertex colours written again.
void BM_Sprites5000ColourChange(benchmark::State& state) {
  Field5000 w;
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (rt::sprites::Sprite* s : w.quads_) s->SetColor(Tint(n));
  }
  if (w.quads_.back()->OwnMesh()->Colors32()[0] != rt::sprites::SpriteColor32(Tint(n), false))
    state.SkipWithError("the colour did not reach the mesh");
  PerSprite(state);
}
BENCHMARK(BM_Sprites5000ColourChange)->Unit(benchmark::kMicrosecond);

// A colour change followed by the full rebuild of every sprite.
void BM_Sprites5000ColourChangeAndBuild(benchmark::State& state) {
  Field5000 w;
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (rt::sprites::Sprite* s : w.quads_) {
      s->SetColor(Tint(n));
      s->Build();
    }
  }
  if (w.quads_.back()->OwnMesh()->VertexCount() != 4) state.SkipWithError("the rebuild lost the quad");
  PerSprite(state);
}
BENCHMARK(BM_Sprites5000ColourChangeAndBuild)->Unit(benchmark::kMicrosecond);

// The same for sliced sprites (16 vertices, 54 indices each).
void BM_SlicedSprites5000ColourChangeAndBuild(benchmark::State& state) {
  Field5000 w;
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (rt::sprites::SlicedSprite* s : w.sliced_) {
      s->SetColor(Tint(n));
      s->Build();
    }
  }
  if (w.sliced_.back()->OwnMesh()->VertexCount() != 16) state.SkipWithError("the rebuild lost the slices");
  PerSprite(state);
}
BENCHMARK(BM_SlicedSprites5000ColourChangeAndBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
