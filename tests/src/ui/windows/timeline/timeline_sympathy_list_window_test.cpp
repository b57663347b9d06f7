// The reader list made from its template over the loopback server: the first page of lovers
// or sharers with their titles, blocked players left out but counted, and a reopening that
// asks from the start again.

#include <gtest/gtest.h>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../windows_stage.h"
#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ui_string.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/windows/timeline/qm_ui_window_timeline_sympathy_list.h"

namespace {

using namespace Quenmar::GameData;
using List = QmUIWindowTimelineSympathyList;

constexpr const char* kLovers = "dovrel_social://v1/timeline/article/getLoveReaders";
constexpr const char* kSharers = "dovrel_social://v1/timeline/article/getSharingReaders";

class TimelineSympathyListTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script = DBC_CreateTableSql(DBC_UIString::TableInfo()) + DBC_CreateTableSql(DBC_MessageBox::TableInfo());
    script +=
        "INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1183, 'k', 'e', 'Loved by'), "
        "(1147, 'k', 'e', 'people'), (1193, 'k', 'e', 'Shared by'), (1015, 'k', 'e', 'times');";
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    stage_ = std::make_unique<windows_test::WindowStage>();
    list_ = stage_->Make<List>("UI/TimeLine_SympathyList");
    ASSERT_NE(list_, nullptr);
    Frames(2);
  }
  void TearDown() override {
    stage_.reset();
    SocialRequestsTest::TearDown();
  }
  std::unique_ptr<windows_test::WindowStage> stage_;
  List* list_ = nullptr;
};

TEST_F(TimelineSympathyListTest, LoversFillTheListButBlockedPlayersGetNoRow) {
  CDFriend::Get()->SetBlockOrvikPlayerIds(std::vector<proto::String>{std::string("p-2")});
  CDFriend::Get()->SetBlockerOrvikPlayerIds(std::vector<proto::String>{std::string("p-3")});
  Replies(std::string(R"({"replies": {")") + kLovers + R"(": {"data": {"players": [
    {"playerId": "p-1", "nickname": "Juno", "level": 7}, {"playerId": "p-2", "nickname": "Kai", "level": 3},
    {"playerId": "p-3", "nickname": "Lin", "level": 5}], "loveCount": 3}}}})");
  list_->Open("art-1");
  ASSERT_TRUE(Pump([&] { return list_->IsShowWindow(); }));
  ASSERT_TRUE(QueueIdle());
  const auto sent = Bodies(kLovers).back();
  EXPECT_EQ(Text(sent, "articeId"), "art-1");
  EXPECT_EQ(Int64(sent, "offset"), 0);
  EXPECT_EQ(list_->RowCount(), 1u);
  CDTimeline& timeline = *CDTimeline::Get();
  EXPECT_EQ(timeline.LoveUserCount(), 3) << "the blocked still count";
  EXPECT_TRUE(timeline.IsSympathyIcon());
  EXPECT_EQ(timeline.Sympathy_title(), std::optional<std::string>("Loved by"));
  EXPECT_EQ(timeline.Sympathy_ea(), std::optional<std::string>("people"));

  // Closed and opened for the sharers: from the start again, with the share texts.
  QmUIWindow::ForceCloseWindow(list_);
  Frames(3);
  EXPECT_EQ(list_->RowCount(), 0u);
  EXPECT_EQ(timeline.LoveUserCount(), 0);
  Replies(std::string(R"({"replies": {")") + kSharers +
          R"(": {"data": {"players": [{"playerId": "p-4", "nickname": "Mo", "level": 9}], "sharingCount": 1}}}})");
  list_->OpenShare("art-1");
  ASSERT_TRUE(Pump([&] { return list_->IsShowWindow(); }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Int64(Bodies(kSharers).back(), "offset"), 0);
  EXPECT_EQ(list_->RowCount(), 1u);
  EXPECT_FALSE(timeline.IsSympathyIcon());
  EXPECT_EQ(timeline.Sympathy_title(), std::optional<std::string>("Shared by"));
  EXPECT_EQ(timeline.Sympathy_ea(), std::optional<std::string>("times"));
}

}  // namespace
