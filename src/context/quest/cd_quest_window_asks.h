#pragma once
// How the cut scene, the step shortcut and the home quest list reach the quest window: its quest
// NPC leaves the home, it reports the watched cut-scene steps, it shows a quest (after its cut
// scene). The first two reach the quest window only when it was made; the show makes it. The
// quest window hears them for its life.

#include <cstdint>
#include <memory>

#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/signal.h"

class CDQuestInfo;

class CDQuestWindowAsks {
 public:
  static CDQuestWindowAsks& Get() {
    static CDQuestWindowAsks asks;
    return asks;
  }
  void OutQuestNpc() { outQuestNpc_.Raise(); }
  void QuestStepCheck() { questStepCheck_.Raise(); }
  rt::Sink<void()> OnOutQuestNpc() { return outQuestNpc_.GetSink(); }
  rt::Sink<void()> OnQuestStepCheck() { return questStepCheck_.GetSink(); }
  QmWindowAsk<void(const std::shared_ptr<CDQuestInfo>&)> ShowQuest{eQmWindowType::Quest_main};
  // A quest of the home quest list, by its id.
  QmWindowAsk<void(int32_t)> ShowQuestById{eQmWindowType::Quest_main};

 private:
  rt::Signal<void()> outQuestNpc_;
  rt::Signal<void()> questStepCheck_;
};
