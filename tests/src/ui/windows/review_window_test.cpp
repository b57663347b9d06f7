// The review, credits and permission windows: stars from the slider, the two links through the
// open-URL gate, the prompt's counter, the NPC beside the question, the credits' version line.

#include "../../framework_fixture.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "platform/ov_json.h"
#include "platform/ov_infodesk.h"
#include "runtime/engine/application.h"
#include "runtime/engine/preferences.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/context_neighbours.h"
#include "ui/windows/qm_ui_window_review.h"
#include "windows_stage.h"
#include "src/ui/slots/counted_bodies.h"

namespace framework_test {
namespace {

// Fixture around state shared by the whole process: saved preferences, the record of opened URLs,
// the gate's host list, the info desk and the window manager. The constructor clears what an
// earlier test could have left, and the destructor clears it again for the next one.
class ReviewWindowTest : public FrameworkTest {
 protected:
  ReviewWindowTest() {
    rt::PlayerPrefs::DeleteAll();
    rt::Application::ClearOpenedURLs();
    // The store address on store.quenmar.example passes as a subdomain of this host, while
    // elsewhere.example is refused.
    QmOpenUrlGate::SetAllowedHosts({"quenmar.example"});
  }
  ~ReviewWindowTest() override {
    OVInfodesk::SetCurrentInfodesk(nullptr);
    QmUIGlobalWindowMgr::Reset();
    QmOpenUrlGate::Reset();
    rt::PlayerPrefs::DeleteAll();
    rt::Application::ClearOpenedURLs();
  }
  // Opens the review window as the game does and waits until it shows. OpenReview also stores 0 as
  // the play count, so a test must read a marker such as REVIEW_RATE_REJECT before it calls Open
  // again.
  QmUIWindowReview* Open() {
    UseModes({Mode(eQmUIMode::Review_Main, {eQmWindowType::Review_main}), Mode(eQmUIMode::Credit, {eQmWindowType::Credit_main})});
    QmUIWindowReview* w = QmUIMode::WindowReview();
    EXPECT_NE(w, nullptr);
    QmUIWindowReview::OpenReview();
    RunBatches();
    h.Step(30);
    EXPECT_TRUE(Shown(eQmWindowType::Review_main));
    return w;
  }
  // An absent preference reads as 0, the same as a stored 0.
  static int Count() { return rt::PlayerPrefs::GetInt(QmUIWindowReview::REVIEW_PREF_NAME, 0); }
};

TEST(ReviewStars, TheSliderGivesHalfAndWholeStars) {
  struct Case {
    float value;
    std::array<float, 5> fill;
  };
  // The expected rows agree with half stars counted as the value times ten, rounded up, and at
  // least one. So 0.25 gives 3 halves, a star and a half, and 0.9 gives 9, which leaves the fifth
  // star half full; 0.91 is already five stars.
  const Case cases[] = {{0.0f, {0.5f, 0, 0, 0, 0}},  {0.1f, {0.5f, 0, 0, 0, 0}}, {0.25f, {1, 0.5f, 0, 0, 0}},
                        {0.5f, {1, 1, 0.5f, 0, 0}},  {0.9f, {1, 1, 1, 1, 0.5f}}, {0.91f, {1, 1, 1, 1, 1}},
                        {1.0f, {1, 1, 1, 1, 1}}};
  for (const Case& c : cases)
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(QmUIWindowReview::StarFill(c.value, i), c.fill[i]) << c.value << " star " << i;
}

TEST_F(ReviewWindowTest, FiveStarsOpenTheStoreFewerTheSupportPageBothThroughTheGate) {
  // Starts from 3 so that the 0 read after opening must have been written by it and is not just
  // the default.
  rt::PlayerPrefs::SetInt(QmUIWindowReview::REVIEW_PREF_NAME, 3);
  QmUIWindowReview* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Count(), 0) << "opening stores 0";
  // 0.9 is four and a half stars, the highest rating that still goes to the support page. The
  // count stays 0, so the prompt may come back later.
  w->starScrollBar->SetValue(0.9f);
  w->OnClickReviewSend();
  RunBatches();
  EXPECT_EQ(rt::Application::OpenedURLs(), std::vector<std::string>{QmUIWindowReview::SupportContactUrl});
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(Shown(eQmWindowType::Review_main));

  // The info desk's address, when it passes the gate.
  OVInfodesk::SetCurrentInfodesk(std::make_shared<OVInfodesk>(
      OVJson::JsonToDictionary(R"({"marketUrl": "https://store.quenmar.example/app/77"})")));
  w = Open();
  w->starScrollBar->SetValue(1);
  w->OnClickReviewSend();
  RunBatches();
  EXPECT_EQ(rt::Application::OpenedURLs().back(), "https://store.quenmar.example/app/77");
  EXPECT_EQ(Count(), QmUIWindowReview::REVIEW_RATE_FINISHED);
  EXPECT_FALSE(QmUIWindowReview::CountPlayStart()) << "rated: the prompt never opens by itself";

  // A server-given address the gate refuses is not opened.
  OVInfodesk::SetCurrentInfodesk(
      std::make_shared<OVInfodesk>(OVJson::JsonToDictionary(R"({"marketUrl": "http://elsewhere.example/x"})")));
  // The record of opened URLs grows through the whole test, so a refused address shows as an
  // unchanged size.
  const size_t opened = rt::Application::OpenedURLs().size();
  w = Open();
  w->starScrollBar->SetValue(1);
  w->OnClickReviewSend();
  RunBatches();
  EXPECT_EQ(rt::Application::OpenedURLs().size(), opened);
}

TEST_F(ReviewWindowTest, NeverStopsTheCountingAndOpeningFromTheMenuStartsItAgain) {
  // The first four play starts must answer false; the call after the loop is the fifth, which asks
  // for the prompt.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(QmUIWindowReview::CountPlayStart(), i > 4) << i;
  EXPECT_TRUE(QmUIWindowReview::CountPlayStart()) << "the fifth play start";
  QmUIWindowReview* w = Open();
  ASSERT_NE(w, nullptr);
  w->OnClickReviewNever();
  RunBatches();
  EXPECT_EQ(Count(), QmUIWindowReview::REVIEW_RATE_REJECT);
  // Ten calls are twice the five that would bring up the prompt, and the stored marker must not
  // move, so a rejection is not counted past.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(QmUIWindowReview::CountPlayStart());
  EXPECT_EQ(Count(), QmUIWindowReview::REVIEW_RATE_REJECT);
  Open();
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(QmUIWindowReview::CountPlayStart());
  EXPECT_EQ(Count(), 1);
}

// On every showing the NPC beside the question is NPC 3 in its happy pose; closing lets it go.
TEST_F(ReviewWindowTest, TheNpcStandsBesideTheQuestionOnEveryShowingAndClosingLetsItGo) {
  auto bodies = std::make_shared<slots_test::CountedBodies>();
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  // Two rounds, because the second showing must create the NPC again after the first closing let
  // it go.
  for (const char* showing : {"first", "again"}) {
    SCOPED_TRACE(showing);
    QmUIWindowReview* w = Open();
    ASSERT_NE(w, nullptr);
    QmObjectHandler* npc = w->ObjectHandler.Get();
    ASSERT_NE(npc, nullptr) << "the window has an NPC view";
    EXPECT_EQ(npc->DisplayType, QmObjectHandler::eDisplay::Npc);
    EXPECT_EQ(npc->DisplayNpcID, 3);
    QmObjectChar* body = npc->CharObj();
    ASSERT_NE(body, nullptr) << "the NPC shows";
    EXPECT_EQ(bodies->ids.back(), 3);
    EXPECT_EQ(bodies->kinds.back(), eQmCharKind::Npc);
    EXPECT_EQ(body->StartAniState, "happy01");
    w->OnClickReviewLater();
    RunBatches();
    h.Step(30);
    EXPECT_FALSE(Shown(eQmWindowType::Review_main));
    QmObjectHandler::DespawnProcess();  // the game's sweep of views gone inactive, once a frame
    EXPECT_EQ(npc->DisplayNpcID, 0) << "let go on closing";
    EXPECT_EQ(npc->CharObj(), nullptr);
  }
  // One body handed back for each of the two showings, so none is left behind and none is returned
  // twice.
  EXPECT_EQ(bodies->returned, 2);
}

TEST_F(ReviewWindowTest, TheCreditsShowTheDataVersionAndThePermissionPopupClosesOnOk) {
  // Stands in for the data version that would come from loaded game data; the window puts its own
  // "DataVersion : S" in front.
  UICreditsDataVersionSeam().Install(std::function<std::string()>([] { return std::string("2026.12"); }));
  UseModes({Mode(eQmUIMode::Credit, {eQmWindowType::Credit_main})});
  QmUIWindowCredits* credits = QmUIMode::Windowredit();
  ASSERT_NE(credits, nullptr);
  QmUIMode::Begin(eQmUIMode::Credit, 0);
  RunBatches();
  h.Step(10);
  EXPECT_EQ(credits->Text_DataVersion->text(), "DataVersion : S2026.12") << "no version row without game data";

  Common()->ShowPermissionWindow(true);
  h.Step(30);
  ASSERT_TRUE(Common()->IsShowPermissionWindow());
  // The permission window is held as a more general type. The cast gives null for another window
  // class, and the assertion then stops the test before the button handler is called.
  auto* popup = dynamic_cast<QmUIWindowPermissionPopup*>(Common()->PermissionWindow.mWindow.Get());
  ASSERT_NE(popup, nullptr);
  popup->OnButton_Ok();
  h.Step(30);
  EXPECT_FALSE(Common()->IsShowPermissionWindow());
}

}  // namespace
}  // namespace framework_test
