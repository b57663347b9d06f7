#pragma once
// An action spot as the characters reach it: the place a walk may end at (its action runs for
// the character that arrives), the placed object it belongs to, and the character attached to
// it. Made for the field's action spots by qm_spot_link.h.

#include <cstdint>
#include <memory>
#include <optional>

#include "field/depth/qm_field_depth_trigger.h"

class QmFieldDepthChecker;
class QmObjectHandler;

class IQmCharacterActionSpot : public IQmFieldActionSpot {
 public:
  // The placed object the spot belongs to; none for a spot of its own.
  virtual QmFieldDepthChecker* OwnerPlacementObject() const { return nullptr; }
  // The spot's index when the plaza or guild square shares it with the other players.
  virtual std::optional<int32_t> SharedIndex() const { return std::nullopt; }
  // The spot's side of the attachment link (the characters keep theirs).
  virtual QmObjectHandler* AttachedHandler() const = 0;
  virtual void SetAttachedHandler(QmObjectHandler* handler) = 0;
  // The spot seats the character in its pose (its own placement and animation).
  virtual void DoAttach(QmObjectHandler& handler, int32_t playType) = 0;
};
