/*
 * Turns quest log entries, reward rows and server time into the bound values the quest windows
 * show. The quest board and the retention board share one path for currency and item rewards, and
 * each adds its own handling around it. Reward slots count as free while their id is 0, so
 * DataInit has to run before another quest's rewards are added. In the same way the cut scene
 * needs Init before SetScene, which writes only the slots it has icons for. Both time limits are
 * measured against the server's clock.
 */
#include "context/quest/cd_quest_windows.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "context/context_singleton.h"
#include "context/quest/cd_quest.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_rules.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

// Bindable properties are listed with QM_BIND_FIELD, nested contexts such as Step1 or Npc0 with
// RT_FIELD. CDQuestRetention names CDQuestMain as its base and lists only the field it adds.
RT_RECORD(CDQuestStep, rt::binding::Context, QM_BIND_FIELD(IsVisible), QM_BIND_FIELD(Desc), QM_BIND_FIELD(ProgressValue), QM_BIND_FIELD(ComplateValue), QM_BIND_FIELD(IsClear), QM_BIND_FIELD(IsPass), QM_BIND_FIELD(PassPriceValue), QM_BIND_FIELD(IsGoFindItem), QM_BIND_FIELD(IconName), QM_BIND_FIELD(IconSkinA), QM_BIND_FIELD(IconSkinB), QM_BIND_FIELD(NpcIconName), QM_BIND_FIELD(RewGold), QM_BIND_FIELD(AtlasType), QM_BIND_FIELD(SkinColorA), QM_BIND_FIELD(SkinColorB))
RT_RECORD(CDQuestMain, rt::binding::Context, QM_BIND_FIELD(PrevQuestID), QM_BIND_FIELD(NextQuestID), QM_BIND_FIELD(QuestTitle), QM_BIND_FIELD(NpcName), QM_BIND_FIELD(NpcIconName), QM_BIND_FIELD(QuestScript), QM_BIND_FIELD(IsCutScene), QM_BIND_FIELD(IsEnableComplate), QM_BIND_FIELD(IsLimitTime), QM_BIND_FIELD(RemainTime), QM_BIND_FIELD(IsTypeMain), QM_BIND_FIELD(RewExp), QM_BIND_FIELD(RewGold), QM_BIND_FIELD(RewHeart), QM_BIND_FIELD(RewCash), QM_BIND_FIELD(RewBuffGold), QM_BIND_FIELD(RewBuffExp), QM_BIND_FIELD(IsShowRewBuffGold), QM_BIND_FIELD(IsShowRewBuffExp), QM_BIND_FIELD(RewItemId1), QM_BIND_FIELD(RewItemId2), QM_BIND_FIELD(RewItemId3), QM_BIND_FIELD(RewItemCnt1), QM_BIND_FIELD(RewItemCnt2), QM_BIND_FIELD(RewItemCnt3), QM_BIND_FIELD(RewNpcId1), QM_BIND_FIELD(RewNpcId2), QM_BIND_FIELD(RewNpcId3), QM_BIND_FIELD(RewNpcValue1), QM_BIND_FIELD(RewNpcValue2), QM_BIND_FIELD(RewNpcValue3), QM_BIND_FIELD(RewNpcIcon1), QM_BIND_FIELD(RewNpcIcon2), QM_BIND_FIELD(RewNpcIcon3), QM_BIND_FIELD(Field1), QM_BIND_FIELD(Field2), QM_BIND_FIELD(Field3), QM_BIND_FIELD(FieldName1), QM_BIND_FIELD(FieldName2), QM_BIND_FIELD(FieldName3), QM_BIND_FIELD(FieldIconName1), QM_BIND_FIELD(FieldIconName2), QM_BIND_FIELD(FieldIconName3), QM_BIND_FIELD(RewDesc), QM_BIND_FIELD(RewItemIcon1), QM_BIND_FIELD(RewItemIcon2), QM_BIND_FIELD(RewItemIcon3), QM_BIND_FIELD(RewItemIcon1A), QM_BIND_FIELD(RewItemIcon2A), QM_BIND_FIELD(RewItemIcon3A), QM_BIND_FIELD(RewItemIcon1B), QM_BIND_FIELD(RewItemIcon2B), QM_BIND_FIELD(RewItemIcon3B), QM_BIND_FIELD(RewItemIcon1Atlas), QM_BIND_FIELD(RewItemIcon2Atlas), QM_BIND_FIELD(RewItemIcon3Atlas), RT_FIELD(Step1), RT_FIELD(Step2), RT_FIELD(Step3))
RT_RECORD(CDQuestRetention, CDQuestMain, QM_BIND_FIELD(IsRewardComplete))
RT_RECORD(CDQuestRetentionMain, CDCompleteCallbackTimer, QM_BIND_FIELD(NpcName), QM_BIND_FIELD(DialogText), QM_BIND_FIELD(IsEnableComplete), QM_BIND_FIELD(IsRewardComplete), QM_BIND_FIELD(RewExp), QM_BIND_FIELD(RewGold), QM_BIND_FIELD(RewHeart), QM_BIND_FIELD(RewCash), QM_BIND_FIELD(RewItemId1), QM_BIND_FIELD(RewItemId2), QM_BIND_FIELD(RewItemId3), QM_BIND_FIELD(RewItemCnt1), QM_BIND_FIELD(RewItemCnt2), QM_BIND_FIELD(RewItemCnt3), QM_BIND_FIELD(RewBuffGold))
RT_RECORD(CDQuestStepShortcut, rt::binding::Context, QM_BIND_FIELD(QuestTitle), QM_BIND_FIELD(StepDesc), QM_BIND_FIELD(ProgressValue), QM_BIND_FIELD(ComplateValue), QM_BIND_FIELD(IsShowNpcIcon), QM_BIND_FIELD(IsToShop), QM_BIND_FIELD(IsToFarming), QM_BIND_FIELD(IsToMarket), QM_BIND_FIELD(IsToRequestBoard), QM_BIND_FIELD(IsToCrafting), QM_BIND_FIELD(IsToNpcShop), QM_BIND_FIELD(IsToInven), QM_BIND_FIELD(IsToField), QM_BIND_FIELD(IsToDressroom), QM_BIND_FIELD(ToInvenParent), QM_BIND_FIELD(IsFarmStart))
RT_RECORD(CDQuestCutSceneNpc, rt::binding::Context, QM_BIND_FIELD(Name), QM_BIND_FIELD(Dialogue), QM_BIND_FIELD(IsVisible))
RT_RECORD(CDQuestCutScene, rt::binding::Context, QM_BIND_FIELD(IsShowMyAvata), QM_BIND_FIELD(Emotion0), QM_BIND_FIELD(Emotion1), QM_BIND_FIELD(Emotion2), QM_BIND_FIELD(Emotion3), QM_BIND_FIELD(Emotion4), QM_BIND_FIELD(Emotion5), RT_FIELD(Npc0), RT_FIELD(Npc1), RT_FIELD(Npc2))

namespace {

// The first of three slots whose id is 0 takes the reward; false when all three are used.
bool PutInFreeSlot(PropertyInt* const ids[3], PropertyInt* const values[3], int32_t id, int32_t value) {
  for (int i = 0; i < 3; ++i) {
    // With ids 101, 0, 0 a reward of id 205 lands in the second slot. A reward whose own id is 0
    // leaves its slot free, so the next one overwrites it.
    if (ids[i]->GetValue() != 0) continue;
    ids[i]->SetValue(id);
    // Values may be null for a kind that has an id but no amount, as zones do.
    if (values) values[i]->SetValue(value);
    return true;
  }
  return false;
}

// The currency and item rewards the quest board and the retention board both show.
template <class Board>
void ClearCurrencyAndItemRewards(Board& board) {
  board.SetRewExp(0);
  board.SetRewGold(0);
  board.SetRewCash(0);
  board.SetRewHeart(0);
  // Zeroing the ids is what frees the slots; otherwise the previous quest's items would still hold
  // them and new ones would be turned away.
  board.SetRewItemId1(0);
  board.SetRewItemId2(0);
  board.SetRewItemId3(0);
  board.SetRewItemCnt1(0);
  board.SetRewItemCnt2(0);
  board.SetRewItemCnt3(0);
}

// A currency or item reward on either board (whether it was shown); none for another kind.
template <class Board>
std::optional<bool> AddCurrencyOrItemReward(Board& board, const QmTableReward& reward) {
  switch (reward.type) {
    // Currencies are set, not summed: two gold rewards of 100 and 50 leave 50 on the board.
    case Ref_RewardType::EXP: board.SetRewExp(reward.amount); return true;
    case Ref_RewardType::GOLD: board.SetRewGold(reward.amount); return true;
    case Ref_RewardType::HEART: board.SetRewHeart(reward.amount); return true;
    case Ref_RewardType::CASH: board.SetRewCash(reward.amount); return true;
    case Ref_RewardType::ITEM: {
      PropertyInt* const ids[3] = {&board.RewItemId1Property(), &board.RewItemId2Property(), &board.RewItemId3Property()};
      PropertyInt* const counts[3] = {&board.RewItemCnt1Property(), &board.RewItemCnt2Property(),
                                      &board.RewItemCnt3Property()};
      // A full board gives false, not an empty result, so the caller knows the kind was handled
      // here and looks no further.
      return PutInFreeSlot(ids, counts, reward.itemId, reward.itemCount);
    }
    default: return std::nullopt;
  }
}

}  // namespace

// ---- CDQuestStep

void CDQuestStep::InitItemIcon() {
  // Resets the icon names alone; the atlas type, skin colors, texts and counts keep their values
  // until the window sets them.
  SetIconName("");
  SetIconSkinA("");
  SetIconSkinB("");
  SetNpcIconName("");
}

void CDQuestStep::SetClearAndPass(const CDQuestStepInfo& step, bool isClear) {
  SetIsClear(isClear);
  // The clear check comes first, so a finished step is never asked for an offer, and the price
  // below is computed only for an offered one.
  const bool offered = !isClear && step.IsPassOffered();
  SetIsPass(offered);
  SetPassPriceValue(offered ? step.GetPassPriceValue() : 0);
  // The mark is only turned off here, never on. A caller that sets IsGoFindItem must do so before
  // this call, or a clear step would show it again.
  if (isClear) SetIsGoFindItem(false);
}

// ---- CDQuestMain

CDQuestMain* CDQuestMain::Get() { return QmContextSingleton<CDQuestMain>::Get(); }

CDQuestMain::CDQuestMain() = default;

// Empties the reward slots and step icons ahead of a new quest. The title, script, buff rewards,
// field names and item icons are not touched, so they hold the last quest's values until they are
// set.
void CDQuestMain::DataInit() {
  ClearCurrencyAndItemRewards(*this);
  SetRewNpcId1(0);
  SetRewNpcId2(0);
  SetRewNpcId3(0);
  SetRewNpcValue1(0);
  SetRewNpcValue2(0);
  SetRewNpcValue3(0);
  SetField1(0);
  SetField2(0);
  SetField3(0);
  SetRewNpcIcon1("");
  SetRewNpcIcon2("");
  SetRewNpcIcon3("");
  Step1.InitItemIcon();
  Step2.InitItemIcon();
  Step3.InitItemIcon();
}

// The index counts from 0, so 0 is Step1. The pointer refers to a member of this context and must
// not be deleted; an index outside 0 to 2 gives null.
CDQuestStep* CDQuestMain::GetQuestStep(int index) {
  switch (index) {
    case 0: return &Step1;
    case 1: return &Step2;
    case 2: return &Step3;
    default: return nullptr;
  }
}

bool CDQuestMain::AddReward(const QmTableReward& reward) {
  // The optional tells "not this kind" from "no room": a fourth item returns false right here, and
  // only kinds the shared code doesn't know reach the switch.
  if (const std::optional<bool> shown = AddCurrencyOrItemReward(*this, reward)) return *shown;
  switch (reward.type) {
    case Ref_RewardType::GOODFEELING: {
      PropertyInt* const ids[3] = {&RewNpcId1Property(), &RewNpcId2Property(), &RewNpcId3Property()};
      PropertyInt* const values[3] = {&RewNpcValue1Property(), &RewNpcValue2Property(), &RewNpcValue3Property()};
      return PutInFreeSlot(ids, values, reward.npcId, reward.gfValue);
    }
    case Ref_RewardType::ZONE: {
      PropertyInt* const ids[3] = {&Field1Property(), &Field2Property(), &Field3Property()};
      // A zone has only an id, so no values array is passed and the 0 is unused.
      return PutInFreeSlot(ids, nullptr, reward.zoneId, 0);
    }
    default: return false;
  }
}

void CDQuestMain::SetPrevNext(int32_t questId, const std::vector<int32_t>& order) {
  auto it = std::find(order.begin(), order.end(), questId);
  // A quest that isn't in the order, such as one the home list leaves out, gets no neighbours at
  // all.
  if (it == order.end()) {
    SetPrevQuestID(0);
    SetNextQuestID(0);
    return;
  }
  // With the order 10, 20, 30, quest 20 gets 10 and 30, while quest 10 gets 0 and 20. The end
  // checks also keep the iterator from stepping outside the vector.
  SetPrevQuestID(it == order.begin() ? 0 : *(it - 1));
  SetNextQuestID(it + 1 == order.end() ? 0 : *(it + 1));
}

void CDQuestMain::UpdateLimitTime(const CDQuestInfo& quest) {
  const DBC_QuestInfoTable* row = quest.QuestData();
  // The division drops the fraction, so 0.9 seconds left counts as 0 and already reads as expired.
  const int64_t left = (quest.endDateTime - QmNetwork::CalculateServerUtcNow()).Ticks() / rt::TimeSpan::TicksPerSecond;
  // A row with an end text keeps the line visible after the limit, which is when the expired text
  // appears. A quest with only its own endLimitTime shows the line just while time is left.
  SetIsLimitTime((row && !row->LimitTimeEnd().empty()) || (quest.HasLimitTime() && left > 0));
  if (!IsLimitTime()) return;
  // A very long limit is capped at INT32_MAX seconds before the cast, which could otherwise change
  // its value.
  if (left < 1)
    SetRemainTime(QmString::Get(Ref_GameString::Time_Expired));
  else
    SetRemainTime(QmUtil::GetLabelTime(static_cast<int>(std::min<int64_t>(left, INT32_MAX)), false));
}

// ---- CDQuestRetention

CDQuestRetention::CDQuestRetention(std::shared_ptr<CDQuestInfo> quest) : QuestInfo(std::move(quest)) {
  // Reads the member because the parameter has been moved from. The flag is taken once, at
  // construction: a later change of m_State needs a new row or another set. A null quest counts as
  // not rewarded.
  SetIsRewardComplete(QuestInfo && QuestInfo->m_State == 2);
}

// ---- CDQuestRetentionMain

CDQuestRetentionMain* CDQuestRetentionMain::Get() { return QmContextSingleton<CDQuestRetentionMain>::Get(); }

void CDQuestRetentionMain::DataInit() { ClearCurrencyAndItemRewards(*this); }

// This board has no slots for good feeling or zones, so those kinds come back as not shown.
bool CDQuestRetentionMain::AddReward(const QmTableReward& reward) {
  return AddCurrencyOrItemReward(*this, reward).value_or(false);
}

void CDQuestRetentionMain::UpdateListStatus(const std::vector<std::shared_ptr<CDQuestRetention>>& rows,
                                            std::function<void()> onEnd) {
  // A null row counts as not rewarded and so holds back completion. For an empty list all_of is
  // true, which is why IsEnableComplete also checks that there are rows.
  const bool allRewarded = std::all_of(rows.begin(), rows.end(), [](const auto& row) {
    return row && row->IsRewardComplete();
  });
  // No rows left means the group's reward is done; rows that are all rewarded mean it can be
  // claimed. The two flags are never both true.
  SetIsRewardComplete(rows.empty());
  SetIsEnableComplete(!rows.empty() && allRewarded);
  // Starts from the period's end and only moves earlier. With a period end of 1000 and limits of
  // 0, 700 and 1200 the result is 700; the 0 means no limit and is skipped, or it would win as the
  // smallest.
  int64_t end = CDQuest::MaxRetentionQuestLimitTime();
  for (const auto& row : rows)
    if (row && row->QuestInfo && row->QuestInfo->HasLimitTime()) end = std::min(end, row->QuestInfo->endLimitTime);
  // The server-corrected clock: a changed device clock must not move the set's end.
  const rt::TimeSpan left = QmQuestUnixMsToUtc(end) - QmNetwork::CalculateServerUtcNow();
  // Dividing as double keeps the fraction of a second. The value is zero or negative when the end
  // has already passed.
  InitTimer(static_cast<double>(left.Ticks()) / rt::TimeSpan::TicksPerSecond, std::move(onEnd));
}

// ---- CDQuestStepShortcut

CDQuestStepShortcut* CDQuestStepShortcut::Get() { return QmContextSingleton<CDQuestStepShortcut>::Get(); }

// Each destination has its own bit and several can be set together. Bits 258 (2 + 256) show the
// farm on an ordinary step, but only the farm start on a start-farming step.
void CDQuestStepShortcut::SetQuickMove(int32_t bits, bool isStartFarmingStep) {
  auto has = [bits](int32_t bit) { return (bits & bit) != 0; };
  // No bit stands for the NPC icon, so each call hides it; a caller that wants it must set it
  // afterwards.
  SetIsShowNpcIcon(false);
  SetIsToShop(has(1));
  SetIsToFarming(!isStartFarmingStep && has(2));
  SetIsToMarket(has(4));
  SetIsToRequestBoard(has(8));
  SetIsToCrafting(has(16));
  SetIsToNpcShop(has(32));
  SetIsToInven(has(128));
  SetIsToField(has(512));
  SetIsToDressroom(has(1024));
  SetToInvenParent(has(2048));
  SetIsFarmStart(isStartFarmingStep && has(256));
}

// ---- CDQuestCutScene

CDQuestCutScene* CDQuestCutScene::Get() { return QmContextSingleton<CDQuestCutScene>::Get(); }

CDQuestCutScene::CDQuestCutScene() = default;

namespace {
// The emotion icon of slot 0 to 5.
void SetEmotionAt(CDQuestCutScene& scene, size_t slot, std::optional<std::string> icon) {
  // The emotions are separate properties, so a slot number has to be mapped by hand; a number past
  // 5 is ignored.
  switch (slot) {
    case 0: scene.SetEmotion0(std::move(icon)); break;
    case 1: scene.SetEmotion1(std::move(icon)); break;
    case 2: scene.SetEmotion2(std::move(icon)); break;
    case 3: scene.SetEmotion3(std::move(icon)); break;
    case 4: scene.SetEmotion4(std::move(icon)); break;
    case 5: scene.SetEmotion5(std::move(icon)); break;
    default: break;
  }
}
// Must match the cases in SetEmotionAt: a larger count would run into its default and drop icons.
constexpr size_t kEmotionSlots = 6;
}  // namespace

// Hides the speakers without clearing their names or dialogue, so those must be filled before a
// speaker is made visible again.
void CDQuestCutScene::Init() {
  for (size_t slot = 0; slot < kEmotionSlots; ++slot) SetEmotionAt(*this, slot, std::string());
  Npc0.SetIsVisible(false);
  Npc1.SetIsVisible(false);
  Npc2.SetIsVisible(false);
}

void CDQuestCutScene::SetScene(const std::vector<int32_t>& avatarList, const std::vector<std::string>& icons) {
  // The empty check guards front(), and an empty list shows the avatar. Only the first entry
  // counts: 100 in second place doesn't hide it.
  SetIsShowMyAvata(avatarList.empty() || avatarList.front() != 100);
  // Two icons fill slots 0 and 1 and leave 2 to 5 as they were, so without Init the previous
  // scene's emotions would remain there.
  for (size_t i = 0; i < icons.size() && i < kEmotionSlots; ++i) SetEmotionAt(*this, i, icons[i]);
}
