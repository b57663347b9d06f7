#pragma once
// The check of a player's picture shown without a photo, shared by the rows' and windows' tests.

#include <gtest/gtest.h>

#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"

namespace slots_test_support {

// The picture shows its placeholder, a picture rather than a bare square (the sprite `expected`
// when one is named), and no texture over it.
inline void ExpectThePlaceholderShows(const QmUIUrlImageLoader* picture, const std::string& expected = {}) {
  ASSERT_NE(picture, nullptr) << "the row has its picture";
  rt::GameObject* placeholder = picture->m_DefaultDrawGroup.Get();
  ASSERT_NE(placeholder, nullptr) << "the picture has a placeholder";
  EXPECT_TRUE(placeholder->ActiveInHierarchy()) << "no photo: the placeholder shows";
  const auto* sprite = placeholder->GetComponent<rt::ui::UISprite>();
  const std::string name = sprite ? sprite->spriteName() : std::string();
  if (expected.empty())
    EXPECT_FALSE(name.empty()) << "a picture, not a bare square";
  else
    EXPECT_EQ(name, expected);
  EXPECT_TRUE(!picture->m_UITexture || !picture->m_UITexture->Enabled()) << "and no texture over it";
}

}  // namespace slots_test_support
