#pragma once
// The messenger share popup (window type Popup_Tollo_Share): what a post of the title badge,
// a level-up or a room capture would show, with its main message. The messenger has no
// counterpart here, so sharing posts nothing and the game state stays as it was.

#include <memory>

#include "context/chat/cd_tollo_share.h"
#include "ui_base/framework/qm_ui_window.h"

class QmResizeTextureThread;
struct UserPromotionHistory;
namespace rt::ui {
class UITexture;
}

class QmUIWindowTolloShare : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTolloShare);
  QmUIWindowTolloShare();
  ~QmUIWindowTolloShare() override;

  rt::Ref<rt::ui::UITexture> m_RoomShareUITexture;
  eTolloShareType m_CurrentShareType = eTolloShareType::None;
  // The room capture's resize job; the window owns it once handed over.
  std::shared_ptr<QmResizeTextureThread> thread;

  void SetTolloShare(eTolloShareType shareType);
  void ShowRoomSharePostFeed(std::shared_ptr<QmResizeTextureThread> job);
  void OnButton_CloseWindow();
  // The messenger's posting and its reward: nothing to do.
  void ShowTitlePostBadge() {}
  void ShowLevelUpPostFeed() {}
  void OnButton_Share() {}
  void ResponseTolloShareReward(const UserPromotionHistory*) {}

 protected:
  void OnHideBefore() override;
};
