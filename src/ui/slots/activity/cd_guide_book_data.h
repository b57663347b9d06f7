#pragma once
// One page of the guide book (an NPC page or a collection page), made from its table row and the
// player's NPC affinity; the collection's progress is filled by the guide book window. Table
// dates are Korea standard time, held here in UTC; a missing or unreadable date is the empty
// date (the smallest one).

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/tables/ref_kinds.h"
#include "runtime/base/date_time.h"

namespace Quenmar::GameData {
class DBC_BookData;
}

class CDGuideBookData {
 public:
  int32_t BookId = 0;
  int32_t BookType = 0;  // 0 an NPC page, 1 a collection page
  int32_t NpcId = 0;
  Quenmar::GameData::Ref_IconTagType IconTag = Quenmar::GameData::Ref_IconTagType::NONE;
  int32_t SortIndex = 0;
  bool IsTestData = false;
  bool IsShow = false;
  int32_t GF_Level = 0;
  bool hasNPC = false;
  std::string NPC_Name;
  int32_t currentExp = 0;
  int32_t targetExp = 0;
  std::string tag;
  int32_t tagColorId = 0;
  std::string Sprite_name;
  int32_t NpcOpentype = 0;  // 1 by quests, 2 by items
  std::vector<int32_t> NpcOpenValueList;
  rt::DateTime startDate = rt::DateTime::MinValue;
  rt::DateTime endDate = rt::DateTime::MinValue;
  int32_t Collection_ItemId = 0;
  std::string Collection_Name;
  std::string Collection_Desc;
  int32_t TargetValue = 0;
  int32_t ProgressValue = 0;
  std::vector<int32_t> CollectionIds;

  void SetByDB(const Quenmar::GameData::DBC_BookData& row);
  bool isComplete() const { return ProgressValue >= TargetValue; }
  const Quenmar::GameData::DBC_BookData* BookData() const;
};
