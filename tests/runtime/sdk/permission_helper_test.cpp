/*
 * Checks the round trip of a permission call: it is recorded, its answer is queued, and a later
 * frame sends that answer as JSON text to a game object found by name. Receiver collects the
 * messages and ReadAnswer turns them back into fields. The tests step the harness to choose the
 * frame in which an answer may arrive. Calls, responder and queue are static, so they are reset
 * around a test. The current activity, also static, is checked at the end.
 */
#include "runtime/sdk/permission_helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "engine_log_capture.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"

namespace {

using rt::sdk::Activity;
using rt::sdk::PermissionCall;
using rt::sdk::PermissionHelper;
using rt::sdk::PermissionMethod;
using testing::ElementsAre;

class Receiver : public rt::Component {
 public:
  std::vector<std::string> messages;
  // Other message names are reported as not handled. The cast matches the exact type, so a text
  // sent as const char* would give null and be stored as the marker, which makes the later
  // comparison fail visibly.
  bool OnMessage(std::string_view name, const std::any& arg) override {
    if (name != "onReceiveMessage") return false;
    const std::string* text = std::any_cast<std::string>(&arg);
    messages.push_back(text ? *text : "<not a std::string>");
    return true;
  }
};

// Asks from inside a frame, as game code does.
class Asker : public rt::Component {
 public:
  // Zero means nothing to ask; a test sets another value to trigger one request.
  int64_t id = 0;
  void Update() override {
    if (id == 0) return;
    PermissionHelper::RequestPermissions(Activity{1}, R"(["android.permission.CAMERA"])", id);
    // Cleared after the call so that later frames do not ask again.
    id = 0;
  }
};

// The defaults differ from a granted answer, so a field left unread is not taken for success.
struct Answer {
  int64_t txNo = -1;
  bool result = false;
  std::vector<std::string> permissions;
};

// The message is an array of three one-key objects in a fixed order: transaction number, result,
// permissions. It uses EXPECT because the ASSERT macros need a function returning void; a missing
// element makes at throw instead.
Answer ReadAnswer(const std::string& text) {
  nlohmann::json json = nlohmann::json::parse(text);
  EXPECT_TRUE(json.is_array());
  EXPECT_EQ(json.size(), 3u);
  Answer answer;
  // Read as 64 bits, since one test sends 5000000000, which does not fit in 32.
  answer.txNo = json.at(0).at("txNo").get<int64_t>();
  answer.result = json.at(1).at("result").get<bool>();
  answer.permissions = json.at(2).at("permissions").get<std::vector<std::string>>();
  return answer;
}

class PermissionHelperTest : public ::testing::Test {
 protected:
  PermissionHelperTest() {
    PermissionHelper::Reset();
    // Has to equal the name of the game object created next, because the answer is delivered by
    // that name.
    PermissionHelper::SetReceiverName("PermissionHost");
    receiver_ = rt::GameObject::Create("PermissionHost")->AddComponent<Receiver>();
  }
  ~PermissionHelperTest() override { PermissionHelper::Reset(); }

  testing_support::EngineHarness harness_;
  Receiver* receiver_ = nullptr;
};

TEST_F(PermissionHelperTest, GrantsEveryPermissionOnALaterFrameToTheHostObject) {
  harness_.Step();
  PermissionHelper::CheckPermissions(Activity{1}, R"(["a.CAMERA","a.RECORD_AUDIO"])", 7);
  // The call itself delivers nothing; the answer waits in the queue until a frame runs.
  EXPECT_TRUE(receiver_->messages.empty());
  EXPECT_EQ(PermissionHelper::PendingAnswerCount(), 1u);

  harness_.Step();
  ASSERT_EQ(receiver_->messages.size(), 1u);
  Answer answer = ReadAnswer(receiver_->messages[0]);
  EXPECT_EQ(answer.txNo, 7);
  EXPECT_TRUE(answer.result);
  EXPECT_THAT(answer.permissions, ElementsAre("a.CAMERA", "a.RECORD_AUDIO"));
  // Compares the raw text as well, which fixes the key order and the lack of spaces that parsing
  // would hide.
  EXPECT_EQ(receiver_->messages[0],
            R"([{"txNo":7},{"result":true},{"permissions":["a.CAMERA","a.RECORD_AUDIO"]}])");

  harness_.Step(3);
  EXPECT_EQ(receiver_->messages.size(), 1u);  // answered once
  EXPECT_EQ(PermissionHelper::PendingAnswerCount(), 0u);
}

TEST_F(PermissionHelperTest, CallMadeDuringAFrameIsAnsweredOnTheNextOne) {
  Asker* asker = rt::GameObject::Create("asker")->AddComponent<Asker>();
  // The id is still 0 here, so this frame's Update asks nothing.
  harness_.Step();  // Start
  asker->id = 3;
  harness_.Step();  // the call, from Update
  EXPECT_EQ(PermissionHelper::Calls().size(), 1u);
  // The frame that made the call has ended without a message, so code that asks in Update can
  // finish its frame before being answered.
  EXPECT_TRUE(receiver_->messages.empty());
  harness_.Step();
  ASSERT_EQ(receiver_->messages.size(), 1u);
  EXPECT_EQ(ReadAnswer(receiver_->messages[0]).txNo, 3);
}

TEST_F(PermissionHelperTest, CallFromAnEarlierFrameStartHookWaitsForTheNextFrame) {
  int64_t nextId = 0;
  rt::ScopedConnection asker = harness_.Engine().AddFrameHook(rt::FramePhase::FrameStart, [&] {
    // Asks once at the start of each frame, so the id equals the frame number.
    PermissionHelper::CheckPermissions(Activity{1}, R"(["p"])", ++nextId);
  });
  std::vector<int64_t> answered;
  for (int frame = 1; frame <= 4; ++frame) {
    harness_.Step();
    // The receiver keeps the messages of earlier frames, so the list is rebuilt from all of them
    // each time.
    answered.clear();
    for (const std::string& text : receiver_->messages) answered.push_back(ReadAnswer(text).txNo);
    std::vector<int64_t> expected;
    // Frame 1 asks 1 and hears nothing, frame 2 asks 2 and hears 1, and by frame 4 the answers are
    // 1, 2 and 3. An answer sent in the frame of its own call would add the frame's own number.
    for (int64_t id = 1; id < frame; ++id) expected.push_back(id);
    EXPECT_EQ(answered, expected) << "frame " << frame;
  }
}

TEST_F(PermissionHelperTest, EveryCallIsRecordedAndAnsweredInCallOrder) {
  PermissionHelper::CheckPermissions(Activity{1}, R"(["p.one"])", 1);
  PermissionHelper::RequestPermissions(Activity{9}, R"(["p.two","p.three"])", 2);
  // Three edge cases in one call: no activity, an empty but valid list, and an id beyond 32 bits.
  PermissionHelper::CheckPermissions(Activity{}, "[]", 5000000000);

  std::vector<PermissionCall> calls = PermissionHelper::Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].method, PermissionMethod::Check);
  EXPECT_EQ(calls[1].method, PermissionMethod::Request);
  EXPECT_EQ(calls[2].method, PermissionMethod::Check);
  EXPECT_EQ(calls[1].activity, Activity{9});
  EXPECT_TRUE(calls[2].activity.IsNone());
  EXPECT_THAT(calls[0].permissions, ElementsAre("p.one"));
  EXPECT_THAT(calls[1].permissions, ElementsAre("p.two", "p.three"));
  EXPECT_TRUE(calls[2].permissions.empty());
  EXPECT_EQ(calls[1].jsonText, R"(["p.two","p.three"])");
  EXPECT_EQ(calls[2].id, 5000000000);
  // No frame has run yet, so the answer is decided when the call is made and just its delivery
  // waits.
  for (const PermissionCall& call : calls) EXPECT_EQ(call.answer, true);

  harness_.Step();
  ASSERT_EQ(receiver_->messages.size(), 3u);
  EXPECT_EQ(ReadAnswer(receiver_->messages[0]).txNo, 1);
  EXPECT_EQ(ReadAnswer(receiver_->messages[1]).txNo, 2);
  EXPECT_EQ(ReadAnswer(receiver_->messages[2]).txNo, 5000000000);
  EXPECT_TRUE(ReadAnswer(receiver_->messages[2]).permissions.empty());
}

TEST_F(PermissionHelperTest, ResponderDecidesAndMayLeaveACallUnanswered) {
  std::vector<int64_t> asked;
  PermissionHelper::SetResponder([&asked](const PermissionCall& call) -> std::optional<bool> {
    asked.push_back(call.id);
    // No value means that no answer is sent at all, which differs from a refusal.
    if (call.id == 3) return std::nullopt;
    // Grants call 1; call 2 is refused for being a request and call 4 for its name. Call 3 has
    // already returned without an answer.
    return call.method == PermissionMethod::Check &&
           call.permissions == std::vector<std::string>{"ok"};
  });
  PermissionHelper::CheckPermissions(Activity{1}, R"(["ok"])", 1);
  PermissionHelper::RequestPermissions(Activity{1}, R"(["ok"])", 2);
  PermissionHelper::CheckPermissions(Activity{1}, R"(["ok"])", 3);
  PermissionHelper::CheckPermissions(Activity{1}, R"(["no"])", 4);
  // The responder has run during the calls themselves, before the engine steps.
  EXPECT_THAT(asked, ElementsAre(1, 2, 3, 4));

  harness_.Step(2);
  // Four calls give three messages: the unanswered one leaves no gap, so call 4 is at index 2.
  ASSERT_EQ(receiver_->messages.size(), 3u);
  EXPECT_TRUE(ReadAnswer(receiver_->messages[0]).result);
  EXPECT_FALSE(ReadAnswer(receiver_->messages[1]).result);
  EXPECT_EQ(ReadAnswer(receiver_->messages[2]).txNo, 4);
  EXPECT_FALSE(ReadAnswer(receiver_->messages[2]).result);
  std::vector<PermissionCall> calls = PermissionHelper::Calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].answer, true);
  EXPECT_EQ(calls[1].answer, false);
  EXPECT_EQ(calls[2].answer, std::nullopt);

  PermissionHelper::Reset();  // the responder goes too: granted again
  // The name no was refused before the reset and is granted now. The receiver name is not set
  // again, yet the answer still reaches the same object.
  PermissionHelper::CheckPermissions(Activity{1}, R"(["no"])", 5);
  harness_.Step();
  ASSERT_EQ(receiver_->messages.size(), 4u);
  EXPECT_TRUE(ReadAnswer(receiver_->messages[3]).result);
}

TEST_F(PermissionHelperTest, TextThatIsNotAListOfNamesIsAnsweredFalse) {
  testing_support::EngineLogCapture log;
  // Broken JSON, an object instead of a list, a list with a number in it, and empty text. One bad
  // element spoils the whole list: a is not reported either.
  const char* texts[] = {"not json", R"({"a":1})", R"(["a",2])", ""};
  int64_t id = 0;
  for (const char* text : texts) PermissionHelper::RequestPermissions(Activity{1}, text, ++id);
  harness_.Step();
  ASSERT_EQ(receiver_->messages.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    Answer answer = ReadAnswer(receiver_->messages[i]);
    // Bad text still gets an answer with its own id, so the asking code is not left waiting.
    EXPECT_EQ(answer.txNo, int64_t(i + 1));
    EXPECT_FALSE(answer.result) << texts[i];
    EXPECT_TRUE(answer.permissions.empty());
  }
  EXPECT_EQ(log.Count(rt::LogType::Error), 4);
}

TEST_F(PermissionHelperTest, WithoutTheHostObjectTheAnswerIsLostAndLogged) {
  testing_support::EngineLogCapture log;
  // Renaming the object breaks the lookup by name while the component stays alive to show that
  // nothing arrived.
  receiver_->GetGameObject()->SetName("renamed");
  PermissionHelper::CheckPermissions(Activity{1}, R"(["p"])", 11);
  harness_.Step(2);
  EXPECT_TRUE(receiver_->messages.empty());
  std::vector<std::string> errors = log.Texts(rt::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The log has to name both the lost call and the object that was looked for.
  EXPECT_THAT(errors[0], testing::HasSubstr("11"));
  EXPECT_THAT(errors[0], testing::HasSubstr("PermissionHost"));
  // The lost answer is dropped and not kept for another try.
  EXPECT_EQ(PermissionHelper::PendingAnswerCount(), 0u);
}

TEST_F(PermissionHelperTest, HostFoundWhenTheAnswerIsSentNotWhenAsked) {
  // The name is wrong when the call is made and right again before the frame, so delivery works
  // only if the lookup happens at sending time.
  receiver_->GetGameObject()->SetName("later");
  PermissionHelper::CheckPermissions(Activity{1}, R"(["p"])", 12);
  receiver_->GetGameObject()->SetName("PermissionHost");
  harness_.Step();
  ASSERT_EQ(receiver_->messages.size(), 1u);
  EXPECT_EQ(ReadAnswer(receiver_->messages[0]).txNo, 12);
}

TEST_F(PermissionHelperTest, WithoutAReceiverNameTheAnswerIsLostAndLogged) {
  testing_support::EngineLogCapture log;
  // An empty name is reported differently from a name that matches no object.
  PermissionHelper::SetReceiverName("");
  PermissionHelper::CheckPermissions(Activity{1}, R"(["p"])", 13);
  harness_.Step(2);
  EXPECT_TRUE(receiver_->messages.empty());
  std::vector<std::string> errors = log.Texts(rt::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("no receiver is set"));
}

TEST_F(PermissionHelperTest, ResetDropsAnswersNotYetSent) {
  PermissionHelper::CheckPermissions(Activity{1}, R"(["p"])", 1);
  PermissionHelper::Reset();
  EXPECT_TRUE(PermissionHelper::Calls().empty());
  // Two frames give a surviving answer every chance to arrive.
  harness_.Step(2);
  EXPECT_TRUE(receiver_->messages.empty());
}

// Uses no fixture and therefore no harness. Without frames there is nothing to send an answer, so
// none is decided or queued, but the call is still recorded.
TEST(PermissionHelperNoEngineTest, CallWithoutAnEngineIsRecordedUnansweredAndLogged) {
  PermissionHelper::Reset();
  testing_support::EngineLogCapture log;
  PermissionHelper::CheckPermissions(Activity{1}, R"(["p"])", 1);
  std::vector<PermissionCall> calls = PermissionHelper::Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].answer, std::nullopt);
  EXPECT_EQ(PermissionHelper::PendingAnswerCount(), 0u);
  EXPECT_EQ(log.Count(rt::LogType::Error), 1);
  PermissionHelper::Reset();
}

}  // namespace

namespace {

TEST(CurrentActivityTest, MainActivityUntilSetAndAgainAfterReset) {
  using rt::sdk::CurrentActivity;
  CurrentActivity::Reset();
  EXPECT_EQ(CurrentActivity::Get(), Activity{CurrentActivity::kMainActivity});
  EXPECT_FALSE(CurrentActivity::Get().IsNone());
  // An activity of none is a value that can be set: Get returns it and does not fall back to the
  // main one.
  CurrentActivity::Set(Activity{});
  EXPECT_TRUE(CurrentActivity::Get().IsNone());
  CurrentActivity::Set(Activity{42});
  EXPECT_EQ(CurrentActivity::Get(), Activity{42});
  CurrentActivity::Reset();
  EXPECT_EQ(CurrentActivity::Get().handle, 1u);
}

}  // namespace
