/*
 * Checks QmUtil's friend rules (waiting periods for invites and wake-ups, blocking, visit order)
 * and its image address helpers. The friend calls get their facts through FriendRulesSeam, where
 * the fixture installs a staged rules object whose callbacks read the fixture's own fields, so a
 * test moves time or adds records by changing a field between two calls. The image tests instead
 * set QmImageUrlSettings and the transport policy, which are static state and outlive a single
 * test. The last test runs without the fixture, on the rules that answer when none are installed.
 */
#include <gtest/gtest.h>

#include "foundation/util/qm_util_friends.h"
#include "../../foundation_fixture.h"
#include "platform/ov_configuration.h"

namespace {

// The rules' answers as a test stages them.
struct StagedFriendRules final : IQmFriendRules {
  std::function<bool()> isLiveKind = [] { return false; };
  // This callback, etcData, userID and saveInviteInfo start empty, and calling an empty
  // std::function throws std::bad_function_call, so whoever stages the rules fills them first.
  std::function<rt::DateTime()> packetRecvServerTime;
  int waitDays = 7;
  std::function<std::optional<std::string>(int, const std::string&)> etcData;
  // User id to friend id to invite time in Unix milliseconds. InviteInfos() hands it out by
  // reference, so what QmUtil records or drops shows up here directly.
  InviteMap invites;
  std::function<std::string()> userID;
  std::function<void()> saveInviteInfo;
  // Borrowed, not owned. InviteRecordExpired() pushes through it with no null check, so it must
  // point at a living list before a live invitation can expire.
  std::vector<std::string>* RemoveFriendIds = nullptr;
  std::function<bool(const std::string&)> isBlocked = [](const std::string&) { return false; };
  std::function<bool(const std::string&)> isBlocker = [](const std::string&) { return false; };

  bool IsLiveKind() override { return isLiveKind(); }
  rt::DateTime PacketRecvServerTime() override { return packetRecvServerTime(); }
  int TOLLO_INVITE_WAIT_TIME_DAY() override { return waitDays; }
  std::optional<std::string> EtcData(int kind, const std::string& uuid) override { return etcData(kind, uuid); }
  InviteMap& InviteInfos() override { return invites; }
  std::string UserID() override { return userID(); }
  void SaveInviteInfo() override { saveInviteInfo(); }
  void InviteRecordExpired(const std::string& uuid) override { RemoveFriendIds->push_back(uuid); }
  bool IsBlocked(const std::string& id) override { return isBlocked(id); }
  bool IsBlocker(const std::string& id) override { return isBlocker(id); }
};

class FriendsTest : public FoundationTest {
 protected:
  FriendsTest() {
    FriendRulesSeam().Install(rules_);
    QmImageUrlSettings::Reset();
    n().packetRecvServerTime = [this] { return serverTime_; };
    n().etcData = [this](int kind, const std::string& uuid) -> std::optional<std::string> {
      auto it = etc_.find({kind, uuid});
      if (it == etc_.end()) return std::nullopt;
      return it->second;
    };
    n().userID = [] { return std::string("me"); };
    n().saveInviteInfo = [this] { ++saves_; };
    n().RemoveFriendIds = &removed_;
  }
  ~FriendsTest() override {
    // The callbacks hold a pointer to this fixture, so the rules leave the seam before its fields
    // are destroyed.
    FriendRulesSeam().Reset();
    QmImageUrlSettings::Reset();
  }
  // Tests restage the rules through this after the install; the seam was given the same shared
  // object, so a change takes effect at the next call.
  StagedFriendRules& n() { return *rules_; }
  std::shared_ptr<StagedFriendRules> rules_ = std::make_shared<StagedFriendRules>();
  static rt::DateTime At(int day, int hour) {
    return rt::DateTime(2024, 1, day, hour, 0, 0, rt::DateTimeKind::Utc);
  }
  rt::DateTime serverTime_ = At(1, 10);
  std::map<std::pair<int, std::string>, std::string> etc_;
  std::vector<std::string> removed_;
  int saves_ = 0;
};

// A record expires only when more than waitDays have passed: written on 1 January 10:00, it still
// blocks on 8 January 10:00 and frees the friend one second later. Only then is
// InviteRecordExpired() called, which is what removed_ shows.
TEST_F(FriendsTest, LiveInvitationsWaitOutThePeriodStrictly) {
  n().isLiveKind = [] { return true; };
  etc_[{QmUtil::kEtcFriendInvite, "f1"}] = QmUtil::InviteTimeText(At(1, 10));
  serverTime_ = At(8, 10);  // exactly seven days later: not yet
  EXPECT_FALSE(QmUtil::IsPossibleInviteFriend("f1"));
  EXPECT_TRUE(removed_.empty());
  serverTime_ = At(8, 10).AddSeconds(1);
  EXPECT_TRUE(QmUtil::IsPossibleInviteFriend("f1"));
  EXPECT_EQ(removed_, std::vector<std::string>{"f1"});
  EXPECT_TRUE(QmUtil::IsPossibleInviteFriend("never-invited"));
  // Wake-up uses its own records in every kind.
  n().isLiveKind = [] { return false; };
  // Written at 09:00 on the 8th, with the server at 10:00:01 that day, the wake-up is about an
  // hour old and still waiting.
  etc_[{QmUtil::kEtcFriendWakeUp, "f2"}] = QmUtil::InviteTimeText(At(8, 9));
  EXPECT_FALSE(QmUtil::IsPossibleWakeUpFriend("f2"));
}

TEST_F(FriendsTest, AnUnreadableInviteTimeCountsAsNoEarlierInvite) {
  n().isLiveKind = [] { return true; };
  etc_[{QmUtil::kEtcFriendInvite, "f1"}] = "not a time";
  EXPECT_TRUE(QmUtil::IsPossibleInviteFriend("f1"));
  const auto lines = TakeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, rt::LogType::Warning);
}

// With the flag set, the stamp is back-dated: on 10 January 10:00 it becomes 4 January 10:00,
// leaving one of the seven days to wait. The check on 11 January at 11:00 is therefore an hour
// past the period. A second add returns false and does not save again.
TEST_F(FriendsTest, LocalInvitationsAreRecordedOnceAndExpire) {
  serverTime_ = At(10, 10);
  EXPECT_TRUE(QmUtil::AddLocalInviteInfo("f1", true));
  EXPECT_FALSE(QmUtil::AddLocalInviteInfo("f1", false));
  EXPECT_EQ(saves_, 1);
  const int64_t ms = n().invites["me"]["f1"];
  EXPECT_EQ(rt::DateTime::FromUnixTimeMilliseconds(ms), At(4, 10));  // six days before
  EXPECT_FALSE(QmUtil::IsPossibleInviteFriend("f1"));
  serverTime_ = At(11, 11);  // one day and an hour later
  EXPECT_TRUE(QmUtil::IsPossibleInviteFriend("f1"));
  EXPECT_FALSE(n().invites["me"].count("f1"));  // dropped, not saved here
  EXPECT_EQ(saves_, 1);
}

TEST_F(FriendsTest, BlockingAndVisitOrder) {
  // isBlocked keeps its default of false, so a block in one direction is enough to count.
  n().isBlocker = [](const std::string& id) { return id == "b"; };
  EXPECT_TRUE(QmUtil::IsBlockOrBlocker("b"));
  EXPECT_FALSE(QmUtil::IsBlockOrBlocker("c"));
  // The sort takes the caller's own row type and reads its visitTime. Latest visits come first: 9,
  // 5, 1.
  struct Row {
    int64_t visitTime;
  };
  std::vector<Row> rows{{5}, {9}, {1}};
  QmUtil::SortUserVisitHistory(rows);
  EXPECT_EQ(rows[0].visitTime, 9);
  EXPECT_EQ(rows[2].visitTime, 1);
}

// The flag asks for a relative name to be completed with the image domain; an absolute address and
// an empty name come back unchanged.
TEST_F(FriendsTest, ProfileAndThumbnailAddresses) {
  QmImageUrlSettings::SetImageDomain("https://img.test/");
  EXPECT_EQ(QmUtil::GetProfileImageUrl(QmUtil::GetThumbnailUrl("profile/123.png"), true),
            "https://img.test/profile/123_thumb.png");
  EXPECT_EQ(QmUtil::GetProfileImageUrl("https://other.test/a.png", true), "https://other.test/a.png");
  EXPECT_EQ(QmUtil::GetProfileImageUrl("profile/1.png", false), "profile/1.png");
  EXPECT_EQ(QmUtil::GetProfileImageUrl("", true), "");
  // The suffix goes before the extension of the path's last segment. Dots in a host, a folder or a
  // query do not count, so a name without an extension stays as it is.
  const std::pair<const char*, const char*> thumbs[] = {
      {"a.png/b.png", "a.png/b_thumb.png"},  // only the final extension
      {"https://img.v1.test/p/x.jpg?v=1.2", "https://img.v1.test/p/x_thumb.jpg?v=1.2"},
      {"https://img.test", "https://img.test"},
      {"dir.v2/noext", "dir.v2/noext"},
  };
  for (const auto& [in, out] : thumbs) EXPECT_EQ(QmUtil::GetThumbnailUrl(in), out) << in;
}

// A refusal is an empty string. Hosts match whole and without regard to case, and an accepted
// absolute address keeps its own spelling and port. A relative name is completed with the domain,
// unless it holds a backslash, a leading slash, an empty segment or a parent step.
TEST_F(FriendsTest, TheImageGateTakesHttpsOnAllowedHostsAndPlainRelativeNames) {
  QmImageUrlSettings::SetAllowedHosts({"img.test", "CDN.test"});
  QmImageUrlSettings::SetImageDomain("https://img.test/");
  const std::pair<const char*, const char*> cases[] = {
      {"https://img.test/p/1.png", "https://img.test/p/1.png"},
      {"https://cdn.TEST:443/p/1.png", "https://cdn.TEST:443/p/1.png"},
      {"profile/1.png", "https://img.test/profile/1.png"},
      {"http://img.test/p/1.png", ""},           // plain http
      {"https://evil.test/p/1.png", ""},         // host not allowed
      {"https://img.test@evil.test/p.png", ""},  // user part hiding the host
      {"https://img.test.evil.test/p.png", ""},
      {"file:///etc/passwd", ""},
      {"../secret.png", ""},
      {"a//b.png", ""},
      {"a\\b.png", ""},
      {"/abs.png", ""},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(QmUtil::GateImageUrl(in), out) << in;
  QmImageUrlSettings::SetImageDomain("");  // local mode: a relative name has no server to come from
  EXPECT_EQ(QmUtil::GateImageUrl("profile/1.png"), "");
}

// The host checked is the host fetched: an authority the engine's rule and libcurl could read
// apart (a backslash, a user part, an escape, brackets) is refused, and plain http passes only
// under the platform's loopback exception.
TEST_F(FriendsTest, TheImageGateRefusesAuthoritiesTheDownloaderCouldReadOtherwise) {
  // The loopback host is on the list, so the plain http row is refused for its transport, not its
  // host.
  QmImageUrlSettings::SetAllowedHosts({"img.test", "127.0.0.1"});
  const char* refused[] = {
      "https://img.test\\@other.test/x.png",  // libcurl reads other.test
      "https://img.test\\other.test/x.png",
      "https://other.test\\@img.test/x.png",
      "https://user@img.test/x.png",
      "https://img.test%40other.test/x.png",
      "https://img%2etest/x.png",
      "https://[img.test]/x.png",
      "https://img.test:/x.png",
      "http://127.0.0.1:8080/x.png",  // plain transport not allowed
  };
  for (const char* url : refused) EXPECT_EQ(QmUtil::GateImageUrl(url), "") << url;
  EXPECT_EQ(QmUtil::GateImageUrl("https://img.test/x.png?a=b@c"), "https://img.test/x.png?a=b@c");
  OVTransportPolicy::SetAllowPlainTransport(true);
  EXPECT_EQ(QmUtil::GateImageUrl("http://127.0.0.1:8080/x.png"), "http://127.0.0.1:8080/x.png");
  EXPECT_EQ(QmUtil::GateImageUrl("http://img.test/x.png"), "");  // plain, not loopback
  OVTransportPolicy::SetAllowPlainTransport(false);
}

// The gate keeps its verdicts, but a verdict follows the settings it rests on: the allowed hosts,
// the image domain and, for plain http, the transport rule.
TEST_F(FriendsTest, TheImageGatesVerdictFollowsEveryChangeOfItsSettings) {
  QmImageUrlSettings::SetAllowedHosts({"img.test", "127.0.0.1"});
  QmImageUrlSettings::SetImageDomain("https://img.test/");
  const std::string absolute = "https://img.test/p/1.png";
  // Asked before the settings change, so that a verdict exists which could go stale.
  EXPECT_EQ(QmUtil::GateImageUrl(absolute), absolute);
  EXPECT_TRUE(QmUtil::PassesImageGate(absolute));
  EXPECT_EQ(QmUtil::GateImageUrl("p/2.png"), "https://img.test/p/2.png");
  QmImageUrlSettings::SetAllowedHosts({"cdn.test"});
  EXPECT_EQ(QmUtil::GateImageUrl(absolute), "") << "the host is no longer allowed";
  EXPECT_FALSE(QmUtil::PassesImageGate(absolute));
  // Completing the name is not enough: the domain's own host must be allowed too.
  EXPECT_EQ(QmUtil::GateImageUrl("p/2.png"), "");
  QmImageUrlSettings::SetImageDomain("https://cdn.test/");
  EXPECT_EQ(QmUtil::GateImageUrl("p/2.png"), "https://cdn.test/p/2.png") << "completed with the new domain";
  QmImageUrlSettings::SetAllowedHosts({"img.test"});
  EXPECT_TRUE(QmUtil::PassesImageGate(absolute)) << "allowed again";

  QmImageUrlSettings::SetAllowedHosts({"127.0.0.1"});
  const std::string plain = "http://127.0.0.1:8080/x.png";
  EXPECT_FALSE(QmUtil::PassesImageGate(plain));
  OVTransportPolicy::SetAllowPlainTransport(true);
  EXPECT_TRUE(QmUtil::PassesImageGate(plain));
  EXPECT_EQ(QmUtil::GateImageUrl(plain), plain);
  OVTransportPolicy::SetAllowPlainTransport(false);
  EXPECT_FALSE(QmUtil::PassesImageGate(plain)) << "plain http follows the transport rule";
  QmImageUrlSettings::Reset();
  // An empty list allows no host, rather than lifting the check.
  QmImageUrlSettings::SetAllowedHosts({});
  EXPECT_EQ(QmUtil::GateImageUrl(absolute), "");
}

// Without an install the rules are the local mode's over an in-memory store: an invitation
// waits out its period and nobody is blocked.
TEST(FriendRulesFallbackTest, TheLocalModeKeepsInvitationsInMemoryAndBlocksNobody) {
  // A plain TEST has no fixture to clear the seam, so the test resets it before and after itself.
  FriendRulesSeam().Reset();
  EXPECT_TRUE(QmUtil::IsPossibleInviteFriend("f1"));
  EXPECT_TRUE(QmUtil::AddLocalInviteInfo("f1", false));
  EXPECT_FALSE(QmUtil::AddLocalInviteInfo("f1", false)) << "already recorded";
  EXPECT_FALSE(QmUtil::IsPossibleInviteFriend("f1")) << "within the waiting period";
  EXPECT_FALSE(QmUtil::IsBlockOrBlocker("anyone"));
  FriendRulesSeam().Reset();
}

}  // namespace
