// The NPCs' affinity and the player's greetings over the wire: greetings fetched once a login,
// random greetings counting as set only on the server's word, and the affinity values landing
// on the player's NPC friends.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "context/affinity/cd_gf_info.h"
#include "context/social/cd_profile_greeting.h"
#include "requests/qm_request_greeting.h"
#include "scripted_uris.h"
#include "shown_windows_presenter.h"
#include "../social_requests_fixture.h"

// Drives the greeting and affinity routines through the request queue, then checks both the bodies
// that were sent and the client state left by the replies. Run queues a routine and waits for the
// queue to go idle, so the checks after it see a finished request. Replies scripts an answer
// inline and ReplyFile takes the sample file; tests that use both refuse first and accept second,
// which ties the change of state to the accepted answer. The greetings live in the signed-in
// user's data, which the routines and the checks share.
class GreetingRequestsTest : public SocialRequestsTest {
 protected:
  static CDProfileGreeting& Greeting() { return *ClientData::MyUser()->Greeting; }
  // An ASSERT that fails in here returns from Run alone, so the calling test still goes on to its
  // later checks.
  void Run(const char* name, rt::Routine routine) {
    ASSERT_TRUE(QmRequest::Request(name, std::move(routine)));
    ASSERT_TRUE(QueueIdle());
  }
};

TEST_F(GreetingRequestsTest, EveryGreetingAndAffinityRequestHasItsSampleReply) {
  // The other tests take their accepted answers from this same file, so an address missing from it
  // is reported here by name.
  const std::set<std::string> scripted = ScriptedUris({"homelife_replies.json"});
  for (const char* uri : {"dovrel_game://v1/user/gfinfos/get", "dovrel_game://v1/user/setGreetings",
                          "dovrel_game://v1/user/getGreetings", "dovrel_game://v1/user/setGreeting"})
    EXPECT_TRUE(scripted.count(uri)) << uri;
}

TEST_F(GreetingRequestsTest, TheGreetingsAreFetchedOnceALoginThenShownFromTheContext) {
  Greeting().m_bNeedReqGreetring = true;  // as the login leaves it
  Run("QmRequest._Greeting_GetMessage", QmRequestGreeting::_Greeting_GetMessage());
  ASSERT_EQ(Bodies("dovrel_game://v1/user/getGreetings").size(), 1u);
  const OVDictionaryPtr body = Bodies("dovrel_game://v1/user/getGreetings").back();
  const OVValue* playerId = body->Find("playerId");
  ASSERT_TRUE(playerId && playerId->AsString());
  EXPECT_EQ(*playerId->AsString(), kOwnId);
  EXPECT_EQ(Greeting().HeartMessage01(), std::optional<std::string>("Thanks for the heart!"));
  EXPECT_EQ(Greeting().FoodMessage03(), std::optional<std::string>("Help yourself"));
  // The flag raised by hand above is cleared by the first reply, and the second run then finds
  // nothing left to fetch.
  EXPECT_FALSE(Greeting().m_bNeedReqGreetring);
  Run("QmRequest._Greeting_GetMessage", QmRequestGreeting::_Greeting_GetMessage());
  EXPECT_EQ(Bodies("dovrel_game://v1/user/getGreetings").size(), 1u) << "the second press asks nothing";
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(GreetingRequestsTest, RandomGreetingsCountAsSetOnlyOnTheServersWord) {
  Replies(R"({"replies": {"dovrel_game://v1/user/setGreetings": {"result": 600003}}})");
  Run("QmRequest._Greeting_SetRandomMessage", QmRequestGreeting::_Greeting_SetRandomMessage());
  auto sent = Bodies("dovrel_game://v1/user/setGreetings");
  ASSERT_EQ(sent.size(), 1u);
  const OVValue* greetings = sent[0]->Find("greetings");
  ASSERT_TRUE(greetings && greetings->AsList());
  ASSERT_EQ(greetings->AsList()->size(), 2u);
  std::vector<int64_t> types;
  // The types are kept in a vector in the order sent, so the comparison also fails when the two
  // entries are swapped.
  for (const OVValue& entry : *greetings->AsList()) types.push_back(Int64(entry.AsDictionary(), "typeValue"));
  EXPECT_EQ(types, (std::vector<int64_t>{1, 2})) << "hearts first, then foods";
  EXPECT_FALSE(Greeting().m_bGreetingSetting);
  EXPECT_TRUE(Greeting().m_bNeedReqGreetring);

  // The same routine is now accepted, and both flags end up opposite to what the refusal left.
  ReplyFile("homelife_replies.json");
  Run("QmRequest._Greeting_SetRandomMessage", QmRequestGreeting::_Greeting_SetRandomMessage());
  EXPECT_TRUE(Greeting().m_bGreetingSetting);
  EXPECT_FALSE(Greeting().m_bNeedReqGreetring);
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(GreetingRequestsTest, TheAffinityValuesLandOnTheNpcsAndTheGuideBookRefreshes) {
  int refreshed = 0;
  GuideBookRefreshSeam().Install(QmGuideBookRefresh([&] { ++refreshed; }));
  Replies(R"({"replies": {"dovrel_game://v1/user/gfinfos/get": {"result": 600003}}})");
  Run("QmRequest._GetNPCGFinfo", QmRequestGreeting::_GetNPCGFinfo());
  // The count must still be 0 after the refusal, so that the 1 expected below can come only from
  // the accepted reply.
  EXPECT_EQ(refreshed, 0);
  ReplyFile("homelife_replies.json");
  Run("QmRequest._GetNPCGFinfo", QmRequestGreeting::_GetNPCGFinfo());
  EXPECT_EQ(ClientData::MyUser()->GFInfo->GF_Dic[101], 40);
  EXPECT_EQ(refreshed, 1);
  // A set greeting without its edit popup open changes no text.
  const std::optional<std::string> before = Greeting().HeartMessage02();
  Run("QmRequest._Greeting_SetMessage", QmRequestGreeting::_Greeting_SetMessage(1, 2, "Welcome!"));
  const auto sent = Bodies("dovrel_game://v1/user/setGreeting");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "greetingType"), 1);
  EXPECT_EQ(Int64(sent[0], "index"), 2);
  EXPECT_EQ(Greeting().HeartMessage02(), before);
}

// The edit popup sends the line it edits counted from 1; the answer changes that line and no other.
TEST_F(GreetingRequestsTest, ASetGreetingChangesTheLineItWasSentForWhileItsPopupIsOpen) {
  // The presenter is told that the edit popup is open, the condition under which a set greeting's
  // answer changes the text.
  auto popup = std::make_shared<ShownWindowsPresenter>(std::set<eQmWindowType>{eQmWindowType::Profile_Message});
  UiPresenterSeam().Install(popup);
  ReplyFile("homelife_replies.json");
  constexpr int32_t kHeart = CDProfileGreeting::FSGETHEART;
  for (int32_t line = 1; line <= 3; ++line) {
    SCOPED_TRACE(line);
    // All three lines are reset on each pass, so a reply written to a wrong line shows up as a
    // missing "old" text.
    for (int32_t i = 0; i < 3; ++i) Greeting().SetGreetingMessage(kHeart, "old " + std::to_string(i), i);
    Run("QmRequest._Greeting_SetMessage", QmRequestGreeting::_Greeting_SetMessage(kHeart, line, "new"));
    for (int32_t i = 0; i < 3; ++i)
      EXPECT_EQ(Greeting().GetGreetingMessage(kHeart, i), i == line - 1 ? "new" : "old " + std::to_string(i)) << i;
  }
  EXPECT_EQ(popup->closed, std::vector<eQmWindowType>(3, eQmWindowType::Profile_Message)) << "the popup closes each time";
}
