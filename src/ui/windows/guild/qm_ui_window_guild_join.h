#pragma once
// The guild search for a player without a guild (window type Guild_Join): the player's level,
// nickname and contribution beside the avatar, recommended or searched guilds with their join
// and cancel buttons, and the founding popup (window type Guild_Name_Edit) behind a level gate.
// The guild list lives in CDGuildJoin and the player's guild state in CDProfile; the requests'
// replies call back into these windows through the guild window port.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"

class QmMsgBox;
class QmUILayoutScrollView;
class IQmUIObjectHandler;
namespace rt::ui {
class UIButton;
class UIInput;
class UILabel;
}  // namespace rt::ui
namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}

class QmUIWindowGuildJoin : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildJoin);
  QmUIWindowGuildJoin();

  static constexpr int32_t kFoundingLevel = 20;
  static constexpr int32_t kSearchMinLength = 2;  // UTF-16 units

  rt::Ref<rt::ui::UILabel> m_userLevel, m_userName, m_contribute;
  rt::Ref<rt::ui::UIInput> m_inputGuildSearch;
  rt::Ref<rt::Component> m_objChar;  // the character layer's object handler
  rt::Ref<QmUILayoutScrollView> m_guildLayoutScrollView;
  std::shared_ptr<QmMsgBox> m_msgBox;

  // The guild button of the home menu, the plaza and the short-cut links open it here.
  void OnShowWindow();
  void UpdateMyBaseInfo();
  void UpdateLayoutScrollView();
  // One guild's row (or every row for an empty id) shows its join, cancel or full button again.
  void UpdateSlotState(const std::string& guildId);
  void SetMaxMemberGuild(const std::string& guildId);
  void OnButton_BuildGuild();
  void OnButton_SearchGuild();
  void RequestJoinGuild(const std::string& guildId);
  void CancelJoinGuild(const std::string& guildId);

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  IQmUIObjectHandler* CharHandler();
  void Remember(std::shared_ptr<QmMsgBox> box);
  rt::ScopedConnection joinAsked_;  // the plaza's sign to the guild square
};

class QmUIWindowGuildBuildPopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildBuildPopup);
  QmUIWindowGuildBuildPopup();

  static constexpr int32_t kNameMin = 2, kNameMax = 10;  // UTF-16 units

  rt::Ref<rt::ui::UIInput> m_inputName;
  rt::Ref<rt::ui::UIButton> m_btnBuild;
  // The character classes a guild name may use (eUnicodeValidOption bits).
  int32_t m_unicodeValidOption = 0;
  std::string m_guildName;
  int32_t PriceValue = 5000000;
  // Ref_PriceType: GOLD (0) unless the template sets another kind.
  int32_t PriceType = 0;
  std::shared_ptr<QmMsgBox> m_msgBox;

  void OnChange_Input();
  void OnButton_BuildGuild();
  // Every character, by code point, lies in one of the allowed classes; an empty name passes.
  bool IsCheckAllowChar(const std::string& name) const;
  void ConfirmBuildGuild(bool accepted);

 protected:
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  Quenmar::GameData::Ref_PriceType Price() const;
  void Remember(std::shared_ptr<QmMsgBox> box);
};
