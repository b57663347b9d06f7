#include "ui/windows/guild/qm_ui_window_guild_office.h"

#include <algorithm>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/character/cd_char.h"
#include "context/character/cd_dress_room.h"
#include "context/character/game_feed_avatar.h"
#include "context/client_data.h"
#include "context/guild/cd_guild_office.h"
#include "context/guild/cd_guild_popups.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_popup_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/cd_shop.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ref_ui_string.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_management.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/social/qm_social_row_binding.h"
#include "ui/slots/social/qm_ui_layout_guild_mgr_list_slot.h"
#include "ui/windows/guild/qm_ui_window_donation_item.h"
#include "ui/windows/guild/qm_ui_window_guild_office_popups.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_ROOT_RECORD(QmUIWindowGuildMangerPopup, RT_FIELD(RequestGuildListScrollView),
               RT_FIELD(TransferGuildMasterListScrollView), RT_FIELD(KickoutGuildListScrollView),
               RT_FIELD(m_None_ReqMember), RT_FIELD(m_Group_Disband_Widget), RT_FIELD(m_RequestGroup),
               RT_FIELD(m_TransferGroup), RT_FIELD(m_KickoutGroup), RT_FIELD(m_OnRequestTab), RT_FIELD(m_OffRequestTab),
               RT_FIELD(m_OnTransTab), RT_FIELD(m_OffTransTab), RT_FIELD(m_OnKickTab), RT_FIELD(m_OffKickTab))
RT_COMPONENT(QmUIWindowGuildMangerPopup)
RT_RECORD(QmUIWindowGuildOffice, QmUIWindow, RT_FIELD(m_CharacterObjectHandler), RT_FIELD(m_UserLevel),
          RT_FIELD(m_UserBadge), RT_FIELD(m_GuildContribution), RT_FIELD(m_ProfileTitle), RT_FIELD(m_UserPositionName),
          RT_FIELD(m_UserPositionSprite), RT_FIELD(m_GuildLevel), RT_FIELD(m_GuildName), RT_FIELD(m_GuildDesc),
          RT_FIELD(m_GuildMasterName), RT_FIELD(m_GuildRemainExp), RT_FIELD(m_GuildMainUrlLoader),
          RT_FIELD(m_GuildManagerButton), RT_FIELD(m_NormarGuildButton), RT_FIELD(m_DonationGuildButton),
          RT_FIELD(m_GuildMessageButton),
          RT_FIELD(m_Guild_Buff_Value1), RT_FIELD(m_Guild_Buff_Value2), RT_FIELD(m_Guild_Buff_Desc1),
          RT_FIELD(m_Guild_Buff_Desc2), RT_FIELD(m_GuildManagement_Master), RT_FIELD(m_GuildDonation_Machine),
          RT_FIELD(m_Profile_Collider))
QM_UI_WINDOW_REGISTER(WindowGuildOffice, Guild_Office_Main, QmUIWindowGuildOffice)
RT_RECORD(QmUIWindowPopupGuildmessage, QmUIWindow, RT_FIELD(m_Input), RT_FIELD(m_MessageLengthLabel), RT_FIELD(m_Title),
          RT_FIELD(m_ReturnKeyToday), RT_FIELD(m_ReturnKeyGreeting), RT_FIELD(m_MaxLineToday), RT_FIELD(m_MaxLineGreeting),
          RT_FIELD(m_type))
QM_UI_WINDOW_REGISTER(WindowGuildMsgPopup, Guild_Message, QmUIWindowPopupGuildmessage)

using namespace Quenmar::GameData;

#define QM_UI_GUILD_MANAGER_METHODS(X) \
  X(OnToggle_ManageRequestGuild) X(OnToggle_TransferGuildMaster) X(OnToggle_KickOutGuildMember) X(OnClick_Disband)
RT_MESSAGE_NAMES(QmUIGuildManagerMessages, QM_UI_GUILD_MANAGER_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_MANAGER_METHODS)
#define QM_UI_GUILD_OFFICE_METHODS(X)                                                                     \
  X(OnClick_GuildMaster_Manager) X(OnClick_KickOff_Guild) X(OnClick_CloseWindow) X(OnClick_SelectProfile) \
  X(OnClick_OpenGuildMsg) X(OnButton_PopupGuildDonation) X(OnButton_GuildLevelBenefitsPopup)              \
  X(OnButton_BuffDesc1ToolTip) X(OnButton_BuffDesc2ToolTip)
RT_MESSAGE_NAMES(QmUIGuildOfficeMessages, QM_UI_GUILD_OFFICE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_OFFICE_METHODS)
#define QM_UI_GUILD_MESSAGE_METHODS(X) X(OnChange_EditMessage) X(OnButton_EditMessage) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIGuildMessageMessages, QM_UI_GUILD_MESSAGE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_MESSAGE_METHODS)

namespace {

constexpr int32_t kUseWindowTask = 2;
constexpr int32_t kMaster = 1;
constexpr int32_t kOrdinaryMember = 0;
constexpr int32_t kStateAlone = 0;
constexpr int32_t kStateBelong = 2;

using Mgmt = QmRequestGuildManagement;
using Tab = QmUIWindowGuildMangerPopup::Type_TabLayout;

CDProfile* Profile() {
  CDUser* me = ClientData::MyUser();
  return me ? me->Profile.get() : nullptr;
}

bool IsMaster() {
  const CDProfile* p = Profile();
  return p && p->GuildType() == kMaster;
}

bool Belongs() {
  const CDProfile* p = Profile();
  return p && p->GuildState() == kStateBelong;
}

void SetActive(rt::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

template <class T>
void SetActive(const rt::Ref<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject()->SetActive(active);
}

void SetText(rt::ui::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Guild names, the introduction and nicknames are typed by players: shown as typed.
std::string Typed(const std::optional<std::string>& text) {
  return rt::ui::UIText::EscapeSymbols(text.value_or(std::string()));
}

bool IsOpen(const std::shared_ptr<QmMsgBox>& box) { return box && !box->IsClosed(); }

void LeaveTowardsHome() { GuildLoungeSeam().Get().ChannelLeaveTowardsHome(); }

}  // namespace

// ---- The management panel ----

bool QmUIWindowGuildMangerPopup::HandlesMessage(std::string_view name) const {
#define QM_GMP_NAME_(N) \
  if (name == QmUIGuildManagerMessages::N) return true;
  QM_UI_GUILD_MANAGER_METHODS(QM_GMP_NAME_)
#undef QM_GMP_NAME_
  return rt::Component::HandlesMessage(name);
}

bool QmUIWindowGuildMangerPopup::OnMessage(std::string_view name, const std::any& arg) {
#define QM_GMP_CALL_(N)                     \
  if (name == QmUIGuildManagerMessages::N) { \
    N();                                     \
    return true;                             \
  }
  QM_UI_GUILD_MANAGER_METHODS(QM_GMP_CALL_)
#undef QM_GMP_CALL_
  return rt::Component::OnMessage(name, arg);
}

void QmUIWindowGuildMangerPopup::OnEnable() {
  ItemDatas.clear();
  Refresh();
  CDGuildOffince* office = CDGuildOffince::Get();
  listening_.clear();
  listening_.emplace_back(office->OnJoinRequestsChanged().Connect([this](bool switchTab) { SetRequestGuildList(switchTab); }));
  listening_.emplace_back(office->OnTransferListChanged().Connect([this] { UpdateTransferMemberLayoutScroll(true, true); }));
  listening_.emplace_back(office->OnKickOutListChanged().Connect([this] { UpdateKickOutMemberLayoutScroll(true, true); }));
}

void QmUIWindowGuildMangerPopup::OnDisable() {
  listening_.clear();
  ClearRows();
}

void QmUIWindowGuildMangerPopup::ClearRows() {
  ItemDatas.clear();
  for (QmUILayoutScrollView* view :
       {RequestGuildListScrollView.Get(), TransferGuildMasterListScrollView.Get(), KickoutGuildListScrollView.Get()})
    if (view) view->ClearLayout(false);
}

void QmUIWindowGuildMangerPopup::Refresh() {
  ClearRows();
  // The request list fills when the join-request reply arrives.
  UpdateRequestMemberLayoutScroll(false, false);
}

void QmUIWindowGuildMangerPopup::SetRequestGuildList(bool isreset) {
  if (isreset) m_currentTabType = Tab::RequestGuild;
  UpdateLayoutType();
}

void QmUIWindowGuildMangerPopup::SwitchTab(Tab tab) {
  if (m_currentTabType == tab) return;
  m_currentTabType = tab;
  UpdateLayoutType();
}

void QmUIWindowGuildMangerPopup::OnToggle_ManageRequestGuild() { SwitchTab(Tab::RequestGuild); }
void QmUIWindowGuildMangerPopup::OnToggle_TransferGuildMaster() { SwitchTab(Tab::TransferGuild); }
void QmUIWindowGuildMangerPopup::OnToggle_KickOutGuildMember() { SwitchTab(Tab::KickOutGuild); }

void QmUIWindowGuildMangerPopup::UpdateLayoutType() {
  const Tab tab = m_currentTabType;
  SetActive(m_RequestGroup.Get(), tab == Tab::RequestGuild);
  SetActive(m_OnRequestTab.Get(), tab == Tab::RequestGuild);
  SetActive(m_OffRequestTab.Get(), tab != Tab::RequestGuild);
  SetActive(m_TransferGroup.Get(), tab == Tab::TransferGuild);
  SetActive(m_OnTransTab.Get(), tab == Tab::TransferGuild);
  SetActive(m_OffTransTab.Get(), tab != Tab::TransferGuild);
  SetActive(m_KickoutGroup.Get(), tab == Tab::KickOutGuild);
  SetActive(m_OnKickTab.Get(), tab == Tab::KickOutGuild);
  SetActive(m_OffKickTab.Get(), tab != Tab::KickOutGuild);
  switch (tab) {
    case Tab::RequestGuild: UpdateRequestMemberLayoutScroll(false, true); break;
    case Tab::TransferGuild:
      CDGuildOffince::Get()->ResortingByContribution();
      UpdateTransferMemberLayoutScroll(false, true);
      break;
    case Tab::KickOutGuild:
      CDGuildOffince::Get()->ResortingByContribution();
      UpdateKickOutMemberLayoutScroll(false, true);
      break;
    case Tab::None: break;
  }
}

void QmUIWindowGuildMangerPopup::List(QmUILayoutScrollView* view, const std::vector<std::shared_ptr<GuildMember>>& members,
                                      bool save, bool fill) {
  ItemDatas.clear();
  if (fill)
    for (const auto& member : members)
      if (member) ItemDatas.push_back(std::make_shared<QmUILayoutGuildMgrListSlot::ReqGuildListSlotData>(member));
  if (!view) return;
  view->InitBasePrefab(false);
  view->ClearLayout(save);
  view->AutoSettingLayout(save, static_cast<int>(ItemDatas.size()), &ItemDatas);
}

void QmUIWindowGuildMangerPopup::UpdateRequestMemberLayoutScroll(bool IsSaveScroll, bool IsUpdateTab) {
  const auto& requests = CDGuildOffince::Get()->RequestJoinGuildMeberList;
  SetActive(m_None_ReqMember.Get(), requests.empty());
  List(RequestGuildListScrollView.Get(), requests, IsSaveScroll, IsUpdateTab);
}

void QmUIWindowGuildMangerPopup::UpdateTransferMemberLayoutScroll(bool IsSaveScroll, bool IsUpdateTab) {
  List(TransferGuildMasterListScrollView.Get(), CDGuildOffince::Get()->GuildMeberList, IsSaveScroll, IsUpdateTab);
}

void QmUIWindowGuildMangerPopup::UpdateKickOutMemberLayoutScroll(bool IsSaveScroll, bool IsUpdateTab) {
  const auto& members = CDGuildOffince::Get()->GuildMeberList;
  // The member list holds everyone but the player: empty means the master is alone.
  SetActive(m_Group_Disband_Widget.Get(), members.empty());
  List(KickoutGuildListScrollView.Get(), members, IsSaveScroll, IsUpdateTab);
}

void QmUIWindowGuildMangerPopup::OnClick_Disband() {
  if (!IsMaster() || !CDGuildOffince::Get()->GuildMeberList.empty() || IsOpen(m_msgdisbandbox)) return;
  rt::Ref<QmUIWindowGuildMangerPopup> self(this);
  m_msgdisbandbox = QmString::MsgBox(Ref_MessageBox::Break_Guild_Confirm, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (QmUIWindowGuildMangerPopup* panel = self.Get()) panel->m_msgdisbandbox.reset();
    if (answer == QmMsgBoxAnswer::OkYes)
      Mgmt::Queue("QmRequest._RequestDisbandGuildMember", Mgmt::_RequestDisbandGuildMember());
  });
}

// ---- The office ----

QmUIWindowGuildOffice::QmUIWindowGuildOffice()
    : findMessagePopup([] { return QmUIWindowPopupGuildmessage::Get(); }),
      findLevelPopup([] { return QmUIMode::WindowGuildLevelPopup(); }) {
  RT_MESSAGE_METHODS(QmUIGuildOfficeMessages, QM_UI_GUILD_OFFICE_METHODS);
}

QmUIWindowGuildOffice* QmUIWindowGuildOffice::Get() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::Get();
  if (!manager || !manager->IsHaveWindow(eQmWindowType::Guild_Office_Main)) return nullptr;
  return dynamic_cast<QmUIWindowGuildOffice*>(manager->GetWindow(eQmWindowType::Guild_Office_Main));
}

void QmUIWindowGuildOffice::OnAwakeUI() {
  SetContext(QmBorrowedContext(CDGuildOffince::Get()));
  m_msgdisbandbox.reset();
  m_msgrecovercontribox.reset();
  recoverAsked_ = CDGuildOffince::Get()->OnRecoverContributionAsked().Connect([this](bool& taken) {
    if (taken || !IsPresentedAs(eQmWindowType::Guild_Office_Main)) return;
    taken = true;
    SelectRecoverContribution(0);
  });
}

void QmUIWindowGuildOffice::SetButtonsByMemberType() {
  const CDProfile* p = Profile();
  const int32_t type = p ? p->GuildType() : -1;
  SetActive(m_GuildManagerButton.Get(), type == kMaster);
  SetActive(m_NormarGuildButton.Get(), type == kOrdinaryMember);
  SetActive(m_DonationGuildButton.Get(), false);
}

void QmUIWindowGuildOffice::PlayStand() {
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_CharacterObjectHandler.Get());
  if (!handler) return;
  CDUser* me = ClientData::MyUser();
  auto preview = std::make_shared<CDPreviewChar>();
  if (me && me->Char)
    if (std::shared_ptr<GameFeed_Avatar> look = me->Char->GetGameFeedAvatar()) preview->SetByDB(look.get());
  handler->SettingStartAnimInfo("stand01");
  handler->InitCustomObject(preview);
}

void QmUIWindowGuildOffice::OnShowBefore() {
  m_PrevWinType = false;
  SetContext(QmBorrowedContext(CDGuildOffince::Get()));
  SetButtonsByMemberType();
  // The office's reply may have come before the window shows: it draws what the context holds,
  // then each change while it is up.
  ListenWhileShown(CDGuildOffince::Get()->OnOfficeChanged().Connect([this] { UpdateGuildOfficeUI(); }));
  UpdateGuildOfficeUI();
  if (m_GuildManagement_Master && m_GuildDonation_Machine) {
    SetActive(m_GuildManagement_Master, false);
    SetActive(m_GuildDonation_Machine, true);
  }
}

void QmUIWindowGuildOffice::OnShowAfter() {
  SetButtonsByMemberType();
  // A question left open by a cash shortfall is asked again once the player has left.
  const CDProfile* p = Profile();
  if (m_msgrecovercontribox && p && p->GuildState() == kStateAlone) OpenRecoverBox();
}

void QmUIWindowGuildOffice::OnHideAfter() {
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_CharacterObjectHandler.Get())) handler->DespawnObject();
  if (QmUIWindowGuildMangerPopup* manager = Manager()) manager->ClearRows();
  if (QmUIWindowDonationItem* donation = m_GuildDonation_Machine.Get())
    if (donation->m_ExchangeItem) donation->m_ExchangeItem->EmptySlot();
}

void QmUIWindowGuildOffice::UpdateGuildOfficeUI() {
  PlayStand();
  CDUser* me = ClientData::MyUser();
  if (me && me->LevelInfo) SetText(m_UserLevel.Get(), std::to_string(me->LevelInfo->UserLevel()));
  if (const CDProfile* p = Profile()) {
    SetText(m_UserBadge.Get(), std::to_string(p->BadgePoint()));
    SetText(m_GuildContribution.Get(), std::to_string(p->UserGuildContribution()));
  }
  const CDGuildOffince* office = CDGuildOffince::Get();
  SetText(m_GuildLevel.Get(), std::to_string(office->GuildLevel()));
  SetText(m_GuildName.Get(), Typed(office->GuildName()));
  SetText(m_GuildDesc.Get(), Typed(office->GuildDesc()));
  SetText(m_ProfileTitle.Get(), office->ProfileTitle().value_or(""));
  SetText(m_UserPositionName.Get(), office->GuildPositionName().value_or(""));
  SetText(m_Guild_Buff_Value1.Get(), std::to_string(office->BuffValue1()) + "%");
  SetText(m_Guild_Buff_Value2.Get(), std::to_string(office->BuffValue2()) + "%");
  SetText(m_Guild_Buff_Desc1.Get(), office->BuffDesc1().value_or(""));
  const std::string desc2 = office->BuffDesc2().value_or("");
  SetText(m_Guild_Buff_Desc2.Get(),
          desc2.empty() ? QmString::Get(Ref_GameString::Guild_Buff_None).value_or(std::string()) : desc2);
  SetText(m_GuildMasterName.Get(), Typed(office->MasterName()));
  if (rt::ui::UISprite* mark = m_UserPositionSprite.Get())
    QmUtil::SetSpriteInfo(mark, Type_AtlasType::UIATLAS, office->UserPositionMark().value_or(""));
  const std::string markUrl = office->GuildMarkURL().value_or("");
  // The image gate itself puts the image server before a relative name, after checking that it
  // is a plain path (a name glued on first would skip that check).
  if (!markUrl.empty() && m_GuildMainUrlLoader)
    QmUtil::SetProfileImage(markUrl, m_GuildMainUrlLoader.Get(), nullptr, false, false, nullptr, false);
  if (rt::BoxCollider* collider = m_Profile_Collider.Get()) collider->SetEnabled(IsMaster());
  SetActive(m_GuildMessageButton.Get(), IsMaster());
}

void QmUIWindowGuildOffice::OnClick_GuildMaster_Manager() {
  if (!IsMaster() || !Belongs()) return;
  const bool showDonation = m_PrevWinType;
  SetActive(m_GuildDonation_Machine, showDonation);
  SetActive(m_GuildManagement_Master, !showDonation);
  SetActive(m_GuildManagerButton.Get(), showDonation);
  SetActive(m_DonationGuildButton.Get(), !showDonation);
  m_PrevWinType = !m_PrevWinType;
  Mgmt::Queue("QmRequest._Request_GuildMember", Mgmt::_Request_GuildMember());
}

void QmUIWindowGuildOffice::OnClick_KickOff_Guild() {
  const CDProfile* p = Profile();
  if (!p || p->GuildType() != kOrdinaryMember || !Belongs() || IsOpen(m_msgdisbandbox)) return;
  rt::Ref<QmUIWindowGuildOffice> self(this);
  const std::string userId = p->UserID().value_or("");
  m_msgdisbandbox =
      QmString::MsgBox(Ref_MessageBox::DropOut_Guild_Confirm, [self, userId](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (QmUIWindowGuildOffice* w = self.Get()) w->m_msgdisbandbox.reset();
        if (answer == QmMsgBoxAnswer::OkYes)
          Mgmt::Queue("QmRequest._RequestLeaveoutGuild", Mgmt::_RequestLeaveoutGuild(userId));
      });
}

void QmUIWindowGuildOffice::SelectRecoverContribution(int32_t) {
  const CDProfile* p = Profile();
  if (!p || p->UserGuildContribution() == 0 || IsOpen(m_msgrecovercontribox)) return;
  OpenRecoverBox();
}

void QmUIWindowGuildOffice::OpenRecoverBox() {
  rt::Ref<QmUIWindowGuildOffice> self(this);
  m_msgrecovercontribox = QmString::MsgBox(Ref_MessageBox::Restore_Dpoint, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (QmUIWindowGuildOffice* w = self.Get()) w->OnMsgBoxRecoverContribution(static_cast<int32_t>(answer));
  });
}

void QmUIWindowGuildOffice::OnMsgBoxRecoverContribution(int32_t answer) {
  CDProfile* p = Profile();
  if (!p) return;
  switch (static_cast<QmMsgBoxAnswer>(answer)) {
    case QmMsgBoxAnswer::Cancel:
      Mgmt::Queue("QmRequest._RequestRecoverContribution", Mgmt::_RequestRecoverContribution(false));
      LeaveTowardsHome();
      m_msgrecovercontribox.reset();
      return;
    case QmMsgBoxAnswer::OkYes: {
      // The server takes the cash; the check only spares a refused request.
      const int32_t price = QmServerConstants::Get()->Recover_Contribution_Pay();
      if (p->PaymentPrice(Ref_PriceType::CASH, price, true)) {
        Mgmt::Queue("QmRequest._RequestRecoverContribution", Mgmt::_RequestRecoverContribution(true));
        m_msgrecovercontribox.reset();
        return;
      }
      // The question stays remembered: the office asks again once it shows after the shop.
      QmString::MsgBox(Ref_MessageBox::NotEnough_Cash, [](QmMsgBox&, QmMsgBoxAnswer shortfall) {
        if (shortfall == QmMsgBoxAnswer::OkYes) {
          CDShop::Get()->SetCashShopTab(Type_ShopTapType::CASH, QmUiServices::IsWindowShown(eQmWindowType::Shop_Cash));
          QmUIMode::Begin(eQmUIMode::Shop_Cash, kUseWindowTask);
        } else if (shortfall == QmMsgBoxAnswer::Cancel) {
          LeaveTowardsHome();
        }
      });
      return;
    }
    default: return;
  }
}

void QmUIWindowGuildOffice::OnClick_SelectProfile() {
  if (!IsMaster()) return;
  CDPopupProfile::Get()->SetCurrentSlotIdx(kGuildMarkSlot);
  if (QmUIWindowPopupPhotoPreview* preview = QmUIMode::WindowPhotoPreview()) {
    preview->SetPreviewUrl(CDGuildOffince::Get()->GuildMarkURL().value_or(""));
    QmUIWindow::ShowWindow(preview);
  }
}

void QmUIWindowGuildOffice::OnClick_OpenGuildMsg() {
  if (!IsMaster()) return;
  if (QmUIWindowPopupGuildmessage* popup = findMessagePopup ? findMessagePopup() : nullptr) popup->ShowPopupGuildMessage();
}

void QmUIWindowGuildOffice::OnButton_PopupGuildDonation() {
  QmRequestGuild::Queue("QmRequest._GetGuildDonationData",
                        QmRequestGuild::_GetGuildDonationData(CDGuildOffince::Get()->GuildID().value_or("")));
}

void QmUIWindowGuildOffice::OnButton_GuildLevelBenefitsPopup() {
  CDGuildLevelPopup::Get()->SetLevelTableData();
  if (QmUIWindowGuildLevelPopup* popup = findLevelPopup ? findLevelPopup() : nullptr) popup->ShowGuildLevelPopup();
}

void QmUIWindowGuildOffice::OnButton_BuffDesc1ToolTip() {
  if (rt::ui::UILabel* label = m_Guild_Buff_Desc1.Get()) SetActive(label->GetGameObject(), !label->GetGameObject()->ActiveSelf());
}

void QmUIWindowGuildOffice::OnButton_BuffDesc2ToolTip() {
  if (rt::ui::UILabel* label = m_Guild_Buff_Desc2.Get()) SetActive(label->GetGameObject(), !label->GetGameObject()->ActiveSelf());
}

void QmUIWindowGuildOffice::OnClick_CloseWindow() { QmUIMode::End(eQmUIMode::Guild_Donation_Office, kUseWindowTask); }

// ---- The introduction editor ----

QmUIWindowPopupGuildmessage::QmUIWindowPopupGuildmessage() {
  RT_MESSAGE_METHODS(QmUIGuildMessageMessages, QM_UI_GUILD_MESSAGE_METHODS);
}

QmUIWindowPopupGuildmessage* QmUIWindowPopupGuildmessage::Get() { return QmUIMode::WindowGuildMsgPopup(); }

int32_t QmUIWindowPopupGuildmessage::MaxLength() const {
  // The second mode's limit (30) belongs to a form the guild windows never open.
  return m_isToday ? QmServerConstants::Get()->GUILD_REVIEW_MAX_LENGTH() : 30;
}

void QmUIWindowPopupGuildmessage::ShowPopupGuildMessage() {
  m_isToday = true;
  ShowWindow();
}

void QmUIWindowPopupGuildmessage::OnShowBefore() {
  ListenWhileShown(CDGuildOffince::Get()->OnIntroductionSaved().Connect([this] { CloseWindow(this); }));
  rt::ui::UIInput* input = m_Input.Get();
  if (!input) return;
  input->characterLimit = MaxLength();
  input->onReturnKey = static_cast<rt::ui::UIInput::OnReturnKey>(m_isToday ? m_ReturnKeyToday : m_ReturnKeyGreeting);
  if (input->label) input->label->SetMaxLineCount(m_isToday ? m_MaxLineToday : m_MaxLineGreeting);
}

void QmUIWindowPopupGuildmessage::OnShowAfter() {
  rt::ui::UIInput* input = m_Input.Get();
  if (!input) return;
  const std::string desc = CDGuildOffince::Get()->GuildDesc().value_or("");
  input->SetValue(desc.empty() ? QmString::Get(Ref_UIString::Dsc_today_message).value_or(std::string()) : desc);
  input->SetSelected(true);
  m_prevEditMessage = input->value();
  OnChange_EditMessage();
}

void QmUIWindowPopupGuildmessage::OnHideAfter() {
  if (IsOpen(m_closeBox)) m_closeBox->Dismiss();
  m_closeBox.reset();
}

void QmUIWindowPopupGuildmessage::OnChange_EditMessage() {
  const rt::ui::UIInput* input = m_Input.Get();
  if (!input) return;
  const int32_t left = std::max(MaxLength() - static_cast<int32_t>(input->value16().size()), 0);
  SetText(m_MessageLengthLabel.Get(), std::to_string(left));
}

void QmUIWindowPopupGuildmessage::OnButton_EditMessage() {
  const rt::ui::UIInput* input = m_Input.Get();
  if (!input) return;
  const std::string text = input->value();
  // The word filter shows its own alert.
  if (UIForbiddenWordSeam().Get()(text)) return;
  Mgmt::Queue("QmRequest._Edit_GuildMessage", Mgmt::_Edit_GuildMessage(text));
}

void QmUIWindowPopupGuildmessage::OnButton_Close() {
  const rt::ui::UIInput* input = m_Input.Get();
  if (!input || input->value() == m_prevEditMessage) {
    CloseWindow();
    return;
  }
  if (IsOpen(m_closeBox)) return;
  rt::Ref<QmUIWindowPopupGuildmessage> self(this);
  m_closeBox = QmString::MsgBox(Ref_MessageBox::Greeting_Close_Ask, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    QmUIWindowPopupGuildmessage* w = self.Get();
    if (!w) return;
    w->m_closeBox.reset();
    if (answer == QmMsgBoxAnswer::OkYes) w->CloseWindow();
  });
}
