/*
 * Checks the player's two self-audits, one for item counts above their limits and one for deco
 * points that differ from the server's. Each test builds a player's holdings or field, runs the
 * audit and reads the crash log: lines hold the details, reports hold the name. The fixture
 * supplies small tables, a player of level 1 and a manual clock that moves when a test advances
 * it. Afterwards the tests read a count or point value again to show that the audit corrected
 * nothing.
 */
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "network/messages/home_records.h"
#include "../../player_fixture.h"
#include "runtime/base/clock.h"

namespace player_test {
namespace {

// The two audits report to the crash reporter and change nothing.
class AuditTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The crash state and the log are process-wide, so they are emptied before and after each
    // test. Otherwise a line left by an earlier test would break the size checks.
    QmUtil::ResetCrashState();
    QmCrashLog::Clear();
    QmUtil::InitCrashlytics = true;
    OpenTables(
        "INSERT INTO ItemData (ItemId, ItemGroupId, Upgradeable, IsLimit, LimitCntLevel, LimitCnt, Name_Jpn,"
        " DecoPoint, PlaceType) VALUES"
        " (1, 0, 0, 1, '1', '2', 'lamp', 10, 0), (2, 4, 1, 1, '1', '3', 'tree', 0, 0),"
        " (3, 4, 1, 1, '1', '3', 'big tree', 0, 0), (5, 0, 0, 0, NULL, NULL, 'free', 0, 0);"
        "INSERT INTO UserPreset (UserLevel, DecoPoint) VALUES (1, 0);");
    user_ = &NewLogin();
    user_->LevelInfo->SetUserLevel(1);
  }
  void TearDown() override {
    QmUtil::InitCrashlytics = false;
    QmUtil::ResetCrashState();
    QmCrashLog::Clear();
    PlayerTest::TearDown();
  }
  std::vector<std::string> ReportNames() const {
    std::vector<std::string> names;
    for (const QmCrashReport& report : QmCrashLog::Reports()) names.push_back(report.name);
    return names;
  }
  CDUser* user_ = nullptr;
  // Members are built in order of declaration, so clock_ must stay above scoped_, which is
  // initialised from it.
  std::shared_ptr<rt::ManualClock> clock_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 0, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{clock_};
};

TEST_F(AuditTest, HeldCountsWithinTheirLimitsReportNothing) {
  user_->Inventory->AddStackItem(1, 2);
  user_->Inventory->AddStackItem(2, 3);
  // Item 5 has IsLimit 0, so even 500 units cannot exceed anything.
  user_->Inventory->AddStackItem(5, 500);
  user_->CheckItemLimitCount();
  EXPECT_TRUE(QmCrashLog::Lines().empty());
  EXPECT_TRUE(QmCrashLog::Reports().empty());
}

TEST_F(AuditTest, CountsAboveTheLimitAreLoggedAndReported) {
  user_->Inventory->AddStackItem(1, 3);
  user_->Inventory->AddStackItem(2, 2);
  user_->Inventory->AddStackItem(3, 2);  // the chain holds 4 of 3
  clock_->Advance(rt::TimeSpan::FromSeconds(10));
  user_->CheckItemLimitCount();
  // Both overruns share one line and one report: the lamp with 3 over 2, and group 4 with 2 + 2 =
  // 4 over 3.
  ASSERT_EQ(QmCrashLog::Lines().size(), 1u);
  const std::string text = QmCrashLog::Lines()[0];
  EXPECT_NE(text.find("[ Level = 1, Item = lamp, LimitCount = 2, CurrntCount = 3 ]"), std::string::npos) << text;
  EXPECT_NE(text.find("ItemGroupID = 4, Item = tree, HaveCount = 2, LimitCount = 3, TotalHaveCount = 4"),
            std::string::npos) << text;
  EXPECT_EQ(ReportNames(), (std::vector<std::string>{"CDUser.CheckItemLimitCount"}));
  EXPECT_EQ(user_->GetItemCurrentCount(1, true, false, false), 3);  // nothing changed
}

TEST_F(AuditTest, DecoMismatchAgainstTheServerIsReported) {
  auto field = std::make_shared<CDField>();
  auto lamp = std::make_shared<CDFieldObject>();
  lamp->Item_ID = 1;
  field->FieldObjectDic.Set(1, lamp);
  user_->Home->FieldDic.Set(1, field);
  user_->Home->SetCurrentField(field);
  // The client's own sum is 10 from the lamp plus 0 from the level 1 preset, which matches this
  // value.
  user_->Profile->SetDecoPoint(10);
  clock_->Advance(rt::TimeSpan::FromSeconds(10));
  user_->DecoCheckProcess();
  EXPECT_TRUE(QmCrashLog::Reports().empty());  // both 10, no tiles on either side

  // Only the server's side rises to 12; the field is untouched, so the client still works out 10.
  user_->Profile->SetDecoPoint(12);
  user_->Profile->ServerDecoInfo = std::make_shared<DecoInfo>();
  user_->Profile->ServerDecoInfo->maxDecoPoint = 12;
  clock_->Advance(rt::TimeSpan::FromSeconds(10));
  user_->DecoCheckProcess();
  ASSERT_EQ(QmCrashLog::Lines().size(), 1u);
  // rfind with position 0 can match at the start of the text and nowhere else, so a result of 0
  // means the line begins with this.
  EXPECT_EQ(QmCrashLog::Lines()[0].rfind("DecoPoint [ Server = 12, Client = 10 ]", 0), 0u);
  EXPECT_NE(QmCrashLog::Lines()[0].find("Info.maxDecoPoint [ Server = 12, Client = 10 ]"), std::string::npos);
  EXPECT_EQ(ReportNames(), (std::vector<std::string>{"CDUser DecoPoint Miss Matching!!!"}));
  // The audit keeps the server's 12 and does not take over its own 10.
  EXPECT_EQ(user_->Profile->DecoPoint(), 12);
}

}  // namespace
}  // namespace player_test
