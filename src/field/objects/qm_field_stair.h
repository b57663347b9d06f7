#pragma once
// A staircase of the template. Character bodies standing on it register with it and are drawn
// inside its sorting, after its body, so the steps behind a character stay behind it.

#include <string>
#include <vector>

#include "field/objects/qm_field_object.h"

class QmFieldStair : public QmFieldStaticObject {
 public:
  // A placement rule only while authoring: the running game places nothing by a stair.
  int32_t PlaceOption() const override;

  // A body registers once; the stair sorts again at once from its last start order.
  void RegisterObjectChar(QmFieldDepthChecker* body);
  void UnRegisterObjectChar(QmFieldDepthChecker* body);
  const std::vector<rt::Ref<QmFieldDepthChecker>>& OnOverCharList() const { return mOnOverCharList; }

  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) override;
  // A character body whose tiles all lie on the stair.
  bool IsOverTileCoord(const QmFieldDepthChecker* other) const override;

 protected:
  // Every collider under the stair hands its trigger overlaps to the stair.
  void Awake() override;

 private:
  // Live bodies, sorted by the depth sort's order when there are two or more.
  std::vector<QmFieldDepthChecker*> BodiesInOrder();

  std::vector<rt::Ref<QmFieldDepthChecker>> mOnOverCharList;
};
