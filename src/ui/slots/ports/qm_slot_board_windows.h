#pragma once
// What the request board, mission, achievement and login bonus rows ask of their windows, and
// the two board requests no routine answers yet. Until the windows install themselves a tap
// opens nothing; until the requests land nothing is queued.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDRequestItem;
struct RewardActionInfo;

class IQmSlotBoardWindows {
 public:
  virtual ~IQmSlotBoardWindows() = default;
  // The request info window for an NPC request, or for the player's own request.
  virtual void SetRequestInfoByNpc(const std::shared_ptr<CDRequestItem>& request) = 0;
  virtual void SetRequestInfoByUser(const std::shared_ptr<CDRequestItem>& request) = 0;
  // The own request's item picker, and the register window for a picked item.
  virtual void ShowRequestSelectWindow() = 0;
  virtual void ShowRequestReadyWindow(const Quenmar::GameData::DBC_ItemData* item) = 0;
  // The achievement window records the worn title and asks the server to wear it (0: none).
  virtual void SetUseAchieveTitle(int32_t achievementId) = 0;
  // The daily mission window: a mission's shortcut, and claiming its reward with the fly-outs.
  virtual void OnClickShortCut(int32_t missionId, float progress, float target) = 0;
  // The achievement window completes an achievement (its reply pays the reward).
  virtual void SetAchieveComplete(int32_t achievementId) = 0;
  virtual void OnClickStepRewardComplete(const std::vector<RewardActionInfo>& rewards, int32_t missionId,
                                         int64_t missionTime) = 0;
};

class QmSlotNoBoardWindows : public IQmSlotBoardWindows {
 public:
  void SetRequestInfoByNpc(const std::shared_ptr<CDRequestItem>&) override {}
  void SetRequestInfoByUser(const std::shared_ptr<CDRequestItem>&) override {}
  void ShowRequestSelectWindow() override {}
  void ShowRequestReadyWindow(const Quenmar::GameData::DBC_ItemData*) override {}
  void SetUseAchieveTitle(int32_t) override {}
  void OnClickShortCut(int32_t, float, float) override {}
  void SetAchieveComplete(int32_t) override {}
  void OnClickStepRewardComplete(const std::vector<RewardActionInfo>&, int32_t, int64_t) override {}
};

rt::Seam<IQmSlotBoardWindows>& SlotBoardWindowsSeam();

// The routine that resets one request (an NPC request by id; another player's with the cash
// flag); its reply updates the wallet and the board.
using QmSlotResetRequest = std::function<rt::Routine(std::shared_ptr<CDRequestItem> request, bool useCash)>;
rt::Seam<QmSlotResetRequest>& SlotResetRequestSeam();
// The routine that fetches a friend request's requester and opens the request info window.
using QmSlotProfileRequestInfo = std::function<rt::Routine(std::shared_ptr<CDRequestItem> request)>;
rt::Seam<QmSlotProfileRequestInfo>& SlotProfileRequestInfoSeam();
