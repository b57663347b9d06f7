// The login bonus windows made by the window manager from the packed UI bundle and reached as
// the client wires them: the weekly window opened by the daily check's answer, its day slots
// (done, today, to come; a random reward shows only its icon, an amount of 1 no number), the
// close button held until the receive effect has played, then the result window with its day;
// the returning player's window without a result frees its close button at once.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "../countdown_check.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placement_object.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "runtime/ui/core/ui_math.h"
#include "src/ui/slots/counted_bodies.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "network/json/json_mapper.h"
#include "network/json/qm_net_function.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui/slots/activity/qm_ui_layout_login_bonus_slot.h"
#include "ui/windows/loginbonus/qm_ui_window_login_bonus.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"

namespace framework_test {
namespace {

// PromoReward, the history entry and the key of the reward master in DailyCheck share this number,
// which ties the three to one promotion.
constexpr int32_t kDailySeq = 11;

// The condition is the day index counted from zero and goes in as text. Condition 2 gives
// rewardCondition "2" and the title "day 2", while the result window reads "Day 3 reward" for the
// same day.
std::shared_ptr<PromotionReward> PromoReward(int32_t condition, int32_t itemId, int32_t amount) {
  auto r = std::make_shared<PromotionReward>();
  r->promotionSeq = kDailySeq;
  r->rewardCondition = std::to_string(condition);
  r->rewardItemId = itemId;
  r->rewardAmount = amount;
  r->imageUrl = "icon_gem";
  r->title_jpn = "day " + std::to_string(condition);
  return r;
}

// The two windows of a daily run: the week's and the ten days'.
struct DailyWindow {
  // `window` only names the pass in a failure trace. `days` is the number of master rows
  // DailyCheck lays out, and as nothing else in the answer differs between the two passes, it is
  // what decides which window opens. `type` is the key by which that window is then looked up.
  const char* window;
  int days;
  eQmWindowType type;
};
constexpr DailyWindow kDailyWindows[] = {{"weekly", 7, eQmWindowType::LoginBonus_Weekly},
                                         {"ten days", 10, eQmWindowType::LoginBonus_TenDays}};

// The constructor sets process-wide state (current client data, network kind, text tables, bundle
// files) and the destructor puts the globals back, so each test starts from a fresh ClientData and
// its own reward lists. Frames run only when a test calls h.Step; 60 * n stands for about n
// seconds.
class LoginBonusWindowTest : public FrameworkTest {
 protected:
  LoginBonusWindowTest() {
    // Has to be in place before a test touches User(), which reads the current client data.
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    QmWireWindowsProgress();
    // Items 40 and 41 are plain icon rewards, and 42 is the chair, whose ResId is the name the
    // furniture test registers its template under. String 1113 is the pattern of the result
    // window's day label: with 3 in place of {0} it reads "Day 3 reward".
    gamedata_test::UseTextImage(
        {DBC_CreateTableSql(DBC_MessageBox::TableInfo()), DBC_CreateTableSql(DBC_GameString::TableInfo()),
         DBC_CreateTableSql(DBC_ItemData::TableInfo()),
         "INSERT INTO ItemData (ItemId, UseSlot, ItemType, IconId, AtlasType, Name_Jpn) VALUES"
         " (40, 1, 0, 'icon_leaf', 1, 'Rose'), (41, 1, 0, 'icon_coin', 1, 'Lily');",
         "INSERT INTO ItemData (ItemId, UseSlot, ItemType, PlaceType, IconId, AtlasType, Name_Jpn, ResId) VALUES"
         " (42, 1, 2, 0, 'icon_chair', 1, 'Chair', 'test_login_chair');",
         "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES"
         " (1113, 'k', 'e', 'Day {0} reward', 0);"});
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor. A failure here is recorded and the test body still runs.
    EXPECT_TRUE(UseSampleBundleFiles());
  }
  // The windows and the common UI are reset while the client data still exists; the data they were
  // filled from is dropped last.
  ~LoginBonusWindowTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ForgetBuildInfo();
    QmNetwork::Kind = eQmNetworkKind::None;
    ClientData::SetCurrent(nullptr);
  }
  // Dereferences without a check, so it may be used only while the ClientData set by the
  // constructor is current.
  CDUser& User() { return *ClientData::MyUser(); }
  // Today is day `today` of a seven-day run (day 0 random, day 1 one rose, the rest two lilies).
  // `todayItem`: one of that item is today's reward instead.
  void DailyCheck(int today, int days = 7, const char* sender = "", int32_t todayItem = 0) {
    // The answer has two parts that must tell the same story: the history entry says what was
    // given today, the master lists every day of the run. Without todayItem the history names two
    // of item 41, which agrees with the master row from day 2 on; the callers pass 2 or 3.
    // DailyCheck(3, 10, "", 42) gives ten rows with one chair both in row 3 and in the history.
    CheckInGamePromotionRes res;
    res.rewards.emplace();
    auto given = std::make_shared<UserPromotionHistory>();
    given->promotionSeq = kDailySeq;
    given->promotionType = "daily";
    // The day index travels inside a JSON text, not as a field of its own: for day 2 it is
    // {"dailyLoopCount": 2}.
    given->resultText = "{\"dailyLoopCount\": " + std::to_string(today) + "}";
    given->rewardCondition = std::to_string(today);
    // Zero means no special item, so today falls back to two of item 41.
    given->rewardItemId = todayItem ? todayItem : 41;
    given->rewardAmount = todayItem ? 1 : 2;
    res.rewards->push_back(given);
    res.dailyRewardMaster.emplace();
    // The subscript creates the entry for this sequence, but the entry holds no list until emplace
    // is called on the next line. The reference stays good because nothing else is added to the
    // map.
    auto& list = (*res.dailyRewardMaster)[kDailySeq];
    list.emplace();
    for (int i = 0; i < days; ++i) {
      // Row 0 has item 0 but an amount of 2, so when its number is hidden, that is due to the
      // random reward and not to an amount of 1. Row 1 has the amount of 1 and a real item, which
      // tests the other reason.
      list->push_back(PromoReward(i, i == 0 ? 0 : (i == 1 ? 40 : 41), i == 1 ? 1 : 2));
      list->back()->senderId = sender;
      // Today's row is built like the others and then overwritten, so it matches the history entry
      // above.
      if (i == today && todayItem) {
        list->back()->rewardItemId = todayItem;
        list->back()->rewardAmount = 1;
      }
    }
    // Handing over the answer is what gets the window opened. The tests step a few frames before
    // they expect it to be shown.
    User().LoginBonus->SetByOrvik(res);
  }
  // Reads the name of the look last set on the slot. A slot without the sub-state part gives
  // "none", so the comparison fails with a readable word and not on a null pointer.
  static std::string State(const QmUIWindowLoginBonusWeekly::DailyReward& d) {
    return d.m_SubState ? d.m_SubState->LastSubStateName() : "none";
  }
  // A button counts as touchable when it has a box collider and that collider is enabled. A
  // missing button or collider also gives false, so a test that expects false at first needs a
  // later true to prove that the button exists.
  static bool Touchable(const rt::Ref<rt::GameObject>& button) {
    auto* collider = button ? button->GetComponent<rt::BoxCollider>() : nullptr;
    return collider && collider->Enabled();
  }
};

// With today at index 2 the two days before it are taken at once, while today keeps the normal
// look until its effect runs. The steps walk through the stages in order: shown, effect running,
// effect over, result opened, result closed, window closed.
TEST_F(LoginBonusWindowTest, TheWeeklyWindowPlaysTodaysEffectThenShowsTheResult) {
  DailyCheck(2);
  QmUIWindowLoginBonusWeekly* weekly = QmUIMode::WindowLoginBonusWeekly();
  ASSERT_NE(weekly, nullptr) << rt::TemplateData::LastError();
  h.Step(5);
  ASSERT_TRUE(weekly->IsShowWindow()) << "opened by the daily check's answer";
  EXPECT_TRUE(User().LoginBonus->isShowLoginBonusWindow);
  ASSERT_EQ(weekly->m_DailyRewardList.size(), 7u);
  // A reference into the window's own list, so the later calls of State(days[2]) read the look of
  // that moment and not a copy from the start.
  const auto& days = weekly->m_DailyRewardList;
  EXPECT_EQ(State(days[0]), "LoginBonus_Complete");
  EXPECT_EQ(State(days[1]), "LoginBonus_Complete");
  EXPECT_EQ(State(days[2]), "LoginBonus_Normal");
  // A random reward: its icon only, no number; one rose: no number; two lilies: "2".
  EXPECT_TRUE(days[0].m_IconGroup->ActiveSelf());
  EXPECT_FALSE(days[0].m_RewardAmountLabel->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(days[1].m_RewardAmountLabel->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(days[3].m_RewardAmountLabel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(days[3].m_RewardAmountLabel->text(), "2");
  EXPECT_FALSE(Touchable(weekly->m_CloseButton)) << "held until the effect has played";

  h.Step(60 * 2);  // the show action, one second of settling and part of the effect
  // About two seconds in, the look has already changed but the effect has not ended, so the close
  // button must still be held. This tells the start of the effect from its end.
  EXPECT_EQ(State(days[2]), "LoginBonus_Receive");
  EXPECT_FALSE(Touchable(weekly->m_CloseButton));
  h.Step(60 * 2);
  EXPECT_TRUE(Touchable(weekly->m_CloseButton));
  QmUIWindowLoginBonusResult* result = QmUIMode::WindowLoginBonusResult();
  ASSERT_NE(result, nullptr) << rt::TemplateData::LastError();
  h.Step(5);
  EXPECT_TRUE(result->IsShowWindow());
  EXPECT_EQ(result->m_RewardDayLabel->text(), "Day 3 reward") << "day index 2 reads day 3";
  // The result window carries a callback that is to run before it hides. It must be set while the
  // window is open and gone after Close, or a later result would run the old one again.
  EXPECT_TRUE(static_cast<bool>(result->m_onHideBeforeCallback));
  result->Close();
  h.Step(30);
  EXPECT_FALSE(static_cast<bool>(result->m_onHideBeforeCallback)) << "run once";
  // The result is closed first and the weekly window after it; the shown flag in the user's data
  // is checked only once the weekly window has gone.
  weekly->Close();
  h.Step(30);
  EXPECT_FALSE(User().LoginBonus->isShowLoginBonusWindow);
}

// The weekly and the ten-day windows show the player's double and today's sender NPC in the
// frame, standing while the days are shown and cheering once the result is closed.
TEST_F(LoginBonusWindowTest, ThePlayerAndTodaysSenderStandInTheWindowAndCheerAfterTheResult) {
  // The player's double needs a user that is initialised and has a character, so both are set
  // before the window opens.
  User().IsInit = true;
  User().Char = std::make_shared<CDChar>();
  User().Char->SetChar_ID(21);
  auto bodies = std::make_shared<slots_test::CountedBodies>();
  // Installed before the daily check, so that the bodies made for this window are recorded in
  // `live`, keyed by their character object.
  CharacterBodiesSeam().Install(bodies);
  for (const DailyWindow& c : kDailyWindows) {
    SCOPED_TRACE(c.window);
    // The sender is given as text in every master row, and the body made for it is expected to
    // carry the number 3.
    DailyCheck(2, c.days, "3");
    h.Step(5);
    // The ten-day window is of the same class as the weekly one and differs by its window type, so
    // one cast serves both passes. A window that was not made gives null and stops the test at the
    // next line.
    auto* w = dynamic_cast<QmUIWindowLoginBonusWeekly*>(QmUiServices::Presenter().GetWindow(c.type));
    ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
    ASSERT_TRUE(w->IsShowWindow());
    ASSERT_NE(w->m_ObjectHandlerPlayer.Get(), nullptr) << "the window has a place for the player";
    ASSERT_NE(w->m_ObjectHandlerNpc.Get(), nullptr) << "the window has a place for the sender";
    QmObjectChar* player = w->m_ObjectHandlerPlayer->CharObj();
    QmObjectChar* sender = w->m_ObjectHandlerNpc->CharObj();
    ASSERT_NE(player, nullptr) << "the player's double stands in the window";
    ASSERT_NE(sender, nullptr) << "today's sender stands in the window";
    // Checked before the subscripts below, because subscripting a map with an unknown key would
    // add an empty entry and hide that no body was made.
    ASSERT_TRUE(bodies->live.count(sender));
    EXPECT_EQ(bodies->live[sender].kind, eQmCharKind::Npc);
    EXPECT_EQ(bodies->live[sender].id, 3) << "today's reward's sender";
    EXPECT_EQ(player->StartAniState, "stand01");
    // The bounds are taken in world space, as are the body positions, so the two can be compared
    // directly. Only x and y count; depth plays no part.
    const rt::ui::UIBounds frame =
        rt::ui::UIMath::CalculateAbsoluteWidgetBounds(w->GetGameObject()->FindChild("Frame")->GetTransform());
    for (QmObjectChar* body : {player, sender}) {
      EXPECT_TRUE(body->GetGameObject()->ActiveInHierarchy());
      const rt::Vector3 at = body->GetTransform()->Position();
      EXPECT_TRUE(at.x > frame.min.x && at.x < frame.max.x && at.y > frame.min.y && at.y < frame.max.y)
          << "inside the frame";
    }
    EXPECT_LT(player->GetTransform()->Position().x, sender->GetTransform()->Position().x) << "side by side";
    // Four seconds cover the whole effect, after which the result window must be open. The first
    // test sees the effect still running after two.
    h.Step(60 * 4);  // the effect, then the result
    QmUIWindowLoginBonusResult* result = QmUIMode::WindowLoginBonusResult();
    ASSERT_TRUE(result && result->IsShowWindow());
    result->Close();
    h.Step(30);
    // The same two objects that stood in "stand01" are asked again, so the cheer is a change of
    // pose on the existing bodies and not a new pair.
    EXPECT_EQ(player->StartAniState, "happy01");
    EXPECT_EQ(sender->StartAniState, "happy01");
    // The window must be closed before the next pass, which feeds a new answer for the other
    // window.
    w->Close();
    h.Step(30);
  }
}

// A furniture reward is drawn as its model, in its day slot of either window and in the result.
TEST_F(LoginBonusWindowTest, AFurnitureRewardIsDrawnAsItsModelInItsDayAndInTheResult) {
  // The name has to equal the ResId of item 42 in the fixture's table, since that text is the only
  // link between the chair's row and this factory.
  QmPlacementTemplates::Register("test_login_chair", [] {
    rt::GameObject* go = rt::GameObject::Create("test_login_chair");
    go->SetActive(false);
    go->AddComponent<QmPlacementObject>();
    return go;
  });
  // Three things must hold: the port has a handler behind it, that handler holds a field object,
  // and the port's own object is active through all its parents. The last one matters because a
  // model may exist under a part that is switched off.
  auto drawn = [](const QmLoginBonusRewardWidgets& w) {
    IQmUIObjectHandler* model = IQmUIObjectHandler::Of(w.m_ObjectHandler.Get());
    return model && model->HasFieldObject() && w.m_ObjectHandler->GetGameObject()->ActiveInHierarchy();
  };
  for (const DailyWindow& c : kDailyWindows) {
    SCOPED_TRACE(c.window);
    // Item 42 replaces today's reward at index 3. Index 2 keeps its lilies and serves as the
    // counter-check that an ordinary item gets no model.
    DailyCheck(3, c.days, "", 42);
    h.Step(5);
    auto* w = dynamic_cast<QmUIWindowLoginBonusWeekly*>(QmUiServices::Presenter().GetWindow(c.type));
    ASSERT_TRUE(w && w->IsShowWindow()) << rt::TemplateData::LastError();
    EXPECT_TRUE(drawn(w->m_DailyRewardList[3])) << "the chair in its day";
    // Model and icon exclude each other: where the chair is drawn, the icon group must be off.
    EXPECT_FALSE(w->m_DailyRewardList[3].m_IconGroup->ActiveSelf());
    EXPECT_FALSE(drawn(w->m_DailyRewardList[2])) << "a lily shows its icon";
    h.Step(60 * 4);
    QmUIWindowLoginBonusResult* result = QmUIMode::WindowLoginBonusResult();
    ASSERT_TRUE(result && result->IsShowWindow());
    EXPECT_TRUE(drawn(result->Reward)) << "the chair in the result";
    result->Close();
    h.Step(30);
    w->Close();
    h.Step(30);
  }
  // The template register is global, so the chair is taken out again at the end of the test.
  QmPlacementTemplates::Clear();
}

// A day's model draws just in front of the widget its sorting follows; a widget without a draw
// call sends it to the bottom of the queue, under the window's own card. The taken and the
// receive looks turn the day's card off, so what it follows must stay drawn in every look.
TEST_F(LoginBonusWindowTest, ADaysModelFollowsAWidgetDrawnInEveryLookOfTheDay) {
  for (const DailyWindow& c : kDailyWindows) {
    SCOPED_TRACE(c.window);
    DailyCheck(3, c.days);
    h.Step(5);
    auto* w = dynamic_cast<QmUIWindowLoginBonusWeekly*>(QmUiServices::Presenter().GetWindow(c.type));
    ASSERT_TRUE(w && w->IsShowWindow()) << rt::TemplateData::LastError();
    ASSERT_EQ(w->m_DailyRewardList.size(), static_cast<size_t>(c.days));
    // Each look is forced on every day and not only on the one that would have it in play, so a
    // week gives 3 times 7 checks and the ten days 3 times 10.
    for (eQmUISubState look :
         {eQmUISubState::LoginBonus_Complete, eQmUISubState::LoginBonus_Receive, eQmUISubState::LoginBonus_Normal}) {
      for (auto& day : w->m_DailyRewardList) day.m_SubState->SetState(look, true);
      // The draw calls belong to the renderer, so frames have to pass after the change of look
      // before they are read.
      h.Step(2);
      for (size_t i = 0; i < w->m_DailyRewardList.size(); ++i) {
        SCOPED_TRACE("day " + std::to_string(i + 1) + ", " + State(w->m_DailyRewardList[i]));
        auto* sorting = w->m_DailyRewardList[i].m_ObjectHandler->GetGameObject()->GetComponent<QmUISortingOrderSetting>();
        ASSERT_NE(sorting, nullptr);
        ASSERT_TRUE(sorting->m_Widget);
        // The widget must have a draw call in this very look. If the sorting followed the day's
        // card, the check would fail for the complete and receive looks, where the card is off.
        EXPECT_NE(sorting->m_Widget->drawCall(), nullptr) << sorting->m_Widget->GetGameObject()->Name();
      }
    }
    w->Close();
    h.Step(30);
  }
}

// No rewardResult is set here, which is the whole difference from a day with a reward: there is no
// today's slot, no effect to wait for and so no reason to hold the close button.
TEST_F(LoginBonusWindowTest, TheReturningPlayersWindowWithoutAResultFreesItsCloseButtonAtOnce) {
  CDLoginBonusRetention& bonus = *User().LoginBonusRetention;
  // After the type come the day index counted from zero, the item and the amount: day 0, three of
  // item 40.
  bonus.rewardInfoList.push_back(std::make_shared<CDLoginBonusRewardInfo>(
      Quenmar::GameData::Ref_RewardType::ITEM, 0, 40, 3, 0, 0, "", false, false));
  bonus.expireTime = rt::DateTime::UtcNow().AddDays(2);
  QmUIWindowLoginBonusRetention* window = QmUIMode::WindowLoginBonusRetention();
  ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
  // Unlike the daily windows, this one is not opened by an answer in these tests. The data must be
  // filled first and the window is then shown by hand.
  QmUIWindow::ShowWindow(window);
  h.Step(40);
  EXPECT_TRUE(window->IsShowWindow());
  EXPECT_TRUE(bonus.isShowRetentionLoginBonusWindow);
  EXPECT_EQ(window->ItemDatas.size(), 1u);
  EXPECT_EQ(window->TodaySlot, nullptr);
  EXPECT_TRUE(Touchable(window->m_CloseButton));
  EXPECT_FALSE(window->m_RemainTime->text().empty());
  window->Close();
  h.Step(30);
  // The shown flag follows the window both ways: true while it is open and false again after the
  // close has run its frames.
  EXPECT_FALSE(bonus.isShowRetentionLoginBonusWindow);
}

// The returning player's window has its NPC too: drawn under the rows, inside the frame, and
// gone when the window hides.
TEST_F(LoginBonusWindowTest, TheReturningPlayersNpcStandsUnderTheRowsInsideTheFrame) {
  auto bodies = std::make_shared<slots_test::CountedBodies>();
  CharacterBodiesSeam().Install(bodies);
  CDLoginBonusRetention& bonus = *User().LoginBonusRetention;
  // Ten days give the list many rows, so that a row reaching down over the NPC would be noticed.
  for (int day = 0; day < 10; ++day)
    bonus.rewardInfoList.push_back(std::make_shared<CDLoginBonusRewardInfo>(
        Quenmar::GameData::Ref_RewardType::ITEM, day, 40, 3, 0, 0, "", false, false));
  bonus.expireTime = rt::DateTime::UtcNow().AddDays(2);
  QmUIWindowLoginBonusRetention* window = QmUIMode::WindowLoginBonusRetention();
  ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(window);
  h.Step(40);
  ASSERT_NE(window->objectHandler.Get(), nullptr) << "the window has a place for its NPC";
  QmObjectChar* npc = window->objectHandler->CharObj();
  ASSERT_NE(npc, nullptr) << "the NPC stands in the window";
  ASSERT_TRUE(bodies->live.count(npc));
  EXPECT_EQ(bodies->live[npc].kind, eQmCharKind::Npc);
  EXPECT_EQ(bodies->live[npc].id, window->NpcId);
  // Without this the comparison above could pass with both ids at zero.
  EXPECT_NE(window->NpcId, 0);
  const rt::ui::UIBounds frame =
      rt::ui::UIMath::CalculateAbsoluteWidgetBounds(window->GetGameObject()->FindChild("Frame")->GetTransform());
  const rt::Vector3 at = npc->GetTransform()->Position();
  EXPECT_TRUE(at.x > frame.min.x && at.x < frame.max.x && at.y > frame.min.y && at.y < frame.max.y)
      << "inside the frame";
  // The place reserved for the NPC, in the same world space as the rows. Y grows upwards, so a row
  // is clear of it when the row's lower edge lies above the upper edge of the place.
  const rt::ui::UIBounds place = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(
      window->GetGameObject()->FindChild("NpcRect")->GetTransform());
  ASSERT_EQ(window->layoutItems.size(), 10u);
  for (const auto& item : window->layoutItems) {
    auto* row = item ? item->GetDrawItem<QmUILayoutLoginBonusRetentionSlot>() : nullptr;
    // The list may keep entries without a row or with a row switched off; their bounds say nothing
    // about what is seen, so they are passed over.
    if (!row || !row->GetGameObject()->ActiveInHierarchy()) continue;
    const rt::ui::UIBounds drawn = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(row->GetTransform());
    EXPECT_GT(drawn.min.y, place.max.y) << "a shown row stands above the NPC";
  }
  window->Close();
  h.Step(30);
  // The handler outlives the hidden window and only lets go of its character, so it can still be
  // asked here.
  EXPECT_EQ(window->objectHandler->CharObj(), nullptr) << "the NPC goes with the window";
}

// The returning player's days tell the taken ones from those to come, and today's lights up
// once its effect has played; so do the month's.
TEST_F(LoginBonusWindowTest, TheReturningPlayersDaysShowWhichAreTakenAndTodaysLightsUp) {
  CDLoginBonusRetention& bonus = *User().LoginBonusRetention;
  for (int day = 0; day < 3; ++day)
    bonus.rewardInfoList.push_back(std::make_shared<CDLoginBonusRewardInfo>(
        Quenmar::GameData::Ref_RewardType::ITEM, day, 40, 3, 0, 0, "", false, false));
  // The last reward day and the result both name index 1. That makes index 0 taken, index 1 today
  // and index 2 still to come.
  bonus.lastRewardDay = 1;
  bonus.rewardResult = std::make_shared<CDLoginBonusRewardResult>(1, 40, 3, "Rose");
  bonus.expireTime = rt::DateTime::UtcNow().AddDays(2);
  QmUIWindowLoginBonusRetention* window = QmUIMode::WindowLoginBonusRetention();
  ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
  // Each shown day, in day order, as "taken", "today" (lit and taken) or "to come".
  auto looks = [](rt::GameObject* list) {
    std::vector<QmUILayoutLoginBonusSlot*> rows = list->GetComponentsInChildren<QmUILayoutLoginBonusSlot>();
    // The components come in the order of the object tree, so they are sorted as they are read on
    // screen: upper rows first, then left to right. A slot at x 3, y 2 gets the key 3 - 2000 =
    // -1997 and one at x 0, y 1 gets -1000, so the upper one leads. This holds while a row is
    // narrower than 1000 times the step between two rows.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
      return a->GetTransform()->Position().x + 1000 * -a->GetTransform()->Position().y <
             b->GetTransform()->Position().x + 1000 * -b->GetTransform()->Position().y;
    });
    std::vector<std::string> out;
    for (QmUILayoutLoginBonusSlot* row : rows) {
      // A slot without this node adds a word of its own, so the comparison fails and shows which
      // slot it was.
      rt::GameObject* states = row->GetGameObject()->FindChild("States");
      if (!states) {
        out.push_back("no states");
        continue;
      }
      // Both children are used without a check, so a "States" node must contain "Receive" as well
      // as "Done".
      const bool lit = states->FindChild("Receive")->ActiveSelf();
      const bool taken = states->FindChild("Done")->ActiveSelf();
      // Lit and taken is today, taken alone is an earlier day, and neither is a day to come. Lit
      // alone gets a separate word, so that a half-finished look cannot pass for one of the three.
      out.push_back(lit && taken ? "today" : taken ? "taken" : lit ? "lit only" : "to come");
    }
    return out;
  };
  using Looks = std::vector<std::string>;
  QmUIWindow::ShowWindow(window);
  // Twenty frames are enough to show the window but not to finish the effect, so today still looks
  // like a day to come.
  h.Step(20);
  EXPECT_EQ(looks(window->scrollView->GetGameObject()), (Looks{"taken", "to come", "to come"}))
      << "before today's effect";
  h.Step(60 * 4);
  EXPECT_EQ(looks(window->scrollView->GetGameObject()), (Looks{"taken", "today", "to come"})) << "after it";
  // The end of the effect opened the result window, which is closed before the window that led to
  // it.
  QmUIMode::WindowLoginBonusResult()->Close();
  h.Step(30);
  window->Close();
  h.Step(30);

  auto monthly = User().LoginBonusMonthly;
  // The day number and the reward result below both say index 2, so two of the four days lie
  // before today and one after it.
  monthly->dayNum = 2;
  for (int day = 0; day < 4; ++day)
    monthly->rewardInfoList.push_back(std::make_shared<CDLoginBonusRewardInfo>(
        Quenmar::GameData::Ref_RewardType::ITEM, day, 40, 2, 0, 0, "", false, false));
  monthly->rewardResult = std::make_shared<CDLoginBonusRewardResult>(2, 40, 2, "Rose");
  // The seam's Get() returns the function and the second pair of brackets calls it. The month's
  // data must be complete by then, since this opens the window.
  ShowMonthLoginBonusSeam().Get()();
  QmUIWindowLoginBonusMonthly* month = QmUIMode::WindowLoginBonusMonthly();
  ASSERT_NE(month, nullptr) << rt::TemplateData::LastError();
  h.Step(60 * 4);
  ASSERT_TRUE(month->TodaySlot);
  EXPECT_EQ(looks(month->LoginBonusLayout->GetGameObject()), (Looks{"taken", "taken", "today", "to come"}));
  month->Close();
  h.Step(30);
}

// The returning player's remaining time is made again only when its whole seconds move; past the
// end it shows nothing left.
TEST_F(LoginBonusWindowTest, TheReturningPlayersRemainingTimeIsMadeOnlyWhenItsWholeSecondsMove) {
  // The manual clock moves only when told to, so the frames stepped here do not use up the
  // countdown. It must be in force before the end time is worked out from the current time.
  auto manual = std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(1'700'000'000'000));
  rt::ScopedClock clock{manual};
  CDLoginBonusRetention& bonus = *User().LoginBonusRetention;
  bonus.rewardInfoList.push_back(std::make_shared<CDLoginBonusRewardInfo>(
      Quenmar::GameData::Ref_RewardType::ITEM, 0, 40, 3, 0, 0, "", false, false));
  // Half a second over a whole one (65.5 s), so time can pass without the whole seconds moving as
  // well as with a change.
  bonus.expireTime = QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromMilliseconds(65'500);
  QmUIWindowLoginBonusRetention* window = QmUIMode::WindowLoginBonusRetention();
  ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
  ASSERT_NE(window->m_RemainTime.Get(), nullptr);
  QmUIWindow::ShowWindow(window);
  h.Step();
  rt::ui::UILabel* label = window->m_RemainTime.Get();
  // The helper gets the clock to move, the end time to count towards, and a way to step frames and
  // read the label.
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *manual, bonus.expireTime,
      countdown_check::OnLabel([this](int n) { h.Step(n); }, label));
  manual->Advance(rt::TimeSpan::FromSeconds(6));
  h.Step();
  // The expected text comes from the same formatter with zero seconds, so the test does not depend
  // on its wording, and a negative remainder would show up as a difference.
  EXPECT_EQ(label->text(), QmUtil::GetLabelTime(int64_t{0}, false));
  window->Close();
  h.Step(30);
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

TEST_F(LoginBonusWindowTest, APictureOfTheWeeklyWindow) {
  DailyCheck(3);
  QmUIWindowLoginBonusWeekly* weekly = QmUIMode::WindowLoginBonusWeekly();
  ASSERT_NE(weekly, nullptr) << rt::TemplateData::LastError();
  // The plain backdrop makes the pixel check mean something: its red of 0.5 is about 128 of 255,
  // so a pixel above 230 cannot be the backdrop.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  h.Step(60 * 2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The sampled point is x 640, y 160, which has to fall on the light frame; a change in the
  // layout of the window may call for another point.
  const rt::Color32 frame = pic->GetPixel32(640, 360 - 200);
  EXPECT_GT(frame.r, 230) << "the window's frame";
  windows_test::KeepPicture("QM_LOGIN_BONUS_WEEKLY_PNG");
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

// The result says day index 9 while the list ends at index 2, so no slot can be today's. The
// effect stage must still run its course, hold and release the wait key, and lead to the result.
TEST_F(LoginBonusWindowTest, AMonthWithoutTodaysRewardFocusesNothingButStillShowsTheResult) {
  auto monthly = User().LoginBonusMonthly;
  monthly->MonthNum = 5;
  monthly->dayNum = 9;  // no reward of the list is day 9
  for (int day = 0; day < 3; ++day)
    monthly->rewardInfoList.push_back(std::make_shared<CDLoginBonusRewardInfo>(
        Quenmar::GameData::Ref_RewardType::ITEM, day, 40, 2, 0, 0, "", false, false));
  monthly->rewardResult = std::make_shared<CDLoginBonusRewardResult>(9, 40, 2, "Rose");
  ShowMonthLoginBonusSeam().Get()();
  QmUIWindowLoginBonusMonthly* window = QmUIMode::WindowLoginBonusMonthly();
  ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
  h.Step(20);  // past the show action: the effect runs
  EXPECT_TRUE(window->IsShowWindow());
  EXPECT_TRUE(monthly->isShowMonthLoginBonusWindow);
  EXPECT_EQ(window->m_MonthNumLabel->text(), "5");
  EXPECT_EQ(window->TodaySlot, nullptr);
  EXPECT_FALSE(Touchable(window->m_CloseButton));
  // The wait key and the close button are held together during the effect and must both be free
  // after it; a key left held would outlast the window.
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_LoginBonus)) << "the effect holds the wait key";
  h.Step(60 * 4);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_LoginBonus));
  EXPECT_TRUE(Touchable(window->m_CloseButton));
  // No reward of the list may be marked for today's effect, since none of them is day 9.
  for (const auto& reward : monthly->rewardInfoList) EXPECT_FALSE(reward->isTodayEffect());
  QmUIWindowLoginBonusResult* result = QmUIMode::WindowLoginBonusResult();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->IsShowWindow());
  // The day comes from the result and not from a slot: index 9 reads as day 10.
  EXPECT_EQ(result->m_RewardDayLabel->text(), "Day 10 reward");
  window->Close();
  h.Step(30);
  EXPECT_FALSE(monthly->isShowMonthLoginBonusWindow);
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

// The sample reply script of the ten-day run: its first check opens the ten-day window, not the
// week's, on day 8 with the seven before it taken and each day's amount as the script gives it.
TEST_F(LoginBonusWindowTest, TheTenDaySampleOpensTheTenDayWindowOnItsEighthDay) {
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/login_bonus_ten_days.json");
  ASSERT_TRUE(text);
  // Keeps only the data part of the first reply in the script, which is the shape the mapper turns
  // into the answer type.
  const nlohmann::json first =
      nlohmann::json::parse(*text)["replies"]["dovrel_game://v1/promotion/checkInGamePromotion"][0]["data"];
  std::string error;
  Quenmar::Network::QmNetFunction::RegisterIntToLongImporter();  // as the network's start does
  // The mapper reads text, so the JSON part is written out again. If it cannot be read, `res` is
  // empty and `error` says why.
  auto res = LitJsonDovrel::JsonMapper::ToObject<CheckInGamePromotionRes>(first.dump(), &error);
  ASSERT_TRUE(res) << error;
  User().LoginBonus->SetByOrvik(*res);
  h.Step(5);
  auto* w = dynamic_cast<QmUIWindowLoginBonusWeekly*>(QmUiServices::Presenter().GetWindow(eQmWindowType::LoginBonus_TenDays));
  ASSERT_TRUE(w && w->IsShowWindow()) << rt::TemplateData::LastError();
  QmUIWindowLoginBonusWeekly* weekly = QmUIMode::WindowLoginBonusWeekly();
  // Either outcome is fine here: no weekly window at all, or one that exists but is not shown.
  EXPECT_FALSE(weekly && weekly->IsShowWindow()) << "one window, the ten days'";
  const auto& days = w->m_DailyRewardList;
  ASSERT_EQ(days.size(), 10u);
  // Each day's look and its number ("" when none shows).
  const std::vector<std::pair<std::string, std::string>> want = {
      {"LoginBonus_Complete", "100"}, {"LoginBonus_Complete", "3"}, {"LoginBonus_Complete", "5"},
      {"LoginBonus_Complete", ""},    {"LoginBonus_Complete", "3"}, {"LoginBonus_Complete", "2"},
      {"LoginBonus_Complete", ""},    {"LoginBonus_Normal", "6"},   {"LoginBonus_Normal", "10"},
      {"LoginBonus_Normal", "5"}};
  // The size was asserted to be ten above, which keeps want[i] within its ten entries.
  for (size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE("day " + std::to_string(i + 1));
    EXPECT_EQ(State(days[i]), want[i].first);
    const bool number = days[i].m_RewardAmountLabel->GetGameObject()->ActiveSelf();
    // The text counts only while the label is active, because a hidden label may still hold some
    // text. Days 4 and 7 are the ones expected without a number.
    EXPECT_EQ(number ? days[i].m_RewardAmountLabel->text() : "", want[i].second);
  }
  h.Step(60 * 2);
  // Index 7 is the eighth day, which had the normal look before its effect, just like the two days
  // after it.
  EXPECT_EQ(State(days[7]), "LoginBonus_Receive");
  h.Step(60 * 2);
  QmUIWindowLoginBonusResult* result = QmUIMode::WindowLoginBonusResult();
  ASSERT_TRUE(result && result->IsShowWindow());
  EXPECT_EQ(result->m_RewardDayLabel->text(), "Day 8 reward");
  result->Close();
  h.Step(30);
  w->Close();
  h.Step(30);
  EXPECT_FALSE(User().LoginBonus->isShowLoginBonusWindow);
}

}  // namespace
}  // namespace framework_test
