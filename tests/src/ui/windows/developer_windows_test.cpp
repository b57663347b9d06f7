// The developers' console and log windows from their templates: the console's rows show their
// lines and empty past the last one, the blocked-word check line, the build numbers; the log
// shows what was logged before it was shown and adds lines only while it is shown.

#include <gtest/gtest.h>

#include <filesystem>

#include "build_paths.h"
#include "engine_harness.h"
#include "temp_dir.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/item_data.h"
#include "ui_base/kit/qm_ui_list_view.h"
#include "ui_base/kit/qm_ui_popup_list.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "ui_base/kit/qm_ui_small_widgets.h"
#include "ui/windows/qm_ui_window_developer.h"
#include "../../windows_pictures.h"
#include "windows_stage.h"

namespace {

// On the desktop the documents folder is the data folder's parent, which every test program run
// beside this one shares: while this stands, the blocked-word file is looked for in a folder of
// this test's own, so another program's copy of it cannot answer.
class OwnDocumentsFolder {
 public:
  OwnDocumentsFolder() : data_(rt::Application::DataPath()) { rt::Application::SetDataPath(dir_.File("Assets")); }
  ~OwnDocumentsFolder() { rt::Application::SetDataPath(data_); }
  OwnDocumentsFolder(const OwnDocumentsFolder&) = delete;
  OwnDocumentsFolder& operator=(const OwnDocumentsFolder&) = delete;

 private:
  testing_support::TempDir dir_;
  std::string data_;
};

// In every build, developer features or not: both templates load (each handler they name is
// answered), and the console's blocked-word button adds its line.
TEST(DeveloperWindowTemplatesTest, LoadInEveryBuildAndTheConsoleButtonChecksTheBlockedWords) {
  testing_support::EngineHarness h;
  windows_test::WindowStage stage;
  EXPECT_NE(stage.Template("UI/Cheat_Chr_Viewer"), nullptr);
  auto* console = stage.Make<QmUIWindowCheatConsole>("UI/popup_CheatConsole");
  ASSERT_NE(console, nullptr);
  QmUIWindow::ShowWindow(console);
  h.Step(30);
  UINGWordCountSeam().Install(std::function<size_t()>([] { return size_t{7}; }));
  rt::GameObject* button = console->GetGameObject()->FindChild("Btn_CheckNGWord");
  ASSERT_NE(button, nullptr);
  {
    OwnDocumentsFolder documents;
    stage.TapObject(h, button);
  }
  h.Step(2);
  ASSERT_FALSE(console->m_ConsoleList.empty()) << "the tap reached the console";
  EXPECT_EQ(console->m_ConsoleList.back(), "NGWord file is null. Count : 7");
  EXPECT_EQ(console->m_ConsoleList.size(), 1u);
}

}  // namespace

#if QM_DEVELOPMENT_BUILD
namespace {

class DeveloperWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { QmDebug::Reset(); }
  void TearDown() override {
    QmDebug::Reset();
  }
  testing_support::EngineHarness h;
  windows_test::WindowStage stage;
};

TEST_F(DeveloperWindowsTest, TheConsoleShowsItsLinesInItsRowsAndEmptiesTheRowsPastTheLast) {
  auto* console = stage.Make<QmUIWindowCheatConsole>("UI/popup_CheatConsole");
  ASSERT_NE(console, nullptr);
  ASSERT_NE(console->ListView(), nullptr);
  ASSERT_EQ(console->Slots().size(), 12u);
  EXPECT_EQ(console->m_BuildLabel->text(), "Build Version : 1.0.2");
  EXPECT_EQ(console->m_RevisionLabel->text(), "Last Revision : 1267");
  QmUIWindow::ShowWindow(console);
  h.Step(30);
  for (int i = 0; i < 3; ++i) console->AddConsole("line " + std::to_string(i));
  UINGWordCountSeam().Install(std::function<size_t()>([] { return size_t{42}; }));
  OwnDocumentsFolder documents;
  const std::string ngWords = QmUtil::pathForDocumentsFile("NGwords.txt");
  console->CheckNGWord();
  console->UpdateScrollView();
  h.Step(2);
  EXPECT_EQ(console->m_ConsoleList.back(), "NGWord file is null. Count : 42");
  std::vector<std::string> shown;
  for (QmUIConsoleSlot* slot : console->Slots()) shown.push_back(slot->m_ConsoleLabel->text());
  const std::vector<std::string> want = {"line 0", "line 1", "line 2", "NGWord file is null. Count : 42",
                                         "", "", "", "", "", "", "", ""};
  EXPECT_EQ(shown, want);
  const rt::FileError written = rt::WriteAllText(ngWords, "x");
  ASSERT_FALSE(written) << written.message;
  console->CheckNGWord();
  EXPECT_EQ(console->m_ConsoleList.back(), "NGWord file is Exist. Count : 42");
}

TEST_F(DeveloperWindowsTest, TheLogShowsTheHistoryAndAddsLinesOnlyWhileShown) {
  QmDebug::SetBaseDrawMask(eQmDebug::Task | eQmDebug::Normal);
  QmDebug::Log(eQmDebug::Task, "before {0}", 1);
  auto* log = stage.Make<QmUIWindowConsoleLog>("UI/Console_Log");
  ASSERT_NE(log, nullptr);
  ASSERT_NE(log->Layout(), nullptr);
  QmUIWindow::ShowWindow(log);
  h.Step(30);
  EXPECT_EQ(log->RowCount(), 1u) << "the history so far";
  QmDebug::Log(eQmDebug::Task, "while shown");
  EXPECT_EQ(log->RowCount(), 2u);
  QmUIWindow::CloseWindow(log);
  h.Step(30);
  EXPECT_EQ(log->RowCount(), 0u);
  QmDebug::Log(eQmDebug::Task, "while hidden");
  EXPECT_EQ(log->RowCount(), 0u) << "nothing is added while hidden";
  QmUIWindow::ShowWindow(log);
  h.Step(30);
  EXPECT_EQ(log->RowCount(), 3u) << "the hidden line comes from the log's own record";
}

// The viewer on the sample items: hair 41-45 fit both bodies, clothes 47..55 (odd) body 100 and
// 46..54 (even) body 200, accessory 57 is part type 1 for body 100.
TEST_F(DeveloperWindowsTest, TheViewerStepsEachEnabledSlotOnItsIntervalAndStopsAtTheEnd) {
  auto image = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/GameData.bytes");
  ASSERT_TRUE(image);
  Quenmar::GameData::DBC_ItemData::LoadByEditor(Quenmar::GameData::MakeImageBytes(*image));
  Quenmar::GameData::DBC_AccPartType::LoadByEditor(Quenmar::GameData::MakeImageBytes(*image));
  using Slot = QmUIWindowCharCheatViewer::Play_SkinType;
  auto* viewer = stage.Make<QmUIWindowCharCheatViewer>("UI/Cheat_Chr_Viewer");
  ASSERT_NE(viewer, nullptr);
  ASSERT_EQ(viewer->m_pageValueLabels.size(), 7u);
  QmUIWindow::ShowWindow(viewer);
  h.Step(2);
  viewer->SetDefaultChar(100);
  auto ids = [&](Slot slot) {
    std::vector<int32_t> v;
    for (const auto* item : viewer->PlayList(slot)) v.push_back(item->ItemId());
    return v;
  };
  EXPECT_EQ(ids(Slot::Hair), (std::vector<int32_t>{41, 42, 43, 44, 45}));
  EXPECT_EQ(ids(Slot::Clothes), (std::vector<int32_t>{47, 48, 49, 51, 53, 55}));
  // One part type per accessory slot.
  EXPECT_TRUE(viewer->SelectedPopupItem(1, "Part 1", Slot::Acc01));
  EXPECT_FALSE(viewer->SelectedPopupItem(1, "Part 1", Slot::Acc02));
  EXPECT_EQ(viewer->AccSlotName(Slot::Acc02), "");
  EXPECT_EQ(ids(Slot::Acc01), (std::vector<int32_t>{57}));

  // Hair plays every 3 s of game time and stops on its last item.
  viewer->OnButton_SpeedUp();
  viewer->OnButton_SpeedUp();
  EXPECT_EQ(viewer->m_speedLabel->text(), "Speed : 3");
  viewer->m_playToggle[static_cast<size_t>(Slot::Hair)] = true;
  h.Step(170, 1.0 / 60);  // just under 3 s
  EXPECT_EQ(viewer->Position(Slot::Hair), -1);
  h.Step(12, 1.0 / 60);
  EXPECT_EQ(viewer->Position(Slot::Hair), 0);
  EXPECT_EQ(viewer->EquippedItem(Slot::Hair), 41);
  EXPECT_EQ(viewer->m_pageValueLabels[1]->text(), "1 / 5");
  EXPECT_EQ(viewer->Position(Slot::Clothes), -1) << "a slot that is off stays";
  h.Step(6 * 180, 1.0 / 60);
  EXPECT_EQ(viewer->Position(Slot::Hair), 5) << "stopped at its end";
  EXPECT_EQ(viewer->EquippedItem(Slot::Hair), 45);
  // Back one, and back at the start changes nothing.
  viewer->PreviousSlot(1);
  EXPECT_EQ(viewer->Position(Slot::Hair), 4);
  viewer->RewindSlot(1);
  EXPECT_EQ(viewer->EquippedItem(Slot::Hair), 41);
  viewer->PreviousSlot(1);
  EXPECT_EQ(viewer->Position(Slot::Hair), 0);
  for (int i = 0; i < 5; ++i) viewer->OnButton_SpeedDown();
  EXPECT_EQ(viewer->m_speedLabel->text(), "Speed : 1") << "never below 1";

  // The other body has its own clothes; random mode shuffles the same items.
  viewer->SetGender();
  EXPECT_EQ(viewer->Body(), 200);
  EXPECT_EQ(ids(Slot::Clothes), (std::vector<int32_t>{46, 50, 52, 54}));
  viewer->OnButton_Random();
  auto shuffled = ids(Slot::Clothes);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int32_t>{46, 50, 52, 54}));
  Quenmar::GameData::DBC_ItemData::Clear();
  Quenmar::GameData::DBC_AccPartType::Clear();
}

// The viewer's widgets from its template, touched: an accessory list chooses its slot's part type
// (refused in a second slot), the play marks follow their buttons and play-all, the item-source
// marks are one group, the body switch follows the body.
TEST_F(DeveloperWindowsTest, TheViewersListsAndMarksFollowTheirButtons) {
  auto image = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/GameData.bytes");
  ASSERT_TRUE(image);
  Quenmar::GameData::DBC_ItemData::LoadByEditor(Quenmar::GameData::MakeImageBytes(*image));
  Quenmar::GameData::DBC_AccPartType::LoadByEditor(Quenmar::GameData::MakeImageBytes(*image));
  using Slot = QmUIWindowCharCheatViewer::Play_SkinType;
  auto* viewer = stage.Make<QmUIWindowCharCheatViewer>("UI/Cheat_Chr_Viewer");
  ASSERT_NE(viewer, nullptr);
  windows_test::Paint(viewer->GetGameObject());
  ASSERT_NE(viewer->m_accPart01PopupList, nullptr);
  ASSERT_NE(viewer->m_accPart02PopupList, nullptr);
  ASSERT_EQ(viewer->m_playToggleMarks.size(), 7u);
  ASSERT_EQ(viewer->m_shopCategoryToggle.size(), 4u);
  ASSERT_NE(viewer->m_genderSwipeToggle, nullptr);
  QmUIWindow::ShowWindow(viewer);
  h.Step(30);
  viewer->SetDefaultChar(100);
  EXPECT_TRUE(viewer->m_genderSwipeToggle->value());
  rt::GameObject* root = viewer->GetGameObject();

  // Open Acc 1's list, choose its first entry: the slot takes that part type.
  QmUIPopupList* acc1 = viewer->m_accPart01PopupList.Get();
  ASSERT_FALSE(acc1->ItemInstances().empty()) << "the list follows the part-type collection";
  stage.TapObject(h, acc1->GetGameObject());
  h.Step(20);
  ASSERT_TRUE(root->FindChild("Slot3/AccList/Group")->ActiveSelf()) << "the tap opened the list";
  acc1->ItemInstances()[0]->GetGameObject()->SendMessage("OnClick");
  h.Step(20);
  const std::string first = viewer->AccSlotName(Slot::Acc01);
  EXPECT_FALSE(first.empty());
  // The same part type in Acc 2 is refused.
  QmUIPopupList* acc2 = viewer->m_accPart02PopupList.Get();
  acc2->Show();
  h.Step(20);
  ASSERT_FALSE(acc2->ItemInstances().empty());
  acc2->ItemInstances()[0]->GetGameObject()->SendMessage("OnClick");
  h.Step(20);
  EXPECT_EQ(viewer->AccSlotName(Slot::Acc02), "");

  // A play button flips its slot and its mark; play-all turns every slot on, then off.
  stage.TapObject(h, root->FindChild("Btn_Play1"));
  h.Step(2);
  EXPECT_TRUE(viewer->m_playToggle[1]);
  EXPECT_TRUE(viewer->m_playToggleMarks[1]->value());
  EXPECT_FALSE(viewer->m_playToggleMarks[0]->value());
  stage.TapObject(h, root->FindChild("Btn_PlayAll"));
  h.Step(2);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(viewer->m_playToggle[static_cast<size_t>(i)]) << i;
  stage.TapObject(h, root->FindChild("Btn_PlayAll"));
  h.Step(2);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(viewer->m_playToggleMarks[static_cast<size_t>(i)]->value()) << i;

  // The item-source marks: one on at a time.
  stage.TapObject(h, root->FindChild("Btn_Category2"));
  h.Step(2);
  stage.TapObject(h, root->FindChild("Btn_Category1"));
  h.Step(2);
  EXPECT_TRUE(viewer->m_shopCategoryToggle[1]->value());
  EXPECT_FALSE(viewer->m_shopCategoryToggle[2]->value());

  // The body switch follows the body.
  stage.TapObject(h, root->FindChild("Btn_Gender"));
  h.Step(2);
  EXPECT_EQ(viewer->Body(), 200);
  EXPECT_FALSE(viewer->m_genderSwipeToggle->value());
  QmUIWindow::CloseWindow(viewer);
  h.Step(30);
  EXPECT_FALSE(viewer->m_playToggle[1]) << "hiding stops every slot";
  Quenmar::GameData::DBC_ItemData::Clear();
  Quenmar::GameData::DBC_AccPartType::Clear();
}

}  // namespace
#endif
