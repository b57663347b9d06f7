/*
 * Answers questions about quest cut-scenes and picks an idle thought. The existence check asks the
 * loaded table for the first page by id, while the page list is filtered from the rows the caller
 * passes in, by QuestId. The pointers returned are those of the rows, not copies.
 */
#include "gamedata/world/cutscene_rules.h"

#include <limits>

namespace Quenmar::GameData {

bool QmQuestHasCutScene(int32_t questId) {
  // The product is formed in 64 bits so that the range test sees the true value: quest 21474836
  // gives page 2147483601, which fits, while 21474837 gives 2147483701 and is turned away before
  // the cast.
  int64_t page = int64_t{questId} * 100 + 1;
  if (page > std::numeric_limits<int32_t>::max() || page < std::numeric_limits<int32_t>::min())
    return false;
  return DBC_QuestCutSceneTable::GetData(static_cast<int32_t>(page), false) != nullptr;
}

std::vector<const DBC_QuestCutSceneTable*> QmCutScenePages(
    const DBC_QuestCutSceneTable::List& rows, int32_t questId) {
  std::vector<const DBC_QuestCutSceneTable*> pages;
  for (const DBC_QuestCutSceneTable* row : rows)
    if (row != nullptr && row->QuestId() == questId) pages.push_back(row);
  return pages;
}

bool QmCutSceneHidesAvatar(const DBC_QuestCutSceneTable& page) {
  // The empty test must come first, since front() needs an element; a page without entries keeps
  // the avatar visible.
  return !page.MyAvataAnimArray.empty() && page.MyAvataAnimArray.front() == Ref_UserEmotion::NOTHING;
}

const DBC_IdeaScript* QmPickIdea(const DBC_IdeaScript::List& rows, const QmDraw& draw) {
  // Returning early means no index is drawn for a size of 0.
  if (rows.empty()) return nullptr;
  return rows[QmDrawIndex(draw, static_cast<int32_t>(rows.size()))];
}

}  // namespace Quenmar::GameData
