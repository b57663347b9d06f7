#pragma once
// One lucky box as its rows show it. The window builds the box data from the box's table row
// and the server's box information; the times of the free draw read the server clock when
// asked.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/pets_shops/lucky_box_enums.h"
#include "gamedata/tables/ref_kinds.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/date_time.h"

namespace Quenmar::GameData {
class DBC_LuckyBoxInfo;
}  // namespace Quenmar::GameData

class QmLuckyBoxData {
 public:
  using Type_LBBuyPriceType = Quenmar::GameData::Type_LBBuyPriceType;
  using Type_AtlasType = Quenmar::GameData::Type_AtlasType;

  int32_t LBId = 0;
  bool hasTableRow = true;  // false: the priceType is DEFAULT and no sub-state is chosen
  std::string title;
  std::string LBIcon;
  Type_AtlasType LBIconAtlasType{};
  Quenmar::GameData::Ref_IconTagType iconTagType{};
  Type_LBBuyPriceType priceType = Type_LBBuyPriceType::DEFAULT;
  bool hasDiscount = false;
  int32_t discountRate = 0;
  int64_t priceValue_1 = 0, priceValue_10 = 0;
  int64_t discountValue_1 = 0, discountValue_10 = 0;
  Type_AtlasType priceIconAtlas{};
  std::string priceIconName;
  int32_t freeCount = 0, freeMaxCount = 0;
  rt::DateTime nextFreeTime;  // the end of the free draw's cool-down (server time)
  bool useDate = false;
  std::string endDateString;
  int32_t ticketId = 0, ticketAmount = 0;
  Type_AtlasType ticketIconAtlas{};
  std::string ticketIconName;
  std::vector<int32_t> mPointValues;  // the points of a prize, by grade
  // The lucky-box manager's copy of the sale: the table row (none: no row), the list order, the
  // server's show switch and sale period, and today's used free draws.
  const Quenmar::GameData::DBC_LuckyBoxInfo* m_dbcData = nullptr;
  int32_t m_sort = 0;
  bool m_show = true;
  rt::DateTime m_begin, m_end;
  int32_t m_FreeBuyCountOnToday = 0;

  // A free draw is left and its cool-down has passed by the server clock.
  bool IsAvailableFree() const;
  // The server clock is before the end of the cool-down.
  bool IsShowRemainTime() const;
  // The time left of the cool-down, in its two largest units.
  std::string freeRemainDateString() const;
  // The points a prize of the grade is worth; 0 beyond the list.
  int32_t GetItemMPointValueByGrade(int32_t grade) const;
};
