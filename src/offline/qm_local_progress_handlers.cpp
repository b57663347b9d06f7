// The local quest and achievement commands. Completing one grants its reward slots from the
// table (value rewards, items through the guarded add, affinity, a zone with its preset
// objects), never what a message claims; a reward that cannot be stored or posted fails the
// whole command. The title worn is the claimed achievement's own title.

#include "gamedata/derived/res_level_up_info.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_reward_extra_table.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/zone_list.h"
#include "network/qm_network.h"
#include "offline/qm_db_achievement.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_local_handler_frame.h"
#include "offline/qm_local_progress_messages.h"
#include "offline/qm_local_requests.h"

using namespace Quenmar::GameData;

namespace {

// Compared with Char_ID to choose the male reward items; another id, or a user without a character
// record, counts as a girl.
constexpr int32_t kBoyCharId = 200;

// Opens the zone of a zone reward in its field, with its preset objects; nothing when it is open.
void OpenRewardZone(QmDBUser& user, int32_t zoneId, std::vector<std::shared_ptr<QmDBFieldObject>>& unlocked) {
  // A reward without a zone slot has ZoneID 0 and ends here with no row.
  const DBC_ZoneList* row = zoneId > 0 ? DBC_ZoneList::GetData(zoneId, false) : nullptr;
  auto field = row ? user.Home->GetFieldByFieldID(row->FieldId()) : nullptr;
  // The test is by zone group, not by zone id: another zone of the same group already in the field
  // also counts as open.
  if (!field || field->HasZoneByGroupID(row->ZoneGroupId())) return;
  const std::string userId = QmLocalActingUserId();
  if (auto zone = user.Home->CreateZone(userId, user, field.get(), zoneId))
    for (auto& object : field->MakePresetFieldObjects(userId, zone.get(), user, user.Profile->StarTreeID))
      unlocked.push_back(object);
}

// False when an item of the reward can be neither stored nor posted.
bool GrantReward(QmDBUser& user, const QmPacketQuestRewardInfo& reward, const char* reason, ResLevelUpInfo* levelUp,
                 std::vector<std::shared_ptr<QmDBFieldObject>>& unlocked) {
  // Unused values are passed as 0. The level-up record goes along because a reward can raise the
  // level; it is the reply's own LevelUpInfo, whose IsLevelUp QmLocalRecountProgress reads to open
  // the quests of the new level.
  user.GetRewardValue(levelUp, Ref_RewardType::EXP, reward.Exp, 0);
  user.GetRewardValue(levelUp, Ref_RewardType::GOLD, reward.Gold, 0);
  user.GetRewardValue(levelUp, Ref_RewardType::HEART, reward.Heart, 0);
  user.GetRewardValue(levelUp, Ref_RewardType::CASH, reward.Cash, 0);
  // The last argument is the NPC the affinity belongs to; the money and experience calls above
  // have none and pass 0.
  for (const auto& [npcId, value] : reward.NpcGfList) user.GetRewardValue(levelUp, Ref_RewardType::GOODFEELING, value, npcId);
  // Entries with a count of 0 or less are skipped. The values granted above are not taken back
  // here, so a caller must turn false into an error result and not carry on.
  for (const auto& [itemId, count] : reward.ItemList)
    if (count > 0 &&
        !user.Inventory->AddItemToInventory(QmLocalActingUserId(), reason, itemId, count, false, user, levelUp))
      return false;
  // Last, so that an item that finds no room leaves the zone closed.
  OpenRewardZone(user, reward.ZoneID, unlocked);
  return true;
}

// The wallet and level after a completion, the reward as given and the objects it unlocked.
void FillCompletion(QmDBUser& user, int32_t id, const QmPacketQuestRewardInfo& reward, RES_QUEST_COMPLETE& res) {
  res.CompleteID = id;
  // A copy, because the reward is a local of the handler. An achievement reward is copied as its
  // quest base, which loses nothing since it adds no fields.
  res.RewardInfo = std::make_shared<QmPacketQuestRewardInfo>(reward);
  res.Profile = user.Profile;
  res.LevelInfo = user.LevelInfo;
  // Taken after the grant, so the log includes the items of the reward.
  res.InventoryModifiedInfo = QmLocalInventoryLog(user);
}

QmCmdResult QuestCheck(const REQ_QUEST_CHECK& packet) {
  return QmRunLocalCommand<RES_QUEST_INFO>([&](QmDBUser& user, RES_QUEST_INFO&) {
    if (!user.Quest) return Ref_CmdResult::NOT_FOUND_QUEST;
    auto found = user.Quest->QuestInfoProgressDict.find(packet.QuestID);
    if (found == user.Quest->QuestInfoProgressDict.end() || !found->second) return Ref_CmdResult::NOT_FOUND_QUEST;
    // Only the new mark is cleared; progress and state stay as they are.
    found->second->IsNew = false;
    return Ref_CmdResult::SUCCESS;
  });
}

// Only a step the table lets the player skip is passed, at the price of its progress.
QmCmdResult QuestStepComplete(const REQ_QUEST_STEP_COMPLETE& packet) {
  return QmRunLocalCommand<RES_QUEST_STEP_COMPLETE>([&](QmDBUser& user, RES_QUEST_STEP_COMPLETE& res) {
    auto step = user.Quest ? user.Quest->GetQuestStepInfo(packet.QuestID, packet.StepID) : nullptr;
    if (!step) return Ref_CmdResult::NOT_FOUND_QUESTSTEP;
    const DBC_QuestStepTable* row = DBC_QuestStepTable::GetData(packet.StepID, false);
    // Both must agree: the request asks to pass and the table row allows it. A request without
    // IsPass is refused even for a step that may be passed.
    if (!packet.IsPass || !row || !row->IsPass()) return Ref_CmdResult::CANNOT_PASS_QUESTSTEP;
    res.PriceType = row->PassPriceType;
    // Read before the step is completed, since the price follows its progress.
    res.PriceValue = step->GetPassPrice();
    if (!user.Profile->PaymentPrice(res.PriceType, res.PriceValue)) return Ref_CmdResult::NOT_ENOUGH_PRICE;
    // Reached only once the price is paid. The lookup counts on GetQuestStepInfo above having
    // found the step among the quests in progress.
    user.Quest->QuestInfoProgressDict.find(packet.QuestID)->second->StepComplete(packet.StepID);
    res.InventoryModifiedInfo = QmLocalInventoryLog(user);
    return Ref_CmdResult::SUCCESS;
  });
}

QmCmdResult QuestComplete(const REQ_QUEST_COMPLETE& packet) {
  return QmRunLocalCommand<RES_QUEST_COMPLETE>([&](QmDBUser& user, RES_QUEST_COMPLETE& res) {
    if (!user.Quest) return Ref_CmdResult::NOT_FOUND_QUEST;
    auto found = user.Quest->QuestInfoProgressDict.find(packet.QuestID);
    if (found == user.Quest->QuestInfoProgressDict.end() || !found->second) return Ref_CmdResult::NOT_FOUND_QUEST;
    // A reference into the progress dictionary, so it is read only before QuestComplete below,
    // which may move or drop the entry.
    const QmDBQuestInfo& quest = *found->second;
    // A quest waiting for its group was rewarded already.
    if (!quest.IsEnableComplete || quest.m_State == 2) return Ref_CmdResult::NOT_FOUND_QUEST_COMPLETE;
    // Looked up before the quest is completed, so a missing row leaves the quest as it was.
    const DBC_QuestInfoTable* row = DBC_QuestInfoTable::GetData(packet.QuestID, false);
    if (!row) return Ref_CmdResult::GAME_DATA_FIND_FAILED;
    if (!user.Quest->QuestComplete(packet.QuestID, user)) return Ref_CmdResult::NOT_FOUND_QUEST_COMPLETE;
    // The flag is true for a girl: Char_ID 200 gives false and the male items, other ids and a
    // missing character give true.
    const QmPacketQuestRewardInfo reward(*row, !user.Char || user.Char->Char_ID != kBoyCharId);
    if (!GrantReward(user, reward, "QuestComplete", &res.LevelUpInfo, res.UnLockedFieldObjects))
      return Ref_CmdResult::NOT_ENOUGH_STORAGE;
    // After the grant, so that a level or affinity gained from the reward can already count for
    // the quests it opens.
    user.Quest->FindEnableQuest(user);
    FillCompletion(user, packet.QuestID, reward, res);
    return Ref_CmdResult::SUCCESS;
  });
}

// Finishes the listed quests of the group, each waiting for it, and grants the group's slots.
QmCmdResult CompleteQuestRewardExtra(const REQ_COMPLETE_QUEST_REWARD_EXTRA& packet) {
  return QmRunLocalCommand<RES_COMPLETE_QUEST_REWARD_EXTRA>([&](QmDBUser& user, RES_COMPLETE_QUEST_REWARD_EXTRA& res) {
    const DBC_QuestRewardExtraTable* row = DBC_QuestRewardExtraTable::GetData(packet.rewExtraGroupId, false);
    if (!row || !user.Quest) return Ref_CmdResult::GAME_DATA_FIND_FAILED;
    if (packet.questId.empty()) return Ref_CmdResult::NOT_FOUND_QUEST_COMPLETE;
    // The whole list is checked before anything changes. With quests 11 and 12 sent for group 7
    // and 12 belonging to group 8, the command is refused and 11 keeps waiting too.
    for (int32_t id : packet.questId) {
      auto found = user.Quest->QuestInfoProgressDict.find(id);
      if (found == user.Quest->QuestInfoProgressDict.end() || !found->second || found->second->m_State != 2 ||
          !found->second->m_QuestRewardExtra ||
          found->second->m_QuestRewardExtra->m_RewExtraGroupId != packet.rewExtraGroupId)
        return Ref_CmdResult::NOT_FOUND_QUEST_COMPLETE;
    }
    user.Quest->QuestRewardExtraComplete(&packet.questId, user);
    QmPacketQuestRewardInfo reward;
    // The group's row has no gender, affinity or zone columns, so these are 0 and the plain items
    // are used.
    reward.AddReward(row->RewType1, row->RewStatusValue1(), row->RewItemId1(), row->RewItemCnt1(), 0, 0, 0);
    reward.AddReward(row->RewType2, row->RewStatusValue2(), row->RewItemId2(), row->RewItemCnt2(), 0, 0, 0);
    reward.AddReward(row->RewType3, row->RewStatusValue3(), row->RewItemId3(), row->RewItemCnt3(), 0, 0, 0);
    // Needed only for the call: with ZoneID 0 no zone opens and the list stays empty.
    std::vector<std::shared_ptr<QmDBFieldObject>> unlocked;
    if (!GrantReward(user, reward, "QuestRewardExtra", &res.LevelUpInfo, unlocked))
      return Ref_CmdResult::NOT_ENOUGH_STORAGE;
    user.Quest->FindEnableQuest(user);
    // This reply carries experience and level as plain numbers, so they are read after the grant
    // has changed them.
    res.userExp = user.LevelInfo->UserExp;
    res.userLevel = user.LevelInfo->UserLevel;
    res.InventoryModifiedInfo = QmLocalInventoryLog(user);
    return Ref_CmdResult::SUCCESS;
  });
}

QmCmdResult AchievementCheck(const REQ_ACHIEVEMENT_CHECK& packet) {
  return QmRunLocalCommand<RES_ACHIEVEMENT_CHECK>([&](QmDBUser& user, RES_ACHIEVEMENT_CHECK&) {
    if (!user.Achievement) return Ref_CmdResult::NOT_FOUND_ACHIEVE;
    auto found = user.Achievement->AchieveInfoProgressDict.find(packet.Achive_ID);
    if (found == user.Achievement->AchieveInfoProgressDict.end() || !found->second)
      return Ref_CmdResult::NOT_FOUND_ACHIEVE;
    // Remembers that the player has been shown the achievement; it neither claims it nor changes
    // its step.
    found->second->alreadyShowObtainUI = true;
    return Ref_CmdResult::SUCCESS;
  });
}

// Only an achievement whose step is complete is claimed, once.
QmCmdResult AchievementComplete(const REQ_ACHIEVEMENT_COMPLETE& packet) {
  return QmRunLocalCommand<RES_ACHIEVEMENT_COMPLETE>([&](QmDBUser& user, RES_ACHIEVEMENT_COMPLETE& res) {
    if (!user.Achievement) return Ref_CmdResult::NOT_FOUND_ACHIEVE;
    auto found = user.Achievement->AchieveInfoProgressDict.find(packet.Achive_ID);
    // An entry may lack its step record, so that is tested before IsComplete is read.
    if (found == user.Achievement->AchieveInfoProgressDict.end() || !found->second || !found->second->StepInfo ||
        !found->second->StepInfo->IsComplete)
      return Ref_CmdResult::NOT_FOUND_ACHIEVE;
    const DBC_AchieveInfoTable* row = DBC_AchieveInfoTable::GetData(packet.Achive_ID, false);
    if (!row) return Ref_CmdResult::GAME_DATA_FIND_FAILED;
    // Comes after the row lookup, so missing table data cannot use up the claim, and before
    // FindEnableAchievement, which then sees this one as claimed.
    user.Achievement->AchievementComplete(packet.Achive_ID);
    const QmPacketAchieveRewardInfo reward(*row);
    if (!GrantReward(user, reward, "AchievementComplete", &res.LevelUpInfo, res.UnLockedFieldObjects))
      return Ref_CmdResult::NOT_ENOUGH_STORAGE;
    user.Achievement->FindEnableAchievement(user);
    FillCompletion(user, packet.Achive_ID, reward, res);
    return Ref_CmdResult::SUCCESS;
  });
}

// Wears the title of a claimed achievement (an id below 1 takes it off); the text is the row's.
QmCmdResult AchievementUseTitle(const REQ_ACHIEVEMENT_USETITLE& packet) {
  return QmRunLocalCommand<RES_ACHIEVEMENT_USETITLE>([&](QmDBUser& user, RES_ACHIEVEMENT_USETITLE& res) {
    if (!user.Achievement) return Ref_CmdResult::NOT_FOUND_ACHIEVE;
    std::string title;
    if (packet.Achive_ID >= 1) {
      const DBC_AchieveInfoTable* row = DBC_AchieveInfoTable::GetData(packet.Achive_ID, false);
      // The achievement must be in the completed dictionary; one that is finished but not yet
      // claimed does not give its title.
      if (!row || !user.Achievement->AchieveInfoCompleteDict.contains(packet.Achive_ID))
        return Ref_CmdResult::NOT_FOUND_ACHIEVE;
      title = row->TitleName();
    }
    // Ids below 1 are all stored as 0, so -3 and 0 both mean no title, and the text set below is
    // then empty. Id and text change together, which keeps the achievement record and the profile
    // in step.
    user.Achievement->CurrentAchiveTitieID = packet.Achive_ID >= 1 ? packet.Achive_ID : 0;
    user.Profile->Title = title;
    res.Achive_ID = user.Achievement->CurrentAchiveTitieID;
    res.Text_Title = title;
    return Ref_CmdResult::SUCCESS;
  });
}

}  // namespace

bool QmRegisterProgressHandlers(QmNetwork& network) {
  bool all = network.Register<REQ_QUEST_CHECK>(&QuestCheck);
  // Register stands before "&& all" on purpose: with the operands swapped, one failure would
  // short-circuit the remaining registrations. As written each handler is tried, and the result is
  // true only if every one was accepted.
  all = network.Register<REQ_QUEST_STEP_COMPLETE>(&QuestStepComplete) && all;
  all = network.Register<REQ_QUEST_COMPLETE>(&QuestComplete) && all;
  all = network.Register<REQ_COMPLETE_QUEST_REWARD_EXTRA>(&CompleteQuestRewardExtra) && all;
  all = network.Register<REQ_ACHIEVEMENT_CHECK>(&AchievementCheck) && all;
  all = network.Register<REQ_ACHIEVEMENT_COMPLETE>(&AchievementComplete) && all;
  all = network.Register<REQ_ACHIEVEMENT_USETITLE>(&AchievementUseTitle) && all;
  return all;
}
