// The tweening package, line drawing and the screenshot package: 1 000 running tweens a frame,
// a 20 000-segment line drawn once, and a capture exported as PNG at 1280x720 and 690x380.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "runtime/lines/line.h"
#include "runtime/lines/lines.h"
#include "runtime/screenshot/screenshot_manager.h"
#include "runtime/tween/tween.h"

#include "bench_world.h"

namespace {

using rt::Vector3;

constexpr int kTweens = 1000;

// Frames with the tweens (a third moves, a third scales, a third runs a value with an update
// callback), against the same frames without them: the difference is the tweens' share.
void RunFrames(benchmark::State& state, bool withTweens) {
  bench_support::World world;
  std::vector<rt::GameObject*> objects;
  for (int i = 0; i < kTweens; ++i) objects.push_back(rt::GameObject::Create("t" + std::to_string(i)));
  float sink = 0;
  if (withTweens) {
    for (int i = 0; i < kTweens; ++i) {
      rt::Transform* t = objects[static_cast<size_t>(i)]->GetTransform();
      const rt::tween::Ease ease = static_cast<rt::tween::Ease>(i % 19);
      if (i % 3 == 0) {
        rt::tween::MoveLocal(t, {100, 50, 0}, 1e6f, {.ease = ease});
      } else if (i % 3 == 1) {
        rt::tween::Scale(t, {2, 2, 2}, 1e6f, {.ease = ease});
      } else {
        rt::tween::Value(objects[static_cast<size_t>(i)], 0.0f, 1.0f, 1e6f,
                         {.ease = ease, .onUpdate = [&sink](const float& v) { sink += v; }});
      }
    }
  }
  world.Frame();
  for (auto _ : state) world.Frame();
  benchmark::DoNotOptimize(sink);
  state.counters["tweens"] = rt::tween::Count();
  state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations() * kTweens),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  rt::tween::StopAll();
}

void BM_Frame1000Objects(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);
void BM_Frame1000RunningTweens(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_Frame1000RunningTweens)->Unit(benchmark::kMicrosecond);

rt::Camera* OrthoCamera() {
  rt::GameObject* g = rt::GameObject::Create("camera");
  g->GetTransform()->SetPosition({0, 0, -10});
  rt::Camera* camera = g->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(40);
  return camera;
}

// A grid of 100 x 100 cells as discrete segments: two per cell, 20 000 in all.
void BM_Line20000SegmentsDrawn(benchmark::State& state) {
  bench_support::World world;
  rt::Screen::SetResolution(1280, 720);
  rt::lines::Lines::SetCamera(OrthoCamera());
  rt::lines::Lines::SetUseMeshLines(true);
  std::vector<rt::Vector2> points;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const rt::Vector2 c{x * 0.7f - 35, y * 0.7f - 35};
      points.insert(points.end(), {c, {c.x + 0.7f, c.y}, c, {c.x, c.y + 0.7f}});
    }
  rt::lines::Line* line = rt::lines::Line::Make("grid", points, nullptr, 1.5f);
  line->SetColor(rt::Color(0.3f, 0.8f, 1, 1));
  for (auto _ : state) line->Draw();
  state.counters["segments"] = line->SegmentCount();
  state.counters["triangles"] = static_cast<double>(line->GetMesh()->Triangles().size() / 3);
  rt::lines::Line::Destroy(line);
  rt::lines::Lines::Reset();
  rt::Screen::Reset();
}
BENCHMARK(BM_Line20000SegmentsDrawn)->Unit(benchmark::kMillisecond);

// A busy picture (tiles of many colours over a gradient, the hardest kind for PNG) drawn by one
// camera, captured and exported at the resolution's size.
void BM_CaptureAndExport(benchmark::State& state) {
  bench_support::World world;
  rt::Screen::SetResolution(1280, 720);
  OrthoCamera();
  rt::ScopedConnection hook = rt::Camera::AddDrawHook([](rt::Camera&, rt::DrawTarget& target) {
    for (int y = 0; y < target.height; ++y)
      for (int x = 0; x < target.width; ++x) {
        const int tile = (x / 24) * 7 + (y / 24) * 13;
        (*target.pixels)[static_cast<size_t>(y * target.width + x)] =
            rt::Color32{static_cast<uint8_t>(tile * 37 + x / 5), static_cast<uint8_t>(y * 255 / target.height),
                        static_cast<uint8_t>(tile * 91), 255};
      }
  });
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qm_bench_screenshots";
  auto* manager = rt::GameObject::Create("shots")->AddComponent<rt::screenshot::ScreenshotManager>();
  rt::screenshot::Resolution r;
  r.width = static_cast<int>(state.range(0));
  r.height = static_cast<int>(state.range(1));
  r.folder = folder.string();
  manager->AddResolution(r);
  bool ok = true;
  for (auto _ : state) {
    manager->CaptureNow();
    ok = manager->ExportAllToFiles() && ok;
  }
  if (!ok) state.SkipWithError("export failed");
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(r.FilePath(), ec);
  if (!ec) state.counters["png_kb"] = static_cast<double>(bytes) / 1024;
  std::filesystem::remove_all(folder);
  rt::Screen::Reset();
}
BENCHMARK(BM_CaptureAndExport)->Args({1280, 720})->Args({690, 380})->Unit(benchmark::kMillisecond);

}  // namespace
