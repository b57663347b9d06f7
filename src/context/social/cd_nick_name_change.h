#pragma once
// The nickname-change window's price: currency icon, the price to pay and, during a sale, the
// regular price and the discount. The window fills it each time it shows.

#include <cstdint>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/binding/context.h"
#include "runtime/binding/property.h"

class CDNickNameChange : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDNickNameChange);
  static CDNickNameChange* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, PriceIconName)
  QM_BINDABLE(rt::binding::Property<Quenmar::GameData::Type_AtlasType>, Quenmar::GameData::Type_AtlasType,
              PriceIconAtlas)
  QM_BINDABLE(PropertyInt, int32_t, PriceValue)
  QM_BINDABLE(PropertyInt, int32_t, PrevPriceValue)
  QM_BINDABLE(PropertyInt, int32_t, SaleValue)
  QM_BINDABLE(PropertyBool, bool, IsSale)

  // From the nickname row of the character-change table; without it the values stay.
  void Fill();
  // The sale price: (100 - sale) % of the price, rounded down, never below 0.
  static int32_t SalePrice(int32_t price, int32_t salePercent);
};
