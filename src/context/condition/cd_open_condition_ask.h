#pragma once
// The open-condition tooltip asked for from below the windows (a locked recipe or offer in a
// list): the conditions not met and the UI world position of what is locked, stored whole; the
// tooltip window is made by type when it is missing and OnAsked tells it (it listens for its
// whole life), and it shows the open-condition kind beside that place.

#include <memory>

#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"

class CDUIOpenConditionRoot;

class CDOpenConditionAsk {
 public:
  static CDOpenConditionAsk* Get();

  void Ask(rt::Vector3 uiWorldPos, std::shared_ptr<CDUIOpenConditionRoot> conditions);
  rt::Vector3 UIWorldPos() const { return uiWorldPos_; }
  const std::shared_ptr<CDUIOpenConditionRoot>& Conditions() const { return conditions_; }
  rt::Sink<void()> OnAsked() { return m_Asked.GetSink(); }

 private:
  rt::Vector3 uiWorldPos_{};
  std::shared_ptr<CDUIOpenConditionRoot> conditions_;
  rt::Signal<void()> m_Asked;
};
