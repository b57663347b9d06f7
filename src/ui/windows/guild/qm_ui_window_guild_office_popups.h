#pragma once
// The guild office's three list popups: the members' donation record (Popup_guild_donation), the
// benefits of every guild level (Popup_guild_level) and the position board in two tabs
// (Guild_Position_Main, UI mode Guild_Position_Board, opened from the guild square's menu).

#include <cstdint>
#include <memory>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

class QmUILayoutScrollView;

class QmUIWindowGuildDonationPopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildDonationPopup);
  QmUIWindowGuildDonationPopup();
  rt::Ref<QmUILayoutScrollView> m_ScrollView;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> ItemDatas;
  void OnClick_CloseWindow();
  // Bound, then one row per member of CDGuildDonationPopup, sorted there: as it opens, and again
  // when a reply comes while it shows.
  void ShowGuildDonationList();

 protected:
  void OnShowBefore() override;
};

class QmUIWindowGuildLevelPopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildLevelPopup);
  QmUIWindowGuildLevelPopup();
  rt::Ref<QmUILayoutScrollView> m_ScrollView;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> ItemDatas;
  void OnClick_CloseWindow();
  void ShowGuildLevelPopup();

 protected:
  void OnHideAfter() override;
};

class QmUIWindowGuildPositionBoard : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildPositionBoard);
  QmUIWindowGuildPositionBoard();
  enum class eBoardType : int32_t { MASTER_BOARD = 0, MEMBER_BOARD = 1, NONE = 2 };

  eBoardType m_BoardType = eBoardType::NONE;
  rt::Ref<QmUILayoutScrollView> m_MasterScrollView, m_MemberScrollView;
  rt::Ref<rt::GameObject> m_MasterGroup, m_MemberGroup, m_OnMasterTab, m_OffMasterTab, m_OnMemberTab, m_OffMemberTab;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> ItemDatas;

  // Fills both boards from the position tables and binds them; the caller enters the mode.
  void ShowGuildPositionPopup();
  void OnToggle_MasterBoard();
  void OnToggle_MemberBoard();
  void OnClick_CloseWindow();

 protected:
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void ShowBoard(eBoardType board);
  void ClearRows();
};
