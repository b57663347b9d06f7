#pragma once
// What the pop-up selling the next dress-room expansion shows: slots added, price, currency
// icons and a notice line.

#include <cstdint>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/inventory/cd_extend_offer.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

class CDDressRoomInventoryExtend : public CDExtendOffer {
 public:
  RT_DESCRIBED_VIRTUAL(CDDressRoomInventoryExtend);
  static CDDressRoomInventoryExtend* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, TitleName)

  // False, and nothing offered, for an expansion id without a row.
  bool SetDressRoomExtendContext(int32_t expandId, const std::optional<std::string>& notice);
};
