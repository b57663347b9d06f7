/*
 * Turns guild records held by three context singletons into rows of three scroll-list windows.
 * Each window binds its context, rebuilds ItemDatas with one draw-data object per record and hands
 * that list to its scroll view through LayOut. The donation list fills itself before it shows and
 * again on the context's signal, the level list is filled by the call that opens it, and the
 * position board is filled one tab at a time. The board's tables have to be prepared by
 * ShowGuildPositionPopup before the window shows, because OnShowAfter builds rows from them.
 */
#include "ui/windows/guild/qm_ui_window_guild_office_popups.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "context/guild/cd_guild_office.h"
#include "context/guild/cd_guild_popups.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_donation_list_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_level_benefits_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_position_board.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowGuildDonationPopup, QmUIWindow, RT_FIELD(m_ScrollView))
QM_UI_WINDOW_REGISTER(WindowGuildDanationPopup, Popup_guild_donation, QmUIWindowGuildDonationPopup)
RT_RECORD(QmUIWindowGuildLevelPopup, QmUIWindow, RT_FIELD(m_ScrollView))
QM_UI_WINDOW_REGISTER(WindowGuildLevelPopup, Popup_guild_level, QmUIWindowGuildLevelPopup)
RT_RECORD(QmUIWindowGuildPositionBoard, QmUIWindow, RT_FIELD(m_MasterScrollView), RT_FIELD(m_MemberScrollView),
          RT_FIELD(m_MasterGroup), RT_FIELD(m_MemberGroup), RT_FIELD(m_OnMasterTab), RT_FIELD(m_OffMasterTab),
          RT_FIELD(m_OnMemberTab), RT_FIELD(m_OffMemberTab))
QM_UI_WINDOW_REGISTER(WindowGuildPositionBoard, Guild_Position_Main, QmUIWindowGuildPositionBoard)

#define QM_UI_GUILD_LIST_POPUP_METHODS(X) X(OnClick_CloseWindow)
RT_MESSAGE_NAMES(QmUIGuildListPopupMessages, QM_UI_GUILD_LIST_POPUP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_LIST_POPUP_METHODS)
#define QM_UI_GUILD_POSITION_METHODS(X) X(OnToggle_MasterBoard) X(OnToggle_MemberBoard) X(OnClick_CloseWindow)
RT_MESSAGE_NAMES(QmUIGuildPositionMessages, QM_UI_GUILD_POSITION_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_POSITION_METHODS)

namespace {

constexpr int32_t kUseWindowTask = 2;

using Rows = std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>;

// The rows are emptied even when the scroll view is missing, so the list never keeps stale
// entries.
void Clear(QmUILayoutScrollView* view, Rows& rows) {
  rows.clear();
  if (view) view->ClearLayout(false);
}

// The rows laid out from the top; the scroll position is not kept.
void LayOut(QmUILayoutScrollView* view, Rows& rows) {
  if (!view) return;
  // The old layout goes first, as the whole list is laid out anew; an empty list passes a count of
  // 0 and leaves the view cleared.
  view->ClearLayout(false);
  view->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
}

void SetActive(rt::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

// ---- The donation record ----

QmUIWindowGuildDonationPopup::QmUIWindowGuildDonationPopup() {
  RT_MESSAGE_METHODS(QmUIGuildListPopupMessages, QM_UI_GUILD_LIST_POPUP_METHODS);
}

// The first fill uses whatever the context holds already; the connection then repeats it for
// replies that arrive later. The lambda captures this, so the connection must not outlive the
// window.
void QmUIWindowGuildDonationPopup::OnShowBefore() {
  Clear(m_ScrollView.Get(), ItemDatas);
  ShowGuildDonationList();
  ListenWhileShown(CDGuildDonationPopup::Get()->OnDonationData().Connect([this] { ShowGuildDonationList(); }));
}

void QmUIWindowGuildDonationPopup::ShowGuildDonationList() {
  CDGuildDonationPopup* popup = CDGuildDonationPopup::Get();
  SetContext(QmBorrowedContext(popup));
  if (m_ScrollView) m_ScrollView->InitBasePrefab(false);
  // This runs again on every reply, so without the clear the rows would pile up: 30 members and
  // one reply would give 60 rows. Each row gets its own copy of the record, not a pointer into the
  // context's list.
  ItemDatas.clear();
  for (const CDGuildDonationPopupInfo& info : popup->OrvikGuildInfo)
    ItemDatas.push_back(std::make_shared<QmUILayoutDonationListSlot::DonationListSlotData>(
        std::make_shared<CDGuildDonationPopupInfo>(info)));
  LayOut(m_ScrollView.Get(), ItemDatas);
}

void QmUIWindowGuildDonationPopup::OnClick_CloseWindow() { CloseWindow(); }

// ---- The level benefits ----

QmUIWindowGuildLevelPopup::QmUIWindowGuildLevelPopup() {
  RT_MESSAGE_METHODS(QmUIGuildListPopupMessages, QM_UI_GUILD_LIST_POPUP_METHODS);
}

// Binds the context first, then shows the window itself, and only then builds the rows. A repeated
// call replaces the rows instead of adding to them.
void QmUIWindowGuildLevelPopup::ShowGuildLevelPopup() {
  CDGuildLevelPopup* popup = CDGuildLevelPopup::Get();
  SetContext(QmBorrowedContext(popup));
  ShowWindow();
  if (m_ScrollView) m_ScrollView->InitBasePrefab(false);
  ItemDatas.clear();
  for (const CDGuildLevelPopupInfo& info : popup->BenfitsGuildInfo)
    ItemDatas.push_back(std::make_shared<QmUILayoutGuildLevelBenefitsSlot::GuildBenefitsListSlotData>(info));
  LayOut(m_ScrollView.Get(), ItemDatas);
}

void QmUIWindowGuildLevelPopup::OnClick_CloseWindow() {
  Clear(m_ScrollView.Get(), ItemDatas);
  CloseWindow();
}

// Covers a hide that does not come from the close button; after OnClick_CloseWindow the rows are
// already empty.
void QmUIWindowGuildLevelPopup::OnHideAfter() { Clear(m_ScrollView.Get(), ItemDatas); }

// ---- The position board ----

QmUIWindowGuildPositionBoard::QmUIWindowGuildPositionBoard() {
  RT_MESSAGE_METHODS(QmUIGuildPositionMessages, QM_UI_GUILD_POSITION_METHODS);
}

// The context's tables are set before they are bound. No rows are made here; that waits for
// OnShowAfter.
void QmUIWindowGuildPositionBoard::ShowGuildPositionPopup() {
  CDGuildPositionBoard* board = CDGuildPositionBoard::Get();
  board->SetGuildPostionInfo();
  SetContext(QmBorrowedContext(board));
}

void QmUIWindowGuildPositionBoard::OnShowAfter() {
  // Reset so that ShowBoard cannot take the master board for the one already shown and return
  // without filling it.
  m_BoardType = eBoardType::NONE;
  ShowBoard(eBoardType::MASTER_BOARD);
}

void QmUIWindowGuildPositionBoard::OnToggle_MasterBoard() { ShowBoard(eBoardType::MASTER_BOARD); }
void QmUIWindowGuildPositionBoard::OnToggle_MemberBoard() { ShowBoard(eBoardType::MEMBER_BOARD); }

void QmUIWindowGuildPositionBoard::ShowBoard(eBoardType board) {
  // A press on the tab already open changes nothing and keeps its rows.
  if (board == m_BoardType) return;
  m_BoardType = board;
  // One flag drives all six objects. For MEMBER_BOARD it is false, so the member group, the lit
  // member tab and the unlit master tab are on and the other three are off.
  const bool master = board == eBoardType::MASTER_BOARD;
  SetActive(m_MasterGroup.Get(), master);
  SetActive(m_OnMasterTab.Get(), master);
  SetActive(m_OffMasterTab.Get(), !master);
  SetActive(m_MemberGroup.Get(), !master);
  SetActive(m_OnMemberTab.Get(), !master);
  SetActive(m_OffMemberTab.Get(), master);
  QmUILayoutScrollView* view = master ? m_MasterScrollView.Get() : m_MemberScrollView.Get();
  if (view) view->InitBasePrefab(false);
  // Both tabs share ItemDatas, so the previous tab's rows must go before this tab's are added, or
  // the two boards would mix.
  ClearRows();
  const CDGuildPositionBoard* positions = CDGuildPositionBoard::Get();
  for (const CDGuildPositionBoardInfo& info : master ? positions->MasterPositionBoard : positions->GuildPositionBoard)
    ItemDatas.push_back(std::make_shared<QmUILayoutGuildPositionBoard::GuildPositionInfoListSlotData>(
        std::make_shared<CDGuildPositionBoardInfo>(info)));
  LayOut(view, ItemDatas);
}

// Clears both views, not just the current one, since the shared rows may have been laid out in
// either.
void QmUIWindowGuildPositionBoard::ClearRows() {
  ItemDatas.clear();
  for (QmUILayoutScrollView* view : {m_MasterScrollView.Get(), m_MemberScrollView.Get()})
    if (view) view->ClearLayout(false);
}

void QmUIWindowGuildPositionBoard::OnHideAfter() {
  ClearRows();
  m_BoardType = eBoardType::NONE;
}

// The board is shown through a UI mode, so closing ends that mode rather than calling CloseWindow
// as the other two popups do.
void QmUIWindowGuildPositionBoard::OnClick_CloseWindow() {
  QmUIMode::End(eQmUIMode::Guild_Position_Board, kUseWindowTask);
}
