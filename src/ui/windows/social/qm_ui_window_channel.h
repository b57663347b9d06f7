#pragma once
// The plaza's chat channel: its information window (number, counts against the limit, the other
// players, a timeline post about the channel), open only while the chat connection is up, and
// the channel change window that moves to a typed channel number.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UIInput;
}
class QmUILayoutScrollView;
struct GetChannelInfo2Res;

class QmUIWindowChannelInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowChannelInfo);
  QmUIWindowChannelInfo();

  rt::Ref<QmUILayoutScrollView> m_SlotLayout;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> m_ItemDatas;

  static QmUIWindowChannelInfo* Get();

  // The channel-information reply of the plaza.
  void SetChannelInfo_New(const GetChannelInfo2Res& res);
  void OnButton_Timeline();
  void OnButton_Close_Window() { CloseWindow(); }

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void RebuildList();
  // The plaza's channel information, heard for the window's life.
  rt::ScopedConnection infoAsked_;
};

class QmUIWindowChannelChange : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowChannelChange);
  QmUIWindowChannelChange();

  static constexpr int64_t kMaxChannel = 9999999;

  rt::Ref<rt::ui::UIInput> ChannelInput;

  static QmUIWindowChannelChange* Get();

  // A channel number as typed: whole, 1 to 9 999 999; nothing else.
  static std::optional<int64_t> ReadChannel(std::string_view text);
  void OnClick_ChannelChange();
  void OnButton_Close_Window() { CloseWindow(); }

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
};
