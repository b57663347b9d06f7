#pragma once
// The root of a UI tree: it scales everything below so that one unit is one virtual pixel of a
// screen `activeHeight` pixels high, whatever the real screen is.

#include "runtime/engine/component.h"

namespace rt::ui {

class UIRoot : public rt::Cloneable<UIRoot> {
 public:
  enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };

  Scaling scalingStyle = Scaling::Constrained;
  int manualWidth = 1280;
  int manualHeight = 720;
  int minimumHeight = 320;
  int maximumHeight = 1536;
  bool fitWidth = false;
  bool fitHeight = true;

  // The virtual screen height the UI is laid out for.
  int activeHeight() const;
  // Virtual pixels per real screen pixel.
  float pixelSizeAdjustment() const { return GetPixelSizeAdjustment(Screen::Height()); }
  float GetPixelSizeAdjustment(int screenHeight) const;
  // The scale of the root's transform: 2 / activeHeight, for a camera two units high.
  float rootScale() const { return 2.0f / static_cast<float>(activeHeight()); }
  // Applies the scale now (the root also does it every frame).
  void UpdateScale();

  // The root above an object (itself included).
  static UIRoot* Find(rt::GameObject* go);
  static float GetPixelSizeAdjustment(rt::GameObject* go);
  // The product of the local scales from `t` up to the root (the root's own scale left out).
  static rt::Vector3 GetRelativeScaleUIRoot(rt::Transform* t);

 protected:
  void Start() override { UpdateScale(); }
  void Update() override { UpdateScale(); }

 private:
  struct Screen {
    static int Height();
    static int Width();
  };
};

}  // namespace rt::ui
