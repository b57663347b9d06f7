#pragma once
// Picks the base skin of a pooled object's skeletons by the kind of field it is spawned into
// (own home, friend home, plaza, room, guild square), on every spawn from its pool.

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace QmSpine {
class SkeletonAnimation;
}

class QmSkeletonSkin : public rt::Component {
 public:
  RT_DESCRIBED(QmSkeletonSkin);
  // Found among the children on first use when not set.
  std::vector<rt::Ref<QmSpine::SkeletonAnimation>> SkeletonAnimations;
  bool IsEqualSKin = false;
  std::vector<std::string> SkinNames;
  // By field type (index 0 when no field is loaded).
  std::vector<std::string> SettingSkinName = std::vector<std::string>(6);

  void OnSpawned();

 protected:
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
