#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/shared/qm_ui_tutorial.h"

namespace tab_handlers_test {
namespace {

using Quenmar::GameData::Type_ShopTapType;

// The windows as the handlers see them: which are shown, and what they were asked.
class Windows : public QmUINoTabWindows {
 public:
  // One log for all calls, so a test checks their order across windows as well as their content.
  std::vector<std::string> calls;
  bool dressShown = false, dyeShown = false, objectManager = true;
  int touches = 0;
  bool IsDressRoomShown() override { return dressShown; }
  bool IsDyeShown() override { return dyeShown; }
  void DressRoomSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType) override { calls.push_back("dress"); }
  void DyeSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType) override { calls.push_back("dye"); }
  // Logs the tab's numeric value, so TREE appears as "shop 101". The cash shop and the new mark
  // use the same form with their own word.
  void ShopTabClick(Type_ShopTapType t) override { calls.push_back("shop " + std::to_string(int(t))); }
  void CashShopTabClick(Type_ShopTapType t) override { calls.push_back("cash " + std::to_string(int(t))); }
  void ChangeShopNewTagTab(Type_ShopTapType t, bool) override { calls.push_back("new " + std::to_string(int(t))); }
  bool HasObjectManager() override { return objectManager; }
  void SetViewMode(RoomViewModeButtonType) override { calls.push_back("view"); }
  int TouchCount() override { return touches; }
};

class Tutorial : public QmUINoTutorial {
 public:
  bool running = false, cameraMoving = false;
  bool IsStartTutorial() override { return running; }
  bool HasManager() override { return true; }
  bool OnCameraMoving() override { return cameraMoving; }
  // The tutorial gives two button names, and the test expects a click on either to pass while it
  // runs.
  std::string TargetButtonName() override { return "Tab_Tree"; }
  std::string ClickTargetButtonName() override { return "Tab_Gold"; }
};

class TabHandlersTest : public ::testing::Test {
 protected:
  TabHandlersTest() {
    UITabWindowsSeam().Install(std::shared_ptr<IQmUITabWindows>(&windows, [](IQmUITabWindows*) {}));
    UITutorialSeam().Install(std::shared_ptr<IQmUITutorial>(&tutorial, [](IQmUITutorial*) {}));
  }
  // Runs before the members are destroyed, so the seams stop pointing at windows and tutorial
  // while both still exist.
  ~TabHandlersTest() override {
    UITabWindowsSeam().Reset();
    UITutorialSeam().Reset();
  }
  // The object's name matters as well as the tab type: while the tutorial runs, clicks are
  // filtered by name. The local h hides the fixture's harness of the same name.
  QmUIShopTabHandler* ShopTab(const char* name, Type_ShopTapType t) {
    auto* h = rt::GameObject::Create(name)->AddComponent<QmUIShopTabHandler>();
    h->TabType = t;
    return h;
  }
  testing_support::EngineHarness h;
  Windows windows;
  Tutorial tutorial;
};

TEST_F(TabHandlersTest, ShopTabsGoToTheirShopAndClearTheirNewMarkTheTutorialFilteringClicks) {
  ShopTab("Tab_Tree", Type_ShopTapType::TREE)->UpdateTabByType();
  ShopTab("Tab_Gold", Type_ShopTapType::GOLD)->UpdateTabByType();
  ShopTab("Tab_Room", Type_ShopTapType::ROOM)->UpdateTabByType();
  // TREE (101) goes to the normal shop and GOLD (201) to the cash shop, each switching the window
  // before its new mark is cleared. ROOM (501) leaves a single call.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"shop 101", "new 101", "cash 201", "new 201", "new 501"}))
      << "a room tab clears its mark but switches no window";

  windows.calls.clear();
  tutorial.running = true;
  // The name matches neither tutorial button, so the click is dropped whole: no window switch and
  // no cleared mark.
  ShopTab("Tab_Craft", Type_ShopTapType::CRAFT)->UpdateTabByType();
  EXPECT_TRUE(windows.calls.empty()) << "not the tutorial's button";
  // The right button is still refused while two touches are down; with one touch, the tutorial's
  // second button gets through below.
  windows.touches = 2;
  ShopTab("Tab_Tree", Type_ShopTapType::TREE)->UpdateTabByType();
  EXPECT_TRUE(windows.calls.empty()) << "two fingers on the screen";
  windows.touches = 1;
  ShopTab("Tab_Gold", Type_ShopTapType::GOLD)->UpdateTabByType();
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"cash 201", "new 201"}));

  windows.calls.clear();
  rt::GameObject::Create("View")->AddComponent<QmUIRoomViewModeHandler>()->OnClick();
  EXPECT_TRUE(windows.calls.empty()) << "the view-mode button waits for the tutorial";
}

TEST_F(TabHandlersTest, TabsWithoutTheirWindowOrCallbackDoNothing) {
  auto* dress = rt::GameObject::Create("Dress")->AddComponent<QmUIDressTabHandler>();
  // With neither window shown, the choice has nowhere to go and is dropped.
  dress->SelectSkinType();
  EXPECT_TRUE(windows.calls.empty());
  windows.dyeShown = true;
  dress->SelectSkinType();
  windows.dressShown = true;
  // Both windows are shown now, yet just "dress" is added: the dress room takes precedence over
  // the dye window.
  dress->SelectSkinType();
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"dye", "dress"}));

  auto* friendTab = rt::GameObject::Create("Friend")->AddComponent<QmUIFriendTabHandler>();
  friendTab->m_TabType = eFriendAddTabType::SeachFriend;
  // Must be harmless before SetUpdateFunc; seen holds one entry at the end, so this early click is
  // not replayed later.
  friendTab->UpdateTabByType();  // no callback yet
  std::vector<eFriendAddTabType> seen;
  friendTab->SetUpdateFunc([&](eFriendAddTabType t) { seen.push_back(t); });
  friendTab->UpdateTabByType();
  EXPECT_EQ(seen, std::vector<eFriendAddTabType>{eFriendAddTabType::SeachFriend});
}

TEST_F(TabHandlersTest, ASkinSlotShowsItsItemOrItsDefaultIcon) {
  auto* slot = rt::GameObject::Create("Slot")->AddComponent<QmUISkinSlotHandler>();
  // Without a sprite component the call reports false instead of touching a null reference.
  EXPECT_FALSE(slot->SetSprite("wall_01")) << "no sprite";
  slot->mSprite = rt::GameObject::Create("Icon")->AddComponent<rt::ui::UISprite>();
  slot->defaultIconName = "empty_wall";
  EXPECT_TRUE(slot->SetSprite("wall_01"));
  EXPECT_TRUE(slot->isItemInstalled);
  EXPECT_EQ(slot->mSprite->spriteName(), "wall_01");
  // Resetting succeeds by falling back to defaultIconName, and it clears the installed flag that
  // SetSprite had set.
  EXPECT_TRUE(slot->ResetSprite());
  EXPECT_FALSE(slot->isItemInstalled);
  EXPECT_EQ(slot->mSprite->spriteName(), "empty_wall");
}

}  // namespace
}  // namespace tab_handlers_test
