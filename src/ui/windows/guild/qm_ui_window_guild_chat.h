#pragma once
// The guild square's chat panel (window type Guild_Chat, shown by the UI mode Guild_Joined): the
// channel's messages, emotion lines and notices as pooled rows (at most 100), the player's
// messages sent through the guild square's manager (the plaza's when the field is the plaza)
// behind a flood check, three sizes and a lift above the soft keyboard; beside it the emoji
// panel (Guild_Chat_Emoji). Player-written parts are shown as typed.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/date_time.h"
#include "src/ui/framework/qm_ui_window.h"
#include "src/ui/kit/qm_ui_layout.h"
#include "src/ui/slots/social/qm_chat_info.h"

namespace rt::ui {
class UIInput;
class UIScrollBar;
class UIWidget;
}  // namespace rt::ui
class QmUILayoutGroup;
class QmUILayoutScrollView;
struct Emotion2Csm;
struct Message2Csm;
template <class TData>
struct QmChannelMember;
struct Guild_PlayerData;
namespace Quenmar::GameData {
class DBC_UserEmotion;
}

class QmUIWindowGuildChat : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildChat);
  enum class eChatBgSize : int32_t { Min = 0, Normal = 1, Max = 2 };
  QmUIWindowGuildChat();

  static constexpr const char* kOverlapReport = "QmUIWindowGuildChat Message2Csm Overlap";
  static constexpr int32_t kFloodSends = 8;

  rt::Ref<QmUILayoutScrollView> m_SlotLayout;
  rt::Ref<rt::ui::UIScrollBar> m_ScrollBar;
  std::shared_ptr<QmUILayoutGroup> VerticalGroup;
  std::deque<std::shared_ptr<QmUILayoutItem>> m_ItemDatas;  // in the order they were added
  std::deque<std::shared_ptr<QmUILayoutItem::DrawData>> m_ItemDrawDatas;
  // The lines received; only the count and the last line are read, so it keeps the latest
  // lines only (at most twice the row cap).
  std::deque<std::shared_ptr<ChatInfo>> ChatInfolist;
  std::shared_ptr<ChatInfo> mLastMessageChatInfo;  // the last live message, for gap fetches
  std::string notice;
  int32_t nChatMaxCount = 100;
  int32_t nChatBlockCount = kFloodSends;
  float fChatCheckTime = 10;
  float fChatBlockDurTime = 300;
  std::array<rt::DateTime, kFloodSends> fSeanMegTime{};  // the last sends, oldest first
  bool bChatBlock = false;
  rt::DateTime fChatBlockEndTime{};
  eChatBgSize mChatBGSize = eChatBgSize::Normal;
  int32_t nUIAddKeyBoadrHeight = 0;
  rt::Ref<rt::ui::UIInput> chatInput;
  rt::Ref<rt::ui::UIWidget> chatWidget, ChatSize1, ChatSize2, ChatSizeMax, ChatSizeKeyBoardMax;
  rt::Ref<rt::GameObject> btnMax, btnMini, Emoji;

  // The window, made on first use; none without the window manager.
  static QmUIWindowGuildChat* Get();

  void AddChatMessage(const std::string& msg);
  void AddChatMessage_New(const Message2Csm& res, const QmChannelMember<Guild_PlayerData>& PlayerInfo, bool bMissMessage);
  void AddChatMessage_New(const Emotion2Csm* res, const Quenmar::GameData::DBC_UserEmotion* UserEmotion,
                          const std::string& NickName);
  void ClearChatList();
  void FocusLayoutRect(int64_t messageId);

  void ChatSendMessage();
  void OnButton_Max();
  void OnButton_Min();
  void OnButton_ChatList();
  void OnButton_Emoji();
  void OnButton_KeyBoard();
  void OnButton_SquareChannelInfo();
  void OnButton_ScrollDonw();
  void OnScrollValueChange();
  void OnChange_Input() {}
  // True when a send may go now; records the attempt.
  bool IsChat();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  void Remember(std::shared_ptr<ChatInfo> line);
  void UpdateLayoutScroll(std::shared_ptr<ChatInfo> line, bool bFocusBottom, int insertPosition);
  void InitLayoutScroll(QmUILayoutScrollView& list);
  void ApplyPendingLayout();
  bool CanScroll() const;
  void ChatBgSizeChange();
  // Hands the text to the current field's manager; false when nothing could go out.
  bool Deliver(const std::string& text);

  bool pendingLayout_ = false;
  bool pendingPin_ = false;
};

// The guild square's emotion buttons; their list and background follow the chat's emoji anchor.
class QmUIWindowGuildChatEmoji : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildChatEmoji);
  rt::Ref<rt::ui::UIWidget> m_List, m_Bg;
  void ResetLoc();

 protected:
  void OnAwakeUI() override { ResetLoc(); }
  void OnShowAfter() override { ResetLoc(); }
};
