/*
 * Hands the tile to the NPC manager; without a manager instance nothing happens.
 */
#include "field_ai/qm_summon_npc_follow.h"

#include "field_ai/qm_npc_manager.h"

void QmFollowSummonNPC(TileCoord tile) {
  if (QmNPCManager* npcs = QmNPCManager::Instance()) npcs->SetFollowSummonNPC(tile);
}
