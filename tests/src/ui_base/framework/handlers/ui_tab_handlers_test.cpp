#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/base/signal.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/shared/qm_ui_tutorial.h"

namespace tab_handlers_test {
namespace {

using Quenmar::GameData::Type_ItemCharSkinType;
using Quenmar::GameData::Type_ShopTapType;

// What the handlers tell the windows that listen, in order.
struct Heard {
  // One text per signal in the order received, such as "slot 2 empty", so a single comparison
  // checks the signal, its value and the sequence.
  std::vector<std::string> calls;
  // The signals are static and outlive this object, so the scoped connections cut the lambdas off
  // when it is destroyed. The lambdas hold its address, so it must not be copied or moved once
  // connected.
  std::vector<rt::ScopedConnection> connections;
  Heard() {
    connections.emplace_back(QmUIShopTabHandler::OnItemShopTab().Connect(
        [this](Type_ShopTapType t) { calls.push_back("shop " + std::to_string(int(t))); }));
    connections.emplace_back(QmUIShopTabHandler::OnCashShopTab().Connect(
        [this](Type_ShopTapType t) { calls.push_back("cash " + std::to_string(int(t))); }));
    connections.emplace_back(QmUIRoomViewModeHandler::OnViewMode().Connect([this](RoomViewModeButtonType) { calls.push_back("view"); }));
    connections.emplace_back(QmUIDressTabHandler::OnSelectSkin().Connect([this](Type_ItemCharSkinType) { calls.push_back("skin"); }));
    // The flag tells a click on an empty slot from a click on a worn item; both come through the
    // same signal.
    connections.emplace_back(QmUIDressRoomSlotHandler::OnEquipSlot().Connect([this](eQmEquipSlot s, bool empty) {
      calls.push_back("slot " + std::to_string(int(s)) + (empty ? " empty" : ""));
    }));
    connections.emplace_back(QmUIDressRoomSlotHandler::OnNewEquipSlot().Connect(
        [this](eQmEquipSlot s) { calls.push_back("new slot " + std::to_string(int(s))); }));
    connections.emplace_back(QmUIGetItemHandler::OnItemQuickMove().Connect(
        [this](int32_t q) { calls.push_back("item move " + std::to_string(q)); }));
    connections.emplace_back(QmUIGetItemHandler::OnQuestQuickMove().Connect(
        [this](int32_t q) { calls.push_back("quest move " + std::to_string(q)); }));
    connections.emplace_back(QmUIMarketKeywordHandler::OnSearchMarket().Connect([this](const std::string& k) { calls.push_back("market " + k); }));
    connections.emplace_back(QmUIMarketKeywordHandler::OnSearchRequest().Connect([this](const std::string& k) { calls.push_back("request " + k); }));
    connections.emplace_back(QmUIMarketKeywordHandler::OnSearchBook().Connect([this](const std::string& k) { calls.push_back("book " + k); }));
  }
};

// Starts out not running; the tests flip the two flags to open and close the filter. It names two
// buttons, and a shop tab passes under either name.
class Tutorial : public QmUINoTutorial {
 public:
  bool running = false, cameraMoving = false;
  bool IsStartTutorial() override { return running; }
  bool HasManager() override { return true; }
  bool OnCameraMoving() override { return cameraMoving; }
  std::string TargetButtonName() override { return "Tab_Tree"; }
  std::string ClickTargetButtonName() override { return "Tab_Gold"; }
};

class TabHandlersTest : public ::testing::Test {
 protected:
  TabHandlersTest() {
    // The tutorial is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing. Members are built before the constructor body runs, so the address is already
    // valid.
    UITutorialSeam().Install(std::shared_ptr<IQmUITutorial>(&tutorial, [](IQmUITutorial*) {}));
  }
  ~TabHandlersTest() override {
    // Runs before the members are destroyed, so the seam lets go of the tutorial while it still
    // exists.
    UITutorialSeam().Reset();
  }
  // The object's name matters as much as the tab type, because a running tutorial compares names.
  QmUIShopTabHandler* ShopTab(const char* name, Type_ShopTapType t) {
    auto* h = rt::GameObject::Create(name)->AddComponent<QmUIShopTabHandler>();
    h->TabType = t;
    return h;
  }
  // Declared first and so destroyed last: the listener's connections are cut while the harness is
  // still there.
  testing_support::EngineHarness h;
  Heard windows;
  Tutorial tutorial;
};

TEST_F(TabHandlersTest, ShopTabsGoToTheirShopTheTutorialFilteringClicks) {
  // No tutorial runs yet, so the names play no part here; the tab's type alone picks the item
  // shop, the cash shop or neither.
  ShopTab("Tab_Tree", Type_ShopTapType::TREE)->UpdateTabByType();
  ShopTab("Tab_Gold", Type_ShopTapType::GOLD)->UpdateTabByType();
  ShopTab("Tab_Room", Type_ShopTapType::ROOM)->UpdateTabByType();
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"shop 101", "cash 201"})) << "a room tab switches no window";

  windows.calls.clear();
  tutorial.running = true;
  ShopTab("Tab_Craft", Type_ShopTapType::CRAFT)->UpdateTabByType();
  EXPECT_TRUE(windows.calls.empty()) << "not the tutorial's button";
  // The next tab has a name the tutorial accepts, so only the moving camera can hold it back.
  tutorial.cameraMoving = true;
  ShopTab("Tab_Tree", Type_ShopTapType::TREE)->UpdateTabByType();
  EXPECT_TRUE(windows.calls.empty()) << "the tutorial's camera still moves";
  tutorial.cameraMoving = false;
  // The touches reach the input state only with a stepped frame, and the count is asserted so that
  // the silence below has a known cause.
  rt::InputDevice::TouchDown(0, {10, 10});
  rt::InputDevice::TouchDown(1, {50, 10});
  h.Step(1);
  ASSERT_EQ(rt::Input::TouchCount(), 2);
  ShopTab("Tab_Tree", Type_ShopTapType::TREE)->UpdateTabByType();
  EXPECT_TRUE(windows.calls.empty()) << "two fingers on the screen";
  rt::InputDevice::TouchUp(0);
  rt::InputDevice::TouchUp(1);
  // The fingers have to be gone from the count before the next click, or it would be refused for
  // the same reason again.
  h.Step(2);
  ASSERT_EQ(rt::Input::TouchCount(), 0);
  // This tab matches the tutorial's other button name. With one accepted name, a still camera and
  // no fingers down, the click passes although the tutorial is running.
  ShopTab("Tab_Gold", Type_ShopTapType::GOLD)->UpdateTabByType();
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"cash 201"}));

  windows.calls.clear();
  // The camera is still and no finger is down, so the running tutorial alone blocks this button.
  rt::GameObject::Create("View")->AddComponent<QmUIRoomViewModeHandler>()->OnClick();
  EXPECT_TRUE(windows.calls.empty()) << "the view-mode button waits for the tutorial";
  tutorial.running = false;
  rt::GameObject::Create("View")->AddComponent<QmUIRoomViewModeHandler>()->OnClick();
  EXPECT_EQ(windows.calls, std::vector<std::string>{"view"});
}

TEST_F(TabHandlersTest, SlotAndWhereToGetButtonsTellTheirValues) {
  auto* slot = rt::GameObject::Create("Slot")->AddComponent<QmUIDressRoomSlotHandler>();
  // The texts below show this slot as 2, the number behind the enumerator.
  slot->Equip = eQmEquipSlot::Clothes;
  slot->OnClickEquipItemSlot();
  slot->OnClickEmptySlot();
  slot->OnClickNewEquipItem();
  auto* move = rt::GameObject::Create("Move")->AddComponent<QmUIGetItemHandler>();
  // One value serves both buttons; only the signal differs.
  move->QuickMove = 4;
  move->OnButton_GetItemQuickMove();
  move->OnButton_QuestQuickMove();
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"slot 2", "slot 2 empty", "new slot 2", "item move 4", "quest move 4"}));
}

TEST_F(TabHandlersTest, TabsWithoutTheirLabelOrCallbackDoNothing) {
  auto* keyword = rt::GameObject::Create("Keyword")->AddComponent<QmUIMarketKeywordHandler>();
  // Without a label there is no keyword to read, so none of the three search signals may fire.
  keyword->SearchMarketItemByKeyword();
  EXPECT_TRUE(windows.calls.empty()) << "no label";
  auto* dress = rt::GameObject::Create("Dress")->AddComponent<QmUIDressTabHandler>();
  // The dress tab still announces its skin type with nothing else set on it.
  dress->SelectSkinType();
  EXPECT_EQ(windows.calls, std::vector<std::string>{"skin"});

  auto* friendTab = rt::GameObject::Create("Friend")->AddComponent<QmUIFriendTabHandler>();
  friendTab->m_TabType = eFriendAddTabType::SeachFriend;
  // Clicking before a callback is set must be harmless; the list further down holds one entry, so
  // the early click is not kept and replayed either.
  friendTab->UpdateTabByType();  // no callback yet
  std::vector<eFriendAddTabType> seen;
  friendTab->SetUpdateFunc([&](eFriendAddTabType t) { seen.push_back(t); });
  friendTab->UpdateTabByType();
  EXPECT_EQ(seen, std::vector<eFriendAddTabType>{eFriendAddTabType::SeachFriend});
}

TEST_F(TabHandlersTest, ASkinSlotShowsItsItemOrItsDefaultIcon) {
  auto* slot = rt::GameObject::Create("Slot")->AddComponent<QmUISkinSlotHandler>();
  // With no sprite assigned the call reports false, so a caller can tell that nothing was shown.
  EXPECT_FALSE(slot->SetSprite("wall_01")) << "no sprite";
  slot->mSprite = rt::GameObject::Create("Icon")->AddComponent<rt::ui::UISprite>();
  slot->defaultIconName = "empty_wall";
  EXPECT_TRUE(slot->SetSprite("wall_01"));
  EXPECT_TRUE(slot->isItemInstalled);
  EXPECT_EQ(slot->mSprite->spriteName(), "wall_01");
  // Resetting puts the default icon back and clears the installed flag, so the picture and the
  // flag change together.
  EXPECT_TRUE(slot->ResetSprite());
  EXPECT_FALSE(slot->isItemInstalled);
  EXPECT_EQ(slot->mSprite->spriteName(), "empty_wall");
}

}  // namespace
}  // namespace tab_handlers_test
