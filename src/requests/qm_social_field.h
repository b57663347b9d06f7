#pragma once
// What the social requests ask of the shown field until the field world is in: which kind of
// field shows, and whose home is being visited. The fallback answers "no field".

#include <string>

#include "context/trade/qm_trade_ports.h"
#include "runtime/base/seam.h"

class IQmSocialField {
 public:
  virtual ~IQmSocialField() = default;
  virtual FieldType CurFieldType() const = 0;
  virtual bool IsFriendHome() const = 0;
  // The player whose home is shown while visiting; empty otherwise.
  virtual std::string VisitedUserId() const = 0;
};
rt::Seam<IQmSocialField>& SocialFieldSeam();
