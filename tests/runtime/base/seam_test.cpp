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

class QuietGreeter : public IGreeter, public rt::SeamFallback {
 public:
  std::string Greet() override { return "(nobody here)"; }
};

class LoudGreeter : public IGreeter {
 public:
  std::string Greet() override { return "hello"; }
};

rt::Seam<IGreeter>& GreeterSeam() {
  static rt::Seam<IGreeter> seam("IGreeter", "greeting", [] { return std::shared_ptr<IGreeter>(std::make_shared<QuietGreeter>()); });
  return seam;
}

rt::Seam<std::function<int(int)>>& DoublerSeam() {
  static rt::Seam<std::function<int(int)>> seam("Doubler");
  return seam;
}

TEST(SeamTest, AnEmptySeamAnswersItsFallbackUntilInstalledAndAfterReset) {
  rt::Seam<IGreeter>& seam = GreeterSeam();
  seam.Reset();
  EXPECT_FALSE(seam.Has());
  EXPECT_EQ(seam.Get().Greet(), "(nobody here)");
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
  EXPECT_FALSE(static_cast<bool>(seam.Get()));
  seam.Install([](int v) { return v * 2; });
  ASSERT_TRUE(seam.Has());
  EXPECT_EQ(seam.Get()(21), 42);
  seam.Reset();
}

TEST(SeamTest, TheRegistryListsEverySeamWithWhatItWaitsForAndTheGlobalResetEmptiesThem) {
  GreeterSeam().Install(std::make_shared<LoudGreeter>());
  DoublerSeam().Install([](int v) { return v; });
  std::vector<rt::SeamBase*> seams = rt::Seams();
  auto find = [&](const std::string& name) {
    auto it = std::find_if(seams.begin(), seams.end(), [&](rt::SeamBase* s) { return name == s->Name(); });
    return it == seams.end() ? nullptr : *it;
  };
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
  greeter.Install(std::make_shared<HalfGreeter>());
  EXPECT_TRUE(greeter.InstalledIsFallback());
  doubler.Install([](int v) { return v; });
  EXPECT_FALSE(doubler.InstalledIsFallback()) << "a value seam has no fallback class";
  rt::ResetGlobalState();
}

TEST(SeamDeathTest, AnInterfaceSeamReadWithoutInstallOrFallbackNamesItself) {
  static rt::Seam<IGreeter> bare("BareGreeter");
  EXPECT_DEATH(bare.Get(), "seam BareGreeter was read before anything was installed");
}

}  // namespace
