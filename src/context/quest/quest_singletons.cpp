/*
 * Resets the six quest, tutorial and guide book window contexts in one call.
 */
#include "context/quest/quest_singletons.h"

#include "context/context_singleton.h"
#include "context/quest/cd_quest_windows.h"
#include "context/quest/cd_tutorial.h"

void ResetQuestSingletons() {
  // The player's own progress sits in a separate CDTutorial owned by CDUser, which this does not
  // touch.
  QmContextSingleton<CDTutorial>::Reset();
  QmContextSingleton<CDGuidebookMain>::Reset();
  QmContextSingleton<CDQuestMain>::Reset();
  QmContextSingleton<CDQuestRetentionMain>::Reset();
  QmContextSingleton<CDQuestStepShortcut>::Reset();
  QmContextSingleton<CDQuestCutScene>::Reset();
}
