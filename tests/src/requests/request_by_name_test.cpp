// The development console's requests by name: every name reaches the server and ends with its
// result line; an unknown name is refused with the known ones.

#include "context/level/cd_level_info.h"
#include "requests/qm_request_by_name.h"
#include "../social_requests_fixture.h"

class RequestByNameTest : public SocialRequestsTest {};

TEST_F(RequestByNameTest, EveryNameRunsToItsResultLine) {
  const std::vector<std::string> names = QmRequestByName::Names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines;
    const size_t frames = server_.Frames().size();
    std::string error;
    ASSERT_TRUE(QmRequestByName::Queue(name, [&](const std::string& line) { lines.push_back(line); }, &error)) << error;
    ASSERT_TRUE(Pump([&] { return !lines.empty(); }));
    ASSERT_TRUE(QueueIdle());
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(name + ": done", 0), 0u) << lines[0];
    EXPECT_GT(server_.Frames().size(), frames) << "a request went out";
  }
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(RequestByNameTest, AnUnknownNameIsRefusedWithTheKnownOnes) {
  std::string error;
  EXPECT_FALSE(QmRequestByName::Queue("_No_Such_Request", nullptr, &error));
  EXPECT_NE(error.find("unknown request _No_Such_Request"), std::string::npos);
  EXPECT_NE(error.find("GetGuestBook_UnreadCount"), std::string::npos);
}
