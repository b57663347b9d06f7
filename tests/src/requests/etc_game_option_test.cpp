// The game options stored on the server: the local options' JSON as the GameOption record
// under "Json", with its packet-wait key let go.

#include "../commerce_requests_fixture.h"
#include "context/option/cd_game_option.h"
#include "requests/qm_request_etc_cleanup.h"

class EtcGameOptionTest : public CommerceRequestsTest {};

TEST_F(EtcGameOptionTest, TheOptionsGoAsOneJsonRecord) {
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  option.SetPush_Night_ON(false);
  Replies(R"({"replies": {"dovrel_game://v1/user/setEtcDatum": {"data": {}}}})");
  ASSERT_TRUE(RunBeside(QmRequestEtcCleanup::_SetEtcData_GameOption()));
  auto sent = Bodies("dovrel_game://v1/user/setEtcDatum");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(sent[0], "key1"), "GameOption");
  EXPECT_EQ(Text(sent[0], "key2"), "Json");
  CDGameOption back;
  ASSERT_TRUE(back.FromJson(Text(sent[0], "val")));
  EXPECT_FALSE(back.Push_Night_ON()) << "the options as they are now";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Etc_GameOption));
}
