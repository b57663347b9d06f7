#pragma once
// What the quest log, the tutorial flags and their windows' contexts ask of the subsystems above
// them (the field's NPC manager, the quest windows, the home screen's icon group, the
// tutorial manager, attribution and promotions) before those are built on
// top of them. Unset hooks do nothing; the owners install theirs, tests install theirs to watch.

#include <cstdint>
#include <functional>

struct SaveTutorialRes;

class QmQuestNeighbours {
 public:
  // The field's NPC manager spawns the quest's NPC.
  static std::function<void(int32_t npcId, int32_t questId)> SpwanQuestNPC;
  // Quest windows: the home-screen list rebuilds (when open), the quest window refreshes its
  // quest and the retention window rebuilds its list (each only while shown).
  static std::function<void()> RoomQuestUpdateQuestList;
  static std::function<void()> QuestMainUpdateQuestInfo;
  static std::function<void()> QuestRetentionUpdateQuestList;
  // The home screen's top-left group realigns after the retention icon shows or hides.
  static std::function<void(bool show)> ShowRetentionQuestIcon;
  // The tutorial-save response: the tutorial manager's reward handling, then the promotions.
  static std::function<void(const SaveTutorialRes&)> TutorialRewardItem;
  static std::function<void(const SaveTutorialRes&)> SetPromotion;
  // Attribution: the home-screen tutorial was completed.
  static std::function<void()> TrackEvent_TutorialComplete;

  static void Reset();
};
