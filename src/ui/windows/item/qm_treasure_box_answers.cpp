#include "ui/windows/item/qm_treasure_box_answers.h"

#include <memory>

#include "network/messages/shared_records.h"
#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/item/qm_ui_window_inventory.h"
#include "ui/windows/item/qm_ui_window_treasure_box.h"
#include "ui/windows/quest/qm_ui_window_tutorial_reward.h"
#include "ui/windows/shop/qm_ui_window_shop_sets.h"
#include "ui/windows/timeline/qm_timeline_write_ports.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace {

// A window already made; none otherwise (asking never makes one).
template <class T>
T* Made(eQmWindowType type, T* (*getter)()) {
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
}

QmUIWindowTreasureBox* Box() { return Made(eQmWindowType::Treasurebox, &QmUIMode::WindowTreaseurBox); }
QmUIWindowTreasureBoxSelect* SelectBox() {
  return Made(eQmWindowType::Treasurebox_Select, &QmUIMode::WindowTreaseurSelectBox);
}

class RewardBoxWindows final : public IQmRewardTreasureBoxWindows {
 public:
  std::string BoxName(bool isSelectBox) override {
    if (isSelectBox) {
      QmUIWindowTreasureBoxSelect* select = SelectBox();
      return select ? select->BoxName : std::string();
    }
    QmUIWindowTreasureBox* box = Box();
    return box ? box->BoxName : std::string();
  }
  int32_t BoxId() override {
    QmUIWindowTreasureBox* box = Box();
    return box ? box->BoxId : 0;
  }
  // The rate of the reward's item in the box the window shows (its contents are that box's).
  float GetBoxItemRate(int32_t boxId, const Reward& reward) override {
    QmUIWindowTreasureBox* box = Box();
    if (!box || box->BoxId != boxId) return 0;
    return static_cast<float>(box->GetBoxItemRate(reward.itemId));
  }
  void UpdateInventorySlotInfo() override {
    if (QmUIWindowInventory* bag = Made(eQmWindowType::Inventory_main, &QmUIMode::WindowInventory)) bag->UpdateSlotInfo(true);
  }
  void SetGameFeedWrite_Box(const std::vector<std::shared_ptr<Reward>>& rewards) override {
    if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) write->SetGameFeedWrite_Box(rewards);
  }
};

class WriteNeighbours final : public IQmTimelineWriteNeighbours {
 public:
  int32_t TreasureBoxItemId() const override {
    QmUIWindowTreasureBox* box = Box();
    return box ? box->GetItemId() : 0;
  }
  void ShowCapturePreviewUrl(const std::string& imageUrl) override {
    if (QmUIWindowShopSetPreview* preview = QmUIMode::WindowTimelineCapturePreview()) preview->SetPreviewWindow(imageUrl);
  }
  void ShowCapturePreviewTexture(const std::shared_ptr<rt::Texture2D>& texture) override {
    if (QmUIWindowShopSetPreview* preview = QmUIMode::WindowTimelineCapturePreview()) preview->SetFieldImage(texture);
  }
};

}  // namespace

void QmInstallTreasureBoxAnswers() {
  RewardTreasureBoxWindowsSeam().Install(std::make_shared<RewardBoxWindows>());
  TimelineWriteNeighboursSeam().Install(std::make_shared<WriteNeighbours>());
}
