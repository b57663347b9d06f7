#pragma once
// The offline mode's tutorial progress: the home-screen flag, the last save point and the
// tutorials, rewards and save points done. The tutorial context copies it field by field.

#include <cstdint>
#include <vector>

#include "offline/qm_db_version.h"

struct QmDBTutorial : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBTutorial);
  bool isTutorialComplete_MainRoom = false;
  int32_t Saved_SavePointId = 0;
  std::vector<int32_t> Complete_TutorialBaseList;
  std::vector<int32_t> RewardedDic;  // reward ids given (a list despite its name)
  std::vector<int32_t> Complete_SavePointList;
};
