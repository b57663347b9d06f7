#pragma once
// Animation names and members, the follow-up map of AnimChangeList, and the random-animation
// pause of a row.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamedata/items/animation_tables.h"

namespace rt {
class Random;
}

namespace Quenmar::GameData {

class QmAnimationRules {
 public:
  // The member's name, which is its row's AnimName; "Max" for a value without a member.
  static const char* NameOf(Ref_AnimationLists anim);
  // The row of a member, looked up by its name.
  static const DBC_AnimationLists* GetData(Ref_AnimationLists anim, bool IsOutputLog = true);
  // "Max" and the empty text name no animation.
  static bool IsNone(std::string_view name);
  // A character is in animation X while its animation is X or one of X's random animations.
  static bool IsInAnimation(std::string_view current, const DBC_AnimationLists& x);
  // The pause before a random animation, in seconds: RndMinTime + (RndMaxTime - RndMinTime) x
  // r / 10000 with r drawn uniformly from 0 to 9999.
  static float RandomPauseSeconds(const DBC_AnimationLists& row, rt::Random& random);
};

// (before, current) -> next, from the rows in table order: a row with an empty or "Max" name
// is skipped, and the first row of a pair counts.
class QmAnimFollowUps {
 public:
  void Build(const std::vector<const DBC_AnimChangeList*>& rows);
  // The mapped name, or "Max".
  const std::string& GetNextAnimation(const std::string& previous,
                                      const std::string& current) const;

 private:
  std::map<std::pair<std::string, std::string>, std::string> next_;
};

}  // namespace Quenmar::GameData
