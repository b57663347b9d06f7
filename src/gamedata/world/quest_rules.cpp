/*
 * Turns quest, step, request and daily-mission rows into answers for a given player: whether
 * something is offered, what a reward slot holds, what passing a step costs and when a quest ends.
 * The functions keep no state; the caller supplies levels, gender, progress and server time. A bad
 * slot or step count is logged and answered with a NONE reward or the full price.
 */
#include "gamedata/world/quest_rules.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/qm_checked_number.h"
#include "gamedata/framework/dbc_reader.h"
#include "gamedata/world/world_ranges.h"
#include "runtime/base/format.h"

namespace Quenmar::GameData {

namespace {

// Slots count from 1; both reward functions check here before they index three-element arrays with
// slot - 1.
bool SlotValid(int slot, const char* what) {
  if (slot >= 1 && slot <= 3) return true;
  DBC_Log(std::string(what) + ": no reward slot " + std::to_string(slot));
  return false;
}

}  // namespace

bool QmQuestLevelsAllow(const DBC_QuestInfoTable& quest, int userLevel, int npcGFLevel) {
  // Both ranges must hold. With a minimum of 5 and a maximum of 0, level 40 is allowed.
  return QmInRangeZeroUnbounded(userLevel, quest.ReqMinLv(), quest.ReqMaxLv()) &&
         QmInRangeZeroUnbounded(npcGFLevel, quest.ReqNpcGFMinLv(), quest.ReqNpcGFMaxLv());
}

QmTableReward QmQuestReward(const DBC_QuestInfoTable& q, int slot, bool isBoy) {
  QmTableReward r;
  if (!SlotValid(slot, "QmQuestReward")) return r;
  struct Slot {
    Ref_RewardType type;
    int32_t status, item, count, gfNpc, gfValue, zone, male;
    bool gender;
  };
  // The entries are filled by position, so their values must keep the field order of Slot.
  const Slot s[3] = {
      {q.RewType1, q.RewStatusValue1(), q.RewItemId1(), q.RewItemCnt1(), q.RewGfNpcId1(),
       q.RewGfValue1(), q.RewZoneId1(), q.RewItemId1_Male(), q.IsGenderCheck1()},
      {q.RewType2, q.RewStatusValue2(), q.RewItemId2(), q.RewItemCnt2(), q.RewGfNpcId2(),
       q.RewGfValue2(), q.RewZoneId2(), q.RewItemId2_Male(), q.IsGenderCheck2()},
      {q.RewType3, q.RewStatusValue3(), q.RewItemId3(), q.RewItemCnt3(), q.RewGfNpcId3(),
       q.RewGfValue3(), q.RewZoneId3(), q.RewItemId3_Male(), q.IsGenderCheck3()},
  };
  const Slot& v = s[slot - 1];
  r.type = v.type;
  switch (v.type) {
    case Ref_RewardType::EXP:
    case Ref_RewardType::GOLD:
    case Ref_RewardType::HEART:
    case Ref_RewardType::CASH:
      r.amount = v.status;
      break;
    case Ref_RewardType::ITEM:
      // With the flag off, a boy gets the plain item as well.
      r.itemId = v.gender && isBoy ? v.male : v.item;
      r.itemCount = v.count;
      break;
    case Ref_RewardType::GOODFEELING:
      r.npcId = v.gfNpc;
      r.gfValue = v.gfValue;
      break;
    case Ref_RewardType::ZONE:
      r.zoneId = v.zone;
      break;
    default:
      break;  // NONE, MPOINT, DBADGE and unnamed kinds show nothing
  }
  return r;
}

int32_t QmStepTarget(const DBC_QuestStepTable& step, bool isBoy) {
  return step.IsGenderCheck() && isBoy ? step.Value6() : step.Value1();
}

const std::string& QmStepText(const DBC_QuestStepTable& step, bool isBoy) {
  return step.IsGenderCheck() && isBoy ? step.StepDescMale() : step.StepDesc();
}

int32_t QmStepPassPrice(const DBC_QuestStepTable& step, int32_t progress) {
  if (step.PassValueFixed()) return step.PassPriceValue();
  if (step.Value2() <= 0) {
    DBC_Log("QmStepPassPrice: step " + std::to_string(step.StepId()) +
            " has no count to scale by (Value2 " + std::to_string(step.Value2()) +
            "), full price");
    return step.PassPriceValue();
  }
  // Progress outside 0..Value2 would price above the full price or below nothing; the ceiling
  // is taken in whole numbers, which a float quotient is not for large values.
  const int64_t count = step.Value2();
  // Progress 5 of 3 counts as 3 and costs 0; progress -2 counts as 0 and costs the full price.
  const int64_t done = std::clamp<int64_t>(progress, 0, count);
  const int64_t product = (count - done) * step.PassPriceValue();
  int64_t price = product / count;
  // Rounds up: with Value2 3, price 100 and progress 1, the product 200 gives 66 remainder 2, so
  // 67.
  if (product % count > 0) ++price;
  return static_cast<int32_t>(price);
}

std::optional<rt::DateTime> QmParseTableDateUtc(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::string dashed = text;
  // With slashes turned into dashes, one exact format serves both spellings.
  std::replace(dashed.begin(), dashed.end(), '/', '-');
  auto value = rt::DateTime::TryParseExact(dashed, "yyyy-MM-dd HH:mm:ss");
  if (!value) return std::nullopt;
  return rt::DateTime::SpecifyKind(*value, rt::DateTimeKind::Utc);
}

std::optional<rt::DateTime> QmQuestLimitEnd(const DBC_QuestInfoTable& quest,
                                            rt::DateTime serverNowUtc) {
  auto start = QmParseTableDateUtc(quest.LimitTimeStart());
  auto end = QmParseTableDateUtc(quest.LimitTimeEnd());
  if (!start || !end) return std::nullopt;
  // Both bounds are exclusive, so at the exact start or end there is no limit.
  if (serverNowUtc > *start && serverNowUtc < *end) return end;
  return std::nullopt;
}

std::optional<std::string> QmQuestGroupOthersText(const DBC_QuestInfoTable& quest,
                                                  const DBC_QuestInfoTable::List& quests) {
  if (quest.QuestGroupId() == 0) return std::nullopt;
  std::string text;
  bool first = true;
  for (const DBC_QuestInfoTable* other : quests) {
    // The QuestId test also leaves out the quest when the caller passed a copy of its row.
    if (other == nullptr || other == &quest || other->QuestId() == quest.QuestId()) continue;
    if (other->QuestGroupId() != quest.QuestGroupId()) continue;
    // A flag rather than text.empty() keeps the first title first even when it is empty.
    if (first) {
      text = other->QuestTitle();
      first = false;
    } else {
      // Titles A, B and C give "A\nB,\nC,".
      text = rt::Format("{0}\n{1},", {text, other->QuestTitle()});
    }
  }
  // A group with no other quest gives an empty text, not none.
  return text;
}

bool QmRequestOffered(const DBC_RequestData& request, int userLevel, int npcGFLevel) {
  // A player level of 0 is taken as 1; the affinity level is used as given.
  return request.RequestType() == 3 &&
         QmInRangeZeroUnbounded(std::max(userLevel, 1), request.RequestMinLv(),
                                request.RequestMaxLv()) &&
         QmInRangeZeroUnbounded(npcGFLevel, request.NpcGFMinLv(), request.NpcGFMaxLv());
}

int32_t QmRequestItemValue(int32_t value, float eventRate) {
  const float scaled = std::floor(static_cast<float>(value) * eventRate);
  // A value of 5 at rate 1.5 gives 7; 1 at rate 0.5 floors to 0 and is raised to 1.
  return std::max(1, QmUtil::CheckedToInt32(scaled, value, "QmRequestItemValue"));
}

QmTableReward QmMissionReward(const DBC_DailyMissionInfoTable& m, int slot) {
  QmTableReward r;
  if (!SlotValid(slot, "QmMissionReward")) return r;
  const Ref_RewardType types[3] = {m.RewType1, m.RewType2, m.RewType3};
  const int32_t status[3] = {m.RewStatusValue1(), m.RewStatusValue2(), m.RewStatusValue3()};
  const int32_t items[3] = {m.RewItemId1(), m.RewItemId2(), m.RewItemId3()};
  const int32_t counts[3] = {m.RewItemCnt1(), m.RewItemCnt2(), m.RewItemCnt3()};
  int i = slot - 1;
  r.type = types[i];
  // Unlike in QmQuestReward, a GOODFEELING or ZONE reward fills amount here and leaves its own
  // fields at 0.
  if (r.type == Ref_RewardType::ITEM) {
    r.itemId = items[i];
    r.itemCount = counts[i];
  } else {
    r.amount = status[i];
  }
  return r;
}

}  // namespace Quenmar::GameData
