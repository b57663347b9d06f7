#pragma once
// The open-condition tooltip asked for from below the windows (a locked recipe or offer in a
// list): the conditions not met and the UI world position of what is locked, stored whole; the
// tooltip window is made by type when it is missing and OnAsked tells it (it listens for its
// whole life), and it shows the open-condition kind beside that place.

#include <memory>
#include <utility>

#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"

class CDUIOpenConditionRoot;

struct QmOpenConditionAsk {
  rt::Vector3 uiWorldPos{};
  std::shared_ptr<CDUIOpenConditionRoot> conditions;
};

class CDOpenConditionAsk {
 public:
  static CDOpenConditionAsk* Get();

  void Ask(rt::Vector3 uiWorldPos, std::shared_ptr<CDUIOpenConditionRoot> conditions) {
    ask_.Raise({uiWorldPos, std::move(conditions)});
  }
  rt::Vector3 UIWorldPos() const { return ask_.Last() ? ask_.Last()->uiWorldPos : rt::Vector3{}; }
  std::shared_ptr<CDUIOpenConditionRoot> Conditions() const {
    return ask_.Last() ? ask_.Last()->conditions : nullptr;
  }
  rt::Sink<void(const QmOpenConditionAsk&)> OnAsked() { return ask_.OnAsked(); }

 private:
  QmWindowAsk<QmOpenConditionAsk> ask_{eQmWindowType::Tooltip_open_Condition};
};
