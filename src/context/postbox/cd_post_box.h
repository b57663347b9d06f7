#pragma once
// The post box as the rest of the client sees it: counts, the new-mail and empty flags, and the
// mailbox object in the home that follows them. Live mails are the platform mailbox's messages;
// they reach this context only through these flags and counts.

#include <cstdint>
#include <functional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

// What the post box asks of the home field: its mailbox object and the balloon over it.
class QmPostBoxNeighbours {
 public:
  // The home has a placed-object registry and a current field with a mailbox object on screen.
  static std::function<bool()> HasMailboxObject;
  static std::function<void()> RemoveNewMailBalloon;
  static std::function<void()> ShowNewMailBalloon;
  // Plays a state animation of the mailbox object.
  static std::function<void(const std::string&)> PlayMailboxAnimation;
  static std::function<bool()> IsTutorialRunning;
  static void Reset();
};

class CDPostBox : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPostBox);
  static constexpr const char* kClosedAnimation = "so_state01_stand01";
  static constexpr const char* kFullAnimation = "so_state02_stand01";

  QM_BINDABLE(PropertyInt, int32_t, PostCurCount)
  QM_BINDABLE(PropertyInt, int32_t, PostMaxCount)
  QM_BINDABLE(PropertyBool, bool, IsNewPost)
  QM_BINDABLE(PropertyBool, bool, IsEmpyt)

  void SetNewPostState(bool isNew);
  void SetPostBoxStateClose(bool isEmpty);
  void NewPostState(bool isNew);
  void PostBoxObjectState(bool isEmpty);
  void RefreshPostBoxObject();
  // The post box window opens with its list counted.
  void OnWindowOpened(int32_t mailCount);
};
