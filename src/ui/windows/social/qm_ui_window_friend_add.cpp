/*
 * Runs a nickname search with its result list, a set of tabs and the invite promotion's reward
 * ladder. A search goes out as a queued request; the answer lands in the friend-add context, whose
 * signal makes the window copy, sort and lay out the found players. Friend edits and removals
 * heard while the window shows then patch that list. Rewards are set up anew in OnShowAfter, with
 * RewardWidget letting the context draw the next reward into this window's slot. Tab buttons reach
 * UpdateFriendTabByType through the callbacks that OnAwakeUI installs on the tab handlers.
 */
#include "ui/windows/social/qm_ui_window_friend_add.h"

#include <algorithm>

#include "context/itemslot/cd_common_item_info.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_friend_add.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/tables/ref_message_box.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_friends.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/controls/ui_toggled_objects.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_ui_layout_friend_add_slot.h"
#include "ui/slots/social/qm_ui_layout_invite_reward_slot.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowFriendAdd, QmUIWindow, RT_FIELD(SocialLayoutScrollView), RT_FIELD(InviteRewardLayoutScrollView),
          RT_FIELD(FriendSearchLayoutScrollView), RT_FIELD(m_SearchInput), RT_FIELD(m_SearchResultFailWidget),
          RT_FIELD(m_IsToLloFriendWidget), RT_FIELD(m_NextRewardDataInfo), RT_FIELD(AddSpaceValue),
          RT_FIELD(m_DefaultTabType), RT_FIELD(m_RewardPanel), RT_FIELD(IsUseBindingPromotionUI))
QM_UI_WINDOW_REGISTER(WindowFriendAdd, Friends_Add, QmUIWindowFriendAdd)

#define QM_UI_FRIEND_ADD_METHODS(X) X(OnButton_SearchFriend) X(OnClick_Tab) X(OnClick_Close)
RT_MESSAGE_NAMES(QmUIFriendAddMessages, QM_UI_FRIEND_ADD_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_FRIEND_ADD_METHODS)

namespace {

using SearchRow = QmUILayoutFriendAddSlot::FriendSlotData;
using RewardRow = QmUILayoutInviteRewardSlot::InviteRewardData;
constexpr int32_t kSummary_clickFriendAddition = 4;
// Measured in UTF-16 units, not in letters: "a" counts 1 and is refused, while a single emoji
// outside the basic plane counts 2 and passes.
constexpr int kSearchMinLength = 2;

// Rows without a profile count as no row at all, so callers may read userProfile without testing
// it again.
SearchRow* SearchRowOf(const std::shared_ptr<QmUILayoutItem::DrawData>& data) {
  auto* row = dynamic_cast<SearchRow*>(data.get());
  return row && row->userProfile ? row : nullptr;
}

// A missing player id compares as empty text. The result is end() when nobody matches, and it
// holds only until the vector is changed.
auto FirstRowOf(QmUIWindowFriendAdd::Records& rows, const std::string& playerId) {
  return std::find_if(rows.begin(), rows.end(), [&](const auto& d) {
    const SearchRow* row = SearchRowOf(d);
    return row && row->userProfile->playerId.value_or("") == playerId;
  });
}

// Goes through the drawn slots and not the row records, because the slots hold the loaders. It
// therefore has to run before the layout is cleared for good in OnHideAfter.
void ReleaseRowPictures(QmUILayoutScrollView* list) {
  if (!list) return;
  for (QmUILayoutFriendAddSlot* row : list->FindDrawItems<QmUILayoutFriendAddSlot>(true, false))
    if (QmUIUrlImageLoader* loader = row->m_UrlLoader.Get()) loader->ReleaseLoadedTexture();
}

void Relayout(QmUILayoutScrollView* list, bool keepPosition, QmUIWindowFriendAdd::Records& rows) {
  if (!list) return;
  list->ClearLayout(false);
  list->AutolayoutItemPrefabNum = 0;
  list->AutoSettingLayout(keepPosition, static_cast<int>(rows.size()), &rows);
  list->RefreshScrollView(true, false);
}

}  // namespace

// The next reward's item display as the promotion context's header widget: its icon and its
// visibility (no field figure is spawned for a reward).
class QmUIWindowFriendAdd::RewardWidget final : public IQmCommonItemInfoWidget {
 public:
  // Only the reference is stored, as the window is still being constructed when it creates this
  // object.
  explicit RewardWidget(QmUIWindowFriendAdd& owner) : owner_(owner) {}
  bool HasFigureHolder() const override { return false; }
  void ShowFigure(const DBC_ItemData&) override {}
  void RemoveFigure() override {}
  void ClearFigureIds() override {}
  // The slot is looked up anew on each call, so an unbound slot or sprite makes the icon calls do
  // nothing instead of failing.
  bool HasIconSprite() const override { return Sprite() != nullptr; }
  void SetIconVisible(bool visible) override {
    if (rt::ui::UISprite* sprite = Sprite()) sprite->GetGameObject()->SetActive(visible);
  }
  // The atlas type is ignored: only the sprite name changes, so the name has to exist in the atlas
  // the sprite already uses.
  void SetIcon(Type_AtlasType, const std::string& spriteName) override {
    if (rt::ui::UISprite* sprite = Sprite()) sprite->SetSpriteName(spriteName);
  }
  // Switches the whole reward slot, whereas SetIconVisible switches just the icon inside it.
  void SetVisible(bool visible) override {
    if (QmUICommonItemInfo* slot = owner_.m_NextRewardDataInfo.Get()) slot->GetGameObject()->SetActive(visible);
  }
  void Bind(const std::shared_ptr<CDCommonItemInfo>& info) override {
    if (QmUICommonItemInfo* slot = owner_.m_NextRewardDataInfo.Get()) slot->SetContext(info);
  }

 private:
  rt::ui::UISprite* Sprite() const {
    QmUICommonItemInfo* slot = owner_.m_NextRewardDataInfo.Get();
    return slot ? slot->m_ItemIconSprite.Get() : nullptr;
  }
  // The window owns this widget through a unique_ptr, so the reference stays valid for the
  // widget's whole life.
  QmUIWindowFriendAdd& owner_;
};

QmUIWindowFriendAdd::QmUIWindowFriendAdd() : m_RewardWidget(std::make_unique<RewardWidget>(*this)) {
  RT_MESSAGE_METHODS(QmUIFriendAddMessages, QM_UI_FRIEND_ADD_METHODS);
}
// Defined here because RewardWidget is complete only in this source file. A destructor defaulted
// in the header could not delete the unique_ptr's target.
QmUIWindowFriendAdd::~QmUIWindowFriendAdd() = default;

QmUIWindowFriendAdd* QmUIWindowFriendAdd::Get() { return QmUIMode::WindowFriendAdd(); }

// ---- Search ----

void QmUIWindowFriendAdd::OnButton_SearchFriend() {
  rt::ui::UIInput* input = m_SearchInput.Get();
  if (!input) return;
  const std::string text = input->value();
  if (rt::Utf16Length(text) < kSearchMinLength) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, static_cast<int32_t>(Ref_MessageBox::Friend_Search_Failed_Short));
    return;
  }
  // Sent as typed: the server matches the nickname itself.
  QmRequestFriend::QueueFriendSearch(text);
}

void QmUIWindowFriendAdd::SetSearchFriendList() {
  FriendSearchItemDatas.clear();
  CDFriendAdd* add = CDFriendAdd::Get();
  // A copy of the pointers, so sorting and dropping entries leaves the context's own result
  // untouched.
  std::vector<std::shared_ptr<UserProfile>> profiles = add ? add->SearchFound : std::vector<std::shared_ptr<UserProfile>>{};
  // Must come before the sort, whose comparison reads both profiles without a null test.
  std::erase(profiles, nullptr);
  // Level 12 comes before level 7. On equal levels the ids compare as text, so "10" stands before
  // "9".
  std::stable_sort(profiles.begin(), profiles.end(), [](const auto& a, const auto& b) {
    if (a->level != b->level) return a->level > b->level;
    return a->playerId.value_or("") < b->playerId.value_or("");
  });
  CDFriend* friends = CDFriend::Get();
  for (const auto& p : profiles) {
    // The follow state is taken once, when the row is made; UpdateSearchFriendList has to keep it
    // current afterwards.
    const bool isFriend = friends && friends->IsOrvikFriend(p->playerId.value_or(""));
    // Messenger friends never reach this client.
    FriendSearchItemDatas.push_back(std::make_shared<SearchRow>(p, isFriend, false));
  }
  LayoutSearch(false);
}

void QmUIWindowFriendAdd::UpdateSearchFriendList(const std::string& friendId, int32_t editState) {
  auto it = FirstRowOf(FriendSearchItemDatas, friendId);
  if (it != FriendSearchItemDatas.end()) {
    // Both states simply flip the flag, so the row is right only if it was right before and each
    // edit is heard once. The comparison is exact: states other than these two and AddBlock leave
    // the row as it is.
    if (editState == eEditState::AddFriend || editState == eEditState::RemoveFriend) {
      SearchRow* row = SearchRowOf(*it);
      row->IsFriend = !row->IsFriend;
    } else if (editState == eEditState::AddBlock) {
      // The iterator is dead after this, and nothing below uses it.
      FriendSearchItemDatas.erase(it);
    }
  }
  LayoutSearch(true);
}

void QmUIWindowFriendAdd::RemoveSearchFriend(const std::string& friendId) {
  auto it = FirstRowOf(FriendSearchItemDatas, friendId);
  if (it != FriendSearchItemDatas.end()) FriendSearchItemDatas.erase(it);
  LayoutSearch(true);
}

void QmUIWindowFriendAdd::LayoutSearch(bool keepPosition) {
  Relayout(FriendSearchLayoutScrollView.Get(), keepPosition, FriendSearchItemDatas);
  // The notice follows the list alone, so it also appears for an empty list before the first
  // search.
  QmUtil::SetActive(m_SearchResultFailWidget.Get(), FriendSearchItemDatas.empty());
}

// ---- Invite promotion ----

void QmUIWindowFriendAdd::SetInviteRewardInfo() {
  // Old rows are dropped ahead of the early returns below, so a promotion that is hidden or has no
  // rewards leaves none behind.
  InviteRewardItemDatas.clear();
  InviteRewardLayoutItems.clear();
  CDFriendAdd* add = CDFriendAdd::Get();
  // With IsUseBindingPromotionUI off, the context's own show flag is not asked. The panel still
  // needs a reward list: without a context, show is true but hasRewards is false, and the panel
  // stays off.
  const bool show = !IsUseBindingPromotionUI || (add && add->IsShowPromotionUI());
  const bool hasRewards = add && add->InviteFriendRewardMaster.has_value();
  QmUtil::SetActive(m_RewardPanel.Get(), show && hasRewards);
  if (!show || !add) return;
  // Runs even when there is no reward list. Without a bound slot the context gets null instead of
  // a widget that could draw nothing.
  add->SetInviteRewardInfo(m_NextRewardDataInfo ? m_RewardWidget.get() : nullptr);
  if (!hasRewards) return;
  const int32_t current = add->CurrentInviteCount();
  for (const auto& reward : *add->InviteFriendRewardMaster)
    if (reward) InviteRewardItemDatas.push_back(std::make_shared<RewardRow>(reward, current));
  QmUILayoutScrollView* list = InviteRewardLayoutScrollView.Get();
  if (!list) return;
  list->ClearLayout(false);
  list->AutolayoutItemPrefabNum = 0;
  // The layout items are kept besides the row records, since focusing and ClearInviteReward work
  // on items.
  if (auto items = list->AutoSettingLayout(false, static_cast<int>(InviteRewardItemDatas.size()), &InviteRewardItemDatas))
    InviteRewardLayoutItems = *items;
  list->RefreshScrollView(true, false);
  // The next reward's step in the middle of the ladder.
  std::shared_ptr<QmUILayoutItem> next;
  // The required invites are parsed from each reward's condition text and compared with the next
  // goal. In a ladder of 1, 3 and 5 with the next goal at 3, the second row is chosen. The loop
  // runs on after a match, so of two rows with the same goal the later one wins.
  for (const auto& item : InviteRewardLayoutItems) {
    auto* row = item ? dynamic_cast<RewardRow*>(item->mDrawData().get()) : nullptr;
    if (row && row->promotionReward &&
        QmUILayoutInviteRewardSlot::RequiredInvites(row->promotionReward->rewardCondition.value_or("")) ==
            add->NextInviteCount())
      next = item;
  }
  if (next) list->FocusLayoutRect(next, eQmLayoutAlign::Center, 0);
}

// Tells the rows that are currently drawn to let go, as if they had been despawned. The records
// and layout items stay until the next SetInviteRewardInfo or until OnHideAfter clears them.
void QmUIWindowFriendAdd::ClearInviteReward() {
  m_RewardWidget->RemoveFigure();
  for (const auto& item : InviteRewardLayoutItems)
    if (QmUILayoutDrawItem* row = item ? item->GetDrawItem() : nullptr) row->OnDespawnedDrawItem();
}

// ---- Tabs ----

void QmUIWindowFriendAdd::SetEmptyWidgets() {
  QmUtil::SetActive(m_IsToLloFriendWidget.Get(), SocialLayoutItems.empty());
  QmUtil::SetActive(m_SearchResultFailWidget.Get(), FriendSearchItemDatas.empty());
}

void QmUIWindowFriendAdd::ActivateTabObjects() {
  // Each handler's own m_TabType is compared with the current tab, so the same pass turns the
  // chosen tab on and the others off. Handlers without toggled objects are passed over.
  for (QmUIFriendTabHandler* tab : GetGameObject()->GetComponentsInChildren<QmUIFriendTabHandler>(true))
    if (auto* objects = tab->GetGameObject()->GetComponent<rt::ui::UIToggledObjects>())
      objects->SetActive(tab->m_TabType == m_CurrentTabType, true);
}

void QmUIWindowFriendAdd::UpdateFriendTabByType(eFriendAddTabType tab) {
  // Done ahead of the early return, so the empty notices are refreshed even when the tab stays the
  // same or the window is not in its shown state.
  SetEmptyWidgets();
  if (CurUIState() != UIState::Show || tab == m_CurrentTabType) return;
  m_CurrentTabType = tab;
  ActivateTabObjects();
}

void QmUIWindowFriendAdd::OnClick_Tab() {
  // Set only while a click is being handled; a call from elsewhere finds no button and does
  // nothing.
  rt::ui::UIButton* button = rt::ui::UIButton::current;
  if (!button) return;
  if (auto* tab = button->GetGameObject()->GetComponent<QmUIFriendTabHandler>()) tab->UpdateTabByType();
}

void QmUIWindowFriendAdd::OnClick_Close() { CloseWindow(); }

// ---- Life cycle ----

void QmUIWindowFriendAdd::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // The callbacks hold a Ref instead of the raw pointer, so a tab that fires after the window is
  // gone finds null and does nothing.
  rt::Ref<QmUIWindowFriendAdd> self(this);
  for (QmUIFriendTabHandler* tab : GetGameObject()->GetComponentsInChildren<QmUIFriendTabHandler>(true))
    if (tab->GetGameObject()->GetComponent<rt::ui::UIToggledObjects>())
      tab->SetUpdateFunc([self](eFriendAddTabType type) {
        if (QmUIWindowFriendAdd* w = self.Get()) w->UpdateFriendTabByType(type);
      });
  // This does not settle the starting tab: OnShowBefore sets m_CurrentTabType from
  // m_DefaultTabType at every showing.
  UpdateFriendTabByType(eFriendAddTabType::SeachFriend);
}

void QmUIWindowFriendAdd::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  if (CDFriendAdd* add = CDFriendAdd::Get()) {
    ListenWhileShown(add->OnSearchFound().Connect([this] { SetSearchFriendList(); }));
    ListenWhileShown(add->OnSearchFoundRemoved().Connect([this](const std::string& id) { RemoveSearchFriend(id); }));
    ListenWhileShown(add->OnPromotionHidden().Connect([this] { ClearInviteReward(); }));
  }
  if (CDFriend* friends = CDFriend::Get())
    ListenWhileShown(friends->OnEdited().Connect(
        [this](const QmFriendEdit& edit) { UpdateSearchFriendList(edit.playerId, edit.editState); }));
  SocialItemDatas.clear();
  SocialLayoutItems.clear();
  m_CurrentTabType = m_DefaultTabType;
  if (m_CurrentTabType == eFriendAddTabType::SeachFriend) LayoutSearch(false);
  SetEmptyWidgets();
}

void QmUIWindowFriendAdd::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kSummary_clickFriendAddition, "");
  SetEmptyWidgets();
  ActivateTabObjects();
  SetInviteRewardInfo();
  // The messenger's friends are asked for only after a messenger sign-in, which this client has not.
  if (rt::ui::UIInput* input = m_SearchInput.Get()) input->SetValue("");
  // Results can survive a hide while the friend mode stays on. Clearing them with the input text
  // makes every showing begin with an empty search.
  FriendSearchItemDatas.clear();
  LayoutSearch(false);
  // The pointer has no owner: the binding refers to the context without keeping it alive or
  // deleting it.
  if (CDFriendAdd* add = CDFriendAdd::Get()) SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), add));
}

void QmUIWindowFriendAdd::OnShowActionFinish() {
  QmUIWindow::OnShowActionFinish();
  EventExecuteUpdateInfo();
}

void QmUIWindowFriendAdd::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  ReleaseRowPictures(SocialLayoutScrollView.Get());
  ReleaseRowPictures(FriendSearchLayoutScrollView.Get());
  if (QmUILayoutScrollView* list = InviteRewardLayoutScrollView.Get())
    for (QmUILayoutInviteRewardSlot* row : list->FindDrawItems<QmUILayoutInviteRewardSlot>(true, false))
      if (QmUIUrlImageLoader* loader = row->m_UrlLoader.Get()) loader->ReleaseLoadedTexture();
  // The request flag, the context's offset and the first-setting flag are reset here and not in
  // OnHideAfter, whose early return would skip them while the friend mode stays.
  IsRequest = false;
  if (CDFriendAdd* add = CDFriendAdd::Get()) add->ResetOffSet();
  IsFirstFriendSetting = true;
}

void QmUIWindowFriendAdd::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // While the friend mode is still on, the rows and layouts are kept. The full clearing below is
  // for leaving that mode altogether.
  if (QmUtil::IsExistModeNow({eQmUIMode::Friend})) return;
  SocialItemDatas.clear();
  SocialLayoutItems.clear();
  FriendSearchItemDatas.clear();
  InviteRewardItemDatas.clear();
  InviteRewardLayoutItems.clear();
  for (QmUILayoutScrollView* list :
       {SocialLayoutScrollView.Get(), FriendSearchLayoutScrollView.Get(), InviteRewardLayoutScrollView.Get()})
    if (list) list->ClearLayout(true);
}
