#pragma once
// The item info window made through its getter over a small item table: a material, a use item
// to eat, a pet food, a furniture piece, clothes, a money kind, goods priced in gold and in cash,
// the message boxes the buttons open, a logged-in player and the own home as the field.

#include <memory>
#include <string>
#include <vector>

#include "../../framework_fixture.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/itemslot/cd_item_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field/placement/object_manager.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "runtime/engine/routine.h"
#include "network/messages/shared_records.h"

namespace items_test {

using namespace Quenmar::GameData;

// Items: 1 material, 2 use item to eat, 3 pet food, 5 furniture, 6 clothes, 7 money kind,
// 909 furniture with a model (its template "info_shelf" is the test's to register),
// 8 sold for a price kind without a row, 20 goods item at 100 gold, 21 goods item at 100 cash,
// 30 and 31 with reform grades (selling for 100 and 37 a piece at grade 0), 8801 a dye of colours
// 8841 (plain) and 8842 (two colours: red, green), 8803 a dye of the plain colours 8841 and 8843
// (blue), 8861 a dress of colour 8841 with both dye layer sprites.
inline constexpr const char* kItemRows =
    "INSERT INTO ItemData (ItemId, ItemType, UseAloneType, IsSell, PlaceType, IsUnique, BuyPriceType, BuyPriceValue,"
    " SellPriceType, SellPriceValue, Name_Jpn, InvenTapType) VALUES (1, 0, 0, 1, 0, 0, 0, 10, 0, 5, 'wood', 3),"
    " (2, 1, 0, 1, 0, 0, 0, 10, 0, 5, 'apple', 4), (3, 1, 7, 1, 0, 0, 0, 10, 0, 5, 'pet food', 4),"
    " (5, 2, 0, 1, 0, 0, 0, 10, 0, 5, 'chair', 2), (6, 3, 0, 1, 0, 1, 0, 10, 0, 5, 'shirt', 0),"
    " (7, 5, 0, 1, 0, 0, 0, 10, 0, 5, 'coins', 0), (8, 0, 0, 1, 0, 0, 0, 10, 9, 5, 'odd coin', 0),"
    " (20, 0, 0, 1, 0, 0, 0, 100, 0, 5, 'seed', 1), (21, 0, 0, 1, 0, 0, 1, 100, 0, 5, 'gem', 0),"
    " (30, 0, 0, 1, 0, 0, 0, 10, 0, 100, 'plank', 3), (31, 0, 0, 1, 0, 0, 0, 10, 0, 37, 'board', 3);"
    "INSERT INTO ReformItemData (ItemId, OriginalId) VALUES (300000030, 30), (200000031, 31);"
    "INSERT INTO ItemData (ItemId, ItemType, UseAloneType, DyeColorIdList, Name_Jpn, InvenTapType) VALUES"
    " (8801, 1, 1, '8841|8842', 'dye', 4);"
    "INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt, CustomColorsRList,"
    " CustomColorsGList, CustomColorsBList, CustomColorsAList) VALUES (8841, 200, 100, 50, 255, 0, NULL, NULL,"
    " NULL, NULL), (8842, 255, 255, 255, 255, 2, '255|0', '0|255', '0|0', '255|255'),"
    " (8843, 0, 0, 255, 255, 0, NULL, NULL, NULL, NULL);"
    "INSERT INTO ItemData (ItemId, ItemType, UseAloneType, DyeColorIdList, Name_Jpn, InvenTapType) VALUES"
    " (8803, 1, 1, '8841|8843', 'plain dye', 4);"
    "INSERT INTO ItemData (ItemId, ItemType, IsUnique, IconId, IconId_ColorA, IconId_ColorB, IsSkinColorA,"
    " SkinColorAId, IsSkinColorB, SkinColorBId, Name_Jpn) VALUES"
    " (8861, 3, 1, 'dress', 'dress_a', 'dress_b', 1, 8841, 1, 0, 'dress');"
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, IsSell, IsShow, MaxStack, AtlasType, IconId, ResId, Name_Jpn,"
    " InvenTapType) VALUES (909, 2, 0, 1, 1, 99, 1, 'shelf', 'info_shelf', 'bookshelf', 2);"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (1, 1), (2, 2), (3, 3), (5, 5);"
    "INSERT INTO PriceType (Value, SmallIcon, MediumIcon, Name_Jpn) VALUES (0, 'gold_s', 'gold_m', 'gold'),"
    " (1, 'cash_s', 'cash_m', 'cash'), (2, 'heart_s', 'heart_m', 'hearts');"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES"
    " (7010, 3, 0, 0, 'k', 'e', 'Pay {0} {1}?', '', '', ''), (7021, 3, 0, 0, 'k', 'e', 'Use it?', '', '', ''),"
    " (7330, 1, 0, 0, 'k', 'e', 'No pet here.', '', '', ''), (7332, 1, 0, 0, 'k', 'e', 'Favourite set.', '', '', ''),"
    " (7333, 1, 0, 0, 'k', 'e', 'Favourite removed.', '', '', ''),"
    " (7311, 1, 0, 0, 'k', 'e', 'Not in a room.', '', '', ''), (7261, 3, 0, 0, 'k', 'e', 'Invite them?', '', '', ''),"
    " (7007, 1, 0, 0, 'k', 'e', 'Not enough.', '', '', ''), (7008, 1, 0, 0, 'k', 'e', 'Not enough.', '', '', '');"
    "INSERT INTO UIString (String_ID, Name_Jpn) VALUES (1000, 'Use'), (1001, 'Place'), (1064, 'Put on'),"
    " (1065, 'Dye'), (1066, 'Take off'), (1067, 'Get');"
    "INSERT INTO CmdResult (Result_ID, ResultAction, Name_Kor, Name_Eng, Name_Jpn) VALUES"
    " (102, 1, 'k', 'e', 'Nothing was done.');";

class ItemInfoWindowTest : public framework_test::FrameworkTest {
 protected:
  // moreRows: a family's own rows, after the shared ones.
  explicit ItemInfoWindowTest(const char* moreRows = "") {
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(moreRows);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmWireWindowsItems();
    QmWireSharedAnswers();  // the answers several families share
    objects_ = rt::GameObject::Create("Objects")->AddComponent<ObjectManager>();
    objects_->SetCurFieldType(FieldType::Dovrel);
  }
  ~ItemInfoWindowTest() override {
    *release_ = true;
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    if (objects_) rt::GameObject::DestroyImmediate(objects_->GetGameObject());
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    ClientData::SetCurrent(nullptr);
  }

  CDUser& User() { return *ClientData::MyUser(); }
  CDItemInfo& Info() { return *CDItemInfo::Get(); }
  QmUIWindowItemInfo* Window() {
    QmUIWindowItemInfo* w = QmUIMode::WindowItemInfo();
    EXPECT_NE(w, nullptr);
    return w;
  }
  bool Shown() { return Mgr()->IsShowWindow(eQmWindowType::invenroty_popup_info); }
  void Settle() {
    RunBatches();
    h.Step(30);
  }
  std::shared_ptr<CDInventoryStackItem> Stack(int32_t itemId, int32_t count) {
    User().Inventory->AddStackItem(itemId, count);
    return User().Inventory->GetStackItem(itemId);
  }
  void SetWallet(int64_t gold, int32_t cash) {
    UserMoney money;
    money.gold = gold;
    money.cashFree = cash;
    User().Profile->SetByDB(&money);
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (QmUIMessageBox* box : Common()->GetMsgBox()) out.push_back(box->MessageText());
    return out;
  }
  void Answer(bool ok) {
    auto boxes = Common()->GetMsgBox();
    ASSERT_FALSE(boxes.empty());
    if (ok) boxes.back()->OnButtonOk();
    else boxes.back()->OnButtonCancel();
    h.Step(30);
  }
  // Keeps the request queue busy, so that what is queued behind stays listed until released.
  void HoldRequestQueue() {
    ASSERT_TRUE(QmTask::Get());
    QmTask::Get()->Request(QmNamedRoutine{"Test.Hold", HoldUntil(release_)}, false, {}, 100, 0);
    h.Step();
  }
  static rt::Routine HoldUntil(std::shared_ptr<bool> release) {
    while (!*release) {
      rt::NextFrame frame;
      co_await frame;
    }
  }
  std::shared_ptr<bool> release_ = std::make_shared<bool>(false);

  // Request names queued or playing on the main task group.
  bool Requested(const std::string& name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    if (!group) return false;
    auto named = [&](const std::shared_ptr<QmTask_Base>& t) { return t && t->RequestString() == name; };
    if (named(group->CurrentTask())) return true;
    for (const auto& info : group->AddTaskList())
      if (info && named(info->mTask)) return true;
    return false;
  }

  ObjectManager* objects_ = nullptr;
};

}  // namespace items_test
