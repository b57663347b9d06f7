// UI links to the screens they name, and the quit box.

#include <vector>

#include "context/field/qm_field_world.h"
#include "context/util/qm_util_links.h"
#include "context/quest/qm_ui_link.h"
#include "context/quest/cd_tutorial.h"
#include "context/shop/cd_lucky_box.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "runtime/engine/application.h"
#include "src/util_support.h"

namespace util_test {
namespace {

// The home field's placed objects of a link (the market's only while placed).
struct LinkScreens : QmNoFieldWorld {
  bool marketPlaced = false;
  // Every link except MARKET counts as placed, so MARKET is the one link a test can make fail for
  // want of an object.
  bool IsPlaceByUILinkTypeObject(Ref_UiLinkType link) const override {
    return link != Ref_UiLinkType::MARKET || marketPlaced;
  }
};

class LinksTest : public UtilTest {
 protected:
  void SetUp() override {
    UtilTest::SetUp();
    // The recorder keeps a reference to the fixture's list, not a copy, so a test can clear and
    // read calls directly.
    screen = std::make_shared<ModeRecorder>(calls);
    UiPresenterSeam().Install(screen);
    FieldWorldSeam().Install(links_);
  }
  void TearDown() override {
    FieldWorldSeam().Reset();
    QmUiServices::Reset();
    UtilTest::TearDown();
  }
  // Modes begun go into the same call list as the windows shown (as negative window types).
  struct ModeRecorder : RecordingPresenter {
    // The sign keeps windows apart from modes in one ordered list: FRIENDSADD must give mode 25
    // first, then minus Friends_Add. The caller gets no component back.
    rt::Component* GetWindow(eQmWindowType type) override {
      calls_.push_back(-static_cast<int32_t>(type));
      return nullptr;
    }
    explicit ModeRecorder(std::vector<int32_t>& calls) : calls_(calls) {}
    bool UIModeBegin(eQmUIMode mode, int32_t option) override {
      calls_.push_back(static_cast<int32_t>(mode));
      EXPECT_EQ(option, 2);  // with the window task
      return true;
    }
    std::vector<int32_t>& calls_;
  };
  std::vector<int32_t> calls;
  std::shared_ptr<ModeRecorder> screen;
  std::shared_ptr<LinkScreens> links_ = std::make_shared<LinkScreens>();
  // Bound to the flag inside the object that FieldWorldSeam also holds, so setting it changes the
  // field's answer at once. It must stay declared after links_, which its initialiser
  // dereferences.
  bool& marketPlaced = links_->marketPlaced;
};

int32_t W(eQmWindowType type) { return static_cast<int32_t>(type); }

TEST_F(LinksTest, EachLinkOpensItsScreen) {
  // The calls member is the expected list; the fixture's calls holds what was recorded.
  struct Case {
    Ref_UiLinkType link;
    std::vector<int32_t> calls;
  } cases[] = {
      {Ref_UiLinkType::MAILBOX, {41}},      {Ref_UiLinkType::REQUESTBOARD, {17}},
      {Ref_UiLinkType::WARDROBE, {11}},     {Ref_UiLinkType::NPCSHOP, {15}},
      {Ref_UiLinkType::INVENTORY, {-W(eQmWindowType::Inventory_main)}}, {Ref_UiLinkType::FRIEND, {25}},
      {Ref_UiLinkType::PROFILE, {-W(eQmWindowType::Profile_Main)}}, {Ref_UiLinkType::TIMELINE, {21}},
      {Ref_UiLinkType::ROOMEDIT, {2}},      {Ref_UiLinkType::SCREENSHOT, {31}},
      {Ref_UiLinkType::FRIENDSADD, {25, -W(eQmWindowType::Friends_Add)}}, {Ref_UiLinkType::LUCKYBOX, {44}},
      {Ref_UiLinkType::BOOK, {51}},         {Ref_UiLinkType::GUILD, {-W(eQmWindowType::Guild_Join)}},
      {Ref_UiLinkType::SHOP, {}},           {Ref_UiLinkType::CASHSHOP, {}},
      {Ref_UiLinkType::NONE, {}},
  };
  for (const Case& c : cases) {
    // The list grows with each link, so without this a row would also see the calls of the rows
    // before it.
    calls.clear();
    EXPECT_TRUE(QmUtil::ShortCutUILink(c.link)) << static_cast<int>(c.link);
    EXPECT_EQ(calls, c.calls) << static_cast<int>(c.link);
  }
  // Boxes are not cleared in the loop, so this one check covers every row, including SHOP,
  // CASHSHOP and NONE, which succeed without opening anything.
  EXPECT_TRUE(screen->boxes.empty());
}

// The lucky box link picks the main box group before its mode begins (without it the list
// would show no box); the guide book's marks the book as opened by its button.
TEST_F(LinksTest, TheLuckyBoxAndBookLinksSetWhatTheirModesRead) {
  CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = 0;
  CDGuidebookMain::Get()->OpenByButton = false;
  // A link to another screen comes first, to show that it leaves both values alone.
  EXPECT_TRUE(QmUtil::ShortCutUILink(Ref_UiLinkType::INVENTORY));
  EXPECT_EQ(CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup, 0);
  EXPECT_FALSE(CDGuidebookMain::Get()->OpenByButton);
  EXPECT_TRUE(QmUtil::ShortCutUILink(Ref_UiLinkType::LUCKYBOX));
  EXPECT_EQ(CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup, CDLuckyBoxInfo::LuckyBoxGroup_Dovrel);
  EXPECT_TRUE(QmUtil::ShortCutUILink(Ref_UiLinkType::BOOK));
  EXPECT_TRUE(CDGuidebookMain::Get()->OpenByButton);
}

TEST_F(LinksTest, AnObjectLinkNeedsItsObjectOnTheHomeField) {
  // With the market not placed, the link returns false, shows one box and begins no mode.
  EXPECT_FALSE(QmUtil::ShortCutUILink(Ref_UiLinkType::MARKET));
  EXPECT_EQ(screen->BoxIds(),
            (std::vector<int32_t>{static_cast<int32_t>(Ref_MessageBox::Shortcut_Failed_No_Object)}));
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
  // Clears the quit request, so the check before the box is closed starts from a known state.
  rt::Application::Reset();

  QmUtil::ShowQuitBox(QmUtil::eReLoginKind::QmNetGameData_Is_Null);
  // Stops the test when no box was shown, since the next line indexes the first one.
  ASSERT_EQ(screen->boxes.size(), 1u);
  const QmMsgBox& box = *screen->boxes[0];
  EXPECT_EQ(box.Spec().source, QmMsgBoxSource::FreeBundleString);
  EXPECT_EQ(box.Spec().textId, static_cast<int32_t>(Ref_FreeBundleString::GameClientException));
  EXPECT_EQ(box.Spec().inserts, (std::vector<std::string>{"6003"}));
  ASSERT_EQ(QmCrashLog::Reports().size(), 1u);
  EXPECT_EQ(QmCrashLog::Reports()[0].name, "QmUtil.ShowReLoginBox");
  EXPECT_EQ(QmCrashLog::Reports()[0].reason, "kind = QmNetGameData_Is_Null");
  EXPECT_FALSE(rt::Application::IsQuitRequested());
  // Showing the box does not quit by itself; closing it does, even with Cancel.
  screen->boxes[0]->Close(QmMsgBoxAnswer::Cancel);
  EXPECT_TRUE(rt::Application::IsQuitRequested());

  // This state is static and outlives the fixture, so it is put back for the tests that follow.
  rt::Application::Reset();
  QmUtil::ResetCrashState();
  QmCrashLog::Clear();
  QmUtil::InitCrashlytics = false;
  QmNeighbourServices::Reset();
}

}  // namespace
}  // namespace util_test
