/*
 * Answers the timeline write window's questions about the treasure box and feeds its capture
 * preview. The answers sit in one stateless object that is installed into
 * TimelineWriteNeighboursSeam, so the install call must run before the write window asks. Reading
 * the box id looks only at a box already made, while the preview calls go through the mode getter.
 */
#include "ui/windows/item/qm_treasure_box_answers.h"

#include <memory>

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/item/qm_ui_window_treasure_box.h"
#include "ui/windows/shop/qm_ui_window_shop_sets.h"
#include "ui/windows/timeline/qm_timeline_write_ports.h"

namespace {

// A window already made; none otherwise (asking never makes one).
template <class T>
T* Made(eQmWindowType type, T* (*getter)()) {
  // IsInstancing() is asked before Get(), so the manager is not fetched when there is none.
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
}

QmUIWindowTreasureBox* Box() { return Made(eQmWindowType::Treasurebox, &QmUIMode::WindowTreaseurBox); }

class WriteNeighbours final : public IQmTimelineWriteNeighbours {
 public:
  // Zero stands for no box, so callers can treat it as no item.
  int32_t TreasureBoxItemId() const override {
    QmUIWindowTreasureBox* box = Box();
    return box ? box->GetItemId() : 0;
  }
  // The two preview calls differ only in the source of the picture: an image address here, a
  // texture already in memory below.
  void ShowCapturePreviewUrl(const std::string& imageUrl) override {
    if (QmUIWindowShopSetPreview* preview = QmUIMode::WindowTimelineCapturePreview()) preview->SetPreviewWindow(imageUrl);
  }
  void ShowCapturePreviewTexture(const std::shared_ptr<rt::Texture2D>& texture) override {
    if (QmUIWindowShopSetPreview* preview = QmUIMode::WindowTimelineCapturePreview()) preview->SetFieldImage(texture);
  }
};

}  // namespace

void QmInstallTreasureBoxAnswers() {
  TimelineWriteNeighboursSeam().Install(std::make_shared<WriteNeighbours>());
}
