// Local notifications: a pass cancels what was scheduled and schedules the reminders in order
// of delay, dropping night ones when asked and chaining texts in inbox style; the ids a run
// scheduled survive it in the documents folder so the next start cancels them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../temp_dir.h"
#include "../gamedata_support.h"
#include "context/option/cd_game_option.h"
#include "context/shop/cd_lucky_box.h"
#include "context/shop/cd_shop_npc.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "integration/qm_local_notification.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/time_zone.h"
#include "runtime/engine/application.h"
#include "runtime/sdk/device_plugin.h"

namespace {

using rt::sdk::DevicePlugin;
using rt::sdk::PluginArg;

// Runs the notification manager against a recorded device plugin and reads the outcome back from
// the list of plugin calls. A test stocks the shop and the lucky box, starts the manager, lets it
// make a pass, and then compares the calls to set and to cancel. The call list only grows until it
// is cleared, so a test clears it before the step it wants to look at. Time is a manual clock at
// noon UTC with a UTC local zone, which makes delays and night hours exact.
const std::string& Plugin() { return QmNotificationBridge::m_FullClassName; }

// The notifications set, as "id:delay:message".
std::vector<std::string> Scheduled() {
  // The argument count is checked before the arguments are read, since std::get throws on a wrong
  // type. The delay is passed in milliseconds and shown here in seconds, so 50000 becomes 50.
  std::vector<std::string> out;
  for (const auto& call : DevicePlugin::Calls()) {
    if (call.method != "SetNotification" || call.args.size() != 6) continue;
    out.push_back(std::to_string(std::get<int32_t>(call.args[1])) + ":" +
                  std::to_string(std::get<int64_t>(call.args[2]) / 1000) + ":" + std::get<std::string>(call.args[4]));
  }
  return out;
}

// Keeps the order of the calls, so a comparison with {1, 2} also fixes the order of cancelling.
std::vector<int32_t> Cancelled() {
  std::vector<int32_t> out;
  for (const auto& call : DevicePlugin::Calls())
    if (call.method == "CancelNotification") out.push_back(std::get<int32_t>(call.args[0]));
  return out;
}

}  // namespace

class LocalNotificationTest : public ::testing::Test {
 protected:
  // The global reset comes first, since the steps after it set up state that it could wipe. The
  // documents path is reset after the root is moved, so no path from an earlier root is carried
  // into this test.
  void SetUp() override {
    rt::ResetGlobalState();
    rt::Application::SetRoot(dir_.File("app"));
    QmUtil::ResetDocumentsPath();
    std::string script;
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) {
      script += Quenmar::GameData::DBC_CreateTableSql(*info);
      // The rows are cleared in the same pass that gathers the schemas, before the new image is
      // put in place.
      info->clear();
    }
    gamedata_test::UseTextImage({script + R"(
INSERT INTO PushData (Value, PushPlace, Online, Offline, PushTitle_Kor, PushTitle_Eng, PushTitle_Jpn, PushDesc_Kor,
  PushDesc_Eng, PushDesc_Jpn, IsTestData) VALUES
  (3, 0, 1, 1, 'Shop', 'Shop', 'Shop', 'Restocked', 'Restocked', 'Restocked', 0),
  (23, 0, 1, 1, 'Box', 'Box', 'Box', 'Free box', 'Free box', 'Free box', 0);
INSERT INTO LuckyBoxInfo (LBId, LBFreeCnt) VALUES (7, 3);
)"});
    DevicePlugin::SetAvailable(Plugin(), true);
    // Noon, UTC, so the night rule is read against a known local hour.
    clock_->Set(rt::DateTime(2026, 6, 1, 12, 0, 0, rt::DateTimeKind::Utc));
    // Both switches start on; a test that needs one off turns it off itself and then calls
    // SetPushAlarm.
    option().SetPush_Alarm_ON(true);
    option().SetPush_Night_ON(true);
  }
  void TearDown() override {
    rt::ResetGlobalState();
    rt::Application::Reset();
    QmUtil::ResetDocumentsPath();
  }
  static CDGameOption& option() { return QmLocalOptionStore::Get().GameOption(); }

  // The NPC shop restocks in `shopSeconds`; lucky box 7 is free again in `boxSeconds`.
  void Stock(float shopSeconds, double boxSeconds) {
    // Two goods are stocked, but only the waiting one may give a reminder. The one on sale has 1
    // second left and would show up as a very early entry if its state were ignored.
    CDShopNpc* shop = CDShopNpc::Get();
    shop->ShopNpcGoods.emplace();
    auto waiting = std::make_shared<CDShopNpcItem>();
    waiting->ShopNpcItemState = eShopNpcItemState::WaitStock;
    waiting->SetRemainSeconds(shopSeconds);
    auto onSale = std::make_shared<CDShopNpcItem>();
    onSale->ShopNpcItemState = eShopNpcItemState::AvailablePurchase;
    onSale->SetRemainSeconds(1);
    shop->ShopNpcGoods->Add(1, onSale);
    shop->ShopNpcGoods->Add(2, waiting);
    CDLuckyBoxInfo::Get()->SetFreeLBRemainCount(1);
    // The box holds a moment, not a delay, so the manager has to work the delay out again. The
    // manual clock stands still in between, so no time is lost.
    const rt::DateTime freeAgain = QmNetwork::CalculateServerUtcNow().AddSeconds(boxSeconds);
    // The lambda captures the moment by value, because it is called long after Stock has returned.
    FreeLuckyBoxesSeam().Install(QmFreeLuckyBoxes([freeAgain] {
      return std::optional<std::vector<QmFreeLuckyBox>>(std::vector<QmFreeLuckyBox>{{7, freeAgain}});
    }));
  }
  // Init may cancel ids left from before, so the calls are cleared after it and a test sees only
  // its own pass.
  QmLocalNotificationMgr* Started() {
    QmLocalNotificationMgr* mgr = QmLocalNotificationMgr::Get();
    mgr->Init();
    DevicePlugin::ClearCalls();
    return mgr;
  }

  testing_support::TempDir dir_;
  // Members are built in the order they are declared, so the clock has to stand above the scoped
  // clock that takes it.
  std::shared_ptr<rt::ManualClock> clock_ = std::make_shared<rt::ManualClock>();
  rt::ScopedClock scopedClock_{clock_};
  rt::ScopedLocalTimeZone zone_{rt::TimeZone::Utc()};
};

TEST_F(LocalNotificationTest, APassSchedulesByDelayAfterCancellingAndAResumeTakesThemBack) {
  Stock(100.4f, 50.9);
  QmLocalNotificationMgr* mgr = Started();
  mgr->SetNotificationAll();
  EXPECT_EQ(Scheduled(), (std::vector<std::string>{"2:50:Free box", "1:100:Restocked"}))
      << "ids in order of collection, sent in order of delay; the shop's delay rounded, the box's truncated";
  EXPECT_TRUE(mgr->IsSetNoti());
  std::optional<std::string> saved = rt::ReadAllText(QmUtil::pathForDocumentsFile("LocalNotification.json"));
  ASSERT_TRUE(saved);
  // The ids are saved in rising order as one text joined by "|", not as a JSON array.
  EXPECT_EQ(*saved, R"({"ids":"1|2"})");

  DevicePlugin::ClearCalls();
  mgr->RemoveNotificationAll();
  EXPECT_EQ(Cancelled(), (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(mgr->IsSetNoti());
  // Ids start again at 1 after every resume; push off cancels and schedules nothing.
  mgr->SetNotificationAll();
  EXPECT_EQ(Scheduled().front(), "2:50:Free box");
  option().SetPush_Alarm_ON(false);
  mgr->SetPushAlarm();
  // Cleared after SetPushAlarm, so the two cancels checked below belong to the pass itself.
  DevicePlugin::ClearCalls();
  mgr->SetNotificationAll();
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_EQ(Cancelled(), (std::vector<int32_t>{1, 2}));
}

TEST_F(LocalNotificationTest, NightRemindersAreDroppedAndInboxTextsListTheEarlierOnes) {
  // Counted from noon, 10 h 30 min is 22:30 and 19 h 59 min is 07:59, both night. 20 h is 08:00,
  // where the night has just ended, and 8 h 59 min is 20:59, before it begins.
  struct Case {
    int64_t secondsFromNoon;
    bool night;
  } cases[] = {{10 * 3600 + 1800, true}, {19 * 3600 + 3540, true}, {20 * 3600, false}, {8 * 3600 + 3540, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsFromNoon);
    EXPECT_EQ(QmLocalNotificationMgr::IsInNight(static_cast<int32_t>(c.secondsFromNoon)), c.night);
  }

  DevicePlugin::SetBoolAnswer(Plugin(), "IsSupportedInboxStyle", true);
  Stock(100, 60);
  QmLocalNotificationMgr* mgr = Started();
  mgr->SetNotificationAll();
  // The box comes first at 60 seconds with its own text. The shop at 100 seconds puts its text on
  // top and repeats the earlier one below it.
  EXPECT_EQ(Scheduled(), (std::vector<std::string>{"2:60:Free box", "1:100:Restocked\nFree box"}));

  // Night push off: the box due at 22:30 is dropped and never enters the running text.
  option().SetPush_Night_ON(false);
  mgr->SetPushAlarm();
  // 37800 seconds after noon is 22:30, inside the night.
  Stock(100, 10 * 3600 + 1800);
  DevicePlugin::ClearCalls();
  mgr->SetNotificationAll();
  EXPECT_EQ(Scheduled(), (std::vector<std::string>{"1:100:Restocked"}));
}

TEST_F(LocalNotificationTest, TheNextRunCancelsWhatAnEndedRunLeftScheduled) {
  Stock(100, 60);
  Started()->SetNotificationAll();
  // The run ends in the background; a new one starts from the file.
  QmLocalNotificationMgr::Reset();
  DevicePlugin::ClearCalls();
  QmLocalNotificationMgr* next = QmLocalNotificationMgr::Get();
  // Both ids are already in the register before Init runs.
  EXPECT_EQ(QmNotificationBridge::m_register.size(), 2u);
  next->Init();
  EXPECT_EQ(Cancelled(), (std::vector<int32_t>{1, 2}));
  // The saved list is emptied too, otherwise the run after this one would cancel the same ids
  // again.
  EXPECT_EQ(*rt::ReadAllText(QmUtil::pathForDocumentsFile("LocalNotification.json")), R"({"ids":""})");

  // A malformed file gives an empty set.
  ASSERT_FALSE(rt::WriteAllText(QmUtil::pathForDocumentsFile("LocalNotification.json"), R"({"ids":"4|x|5|"})"));
  // The text splits into 4, x, 5 and an empty last piece; the two pieces that are no number are
  // skipped and the rest is kept.
  QmNotificationBridge::LoadRegistered();
  EXPECT_EQ(QmNotificationBridge::m_register, (std::set<int32_t>{4, 5}));
  // The write returns an error value, so ASSERT_FALSE means that it succeeded.
  ASSERT_FALSE(rt::WriteAllText(QmUtil::pathForDocumentsFile("LocalNotification.json"), "not json"));
  QmNotificationBridge::LoadRegistered();
  EXPECT_TRUE(QmNotificationBridge::m_register.empty());
}
