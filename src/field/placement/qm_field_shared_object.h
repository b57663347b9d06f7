#pragma once
// A piece of the plaza's and the guild square's scenery with spots (a bench's seats, a sign's
// way out): a tap sends the player's character to its first free spot (or next to it), and it
// faces the way it was authored whatever flips it.

#include "field/objects/qm_field_object.h"

class QmFieldSharedObject : public QmFieldStaticObject {
 public:
  RT_DESCRIBED(QmFieldSharedObject);
  int32_t EditorPlaceOption = 0;  // eQmPlaceOption bits
  eQmFrontSide DefaultFrontSide = eQmFrontSide::LEFT;
  // Set when the scene starts: the object has at least one action spot.
  bool IsHaveSharedActionCtrl = false;

  int32_t PlaceOption() const override { return EditorPlaceOption; }
  eQmFrontSide FrontSide() const override { return DefaultFrontSide; }
  void SetFrontSide(eQmFrontSide) override {}
  // A running game hits only an object with a spot, never one in a locked zone.
  bool RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) override;
  bool OnReleaseObject(bool isCancel) override;
  // Sorted as a field object, then the gap the attached characters need.
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;

 protected:
  void Start() override;
};
