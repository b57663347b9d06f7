// The chat spaces' one answer is left as installed by the social family's wiring: every reply
// reaches it, the plaza's and the guild square's alike.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "flow/wiring/qm_client_wiring.h"
#include "network/messages/chat_messages.h"
#include "requests/qm_request_chat.h"
#include "runtime/base/global_reset.h"

namespace {

using Calls = std::vector<std::string>;

// Writes down the calls that reach the bottom of the chat spaces seam as short strings. The list
// is shared with the test, which can read it after handing the recorder over.
struct RecordingSpaces final : IQmChatSpaces {
  explicit RecordingSpaces(std::shared_ptr<Calls> calls) : calls(std::move(calls)) {}
  std::shared_ptr<Calls> calls;
  void SetChatServerLive(FieldType, bool) override { calls->push_back("live"); }
  void SetChatNotice(const std::string& notice) override { calls->push_back("notice " + notice); }
  void ChangeChannel(FieldType, const ChannelJoin2Res&) override { calls->push_back("change"); }
  void JoinAgain(FieldType) override { calls->push_back("join"); }
  void LeftChannel(FieldType) override { calls->push_back("left"); }
  void AddMessages(FieldType, const std::vector<std::shared_ptr<ChatMessage2>>&) override { calls->push_back("messages"); }
  void ShowChannelInfo(FieldType space, const GetChannelInfo2Res& info) override {
    // Square becomes "plaza", any other space "lounge": channel 9 of Association is recorded as
    // "lounge info 9".
    calls->push_back((space == FieldType::Square ? "plaza info " : "lounge info ") + std::to_string(info.channelId));
  }
  void UpdateFriendInfo(FieldType, const std::string& id) override { calls->push_back("friend " + id); }
};

class SocialWiringLayersTest : public testing::Test {
 protected:
  // Installed seams are global, so they are reset on both sides of a test; the harness member
  // already exists at the first reset and still exists at the last.
  void SetUp() override { rt::ResetGlobalState(); }
  void TearDown() override { rt::ResetGlobalState(); }
  testing_support::EngineHarness harness_;
  std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

TEST_F(SocialWiringLayersTest, TheFamilysLayersPassOtherWindowsCallsOnToWhatWasBelow) {
  // Must come before the wiring call: the test is about what the wiring does to an answer already
  // in place.
  ChatSpacesSeam().Install(std::make_shared<RecordingSpaces>(calls_));
  QmWireWindowsSocial();
  GetChannelInfo2Res info;
  info.channelId = 9;
  ChatSpacesSeam()->ShowChannelInfo(FieldType::Association, info);
  ChatSpacesSeam()->ShowChannelInfo(FieldType::Square, info);
  ChatSpacesSeam()->SetChatNotice("hi");
  ChatSpacesSeam()->UpdateFriendInfo(FieldType::Square, "p1");
  // Comparing the whole list also catches a call that arrives twice, out of order or in addition.
  EXPECT_EQ(*calls_, (Calls{"lounge info 9", "plaza info 9", "notice hi", "friend p1"}));
}

}  // namespace
