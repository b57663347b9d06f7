// The edit bar's object and skin lists, made from the bar's template over a home being edited:
// tabs, filters, the three sort keys and their directions, the keyword search, the rollback of
// the list state, taps on rows and the skin list. QM_HOME_EDIT_LIST_PNG names a file to keep the
// picture of the list in (docs/home-edit-list.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../../windows_pictures.h"
#include "../windows_stage.h"
#include "field/camera/qm_input_manager.h"
#include "field/grid/constants.h"
#include "home_edit_fixture.h"
#include "runtime/engine/transform.h"
#include "characters/handler/qm_object_handler.h"
#include "field/objects/qm_field_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "gamedata/items/item_data.h"
#include "ui/slots/common/qm_slot_tutorial.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"

namespace home_edit_test {
namespace {

using SlotData = QmUILayoutInventorySlot::ItemSlotData;

// The texts the list shows: the empty markers and the sort label.
constexpr const char* kStrings = R"(
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES
  (1200, 'no match', 'no match', 'no match', 0), (1201, 'empty', 'empty', 'empty', 0);
INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES
  (1132, 'Amount', 'Amount', 'Amount', 0), (1500, 'Deco', 'Deco', 'Deco', 0), (1501, 'Size', 'Size', 'Size', 0);
)";

struct RecordingItemWindows : QmNoHomeEditItemWindows {
  std::shared_ptr<CDInventoryStackItem> shown;
  std::function<void(int64_t)> sell, use;
  std::vector<int32_t> sellAsked;
  int32_t useLabel = -1;
  void ShowStackItemInfo(const std::shared_ptr<CDInventoryStackItem>& stack, int32_t label, std::function<void(int64_t)> s,
                         std::function<void(int64_t)> u) override {
    shown = stack;
    useLabel = label;
    sell = std::move(s);
    use = std::move(u);
  }
  void ShowItemSellWindow(int32_t itemId, int32_t, int32_t, std::function<bool(int32_t)>) override {
    sellAsked.push_back(itemId);
  }
};

struct LockingTutorial : QmSlotNoTutorial {
  bool Lock_UI_Open() override { return true; }
};

class EditListTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override {
    extraSql = kStrings;
    Build();
    // The bag: 2 chairs, a rug, 3 lamps (the fixture's), a sofa, 4 cakes, 5 berries, 2 wallpapers
    // and a crate.
    user_->Inventory->AddStackItem(101, 1);
    user_->Inventory->AddStackItem(110, 4);
    user_->Inventory->AddStackItem(106, 5);
    user_->Inventory->AddStackItem(105, 2);
    user_->Inventory->AddStackItem(108, 1);
    HomeEditItemWindowsSeam().Install(windows_);
    stage_ = std::make_unique<windows_test::WindowStage>();
    bar = MakeBar(stage_->cameraObject);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->ItemLayoutScrollView && bar->SkinEditScrollView && bar->Widget_Sort_List);
    barObject_->SetActive(false);
    QmUIMode::Begin(eQmUIMode::RoomEdit, 0);
    bar->InitRoomEditMode(false);
    harness_.Step(15);
  }
  void TearDown() override {
    Constants::IsStartTutorial = false;
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }

  static std::vector<std::shared_ptr<SlotData>> Rows(const std::vector<std::shared_ptr<QmUILayoutItem>>& items) {
    std::vector<std::shared_ptr<SlotData>> rows;
    for (const auto& item : items)
      if (auto data = item ? std::dynamic_pointer_cast<SlotData>(item->mDrawData()) : nullptr) rows.push_back(data);
    return rows;
  }
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& row : Rows(bar->m_ItemDatas)) ids.push_back(row->ItemData() ? row->ItemData()->ItemId() : 0);
    return ids;
  }
  // One sort key of every row, in list order.
  std::vector<int32_t> Keys(EditSortType key) const {
    std::vector<int32_t> keys;
    for (const auto& row : Rows(bar->m_ItemDatas)) {
      const auto* item = row->ItemData();
      if (key == EditSortType::DECO) keys.push_back(item->DecoPoint());
      if (key == EditSortType::SIZE) keys.push_back(item->PlaceWidth() * item->PlaceHeight());
      if (key == EditSortType::TOTALCOUNT) keys.push_back(row->ItemCount());
    }
    return keys;
  }
  bool EmptyShown() const { return bar->Sprite_Empty->ActiveSelf(); }
  std::string EmptyText() const { return bar->Label_Empty->text(); }
  float ArrowY(const rt::Ref<rt::Transform>& arrow) const { return arrow->LocalScale().y; }

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  std::shared_ptr<RecordingItemWindows> windows_ = std::make_shared<RecordingItemWindows>();
  QmUIWindowRoomBottomEdit* bar = nullptr;
};

TEST_F(EditListTest, EachTabListsItsItemsInItsOwnOrder) {
  // The edit opens on the whole list in the bag's order, with the deco label and no sort chosen.
  EXPECT_EQ(bar->CurrentSearchType, EditSearchType::TOTAL);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{100, 101, 102, 103, 106, 108, 110}));
  EXPECT_EQ(bar->Label_Edit_SortList->text(), "Deco");
  EXPECT_EQ(bar->InventorySlotDatas.size(), 7u);

  struct Case {
    const char* tab;
    void (*click)(QmUIWindowRoomBottomEdit&);
    std::vector<int32_t> ids;  // empty: checked by keys
    EditSortType key;
    std::vector<int32_t> keys;
    bool showSize;
  };
  const Case cases[] = {
      {"food: eatable floor items by amount", [](QmUIWindowRoomBottomEdit& b) { b.OnClick_Toggle_Food(); }, {110},
       EditSortType::TOTALCOUNT, {4}, false},
      {"farm and craft: production items by size", [](QmUIWindowRoomBottomEdit& b) { b.OnClick_Toggle_FarmCraft(false); },
       {106}, EditSortType::SIZE, {1}, true},
      {"furniture: the largest deco first", [](QmUIWindowRoomBottomEdit& b) { b.OnClick_Toggle_Furniture(false); }, {},
       EditSortType::DECO, {5, 3, 1, 1, -500}, false},
      {"all again: the bag's order", [](QmUIWindowRoomBottomEdit& b) { b.OnClick_Toggle_Total(); },
       {100, 101, 102, 103, 106, 108, 110}, EditSortType::SORTINDEX, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    c.click(*bar);
    if (!c.ids.empty()) {
      EXPECT_EQ(Ids(), c.ids);
    }
    if (c.key != EditSortType::SORTINDEX) {
      EXPECT_EQ(Keys(c.key), c.keys);
    }
    for (const auto& row : Rows(bar->m_ItemDatas)) {
      EXPECT_EQ(row->ShowSize, c.showSize);
      EXPECT_EQ(row->invenType, InvenType::Edit_Inven);
      EXPECT_FALSE(row->IsDefaultClickProcess());
    }
    EXPECT_FALSE(EmptyShown());
  }
  // The food tab shows only its amount button, the furniture tab all three.
  bar->OnClick_Toggle_Food();
  EXPECT_FALSE(bar->Btn_Sort_Deco->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(bar->Btn_Sort_Amount->GetGameObject()->ActiveSelf());
  EXPECT_EQ(bar->Label_Edit_SortList->text(), "Amount");
  bar->OnClick_Toggle_Furniture(false);
  EXPECT_TRUE(bar->Btn_Sort_Deco->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(bar->Btn_Sort_Size->GetGameObject()->ActiveSelf());
}

TEST_F(EditListTest, TheShownTabIsNotRebuiltButAFilterAlwaysRebuildsAndCanEmptyIt) {
  bar->OnClick_Toggle_Furniture(false);
  const auto before = bar->m_ItemDatas;
  bar->OnClick_Toggle_Furniture(false);
  EXPECT_EQ(bar->m_ItemDatas, before) << "the tab already shown is left as it is";

  // The rug is the only furniture that also stands outdoors.
  bar->OnToggle_Furniture_INDOOR(false);
  bar->OnToggle_Furniture_FLOOR(false);
  EXPECT_NE(bar->m_ItemDatas, before);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{102}));
  bar->OnToggle_Furniture_OUTDOOR(false);
  bar->OnToggle_Furniture_WALL(false);
  EXPECT_EQ(bar->EditStatus_Furniture.SelectType(), EditSelect_NONE);
  EXPECT_TRUE(Ids().empty());
  EXPECT_TRUE(EmptyShown());
  EXPECT_EQ(EmptyText(), "empty");
  // The other tabs keep their own filters.
  bar->OnClick_Toggle_Total();
  EXPECT_EQ(Ids().size(), 7u);
  EXPECT_FALSE(EmptyShown());
}

TEST_F(EditListTest, ShowingTheBarStartsItsTogglesWithoutLeavingTheTab) {
  QmUIWindow::ShowWindow(bar);
  harness_.Step(10);
  EXPECT_EQ(bar->CurrentSearchType, EditSearchType::TOTAL);
  // The whole list's tab is the one marked, its mark shown.
  struct Tab {
    const char* name;
    rt::ui::UIToggle* toggle;
    bool on;
  };
  for (const Tab& tab : {Tab{"all", bar->Btn_Toggle_Total.Get(), true}, Tab{"furniture", bar->Btn_Toggle_Furniture.Get(), false},
                         Tab{"food", bar->Btn_Toggle_Food.Get(), false}, Tab{"farm", bar->Btn_Toggle_FarmCraft.Get(), false}}) {
    ASSERT_NE(tab.toggle, nullptr) << tab.name;
    EXPECT_EQ(tab.toggle->value(), tab.on) << tab.name;
    ASSERT_TRUE(tab.toggle->activeSprite) << tab.name;
    EXPECT_FLOAT_EQ(tab.toggle->activeSprite->alpha(), tab.on ? 1.0f : 0.0f) << tab.name;
  }
  EXPECT_EQ(Ids().size(), 7u);
  EXPECT_EQ(bar->ItemLayoutScrollView->FindDrawItems<QmUILayoutInventorySlot>(true, false).size(), 7u);
  // The template's filter toggles reach the furniture tab's filters.
  bar->OnClick_Toggle_Furniture(false);
  bar->Toggle_Furniture_INDOOR->Set(false, true);
  bar->Toggle_Furniture_FLOOR->Set(false, true);
  EXPECT_FALSE(bar->EditStatus_Furniture.Toggle_INDOOR);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{102}));
}

// A filter switched from another tab lists its own tab, and that tab is the one marked.
TEST_F(EditListTest, AFilterSwitchedFromAnotherTabMarksTheTabItLists) {
  QmUIWindow::ShowWindow(bar);
  harness_.Step(10);
  struct Case {
    const char* what;
    rt::ui::UIToggle* filter;
    rt::ui::UIToggle* tab;
    EditSearchType lists;
  };
  const Case cases[] = {
      {"a furniture filter", bar->Toggle_Furniture_FLOOR.Get(), bar->Btn_Toggle_Furniture.Get(), EditSearchType::FURNITURE},
      {"a farm filter", bar->Toggle_FarmCraft_OUTDOOR.Get(), bar->Btn_Toggle_FarmCraft.Get(), EditSearchType::FARMCRAFT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.filter && c.tab);
    bar->Btn_Toggle_Total->Set(true, false);  // a tap on the whole list's tab
    bar->OnClick_Toggle_Total();
    ASSERT_EQ(bar->CurrentSearchType, EditSearchType::TOTAL);
    c.filter->Set(!c.filter->value(), true);
    EXPECT_EQ(bar->CurrentSearchType, c.lists);
    EXPECT_TRUE(c.tab->value()) << "the listed tab is marked";
    EXPECT_FALSE(bar->Btn_Toggle_Total->value()) << "the whole list's tab is no longer marked";
    harness_.Step(10);
    ASSERT_TRUE(c.tab->activeSprite && bar->Btn_Toggle_Total->activeSprite);
    EXPECT_FLOAT_EQ(c.tab->activeSprite->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(bar->Btn_Toggle_Total->activeSprite->alpha(), 0.0f);
  }
}

TEST_F(EditListTest, TheActiveSortButtonFlipsItsDirectionAndAnotherKeyKeepsItsLastDirection) {
  bar->OnClick_Toggle_Furniture(false);
  bar->OnToggle_SortList_DECO();
  EXPECT_TRUE(bar->EditStatus_Furniture.Sort_DECO_Des);
  EXPECT_EQ(Keys(EditSortType::DECO), (std::vector<int32_t>{-500, 1, 1, 3, 5}));
  EXPECT_EQ(ArrowY(bar->Arrow_SortList_Deco_On), -1);
  EXPECT_EQ(ArrowY(bar->Arrow_SortList_Main), -1);

  bar->OnToggle_SortList_SIZE();
  EXPECT_EQ(bar->EditStatus_Furniture.SortType, EditSortType::SIZE);
  EXPECT_FALSE(bar->EditStatus_Furniture.Sort_SIZE_Des);
  EXPECT_EQ(Keys(EditSortType::SIZE), (std::vector<int32_t>{4, 4, 1, 1, 1}));
  EXPECT_EQ(ArrowY(bar->Arrow_SortList_Main), 1);
  EXPECT_EQ(bar->Label_Edit_SortList->text(), "Size");
  for (const auto& row : Rows(bar->m_ItemDatas)) EXPECT_TRUE(row->ShowSize);
  // Each key shows one arrow: the chosen key its bright one, the others their dim one.
  const struct {
    const rt::Ref<rt::Transform>&on, &off;
    bool chosen;
  } arrows[] = {{bar->Arrow_SortList_Deco_On, bar->Arrow_SortList_Deco_Off, false},
                {bar->Arrow_SortList_Size_On, bar->Arrow_SortList_Size_Off, true},
                {bar->Arrow_SortList_Amount_On, bar->Arrow_SortList_Amount_Off, false}};
  for (const auto& a : arrows) {
    EXPECT_EQ(a.on->GetGameObject()->ActiveSelf(), a.chosen) << a.on->GetGameObject()->Name();
    EXPECT_EQ(a.off->GetGameObject()->ActiveSelf(), !a.chosen) << a.off->GetGameObject()->Name();
  }

  bar->OnToggle_SortList_DECO();
  EXPECT_TRUE(bar->EditStatus_Furniture.Sort_DECO_Des) << "deco comes back with its last direction";
  EXPECT_EQ(Keys(EditSortType::DECO), (std::vector<int32_t>{-500, 1, 1, 3, 5}));

  // The farm tab has no deco sort: a deco status falls back to size.
  bar->EditStatus_FarmCraft.SortType = EditSortType::DECO;
  bar->OnClick_Toggle_FarmCraft(false);
  EXPECT_EQ(bar->EditStatus_FarmCraft.SortType, EditSortType::SIZE);
}

TEST(EditListSortTest, EmptyRowsStayLastInBothDirections) {
  auto stack = [](int32_t count, bool empty) {
    auto s = std::make_shared<CDInventoryStackItem>(0, count);
    s->IsEmpty = empty;
    return s;
  };
  for (bool reverse : {false, true}) {
    std::vector<std::shared_ptr<CDInventoryStackItem>> list = {stack(0, true), stack(3, false), stack(0, true),
                                                               stack(7, false), stack(5, false)};
    QmUIWindowRoomBottomEdit::SortByType(list, EditSortType::TOTALCOUNT, reverse);
    std::vector<int32_t> counts;
    for (const auto& s : list) counts.push_back(s->IsEmpty ? -1 : s->Item_Count());
    EXPECT_EQ(counts, reverse ? (std::vector<int32_t>{3, 5, 7, -1, -1}) : (std::vector<int32_t>{7, 5, 3, -1, -1}));
  }
}

TEST_F(EditListTest, TheKeywordSearchMatchesNamesExactlyAndTheToggleGoesBackToTheWholeList) {
  struct Case {
    const char* keyword;
    std::vector<int32_t> ids;
  };
  const Case cases[] = {
      {"Chair", {100}},
      {"  Lamp ", {103}},
      {"chair", {}},  // letter case counts
      {"   ", {100, 101, 102, 103, 106, 108, 110}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    bar->SetSearch_Keyword(c.keyword);
    bar->OnClick_SearchByKeyword();
    EXPECT_TRUE(bar->isSearchKeyword);
    EXPECT_EQ(Ids(), c.ids);
    EXPECT_EQ(EmptyShown(), c.ids.empty());
    if (c.ids.empty()) {
      EXPECT_EQ(EmptyText(), "no match");
    }
  }
  // A rebuild during the search searches again.
  bar->SetSearch_Keyword("Chair");
  bar->OnClick_SearchByKeyword();
  bar->UpdateInventoryUI(true);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{100}));

  bar->OnClick_Toggle_Food();
  bar->OnClick_SearchToggle();
  EXPECT_EQ(bar->CurrentSearchType, EditSearchType::TOTAL);
  EXPECT_EQ(bar->Search_Keyword(), "");
  EXPECT_TRUE(bar->Btn_Toggle_Total->value());
  EXPECT_EQ(Ids().size(), 7u);
  // An empty search ends the search.
  bar->OnClick_SearchByKeyword();
  EXPECT_FALSE(bar->isSearchKeyword);
}

TEST_F(EditListTest, AListBuiltAfterAChangeOfTheWorkingCopyShowsTheChange) {
  CDEditModeInventory& inv = *Edit().EditInventory;
  auto shown = [this] {
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (const auto& row : Rows(bar->m_ItemDatas)) rows.push_back({row->ItemData()->ItemId(), row->ItemCount()});
    return rows;
  };
  std::shared_ptr<CDInventoryStackItem> second;
  struct Step {
    const char* change;
    std::function<void()> apply;
    std::vector<std::pair<int32_t, int32_t>> rows;  // item id, count, in the whole list's order
  };
  const Step steps[] = {
      {"the sofa taken out to place it", [&] { ASSERT_TRUE(inv.EditMode_RemoveItemById(101)); },
       {{100, 2}, {102, 1}, {103, 3}, {106, 5}, {108, 1}, {110, 4}}},
      {"a statue stored back", [&] { ASSERT_TRUE(inv.EditMode_AddItem(Quenmar::GameData::DBC_ItemData::GetData(104), 0, 104)); },
       {{100, 2}, {102, 1}, {103, 3}, {104, 1}, {106, 5}, {108, 1}, {110, 4}}},
      {"a second stack of chairs",
       [&] {
         second = std::static_pointer_cast<CDInventoryStackItem>(inv.GetStackItem(100)->Clone());
         second->SetItem_Count(1);
         inv.StackItemList.push_back(second);
       },
       {{100, 2}, {100, 1}, {102, 1}, {103, 3}, {104, 1}, {106, 5}, {108, 1}, {110, 4}}},
      {"that stack's count set in place", [&] { second->SetItem_Count(9); },
       {{100, 9}, {100, 2}, {102, 1}, {103, 3}, {104, 1}, {106, 5}, {108, 1}, {110, 4}}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    bar->UpdateInventoryUI(false);
    EXPECT_EQ(shown(), step.rows);
  }
  // The keyword search and a sorted tab read the changed copy too.
  bar->SetSearch_Keyword("Chair");
  bar->OnClick_SearchByKeyword();
  EXPECT_EQ(shown(), (std::vector<std::pair<int32_t, int32_t>>{{100, 9}, {100, 2}}));
  bar->OnClick_SearchToggle();
  bar->OnClick_Toggle_Furniture(false);
  second->SetItem_Count(1);
  bar->OnToggle_SortList_AMOUNT();
  EXPECT_EQ(Keys(EditSortType::TOTALCOUNT), (std::vector<int32_t>{3, 2, 1, 1, 1, 1}));
}

TEST_F(EditListTest, TheRollbackPutsBackTheTabAndFiltersTheEditBeganWith) {
  bar->OnClick_Toggle_Furniture(false);
  bar->OnToggle_SortList_DECO();
  bar->OnToggle_Furniture_WALL(false);
  bar->Toggle_Furniture_WALL->Set(false, false);
  bar->SetSearch_Keyword("Chair");
  bar->OnClick_SearchByKeyword();
  ASSERT_TRUE(bar->isSearchKeyword);

  bar->InitRoomEditMode(true);
  harness_.Step(15);
  EXPECT_EQ(bar->CurrentSearchType, EditSearchType::TOTAL);
  EXPECT_FALSE(bar->isSearchKeyword);
  EXPECT_TRUE(bar->EditStatus_Furniture.Toggle_WALL);
  EXPECT_FALSE(bar->EditStatus_Furniture.Sort_DECO_Des);
  EXPECT_TRUE(bar->Toggle_Furniture_WALL->value());
  EXPECT_TRUE(bar->Btn_Toggle_Total->value());
  EXPECT_EQ(Ids().size(), 7u);

  // What the next edit starts with is the state at its start: the furniture tab stays.
  bar->OnClick_Toggle_Furniture(false);
  bar->InitRoomEditMode(false);
  harness_.Step(15);
  bar->OnClick_Toggle_Food();
  bar->InitRoomEditMode(true);
  EXPECT_EQ(bar->CurrentSearchType, EditSearchType::FURNITURE);
  EXPECT_TRUE(bar->Btn_Toggle_Furniture->value());
}

TEST_F(EditListTest, ATappedRowOpensItsInfoWithSellAndUseAndEmptyOrLockedTapsDoNothing) {
  bar->OnClick_Toggle_Furniture(false);
  ASSERT_FALSE(bar->m_ItemDatas.empty());
  QmUILayoutItem* sofa = bar->m_ItemDatas.front().get();
  ASSERT_EQ(Ids().front(), 101);

  // Other events than a click, and a locked tutorial, open nothing.
  bar->OnLayoutEvent(eQmLayoutEvent::DraggingStart, sofa, nullptr);
  Constants::IsStartTutorial = true;
  SlotTutorialSeam().Install(std::make_shared<LockingTutorial>());
  bar->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, sofa, nullptr);
  EXPECT_EQ(windows_->shown, nullptr);
  Constants::IsStartTutorial = false;

  // An empty row opens nothing.
  QmUILayoutItem empty(nullptr, eQmLayoutAlign::Center, nullptr, std::make_shared<SlotData>(true, InvenType::Edit_Inven, false, eQmIndicatorOption::None));
  bar->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, &empty, nullptr);
  EXPECT_EQ(windows_->shown, nullptr);

  bar->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, sofa, nullptr);
  ASSERT_NE(windows_->shown, nullptr);
  EXPECT_EQ(windows_->shown->Item_ID(), 101);
  EXPECT_EQ(bar->FocusedItemClientKey(), windows_->shown->Item_ClientKey);
  EXPECT_EQ(bar->FocusedFieldObjectClientKey(), 0);

  windows_->sell(windows_->shown->Item_ClientKey);
  EXPECT_EQ(windows_->sellAsked, (std::vector<int32_t>{101}));
  // Use takes the sofa out of the bag onto the field.
  windows_->use(windows_->shown->Item_ClientKey);
  ASSERT_NE(registry_->attachObject(), nullptr);
  EXPECT_EQ(registry_->attachObject()->contextData()->Item_ID, 101);
  EXPECT_EQ(WorkingCount(101), 0);
}

// A row pulled out of the list: the object is made on the tile under the finger and then keeps
// to the finger. Where the list's edge lies over no field tile, the take-out waits until the
// finger reaches the field, instead of making the object somewhere else.
TEST_F(EditListTest, ARowPulledOutOntoTheFieldMakesItsObjectUnderTheFingerAndKeepsItThere) {
  scene_->AddComponent<QmInputManager>();  // the edit waits for the finger to lift
  QmUIWindow::ShowWindow(bar);
  harness_.Step(30);
  bar->OnClick_Toggle_Furniture(false);
  harness_.Step(5);
  QmUILayoutInventorySlot* chair = nullptr;
  for (QmUILayoutInventorySlot* row : bar->ItemLayoutScrollView->FindDrawItems<QmUILayoutInventorySlot>(true, false))
    if (row->MySlotData() && row->MySlotData()->ItemData() && row->MySlotData()->ItemData()->ItemId() == 100) chair = row;
  ASSERT_NE(chair, nullptr);
  const rt::Vector3 start = stage_->VirtualPoint(chair->GetGameObject());
  rt::Camera* fieldCamera = camera_->GetComponent<rt::Camera>();
  auto onField = [&](rt::Vector2 v) {
    return tiles_->GetTileInfo(tiles_->GetTileCoordByScreenPos({640 + v.x, 360 + v.y, 0})) != nullptr;
  };
  // How far the object's middle may stand from the finger: one tile, corner to corner.
  const rt::Vector3 a = fieldCamera->WorldToScreenPoint(tiles_->GetWorldPosByTileCoord({0, 0}, eQmFieldZValue::Object));
  const rt::Vector3 b = fieldCamera->WorldToScreenPoint(tiles_->GetWorldPosByTileCoord({1, 1}, eQmFieldZValue::Object));
  const float tile = (rt::Vector2{a.x, a.y} - rt::Vector2{b.x, b.y}).Magnitude();
  auto offFinger = [&](rt::Vector2 finger) {
    QmPlacementObject* held = registry_->attachObject();
    const rt::Vector3 p = fieldCamera->WorldToScreenPoint(held->GetColliderCenter());
    return (rt::Vector2{p.x, p.y} - rt::Vector2{640 + finger.x, 360 + finger.y}).Magnitude();
  };
  // Out of the list over no field tile, onto the floor in one long move, then a little further.
  const rt::Vector2 outside{start.x, start.y + 150};
  const rt::Vector2 floor{-150, 0};
  const rt::Vector2 further{-100, -30};
  ASSERT_FALSE(onField(outside));
  ASSERT_TRUE(onField(floor));
  ASSERT_TRUE(onField(further));
  auto touch = [&](rt::Vector2 v, bool down = false) {
    if (down)
      rt::InputDevice::TouchDown(0, {640 + v.x, 360 + v.y});
    else
      rt::InputDevice::TouchMove(0, {640 + v.x, 360 + v.y});
    harness_.Step();
  };
  touch({start.x, start.y}, true);
  for (float up : {20.0f, 40.0f, 60.0f}) touch({start.x, start.y + up});
  touch(outside);
  EXPECT_EQ(registry_->attachObject(), nullptr) << "made while the finger is over no tile";
  EXPECT_EQ(WorkingCount(100), 2);
  touch(floor);
  ASSERT_NE(registry_->attachObject(), nullptr);
  EXPECT_EQ(registry_->attachObject()->contextData()->Item_ID, 100);
  EXPECT_EQ(WorkingCount(100), 1);
  EXPECT_LT(offFinger(floor), tile) << "made away from the finger";
  touch(further);
  EXPECT_LT(offFinger(further), tile) << "left behind the finger";
  rt::InputDevice::TouchUp(0);
  harness_.Step(2);
  EXPECT_EQ(WorkingCount(100), 1) << "only one object per drag";
}

TEST_F(EditListTest, TheSkinListShowsEverySkinAndScrollsToAKind) {
  bar->UpdateInventoryUIOnlySkinItem(false, home_edit::kSkinKindMax, true);
  auto skins = Rows(bar->m_ItemDatas_Skin);
  ASSERT_EQ(skins.size(), 1u);
  EXPECT_EQ(skins.front()->ItemData()->ItemId(), 105);
  EXPECT_FALSE(bar->Sprite_Empty_Skin->ActiveSelf());
  // Wallpaper is of the background kind (0): no row of the wall kind to scroll to.
  bar->SetScrollBySkinKind(2);
  EXPECT_FALSE(bar->SkinEditScrollView->IsFocusMoving());
  bar->SetScrollBySkinKind(0);
  EXPECT_TRUE(bar->SkinEditScrollView->IsFocusMoving());

  // The slot-free marks switch: off hides the rows' marks.
  bar->m_FreeSkinWidgetToggle->Set(false, false);
  bar->OnButton_Toggle_FreeSkinIven();
  EXPECT_TRUE(Rows(bar->m_ItemDatas_Skin).front()->IsForceHideFree());
  bar->m_FreeWidgetToggle->Set(false, false);
  bar->OnButton_Toggle_FreeIven();
  for (const auto& row : Rows(bar->m_ItemDatas)) EXPECT_TRUE(row->IsForceHideFree());

  // Once the skins are sold the skin list shows its empty marker.
  ASSERT_TRUE(bar->OnEdit_InvenSell(Edit().EditInventory->GetStackItem(105)->Item_ClientKey, 2));
  bar->UpdateInventoryUIOnlySkinItem(true, home_edit::kSkinKindMax, true);
  EXPECT_TRUE(bar->m_ItemDatas_Skin.empty());
  EXPECT_TRUE(bar->Sprite_Empty_Skin->ActiveSelf());
}

TEST_F(EditListTest, TheBarFollowsTheEditContextWhileItShowsAndHearsNothingOnceHidden) {
  QmUIWindow::ShowWindow(bar);
  harness_.Step(5);
  ASSERT_TRUE(bar->IsShowWindow());
  CDEditModeInventory& inv = *Edit().EditInventory;
  auto count = [this](int32_t itemId) {
    int32_t n = 0;
    for (const auto& row : Rows(bar->m_ItemDatas))
      if (row->ItemData()->ItemId() == itemId) n += row->ItemCount();
    return n;
  };
  // What the skin editor tells the edit context reaches the shown bar at once.
  ASSERT_TRUE(inv.EditMode_RemoveItemById(101));
  Edit().InventoryListChanged();
  EXPECT_EQ(count(101), 0);
  Edit().SkinListChanged();
  ASSERT_EQ(Rows(bar->m_ItemDatas_Skin).size(), 1u);
  Edit().SkinEditEntered();
  EXPECT_EQ(bar->GetCurrentSubState(), eQmUISubState::SkinEdit);
  Edit().EditControls(false);
  EXPECT_FALSE(bar->isShowUI);

  QmUIWindow::CloseWindow(bar);
  harness_.Step(30);
  ASSERT_FALSE(bar->IsShowWindow());
  const eQmUISubState state = bar->GetCurrentSubState();
  const bool controls = bar->isShowUI;
  ASSERT_TRUE(inv.EditMode_AddItem(Quenmar::GameData::DBC_ItemData::GetData(101), 0, 101));
  while (inv.EditMode_RemoveItemById(105)) {
  }
  Edit().InventoryListChanged();
  Edit().SkinListChanged();
  Edit().SkinEditEntered();
  Edit().EditControls(!controls);
  EXPECT_EQ(count(101), 0) << "a hidden bar rebuilt its list";
  EXPECT_EQ(Rows(bar->m_ItemDatas_Skin).size(), 1u) << "a hidden bar rebuilt its skins";
  EXPECT_EQ(bar->GetCurrentSubState(), state);
  EXPECT_EQ(bar->isShowUI, controls);
}

// A drag of the object in hand fades the list out while the object's own buttons show; whatever
// answer brings the bar back (put, back, store) shows the list again at its full colour.
TEST_F(EditListTest, TheListFadedByADragInTheObjectsButtonsComesBackWithTheBar) {
  QmUIWindow::ShowWindow(bar);
  harness_.Step(30);
  ASSERT_TRUE(bar->BottomInven);
  auto* frame = bar->BottomInven->GetGameObject()->GetComponent<rt::ui::UIWidget>();
  ASSERT_NE(frame, nullptr);
  const float shown = frame->color().a;
  ASSERT_GT(shown, 0.5f);
  bar->SetSubState(eQmUISubState::FocusEdit);
  harness_.Step(2);
  Edit().EditControls(false);  // the held object dragged
  harness_.Step(30);
  bar->SetSubState(eQmUISubState::Window_Show);
  harness_.Step(30);
  EXPECT_TRUE(bar->BottomInven->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(bar->isShowUI);
  EXPECT_FLOAT_EQ(frame->color().a, shown);
}

// While the held object is dragged the whole list leaves the screen, the models its rows draw
// with it, and comes back when the drag is over.
TEST_F(EditListTest, ADragOfTheHeldObjectTakesTheWholeListOutOfSight) {
  QmUIWindow::ShowWindow(bar);
  harness_.Step(30);
  bar->OnClick_Toggle_Furniture(false);
  harness_.Step(5);
  const auto rows = bar->ItemLayoutScrollView->FindDrawItems<QmUILayoutInventorySlot>(true, false);
  ASSERT_FALSE(rows.empty());
  // The highest point of the rows on screen (virtual, the bottom edge at -360), drawn models
  // included.
  int models = 0;
  auto top = [&] {
    float y = -1e9f;
    for (QmUILayoutInventorySlot* row : rows) {
      const rt::ui::UIBounds b = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(row->GetTransform());
      y = std::max(y, stage_->root->GetTransform()->InverseTransformPoint(b.max).y);
      auto* handler = dynamic_cast<QmObjectHandler*>(row->m_ObjectHandler.Get());
      QmFieldObject* model = handler ? handler->FieldObj() : nullptr;
      if (!model) continue;
      ++models;
      for (rt::Renderer* r : model->GetGameObject()->GetComponentsInChildren<rt::Renderer>(false))
        y = std::max(y, stage_->root->GetTransform()->InverseTransformPoint(r->GetBounds().Max()).y);
    }
    return y;
  };
  const float shown = top();
  ASSERT_GT(shown, -360);
  ASSERT_GT(models, 0) << "the furniture rows draw their models";
  bar->hideEditUI();
  harness_.Step(30);
  EXPECT_LT(top(), -360) << "rows left on screen";
  bar->showEditUI(false);
  harness_.Step(30);
  EXPECT_FLOAT_EQ(top(), shown);
}

// Each notice over the field, the objects' and the skins', reads as one line.
TEST_F(EditListTest, TheNoticesOverTheFieldEachReadOnOneLine) {
  QmUIWindow::ShowWindow(bar);
  harness_.Step(30);
  for (QmUITweenAnimPlayer* notice : {bar->NoticeBar_Edit.Get(), bar->NoticeBar_SkinEdit.Get()}) {
    ASSERT_NE(notice, nullptr);
    auto* label = notice->GetGameObject()->GetComponent<rt::ui::UILabel>();
    ASSERT_NE(label, nullptr);
    SCOPED_TRACE(label->text());
    ASSERT_FALSE(label->text().empty());
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_TRUE(label->fitsAll());
  }
}

// The bar's texts stay inside their boxes: the sort button's caption for every key, and each
// row's size under the size sort; the sort list, once open, covers none of the bar's buttons.
TEST_F(EditListTest, TheBarsTextsStayInsideTheirBoxesAndTheOpenSortListCoversNoButton) {
  QmUIWindow::ShowWindow(bar);
  harness_.Step(30);
  bar->OnClick_Toggle_Furniture(false);
  harness_.Step(5);
  rt::Transform* root = stage_->root->GetTransform();
  using Box = std::pair<rt::Vector3, rt::Vector3>;
  auto box = [&](const rt::ui::UIWidget* w) {
    const auto c = w->worldCorners();
    return Box{root->InverseTransformPoint(c[0]), root->InverseTransformPoint(c[2])};
  };
  // The text a centred label prints, as a box round the label's middle.
  auto printed = [&](rt::ui::UILabel* label) {
    const auto [low, high] = box(label);
    const rt::Vector3 mid = (low + high) * 0.5f;
    const rt::Vector2 half = label->printedSize() * (0.5f * (high.x - low.x) / static_cast<float>(label->width()));
    return Box{{mid.x - half.x, mid.y - half.y, 0}, {mid.x + half.x, mid.y + half.y, 0}};
  };
  auto inside = [](const Box& in, const Box& out) {
    return in.first.x >= out.first.x - 0.5f && in.first.y >= out.first.y - 0.5f && in.second.x <= out.second.x + 0.5f &&
           in.second.y <= out.second.y + 0.5f;
  };
  auto* button = bar->Label_Edit_SortList->GetTransform()->Parent()->GetGameObject()->GetComponent<rt::ui::UIWidget>();
  ASSERT_NE(button, nullptr);
  const std::function<void()> keys[] = {[&] { bar->OnToggle_SortList_AMOUNT(); }, [&] { bar->OnToggle_SortList_DECO(); },
                                        [&] { bar->OnToggle_SortList_SIZE(); }};
  for (const auto& key : keys) {
    key();
    harness_.Step(2);
    EXPECT_TRUE(inside(printed(bar->Label_Edit_SortList.Get()), box(button)))
        << "\"" << bar->Label_Edit_SortList->text() << "\" runs out of the sort button";
  }
  const auto rows = bar->ItemLayoutScrollView->FindDrawItems<QmUILayoutInventorySlot>(true, false);
  ASSERT_FALSE(rows.empty());
  for (QmUILayoutInventorySlot* row : rows) {
    QmUIBaseItemSlotInfo* slot = row->m_ItemSlotInfo.Get();
    ASSERT_TRUE(slot && slot->m_SizeLabel && slot->m_ItemBGSprite);
    ASSERT_TRUE(slot->m_SizeLabel->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(inside(printed(slot->m_SizeLabel.Get()), box(slot->m_ItemBGSprite.Get())))
        << "\"" << slot->m_SizeLabel->text() << "\" hangs out of its row";
  }
  bar->OnClick_Filter_SortList();
  harness_.Step(30);
  const Box list = box(bar->Filter_SortList->GetGameObject()->GetComponent<rt::ui::UIWidget>());
  int buttons = 0;
  for (rt::ui::UIButton* other : bar->GetGameObject()->GetComponentsInChildren<rt::ui::UIButton>(false)) {
    bool inList = false;
    for (rt::Transform* t = other->GetTransform(); t && !inList; t = t->Parent()) inList = t == bar->Filter_SortList->GetTransform();
    if (inList) continue;
    auto* w = other->GetGameObject()->GetComponent<rt::ui::UIWidget>();
    if (!w) continue;
    ++buttons;
    const Box b = box(w);
    const bool apart = b.second.x <= list.first.x || b.first.x >= list.second.x || b.second.y <= list.first.y ||
                       b.first.y >= list.second.y;
    EXPECT_TRUE(apart) << "the open sort list covers " << other->GetGameObject()->Name();
  }
  EXPECT_GT(buttons, 5);
}

// The three fold-out panels open only by their buttons: every show of the bar (the first, and
// the one after the zone list or another window) leaves them folded.
TEST_F(EditListTest, TheFoldOutPanelsStayFoldedWheneverTheBarShows) {
  const std::pair<const char*, QmUITweenAnimPlayer*> panels[] = {
      {"the furniture filters", bar->Filter_Furniture.Get()},
      {"the farm filters", bar->Filter_FarmCraft.Get()},
      {"the sort list", bar->Filter_SortList.Get()},
  };
  auto unfolded = [](QmUITweenAnimPlayer* panel) {
    return panel->GetGameObject()->ActiveInHierarchy() && panel->GetTransform()->LocalScale().y > 0.5f;
  };
  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE(show == 0 ? "the first show" : "shown again");
    QmUIWindow::ShowWindow(bar);
    harness_.Step(30);
    ASSERT_TRUE(bar->IsShowWindow());
    for (const auto& [name, panel] : panels) {
      ASSERT_NE(panel, nullptr) << name;
      EXPECT_FALSE(unfolded(panel)) << name << " unfolded by itself";
    }
    bar->OnClick_Filter_SortList();
    harness_.Step(30);
    EXPECT_TRUE(unfolded(bar->Filter_SortList.Get())) << "its button unfolds it";
    bar->OnClick_Filter_SortList();
    harness_.Step(30);
    EXPECT_FALSE(unfolded(bar->Filter_SortList.Get())) << "and folds it again";
    bar->OnClick_Filter_Furniture();
    harness_.Step(30);
    QmUIWindow::CloseWindow(bar);
    harness_.Step(30);
  }
}

TEST_F(EditListTest, ThePictureOfTheListWithRows) {
  QmUIWindow::ShowWindow(bar);
  harness_.Step(5);
  bar->Btn_Toggle_Furniture->Set(true, false);
  bar->OnClick_Toggle_Furniture(false);
  bar->OnClick_Filter_SortList();
  harness_.Step(10);
  stage_->camera->SetBackgroundColor(rt::Color(0.16f, 0.18f, 0.22f, 1));
  windows_test::Paint(bar->GetGameObject());
  harness_.Step(1);
  const auto drawn = bar->ItemLayoutScrollView->FindDrawItems<QmUILayoutInventorySlot>(true, false);
  EXPECT_EQ(drawn.size(), 5u) << "every furniture row is drawn";
  // The sample atlas has no item icons: each row's cell and icon are drawn as plain blocks, the
  // icon in a colour of its item.
  for (QmUILayoutInventorySlot* row : drawn) {
    auto data = row->MySlotData();
    const int32_t id = data && data->ItemData() ? data->ItemData()->ItemId() : 0;
    for (rt::ui::UISprite* sprite : row->GetGameObject()->GetComponentsInChildren<rt::ui::UISprite>(false)) {
      sprite->SetAtlas(windows_test::SampleAtlas().get());
      const std::string name = sprite->GetGameObject()->Name();
      if (name == "BG") {
        sprite->SetSpriteName("white");
        sprite->SetColor(rt::Color(0.96f, 0.92f, 0.84f, 1));
      } else if (name == "Icon") {
        sprite->SetSpriteName("white");
        const float shade = static_cast<float>(id % 10) / 10.0f;
        sprite->SetColor(rt::Color(0.3f + shade * 0.6f, 0.45f, 0.85f - shade * 0.5f, 1));
        sprite->SetDimensions(40, 40);
      }
    }
  }
  harness_.Step(1);
  windows_test::KeepPicture("QM_HOME_EDIT_LIST_PNG");
}

}  // namespace
}  // namespace home_edit_test
