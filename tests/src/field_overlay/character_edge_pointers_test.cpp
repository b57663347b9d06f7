// The characters' edge pointers: a copy of the pointer template under the balloon panel for each
// character that draws one, hidden until its character leaves the view, gone with its owner.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "build_paths.h"
#include "characters/handler/qm_object_handler.h"
#include "engine_harness.h"
#include "field_overlay/qm_character_edge_pointers.h"
#include "field_overlay/qm_ui_outer_pos_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "foundation/util/qm_game_layers.h"
#include "network/qm_network.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"

namespace character_edge_pointers_test {
namespace {

using eDisplay = QmObjectHandler::eDisplay;

// Checks when an edge pointer is made for a character, where it is put and what ends its life. The
// fixture compiles the pointer template once, and its factory counts the copies, so a test can
// tell a refused spawn from a made one. Characters are built on an inactive object, so that kind,
// uniqueness and layer are set before activation. The first test calls the spawner directly; the
// second installs another one in the seam and goes through the character's titles. The global
// state is reset after each test.
class CharacterEdgePointersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Handler looks its layer up by name, so the names have to be registered before a test calls
    // it.
    RegisterGameLayers();
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" +
                                      QmCharacterEdgePointers::kTemplate + ".template");
    std::string error;
    pointerTemplate = rt::TemplateData::Compile("Indicator_Chr_OuterPos.template", text ? *text : "", nullptr, &error);
    ASSERT_TRUE(pointerTemplate) << error;
  }
  void TearDown() override { rt::ResetGlobalState(); }

  QmObjectHandler* Handler(eDisplay display, bool unique, const char* layer) {
    rt::GameObject* go = rt::GameObject::Create("handler");
    go->SetActive(false);
    go->SetLayer(rt::LayerMask::NameToLayer(layer));
    auto* h = go->AddComponent<QmObjectHandler>();
    h->DisplayType = display;
    h->IsUniqueRoomChar = unique;
    h->SpawnAtActive = false;
    go->SetActive(true);
    return h;
  }

  testing_support::EngineHarness harness;
  std::shared_ptr<const rt::TemplateData> pointerTemplate;
  int copies = 0;
  // The factory reads pointerTemplate when it is called, not when it is built: the member is still
  // null at this point, and SetUp fills it before a test can spawn.
  QmCharacterEdgePointers pointers{[this] {
    ++copies;
    return pointerTemplate->Instantiate();
  }};
};

TEST_F(CharacterEdgePointersTest, APointerStandsHiddenUnderThePanelAndGoesWithItsOwner) {
  QmObjectHandler* mine = Handler(eDisplay::MyChar, true, "Character");
  EXPECT_EQ(pointers.Spawn(*mine, "", 0), nullptr) << "no panel: no pointer";
  // The panel is looked for before the factory runs, so a refused spawn leaves no stray copy
  // behind.
  EXPECT_EQ(copies, 0);

  rt::GameObject* panelObject = rt::GameObject::Create("Panel_FieldBalloon");
  auto* panel = panelObject->AddComponent<QmUIPanelFieldBalloon>();
  std::shared_ptr<IQmCharacterEdgePointer> pointer = pointers.Spawn(*mine, "", 0);
  ASSERT_NE(pointer, nullptr);
  ASSERT_EQ(panel->GetTransform()->ChildCount() > 0, true);
  // The pointer is found by its component and not by its index, since the panel may have other
  // children.
  QmUICharOuterPosBalloon* widget = nullptr;
  for (int i = 0; i < panel->GetTransform()->ChildCount(); ++i)
    if (auto* w = panel->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<QmUICharOuterPosBalloon>()) widget = w;
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->targetHandler.Get(), mine->GetGameObject());
  EXPECT_EQ(widget->targetDisplay, static_cast<int32_t>(eDisplay::MyChar));
  EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());

  pointer->SetActive(true);
  EXPECT_TRUE(widget->GetGameObject()->ActiveSelf());
  // The interface passes the side as a plain integer; the widget holds it as the enum again.
  pointer->SetRotation({-40, 0, 0}, static_cast<int32_t>(OuterSide::LEFT));
  EXPECT_EQ(widget->outerSide, OuterSide::LEFT);
  // The network kind is static, shared with whatever runs later, so it is changed for one call and
  // put back.
  const eQmNetworkKind kind = QmNetwork::Kind;
  QmNetwork::Kind = eQmNetworkKind::Orvik;  // pictures are drawn only with the live service
  pointer->SetProfileIcon("https://images.example/new-main.png");
  QmNetwork::Kind = kind;
  EXPECT_EQ(widget->currentUrl, "https://images.example/new-main.png") << "a new main photo reaches the pointer";

  // Held by reference: a new object made in the same frame may take the freed address.
  rt::Ref<rt::GameObject> widgetObject(widget->GetGameObject());
  // This is the test's only handle on the pointer, and the handle owns the widget: letting go asks
  // for its removal, and the step gives that a frame to happen.
  pointer.reset();
  harness.Step(1);
  EXPECT_FALSE(widgetObject) << "the owner let go of its pointer";
  rt::Object::DestroyImmediate(panelObject);
}

TEST_F(CharacterEdgePointersTest, TheCharacterTitlesAskForAPointerOnlyForTheKindsThatDrawOne) {
  rt::GameObject* panelObject = rt::GameObject::Create("Panel_FieldBalloon");
  panelObject->AddComponent<QmUIPanelFieldBalloon>();
  // The titles reach the spawner through this seam, not through the fixture's member, so a second
  // spawner with the same counting factory is installed.
  CharacterEdgePointersSeam().Install(std::shared_ptr<IQmCharacterEdgePointers>(
      std::make_shared<QmCharacterEdgePointers>([this] {
        ++copies;
        return pointerTemplate->Instantiate();
      })));
  // What decides depends on the kind: MyChar draws when unique, Npc draws on the Character layer
  // and not on Field, SquareChar draws without being unique, and Pet does not draw.
  const struct {
    eDisplay display;
    bool unique;
    const char* layer;
    bool draws;
  } cases[] = {
      {eDisplay::MyChar, true, "Character", true},   {eDisplay::MyChar, false, "Character", false},
      {eDisplay::Friend, true, "Character", true},   {eDisplay::Npc, false, "Character", true},
      {eDisplay::Npc, false, "Field", false},        {eDisplay::Pet, false, "Character", false},
      {eDisplay::SquareChar, false, "Character", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.display));
    QmObjectHandler* h = Handler(c.display, c.unique, c.layer);
    // The counter runs on over all the cases, so only the difference belongs to this one.
    const int before = copies;
    h->Titles().SpawnOuterBallon("", 0);
    EXPECT_EQ(copies - before, c.draws ? 1 : 0);
    EXPECT_EQ(h->Titles().OuterBallon() != nullptr, c.draws);
    rt::Object::DestroyImmediate(h->GetGameObject());
  }
  rt::Object::DestroyImmediate(panelObject);
}

}  // namespace
}  // namespace character_edge_pointers_test
