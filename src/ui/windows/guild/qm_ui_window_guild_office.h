#pragma once
// The guild office (window type Guild_Office_Main, UI mode Guild_Donation_Office): the guild's
// level, texts and mark, the player's standing with the position's two buffs, and two panels in
// one place: the donation panel (default) and, for the master, the management panel (join
// requests, the mastership handed over, kick-outs and disbanding). Leaving the guild and buying
// back the contribution start here; the master edits the introduction in Guild_Message.
// Buttons that do not fit the player's member type or state do nothing; the server decides.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/component.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

class QmMsgBox;
struct GuildMember;
class QmUILayoutScrollView;
class QmUIUrlImageLoader;
class QmUIWindowDonationItem;
class QmUIWindowGuildLevelPopup;
class QmUIWindowPopupGuildmessage;
namespace rt::ui {
class UIInput;
class UILabel;
class UISprite;
}  // namespace rt::ui
namespace rt {
class BoxCollider;
}

// The master's panel inside the office (a component, not a window): three tabs over one row list.
class QmUIWindowGuildMangerPopup : public rt::Component {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIWindowGuildMangerPopup);
  enum class Type_TabLayout : int32_t { RequestGuild = 0, TransferGuild = 1, KickOutGuild = 2, None = 3 };
  static constexpr int32_t kBreak_Guild_Confirm = 7415;

  Type_TabLayout m_currentTabType = Type_TabLayout::RequestGuild;
  rt::Ref<QmUILayoutScrollView> RequestGuildListScrollView, TransferGuildMasterListScrollView, KickoutGuildListScrollView;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> ItemDatas;
  rt::Ref<rt::GameObject> m_None_ReqMember, m_Group_Disband_Widget;
  rt::Ref<rt::GameObject> m_RequestGroup, m_TransferGroup, m_KickoutGroup;
  rt::Ref<rt::GameObject> m_OnRequestTab, m_OffRequestTab, m_OnTransTab, m_OffTransTab, m_OnKickTab, m_OffKickTab;
  std::shared_ptr<QmMsgBox> m_msgdisbandbox;

  // The join requests shown again; with isreset the request tab becomes the current one.
  void SetRequestGuildList(bool isreset);
  void UpdateRequestMemberLayoutScroll(bool IsSaveScroll, bool IsUpdateTab);
  void UpdateTransferMemberLayoutScroll(bool IsSaveScroll, bool IsUpdateTab);
  void UpdateKickOutMemberLayoutScroll(bool IsSaveScroll, bool IsUpdateTab);
  void Refresh();
  void OnToggle_ManageRequestGuild();
  void OnToggle_TransferGuildMaster();
  void OnToggle_KickOutGuildMember();
  void OnClick_Disband();
  // Rows and layouts emptied (the panel's disable step).
  void ClearRows();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SwitchTab(Type_TabLayout tab);
  void UpdateLayoutType();
  // The office's lists, heard while the panel is up.
  std::vector<rt::ScopedConnection> listening_;
  void List(QmUILayoutScrollView* view, const std::vector<std::shared_ptr<GuildMember>>& members, bool save,
            bool fill);
};

class QmUIWindowGuildOffice : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildOffice);
  QmUIWindowGuildOffice();

  static constexpr int32_t kDropOut_Guild_Confirm = 7407;
  static constexpr int32_t kRestore_Dpoint = 7408;
  static constexpr int32_t kNotEnough_Cash = 7007;
  static constexpr int32_t kGuildMarkSlot = 6;

  rt::Ref<rt::Component> m_CharacterObjectHandler;
  rt::Ref<rt::ui::UILabel> m_UserLevel, m_UserBadge, m_GuildContribution, m_ProfileTitle, m_UserPositionName;
  rt::Ref<rt::ui::UISprite> m_UserPositionSprite;
  rt::Ref<rt::ui::UILabel> m_GuildLevel, m_GuildName, m_GuildDesc, m_GuildMasterName, m_GuildRemainExp;
  rt::Ref<QmUIUrlImageLoader> m_GuildMainUrlLoader;
  rt::Ref<rt::GameObject> m_GuildManagerButton, m_NormarGuildButton, m_DonationGuildButton;
  rt::Ref<rt::ui::UILabel> m_Guild_Buff_Value1, m_Guild_Buff_Value2, m_Guild_Buff_Desc1, m_Guild_Buff_Desc2;
  rt::Ref<QmUIWindowGuildMangerPopup> m_GuildManagement_Master;
  rt::Ref<QmUIWindowDonationItem> m_GuildDonation_Machine;
  rt::Ref<rt::BoxCollider> m_Profile_Collider;
  // The introduction's edit button: only the master edits it.
  rt::Ref<rt::GameObject> m_GuildMessageButton;
  std::shared_ptr<QmMsgBox> m_msgdisbandbox, m_msgrecovercontribox;
  // False while the donation panel is the one to show on the next switch.
  bool m_PrevWinType = false;
  // Where the office finds its introduction editor and level popup: the window manager's by
  // default; tests pass their own.
  std::function<QmUIWindowPopupGuildmessage*()> findMessagePopup;
  std::function<QmUIWindowGuildLevelPopup*()> findLevelPopup;

  // The office while it exists; none otherwise.
  static QmUIWindowGuildOffice* Get();

  void UpdateGuildOfficeUI();
  // The contribution question (box 7408, once at a time); the leave and disband replies ask it.
  void SelectRecoverContribution(int32_t masterType);
  void OnClick_GuildMaster_Manager();
  void OnClick_KickOff_Guild();
  void OnClick_CloseWindow();
  void OnClick_SelectProfile();
  void OnClick_OpenGuildMsg();
  void OnButton_PopupGuildDonation();
  void OnButton_GuildLevelBenefitsPopup();
  void OnButton_BuffDesc1ToolTip();
  void OnButton_BuffDesc2ToolTip();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void SetButtonsByMemberType();
  void PlayStand();
  void OpenRecoverBox();
  void OnMsgBoxRecoverContribution(int32_t answer);
  QmUIWindowGuildMangerPopup* Manager() const { return m_GuildManagement_Master.Get(); }
  // The contribution question is the office's while it exists, hidden or shown.
  rt::ScopedConnection recoverAsked_;
};

// The guild introduction editor (window type Guild_Message): the office opens it in its first
// mode, the introduction; closing after an edit asks first.
class QmUIWindowPopupGuildmessage : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupGuildmessage);
  QmUIWindowPopupGuildmessage();
  static constexpr int32_t kGreeting_Close_Ask = 7263;

  rt::Ref<rt::ui::UIInput> m_Input;
  rt::Ref<rt::ui::UILabel> m_MessageLengthLabel, m_Title;
  int32_t m_ReturnKeyToday = 0;     // UIInput::OnReturnKey::Default
  int32_t m_ReturnKeyGreeting = 1;  // UIInput::OnReturnKey::Submit
  int32_t m_MaxLineToday = 3, m_MaxLineGreeting = 1;
  int32_t m_type = 1;
  bool m_isToday = true;
  std::string m_param;
  std::string m_prevEditMessage;

  static QmUIWindowPopupGuildmessage* Get();

  void ShowPopupGuildMessage();
  void OnChange_EditMessage();
  void OnButton_EditMessage();
  void OnButton_Close();
  const std::shared_ptr<QmMsgBox>& CloseQuestion() const { return m_closeBox; }

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  int32_t MaxLength() const;
  std::shared_ptr<QmMsgBox> m_closeBox;
};
