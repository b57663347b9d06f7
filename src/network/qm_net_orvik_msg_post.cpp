/*
 * Runs the platform's message calls as routines on one lasting engine object and passes their
 * answers on. A waited call shares a small state with its callback: the callback marks the answer,
 * while the routine polls for that mark or for the end of the result window. The start-of-play
 * check turns the answers into the post box's flags, and the window's loading walks each box page
 * by page and raises the page and box signals. A delete reports its outcome to its own callback.
 */
#include "network/qm_net_orvik_msg_post.h"

#include <memory>
#include <utility>

#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "network/qm_time_system.h"
#include "platform/ov_core.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "assets/qm_reset_stage.h"

namespace {

// Has no behaviour of its own; it gives the static functions a component on which the engine can
// run their routines.
class QmPostHost : public rt::Component {};

struct PostStatics {
  rt::Ref<QmPostHost> host;
};

PostStatics& S() {
  static PostStatics statics;
  return statics;
}

// Makes the host on first use, and again whenever the reference no longer leads to a live
// component. DontDestroyOnLoad keeps it, and the routines running on it, through scene changes.
QmPostHost* Host() {
  if (!S().host) {
    rt::GameObject* object = rt::GameObject::Create("QmNetOrvikMsg_Post");
    rt::Object::DontDestroyOnLoad(object);
    S().host = rt::Ref<QmPostHost>(object->AddComponent<QmPostHost>());
  }
  return S().host.Get();
}

// The state a waited call shares with its callback.
struct WaitedCall {
  // Stamped when the state is made, just before the platform call, so the window also counts the
  // time spent inside that call.
  rt::DateTime LoadTime = QmTimeSystem::UtcNow();
  bool IsReturn = false;
};

// Looks every 0.1 s for the answer or the end of the window, then gives one more frame. It does
// not say which of the two ended it: the caller reads IsReturn. The state is held by shared
// pointer because a callback may still write to it after the routine has gone.
rt::Routine WaitFor(std::shared_ptr<WaitedCall> call) {
  while (!call->IsReturn && !QmNetOrvikMsg_Post::IsTimeOut(call->LoadTime)) {
    rt::WaitForSeconds step{0.1f};
    co_await step;
  }
  rt::NextFrame frame;
  co_await frame;
}

// The default behind the seam: both flags read false and writes are dropped, so the routines run
// the same without a post box installed.
class NoPostBoxState final : public IQmPostBoxState {
 public:
  bool IsNewPost() override { return false; }
  bool IsEmpty() override { return false; }
  void SetNewPostState(bool) override {}
  void SetPostBoxStateClose(bool) override {}
};

bool IsNewPost() { return PostBoxStateSeam()->IsNewPost(); }
bool IsEmpty() { return PostBoxStateSeam()->IsEmpty(); }
void SetNewPost(bool value) { PostBoxStateSeam()->SetNewPostState(value); }
void SetEmpty(bool value) { PostBoxStateSeam()->SetPostBoxStateClose(value); }
void LoadEnded(const std::string& box, bool complete) { QmNetOrvikMsg_Post::BoxLoaded(box, complete); }

// Can only raise the new-post flag. A count of zero, a failure or a late answer leaves it as it
// was, so one box never clears what the other found.
rt::Routine UnreadMessageCount(std::string box) {
  auto call = std::make_shared<WaitedCall>();
  OVMessage::LoadUnreadMessageCount(OVCore::instance(), box,
                                    [call](const OVResultWith<int32_t>& result) {
                                      call->IsReturn = true;
                                      if (QmNetOrvikMsg_Post::IsTimeOut(call->LoadTime)) return;
                                      if (result.isSuccess() && result.content().value_or(0) > 0)
                                        SetNewPost(true);
                                    });
  rt::Routine wait = WaitFor(call);
  co_await wait;
}

// Loads one page in either of two modes. With `onlyMessageCheck` it just clears the empty flag if
// the page holds a message; otherwise it raises the page and goes on to the next one. Read and
// unread messages are both asked for.
rt::Routine LoadPage(int64_t pageKey, std::string box, bool onlyMessageCheck) {
  auto call = std::make_shared<WaitedCall>();
  OVMessage::LoadMessages(
      OVCore::instance(), box,
      static_cast<int>(OVMessage::OVMessageState::Unread) |
          static_cast<int>(OVMessage::OVMessageState::Read),
      pageKey, QmNetOrvikMsg_Post::loadCount,
      [call, box, onlyMessageCheck](const OVResultWith<OVMessage::OVMessageResponse>& result) {
        call->IsReturn = true;
        const bool late = QmNetOrvikMsg_Post::IsTimeOut(call->LoadTime);
        // Tested in this order so that the content is only looked at for an answer that is in
        // time, successful and filled.
        const bool ok = !late && result.isSuccess() && result.content().has_value();
        if (onlyMessageCheck) {
          if (ok && !result.content()->messages.empty()) SetEmpty(false);
          return;
        }
        if (!ok) {
          // The window stops waiting for this box.
          LoadEnded(box, false);
          return;
        }
        const OVMessage::OVMessageResponse& page = *result.content();
        QmNetOrvikMsg_Post::PageLoaded(page.messages);
        if (page.nextPageKey != OVMessage::PageKeyEnd) {
          // The next page runs as a routine of its own with a fresh result window. The routine
          // that loaded this page does not wait for it, so whoever awaits the first page goes on
          // before the box is complete.
          Host()->StartRoutine(LoadPage(page.nextPageKey, box, false));
        } else {
          LoadEnded(box, true);
        }
      });
  rt::Routine wait = WaitFor(call);
  co_await wait;
  // No answer in time: the late one is ignored, so the window hears of it now.
  if (!call->IsReturn && !onlyMessageCheck) LoadEnded(box, false);
}

// Both boxes run this side by side and share the flags: if the other box has already raised
// new-post, the count is skipped. The check of the first page runs in either case.
rt::Routine PostUnreadMessage(std::string box) {
  if (!IsNewPost()) {
    rt::Routine count = UnreadMessageCount(box);
    co_await count;
  } else {
    rt::NextFrame frame;
    co_await frame;
  }
  if (!IsEmpty()) {
    rt::NextFrame frame;
    co_await frame;
  }
  rt::Routine check = LoadPage(OVMessage::PageKeyInit, box, true);
  co_await check;
}

// The hold lives in this routine's frame, so it spans both waits. The system box starts only after
// the admin box's first page has answered or timed out.
rt::Routine PostLoadMessages() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::PostLoadMessages);
  {
    rt::Routine admin = LoadPage(OVMessage::PageKeyInit, QmNetOrvikMsg_Post::AdminMessageBoxId, false);
    co_await admin;
  }
  {
    rt::Routine system =
        LoadPage(OVMessage::PageKeyInit, QmNetOrvikMsg_Post::SystemMessageBoxId, false);
    co_await system;
  }
}

rt::Routine Delete(std::vector<OVMessage> messages, std::function<void(bool)> done) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::PostDelete);
  auto call = std::make_shared<WaitedCall>();
  // Shared with the callback, which may run after this routine has ended.
  auto removed = std::make_shared<bool>(false);
  auto failure = std::make_shared<std::string>();
  OVMessage::DeleteMessages(OVCore::instance(), &messages,
                            [call, removed, failure](const OVResult& result) {
                              call->IsReturn = true;
                              // A late answer changes nothing: `removed` stays false and `failure`
                              // stays empty, so the player gets the general text and `done` hears
                              // false.
                              if (QmNetOrvikMsg_Post::IsTimeOut(call->LoadTime)) return;
                              *removed = result.isSuccess();
                              if (!*removed) *failure = result.description().value_or("");
                            });
  {
    rt::Routine wait = WaitFor(call);
    co_await wait;
  }
  // Lowered before the notice and before `done`, so neither runs under the packet wait.
  hold.Release();
  if (!*removed) {
    // The messages stay in the box: tell the player instead of dropping them from the list.
    QmUtil::Fabric_Log("QmNetOrvikMsg_Post.PostDelete failed");
    QmUiServices::Notice(failure->empty() ? std::string("The messages could not be deleted.")
                                          : *failure);
  }
  if (done) done(*removed);
}

}  // namespace

rt::Seam<IQmPostBoxState>& PostBoxStateSeam() {
  static rt::Seam<IQmPostBoxState> seam("IQmPostBoxState", "",
                                        [] { return std::shared_ptr<IQmPostBoxState>(std::make_shared<NoPostBoxState>()); });
  return seam;
}
RT_SEAM_AT_START(PostBoxStateSeam);

rt::Signal<void(const std::vector<OVMessage>&)>& QmNetOrvikMsg_Post::PageSignal() {
  static rt::Signal<void(const std::vector<OVMessage>&)> signal;
  return signal;
}

rt::Signal<void(const std::string&, bool)>& QmNetOrvikMsg_Post::BoxSignal() {
  static rt::Signal<void(const std::string&, bool)> signal;
  return signal;
}

// Destroys the host's game object while the reference still leads to it, then drops the reference;
// the next Host() call makes a new one.
void QmNetOrvikMsg_Post::ResetForTests() {
  if (QmPostHost* host = S().host.Get()) rt::Object::DestroyImmediate(host->GetGameObject());
  S().host = {};
}
RT_GLOBAL_RESET(kQmResetStageNetwork, "QmNetOrvikMsg_Post::ResetForTests", &QmNetOrvikMsg_Post::ResetForTests)

bool QmNetOrvikMsg_Post::IsTimeOut(rt::DateTime loadTime) {
  // Strictly greater: an answer after exactly 10.0 s is still in time, one after 10.1 s is late.
  return static_cast<float>((QmTimeSystem::UtcNow() - loadTime).TotalSeconds()) > WaitTime;
}

std::vector<rt::RoutineHandle> QmNetOrvikMsg_Post::LoadUnreadMessage() {
  // Both flags start from "nothing found" before the routines run, because the checks only ever
  // raise new-post and clear empty. Resetting them later would wipe out a finding.
  SetNewPost(false);
  SetEmpty(true);
  return {Host()->StartRoutine(PostUnreadMessage(AdminMessageBoxId)),
          Host()->StartRoutine(PostUnreadMessage(SystemMessageBoxId))};
}

rt::RoutineHandle QmNetOrvikMsg_Post::LoadMessages() { return Host()->StartRoutine(PostLoadMessages()); }

// Ends after one frame without waiting for the server. The new-post flag, which both boxes share,
// is cleared when a success comes back, however long that takes.
rt::Routine QmNetOrvikMsg_Post::ReadMessages(std::vector<OVMessage> messages) {
  OVMessage::MarkAsReadMessages(OVCore::instance(), &messages, [](const OVResult& result) {
    if (result.isSuccess()) SetNewPost(false);
  });
  rt::NextFrame frame;
  co_await frame;
}

rt::RoutineHandle QmNetOrvikMsg_Post::PostDelete(std::vector<OVMessage> messages,
                                                 std::function<void(bool removed)> done) {
  return Host()->StartRoutine(Delete(std::move(messages), std::move(done)));
}

// Sends and forgets: there is no result window here, so even a slow answer can raise the flag.
void QmNetOrvikMsg_Post::LoadUnreadMessageCount(const std::string& messageBoxId) {
  OVMessage::LoadUnreadMessageCount(OVCore::instance(), messageBoxId,
                                    [](const OVResultWith<int32_t>& result) {
                                      if (result.isSuccess() && result.content().value_or(0) > 0)
                                        SetNewPost(true);
                                    });
}
