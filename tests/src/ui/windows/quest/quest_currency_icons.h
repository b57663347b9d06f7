#pragma once
// The quest windows show each currency a quest pays beside its UI atlas icon, not a plain square.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

namespace framework_test {

// `group` is the path of the node holding the four currencies.
inline void ExpectCurrencyIcons(rt::GameObject* window, const std::string& group = "Bg/Rewards") {
  const std::pair<const char*, const char*> icons[] = {
      {"/Gold", "icon_gold_s"}, {"/Exp", "icon_exp_s"}, {"/Heart", "icon_heart_s"}, {"/Cash", "icon_cash_s"}};
  for (const auto& [name, icon] : icons) {
    const std::string path = group + name;
    rt::GameObject* node = window->FindChild(path);
    ASSERT_NE(node, nullptr) << path;
    auto* sprite = node->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_EQ(sprite->spriteName(), icon) << path;
    EXPECT_TRUE(sprite->isValid()) << path << ": the atlas has " << icon;
  }
}

// Each currency's amount is printed inside the window's box, not past its edge over the field.
inline void ExpectCurrencyAmountsInsideTheBox(rt::GameObject* window) {
  rt::GameObject* bg = window->FindChild("Bg");
  ASSERT_NE(bg, nullptr);
  auto* frame = bg->GetComponent<rt::ui::UIWidget>();
  ASSERT_NE(frame, nullptr);
  const auto box = frame->localCorners();
  for (const char* path : {"Bg/Rewards/Gold/Amount", "Bg/Rewards/Exp/Amount", "Bg/Rewards/Heart/Amount",
                           "Bg/Rewards/Cash/Amount"}) {
    rt::GameObject* node = window->FindChild(path);
    ASSERT_NE(node, nullptr) << path;
    auto* label = node->GetComponent<rt::ui::UILabel>();
    ASSERT_NE(label, nullptr) << path;
    // The printed text, centred on the label.
    const float half = label->printedSize().x / 2;
    const rt::Vector3 left = bg->GetTransform()->InverseTransformPoint(node->GetTransform()->TransformPoint({-half, 0, 0}));
    const rt::Vector3 right = bg->GetTransform()->InverseTransformPoint(node->GetTransform()->TransformPoint({half, 0, 0}));
    EXPECT_GE(left.x, box[0].x) << path << " starts left of the box";
    EXPECT_LE(right.x, box[2].x) << path << " runs past the box's right edge";
  }
}

}  // namespace framework_test
