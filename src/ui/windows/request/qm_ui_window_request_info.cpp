/*
 * Shows one request in detail and plays what follows when it is filled. Three SetRequestInfoBy...
 * methods, for an NPC's, a friend's and the player's own request, store the request, fill the
 * widgets and CDRequestInfo, and set the callbacks behind the shared accept and give-up buttons.
 * Those callbacks send either a live or a local request, depending on the network kind. A fill
 * comes back through CDRequestInfo's OnFilled and runs a sequence under a lock, which
 * FinishSequence releases. m_NpcData and m_FriendData decide what a later ShowWindowForce shows.
 */
#include "ui/windows/request/qm_ui_window_request_info.h"

#include <algorithm>

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_character_util.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "requests/qm_request_profile.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/level/cd_level_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_request_board_asks.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/request_data.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shared_records.h"
#include "offline/qm_db_friend.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "requests/qm_request.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_board_local.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/activity/qm_ui_layout_request_base_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_npc_slot.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/quest/qm_quest_item_minus.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIWindowRequestInfo, QmUIWindow, RT_FIELD(m_CharacterObjectHandler), RT_FIELD(m_ItemObjectHandler),
          RT_FIELD(m_BaseItemInfo), RT_FIELD(m_ItemCountLabel), RT_FIELD(m_RewardAlign), RT_FIELD(m_NpcRewardWidgets),
          RT_FIELD(m_NpcRewardLabels), RT_FIELD(m_NpcRewardBuffExpLabel), RT_FIELD(m_NpcRewardBuffGoldLabel),
          RT_FIELD(m_NpcRewardBuffGFLabel), RT_FIELD(m_RewardItemSprite), RT_FIELD(m_NpcDialogue),
          RT_FIELD(m_ReplyNpcDialogue), RT_FIELD(m_UrlLoader), RT_FIELD(m_DefaultProfileSprite))
QM_UI_WINDOW_REGISTER(WindowRequestInfo, Request_Info, QmUIWindowRequestInfo)

using namespace Quenmar::GameData;

// Methods reached by message name; the same list is used for the names, their registration and the
// binding in the constructor, so the three cannot drift apart.
#define QM_UI_REQUEST_INFO_METHODS(X)                                                                  \
  X(OnButton_RequestAccept) X(OnButton_RequestReceive) X(OnButton_RequestGiveUp)                      \
  X(OnButton_ShowFriendProfile) X(OnButton_ShowGetItemInfo) X(OnButton_Share) X(OnButton_Share_Disable) \
  X(OnButton_NpcDialogueSelfDisable) X(SetNpcRewardShowAfter) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIRequestInfoMessages, QM_UI_REQUEST_INFO_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_REQUEST_INFO_METHODS)

namespace {

using Base = QmUILayoutRequestBaseSlot;
using NpcSlot = QmUILayoutRequestNpcSlot;

// Chooses between the server commands and the local ones. Any network kind other than Orvik counts
// as local here.
bool IsLive() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }
CDUser* User() { return ClientData::MyUser(); }

// Gives null for an index outside the list, -1 included, so callers can pass a reward index that
// was never assigned and test just the result.
template <class T>
T* At(const std::vector<rt::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}
void SetActive(rt::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
// Updates every anchored rect below the widget, inactive ones included. Used after a label's text
// changed or a widget was switched on, so that neighbours anchored to it follow.
void RefreshAnchors(rt::Component* widget) {
  if (!widget) return;
  for (rt::ui::UIRect* rect : widget->GetGameObject()->GetComponentsInChildren<rt::ui::UIRect>(true))
    rect->UpdateAnchors();
}

// One of the three reward groups of a request row. The type decides which numbers count:
// statusValue for EXP, GOLD, HEART and CASH, itemId with itemCount for ITEM, gfValue for
// GOODFEELING.
struct RewardGroup {
  Ref_RewardType type;
  int32_t statusValue, itemId, itemCount, gfValue;
};
// Gives all three groups in column order, used or not; the switches over the type pass over a
// group whose type they do not handle.
std::vector<RewardGroup> Groups(const DBC_RequestData& row) {
  return {{row.RewType1, row.RewStatusValue1(), row.RewItemId1(), row.RewItemCnt1(), row.RewGfValue1()},
          {row.RewType2, row.RewStatusValue2(), row.RewItemId2(), row.RewItemCnt2(), row.RewGfValue2()},
          {row.RewType3, row.RewStatusValue3(), row.RewItemId3(), row.RewItemCnt3(), row.RewGfValue3()}};
}

// Where a flyout starts: the widget's position, else the fallback object's, else the zero vector,
// so a missing widget does not stop the reward from being shown.
rt::Vector3 PositionOf(rt::Component* widget, rt::GameObject* fallback) {
  rt::GameObject* go = widget ? widget->GetGameObject() : fallback;
  return go ? go->GetTransform()->Position() : rt::Vector3{};
}

void PlayAnim(rt::GameObject* view, const std::string& animation) {
  if (QmObjectHandler* handler = view ? view->GetComponent<QmObjectHandler>() : nullptr)
    handler->SettingStartAnimInfo(animation, "", 0, true, "");
}

// The display type is set before the spawn, so that the object spawned is the player's own avatar
// and not the character shown last.
void ShowMyChar(rt::GameObject* view) {
  if (QmObjectHandler* handler = view ? view->GetComponent<QmObjectHandler>() : nullptr) {
    handler->SetDisplayType(QmObjectHandler::eDisplay::MyChar);
    handler->SpawnObject();
  }
}

// The requested item's minus mark at the item slot (nothing until the overlay answers).
void ShowItemMinus(int32_t itemId, int32_t count, rt::Vector3 at) {
  if (const QmQuestItemMinus& minus = QuestItemMinusSeam().Get()) minus(itemId, count, at);
}

}  // namespace

QmUIWindowRequestInfo::QmUIWindowRequestInfo() {
  RT_MESSAGE_METHODS(QmUIRequestInfoMessages, QM_UI_REQUEST_INFO_METHODS);
}

// Both checks come before the getter, so looking for the details window does not go through
// WindowRequestInfo() when the manager holds none.
QmUIWindowRequestInfo* QmUIWindowRequestInfo::Existing() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Request_Info) ? QmUIMode::WindowRequestInfo() : nullptr;
}

// Does nothing when the window was never made or already shows; otherwise ShowWindowForce brings
// back the last request.
void QmUIWindowRequestInfo::ShowAgain() {
  if (QmUIWindowRequestInfo* info = Existing(); info && !info->IsShowWindow()) info->ShowWindowForce();
}

// Asks the manager whether the window shows before touching it, so callers such as the board can
// call this at any time.
void QmUIWindowRequestInfo::CloseForceWhereShown() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  if (mgr && mgr->IsShowWindow(eQmWindowType::Request_Info))
    if (QmUIWindowRequestInfo* info = Existing()) info->CloseWindowForce();
}

// True in a friend's home unless the board was opened through the get-shortcut. The profile and
// get-item buttons do nothing while it is true.
bool QmUIWindowRequestInfo::IsVisiting() const {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  if (!world.HasObjectManager() || world.CurFieldType() != FieldType::FriendHome) return false;
  return !CDRequestInfo::Get()->IsOpenRequestInFriendHome;
}

// The table row is looked up on first need and kept in the request item. A row that was not found
// is looked up again on the next call, and callers must expect null.
const DBC_RequestData* QmUIWindowRequestInfo::ShownRequestData() const {
  if (!m_NpcData) return nullptr;
  if (!m_NpcData->NpcRequestData) m_NpcData->NpcRequestData = DBC_RequestData::GetData(m_NpcData->RequestDataId(), false);
  return m_NpcData->NpcRequestData;
}

// ---- Showing ----

void QmUIWindowRequestInfo::SetItem(const CDRequestItem& request) {
  // Item id 0 means no item. Without an item or a slot the method leaves the slot's present
  // content alone.
  const DBC_ItemData* item = request.ItemId() != 0 ? DBC_ItemData::GetData(request.ItemId(), false) : nullptr;
  QmUIBaseItemSlotInfo* slot = m_BaseItemInfo.Get();
  if (!item || !slot) return;
  slot->SetItemSlot(item, 0, 0, 0, false, nullptr, false, false, nullptr, item->ItemId());
  // The slot hides a model item's icon for the sprite view; without a view the icon stays.
  if (slot->m_ItemIconSprite)
    QmUIDisplayUtil::SetTk2dSprite(IQmUIObjectHandler::Of(m_ItemObjectHandler.Get()), item, slot->m_ItemIconSprite.Get());
}

void QmUIWindowRequestInfo::SetItemCountInfo() {
  // For NPC and friend requests the label compares what the player owns with what is needed and
  // colours it by whether that is enough. While the request count event runs, the event colour
  // replaces the normal one for enough. Without a user the label is emptied.
  if (!m_ItemCountLabel || !m_CurrentRequestItem) return;
  const CDUser* user = User();
  const CDRequest* board = CDRequest::Get();
  const bool countEvent = board->IsEventRequestCountBuff();
  m_ItemCountLabel->SetText(
      user ? user->GetItemCountTextApplyColor(m_CurrentRequestItem->ItemId(), m_CurrentRequestItem->ItemCount(),
                                              countEvent ? Base::kColorEnoughEvent : Base::kColorEnough,
                                              Base::kColorEnoughEvent, Base::kColorShortOwned,
                                              Base::kColorShortNeeded, true, true, false)
           : std::string());
  RefreshAnchors(m_ItemCountLabel.Get());
}

// Also serves as the refresh of a request already shown, through ShowWindowForce. The friend
// request is dropped, so that m_NpcData is the one later refreshes use.
void QmUIWindowRequestInfo::SetRequestInfoByNpc(const std::shared_ptr<CDRequestItem>& npc) {
  if (!npc) return;
  CloseWindow(this);
  RequestType = eRequestType::Npc;
  m_NpcData = npc;
  m_CurrentRequestItem = npc;
  m_FriendData.reset();
  SetItem(*npc);
  SetItemCountInfo();
  const DBC_RequestData* row = ShownRequestData();
  CDRequestInfo::Get()->SetRequestInfoByNpc(*npc, row);
  // A window still showing gets its rewards now; one that is hidden gets them in OnShowAfter.
  if (IsShowWindow()) SetNpcReward();
  if (row) {
    // The view may still be set for the player's own avatar or a friend's: an NPC is drawn as a
    // character made from its id.
    if (QmObjectHandler* handler = m_CharacterObjectHandler ? m_CharacterObjectHandler->GetComponent<QmObjectHandler>() : nullptr)
      handler->SetDisplayType(QmObjectHandler::eDisplay::CustomCharWithID);
    NpcSlot::SetNpcCharacter(m_CharacterObjectHandler.Get(), NpcSlot::RequestNpcSlotData(npc, row), nullptr);
  }
  // The window's two buttons serve all three kinds of request, so each SetRequestInfoBy... method
  // sets its own pair of callbacks. Here they fill the request or turn it down.
  onButtonAccept = [this](eRequestType t) { return RequestAccept(t); };
  onButtonGiveUp = [this](eRequestType t) { return RequestGiveUp(t); };
  // The context points at CDRequestInfo without owning it: the shared_ptr has an empty owner and
  // never deletes the object.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDRequestInfo::Get()));
  ShowNpcBalloon();
  ShowWindow(this);
  EventExecuteUpdateInfo();
}

// The profile and the equipped items are kept with the request, because ShowWindowForce has to
// pass them in again when it redraws.
void QmUIWindowRequestInfo::SetRequestInfoByFriend(const std::shared_ptr<CDRequestItem>& request,
                                                   std::shared_ptr<UserProfile> profile,
                                                   std::vector<std::shared_ptr<UserDressroomItem>> equipped) {
  if (!request) return;
  CloseWindow(this);
  m_FriendData = request;
  m_FriendProfile = std::move(profile);
  m_FriendItems = std::move(equipped);
  m_NpcData.reset();
  RequestType = eRequestType::Friend;
  m_CurrentRequestItem = request;
  SetItem(*request);
  SetItemCountInfo();
  CDRequestInfo::Get()->SetRequestInfoByFriend(*request);
  // Written after SetRequestInfoByFriend, here and in UpdateUIByItemChange, so the name with
  // escaped brackets is the last one set.
  ShowRequesterName();
  if (IsLive()) {
    QmUtil::SetProfileImage(m_FriendProfile ? m_FriendProfile->profileUrl.value_or("") : std::string(), m_UrlLoader.Get(),
                            m_DefaultProfileSprite.Get(), true, true, nullptr, false);
    std::vector<proto::Obj<UserDressroomItem>> items(m_FriendItems.begin(), m_FriendItems.end());
    QmUtil::SetFriendChar(m_CharacterObjectHandler.Get(), m_FriendProfile.get(), items);
  } else if (const std::shared_ptr<QmFriendInfo>& local = request->friendInfo) {
    // Offline the requester's own record holds the photo and the look.
    const QmFriendInfoView view{local->IsNpc, local->GetMainProfileUrl()};
    QmUtil::SetProfileImage(&view, m_UrlLoader.Get(), m_DefaultProfileSprite.Get(), nullptr, false);
    QmUtil::SetFriendChar(m_CharacterObjectHandler.Get(), local->FriendChar.get());
  }
  onButtonAccept = [this](eRequestType t) { return RequestAccept(t); };
  onButtonGiveUp = [this](eRequestType t) { return RequestGiveUp(t); };
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDRequestInfo::Get()));
  HideBalloons();
  ShowWindow(this);
  EventExecuteUpdateInfo();
}

void QmUIWindowRequestInfo::SetRequestInfoByUser(const std::shared_ptr<CDRequestItem>& own) {
  if (!own) return;
  CloseWindow(this);
  RequestType = eRequestType::Me;
  m_CurrentUserData = own;
  m_CurrentRequestItem = own;
  SetItem(*own);
  if (m_ItemCountLabel) {
    // An own request shows just the needed count, without the owned one. The colour code stands in
    // front and [-] ends it, so a count of 5 gives the code followed by "5[-]".
    m_ItemCountLabel->SetText(rt::Format("{0}{1}[-]", {Base::kColorShortNeeded, own->ItemCount()}));
    RefreshAnchors(m_ItemCountLabel.Get());
  }
  CDRequestInfo::Get()->SetRequestInfoByUser(*own);
  ShowMyChar(m_CharacterObjectHandler.Get());
  // For an own request the same two buttons mean something else: accept collects a filled request,
  // and give up cancels it after asking about the commission.
  onButtonAccept = [this](eRequestType t) { return RequestReceive(t); };
  onButtonGiveUp = [this](eRequestType t) { return RequestCancel(t); };
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDRequestInfo::Get()));
  HideBalloons();
  // Outside Request mode the details are filled but stay hidden; ShowAgain can bring them up with
  // the board. When they are shown, the friend and NPC requests are dropped, because
  // ShowWindowForce would pick one of those before the player's own.
  if (QmUIMode::Current() == eQmUIMode::Request) {
    m_FriendData.reset();
    m_NpcData.reset();
    ShowWindow(this);
  }
  EventExecuteUpdateInfo();
}

// The details are asked for from below even while hidden: the player's new request (shown
// again with the board), a friend's request with its owner's look, a fill's reward sequence
// (which a hidden window ends at once), a share of the own request.
void QmUIWindowRequestInfo::OnAwakeUI() {
  CDRequestInfo* details = CDRequestInfo::Get();
  // Dropping the old connections first keeps a repeated awake from answering each ask twice.
  heard_.clear();
  // OwnInfoOpened makes the board set IsOpenRequestInfoWindow, and the board's next OnShowAfter
  // then shows these details again.
  heard_.emplace_back(details->ShowOwnAsk().OnAsked().Connect([this](const std::shared_ptr<CDRequestItem>& own) {
    SetRequestInfoByUser(own);
    CDRequestBoardAsks::Get().OwnInfoOpened();
  }));
  heard_.emplace_back(details->ShowOwnerAsk().OnAsked().Connect(
      [this](const QmRequestOwnerLook& look) { SetRequestInfoByFriend(look.row, look.profile, look.equipped); }));
  // The kind of the fill picks the sequence: NPC fills carry a table id and a mailbox flag, and
  // other kinds are handled as a friend's completed request.
  heard_.emplace_back(details->OnFilled().Connect([this](const QmRequestFill& fill) {
    if (fill.kind == eRequestType::Npc) AfterOrvikNpcAcceptProcess(fill.requestDataId, fill.sendPostReward, fill.levelUps);
    else AfterOrvikFriendAcceptProcess(fill.completed, fill.levelUps);
  }));
  heard_.emplace_back(details->OnShared().Connect([this] { UpdateByShareTimeLine(); }));
}

// The board's requests changed while the details show: they show their request again.
void QmUIWindowRequestInfo::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenWhileShown(CDRequest::Get()->OnBoardChanged().Connect([this] { ShowWindowForce(); }));
}

void QmUIWindowRequestInfo::ShowWindowForce() {
  // The NPC request is tried first, then the friend's. With neither held, the window still has the
  // player's own request filled in and just needs showing.
  if (m_NpcData) {
    SetRequestInfoByNpc(m_NpcData);
  } else if (m_FriendData) {
    SetRequestInfoByFriend(m_FriendData, m_FriendProfile, m_FriendItems);
  } else {
    ShowWindow(this);
    EventExecuteUpdateInfo();
  }
}

void QmUIWindowRequestInfo::CloseWindowForce() { CloseWindow(this); }

void QmUIWindowRequestInfo::UpdateUIByItemChange() {
  // After a change in the player's items the owned count and the state behind the buttons are
  // worked out again without closing the window. The friend request has priority; an own request
  // has no owned count to refresh, so just the update event runs.
  const std::shared_ptr<CDRequestItem>& shown = m_FriendData ? m_FriendData : m_NpcData;
  if (shown) {
    SetItemCountInfo();
    if (m_FriendData) {
      CDRequestInfo::Get()->SetRequestInfoByFriend(*m_FriendData);
      ShowRequesterName();
    } else CDRequestInfo::Get()->SetRequestInfoByNpc(*m_NpcData, ShownRequestData());
  }
  EventExecuteUpdateInfo();
}

// A player's name goes into markup labels: its brackets print as written.
void QmUIWindowRequestInfo::ShowRequesterName() {
  if (m_FriendData) CDRequestInfo::Get()->SetRequesterName(rt::ui::UIText::EscapeSymbols(m_FriendData->NickName()));
}

void QmUIWindowRequestInfo::OnShowAfter() {
  // The first showing of an NPC request gets its rewards here, because SetRequestInfoByNpc fills
  // them only in a window that already shows.
  if (RequestType == eRequestType::Npc && m_NpcData) SetNpcReward();
  // Starts the timer ShowNpcBalloon put off while the window was inactive. The flag is cleared
  // first, so one request for a balloon starts one timer.
  if (balloonPending_) {
    balloonPending_ = false;
    balloonTimer_ = StartRoutine(BalloonTimer());
  }
}

// Runs when the show action has ended, so the rects around the count label are anchored once more
// at their final place.
void QmUIWindowRequestInfo::OnShowActionFinish() { RefreshAnchors(m_ItemCountLabel.Get()); }

void QmUIWindowRequestInfo::SetNpcRewardShowAfter() {
  if (RequestType == eRequestType::Npc && m_NpcData) SetNpcReward();
}

// ---- NPC rewards ----

void QmUIWindowRequestInfo::SetNpcReward() {
  // All widgets go off first and the groups switch theirs on again, so nothing from the previous
  // request remains. Without a table row no reward shows.
  for (const auto& w : m_NpcRewardWidgets) SetActive(w ? w->GetGameObject() : nullptr, false);
  const DBC_RequestData* row = ShownRequestData();
  if (!row) return;
  const std::vector<RewardGroup> groups = Groups(*row);
  // Each plain reward type has its own fixed widget, while items share the widgets from kFirstItem
  // on in the order they appear. Two item groups take kFirstItem and kFirstItem + 1.
  int nextItem = kFirstItem;
  for (const RewardGroup& g : groups) {
    int index = -1;
    std::string text;
    switch (g.type) {
      // Amounts are printed with thousands separators: 12500 becomes "12,500".
      case Ref_RewardType::EXP: index = kExp; text = rt::Format("{0:#,0}", {g.statusValue}); break;
      case Ref_RewardType::GOLD: index = kGold; text = rt::Format("{0:#,0}", {g.statusValue}); break;
      case Ref_RewardType::HEART: index = kHeart; text = rt::Format("{0:#,0}", {g.statusValue}); break;
      case Ref_RewardType::CASH: index = kCash; text = rt::Format("{0:#,0}", {g.statusValue}); break;
      case Ref_RewardType::GOODFEELING: index = kAffinity; text = rt::Format("+{0}", {g.gfValue}); break;
      case Ref_RewardType::ITEM:
        // When the item widgets are used up, index stays -1, At gives null and the group is
        // skipped.
        if (nextItem < kRewardWidgets) index = nextItem++;
        text = rt::Format("{0:#,0}", {g.itemCount});
        break;
      default: break;
    }
    rt::ui::UIWidget* widget = At(m_NpcRewardWidgets, index);
    if (!widget) continue;
    widget->GetGameObject()->SetActive(true);
    if (rt::ui::UILabel* label = At(m_NpcRewardLabels, index)) label->SetText(text);
    if (g.type == Ref_RewardType::ITEM) {
      // Item pictures have their own list, counted from 0, so the widget index is shifted back by
      // kFirstItem.
      QmSlotItemPictureWidgets pictures;
      pictures.icon = At(m_RewardItemSprite, index - kFirstItem);
      if (pictures.icon) QmSlotItemPicture::Show(pictures, DBC_ItemData::GetData(g.itemId, false));
    }
  }
  // The buff bonus of each group.
  CDRequestInfo* info = CDRequestInfo::Get();
  for (const RewardGroup& g : groups) {
    // With true as last argument the helper gives the event bonus by itself; ShowNpcReward passes
    // false for the amount it flies out. A negative result counts as 0, which hides the bonus
    // mark.
    const int32_t bonus = std::max(0, NpcSlot::GetNpcBuffReward(g.type, g.statusValue, g.gfValue, true));
    switch (g.type) {
      case Ref_RewardType::GOODFEELING:
        if (m_NpcRewardBuffGFLabel) m_NpcRewardBuffGFLabel->SetText(rt::Format("{0}", {bonus}));
        info->SetIsShowNpcBuffGF(bonus > 0);
        break;
      case Ref_RewardType::GOLD:
        if (m_NpcRewardBuffGoldLabel) m_NpcRewardBuffGoldLabel->SetText(rt::Format("{0:#,0}", {bonus}));
        info->SetIsShowNpcBuffGold(bonus > 0);
        break;
      case Ref_RewardType::EXP:
        if (m_NpcRewardBuffExpLabel) m_NpcRewardBuffExpLabel->SetText(rt::Format("{0:#,0}", {bonus}));
        info->SetIsShowNpcBuffExp(bonus > 0);
        break;
      default: break;
    }
  }
  // Anchors are refreshed after texts and visibility are settled, and the row is aligned last,
  // when it is known which widgets are on.
  for (const auto& w : m_NpcRewardWidgets)
    if (w && w->GetGameObject()->ActiveSelf()) RefreshAnchors(w.Get());
  if (m_RewardAlign) m_RewardAlign->ReAlign();
}

// ---- Balloons ----

void QmUIWindowRequestInfo::ShowNpcBalloon() {
  // Starts the two-step balloon over: the NPC's line now, the reply after kBalloonSeconds. A
  // running timer is stopped first, otherwise the old one would swap the balloons too early.
  SetActive(m_NpcDialogue.Get(), true);
  SetActive(m_ReplyNpcDialogue.Get(), false);
  if (balloonTimer_.IsRunning()) balloonTimer_.Stop();
  // A window still hidden starts the timer once it shows.
  balloonPending_ = !GetGameObject()->ActiveInHierarchy();
  // A window that is active starts the timer now; otherwise balloonPending_ makes OnShowAfter
  // start it.
  if (!balloonPending_) balloonTimer_ = StartRoutine(BalloonTimer());
  EventExecuteUpdateInfo();
}

void QmUIWindowRequestInfo::HideBalloons() {
  // The pending flag has to go as well as the timer, or the next show would start a timer and
  // switch on the reply balloon for a request without an NPC.
  balloonPending_ = false;
  if (balloonTimer_.IsRunning()) balloonTimer_.Stop();
  SetActive(m_NpcDialogue.Get(), false);
  SetActive(m_ReplyNpcDialogue.Get(), false);
}

rt::Routine QmUIWindowRequestInfo::BalloonTimer() {
  // Waits first, then swaps the NPC's line for the reply. Stopping the routine during the wait
  // leaves the balloons as they are.
  rt::WaitForSeconds wait{kBalloonSeconds};
  co_await wait;
  SetActive(m_NpcDialogue.Get(), false);
  SetActive(m_ReplyNpcDialogue.Get(), true);
}

void QmUIWindowRequestInfo::OnButton_NpcDialogueSelfDisable() {
  // A tap on the balloon starts the line and its timer again, for NPC requests only.
  if (RequestType == eRequestType::Npc) ShowNpcBalloon();
}

// ---- Buttons ----

void QmUIWindowRequestInfo::OnButton_RequestAccept() {
  // The None passed here has no effect: the callbacks ignore their argument and read RequestType,
  // the kind set by the last SetRequestInfoBy... call.
  if (onButtonAccept) onButtonAccept(eRequestType::None);
}
void QmUIWindowRequestInfo::OnButton_RequestReceive() {
  if (onButtonAccept) onButtonAccept(eRequestType::None);
}
void QmUIWindowRequestInfo::OnButton_RequestGiveUp() {
  if (onButtonGiveUp) onButtonGiveUp(RequestType);
}
void QmUIWindowRequestInfo::OnButton_Close() { CloseWindow(this); }

bool QmUIWindowRequestInfo::RequestAccept(eRequestType) {
  // The shared_ptr is copied, so the request stays alive through the call even if the window moves
  // on to another one.
  const std::shared_ptr<CDRequestItem> request = m_CurrentRequestItem;
  if (!request) return false;
  if (!IsLive()) {
    // The local command needs the requester's user id: that of the friend record if there is one,
    // else the one kept in the request itself.
    const std::string requester = request->friendInfo ? request->friendInfo->UserId : request->UserId;
    return QmRequest::Request("QmRequest._Accept_Request",
                              QmRequestBoardLocal::_Accept_Request(RequestType, request->UniqueKey, requester));
  }
  // A request has either a player's or an NPC's server record, and the missing one is sent as an
  // empty id or 0. An NPC request numbered 42 goes out as "", 42 and an empty requester.
  const std::string playerRequestId = request->UserRequest ? request->UserRequest->id.value_or("") : std::string();
  const int64_t npcRequestId = request->NpcRequest ? request->NpcRequest->id : 0;
  const std::string requester =
      request->UserRequest ? request->UserRequest->requester.value_or("") : std::string();
  return QmRequest::Request("QmRequest._Accept_OrvikRequest",
                            QmRequestBoard::_Accept_OrvikRequest(RequestType, playerRequestId, npcRequestId, requester));
}

// Shared by giving up and cancelling; RequestType tells the command which kind it is. It runs from
// a message box answer, so the request is read at that moment and checked again.
void QmUIWindowRequestInfo::SendGiveUp() {
  const std::shared_ptr<CDRequestItem> request = m_CurrentRequestItem;
  if (!request) return;
  if (!IsLive()) {
    QmRequest::Request("QmRequest._GiveUp_Request", QmRequestBoardLocal::_GiveUp_Request(RequestType, request->UniqueKey));
    return;
  }
  const std::string playerRequestId = request->UserRequest ? request->UserRequest->id.value_or("") : std::string();
  const int64_t npcRequestId = request->NpcRequest ? request->NpcRequest->id : 0;
  QmRequest::Request("QmRequest._GiveUp_OrvikRequest",
                     QmRequestBoard::_GiveUp_OrvikRequest(RequestType, playerRequestId, npcRequestId));
}

bool QmUIWindowRequestInfo::RequestGiveUp(eRequestType) {
  QmString::MsgBox(Ref_MessageBox::Request_GiveUp_Ask, [this](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes) SendGiveUp();
  });
  // True says the question was put to the player, not that the request was given up; that follows
  // from the answer.
  return true;
}

bool QmUIWindowRequestInfo::RequestCancel(eRequestType) {
  // The message names the commission and its currency, so without the gold price row, or without a
  // request, no box opens and the result is false.
  const DBC_PriceType* gold = DBC_PriceType::GetData(Ref_PriceType::GOLD, false);
  if (!gold || !m_CurrentRequestItem) return false;
  QmString::MsgBox(
      Ref_MessageBox::Request_Cancel_Ask,
      [this](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes) SendGiveUp();
      },
      {m_CurrentRequestItem->CommissionValue(), gold->Name()});
  return true;
}

// Collecting a filled own request goes the local command path (the live board pays on fill).
bool QmUIWindowRequestInfo::RequestReceive(eRequestType) {
  // Goes out whatever the network kind, unlike accepting and giving up, which pick their command
  // by IsLive().
  if (!m_CurrentRequestItem) return false;
  return QmRequest::Request("QmRequest._Receive_Request",
                            QmRequestBoardLocal::_Receive_Request(RequestType, m_CurrentRequestItem->UniqueKey));
}

void QmUIWindowRequestInfo::OnButton_ShowFriendProfile() {
  // A profile can be opened on the live network only, from the owner's server record; NPC requests
  // and offline play have none to ask for.
  if (IsVisiting() || !m_CurrentRequestItem || !IsLive()) return;
  const OrvikFriendInfoPtr& owner = m_CurrentRequestItem->orvikFriendInfo;
  if (!owner) return;
  QmRequest::Request("QmRequest._GetUserProfile", QmRequestProfile::_GetUserProfile(owner->playerId(), owner->nickname()));
}

void QmUIWindowRequestInfo::OnButton_ShowGetItemInfo() {
  if (IsVisiting() || !m_CurrentRequestItem) return;
  const int32_t itemId = m_CurrentRequestItem->ItemId();
  // The live-only notice goes out first, but the item window opens in either mode, so offline
  // players can look up where to get the item too.
  if (IsLive())
    if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance())
      zozaz->TPStashMail_Request_GetItem(itemId, m_CurrentRequestItem->ItemCount());
  if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo())
    info->SetShowItemInfo(itemId, eItemState_IsGetItem, false, true, 0, 0, 0, 0, false, false, false, false);
}

void QmUIWindowRequestInfo::OnButton_Share() {
  if (!m_CurrentRequestItem) return;
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite())
    write->SetGameFeedWrite_Request(*m_CurrentRequestItem);
}

void QmUIWindowRequestInfo::OnButton_Share_Disable() { QmString::MsgBox(Ref_MessageBox::Request_Gamefeed_Faliled); }

void QmUIWindowRequestInfo::UpdateByShareTimeLine() {
  // A share counts for the player's own request only; the callback may arrive while the details
  // hold another kind or nothing at all.
  if (RequestType != eRequestType::Me || !m_CurrentUserData || !m_CurrentUserData->UserRequest) return;
  m_CurrentUserData->UserRequest->shareTime = QmTimeSystem::UtcNow().ToUnixTimeMilliseconds();
  CDRequestInfo::Get()->SetShareButton(m_CurrentUserData->UserRequest->shareTime);
  // The board may hold its own object for this request, so it is told as well and copies the time
  // over by request id in ChangeShareTime.
  CDRequestBoardAsks::Get().OwnShared(m_CurrentUserData);
  EventExecuteUpdateInfo();
}

// Empty for an NPC request and when nothing is shown, so an empty result means there is no player
// request id.
std::string QmUIWindowRequestInfo::RequestId_Orvik() const {
  return m_CurrentRequestItem && m_CurrentRequestItem->UserRequest ? m_CurrentRequestItem->UserRequest->id.value_or("")
                                                                   : std::string();
}

int32_t QmUIWindowRequestInfo::CurrentRequestRequireCount() const {
  return m_CurrentRequestItem ? m_CurrentRequestItem->ItemCount() : 0;
}

// ---- The fill sequences ----

void QmUIWindowRequestInfo::RaiseAcceptLock() {
  // Taken once and kept: a second fill reuses the lock already held. It is released by resetting
  // acceptHold_, in FinishSequence or OnHideAfter.
  if (!acceptHold_) acceptHold_.emplace(QmUiServices::RaisePacketWait(eQmLock::RequestAccept));
}

void QmUIWindowRequestInfo::AfterOrvikNpcAcceptProcess(int32_t RequestDataId, bool IsAddPost,
                                                        std::vector<std::shared_ptr<LevelUpInfo>> levelUps) {
  // The level-ups are stored before anything plays, because either end of the sequence, its normal
  // finish or a hide, takes them from the member.
  _resLevelUpInfo_Orvik = std::move(levelUps);
  RaiseAcceptLock();
  // A hidden window has nothing to play: the sequence ends at once.
  if (!GetGameObject()->ActiveInHierarchy()) FinishSequence(IsAddPost);
  else sequence_ = StartRoutine(NpcAcceptSequence(RequestDataId, IsAddPost));
}

// Follows the same steps as the NPC fill: store the level-ups, raise the lock, then play or
// finish. The mailbox message belongs to NPC fills, so false is passed here.
void QmUIWindowRequestInfo::AfterOrvikFriendAcceptProcess(std::shared_ptr<UserPlayerRequest> completeRequest,
                                                           std::vector<std::shared_ptr<LevelUpInfo>> levelUps) {
  _resLevelUpInfo_Orvik = std::move(levelUps);
  RaiseAcceptLock();
  if (!GetGameObject()->ActiveInHierarchy()) FinishSequence(false);
  else sequence_ = StartRoutine(FriendAcceptSequence(std::move(completeRequest)));
}

rt::Routine QmUIWindowRequestInfo::NpcAcceptSequence(int32_t requestDataId, bool isAddPost) {
  // With id 0 there is nothing to thank for and the sequence finishes at once. An id whose row is
  // missing still waits kNpcThanksSeconds, just without reward, animation or thanks.
  if (requestDataId != 0) {
    if (const DBC_RequestData* row = DBC_RequestData::GetData(requestDataId, false)) {
      ShowNpcReward(*row);
      PlayAnim(m_CharacterObjectHandler.Get(), row->ThankAnimName());
      // The thanks text is put in before ShowNpcBalloon, which restarts the balloon so the player
      // sees the new line first and the reply later.
      CDRequestInfo::Get()->SetNpcScript(QmString::GetWithFormat(row->NpcThankScript()));
      ShowNpcBalloon();
    }
    rt::WaitForSeconds wait{kNpcThanksSeconds};
    co_await wait;
  }
  FinishSequence(isAddPost);
}

rt::Routine QmUIWindowRequestInfo::FriendAcceptSequence(std::shared_ptr<UserPlayerRequest> completed) {
  if (completed) {
    // The payment is count times unit price, so 5 items at 120 give 600 gold. The count is widened
    // to 64 bits before multiplying; 300 at 10,000,000 makes 3,000,000,000, more than 32 signed
    // bits can hold.
    ShowFriendReward(static_cast<int64_t>(completed->itemCount) * completed->unitPrice, completed->itemId,
                     completed->itemCount);
    CDHudDisplay::SettingEnd();
    PlayAnim(m_CharacterObjectHandler.Get(), "happy01");
    rt::WaitForSeconds wait{kFriendThanksSeconds};
    co_await wait;
  }
  FinishSequence(false);
}

void QmUIWindowRequestInfo::FinishSequence(bool isAddPost) {
  // RequestAccepted tells whether a board heard the step; if one did, it has already refreshed
  // itself and closed these details. Without a board the window closes itself.
  if (!CDRequestBoardAsks::Get().RequestAccepted()) CloseWindow(this);
  QmUIBackButtonHandler::BlockExecuteBackButtonHandler = false;
  // The lock goes before the level-up window and the mailbox message, which the player has to be
  // able to answer. When closing has already reset it through OnHideAfter, this does nothing.
  acceptHold_.reset();
  ShowStoredLevelUps();
  if (isAddPost) QmString::MsgBox(Ref_MessageBox::Store_Failed_SendTo_Mailbox);
}

void QmUIWindowRequestInfo::ShowStoredLevelUps() {
  if (_resLevelUpInfo_Orvik.empty()) return;
  // Moved out of the member before showing, so a second call, from the hide that follows a finish
  // for instance, finds the list empty and does not show the level-ups twice.
  const std::vector<std::shared_ptr<LevelUpInfo>> levelUps = std::move(_resLevelUpInfo_Orvik);
  _resLevelUpInfo_Orvik.clear();
  if (CDLevelUpResult* result = CDLevelUpResult::Get()) result->ShowWindowByRequestAccept_Orvik(&levelUps);
}

// Flies out EXP, gold and items from their reward widgets; the other reward types have no flyout
// here. Without the flyout panel the item's minus mark is skipped too.
void QmUIWindowRequestInfo::ShowNpcReward(const DBC_RequestData& row) {
  QmUIPanelResultObjMgr* flyouts = QmUIPanelResultObjMgr::Get();
  if (!flyouts) return;
  CDUser* user = User();
  int32_t index = 0;
  const std::vector<RewardGroup> groups = Groups(row);
  for (size_t g = 0; g < groups.size(); ++g) {
    const RewardGroup& group = groups[g];
    const int32_t amount = NpcSlot::GetNpcBuffReward(group.type, group.statusValue, group.gfValue, false);
    switch (group.type) {
      case Ref_RewardType::EXP:
        // Amounts below 1 start no flyout, here and for gold and items.
        if (amount < 1) break;
        // The player's present EXP goes along with the amount, or 0 when no level data is loaded.
        flyouts->AddExp(amount, user && user->LevelInfo ? user->LevelInfo->UserExp() : 0, index, false,
                        PositionOf(At(m_NpcRewardWidgets, kExp), GetGameObject()));
        break;
      case Ref_RewardType::GOLD:
        if (amount < 1) break;
        flyouts->AddPrice(Ref_PriceType::GOLD, amount, user && user->Profile ? user->Profile->Gold() : 0, index, false,
                          PositionOf(At(m_NpcRewardWidgets, kGold), GetGameObject()));
        break;
      case Ref_RewardType::ITEM:
        if (group.itemCount < 1) break;
        flyouts->AddItem(group.itemId, group.itemCount, group.itemCount, index, false,
                         PositionOf(At(m_NpcRewardWidgets, kFirstItem + static_cast<int>(g)), GetGameObject()));
        break;
      default: break;
    }
  }
  // The items handed over are marked as leaving, at the item slot. The count passes through
  // CheckRequestItemValue, not straight from the table.
  if (m_BaseItemInfo)
    ShowItemMinus(row.RequestItemId(), QmUtil::CheckRequestItemValue(row.RequestItemValue()),
                  PositionOf(m_BaseItemInfo.Get(), GetGameObject()));
  CDHudDisplay::SettingEnd();
}

// A friend's request pays gold only, so there is one price flyout, started at the gold reward's
// widget, and the mark for the items given away.
void QmUIWindowRequestInfo::ShowFriendReward(int64_t price, int32_t itemId, int32_t itemCount) {
  QmUIPanelResultObjMgr* flyouts = QmUIPanelResultObjMgr::Get();
  if (!flyouts) return;
  CDUser* user = User();
  int32_t index = 0;
  flyouts->AddPrice(Ref_PriceType::GOLD, price, user && user->Profile ? user->Profile->Gold() : 0, index, false,
                    PositionOf(At(m_NpcRewardWidgets, kGold), GetGameObject()));
  if (m_BaseItemInfo) ShowItemMinus(itemId, itemCount, PositionOf(m_BaseItemInfo.Get(), GetGameObject()));
  CDHudDisplay::SettingEnd();
}

void QmUIWindowRequestInfo::OnHideAfter() {
  // A sequence cut short by the hide still frees the back key it held.
  if (acceptHold_) QmUIBackButtonHandler::BlockExecuteBackButtonHandler = false;
  acceptHold_.reset();
  // Level-ups of a sequence that was cut short are shown now instead of being lost; after a normal
  // finish the list is already empty.
  ShowStoredLevelUps();
  // While Request mode lasts the request is kept, so ShowAgain can bring the same details back.
  // Once the mode is gone, the friend and NPC data are let go.
  if (!QmUtil::IsExistModeNow({eQmUIMode::Request})) {
    m_FriendData.reset();
    m_FriendProfile.reset();
    m_FriendItems.clear();
    m_NpcData.reset();
  }
}
