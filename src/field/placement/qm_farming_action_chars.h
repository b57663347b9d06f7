#pragma once
// QmFarmingActionChars: the characters farming or eating at a placed object. Each is held weakly
// and once; the object's drawing writes pass on to them right after its own pictures, and an
// object returned to the pool lets them go.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/math/vector3.h"

class QmPlacementObject;

// A character standing at a placed object while it farms there: it sorts right after the
// object's own pictures.
class IQmFarmingActionChar {
 public:
  virtual ~IQmFarmingActionChar() = default;
  virtual QmPlacementObject* FarmingTargetPlacementObject() const = 0;
  virtual void SetFarmingTargetPlacementObject(QmPlacementObject* target) = 0;
  virtual void SetSpriteDepth(const std::string& sortingLayerName, int32_t& depth) = 0;
  virtual void SetSpriteZPos(const std::string& sortingLayerName, int32_t depth, rt::Vector3& zPos) = 0;
};

class QmFarmingActionChars {
 public:
  // False when the character is none or already held; a held one targets `owner`.
  bool Add(const std::shared_ptr<IQmFarmingActionChar>& character, QmPlacementObject* owner);
  // The character stops targeting `owner` when it still does.
  void Remove(const std::shared_ptr<IQmFarmingActionChar>& character, QmPlacementObject* owner);
  void ReleaseAll(QmPlacementObject* owner);
  size_t Count() const { return list_.size(); }

  // The drawing writes of the depth sort, in the order the characters came (most objects have
  // none: the sort's walk pays no call for them).
  void SetSpriteDepth(const std::string& sortingLayerName, int32_t& depth) const {
    if (!list_.empty()) WriteDepths(sortingLayerName, depth);
  }
  void SetSpriteZPos(const std::string& sortingLayerName, int32_t depth, rt::Vector3& zPos) const {
    if (!list_.empty()) WriteZPositions(sortingLayerName, depth, zPos);
  }
  const void* PrefetchAddress() const { return &list_; }

 private:
  void WriteDepths(const std::string& sortingLayerName, int32_t& depth) const;
  void WriteZPositions(const std::string& sortingLayerName, int32_t depth, rt::Vector3& zPos) const;

  std::vector<std::weak_ptr<IQmFarmingActionChar>> list_;
};
