#pragma once
// How the quest cut-scene pages and the idle thoughts are chosen.

#include <cstdint>
#include <vector>

#include "gamedata/world/idea_script.h"
#include "gamedata/world/quest_cut_scene_table.h"
#include "gamedata/world/world_draw.h"

namespace Quenmar::GameData {

// A quest has a cut-scene exactly when its page 1, QuestId x 100 + 1, exists (looked up without
// logging). An id whose page id leaves 32 bits has none.
bool QmQuestHasCutScene(int32_t questId);

// The quest's pages: every row of the quest, in table order whatever their ids.
std::vector<const DBC_QuestCutSceneTable*> QmCutScenePages(
    const DBC_QuestCutSceneTable::List& rows, int32_t questId);

// A first MyAvataAnim entry of NOTHING hides the avatar on the page.
bool QmCutSceneHidesAvatar(const DBC_QuestCutSceneTable& page);

// One thought drawn uniformly from all rows; none for an empty table.
const DBC_IdeaScript* QmPickIdea(const DBC_IdeaScript::List& rows, const QmDraw& draw);

}  // namespace Quenmar::GameData
