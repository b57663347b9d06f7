/*
 * Lets the user choose the part of a photo that becomes a profile picture. ShowImageCrop puts the
 * photo up, by way of a scaling routine when it is too large, and the per-frame touch handling
 * then moves and zooms it or the frame through Move and Zoom. Confirm starts one of two routines,
 * a pixel copy or a screen capture, and both end in HandOn, which passes the cut on and closes the
 * window. CurrentTex is the photo shown throughout and is dropped when the window hides. The
 * routines hold the window only through a Ref and read it again after a wait before touching it.
 */
#include "ui/windows/photo/qm_ui_window_popup_image_crop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "runtime/base/members.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/routine.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "integration/qm_resize_texture_thread.h"
#include "network/qm_network.h"
#include "requests/qm_aws_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_select.h"

RT_RECORD(QmUIWindowPopupImageCrop, QmUIWindow, RT_FIELD(BGPanel), RT_FIELD(InvisiblePanel), RT_FIELD(image),
          RT_FIELD(image_RenderCropType), RT_FIELD(SelectArea), RT_FIELD(minSize), RT_FIELD(maxSize),
          RT_FIELD(CropType), RT_FIELD(UseMipmap))
QM_UI_WINDOW_REGISTER(WindowImageCrop, Profile_ImageCrop, QmUIWindowPopupImageCrop)

#define QM_UI_IMAGE_CROP_METHODS(X) X(OnButton_Confirm) X(OnButton_Rotation) X(OnButton_Cancel)
RT_MESSAGE_NAMES(QmUIImageCropMessages, QM_UI_IMAGE_CROP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_IMAGE_CROP_METHODS)

namespace {

// Wait shared by both scaling routines and both confirm routines, each of which raises the packet
// wait just before it.
constexpr float kSettleSeconds = 0.5f;

rt::Vector3 Pos(const rt::Component* c) { return c->GetTransform()->LocalPosition(); }
void SetPos(rt::Component* c, rt::Vector3 p) { c->GetTransform()->SetLocalPosition(p); }
void SetActive(rt::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}
// Cuts the fraction off before halving, so 401.9 gives 200, the same as a widget's integer width
// 401 divided by 2.
int Half(float v) { return static_cast<int>(v) / 2; }

}  // namespace

QmUIWindowPopupImageCrop::QmUIWindowPopupImageCrop() {
  RT_MESSAGE_METHODS(QmUIImageCropMessages, QM_UI_IMAGE_CROP_METHODS);
}

// Type 1 has its own picture widget; every other type uses the render one. The result may be null,
// so Show tests it.
rt::ui::UITexture* QmUIWindowPopupImageCrop::Picture() const {
  return CropType == 1 ? image.Get() : image_RenderCropType.Get();
}

void QmUIWindowPopupImageCrop::SetPanels(bool active) {
  SetActive(BGPanel.Get(), active);
  SetActive(InvisiblePanel.Get(), active);
}

// Grows a small picture until it covers the frame, then brings it under kShownLimit, adjusting the
// other side by xRate each time to keep the proportions. Both growth tests look at the size passed
// in, so their additions sum up: 100 by 50 with rate 2 in a 300 by 300 frame becomes 300 by 150 by
// the width test, then 800 by 400 by the height test.
rt::Vector2 QmUIWindowPopupImageCrop::ShownSize(int x, int y, float xRate, rt::Vector2 frame) {
  const int x0 = x, y0 = y;
  if (x0 < frame.x) {
    const float d = frame.x - x0;
    x += static_cast<int>(d);
    y += static_cast<int>(d / xRate);
  }
  if (y0 < frame.y) {
    const float d = frame.y - y0;
    x += static_cast<int>(xRate * d);
    y += static_cast<int>(d);
  }
  // A shown size of 4000 by 2000 with rate 2 loses 1952 in width and 976 in height, which leaves
  // 2048 by 1024.
  if (x > kShownLimit) {
    y -= static_cast<int>((x - kShownLimit) / xRate);
    x = kShownLimit;
  }
  if (y > kShownLimit) {
    x -= static_cast<int>((y - kShownLimit) * xRate);
    y = kShownLimit;
  }
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Raises the size to maxPixelSize in proportion, which lets a small picture be zoomed well past
// its own pixels. For example 2000 by 1000 with rate 2 gives 4096 by 2048, and 3000 by 4000 with
// rate 0.75 gives 3072 by 4096. A square picture takes the second branch.
rt::Vector2 QmUIWindowPopupImageCrop::ZoomLimit(int w, int h, float xRate) {
  if (w < h && h < maxPixelSize) {
    w += static_cast<int>((maxPixelSize - h) * xRate);
    h = maxPixelSize;
  } else if (w < maxPixelSize) {
    h += static_cast<int>((maxPixelSize - w) / xRate);
    w = maxPixelSize;
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Resets what an earlier showing left behind, then shows the photo directly or through a scaling
// routine. Without a texture or either picture widget it returns before ShowWindow, with the path
// and the resets already applied.
void QmUIWindowPopupImageCrop::ShowImageCrop(const std::string& path, std::shared_ptr<rt::Texture2D> texture) {
  SetPanels(true);
  imgPath = path;
  // Width over height of the unturned picture; ShownSize, ZoomLimit and Zoom rely on it to keep
  // the proportions.
  if (texture) xRate = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  m_quarterTurns = 0;
  // Undoes the moves and turns of the last photo. The rotation has to go back together with
  // m_quarterTurns, because Move reads the counter and not the transform.
  if (image_RenderCropType) {
    rt::Transform* t = image_RenderCropType->GetTransform();
    t->SetLocalPosition({0, 0, t->LocalPosition().z});
    t->SetLocalRotation(rt::Quaternion::Euler({0, 0, 0}));
  }
  if (CropType == 1 && SelectArea && image) {
    // Uses the limits as they stand before this call sets new ones: the initial 400 by 400 gives a
    // frame of 200 by 200, centred on the picture.
    SelectArea->SetDimensions(Half(maxSize.x), Half(maxSize.y));
    SetPos(SelectArea.Get(), Pos(image.Get()));
  }
  if (!image || !image_RenderCropType || !texture) return;
  ShowWindow();
  image->GetGameObject()->SetActive(CropType == 1);
  image_RenderCropType->GetGameObject()->SetActive(CropType != 1);

  int x = 0, y = 0;
  // Read before the texture may be moved into a routine below, since ZoomLimit still needs the
  // original size at the end.
  const int w = texture->Width(), h = texture->Height();
  // When this returns true, x and y hold the size to scale to and the photo appears only once the
  // routine has finished. Otherwise the photo is shown as it came.
  const bool scaled = QmAWSMgr::GetResizeValue(w, h, maxPixelSize, resizePixelSize, x, y);
  if (scaled) {
    if (UseMipmap)
      StartRoutine(UseMipmap_ResizeTextureProcess(this, std::move(texture), x, y));
    else
      StartRoutine(ResizeTextureProcess(this, std::move(texture), x, y, false));
  } else {
    CurrentTex = texture;
    if (CropType == 1) {
      image->SetMainTexture(CurrentTex);
    } else {
      // Without a frame the zero size makes both growth tests in ShownSize fail, so only the upper
      // limit applies.
      const rt::Vector2 frame = SelectArea ? rt::Vector2{static_cast<float>(SelectArea->width()),
                                                         static_cast<float>(SelectArea->height())}
                                           : rt::Vector2{0, 0};
      const rt::Vector2 shown = ShownSize(w, h, xRate, frame);
      image_RenderCropType->SetDimensions(static_cast<int>(shown.x), static_cast<int>(shown.y));
      image_RenderCropType->SetMainTexture(CurrentTex);
    }
  }
  // In type 1 the limits bound the frame, which can grow to the picture widget's size. In the
  // other types maxSize bounds the picture itself, and the lower bound comes from the frame in
  // Zoom.
  if (CropType == 1) {
    maxSize = {static_cast<float>(image->width()), static_cast<float>(image->height())};
    minSize = {100, 100};
  } else {
    maxSize = ZoomLimit(w, h, xRate);
  }
}

// Takes over the texture as the current one and puts it on the widget of the active crop type.
void QmUIWindowPopupImageCrop::Show(std::shared_ptr<rt::Texture2D> texture) {
  CurrentTex = std::move(texture);
  if (rt::ui::UITexture* picture = Picture()) picture->SetMainTexture(CurrentTex);
}

// Scales the photo through a worker and shows the result. The worker lives in a shared pointer
// held by the routine, so it outlasts the window if that goes away during the scaling. Failure
// brings up a message box and closes the window.
rt::Routine QmUIWindowPopupImageCrop::ResizeTextureProcess(rt::Ref<QmUIWindowPopupImageCrop> self,
                                                           std::shared_ptr<rt::Texture2D> texture, int x, int y,
                                                           bool immediateDelete) {
  // The hold lives as long as the routine, so each way out, early returns included, ends the
  // packet wait.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::WaitForSeconds settle{kSettleSeconds};
  co_await settle;
  QmUIWindowPopupImageCrop* w = self.Get();
  if (!w) co_return;
  if (w->CropType != 1 && w->image_RenderCropType) w->image_RenderCropType->SetDimensions(x, y);
  auto worker = std::make_shared<QmResizeTextureThread>();
  worker->Init(texture, static_cast<float>(x), static_cast<float>(y));
  // Gives up this routine's own reference before the scaling starts; otherwise it is kept until
  // the end.
  if (immediateDelete) texture.reset();
  rt::Routine resize = worker->_ResizeTexture();
  co_await resize;
  w = self.Get();
  if (w && worker->isSuccess()) {
    w->Show(worker->resizedTexture());
    worker->ClearResizedTexture();  // the window's now
  } else if (w) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kResizeFailedBox);
    w->CloseWindow();
  }
  // The large source goes as soon as its scaled copy exists.
  texture.reset();
  // Runs after the reset above, so that the source is no longer held here when unused assets are
  // collected.
  rt::Resources::UnloadUnusedAssets();
  worker->Release();
}

// Scales in halving steps like a mipmap chain instead of going to x by y exactly. Those two only
// set the widget's size, while the texture gets the size of the level reached.
rt::Routine QmUIWindowPopupImageCrop::UseMipmap_ResizeTextureProcess(rt::Ref<QmUIWindowPopupImageCrop> self,
                                                                     std::shared_ptr<rt::Texture2D> texture, int x,
                                                                     int y) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::WaitForSeconds settle{kSettleSeconds};
  co_await settle;
  int width = texture->Width(), height = texture->Height();
  int side = std::max(width, height);
  // A full chain's levels, whether or not the picture came with one.
  int levels = 1;
  // Counts the halvings down to 1, plus the full size: a side of 5000 gives 13 levels. The loop
  // below may therefore go no further than level 12.
  for (int s = side; s > 1; s /= 2) ++levels;
  int level = 0;
  // Halves at least once and goes on while the longer side is above maxPixelSize. 5000 by 3000
  // stops at 2500 by 1500 after one step; a side of 9000 needs two, 4500 and then 2250. The floor
  // of 1 keeps a very narrow side from reaching zero.
  do {
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    side /= 2;
    ++level;
  } while (side > maxPixelSize && level < levels - 1);
  // The level's pixels: the full-size picture filtered down to that level's size.
  const std::vector<rt::Color> pixels = QmResizeTextureThread::Scale(
      texture->GetPixels32(), {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
      static_cast<float>(width), static_cast<float>(height));
  auto scaled = std::make_shared<rt::Texture2D>(width, height, texture->Format(), true);
  scaled->SetPixels(pixels);
  scaled->Apply(true);
  // The window is looked up only now because the scaling itself needs just the texture; if the
  // window is gone, the result is dropped.
  QmUIWindowPopupImageCrop* w = self.Get();
  if (w) {
    if (w->image_RenderCropType && w->CropType != 1) w->image_RenderCropType->SetDimensions(x, y);
    w->Show(std::move(scaled));
  }
  texture.reset();
  rt::Resources::UnloadUnusedAssets();
}

// Climbs from the object hit through its parents, so a touch on a label or icon inside a button
// counts as the button. Dragging from there then doesn't move the picture.
bool QmUIWindowPopupImageCrop::PressedOnButton(const rt::Touch& touch) {
  for (rt::GameObject* go = rt::ui::UICamera::Raycast(touch.rawPosition); go;) {
    if (go->GetComponent<QmUIButton>()) return true;
    rt::Transform* parent = go->GetTransform()->Parent();
    go = parent ? parent->GetGameObject() : nullptr;
  }
  return false;
}

void QmUIWindowPopupImageCrop::OnUpdateUI() {
  if (IsShowWindow()) HandleTouches();
}

// Turns this frame's touches into one Move or one Zoom. Fingers beyond the second are ignored.
void QmUIWindowPopupImageCrop::HandleTouches() {
  std::vector<rt::Touch> touches = rt::Input::Touches();
  if (touches.empty()) {
    WaitFrame = 0;
    return;
  }
  // The first three frames with a finger down are skipped, and input counts from the fourth.
  // Lifting all fingers starts the count again.
  if (WaitFrame < StartTouchFrameCount) {
    ++WaitFrame;
    return;
  }
  const auto moved = [](const rt::Touch& t) {
    return t.phase == rt::TouchPhase::Moved && (t.deltaPosition.x != 0 || t.deltaPosition.y != 0);
  };
  if (touches.size() == 1) {
    const rt::Touch& t = touches[0];
    if (moved(t) && !PressedOnButton(t)) Move(t.deltaPosition);
    return;
  }
  const rt::Touch& a = touches[0];
  const rt::Touch& b = touches[1];
  if (!moved(a) && !moved(b)) return;
  // Compares the fingers' distance without and with this frame's deltas. Two fingers 100 apart
  // that each move 10 outwards give 100 and 120, so Zoom widens by 20.
  const float d0 = (a.position - b.position).Magnitude();
  const float d1 = ((a.position + a.deltaPosition) - (b.position + b.deltaPosition)).Magnitude();
  Zoom(d0 < d1, std::fabs(d1 - d0));
}

void QmUIWindowPopupImageCrop::Move(rt::Vector2 movement) {
  if (CropType == 1) {
    if (!SelectArea || !image) return;
    const rt::Vector3 pic = Pos(image.Get());
    rt::Vector3 p = Pos(SelectArea.Get());
    // Furthest the frame's centre may be from the picture's centre. With a picture 400 wide, a
    // frame of 200 and a minimum of 100 the candidates are 100 and 150; the smaller one keeps the
    // frame's edge inside the picture.
    const int ax = std::min(image->width() / 2 - SelectArea->width() / 2, image->width() / 2 - Half(minSize.x));
    const int ay = std::min(image->height() / 2 - SelectArea->height() / 2, image->height() / 2 - Half(minSize.y));
    p.x = std::clamp(p.x + movement.x, static_cast<float>(static_cast<int>(pic.x) - ax),
                     static_cast<float>(static_cast<int>(pic.x) + ax));
    p.y = std::clamp(p.y + movement.y, static_cast<float>(static_cast<int>(pic.y) - ay),
                     static_cast<float>(static_cast<int>(pic.y) + ay));
    SetPos(SelectArea.Get(), p);
    return;
  }
  if (!SelectArea || !image_RenderCropType) return;
  // A turned picture covers the frame with its other side.
  const bool turned = m_quarterTurns % 2 == 1;
  // The widget's width and height don't change with its rotation, so an 800 by 400 picture turned
  // once covers 400 across and 800 down.
  const int picW = turned ? image_RenderCropType->height() : image_RenderCropType->width();
  const int picH = turned ? image_RenderCropType->width() : image_RenderCropType->height();
  // Slack on each side: a picture 800 wide behind a frame of 300 may shift by 250. The floor of
  // zero keeps the lower clamp bound from passing the upper one, and a picture smaller than the
  // frame is held at the frame's centre.
  const int cx = std::max(0, picW / 2 - SelectArea->width() / 2);
  const int cy = std::max(0, picH / 2 - SelectArea->height() / 2);
  const rt::Vector3 frame = Pos(SelectArea.Get());
  rt::Vector3 p = Pos(image_RenderCropType.Get());
  p.x = std::clamp(p.x + movement.x, static_cast<float>(static_cast<int>(frame.x) - cx),
                   static_cast<float>(static_cast<int>(frame.x) + cx));
  p.y = std::clamp(p.y + movement.y, static_cast<float>(static_cast<int>(frame.y) - cy),
                   static_cast<float>(static_cast<int>(frame.y) + cy));
  SetPos(image_RenderCropType.Get(), p);
}

void QmUIWindowPopupImageCrop::Zoom(bool widen, float amount) {
  if (CropType == 1) {
    if (!SelectArea || !image) return;
    // Fractions are cut off, so an amount below 1 leaves the frame as it is. The same step goes to
    // both sides, and each is clamped to its own limits.
    const int step = static_cast<int>(amount) * (widen ? 1 : -1);
    const int w = std::clamp(SelectArea->width() + step, static_cast<int>(minSize.x), static_cast<int>(maxSize.x));
    const int h = std::clamp(SelectArea->height() + step, static_cast<int>(minSize.y), static_cast<int>(maxSize.y));
    SelectArea->SetDimensions(w, h);
    // A frame as wide as the picture has no room left sideways, so it is centred again.
    if (SelectArea->width() == image->width()) SetPos(SelectArea.Get(), Pos(image.Get()));
    return;
  }
  if (!SelectArea || !image_RenderCropType) return;
  const float sign = widen ? 1.f : -1.f;
  // Scales the step by the proportions: with xRate 2 and yRate 1 an amount of 20 adds 40 to the
  // width and 20 to the height.
  const int dx = static_cast<int>(sign * xRate * amount);
  const int dy = static_cast<int>(sign * yRate * amount);
  const int w = image_RenderCropType->width() + dx;
  const int h = image_RenderCropType->height() + dy;
  // A step that would bring either side down to the frame's size, or past the limit below, is
  // refused whole rather than clamped, because clamping one side would distort the picture.
  if (w <= SelectArea->width() || h <= SelectArea->height()) return;
  if (w > maxSize.x || h > maxSize.y) return;
  image_RenderCropType->SetDimensions(w, h);
  // The slack has changed with the size, so a move by zero pulls the picture back within its new
  // bounds.
  Move({0, 0});
}

void QmUIWindowPopupImageCrop::OnButton_Rotation() {
  if (CropType == 1 || !image_RenderCropType) return;
  m_quarterTurns = (m_quarterTurns + 1) % 4;
  image_RenderCropType->GetTransform()->SetLocalRotation(
      rt::Quaternion::Euler({0, 0, 90.f * static_cast<float>(m_quarterTurns)}));
  // A turn swaps the sides that cover the frame, so the position is clamped again for the new
  // orientation.
  Move({0, 0});
}

void QmUIWindowPopupImageCrop::OnButton_Cancel() { CloseWindow(); }

void QmUIWindowPopupImageCrop::OnButton_Confirm() {
  // A second press during the wait of a running confirm would otherwise hand on the picture twice.
  if (m_routineRunning) return;
  if (CropType == 2)
    StartRoutine(ConfirmRender(this));
  else
    StartRoutine(ConfirmCopy(this));
}

// Last step of both confirm routines. Only one network kind passes the cut to the preview's
// upload, but the window closes for every kind. If the window is already gone, the cut is dropped.
void QmUIWindowPopupImageCrop::HandOn(rt::Ref<QmUIWindowPopupImageCrop> self, std::shared_ptr<rt::Texture2D> cut) {
  QmUIWindowPopupImageCrop* w = self.Get();
  if (!w) return;
  if (QmNetwork::Kind == eQmNetworkKind::Orvik)
    if (QmUIWindowPopupPhotoPreview* preview = QmUIMode::WindowPhotoPreview()) preview->UploadImage(w->imgPath, cut);
  w->CloseWindow();
}

// Type 1: maps the frame onto the texture and copies those pixels. The rectangle is worked out
// before the wait, so touches during the wait don't change the cut.
rt::Routine QmUIWindowPopupImageCrop::ConfirmCopy(rt::Ref<QmUIWindowPopupImageCrop> self) {
  QmUIWindowPopupImageCrop* w = self.Get();
  if (!w || !w->CurrentTex || !w->SelectArea || !w->image) co_return;
  const auto b = w->SelectArea->localCorners();
  const auto q = w->image->localCorners();
  const rt::Vector3 frame = Pos(w->SelectArea.Get());
  const rt::Vector3 pic = Pos(w->image.Get());
  const float W = std::fabs(q[0].x - q[2].x), H = std::fabs(q[0].y - q[2].y);
  const float tw = static_cast<float>(w->CurrentTex->Width()), th = static_cast<float>(w->CurrentTex->Height());
  // Distance between the same corner of frame and picture, as a share of the picture, times the
  // texture's size. With a picture 400 wide, a frame edge 150 in from the picture's edge and a
  // texture 2000 wide, the cut starts at pixel 750; a frame 200 wide cuts 1000 pixels.
  const int x = static_cast<int>(std::fabs((b[0].x + frame.x) - (q[0].x + pic.x)) / W * tw);
  const int y = static_cast<int>(std::fabs((b[0].y + frame.y) - (q[0].y + pic.y)) / H * th);
  const int width = static_cast<int>(std::fabs(b[0].x - b[2].x) / W * tw);
  const int height = static_cast<int>(std::fabs(b[0].y - b[2].y) / H * th);
  w->m_routineRunning = true;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::WaitForSeconds settle{kSettleSeconds};
  co_await settle;
  w = self.Get();
  if (!w) co_return;
  w->m_routineRunning = false;
  // Hiding the window during the wait releases the texture, and then there is nothing left to cut.
  if (!w->CurrentTex) co_return;
  auto cut = std::make_shared<rt::Texture2D>(std::max(1, width), std::max(1, height), w->CurrentTex->Format(), false);
  cut->SetPixels(w->CurrentTex->GetPixels(x, y, cut->Width(), cut->Height()));
  cut->Apply(false);
  HandOn(self, std::move(cut));
}

// Projects two opposite corners of the frame to the screen. The size is cut to whole pixels from
// the exact difference, not from the rounded corners: 10.7 to 110.9 gives x 10 and width 100.
rt::Rect QmUIWindowPopupImageCrop::GetCropRect() const {
  QmUIRenderCamMgr* mgr = QmUIRenderCamMgr::Get();
  rt::Camera* cam = mgr ? mgr->RenderCamera() : nullptr;
  if (!cam || !SelectArea) return {};
  const auto corners = SelectArea->worldCorners();
  const rt::Vector3 bl = cam->WorldToScreenPoint(corners[0]);
  const rt::Vector3 tr = cam->WorldToScreenPoint(corners[2]);
  return {static_cast<float>(static_cast<int>(bl.x)), static_cast<float>(static_cast<int>(bl.y)),
          static_cast<float>(static_cast<int>(tr.x - bl.x)), static_cast<float>(static_cast<int>(tr.y - bl.y))};
}

// Type 2: captures the frame's rectangle from the rendered picture, so moves, zooms and turns are
// already in it. The panels and the frame are hidden for that one frame and must come back whether
// or not the capture succeeds.
rt::Routine QmUIWindowPopupImageCrop::ConfirmRender(rt::Ref<QmUIWindowPopupImageCrop> self) {
  QmUIWindowPopupImageCrop* w = self.Get();
  if (!w) co_return;
  w->SetPanels(false);
  if (w->SelectArea) w->SelectArea->GetGameObject()->SetActive(false);
  // The panels are drawn anew after the late updates: only then is the frame gone and a move
  // or turn of this frame in the picture.
  rt::WaitForEndOfFrame end;
  co_await end;
  w = self.Get();
  if (!w) co_return;
  const rt::Rect rect = w->GetCropRect();
  QmUIRenderCamMgr* mgr = QmUIRenderCamMgr::Get();
  // The zero rectangle GetCropRect returns without a camera or frame fails this size test and
  // counts as nothing captured.
  std::shared_ptr<rt::Texture2D> cut = mgr && rect.width > 0 && rect.height > 0 ? mgr->GetRenderTexture(rect) : nullptr;
  w->SetPanels(true);
  if (w->SelectArea) w->SelectArea->GetGameObject()->SetActive(true);
  // Nothing captured: the window stays open.
  if (!cut) co_return;
  w->m_routineRunning = true;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::WaitForSeconds settle{kSettleSeconds};
  co_await settle;
  if (QmUIWindowPopupImageCrop* still = self.Get()) still->m_routineRunning = false;
  HandOn(self, std::move(cut));
}

// Does nothing once the texture is gone, so a second call is harmless. Both widgets are cleared,
// whichever of them showed the photo, and collecting unused assets is skipped when the application
// quits.
void QmUIWindowPopupImageCrop::ReleaseTexture(bool isApplicationQuit) {
  if (!CurrentTex) return;
  CurrentTex.reset();
  if (image) image->SetMainTexture(nullptr);
  if (image_RenderCropType) image_RenderCropType->SetMainTexture(nullptr);
  if (!isApplicationQuit) rt::Resources::UnloadUnusedAssets();
}

void QmUIWindowPopupImageCrop::OnHideAfter() {
  ReleaseTexture(false);
  // The forced reload is kept for the low memory kind and comes after the photo has been let go.
  if (PhotoMemoryKindSeam().Get()() == QmUIWindowPopupPhotoSelect::kMemoryLow) QmTk2dMaterialMgr::ForceReLoadingAll();
}

void QmUIWindowPopupImageCrop::OnApplicationQuit() { ReleaseTexture(true); }
