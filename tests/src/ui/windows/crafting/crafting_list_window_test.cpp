// The crafting list from the packed UI bundle: the recipes of an object, favourites first, the
// "can make now" filter, a second object replacing the first through a hide and show, the
// field's characters hidden while the list is up and back after it, the ground touch, the
// selection, a guide indicator, the camera's corners and the row tap into the make window.

#include "../item_info_fixture.h"
#include "../../../windows_pictures.h"

#include <array>
#include <cmath>

#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_camera.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/crafting/cd_crafting_window_asks.h"
#include "context/home/cd_field_object.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/ref_item_kinds.h"
#include "network/qm_network_etc_data.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"
#include "flow/wiring/qm_client_wiring.h"
#include "tutorial/steps/qm_tutorial_windows.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"

namespace items_test {
namespace {

// A workbench (50, woodwork) and an anvil (51, metalwork), a shared bench (52). Chairs (5) from
// two wood in 800 and 803, a shirt (6) from fifty wood in 801, a plank (30) at the anvil in 810.
constexpr const char* kListRows =
    "INSERT INTO ItemData (ItemId, ItemType, ItemGroupId, Grade, PublicCraftObj, Name_Jpn, InvenTapType) VALUES"
    " (50, 2, 900, 1, 0, 'workbench', 2), (51, 2, 901, 1, 0, 'anvil', 2), (52, 2, 902, 1, 1, 'shared bench', 2);"
    "INSERT INTO CraftingData (CraftId, CraftObjGroupId, CraftType, ReqItemId, ReqItemValue, GetItemId, GetItemValue,"
    " CraftMax, CraftPriceType, CraftPriceValue, AnimTime, IsShow, ShowItemInfoShotcut, SortIndex) VALUES"
    " (800, 900, 1, '1', '2', '5', '1', 5, 0, 10, 1, 1, 1, 2), (801, 900, 1, '1', '50', '6', '1', 1, 0, 10, 1, 1, 1, 1),"
    " (803, 900, 1, '1', '2', '5', '1', 5, 0, 10, 1, 1, 1, 3), (810, 901, 2, '1', '2', '30', '1', 1, 0, 10, 1, 1, 1, 1);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7064, 1, 0, 0, 'k', 'e', 'Already the best grade.', '', '', ''),"
    " (7420, 3, 0, 0, 'k', 'e', 'Nothing to reform.', '', '', '');";

// Records what the list asks of the field's characters.
class RecordingField final : public QmNoFieldWorld {
 public:
  // Says that there are characters, so code that asks first goes on to the two calls recorded
  // below.
  bool HasNpcManager() const override { return true; }
  void SetSummonNPCActive(bool active, bool) override { calls.push_back(active ? "npcs on" : "npcs off"); }
  void DespawnEveryQuestNPC() override { calls.push_back("quest npcs gone"); }
  // In the order of the calls. Tests compare the whole list, so an extra or misplaced call fails
  // too, and they clear it between steps to see one step's calls alone.
  std::vector<std::string> calls;
};

// A coroutine that stores the id as text under the favourite kind and waits for the request to
// end. It needs the task runner: start it there and call Settle before relying on the result.
rt::Routine SetFavouriteCraft(int32_t craftId) {
  rt::RoutineHandle request =
      QmNetworkEtcData::Get()->RequestSetEtcData(eEtcDataType::FavoriteCraft, std::to_string(craftId), "", nullptr);
  co_await request;
}

// Fixture for the crafting list over freshly loaded tables, a recording field and a bag with known
// contents. Open puts the list on an object, and Rows reads back which recipes were laid out and
// in what order.
class CraftingListTest : public ItemInfoWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(framework_test::UseSampleBundleFiles());
    std::vector<std::string> sql;
    // Every known table is created, also those that get no rows, so a lookup in one of them finds
    // an empty table and not a missing one.
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kListRows);
    // Rows read by an earlier test are dropped before the new image is put in place.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    // The derived data is built from the tables, so it is cleared and made again only after they
    // have been replaced.
    QmNetGameData::Clear();
    QmNetGameData::Get()->InitGameData();
    field_ = std::make_shared<RecordingField>();
    // Installed before any window opens, so the very first show is already recorded.
    FieldWorldSeam().Install(field_);
    User().Inventory->RemainInventorySlotCount = 10;
    // Each recipe costs 10, which this wallet covers, so the materials alone decide what can be
    // made.
    SetWallet(1000, 100);
    // Twenty pieces of item 1 are enough for the chairs, which need 2 each, but not for the shirt,
    // which needs 50.
    Stack(1, 20);
  }
  void TearDown() override {
    QmNetGameData::Clear();
    framework_test::ForgetBuildInfo();
  }

  // On a failed load the message carries the template loader's last error, which tells why there
  // is no window.
  QmUIWindowCraftingDetail* List() {
    QmUIWindowCraftingDetail* w = QmUIMode::WindowCraftingDetail();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  std::shared_ptr<CDFieldObject> Object(int32_t itemId) {
    auto o = std::make_shared<CDFieldObject>();
    o->Item_ID = itemId;
    // Gives each item its own key, for example 7050 for the workbench and 7051 for the anvil.
    o->FieldObject_ClientKey = 7000 + itemId;
    return o;
  }
  // Clears what an earlier object left, sets the new one and settles, so the rows are laid out on
  // return. Null when the window could not be loaded.
  QmUIWindowCraftingDetail* Open(int32_t itemId, Ref_CraftType type = Ref_CraftType::WOODENCRAFTING) {
    QmUIWindowCraftingDetail* w = List();
    if (!w) return nullptr;
    w->ClearCraftDetail();
    w->SetCraftingDetail(type, itemId, Object(itemId), false, false);
    Settle();
    return w;
  }
  // The craft ids of the laid-out rows, in order.
  static std::vector<int32_t> Rows(const QmUIWindowCraftingDetail& w) {
    std::vector<int32_t> ids;
    for (QmUILayoutItem* item : w.ItemDatas) {
      // Not every laid-out item need be a recipe; entries that are null or carry no recipe data
      // are passed over.
      auto row = item ? item->GetDrawData<QmUILayoutCraftingDetailSlot::ItemSlotData>() : nullptr;
      if (row && row->CraftingData()) ids.push_back(row->CraftingData()->CraftId());
    }
    return ids;
  }
  // Asks the window manager and not the window, so it also holds when the window object exists but
  // is hidden.
  bool ListShown() { return Mgr()->IsShowWindow(eQmWindowType::Craft_Select); }

  std::shared_ptr<RecordingField> field_;
};

TEST_F(CraftingListTest, FavouritesComeFirstAndTheFilterListsOnlyWhatCanBeMadeNow) {
  ASSERT_NE(QmNetworkEtcData::Get(), nullptr);
  QmTask::Get()->StartCoroutine(SetFavouriteCraft(803));
  Settle();
  // Makes sure the favourite has arrived, since the order checked below would otherwise fail for
  // another reason.
  ASSERT_TRUE(QmNetworkEtcData::Get()->HasLoadedValue(eEtcDataType::FavoriteCraft, "803"));
  QmUIWindowCraftingDetail* w = Open(50);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(ListShown());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Craft_Select);
  // 803 leads as the favourite in spite of its sort index 3; 801 and 800 follow with 1 and 2.
  EXPECT_EQ(Rows(*w), (std::vector<int32_t>{803, 801, 800})) << "favourite, then by sort index";
  EXPECT_EQ(CDCraftingDetail::Get()->ItemName(), std::optional<std::string>("workbench"));

  QmTask::Get()->StartCoroutine(SetFavouriteCraft(801));
  Settle();
  // The list is already open, so the new favourite shows only after this rebuild.
  w->UpdateCraftingDetailList();
  ASSERT_NE(w->m_CraftingListToggle.Get(), nullptr);
  // 803 is still a favourite, so two of them now lead by sort index, 801 (1) before 803 (3).
  // Recipe 800 comes last although its index is 2.
  EXPECT_EQ(Rows(*w), (std::vector<int32_t>{801, 803, 800}));
  w->m_CraftingListToggle->Set(true, true);
  // 801 needs 50 pieces and the bag holds 20; being a favourite does not exempt it from the
  // filter.
  EXPECT_EQ(Rows(*w), (std::vector<int32_t>{803, 800})) << "the favourite lacking materials is left out";
  w->m_CraftingListToggle->Set(false, true);
  EXPECT_EQ(Rows(*w), (std::vector<int32_t>{801, 803, 800})) << "and back at the top";

  // The filter is switched on again so that the rebuild has something to reset.
  w->m_CraftingListToggle->Set(true, true);
  w->UpdateCraftingDetailList();
  EXPECT_FALSE(w->m_CraftingListToggle->value()) << "a rebuild starts with the filter off";
  EXPECT_EQ(Rows(*w).size(), 3u);
}

// The filter's box is plain until it is on, so a caption beside it says what it filters: a label
// that starts within a box's width right of the box, on its line, and ends before the object's name.
TEST_F(CraftingListTest, TheFilterBoxHasACaptionBetweenItAndTheObjectsName) {
  QmUIWindowCraftingDetail* w = Open(50);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->m_CraftingListToggle.Get(), nullptr);
  auto* box = w->m_CraftingListToggle->GetGameObject()->GetComponent<rt::ui::UIWidget>();
  auto* name = w->GetGameObject()->FindChild("ObjectName");
  ASSERT_TRUE(box && name);
  // The corners run from bottom left over top left to top right, so b[0] to b[2] spans the width
  // and b[0] to b[1] the height.
  const auto b = box->worldCorners();
  const float nameLeft = name->GetComponent<rt::ui::UIWidget>()->worldCorners()[0].x;
  rt::ui::UILabel* caption = nullptr;
  for (rt::ui::UILabel* label : w->GetGameObject()->GetComponentsInChildren<rt::ui::UILabel>(false)) {
    // A label without text would fit the place without explaining anything.
    if (label->text().empty()) continue;
    const auto c = label->worldCorners();
    const float mid = (c[0].y + c[1].y) / 2;
    // The label's left edge has to lie between the box's right edge and one box width beyond it,
    // and its middle between the box's bottom and top.
    if (c[0].x >= b[2].x && c[0].x <= b[2].x + (b[2].x - b[0].x) && mid > b[0].y && mid < b[1].y) caption = label;
  }
  ASSERT_NE(caption, nullptr) << "no caption beside the filter";
  // Its printed text, not its box, must end before the name (both are laid out from their left).
  const float scale = (b[2].x - b[0].x) / static_cast<float>(box->width());
  EXPECT_LE(caption->worldCorners()[0].x + caption->printedSize().x * scale, nameLeft) << caption->text();
}

// The list's short last line keeps the columns: a recipe alone on its line stands in the first
// column, as does the anvil's only recipe.
TEST_F(CraftingListTest, AShortLastLineKeepsTheColumns) {
  QmUIWindowCraftingDetail* w = Open(50);
  ASSERT_NE(w, nullptr);
  // Three recipes in lines of two leave the last one alone on its line, which is the case in
  // question.
  ASSERT_EQ(w->ItemDatas.size(), 3u);
  const float firstColumn = w->ItemDatas[0]->mViewRect.x;
  EXPECT_GT(w->ItemDatas[1]->mViewRect.x, firstColumn);
  EXPECT_FLOAT_EQ(w->ItemDatas[2]->mViewRect.x, firstColumn);
  // y grows downwards in the view rectangles, so a larger value is a lower line.
  EXPECT_GT(w->ItemDatas[2]->mViewRect.y, w->ItemDatas[0]->mViewRect.y) << "on the next line";
  // The anvil has the single recipe 810, so here the first line is the short one.
  w->SetCraftingDetail(Ref_CraftType::METALWORKING, 51, Object(51), false, false);
  Settle();
  ASSERT_EQ(w->ItemDatas.size(), 1u);
  EXPECT_FLOAT_EQ(w->ItemDatas[0]->mViewRect.x, firstColumn);
}

TEST_F(CraftingListTest, ASecondObjectReplacesTheFirstAndTheCharactersReturnOnlyAtTheEnd) {
  QmUIWindowCraftingDetail* w = Open(50);
  ASSERT_NE(w, nullptr);
  // The order matters: the quest characters are removed first, then the summoned ones are switched
  // off.
  EXPECT_EQ(field_->calls, (std::vector<std::string>{"quest npcs gone", "npcs off"}));
  EXPECT_FALSE(w->IsMoveAterEnd) << "used by the show";
  field_->calls.clear();

  // Called with the list still open; it hides and shows again for the new object, so the end of
  // the first show must not count as the end of crafting.
  w->SetCraftingDetail(Ref_CraftType::METALWORKING, 51, Object(51), false, false);
  Settle();
  EXPECT_TRUE(ListShown());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Craft_Select);
  EXPECT_EQ(Rows(*w), std::vector<int32_t>{810}) << "the anvil's recipes";
  ASSERT_NE(w->CurrentCraftingObject(), nullptr);
  EXPECT_EQ(w->CurrentCraftingObject()->Item_ID, 51);
  // An "npcs on" in this list would mean that the characters flashed up between the two objects.
  EXPECT_EQ(field_->calls, (std::vector<std::string>{"quest npcs gone", "npcs off"}))
      << "hidden again, never shown in between";
  field_->calls.clear();

  w->OnButton_Close();
  Settle();
  EXPECT_FALSE(ListShown());
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Craft_Select);
  // Only the summoned characters are switched back on; the field gets no call for the quest ones.
  EXPECT_EQ(field_->calls, std::vector<std::string>{"npcs on"});
  EXPECT_TRUE(w->ItemDatas.empty());
  EXPECT_EQ(w->CurrentCraftingObject(), nullptr) << "the object is forgotten at the end";
}

// A crafting spot in the field asks by type: the list opens afresh on the spot's item, keeping
// a shared spot's scene object and dropping the last one's; the make window keeps the tool named.
TEST_F(CraftingListTest, ACraftingSpotsAsksOpenTheListAfreshAndNameTheMakeWindowsTool) {
  // The list is first opened on the anvil, so rows or an object left over from it would show up in
  // the checks below.
  ASSERT_NE(Open(51, Ref_CraftType::METALWORKING), nullptr);
  CDCraftingWindowAsks& asks = CDCraftingWindowAsks::Get();
  auto* bench = rt::GameObject::Create("SharedBench");
  asks.OpenAtSpot.Raise(static_cast<int32_t>(Ref_CraftType::WOODENCRAFTING), 50, Object(50), bench);
  Settle();
  QmUIWindowCraftingDetail* w = List();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(ListShown());
  // No favourite is set in this test, so the sort indexes 1, 2 and 3 alone give the order.
  EXPECT_EQ(Rows(*w), (std::vector<int32_t>{801, 800, 803})) << "the workbench's recipes alone";
  ASSERT_NE(w->CurrentCraftingObject(), nullptr);
  EXPECT_EQ(w->CurrentCraftingObject()->Item_ID, 50);
  EXPECT_EQ(w->currentPublicObject.Get(), bench);
  // The same spot again but without a scene object: the bench from the last call must not stay
  // behind.
  asks.OpenAtSpot.Raise(static_cast<int32_t>(Ref_CraftType::WOODENCRAFTING), 50, Object(50), nullptr);
  Settle();
  EXPECT_EQ(w->currentPublicObject.Get(), nullptr) << "a tool's spot has no scene object";

  // The make window is not shown here; it takes the tool from the ask all the same, and a null one
  // clears it.
  QmUIWindowCraftingMake* make = QmUIMode::WindowCraftingMake();
  ASSERT_NE(make, nullptr);
  asks.SetCraftingTool.Raise(Object(50));
  ASSERT_NE(make->CraftingObject, nullptr);
  EXPECT_EQ(make->CraftingObject->Item_ID, 50);
  asks.SetCraftingTool.Raise(nullptr);
  EXPECT_EQ(make->CraftingObject, nullptr);
  // Destroyed last, after the list has let go of it.
  rt::Object::DestroyImmediate(bench);
}

TEST_F(CraftingListTest, ARowTapOpensTheMakeWindowForTheListsObjectAndTheGroundThenDoesNotClose) {
  QmUIWindowCraftingDetail* w = Open(50);
  ASSERT_NE(w, nullptr);
  auto rows = w->CraftingSelectLayout->FindDrawItems<QmUILayoutCraftingDetailSlot>(true, false);
  QmUILayoutCraftingDetailSlot* chair = nullptr;
  for (QmUILayoutCraftingDetailSlot* row : rows) {
    auto data = row->GetDrawData<QmUILayoutCraftingDetailSlot::ItemSlotData>();
    // Found by craft id and not by product, because 800 and 803 both make the chair.
    if (data && data->CraftingData() && data->CraftingData()->CraftId() == 800) chair = row;
  }
  ASSERT_NE(chair, nullptr);
  // The tap goes through the row's own click handler, which has to pass on both the recipe and the
  // list's object.
  chair->OnDrawItemClick();
  Settle();
  ASSERT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Craft_Ready));
  QmUIWindowCraftingMake* make = QmUIMode::WindowCraftingMake();
  ASSERT_NE(make, nullptr);
  ASSERT_NE(make->CraftingObject, nullptr);
  EXPECT_EQ(make->CraftingObject->Item_ID, 50);
  ASSERT_NE(w->CheckedSlotData, nullptr);
  EXPECT_EQ(w->CheckedSlotData->dbcCraftingData->CraftId(), 800);

  // Sent as an input event without a payload; the list listens for it but must ignore it while the
  // make window is open.
  QmInputManager::OnInputEvent()(eQmInputEvent::OnDown_Ground, std::any());
  Settle();
  EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Craft_Ready)) << "not while the make window is up";
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::None);

  make->OnButton_BackToCraftingSelect();
  Settle();
  EXPECT_TRUE(ListShown());
  // Cleared after the way back, so that only the calls of the closing itself are compared.
  field_->calls.clear();
  QmInputManager::OnInputEvent()(eQmInputEvent::OnDown_Ground, std::any());
  Settle();
  EXPECT_FALSE(ListShown()) << "a touch on the ground closes the list";
  EXPECT_EQ(field_->calls, std::vector<std::string>{"npcs on"});
}

TEST_F(CraftingListTest, SelectingARowDeselectsTheOneWithTheSameProduct) {
  QmUIWindowCraftingDetail* w = Open(50);
  ASSERT_NE(w, nullptr);
  // Looks up the entry in the shared context by craft id, so the checks see the data's state and
  // not that of a drawn row.
  auto entry = [&](int32_t craftId) {
    for (const auto& e : CDCraftingDetail::Get()->CraftingDetailSlotList)
      if (e->dbcCraftingData->CraftId() == craftId) return e;
    return std::shared_ptr<CDCraftingDetailSlot>();
  };
  w->SetSelectSlot(800);
  EXPECT_TRUE(entry(800)->IsToggle());
  // 803 makes the same item 5 as 800, so a selection kept by product alone would leave both
  // switched on.
  w->SetSelectSlot(803);  // the same chair
  EXPECT_TRUE(entry(803)->IsToggle());
  EXPECT_FALSE(entry(800)->IsToggle());
  ASSERT_NE(w->CheckedSlotData, nullptr);
  EXPECT_EQ(w->CheckedSlotData->dbcCraftingData->CraftId(), 803);
  // An unknown id also drops the earlier selection instead of leaving 803 checked.
  w->SetSelectSlot(999);
  EXPECT_EQ(w->CheckedSlotData, nullptr) << "an id not listed selects nothing";
  w->SetSelectSlot(801);
  w->OffCurrentSlot();
  EXPECT_FALSE(entry(801)->IsToggle());
  EXPECT_EQ(w->CheckedSlotData, nullptr);
}

TEST_F(CraftingListTest, AGuideIndicatorMarksItsRowOrClearsItsRequest) {
  QmUIWindowCraftingDetail* w = Open(50);
  ASSERT_NE(w, nullptr);
  // Reads the option of each recipe row from its data, in the order of the list: 801, 800, 803.
  auto options = [&] {
    std::vector<eQmIndicatorOption> out;
    for (QmUILayoutItem* item : w->ItemDatas)  // the rows, not the lines holding them
      if (auto row = item->GetDrawData<QmUILayoutCraftingDetailSlot::ItemSlotData>()) out.push_back(row->IndicatorOption());
    return out;
  };
  w->FocusIndicatorSlotByCraftId(4242, eQmIndicatorOption::Normal);
  // The request is only stored until this call looks for its row. It is cleared even when no row
  // matches, so it cannot mark a row in a later list.
  w->CheckFocusIndicator(nullptr);
  EXPECT_EQ(w->FocusIndicatorCraftID, 0) << "the request is cleared";
  for (eQmIndicatorOption o : options()) EXPECT_EQ(o, eQmIndicatorOption::None);

  w->FocusIndicatorSlotByCraftId(800, eQmIndicatorOption::Normal);
  w->CheckFocusIndicator(nullptr);
  // 800 stands second by its sort index 2, so only the middle entry is marked.
  EXPECT_EQ(options(), (std::vector<eQmIndicatorOption>{eQmIndicatorOption::None, eQmIndicatorOption::Normal,
                                                        eQmIndicatorOption::None}));
  EXPECT_EQ(w->FocusIndicatorCraftID, 0);
  // The options above are data; this loop checks that the drawn rows have taken them over.
  for (QmUILayoutCraftingDetailSlot* row : w->CraftingSelectLayout->FindDrawItems<QmUILayoutCraftingDetailSlot>(true, false)) {
    auto data = row->GetDrawData<QmUILayoutCraftingDetailSlot::ItemSlotData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(row->isShowIndicator, data->CraftingData()->CraftId() == 800) << "only the row asked for shows it";
  }
  // The lookup goes by craft id and works although the request has been used up; an id that is not
  // listed gives null.
  EXPECT_NE(w->GetFocusWiget(800), nullptr);
  EXPECT_EQ(w->GetFocusWiget(4242), nullptr);
}

// A tutorial arrow on a crafting row marks the row in the list.
TEST_F(CraftingListTest, TheTutorialsArrowOnACraftingRowMarksThatRow) {
  QmUIWindowCraftingDetail* w = Open(50);
  ASSERT_NE(w, nullptr);
  // The test makes no CheckFocusIndicator call of its own: on an open list the tutorial's call has
  // to mark the row by itself.
  QmTutorialWindows::FocusCraftRow(801, eQmIndicatorOption::Normal, TIndicatorOption{});
  std::vector<int32_t> marked;
  for (QmUILayoutItem* item : w->ItemDatas)
    if (auto row = item->GetDrawData<QmUILayoutCraftingDetailSlot::ItemSlotData>();
        row && row->IndicatorOption() == eQmIndicatorOption::Normal)
      marked.push_back(row->CraftingData()->CraftId());
  EXPECT_EQ(marked, std::vector<int32_t>{801});
  EXPECT_EQ(w->FocusIndicatorCraftID, 0) << "the request is used up";
}

TEST_F(CraftingListTest, TheUpgradeButtonsAndAnEmptyReformList) {
  QmUIWindowCraftingDetail* w = Open(50);
  ASSERT_NE(w, nullptr);
  w->OnButton_UpgradeMax();
  h.Step(2);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Already the best grade."});
  Answer(true);
  EXPECT_TRUE(Boxes().empty());

  w->OnButton_Close();
  Settle();
  // The shared bench is a shared crafting object: nothing to say.
  Open(52);
  // Item 52 has PublicCraftObj set to 1 in the rows above, and that keeps the best-grade message
  // away.
  w->OnButton_UpgradeMax();
  h.Step(2);
  EXPECT_TRUE(Boxes().empty());
  w->OnButton_Close();
  Settle();

  // Nothing to reform: the question's cancel ends the list's mode.
  Open(50, Ref_CraftType::REFORM);
  h.Step(2);
  ASSERT_EQ(Boxes(), std::vector<std::string>{"Nothing to reform."});
  // The mode goes on while the question is open; only the answer ends it.
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Craft_Select);
  Answer(false);
  Settle();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Craft_Select);
  EXPECT_FALSE(ListShown());
}

// Adds a field camera and a scene object at (4, -3, 0) for a shared crafting spot. The spot has no
// collider at first, so a test decides by adding one whether the camera has something to focus on.
class CraftingListCameraTest : public CraftingListTest {
 protected:
  void SetUp() override {
    CraftingListTest::SetUp();
    camera_ = rt::GameObject::Create("FieldCamera");
    camera_->SetActive(false);
    camera_->AddComponent<rt::sprites::SpriteCamera>();
    ctrl_ = camera_->AddComponent<CameraCtrl>();
    camera_->SetActive(true);
    spot_ = rt::GameObject::Create("SharedSpot");
    spot_->GetTransform()->SetPosition({4, -3, 0});
  }
  void TearDown() override {
    // The spot and the camera go before the base class takes down the tables.
    rt::Object::DestroyImmediate(spot_);
    rt::Object::DestroyImmediate(camera_);
    CraftingListTest::TearDown();
  }
  // Opens the list on the shared bench without a field object. The scene object is handed over
  // after the clearing, which starts afresh, and before SetCraftingDetail shows the list, so the
  // show can already use it.
  QmUIWindowCraftingDetail* OpenAtSpot() {
    QmUIWindowCraftingDetail* w = List();
    if (!w) return nullptr;
    w->ClearCraftDetail();
    w->SetPublicObject(spot_);
    w->SetCraftingDetail(Ref_CraftType::WOODENCRAFTING, 52, nullptr, false, false);
    Settle();
    return w;
  }
  rt::GameObject* camera_ = nullptr;
  CameraCtrl* ctrl_ = nullptr;
  rt::GameObject* spot_ = nullptr;
};

TEST_F(CraftingListCameraTest, TheCornersPutTheSpotWhereTheFrameIsAndTheZoomRollsBackAtTheEnd) {
  auto* box = spot_->AddComponent<rt::BoxCollider>();
  // Relative to the spot at (4, -3): the centre lies at (4.5, -2), so with a size of 3 by 2 the
  // collider covers x from 3 to 6 and y from -3 to -1.
  box->SetCenter({0.5f, 1, 0});
  box->SetSize({3, 2, 1});
  QmUIWindowCraftingDetail* w = OpenAtSpot();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isCraftingMode);
  EXPECT_TRUE(ctrl_->hasTargetCorners);

  // Read the corners as the camera will: the window's panel filling the screen. The frame's
  // corners then land on the spot's collider.
  const auto panel = w->GetGameObject()->GetComponent<rt::ui::UIPanel>()->worldCorners();
  const auto frame = w->m_ObjectHandler->worldCorners();
  const std::array<rt::Vector3, 4> corners = ctrl_->TargetCorners;
  // Linear mapping: the panel's left edge goes to corner 0 and its right edge to corner 2, with
  // points between in proportion. toFieldY does the same from bottom to top with corners 0 and 1.
  auto toFieldX = [&](float x) {
    return corners[0].x + (x - panel[0].x) * (corners[2].x - corners[0].x) / (panel[2].x - panel[0].x);
  };
  auto toFieldY = [&](float y) {
    return corners[0].y + (y - panel[0].y) * (corners[1].y - corners[0].y) / (panel[1].y - panel[0].y);
  };
  // The frame's left and right edges must fall on 3 and 6, its bottom and top on -3 and -1.
  EXPECT_NEAR(toFieldX(frame[0].x), 4 + 0.5f - 1.5f, 1e-3f);
  EXPECT_NEAR(toFieldX(frame[2].x), 4 + 0.5f + 1.5f, 1e-3f);
  EXPECT_NEAR(toFieldY(frame[0].y), -3 + 1 - 1, 1e-3f);
  EXPECT_NEAR(toFieldY(frame[1].y), -3 + 1 + 1, 1e-3f);

  w->OnButton_Close();
  Settle();
  EXPECT_FALSE(w->isCraftingMode);
  // Settle may end in the middle of the zoom's way back or after it, so either the running flag or
  // an origin already reset to 0 is accepted.
  EXPECT_TRUE(ctrl_->startRollBackZoom_Craft || ctrl_->originZoomFactor == 0) << "rolling back or done";
}

TEST_F(CraftingListCameraTest, ASpotWithoutAColliderLeavesTheCameraAlone) {
  // Remembered before opening, to show that the list comes up without moving the camera.
  const rt::Vector3 before = ctrl_->GetTransform()->Position();
  QmUIWindowCraftingDetail* w = OpenAtSpot();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(ListShown());
  EXPECT_FALSE(w->isCraftingMode);
  EXPECT_FALSE(ctrl_->isStartFocusConer);
  EXPECT_NEAR(ctrl_->GetTransform()->Position().x, before.x, 1e-5f);
}

TEST_F(CraftingListTest, APictureOfTheCraftingList) {
  QmUIWindowCraftingDetail* w = Open(50);
  ASSERT_NE(w, nullptr);
  windows_test::Paint(w->GetGameObject());
  // A plain black background, so the colours read below do not depend on what the field would draw
  // behind the window.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0, 0, 0, 1});
  // The frames give the painted window time to come to rest before the picture is taken.
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The sample points count from the middle of the picture with y upwards: the button at 275 is
  // near the top, the frame at -250 near the bottom.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -15, 275), 0.6f, 0.25f, 0.25f, 10)) << "the close button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -450, 154), 1.0f, 0.97f, 0.92f, 10)) << "the first row";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -300, -250), 0.19f, 0.155f, 0.136f, 10))
      << "the frame below the three rows";
  windows_test::KeepPicture("QM_CRAFTING_LIST_PNG");
}

}  // namespace
}  // namespace items_test
