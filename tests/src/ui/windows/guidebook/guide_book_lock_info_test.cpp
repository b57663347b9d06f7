// The window that tells how to meet a locked guide-book NPC, from its template: the NPC's locked
// picture, the title it is given, one row per quest title or item name in the order given (any
// other kind lists nothing, and a new fill replaces the old rows), the list back at its origin
// on each fill, the book's row taps let through again one second after it shows, and its close
// control.

#include <algorithm>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "context/client_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/world/quest_info_table.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_lock_slot.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_lock_info.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;
using Lock = QmUIWindowGuideBookLockInfo;

// Quests 7 and 8 share nothing with items 7 and 40: the kind alone chooses the table.
const char* kTables = R"(
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, QuestTitle_Jpn, IsRewExtra) VALUES
  (7, 0, 31, 'Bake bread', 0), (8, 1, 31, 'Find the flour', 0);
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1171, 'k', 'e', 'Quests to clear'), (1172, 'k', 'e', 'Items to find');
INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack, Name_Jpn) VALUES
  (7, 0, 0, 99, 'Seven stone'), (40, 0, 0, 99, 'Fishing rod');
)";

// Opens the lock window directly, without the book. Only the test about row taps makes the book's
// main window as well.
class GuideBookLockInfoTest : public FrameworkTest {
 protected:
  GuideBookLockInfoTest() {
    EXPECT_TRUE(UseSampleBundleFiles());
    ClientData::SetCurrent(std::make_shared<ClientData>());
    // The create statements come before kTables, whose inserts need the tables to exist.
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_GameString::TableInfo()),
                                 DBC_CreateTableSql(DBC_QuestInfoTable::TableInfo()),
                                 DBC_CreateTableSql(DBC_ItemData::TableInfo()), kTables});
  }
  // The windows are reset before the client data is taken away from under them.
  ~GuideBookLockInfoTest() override {
    QmUIGlobalWindowMgr::Reset();
    ClientData::SetCurrent(nullptr);
    ForgetBuildInfo();
  }
  // Gets the window without filling it; SetData or OpenFor shows it. Callers must check for null
  // themselves, since EXPECT lets the test go on.
  Lock* Open() {
    Lock* w = Lock::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  // The rows as data, whether or not they are drawn. ShownRows reads the slots themselves, so the
  // two together catch a list that was filled but not laid out.
  static std::vector<std::string> Rows(const Lock& w) {
    std::vector<std::string> texts;
    for (const auto& r : w.ItemDatas)
      if (auto row = std::dynamic_pointer_cast<QmUILayoutGuideBookLockSlot::ItemSlotData>(r)) texts.push_back(row->info);
    return texts;
  }
  // The texts of the rows the list has on screen, top to bottom.
  static std::vector<std::string> ShownRows(const Lock& w) {
    // Y grows upwards, so it is negated to sort the top row first: rows at 100 and 40 become -100
    // and -40. Passing false leaves out inactive slots, such as ones no longer used after a
    // shorter fill.
    std::vector<std::pair<float, std::string>> rows;
    for (QmUILayoutGuideBookLockSlot* slot :
         w.NPCScrollView->GetGameObject()->GetComponentsInChildren<QmUILayoutGuideBookLockSlot>(false))
      rows.push_back({-slot->GetGameObject()->GetTransform()->Position().y, slot->Label_Info->text()});
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> texts;
    for (auto& r : rows) texts.push_back(r.second);
    return texts;
  }
};

TEST_F(GuideBookLockInfoTest, TheKindChoosesTheTableAndEachFillReplacesTheRows) {
  Lock* w = Open();
  ASSERT_NE(w, nullptr);
  struct Case {
    GuideBookNPCGetType kind;
    std::vector<int32_t> values;
    std::vector<std::string> rows;
  };
  // Id 7 exists in both tables, as a quest and as an item, so a lookup in the wrong one gives the
  // wrong text. The values run from high to low to show that rows are not sorted by id. CLOSED
  // comes last, so its empty list also proves that the item rows were removed.
  const Case cases[] = {
      {GuideBookNPCGetType::QUEST, {8, 7}, {"Find the flour", "Bake bread"}},
      {GuideBookNPCGetType::ITEM, {40, 7}, {"Fishing rod", "Seven stone"}},
      {GuideBookNPCGetType::CLOSED, {7, 8}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    w->SetData("npc_baker", c.values, "Needs", c.kind);
    h.Step(3);
    EXPECT_TRUE(Shown(eQmWindowType::Book_NPC_Lock_Info)) << "the fill shows the window";
    // The picture's name is the given object name with "_lock" added.
    EXPECT_EQ(w->Sprite_Lock_NPC->spriteName(), "npc_baker_lock");
    EXPECT_EQ(w->Label_title->text(), "Needs");
    EXPECT_EQ(Rows(*w), c.rows);
    EXPECT_EQ(ShownRows(*w), c.rows) << "the rows laid out from the row template, in the order given";
  }
}

TEST_F(GuideBookLockInfoTest, AnNPCPageOpensItByItsOpenTypeUnderThatTypesTitle) {
  Lock* w = Open();
  ASSERT_NE(w, nullptr);
  struct Case {
    int32_t openType;
    bool opens;
    std::string title;
    std::vector<std::string> rows;
  };
  // Types 1 and 2 take their titles from GameString rows 1171 and 1172. The same value 7 is a
  // quest under the first and an item under the second. The other types are refused.
  const Case cases[] = {
      {1, true, "Quests to clear", {"Bake bread"}},
      {2, true, "Items to find", {"Seven stone"}},
      {0, false, "", {}},
      {3, false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openType);
    // Closed before each case, so that whether the window shows depends on this case alone and not
    // on the one before.
    QmUIWindow::ForceCloseWindow(w);
    h.Step(2);
    CDGuideBookData page;
    page.Sprite_name = "npc_fisher";
    page.NpcOpentype = c.openType;
    page.NpcOpenValueList = {7};
    EXPECT_EQ(w->OpenFor(page), c.opens);
    h.Step(2);
    EXPECT_EQ(Shown(eQmWindowType::Book_NPC_Lock_Info), c.opens);
    // A refused page leaves nothing to compare, so only the return value and the hidden window are
    // checked.
    if (!c.opens) continue;
    EXPECT_EQ(w->Label_title->text(), c.title);
    EXPECT_EQ(w->Sprite_Lock_NPC->spriteName(), "npc_fisher_lock");
    EXPECT_EQ(Rows(*w), c.rows);
  }
}

TEST_F(GuideBookLockInfoTest, AFillStartsTheListAtItsOrigin) {
  Lock* w = Open();
  ASSERT_NE(w, nullptr);
  // Two quests repeated to ten rows make the list long enough to scroll; repeated ids each get a
  // row.
  w->SetData("npc_smith", {7, 8, 7, 8, 7, 8, 7, 8, 7, 8}, "Needs", GuideBookNPCGetType::QUEST);
  h.Step(3);
  w->NPCScrollView->SetShowPosition({0, 120}, {}, true, true);
  h.Step(2);
  // Without a real scroll the final check would pass even if the fill reset nothing.
  ASSERT_NE(w->NPCScrollView->GetShowPosition().y, 0.0f);
  // The very same fill again: unlike the detail page's collection list, this one goes back to its
  // start even when its content is unchanged.
  w->SetData("npc_smith", {7, 8, 7, 8, 7, 8, 7, 8, 7, 8}, "Needs", GuideBookNPCGetType::QUEST);
  h.Step(2);
  EXPECT_EQ(w->NPCScrollView->GetShowPosition().y, 0.0f);
}

TEST_F(GuideBookLockInfoTest, TheBooksRowTapsComeBackOneSecondAfterShowingAndTheCloseControlCloses) {
  // The book has to exist first, since the flag that the lock window clears belongs to it.
  QmUIWindowGuideBookMain* book = QmUIMode::WindowGuideBookMain();
  ASSERT_NE(book, nullptr) << rt::TemplateData::LastError();
  Lock* w = Open();
  ASSERT_NE(w, nullptr);
  book->IsClickSlot = true;  // as the row that opens the window leaves it
  w->SetData("npc_baker", {7}, "Needs", GuideBookNPCGetType::QUEST);
  // Sixty steps make a second: the first check falls at 30 steps, the second at 70.
  h.Step(30);
  EXPECT_TRUE(book->IsClickSlot) << "half a second in, taps are still held off";
  h.Step(40);
  EXPECT_FALSE(book->IsClickSlot);
  w->OnClickClose();
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Book_NPC_Lock_Info));
}

TEST_F(GuideBookLockInfoTest, APictureOfTwoQuestsToMeetAnNPC) {
  Lock* w = Open();
  ASSERT_NE(w, nullptr);
  w->SetData("npc_baker", {7, 8}, "Needs", GuideBookNPCGetType::QUEST);
  RunBatches();
  windows_test::Paint(w->GetGameObject());
  // The backdrop's green is unlike the board and the close control, so an undrawn window fails the
  // colour checks.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 150, -150), 0.98f, 0.95f, 0.9f)) << "the board";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 164, 194), 0.55f, 0.5f, 0.45f)) << "the close control";
  windows_test::KeepPicture("QM_GUIDE_BOOK_LOCK_INFO_PNG");
}

}  // namespace
}  // namespace framework_test
