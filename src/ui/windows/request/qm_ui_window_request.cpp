/*
 * Builds and refreshes the request board. A show fetches the lists or, in a friend's home, draws
 * the held ones at once; replies and change signals then lead to SetByUpdateList, which assembles
 * ItemDatas, lays them out as LayoutItems and applies a pending focus. The two vectors must stay
 * in step, because the focus step pairs them by index. Once a request is settled, a lighter path
 * reassembles the list, keeps the scroll position and closes the details. The details window
 * reaches the board through CDRequestBoardAsks, not by direct calls.
 */
#include "ui/windows/request/qm_ui_window_request.h"

#include <optional>
#include <algorithm>
#include <cmath>

#include "context/client_data.h"
#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "context/field/qm_field_world.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_board_asks.h"
#include "context/trade/cd_request_windows.h"
#include "context/visit/cd_friend_home.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "requests/qm_request_board.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "field/grid/constants.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_request_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_npc_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_user_slot.h"
#include "ui/windows/request/qm_request_board_list.h"
#include "ui/windows/request/qm_ui_window_request_event_tooltip.h"
#include "ui/windows/request/qm_ui_window_request_select.h"
#include "ui/windows/request/qm_ui_window_request_info.h"
#include "ui/windows/request/qm_request_window_ports.h"

RT_RECORD(QmUIWindowRequest, QmUIWindow, RT_FIELD(RequestLayout), RT_FIELD(HottimeInfo), RT_FIELD(HottimeProgressBar))
QM_UI_WINDOW_REGISTER(WindowRequestMain, Request_main, QmUIWindowRequest)

using namespace Quenmar::GameData;

// One list feeds the message names, their registration and the binding in the constructor, so a
// new button method has to be added here to be reachable by name.
#define QM_UI_REQUEST_METHODS(X) X(OnButton_GiveUpAllRequest) X(OnButton_ShowHotTimeTooltip) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIRequestMessages, QM_UI_REQUEST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_REQUEST_METHODS)

namespace {

using BaseRow = QmUILayoutRequestBaseSlot;
using OwnRow = QmUILayoutRequestUserSlot::RequestUserSlotData;
using FriendRow = QmUILayoutRequestFriendSlot::RequestFriendSlotData;
using NpcRow = QmUILayoutRequestNpcSlot::RequestNpcSlotData;

// Without an object manager there is no field to ask, so the board acts as it does on Dovrel,
// where the event banner may show.
FieldType ShownFieldType() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  return world.HasObjectManager() ? world.CurFieldType() : FieldType::Dovrel;
}

// The layout picks the slot class from this type, so it must match the entry's data class.
// Whatever is neither an NPC nor a friend row is drawn by the user slot.
const std::type_info& RowTypeOf(const QmUILayoutItem::DrawData& entry) {
  if (dynamic_cast<const NpcRow*>(&entry)) return typeid(QmUILayoutRequestNpcSlot);
  if (dynamic_cast<const FriendRow*>(&entry)) return typeid(QmUILayoutRequestFriendSlot);
  return typeid(QmUILayoutRequestUserSlot);
}

// Gives null for an entry that is not a request row as well as for a row without a request, so
// callers test the result once.
std::shared_ptr<CDRequestItem> RequestOf(const std::shared_ptr<QmUILayoutItem::DrawData>& entry) {
  auto* row = dynamic_cast<BaseRow::RequestSlotData*>(entry.get());
  return row ? row->cdRequestItem : nullptr;
}

}  // namespace

QmUIWindowRequest::QmUIWindowRequest() {
  RT_MESSAGE_METHODS(QmUIRequestMessages, QM_UI_REQUEST_METHODS);
  // The details' and the item choice's asks reach the board the window manager holds.
  CDRequestBoardAsks& asks = CDRequestBoardAsks::Get();
  // The connections live in m_Asked, as long as the window object does. Each handler first
  // compares Existing() with this, so an instance the window manager does not hold leaves the ask
  // unanswered.
  m_Asked.push_back(asks.OnOwnInfoOpened().Connect([this] {
    if (Existing() == this) IsOpenRequestInfoWindow = true;
  }));
  m_Asked.push_back(asks.OnOwnShared().Connect([this](const std::shared_ptr<CDRequestItem>& own) {
    if (Existing() == this) ChangeShareTime(std::make_shared<BaseRow::RequestSlotData>(own));
  }));
  // Setting heard tells the asker that the board took the step. FinishSequence in the details
  // window closes itself when nobody answers; here UpdateByRequestAccept closes it.
  m_Asked.push_back(asks.OnRequestAccepted().Connect([this](bool& heard) {
    if (Existing() != this) return;
    heard = true;
    UpdateByRequestAccept();
  }));
  // The wanted item is handed over once: the flag is cleared before the answer, so a second ask
  // finds wanted untouched until the board is opened for an item again.
  m_Asked.push_back(asks.OnTakeWantedItem().Connect(
      [this](std::optional<const Quenmar::GameData::DBC_ItemData*>& wanted) {
        if (Existing() != this || !IsOpenGetItem) return;
        IsOpenGetItem = false;
        wanted = GetItemData;
      }));
}

// The checks run before the getter, so asking for the board neither needs a window manager to
// exist nor calls WindowRequestMain() for a board that is not there.
QmUIWindowRequest* QmUIWindowRequest::Existing() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Request_main) ? QmUIMode::WindowRequestMain() : nullptr;
}

void QmUIWindowRequest::OnAwakeUI() {
  // Kept because UpdateLayoutScroll writes 0 into the layout's own OverlaySpace while no banner
  // shows; the first value would otherwise be lost.
  if (RequestLayout) OverlaySpaveValue = RequestLayout->OverlaySpace;
}

bool QmUIWindowRequest::IsFriendView() const {
  return ShownFieldType() == FieldType::FriendHome && !CDRequestInfo::Get()->IsOpenRequestInFriendHome;
}

void QmUIWindowRequest::OnShowBefore() {
  // The rows' taps while the board shows them: a request's details, the own request's item choice.
  ListenWhileShown(QmUILayoutRequestNpcSlot::OnOpenRequest().Connect([](const std::shared_ptr<CDRequestItem>& request) {
    if (QmUIWindowRequestInfo* info = QmUIMode::WindowRequestInfo()) info->SetRequestInfoByNpc(request);
  }));
  ListenWhileShown(
      QmUILayoutRequestUserSlot::OnOpenOwnRequest().Connect([](const std::shared_ptr<CDRequestItem>& request) {
        if (QmUIWindowRequestInfo* info = QmUIMode::WindowRequestInfo()) info->SetRequestInfoByUser(request);
      }));
  ListenWhileShown(QmUILayoutRequestUserSlot::OnSignUp().Connect([] { QmUIWindowRequestSelect::Open(); }));
  // The reply listeners are connected before the fetch below is sent, so its answer finds them in
  // place.
  CDRequest* requests = CDRequest::Get();
  ListenWhileShown(requests->OnBoardChanged().Connect([this] { SetByUpdateList(true); }));
  // The replies: the lists fetched or replaced, a request settled by the player's step.
  ListenWhileShown(requests->OnListsFetched().Connect([this] {
    SetByUpdateList(false);
    OpenWantedItemChoice();
  }));
  ListenWhileShown(requests->OnListsReplaced().Connect([this](bool keepScroll) { SetByUpdateList(keepScroll); }));
  ListenWhileShown(requests->OnRequestSettled().Connect([this] { UpdateByRequestAccept(); }));
  // In a friend's home without the get-shortcut nothing is fetched and the board is drawn from the
  // data already held. In the other cases drawing waits for OnListsFetched.
  if (ShownFieldType() != FieldType::FriendHome || CDRequestInfo::Get()->IsOpenRequestInFriendHome) _Get_Request_List();
  else SetByUpdateList(false);
}

void QmUIWindowRequest::OnShowAfter() {
  // A board opened for a wanted item does not report itself to the tutorial. The seam's function
  // may be unset, hence the test before the call.
  if (!IsOpenGetItem)
    if (const QmRequestTutorialOpenUI& tell = RequestTutorialOpenUISeam().Get()) tell("Request_main");
  // Set when the details were filled with the player's own request while the board may have been
  // hidden. Cleared before showing, so the details come back once and not on every later show.
  if (IsOpenRequestInfoWindow) {
    IsOpenRequestInfoWindow = false;
    QmUIWindowRequestInfo::ShowAgain();
  }
}

void QmUIWindowRequest::OnHideAfter() {
  // The shortcut flag survives a hide while Request is still somewhere in the mode stack, so a
  // board covered by another mode returns as the player's own board.
  const std::vector<eQmUIMode> stack = QmUIMode::Array();
  if (std::find(stack.begin(), stack.end(), eQmUIMode::Request) == stack.end())
    CDRequestInfo::Get()->IsOpenRequestInFriendHome = false;
}

void QmUIWindowRequest::OnUpdateUI() {
  // IsEnableEvent sets this flag when it is asked during a tutorial. The full rebuild is needed
  // because the overlay space was laid out as 0 then.
  if (isTutorialStarted && !Constants::IsStartTutorial) {
    // The banner was held back while a tutorial ran; it shows once the tutorial ends.
    isTutorialStarted = false;
    ClearLayoutScrollView(false);
    SetByUpdateList(false);
  }
  const CDRequest* board = CDRequest::Get();
  if (board->EnableEvent() && HottimeProgressBar) {
    // The bar shows the share of time left: 900 remaining of 3600 gives 0.25. A total of 0 gives
    // an empty bar instead of a division by zero.
    const float total = board->EventTotalTime();
    HottimeProgressBar->SetValue(total > 0 ? board->EventRemainTime() / total : 0.0f);
  }
}

// The order matters: the list is assembled before it is laid out, and the focus check comes after
// both because it reads ItemDatas and LayoutItems together.
void QmUIWindowRequest::SetByUpdateList(bool IsSaveScroll) {
  CDRequest* board = CDRequest::Get();
  board->SetSkinByFieldType();
  // An aliasing shared_ptr with an empty owner: it points at the board's data without owning it,
  // so releasing the context never deletes the CDRequest object.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), board));
  SetRequestList();
  UpdateLayoutScroll(IsSaveScroll);
  board->ChangeAnimObject();
  CheckFocusIndicator();
  if (HottimeInfo) HottimeInfo->SetActive(IsEnableEvent());
  EventExecuteUpdateInfo();
}

// More than a query: during a tutorial it also notes that the banner was held back, which
// OnUpdateUI uses to rebuild the board afterwards.
bool QmUIWindowRequest::IsEnableEvent() {
  if (Constants::IsStartTutorial) {
    isTutorialStarted = true;
    return false;
  }
  const FieldType type = ShownFieldType();
  return CDRequest::Get()->EnableEvent() && (type == FieldType::Dovrel || type == FieldType::Square);
}

void QmUIWindowRequest::SetRequestList() {
  CDRequest& board = *CDRequest::Get();
  std::shared_ptr<ClientData> root = ClientData::Current();
  const CDFriendHome* home = root ? root->FriendData.get() : nullptr;
  QmRequestBoardView view;
  view.friendView = IsFriendView();
  view.plaza = ShownFieldType() == FieldType::Square;
  switch (QmNetwork::Kind) {
    case eQmNetworkKind::Orvik: ItemDatas = QmAssembleOrvikRequestBoard(board, home, view); break;
    case eQmNetworkKind::Client: ItemDatas = QmAssembleLocalRequestBoard(board, home, view); break;
    default: break;  // no network: the list stays as it is
  }
}

void QmUIWindowRequest::UpdateLayoutScroll(bool IsSaveScroll) {
  QmUILayoutScrollView* layout = RequestLayout.Get();
  if (!layout) return;
  layout->OverlaySpace = IsEnableEvent() ? OverlaySpaveValue : 0;
  // The current position must be noted before the layout is rebuilt; ApplyStartPosition at the end
  // puts it back. Without saving, the noted position is cleared instead.
  if (IsSaveScroll) layout->ShowPositionToStartPosition();
  else layout->ClearStartPosition();
  LayoutItems.clear();
  layout->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  layout->BeginVertical("Request_BeginVertical", eQmLayoutAlign::Center);
  if (layout->MainTopSpace() > 0) layout->AddSpace(0, layout->MainTopSpace());
  // At least 1, since a step of 0 would keep the loop from ever ending. With 7 entries and 3 per
  // line the rows start at 0, 3 and 6, and the last one holds a single entry.
  const size_t perLine = static_cast<size_t>(std::max(1, layout->AutoLayoutItemCountForLine));
  for (size_t start = 0, line = 0; start < ItemDatas.size(); start += perLine, ++line) {
    layout->BeginHorizontal(rt::Format("Request_BeginHorizontal. Row : {0}", {static_cast<int64_t>(line)}),
                            eQmLayoutAlign::TopLeft);
    for (size_t i = start; i < std::min(ItemDatas.size(), start + perLine); ++i)
      LayoutItems.push_back(layout->AddItem(&RowTypeOf(*ItemDatas[i]), ItemDatas[i]));
    layout->EndHorizontal();
  }
  layout->EndVertical();
  layout->EndLayoutScroll();
  layout->RefreshScrollView(true, false);
  layout->ApplyStartPosition();
}

void QmUIWindowRequest::ClearLayoutScrollView(bool withDrawItem) {
  ItemDatas.clear();
  LayoutItems.clear();
  if (RequestLayout) RequestLayout->ClearLayout(withDrawItem);
}

void QmUIWindowRequest::CloseRequestInfo() { QmUIWindowRequestInfo::CloseForceWhereShown(); }

void QmUIWindowRequest::_Get_Request_List() {
  CloseRequestInfo();
  QmRequest::Request("QmRequest._Get_Request_List", QmRequestBoard::_Get_Request_List(true));
}

// Only stores the wish; the next SetByUpdateList carries it out through CheckFocusIndicator, once
// rows exist.
void QmUIWindowRequest::SetFocusIndicator(eQmIndicatorOption option) {
  IsFocusIndicator = true;
  FocusIndicatorOption = option;
}

// Runs once per SetFocusIndicator call. The player's own rows get the option, other rows are reset
// to None, and the rows already drawn are told to update.
void QmUIWindowRequest::CheckFocusIndicator() {
  if (!IsFocusIndicator) return;
  IsFocusIndicator = false;
  std::vector<std::shared_ptr<QmUILayoutItem>> own;
  for (size_t i = 0; i < ItemDatas.size(); ++i) {
    auto* row = dynamic_cast<BaseRow::RequestSlotData*>(ItemDatas[i].get());
    if (!row) continue;
    const bool mine = row->cdRequestItem && row->cdRequestItem->RequestType == eRequestType::Me;
    row->SetIndicatorOption(mine ? FocusIndicatorOption : eQmIndicatorOption::None);
    if (mine && i < LayoutItems.size() && LayoutItems[i]) own.push_back(LayoutItems[i]);
  }
  if (RequestLayout)
    for (BaseRow* drawn : RequestLayout->FindDrawItems<BaseRow>(true, true)) drawn->UpdateIndicator();
  FocusIndicatorOption = eQmIndicatorOption::None;
  if (own.empty()) {
    // No own request to point at: the player is taken to posting one.
    IsOpenGetItem = true;
    const std::vector<eQmUIMode> stack = QmUIMode::Array();
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    // The item choice opens here only if Request is in the mode stack and the limit check does not
    // close that window.
    if (std::find(stack.begin(), stack.end(), eQmUIMode::Request) != stack.end() &&
        !(mgr && mgr->IsCheckLimitOption(eQmWindowType::Request_Select, true)))
      QmUIWindowRequestSelect::Open();
    return;
  }
  // A single own request is centred; with several, the first is put at the top so that the
  // following ones have room below it.
  if (RequestLayout)
    RequestLayout->FocusLayoutRect(std::static_pointer_cast<QmUILayoutRect>(own.front()),
                                   own.size() == 1 ? eQmLayoutAlign::Center : eQmLayoutAlign::Top, 0);
}

// Opened to ask for a wanted item: the item choice opens unless the build's limits close it.
void QmUIWindowRequest::OpenWantedItemChoice() {
  // IsOpenGetItem stays set when the choice opens, because the OnTakeWantedItem answer needs it to
  // hand over the item. When the window is limited, the flag is dropped so the wish does not
  // linger.
  if (!IsOpenGetItem) return;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  if (mgr && mgr->IsCheckLimitOption(eQmWindowType::Request_Select, true)) {
    IsOpenGetItem = false;
    return;
  }
  QmUIWindowRequestSelect::Open();
}

void QmUIWindowRequest::UpdateByRequestPush(const std::string& FriendRequestId) {
  CDRequest* board = CDRequest::Get();
  // The push may arrive before any friend list was loaded, or name a request this list does not
  // hold; both cases end without a redraw.
  if (!board->OrvikFriendRequests) return;
  auto held = board->OrvikFriendRequests->Find(FriendRequestId);
  if (!held || !*held) return;
  (*held)->RequestState = eOtherRequestState::AlreadyDone;
  UpdateByRequestAccept();
}

void QmUIWindowRequest::UpdateByRequestAccept() {
  // The state of a request decides its place on the board, so the entries are assembled anew and
  // not just redrawn. The scroll position is kept.
  SetRequestList();
  UpdateLayoutScroll(true);
  CDRequest::Get()->ChangeAnimObject();
  CloseRequestInfo();
}

void QmUIWindowRequest::RemoveRequestByBlock(const std::string& BlockedPlayerId) {
  const std::vector<std::string> removed = CDRequest::Get()->RemoveOrvikFriendRequestByPlayerId(BlockedPlayerId);
  // The entries are pruned in place, without a new assembly: friend rows whose requester is among
  // the returned ids go, and own, NPC and requestless rows stay. The layout after this rebuilds
  // LayoutItems to match.
  std::erase_if(ItemDatas, [&removed](const std::shared_ptr<QmUILayoutItem::DrawData>& entry) {
    if (!dynamic_cast<FriendRow*>(entry.get())) return false;
    const std::shared_ptr<CDRequestItem> request = RequestOf(entry);
    if (!request || !request->UserRequest) return false;
    const std::string requester = request->UserRequest->requester.value_or("");
    return std::find(removed.begin(), removed.end(), requester) != removed.end();
  });
  UpdateLayoutScroll(true);
}

void QmUIWindowRequest::ChangeShareTime(const std::shared_ptr<QmUILayoutItem::DrawData>& ownEntry) {
  const std::shared_ptr<CDRequestItem> changed = RequestOf(ownEntry);
  if (!changed || !changed->UserRequest) return;
  // Entries are matched by request id, since the details may hold a different object for the same
  // request. The time is copied to the first match, without a redraw.
  for (const auto& entry : ItemDatas) {
    const std::shared_ptr<CDRequestItem> request = RequestOf(entry);
    if (!request || !request->UserRequest || request->UserRequest->id != changed->UserRequest->id) continue;
    request->UserRequest->shareTime = changed->UserRequest->shareTime;
    return;
  }
}

void QmUIWindowRequest::OnButton_GiveUpAllRequest() {
  if (!CDRequest::Get()->IsPossibleGiveUpRequest()) {
    QmString::MsgBox(Ref_MessageBox::Request_Button_Failed);
    return;
  }
  // Nothing is sent until the player confirms; any answer other than OkYes leaves the requests
  // alone.
  QmString::MsgBox(Ref_MessageBox::Request_Refusal_Ask, [](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes)
      QmRequest::Request("QmRequest._GiveUpAllRequest_Orvik", QmRequestBoard::_GiveUpAllRequest_Orvik());
  });
}

void QmUIWindowRequest::OnButton_ShowHotTimeTooltip() {
  if (QmUIWindow* tooltip = QmUIMode::WindowRequestEventTooltip()) QmUIWindow::ToggleWindow(tooltip);
}

void QmUIWindowRequest::OnButton_Close() { QmUIMode::End(eQmUIMode::Request, QmUIMode::useWindowTask); }
