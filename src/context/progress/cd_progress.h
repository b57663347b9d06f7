#pragma once
// Stand-ins of the progression, trade and shop contexts the player model makes and calls.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"

struct UserInfo;
struct UserQuest;

class CDQuest : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuest);
  proto::Dictionary<int32_t, proto::Obj<UserQuest>> QuestInfoDict;
  void SetByDB(const proto::Map<int32_t, proto::Obj<UserQuest>>& quests);
  void UpdateStepTypeGiveItem();
  // Whether the quest of the id has been cleared (its state is the cleared one).
  bool IsQuestCleared(int32_t questId) const;
};

class CDTutorial : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDTutorial);
  int32_t CompletedAllTutorial = 0;
  bool isCompletedAllTutorial = false;
  bool isTutorialComplete_MainRoom = false;
  void SetByOrvik(const UserInfo* userInfo);
};

// Every singleton stand-in of the contexts folders back to a new one (tests, re-login).
void ResetContextSingletons();
