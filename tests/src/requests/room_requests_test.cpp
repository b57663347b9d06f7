// Renaming a room over the wire: the room takes the name that was sent, the current name sent
// again is taken silently, and a refusal keeps the old name.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "requests/qm_request_room.h"
#include "scripted_uris.h"
#include "social_requests_fixture.h"

class RoomRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    room_ = std::make_shared<CDRoomInfo>();
    room_->Field_UniqueKey = 21;
    room_->SetRoomName(std::string("Attic"));
    ClientData::MyUser()->Home->AddRoomInfo(room_);
    RoomListRefreshSeam().Install(QmRoomListRefresh([this] { ++refreshed_; }));
  }
  void Rename(const std::string& name) {
    ASSERT_TRUE(QmRequest::Request("QmRequest._Room_SetName", QmRequestRoom::_Room_SetName(21, name)));
    ASSERT_TRUE(QueueIdle());
  }
  std::shared_ptr<CDRoomInfo> room_;
  int refreshed_ = 0;
};

TEST_F(RoomRequestsTest, TheRoomTakesTheNameSentAndTheSameNameOrARefusalKeepsIt) {
  EXPECT_TRUE(ScriptedUris({"homelife_replies.json"}).count("dovrel_game://v1/field/name/change"));
  for (int32_t result : {303006, 600003}) {
    SCOPED_TRACE(result);
    const size_t shown = Ui().Shown().size();
    Replies(R"({"replies": {"dovrel_game://v1/field/name/change": {"result": )" + std::to_string(result) + "}}}");
    Rename("Loft");
    EXPECT_EQ(room_->RoomName(), std::optional<std::string>("Attic"));
    if (result == 303006) {
      EXPECT_EQ(Ui().Shown().size(), shown) << "the current name again is taken silently";
    }
  }
  EXPECT_EQ(refreshed_, 0);
  ReplyFile("homelife_replies.json");
  Rename("Studio");
  EXPECT_EQ(room_->RoomName(), std::optional<std::string>("Studio"));
  EXPECT_EQ(refreshed_, 1);
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}
