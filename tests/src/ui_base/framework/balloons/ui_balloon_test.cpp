/*
 * Drives speech balloons from the real template files through a dialog manager and its pool, and
 * checks depth, timing, wrapping, taps, layers and reuse. The fixture compiles the template into a
 * prefab, hands it to the manager, and the tests spawn balloons from it. Most results appear after
 * the harness has stepped some frames, so a test changes a balloon, steps, then reads its state.
 * The option store, the selected UI object and the balloon panel seam are shared statics, so the
 * tests and the fixture put them back when they finish. The last test replaces the field's panel
 * with a recording one and lets a scripted talker speak to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_paths.h"
#include "context/option/cd_game_option.h"
#include "engine_harness.h"
#include "field/camera/qm_input_manager.h"
#include "foundation/util/qm_game_layers.h"
#include "runtime/engine/layers.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"

namespace balloon_test {
namespace {

using Kind = QmUIWindowBalloonDialog::ePrefabKind;
using Status = QmUIWindowBalloonDialog::eDialogStatus;

// Holds one manager with a pool and a single template kind. Dialog_02 stays unset here; a test
// that needs that kind loads it itself, and the reuse test relies on its absence.
class BalloonTest : public ::testing::Test {
 protected:
  BalloonTest() {
    rt::Screen::SetResolution(1280, 720);
    QmLocalOptionStore::ResetForTests();
    templates = rt::GameObject::Create("Templates");
    // Prefabs are instantiated under this inactive parent, so they are inactive in the hierarchy
    // and do not act as balloons themselves.
    templates->SetActive(false);
    prefab = Load("UI_Dialog_01.template");

    rt::GameObject* go = rt::GameObject::Create("UI_Dialog");
    pool = go->AddComponent<rt::SpawnPool>();
    mgr = go->AddComponent<QmUIGlobalDialogMgr>();
    mgr->DialogPool = pool;
    mgr->Dialog_01 = prefab;
  }
  // A missing file is compiled as empty text, and a failed compile is reported with the template's
  // name and error. The expectation does not stop the test, so the caller gets null and has to
  // check it.
  rt::GameObject* Load(const std::string& name) {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + name);
    std::string error;
    auto data = rt::TemplateData::Compile(name, text ? *text : "", nullptr, &error);
    EXPECT_TRUE(data) << name << ": " << error;
    return data ? data->Instantiate(templates) : nullptr;
  }
  ~BalloonTest() override {
    // The manager is reached through static state, so it is reset here for the next test. This
    // body runs before the members are destroyed, while the harness still exists.
    QmUIGlobalDialogMgr::Reset();
    QmLocalOptionStore::ResetForTests();
    rt::Screen::Reset();
  }
  // Places the balloon after spawning it; the depth sort picks the position up on the next step. A
  // failed spawn is recorded and returned as null, so callers that go on to use the balloon assert
  // first.
  QmUIWindowBalloonDialog* At(float x, float y) {
    QmUIWindowBalloonDialog* b = mgr->Spawn_Dialog(Kind::Dialog01);
    EXPECT_NE(b, nullptr);
    if (b) b->GetTransform()->SetPosition({x, y, 0});
    return b;
  }
  // Reads the depths in PanelList order, so comparing the result checks the order of the panels
  // within a balloon as well as their numbers.
  static std::vector<int> Depths(QmUIWindowBalloonDialog* b) {
    std::vector<int> out;
    for (rt::ui::UIPanel* p : b->PanelList) out.push_back(p->depth());
    return out;
  }
  std::string Text(QmUIWindowBalloonDialog* b) { return b->Label_Dialog->text(); }

  // Declared first, so the engine is up before the constructor body creates objects and is torn
  // down after the destructor body. The raw pointers below own nothing.
  testing_support::EngineHarness h;
  rt::GameObject* templates = nullptr;
  rt::GameObject* prefab = nullptr;
  rt::SpawnPool* pool = nullptr;
  QmUIGlobalDialogMgr* mgr = nullptr;
};

TEST_F(BalloonTest, LowerBalloonsGetHigherDepthsAndEachKeepsItsPanelsInOrder) {
  ASSERT_NE(prefab, nullptr);
  QmUIWindowBalloonDialog* high = At(0, 5);
  QmUIWindowBalloonDialog* low = At(0, 1);
  QmUIWindowBalloonDialog* mid = At(0, 3);
  QmUIWindowBalloonDialog* midLeft = At(-2, 3);
  // The sort goes by falling y, then rising x, and hands out two depths per balloon from 100. For
  // y 5, 3, 3 and 1 the balloons start at 100, 102, 104 and 106, with x -2 before x 0 at the
  // shared height. Spawn order differs from this on purpose of the check: the second balloon
  // spawned ends up last.
  h.Step();
  // Each balloon's panels were 2 (speech part) and 7 (root): the lower one stays first.
  EXPECT_EQ(Depths(high), (std::vector<int>{100, 101}));
  EXPECT_EQ(Depths(midLeft), (std::vector<int>{102, 103})) << "the same height: left first";
  EXPECT_EQ(Depths(mid), (std::vector<int>{104, 105}));
  EXPECT_EQ(Depths(low), (std::vector<int>{106, 107}));
  EXPECT_EQ(high->PanelList[1], high->basePanel());

  low->GetTransform()->SetPosition({0, 9, 0});
  h.Step();
  EXPECT_EQ(Depths(low), (std::vector<int>{100, 101})) << "re-sorted every frame";
  EXPECT_LT(rt::ui::UIPanel::list().front()->depth(), rt::ui::UIPanel::list().back()->depth());
}

TEST_F(BalloonTest, SpeechShowsReplacesWithoutRestartAndHidesAfterItsDuration) {
  QmUIWindowBalloonDialog* b = At(0, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->IsSpawned());
  EXPECT_TRUE(b->IsShowWindow());
  // Six frames in, the show is still running, which is what lets the second text below arrive in
  // the middle of it.
  b->SetDialogText("", "Hello", 3, nullptr, false, false);
  EXPECT_EQ(b->CurrentDialogStatus(), Status::ShowAction);
  EXPECT_EQ(Text(b), "Hello");
  h.Step(6);
  b->SetDialogText("", "Again", 3, nullptr, false, false);
  EXPECT_EQ(Text(b), "Again");
  EXPECT_EQ(b->CurrentDialogStatus(), Status::ShowAction) << "the running show is not restarted";
  // Sixteen frames after the first text the show has ended, although the second text came only ten
  // frames ago. A restarted show would have begun again at frame six.
  h.Step(10);
  EXPECT_EQ(b->CurrentDialogStatus(), Status::Show);

  // 3 s from the last text: hidden at the first frame past it.
  h.Step(168);
  EXPECT_EQ(b->CurrentDialogStatus(), Status::Show);
  h.Step(3);
  EXPECT_EQ(b->CurrentDialogStatus(), Status::HideAction);
  h.Step(10);
  EXPECT_EQ(b->CurrentDialogStatus(), Status::Hide);
  EXPECT_TRUE(b->IsShowWindow()) << "only the speech part goes";

  b->SetDialogText("", "", QmUIWindowBalloonDialog::kNever, nullptr, false, false);
  EXPECT_EQ(b->CurrentDialogStatus(), Status::Hide) << "an empty line while hidden does nothing";
  b->SetDialogText("", "Forever", QmUIWindowBalloonDialog::kNever, nullptr, false, false);
  EXPECT_FALSE(b->AutoHideDialog);
  // Ten seconds, well beyond the 3 s used above.
  h.Step(600);
  EXPECT_EQ(b->CurrentDialogStatus(), Status::Show) << "the largest float never hides";
}

// A line longer than a word or two stays on the balloon's board, in both kinds of balloon (the
// idea lines use the second): it wraps inside it at its own size, Japanese too, and the board
// grows with the lines (the plaza's longest line, 57 characters and "...", takes four).
TEST_F(BalloonTest, ALongLineStaysOnTheBoard) {
  mgr->Dialog_02 = Load("UI_Dialog_02.template");
  for (Kind kind : {Kind::Dialog01, Kind::Dialog02}) {
    for (const char* line : {"Welcome to the plaza! Sit on a bench and say hello.",
                             "\u53cb\u3060\u3061\u306e\u5bb6\u306b\u904a\u3073\u306b\u884c\u3053\u3046\u304b\u306a\uff1f",
                             "Does anyone have spare wood? I can trade two stones for e..."}) {
      SCOPED_TRACE(std::string(kind == Kind::Dialog01 ? "Dialog01: " : "Dialog02: ") + line);
      QmUIWindowBalloonDialog* b = mgr->Spawn_Dialog(kind);
      ASSERT_NE(b, nullptr);
      b->SetDialogText("", line, 3, nullptr, false, false);
      h.Step(12);
      rt::Transform* board = b->GetTransform()->Find("Dialog/Body/Board");
      ASSERT_NE(board, nullptr);
      auto* sprite = board->GetGameObject()->GetComponent<rt::ui::UIWidget>();
      ASSERT_NE(sprite, nullptr);
      const rt::Vector2 printed = b->Label_Dialog->printedSize();
      EXPECT_GT(printed.x, 0);
      EXPECT_LE(printed.x, static_cast<float>(sprite->width())) << "the text runs out of the board";
      EXPECT_GT(printed.y, 20.0f) << "wrapped onto more than one line";
      EXPECT_LE(printed.y, static_cast<float>(sprite->height()));
      EXPECT_EQ(b->Label_Dialog->finalFontSize(), 16) << "shrunk instead of wrapped";
      // Where they are drawn: the text's box lies within the board's (corners: bottom left first,
      // top right third).
      const auto text = b->Label_Dialog->worldCorners(), plate = sprite->worldCorners();
      // The hundredth of a unit on every side allows for float rounding in the corner positions.
      EXPECT_GE(text[0].y, plate[0].y - 0.01f) << "the text runs out of the board's bottom";
      EXPECT_LE(text[2].y, plate[2].y + 0.01f) << "the text runs out of the board's top";
      EXPECT_GE(text[0].x, plate[0].x - 0.01f);
      EXPECT_LE(text[2].x, plate[2].x + 0.01f);
      b->CloseBalloon(true);
    }
  }
}

TEST_F(BalloonTest, TapsReachTheBalloonOnlyWithACallbackAndTitlesFollowTheOption) {
  QmUIWindowBalloonDialog* b = At(0, 0);
  ASSERT_NE(b, nullptr);
  auto* collider = b->GetComponent<rt::Collider>();
  int taps = 0;
  b->SetDialogText("", "Tap me", 3, [&] { ++taps; }, false, false);
  EXPECT_TRUE(collider->Enabled());
  b->OnClick_Dialog();
  EXPECT_EQ(taps, 1);
  b->SetDialogText("", "Plain", 3, nullptr, true, false);
  EXPECT_FALSE(collider->Enabled()) << "taps pass through";
  // Calls the handler directly, past the disabled collider, so the unchanged count shows that the
  // earlier callback was dropped and not merely shielded.
  b->OnClick_Dialog();
  EXPECT_EQ(taps, 1);

  b->SetName("Mira", "Gardener", rt::Color::White(), false);
  EXPECT_TRUE(b->Label_Name->GetGameObject()->ActiveSelf());
  EXPECT_EQ(b->Label_Title->text(), "Gardener");
  // The option is read when a name is set, so the name is set again after the change. The
  // fixture's reset keeps the switched-off option from reaching other tests.
  QmLocalOptionStore::Get().GameOption().SetTitle_Show(false);
  b->SetName("Mira", "Gardener", rt::Color::White(), false);
  EXPECT_FALSE(b->Label_Name->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(b->Label_Title->GetGameObject()->ActiveSelf());
  EXPECT_EQ(b->Label_Name->text(), "");
}

// A balloon just taken shows a name and takes no taps, so a press on the character under it
// reaches the character; one that answered taps before goes back to the pool and comes out
// untappable again.
TEST_F(BalloonTest, ABalloonTakenForANameTakesNoTapsFreshOrReused) {
  QmUIWindowBalloonDialog* b = At(0, 0);
  ASSERT_NE(b, nullptr);
  b->SetName("Juno", "", rt::Color::White(), true);
  auto* collider = b->GetComponent<rt::Collider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_FALSE(collider->Enabled()) << "a name alone is not tappable";
  b->SetDialogText("", "Tap me", 3, [] {}, false, false);
  EXPECT_TRUE(collider->Enabled());
  b->CloseBalloon(true);
  // Closing takes effect over the following frames; the balloon must be back in the pool before
  // the next spawn can return the same one.
  h.Step(2);
  QmUIWindowBalloonDialog* again = mgr->Spawn_Dialog(Kind::Dialog01);
  ASSERT_EQ(again, b) << "reused";
  EXPECT_FALSE(again->GetComponent<rt::Collider>()->Enabled()) << "the reused balloon forgot its tap answer";
}

// The speech balloons lie on the dialog layer, which the balloon root's own camera draws and hits,
// under the HUD's camera: the field sees a pointer over a balloon as over a dialog, so a drag that
// starts there still moves it, and a window over a balloon covers it and takes its touches.
TEST_F(BalloonTest, ABalloonLiesOnTheDialogLayerThatItsOwnCameraDrawsUnderTheHudsAndTheFieldSeesAsADialog) {
  // Registered before the spawn and before the lookups by name below.
  RegisterGameLayers();
  QmUIWindowBalloonDialog* b = At(0, 0);
  ASSERT_NE(b, nullptr);
  const int dialog = rt::LayerMask::NameToLayer("UI_Dialog");
  // Stops the test on a wrong number, because the value is used as a shift count for the mask
  // checks further down.
  ASSERT_EQ(dialog, 12);
  std::vector<rt::Transform*> all{b->GetTransform()};
  // Walks the whole tree breadth first. The list grows inside the loop, so it goes by index; an
  // iterator could be invalidated by push_back.
  for (size_t i = 0; i < all.size(); ++i)
    for (int c = 0; c < all[i]->ChildCount(); ++c) all.push_back(all[i]->GetChild(c));
  for (rt::Transform* t : all) EXPECT_EQ(t->GetGameObject()->Layer(), dialog) << t->GetGameObject()->Name();

  rt::ui::UICamera::selectedObject = b->GetGameObject();
  EXPECT_TRUE(QmInputManager::IsOverUI());
  EXPECT_TRUE(QmInputManager::IsOverDialog());
  rt::GameObject* widget = rt::GameObject::Create("Button");
  widget->SetLayer(rt::LayerMask::NameToLayer("UI"));
  rt::ui::UICamera::selectedObject = widget;
  EXPECT_FALSE(QmInputManager::IsOverDialog());
  // Cleared before the widget is destroyed, so the static selection does not keep pointing at a
  // dead object.
  rt::ui::UICamera::selectedObject = nullptr;
  rt::Object::DestroyImmediate(widget);

  // The HUD camera of the window root draws and hits the windows' layer only; the balloon root's
  // camera the dialog layer, at a lower depth.
  auto camera = [](const char* file, const char* name, int& bits, float& depth) {
    // An assertion in this lambda leaves the lambda, not the test. The outputs then keep their
    // zeros, and the mask checks below fail too.
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + file);
    ASSERT_TRUE(text);
    const size_t at = text->find(std::string("\"name\": \"") + name + "\"");
    ASSERT_NE(at, std::string::npos) << file;
    // Takes the first mask and depth after the camera's name, so the template has to write these
    // fields behind the name and before another camera's.
    const size_t mask = text->find("\"CullingMask\": ", at);
    const size_t deep = text->find("\"Depth\": ", at);
    ASSERT_NE(mask, std::string::npos);
    ASSERT_NE(deep, std::string::npos);
    // The offsets 15 and 9 are the lengths of the two search keys, quotes, colon and space
    // included, so parsing starts at the number.
    bits = std::stoi(text->substr(mask + 15));
    depth = std::stof(text->substr(deep + 9));
  };
  int hudBits = 0, dialogBits = 0;
  float hudDepth = 0, dialogDepth = 0;
  camera("UI_Main.template", "HudCamera", hudBits, hudDepth);
  camera("UI_Dialog.template", "DialogCamera", dialogBits, dialogDepth);
  EXPECT_EQ(hudBits & (1 << dialog), 0);
  EXPECT_NE(hudBits & (1 << rt::LayerMask::NameToLayer("UI")), 0);
  // The mask must equal 1 << 12, which is 4096: one more layer in it would fail here, while the
  // HUD checks look at single bits.
  EXPECT_EQ(dialogBits, 1 << dialog);
  EXPECT_LT(dialogDepth, hudDepth);
}

TEST_F(BalloonTest, AClosedBalloonGoesBackToThePoolAndIsReusedFromTheHiddenState) {
  QmUIWindowBalloonDialog* b = At(0, 0);
  b->CloseBalloon(false);
  h.Step(2);
  EXPECT_FALSE(b->IsSpawned());
  EXPECT_TRUE(mgr->UsedBalloonList.empty());
  EXPECT_EQ(pool->SpawnedCount(), 0);
  QmUIWindowBalloonDialog* again = mgr->Spawn_Dialog(Kind::Dialog01);
  EXPECT_EQ(again, b) << "reused";
  EXPECT_TRUE(again->IsShowWindow());
  // A balloon that has finished speaking rests in Hide; a reused one starts from None, with no
  // trace of its former speech.
  EXPECT_EQ(again->CurrentDialogStatus(), Status::None);
  EXPECT_EQ(mgr->Spawn_Dialog(Kind::Dialog02), nullptr) << "no template for the kind";
}

// The field's balloon layer as the scripted talker sees it.
class FieldPanel : public IQmUIFieldBalloonPanel {
 public:
  QmUIGlobalDialogMgr* mgr = nullptr;
  bool editMode = false;
  std::vector<std::string> shown;
  int closed = 0;
  rt::GameObject* lastTarget = nullptr;
  // A refused line returns before it is recorded, so shown lists accepted lines only.
  bool AddDialogBalloon(rt::GameObject* target, const std::string& text) override {
    if (editMode) return false;
    shown.push_back(text);
    lastTarget = target;
    return true;
  }
  void CloseDialogBalloon(rt::GameObject* target) override {
    EXPECT_EQ(target, lastTarget) << "the balloon closed is the talker's own";
    ++closed;
  }
};

TEST_F(BalloonTest, AScriptedTalkerSpeaksItsLinesInTurnAndSkipsThemInEditMode) {
  FieldPanel field;
  field.mgr = mgr;
  rt::GameObject* npc = rt::GameObject::Create("Npc");
  // Kept inactive until the waits and lines are filled in, so the talker does not start with its
  // defaults.
  npc->SetActive(false);
  auto* talker = npc->AddComponent<QmUIDialogBalloonHandler>();
  talker->StartWaitSeconds = 1;
  // Text, seconds shown, then seconds of pause before the next line.
  talker->TextList = {{"Hello", 2, 1}, {"Nice day", 2, 1}};
  npc->SetActive(true);
  h.Step(30);
  EXPECT_TRUE(field.shown.empty()) << "no balloon layer yet";
  // The panel lives on the stack, so the shared pointer gets a deleter that does nothing. The seam
  // has to be reset before the test returns, or it would keep a pointer to a dead object.
  UIFieldBalloonPanelSeam().Install(std::shared_ptr<IQmUIFieldBalloonPanel>(&field, [](IQmUIFieldBalloonPanel*) {}));
  h.Step(70);  // past the start wait
  EXPECT_EQ(field.shown, std::vector<std::string>{"Hello"});
  h.Step(120 + 60 + 10);  // shown 2 s, closed, 1 s pause, the next line
  EXPECT_EQ(field.closed, 1);
  EXPECT_EQ(field.shown, (std::vector<std::string>{"Hello", "Nice day"}));

  field.editMode = true;
  field.shown.clear();
  h.Step(60 * 8);
  EXPECT_TRUE(field.shown.empty()) << "edit mode: every line skipped, and the talker keeps trying";
  field.editMode = false;
  h.Step(60 * 3);
  EXPECT_FALSE(field.shown.empty());

  talker->StartWaitSeconds = 0;
  talker->TextList = {{"x", 0, 0}};
  field.editMode = true;
  // A talker that looped over refused lines without yielding would hang in this call, so no
  // expectation is needed after it.
  h.Step(3);  // returns: a pass without waits still gives the frame back
  UIFieldBalloonPanelSeam().Reset();
}

}  // namespace
}  // namespace balloon_test
