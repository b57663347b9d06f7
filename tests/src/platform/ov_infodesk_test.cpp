/*
 * Checks how JSON becomes an infodesk object, and how its notices decide whether they are due and
 * whether they block entry. Showing a notice is recorded in the player preferences, and later
 * checks compare that record with the current UTC date. The fixture therefore gives each test a
 * preferences file of its own and a clock that is moved by hand. Status and rule texts that are
 * missing or unknown fall back to defaults.
 */
#include "platform/ov_infodesk.h"

#include <gtest/gtest.h>

#include "../../temp_dir.h"
#include "platform/ov_json.h"
#include "runtime/base/clock.h"
#include "runtime/engine/preferences.h"

namespace {

using Notice = OVInfodesk::OVInfodeskNotice;

// The clock starts 30 minutes before UTC midnight, so a short advance is enough to change the
// date. clock_ must be declared before scoped_, which is built from it.
class InfodeskTest : public ::testing::Test {
 protected:
  InfodeskTest()
      : clock_(std::make_shared<rt::ManualClock>(
            rt::DateTime(2024, 3, 9, 23, 30, 0, rt::DateTimeKind::Utc))),
        scoped_(clock_) {
    // Reset comes first so that no values held from an earlier test carry over into the new file.
    rt::PlayerPrefs::Reset();
    rt::PlayerPrefs::SetFilePath(dir_.File("prefs.json"));
  }
  // The destructor body runs before the members are destroyed, so the preferences are reset while
  // dir_ still exists.
  ~InfodeskTest() override { rt::PlayerPrefs::Reset(); }

  static OVInfodesk Parse(const char* json) {
    return OVInfodesk(OVJson::JsonToDictionary(json));
  }

  testing_support::TempDir dir_;
  std::shared_ptr<rt::ManualClock> clock_;
  rt::ScopedClock scoped_;
};

TEST_F(InfodeskTest, StatusTextsIgnoreCaseAndFallBack) {
  EXPECT_EQ(Parse(R"({"appVerStatus":"UPDATEREQUIRED"})").appUpdateStatus(),
            OVInfodesk::OVInfodeskAppUpdateStatus::UpdateRequired);
  EXPECT_EQ(Parse(R"({"appVerStatus":"soon"})").appUpdateStatus(),
            OVInfodesk::OVInfodeskAppUpdateStatus::Latest);
  EXPECT_EQ(Parse(R"({})").appServiceStatus(), OVInfodesk::OVInfodeskAppServiceStatus::Open);
  EXPECT_EQ(Parse(R"({"svcStatus":"Close"})").appServiceStatus(),
            OVInfodesk::OVInfodeskAppServiceStatus::Close);
  // Only a JSON boolean counts; the text "true" leaves the flag off.
  EXPECT_FALSE(Parse(R"({"isWhitelist":"true"})").isWhitelist());
  EXPECT_TRUE(Parse(R"({"isWhitelist":true})").isWhitelist());
  // The text for Latest differs from the enumerator's name, and ToString prints this same text.
  EXPECT_EQ(OVInfodesk::GetAppUpdateStatusString(
                OVInfodesk::OVInfodeskAppUpdateStatus::Latest),
            "noNeedToUpdate");
  EXPECT_EQ(OVInfodesk::GetDisplayRuleFromString("DAILY"), Notice::OVDisplayRule::Daily);
  EXPECT_EQ(OVInfodesk::GetActionOnCloseFromString("x"), Notice::OVActionOnClose::None);
}

TEST_F(InfodeskTest, BuildsNoticesInOrderAndOptions) {
  OVInfodesk desk = Parse(R"({"verRecent":"2.0","marketUrl":"https://store/x",
      "notices":[{"noticeId":"a","msg":"hello"},{"noticeId":"b","displayRule":"once"}],
      "appOption":{"k":1}})");
  ASSERT_TRUE(desk.notices());
  ASSERT_EQ(desk.notices()->size(), 2u);
  EXPECT_EQ((*desk.notices())[0].noticeId(), "a");
  EXPECT_EQ((*desk.notices())[0].message(), "hello");
  // Notice "a" names no rule, and the default is to show it every time.
  EXPECT_EQ((*desk.notices())[0].displayRule(), Notice::OVDisplayRule::Always);
  EXPECT_EQ((*desk.notices())[1].displayRule(), Notice::OVDisplayRule::Once);
  ASSERT_TRUE(desk.appOption());
  EXPECT_EQ(*desk.appOption()->Item("k")->AsInt64(), 1);
  EXPECT_EQ(desk.appLatestVersion(), "2.0");
  EXPECT_TRUE(desk.IsBuiltWhole());

  // A value of the wrong kind still yields a list, an empty one, whereas a default-built infodesk
  // has no list at all. Callers have to test for the list before they use it; neither case blocks
  // entry.
  OVInfodesk empty = Parse(R"({"notices":"no"})");
  ASSERT_TRUE(empty.notices());
  EXPECT_TRUE(empty.notices()->empty());
  EXPECT_FALSE(empty.IsNoticeBlockEnter());
  EXPECT_FALSE(OVInfodesk().notices());
  EXPECT_FALSE(OVInfodesk().IsNoticeBlockEnter());

  // The 3 is not an object and cannot become a notice, so the infodesk reports that it was not
  // built whole.
  EXPECT_FALSE(Parse(R"({"notices":[{"noticeId":"a"},3]})").IsBuiltWhole());
}

TEST_F(InfodeskTest, DisplayRulesByUtcDate) {
  OVInfodesk desk = Parse(R"({"notices":[{"noticeId":"o","displayRule":"once"},
      {"noticeId":"d","displayRule":"daily"},{"noticeId":"w"}]})");
  const Notice& once = (*desk.notices())[0];
  const Notice& daily = (*desk.notices())[1];
  const Notice& always = (*desk.notices())[2];
  EXPECT_TRUE(desk.IsValidNoticeDisplay(once));
  EXPECT_TRUE(desk.IsValidNoticeDisplay(daily));
  desk.SetNoticeDisplay(once);
  desk.SetNoticeDisplay(daily);
  desk.SetNoticeDisplay(always);
  // The key is the notice id after "NOTICE_", and the value is the UTC date of the showing. The
  // daily rule compares this date with today's, while the once rule stays refused whatever the
  // date.
  EXPECT_EQ(rt::PlayerPrefs::GetString("NOTICE_d"), "2024/03/09");
  EXPECT_FALSE(desk.IsValidNoticeDisplay(once));
  EXPECT_FALSE(desk.IsValidNoticeDisplay(daily));
  EXPECT_TRUE(desk.IsValidNoticeDisplay(always));

  // 23:30 plus 31 minutes is 00:01 on 2024/03/10, which no longer matches the stored 2024/03/09.
  clock_->Advance(rt::TimeSpan::FromMinutes(31));  // past UTC midnight
  EXPECT_TRUE(desk.IsValidNoticeDisplay(daily));
  EXPECT_FALSE(desk.IsValidNoticeDisplay(once));
}

TEST_F(InfodeskTest, BlockEnterByDueTerminateNoticeUnlessWhitelisted) {
  // The %s is a slot for further top-level members. The text is a printf format, so a literal
  // percent sign in it would have to be doubled.
  const char* content = R"({"notices":[{"noticeId":"n","displayRule":"once"},
      {"noticeId":"t","displayRule":"daily","actionOnClose":"TERMINATE"}]%s})";
  char text[512];
  std::snprintf(text, sizeof text, content, "");
  OVInfodesk desk = Parse(text);
  // Only "t" blocks: it is due and its close action is to terminate. "n" is due as well but has no
  // such action, so entry opens as soon as "t" has been shown today.
  EXPECT_TRUE(desk.IsNoticeBlockEnter());
  desk.SetNoticeDisplay((*desk.notices())[1]);
  EXPECT_FALSE(desk.IsNoticeBlockEnter());

  // Clears the showing of "t" so that it is due again. Without this the last check would pass
  // because of the stored date and prove nothing about the whitelist.
  rt::PlayerPrefs::DeleteAll();
  std::snprintf(text, sizeof text, content, R"(,"isWhitelist":true)");
  EXPECT_FALSE(Parse(text).IsNoticeBlockEnter());
}

TEST_F(InfodeskTest, CurrentInfodeskIsNoneUntilSet) {
  // The current infodesk is shared by the whole process, so the test clears it before and after.
  OVInfodesk::SetCurrentInfodesk(nullptr);
  EXPECT_FALSE(OVInfodesk::currentInfodesk());
  auto desk = std::make_shared<OVInfodesk>(OVJson::JsonToDictionary("{}"));
  OVInfodesk::SetCurrentInfodesk(desk);
  EXPECT_EQ(OVInfodesk::currentInfodesk(), desk);
  OVInfodesk::SetCurrentInfodesk(nullptr);
}

TEST_F(InfodeskTest, DebugTexts) {
  OVInfodesk desk = Parse(R"({"verRecent":"2","isWhitelist":true,
      "notices":[{"noticeId":"a","actionOnClose":"terminate","displayRule":"daily"}]})");
  std::string text = desk.ToString();
  EXPECT_NE(text.find("whitelist:\"True\""), std::string::npos) << text;
  // The JSON has no appVerStatus, so this is the text of the default, Latest.
  EXPECT_NE(text.find("appUpdateStatus:\"noNeedToUpdate\""), std::string::npos) << text;
  EXPECT_NE(text.find("actionOnClose:\"Terminate\""), std::string::npos) << text;
  EXPECT_NE(text.find("displayRule:\"Daily\""), std::string::npos) << text;
}

}  // namespace
