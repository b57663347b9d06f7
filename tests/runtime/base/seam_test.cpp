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

class QuietGreeter : public IGreeter {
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

TEST(SeamDeathTest, AnInterfaceSeamReadWithoutInstallOrFallbackNamesItself) {
  static rt::Seam<IGreeter> bare("BareGreeter");
  EXPECT_DEATH(bare.Get(), "seam BareGreeter was read before anything was installed");
}

}  // namespace
