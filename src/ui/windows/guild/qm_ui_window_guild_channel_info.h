#pragma once
// The guild square's channel information (window type Guild_Chat_Channel_Info): the players
// present besides the player, the channel's counts, and a feed post about the channel. It opens
// only while the square's chat connection is up. Beside it the check-in result, a window no
// code opens by type, whose hide lets the HUD counters move on.

#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

class QmUILayoutScrollView;
struct GetChannelInfo2Res;

class QmUIGuildChannelInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIGuildChannelInfo);
  QmUIGuildChannelInfo();

  rt::Ref<QmUILayoutScrollView> m_SlotLayout;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> m_ItemDatas;

  // The channel-information reply of the guild square.
  void SetChannelInfo_New(const GetChannelInfo2Res& res);
  void OnButton_Timeline();
  void OnButton_Close_Window();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  // The square's channel information, heard for the window's life.
  rt::ScopedConnection infoAsked_;
};

class QmUIGuildCheckinResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIGuildCheckinResult);

 protected:
  void OnHideActionStart() override;
};
