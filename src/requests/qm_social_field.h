#pragma once
// What the social requests ask of the shown field: which kind of field shows, and whose home is
// being visited. The fallback answers "no field"; the client answers from the field world.

#include <string>

#include "context/commerce/qm_trade_ports.h"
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

// The field world's answers (its registry's field type and visit flag) and the visit's owner.
class QmSocialFieldOfWorld final : public IQmSocialField {
 public:
  FieldType CurFieldType() const override;
  bool IsFriendHome() const override;
  std::string VisitedUserId() const override;
};
