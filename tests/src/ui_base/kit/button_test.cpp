/*
 * Drives buttons through the same messages the engine sends and checks which clicks get past the
 * tutorial gate. The fixture installs a scripted tutorial behind a seam. Tests set its fields,
 * click, then compare two logs: names whose handlers ran and names the gate reported.
 * Press-and-hold signals, the hide-all list and a throwing handler share the fixture, while the
 * atlas swap test builds its own harness and installs no tutorial.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/time.h"
#include "foundation/util/qm_game_layers.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/slots/common/qm_slot_button.h"
#include "ui_base/framework/qm_ui_touch_hider.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/shared/qm_ui_tutorial.h"

namespace kit_test {
namespace {

// A tutorial step waiting for a button by name, reporting what passed.
class StepTutorial : public QmUINoTutorial {
 public:
  bool IsStartTutorial() override { return running; }
  bool HasManager() override { return true; }
  bool OnCameraMoving() override { return cameraMoving; }
  bool IsStopClick() override { return stopClick; }
  std::string TargetButtonName() override { return target; }
  std::string ClickTargetButtonName() override { return {}; }
  // Emptying the target shuts the gate again: with the defaults below, no button then matches the
  // awaited name.
  void ClearTargetNames() override { target.clear(); }
  bool KeepsTargetNames() override { return keepNames; }
  void CheckTutorial_ButtonClick(const std::string& name) override { reported.push_back(name); }
  // The defaults describe the strictest step: running, stopping clicks and forgetting its target
  // after use. Each test loosens just the switch it is about.
  bool running = true, cameraMoving = false, stopClick = true, keepNames = false;
  std::string target;
  std::vector<std::string> reported;
};

class ButtonTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the harness and the tutorial already exist when
  // the layers and the seam are set up.
  ButtonTest() {
    RegisterGameLayers();
    // The common UI's layer (the game's layer table does not name it yet).
    rt::LayerMask::RegisterLayer(20, "UI_Common");
    UITutorialSeam().Install(tutorial);
  }
  // The body runs before the members are destroyed, so the seam is emptied while the tutorial and
  // the harness are still alive.
  ~ButtonTest() override {
    UITutorialSeam().Reset();
    RegisterGameLayers();
  }
  QmUIButton* Button(const std::string& name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    auto* b = go->AddComponent<QmUIButton>();
    b->soundTypeName = "None";
    // The name is captured by value because the handler outlives this call's reference parameter.
    // The fixture is captured by pointer and must outlive the button.
    b->onClick.push_back(rt::ui::EventDelegate([this, name] { clicks.push_back(name); }));
    return b;
  }
  // Sending the message, rather than running the handler list directly, is what takes the click
  // through the gate.
  void Click(QmUIButton* b) { b->GetGameObject()->SendMessage("OnClick"); }

  testing_support::EngineHarness h;
  std::shared_ptr<StepTutorial> tutorial = std::make_shared<StepTutorial>();
  std::vector<std::string> clicks;
};

TEST_F(ButtonTest, DuringATutorialOnlyTheAwaitedButtonPassesAndIsReported) {
  QmUIButton* next = Button("Btn_Quest");
  QmUIButton* other = Button("Btn_Shop");
  tutorial->target = "Btn_Quest";
  Click(other);
  EXPECT_TRUE(clicks.empty());
  Click(next);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Btn_Quest"}));
  EXPECT_EQ(tutorial->reported, (std::vector<std::string>{"Btn_Quest"}));
  // The names were cleared: a second click is dropped.
  Click(next);
  EXPECT_EQ(clicks.size(), 1u);
  // A step that keeps the names lets the same button through again.
  tutorial->target = "Btn_Quest";
  // One assignment of the target now serves both clicks, so the count goes from 1 to 3.
  tutorial->keepNames = true;
  Click(next);
  Click(next);
  EXPECT_EQ(clicks.size(), 3u);
  // While the camera moves nothing passes.
  tutorial->cameraMoving = true;
  Click(next);
  EXPECT_EQ(clicks.size(), 3u);
}

// A list row that records its handler's calls by the row's name.
class RecordingRow : public QmUILayoutDrawItem {
 public:
  // Returning true marks the message as handled; other names go on to the base row.
  bool OnMessage(std::string_view name, const std::any& arg) override {
    if (name != "OnDrawItemClick") return QmUILayoutDrawItem::OnMessage(name, arg);
    clicks->push_back(GetGameObject()->Name());
    return true;
  }
  // Borrowed from the fixture and not checked for null, so it must be set before the row is first
  // clicked.
  std::vector<std::string>* clicks = nullptr;
};

// A row's button (a quest card on the home's list) is held by the same gate: a row the step does
// not await opens nothing, so no window the tutorial keeps shut can come up over its guide.
TEST_F(ButtonTest, DuringATutorialARowsButtonPassesOnlyWhenAwaited) {
  // The gate matches the name of the object carrying the button, so the row's own name is what a
  // step awaits and what gets reported.
  auto row = [this](const std::string& name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    auto* r = go->AddComponent<RecordingRow>();
    r->clicks = &clicks;
    auto* b = go->AddComponent<QmSlotButton>();
    b->row = r;
    b->method = "OnDrawItemClick";
    return go;
  };
  rt::GameObject* quest = row("QuestSlot");
  rt::GameObject* awaited = row("RequestSlot");
  tutorial->target = "Btn_Inventory";
  quest->SendMessage("OnClick");
  EXPECT_TRUE(clicks.empty()) << "the step awaits the bag";
  EXPECT_TRUE(tutorial->reported.empty());
  tutorial->target = "RequestSlot";
  awaited->SendMessage("OnClick");
  EXPECT_EQ(clicks, (std::vector<std::string>{"RequestSlot"}));
  EXPECT_EQ(tutorial->reported, (std::vector<std::string>{"RequestSlot"}));
  EXPECT_TRUE(tutorial->target.empty()) << "the names are let go of after a click by them";
  tutorial->running = false;
  quest->SendMessage("OnClick");
  EXPECT_EQ(clicks, (std::vector<std::string>{"RequestSlot", "QuestSlot"})) << "no tutorial: every row answers";
  EXPECT_EQ(tutorial->reported.size(), 1u);
}

TEST_F(ButtonTest, CommonLayerButtonsPassUnreportedAndEveryButtonPassesWithoutAStop) {
  QmUIButton* common = Button("Btn_Close");
  common->GetGameObject()->SetLayer(rt::LayerMask::NameToLayer("UI_Common"));
  // Stops here if the layer name did not resolve; otherwise the click below would prove nothing
  // about the common layer.
  ASSERT_GE(common->GetGameObject()->Layer(), 0);
  Click(common);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_TRUE(tutorial->reported.empty());
  // No target is set, yet the click passes and is still reported. Once the tutorial stops running,
  // clicks pass without a report, which gives 3 clicks but 1 report.
  tutorial->stopClick = false;
  Click(Button("Btn_Any"));
  EXPECT_EQ(tutorial->reported, (std::vector<std::string>{"Btn_Any"}));
  tutorial->running = false;
  Click(Button("Btn_Free"));
  EXPECT_EQ(clicks.size(), 3u);
  EXPECT_EQ(tutorial->reported.size(), 1u);
}

TEST_F(ButtonTest, AThrowingHandlerEndsOnlyItsClick) {
  tutorial->running = false;
  QmUIButton* b = Button("Btn_Bad");
  bool fail = true;
  // Placed ahead of the recording handler, so an empty click log shows that the throw also skipped
  // the handlers after it.
  b->onClick.insert(b->onClick.begin(), rt::ui::EventDelegate([&] {
                      if (fail) throw std::runtime_error("broken handler");
                    }));
  Click(b);
  EXPECT_TRUE(clicks.empty());
  // The current button must be cleared on the throwing path too, or later code would see a click
  // still in progress.
  EXPECT_EQ(rt::ui::UIButton::current, nullptr);
  fail = false;
  Click(b);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonTest, APressSignalRepeatsOnRealTimeAndOneIsHeldAtATime) {
  rt::GameObject* a = rt::GameObject::Create("a");
  rt::GameObject* b = rt::GameObject::Create("b");
  auto* sa = a->AddComponent<QmUIPressSignal>();
  auto* sb = b->AddComponent<QmUIPressSignal>();
  int fired = 0;
  sa->onSignal.push_back(rt::ui::EventDelegate([&] { ++fired; }));
  // With scaled time frozen, the signal can fire only if it counts real time.
  rt::Time::SetTimeScale(0);
  a->SendMessage("OnPress", true);
  h.Step(30);  // exactly 0.5 s: not yet more than the signal time
  EXPECT_EQ(fired, 0);
  h.Step(2);
  EXPECT_EQ(fired, 1);
  // That makes 62 frames, about 1.03 s since the press, enough for a second signal but not a
  // third.
  h.Step(30);
  EXPECT_EQ(fired, 2);
  // Pressing the second object releases the first without a release message, so its count stays at
  // 2 through another full second.
  b->SendMessage("OnPress", true);
  EXPECT_FALSE(sa->IsPressed);
  EXPECT_TRUE(sb->IsPressed);
  h.Step(60);
  EXPECT_EQ(fired, 2);
  // The scale is set through a static call, not on the fixture, so it is put back by hand.
  rt::Time::SetTimeScale(1);
}

TEST_F(ButtonTest, TheBackKeyHidesEveryRegisteredObject) {
  rt::GameObject* a = rt::GameObject::Create("popup");
  a->AddComponent<QmUITouchHider>();
  rt::GameObject* b = rt::GameObject::Create("tooltip");
  b->AddComponent<QmUITouchHider>();
  EXPECT_EQ(QmUITouchHider::Count(), 2);
  // Hiding shrinks the list being worked through. With two entries, a loop that steps its index
  // forward after a removal would leave the second one shown.
  QmUITouchHider::HideAll();
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_EQ(QmUITouchHider::Count(), 0);  // hidden, they are disabled and leave the list
}

}  // namespace
}  // namespace kit_test

namespace kit_test {
namespace {

// A normal atlas with its grey and shine twins, and a button whose label sprite shows it.
TEST(ButtonAtlasSwapTest, DisablingGreysAndEnablingShinesByTheButtonsSwitches) {
  testing_support::EngineHarness h;
  auto normal = rt::ui::UIAtlas::Create("normal");
  auto grey = rt::ui::UIAtlas::Create("grey");
  auto shine = rt::ui::UIAtlas::Create("shine");
  grey->SetAtlasType(rt::ui::UIAtlas::AtlasType::GrayAtlas);
  // The links run both ways: each twin names the normal atlas as its replacement, and the normal
  // atlas names its twins. They are raw pointers, so the local owners must outlive the sprites'
  // use of them.
  grey->SetReplacement(normal.get());
  shine->SetAtlasType(rt::ui::UIAtlas::AtlasType::ShineAtlas);
  shine->SetReplacement(normal.get());
  normal->SetGrayAtlas(grey.get());
  normal->SetShineAtlas(shine.get());
  struct Case {
    const char* what;
    bool grey, shine;
    rt::ui::UIAtlas *disabled, *enabled;
  };
  const Case cases[] = {
      {"grey only", true, false, grey.get(), normal.get()},
      {"shine only", false, true, normal.get(), shine.get()},
      {"both: never together", true, true, grey.get(), shine.get()},
      {"neither", false, false, normal.get(), normal.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::GameObject* go = rt::GameObject::Create("Btn");
    rt::GameObject* icon = rt::GameObject::Create("Icon");
    icon->SetParent(go, false);
    auto* sprite = icon->AddComponent<rt::ui::UISprite>();
    sprite->SetAtlas(normal.get());
    icon->SetActive(false);  // inactive parts swap too
    auto* b = go->AddComponent<QmUIButton>();
    b->useGrayScaleAtlasByDisable = c.grey;
    b->useShineAtlasByEnable = c.shine;
    // Runs a frame with the sprite and both switches already in place, before the button's state
    // is first changed.
    h.Step();
    b->SetIsEnabled(false);
    EXPECT_EQ(sprite->atlas(), c.disabled);
    b->SetIsEnabled(true);
    EXPECT_EQ(sprite->atlas(), c.enabled);
    // In the "both" case this goes straight from shine to grey, so the swap must also work when
    // the sprite is not on the normal atlas.
    b->SetIsEnabled(false);
    EXPECT_EQ(sprite->atlas(), c.disabled) << "and back";
    // Takes the icon child along, so the next case starts with a fresh button while the three
    // atlases are reused.
    rt::Object::DestroyImmediate(go);
  }
}

}  // namespace
}  // namespace kit_test
