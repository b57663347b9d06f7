#pragma once
// What the plaza's and the guild square's chat panels share: the channel's chat, emotion and
// notice lines as pooled rows (at most nChatMaxCount, the earliest added going first), the
// player's messages sent to the current field's manager behind a flood check, three sizes and a
// lift above the soft keyboard. Player-written parts are shown as typed.
//
// Lines are taken at once (the cap, repeats and gaps are decided as they arrive), but rows are
// attached once a frame, at the window's update: a burst of lines in one frame lays out only the
// rows that survive the cap, and only those are formatted.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "context/chat/cd_space_chat.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/social/qm_chat_info.h"

namespace rt::ui {
class UIInput;
class UIScrollBar;
class UIWidget;
}  // namespace rt::ui
class QmUILayoutGroup;
class QmUILayoutScrollView;
struct Emotion2Csm;
struct Message2Csm;
namespace Quenmar::GameData {
class DBC_UserEmotion;
}

// The lines a chat list received, oldest first, the latest few kept (a ring: the records and
// their text buffers are reused). A player's message is kept as typed, and its shown text (the
// colours, the escaped nickname and message) is made when the line is first read or laid out,
// so a line pushed out unseen by a burst costs no formatting. Reads hand out the made line.
class QmChatLines {
 public:
  class const_iterator {
   public:
    const_iterator(const QmChatLines* lines, size_t at) : lines_(lines), at_(at) {}
    const std::shared_ptr<ChatInfo>& operator*() const { return (*lines_)[at_]; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    const QmChatLines* lines_;
    size_t at_;
  };

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const std::shared_ptr<ChatInfo>& operator[](size_t index) const;
  const std::shared_ptr<ChatInfo>& back() const { return (*this)[count_ - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, count_}; }
  void clear() { head_ = count_ = 0; }

 private:
  friend class QmUIWindowChatList;
  struct Line {
    std::shared_ptr<ChatInfo> info;  // every field but the shown text is set when it arrives
    int64_t id = 0;
    std::string text;                // a message as typed, until the line is made
    std::string_view colour, mid;    // the message's colour codes
    bool made = true;
    bool missed = false;  // a fetched older line: placed before the first later one
  };
  // Keeps the latest `capacity` lines.
  void SetCapacity(size_t capacity);
  // The record of a new latest line, cleared (the oldest goes when full).
  Line& Push();
  // Records replaced in the ring while a row or a reader still held them return to use once
  // they are let go (the window calls this after its rows left the layout).
  void Reclaim();
  Line& At(size_t index) const {
    const size_t at = head_ + index;  // both below the ring's size: no division needed
    return ring_[at < ring_.size() ? at : at - ring_.size()];
  }
  const std::shared_ptr<ChatInfo>& Made(Line& line) const;

  mutable std::vector<Line> ring_;
  size_t head_ = 0, count_ = 0;
  std::vector<std::shared_ptr<ChatInfo>> held_;  // out of the ring, still held elsewhere
  std::vector<std::shared_ptr<ChatInfo>> free_;  // out of the ring, held by no one
  // The last nickname with markup symbols made, as typed and escaped: a run of lines from one
  // sender escapes it once.
  mutable std::string lastNick_, lastNickShown_;
};

// A set of message ids without allocation once grown: open addressing, linear probing, removal
// by shifting back (no tombstones).
class QmChatIdSet {
 public:
  bool Contains(int64_t id) const;
  void Insert(int64_t id);
  void Erase(int64_t id);
  void Clear();
  size_t size() const { return count_; }

 private:
  size_t Home(int64_t id) const;
  void Grow();
  std::vector<int64_t> ids_;
  std::vector<uint8_t> used_;
  size_t count_ = 0;
};

#define QM_CHAT_BG_SIZE_MEMBERS(X) X(Min, 0) X(Normal, 1) X(Max, 2)

class QmUIWindowChatList : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowChatList);
  RT_NESTED_ENUM(eChatBgSize, int32_t, QM_CHAT_BG_SIZE_MEMBERS);
  QmUIWindowChatList();

  // Game texts of the notice lines.
  static constexpr int32_t kChat_Too_Tired = 1154;
  static constexpr int32_t kChat_Server_Error = 1155;
  static constexpr int32_t kSquare_Chat_Noti_Desc_Color = 1157;
  static constexpr int32_t kFloodSends = 8;

  rt::Ref<QmUILayoutScrollView> m_SlotLayout;
  rt::Ref<rt::ui::UIScrollBar> m_ScrollBar;
  std::shared_ptr<QmUILayoutGroup> VerticalGroup;
  std::deque<std::shared_ptr<QmUILayoutItem>> m_ItemDatas;  // attached rows, in the order added
  std::deque<std::shared_ptr<QmUILayoutItem::DrawData>> m_ItemDrawDatas;
  // The lines received; only the count and the last line are read, so it keeps the latest
  // lines only (at most twice the row cap).
  QmChatLines ChatInfolist;
  // The line with the highest message id of the live pushes: the next gap starts after it (its
  // shown text is made with its row).
  std::shared_ptr<ChatInfo> mLastMessageChatInfo;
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

  // The display this client runs on: the screen's height in pixels and the height the soft
  // keyboard leaves visible. Only a phone build fills them; with no screen height there is no
  // lift.
  static int32_t HeightPixels;
  static int32_t VisibleFrameHeight;
  // The lift in UI units for a keyboard leaving `visible` of `screen` pixels (0 without a screen
  // height).
  static int32_t KeyboardOffset(int32_t screen, int32_t visible);

  // A notice line (already in the window's colours).
  void AddChatMessage(const std::string& text);
  void ClearChatList();
  void FocusLayoutRect(int64_t messageId);
  // Lines not yet laid out as rows (they are at the next update).
  size_t PendingRowCount() const { return pending_; }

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
  // True when a send may go now; records the attempt.
  bool IsChat();

 protected:
  // A repeated message id is dropped when it repeats the last line, or wherever it is held.
  enum class RepeatRule { LastLine, Anywhere };
  // A message line reads colour, nickname, ":", text colour, text, "[-]": the colour codes that
  // open the own, a friend's and anyone else's line, and what follows a friend's nickname.
  struct LineColours {
    std::string_view own;
    std::string_view friend_;
    std::string_view other;
    std::string_view friendMid;
  };
  // The window's own rules, set by its constructor.
  void Configure(RepeatRule rule, const char* overlapReport, LineColours colours);

  // A player's message: the sender's nickname and server address as the channel knows them.
  void AddMessageLine(const Message2Csm& res, const std::optional<std::string>& nickname,
                      const std::optional<std::string>& serverIp, bool isFriend, bool bMissMessage);
  void AddEmotionLine(const Emotion2Csm& res, const Quenmar::GameData::DBC_UserEmotion* emotion,
                      const std::string& NickName);

  // What differs between the plaza and the guild square (a bare list: no channel, no bars).
  virtual bool ChatConnected() const { return false; }
  virtual std::string OwnId() const { return {}; }
  virtual void RequestGap(int64_t /*from*/, int64_t /*to*/) {}
  // The nickname of a player in the channel; false when the player is not there.
  virtual bool ChannelNickname(const std::string& /*playerId*/, std::string* /*nickname*/) const { return false; }
  virtual bool ScrolledAway() const { return false; }
  virtual void SetScrolledAway(bool /*value*/) {}
  virtual void SetShowMaxBtn(bool /*value*/) {}
  virtual void SetShowChatList(bool /*value*/) {}
  virtual rt::binding::Context* ChatContext() { return nullptr; }
  // The bars the largest size covers.
  virtual std::vector<QmUIWindow*> CoveredBars() { return {}; }
  virtual QmUIWindow* EmojiWindow() { return nullptr; }
  // The emotion picker follows the panel's emotion point, when it is made.
  virtual void ResetEmojiPanel() {}
  virtual QmUIWindow* ChannelInfoWindow() { return nullptr; }
  virtual int32_t FieldListId() const { return 0; }
  // Whether a text that could not go out stays in the input for another try.
  virtual bool KeepsUndeliveredText() const { return true; }

  // The shared space whose chat this list shows: from now on, for the window's whole life, it
  // hears that space's clears and lines in CDSpaceChat, and a clear starts with its notice.
  void HearSpace(FieldType space);
  // A member's message or history line, its sender as the space's channel knows it (none: the
  // line is dropped).
  virtual void AddMemberLine(const Message2Csm& /*message*/, bool /*history*/) {}

  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  // The record of a new line of that kind and id, the latest of ChatInfolist.
  QmChatLines::Line& NewLine(SendMessageType type, int64_t id);
  // The latest line becomes a row at the next update, within the cap.
  void Take(bool pin);
  void Forget(SendMessageType type, int64_t id);
  void Hold(int64_t id);
  void EnsureGroup(QmUILayoutScrollView& list);
  int InsertPosition(int64_t messageId) const;
  void AttachPending();
  void DetachLeaving();
  void ApplyPendingLayout();
  void ScrollToLast(QmUILayoutScrollView& list);
  bool CanScroll() const;
  void ChatBgSizeChange();
  bool Deliver(const std::string& text);

  RepeatRule rule_ = RepeatRule::Anywhere;
  const char* overlapReport_ = "QmUIWindowChatList Message2Csm Overlap";
  LineColours colours_{"[C7FF2B]", "[FFEE4E]", "[FFFFFF]", ":[-][FFFFFF]"};
  // Ids of the rows and pending lines (RepeatRule::Anywhere); at most the cap.
  QmChatIdSet heldIds_;
  int64_t lastLiveId_ = 0;  // mLastMessageChatInfo's id
  size_t pending_ = 0;      // the latest lines of ChatInfolist not yet laid out as rows
  // Rows the cap took out of m_ItemDatas this frame, oldest first: they leave the layout
  // together at the next update, newest first, so a burst that replaces every row does not
  // shift the rest of the list once per row.
  std::vector<std::shared_ptr<QmUILayoutItem>> leaving_;
  // The row data of rows that left, for the next rows (once their layout items are gone).
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> spareRows_;
  bool pendingLayout_ = false;
  bool pendingPin_ = false;
  FieldType space_ = FieldType::None;
  rt::ScopedConnection cleared_, heard_;
};
