#pragma once
// The plaza's chat panel: the channel's chat, emotion and notice lines as pooled rows (at most
// 100), what the player types sent to the plaza (or guild square) manager behind a flood check,
// three sizes, and a lift above the soft keyboard. Player-written parts are shown as typed.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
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
struct Square_PlayerData;
namespace Quenmar::GameData {
class DBC_UserEmotion;
}

#define QM_CHAT_BG_SIZE_MEMBERS(X) X(Min, 0) X(Normal, 1) X(Max, 2)

class QmUIWindowSquareChat : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowSquareChat);
  RT_NESTED_ENUM(eChatBgSize, int32_t, QM_CHAT_BG_SIZE_MEMBERS);
  QmUIWindowSquareChat();

  // Game texts of the notice lines.
  static constexpr int32_t kChat_Too_Tired = 1154;
  static constexpr int32_t kChat_Server_Error = 1155;
  static constexpr int32_t kSquare_Chat_Noti_Desc_Color = 1157;
  static constexpr const char* kOverlapReport = "QmUIWindowSquareChat Message2Csm Overlap";
  static constexpr int32_t kFloodSends = 8;

  rt::Ref<QmUILayoutScrollView> m_SlotLayout;
  rt::Ref<rt::ui::UIScrollBar> m_ScrollBar;
  std::shared_ptr<QmUILayoutGroup> VerticalGroup;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_ItemDatas;  // in the order they were added
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> m_ItemDrawDatas;
  std::vector<std::shared_ptr<ChatInfo>> ChatInfolist;
  // The highest message id of the live pushes: the next gap starts after it.
  std::shared_ptr<ChatInfo> mLastMessageChatInfo;
  std::string notice;
  int32_t nChatMaxCount = 100;
  int32_t nChatBlockCount = kFloodSends;
  float fChatCheckTime = 10;
  float fChatBlockDurTime = 300;
  std::array<rt::DateTime, kFloodSends> fSeanMegTime{};
  bool bChatBlock = false;
  rt::DateTime fChatBlockEndTime{};
  eChatBgSize mChatBGSize = eChatBgSize::Normal;
  int32_t nUIAddKeyBoadrHeight = 0;
  rt::Ref<rt::ui::UIInput> chatInput;
  rt::Ref<rt::ui::UIWidget> chatWidget, ChatSize1, ChatSize2, ChatSizeMax, ChatSizeKeyBoardMax;
  rt::Ref<rt::GameObject> btnMax, btnMini, Emoji;

  // The display this client runs on: the screen's height in pixels and the height the soft
  // keyboard leaves visible. Only a phone build fills them; with no screen height there is no
  // lift.
  static int32_t HeightPixels;
  static int32_t VisibleFrameHeight;
  // The lift in UI units for a keyboard leaving `visible` of `screen` pixels (0 without a screen
  // height).
  static int32_t KeyboardOffset(int32_t screen, int32_t visible);

  // The window, made on first use; none without the window manager.
  static QmUIWindowSquareChat* Get();

  void AddChatMessage_New(const Message2Csm& res, const QmChannelMember<Square_PlayerData>& sender, bool bMissMessage);
  void AddChatMessage_New(const Emotion2Csm& res, const Quenmar::GameData::DBC_UserEmotion* emotion,
                          const std::string& NickName);
  void AddChatMessage(const std::string& text);
  void ClearChatList();
  void FocusLayoutRect(int64_t messageId);

  void ChatSendMessage();
  void OnButton_Max();
  void OnButton_Min();
  void OnButton_ChatList();
  void OnButton_Emoji();
  void OnButton_KeyBoard();
  void OnButton_ScrollDonw();
  void OnButton_SquareChannelInfo();
  void OnScrollValueChange();
  void OnChange_Input() {}
  // True when a send may go now; records the attempt (see the flood rules in the .cpp).
  bool IsChat();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  void AddRow(std::shared_ptr<ChatInfo> info, int insertPosition, bool pinToBottom);
  void EnsureGroup(QmUILayoutScrollView& list);
  void ScrollToLast(QmUILayoutScrollView& list);
  bool CanScroll();
  void ChatBgSizeChange();
  void SeedSendTimes();
  bool IsHeld(int64_t messageId) const;
  void ApplyPendingLayout();

  std::set<int64_t> heldIds_;
  bool pendingLayout_ = false;
  bool pendingPin_ = false;
};
