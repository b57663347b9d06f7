// The achievement alarm's timing and holding back, the open-condition list, the perfume balloon.

#include <gtest/gtest.h>

#include "context/context_neighbours.h"
#include "context/condition/context_utills.h"
#include "gamedata/tables/ref_message_box.h"
#include "context/inventory/cd_perfume.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/binding/collection.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/game_object.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/shared/qm_ui_sound_manager.h"
#include "ui_base/kit/displays/qm_ui_achieve_alarm.h"
#include "ui_base/kit/displays/qm_ui_open_condition.h"
#include "ui_base/kit/displays/qm_ui_perfume_notice.h"
#include "src/displays_fixture.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "context/achievement/cd_achievement.h"
#include "network/qm_network.h"
#include "offline/qm_db_achievement.h"
#include "ui_base/shared/qm_ui_game_status.h"

namespace QmUIKit {}
using namespace QmUIKit;

namespace kit_test {
namespace {

// The game status past the asset-bundle set-up.
struct PastBundles : QmUINoGameStatus {
  bool CurrentStatusIsAssetBundleAfter() override { return true; }
};

const char* kItems = R"(
INSERT INTO AchieveInfoTable (AchieveId) VALUES (1), (2), (3), (4), (5);
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 0, 'apple', 1, 'Apple', 'Apple', 'Apple'), (2, 2, 0, 'chair', 1, 'Chair', 'Chair', 'Chair'),
  (3, 1, 0, 'gem', 1, 'Rose', 'Rose', 'Rose');
)";

class AchieveAlarmTest : public DisplayTest {
 protected:
  AchieveAlarmTest() {
    OpenFixture(kItems);
    User().Tutorial->isTutorialComplete_MainRoom = true;
    HoldAchievements({1, 2, 3, 5});  // not 4
    CDAchievementBanner::Get()->ObtainDelay = 2.0f;  // as the banner's template writes it
    asks->showAchievePopup = [this](int32_t id) {
      shows.push_back({id, now});
      banner->shown = true;
    };
    banner->closed = [this] { closes.push_back(now); };
    UiPresenterSeam().Install(banner);
    alarm = W<QmUIAchieveAlarm>("Alarm");
    banner->window = alarm;
  }
  // The player's achievement dictionary, filled as the local records fill it.
  static void HoldAchievements(const std::vector<int32_t>& ids) {
    CDAchievement::LocalInfoMap held;
    for (int32_t id : ids) {
      auto record = std::make_shared<QmDBAchievementInfo>();
      record->m_AchievementId = id;
      held[id] = record;
    }
    const eQmNetworkKind kind = QmNetwork::Kind;
    QmNetwork::Kind = eQmNetworkKind::Client;
    CDAchievement::Get()->SetAchievementInfo(held, false);
    QmNetwork::Kind = kind;
    ASSERT_EQ(CDAchievement::Get()->AchievementInfoDict().size(), ids.size());
  }
  // Runs the frames of `seconds` in steps of 10 ms (a wait ends on the first frame past it).
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds * 100 + 0.5);
    for (int i = 0; i < frames; ++i) {
      h.Step(1, 0.01);
      now = (++frame) * 0.01;
    }
  }
  std::vector<int32_t> ShownIds() const {
    std::vector<int32_t> ids;
    for (const auto& s : shows) ids.push_back(s.first);
    return ids;
  }
  // The banner window as the presenter knows it by type: made, shown by the ask, closed.
  struct BannerPresenter : QmHeadlessUiPresenter {
    rt::Component* window = nullptr;  // any made component stands for the banner
    bool shown = false;
    std::function<void()> closed;
    rt::Component* GetWindow(eQmWindowType type) override {
      return type == eQmWindowType::Achievement_obtain ? window : nullptr;
    }
    bool IsHaveWindow(eQmWindowType type) override { return type == eQmWindowType::Achievement_obtain; }
    bool IsShowWindow(const rt::Component*) override { return shown; }
    void CloseWindow(rt::Component*) override {
      shown = false;
      closed();
    }
  };
  std::shared_ptr<BannerPresenter> banner = std::make_shared<BannerPresenter>();
  QmUIAchieveAlarm* alarm = nullptr;
  double now = 0;
  int frame = 0;
  std::vector<std::pair<int32_t, double>> shows;
  std::vector<double> closes;
};

TEST_F(AchieveAlarmTest, AchievementsAppearOneAfterAnotherAndUnknownIdsCostNoTime) {
  EXPECT_EQ(QmUIAchieveAlarm::instance(), alarm);
  // The achievement context announces through its seam, which the alarm on screen answers.
  AchievementAlarmSeam().Install(MakeAchievementAlarmAnswer());
  EXPECT_TRUE(AchievementAlarmSeam()->ShowObtainAlarm({1, 4, 2, 3}));
  Run(8);
  ASSERT_EQ(ShownIds(), (std::vector<int32_t>{1, 2, 3}));
  // The first 0.5 s after the start; each shown 2 - 0.5 s and closed 0.5 s before the next
  // (each wait may end up to a frame late).
  const double at[] = {0.5, 2.5, 4.5};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(shows[i].second, at[i], 0.06) << i;
    EXPECT_NEAR(closes[i], at[i] + 1.5, 0.06) << i;
  }
}

TEST_F(AchieveAlarmTest, DuringAnExcludedModeTheyWaitAndEachAppearsOnce) {
  // The current mode (none here) stands for an excluded one, like a cut scene.
  alarm->ExModeList = {QmUIMode::Current()};
  alarm->ShowObtainAlarm({1});
  alarm->ShowObtainAlarm({2});
  Run(3);
  EXPECT_TRUE(shows.empty());
  EXPECT_EQ(alarm->TempList_Ex, (std::vector<int32_t>{1, 2}));
  alarm->ExModeList.clear();  // the mode ends
  Run(8);
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(alarm->TempList_Ex.empty());
  EXPECT_FALSE(alarm->IsHeldRunActive());
}

TEST_F(AchieveAlarmTest, ARunLeavesTheOtherHeldListAloneAndTheTutorialsShowTheirsAfterIt) {
  User().Tutorial->isTutorialComplete_MainRoom = false;
  alarm->ShowObtainAlarm({3});
  alarm->CheckAlarmAfterTutorial();  // still held: the list does not take itself again
  EXPECT_EQ(alarm->TempList, (std::vector<int32_t>{3}));
  // A collection update waits for the set purchase's total, then shows; the tutorial's list stays.
  bool summing = true;
  alarm->IsBuySetGoodsTotal = [&] { return summing; };
  QmTask::Get()->StartCoroutine(alarm->SetObtainAlarmByCollection({1}));
  Run(2);
  EXPECT_TRUE(shows.empty());
  summing = false;
  Run(4);
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{1}));
  EXPECT_EQ(alarm->TempList, (std::vector<int32_t>{3}));
  User().Tutorial->isTutorialComplete_MainRoom = true;
  alarm->CheckAlarmAfterTutorial();
  Run(4);
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(alarm->TempList.empty());
}

TEST_F(AchieveAlarmTest, CollectionAchievementsReachTheAlarmThroughTheWaitForASetPurchase) {
  // The contexts announce collection achievements through the same seam, which the alarm
  // answers with the routine that waits while a set purchase is being summed up.
  AchievementAlarmSeam().Install(MakeAchievementAlarmAnswer());
  bool summing = true;
  alarm->IsBuySetGoodsTotal = [&] { return summing; };
  EXPECT_TRUE(AchievementAlarmSeam()->ShowObtainAlarmByCollection({2}));
  Run(3);
  EXPECT_TRUE(shows.empty()) << "held while the purchase is summed up";
  summing = false;
  Run(4);
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{2}));
}

// ---- open conditions

class OpenConditionListTest : public DisplayTest {
 protected:
  OpenConditionListTest() {
    OpenFixture(kItems);
    rt::GameObject* go = Child(panel->GetGameObject(), "Conditions");
    go->SetActive(false);
    align = go->AddComponent<QmUIChildWidgetAlign>();
    align->onReAlign = [this] { ++realigns; };
    for (int i = 0; i < 3; ++i) {
      auto* line = Add<QmUIOpenConditionItem>(go, "Line" + std::to_string(i));
      line->GetGameObject()->AddComponent<rt::ui::UIWidget>();
      line->IconSprite = Add<rt::ui::UISprite>(line->GetGameObject(), "Icon");
      auto* handler = Add<FakeObjectHandler>(line->GetGameObject(), "Handler");
      line->ObjectHandler = handler;
      handlers.push_back(handler);
    }
    go->AddComponent<rt::binding::DataContext>()->SetContext(context);
    root = go->AddComponent<QmUIOpenConditionRoot>();
    root->SetPath("OpenConditionItemCollection");
    go->SetActive(true);
    h.Step();  // bindings bind at their start
  }
  std::shared_ptr<CDUIOpenConditionItem> Condition(int32_t itemId) {
    auto c = std::make_shared<CDUIOpenConditionItem>();
    c->SetItem_ID(itemId);
    return c;
  }
  int ActiveLines() const {
    int n = 0;
    for (const auto& l : root->Items) n += Shown(l.Get()) ? 1 : 0;
    return n;
  }
  std::shared_ptr<CDUIOpenConditionRoot> context = std::make_shared<CDUIOpenConditionRoot>();
  QmUIOpenConditionRoot* root = nullptr;
  QmUIChildWidgetAlign* align = nullptr;
  std::vector<FakeObjectHandler*> handlers;
  int realigns = 0;
};

TEST_F(OpenConditionListTest, LinesFollowTheCollectionUpToTheirNumberAndReAlign) {
  ASSERT_EQ(root->Items.size(), 3u);
  EXPECT_EQ(root->OpenConditionItemAlign.Get(), align);
  EXPECT_EQ(ActiveLines(), 0);
  rt::binding::Collection& list = context->OpenConditionItemCollection();
  auto none = Condition(0), furniture = Condition(2), apple = Condition(1), extra = Condition(1);
  for (const auto& c : {none, furniture, apple, extra}) list.Add(c);
  EXPECT_EQ(ActiveLines(), 3);  // four conditions, three lines
  EXPECT_EQ(root->Items[0]->GetContext(), none);
  EXPECT_EQ(root->Items[2]->GetContext(), apple);
  // No item: the model released, the icon frame kept; furniture: a model, no frame; an apple: its sprite.
  EXPECT_TRUE(none->IsShowIconSprite());
  EXPECT_GT(handlers[0]->despawns, 0);
  EXPECT_FALSE(furniture->IsShowIconSprite());
  EXPECT_EQ(handlers[1]->fieldObject, 2);
  EXPECT_TRUE(apple->IsShowIconSprite());
  EXPECT_EQ(root->Items[2]->IconSprite->spriteName(), "apple");
  const int before = realigns;
  list.RemoveAt(3);
  list.RemoveAt(0);
  EXPECT_EQ(ActiveLines(), 2);  // the last line goes at once
  EXPECT_FALSE(Shown(root->Items[2].Get()));
  EXPECT_EQ(root->Items[2]->GetContext(), nullptr);
  EXPECT_EQ(root->Items[0]->GetContext(), furniture);
  EXPECT_GT(realigns, before);
  list.Clear();
  EXPECT_EQ(ActiveLines(), 0);
}

// ---- perfume balloon

struct BoxRecorder : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
};

class PerfumeBalloonTest : public DisplayTest {
 protected:
  PerfumeBalloonTest() {
    OpenFixture(kItems);
    UiPresenterSeam().Install(screen);
    rt::GameObject* go = Child(panel->GetGameObject(), "Balloon");
    for (int i = 0; i < 3; ++i) tails.push_back(Child(go, "Tail" + std::to_string(i)));
    balloon = go->AddComponent<QmUIPerfumeNotice>();
    for (auto* t : tails) balloon->m_Tails.push_back(t);
  }
  ~PerfumeBalloonTest() override {
    QmUiServices::Reset();
    QmUISoundManager::ResetStatics();
  }
  std::vector<bool> TailStates() const {
    std::vector<bool> v;
    for (auto* t : tails) v.push_back(t->ActiveSelf());
    return v;
  }
  std::shared_ptr<BoxRecorder> screen = std::make_shared<BoxRecorder>();
  std::vector<rt::GameObject*> tails;
  QmUIPerfumeNotice* balloon = nullptr;
};

TEST_F(PerfumeBalloonTest, TheTailPointsAtTheSlotAndTheExpiryIsToldOnlyOnceBundlesAreReady) {
  EXPECT_EQ(balloon->GetContext().get(), CDPerfumeNoticeData::Get());
  balloon->SetInfo(1, 3);
  EXPECT_EQ(TailStates(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(screen->boxes.empty());
  EXPECT_FALSE(CDPerfumeNoticeData::Get()->ItemName().has_value());
  UIGameStatusSeam().Install(std::make_shared<PastBundles>());
  balloon->SetInfo(2, 3);
  EXPECT_EQ(TailStates(), (std::vector<bool>{false, false, true}));
  ASSERT_EQ(screen->boxes.size(), 1u);
  EXPECT_EQ(screen->boxes[0]->Spec().textId, static_cast<int32_t>(Quenmar::GameData::Ref_MessageBox::UseItemTimeOut_Noti));
  EXPECT_EQ(screen->boxes[0]->Spec().inserts, (std::vector<std::string>{"Rose"}));
  EXPECT_EQ(CDPerfumeNoticeData::Get()->ItemName(), std::optional<std::string>("Rose"));
  balloon->SetInfo(-1, 999);  // no such slot, no such item
  EXPECT_EQ(TailStates(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(screen->boxes.size(), 1u);
}

TEST_F(PerfumeBalloonTest, DurationsComeFromTheTweenPlayer) {
  EXPECT_EQ(balloon->ShowDuration(), 0);
  auto* player = balloon->GetGameObject()->AddComponent<QmUITweenAnimPlayer>();
  player->self_EnableData = std::make_shared<QmUITweenAnimData>();
  player->self_EnableData->UseData = true;
  player->self_EnableData->Duration = 0.3f;
  player->selfEnableDelaySeconds = 0.2f;
  EXPECT_FLOAT_EQ(balloon->ShowDuration(), 0.5f);
  EXPECT_EQ(balloon->CloseDuration(), 0);
}

}  // namespace
}  // namespace kit_test
