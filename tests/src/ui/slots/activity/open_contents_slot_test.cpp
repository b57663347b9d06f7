// The level-up result's opened contents: each kind's icon and name, and the name tooltip a tap
// opens at the row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_open_contents_slot.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Slot = QmUILayoutOpenContentsSlot;

// The item, farm and zone tables all get a row with id 3 but different names, so only the content
// type can decide which name comes back. The test first asks the static name lookup directly, then
// binds two rows and taps one. The tap reaches a recording tooltip display that the fixture
// installs before any row is loaded, and the test reads the text and anchor from it.
const char* kRows = R"(
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (3, 0, 'gem', 1, 'Gem', 'Gem', 'Gem');
INSERT INTO FarmData (FarmId, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES (3, 'apple', 1, 'Orchard', 'Orchard', 'Orchard');
INSERT INTO ZoneList (ZoneId, IconId, Name_Kor, Name_Eng, Name_Jpn) VALUES (3, 'chair', 'Garden', 'Garden', 'Garden');
)";

class RecordingTooltips : public QmUIDisplayNoFramework {
 public:
  void ShowStringTooltip(const std::string& text, rt::Transform* at) override {
    shown.push_back(text);
    // Only the latest anchor is kept, while the texts accumulate.
    target = at;
  }
  std::vector<std::string> shown;
  rt::Transform* target = nullptr;
};

class OpenContentsSlotTest : public ActivityRowsTest {
 protected:
  OpenContentsSlotTest() {
    OpenRows(kRows);
    UIDisplayFrameworkSeam().Install(tooltips);
  }
  // Built by the member initializer, so it already exists when the constructor body installs it.
  // The fixture keeps its own reference to read the results.
  std::shared_ptr<RecordingTooltips> tooltips = std::make_shared<RecordingTooltips>();
};

TEST_F(OpenContentsSlotTest, EachKindIsNamedByItsOwnTableAndATapShowsTheNameAtTheRow) {
  struct Case {
    Ref_OpenContentType type;
    std::string name;
  };
  // CRAFTING with id 3 expects "Gem", the same name as ITEM, so it is looked up among the items.
  for (const Case& c : {Case{Ref_OpenContentType::ITEM, "Gem"}, Case{Ref_OpenContentType::FARM, "Orchard"},
                        Case{Ref_OpenContentType::ZONEOPEN, "Garden"}, Case{Ref_OpenContentType::CRAFTING, "Gem"}})
    EXPECT_EQ(Slot::GetItemName(3, c.type), c.name);

  Slot* tpl = LoadRow<Slot>("OpenContentsSlot");
  ASSERT_TRUE(tpl);
  List(tpl, {std::make_shared<Slot::ItemSlotData>(ContentInfo{3, Ref_OpenContentType::ZONEOPEN}),
             std::make_shared<Slot::ItemSlotData>(ContentInfo{3, Ref_OpenContentType::ITEM})},
       2);
  Slot* zone = Nth<Slot>(0);
  ASSERT_TRUE(zone);
  EXPECT_EQ(Nth<Slot>(1)->OpenContentsIcon->Icon->spriteName(), "gem");
  TapOn(zone);
  // Comparing the whole list also proves that one tap showed exactly one tooltip.
  EXPECT_EQ(tooltips->shown, std::vector<std::string>{"Garden"});
  // The anchor is the row's own tooltip transform, not the transform of the row itself.
  EXPECT_EQ(tooltips->target, zone->m_ToolTipStringTrans->GetTransform());
}

}  // namespace
}  // namespace slots_test
