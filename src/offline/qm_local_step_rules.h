#pragma once
// The step progress the local achievements and quests share: how a player action (an item or
// thing id and an amount) advances one step, and which state of the user a step counts.

#include <cstdint>
#include <string>

struct QmDBUser;

// The two record kinds count a few step types differently.
enum class QmLocalStepRules { Achievement, Quest };

struct QmLocalStepRow {
  int32_t stepType = 0;  // Ref_StepType
  int32_t value1 = 0;    // the row's target thing (0: any)
  int32_t itemId = 0;    // the thing counted: Value1, or a quest's gender variant
  int32_t target = 0;    // Value2
};

// Applies an action (key 0: any thing) to a step. True when the step is complete or its
// progress changed. A quest's hand-over step never completes here.
bool QmLocalUpdateStep(QmLocalStepRules rules, const QmLocalStepRow& row, int32_t key, int32_t value,
                       const QmDBUser& dbUser, int32_t& progress, bool& complete);

// Whether a step type is counted from the user's state when the step is made.
bool QmLocalStepCountsState(QmLocalStepRules rules, int32_t stepType);

// Whether the game clock lies inside a table's date window (empty texts: no bound). One clock
// serves achievements and quests; an unreadable bound closes the window.
bool QmLocalTableWindowOpen(const std::string& start, const std::string& end);
