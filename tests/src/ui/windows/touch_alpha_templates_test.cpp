// A touch skips a widget drawn at alpha 0.001 or less, so a button meant to be invisible draws at
// 0.01: at 0 its taps fell to what lies under it (a timeline row's profile picture, its like and
// share counts opened nothing).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "template_scan.h"

namespace {

using namespace template_scan;

constexpr const char* kWidgets[] = {"UISprite", "UILabel", "UITexture", "UIWidget"};

bool IsWidget(const std::string& type) {
  for (const char* widget : kWidgets)
    if (type == widget) return true;
  return false;
}

// The alpha a node multiplies into what it holds: that of its first panel or widget, as the kit
// finds the rect above a widget; 1 without one.
double OwnAlpha(const json& node) {
  for (const json& c : Array(node, "components")) {
    const std::string type = Text(c, "type");
    const json& fields = Fields(&c);
    if (type == "UIPanel") return fields.contains("alpha") && fields["alpha"].is_number() ? fields["alpha"].get<double>() : 1.0;
    if (IsWidget(type)) {
      const json& color = fields.value("color", json::array());
      return color.is_array() && color.size() >= 4 && color[3].is_number() ? color[3].get<double>() : 1.0;
    }
  }
  return 1.0;
}

// A collider with something that answers the touch: a button, toggle, input or a handler.
bool IsButton(const json& node) {
  if (!Component(node, "BoxCollider")) return false;
  for (const json& c : Array(node, "components")) {
    const std::string type = Text(c, "type");
    if (type != "BoxCollider" && type != "UIPanel" && !IsWidget(type)) return true;
  }
  return false;
}

bool HasWidget(const json& node) {
  for (const char* widget : kWidgets)
    if (Component(node, widget)) return true;
  return false;
}

void Collect(const json& node, const std::string& path, double above, int& buttons, std::vector<std::string>& out) {
  const double alpha = above * OwnAlpha(node);
  if (IsButton(node) && HasWidget(node)) {
    ++buttons;
    if (alpha <= 0.001) out.push_back(path);
  }
  for (const json& child : Array(node, "children")) Collect(child, path + "/" + Text(child, "name"), alpha, buttons, out);
}

TEST(TouchAlphaTemplates, NoButtonsOwnWidgetIsTooFaintToBeHit) {
  std::vector<std::string> faint;
  int buttons = 0;
  const int read = ForEachTemplate("", true, [&](const std::string& name, const json& root) {
    Collect(root, name, 1.0, buttons, faint);
  });
  EXPECT_GT(read, 100) << "the templates were not found";
  EXPECT_GT(buttons, 1000);
  EXPECT_TRUE(faint.empty()) << ::testing::PrintToString(faint);
}

}  // namespace
