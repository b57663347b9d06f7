/*
 * Converts bundle kinds to names and back through one table generated from the enum's own list.
 */
#include "foundation/util/qm_bundle_name_type.h"

namespace QmEnum {
namespace {

#define QM_ENUM_eBundleNameType_NAME_(member, value) #member,
constexpr std::string_view kNames[] = {QM_ENUM_eBundleNameType(QM_ENUM_eBundleNameType_NAME_)};
#undef QM_ENUM_eBundleNameType_NAME_
static_assert(std::size(kNames) == eBundleNameType_Count);

}  // namespace

std::string_view eBundleNameType_GetName(eBundleNameType kind) {
  int i = static_cast<int>(kind);
  return i >= 0 && i < eBundleNameType_Count ? kNames[i] : std::string_view();
}

// The match is exact and case-sensitive: "UI" gives UI, "ui" gives nullopt, and "None" gives the
// member None, not nullopt.
std::optional<eBundleNameType> eBundleNameType_Parse(std::string_view name) {
  for (int i = 0; i < eBundleNameType_Count; ++i)
    if (kNames[i] == name) return static_cast<eBundleNameType>(i);
  return std::nullopt;
}

}  // namespace QmEnum
