#pragma once
// What the pop-up selling the next dress-room expansion shows: slots added, price, currency
// icons and a notice line.

#include <cstdint>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}

class CDDressRoomInventoryExtend : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDDressRoomInventoryExtend);
  static CDDressRoomInventoryExtend* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, TitleName)
  QM_BINDABLE(PropertyInt, int32_t, ExtendCount)
  QM_BINDABLE(PropertyInt, int32_t, ExtendPrice)
  QM_BINDABLE(PropertyString, std::optional<std::string>, LargeIconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, MediumIconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SmallIconName)
  QM_BINDABLE(PropertyBool, bool, IsSetExtend)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NoticeMessage)
  Quenmar::GameData::Ref_PriceType CurrPriceType{};

  // False, and nothing offered, for an expansion id without a row.
  bool SetDressRoomExtendContext(int32_t expandId, const std::optional<std::string>& notice);
  void SetBuyPriceIconName(Quenmar::GameData::Ref_PriceType priceType);
};
