#pragma once
// The messenger share window's layout (title badge, level-up or room capture) and main message.

#include <cstdint>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

enum class eTolloShareType : int32_t { None = 0, Title_Badge = 1, LevelUp_Feed = 2, Room_Feed = 3 };

class CDTolloShare : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDTolloShare);
  static CDTolloShare* Get();
  QM_BINDABLE(PropertyBool, bool, IsPostBadge)
  QM_BINDABLE(PropertyBool, bool, IsLevelUpPostFeed)
  QM_BINDABLE(PropertyBool, bool, IsRoomSharePostFeed)
  QM_BINDABLE(PropertyBool, bool, IsShowMainMsg)
  QM_BINDABLE(PropertyString, std::optional<std::string>, TitleBadge)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ShareMainMsg)

  // Any other kind leaves the layout as it was.
  void SetTolloShare(eTolloShareType shareType);
};
