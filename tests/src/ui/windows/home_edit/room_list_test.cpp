// The room list made from its template: the tab it opens on, the owned rooms in field order
// (ties by their keys), the notice without rooms, the new tags seen once on the manage tab, the
// location switch shared by every row, and a picture (QM_ROOM_LIST_PNG, docs/room-list.png).

#include <gtest/gtest.h>

#include "../../../windows_pictures.h"
#include "../windows_stage.h"
#include "build_paths.h"
#include "context/home/cd_room_info.h"
#include "context/home/cd_room_list.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "home_edit_fixture.h"
#include "requests/qm_request_room.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui/slots/economy/qm_ui_layout_room_hav.h"
#include "ui/windows/home_edit/qm_ui_window_room_list.h"

namespace home_edit_test {
namespace {

class RoomListTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override {
    Build();
    stage_ = std::make_unique<windows_test::WindowStage>();
  }
  void TearDown() override {
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }
  void AddRoom(int32_t fieldId, int32_t key, const char* name) {
    auto room = std::make_shared<CDRoomInfo>();
    room->Field_ID = fieldId;
    room->Field_UniqueKey = key;
    room->m_Level = 1;
    room->SetRoomName(std::string(name));
    user_->Home->AddRoomInfo(room);
  }
  // The window's template with its nested row templates (data/ui/slots), as the UI bundle serves them.
  static std::shared_ptr<const rt::TemplateData> Load(const std::string& file, rt::TemplateResolver& nested) {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/" + file + ".template");
    EXPECT_TRUE(text) << file;
    std::string error;
    auto t = rt::TemplateData::Compile(file + ".template", text ? *text : "", nested, &error);
    EXPECT_TRUE(t) << error;
    return t;
  }
  QmUIWindowRoomList* Open() {
    rt::TemplateResolver nested = [&nested](std::string_view name, std::string*) {
      return Load("slots/" + std::string(name), nested);
    };
    auto t = Load("windows/UI/Buy_Room_Main", nested);
    if (!t) return nullptr;
    rt::GameObject* go = t->Instantiate(stage_->cameraObject);
    auto* list = go ? go->GetComponent<QmUIWindowRoomList>() : nullptr;
    if (!list) return nullptr;
    list->HideForAccess();
    windows_test::Paint(list->GetGameObject());
    QmUIWindow::ShowWindow(list);
    harness_.Step(4);
    return list;
  }
  static std::vector<int32_t> ShownKeys(const QmUIWindowRoomList& list) {
    std::vector<int32_t> keys;
    for (QmUILayoutItem* item : list.m_items)
      if (auto* row = item ? dynamic_cast<QmUILayoutRoomHav*>(item->GetDrawItem()) : nullptr)
        if (row->m_roominfo) keys.push_back(row->m_roominfo->Field_UniqueKey);
    return keys;
  }

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
};

TEST_F(RoomListTest, WithoutRoomsItOpensOnTheBuyTabAndTheManageTabSaysSo) {
  QmUIWindowRoomList* list = Open();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->m_CurrentTabType, eRoomListTabType::Buy);
  EXPECT_TRUE(list->BuyRoomRoot->ActiveSelf());
  EXPECT_FALSE(list->HavRoomRoot->ActiveSelf());
  list->OnTab_Manage();
  EXPECT_TRUE(list->HavRoomRoot->ActiveSelf());
  EXPECT_TRUE(list->HavRoomNone->ActiveSelf());
  EXPECT_TRUE(list->m_items.empty());
}

TEST_F(RoomListTest, OwnedRoomsShowInFieldOrderAndANewTagIsSeenOnce) {
  AddRoom(51, 70, "Study");
  AddRoom(50, 62, "Attic");
  AddRoom(50, 61, "[FF0000]Loft");
  // A room bought while the list was closed: the request side tags it.
  CDRoomList::Get()->RoomBought(70);
  EXPECT_TRUE(QmUIWindowRoomList::RowView().isNew(70));

  QmUIWindowRoomList* list = Open();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->m_CurrentTabType, eRoomListTabType::Manage);
  EXPECT_FALSE(list->HavRoomNone->ActiveSelf());
  EXPECT_EQ(ShownKeys(*list), (std::vector<int32_t>{61, 62, 70}));
  EXPECT_TRUE(list->NewTagRootOn->ActiveSelf());
  // A name with markup prints as written.
  std::vector<std::string> names;
  for (QmUILayoutItem* item : list->m_items)
    if (auto* row = item ? dynamic_cast<QmUILayoutRoomHav*>(item->GetDrawItem()) : nullptr)
      for (auto* label : row->GetGameObject()->GetComponentsInChildren<rt::ui::UILabel>(true)) names.push_back(label->text());
  EXPECT_NE(std::find(names.begin(), names.end(), rt::ui::UIText::EscapeSymbols("[FF0000]Loft")), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "[FF0000]Loft"), names.end());
  windows_test::KeepPicture("QM_ROOM_LIST_PNG");

  // Changing tabs drops the tags once they have been seen.
  list->OnTab_Buy();
  EXPECT_FALSE(QmUIWindowRoomList::HasNewTag(70));
  EXPECT_FALSE(list->NewTagRootOn->ActiveSelf());

  // The location switch is shared by every row through what the list gives their records.
  ASSERT_TRUE(list->ToggleViewLocation);
  list->ToggleViewLocation->Set(false, false);
  EXPECT_FALSE(QmUIWindowRoomList::RowView().isLocationView());
  list->ToggleViewLocation->Set(true, false);
  EXPECT_TRUE(QmUIWindowRoomList::RowView().isLocationView());
}

// The owned rows follow the room requests while the list shows.
TEST_F(RoomListTest, TheOwnedRowsRedrawWhenTheRoomsChangeWhileTheListShows) {
  AddRoom(50, 61, "Attic");
  QmUIWindowRoomList* list = Open();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->m_CurrentTabType, eRoomListTabType::Manage);
  QmUILayoutRoomHav* row = nullptr;
  for (QmUILayoutItem* item : list->m_items)
    if (auto* r = item ? dynamic_cast<QmUILayoutRoomHav*>(item->GetDrawItem()) : nullptr)
      if (r->m_roominfo && r->m_roominfo->Field_UniqueKey == 61) row = r;
  ASSERT_TRUE(row && row->m_NameLabel);
  user_->Home->GetRoomInfoByUniqueKey(61)->SetRoomName(std::string("Studio"));
  EXPECT_EQ(row->m_NameLabel->text(), "Attic") << "nothing told yet";
  CDRoomList::Get()->OwnedRoomsChanged();
  EXPECT_EQ(row->m_NameLabel->text(), "Studio");
}

}  // namespace
}  // namespace home_edit_test
