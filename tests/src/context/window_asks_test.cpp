// Every context that asks a window to show something has the presenter make that window by its
// type first, then tells it, in the same call: a window made hidden by the ask hears it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/condition/cd_open_condition_ask.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/edit/cd_room_swap.h"
#include "context/home/cd_plates.h"
#include "context/home/cd_room_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/mission/cd_daily_mission.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/social/cd_popup_profile.h"
#include "context/timeline/cd_timeline_lists.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/messages/field_messages.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"

namespace {

using Log = std::vector<std::string>;

// Writes the windows made by type, either way a presenter is asked for one, into the log.
struct MakingPresenter : QmHeadlessUiPresenter {
  // Points at the fixture's log without owning it, and has to be set before a window is asked for,
  // since both overrides write through it unchecked.
  Log* log = nullptr;
  void MakeWindow(eQmWindowType type) override { log->push_back(Made(type)); }
  // Logs the same text as MakeWindow, so a case passes by either route. The caller gets null back,
  // so an ask that comes this way has to do its telling without a component.
  rt::Component* GetWindow(eQmWindowType type) override {
    log->push_back(Made(type));
    return nullptr;
  }
  static std::string Made(eQmWindowType type) { return "made " + std::to_string(static_cast<int>(type)); }
};

// Both steps are stored as functions because the table is built during static initialisation. The
// contexts are looked up only when a test runs them, after SetUp has installed the presenter.
struct AskCase {
  const char* name;
  eQmWindowType window;
  std::function<rt::ScopedConnection(Log&)> listen;
  std::function<void()> ask;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const AskCase& c, std::ostream* os) { *os << c.name; }

class ContextWindowAskTest : public ::testing::TestWithParam<AskCase> {
 protected:
  void SetUp() override {
    // The log is attached before the presenter is installed, so no request can reach it while its
    // pointer is still null.
    presenter_->log = &log_;
    UiPresenterSeam().Install(presenter_);
  }
  Log log_;
  std::shared_ptr<MakingPresenter> presenter_ = std::make_shared<MakingPresenter>();
};

// The whole log is compared, so a missing window, a second one, a wrong type or the signal coming
// first all fail. FoodInfo, for instance, has to leave its "made" entry followed by one "heard"
// and nothing else.
TEST_P(ContextWindowAskTest, TheWindowOfItsTypeIsMadeThenTold) {
  const AskCase& c = GetParam();
  // Connected before the ask and held in a local until the test ends, because a dropped scoped
  // connection would hear nothing. It is released before the fixture's log, which its handler
  // refers to.
  rt::ScopedConnection heard = c.listen(log_);
  c.ask();
  EXPECT_EQ(log_, (Log{MakingPresenter::Made(c.window), "heard"}));
}

// The sink arrives as a function and is fetched only on connecting. The handler accepts any number
// and type of arguments, so signals with different signatures share this one helper.
template <class Sink>
std::function<rt::ScopedConnection(Log&)> Listen(std::function<Sink()> sink) {
  return [sink](Log& log) {
    return rt::ScopedConnection(sink().Connect([&log](const auto&...) { log.push_back("heard"); }));
  };
}

// decltype names the sink's type without evaluating the expression; the lambda evaluates it later,
// when Listen connects.
#define QM_LISTEN(expr) Listen<decltype(expr)>([] { return expr; })

// Four windows appear twice, each time with a different signal, so a case is known by its name and
// not by its window. Several asks pass null or default payloads, since only the order of making
// and telling is checked.
const AskCase kCases[] = {
    {"FoodInfo", eQmWindowType::invenroty_popup_info, QM_LISTEN(CDPlates::Get()->OnShowFoodInfo()),
     [] { CDPlates::Get()->ShowFoodInfo(nullptr); }},
    {"EmptyPlates", eQmWindowType::Food_Empty_List, QM_LISTEN(CDPlates::Get()->OnShowEmptyList()),
     [] { CDPlates::Get()->ShowEmptyList(3); }},
    {"PlatesCleared", eQmWindowType::Food_Empty_List, QM_LISTEN(CDPlates::Get()->OnPlatesCleared()),
     [] { CDPlates::Get()->PlatesCleared(PutAwayEmptyPlateListRes{}, 0); }},
    {"Article", eQmWindowType::TimeLine_post, QM_LISTEN(CDTimelineLists::Get()->OnOpenArticle()),
     [] { CDTimelineLists::Get()->OpenArticle(nullptr); }},
    {"Comments", eQmWindowType::TimeLine_post, QM_LISTEN(CDTimelineLists::Get()->OnCommentsRefresh()),
     [] { CDTimelineLists::Get()->RefreshComments(true); }},
    {"RoomSwap", eQmWindowType::SubRoom_Result, QM_LISTEN(CDRoomSwap::Get()->OnAsked()),
     [] { CDRoomSwap::Get()->Ask(nullptr); }},
    {"OpenCondition", eQmWindowType::Tooltip_open_Condition, QM_LISTEN(CDOpenConditionAsk::Get()->OnAsked()),
     [] { CDOpenConditionAsk::Get()->Ask({}, nullptr); }},
    {"LevelUpTaken", eQmWindowType::CHR_LevelUP_Result, QM_LISTEN(CDLevelUpResult::Get()->OnTakeLevelUpInfo()),
     [] { CDLevelUpResult::Get()->TakeLevelUpInfo(LevelUpInfo{}); }},
    {"LevelUpShown", eQmWindowType::CHR_LevelUP_Result, QM_LISTEN(CDLevelUpResult::Get()->OnShowLevelUpResult()),
     [] { CDLevelUpResult::Get()->ShowLevelUpResult(); }},
    {"PhotoPreview", eQmWindowType::Profile_Photo_Preview, QM_LISTEN(CDPopupProfile::Get()->OnPreviewUrl()),
     [] { CDPopupProfile::Get()->SetPreviewUrl("p/a.jpg"); }},
    {"MissionReward", eQmWindowType::Daily_Mission_Result,
     QM_LISTEN(CDDailyMissionMain::Get()->OnTotalRewardTaken()),
     [] { CDDailyMissionMain::Get()->TakeTotalReward(ReceiveCompleteMissionRewardRes{}); }},
    {"PetEvolution", eQmWindowType::Pet_Evolution_Result, QM_LISTEN(CDPetEvolution::Get()->OnShowResult()),
     [] { CDPetEvolution::Get()->ShowResult(1, 2); }},
    {"PetCaught", eQmWindowType::Pet_Taming_Success, QM_LISTEN(CDPetTaming::Get()->OnPetCaught()),
     [] { CDPetTaming::Get()->PetCaught(); }},
    {"ZoneOpenBar", eQmWindowType::Craft_Loading, QM_LISTEN(CDCraftingLoading::Get()->OnZoneOpenStarted()),
     [] { CDCraftingLoading::Get()->StartZoneOpen(nullptr); }},
    {"RoomUpgradeBar", eQmWindowType::Craft_Loading, QM_LISTEN(CDCraftingLoading::Get()->OnRoomUpgradeStarted()),
     [] { CDCraftingLoading::Get()->StartRoomUpgrade(nullptr); }},
};

// The case name becomes the last part of the test's name, so it has to be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Asks, ContextWindowAskTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A signal is gone once sent, so what was asked has to stay readable afterwards. The room is
// compared by pointer, and x and y differ so that swapped coordinates would show.
TEST(ContextWindowAskStore, TheAsksAWindowReadsAgainAreKeptWhole) {
  auto room = std::make_shared<CDRoomInfo>();
  CDRoomSwap::Get()->Ask(room);
  EXPECT_EQ(CDRoomSwap::Get()->AskedRoom(), room);
  CDPopupProfile::Get()->SetPreviewUrl("p/b.jpg");
  EXPECT_EQ(CDPopupProfile::Get()->PreviewUrl(), "p/b.jpg");
  CDOpenConditionAsk::Get()->Ask(rt::Vector3{4, 5, 0}, nullptr);
  EXPECT_EQ(CDOpenConditionAsk::Get()->UIWorldPos().x, 4);
  EXPECT_EQ(CDOpenConditionAsk::Get()->UIWorldPos().y, 5);
}

}  // namespace
