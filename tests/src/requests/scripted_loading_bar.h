#pragma once
// The loading window's bar as a request's timed wait hears it, without the window: each start is
// recorded and plays (a start without a row plays nothing); once the answer is in, the bar ends
// `framesToComplete` frames later, calling onEveryFrame on each frame it still plays. Made after
// the contexts' reset of the test's set-up.

#include <functional>
#include <string>
#include <vector>

#include "context/crafting/cd_crafting_result.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"
#include "requests/qm_request.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

struct ScriptedLoadingBar {
  std::vector<std::string> calls;
  int framesToComplete = 3;
  std::function<void()> onEveryFrame;

  rt::ScopedConnection zone = Bar()->OnZoneOpenStarted().Connect([this](const Quenmar::GameData::DBC_ZoneList* row) {
    Start(row ? "Loading " + std::to_string(row->ZoneId()) : "Loading none", row != nullptr);
  });
  rt::ScopedConnection room = Bar()->OnRoomUpgradeStarted().Connect([this](const Quenmar::GameData::DBC_FieldList* row) {
    Start(row ? "Upgrade loading " + std::to_string(row->FieldId()) : "Upgrade loading none", row != nullptr);
  });
  rt::ScopedConnection answer = Bar()->OnAnswerIn().Connect([this] {
    calls.push_back("ProcessEnd");
    if (Bar()->IsPlaying()) QmRequest::DirectHost()->StartRoutine(PlayToTheEnd());
  });

 private:
  static CDCraftingLoading* Bar() { return CDCraftingLoading::Get(); }
  void Start(std::string call, bool plays) {
    calls.push_back(std::move(call));
    Bar()->SetPlaying(plays);
  }
  rt::Routine PlayToTheEnd() {
    for (int left = framesToComplete; left > 0; --left) {
      if (onEveryFrame) onEveryFrame();
      co_await rt::NextFrame{};
    }
    Bar()->SetPlaying(false);
  }
};

// A headless presenter that records the UI modes begun (the result windows' shows).
struct ModeRecordingPresenter : QmHeadlessUiPresenter {
  std::vector<eQmUIMode> begun;
  bool UIModeBegin(eQmUIMode mode, int32_t) override {
    begun.push_back(mode);
    return true;
  }
};

// The bar's calls, then the result window's mode ("Result") and any other mode begun.
inline std::vector<std::string> TimedLoadingCalls(const ScriptedLoadingBar& bar, const ModeRecordingPresenter& ui) {
  std::vector<std::string> calls = bar.calls;
  for (eQmUIMode mode : ui.begun) calls.push_back(mode == eQmUIMode::ZoneOpen_Result ? "Result" : "Mode");
  return calls;
}
