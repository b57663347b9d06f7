#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "runtime/engine/render/render_bands.h"
#include "runtime/ui/render/ui_renderer.h"
#include "../sample_screen.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

// Restores the band threads whatever a test set.
struct ScopedThreads {
  explicit ScopedThreads(int n) : saved(rt::RenderBands::Threads()) { rt::RenderBands::SetThreads(n); }
  ~ScopedThreads() { rt::RenderBands::SetThreads(saved); }
  int saved;
};

TEST(RenderBandsTest, EveryRowIsDrawnOnceWhateverTheThreads) {
  for (int threads : {1, 2, 3, 4, 7}) {
    ScopedThreads scoped(threads);
    for (const auto& [begin, end] : std::vector<std::pair<int, int>>{{0, 720}, {13, 500}, {0, 31}, {5, 6}, {0, 97}}) {
      std::vector<std::atomic<int>> hits(static_cast<size_t>(end));
      std::atomic<int> bands{0};
      rt::RenderBands::Draw(begin, end, [&](int y0, int y1) {
        ++bands;
        EXPECT_LE(begin, y0);
        EXPECT_LT(y0, y1);
        EXPECT_LE(y1, end);
        for (int y = y0; y < y1; ++y) ++hits[static_cast<size_t>(y)];
      });
      for (int y = 0; y < end; ++y) EXPECT_EQ(hits[static_cast<size_t>(y)].load(), y >= begin ? 1 : 0) << y;
      const int rows = end - begin;
      const int want = threads == 1 ? 1
                                    : std::min(threads * rt::RenderBands::kBandsPerThread,
                                               std::max(1, rows / rt::RenderBands::kMinRows));
      EXPECT_EQ(bands.load(), want) << threads << " threads, rows " << begin << ".." << end;
    }
  }
}

TEST(RenderBandsTest, TheBandsOfAPictureRunAtTheSameTimeOnTheirOwnThreads) {
  ScopedThreads scoped(4);
  // Each band waits until four have been running: drawn one after another they never would be
  // (the wait gives up after a while so a fault fails instead of hanging).
  std::mutex lock;
  std::condition_variable all;
  int running = 0;
  bool together = true;
  std::set<std::thread::id> seen;
  rt::RenderBands::Draw(0, 720, [&](int, int) {
    std::unique_lock<std::mutex> guard(lock);
    seen.insert(std::this_thread::get_id());
    ++running;
    all.notify_all();
    together = all.wait_for(guard, std::chrono::seconds(20), [&] { return running >= 4; }) && together;
  });
  EXPECT_TRUE(together);
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen.count(std::this_thread::get_id()), 1u);  // the caller draws a band too
}

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Keeps the processor busy on this thread for `ms` of its own time (not of the wall clock, so a
// crowded machine does not change it).
void Burn(double ms) {
  const double until = ThreadCpuMs() + ms;
  volatile double x = 1;
  while (ThreadCpuMs() < until)
    for (int k = 0; k < 1000; ++k) x = x * 1.0000001 + 0.5;
}

// The processor time of a run's jobs: the busiest thread's and all threads'. One job of 40 ms
// and three of 5, one to each of four threads (each waits until all four are running): the
// busiest thread spent the 40, all four the 55; on one thread both are the 55.
TEST(RenderBandsTest, ARunCountsTheBusiestThreadsProcessorTimeAndAllThreads) {
  for (int threads : {4, 1}) {
    ScopedThreads scoped(threads);
    std::mutex lock;
    std::condition_variable all;
    int running = 0;
    rt::RenderBands::Run(4, [&](int index) {
      if (threads == 4) {
        std::unique_lock<std::mutex> guard(lock);
        ++running;
        all.notify_all();
        all.wait_for(guard, std::chrono::seconds(20), [&] { return running >= 4; });
      }
      Burn(index == 0 ? 40 : 5);
    });
    const double busiest = rt::RenderBands::LastBusiestCpu() * 1000, total = rt::RenderBands::LastJobsCpu() * 1000;
    EXPECT_GE(total, 55) << threads;
    EXPECT_LT(total, 75) << threads;
    if (threads == 4) {
      EXPECT_GE(busiest, 40);
      EXPECT_LT(busiest, 52);
    } else {
      EXPECT_DOUBLE_EQ(busiest, total);
    }
  }
}

TEST(RenderBandsTest, APictureAskedForInsideABandIsDrawnThereWhole) {
  ScopedThreads scoped(4);
  std::mutex lock;
  std::vector<std::pair<int, int>> inner;
  std::atomic<int> outer{0};
  rt::RenderBands::Draw(0, 720, [&](int, int) {
    ++outer;
    const std::thread::id here = std::this_thread::get_id();
    rt::RenderBands::Draw(0, 100, [&](int y0, int y1) {
      EXPECT_EQ(std::this_thread::get_id(), here);
      std::lock_guard<std::mutex> guard(lock);
      inner.emplace_back(y0, y1);
    });
  });
  const int bands = 4 * rt::RenderBands::kBandsPerThread;
  EXPECT_EQ(outer.load(), bands);
  EXPECT_EQ(inner, (std::vector<std::pair<int, int>>(static_cast<size_t>(bands), {0, 100})));
}

// The sample screen with what stresses band edges: a panel turned 30 degrees (its sprites go
// through the triangle rasteriser), a soft-clipped list and glyphs across many bands.
class BandedPictureTest : public UITest {
 protected:
  BandedPictureTest() {
    screen.Build(rootObject);
    auto* turned = Panel(rootObject, "Turned", 5);
    turned->GetTransform()->SetLocalPosition({380, -150, 0});
    turned->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    for (int i = 0; i < 4; ++i) {
      auto* s = SampleScreen::Child(turned->GetGameObject(), "Tile", {0, -90.0f + i * 60, 0})
                    ->AddComponent<rt::ui::UISprite>();
      s->SetAtlas(screen.atlas.get());
      s->SetSpriteName(i % 2 ? "icon" : "frame");
      s->SetType(rt::ui::UIBasicSprite::Type::Sliced);
      s->SetDimensions(180, 50);
      s->SetColor({1, 1, 1, 0.7f + 0.1f * i});
      s->SetDepth(i);
    }
    h.Step(1, 0.5);  // the shine band crosses the shine icon
  }
  std::vector<uint8_t> Png(int threads, long long* pixels) {
    ScopedThreads scoped(threads);
    auto picture = rt::ui::UIRenderer::CaptureScreen();
    *pixels = rt::ui::UIRenderer::lastPixelCount();
    return picture->EncodeToPNG();
  }
  SampleScreen screen;
};

TEST_F(BandedPictureTest, BandsGiveTheSinglyDrawnPictureByteForByte) {
  long long onePixels = 0;
  const std::vector<uint8_t> one = Png(1, &onePixels);
  ASSERT_FALSE(one.empty());
  EXPECT_GT(onePixels, 100000);
  for (int threads : {2, 3, 4, 7}) {
    long long pixels = 0;
    const std::vector<uint8_t> banded = Png(threads, &pixels);
    EXPECT_TRUE(banded == one) << threads << " threads drew other bytes";
    EXPECT_EQ(pixels, onePixels) << threads << " threads";
  }
}

TEST_F(BandedPictureTest, AChangedFrameOnFourThreadsIsTheOneThreadPicture) {
  const std::vector<rt::Color32> before = [&] {
    ScopedThreads scoped(4);
    return rt::ui::UIRenderer::CaptureScreen()->GetPixels32();
  }();
  screen.rows[0]->SetColor({0.1f, 0.2f, 0.9f, 1});
  h.Step(1, 1.0 / 60);
  ScopedThreads scoped(4);
  const std::vector<rt::Color32> after = rt::ui::UIRenderer::CaptureScreen()->GetPixels32();
  ScopedThreads single(1);
  const std::vector<rt::Color32> reference = rt::ui::UIRenderer::CaptureScreen()->GetPixels32();
  EXPECT_TRUE(after == reference);
  EXPECT_FALSE(after == before);
}

}  // namespace
}  // namespace ui_test
