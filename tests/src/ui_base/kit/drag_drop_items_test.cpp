/*
 * Simulates pointer drags over drag-drop items on a test panel and checks what the items ask of
 * their surroundings. The equip slot tests put a fake tutorial and dress room in place before the
 * slot item exists, drag the slot, then read back the worn flag and the logged clear requests. The
 * gather tool tests hang an icon under a window component that logs its callbacks as strings. A
 * drag is a press, several moves and a release, and a harness step follows where the result is
 * read from objects that change by frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/edit/cd_edit_mode.h"
#include "context/character/cd_dress_room.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/widget_bindings.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/shared/qm_ui_tutorial.h"

namespace kit_test {
namespace {

using eEquip = QmDBChar::eEquip;

// With both flags left false the slot behaves as if no tutorial were on; tests flip them between
// drags, since the installed object is shared.
class StepTutorial : public QmUINoTutorial {
 public:
  bool running = false, dropCloth = false;
  bool IsStartTutorial() override { return running; }
  bool IsDropClothStep() override { return dropCloth; }
};

// The dress room as the slots reach it: the edit's working look, and the window's answer to a
// slot dragged out.
class FakeDressRoom {
 public:
  // The fixture hands this same pointer to the edit mode, so a test and the slot item read and
  // write one look.
  std::shared_ptr<CDEditModeCharacterEquip> equip = std::make_shared<CDEditModeCharacterEquip>();
  bool clearSucceeds = true;
  std::vector<eEquip> cleared;
  // Declared last so that it disconnects first on destruction, while the fields its handler
  // reaches through `this` still exist. `done` carries the answer back to the slot that asked.
  rt::ScopedConnection asked = QmUIEquipSlotDragDropItem::ClearSlotAsk().OnAsked().Connect([this](eEquip slot, bool& done) {
    cleared.push_back(slot);
    done = clearSucceeds;
  });
};

// The dress room's clothes slot: a background that takes drops, the slot's item on it.
class KitDragTest : public ui_test::ControlTest {
 protected:
  // A plain widget taking touches at the middle of `parent` (dragged copies need copyable parts).
  rt::GameObject* CopyableHit(const char* name, int size, rt::GameObject* parent) {
    rt::GameObject* go = Child(parent, name);
    auto* w = go->AddComponent<rt::ui::UIWidget>();
    w->SetDimensions(size, size);
    w->SetDepth(2);
    rt::ui::UIWidget::AddWidgetCollider(w);
    return go;
  }
};

class EquipSlotTest : public KitDragTest {
 protected:
  EquipSlotTest() {
    UITutorialSeam().Install(tutorial);
    CDEditMode::Get()->EditCharactrEquip = dressRoom->equip;
    dressRoom->equip->SetIsEquipDress(true);
    // Centred on the panel's middle, so it reaches 100 units each way: a drop at (80, 80) lands on
    // it though outside the 60-unit slot, and one at (400, 0) misses it.
    background = Hit("SlotBg", 0, 0, 200, 200)->GetGameObject();
    slot = CopyableHit("Slot", 60, background);
    item = slot->AddComponent<QmUIEquipSlotDragDropItem>();
    item->EquipType = eEquip::Clothes;
    item->cloneOnDrag = true;
    // Put on the slot so that its absence from the dragged copy can be checked.
    slot->AddComponent<rt::ui::UIWidgetVisibilityBinding>();
    h.Step();
  }
  // The tutorial seam and the edit mode outlive the fixture, so both are cleared here or the next
  // test would start with this one's objects.
  ~EquipSlotTest() override {
    UITutorialSeam().Reset();
    CDEditMode::Get()->EditCharactrEquip.reset();
  }
  // The copy being dragged, or none.
  rt::GameObject* Copy() {
    // Whatever child of the background is not the slot counts as the copy, so a test must not
    // parent anything else there.
    for (rt::GameObject* c : background->Children())
      if (c != slot) return c;
    return nullptr;
  }
  // Presses the slot and drags past the threshold; `check` runs mid-drag.
  void DragTo(float x, float y, const std::function<void()>& check = nullptr) {
    // The move to 40 starts the drag. The check then runs halfway, at (200, 0) for a drop at (400,
    // 0), while the pointer is still down.
    Down(0, 0);
    Move(0, 0);
    Move(40, 0);
    Move(x / 2, y / 2);
    if (check) check();
    Move(x, y);
    Up();
    h.Step();
  }

  std::shared_ptr<StepTutorial> tutorial = std::make_shared<StepTutorial>();
  std::shared_ptr<FakeDressRoom> dressRoom = std::make_shared<FakeDressRoom>();
  rt::GameObject* background = nullptr;
  rt::GameObject* slot = nullptr;
  QmUIEquipSlotDragDropItem* item = nullptr;
};

TEST_F(EquipSlotTest, ADroppedSlotTakesItsItemOffUnlessDroppedBackOrTheInventoryIsFull) {
  struct Case {
    const char* what;
    float x, y;
    bool clearSucceeds;
    // Whether the clothes should still be worn after the drop; `clears` below is the number of
    // requests the dress room should have received.
    bool flag;
    size_t clears;
  };
  // In the last row the request is logged once, `done` comes back false, and the flag dropped
  // during the drag has to return to true.
  const Case cases[] = {
      {"back on its own slot", 80, 80, true, true, 0},
      {"off the slot: taken off", 400, 0, true, false, 1},
      {"off the slot, inventory full: stays on", 400, 0, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A row that takes the item off leaves the flag false, so the starting state is restored
    // before the next drag.
    dressRoom->equip->SetIsEquipDress(true);
    dressRoom->cleared.clear();
    dressRoom->clearSucceeds = c.clearSucceeds;
    // A failed ASSERT inside the lambda leaves just the lambda, so this flag shows that the
    // mid-drag checks ran to their end.
    bool checked = false;
    DragTo(c.x, c.y, [&] {
      rt::GameObject* copy = Copy();
      ASSERT_NE(copy, nullptr);
      auto* dragged = copy->GetComponent<QmUIEquipSlotDragDropItem>();
      ASSERT_NE(dragged, nullptr);
      EXPECT_EQ(dragged->originalItem.Get(), slot);
      EXPECT_EQ(dragged->EquipType, eEquip::Clothes);
      EXPECT_EQ(copy->GetComponent<rt::ui::UIWidgetVisibilityBinding>(), nullptr) << "the copy always shows its item";
      EXPECT_FALSE(dressRoom->equip->IsEquipDress()) << "the slot lets go of its item while it is dragged";
      checked = true;
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(dressRoom->equip->IsEquipDress(), c.flag);
    EXPECT_EQ(dressRoom->cleared.size(), c.clears);
    if (!dressRoom->cleared.empty()) {
      EXPECT_EQ(dressRoom->cleared[0], eEquip::Clothes);
    }
    EXPECT_EQ(Copy(), nullptr) << "the copy is gone";
  }
}

TEST_F(EquipSlotTest, DuringATutorialOnlyADropClothStepLetsASlotBeDragged) {
  tutorial->running = true;
  DragTo(400, 0, [&] { EXPECT_EQ(Copy(), nullptr) << "no copy made"; });
  EXPECT_TRUE(dressRoom->equip->IsEquipDress());
  EXPECT_TRUE(dressRoom->cleared.empty());

  // The tutorial is still running here, so the drop-cloth step alone accounts for the different
  // result. The blocked drag changed neither flag nor log, so no reset is needed.
  tutorial->dropCloth = true;
  DragTo(400, 0, [&] { EXPECT_NE(Copy(), nullptr); });
  EXPECT_FALSE(dressRoom->equip->IsEquipDress());
  EXPECT_EQ(dressRoom->cleared.size(), 1u);
}

// Being a component lets an icon find it among its parents; the second base supplies the callbacks
// it receives.
class GatherWindow : public rt::Component, public QmUIGatherToolWindow {
 public:
  std::vector<std::string> calls;
  void OnMenuIconDragStart(QmUIFarmGatherDragDropItem* icon) override {
    calls.push_back(icon->original() ? "start copy" : "start");
  }
  void OnMenuIconDragMove(rt::Vector2) override {
    // Repeated moves collapse into one entry, so the moves to 40 and 80 read as a single "move"
    // and the log does not depend on how many were sent.
    if (calls.empty() || calls.back() != "move") calls.push_back("move");
  }
  void OnMenuIconDragEnd() override { calls.push_back("end"); }
};

class GatherToolTest : public KitDragTest {};

TEST_F(GatherToolTest, TheIconReportsItsDragToTheWindowAboveItAndNotToAWindowThatIsGone) {
  for (bool clone : {false, true}) {
    SCOPED_TRACE(clone ? "a copy dragged" : "the icon dragged");
    rt::GameObject* windowObject = rt::GameObject::Create("GatherTool");
    windowObject->SetParent(panel->GetGameObject(), false);
    auto* window = windowObject->AddComponent<GatherWindow>();
    auto* icon = CopyableHit("Icon", 60, windowObject)->AddComponent<QmUIFarmGatherDragDropItem>();
    icon->cloneOnDrag = clone;
    EXPECT_EQ(icon->ParentWindow(), window) << "found above the icon when made";
    h.Step();
    Down(0, 0);
    Move(0, 0);
    Move(40, 0);
    Move(80, 0);
    Up();
    h.Step();
    EXPECT_EQ(window->calls, (std::vector<std::string>{clone ? "start copy" : "start", "move", "end"}));
    // Removed at once so that this pass's icon is not left under the pointer when the next pass
    // presses the same spot.
    rt::Object::DestroyImmediate(windowObject);
  }
  rt::GameObject* alone = CopyableHit("Icon", 60, panel->GetGameObject());
  auto* icon = alone->AddComponent<QmUIFarmGatherDragDropItem>();
  GatherWindow* gone = rt::GameObject::Create("Gone")->AddComponent<GatherWindow>();
  icon->SetParentWindow(gone);
  EXPECT_EQ(icon->ParentWindow(), gone);
  // From here `gone` dangles and must not be used; the icon has to notice the loss by itself.
  rt::Object::DestroyImmediate(gone->GetGameObject());
  EXPECT_EQ(icon->ParentWindow(), nullptr) << "held weakly";
  Down(0, 0);
  Move(40, 0);
  Move(80, 0);
  Up();  // nobody to tell: nothing breaks
}

}  // namespace
}  // namespace kit_test
