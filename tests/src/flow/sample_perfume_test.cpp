// The sample player's perfume on the home's top bar: only a slot that holds a perfume shows its
// button, with the perfume's icon, and the button opens the removal window for that slot (the
// tap that opened the window used to count as a touch outside it and close it at once).

#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/ui/sprites/ui_sprite.h"

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_perfume.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "ui/windows/dress_room/qm_ui_window_perfume.h"
#include "requests/qm_request.h"
#include "requests/qm_request_perfume.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "../flow_windows_support.h"

namespace sample_perfume {
namespace {

using flow_windows::Shown;

class SamplePerfumeTest : public flow_windows::SampleHomeFlowTest {};

// The slot whose button the top bar shows, -1 for none (and -2 for more than one).
int ShownSlot() {
  int shown = -1;
  for (int i = 0; i < 3; ++i)
    if (flow_windows::Child(eQmWindowType::Room_Hud_Top, "Bar/Perfume/Slot" + std::to_string(i)))
      shown = shown == -1 ? i : -2;
  return shown;
}

std::string IconOf(int slot) {
  rt::GameObject* icon =
      flow_windows::Child(eQmWindowType::Room_Hud_Top, "Bar/Perfume/Slot" + std::to_string(slot) + "/Icon");
  const auto* sprite = icon ? icon->GetComponent<rt::ui::UISprite>() : nullptr;
  return sprite ? sprite->spriteName() : "";
}

int WornSlot() {
  CDUser* me = ClientData::MyUser();
  if (!me || !me->Perfume) return -1;
  for (size_t i = 0; i < me->Perfume->PerfumeSlots.size(); ++i)
    if (me->Perfume->PerfumeSlots[i] && me->Perfume->PerfumeSlots[i]->ItemData()) return static_cast<int>(i);
  return -1;
}

TEST_F(SamplePerfumeTest, TheWornPerfumesSlotButtonOpensItsRemovalWindow) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  const int slot = WornSlot();
  ASSERT_GE(slot, 0) << "the sample player wears a perfume";
  EXPECT_EQ(ShownSlot(), slot) << "only the worn perfume's slot shows a button";
  EXPECT_EQ(IconOf(slot), "icon_item_101") << "the rose perfume's icon";
  ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Top, "Bar/Perfume/Slot" + std::to_string(slot)));
  RunFrames(30);
  ASSERT_TRUE(Shown(eQmWindowType::Perfume_Remove)) << "the opening tap is not a touch outside it";
  for (int i = 0; i < 3; ++i) {
    rt::GameObject* icon = flow_windows::Child(eQmWindowType::Perfume_Remove, "Slots/Slot" + std::to_string(i) + "/Icon");
    EXPECT_EQ(icon != nullptr, i == slot) << "the window's slot " << i;
    if (icon) {
      EXPECT_EQ(icon->GetComponent<rt::ui::UISprite>()->spriteName(), "icon_item_101");
    }
  }

  // A tap beside the panel closes it; the dim under it keeps the tap from the home.
  rt::InputDevice::TouchDown(0, {60, 360});
  RunFrames(3);
  rt::InputDevice::TouchUp(0);
  RunFrames(10);
  EXPECT_FALSE(Shown(eQmWindowType::Perfume_Remove)) << "a tap beside it";
  ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Top, "Bar/Perfume/Slot" + std::to_string(slot)));
  RunFrames(30);
  ASSERT_TRUE(Shown(eQmWindowType::Perfume_Remove));

  // The change window (a perfume used while the slots are taken) shows the worn ones too.
  QmUIWindowPerfumeChange* change = QmUIMode::WindowPerfumeChange();
  ASSERT_NE(change, nullptr);
  change->SetInfo(Quenmar::GameData::DBC_ItemData::GetData(102, false));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Perfume_Change); }));
  RunFrames(5);
  for (int i = 0; i < 3; ++i) {
    rt::GameObject* icon = flow_windows::Child(eQmWindowType::Perfume_Change, "Slots/Slot" + std::to_string(i) + "/Icon");
    EXPECT_EQ(icon != nullptr, i == slot) << "the change window's slot " << i;
    if (icon) {
      EXPECT_EQ(icon->GetComponent<rt::ui::UISprite>()->spriteName(), "icon_item_101");
    }
  }
  QmUIWindow::CloseWindow(change);
  RunFrames(30);
  ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Top, "Bar/Perfume/Slot" + std::to_string(slot)));
  RunFrames(30);

  // Removed (the question answered OK), the slot's button goes; a perfume used from the bag
  // brings its own icon.
  ASSERT_TRUE(Press(eQmWindowType::Perfume_Remove, "Btn_Remove"));
  ASSERT_TRUE(RunUntil(RequestsSettled));
  RunFrames(5);
  EXPECT_EQ(ShownSlot(), -1);
  QmRequest::Request("QmRequest._UsePerfume", QmRequestPerfume::_UsePerfume(102, 0));
  ASSERT_TRUE(RunUntil(RequestsSettled));
  RunFrames(5);
  const int lavender = ShownSlot();
  ASSERT_GE(lavender, 0);
  EXPECT_EQ(IconOf(lavender), "icon_item_102");
}

// A perfume used leaves the bag one fewer, each time: the last one leaves it altogether.
TEST_F(SamplePerfumeTest, APerfumeUsedLeavesTheBagOneFewer) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  CDUser* me = ClientData::MyUser();
  ASSERT_TRUE(me && me->Inventory);
  struct Case {
    int32_t itemId;
    int32_t before, after;
  };
  for (const Case& c : {Case{101, 2, 1}, Case{102, 1, 0}, Case{101, 1, 0}}) {
    EXPECT_EQ(me->Inventory->GetItemCount(c.itemId), c.before) << c.itemId;
    QmRequest::Request("QmRequest._UsePerfume", QmRequestPerfume::_UsePerfume(c.itemId, 0));
    ASSERT_TRUE(RunUntil(RequestsSettled));
    RunFrames(5);
    EXPECT_EQ(me->Inventory->GetItemCount(c.itemId), c.after) << c.itemId;
  }
}

}  // namespace
}  // namespace sample_perfume
