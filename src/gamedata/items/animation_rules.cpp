/*
 * Answers questions about animation names and finds the animation that follows a pair of them.
 * Both an empty name and "Max" count as no animation, a convention that the name lookup, the
 * follow-up table and its misses share.
 */
#include "gamedata/items/animation_rules.h"

#include "runtime/base/random.h"

namespace Quenmar::GameData {

const char* QmAnimationRules::NameOf(Ref_AnimationLists anim) {
  const char* name = EnumName(anim);
  return name != nullptr ? name : "Max";
}

const DBC_AnimationLists* QmAnimationRules::GetData(Ref_AnimationLists anim, bool IsOutputLog) {
  return DBC_AnimationLists::GetData(std::string(NameOf(anim)), IsOutputLog);
}

bool QmAnimationRules::IsNone(std::string_view name) { return name.empty() || name == "Max"; }

bool QmAnimationRules::IsInAnimation(std::string_view current, const DBC_AnimationLists& x) {
  if (current == x.AnimName()) return true;
  for (const std::string& name : x.RndAnimListsArray)
    if (current == name) return true;
  return false;
}

float QmAnimationRules::RandomPauseSeconds(const DBC_AnimationLists& row, rt::Random& random) {
  // With times 2 and 6, a draw of 2500 gives 2 + 4 * 2500 / 10000 = 3 seconds.
  const int32_t r = random.Next(0, 10000);
  return static_cast<float>(row.RndMinTime()) +
         static_cast<float>(row.RndMaxTime() - row.RndMinTime()) * static_cast<float>(r) / 10000.0f;
}

void QmAnimFollowUps::Build(const std::vector<const DBC_AnimChangeList*>& rows) {
  next_.clear();
  for (const DBC_AnimChangeList* row : rows) {
    if (row == nullptr || QmAnimationRules::IsNone(row->BeforeAnimName()) ||
        QmAnimationRules::IsNone(row->CurrentAnimName()) ||
        QmAnimationRules::IsNone(row->NextAnimName()))
      continue;
    // Keeps the first row of a repeated pair, so the order of the rows decides.
    next_.try_emplace({row->BeforeAnimName(), row->CurrentAnimName()}, row->NextAnimName());
  }
}

const std::string& QmAnimFollowUps::GetNextAnimation(const std::string& previous,
                                                     const std::string& current) const {
  // Static because the result is returned by reference and must outlive the call.
  static const std::string none = "Max";
  auto it = next_.find({previous, current});
  return it == next_.end() ? none : it->second;
}

}  // namespace Quenmar::GameData
