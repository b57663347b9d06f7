/*
 * Compiles JSON window templates into TemplateData, instantiates them under the fixture's UI root
 * and reads the resulting panels, sprites, labels and widgets back through their getters. Field
 * values travel from text to component at Instantiate, while effects that depend on other objects,
 * such as panel membership and anchored edges, are checked after an engine step. One error string
 * per test receives the compiler's message, which is printed when a template that should compile
 * does not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

class TemplateTest : public UITest {};

TEST_F(TemplateTest, AWindowTemplateSetsTheToolkitsComponentsByName) {
  const char* text = R"({"name": "Window", "components": [
      {"type": "UIPanel", "fields": {"depth": 7, "sortingOrder": 300, "clipSoftness": [6, 2],
                                   "clipping": "SoftClip"}}],
    "children": [
      {"name": "Icon", "position": [10, 20, 0], "components": [
        {"type": "UISprite", "fields": {"spriteName": "dummy_item_icon", "depth": 3, "width": 64,
                                        "height": 48, "fillAmount": 0.5, "color": "#FF000080",
                                        "type": "Filled", "fillDirection": "Radial90",
                                        "pivot": "BottomLeft"}}]},
      {"name": "Title", "components": [
        {"type": "UILabel", "fields": {"text": "[b]Hello[/b]", "fontSize": 24, "depth": 5,
                                       "overflowMethod": "ResizeFreely", "effectStyle": "Outline"}}]}]})";
  std::string error;
  // Compile only builds the reusable template and returns something false on failure, with the
  // reason in error. No objects exist in the scene until Instantiate is given a parent.
  auto t = rt::TemplateData::Compile("Window.json", text, nullptr, &error);
  ASSERT_TRUE(t) << error;
  rt::GameObject* w = t->Instantiate(rootObject);
  ASSERT_NE(w, nullptr);
  auto* panel = w->GetComponent<rt::ui::UIPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->depth(), 7);
  EXPECT_EQ(panel->sortingOrder(), 300);
  EXPECT_FLOAT_EQ(panel->clipSoftness().x, 6);
  auto* icon = w->FindChild("Icon")->GetComponent<rt::ui::UISprite>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->spriteName(), "dummy_item_icon");
  EXPECT_EQ(icon->depth(), 3);
  EXPECT_EQ(icon->width(), 64);
  EXPECT_FLOAT_EQ(icon->fillAmount(), 0.5f);
  // The hex colour ends in its alpha byte: 80 is 128 of 255, about 0.502. The tolerance absorbs
  // the conversion to float.
  EXPECT_NEAR(icon->color().a, 128 / 255.0f, 1e-3f);
  EXPECT_EQ(icon->type(), rt::ui::UIBasicSprite::Type::Filled);
  EXPECT_EQ(icon->fillDirection(), rt::ui::UIBasicSprite::FillDirection::Radial90);
  EXPECT_EQ(icon->pivot(), rt::ui::UIWidget::Pivot::BottomLeft);
  EXPECT_EQ(icon->GetTransform()->LocalPosition(), (rt::Vector3{10, 20, 0}));  // a stored pivot moves nothing
  EXPECT_EQ(panel->clipping(), rt::ui::UIPanel::Clipping::SoftClip);
  auto* title = w->FindChild("Title")->GetComponent<rt::ui::UILabel>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "[b]Hello[/b]");
  EXPECT_EQ(title->fontSize(), 24);
  EXPECT_EQ(title->overflowMethod(), rt::ui::UILabel::Overflow::ResizeFreely);
  EXPECT_EQ(title->effectStyle(), rt::ui::UILabel::Effect::Outline);
  // Widgets are tied to their panel during a frame, so the panel pointer and widget list are read
  // after this step. The two widgets are the Icon sprite and the Title label; the panel doesn't
  // list itself.
  h.Step();
  EXPECT_EQ(icon->panel(), panel);
  EXPECT_EQ(panel->widgets().size(), 2u);

  // An unknown field of a toolkit component is refused with its name.
  EXPECT_FALSE(rt::TemplateData::Compile("Bad.json",
                                         R"({"name": "X", "components": [{"type": "UIWidget", "fields": {"dpeth": 1}}]})",
                                         nullptr, &error));
  EXPECT_THAT(error, testing::HasSubstr("dpeth"));
}

// Anchors are set by name too: a part anchored to its frame's top and bottom follows the frame
// when it grows, and so does a clipping panel's region.
TEST_F(TemplateTest, AnchorsFollowTheirTargetWhenItResizes) {
  // With the frame 100 high, its edges lie at -50 and 50. The header's anchors give 30 to 50,
  // centred on its stored y of 40, and the list's give -40 to 20, which matches its stored height
  // of 60.
  const char* text = R"({"name": "Window", "components": [{"type": "UIPanel"}],
    "children": [
      {"name": "Frame", "components": [{"type": "UIWidget", "fields": {"width": 200, "height": 100}}],
       "children": [
        {"name": "Header", "position": [0, 40, 0], "components": [{"type": "UIWidget", "fields": {
          "width": 50, "height": 20,
          "bottomAnchor": {"target": {"ref": "Frame"}, "relative": 1, "absolute": -20},
          "topAnchor": {"target": {"ref": "Frame"}, "relative": 1, "absolute": 0}}}]},
        {"name": "List", "components": [{"type": "UIPanel", "fields": {
          "clipping": "SoftClip", "baseClipRegion": [0, 0, 180, 60],
          "bottomAnchor": {"target": {"ref": "Frame"}, "relative": 0, "absolute": 10},
          "topAnchor": {"target": {"ref": "Frame"}, "relative": 1, "absolute": -30}}}]}]}]})";
  std::string error;
  auto t = rt::TemplateData::Compile("Anchored.json", text, nullptr, &error);
  ASSERT_TRUE(t) << error;
  rt::GameObject* w = t->Instantiate(rootObject);
  ASSERT_NE(w, nullptr);
  auto* frame = w->FindChild("Frame")->GetComponent<rt::ui::UIWidget>();
  auto* header = w->FindChild("Frame/Header")->GetComponent<rt::ui::UIWidget>();
  auto* list = w->FindChild("Frame/List")->GetComponent<rt::ui::UIPanel>();
  // The first step settles the anchors at the original height, so the second has to react to a
  // change rather than do an initial layout.
  h.Step();
  frame->SetHeight(300);
  h.Step();
  // A frame 300 high has its top at 150, so the header spans 130 to 150 and its centre is at 140.
  EXPECT_EQ(header->GetTransform()->LocalPosition().y, 140) << "20 below the top of a frame 300 high";
  EXPECT_EQ(header->height(), 20);
  // The region holds centre x, centre y, width and height. The bottom edge is -150 + 10 = -140 and
  // the top 150 - 30 = 120, giving height 260 and centre -10. The centre was also -10 before the
  // resize, so the height is what shows that the region followed.
  const rt::Vector4 clip = list->finalClipRegion();
  EXPECT_FLOAT_EQ(clip.w, 260) << "from 10 above the bottom to 30 below the top";
  EXPECT_FLOAT_EQ(clip.y, -10);
  EXPECT_FLOAT_EQ(clip.z, 180) << "sides without an anchor keep their place";
}

}  // namespace
}  // namespace ui_test
