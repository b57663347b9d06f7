/*
 * Builds kit components from JSON template text and checks that values, enum names and object
 * references written there reach the live components. Make compiles and instantiates the text, and
 * the tests read the result through GetComponent. One test stops at field values, one has a tween
 * player look its set up in a shared library, and one takes a templated list through layout,
 * refresh and an engine step. Each test creates its EngineHarness before any object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "ui_base/kit/qm_ngui_bindings.h"
#include "ui_base/kit/qm_ngui_math_binding.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

namespace kit_test {
namespace {

// A template that does not compile records a failure with the compiler's message and yields null.
// EXPECT_TRUE does not end the test, so the null return is what a caller has to stop on.
rt::GameObject* Make(const std::string& text) {
  std::string error;
  auto t = rt::TemplateData::Compile("kit.template", text, nullptr, &error);
  EXPECT_TRUE(t) << error;
  return t ? t->Instantiate(nullptr) : nullptr;
}

TEST(KitTemplateTest, KitComponentsAreMadeFromTemplatesWithTheirValuesAndEnumNames) {
  testing_support::EngineHarness h;
  rt::GameObject* go = Make(R"({"name": "Row", "components": [
      {"type": "UISprite", "fields": {"width": 10, "height": 10}},
      {"type": "QmUIButton", "fields": {"buttonTypeName": "Round_L_Scale", "useGrayScaleAtlasByDisable": true}},
      {"type": "QmUIChildWidgetAlign", "fields": {"RepositionType": "Grid", "arrangement": "Vertical",
                                                  "m_ChildAlign": "TopLeft", "cellWidth": 64}},
      {"type": "QmUISwipeToggle", "fields": {"direction": "Vertical", "startsActive": true}},
      {"type": "QmNguiMathBoolBinding", "fields": {"FirstPath": "Count", "CheckType": "RANGE_IN_REFERENCE",
                                                   "Reference": 2, "ReferenceMax": 5}},
      {"type": "QmNguiGrayscaleBinding", "fields": {"Path": "Locked", "Invert": true, "ApplyChildAll": true}},
      {"type": "QmUIEquipSlotDragDropItem", "fields": {"EquipType": "Accessory2", "cloneOnDrag": true}},
      {"type": "QmUITweenAnimPlayer", "fields": {"executeOrder": 2, "selfDisableDelaySeconds": 1.5,
        "self_EnableData": {"UseData": true, "calculateType": "Pos_Scale", "Duration": 0.4, "style": "PingPong",
                            "mFrom": {"Pos": [0, -10, 0], "Scale": [0.5, 0.5, 1]}, "mTo": {"Pos": [0, 0, 0]}}}}]})");
  ASSERT_NE(go, nullptr);
  auto* button = go->GetComponent<QmUIButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->buttonTypeName, "Round_L_Scale");
  EXPECT_TRUE(button->useGrayScaleAtlasByDisable);
  auto* align = go->GetComponent<QmUIChildWidgetAlign>();
  ASSERT_NE(align, nullptr);
  EXPECT_EQ(align->RepositionType, QmUIChildWidgetAlign::eRepositionType::Grid);
  EXPECT_EQ(align->arrangement, QmUIChildWidgetAlign::Arrangement::Vertical);
  EXPECT_EQ(align->align(), rt::ui::UIWidget::Pivot::TopLeft);
  EXPECT_FLOAT_EQ(align->cellWidth, 64);
  auto* swipe = go->GetComponent<QmUISwipeToggle>();
  ASSERT_NE(swipe, nullptr);
  EXPECT_EQ(swipe->direction, QmUISwipeToggle::Direction::Vertical);
  EXPECT_TRUE(swipe->startsActive);
  auto* math = go->GetComponent<QmNguiMathBoolBinding>();
  ASSERT_NE(math, nullptr);
  EXPECT_EQ(math->CheckType, QmNguiMathBoolBinding::CHECK_TYPE::RANGE_IN_REFERENCE);
  EXPECT_EQ(math->ReferenceMax, 5);
  auto* grey = go->GetComponent<QmNguiGrayscaleBinding>();
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(grey->Path(), "Locked");
  EXPECT_TRUE(grey->Invert());
  EXPECT_TRUE(grey->ApplyChildAll);
  auto* slot = go->GetComponent<QmUIEquipSlotDragDropItem>();
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->EquipType, QmDBChar::eEquip::Accessory2);
  EXPECT_TRUE(slot->cloneOnDrag) << "the toolkit item's own fields too";
  auto* player = go->GetComponent<QmUITweenAnimPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->executeOrder, 2);
  EXPECT_FLOAT_EQ(player->selfDisableDelaySeconds, 1.5f);
  QmUITweenAnimDataPtr d = player->GetAnimData_SelfEnable();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->calculateType, eCalculateType::Pos_Scale);
  EXPECT_EQ(d->style, rt::ui::UITweener::Style::PingPong);
  EXPECT_EQ(d->mFrom.Pos, rt::Vector3(0, -10, 0));
  EXPECT_EQ(d->mFrom.Scale, rt::Vector3(0.5f, 0.5f, 1));
  EXPECT_EQ(d->mTo.Scale, rt::Vector3::One()) << "unwritten values keep their defaults";
  // The template has no self_DisableData, and the getter reports that as null, so a caller has to
  // check before using the description.
  EXPECT_EQ(player->GetAnimData_SelfDisable(), nullptr);
  // Only the enable tween's Duration counts: 0.4, with neither the 1.5 second disable delay nor a
  // second leg for PingPong added.
  EXPECT_FLOAT_EQ(player->SelfEnableTotalDuration(), 0.4f);
}

// A player naming a window set of the library takes the set's descriptions.
TEST(KitTemplateTest, ThePlayersSetsComeFromTheLibrarysTemplate) {
  testing_support::EngineHarness h;
  // Two sets share the name HUD_Top and differ only in Duration, 0.25 against 9, so the duration
  // read back below tells which one the lookup took.
  rt::GameObject* lib = Make(R"({"name": "QmUITweenAnimManager", "components": [
      {"type": "QmUITweenAnimManager", "fields": {"UITweenWidgetDatas": [
        {"TweenName": "HUD_Top", "showActionData": {"UseData": true, "calculateType": "Pos", "Duration": 0.25}},
        {"TweenName": "HUD_Top", "showActionData": {"UseData": true, "calculateType": "Pos", "Duration": 9}}]}}]})");
  ASSERT_NE(lib, nullptr);
  // The maker has to be in place before Get is called. It hands out a component of lib by raw
  // pointer, so lib must stay alive for as long as the library is in use.
  QmUITweenAnimManager::SetMaker([lib] { return lib->GetComponent<QmUITweenAnimManager>(); });
  ASSERT_NE(QmUITweenAnimManager::Get(), nullptr);  // start-up makes the library
  rt::GameObject* go = Make(R"({"name": "Top", "components": [
      {"type": "QmUITweenAnimPlayer", "fields": {"widgetTypeName": "HUD_Top"}}]})");
  auto* player = go->GetComponent<QmUITweenAnimPlayer>();
  EXPECT_TRUE(player->IsHaveWidgetTween());
  EXPECT_FLOAT_EQ(player->WidgetShowActionTotalDuration(), 0.25f) << "the first set of a name wins";
  // HUD_Top describes a show action only, so the hide action is null even though the set was
  // found.
  EXPECT_EQ(player->GetAnimData_WidgetHide(), nullptr);
  // The maker was set through a static call and would carry over into later tests, so it is reset
  // here while the harness and lib still exist.
  QmUITweenAnimManager::Reset();
}

// A list made from a template: its settings, and a row template among its children by reference.
TEST(KitTemplateTest, AListFromATemplateLaysOutRowsCopiedFromItsRowTemplate) {
  testing_support::EngineHarness h;
  // The Prefab reference names a child written further down the same text, so it can be bound only
  // once the children exist. That child is inactive because it is a source for copies, not a row
  // to show.
  rt::GameObject* go = Make(R"({"name": "List", "components": [
      {"type": "UIPanel", "fields": {"clipping": "SoftClip", "baseClipRegion": [0, 0, 200, 200]}},
      {"type": "QmUILayoutScrollView", "fields": {"movement": "Vertical", "dragEffect": "Momentum",
        "m_LayoutBasePrefab": [{"Prefab": {"ref": "RowTemplate"}, "AdjustHeight": 10}]}}],
    "children": [
      {"name": "RowTemplate", "active": false, "components": [
        {"type": "UIWidget", "fields": {"width": 200, "height": 40}},
        {"type": "QmUILayoutDrawItem", "fields": {"DrawItemOption": 2}}]}]})");
  ASSERT_NE(go, nullptr);
  auto* sv = go->GetComponent<QmUILayoutScrollView>();
  ASSERT_NE(sv, nullptr);
  EXPECT_EQ(sv->dragEffect, QmUILayoutScrollView::DragEffect::Momentum);
  ASSERT_EQ(sv->m_LayoutBasePrefab.size(), 1u);
  ASSERT_NE(sv->m_LayoutBasePrefab[0].Prefab.Get(), nullptr);
  // The reference names an object but yields its QmUILayoutDrawItem; the option value 2 shows it
  // is the one on the RowTemplate child.
  EXPECT_EQ(sv->m_LayoutBasePrefab[0].Prefab->DrawItemOption, 2);
  // The templates must be set up before the first AddItem, which picks one by row class. Begin and
  // End calls nest, inner group closed first, and the refresh comes last, when the tree is whole.
  sv->InitBasePrefab(true);
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  sv->BeginVertical("rows");
  for (int i = 0; i < 10; ++i) sv->AddItem(&typeid(QmUILayoutDrawItem), std::make_shared<QmUILayoutItem::DrawData>());
  sv->EndVertical();
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  h.Step();
  const auto rows = sv->FindDrawItems<QmUILayoutDrawItem>(true, false);
  EXPECT_GE(rows.size(), 4u) << "200 high, rows of 50 (40 and the template's 10)";
  EXPECT_LE(rows.size(), 6u) << "only what meets the clip region";
  // The height covers all ten records, not just the rows made: 10 * (40 + 10) = 500, well past the
  // 200 view.
  EXPECT_NEAR(sv->TotalHeight(), 10 * 50, 0.5f);
}

}  // namespace
}  // namespace kit_test
