// The NPC talk window asking a question with five answers over its countdown, drawn by the
// software renderer with the sample atlas. QM_NPC_TALK_PNG names a file to keep the picture in.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "build_paths.h"
#include "sample_ui_atlas.h"
#include "engine_harness.h"
#include "field_ai/qm_npc_ai_data.h"
#include "field_ai/qm_ui_window_npc_talk.h"
#include "gamedata/framework/qm_language.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_button.h"
#include "../ui_camera_support.h"

namespace {

using Quenmar::GameData::QmLanguage;

// Builds the real talk window from its template under a UI root and camera, has it ask a question,
// and checks the pixels of the captured screen. The resolution, camera and language are set before
// the window exists, and the atlas is handed to its sprites before the first frame is drawn. The
// picture is not compared with a stored one; the test only asks that enough of the middle differs
// from the background. The language, screen, camera and log settings are shared by the whole
// process, so they are put back at the end.
TEST(NpcTalkPicture, AQuestionWithFiveAnswersOverItsCountdown) {
  testing_support::EngineHarness h;
  rt::Debug::SetEcho(false);
  rt::Screen::SetResolution(1280, 720);
  rt::ui::UICamera::ResetAll();
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Eng;
  rt::GameObject* root = rt::GameObject::Create("UI Root");
  root->AddComponent<rt::ui::UIRoot>()->UpdateScale();
  test_support::MakeUiCamera(rt::Color{0.2f, 0.3f, 0.2f, 1});

  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const std::shared_ptr<rt::ui::UIAtlas>& atlas = sample.atlas;
  std::string error;
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/Popup_NPC_Talk.template");
  auto data = rt::TemplateData::Compile("Popup_NPC_Talk.template", text ? *text : "", nullptr, &error);
  ASSERT_TRUE(data) << error;
  rt::GameObject* go = data->Instantiate(root);
  ASSERT_NE(go, nullptr);
  // Passing true takes in inactive sprites as well, so parts hidden at first also have the atlas
  // when the window shows them.
  for (rt::ui::UISprite* sprite : go->GetComponentsInChildren<rt::ui::UISprite>(true)) sprite->SetAtlas(atlas.get());
  auto* window = go->GetComponent<QmUIWindowNPCTalk>();
  ASSERT_NE(window, nullptr);
  // One frame lets the new components start before the window is used.
  h.Step();

  auto step = std::make_shared<QmNPCAIData>(1002);
  // The English fields are filled because the current language is English.
  step->Talk_AskText_Eng = "Would you like some tea?";
  step->Talk_ReplyTextList_Eng = {"Yes, please", "Maybe later", "Green tea?", "No, thanks", "Tell me more"};
  step->Talk_Reply_AI_Id_List = {1011, 1012, 1013, 1014, 1015};
  // The answer time is set to six seconds so that the countdown is still running when the picture
  // is taken.
  step->Talk_RestTime = 6;
  window->TalkAsk("Mina", step, {0, 0, 0});
  h.Step(90);  // the show tween ends and the countdown runs a little
  ASSERT_TRUE(window->IsShowWindow());
  // Five replies were given, so no answer button may stay hidden.
  for (const auto& button : window->Btn_Answer) EXPECT_TRUE(button->GetGameObject()->ActiveInHierarchy());

  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  // The picture is written only when the variable is set, so an ordinary run leaves no file
  // behind.
  if (const char* keep = std::getenv("QM_NPC_TALK_PNG")) {
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep, &error)) << error;
  }
  // The window covers the middle of the screen in its own colours; the corner stays background.
  const rt::Color32 corner = shot->GetPixel32(4, 4);
  // The camera clears to a red of 0.2, which is 51 out of 255, so a corner below 80 is still plain
  // background.
  EXPECT_LT(corner.r, 80);
  int differing = 0;
  // Sampling every 20 pixels gives 16 rows of 30 points, 480 in all, and more than 200 of them
  // must differ from the corner. That leaves room for areas of the window that let the background
  // through.
  for (int y = 200; y < 520; y += 20)
    for (int x = 340; x < 940; x += 20) {
      const rt::Color32 p = shot->GetPixel32(x, y);
      if (p.r != corner.r || p.g != corner.g || p.b != corner.b) ++differing;
    }
  EXPECT_GT(differing, 200) << "the window is drawn over the middle";
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
  rt::ui::UICamera::ResetAll();
  rt::Screen::Reset();
  rt::Debug::SetEcho(true);
}

}  // namespace
