// The chat channel requests over the wire: what they send, where their replies go, and the
// channel failure codes of both shared spaces.

#include <functional>
#include <utility>

#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "platform/ov_json.h"
#include "../social_requests_fixture.h"

// Runs the chat channel routines against scripted replies and checks both ends of the exchange:
// the bodies that went out and what the recording spaces were told. A test sets its replies first,
// then runs a routine to its end or queues it and pumps until a condition holds, and reads the
// recorder last. The recorder's lists grow until a test clears them, so several checks count on
// entries left by an earlier step. The function here records a visit instead of loading it, adding
// one entry to three lists so that they stay in step, with -1 for a null field.
void RecordingVisitLoading::LoadVisitedHome(const VisitToOtherHomeRes&, const std::shared_ptr<CDField>& field,
                                            int32_t option, bool openGuestBook) {
  options.push_back(option);
  fieldIds.push_back(field ? field->Field_ID : -1);
  guestBook.push_back(openGuestBook);
}

namespace {
constexpr const char* kJoin = "dovrel_chat2://v1/chat/channel/join";
constexpr const char* kAction = "dovrel_chat2://v1/chat/send/action";
}  // namespace

using ChatRequestsTest = SocialRequestsTest;

TEST_F(ChatRequestsTest, AJoinHoldsItsKeySendsThePlayersPropertiesAndLoadsTheSpace) {
  ClientData::MyUser()->Profile->SetTitle(std::string("Gardener"));
  // Started by hand and not through RunBeside, because the lock has to be looked at between the
  // start and the reply.
  rt::RoutineHandle join = QmRequest::DirectHost()->StartRoutine(
      QmRequestChat::_ChannelJoinReq_New(0, 10, 12, FieldType::Square));
  // No frame is pumped since the start, so the key must already be up when StartRoutine returns.
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_ChannelJoinReq));
  ASSERT_TRUE(Pump([&] { return !join.IsRunning(); }));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_ChannelJoinReq));
  ASSERT_EQ(spaces_->channels.size(), 1u);
  // The request was given no 7, so this channel id has to come from the reply.
  EXPECT_EQ(spaces_->channels[0], std::make_pair(FieldType::Square, int64_t{7}));

  auto sent = Bodies(kJoin);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(sent[0], "nickname"), "Mira");
  EXPECT_EQ(Int64(sent[0], "locationX"), 10);
  // One property, under the player's own id: the JSON text of the plaza's player record.
  const OVValue* properties = sent[0]->Find("properties");
  ASSERT_TRUE(properties && properties->AsDictionary());
  const OVValue* own = properties->AsDictionary()->Find(kOwnId);
  ASSERT_TRUE(own && own->AsString());
  // The player's record travels as text inside the JSON, so it needs a second parse before its
  // fields can be read.
  OVDictionaryPtr record = OVJson::JsonToDictionary(*own->AsString());
  ASSERT_TRUE(record);
  EXPECT_EQ(Text(record, "title"), "Gardener");
  const OVValue* pet = record->Find("petInfo");
  ASSERT_TRUE(pet && pet->AsDictionary());
  // The pet entry is sent even with no pet equipped; the flag inside it tells the difference.
  EXPECT_FALSE(Flag(pet->AsDictionary(), "isEquip"));
}

// The channel codes, in both spaces: each is taken by the space's own failure response and loads
// nothing.
TEST_F(ChatRequestsTest, TheChannelCodesAreTakenByTheSpaceTheJoinWasFor) {
  // Needed for the report that is looked up after the loop.
  QmUtil::InitCrashlytics = true;
  int stands = 0;
  // The hook holds a reference to the local counter, so it must not be called once this test body
  // has returned.
  OwnCharacterStandSeam().Install(QmOwnCharacterStand([&] { ++stands; }));
  struct Case {
    int code;
    FieldType space;
    size_t joinsAgain;
    int stands;
    bool fullBox;
  };
  // Code and space decide together what happens. For example 600000 asks for another join in the
  // same space, 600001 in the plaza makes the character stand up, 600002 shows the full box in
  // both spaces, and 600003 in the lounge does none of these.
  const Case cases[] = {
      {600000, FieldType::Square, 1, 0, false},      {600000, FieldType::Association, 1, 0, false},
      {600001, FieldType::Square, 0, 1, false},      {600002, FieldType::Association, 0, 0, true},
      {600002, FieldType::Square, 0, 0, true},       {600003, FieldType::Association, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " in space " << static_cast<int>(c.space));
    // One recorder serves all the cases, so what the case before left must go before this one is
    // judged.
    spaces_->joinsAgain.clear();
    spaces_->channels.clear();
    stands = 0;
    QmUtil::lastSendTime = rt::DateTime();  // the reports' own spacing lets this one through
    // The boxes are not cleared between cases. The count taken here is the base, and a full space
    // must add exactly one to it.
    const size_t boxes = MessageIds().size();
    // The raw string stops right after the result key so that the code can be put in; the three
    // closing braces end the reply, the replies and the script.
    Replies(R"({"replies": {"dovrel_chat2://v1/chat/channel/join": {"result": )" + std::to_string(c.code) + "}}}");
    ASSERT_TRUE(RunBeside(QmRequestChat::_ChannelJoinReq_New(3, 1, 1, c.space)));
    EXPECT_TRUE(spaces_->channels.empty()) << "no space loads";
    EXPECT_EQ(spaces_->joinsAgain.size(), c.joinsAgain);
    if (c.joinsAgain) {
      EXPECT_EQ(spaces_->joinsAgain[0], c.space);
    }
    EXPECT_EQ(stands, c.stands);
    const auto ids = MessageIds();
    EXPECT_EQ(ids.size(), boxes + (c.fullBox ? 1 : 0)) << "no default error box";
    if (c.fullBox) {
      EXPECT_EQ(ids.back(), QmRequestChat::kSuqare01_Not_Enter_UserFull);
    }
  }
  // The reports of all the cases are searched together, and one match on both name and reason is
  // enough.
  bool reported = false;
  for (const auto& report : QmCrashLog::Reports())
    reported |= report.name == "Ref_CmdResult.NOT_JOINED_PLAYER" && report.reason == "QmRequest.GetGuildFailCommonResponse";
  EXPECT_TRUE(reported);
}

// The replies with nothing to apply, by their handlers: taken on success; a failure goes to the
// failure response of the space the request was made for (a channel code is taken there, any
// other code goes on to the default handling) and is taken outside the shared spaces.
TEST_F(ChatRequestsTest, TheActionMessageAndPlayerRepliesTakeSuccessAndHandFailuresToTheirSpace) {
  using Handler = std::function<eCommonResponse(Ref_CmdResult, FieldType)>;
  const std::pair<const char*, Handler> handlers[] = {
      {"OnRes_SendActionRes_New", [](Ref_CmdResult c, FieldType f) {
         SendAction2Res res;
         return QmRequestChat::OnRes_SendActionRes_New(c, res, f);
       }},
      {"OnRes_SendMessageRes_New", [](Ref_CmdResult c, FieldType f) {
         SendMessage2Res res;
         return QmRequestChat::OnRes_SendMessageRes_New(c, res, f);
       }},
      {"OnRes_ModifyPlayer2Res", [](Ref_CmdResult c, FieldType f) {
         ModifyPlayer2Res res;
         return QmRequestChat::OnRes_ModifyPlayer2Res(c, res, f);
       }},
  };
  struct Case {
    Ref_CmdResult code;
    FieldType space;
    eCommonResponse expected;
  };
  // INVALID_PARAM stands here for three spaces to show that the space matters as well as the code:
  // it goes on to the next handling in the plaza and the lounge, but is passed through in Dovrel.
  const Case cases[] = {
      {Ref_CmdResult::SUCCESS, FieldType::Square, eCommonResponse::PassThrough},
      {Ref_CmdResult::ALREADY_CHECK_OUT_OBJECT, FieldType::Square, eCommonResponse::PassThrough},
      {Ref_CmdResult::ALREADY_CHECK_OUT_OBJECT, FieldType::Association, eCommonResponse::PassThrough},
      {Ref_CmdResult::INVALID_PARAM, FieldType::Square, eCommonResponse::NextExecute},
      {Ref_CmdResult::INVALID_PARAM, FieldType::Association, eCommonResponse::NextExecute},
      {Ref_CmdResult::INVALID_PARAM, FieldType::Dovrel, eCommonResponse::PassThrough},
  };
  for (const auto& [name, handler] : handlers)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << name << " " << static_cast<int>(c.code) << " in space "
                                      << static_cast<int>(c.space));
      EXPECT_EQ(handler(c.code, c.space), c.expected);
    }
}

TEST_F(ChatRequestsTest, ARejoinInTheLoungeAnsweredNotJoinedJoinsTheLoungeAgain) {
  Replies(R"({"replies": {"dovrel_chat2://v1/chat/channel/rejoin": {"result": 600000}}})");
  ASSERT_TRUE(RunBeside(QmRequestChat::_ChannelReJoinReq_New(7, 1, 1, FieldType::Association)));
  ASSERT_EQ(spaces_->joinsAgain.size(), 1u);
  EXPECT_EQ(spaces_->joinsAgain[0], FieldType::Association);
  // A rejoin that succeeds hands the channel over as a join.
  Replies(R"({"replies": {"dovrel_chat2://v1/chat/channel/rejoin": {"data": {"channelId": 9}}}})");
  // This reply has data and no result, which counts as a success. The single channel expected
  // below also proves that the failed rejoin before it loaded nothing.
  ASSERT_TRUE(RunBeside(QmRequestChat::_ChannelReJoinReq_New(9, 1, 1, FieldType::Association)));
  ASSERT_EQ(spaces_->channels.size(), 1u);
  EXPECT_EQ(spaces_->channels[0], std::make_pair(FieldType::Association, int64_t{9}));
}

// A lounge history reply that arrives after a plaza request went out still reaches the lounge.
TEST_F(ChatRequestsTest, AReplyGoesToTheSpaceItsRequestWasMadeFor) {
  // The hold keeps this reply at the server until ReleaseHeld, which lets the plaza request
  // overtake it. Its list has one message, the count expected at the end.
  Replies(R"({"replies": {"dovrel_chat2://v1/chat/get/messages": {"hold": true, "data": {"messges": [{"type": 3, "jsonCsm": "{}"}]}}}})");
  ASSERT_TRUE(QmRequestChat::QueueGetMessages(7, 1, 10, FieldType::Association));
  // The history request must be on the wire before the plaza request starts, or the two would not
  // cross in the intended order.
  ASSERT_TRUE(Pump([&] { return Bodies("dovrel_chat2://v1/chat/get/messages").size() == 1; }));
  // Started on the direct host, since the queue is still busy with the held request.
  rt::RoutineHandle status = QmRequest::DirectHost()->StartRoutine(QmRequestChat::_GetChatStatusReq(FieldType::Square));
  // The shared state now names the plaza while the lounge's reply is still out. A reply routed by
  // this state would land in the wrong space.
  EXPECT_EQ(SocialRequestState().m_FieldType, FieldType::Square);
  // Released as soon as the plaza request is out: waiting for its reply as well would let the
  // held request run into its watchdog on a slow machine.
  ASSERT_TRUE(Pump([&] { return server_.HeldCount() == 1; }));
  EXPECT_TRUE(spaces_->messages.empty()) << "the history reply is still held";
  server_.ReleaseHeld();
  // The two replies may finish in either order, so both are waited for before anything is
  // compared.
  ASSERT_TRUE(Pump([&] { return !spaces_->messages.empty() && !status.IsRunning(); }));
  ASSERT_EQ(spaces_->messages.size(), 1u);
  EXPECT_EQ(spaces_->messages[0], std::make_pair(FieldType::Association, size_t{1}));
  ASSERT_EQ(spaces_->live.size(), 1u);
  EXPECT_EQ(spaces_->live[0], std::make_pair(FieldType::Square, true));
  EXPECT_EQ(spaces_->notices, std::vector<std::string>{"Welcome to the plaza"});
}

// A missing notice is not an empty one: no entry is recorded, not even an empty string, while the
// joinable flag is still handed on.
TEST_F(ChatRequestsTest, AChatStatusWithoutANoticeLeavesTheNoticeAlone) {
  Replies(R"({"replies": {"dovrel_game://v1/square/get/chatStatus": {"data": {"isJoinable": false}}}})");
  ASSERT_TRUE(RunBeside(QmRequestChat::_GetChatStatusReq(FieldType::Square)));
  EXPECT_TRUE(spaces_->notices.empty());
  ASSERT_EQ(spaces_->live.size(), 1u);
  EXPECT_FALSE(spaces_->live[0].second);
}

// Each action carries only its own fields; they pile up in the queue and go out in order.
TEST_F(ChatRequestsTest, ActionsCarryOnlyTheirOwnFieldsAndPileUpInOrder) {
  struct Case {
    SendActionType type;
    const char* name;
    const char* objectId;
    const char* emotionId;
    const char* target;
  };
  const Case cases[] = {
      {SendActionType::Move, "Move", "", "", ""},
      {SendActionType::CheckIn, "CheckIn", "bench-1", "", ""},
      {SendActionType::CheckOut, "CheckOut", "bench-1", "", ""},
      {SendActionType::Emotion, "Emotion", "", "wave", "loopback-friend-1"},
  };
  for (const Case& c : cases) {
    const bool emotion = c.type == SendActionType::Emotion;
    // Every call passes an id, a path and a target, whatever its type. The empty columns above
    // therefore prove that the sender dropped what does not belong: Move is given bench-1 and a
    // friend here and must send neither.
    ASSERT_TRUE(QmRequestChat::QueueSendAction(7, {3, 4}, c.type, emotion ? "wave" : "bench-1", "3,4|4,4",
                                               "loopback-friend-1", FieldType::Square));
  }
  ASSERT_TRUE(Pump([&] { return Bodies(kAction).size() == 4; }));
  auto sent = Bodies(kAction);
  // Comparing by index is what checks the order, as the n-th body must match the n-th queued
  // action.
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(Text(sent[i], "type"), cases[i].name);
    EXPECT_EQ(Text(sent[i], "objectId"), cases[i].objectId);
    EXPECT_EQ(Text(sent[i], "emotionId"), cases[i].emotionId);
    EXPECT_EQ(Text(sent[i], "targetPlayerId"), cases[i].target);
    const OVValue* location = sent[i]->Find("location");
    ASSERT_TRUE(location && location->AsDictionary());
    // The location and path go out with all four types, not just with Move.
    EXPECT_EQ(Text(location->AsDictionary(), "path"), "3,4|4,4");
    EXPECT_EQ(Int64(location->AsDictionary(), "locationY"), 4);
  }
}

TEST_F(ChatRequestsTest, LeavingTowardsTheNextSpaceHandsOverOnlyWhenAskedAndOnlyOnSuccess) {
  ASSERT_TRUE(QmRequestChat::QueueChannelLeave(7, true, FieldType::Square));
  ASSERT_TRUE(Pump([&] { return !spaces_->left.empty(); }));
  EXPECT_EQ(spaces_->left[0], FieldType::Square);
  // The queued leave must be finished before the next one runs, or its effects could mix with
  // those counted below.
  ASSERT_TRUE(QueueIdle());
  // Towards a visit the caller goes on by itself.
  ASSERT_TRUE(RunBeside(QmRequestChat::_ChannelLeaveReq_New(7, false, FieldType::Association)));
  // The list is not cleared in this test, so a size that stays at 1 means that no further
  // hand-over took place.
  EXPECT_EQ(spaces_->left.size(), 1u);
  // A failed leave towards home leaves the player where they are.
  Replies(R"({"replies": {"dovrel_chat2://v1/chat/channel/leave": {"result": 600003}}})");
  ASSERT_TRUE(RunBeside(QmRequestChat::_ChannelLeaveReq_New(7, true, FieldType::Association)));
  EXPECT_EQ(spaces_->left.size(), 1u);
  // A space that is neither sends nothing.
  const size_t leaves = Bodies("dovrel_chat2://v1/chat/channel/leave").size();
  ASSERT_TRUE(RunBeside(QmRequestChat::_ChannelLeaveReq_New(7, true, FieldType::Dovrel)));
  EXPECT_EQ(Bodies("dovrel_chat2://v1/chat/channel/leave").size(), leaves);
  // Turning the request down must not leave the key raised.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_ChannelLeaveReq));
}

TEST_F(ChatRequestsTest, AFailedSyncIsReportedOnlyInASharedSpace) {
  QmUtil::InitCrashlytics = true;
  Replies(R"({"replies": {"dovrel_chat2://v1/chat/player/syncLocation": {"result": 600000}}})");
  // The sync request takes no space as an argument, so the space is set through the current field.
  field_->type = FieldType::Dovrel;
  // With the spacing still running, a report could be held back and the zero below would prove
  // nothing.
  QmUtil::lastSendTime = rt::DateTime();
  ASSERT_TRUE(RunBeside(QmRequestChat::_SyncLocationReq_new(7, 1, 2)));
  auto count = [] {
    size_t n = 0;
    for (const auto& report : QmCrashLog::Reports()) n += report.name == "OnRes_SyncLocationRes_new error";
    return n;
  };
  EXPECT_EQ(count(), 0u);
  field_->type = FieldType::Square;
  // Reset again, so that the spacing cannot swallow the report expected from the plaza.
  QmUtil::lastSendTime = rt::DateTime();
  ASSERT_TRUE(RunBeside(QmRequestChat::_SyncLocationReq_new(7, 1, 2)));
  EXPECT_EQ(count(), 1u);
}
