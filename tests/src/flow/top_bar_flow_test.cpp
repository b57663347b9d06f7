// The home's top bar in a played home: from the login on its four counters show the sample
// player's gold, hearts, cash and deco points, and they follow the wallet a reply brings (a shop
// purchase), because the bar listens to the player's profile while it is shown.

#include "../flow_fixture.h"
#include "context/profile/cd_profile.h"
#include "field/camera/qm_input_manager.h"
#include "context/user/cd_user.h"
#include "requests/qm_request_shop.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

using S = eQmGameStatus;

class TopBarFlowTest : public FlowTest {
 protected:
  // The bar's counters as drawn, gold, hearts, cash and deco points.
  static std::vector<std::string> Counters() {
    QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    if (!windows || !windows->IsShowWindow(eQmWindowType::Room_Hud_Top)) return {};
    rt::Component* bar = windows->GetWindow(eQmWindowType::Room_Hud_Top);
    std::vector<std::string> texts;
    for (const char* path : {"Bar/Btn_Gold/Value", "Bar/Btn_Heart/Value", "Bar/Btn_Cash/Value", "Bar/Deco/Value"}) {
      rt::GameObject* value = bar->GetGameObject()->FindChild(path);
      rt::ui::UILabel* label = value ? value->GetComponent<rt::ui::UILabel>() : nullptr;
      texts.push_back(label ? label->text() : "?");
    }
    return texts;
  }
};

TEST_F(TopBarFlowTest, TheCountersShowTheWalletFromTheLoginOnAndFollowAPurchaseReply) {
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  CDProfile* profile = ClientData::MyUser()->Profile.get();
  ASSERT_EQ(profile->Gold(), 5000) << "the sample player's login";
  const std::string deco = std::to_string(profile->DisplayDecoPoint());
  const std::vector<std::string> login = {"5000", "30", "10", deco};
  EXPECT_TRUE(RunUntil([&] { return Counters() == login; })) << testing::PrintToString(Counters());

  // A purchase paid in gold: the wallet the reply echoes (the login's less the goods' price)
  // reaches the bar.
  const int64_t price = QmRequestShop::GetTotalPriceByItemBuy(1, 21, 1, nullptr);
  ASSERT_GT(price, 0);
  rt::RoutineHandle buy =
      QmRequest::DirectHost()->StartRoutine(QmRequestShop::_Item_Buying(Goods_BuyPlaceType::NormalShop_Inven, 1, 0, 1, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return !buy.IsRunning(); }));
  EXPECT_EQ(profile->Gold(), 5000 - price);
  const std::vector<std::string> bought = {std::to_string(5000 - price), "30", "10", deco};
  EXPECT_TRUE(RunUntil([&] { return Counters() == bought; })) << testing::PrintToString(Counters());
}

// The deco button opens its tooltip and a touch on the field closes it, each time, as the other
// HUD tooltips close: the bar hears the field's input while it shows. A drag of the field leaves it.
TEST_F(TopBarFlowTest, TheDecoTooltipClosesOnEveryTouchOnTheField) {
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
  ASSERT_TRUE(RunUntil([&] { return windows->IsShowWindow(eQmWindowType::Room_Hud_Top); }));
  auto* bar = windows->GetWindow<QmUIWindowRoomTop>(eQmWindowType::Room_Hud_Top, "QmUIWindowRoomTop");
  ASSERT_NE(bar, nullptr);
  const auto tooltipShown = [&] { return windows->IsShowWindow(eQmWindowType::Room_Hud_ToolTip_Deco); };
  for (const eQmInputEvent touch : {eQmInputEvent::OnDown_Ground, eQmInputEvent::OnDown_FieldDepthChecker}) {
    SCOPED_TRACE(static_cast<int>(touch));
    bar->OnButton_DecoDetail();
    ASSERT_TRUE(RunUntil(tooltipShown, 120)) << "the deco button shows the tooltip";
    QmInputManager::OnInputEvent()(eQmInputEvent::OnDragMove, {});
    RunFrames(2);
    EXPECT_TRUE(tooltipShown()) << "a drag of the field leaves it";
    QmInputManager::OnInputEvent()(touch, {});
    EXPECT_TRUE(RunUntil([&] { return !tooltipShown(); }, 120)) << "a touch on the field closes it";
  }
}

}  // namespace
