/*
 * Drives the bar shown in a visited home: a strip of friends or recent visitors, shortcuts to the
 * previous and next home, and the visited player's friend and gift state. UserVisit is the entry:
 * it loads the reply into the shared visit context first, and the later steps read the visited id
 * from there. UpdateList turns the OrvikFriends member, which holds either friends or visitors
 * depending on bMyFriendVisit, into drawn items. Visitor pages are requested one after another as
 * the paging slot at the strip's end appears. Signals for edits, blocks, eaten food and visitor
 * pages are connected in OnShowBefore.
 */
#include "ui/windows/social/qm_ui_window_friend_room_top.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_content.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/present_shop_info.h"
#include "gamedata/world/world_enums.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/home_records.h"
#include "network/messages/social_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_food.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_profile.h"
#include "requests/qm_request_visit.h"
#include "runtime/engine/application.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_ui_layout_friend_visit_slot.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/windows/social/qm_ui_window_friend.h"

RT_RECORD(QmUIWindowFriendRoomTop, QmUIWindow, RT_FIELD(UISubState), RT_FIELD(TodayMsgShowTime), RT_FIELD(OpenTodayMsg),
          RT_FIELD(CloseTodayMsg), RT_FIELD(FriendList), RT_FIELD(FriendLayoutScrollView), RT_FIELD(ToggleFriend),
          RT_FIELD(ToggleMyVisitor), RT_FIELD(ToggleSort), RT_FIELD(PrevUrl), RT_FIELD(NextUrl))
QM_UI_WINDOW_REGISTER(WindowFriendRoomTop, Friend_home_main, QmUIWindowFriendRoomTop)

#define QM_UI_FRIEND_ROOM_TOP_METHODS(X)                                                                   \
  X(OnOpenList) X(OnClickFriendList) X(OnClickMyVisitorList) X(OnClickSortToggle) X(OnPrevVisit)           \
  X(OnNextVisit) X(OnMyRoom) X(OnFriendAdd) X(OnClickProfile) X(OnTodayMessage)                            \
  X(OnToggle_RandomCharMoveProcess)
RT_MESSAGE_NAMES(QmUIFriendRoomTopMessages, QM_UI_FRIEND_ROOM_TOP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_FRIEND_ROOM_TOP_METHODS)

namespace {

using Row = QmUILayoutFriendVisitSlot::FriendSlotData;
using PagingRow = QmUILayoutPagingSlot::SlotData;
using Quenmar::GameData::DBC_PresentShopInfo;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_GameString;

// Value of presentAllowType that lets followers send gifts without being followed back. It is also
// assumed when the visited player has no brief profile.
constexpr int32_t kPresentAllowAll = 0;
// Gifts only between players who follow each other. A value other than these two allows no gift.
constexpr int32_t kPresentAllowFriends = 1;
constexpr const char* kFriendsListShow = "Friends_List_Show";
constexpr const char* kWindowShow = "Window_Show";

// Null for the paging slot and other items that carry no friend, which the searches by player id
// rely on to pass over them.
OrvikFriendInfo* InfoOf(const QmUILayoutItem& item) {
  auto* row = dynamic_cast<Row*>(item.mDrawData().get());
  return row ? row->friendInfoOrvik.get() : nullptr;
}

// The paging slot is told apart by the type of its data, so it needs no flag or fixed position.
bool IsPaging(const QmUILayoutItem* item) {
  return item && dynamic_cast<PagingRow*>(item->mDrawData().get()) != nullptr;
}

CDProfile* MyProfile() {
  CDUser* me = ClientData::MyUser();
  return me ? me->Profile.get() : nullptr;
}

bool IsIos() { return rt::Application::Platform() == rt::RuntimePlatform::IPhonePlayer; }

// Without a task manager the routine is dropped unrun, and the caller is not told.
void Queue(std::string name, rt::Routine routine, int32_t childAmount) {
  if (QmTask* task = QmTask::Get())
    task->Request(QmNamedRoutine{std::move(name), std::move(routine)}, false, {}, 100, childAmount);
}

// Fills in only what is missing, so counts already in the contents survive. Callers use it before
// touching the contents of a friend that came without any.
void GiveEmptyContents(OrvikFriendInfo& info) {
  if (!info.socialInfo) info.socialInfo = std::make_shared<OrvikSocialEntity>();
  if (!info.socialInfo->contents) {
    info.socialInfo->contents = std::make_shared<OrvikSocialContents>();
    info.socialInfo->contents->favorite = false;
  }
}

// The friend order the shortcuts and the heart marks walk: NPC homes first, then the players.
std::vector<std::shared_ptr<OrvikFriendInfo>>& ListHolding(bool npc) {
  // Hands out the context's own vector by reference, so a change to an entry is seen by other
  // users of the list. The friend context must exist.
  CDFriend& friends = *CDFriend::Get();
  return npc ? friends.OrvikNpcFriends : friends.OrvikFriends;
}

}  // namespace

QmUIWindowFriendRoomTop::QmUIWindowFriendRoomTop() {
  RT_MESSAGE_METHODS(QmUIFriendRoomTopMessages, QM_UI_FRIEND_ROOM_TOP_METHODS);
}

QmUIWindowFriendRoomTop* QmUIWindowFriendRoomTop::Get() { return QmUIMode::WindowFriendRoomTop(); }

void QmUIWindowFriendRoomTop::UserVisit(const VisitToOtherHomeRes& res) {
  if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get())
    balloons->CloseBalloonAll(Quenmar::GameData::Ref_BalloonIconType::SHORTCUT);
  CDVisitInfo* visit = CDVisitInfo::Get();
  // The host, today's taken hearts and eaten foods: the same reading the heart and food
  // requests rely on.
  visit->SetByVisit(res, IsIos());
  // Going from one home straight to the next finds the bar already showing, and the mode is not
  // begun a second time.
  if (!IsShowWindow()) QmUIMode::Begin(eQmUIMode::Friend_home, QmUIMode::useWindowTask);
  SetTabToggles();
  bReqVisitlist = false;
  // The vector is copied but the entries are shared: sorting or replacing this list leaves the
  // context's order alone, while a change to an entry shows in both.
  OrvikFriends = bMyFriendVisit ? CDFriend::Get()->OrvikFriends : OrvikVisits;
  UpdateVisitFriendInfo_Orvik(res.info);
  // UpdateList has already done this when the reply carried friend info. Without it the call above
  // returns early, and the shortcuts would still belong to the last home.
  UpdateShortcut(visit->UserID());
}

void QmUIWindowFriendRoomTop::UpdateVisitFriendInfo_Orvik(const std::shared_ptr<FriendInfo>& info) {
  if (!info) return;
  CDVisitInfo* visit = CDVisitInfo::Get();
  visit->VisitUserOrvik = std::make_shared<OrvikFriendInfo>(*info, false);
  const OrvikFriendInfo& visited = *visit->VisitUserOrvik;
  visit->SetIsFriend(visited.IsFriend());
  bool gift = false;
  // Gifts need a followed player who is not an NPC. With type 0 that is enough; with type 1 the
  // entry in the friend list must also be there and follow back, so a one-sided follow gives
  // false.
  if (!visited.IsNpc && visited.IsFriend()) {
    const int32_t allow = visited.briefProfile ? visited.briefProfile->presentAllowType : kPresentAllowAll;
    // Following back is read from the friend list's entry, not from the record just made from the
    // reply.
    const OrvikFriendInfoPtr listed = CDFriend::Get()->GetOrvikFriendInfo(visited.playerId());
    gift = allow == kPresentAllowAll || (allow == kPresentAllowFriends && listed && listed->IsBothFollow());
  }
  visit->SetIsGift(gift);
  // The tag is raised once: the first visible offer with an icon tag clears bShowGiftTag, and
  // later visits skip the search until OnAwakeUI sets it again.
  if (gift && bShowGiftTag)
    if (const DBC_PresentShopInfo::List* all = DBC_PresentShopInfo::GetAll())
      for (const DBC_PresentShopInfo* offer : *all)
        if (offer && QmUtil::IsDBCShow(offer->IsShow(), offer->IsTestData()) && offer->IconTag() != 0) {
          visit->SetIsGiftTag(true);
          bShowGiftTag = false;
        }
  // Comes last so that it overrides whatever the rules above allowed on this platform.
  if (IsIos()) visit->SetIsGift(false);
  // No messenger sign-in brings messenger friends here, so their data is never awaited.
  UpdateList();
}

void QmUIWindowFriendRoomTop::UpdateList() {
  CDFriend& friends = *CDFriend::Get();
  CDVisitInfo& visit = *CDVisitInfo::Get();
  FriendItemDatas.clear();
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> rows;
  // NPC homes belong to the friends tab and are not part of OrvikFriends, so they are added here,
  // ahead of the players.
  if (bMyFriendVisit)
    for (const auto& npc : friends.OrvikNpcFriends)
      if (npc) rows.push_back(std::make_shared<Row>(npc));
  for (const auto& entry : OrvikFriends) {
    if (!entry || !entry->briefProfile) continue;
    const std::string id = entry->playerId();
    // A block in either direction hides the player. The test runs at every build, so a new block
    // takes effect with the next UpdateList.
    if (friends.IsBlockOrvikFriend(id) || friends.IsBlockerOrvikFriend(id)) continue;
    rows.push_back(std::make_shared<Row>(entry));
  }
  visit.SetIsListNone(rows.empty());
  if (rows.empty()) {
    // The toggle decides which message fits; the flag stands in when no toggle is bound.
    const bool friendsTab = ToggleFriend ? ToggleFriend->value() : bMyFriendVisit;
    visit.SetListNoneMsg(QmString::Get(friendsTab ? Ref_GameString::Dsc_friend_none : Ref_GameString::Dsc_visitor_none));
  }

  QmUILayoutScrollView* strip = FriendLayoutScrollView.Get();
  if (strip) {
    // The frame is built once and then reused. Only the group's children change until
    // ClearLayoutScrollView drops the group.
    if (!HorizontalGroup) BuildSkeleton(*strip);
    // Each build shows the whole list: rows of an earlier build would show twice after an edit.
    if (HorizontalGroup) HorizontalGroup->DetachChildAll();
    // Taken off before the items are attached, so that laying out the strip cannot request another
    // visitor page. Res_GetVisitHistory_Orvik puts it back after its own call.
    strip->SetOnLayoutEvent(nullptr);
    std::shared_ptr<QmUILayoutGroup> cell =
        HorizontalGroup ? strip->AttachHorizontal(HorizontalGroup, "VerticalGroup_BeginHorizontal.",
                                                  eQmLayoutAlign::TopLeft, -1, nullptr, nullptr)
                        : nullptr;
    if (cell)
      for (auto& data : rows) {
        // The spaces are children of the same group but are not recorded in FriendItemDatas. With
        // both margins set, 3 rows attach 9 children and give 3 items.
        if (strip->MainLeftSpace() > 0) strip->AttachSpace(cell, strip->MainLeftSpace(), 0);
        if (std::shared_ptr<QmUILayoutItem> item = strip->AttachItem(cell, &typeid(QmUILayoutFriendVisitSlot), data))
          FriendItemDatas.push_back(item);
        if (strip->MainRightSpace() > 0) strip->AttachSpace(cell, strip->MainRightSpace(), 0);
      }
    strip->RefreshScrollView(true, false);
  }
  // Stands before the test for the strip, so the previous and next homes are right even when no
  // strip is bound.
  UpdateShortcut(visit.UserID());
  if (!strip) return;
  // The strip goes back to its start first and then moves to the visited home. If that player has
  // no row, it simply stays at the start.
  strip->ClearStartPosition();
  strip->ApplyStartPosition();
  const std::string visited = visit.UserID();
  auto at = std::find_if(FriendItemDatas.begin(), FriendItemDatas.end(), [&](const auto& item) {
    const OrvikFriendInfo* info = item ? InfoOf(*item) : nullptr;
    return info && info->playerId() == visited;
  });
  if (at != FriendItemDatas.end()) strip->FocusLayoutRect(*at, eQmLayoutAlign::Left, 0);
}

void QmUIWindowFriendRoomTop::BuildSkeleton(QmUILayoutScrollView& strip) {
  // Lays out one horizontal group, left empty for the friends, followed by a paging group with a
  // single slot. Begin and End calls must pair up: the paging part opens two groups and closes
  // two.
  strip.ShowPositionToStartPosition();
  strip.BeginLayoutScroll(eQmLayoutDir::Horizontal, true, nullptr);
  if (strip.MainTopSpace() > 0) strip.AddSpace(0, strip.MainTopSpace());
  // Kept as a member because UpdateList attaches the rows to this group later, long after it was
  // closed here.
  HorizontalGroup = strip.BeginHorizontal("VisitList_BeginHorizontal_SLOT", eQmLayoutAlign::Center);
  strip.EndHorizontal();
  if (strip.MainBottomSpace() > 0) strip.AddSpace(0, strip.MainBottomSpace());
  strip.BeginHorizontal("VisitList_BeginHorizontal_PAGING ", eQmLayoutAlign::Center);
  strip.BeginHorizontal("VisitList_BeginHorizontal_PAGING", eQmLayoutAlign::TopLeft);
  // Placed behind the rows, so it comes into view at the end of the strip; its spawning is what
  // asks for the next visitor page.
  strip.AddItem(&typeid(QmUILayoutPagingSlot), std::make_shared<PagingRow>());
  strip.EndHorizontal();
  strip.EndHorizontal();
  strip.EndLayoutScroll();
  strip.RefreshScrollView(true, false);
  strip.ApplyStartPosition();
}

void QmUIWindowFriendRoomTop::UpdateShortcut(const std::string& visitUserID) {
  CDVisitInfo& visit = *CDVisitInfo::Get();
  // Both neighbours are emptied first. A visited player who is not in the order, such as an
  // unfollowed visitor, then has no shortcuts instead of the last home's.
  visit.SetPrevUserID(std::string());
  visit.SetNextUserID(std::string());
  CDFriend& friends = *CDFriend::Get();
  // Blocked players stay in this order: the visit itself refuses them.
  std::vector<OrvikFriendInfoPtr> order;
  // The order comes from the context's lists and not from the OrvikFriends member, so neither the
  // visitors tab nor the heart sort changes where the arrows lead.
  for (const auto& npc : friends.OrvikNpcFriends)
    if (npc && npc->briefProfile) order.push_back(npc);
  for (const auto& entry : friends.OrvikFriends)
    if (entry && entry->briefProfile) order.push_back(entry);
  // The order does not wrap. With A, B, C, visiting B gives A and C, while visiting A gives no
  // previous home and B as the next.
  auto at = std::find_if(order.begin(), order.end(), [&](const auto& e) { return e->playerId() == visitUserID; });
  if (at != order.end()) {
    if (at != order.begin()) {
      // Entries without a brief profile were left out above, which is why the picture address can
      // be read here without a test.
      const OrvikFriendInfo& prev = **std::prev(at);
      visit.SetPrevUserID(prev.playerId());
      visit.SetIsPrevUserHeart(prev.IsShowHeartIcon());
      visit.SetIsPrevEatFood(prev.IsShowEatFoodIcon());
      if (QmUIUrlImageLoader* loader = PrevUrl.Get()) QmSlotPhoto::ShowThumb(loader, prev.briefProfile->profileUrl.value_or(""));
    }
    if (std::next(at) != order.end()) {
      const OrvikFriendInfo& next = **std::next(at);
      visit.SetNextUserID(next.playerId());
      visit.SetIsNextUserHeart(next.IsShowHeartIcon());
      visit.SetIsNextEatFood(next.IsShowEatFoodIcon());
      if (QmUIUrlImageLoader* loader = NextUrl.Get()) QmSlotPhoto::ShowThumb(loader, next.briefProfile->profileUrl.value_or(""));
    }
  }
  EventExecuteUpdateInfo();
}

void QmUIWindowFriendRoomTop::SetTabToggles() {
  // The false keeps the toggles' handlers from running; they would start a tab change of their
  // own.
  if (rt::ui::UIToggle* t = ToggleFriend.Get()) t->Set(bMyFriendVisit, false);
  if (rt::ui::UIToggle* t = ToggleMyVisitor.Get()) t->Set(!bMyFriendVisit, false);
}

void QmUIWindowFriendRoomTop::EmptyStrip() {
  // Only the rows go. The group and the paging slot behind it stay for the next build.
  if (HorizontalGroup) HorizontalGroup->DetachChildAll();
}

bool QmUIWindowFriendRoomTop::IsHeartSortOn() const {
  const rt::ui::UIToggle* t = ToggleSort.Get();
  return t && t->value();
}

void QmUIWindowFriendRoomTop::UseSortedFriends() {
  // Replaces the whole member with players in the wanted order. UpdateList adds the NPC homes
  // itself, so they are not expected here.
  OrvikFriends = CDFriend::Get()->SortedFriends(IsHeartSortOn());
}

void QmUIWindowFriendRoomTop::OnOpenList() {
  SetTabToggles();
  EmptyStrip();
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) return;
  // The visitors tab does its own loading, so it takes over completely, and the friend-list log
  // entry is not written for it.
  if (!bMyFriendVisit) {
    OnClickMyVisitorList();
    return;
  }
  if (QmPlatformMgr* platform = QmPlatformMgr::Get())
    platform->Write_SummaryLog(kSummary_visitAction_searchFriendList, std::string());
  UseSortedFriends();
  UpdateList();
}

void QmUIWindowFriendRoomTop::OnClickFriendList() {
  bMyFriendVisit = true;
  SetTabToggles();
  EmptyStrip();
  UseSortedFriends();
  UpdateList();
  if (QmUILayoutScrollView* strip = FriendLayoutScrollView.Get()) {
    // UpdateList has just moved the strip to its start or to the visited home. The position
    // remembered when the visitors tab was opened is applied over that, so it has to come after.
    strip->SetShowPosition(ScrollPositionMyFriend);
    strip->ShowPositionToStartPosition();
    strip->ApplyStartPosition();
    strip->RefreshScrollView(true, false);
  }
}

void QmUIWindowFriendRoomTop::OnClickMyVisitorList() {
  bMyFriendVisit = false;
  SetTabToggles();
  if (QmUILayoutScrollView* strip = FriendLayoutScrollView.Get()) {
    // Read before it is zeroed and before the rows are detached, since the friends' position would
    // be lost afterwards.
    ScrollPositionMyFriend = strip->GetShowPosition();
    strip->SetShowPosition(rt::Vector2{});
  }
  EmptyStrip();
  if (bReqVisitlist) {
    OrvikFriends = OrvikVisits;
    UpdateList();
    return;
  }
  // A new opening of the tab starts from the newest visitors again.
  offest = 0;
  // Pages are appended to this list, so without clearing it a second opening would show the same
  // visitors twice.
  OrvikVisits.clear();
  RequestVisitorPage();
}

void QmUIWindowFriendRoomTop::RequestVisitorPage() {
  Queue("QmRequest._GetVisitHistoryReq", QmRequestVisit::_GetVisitHistoryReq(offest), 0);
  // Moves on as soon as the request is queued, without waiting for the reply. With a page size of
  // 20 the requests ask for 0, 20, 40, even if a page came back shorter.
  offest += QmServerConstants::Get()->TODAY_VISITOR_LOADING_COUNT();
}

void QmUIWindowFriendRoomTop::Res_GetVisitHistory_Orvik(const std::vector<std::shared_ptr<UserVisitHistoryEx>>& historys) {
  // Null entries are left out first because the sort below reads visitTime from both sides without
  // a test.
  std::vector<std::shared_ptr<UserVisitHistoryEx>> page;
  for (const auto& h : historys)
    if (h) page.push_back(h);
  // Newest first, but within this page only. Earlier pages keep their place, so the whole list is
  // in order as long as the pages arrive from newer to older.
  std::stable_sort(page.begin(), page.end(), [](const auto& a, const auto& b) { return a->visitTime > b->visitTime; });
  CDFriend& friends = *CDFriend::Get();
  for (const auto& h : page) {
    // Drops the players we blocked. Those who blocked us are still stored here and are filtered
    // out by UpdateList.
    if (friends.IsBlockOrvikFriend(h->playerId.value_or(""))) continue;
    // The visit record serves as the brief profile, shared and not copied. The relation is set to
    // none, so a row made from it says nothing about whether the visitor is a friend.
    OrvikVisits.push_back(std::make_shared<OrvikFriendInfo>(std::static_pointer_cast<UserBriefProfile>(h), false,
                                                            OrvikSocialEntity::RelationType::NO_RELATION, false));
  }
  // The pages of this opening add up; each build shows them all once.
  OrvikFriends = OrvikVisits;
  UpdateList();
  // An empty page marks the end. UpdateList has removed the layout event, and not setting it again
  // stops further requests.
  if (page.empty()) return;
  // Has to follow UpdateList, which clears the event. From here on, each time the paging slot is
  // drawn one more page is requested.
  if (QmUILayoutScrollView* strip = FriendLayoutScrollView.Get())
    strip->SetOnLayoutEvent([this](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem*) {
      if (e == eQmLayoutEvent::SpawnDrawItem && IsPaging(item)) RequestVisitorPage();
    });
}

void QmUIWindowFriendRoomTop::OnClickSortToggle() {
  EmptyStrip();
  // Visitors keep their time order, so on that tab the toggle changes nothing in the strip.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik && bMyFriendVisit) {
    UseSortedFriends();
    UpdateList();
  }
  // Done on either tab, so the friend window opens with the sort chosen here.
  if (QmUIWindowFriend* list = QmUIWindowFriend::Get()) list->SetIsHeartSort(IsHeartSortOn());
}

std::vector<std::shared_ptr<OrvikFriendInfo>>& QmUIWindowFriendRoomTop::ListOfVisited() {
  // NPC homes and players sit in separate lists. Without a visited record the players' list is
  // used.
  const CDVisitInfo* visit = CDVisitInfo::Get();
  return ListHolding(visit->VisitUserOrvik && visit->VisitUserOrvik->IsNpc);
}

void QmUIWindowFriendRoomTop::UpdateTodayHeartCount(const UserHarvestFriendHeart& harvestHeartInfo, int32_t) {
  std::vector<std::shared_ptr<OrvikFriendInfo>>& list = ListOfVisited();
  const std::string friendId = harvestHeartInfo.friendId.value_or("");
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& f) { return f && f->playerId() == friendId; });
  if (it != list.end()) {
    OrvikFriendInfo& f = **it;
    // The count below needs contents, which a friend may not have yet.
    GiveEmptyContents(f);
    const int32_t count = ++f.socialInfo->contents->todayHeartCount;
    // Tested for equality, so the marks change just once, on the heart that reaches the limit.
    // With a limit of 5, going from 4 to 5 hides the heart, and earlier ones leave the row alone.
    if (count == QmServerConstants::Get()->DAILY_HEART_BALLOON_MAX_PER_FRIEND())
      for (const auto& item : FriendItemDatas) {
        const OrvikFriendInfo* info = item ? InfoOf(*item) : nullptr;
        if (!info || info->playerId() != friendId) continue;
        // Null when the item has no drawn slot at the moment, in which case there is no mark to
        // change.
        if (auto* row = item->GetDrawItem<QmUILayoutFriendVisitSlot>()) {
          if (rt::GameObject* heart = row->Heart.Get()) heart->SetActive(false);
          // With the heart gone, the food mark is set from the friend's own state and may take its
          // place.
          if (rt::GameObject* food = row->EatFood.Get()) food->SetActive(f.IsShowEatFoodIcon());
        }
        break;
      }
  }
  EventExecuteUpdateInfo();
}

void QmUIWindowFriendRoomTop::UpdateEatFood() {
  std::vector<std::shared_ptr<OrvikFriendInfo>>& list = ListOfVisited();
  const std::string visited = CDVisitInfo::Get()->UserID();
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& f) { return f && f->playerId() == visited; });
  if (it != list.end()) {
    // Makes sure the contents exist but records no food itself. What follows only hides the mark
    // on the visited player's drawn row.
    GiveEmptyContents(**it);
    for (const auto& item : FriendItemDatas) {
      const OrvikFriendInfo* info = item ? InfoOf(*item) : nullptr;
      if (!info || info->playerId() != visited) continue;
      if (auto* row = item->GetDrawItem<QmUILayoutFriendVisitSlot>())
        if (rt::GameObject* food = row->EatFood.Get()) food->SetActive(false);
      break;
    }
  }
  EventExecuteUpdateInfo();
}

void QmUIWindowFriendRoomTop::OnPrevVisit() {
  // Empty at the ends of the order or when the visited player is not in it; the button then does
  // nothing.
  const std::string id = CDVisitInfo::Get()->PrevUserID().value_or("");
  if (!id.empty()) QmRequestVisit::QueueUserVisit(id, false);
}

void QmUIWindowFriendRoomTop::OnNextVisit() {
  const std::string id = CDVisitInfo::Get()->NextUserID().value_or("");
  if (!id.empty()) QmRequestVisit::QueueUserVisit(id, false);
}

// The strip is not folded here; that follows when the visit context signals OnLeaveForMyRoom.
void QmUIWindowFriendRoomTop::OnMyRoom() { QmRequestVisit::GoMyRoom(); }

void QmUIWindowFriendRoomTop::FoldForMyRoom() {
  // The strip closes before the own home loads behind the loading window.
  if (QmUISubState* sub = UISubState.Get(); sub && sub->LastSubStateName() == kFriendsListShow)
    sub->SetState(kWindowShow, false);
  // UserVisit reads this flag, so the next visit starts on the friends tab even if the visitors
  // were open last.
  bMyFriendVisit = true;
}

void QmUIWindowFriendRoomTop::OnFriendAdd() {
  const CDVisitInfo* visit = CDVisitInfo::Get();
  if (!visit->VisitUserOrvik) return;
  // Changes nothing at once. When the edit is answered with an added friend, OnEdited leads to
  // UpdateVisitFriendInfo_Orvik, which refreshes the friend and gift state.
  Queue("QmRequest._Edit_Friend",
        QmRequestFriend::_Edit_Friend(visit->VisitUserOrvik->playerId(), eEditState::AddFriend, std::nullopt), 0);
}

void QmUIWindowFriendRoomTop::OnClickProfile() {
  // The nickname is optional and falls back to empty text when the home or its profile is not
  // loaded; the id comes from the visit context.
  std::shared_ptr<ClientData> data = ClientData::Current();
  const CDFriendHome* home = data ? data->FriendData.get() : nullptr;
  const std::string nickname = home && home->Profile ? home->Profile->NickName().value_or("") : std::string();
  Queue("QmRequest._GetUserProfile", QmRequestProfile::_GetUserProfile(CDVisitInfo::Get()->UserID(), nickname), 0);
}

rt::Routine QmUIWindowFriendRoomTop::TodayMessageWait() {
  rt::WaitForSeconds wait{TodayMsgShowTime};
  co_await wait;
}

void QmUIWindowFriendRoomTop::OnTodayMessage() {
  // A second tap starts the wait over instead of running two side by side. It stops every routine
  // of this window, so another routine started here would be cut off as well.
  StopAllRoutines();
  todayMessage_ = StartRoutine(TodayMessageWait());
}

void QmUIWindowFriendRoomTop::ClearLayoutScrollView(bool withDrawItem) {
  // Must go together with the layout. A group kept past this point would make UpdateList skip
  // BuildSkeleton and attach rows to a frame that has been cleared.
  HorizontalGroup.reset();
  FriendItemDatas.clear();
  if (QmUILayoutScrollView* strip = FriendLayoutScrollView.Get()) strip->ClearLayout(withDrawItem);
}

void QmUIWindowFriendRoomTop::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // The binding gets a pointer without an owner, so the visit context is neither kept alive nor
  // deleted by this window.
  if (CDVisitInfo* visit = CDVisitInfo::Get()) SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), visit));
  bShowGiftTag = true;
}

void QmUIWindowFriendRoomTop::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  if (CDVisitInfo* visit = CDVisitInfo::Get()) {
    ListenWhileShown(visit->OnFoodEaten().Connect([this] { UpdateEatFood(); }));
    ListenWhileShown(visit->OnVisitorsPage().Connect(
        [this](const std::vector<std::shared_ptr<UserVisitHistoryEx>>& page) { Res_GetVisitHistory_Orvik(page); }));
    ListenWhileShown(visit->OnLeaveForMyRoom().Connect([this] { FoldForMyRoom(); }));
  }
  if (CDFriend* friends = CDFriend::Get()) {
    ListenWhileShown(friends->OnEdited().Connect([this](const QmFriendEdit& edit) {
      // Edits that bring no added friend, such as an unfollow, pass by without a refresh.
      if (edit.added) UpdateVisitFriendInfo_Orvik(edit.added);
    }));
    // Blocked by the player whose home this is: told, then sent home; by another, the list drops them.
    ListenWhileShown(friends->OnBlockedByPush().Connect([this](const std::string& playerId) {
      CDVisitInfo* visit = CDVisitInfo::Get();
      if (visit && visit->UserID() == playerId) {
        // The box can be answered after the window is gone, so the callback holds a Ref and tests
        // it instead of capturing the raw pointer.
        rt::Ref<QmUIWindowFriendRoomTop> self(this);
        QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, QmRequestFood::kBlocked_User_Visit_Failed,
                             [self](QmMsgBox&, QmMsgBoxAnswer answer) {
                               if (QmUIWindowFriendRoomTop* bar = self.Get(); bar && answer == QmMsgBoxAnswer::OkYes)
                                 bar->OnMyRoom();
                             });
      } else {
        UpdateList();
      }
    }));
  }
  if (CDUser* me = ClientData::MyUser(); me && me->PostBox) {
    me->PostBox->NewPostState(false);
    me->PostBox->PostBoxObjectState(true);
  }
  // Positions are remembered only within one showing, between the two tabs.
  ScrollPositionMyFriend = rt::Vector2{};
  const QmUIWindowFriend* list = QmUIWindowFriend::Get();
  // The sort choice is shared: it is copied from the friend window here and written back by
  // OnClickSortToggle. The handler is not run, so nothing is built yet.
  if (rt::ui::UIToggle* t = ToggleSort.Get()) t->Set(list && list->IsHeartSort(), false);
}

void QmUIWindowFriendRoomTop::OnShowAfter() { QmUIWindow::OnShowAfter(); }

void QmUIWindowFriendRoomTop::OnShowActionFinish() {
  QmUIWindow::OnShowActionFinish();
  const CDProfile* profile = MyProfile();
  // Reaching the maximum already counts as full: with a maximum of 100, 100 gives true and 99
  // false. Without a profile it is false.
  CDVisitInfo::Get()->SetMyHeartFull(profile && profile->Heart() >= QmServerConstants::Get()->USER_HEART_MAX());
}

void QmUIWindowFriendRoomTop::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  // Works through the recorded items, so it has to come before they are cleared; items without a
  // drawn slot hold no picture to release.
  for (const auto& item : FriendItemDatas)
    if (auto* row = item ? item->GetDrawItem<QmUILayoutFriendVisitSlot>() : nullptr)
      if (QmUIUrlImageLoader* loader = row->UserPhoto.Get()) loader->ReleaseLoadedTexture();
  FriendItemDatas.clear();
  if (QmUITweenAnimPlayer* list = FriendList.Get()) list->SetActiveWithTween(false, false, false);
}

void QmUIWindowFriendRoomTop::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  EmptyStrip();
  if (QmUILayoutScrollView* strip = FriendLayoutScrollView.Get()) {
    strip->ClearStartPosition();
    strip->ApplyStartPosition();
  }
  // Leaves the toggles on the visitors' side without running their handlers. UserVisit sets them
  // from bMyFriendVisit again, so this does not choose the next tab.
  if (rt::ui::UIToggle* t = ToggleFriend.Get()) t->Set(false, false);
  if (rt::ui::UIToggle* t = ToggleMyVisitor.Get()) t->Set(true, false);
  CDVisitInfo::Get()->SetIsShowHeartCount(false);
}
