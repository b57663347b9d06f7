#pragma once
// The offline mode's tutorial progress: the home-screen flag, the last save point and the
// tutorials, rewards and save points done. The tutorial context copies it field by field.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "offline/qm_db_version.h"

struct QmDBTutorial : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBTutorial);
  bool isTutorialComplete_MainRoom = false;
  int32_t Saved_SavePointId = 0;
  std::vector<int32_t> Complete_TutorialBaseList;
  std::vector<int32_t> RewardedDic;  // reward ids given (a list despite its name)
  std::vector<int32_t> Complete_SavePointList;

  // Clears the progress; the save points reached stay.
  void Init() {
    isTutorialComplete_MainRoom = false;
    Saved_SavePointId = 0;
    Complete_TutorialBaseList.clear();
    RewardedDic.clear();
  }
  bool CheckRewardComplete(int32_t rewardId) const { return Has(RewardedDic, rewardId); }
  bool AddRewardComplete(int32_t rewardId) { return AddOnce(RewardedDic, rewardId); }
  bool CheckTutorialBaseComplete(int32_t baseId) const { return Has(Complete_TutorialBaseList, baseId); }
  bool AddTutorialBaseComplete(int32_t baseId) { return AddOnce(Complete_TutorialBaseList, baseId); }
  // A copy with lists of its own, so a command's dropped copy never changes the stored user.
  std::shared_ptr<QmDBTutorial> Clone() const { return std::make_shared<QmDBTutorial>(*this); }

 private:
  static bool Has(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  }
  static bool AddOnce(std::vector<int32_t>& list, int32_t id) {
    if (!Has(list, id)) list.push_back(id);
    return true;
  }
};
