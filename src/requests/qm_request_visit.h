#pragma once
// Visits to another player's or an NPC's home: the entry that first leaves a shared space, the
// visit routine under key 46 and its reply, which hands the visited home to the field's loading
// chain. A visit that began by leaving the plaza or the lounge and loads no home takes the
// player home instead of leaving them in no field. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

class CDField;
struct VisitToOtherHomeRes;

// The field's side of a visit until the field world is in: the loading chain of the visited home
// behind the main loading window (friend-home mode, top bar, field steps, summoned NPCs, pets,
// the optional guest-book write), and the way home.
class IQmVisitLoading {
 public:
  virtual ~IQmVisitLoading() = default;
  virtual void LoadVisitedHome(const VisitToOtherHomeRes& res, const std::shared_ptr<CDField>& field,
                               int32_t fieldOption, bool openGuestBook) = 0;
  virtual void GoHome() = 0;
};
rt::Seam<IQmVisitLoading>& VisitLoadingSeam();

// The shared space's side of leaving it towards a visit (its managers).
class IQmSpaceLeave {
 public:
  virtual ~IQmSpaceLeave() = default;
  virtual bool IsChatServerConnecting(int32_t fieldType) const = 0;
  // The manager leaves its channel, leaves locally, then runs the visit itself.
  virtual void ChannelLeaveTowardsVisit(int32_t fieldType, const std::string& visitUserId) = 0;
  virtual void LeaveLocally(int32_t fieldType) = 0;
};
rt::Seam<IQmSpaceLeave>& SpaceLeaveSeam();

class QmRequestVisit {
 public:
  static constexpr int32_t kFriend_Cannot_Visit = 7107;
  static constexpr int32_t kPlayerHomeOption = 3307;
  static constexpr int32_t kNpcHomeOption = 11499;
  static constexpr int32_t kSummary_visitFriendHome = 8;
  static constexpr int32_t kSummary_visitAnotherFriendHome = 13;

  static void UserVisit(const std::string& VisitUserID, bool openGuestBook);
  // From a visited home back to the own one through the loading screen; the bar hears it first.
  static void GoMyRoom();
  // Queues the visit: allowSameName false, childAmount 10000 for the loading steps it adds.
  static bool QueueUserVisit(const std::string& VisitUserID, bool openGuestBook);
  // leftSharedSpace: the caller already left the plaza or the lounge; a visit that then loads
  // nothing takes the player home.
  static rt::Routine _User_Visit(std::string VisitUserID, bool openGuestBook, bool leftSharedSpace = false);
  // Pages of visitors: the player's own for the profile popup, another player's for theirs, the
  // player's own for the visited home's top bar (always TODAY_VISITOR_LOADING_COUNT of them).
  static rt::Routine _GetMyRoomVisitHistory(int32_t offset, int32_t limit);
  static rt::Routine _GetFriendRoomVisitHistory(std::string playerId, int32_t offset, int32_t limit);
  static rt::Routine _GetVisitHistoryReq(int32_t offest);

  // The daily reset's per-day visit bookkeeping: today's taken hearts and eaten foods go.
  static void ClearVisitBookkeeping();

  // True when the reply loads the visited home.
  static eCommonResponse Res_UserVisit_Orvik(Ref_CmdResult cmdResult, VisitToOtherHomeRes& res, bool* loaded);
};
