/*
 * Reads an in-game link and carries it out. A link is one of two schemes, a kind, a dot and a
 * value; the parser accepts it only when every part is well formed, and the runner then checks
 * that the value names something the game has before it opens a window or moves the player. Shop
 * tabs and plaza moves go through seams that other code fills.
 */
#include "requests/qm_deep_link_url.h"

#include "context/quest/qm_ui_link.h"
#include "context/shop/cd_shop.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/world/field_list.h"
#include "requests/qm_request_visit.h"
#include "runtime/engine/log.h"

namespace Quenmar::GameData {
RT_ENUM_NAMES(Type_DovrellinkType, QM_ENUM_Type_DovrellinkType)
}  // namespace Quenmar::GameData

using Quenmar::GameData::DBC_FieldList;
using Quenmar::GameData::Type_DovrellinkType;
using Quenmar::GameData::Type_FieldType;

namespace {

constexpr int32_t kWindowTask = 2;

class NoDeepLinkPlaza final : public IQmDeepLinkPlaza {
 public:
  // Stands in until a real plaza is put in the seam: both moves report failure, so a field link
  // ends as not carried out.
  bool GoDovrel() override { return false; }
  bool ChannelJoin(int32_t) override { return false; }
};

// Player ids are the server's: letters, digits, '-' and '_'.
bool IsPlayerId(std::string_view value) {
  if (value.empty() || value.size() > QmDeepLinkUrl::kMaxPlayerIdLength) return false;
  for (char c : value) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// A 32-bit decimal: an optional minus and 1 to 10 digits, nothing around them.
std::optional<int32_t> Number(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    i = 1;
  }
  // Refuses an empty text and a lone minus. Ten digits at most keep the sum below far within 64
  // bits, so it can't overflow before the range check.
  if (i == text.size() || text.size() - i > 10) return std::nullopt;
  int64_t n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    n = n * 10 + (text[i] - '0');
  }
  // The sign is applied before the range check, so -2147483648 is accepted while 2147483648 is
  // refused.
  if (negative) n = -n;
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(n);
}

// A kind by its exact name, or by the exact number of a kind that runs (1 to 5).
std::optional<Type_DovrellinkType> Kind(std::string_view text) {
  static constexpr std::pair<std::string_view, Type_DovrellinkType> kKinds[] = {
      {"IAP", Type_DovrellinkType::IAP},
      {"SHOPOPEN", Type_DovrellinkType::SHOPOPEN},       {"CASHSHOPOPEN", Type_DovrellinkType::CASHSHOPOPEN},
      {"VISITFRIEND", Type_DovrellinkType::VISITFRIEND}, {"UIOPEN", Type_DovrellinkType::UIOPEN},
      {"MOVEFIELD", Type_DovrellinkType::MOVEFIELD},
  };
  for (const auto& [name, kind] : kKinds)
    if (text == name) return kind;
  // Exactly one digit is taken, so "05" and "12" are refused.
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') return static_cast<Type_DovrellinkType>(text[0] - '0');
  return std::nullopt;
}

}  // namespace

rt::Seam<QmDeepLinkShopTab>& DeepLinkShopTabSeam() {
  static rt::Seam<QmDeepLinkShopTab> seam("QmDeepLinkShopTab", "windows");
  return seam;
}
RT_SEAM_AT_START(DeepLinkShopTabSeam);

rt::Seam<IQmDeepLinkPlaza>& DeepLinkPlazaSeam() {
  static rt::Seam<IQmDeepLinkPlaza> seam("IQmDeepLinkPlaza", "", [] {
    return std::shared_ptr<IQmDeepLinkPlaza>(std::make_shared<NoDeepLinkPlaza>());
  });
  return seam;
}
RT_SEAM_AT_START(DeepLinkPlazaSeam);

bool QmDeepLinkUrl::HasScheme(std::string_view text) {
  return text.starts_with(kOrvikScheme) || text.starts_with(kDovrelScheme);
}

bool QmDeepLinkUrl::ParseDeepLinkUrl(std::string_view linkurl, Type_DovrellinkType& type, std::string& value) {
  // The outputs are reset first, so every refusal leaves Max and an empty value, never part of a
  // link.
  type = Type_DovrellinkType::Max;
  value.clear();
  if (linkurl.empty() || linkurl.size() > kMaxLinkLength) return false;
  std::string_view rest;
  if (linkurl.starts_with(kOrvikScheme)) {
    rest = linkurl.substr(kOrvikScheme.size());
  } else if (linkurl.starts_with(kDovrelScheme)) {
    rest = linkurl.substr(kDovrelScheme.size());
  } else {
    return false;
  }
  // Splits at the first dot: "SHOPOPEN.3" after the scheme gives the kind SHOPOPEN and the value
  // "3". A second dot falls into the value and fails there, since neither a number nor a player id
  // may hold one.
  const size_t stop = rest.find('.');
  if (stop == std::string_view::npos) return false;
  const std::optional<Type_DovrellinkType> kind = Kind(rest.substr(0, stop));
  if (!kind) return false;
  const std::string_view text = rest.substr(stop + 1);
  // A friend's home needs a real player id; every other kind a number.
  if (*kind == Type_DovrellinkType::VISITFRIEND ? !IsPlayerId(text) : !Number(text)) return false;
  type = *kind;
  value = std::string(text);
  return true;
}

bool QmDeepLinkUrl::DovrelDeppLinkUrl(std::string_view linkurl) {
  Type_DovrellinkType type = Type_DovrellinkType::Max;
  std::string value;
  if (!ParseDeepLinkUrl(linkurl, type, value)) {
    rt::Debug::LogWarning("link refused: not a well-formed in-game link");
    return false;
  }
  if (type == Type_DovrellinkType::VISITFRIEND) {
    // True here means only that the visit was queued, not that it took place.
    QmRequestVisit::QueueUserVisit(value, false);
    return true;
  }
  if (type == Type_DovrellinkType::IAP) {
    // A purchase starts only from the shop, where the player confirms its price.
    rt::Debug::LogWarning("link refused: a purchase does not start from a link");
    return false;
  }
  // Never empty at this point: visits have returned above, and the parser has already passed every
  // other kind's value through the same Number.
  const int32_t number = *Number(value);
  // Tabs and shortcuts are only those the game has.
  using Quenmar::GameData::Ref_UiLinkType;
  using Quenmar::GameData::Type_ShopTapType;
  // Worked out for every kind but used only by the two shop cases; a number that is no shop tab
  // refuses the link before any window opens.
  const bool isTab = rt::EnumIsDefined(static_cast<Type_ShopTapType>(number));
  switch (type) {
    case Type_DovrellinkType::SHOPOPEN:
      if (!isTab) return false;
      // The setter may be absent; the shop then still opens, only without the tab being chosen. It
      // is called before the shop mode begins.
      if (const QmDeepLinkShopTab& setTab = DeepLinkShopTabSeam().Get()) setTab(number);
      QmUiServices::Presenter().UIModeBegin(eQmUIMode::Shop_Main, kWindowTask);
      return true;
    case Type_DovrellinkType::CASHSHOPOPEN:
      if (!isTab) return false;
      CDShop::Get()->SetCashShopTab(static_cast<Type_ShopTapType>(number), false);
      QmUiServices::Presenter().UIModeBegin(eQmUIMode::Shop_Cash, kWindowTask);
      return true;
    case Type_DovrellinkType::UIOPEN:
      // The number is checked against the enum before it is passed on as a shortcut, and the
      // shortcut's own result becomes the answer.
      if (!rt::EnumIsDefined(static_cast<Ref_UiLinkType>(number))) return false;
      return QmUtil::ShortCutUILink(static_cast<Ref_UiLinkType>(number));
    case Type_DovrellinkType::MOVEFIELD: {
      // An id with no field row gives null, and the link is refused.
      const DBC_FieldList* field = DBC_FieldList::GetData(number, false);
      if (!field) return false;
      // Home or the plaza; a room or a guild lounge is no place a link leads.
      if (field->FieldType == Type_FieldType::Field) return DeepLinkPlazaSeam().Get().GoDovrel();
      if (field->FieldType == Type_FieldType::Square) return DeepLinkPlazaSeam().Get().ChannelJoin(0);
      return false;
    }
    default: return true;
  }
}
