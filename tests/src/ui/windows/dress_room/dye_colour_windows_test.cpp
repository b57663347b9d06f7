// The colour windows: a potion's plain colours cycle in the tooltip's swatch every change time
// from the first one again on each showing, a multi-colour potion shows its swatch and does not
// cycle, and the colour popup shows colour B only when it has one.

#include <algorithm>

#include "dress_room_fixture.h"
#include "runtime/engine/time.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/character/cd_dye.h"
#include "context/util/qm_util_look.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui/windows/dress_room/qm_ui_window_dye_colour.h"
#include "ui_base/framework/common/qm_ui_headless_presenter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace framework_test {
namespace dress_room_test {
namespace {

class DyeColourWindowsTest : public DressRoomWindowTest {
 protected:
  rt::GameObject* Target() {
    if (!target_) target_ = rt::GameObject::Create("Row");
    return target_;
  }
  ~DyeColourWindowsTest() override {
    if (target_) rt::GameObject::DestroyImmediate(target_);
  }
  rt::GameObject* target_ = nullptr;
};

TEST_F(DyeColourWindowsTest, APlainPotionCyclesItsColoursAndStartsOverWhenShownAgain) {
  QmUIWindowTooltipDyeColor* w = QmUIMode::WindowTooltipDyeColor();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  w->ShowTooltipColor(DBC_ItemData::GetData(80, false), {}, Target()->GetTransform(), true);
  h.Step(2);
  EXPECT_TRUE(w->IsShowWindow());
  EXPECT_EQ(CDTooltipString::Get()->TooltipText(), std::optional<std::string>("Berry dye"));
  EXPECT_FALSE(CDTooltipString::Get()->IsCustomColor());
  ASSERT_TRUE(w->DyeColorIds);
  const rt::Color red = QmUtil::GetColorById(1, 0), green = QmUtil::GetColorById(2, 0);
  EXPECT_TRUE(w->DyeColor->color() == red) << "the first colour at once";
  const float t = rt::Time::Time();
  w->UpdateColorCycle(t + 0.6f);
  EXPECT_TRUE(w->DyeColor->color() == green);
  w->UpdateColorCycle(t + 0.8f);
  EXPECT_TRUE(w->DyeColor->color() == green) << "not before the change time";
  w->UpdateColorCycle(t + 1.2f);
  EXPECT_TRUE(w->DyeColor->color() == red) << "round again";
  w->UpdateColorCycle(t + 1.8f);
  w->ShowTooltipColor(DBC_ItemData::GetData(80, false), {}, Target()->GetTransform(), true);
  EXPECT_TRUE(w->DyeColor->color() == red) << "shown again: from the first colour";
  QmUIWindow::CloseWindow(w);
  h.Step(3);
  EXPECT_FALSE(w->IsCycling());
}

// After a plain potion, a multi-colour one shows its colours side by side in place of the
// single swatch.
TEST_F(DyeColourWindowsTest, AMultiColourPotionShowsItsSwatchWithoutACycle) {
  QmUIWindowTooltipDyeColor* w = QmUIMode::WindowTooltipDyeColor();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  w->ShowTooltipColor(DBC_ItemData::GetData(80, false), {}, Target()->GetTransform(), true);
  h.Step(2);
  ASSERT_TRUE(w->DyeColor->GetGameObject()->ActiveInHierarchy());
  w->ShowTooltipColor(DBC_ItemData::GetData(82, false), {}, Target()->GetTransform(), true);
  h.Step(2);
  EXPECT_TRUE(CDTooltipString::Get()->IsCustomColor());
  EXPECT_FALSE(w->DyeColorIds);
  EXPECT_TRUE(w->CustomColor->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(w->DyeColor->GetGameObject()->ActiveInHierarchy()) << "not the last potion's colour";
  // Colour 3 holds green and red.
  const std::pair<const std::vector<rt::Ref<rt::ui::UISprite>>*, rt::Color> stripes[] = {
      {&w->CustomColor->ApplyColorAList, rt::Color(0, 1, 0, 1)}, {&w->CustomColor->ApplyColorBList, rt::Color(1, 0, 0, 1)}};
  for (const auto& [list, colour] : stripes) {
    int shown = 0;
    for (const auto& sprite : *list)
      if (sprite && sprite->GetGameObject()->ActiveInHierarchy()) {
        ++shown;
        EXPECT_TRUE(sprite->color() == colour);
      }
    EXPECT_EQ(shown, 1) << "one stripe per colour";
  }
  // One colour: its name and swatch.
  w->ShowTooltip(DBC_ColorListData::GetData(2, false), {}, Target()->GetTransform(), true);
  EXPECT_FALSE(CDTooltipString::Get()->IsCustomColor());
  EXPECT_TRUE(w->DyeColor->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(w->DyeColor->color() == QmUtil::GetColorById(2, 0));
}

TEST_F(DyeColourWindowsTest, TheColourPopupShowsColourBOnlyWhenItHasOne) {
  QmUIWindowPopupColorInfo* w = QmUIMode::WindowColorInfo();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  h.Step(2);  // the UI root takes its scale
  w->SetPopupColorInfo({0.1f, 0.2f, 0}, 1, 0);
  h.Step(2);
  EXPECT_TRUE(w->IsShowWindow());
  auto info = w->GetContextAs<CDPopupColorInfo>();
  ASSERT_TRUE(info);
  EXPECT_FALSE(info->IsShowColorB());
  EXPECT_FALSE(info->IsShowNumberIcon());
  EXPECT_FLOAT_EQ(w->m_TooltipWidget->GetGameObject()->GetTransform()->Position().x, 0.1f);
  // What the popup draws: each colour's swatch in that colour beside its name, B and the numbers
  // only with two colours.
  rt::GameObject* popup = w->GetGameObject();
  auto swatch = [&](const char* part) {
    rt::GameObject* o = popup->FindChild(std::string("Widget/") + part + "/Swatch");
    return o ? o->GetComponent<rt::ui::UISprite>() : nullptr;
  };
  auto shown = [&](const char* path) {
    rt::GameObject* o = popup->FindChild(path);
    return o && o->ActiveInHierarchy();
  };
  ASSERT_TRUE(swatch("A") && swatch("B"));
  EXPECT_EQ(swatch("A")->color(), QmUtil::GetColorById(1, 0));
  EXPECT_NE(swatch("A")->color(), rt::Color::White()) << "the colour, not the template's white";
  EXPECT_FALSE(shown("Widget/B"));
  EXPECT_FALSE(shown("Widget/A/Number"));
  w->SetPopupColorInfo({0, 0, 0}, 1, 2);
  auto two = w->GetContextAs<CDPopupColorInfo>();
  ASSERT_TRUE(two);
  EXPECT_NE(two, info) << "a new context for each opening";
  EXPECT_TRUE(two->IsShowColorB());
  EXPECT_TRUE(two->IsShowNumberIcon());
  h.Step(2);
  EXPECT_TRUE(shown("Widget/B"));
  EXPECT_TRUE(shown("Widget/A/Number"));
  EXPECT_EQ(swatch("B")->color(), QmUtil::GetColorById(2, 0));
  EXPECT_NE(swatch("B")->color(), swatch("A")->color());
}

// The popup's ground fits the colours it lists: one colour's row alone is not left over an empty
// half of a two-colour ground.
TEST_F(DyeColourWindowsTest, TheColourPopupsGroundFitsItsRows) {
  QmUIWindowPopupColorInfo* w = QmUIMode::WindowColorInfo();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  h.Step(2);
  rt::GameObject* popup = w->GetGameObject();
  rt::GameObject* widget = w->m_TooltipWidget->GetGameObject();
  rt::Transform* frame = widget->GetTransform();
  // A widget's lower and upper edge in the popup's own points.
  auto span = [&](const rt::ui::UIWidget* widget) {
    const std::array<rt::Vector3, 4> c = widget->worldCorners();
    return std::pair<float, float>{frame->InverseTransformPoint(c[0]).y, frame->InverseTransformPoint(c[1]).y};
  };
  struct Case {
    const char* name;
    int32_t colourB;
    std::vector<const char*> rows;
  };
  for (const Case& c : {Case{"one colour", 0, {"A"}}, Case{"two colours", 2, {"A", "B"}}}) {
    SCOPED_TRACE(c.name);
    w->SetPopupColorInfo({0, 0, 0}, 1, c.colourB);
    h.Step(2);
    float low = 1e9f, high = -1e9f;
    for (const char* row : c.rows) {
      rt::GameObject* swatch = popup->FindChild(std::string("Widget/") + row + "/Swatch");
      ASSERT_TRUE(swatch && swatch->ActiveInHierarchy());
      const auto [bottom, top] = span(swatch->GetComponent<rt::ui::UISprite>());
      low = std::min(low, bottom);
      high = std::max(high, top);
    }
    // The ground: the shown sprites under the popup's widget that are not part of a row.
    std::vector<std::pair<float, float>> grounds;
    for (rt::GameObject* child : widget->Children())
      if (child->ActiveInHierarchy())
        if (auto* sprite = child->GetComponent<rt::ui::UISprite>()) grounds.push_back(span(sprite));
    ASSERT_EQ(grounds.size(), 1u);
    const auto [bottom, top] = grounds.front();
    EXPECT_LE(bottom, low) << "the ground covers the rows";
    EXPECT_GE(top, high);
    EXPECT_LE(low - bottom, 24.f) << "no empty band below the last row";
    EXPECT_LE(top - high, 24.f) << "nor above the first";
  }
}

// A colour display below the windows asks the popup through its context: the popup, made by
// type, opens at the asked place and takes a later ask while it shows; hidden, it hears the
// next ask and opens again.
TEST_F(DyeColourWindowsTest, AnAskedColourOpensThePopupMadeByTypeAndReplacesWhatItShows) {
  UiPresenterSeam().Install(std::make_shared<QmUIHeadlessPresenter>());  // windows made by type
  h.Step(2);  // the UI root takes its scale
  EXPECT_FALSE(QmUIGlobalWindowMgr::Get()->IsHaveWindow(eQmWindowType::popup_color_info));
  QmColorInfoAsks().Raise({{0.1f, 0.2f, 0}, 1, 0});
  QmUIWindowPopupColorInfo* w = QmUIWindowPopupColorInfo::Current();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  EXPECT_FLOAT_EQ(w->m_TooltipWidget->GetGameObject()->GetTransform()->Position().x, 0.1f);
  h.Step(2);
  EXPECT_TRUE(w->IsShowWindow());
  auto one = w->GetContextAs<CDPopupColorInfo>();
  ASSERT_TRUE(one);
  EXPECT_FALSE(one->IsShowColorB());
  QmColorInfoAsks().Raise({{0, 0, 0}, 1, 2});
  auto two = w->GetContextAs<CDPopupColorInfo>();
  ASSERT_TRUE(two);
  EXPECT_TRUE(two->IsShowColorB());
  QmUIWindow::CloseWindow(w);
  h.Step(3);
  ASSERT_FALSE(w->IsShowWindow());
  QmColorInfoAsks().Raise({{0, 0, 0}, 2, 0});
  h.Step(2);
  EXPECT_TRUE(w->IsShowWindow());
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
