#pragma once
// The plaza's chat panel (window type Square_chat_List): the shared chat list with the plaza's
// colours, a repeated id dropped wherever it is held, gaps asked of the plaza's connection, the
// plaza HUD covered at the largest size, and the plaza's emotion picker and channel window.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/windows/social/qm_ui_window_chat_list.h"

template <class TData>
struct QmChannelMember;
struct Square_PlayerData;

class QmUIWindowSquareChat : public QmUIWindowChatList {
 public:
  RT_DESCRIBED(QmUIWindowSquareChat);
  QmUIWindowSquareChat();

  static constexpr const char* kOverlapReport = "QmUIWindowSquareChat Message2Csm Overlap";

  // The window, made on first use; none without the window manager.
  static QmUIWindowSquareChat* Get();

  void AddChatMessage_New(const Message2Csm& res, const QmChannelMember<Square_PlayerData>& sender, bool bMissMessage);
  void AddChatMessage_New(const Emotion2Csm& res, const Quenmar::GameData::DBC_UserEmotion* emotion,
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
  // The plaza's send empties the input whether or not it went out.
  void AddMemberLine(const Message2Csm& message, bool history) override;
  bool KeepsUndeliveredText() const override { return false; }
};
