#pragma once
// The start-of-play group ("PlayingStartGroup"): the daily screens shown one after another once
// the player sees the home (offers, login bonuses, cash promotions, the temporary-pet tooltip
// and perfume notice, the welcome event, the review request, pop-up promotions), ending with
// the status Playing. Apart from the status manager, whose asset-loader headers and the window
// framework's do not mix.

#include <memory>
#include <vector>

#include "runtime/engine/routine.h"

class QmTask_Base;

class QmFlowStartOfPlay {
 public:
  // The group's steps in order; `waitMainTutorial` is the status manager's wait for the home.
  static std::vector<std::shared_ptr<QmTask_Base>> Steps(rt::Routine waitMainTutorial);
  // The UI mode stack starts with the home's mode.
  static void BeginRoomMode();
  static bool IsRoomMode();
  // The main-room tutorial still has to run: it is not complete and there is a tutorial
  // manager to run it (without one the screens would wait for ever).
  static bool IsMainRoomTutorialPending();
  // The play start's progress requests: the achievement map while the player's map has fewer
  // than 10 entries, else the collection book; then the daily missions check their level, and
  // the store's unfinished purchases go to the server again.
  static void RequestProgressData();
  static rt::Routine InitTempPetTooltip();
  static rt::Routine InitPerfumeNotice();
};
