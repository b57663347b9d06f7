// The client's composition: after QmWireClient each seam was installed at most once, by an
// object that answers every call itself (not one made from the seam's fallback). The seams that
// still break this are listed below by name, one line each; a listed seam that no longer breaks
// it fails the test too, so the lists only shrink.

#include "flow/wiring/qm_client_wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "context/field/qm_field_world.h"
#include "fresh_engine_test.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/seam.h"

namespace {

// Seams installed more than once, each install laid over the one before: none. Every seam is
// installed once, by one object; the probe below shows a second install is caught.
const std::set<std::string>& StackedSeams() {
  static const std::set<std::string> names;
  return names;
}

// Seams whose installed object is made from the seam's fallback, so some calls reach its empty
// bodies, with the calls and why. Only fallbacks marked rt::SeamFallback are seen.
const std::set<std::string>& PartlyFallbackSeams() {
  static const std::set<std::string> names = {
      // The walk-to-upgrade tap: nothing in the client adds that balloon kind (the crafting
      // balloon's states show an upgrade instead).
      "IQmFieldBalloonFeatures",
      // The local mode's draw result.
      "IQmLuckyBoxManager",
      // The login-bonus result and the button's object id: no tutorial step asks them yet.
      "IQmUITutorial",
  };
  return names;
}

std::vector<std::string> Offenders(bool (*offends)(const rt::SeamBase&), const std::set<std::string>& known) {
  std::vector<std::string> found;
  for (rt::SeamBase* seam : rt::Seams())
    if (offends(*seam) && !known.count(seam->Name())) found.emplace_back(seam->Name());
  return found;
}

// Listed names that no longer offend (or name no seam): to be taken off the list.
std::vector<std::string> Stale(bool (*offends)(const rt::SeamBase&), const std::set<std::string>& known) {
  std::set<std::string> offending;
  for (rt::SeamBase* seam : rt::Seams())
    if (offends(*seam)) offending.insert(seam->Name());
  std::vector<std::string> stale;
  for (const std::string& name : known)
    if (!offending.count(name)) stale.push_back(name);
  return stale;
}

bool Stacked(const rt::SeamBase& seam) { return seam.InstallCount() > 1; }
bool PartlyFallback(const rt::SeamBase& seam) { return seam.InstalledIsFallback(); }

// The wiring runs in a running engine, as in the app.
using SeamInstallsTest = testing_support::FreshEngineTest;

TEST_F(SeamInstallsTest, EachSeamIsInstalledOnceByAnObjectThatAnswersEveryCall) {
  for (QmClientScreen screen : {QmClientScreen::Window, QmClientScreen::Headless}) {
    SCOPED_TRACE(screen == QmClientScreen::Window ? "window" : "headless");
    rt::ResetGlobalState();
    QmWireClient(screen);
    EXPECT_EQ(Offenders(&Stacked, StackedSeams()), std::vector<std::string>{}) << "installed more than once";
    EXPECT_EQ(Stale(&Stacked, StackedSeams()), std::vector<std::string>{}) << "listed, but installed once";
    EXPECT_EQ(Offenders(&PartlyFallback, PartlyFallbackSeams()), std::vector<std::string>{})
        << "installed object made from the fallback";
    EXPECT_EQ(Stale(&PartlyFallback, PartlyFallbackSeams()), std::vector<std::string>{})
        << "listed, but answers every call";
  }
}

// The field world's empty answers (a marked fallback), standing for any partial answer.
struct FallbackFieldWorld final : QmNoFieldWorld {};

// The checks can fail: a second install, or an install made from the fallback, is reported by
// the seam's name until it is listed, and a listed seam installed once is reported as stale. The
// probe is a seam of the client, so the check's registry stays the client's.
TEST_F(SeamInstallsTest, ASecondInstallOrAFallbackInstallIsReportedUnlessListed) {
  QmWireClient(QmClientScreen::Headless);
  ASSERT_EQ(FieldWorldSeam().InstallCount(), 1);
  EXPECT_EQ(Offenders(&Stacked, StackedSeams()), std::vector<std::string>{});
  FieldWorldSeam().Install(std::make_shared<FallbackFieldWorld>());
  std::set<std::string> withProbe = StackedSeams();
  EXPECT_EQ(Offenders(&Stacked, withProbe), std::vector<std::string>{"FieldWorldSeam"});
  EXPECT_EQ(Offenders(&PartlyFallback, PartlyFallbackSeams()), std::vector<std::string>{"FieldWorldSeam"});
  withProbe.insert("FieldWorldSeam");
  EXPECT_EQ(Offenders(&Stacked, withProbe), std::vector<std::string>{});

  rt::ResetGlobalState();
  QmWireClient(QmClientScreen::Headless);
  EXPECT_EQ(Stale(&Stacked, withProbe), std::vector<std::string>{"FieldWorldSeam"});
  EXPECT_EQ(Offenders(&PartlyFallback, PartlyFallbackSeams()), std::vector<std::string>{});
}

}  // namespace
