#pragma once
// The quest windows show each currency a quest pays beside its UI atlas icon, not a plain square.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"

namespace framework_test {

inline void ExpectCurrencyIcons(rt::GameObject* window) {
  const std::pair<const char*, const char*> icons[] = {{"Bg/Rewards/Gold", "icon_gold_s"},
                                                       {"Bg/Rewards/Exp", "icon_exp_s"},
                                                       {"Bg/Rewards/Heart", "icon_heart_s"},
                                                       {"Bg/Rewards/Cash", "icon_cash_s"}};
  for (const auto& [path, icon] : icons) {
    rt::GameObject* node = window->FindChild(path);
    ASSERT_NE(node, nullptr) << path;
    auto* sprite = node->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_EQ(sprite->spriteName(), icon) << path;
    EXPECT_TRUE(sprite->isValid()) << path << ": the atlas has " << icon;
  }
}

}  // namespace framework_test
