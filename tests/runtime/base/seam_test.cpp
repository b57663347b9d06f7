/*
 * Checks a process-wide slot that answers with whatever was installed, or with a fallback while
 * nothing is. The seams live in function-local statics and so keep their state from one test to
 * the next; a test that needs an empty seam resets it first. Install and Reset change what Get
 * answers, and ResetGlobalState empties the seams together. Small greeter classes with distinct
 * answers show which object a read reached.
 */
#include "runtime/base/seam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "runtime/base/global_reset.h"

namespace {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() = 0;
};

// InstalledIsFallback answers true for this class and for one derived from it, and false for
// LoudGreeter, which lacks the SeamFallback base.
class QuietGreeter : public IGreeter, public rt::SeamFallback {
 public:
  std::string Greet() override { return "(nobody here)"; }
};

class LoudGreeter : public IGreeter {
 public:
  std::string Greet() override { return "hello"; }
};

// The static is built on the first call. Its second argument is what WaitsFor returns, and the
// lambda makes the fallback when a read needs one.
rt::Seam<IGreeter>& GreeterSeam() {
  static rt::Seam<IGreeter> seam("IGreeter", "greeting", [] { return std::shared_ptr<IGreeter>(std::make_shared<QuietGreeter>()); });
  return seam;
}

// Holds a function by value and has no fallback factory, so an empty seam answers with an empty
// std::function, and WaitsFor is an empty string.
rt::Seam<std::function<int(int)>>& DoublerSeam() {
  static rt::Seam<std::function<int(int)>> seam("Doubler");
  return seam;
}

TEST(SeamTest, AnEmptySeamAnswersItsFallbackUntilInstalledAndAfterReset) {
  rt::Seam<IGreeter>& seam = GreeterSeam();
  seam.Reset();
  EXPECT_FALSE(seam.Has());
  EXPECT_EQ(seam.Get().Greet(), "(nobody here)");
  // The read just above was answered by the fallback, yet Installed stays null: making a fallback
  // is not an install.
  EXPECT_EQ(seam.Installed(), nullptr);

  seam.Install(std::make_shared<LoudGreeter>());
  EXPECT_TRUE(seam.Has());
  EXPECT_EQ(seam->Greet(), "hello");
  EXPECT_NE(seam.Installed(), nullptr);

  seam.Reset();
  EXPECT_FALSE(seam.Has());
  EXPECT_EQ(seam.Get().Greet(), "(nobody here)");
}

TEST(SeamTest, AValueSeamTakesItsValueDirectlyAndDefaultsToAnEmptyValue) {
  rt::Seam<std::function<int(int)>>& seam = DoublerSeam();
  seam.Reset();
  // Tests the function for emptiness and does not call it, since calling an empty std::function
  // throws.
  EXPECT_FALSE(static_cast<bool>(seam.Get()));
  seam.Install([](int v) { return v * 2; });
  ASSERT_TRUE(seam.Has());
  EXPECT_EQ(seam.Get()(21), 42);
  seam.Reset();
}

// The number in the answer tells one fallback from the next, so a read that reused an old one or
// made one too many is noticed.
class NumberedGreeter : public IGreeter, public rt::SeamFallback {
 public:
  explicit NumberedGreeter(int number) : number_(number) {}
  std::string Greet() override { return "fallback " + std::to_string(number_); }

 private:
  int number_;
};

int sFallbacksMade = 0;

// Kept apart from GreeterSeam so that reads in other tests cannot advance the counter.
rt::Seam<IGreeter>& CountedSeam() {
  static rt::Seam<IGreeter> seam("CountedGreeter", "greeting", [] {
    return std::shared_ptr<IGreeter>(std::make_shared<NumberedGreeter>(++sFallbacksMade));
  });
  return seam;
}

// Get keeps its answer between an Install or Reset and the next; after every change, twice in a
// row, it must answer what the locked lookup finds: the installed object, else the fallback,
// made once after each reset.
TEST(SeamTest, GetAnswersTheInstalledObjectOrTheFallbackAfterEveryChange) {
  rt::Seam<IGreeter>& seam = CountedSeam();
  seam.Reset();
  // Zeroed after the Reset has dropped any earlier fallback and before the first read, so the
  // first one made is number 1.
  sFallbacksMade = 0;
  const auto a = std::make_shared<LoudGreeter>();
  const auto b = std::make_shared<LoudGreeter>();
  const auto c = std::make_shared<LoudGreeter>();
  struct Step {
    const char* what;
    std::function<void()> change;
    int fallback;  // the fallback expected when nothing is installed
  };
  // The steps build on each other and must stay in this order. Installing a null pointer goes back
  // to fallback 1, made at the start, because no reset came between; the later resets drop it, and
  // the next reads make 2, 3 and 4. The 0 in rows with something installed is not read.
  const Step steps[] = {
      {"nothing installed", [] {}, 1},
      {"nothing changed", [] {}, 1},
      {"installed", [&] { seam.Install(a); }, 0},
      {"nothing changed after the install", [] {}, 0},
      {"another installed", [&] { seam.Install(b); }, 0},
      {"the same installed again", [&] { seam.Install(b); }, 0},
      {"none installed", [&] { seam.Install(std::shared_ptr<IGreeter>()); }, 1},
      {"installed after none", [&] { seam.Install(c); }, 0},
      {"reset", [&] { seam.Reset(); }, 2},
      {"installed, then reset before any read", [&] {
         seam.Install(a);
         seam.Reset();
       }, 3},
      {"reset by the global reset", [&] {
         seam.Install(b);
         // This read makes the seam keep b as its answer, so the reads after the global reset
         // prove that the kept answer was dropped.
         EXPECT_EQ(&seam.Get(), b.get());
         rt::ResetGlobalState();
       }, 4},
      {"installed at the end", [&] { seam.Install(c); }, 0},
  };
  for (const Step& step : steps) {
    step.change();
    for (int read = 0; read < 2; ++read) {
      IGreeter& answer = seam.Get();
      if (std::shared_ptr<IGreeter> installed = seam.Installed()) {
        EXPECT_EQ(&answer, installed.get()) << step.what << ", read " << read;
      } else {
        EXPECT_EQ(answer.Greet(), "fallback " + std::to_string(step.fallback)) << step.what << ", read " << read;
      }
    }
  }
  // One fallback at the start and one after each of the three resets in the table; a higher count
  // would mean a repeated read made another.
  EXPECT_EQ(sFallbacksMade, 4);
  seam.Reset();
}

TEST(SeamTest, TheRegistryListsEverySeamWithWhatItWaitsForAndTheGlobalResetEmptiesThem) {
  // Calling the accessors also builds the statics, so both seams exist before the registry is
  // read.
  GreeterSeam().Install(std::make_shared<LoudGreeter>());
  DoublerSeam().Install([](int v) { return v; });
  std::vector<rt::SeamBase*> seams = rt::Seams();
  auto find = [&](const std::string& name) {
    auto it = std::find_if(seams.begin(), seams.end(), [&](rt::SeamBase* s) { return name == s->Name(); });
    return it == seams.end() ? nullptr : *it;
  };
  // ASSERT rather than EXPECT, because the lines below dereference what find returns.
  ASSERT_NE(find("IGreeter"), nullptr);
  ASSERT_NE(find("Doubler"), nullptr);
  EXPECT_STREQ(find("IGreeter")->WaitsFor(), "greeting");
  EXPECT_STREQ(find("Doubler")->WaitsFor(), "");

  rt::ResetGlobalState();
  EXPECT_FALSE(GreeterSeam().Has());
  EXPECT_FALSE(DoublerSeam().Has());
}

TEST(SeamTest, EachInstallIsCountedUntilTheResetWhateverItInstalls) {
  rt::Seam<IGreeter>& greeter = GreeterSeam();
  rt::Seam<std::function<int(int)>>& doubler = DoublerSeam();
  rt::ResetGlobalState();
  EXPECT_EQ(greeter.InstallCount(), 0);
  EXPECT_EQ(doubler.InstallCount(), 0);

  greeter.Install(std::make_shared<LoudGreeter>());
  EXPECT_EQ(greeter.InstallCount(), 1);
  // A second install over the first, and an empty one, are installs too: each replaces what the
  // seam answered.
  greeter.Install(std::make_shared<QuietGreeter>());
  greeter.Install(nullptr);
  EXPECT_EQ(greeter.InstallCount(), 3);
  doubler.Install([](int v) { return v; });
  EXPECT_EQ(doubler.InstallCount(), 1);

  rt::SeamBase& asBase = greeter;
  EXPECT_EQ(asBase.InstallCount(), 3);
  rt::ResetGlobalState();
  EXPECT_EQ(greeter.InstallCount(), 0);
  EXPECT_EQ(doubler.InstallCount(), 0);
}

TEST(SeamTest, AnInstalledObjectMadeFromTheFallbackIsToldApart) {
  // Answers one call itself and leaves the other to the fallback's empty body.
  class HalfGreeter final : public QuietGreeter {
   public:
    std::string Greet() override { return "hi"; }
  };
  rt::Seam<IGreeter>& greeter = GreeterSeam();
  rt::Seam<std::function<int(int)>>& doubler = DoublerSeam();
  rt::ResetGlobalState();
  EXPECT_FALSE(greeter.InstalledIsFallback()) << "nothing installed";
  greeter.Get();  // the fallback itself is made, but not installed
  EXPECT_FALSE(greeter.InstalledIsFallback());
  greeter.Install(std::make_shared<LoudGreeter>());
  EXPECT_FALSE(greeter.InstalledIsFallback());
  greeter.Install(std::make_shared<QuietGreeter>());
  EXPECT_TRUE(greeter.InstalledIsFallback());
  // Overriding Greet does not hide where the class comes from: it still derives from QuietGreeter
  // and counts as a fallback.
  greeter.Install(std::make_shared<HalfGreeter>());
  EXPECT_TRUE(greeter.InstalledIsFallback());
  doubler.Install([](int v) { return v; });
  EXPECT_FALSE(doubler.InstalledIsFallback()) << "a value seam has no fallback class";
  rt::ResetGlobalState();
}

TEST(SeamDeathTest, AnInterfaceSeamReadWithoutInstallOrFallbackNamesItself) {
  // IGreeter is abstract, so with no factory there is no empty value to answer with, and Get ends
  // the process with the seam's name. EXPECT_DEATH runs the read in a child process, so the test
  // itself goes on.
  static rt::Seam<IGreeter> bare("BareGreeter");
  EXPECT_DEATH(bare.Get(), "seam BareGreeter was read before anything was installed");
}

}  // namespace
