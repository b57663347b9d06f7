#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/next_frame_release.h"

namespace engine_test {
namespace {

using Trace = std::vector<std::string>;

// Notes its own release; may ask for another release from its destructor.
struct Noted {
  Trace* trace = nullptr;
  std::string name;
  std::shared_ptr<Noted> askOnRelease;
  ~Noted() {
    trace->push_back("released " + name);
    if (askOnRelease) rt::ReleaseAtNextFrame(std::move(askOnRelease));
  }
};

std::shared_ptr<Noted> Make(Trace* t, std::string name) {
  auto noted = std::make_shared<Noted>();
  noted->trace = t;
  noted->name = std::move(name);
  return noted;
}

class Marker : public rt::Component {
 public:
  Trace* trace = nullptr;

 protected:
  void Update() override { trace->push_back("Update"); }
};

TEST(NextFrameReleaseTest, ReleasedAtTheStartOfTheNextFrameInTheOrderAsked) {
  Trace t;
  testing_support::EngineHarness h;
  rt::GameObject::Create("marker")->AddComponent<Marker>()->trace = &t;
  h.Step();
  t.clear();
  rt::ReleaseAtNextFrame(Make(&t, "a"));
  rt::ReleaseAtNextFrame(Make(&t, "b"));
  rt::ReleaseAtNextFrame(nullptr);
  EXPECT_TRUE(t.empty());
  h.Step();
  EXPECT_EQ(t, (Trace{"released a", "released b", "Update"}));
  h.Step();
  EXPECT_EQ(t, (Trace{"released a", "released b", "Update", "Update"}));
}

TEST(NextFrameReleaseTest, AReleaseAskedDuringOneWaitsForTheFrameAfter) {
  Trace t;
  testing_support::EngineHarness h;
  auto first = Make(&t, "first");
  first->askOnRelease = Make(&t, "second");
  rt::ReleaseAtNextFrame(std::move(first));
  h.Step();
  EXPECT_EQ(t, (Trace{"released first"}));
  h.Step();
  EXPECT_EQ(t, (Trace{"released first", "released second"}));
}

TEST(NextFrameReleaseTest, ObjectStillSharedLivesOnWithItsOtherOwner) {
  Trace t;
  testing_support::EngineHarness h;
  auto kept = Make(&t, "kept");
  rt::ReleaseAtNextFrame(kept);
  h.Step(2);
  EXPECT_TRUE(t.empty());
  kept.reset();
  EXPECT_EQ(t, (Trace{"released kept"}));
}

TEST(NextFrameReleaseTest, WithoutAnEngineEverythingWaitingGoesAtOnceAndANewEngineTakesOver) {
  Trace t;
  {
    testing_support::EngineHarness h;
    rt::ReleaseAtNextFrame(Make(&t, "asked under the first engine"));
  }
  EXPECT_TRUE(t.empty());
  rt::ReleaseAtNextFrame(Make(&t, "asked with no engine"));
  EXPECT_EQ(t, (Trace{"released asked under the first engine", "released asked with no engine"}));

  t.clear();
  {
    testing_support::EngineHarness h;
    rt::ReleaseAtNextFrame(Make(&t, "one"));
  }
  testing_support::EngineHarness next;
  rt::ReleaseAtNextFrame(Make(&t, "two"));
  EXPECT_TRUE(t.empty());
  next.Step();
  EXPECT_EQ(t, (Trace{"released one", "released two"}));
}

}  // namespace
}  // namespace engine_test
