/*
 * Checks the layer lookup, the stored settings, the display attribute's argument checks and the
 * scene handlers. Layer numbers and settings are both kept after their first read, so the tests
 * reset the source and the cache together, and show that a change made behind the cache stays
 * unseen. The attribute and scene tests look at side effects instead: the warnings logged and the
 * loadings that reach the fake presenter.
 */
#include <gtest/gtest.h>

#include "foundation/util/qm_game_layers.h"

#include "engine_harness.h"
#include "foundation/debug/qm_layers.h"
#include "foundation/debug/qm_scene_hooks.h"
#include "foundation/debug/qm_settings.h"
#include "foundation/util/qm_game_layers.h"
#include "../../foundation_fixture.h"
#include "runtime/engine/application.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/preferences.h"
#include "temp_dir.h"
#include "../window_steps_fixture.h"

namespace {

TEST(QmGameLayerTest, LayersAreLookedUpByNameAndMissingOnesReadMinusOne) {
  rt::LayerMask::Reset();
  rt::LayerMask::RegisterLayer(8, "Field");
  QmGameLayer::Reset();
  // UI reads 5 although this test registered only Field after the reset.
  EXPECT_EQ(QmGameLayer::UI(), 5);
  EXPECT_EQ(QmGameLayer::Field(), 8);
  EXPECT_EQ(QmGameLayer::BuildObject(), -1);
  // Registering now comes too late for BuildObject: the -1 from the read above is kept until
  // QmGameLayer::Reset, after which the same call gives 9.
  RegisterGameLayers();
  EXPECT_EQ(QmGameLayer::BuildObject(), -1);  // looked up once
  QmGameLayer::Reset();
  EXPECT_EQ(QmGameLayer::BuildObject(), 9);
  EXPECT_EQ(QmGameLayer::Character(), 10);
  // Each sorting-layer name is its enum member's name and a layer of the game.
  for (const auto& m : rt::EnumInfoOf<eQmSortingLayer>().DeclaredMembers())
    EXPECT_TRUE(rt::SortingLayer::Exists(m.name)) << m.name;
  EXPECT_EQ(rt::EnumName(eQmSortingLayer::FieldOver), QmSortingLayer::FieldOver);
  // The tables are shared by the whole process, so they are cleared to keep these layers out of
  // later tests.
  rt::LayerMask::Reset();
  rt::SortingLayer::Reset();
  QmGameLayer::Reset();
}

class SettingsTest : public FoundationTest {
 protected:
  // Both the preferences and the settings cache are cleared, because a cached value would outlive
  // the preference it was read from.
  SettingsTest() {
    rt::Application::SetRoot(dir_.Path().string());
    rt::PlayerPrefs::Reset();
    QmSettings::Reset();
  }
  ~SettingsTest() override {
    rt::PlayerPrefs::Reset();
    QmSettings::Reset();
    rt::Application::Reset();
  }
  testing_support::TempDir dir_;
};

TEST_F(SettingsTest, DefaultsCachedValuesAndTheCdnAddress) {
  EXPECT_EQ(QmSettings::editorLog_ForceDrawMask(), eQmDebug::Error | eQmDebug::Critical);
  EXPECT_EQ(QmSettings::editorLanguageDefine(), 2);
  EXPECT_EQ(QmSettings::EditAssetBundleLoadType(), eAssetBuldleLoadType::Resources_Prefab);
  EXPECT_EQ(QmSettings::EditorMemoryKind(), eQmMemory::Low);
  EXPECT_EQ(QmSettings::EditVersionFileName(), "android.1.27.0");
  // Cached: a change behind its back is not seen; its own write is.
  rt::PlayerPrefs::SetInt("QmSettings.editorLog_ForceDrawMask", 0);
  EXPECT_EQ(QmSettings::editorLog_ForceDrawMask(), eQmDebug::Error | eQmDebug::Critical);
  QmSettings::SeteditorLog_BaseDrawMask(eQmDebug::Task);
  EXPECT_EQ(QmSettings::editorLog_BaseDrawMask(), eQmDebug::Task);
  // The setter writes through to the preferences as well as the cache; the mask is stored as its
  // integer value, here 1 << 10 = 1024.
  EXPECT_EQ(rt::PlayerPrefs::GetInt("QmSettings.editorLog_BaseDrawMask"), 1 << 10);

  // An address without a final slash gains one, and an address that has it does not get a second.
  const std::pair<const char*, const char*> cdn[] = {
      {"https://cdn.test/cdn", "https://cdn.test/cdn/"},
      {"https://cdn.test/cdn/", "https://cdn.test/cdn/"},
  };
  for (const auto& [in, out] : cdn) {
    QmSettings::SetEditAssetBundleCDNAddr(in);
    EXPECT_EQ(QmSettings::EditAssetBundleCDNAddr(), out);
  }
}

TEST_F(SettingsTest, DisplayAttributeChecksItsOperatorAndEnumKind) {
  using A = QmDisplayAttribute;
  // Less on a bool logs a warning, yet the operator is stored as given.
  A boolLess("m_Flag", true, A::eOperatorKind::Less);
  EXPECT_EQ(boolLess.CheckOperatorKind, A::eOperatorKind::Less);
  EXPECT_EQ(boolLess.CheckValueKind, A::eValueKind::Bool);
  A intLess("m_Count", 3, A::eOperatorKind::Less, A::GameDataID{eQmEditorPopup::dbcNpcData, false, true});
  EXPECT_EQ(intLess.MyGameDataIDPopupKind, eQmEditorPopup::dbcNpcData);
  EXPECT_FALSE(intLess.MyAllowInvalidValue);
  // An enum type combined with the Int value kind is refused: the kind falls back to UnDefined and
  // a second warning, which mentions Int, is logged.
  A enumAsInt("m_Kind", QmAttributeType::Enum<eQmMemory>(), A::eValueKind::Int, true, {1, 2});
  EXPECT_EQ(enumAsInt.CheckValueKind, A::eValueKind::UnDefined);
  // EnumOr does fit an enum type, so the kind is kept; the 3 ends up in the ignored values and {1,
  // 2} in the values to check.
  A enumOr("m_Kind", QmAttributeType::Enum<eQmMemory>(), A::eValueKind::EnumOr, true,
           QmAttributeType::Enum<eQmMemory>(), true, 1, 3, {1, 2});
  EXPECT_EQ(enumOr.CheckValueKind, A::eValueKind::EnumOr);
  EXPECT_EQ(enumOr.MyEnumToStringIgnores, std::vector<int>{3});
  EXPECT_EQ(enumOr.CheckEnumValues, (std::vector<int>{1, 2}));
  EXPECT_EQ(enumOr.MyEnumToStringType.name, "eQmMemory");
  const auto lines = TakeLines();
  // Exactly two lines, in construction order, also prove that intLess and enumOr logged nothing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (LogLine{rt::LogType::Warning, "QmDisplayAttribute Error! < Bool does not allow Less >"}));
  EXPECT_EQ(lines[1].type, rt::LogType::Warning);
  EXPECT_NE(lines[1].text.find("Int"), std::string::npos);
}

class SceneHooksTest : public FoundationTest {
 protected:
  SceneHooksTest() : ui_(std::make_shared<FakeWindowPresenter>()) { UiPresenterSeam().Install(ui_); }
  ~SceneHooksTest() override { QmUiServices::Reset(); }
  testing_support::EngineHarness harness_;
  std::shared_ptr<FakeWindowPresenter> ui_;
};

TEST_F(SceneHooksTest, SceneHandlerLoadsOnlyNamedSceneTypes) {
  rt::GameObject* go = rt::GameObject::Create("Button");
  auto* handler = go->AddComponent<QmSceneHandler>();
  handler->LoadingOption = eQmLoadingOption::LoadLevel | eQmLoadingOption::FadeInOut;
  // The empty and the unknown name are skipped without a loading, so three calls leave one entry,
  // the one for MainRoom.
  for (const char* name : {"", "NoSuchScene", "MainRoom"}) {
    handler->SceneName = name;
    handler->OnLoadScene();
  }
  ASSERT_EQ(ui_->loadings.size(), 1u);
  EXPECT_EQ(ui_->loadings[0], (std::pair<int32_t, int32_t>{3, 9}));

  auto* showHide = go->AddComponent<QmShowHideHandler>();
  // The handler switches the object it sits on; Show still works afterwards because it is called
  // directly and does not depend on the object being active.
  showHide->Hide();
  EXPECT_FALSE(go->ActiveSelf());
  showHide->Show();
  EXPECT_TRUE(go->ActiveSelf());
}

}  // namespace
