#pragma once
// The image crop (window type Profile_ImageCrop): cuts the part of a picked photo that becomes a
// profile picture and hands it with the source file to the photo preview's upload. Pictures with
// a side above 4096 are scaled down first. Crop type 1 moves and sizes the frame over a still
// picture and copies the frame's pixels; crop type 2 (the default) moves, zooms and turns the
// picture under a still frame and reads the frame's rectangle off the rendered screen.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/engine/math/vector2.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class Texture2D;
struct Rect;
struct Touch;
}  // namespace rt
namespace rt::ui {
class UITexture;
class UIWidget;
}  // namespace rt::ui

class QmUIWindowPopupImageCrop : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupImageCrop);
  QmUIWindowPopupImageCrop();

  static constexpr int32_t StartTouchFrameCount = 3;
  static constexpr int32_t maxPixelSize = 4096;
  static constexpr int32_t resizePixelSize = 2048;
  static constexpr int32_t kShownLimit = 2048;
  static constexpr int32_t kResizeFailedBox = 7168;

  rt::Ref<rt::GameObject> BGPanel, InvisiblePanel;
  rt::Ref<rt::ui::UITexture> image, image_RenderCropType;
  rt::Ref<rt::ui::UIWidget> SelectArea;
  std::shared_ptr<rt::Texture2D> CurrentTex;
  std::string imgPath;
  rt::Vector2 minSize{100, 100};
  rt::Vector2 maxSize{400, 400};
  int32_t WaitFrame = 0;
  float xRate = 1;
  float yRate = 1;
  int32_t CropType = 2;
  bool UseMipmap = false;

  void SetCropType(int32_t type) { CropType = type; }
  void SetResizeType(int32_t type) { UseMipmap = type == 1; }

  // The window owns the texture from here on.
  void ShowImageCrop(const std::string& path, std::shared_ptr<rt::Texture2D> texture);
  void OnButton_Confirm();
  void OnButton_Rotation();
  void OnButton_Cancel();

  // One move of the frame (type 1) or the picture (type 2), kept inside its limits.
  void Move(rt::Vector2 movement);
  // One pinch step: widening or narrowing by the amount.
  void Zoom(bool widen, float amount);
  // Quarter turns of the type-2 picture (0..3).
  int32_t QuarterTurns() const { return m_quarterTurns; }

  // The type-2 picture's shown size for an unscaled picture of size (x, y).
  static rt::Vector2 ShownSize(int x, int y, float xRate, rt::Vector2 frame);
  // The type-2 zoom limit from the received size.
  static rt::Vector2 ZoomLimit(int w, int h, float xRate);
  // The frame's screen rectangle (type 2); all zero without a render camera or a frame.
  rt::Rect GetCropRect() const;

  void ReleaseTexture(bool isApplicationQuit);
  void OnApplicationQuit() override;

 protected:
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  static rt::Routine ResizeTextureProcess(rt::Ref<QmUIWindowPopupImageCrop> self,
                                          std::shared_ptr<rt::Texture2D> texture, int x, int y, bool immediateDelete);
  static rt::Routine UseMipmap_ResizeTextureProcess(rt::Ref<QmUIWindowPopupImageCrop> self,
                                                    std::shared_ptr<rt::Texture2D> texture, int x, int y);
  static rt::Routine ConfirmCopy(rt::Ref<QmUIWindowPopupImageCrop> self);
  static rt::Routine ConfirmRender(rt::Ref<QmUIWindowPopupImageCrop> self);
  static void HandOn(rt::Ref<QmUIWindowPopupImageCrop> self, std::shared_ptr<rt::Texture2D> cut);
  rt::ui::UITexture* Picture() const;
  void Show(std::shared_ptr<rt::Texture2D> texture);
  void SetPanels(bool active);
  void HandleTouches();
  static bool PressedOnButton(const rt::Touch& touch);

  int32_t m_quarterTurns = 0;
  bool m_routineRunning = false;
};
