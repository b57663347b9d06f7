#pragma once
// QmNetOrvikMsg_Post: the platform's two message boxes ("adminMailBox", "systemMailBox") as the
// player's post box. At the start of play it sets the post box's new-post and empty flags; for
// the post-box window it loads every page of both boxes, marks messages read and deletes them.
// Every waited platform call has a 10-second result window; a later answer is ignored.
//
// The post box and its window live above the network core: they install QmPostBoxServices.
// The window hears that loading ended for each box, on its last page and on a failure or
// time-out too, and a delete reports whether the server removed the messages, so the window
// drops them from its list only then.

#include <functional>
#include <string>
#include <vector>

#include "platform/ov_message.h"
#include "runtime/base/date_time.h"
#include "runtime/engine/routine.h"

struct QmPostBoxServices {
  // The player's post box (none: the flags are neither read nor set).
  std::function<bool()> IsNewPost;
  std::function<bool()> IsEmpty;
  std::function<void(bool isNew)> SetNewPostState;
  std::function<void(bool isEmpty)> SetPostBoxStateClose;
  // The post-box window, when it is open.
  std::function<void(const std::vector<OVMessage>& messages)> AddMessage;
  // Loading of the box ended: `complete` false when a page failed or came too late.
  std::function<void(const std::string& messageBoxId, bool complete)> LoadMessageComplate;
};

class QmNetOrvikMsg_Post {
 public:
  static constexpr const char* AdminMessageBoxId = "adminMailBox";
  static constexpr const char* SystemMessageBoxId = "systemMailBox";
  static constexpr float WaitTime = 10.0f;
  static constexpr int32_t loadCount = 100;

  static void SetServices(QmPostBoxServices services);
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
};
