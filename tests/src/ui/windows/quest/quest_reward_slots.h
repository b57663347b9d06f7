#pragma once
// The quest windows show a friendship and a zone reward in the first slot of each kind, with its
// label (legible: never shrunk) and icon, and keep the empty slots hidden.

#include <gtest/gtest.h>

#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace framework_test {

struct QuestRewardSlotLook {
  std::string npcValue, npcIcon, zoneName, zoneIcon;
};

inline void ExpectFirstRewardSlotsOnly(rt::GameObject* window, const QuestRewardSlotLook& look) {
  struct Slot {
    std::string path, text, icon;
  };
  const Slot shown[] = {{"Bg/Rewards/Npc1", look.npcValue, look.npcIcon},
                        {"Bg/Rewards/Field1", look.zoneName, look.zoneIcon}};
  for (const Slot& s : shown) {
    SCOPED_TRACE(s.path);
    rt::GameObject* slot = window->FindChild(s.path);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->ActiveInHierarchy()) << "a slot with a reward shows";
    rt::GameObject* label = slot->FindChild("Label");
    rt::GameObject* icon = slot->FindChild("Icon");
    ASSERT_TRUE(label && label->GetComponent<rt::ui::UILabel>()) << "the slot has a label";
    ASSERT_TRUE(icon && icon->GetComponent<rt::ui::UISprite>()) << "the slot has an icon";
    EXPECT_EQ(label->GetComponent<rt::ui::UILabel>()->text(), s.text);
    EXPECT_EQ(icon->GetComponent<rt::ui::UISprite>()->spriteName(), s.icon);
    // At its own size (a two-word name on two lines), and inside the window's frame.
    rt::ui::UILabel* text = label->GetComponent<rt::ui::UILabel>();
    EXPECT_EQ(text->finalFontSize(), text->fontSize()) << "not shrunk to fit";
    EXPECT_LE(text->lineCount(), 2);
    rt::GameObject* bg = window->FindChild("Bg");
    if (const auto* frame = bg ? bg->GetComponent<rt::ui::UIWidget>() : nullptr) {
      EXPECT_GE(text->worldCorners()[0].y, frame->worldCorners()[0].y) << "the label ends inside the frame";
    }
  }
  for (const char* path : {"Bg/Rewards/Npc2", "Bg/Rewards/Npc3", "Bg/Rewards/Field2", "Bg/Rewards/Field3"}) {
    rt::GameObject* slot = window->FindChild(path);
    ASSERT_NE(slot, nullptr) << path;
    EXPECT_FALSE(slot->ActiveSelf()) << path << ": an empty slot hides";
  }
}

}  // namespace framework_test
