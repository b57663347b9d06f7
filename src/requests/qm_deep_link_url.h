#pragma once
// In-game links ("orviklink://" or "dovrellink://", a kind, a full stop, a value) parsed and
// carried out: a shop tab, the cash shop, a friend's home, a window shortcut, the home or the
// plaza. Links come from table data, offers and promotions, so the parser is strict: the scheme
// is the text's exact start, the kind one of the names (or the number of a kind that runs)
// exactly, the value a well-formed player id or a 32-bit number; anything else is refused and
// nothing happens. An in-app purchase link (an item id) is read for its item's icon only: it
// never runs, so no purchase starts from a link. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/base/enum_names.h"
#include "runtime/base/seam.h"

namespace Quenmar::GameData {
#define QM_ENUM_Type_DovrellinkType(X) \
  X(IAP, 0) X(SHOPOPEN, 1) X(CASHSHOPOPEN, 2) X(VISITFRIEND, 3) X(UIOPEN, 4) X(MOVEFIELD, 5) X(Max, 6)
RT_ENUM(Type_DovrellinkType, int32_t, QM_ENUM_Type_DovrellinkType);
}  // namespace Quenmar::GameData

// The shop window opens at this tab next time (the shop window's own setting).
using QmDeepLinkShopTab = std::function<void(int32_t tab)>;
rt::Seam<QmDeepLinkShopTab>& DeepLinkShopTabSeam();

// The plaza manager: back to the player's home, or into the plaza's channel 0 with its entry
// check. Without it neither happens and the link answers false.
class IQmDeepLinkPlaza {
 public:
  virtual ~IQmDeepLinkPlaza() = default;
  virtual bool GoDovrel() = 0;
  virtual bool ChannelJoin(int32_t channel) = 0;
};
rt::Seam<IQmDeepLinkPlaza>& DeepLinkPlazaSeam();

class QmDeepLinkUrl {
 public:
  static constexpr std::string_view kOrvikScheme = "orviklink://";
  static constexpr std::string_view kDovrelScheme = "dovrellink://";
  static constexpr size_t kMaxLinkLength = 256;
  static constexpr size_t kMaxPlayerIdLength = 64;

  // On failure the kind is Max and the value empty.
  static bool ParseDeepLinkUrl(std::string_view linkurl, Quenmar::GameData::Type_DovrellinkType& type,
                               std::string& value);
  // Parses and carries out; true when it was carried out, false when refused or it cannot be.
  static bool DovrelDeppLinkUrl(std::string_view linkurl);
  // Whether the text starts with one of the two schemes (the callers' "is this a deep link").
  static bool HasScheme(std::string_view text);
};
