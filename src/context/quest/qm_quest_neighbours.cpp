#include "context/quest/qm_quest_neighbours.h"
#include "assets/qm_reset_stage.h"

std::function<void(int32_t, int32_t)> QmQuestNeighbours::SpwanQuestNPC;
std::function<void()> QmQuestNeighbours::RoomQuestUpdateQuestList;
std::function<void()> QmQuestNeighbours::QuestMainUpdateQuestInfo;
std::function<void()> QmQuestNeighbours::QuestRetentionUpdateQuestList;
std::function<void(bool)> QmQuestNeighbours::ShowRetentionQuestIcon;
std::function<void(const SaveTutorialRes&)> QmQuestNeighbours::TutorialRewardItem;
std::function<void(const SaveTutorialRes&)> QmQuestNeighbours::SetPromotion;
std::function<void()> QmQuestNeighbours::TrackEvent_TutorialComplete;

void QmQuestNeighbours::Reset() {
  SpwanQuestNPC = nullptr;
  RoomQuestUpdateQuestList = nullptr;
  QuestMainUpdateQuestInfo = nullptr;
  QuestRetentionUpdateQuestList = nullptr;
  ShowRetentionQuestIcon = nullptr;
  TutorialRewardItem = nullptr;
  SetPromotion = nullptr;
  TrackEvent_TutorialComplete = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageContext, "QmQuestNeighbours::Reset", &QmQuestNeighbours::Reset)
