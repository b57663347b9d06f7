/*
 * Passes each profile-image reply to the photo preview window. The window is looked up anew at
 * each call and nothing is kept between calls, so a reply that comes while the getter returns null
 * is dropped without effect.
 */
#include "ui/windows/photo/qm_photo_window_ports.h"

#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"

void QmPhotoPreviewPort::UpdateByChangeUrl(int32_t slot, const std::string& url, bool isMain) {
  if (QmUIWindowPopupPhotoPreview* w = QmUIMode::WindowPhotoPreview()) w->UpdateByChangeUrl(slot, url, isMain);
}

void QmPhotoPreviewPort::UpdateBySetMainProfileUrlByOrvik(const std::string& mainUrl) {
  if (QmUIWindowPopupPhotoPreview* w = QmUIMode::WindowPhotoPreview()) w->UpdateBySetMainProfileUrlByOrvik(mainUrl);
}

void QmPhotoPreviewPort::UpdateByDeleteUrlByOrvik(int32_t mainProfileIndex) {
  if (QmUIWindowPopupPhotoPreview* w = QmUIMode::WindowPhotoPreview()) w->UpdateByDeleteUrlByOrvik(mainProfileIndex);
}
