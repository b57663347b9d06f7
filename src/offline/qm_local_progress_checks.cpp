/*
 * Passes what a command did, or the user's present state, to the quest record and then the
 * achievement record, which list what they change in the reply. Both entry points go through
 * Check, which skips a record the user does not have.
 */
#include "offline/qm_local_progress_checks.h"

#include <vector>

#include "network/local/qm_local_mode.h"
#include "offline/qm_db_achievement.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_user.h"

using Quenmar::GameData::Ref_StepType;

namespace {

// The steps counted from the user's state; a finished-quest step is not among them, since with
// no quest named it would count any quest as finished.
const std::vector<int32_t>& StateStepTypes() {
  // Built once, on the first call, as plain integers because the records' checks take their step
  // types that way.
  static const std::vector<int32_t> types = [] {
    std::vector<int32_t> all;
    for (Ref_StepType type : {Ref_StepType::PUT_ITEM, Ref_StepType::HAVE_ITEM, Ref_StepType::LEVELUP,
                              Ref_StepType::DECOPOINT, Ref_StepType::TOTALDECOPOINT, Ref_StepType::EXPAND_ZONE,
                              Ref_StepType::EXPAND_INVENTORY, Ref_StepType::EXPAND_DRESSROOM})
      all.push_back(static_cast<int32_t>(type));
    return all;
  }();
  return types;
}

void Check(QmDBUser& user, Res_Base& res, int32_t id, int32_t value, const std::vector<int32_t>& types) {
  if (user.Quest) user.Quest->CheckQuest(id, value, res.ChangeQuestDict, user, types);
  if (user.Achievement) user.Achievement->CheckAchievement(id, value, res.ChangeAchievementDict, user, types);
}

}  // namespace

// Each action gets a check of its own with a one-type list, so its id and value cannot count
// towards a step of another action's type.
void QmLocalCheckProgress(QmDBUser& user, Res_Base& res, std::initializer_list<QmLocalAction> actions) {
  for (const QmLocalAction& action : actions)
    Check(user, res, action.id, action.value, {static_cast<int32_t>(action.type)});
}

void QmLocalRecountProgress(QmDBUser& user, Res_Base& res) {
  // Opening comes before the recount so that quests of the new level are counted in the same pass;
  // the other way round, one already fulfilled would wait for a later command.
  if (res.LevelUpInfo.IsLevelUp && user.Quest) user.Quest->FindEnableQuest(user, &res.ChangeQuestDict);
  // Id and value are 0 because these steps are measured from the user, not from an action.
  Check(user, res, 0, 0, StateStepTypes());
}
