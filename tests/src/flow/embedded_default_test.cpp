// The embedded default as a fresh install meets it: the splash root's picture on the first
// frames, the picture, link, word-list and content hosts allowed by the client's settings, the
// blocked-word list downloaded and used, and a login reply that answers for the signed-in player.

#include <cstdlib>

#include "engine_log_capture.h"
#include "context/loading/cd_loading.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "../flow_fixture.h"
#include "foundation/util/qm_open_url_gate.h"
#include "foundation/util/qm_util_friends.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/framework/notice/qm_ui_notices.h"
#include "ui_base/shared/qm_url_image_load_manager.h"

namespace {

using S = eQmGameStatus;

rt::Color32 At(const rt::Texture2D& t, int x, int y) { return t.GetPixel32(640 + x, 360 + y); }

TEST_F(FlowTest, TheFirstFramesShowTheSplashRootWithItsPicture) {
  Begin();
  RunFrames(2);
  QmUIRootSplash* splash = QmUIRootSplash::instance();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(splash->mainPanel);
  EXPECT_TRUE(splash->mainPanel->GetGameObject()->ActiveInHierarchy());
  std::shared_ptr<rt::Texture2D> shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("QM_SPLASH_PNG")) {
    std::string error;
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep, &error)) << error;
  }
  const rt::Color32 sky = At(*shot, -500, 300);
  EXPECT_GT(sky.b, 200) << "the sky";
  EXPECT_LT(sky.r, 160) << "the sky";
  const rt::Color32 hill = At(*shot, 0, -330);
  EXPECT_GT(hill.g, hill.r) << "the hill";
  EXPECT_GT(hill.g, hill.b) << "the hill";
  // The login routine closes it.
  ASSERT_TRUE(RunUntilStatus(S::VersionCheck));
  EXPECT_EQ(QmUIRootSplash::instance(), nullptr);
}

TEST_F(FlowTest, AFreshInstallTakesItsHostsFromItsSettingsAndFiltersWithTheDownloadedWordList) {
  testing_support::EngineLogCapture log;
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  const std::string base = embedded_->PlatformUrl();
  EXPECT_EQ(QmUtil::GateImageUrl("loading_1.png"), base + "/images/loading_1.png");
  EXPECT_TRUE(QmOpenUrlGate::IsAllowed(base + "/guide/index.html"));
  EXPECT_FALSE(QmOpenUrlGate::IsAllowed("https://elsewhere.example/"));
  EXPECT_EQ(QmClientSettings::ContentServerRefusal(embedded_->CdnUrl()), "");

  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  EXPECT_EQ(HttpRequestsFor("/images/banned_words.txt"), 1);
  EXPECT_TRUE(QmNGWordMgr::Get().IsContainNGWord("a BadWord here"));
  EXPECT_FALSE(QmNGWordMgr::Get().IsContainNGWord("a kind word"));

  // The loading reply's picture was fetched ahead for the loading window, through the gate.
  EXPECT_GE(HttpRequestsFor("/images/loading_1.png"), 1);
  ASSERT_NE(CDLoading::Get(), nullptr);
  ASSERT_TRUE(CDLoading::Get()->ImageInfos);
  EXPECT_EQ(CDLoading::Get()->ImageInfos->size(), 1u);
  // The embedded default's picture comes through the picture cache as a loader shows it.
  const std::string url = QmUtil::GateImageUrl("loading_1.png");
  int calls = 0;
  bool loaded = false;
  QmUrlImageLoadManager::Get()->LoadImage(url, [&](QmImageUrlLoadInfo* info) {
    ++calls;
    loaded = info != nullptr;
  });
  ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
  EXPECT_TRUE(loaded);
  std::shared_ptr<rt::Texture2D> picture = QmUrlImageLoadManager::Get()->GetLoadedImage(url);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 160);

  // The login reply answered for the player who signed in.
  for (const auto& line : log.Lines())
    EXPECT_EQ(line.text.find("player id differs"), std::string::npos) << line.text;
  ASSERT_NE(ClientData::MyUser(), nullptr);
  EXPECT_EQ(ClientData::MyUser()->Profile->UserID(),
            std::optional<std::string>(QmNetwork::Get()->UserID()));
  QmUrlImageLoadManager::ResetForTests();
}

}  // namespace
