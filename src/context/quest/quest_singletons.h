#pragma once
// The quest and tutorial window contexts, every one, above the quests and the tutorial.

void ResetQuestSingletons();
