// The expedition result popup: the kinds a completion, a develop reward and a ranking reward
// show, the ranking reward's item slots (a furniture whose copy cannot be made shows its icon),
// confirming flying the rewards to the HUD, and a ranking reward's wallet taken from the
// server's reply however the popup closes afterwards.

#include "farming_windows_fixture.h"
#include "expedition_fly_outs.h"

#include <algorithm>

#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/expedition/qm_expedition_records.h"
#include "context/hud/cd_hud_display.h"
#include "network/messages/quest_messages.h"
#include "network/qm_network.h"
#include "requests/qm_request_expedition.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "runtime/ui/render/ui_renderer.h"
#include "characters/handler/qm_object_handler.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_ranking.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_result.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

using Result = QmUIWindowExploreResultPopup;
using Type = Result::CompleteType;

// Items: 600 a bag of gold, 601 a lamp (furniture, shown as its placed copy; none can be made
// here), 602 a map piece.
// Air-balloon rewards: 31 a ranking reward (500 gold and a lamp), 32 the develop reward (two map
// pieces and a lamp). Voyage: 41 the develop reward (three map pieces).
constexpr const char* kResultTables =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, Name_Jpn) VALUES (600, 100, 0, 'gold bag'),"
    " (601, 2, 0, 'lamp'), (602, 1, 0, 'map piece');"
    "INSERT INTO HabSeasonReward (Id, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds,"
    " GetItemCount, GetItemRate) VALUES (31, 7, 3, 1, 3, '600|601', '500|1', NULL),"
    " (32, 7, 2, 40, 0, '602|601', '2|1', NULL);"
    "INSERT INTO VoySeasonReward (RewardId, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds,"
    " GetItemCount, GetItemRate) VALUES (41, 7, 2, 40, 0, '602', '3', NULL);"
    "INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1115, 'k', 'e', 'you got'),"
    " (1667, 'k', 'e', 'rank reward'), (2079, 'k', 'e', 'back home'), (2080, 'k', 'e', 'season over'),"
    " (2082, 'k', 'e', 'map reward');";

// The ranking popup is another window's; here it only says whether it shows.
class ExpeditionResultTest : public FarmingWindowsTest {
 protected:
  ExpeditionResultTest() : FarmingWindowsTest(true, kResultTables) {
    QmWireWindowsExpedition();
    ExpeditionRecordsSeam().Install(std::make_shared<QmExpeditionRecords>());  // the profile's records
  }

  // The values of the fly-outs started so far, in order.
  std::vector<int64_t> Flown() {
    RunBatches();
    h.Step(2);
    return flyOuts_.Values();
  }
  static bool Active(const rt::Ref<rt::GameObject>& go) { return go && go->ActiveSelf(); }
  template <class C>
  static bool Active(const rt::Ref<C>& c) {
    return c && c->GetGameObject()->ActiveSelf();
  }
  // The gold counter takes a value at once only while nothing holds it.
  bool GoldCounterFree() { return flyOuts_.hud().Gold->SetValue(flyOuts_.hud().Gold->DisplayValue()); }

  GiveHabSeasonRewardRes RankingReply(int64_t gold) {
    GiveHabSeasonRewardRes res;
    res.habSeasonRewardId = 31;
    res.money = std::make_shared<UserMoney>();
    res.money->gold = gold;
    res.userHabSeasonRecord = std::make_shared<UserHabSeasonRecord>();
    return res;
  }

  ExpeditionFlyOuts flyOuts_;
};

TEST_F(ExpeditionResultTest, EachKindShowsItsTitlesAndItsRewardArea) {
  struct Case {
    const char* name;
    std::function<void(Result&)> call;
    Type type;
    const char *title, *subtitle, *desc;
    bool levelArea, itemArea;
  };
  const std::vector<Case> cases{
      {"completion", [](Result& w) { w.CompleteExplore(602, 3); }, Type::Explore, "back home", "you got",
       "map piece", true, false},
      {"develop", [](Result& w) { w.CompletePioneer(32); }, Type::Pioneer, "map reward", "you got", "map piece", true,
       false},
      {"develop without its row", [](Result& w) { w.CompletePioneer(99); }, Type::Pioneer, "map reward", "you got", "",
       false, false},
      {"completion of an unknown item", [](Result& w) { w.CompleteExplore(999, 1); }, Type::Explore, "back home",
       "you got", "", false, false},
      {"ranking", [](Result& w) { w.CompleteSeason(31, nullptr, nullptr); }, Type::Season, "season over",
       "rank reward", "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result* w = QmUIMode::WindowExploreResultPopup();
    ASSERT_NE(w, nullptr);
    c.call(*w);
    EXPECT_TRUE(w->IsShowWindow());
    EXPECT_EQ(w->type(), c.type);
    EXPECT_EQ(w->m_titleLabel->text(), c.title);
    EXPECT_EQ(w->m_subTitleLabel->text(), c.subtitle);
    EXPECT_EQ(w->m_rewardDescLabel->text(), c.desc);
    EXPECT_EQ(Active(w->m_levelRewardWidget), c.levelArea);
    EXPECT_EQ(Active(w->m_itemRewardWidget), c.itemArea);
    QmUIWindow::CloseWindow(w);
    h.Step(10);
  }
}

TEST_F(ExpeditionResultTest, ARankingRewardShowsOneSlotPerItemAndNamesItOnATap) {
  Result* w = QmUIMode::WindowExploreResultPopup();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->m_objectSlot.size(), static_cast<size_t>(Result::SlotCount));
  w->CompleteSeason(31, nullptr, nullptr);
  std::vector<bool> views;
  for (const auto& v : w->m_objectSlot) views.push_back(Active(v));
  EXPECT_EQ(views, (std::vector<bool>{true, true, false, false, false, false}));

  w->OnClick_Slot02();
  QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsShowWindow());
  EXPECT_EQ(CDTooltipString::Get()->TooltipText().value_or(""), "lamp");
  EXPECT_FALSE(CDTooltipString::Get()->IsUpArrow());
  QmUIWindow::CloseWindow(tip);
  h.Step(10);
  // A slot beyond the reward's items names nothing.
  w->OnClick_Slot04();
  EXPECT_FALSE(tip->IsShowWindow());
}

// The lamp's placed copy cannot be made: its slot shows its icon instead, in the level-reward
// area and among the ranking reward's items.
TEST_F(ExpeditionResultTest, AFurnitureRewardWhoseCopyCannotBeMadeShowsItsIcon) {
  struct Case {
    const char* name;
    std::function<void(Result&)> call;
    std::function<QmUIBaseItemSlotInfo*(Result&)> slot;
    std::function<QmObjectHandler*(Result&)> view;
  };
  const std::vector<Case> cases{
      {"completion", [](Result& w) { w.CompleteExplore(601, 1); },
       [](Result& w) { return w.m_baseItemInfo.Get(); }, [](Result& w) { return w.m_lvRewardObjHandler.Get(); }},
      {"ranking", [](Result& w) { w.CompleteSeason(31, nullptr, nullptr); },
       [](Result& w) { return w.m_itemSlots.size() > 1 ? w.m_itemSlots[1].Get() : nullptr; },
       [](Result& w) { return w.m_objectSlot.size() > 1 ? w.m_objectSlot[1].Get() : nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result* w = QmUIMode::WindowExploreResultPopup();
    ASSERT_NE(w, nullptr);
    c.call(*w);
    QmUIBaseItemSlotInfo* slot = c.slot(*w);
    ASSERT_TRUE(slot && slot->m_ItemIconSprite);
    EXPECT_TRUE(slot->m_ItemIconSprite->GetGameObject()->ActiveInHierarchy()) << "the icon shows";
    ASSERT_TRUE(c.view(*w));
    EXPECT_FALSE(IQmUIObjectHandler::Of(c.view(*w))->HasFieldObject());
    QmUIWindow::CloseWindow(w);
    h.Step(10);
  }
}

TEST_F(ExpeditionResultTest, ARankingRewardsWalletIsTheServersAtOnceHoweverThePopupCloses) {
  // The reward is asked for from the shown ranking popup.
  QmUIWindowExploreRankingPopup* ranking = QmUIMode::WindowExploreRankingPopup();
  ASSERT_NE(ranking, nullptr);
  QmUIWindow::ShowWindow(ranking);
  h.Step(10);
  ASSERT_TRUE(ranking->IsShowWindow());
  SetGold(1000);

  // Closed without confirming: the server's wallet stays, nothing flies, the counter is let go.
  GiveHabSeasonRewardRes res = RankingReply(1500);
  QmRequestExpedition::Res_ReceiveSeasonReward(Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(User().Profile->Gold(), 1500);
  Result* w = QmUIMode::WindowExploreResultPopup();
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_EQ(w->type(), Type::Season);
  EXPECT_FALSE(GoldCounterFree()) << "the counter waits for the fly-outs";
  QmUIWindow::CloseWindow(w);
  h.Step(10);
  EXPECT_EQ(User().Profile->Gold(), 1500);
  EXPECT_TRUE(GoldCounterFree());
  EXPECT_TRUE(Flown().empty());

  // Confirmed: 500 gold from the first slot and the lamp from the second; the wallet as replied.
  res = RankingReply(2000);
  QmRequestExpedition::Res_ReceiveSeasonReward(Ref_CmdResult::SUCCESS, res);
  ASSERT_TRUE(w->IsShowWindow());
  w->OnButton_Confirm();
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_EQ(User().Profile->Gold(), 2000);
  EXPECT_EQ(Flown(), (std::vector<int64_t>{1, 500}));

  // A refused reply changes nothing.
  res = RankingReply(9000);
  QmRequestExpedition::Res_ReceiveSeasonReward(Ref_CmdResult::NOT_ENOUGH_STORAGE, res);
  EXPECT_EQ(User().Profile->Gold(), 2000);
  EXPECT_FALSE(w->IsShowWindow());
}

// The ranking popup follows its expedition's season state while it shows; hidden, it hears nothing.
TEST_F(ExpeditionResultTest, TheRankingPopupFollowsItsSeasonStateOnlyWhileShown) {
  QmUIWindowExploreRankingPopup* ranking = QmUIMode::WindowExploreRankingPopup();
  ASSERT_NE(ranking, nullptr);
  QmUIWindow::ShowWindow(ranking);
  h.Step(10);
  ASSERT_TRUE(ranking->IsShowWindow());
  ASSERT_TRUE(ranking->m_receiveWidget);
  ranking->m_receiveWidget->SetActive(false);
  CDAirBalloon::Get()->UpdateShownRankingPopup();
  EXPECT_TRUE(ranking->m_receiveWidget->ActiveSelf()) << "out of the waiting hour the receive button shows";
  CDVoyage::Get()->UpdateShownRankingPopup();

  QmUIWindow::CloseWindow(ranking);
  h.Step(10);
  ASSERT_FALSE(ranking->IsShowWindow());
  ranking->m_receiveWidget->SetActive(false);
  CDAirBalloon::Get()->UpdateShownRankingPopup();
  EXPECT_FALSE(ranking->m_receiveWidget->ActiveSelf()) << "a hidden popup is not told";
}

TEST_F(ExpeditionResultTest, ACompletionShowsItsFirstRewardAndConfirmingFliesItOnce) {
  auto expedition = std::make_shared<UserHabExpedition>();
  expedition->id = 77;
  expedition->rewardItemIdList = std::vector<int32_t>{602, 601};
  expedition->rewardItemCountList = std::vector<int32_t>{3, 1};
  User().Profile->SetByDB(expedition);
  CompleteHabExpeditionRes completed;
  completed.money = std::make_shared<UserMoney>();
  completed.money->gold = 1000;
  QmRequestExpedition::Res_CompleteHabExpedition(Ref_CmdResult::SUCCESS, completed);
  Result* w = QmUIMode::WindowExploreResultPopup();
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_EQ(w->type(), Type::Explore);
  EXPECT_EQ(w->itemId(), 602);
  EXPECT_EQ(w->itemCount(), 3);
  EXPECT_EQ(w->m_rewardDescLabel->text(), "map piece");
  w->OnButton_Confirm();
  EXPECT_EQ(Flown(), (std::vector<int64_t>{3}));
  EXPECT_EQ(w->itemId(), 0);
  EXPECT_EQ(w->itemCount(), 0);
}

TEST_F(ExpeditionResultTest, TheVoyagesDevelopRewardReadsTheVoyageTableAndFliesEveryItem) {
  GiveVoySeasonRewardRes res;
  res.voySeasonRewardId = 41;
  res.money = std::make_shared<UserMoney>();
  res.money->gold = 1000;
  res.userVoySeasonRecord = std::make_shared<UserVoySeasonRecord>();
  QmRequestExpedition::Res_ReceiveVoySeasonReward_Orvik(Ref_CmdResult::SUCCESS, res);
  Result* w = QmUIMode::WindowVoyExploreResultPopup();
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_FALSE(QmUIMode::WindowExploreResultPopup()->IsShowWindow()) << "the air-balloon twin stays shut";
  EXPECT_EQ(w->type(), Type::Pioneer);
  EXPECT_EQ(w->m_rewardDescLabel->text(), "map piece");
  w->OnButton_Confirm();
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_EQ(Flown(), (std::vector<int64_t>{3}));
}

TEST_F(ExpeditionResultTest, PictureOfARankingReward) {
  Result* w = QmUIMode::WindowExploreResultPopup();
  ASSERT_NE(w, nullptr);
  w->CompleteSeason(31, nullptr, nullptr);
  h.Step(10);
  windows_test::Paint(w->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -60, -180), 0.36f, 0.72f, 0.34f, 12)) << "the confirm button";
  windows_test::KeepPicture("QM_EXPEDITION_RESULT_PNG");
}

}  // namespace
}  // namespace farming_windows_test
