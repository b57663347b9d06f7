#pragma once
// What an expansion pop-up offers: the slots added, the price, the currency's icons, a notice
// line. The inventory pop-up and the dress room's own pop-up build on it.

#include <cstdint>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}

class CDExtendOffer : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDExtendOffer);
  QM_BINDABLE(PropertyInt, int32_t, ExtendCount)
  QM_BINDABLE(PropertyInt, int32_t, ExtendPrice)
  QM_BINDABLE(PropertyString, std::optional<std::string>, LargeIconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, MediumIconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SmallIconName)
  QM_BINDABLE(PropertyBool, bool, IsSetExtend)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NoticeMessage)
  Quenmar::GameData::Ref_PriceType CurrPriceType{};

  void SetBuyPriceIconName(Quenmar::GameData::Ref_PriceType priceType);

 protected:
  // One price in one currency: the count, the price, its icons, and the offer stands.
  void SetSinglePrice(int32_t count, int32_t price, Quenmar::GameData::Ref_PriceType type);
};
