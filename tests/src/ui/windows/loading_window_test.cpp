// The game's loading window under the common UI's loading screen: the bound progress, tip and
// version texts, the picture rotation, and a picture of the screen.

#include "../../framework_fixture.h"
#include "foundation/task/qm_task_steps.h"
#include "network/messages/login_messages.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/loading/cd_loading.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/windows/qm_ui_window_loading_main.h"
#include "../../windows_pictures.h"

namespace framework_test {
namespace {

using windows_test::At;
using windows_test::Near;

class LoadingWindowTest : public FrameworkTest {
 protected:
  LoadingWindowTest() { CDLoading::ResetForTests(); }
  ~LoadingWindowTest() override {
    QmUIWindowLoadingMain::PendingAfterFullLoad = nullptr;
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    CDLoading::ResetForTests();
  }
  static std::shared_ptr<LoadingImage> Image(int id, int rollingTime, bool app = true) {
    auto image = std::make_shared<LoadingImage>();
    image->id = id;
    image->imageUrl = "http://127.0.0.1:9/loading/" + std::to_string(id) + ".png";
    image->isApp = app;
    image->isResource = !app;
    image->isShow = true;
    image->rollingTime = rollingTime;
    return image;
  }
  // The loading screen up with its window, held by a step of `seconds`.
  QmUIWindowLoadingMain* Up(int32_t option, float seconds = 30) {
    QmUIGlobalCommon* c = Common();
    c->MyCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
    c->MyCamera()->SetBackgroundColor({0, 0, 0, 1});
    c->Loading(QmUIGlobalCommon::eQmSceneType::None, option, {std::make_shared<QmTask_WaitTime>(seconds)});
    auto* w = dynamic_cast<QmUIWindowLoadingMain*>(c->LoadingWindow());
    EXPECT_NE(w, nullptr) << "the common UI makes the game's loading window";
    for (int i = 0; w && i < 600 && c->LoadingStatus() != QmUIGlobalCommon::eLoadingStatus::Doing; ++i) h.Step();
    return w;
  }
  static std::string Text(QmUIWindow* w, const char* path) {
    rt::GameObject* go = w->GetGameObject()->FindChild(path);
    auto* label = go ? go->GetComponent<rt::ui::UILabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
};

TEST_F(LoadingWindowTest, ProgressTipAndVersionReachTheirBoundTextsAndThePictureShowsTheTemplate) {
  QmUIWindowLoadingMain* w = Up(QmUIGlobalCommon::MainLoadingWindow);
  ASSERT_NE(w, nullptr);
  windows_test::Paint(w->GetGameObject());
  QmUIGlobalCommon* c = Common();
  c->SetMainLoadingProgressValue(0.5f, true);
  c->SetResourceLoadingProgressValue(0.5f, true);
  EXPECT_FLOAT_EQ(CDLoading::Get()->CurPercent(), 50);
  EXPECT_FLOAT_EQ(CDLoading::Get()->MaxPercent(), 100);
  CDLoading::Get()->SetTipDesc(std::string("Water the star tree every day"));
  CDLoading::Get()->SetNetworkConnectionType(std::string("wifi"));
  h.Step(2);
  // The screen goes on feeding the bar from its steps; the label follows the context.
  EXPECT_EQ(Text(w, "Bar/Percent"), std::to_string(static_cast<int>(CDLoading::Get()->CurPercent() + 0.5f)) + "%");
  c->SetMainLoadingProgressValue(0.5f, true);
  c->SetResourceLoadingProgressValue(0.5f, true);
  EXPECT_EQ(Text(w, "Tip"), "Water the star tree every day");
  EXPECT_EQ(Text(w, "Network"), "wifi");
  EXPECT_EQ(Text(w, "Version").rfind("Version : ", 0), 0u) << Text(w, "Version");
  // The template's walker is a character handler; without a player's look it shows no body
  // (window_bodies_test.cpp walks the player's body).
  QmObjectHandler* walker = w->GetGameObject()->GetComponentInChildren<QmObjectHandler>(true);
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->CharObj(), nullptr);

  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(Near(At(*pic, -620, 340), 0.96f, 0.86f, 0.7f)) << "background";
  EXPECT_TRUE(Near(At(*pic, -300, 120), 0.86f, 0.7f, 0.52f)) << "picture frame";
  EXPECT_TRUE(Near(At(*pic, -400, -250), 0.36f, 0.72f, 0.34f)) << "the filled half of the bar";
  EXPECT_TRUE(Near(At(*pic, 300, -250), 0.45f, 0.32f, 0.24f)) << "the empty half";
}

TEST_F(LoadingWindowTest, OnePictureStaysTwoRotateAtLeastASecondEachAndOtherKindsShowNone) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<LoadingImage>> images;
    int32_t option;
    // Pictures put up within 5.5 s of the loading's start: the set-up, while the window is
    // still hidden, puts the first up at once; the show starts the rotation.
    int shown;
  };
  const Case cases[] = {
      {"one start-up picture", {Image(1, 0)}, QmUIGlobalCommon::MainLoadingWindow, 2},
      // 0 s counts as 1 s: the show's picture and then one more a second.
      {"two start-up pictures", {Image(1, 0), Image(2, 0)}, QmUIGlobalCommon::MainLoadingWindow, 1 + 6},
      {"two of 2 s", {Image(1, 2), Image(2, 2)}, QmUIGlobalCommon::MainLoadingWindow, 1 + 3},
      {"visit pictures by the random-tip loading", {Image(1, 0, false)},
       QmUIGlobalCommon::MainLoadingWindow | QmUIGlobalCommon::Tip_Random, 2},
      {"start-up pictures do not serve a visit", {Image(1, 0)},
       QmUIGlobalCommon::MainLoadingWindow | QmUIGlobalCommon::Tip_Random, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDLoading::Get()->ImageInfos = c.images;
    QmUIWindowLoadingMain* w = Up(c.option, 6);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->ImageLoader, nullptr);
    h.Step(310);
    EXPECT_EQ(w->ShownImageCount(), c.shown);
    EXPECT_EQ(w->IsLoadingImageCoroutine(), c.shown > 0) << "a single picture keeps the flag: no reload";
    // The screen ends its steps and hides the window; the next case makes it again.
    for (int i = 0; i < 600 && Common()->LoadingStatus() != QmUIGlobalCommon::eLoadingStatus::Complete; ++i) h.Step();
    ASSERT_EQ(Common()->LoadingStatus(), QmUIGlobalCommon::eLoadingStatus::Complete);
    EXPECT_FALSE(w->IsLoadingImageCoroutine()) << "hidden: the rotation stopped";
  }
  // The initial kind shows none.
  CDLoading::Get()->ImageInfos = std::vector<std::shared_ptr<LoadingImage>>{Image(1, 0), Image(2, 0)};
  QmUIWindowLoadingMain* w = Up(QmUIGlobalCommon::MainLoadingWindow);
  ASSERT_NE(w, nullptr);
  w->InitByLoadingScene(0, static_cast<QmUIWindowLoading::eLoadingType>(QmUIWindowLoadingMain::kLoadingTypeMax));
  QmUIWindow::ForceCloseWindow(w);
  QmUIWindow::ForceShowWindow(w);
  const int shown = w->ShownImageCount();
  h.Step(300);
  EXPECT_EQ(w->ShownImageCount(), shown);
}

TEST_F(LoadingWindowTest, TheAfterLoadCallbackRunsOnlyAfterAFullLoad) {
  int runs = 0;
  QmUIWindowLoadingMain::PendingAfterFullLoad = [&] { ++runs; };
  QmUIWindowLoadingMain* w = Up(QmUIGlobalCommon::MainLoadingWindow, 0.5f);
  ASSERT_NE(w, nullptr);
  CDLoading::Get()->SetCurPercent(60);
  QmUIWindow::ForceCloseWindow(w);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(QmUIWindowLoadingMain::PendingAfterFullLoad);
  QmUIWindow::ForceShowWindow(w);
  w->SetProgressValue(1);
  QmUIWindow::ForceCloseWindow(w);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(QmUIWindowLoadingMain::PendingAfterFullLoad);
}

}  // namespace
}  // namespace framework_test
