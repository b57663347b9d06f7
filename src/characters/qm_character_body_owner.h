#pragma once
// The body's owner as the body reaches it: the handler the body follows is above the body, so
// the body knows it only as this interface (the handler's movement fills it).

#include <cstdint>
#include <string>

#include "field/depth/qm_field_depth_trigger.h"

enum class eSkelAnimEvent : int32_t;

// The field drawable's owner that also hears the controller's automatic state changes.
class IQmCharacterBodyOwner : public IQmFieldOwnerHandler {
 public:
  virtual void OnSkelAnimEvent(eSkelAnimEvent kind, const std::string& prevStateName,
                               const std::string& nextStateName) = 0;
};
