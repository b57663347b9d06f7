// A tutorial talk line in the comment window with the touch indicator over the place to tap,
// both from the steps, and the drag guide's hand, drawn by the software renderer with the sample
// atlas. QM_TUTORIAL_COMMENT_PNG and QM_DRAG_GUIDE_PNG name files to keep the pictures in.

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>

#include "../framework_fixture.h"
#include "../windows_pictures.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "foundation/task/qm_task_utils.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ui_string.h"
#include "offline/qm_local_tutorial_messages.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "ui/windows/quest/qm_ui_window_tutorial_comment.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_manager.h"

namespace framework_test {
namespace {

class TutorialGuidesPictureTest : public FrameworkTest {
 protected:
  TutorialGuidesPictureTest() {
    EXPECT_TRUE(UseSampleBundleFiles());
    ClientData::SetCurrent(std::make_shared<ClientData>());
  }
  ~TutorialGuidesPictureTest() override {
    QmTutorialManager::Reset();
    QmUIGlobalWindowMgr::Reset();
    ClientData::SetCurrent(nullptr);
    ForgetBuildInfo();
  }
};

TEST_F(TutorialGuidesPictureTest, ACommentLineAndTheTouchIndicatorOverItsTarget) {
  rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
  QmTutorialManager* m = root->AddComponent<QmTutorialManager>();
  m->stringKeyList = {1};
  m->TutorialStrings = {{1, "Tap the chair to move it."}};

  auto talk = std::dynamic_pointer_cast<QmTask_TutorialStep>(QmTaskUtils::TutorialTaskClassNameDic()
                                                                  .find("QmTask_TutorialStep_Talk")
                                                                  ->second.Make(R"({"TalkType": 1, "offset_Y": -200})"));
  ASSERT_NE(talk, nullptr);
  m->StartRoutine(talk->_DoTask(nullptr));
  RunBatches();
  h.Step(10);
  ASSERT_TRUE(Shown(eQmWindowType::Popup_NPC_Comment));
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.45f, 0.62f, 0.4f, 1});
  windows_test::Paint(QmUIWindowTutorialComment::Get()->GetGameObject());

  rt::GameObject* arrow = m->ShowArrow({0, 0, 0}, "chair", TArrowType::TAP);
  ASSERT_NE(arrow, nullptr) << rt::TemplateData::LastError();
  arrow->GetTransform()->SetLocalPosition({180, 120, 0});
  h.Step(20);

  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  windows_test::KeepPicture("QM_TUTORIAL_COMMENT_PNG");
  const rt::Color32 background = windows_test::At(*pic, -600, 330);
  EXPECT_TRUE(windows_test::Near(background, 0.45f, 0.62f, 0.4f)) << "the corner is the home's ground";
  const auto differs = [&](int x, int y) {
    const rt::Color32 p = windows_test::At(*pic, x, y);
    return p.r != background.r || p.g != background.g || p.b != background.b;
  };
  EXPECT_TRUE(differs(180, 120)) << "the touch indicator over its target";
  int comment = 0;
  for (int x = -300; x <= 300; x += 20)
    if (differs(x, -200)) ++comment;
  EXPECT_GT(comment, 10) << "the comment window across the lower screen";
}

// The comment window's line is printed inside its frame at the template's font size: a label
// left at the default size shrank the sample's first line to a narrow column in the middle.
TEST_F(TutorialGuidesPictureTest, ACommentLineFillsTheFrameAtItsFontSize) {
  struct Line {
    const char* text;
    bool fullSize;  // short enough to need no shrinking
  };
  const Line lines[] = {
      {"Welcome home! Tap the Bag to see what you have.", true},
      {"\u304a\u304b\u3048\u308a\uff01\u30d0\u30c3\u30b0\u3092\u30bf\u30c3\u30d7\u3057\u3066\u307f\u3088"
       "\u3046\u3002",
       true},
      {"Now tap it.", true},
      {"The chair goes by the window, the table in the middle of the room, and the lamp next to "
       "the bed, so that everyone who visits can sit down and talk for a while.",
       false},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.text);
    QmUIWindowTutorialComment::ShowComment(3, -200, line.text);
    RunBatches();
    h.Step(5);
    QmUIWindowTutorialComment* w = QmUIWindowTutorialComment::Get();
    ASSERT_NE(w, nullptr);
    rt::GameObject* frame = w->GetGameObject()->FindChild("Bg")->FindChild("Frame");
    ASSERT_NE(frame, nullptr);
    const rt::ui::UIWidget* box = frame->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(box, nullptr);
    rt::ui::UILabel* label = w->Label_Comment.Get();
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->text(), line.text);
    const rt::Vector2 printed = label->printedSize();
    EXPECT_TRUE(label->fitsAll());
    EXPECT_LE(printed.x, box->width()) << "the line stays inside the frame";
    EXPECT_LE(printed.y, box->height());
    if (line.fullSize) {
      EXPECT_EQ(label->finalFontSize(), label->fontSize()) << "a short line is not shrunk";
      EXPECT_LE(label->lineCount(), 2);
    } else {
      EXPECT_GE(label->finalFontSize(), label->fontSize() * 3 / 4) << "a long line still reads";
    }
  }
}

// The drag guide from its template with the sample atlas: a pointing hand whose fingertip is on
// the path's first point, with the sparkle of its moving under it, not a filled square.
TEST_F(TutorialGuidesPictureTest, TheDragGuideIsAHandPointingAtItsPath) {
  Mgr();  // the UI and its camera
  rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
  QmTutorialManager* m = root->AddComponent<QmTutorialManager>();
  rt::Camera* camera = BackdropCamera();
  camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.45f, 0.62f, 0.4f, 1});
  // Virtual points (0, 0 the screen's centre, y up) in the UI camera's world.
  const auto world = [camera](float x, float y) {
    return camera->ViewportToWorldPoint({0.5f + x / 1280.0f, 0.5f + y / 720.0f, 0});
  };
  m->ShowDragGuide({world(100, 50), world(300, 50)}, 1, 0, 10.0f);
  ASSERT_NE(m->DragIndicator.Get(), nullptr) << rt::TemplateData::LastError();
  h.Step(1);

  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  windows_test::KeepPicture("QM_DRAG_GUIDE_PNG");
  const auto ground = [&](int x, int y) { return windows_test::Near(windows_test::At(*pic, x, y), 0.45f, 0.62f, 0.4f); };
  // The guide has moved 2 of its 200 points by now: its tip is within a few points of (100, 50).
  EXPECT_FALSE(ground(101, 47)) << "the fingertip on the point";
  EXPECT_TRUE(ground(101, 50 + 26)) << "nothing of the hand above its tip";
  EXPECT_TRUE(ground(101 - 26, 50 - 26)) << "nor left of its palm: no square";
  int skin = 0;
  for (int y = 50 - 50; y <= 50; ++y)
    for (int x = 100 - 20; x <= 100 + 40; ++x) {
      const rt::Color32 p = windows_test::At(*pic, x, y);
      skin += std::abs(p.r - 255) < 8 && std::abs(p.g - 232) < 8 && std::abs(p.b - 205) < 8;
    }
  EXPECT_GT(skin, 200) << "the hand below and right of its tip";
}

// The local reward's answer (the same bundle fixture): the wallet from its profile record, and
// the reward window only when the step asked for it.
TEST_F(TutorialGuidesPictureTest, ALocalRewardAnswerSetsTheWalletAndShowsTheRewardWhenAsked) {
  gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_ItemData::TableInfo()),
                               DBC_CreateTableSql(DBC_UIString::TableInfo()),
                               "INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack) VALUES (40, 0, 0, 99);"});
  UseModes({Mode(eQmUIMode::Room, {})});
  rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
  QmTutorialManager* m = root->AddComponent<QmTutorialManager>();
  RES_Tutorial_RequestItem res;
  res.Reward_Gold = 30;
  res.Reward_Items = {{40, 2}};
  res.Profile = std::make_shared<QmDBProfile>();
  res.Profile->Gold = 530;
  res.Inventory = std::make_shared<QmDBInventory>();

  EXPECT_TRUE(m->OnResRewardItem(110, res)) << "a refusal is only logged";
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 0);
  m->ShowResultPopup = false;
  EXPECT_TRUE(m->OnResRewardItem(200, res));
  RunBatches();
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 530);
  EXPECT_FALSE(Shown(eQmWindowType::Tutorial_Result)) << "no popup asked";
  m->ShowResultPopup = true;
  EXPECT_TRUE(m->OnResRewardItem(200, res));
  RunBatches();
  h.Step(5);
  EXPECT_TRUE(Shown(eQmWindowType::Tutorial_Result));
}

}  // namespace
}  // namespace framework_test
