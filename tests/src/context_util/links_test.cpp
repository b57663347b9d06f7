// UI links to the screens they name, and the quit box.

#include <vector>

#include "context/util/qm_util_links.h"
#include "context/util/qm_util_screens.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "runtime/engine/application.h"
#include "src/context_util/util_support.h"

namespace util_test {
namespace {

// Puts recorders in place of the static screen hooks, so a link's effect can be read back as
// numbers without real screens.
class LinksTest : public UtilTest {
 protected:
  void SetUp() override {
    UtilTest::SetUp();
    QmUtilScreens::Reset();
    // The hooks are static and capture this fixture, so TearDown has to reset them before the
    // fixture is destroyed.
    QmUtilScreens::MsgBox = [this](Ref_MessageBox key, std::vector<rt::FormatArg>,
                                   QmUtilScreens::Answer) { boxes.push_back(key); };
    // Modes and windows go into one list, so the order between the two hooks is kept: FRIENDSADD
    // gives 25 then -15, a mode first, while BOOK gives -17 then 51, a window first.
    QmUtilScreens::BeginMode = [this](int32_t mode) { calls.push_back(mode); };
    QmUtilScreens::OpenLinkScreen = [this](Ref_UiLinkType link) {
      calls.push_back(-static_cast<int32_t>(link));  // windows as negative link numbers
    };
    // Reports every object as placed except the market, which follows the flag at the time of the
    // call.
    QmUtilScreens::IsPlaceByUILinkTypeObject = [this](Ref_UiLinkType link) {
      return link != Ref_UiLinkType::MARKET || marketPlaced;
    };
  }
  void TearDown() override {
    QmUtilScreens::Reset();
    UtilTest::TearDown();
  }
  std::vector<Ref_MessageBox> boxes;
  std::vector<int32_t> calls;
  bool marketPlaced = false;
};

// SHOP, CASHSHOP and NONE reach neither hook, yet the call still returns true; an empty list is
// their expected result.
TEST_F(LinksTest, EachLinkOpensItsScreen) {
  struct Case {
    Ref_UiLinkType link;
    std::vector<int32_t> calls;
  } cases[] = {
      {Ref_UiLinkType::MAILBOX, {41}},      {Ref_UiLinkType::REQUESTBOARD, {17}},
      {Ref_UiLinkType::WARDROBE, {11}},     {Ref_UiLinkType::NPCSHOP, {15}},
      {Ref_UiLinkType::INVENTORY, {-6}},    {Ref_UiLinkType::FRIEND, {25}},
      {Ref_UiLinkType::PROFILE, {-8}},      {Ref_UiLinkType::TIMELINE, {21}},
      {Ref_UiLinkType::ROOMEDIT, {2}},      {Ref_UiLinkType::SCREENSHOT, {31}},
      {Ref_UiLinkType::FRIENDSADD, {25, -15}}, {Ref_UiLinkType::LUCKYBOX, {-16, 44}},
      {Ref_UiLinkType::BOOK, {-17, 51}},    {Ref_UiLinkType::GUILD, {-18}},
      {Ref_UiLinkType::SHOP, {}},           {Ref_UiLinkType::CASHSHOP, {}},
      {Ref_UiLinkType::NONE, {}},
  };
  for (const Case& c : cases) {
    calls.clear();
    EXPECT_TRUE(QmUtil::ShortCutUILink(c.link)) << static_cast<int>(c.link);
    EXPECT_EQ(calls, c.calls) << static_cast<int>(c.link);
  }
  EXPECT_TRUE(boxes.empty());
}

// With no market placed, the link fails with one box and opens nothing. Once it is placed, the
// same link starts mode 22.
TEST_F(LinksTest, AnObjectLinkNeedsItsObjectOnTheHomeField) {
  EXPECT_FALSE(QmUtil::ShortCutUILink(Ref_UiLinkType::MARKET));
  EXPECT_EQ(boxes, (std::vector<Ref_MessageBox>{Ref_MessageBox::Shortcut_Failed_No_Object}));
  EXPECT_TRUE(calls.empty());
  marketPlaced = true;
  EXPECT_TRUE(QmUtil::ShortCutUILink(Ref_UiLinkType::MARKET));
  EXPECT_EQ(calls, (std::vector<int32_t>{22}));
}

TEST_F(LinksTest, TheQuitBoxReportsAndEveryAnswerQuits) {
  auto device = std::make_shared<rt::ManualClock>(rt::DateTime(2020, 1, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped(device);
  QmUtil::ResetCrashState();
  QmCrashLog::Clear();
  QmNeighbourServices::RecordApplicationPlaying(true);
  QmUtil::InitCrashlytics = true;
  device->Advance(rt::TimeSpan::FromSeconds(10));
  rt::Application::Reset();

  std::vector<std::string> args;
  // Kept instead of being called at once, so the test can look at the state between showing the
  // box and answering it.
  QmUtilScreens::Answer answer;
  // Captures the test's locals by reference, so it may only be called while this test body runs.
  QmUtilScreens::MsgBoxFree = [&](Ref_FreeBundleString key, std::vector<rt::FormatArg> a,
                                  QmUtilScreens::Answer reply) {
    EXPECT_EQ(key, Ref_FreeBundleString::GameClientException);
    for (const auto& arg : a) args.push_back(rt::Format("{0}", {arg}));
    answer = std::move(reply);
  };
  QmUtil::ShowQuitBox(QmUtil::eReLoginKind::QmNetGameData_Is_Null);
  EXPECT_EQ(args, (std::vector<std::string>{"6003"}));
  ASSERT_EQ(QmCrashLog::Reports().size(), 1u);
  EXPECT_EQ(QmCrashLog::Reports()[0].name, "QmUtil.ShowReLoginBox");
  EXPECT_EQ(QmCrashLog::Reports()[0].reason, "kind = QmNetGameData_Is_Null");
  ASSERT_TRUE(answer);
  // Showing the box has already filed the report but does not quit; that waits for the answer, and
  // even Cancel brings it about.
  EXPECT_FALSE(rt::Application::IsQuitRequested());
  answer(Type_MessageBoxResult::Cancel);
  EXPECT_TRUE(rt::Application::IsQuitRequested());

  // The quit request, crash state and service settings are global and not covered by the fixture's
  // own TearDown, so they are put back here for the tests that follow.
  rt::Application::Reset();
  QmUtil::ResetCrashState();
  QmCrashLog::Clear();
  QmUtil::InitCrashlytics = false;
  QmNeighbourServices::Reset();
}

}  // namespace
}  // namespace util_test
