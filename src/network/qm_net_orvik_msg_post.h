#pragma once
// QmNetOrvikMsg_Post: the platform's two message boxes ("adminMailBox", "systemMailBox") as the
// player's post box. At the start of play it sets the post box's new-post and empty flags; for
// the post-box window it loads every page of both boxes, marks messages read and deletes them.
// Every waited platform call has a 10-second result window; a later answer is ignored.
//
// The post box lives above the network core: it fills PostBoxStateSeam; its window listens to the
// pages (OnPageLoaded) while it shows. The window hears that loading ended for each box
// (OnBoxLoaded), on its last page and on a failure or time-out too, and a delete reports whether
// the server removed the messages, so the window drops them from its list only then.

#include <functional>
#include <string>
#include <vector>

#include "platform/ov_message.h"
#include "runtime/base/date_time.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"

// The player's post box model: its new-post and empty flags.
class IQmPostBoxState {
 public:
  virtual ~IQmPostBoxState() = default;
  virtual bool IsNewPost() = 0;
  virtual bool IsEmpty() = 0;
  virtual void SetNewPostState(bool isNew) = 0;
  virtual void SetPostBoxStateClose(bool isEmpty) = 0;
};
// Without an install the flags are neither read nor set.
rt::Seam<IQmPostBoxState>& PostBoxStateSeam();

class QmNetOrvikMsg_Post {
 public:
  static constexpr const char* AdminMessageBoxId = "adminMailBox";
  static constexpr const char* SystemMessageBoxId = "systemMailBox";
  static constexpr float WaitTime = 10.0f;
  static constexpr int32_t loadCount = 100;

  static void ResetForTests();

  // The start-of-play check of both boxes (side by side).
  // The two checks' routines (nothing needs to wait for them).
  static std::vector<rt::RoutineHandle> LoadUnreadMessage();
  // Both boxes into the post-box window, the first page of each under the PostLoadMessages key.
  static rt::RoutineHandle LoadMessages();
  // Marks the messages read; the caller runs the routine itself.
  static rt::Routine ReadMessages(std::vector<OVMessage> messages);
  // Deletes the messages under the PostDelete key; `done` hears whether the server removed them.
  static rt::RoutineHandle PostDelete(std::vector<OVMessage> messages,
                                      std::function<void(bool removed)> done = {});
  static void LoadUnreadMessageCount(const std::string& messageBoxId);

  static bool IsTimeOut(rt::DateTime loadTime);

  // The boxes' loading as it goes, told to whoever listens (the post box while it shows): each
  // page of messages, then the end of a box (`complete` false when a page failed or came too
  // late). Unheard pages are dropped.
  static void PageLoaded(const std::vector<OVMessage>& messages) { PageSignal().Raise(messages); }
  static rt::Sink<void(const std::vector<OVMessage>&)> OnPageLoaded() { return PageSignal().GetSink(); }
  static void BoxLoaded(const std::string& messageBoxId, bool complete) { BoxSignal().Raise(messageBoxId, complete); }
  static rt::Sink<void(const std::string&, bool)> OnBoxLoaded() { return BoxSignal().GetSink(); }

 private:
  static rt::Signal<void(const std::vector<OVMessage>&)>& PageSignal();
  static rt::Signal<void(const std::string&, bool)>& BoxSignal();
};
