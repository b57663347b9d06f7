/*
 * Defines the seams through which the contexts reach other subsystems, each as a static object
 * inside its accessor function. The four interface seams are given a maker for a fallback object
 * with harmless answers, while the three seams that hold a plain function are given none.
 */
#include "context/context_neighbours.h"

namespace {

// Returning false tells the caller that no alarm was shown.
class NoAchievementAlarm : public IQmAchievementAlarm {
 public:
  bool ShowObtainAlarm(const std::vector<int32_t>&) override { return false; }
  bool ShowObtainAlarmByCollection(const std::vector<int32_t>&) override { return false; }
};

// Drops the set-up steps it is handed, so nothing is queued or kept.
class NoContextFieldWorld : public IQmContextFieldWorld {
 public:
  void QueueSettingField(CDField*, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>>) override {}
  void QueueSettingZoneState(CDField*, std::vector<int64_t>) override {}
  void QueueSettingFieldLocal(CDField*, const QmPacketFieldModifiedInfo&) override {}
};

// The false from RoomCharUpdateEffectBuff means that there is no room character; the other two
// calls do nothing.
class NoContextCharacters : public IQmContextCharacters {
 public:
  bool RoomCharUpdateEffectBuff(const std::vector<int32_t>&, const std::vector<int32_t>&) override { return false; }
  void RebuildOwnCharacters() override {}
  void RoomCharShowTitle() override {}
};

// Returns the fallback as a pointer to its interface, so that one function signature per interface
// fits the seam's constructor, whichever class is behind it.
template <class I, class Fallback>
std::shared_ptr<I> Make() {
  return std::make_shared<Fallback>();
}

}  // namespace

// The static local is built on the first call, so code that runs during static initialisation in
// another source file can use the seam without depending on the order of initialisation. The other
// accessors rely on the same pattern.
rt::Seam<IQmFlowState>& FlowStateSeam() {
  static rt::Seam<IQmFlowState> seam("IQmFlowState", "", &Make<IQmFlowState, QmFixedFlowState>);
  return seam;
}
RT_SEAM_AT_START(FlowStateSeam);

rt::Seam<QmContextRequest>& ResetDailyGameDataSeam() {
  static rt::Seam<QmContextRequest> seam("ResetDailyGameData");
  return seam;
}
RT_SEAM_AT_START(ResetDailyGameDataSeam);

rt::Seam<QmContextRequest>& RefreshDailyMissionSeam() {
  static rt::Seam<QmContextRequest> seam("RefreshDailyMission", "");
  return seam;
}
RT_SEAM_AT_START(RefreshDailyMissionSeam);

rt::Seam<QmPlayerLevelReport>& PlayerLevelReportSeam() {
  static rt::Seam<QmPlayerLevelReport> seam("PlayerLevelReport");
  return seam;
}
RT_SEAM_AT_START(PlayerLevelReportSeam);

rt::Seam<IQmAchievementAlarm>& AchievementAlarmSeam() {
  static rt::Seam<IQmAchievementAlarm> seam("IQmAchievementAlarm", "", &Make<IQmAchievementAlarm, NoAchievementAlarm>);
  return seam;
}
RT_SEAM_AT_START(AchievementAlarmSeam);

rt::Seam<IQmContextFieldWorld>& ContextFieldWorldSeam() {
  static rt::Seam<IQmContextFieldWorld> seam("IQmContextFieldWorld", "",
                                             &Make<IQmContextFieldWorld, NoContextFieldWorld>);
  return seam;
}
RT_SEAM_AT_START(ContextFieldWorldSeam);

rt::Seam<IQmContextCharacters>& ContextCharactersSeam() {
  static rt::Seam<IQmContextCharacters> seam("IQmContextCharacters", "",
                                             &Make<IQmContextCharacters, NoContextCharacters>);
  return seam;
}
RT_SEAM_AT_START(ContextCharactersSeam);
