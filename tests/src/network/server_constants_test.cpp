/*
 * Checks the shared store of server constants: its built-in defaults, the copy a login makes over
 * them, and the lookup of its properties by name. The store is created by the first Get, and
 * CopyFromLogin then moves each filled field of a GmAdminCode record onto the constant of the same
 * name, telling subscribers when a value changes. FullRecord fills such a record through its type
 * information, and the tests then overwrite or empty single fields to make their case. Because the
 * store outlives a test, the fixture resets it on both sides of each one.
 */
#include "network/qm_server_constants.h"

#include <gtest/gtest.h>

#include "engine_log_capture.h"
#include "network/messages/login_messages.h"
#include "runtime/base/members.h"

namespace {

class ServerConstantsTest : public ::testing::Test {
 protected:
  void SetUp() override { QmServerConstants::ResetForTests(); }
  void TearDown() override { QmServerConstants::ResetForTests(); }
};

TEST_F(ServerConstantsTest, DefaultsHoldUntilTheLoginCopy) {
  // Has to come before the first Get, which creates the instance.
  EXPECT_FALSE(QmServerConstants::IsInstancing());
  QmServerConstants* c = QmServerConstants::Get();
  EXPECT_TRUE(QmServerConstants::IsInstancing());
  EXPECT_EQ(c->DAILY_RESET_TIME(), 5);
  EXPECT_EQ(c->USER_HEART_MAX(), 5000);
  EXPECT_EQ(c->GUILD_REVIEW_MAX_LENGTH(), 50);
  // Close to the 64-bit limit of about 9.22e18, so the constant needs a 64-bit type.
  EXPECT_EQ(c->USER_GOLD_MAX(), 9000000000000000000LL);
  EXPECT_FLOAT_EQ(c->MARKET_MIN_SELL_PRICE_RATE(), 1.111f);
  EXPECT_FLOAT_EQ(c->GOLD_SECOND_EXCHANGE_RATE(), 1.0f / 36);
  EXPECT_FALSE(c->COUPON_BTN_STATUS());
  EXPECT_EQ(c->PET_CHANGE_NAME_CASH_PRICE(), 0);
  EXPECT_EQ(c->LUCKYBOX_AD_LIMIT_COUNT(), 50);
}

// A record carrying every constant of the login, each with its type's value 1 (true).
GmAdminCode FullRecord() {
  GmAdminCode record;
  const rt::TypeInfo& type = GmAdminCode::StaticTypeInfo();
  // Walking the members means a field added to the record is filled without a change here.
  for (const rt::MemberInfo* field : type.Members()) {
    // Gives the nullable field a value and returns its address; a field left null would count as
    // missing from the login.
    void* slot = field->Type().Nullable()->emplace(field->FieldAddress(&record));
    switch (field->Type().Element()->Kind()) {
      case rt::TypeKind::Int32: *static_cast<int32_t*>(slot) = 1; break;
      case rt::TypeKind::Int64: *static_cast<int64_t*>(slot) = 1; break;
      case rt::TypeKind::Float: *static_cast<float*>(slot) = 1; break;
      case rt::TypeKind::Bool: *static_cast<bool*>(slot) = true; break;
      // A field of another type fails the test by name, so the switch has to grow with the record.
      default: ADD_FAILURE() << field->Name();
    }
  }
  return record;
}

TEST_F(ServerConstantsTest, LoginCopyTakesSameNamedFieldsAndNotifiesOnlyChanges) {
  QmServerConstants* c = QmServerConstants::Get();
  int heartNotices = 0, resetNotices = 0;
  // The counters are declared before the connections that write to them, so they outlive the
  // subscriptions.
  rt::ScopedConnection heart = c->USER_HEART_MAXProperty().Subscribe([&] { ++heartNotices; });
  rt::ScopedConnection reset = c->DAILY_RESET_TIMEProperty().Subscribe([&] { ++resetNotices; });
  GmAdminCode record = FullRecord();
  record.USER_HEART_MAX = 9999;
  record.DAILY_RESET_TIME = 5;  // unchanged
  record.MARKET_COMMISION_RATE = 0.2f;
  record.JOINABLE_SQUARE_CHATTING = true;  // no constant of that name
  // Counts the constants taken, changed or not: DAILY_RESET_TIME is included although its value
  // stayed 5, and the field without a matching constant is not.
  EXPECT_EQ(QmServerConstants::CopyFromLogin(&record), 99);
  EXPECT_EQ(c->USER_HEART_MAX(), 9999);
  EXPECT_FLOAT_EQ(c->MARKET_COMMISION_RATE(), 0.2f);
  EXPECT_EQ(c->NPC_VISIT_WAIT_TIME_SECOND(), 1);
  EXPECT_EQ(heartNotices, 1);
  EXPECT_EQ(resetNotices, 0);
  // Not in the record: they keep their values.
  EXPECT_EQ(c->GUILD_REVIEW_MAX_LENGTH(), 50);
  EXPECT_EQ(c->Recover_Contribution_Pay(), 50);
  EXPECT_FLOAT_EQ(c->GOLD_SECOND_EXCHANGE_RATE(), 1.0f / 36);
  // A login without the record leaves every value in place.
  EXPECT_EQ(QmServerConstants::CopyFromLogin(nullptr), 0);
  EXPECT_EQ(c->USER_HEART_MAX(), 9999);
}

// A constant the login leaves out keeps its default, said once in the log; a sent 0 is a 0.
TEST_F(ServerConstantsTest, AConstantTheLoginLacksKeepsItsValueWithAWarning) {
  testing_support::EngineLogCapture log;
  QmServerConstants* c = QmServerConstants::Get();
  GmAdminCode record = FullRecord();
  // Empties the field, which is how a constant missing from the login looks, unlike the 0 set
  // below.
  record.NPC_VISIT_WAIT_TIME_SECOND.reset();
  record.MARKET_COMMISION_RATE.reset();
  record.PET_HIT_COUNTDOWN = 0;
  // Two fewer than the 99 of a full record.
  EXPECT_EQ(QmServerConstants::CopyFromLogin(&record), 97);
  EXPECT_EQ(c->NPC_VISIT_WAIT_TIME_SECOND(), 10800);
  EXPECT_FLOAT_EQ(c->MARKET_COMMISION_RATE(), 0.1f);
  EXPECT_EQ(c->PET_HIT_COUNTDOWN(), 0);
  // One line names them all, each with the value it keeps.
  EXPECT_EQ(log.Count(rt::LogType::Warning, "the login lacks 2 constants, which keep their values: "
                                            "MARKET_COMMISION_RATE = 0.1, NPC_VISIT_WAIT_TIME_SECOND = 10800"),
            1);
  // Rules out further lines for single constants, and is counted before the empty record is
  // copied.
  EXPECT_EQ(log.Count(rt::LogType::Warning, "the login lacks"), 1);
  // An empty record (every constant missing) changes nothing.
  EXPECT_EQ(QmServerConstants::CopyFromLogin(std::make_unique<GmAdminCode>().get()), 0);
  EXPECT_EQ(c->NPC_VISIT_WAIT_TIME_SECOND(), 10800);
  // Still the value of the first copy, not the default of 5000.
  EXPECT_EQ(c->USER_HEART_MAX(), 1);
}

TEST_F(ServerConstantsTest, NegativeCapsAreTakenAndNamed) {
  testing_support::EngineLogCapture log;
  GmAdminCode record = FullRecord();
  record.USER_HEART_MAX = -1;
  record.USER_FREE_CASH_MAX = -20;
  QmServerConstants::CopyFromLogin(&record);
  // The value is stored as sent, neither clamped nor replaced by the default; the warning is the
  // only reaction.
  EXPECT_EQ(QmServerConstants::Get()->USER_HEART_MAX(), -1);
  EXPECT_EQ(log.Count(rt::LogType::Warning, "negative USER_HEART_MAX -1"), 1);
  EXPECT_EQ(log.Count(rt::LogType::Warning, "negative USER_FREE_CASH_MAX -20"), 1);
  // The constants left at 1 add no line of their own.
  EXPECT_EQ(log.Count(rt::LogType::Warning, "negative"), 2);
}

TEST_F(ServerConstantsTest, BindingsFindEveryPropertyByItsName) {
  const rt::TypeInfo& type = QmServerConstants::StaticTypeInfo();
  EXPECT_NE(type.FindField("USER_HEART_MAXProperty"), nullptr);
  EXPECT_NE(type.FindField("GUILD_DANATE_BADGEMAXProperty"), nullptr);
  // Lookup goes by the registered spelling, which differs from the accessor's name; renaming the
  // property would break bindings that use it.
  EXPECT_EQ(type.FindField("GUILD_DONATE_BADGE_MAXProperty"), nullptr);
  EXPECT_EQ(QmServerConstants::Get()->GUILD_DONATE_BADGE_MAX(), 99999999);
}

}  // namespace
