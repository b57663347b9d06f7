#pragma once
// The guild square's chat panel (window type Guild_Chat, shown by the UI mode Guild_Joined): the
// shared chat list with the guild's colours, a repeat of the last line dropped, gaps asked of the
// guild square's own connection, a send that could not go out keeping its text, the square's menu
// covered at the largest size; beside it the emoji panel (Guild_Chat_Emoji).

#include <cstdint>
#include <string>
#include <vector>

#include "ui/windows/social/qm_ui_window_chat_list.h"

namespace rt::ui {
class UIWidget;
}  // namespace rt::ui
template <class TData>
struct QmChannelMember;
struct Guild_PlayerData;

class QmUIWindowGuildChat : public QmUIWindowChatList {
 public:
  RT_DESCRIBED(QmUIWindowGuildChat);
  QmUIWindowGuildChat();

  static constexpr const char* kOverlapReport = "QmUIWindowGuildChat Message2Csm Overlap";

  // The window, made on first use; none without the window manager.
  static QmUIWindowGuildChat* Get();

  void AddChatMessage_New(const Message2Csm& res, const QmChannelMember<Guild_PlayerData>& PlayerInfo, bool bMissMessage);
  void AddChatMessage_New(const Emotion2Csm* res, const Quenmar::GameData::DBC_UserEmotion* UserEmotion,
                          const std::string& NickName);

 protected:
  bool ChatConnected() const override;
  std::string OwnId() const override;
  void RequestGap(int64_t from, int64_t to) override;
  bool ChannelNickname(const std::string& playerId, std::string* nickname) const override;
  bool ScrolledAway() const override;
  void SetScrolledAway(bool value) override;
  void SetShowMaxBtn(bool value) override;
  void SetShowChatList(bool value) override;
  rt::binding::Context* ChatContext() override;
  std::vector<QmUIWindow*> CoveredBars() override;
  QmUIWindow* EmojiWindow() override;
  void ResetEmojiPanel() override;
  QmUIWindow* ChannelInfoWindow() override;
  int32_t FieldListId() const override;
  // A send that could not go out keeps its text for another try.
  void AddMemberLine(const Message2Csm& message, bool history) override;
  bool KeepsUndeliveredText() const override { return true; }
};

// The guild square's emotion buttons; their list and background follow the chat's emoji anchor.
class QmUIWindowGuildChatEmoji : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildChatEmoji);
  QmUIWindowGuildChatEmoji();
  rt::Ref<rt::ui::UIWidget> m_List, m_Bg;
  void ResetLoc();
  // Its close button, which the back key presses: the picker goes, the guild square stays.
  void OnButton_Close() { CloseWindow(); }

 protected:
  void OnAwakeUI() override { ResetLoc(); }
  void OnShowAfter() override { ResetLoc(); }
};
