/*
 * Lets a player search for a guild to join, or found a new one. While shown, the search window
 * listens to the CDGuildJoin context: a list reply rebuilds the rows, while join-state and
 * guild-full signals refresh the rows they concern. The rows' buttons come back as signals that
 * lead to join and cancel requests. The founding popup checks the name's length on input, its
 * blanks and characters on the button, then asks for confirmation and checks the price before it
 * queues the creation. Both windows hold on to their message box so that hiding can dismiss it.
 */
#include "ui/windows/guild/qm_ui_window_guild_join.h"

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/character/cd_char.h"
#include "context/character/cd_dress_room.h"
#include "context/character/game_feed_avatar.h"
#include "context/client_data.h"
#include "context/menu/cd_menu_window_asks.h"
#include "context/guild/cd_guild_office.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/text/qm_unicode.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/messages/guild_messages.h"
#include "requests/qm_request_guild.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_social_row_binding.h"
#include "ui/slots/social/qm_ui_layout_guild_join_slot.h"

RT_RECORD(QmUIWindowGuildJoin, QmUIWindow, RT_FIELD(m_userLevel), RT_FIELD(m_userName), RT_FIELD(m_contribute),
          RT_FIELD(m_inputGuildSearch), RT_FIELD(m_guildLayoutScrollView))
QM_UI_WINDOW_REGISTER(WindowGuildJoin, Guild_Join, QmUIWindowGuildJoin)
RT_RECORD(QmUIWindowGuildBuildPopup, QmUIWindow, RT_FIELD(m_inputName), RT_FIELD(m_btnBuild),
          RT_FIELD(m_unicodeValidOption), RT_FIELD(PriceValue), RT_FIELD(PriceType))
QM_UI_WINDOW_REGISTER(WindowGuildBuildPopup, Guild_Name_Edit, QmUIWindowGuildBuildPopup)

using namespace Quenmar::GameData;

#define QM_UI_GUILD_JOIN_METHODS(X) X(OnButton_BuildGuild) X(OnButton_SearchGuild)
RT_MESSAGE_NAMES(QmUIGuildJoinMessages, QM_UI_GUILD_JOIN_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_JOIN_METHODS)
#define QM_UI_GUILD_BUILD_METHODS(X) X(OnChange_Input) X(OnButton_BuildGuild)
RT_MESSAGE_NAMES(QmUIGuildBuildMessages, QM_UI_GUILD_BUILD_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_BUILD_METHODS)

namespace {

constexpr int32_t kUseWindowTask = 2;
constexpr int32_t kRequestJoin = 1;  // GuildMember.UserGuildState requestJoin

CDUser* Me() { return ClientData::MyUser(); }
CDProfile* Profile() {
  CDUser* me = Me();
  return me ? me->Profile.get() : nullptr;
}

// The box stays the window's until it is answered or the window hides.
void Forget(std::shared_ptr<QmMsgBox>& box) {
  if (!box) return;
  // A box that has already closed is just released; one still open is dismissed first, so it does
  // not outlast its window on screen.
  if (!box->IsClosed()) box->Dismiss();
  box.reset();
}

}  // namespace

// ---- The search window ----

QmUIWindowGuildJoin::QmUIWindowGuildJoin() {
  RT_MESSAGE_METHODS(QmUIGuildJoinMessages, QM_UI_GUILD_JOIN_METHODS);
  // Connected in the constructor and not in OnShowBefore, because this ask is what brings the
  // window up and must be heard while it is hidden.
  joinAsked_ = GuildJoinAsk().OnAsked().Connect([this] {
    if (IsPresentedAs(eQmWindowType::Guild_Join)) OnShowWindow();
  });
}

void QmUIWindowGuildJoin::Remember(std::shared_ptr<QmMsgBox> box) {
  // One box is held at a time. A call that produced no box passes null, and the box held before
  // then stays.
  if (box) m_msgBox = std::move(box);
}

IQmUIObjectHandler* QmUIWindowGuildJoin::CharHandler() {
  // The found object is kept for later calls; while it has not been found, each call looks again.
  if (!m_objChar) m_objChar = QmSocialRowBinding::FindObjectHandler(GetGameObject(), "m_objChar");
  return IQmUIObjectHandler::Of(m_objChar.Get());
}

void QmUIWindowGuildJoin::OnAwakeUI() {
  if (!m_guildLayoutScrollView) return;
  // The row template sits inactive under the list.
  rt::GameObject* row = m_guildLayoutScrollView->GetGameObject()->FindChild("Row");
  auto* slot = row ? row->GetComponent<QmUILayoutGuildJoinSlot>() : nullptr;
  // The template is added only when the list has no base prefab yet, so one already set is kept
  // and a repeated call adds no second entry. It has to be in place before InitBasePrefab, which
  // sets up the list from it.
  if (slot && m_guildLayoutScrollView->m_LayoutBasePrefab.empty())
    m_guildLayoutScrollView->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
  m_guildLayoutScrollView->InitBasePrefab(true);
}

void QmUIWindowGuildJoin::OnShowWindow() {
  QmUIMode::Begin(eQmUIMode::Guild_Unentered, kUseWindowTask);
  ShowWindow();
}

void QmUIWindowGuildJoin::OnShowBefore() {
  // The listed guilds' join and cancel buttons while the search shows them.
  ListenWhileShown(QmUILayoutGuildJoinSlot::OnJoin().Connect([this](const std::string& id) { RequestJoinGuild(id); }));
  ListenWhileShown(QmUILayoutGuildJoinSlot::OnCancel().Connect([this](const std::string& id) { CancelJoinGuild(id); }));
  // The guild replies, as the search context tells them.
  CDGuildJoin* join = CDGuildJoin::Get();
  ListenWhileShown(join->OnGuildListReplied().Connect([this] { UpdateLayoutScrollView(); }));
  ListenWhileShown(join->OnJoinStateChanged().Connect([this](const std::string& id) { UpdateSlotState(id); }));
  ListenWhileShown(join->OnGuildFull().Connect([this](const std::string& id) { SetMaxMemberGuild(id); }));
  ListenWhileShown(CDGuildOffince::Get()->OnContributionRecovered().Connect([this] { UpdateMyBaseInfo(); }));
  // The pointer does not own the context: its owner is empty, so releasing it leaves the
  // CDGuildJoin instance alone.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDGuildJoin::Get()));
  UpdateMyBaseInfo();
  // Asked only after the listeners above are connected, so that even an immediate reply reaches
  // UpdateLayoutScrollView.
  CDGuildJoin::Get()->RecommendGuild();
  if (m_inputGuildSearch) m_inputGuildSearch->SetValue("");
}

void QmUIWindowGuildJoin::OnHideAfter() {
  // The character is spawned anew by UpdateMyBaseInfo on the next showing, so it is not kept while
  // the window is hidden.
  if (IQmUIObjectHandler* handler = CharHandler()) handler->DespawnObject();
  Forget(m_msgBox);
}

void QmUIWindowGuildJoin::UpdateMyBaseInfo() {
  CDUser* me = Me();
  // Without a user nothing is redrawn. Past this point each part stands alone: a missing level,
  // profile or character leaves out its own piece and not the others.
  if (!me) return;
  if (m_userLevel && me->LevelInfo) m_userLevel->SetText(std::to_string(me->LevelInfo->UserLevel()));
  if (me->Profile) {
    // A nickname is shown as typed, never read as markup.
    if (m_userName) m_userName->SetText(rt::ui::UIText::EscapeSymbols(me->Profile->NickName().value_or("")));
    // N0 groups the digits and shows no decimals, so 12500 is written as 12,500.
    if (m_contribute) m_contribute->SetText(rt::Format("{0:N0}", {me->Profile->UserGuildContribution()}));
  }
  IQmUIObjectHandler* handler = CharHandler();
  if (!handler || !me->Char) return;
  std::shared_ptr<GameFeed_Avatar> look = me->Char->GetGameFeedAvatar();
  auto preview = std::make_shared<CDPreviewChar>();
  // Without a stored look the preview keeps its default state and is still given to the handler.
  if (look) preview->SetByDB(look.get());
  handler->SettingStartAnimInfo("stand01");
  handler->InitCustomObject(preview);
}

void QmUIWindowGuildJoin::UpdateLayoutScrollView() {
  if (!m_guildLayoutScrollView) return;
  const std::vector<std::shared_ptr<GuildProfile>>& guilds = CDGuildJoin::Get()->GetGuildList();
  // An empty result clears the rows of the previous search instead of leaving them on screen.
  if (guilds.empty()) {
    m_guildLayoutScrollView->ClearLayout(false);
    return;
  }
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> rows;
  for (const auto& guild : guilds) {
    if (!guild) continue;
    auto row = std::make_shared<QmUILayoutGuildJoinSlot::SlotData>(guild);
    // The cap depends on the guild's level. With a cap of 30, a guild of 29 is still open, while
    // 30 or more marks it full. The comparison is not a plain equality, so a count above the cap
    // is also full.
    row->isMaxMember = guild->memberCount >= QmUILayoutGuildJoinSlot::MemberCap(guild->level);
    rows.push_back(std::move(row));
  }
  m_guildLayoutScrollView->ClearLayout(false);
  m_guildLayoutScrollView->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
}

void QmUIWindowGuildJoin::UpdateSlotState(const std::string& guildId) {
  if (!m_guildLayoutScrollView) return;
  for (QmUILayoutItem* item : m_guildLayoutScrollView->GetLayoutItems()) {
    auto data = item ? item->GetDrawData<QmUILayoutGuildJoinSlot::SlotData>() : nullptr;
    if (!data || !data->m_guildInfo) continue;
    // An empty id matches every row, so a change that names no guild refreshes the whole list;
    // otherwise the other guilds' rows are passed over.
    if (!guildId.empty() && data->m_guildInfo->id.value_or("") != guildId) continue;
    if (auto* row = item->GetDrawItem<QmUILayoutGuildJoinSlot>()) row->RefreshButtons();
  }
}

void QmUIWindowGuildJoin::SetMaxMemberGuild(const std::string& guildId) {
  if (!m_guildLayoutScrollView) return;
  for (QmUILayoutItem* item : m_guildLayoutScrollView->GetLayoutItems()) {
    auto data = item ? item->GetDrawData<QmUILayoutGuildJoinSlot::SlotData>() : nullptr;
    if (!data || !data->m_guildInfo || data->m_guildInfo->id.value_or("") != guildId) continue;
    // The flag is set on the row's data before its draw item is asked for, so it is kept even when
    // the item has none at the moment. The listed member count is not changed, so the mark lasts
    // until the next list reply rebuilds the rows and works it out from that count again.
    data->isMaxMember = true;
    if (auto* row = item->GetDrawItem<QmUILayoutGuildJoinSlot>()) row->RefreshButtons();
  }
}

void QmUIWindowGuildJoin::OnButton_SearchGuild() {
  const std::string text = m_inputGuildSearch ? m_inputGuildSearch->value() : std::string();
  // Length is measured in UTF-16 units, not bytes: one Hangul syllable counts as 1, though it
  // takes three bytes in UTF-8, and a character above the basic plane counts as 2. A text of
  // exactly kSearchMinLength units is searched; a shorter one only brings the notice.
  if (rt::Utf16Length(text) >= kSearchMinLength) {
    CDGuildJoin::Get()->_GetSearchGuild(text);
    return;
  }
  QmString::Notice(QmString::Get(Ref_MessageBox::Friend_Search_Failed_Short).value_or(""));
}

void QmUIWindowGuildJoin::OnButton_BuildGuild() {
  CDUser* me = Me();
  // A missing user or level record counts as level 0.
  const int32_t level = me && me->LevelInfo ? me->LevelInfo->UserLevel() : 0;
  if (level >= kFoundingLevel) {
    QmUIWindow::ShowWindow(QmUIMode::WindowGuildBuildPopup());
    return;
  }
  Remember(QmString::MsgBox(Ref_MessageBox::Create_Guild_Denied));
}

void QmUIWindowGuildJoin::RequestJoinGuild(const std::string& guildId) {
  // The row's buttons are not touched here; they change when the context signals the new join
  // state and UpdateSlotState runs.
  QmRequestGuild::Queue("QmRequest._RequestGuildJoin", QmRequestGuild::_RequestGuildJoin(guildId));
}

void QmUIWindowGuildJoin::CancelJoinGuild(const std::string& guildId) {
  // The server knows the pending request; the id only names the row.
  Remember(QmString::MsgBox(Ref_MessageBox::Cancle_Guild_Admission, [guildId](QmMsgBox&, QmMsgBoxAnswer answer) {
    // Any answer but yes leaves the request standing. The id is captured by value because the
    // answer comes after CancelJoinGuild has returned, and the window itself is not captured, so
    // the answer does not depend on it.
    if (answer != QmMsgBoxAnswer::OkYes) return;
    QmRequestGuild::Queue("QmRequest._CancelGuildJoin", QmRequestGuild::_CancelGuildJoin(guildId));
  }));
}

// ---- The founding popup ----

QmUIWindowGuildBuildPopup::QmUIWindowGuildBuildPopup() {
  RT_MESSAGE_METHODS(QmUIGuildBuildMessages, QM_UI_GUILD_BUILD_METHODS);
}

Ref_PriceType QmUIWindowGuildBuildPopup::Price() const { return static_cast<Ref_PriceType>(PriceType); }

void QmUIWindowGuildBuildPopup::Remember(std::shared_ptr<QmMsgBox> box) {
  if (box) m_msgBox = std::move(box);
}

// Runs the input check once before the popup appears, so the button matches the name already in
// the field, before any typing.
void QmUIWindowGuildBuildPopup::OnShowBefore() { OnChange_Input(); }

void QmUIWindowGuildBuildPopup::OnHideAfter() { Forget(m_msgBox); }

void QmUIWindowGuildBuildPopup::OnChange_Input() {
  const int length = m_inputName ? rt::Utf16Length(m_inputName->value()) : 0;
  // Both limits are included, and a missing input field counts as length 0. Only the length is
  // judged here; blanks and characters are left to OnButton_BuildGuild, which can tell the player
  // what is wrong.
  const bool valid = length >= kNameMin && length <= kNameMax;
  if (m_btnBuild) m_btnBuild->SetIsEnabled(valid);
}

bool QmUIWindowGuildBuildPopup::IsCheckAllowChar(const std::string& name) const {
  // By code point: a character above the basic plane is one pair of units, tested whole.
  return QmUnicode::Get()->IsValidTextWithOption(static_cast<eUnicodeValidOption>(m_unicodeValidOption), name);
}

void QmUIWindowGuildBuildPopup::OnButton_BuildGuild() {
  // The name is copied into the member here, and ConfirmBuildGuild sends that copy, so the guild
  // gets the name shown in the confirmation even if the field has changed since.
  m_guildName = m_inputName ? m_inputName->value() : std::string();
  // Tested before the characters so that an empty name or one with a space gets its own message,
  // not the general one about letters.
  if (m_guildName.empty() || m_guildName.find(' ') != std::string::npos) {
    Remember(QmString::MsgBox(Ref_MessageBox::Input_GuildName_Failed_Blank));
    return;
  }
  // The minimum is tested again here, while kNameMax is applied in OnChange_Input through the
  // button's state.
  if (IsCheckAllowChar(m_guildName) && rt::Utf16Length(m_guildName) >= kNameMin) {
    // The answer can come when the window is already gone. The callback therefore holds a
    // reference and asks it again, and an answer without a window is dropped.
    rt::Ref<QmUIWindowGuildBuildPopup> self(this);
    Remember(QmString::MsgBox(
        Ref_MessageBox::Input_GuildName_Confirm,
        [self](QmMsgBox&, QmMsgBoxAnswer answer) {
          if (QmUIWindowGuildBuildPopup* w = self.Get()) w->ConfirmBuildGuild(answer == QmMsgBoxAnswer::OkYes);
        },
        {rt::FormatArg(m_guildName)}));
    return;
  }
  // Reached by a name without spaces that has a character the option does not allow, or that is
  // shorter than kNameMin.
  Remember(QmString::MsgBox(Ref_MessageBox::Input_GuildName_Failed_Letter));
}

void QmUIWindowGuildBuildPopup::ConfirmBuildGuild(bool accepted) {
  if (!accepted) return;
  CDProfile* profile = Profile();
  // Checked before the request so that a price the player cannot pay is answered at once and
  // nothing is queued. A missing profile takes the same way out.
  if (!profile || !profile->PaymentPrice(Price(), PriceValue, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(Price());
    return;
  }
  // The server charges the price; a refusal for the price names the currency asked.
  QmRequestGuild::Queue("QmRequest._CreateGuild", QmRequestGuild::_CreateGuild(m_guildName, Price()));
}
