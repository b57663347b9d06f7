/*
 * Checks the helpers that translate UI enums to and from names, turn corners into rectangles, and
 * assign widget depths inside a panel. The name maps are static and filled by the first lookup,
 * after which both directions must agree with the enum's own member table. The depth tests build
 * small widget trees under one panel, run a layout pass and compare exact depths. Within a
 * priority layer, plain widgets come first, then sprites from a text atlas, then labels, and the
 * next layer starts above them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/qm_ui_utils.h"

namespace {

using rt::ui::UIAtlas;
using rt::ui::UILabel;
using rt::ui::UIPanel;
using rt::ui::UISprite;

TEST(QmUIUtilsNamesTest, NamesAndValuesTranslateBothWaysAndStrangersReadNone) {
  EXPECT_EQ(QmUIUtils::eQmUISubState_GetValue("Window_Show"), eQmUISubState::Window_Show);
  // Pins the number itself as well as the name, since the lookup must agree on both.
  EXPECT_EQ(QmUIUtils::eQmUISubState_GetValue("Quest_Retention_Comback"), static_cast<eQmUISubState>(111));
  EXPECT_EQ(QmUIUtils::eQmUISubState_GetName(static_cast<eQmUISubState>(32)), "Slot_Empty");
  // An unknown number gives an empty name for sub-states, whereas window types and window groups
  // give "None" in the checks further down.
  EXPECT_EQ(QmUIUtils::eQmUISubState_GetName(static_cast<eQmUISubState>(500)), "");
  EXPECT_EQ(QmUIUtils::eQmUISubState_GetValue("window_show"), eQmUISubState::None) << "names compare exactly";
  EXPECT_EQ(QmUIUtils::eQmUIMode_GetValue("Review_Main"), static_cast<eQmUIMode>(77));
  EXPECT_EQ(QmUIUtils::eQmUIMode_GetValue("NoSuchMode"), eQmUIMode::None);
  EXPECT_EQ(QmUIUtils::eQmUIMode_GetName(static_cast<eQmUIMode>(9)), "Craft_Result");
  EXPECT_EQ(QmUIUtils::eQmWindowType_GetName(static_cast<eQmWindowType>(12345)), "None");
  EXPECT_EQ(QmUIUtils::eQmWindowGroup_GetName(static_cast<eQmWindowGroup>(-1)), "None");
  EXPECT_EQ(QmUIUtils::eQmWindowType_GetValue("None"), eQmWindowType::None);
}

// Each enum's two maps hold one entry per member, filled on the first lookup, and each name and
// its value lead to each other.
template <class E>
void ExpectPairsRoundTrip(const std::map<std::string, E>& stringToEnum, const std::map<E, std::string>& enumToString,
                          const char* what) {
  SCOPED_TRACE(what);
  const auto& members = rt::EnumInfoOf<E>().Members();
  // Map keys are unique, so equal sizes also prove that no two members share a name or a number: a
  // shared number would leave enumToString one entry short.
  EXPECT_EQ(stringToEnum.size(), members.size());
  EXPECT_EQ(enumToString.size(), members.size());
  for (const rt::EnumMember& m : members) {
    auto byName = stringToEnum.find(m.name);
    // Stops here on a missing name, because the next line dereferences the iterator.
    ASSERT_NE(byName, stringToEnum.end()) << m.name;
    EXPECT_EQ(static_cast<int64_t>(byName->second), m.value) << m.name;
    auto byValue = enumToString.find(static_cast<E>(m.value));
    ASSERT_NE(byValue, enumToString.end()) << m.name;
    EXPECT_EQ(byValue->second, m.name);
  }
}

TEST(QmUIUtilsNamesTest, EachEnumsPairOfMapsIsFilledOnceOnFirstUseAndRoundTrips) {
  // One lookup per enum, two by value and two by name: either direction has to fill both maps of
  // its pair.
  QmUIUtils::eQmUIMode_GetName(eQmUIMode::None);
  QmUIUtils::eQmUISubState_GetValue("None");
  QmUIUtils::eQmWindowGroup_GetName(eQmWindowGroup::None);
  QmUIUtils::eQmWindowType_GetValue("None");
  EXPECT_TRUE(QmUIUtils::isInit_eQmUIMode && QmUIUtils::isInit_eQmUISubState && QmUIUtils::isInit_eQmWindowGroup &&
              QmUIUtils::isInit_eQmWindowType);
  ExpectPairsRoundTrip(QmUIUtils::eQmUIMode_StringToEnum, QmUIUtils::eQmUIMode_EnumToString, "eQmUIMode");
  ExpectPairsRoundTrip(QmUIUtils::eQmUISubState_StringToEnum, QmUIUtils::eQmUISubState_EnumToString, "eQmUISubState");
  ExpectPairsRoundTrip(QmUIUtils::eQmWindowGroup_StringToEnum, QmUIUtils::eQmWindowGroup_EnumToString,
                       "eQmWindowGroup");
  ExpectPairsRoundTrip(QmUIUtils::eQmWindowType_StringToEnum, QmUIUtils::eQmWindowType_EnumToString, "eQmWindowType");
  // A second fill adds nothing.
  const size_t modes = QmUIUtils::eQmUIMode_EnumToString.size();
  // Calls the fill step directly, past the flag that normally guards it. The maps are keyed by
  // member, so the size stays the same.
  QmUIUtils::Init_eQmUIMode();
  EXPECT_EQ(QmUIUtils::eQmUIMode_EnumToString.size(), modes);
}

TEST(QmUIUtilsRectTest, CornersGiveARectOnlyWithAnArea) {
  struct Case {
    rt::Vector3 c0, c2;
    bool ok;
    rt::Rect rect;
  };
  // Opposite corners may come in either order: (4,2) with (0,0) gives the same 4 by 2 rectangle as
  // the reverse. The last two cases have zero width and zero height and are refused.
  const Case cases[] = {{{0, 0, 0}, {4, 2, 0}, true, {0, 0, 4, 2}},
                        {{4, 2, 0}, {0, 0, 0}, true, {0, 0, 4, 2}},
                        {{1, 1, 0}, {1, 5, 0}, false, {}},
                        {{1, 1, 0}, {3, 1, 0}, false, {}}};
  for (const Case& c : cases) {
    rt::Rect r;
    // Corners 1 and 3 are zero fillers. If they counted, the two flat cases would gain an area and
    // be accepted.
    EXPECT_EQ(QmUIUtils::CornersToRect({c.c0, rt::Vector3{}, c.c2, rt::Vector3{}}, r), c.ok);
    if (c.ok) {
      EXPECT_EQ(r, c.rect);
    }
  }
}

// Provides a panel and three atlases. The harness is declared before the other members, so the
// engine is running when their initialisers and the constructor body create objects.
class DepthLayoutTest : public ::testing::Test {
 protected:
  DepthLayoutTest() {
    panelObject = rt::GameObject::Create("Panel");
    panel = panelObject->AddComponent<UIPanel>();
  }
  // Adds a 100 by 100 widget under the panel or under the given parent. Widgets start at their
  // parent's origin, so they overlap unless a test moves them.
  template <class W>
  W* Add(const char* name, rt::GameObject* parent = nullptr) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetParent(parent ? parent : panelObject, false);
    auto* w = go->AddComponent<W>();
    w->SetWidth(100);
    w->SetHeight(100);
    return w;
  }
  testing_support::EngineHarness h;
  rt::GameObject* panelObject = nullptr;
  UIPanel* panel = nullptr;
  // The fixture owns the atlases while the sprites are handed raw pointers, so these must live as
  // long as the widgets do.
  std::shared_ptr<UIAtlas> atlasA = UIAtlas::Create("Common"), atlasB = UIAtlas::Create("Icons"),
                           textAtlas = UIAtlas::Create("TEXT_Titles");
};

TEST_F(DepthLayoutTest, LevelsThenTextSpritesThenLabelsAndOverlapsOfOneAtlasStepUp) {
  UISprite* a = Add<UISprite>("A");
  a->SetAtlas(atlasA.get());
  UISprite* b = Add<UISprite>("B");
  b->SetAtlas(atlasB.get());
  UISprite* child = Add<UISprite>("Child", a->GetGameObject());
  child->SetAtlas(atlasA.get());
  UISprite* text = Add<UISprite>("Text");
  text->SetAtlas(textAtlas.get());
  UILabel* label = Add<UILabel>("Label");
  UISprite* far = Add<UISprite>("Far");  // a second sprite of atlas A on level 0, away from A
  far->SetAtlas(atlasA.get());
  // A distance of 1000 between sprites 100 wide rules out any overlap with A.
  far->GetTransform()->SetLocalPosition({1000, 0, 0});
  h.Step();

  QmUIUtils::ExecuteWidgetDepthInPanel(panel, false);
  EXPECT_EQ(a->depth(), 1);
  EXPECT_EQ(b->depth(), 1) << "different atlases on one level share the depth";
  EXPECT_EQ(far->depth(), 1);
  EXPECT_EQ(child->depth(), 2);
  // The plain widgets end at 2, depth 3 stays free, and the text sprite takes 4.
  EXPECT_EQ(text->depth(), 4) << "text-bearing sprites start after the plain widgets";
  EXPECT_EQ(label->depth(), 7) << "labels last, one depth per font";

  // The overlap pass lifts a later sprite over an earlier overlapping one of the same atlas.
  b->SetAtlas(atlasA.get());
  // B now shares an atlas with A and lies over it, so it moves from 1 to 2. The child belongs at 2
  // by level, but B already holds that depth beneath it, so it goes to 3.
  QmUIUtils::ExecuteWidgetDepthInPanel(panel, true);
  EXPECT_EQ(a->depth(), 1);
  EXPECT_EQ(b->depth(), 2);
  EXPECT_EQ(far->depth(), 1) << "no overlap: it keeps its level's depth";
  EXPECT_EQ(child->depth(), 3) << "raised depths count for later widgets";
}

TEST_F(DepthLayoutTest, AddValuesCountByTheirSizeAndChildPanelsKeepTheirDepths) {
  UISprite* lifted = Add<UISprite>("Lifted");
  // The first argument is the layer and the second the add value within it.
  lifted->SetPriority(0, -3);
  UISprite* plain = Add<UISprite>("Plain");
  UISprite* below = Add<UISprite>("Below", plain->GetGameObject());
  rt::GameObject* inner = rt::GameObject::Create("Inner");
  inner->SetParent(panelObject, false);
  inner->AddComponent<UIPanel>();
  UISprite* innerSprite = Add<UISprite>("InnerSprite", inner);
  // The sprite belongs to the inner panel, so laying out the outer one must leave this depth
  // alone.
  innerSprite->SetDepth(42);
  UISprite* upper = Add<UISprite>("Upper");
  upper->SetPriority(1, 0);

  QmUIUtils::ExecuteWidgetDepthInPanel(panel, false);
  EXPECT_EQ(plain->depth(), 1);
  EXPECT_EQ(below->depth(), 2);
  // An add of 3 ranks after the child one level down, yet the depth is simply the next free one,
  // 3.
  EXPECT_EQ(lifted->depth(), 3) << "an add value of -3 counts as +3";
  EXPECT_EQ(innerSprite->depth(), 42);
  // Layer 0's widgets end at 3, its (empty) text sprites and labels take 5 and 6; layer 1 starts above.
  EXPECT_EQ(upper->depth(), 7);
}

TEST_F(DepthLayoutTest, LabelsGetOneDepthPerFontTwoApart) {
  UILabel* l1 = Add<UILabel>("L1");
  UILabel* l2 = Add<UILabel>("L2");
  UILabel* l3 = Add<UILabel>("L3");
  // L1 and L2 share one bucket and so one depth; L3 has its own.
  QmUIUtils::LabelDic labels{{1, {{0, {l1, l2}}}}, {2, {{1, {l3}}}}};
  // After plain widgets that ended at depth 4 and no text-bearing sprites.
  EXPECT_EQ(QmUIUtils::SettingWidgetDepth(6, {}, {}, false), 6);
  // Starting from 7, the first font gets 8 and the second 10, and the returned depth is 11, one
  // above the last label.
  EXPECT_EQ(QmUIUtils::SettingLabelDepth(7, labels), 11);
  EXPECT_EQ(l1->depth(), 8);
  EXPECT_EQ(l2->depth(), 8);
  EXPECT_EQ(l3->depth(), 10);
}

// The name reads as layer, then #, then add value, then a dot and the rest. "2#10.Icon" gives
// layer 2 and add 10; a part that is absent or not a number counts as 0, so "x#5.Item" keeps its
// add of 5 in layer 0.
TEST_F(DepthLayoutTest, PrioritiesAreReadFromObjectNames) {
  struct Case {
    const char* name;
    int layer, add;
  };
  const Case cases[] = {{"2#10.Icon", 2, 10}, {"Frame", 0, 0}, {"3#Title", 3, 0}, {"Bg.Frame", 0, 0},
                        {"x#5.Item", 0, 5},   {".5", 0, 0}};
  std::vector<UISprite*> sprites;
  for (const Case& c : cases) sprites.push_back(Add<UISprite>(c.name));
  // Besides reading the priorities, this call also lays the panel out, which is why the depths can
  // be checked straight after it.
  QmUIUtils::ExecuteWidgetPriorityByName(panel);
  for (size_t i = 0; i < sprites.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(sprites[i]->priorityLayerIndex(), cases[i].layer);
    EXPECT_EQ(sprites[i]->priorityAddValue(), cases[i].add);
  }
  EXPECT_EQ(sprites[1]->depth(), 1);
  EXPECT_EQ(sprites[4]->depth(), 2) << "levels are taken in order, not by their number";
  // Layer 0 ends at 2, its empty text and label steps take 4 and 5, and layer 2 begins at 6.
  EXPECT_EQ(sprites[0]->depth(), 6) << "layer 2 starts after layer 0's levels and its empty text and label steps";
}

}  // namespace
