#pragma once
// Rules over the guide-book and capacity expansion tables.

#include <cstdint>
#include <optional>

#include "runtime/base/date_time.h"

namespace Quenmar::GameData {

class DBC_BookData;

class QmBookRules {
 public:
  // Sorts the cached whole-table list of BookCollection in place by SortIndex, then ReqItemId;
  // every later GetAll() sees that order. False without the table.
  static bool SortCollections();
  // The page's start and end in UTC, none for an empty text or one that does not parse.
  static std::optional<rt::DateTime> StartUtc(const DBC_BookData& page);
  static std::optional<rt::DateTime> EndUtc(const DBC_BookData& page);
  // Whether the page shows as closed: a collection page once its end has passed; an NPC page
  // with a start date once its end has passed or when it has no end.
  static bool IsClosed(const DBC_BookData& page, rt::DateTime nowUtc);
};

class QmExpandRules {
 public:
  // Whether a further inventory or dress-room step exists: the row keyed current + 1.
  static bool HasNextInventoryStep(int32_t currentStep);
  static bool HasNextDressroomStep(int32_t currentStep);
  // Whether a further avatar step exists: current + 1 <= the last row's AvatarId.
  static bool HasNextAvatarStep(int32_t currentStep);
  // The gain an inventory offer shows: the next step's MaxCnt minus the current one's (0 when
  // either row is missing); the dress-room offer shows the next row's AddCnt.
  static int32_t InventoryGain(int32_t currentStep);
  static int32_t DressroomGain(int32_t currentStep);
  // The avatar step for an avatar count: the AvatarId of the first row whose MaxCnt equals the
  // count when that is above the step known before; otherwise the known step.
  static int32_t AvatarStep(int32_t avatarCount, int32_t knownStep);
};

}  // namespace Quenmar::GameData
