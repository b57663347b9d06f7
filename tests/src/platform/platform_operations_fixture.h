#pragma once
// A core over the loopback session server for tests of the platform operations: signs in with
// the game-server connect, fetches the local player, and reads back what the server received.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ov_core.h"
#include "platform/ov_json.h"
#include "../platform_loopback_fixture.h"
#include "runtime/base/clock.h"

// One operation that must be refused before anything is sent.
struct RefusedCase {
  const char* name;
  bool signedIn;
  int32_t code;
  const char* description;
  // Starts the operation on the core; the callback it passes reports the result.
  std::function<void(OVCore&, std::function<void(const OVResult&)>)> start;
};

class PlatformOperationsTest : public PlatformLoopbackTest {
 protected:
  static constexpr int64_t kNow = 1700000000000;
  static constexpr const char* kPlayerId = "P1";

  PlatformOperationsTest()
      : clock_(std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(kNow))),
        scoped_(clock_) {}

  void SetUp() override {
    PlatformLoopbackTest::SetUp();
    core_ = std::make_unique<OVCore>(Services());
  }

  void TearDown() override {
    core_.reset();
    PlatformLoopbackTest::TearDown();
  }

  // The game-server connect: signed in as kPlayerId for an hour.
  void SignIn() {
    int calls = 0;
    int32_t code = 0;
    core_->ConnectGameServer(kPlayerId, "TOKEN-1", [&](const OVResult& r) {
      code = r.code();
      ++calls;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    ASSERT_EQ(code, 200);
    ASSERT_TRUE(core_->isAuthorized());
  }

  // The local player as the service sends it ("player" of the local-player reply).
  void FetchLocalPlayer(const std::string& playerJson) {
    loopback::Answer answer;
    answer.content = R"({"player":)" + playerJson + "}";
    server_.SetAnswer("profile://v2/player/getLocal", answer);
    int calls = 0;
    core_->UpdateLocalPlayer([&](const OVResult& r) {
      EXPECT_EQ(r.code(), 200);
      ++calls;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    ASSERT_NE(core_->localPlayer(), nullptr);
  }

  static loopback::Answer Content(const std::string& json) {
    loopback::Answer answer;
    answer.content = json;
    return answer;
  }
  static loopback::Answer Failure(int64_t status, const std::string& desc) {
    loopback::Answer answer;
    answer.status = status;
    answer.desc = desc;
    return answer;
  }

  size_t CountOf(const std::string& uri) const {
    size_t count = 0;
    for (const std::string& frame : server_.Frames()) count += UriOf(frame) == uri;
    return count;
  }
  // The body of the last frame sent to `uri`; null when none was.
  OVDictionaryPtr LastBody(const std::string& uri) const {
    OVDictionaryPtr body;
    for (const std::string& frame : server_.Frames()) {
      OVListPtr list = OVJson::JsonToList(frame);
      if (UriOf(frame) == uri && list->size() == 3) body = (*list)[2].AsDictionary();
    }
    return body;
  }
  // The JSON text of one body member ("<absent>" when missing), for exact comparisons.
  static std::string Member(const OVDictionaryPtr& body, const char* key) {
    OVValue value;
    if (!body || !body->TryGetValue(key, value)) return "<absent>";
    return OVJson::ObjectToJson(value).value_or("<unwritable>");
  }
  // The keys of a body, in wire order.
  static std::vector<std::string> Keys(const OVDictionaryPtr& body) {
    std::vector<std::string> keys;
    if (body)
      for (const auto& entry : *body) keys.push_back(entry.first);
    return keys;
  }

  // Runs the cases in order (those before signing in first): each reports its code and text
  // exactly once, on a later frame, and none of `uris` is ever sent.
  void ExpectRefused(const std::vector<RefusedCase>& cases, const std::vector<std::string>& uris) {
    for (const RefusedCase& c : cases) {
      SCOPED_TRACE(c.name);
      if (c.signedIn && !core_->isAuthorized()) SignIn();
      ASSERT_EQ(core_->isAuthorized(), c.signedIn) << "cases before signing in come first";
      struct Seen {
        int calls = 0;
        OVResult result;
      };
      auto seen = std::make_shared<Seen>();
      c.start(*core_, [seen](const OVResult& r) {
        seen->result = r;
        ++seen->calls;
      });
      EXPECT_EQ(seen->calls, 0) << "reported inside the call";
      ASSERT_TRUE(PumpUntil([&] { return seen->calls > 0; }));
      harness_.Step(3, 0.0);  // a second report would come on these frames
      EXPECT_EQ(seen->calls, 1);
      EXPECT_EQ(seen->result.code(), c.code);
      EXPECT_EQ(seen->result.description(), std::optional<std::string>(c.description));
    }
    for (const std::string& uri : uris) EXPECT_EQ(CountOf(uri), 0u) << uri;
  }

  std::shared_ptr<rt::ManualClock> clock_;
  rt::ScopedClock scoped_;
  std::unique_ptr<OVCore> core_;

 private:
  static std::string UriOf(const std::string& frame) {
    OVListPtr list = OVJson::JsonToList(frame);
    return list && !list->empty() && (*list)[0].AsString() ? *(*list)[0].AsString() : "?";
  }
};

