/*
 * Keeps the settings toggles and the local option record in step, in both directions. Init copies
 * stored values into the toggles, and the change handlers compare a toggle with the record, store
 * the new value and pass the effect on to the sound classes or to one of the seams defined here.
 * Handlers are bound by name through the message list, so the window's data can call them. Two
 * choices take effect late: the texture quality waits for the player's answer, and the gift policy
 * is stored on the click but sent when the window hides. Init and the handlers share isInitMode
 * and tempAllowType, which Init must set before the player can change anything.
 */
#include "ui/windows/qm_ui_window_game_option.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/option/cd_game_option.h"
#include "foundation/sound/qm_bgm_play.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_platform_mgr.h"
#include "network/qm_network.h"
#include "platform/ov_application.h"
#include "platform/ov_configuration.h"
#include "platform/ov_infodesk.h"
#include "requests/qm_request.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowGameOption, QmUIWindow, RT_FIELD(Toggle_Sound_FX), RT_FIELD(Toggle_Sound_BGM), RT_FIELD(Toggle_Push),
          RT_FIELD(Toggle_Push_Night), RT_FIELD(Toggle_ShowTitle), RT_FIELD(Toggle_Spec_High), RT_FIELD(Toggle_HighTexture),
          RT_FIELD(Toggle_DownloadProfileImg), RT_FIELD(Toggle_Field_Icon), RT_FIELD(Text_UserID),
          RT_FIELD(Text_CurrentVersion), RT_FIELD(Text_LatestVersion), RT_FIELD(Text_Tollo), RT_FIELD(Text_Google),
          RT_FIELD(Text_LogOut_Leave), RT_FIELD(SubState), RT_FIELD(Toggle_AllowGift))
QM_UI_WINDOW_REGISTER(WindowGameOption, Setting_main, QmUIWindowGameOption)

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;
using Quenmar::GameData::Ref_UIString;
using ALLOW_GIFT = CDGameOption::ALLOW_GIFT;

namespace {

class NoGameOptionPlatform final : public IQmGameOptionPlatform {
 public:
  void ShowNoticeView() override {}
  void ShowCouponPopup() override {}
  void ShowCSView() override {}
  void SetPushAlarm(bool, bool) override {}
  void SetSubscribeState(bool) override {}
};

class NoGameOptionField final : public IQmGameOptionField {
 public:
  void SetActiveTitleAll(bool) override {}
  void ApplySpec(bool) override {}
  void RefreshFieldBalloons(bool) override {}
};

class NoGameOptionProfile final : public IQmGameOptionProfile {
 public:
  void ReloadProfileImage() override {}
  void EditAllowGift(int32_t) override {}
};

// These helpers ask the seam on each call instead of keeping a reference, so a handler uses
// whatever the seam holds at that moment.
IQmGameOptionPlatform& OptionPlatform() { return GameOptionPlatformSeam().Get(); }
IQmGameOptionField& OptionField() { return GameOptionFieldSeam().Get(); }
IQmGameOptionProfile& OptionProfile() { return GameOptionProfileSeam().Get(); }

}  // namespace

rt::Seam<IQmGameOptionPlatform>& GameOptionPlatformSeam() {
  // A function-local static is built on first use, so code running during static initialization
  // can call this whatever the order of the source files.
  static rt::Seam<IQmGameOptionPlatform> seam("IQmGameOptionPlatform", "", [] {
    return std::shared_ptr<IQmGameOptionPlatform>(std::make_shared<NoGameOptionPlatform>());
  });
  return seam;
}
RT_SEAM_AT_START(GameOptionPlatformSeam);

rt::Seam<IQmGameOptionField>& GameOptionFieldSeam() {
  static rt::Seam<IQmGameOptionField> seam("IQmGameOptionField", "field world", [] {
    return std::shared_ptr<IQmGameOptionField>(std::make_shared<NoGameOptionField>());
  });
  return seam;
}
RT_SEAM_AT_START(GameOptionFieldSeam);

rt::Seam<IQmGameOptionProfile>& GameOptionProfileSeam() {
  static rt::Seam<IQmGameOptionProfile> seam("IQmGameOptionProfile", "", [] {
    return std::shared_ptr<IQmGameOptionProfile>(std::make_shared<NoGameOptionProfile>());
  });
  return seam;
}
RT_SEAM_AT_START(GameOptionProfileSeam);

rt::Seam<QmSwitchHighTexture>& SwitchHighTextureSeam() {
  // Unlike the three seams above, this one is given no factory. The function it holds can be
  // empty, and calling an empty std::function throws, so SetHighTexture tests it first.
  static rt::Seam<QmSwitchHighTexture> seam("QmSwitchHighTexture");
  return seam;
}
RT_SEAM_AT_START(SwitchHighTextureSeam);

namespace {
CDGameOption& Option() { return QmLocalOptionStore::Get().GameOption(); }
// A missing text falls back to the name of the enum value, so the player still sees a notice and
// the absent table row can be identified.
void Notice(Ref_MessageBox id) { QmString::Notice(QmString::Get(id).value_or(std::string(rt::EnumName(id)))); }
void Notice(bool on, Ref_MessageBox onText, Ref_MessageBox offText) { Notice(on ? onText : offText); }
// Reads both flags back from the record, so the caller must store the new value first; otherwise
// the old one would be copied.
void RefreshPushCopies() {
  OptionPlatform().SetPushAlarm(Option().Push_Alarm_ON(), Option().Push_Night_ON());
}
// An unassigned toggle reads as off, the same as one that is switched off.
bool Value(const rt::Ref<rt::ui::UIToggle>& t) { return t && t->value(); }

}  // namespace

// One list yields both the message names and the method bindings, so a new handler without
// parameters needs a single entry here.
#define QM_UI_GAME_OPTION_METHODS(X) X(SetSoundFX) X(SetSoundBGM) X(SetPushAlarm)                \
  X(SetNightPushAlarm) X(SetShowTitle) X(SetHighSpecMode) X(SetHighTexture)                      \
  X(SetDownloadProfileImg) X(SetFieldIcon) X(_SetPushAlarm) X(SubmitGameOption) X(OnClickNotice) \
  X(OnClickCoupon) X(OnClickCS) X(OnClickLogOut) X(OnClickSignOut)
// SetAllowGift takes an object, so it cannot be bound like the others. It joins the names only,
// and the constructor registers it by hand.
#define QM_UI_GAME_OPTION_MESSAGES(X) QM_UI_GAME_OPTION_METHODS(X) X(SetAllowGift)
RT_MESSAGE_NAMES(QmUIGameOptionMessages, QM_UI_GAME_OPTION_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GAME_OPTION_MESSAGES)

QmUIWindowGameOption::QmUIWindowGameOption() {
  RT_MESSAGE_METHODS(QmUIGameOptionMessages, QM_UI_GAME_OPTION_METHODS);
  // The policy toggles name the toggle that changed.
  RegisterMessage(std::string(QmUIGameOptionMessages::SetAllowGift), [this](const std::any&) {
    // The message carries no toggle, so the sender is taken from UIToggle::current. A toggle that
    // reports going off is ignored; only the one switched on decides the policy.
    if (rt::ui::UIToggle* t = rt::ui::UIToggle::current; t && t->value()) SetAllowGift(t->GetGameObject());
  });
}

void QmUIWindowGameOption::OnAwakeUI() {
  // The shared_ptr is built from an empty owner, so it points at the setting without owning it.
  // Dropping the context never deletes the setting, and holding the context does not keep it
  // alive.
  if (CDSetting* setting = CDSetting::Get())
    SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), setting));
  Init();
}

void QmUIWindowGameOption::OnShowAfter() {
  Init();
  SettingLabel();
}

void QmUIWindowGameOption::Init() {
  // While this is set the two push handlers return at once, so the onChange calls below cannot
  // make them show a notice or start the night routine.
  isInitMode = true;
  CDGameOption& o = Option();
  // Holds the address of the member, not the toggle itself, so a row can be recognised further
  // down by comparing addresses. The stored values are all read before the loop starts, so a
  // handler run for one row cannot alter what a later row shows.
  struct Row {
    rt::Ref<rt::ui::UIToggle>* toggle;
    bool stored;
  };
  const Row rows[] = {{&Toggle_Sound_FX, o.Sound_FX_ON()},       {&Toggle_Sound_BGM, o.Sound_BGM_ON()},
                      {&Toggle_Push, o.Push_Alarm_ON()},         {&Toggle_Push_Night, o.Push_Night_ON()},
                      {&Toggle_ShowTitle, o.Title_Show()},       {&Toggle_Spec_High, o.High_Spec_ON()},
                      {&Toggle_HighTexture, o.Set_High_Texture()}, {&Toggle_DownloadProfileImg, o.DownloadProfileImg_ON()},
                      {&Toggle_Field_Icon, o.Field_Icon_ON()}};
  for (const Row& r : rows) {
    rt::ui::UIToggle* t = r.toggle->Get();
    if (!t) continue;
    // Set without notification. Rows that are on stay silent, so opening the window does not call
    // Play on the music again. For a stored Sound_FX of false, SetSoundFX runs, finds toggle and
    // record equal, shows no notice and stops the effects.
    t->Set(r.stored, false);
    // Off runs the handlers, so switched-off sound stops at once.
    if (!r.stored) {
      // Handlers may look at UIToggle::current, so it names this toggle during the call. The
      // earlier value is put back in case Init runs inside another toggle's notification.
      rt::ui::UIToggle* previous = rt::ui::UIToggle::current;
      rt::ui::UIToggle::current = t;
      rt::ui::EventDelegate::Execute(t->onChange);
      rt::ui::UIToggle::current = previous;
    }
    // Done here for both positions, because SetPushAlarm does nothing during Init and a row that
    // is on runs no handler.
    if (r.toggle == &Toggle_Push) OptionPlatform().SetSubscribeState(r.stored);
  }
  if (CDSetting* setting = CDSetting::Get()) setting->SetUpCoupon();
  // Baseline that OnHideBefore compares against to decide whether the server must be told.
  tempAllowType = static_cast<int32_t>(o.Allow_Gift());
  // The enum value doubles as the index, so Toggle_AllowGift must be in the order of ALLOW_GIFT.
  // With three toggles, a stored 1 switches on the second; a value outside 0 to 2 selects none.
  if (tempAllowType >= 0 && tempAllowType < static_cast<int32_t>(Toggle_AllowGift.size()))
    if (rt::ui::UIToggle* t = Toggle_AllowGift[static_cast<size_t>(tempAllowType)].Get()) t->Set(true, false);
  if (SubState)
    SubState->SetState(QmNetwork::Kind == eQmNetworkKind::Client ? "Setting_Local" : "Setting_Server", true);
  isInitMode = false;
}

// Refreshes the account and version texts each time the window has been shown. Labels that are not
// assigned are skipped.
void QmUIWindowGameOption::SettingLabel() {
  auto set = [](const rt::Ref<rt::ui::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
  };
  using Quenmar::GameData::Ref_GameString;
  const std::string logout = QmString::Get(Ref_GameString::Btn_Tollo_Logout).value_or("Log out");
  // Only the Orvik kind goes on to the platform calls below; the other kinds get fixed texts and
  // an empty user id.
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
    set(Text_UserID, "");
    set(Text_Tollo, logout);
    set(Text_LogOut_Leave, logout);
    set(Text_CurrentVersion, "Local Build");
    set(Text_LatestVersion, "Local Build");
    return;
  }
  set(Text_UserID, std::to_string(QmPlatformMgr::TolloUserId()));
  set(Text_Tollo, QmPlatformMgr::IsIdpTollo2() ? logout : QmString::Get(Ref_GameString::Btn_Tollo_Login).value_or("Log in"));
  // The configuration can be null, which is shown as text, while a configuration without a version
  // gives an empty label.
  auto config = OVApplication::configuration();
  set(Text_CurrentVersion, config ? config->appVersion().value_or("") : std::string("configuration is null"));
  auto desk = OVInfodesk::currentInfodesk();
  set(Text_LatestVersion, desk ? desk->appLatestVersion().value_or("") : std::string());
  set(Text_LogOut_Leave, QmPlatformMgr::IsIdpTollo2() ? QmString::Get(Ref_UIString::Btn_Account_Revoke).value_or("") : logout);
}

// There is no early return when nothing changed, because Init relies on this handler to stop the
// effects for a stored off.
void QmUIWindowGameOption::SetSoundFX() {
  const bool on = Value(Toggle_Sound_FX);
  // Must come before the store: after it the two values would be equal and the notice would never
  // appear.
  if (on != Option().Sound_FX_ON()) Notice(on, Ref_MessageBox::Option_Sound_On, Ref_MessageBox::Option_Sound_Off);
  Option().SetSound_FX_ON(on);
  if (on) return;
  if (QmSoundMgr* sounds = QmSoundMgr::Get()) sounds->StopFXSounds();
}

// Follows the pattern of SetSoundFX, with the difference that switching on also acts, by starting
// the music again.
void QmUIWindowGameOption::SetSoundBGM() {
  const bool on = Value(Toggle_Sound_BGM);
  if (on != Option().Sound_BGM_ON()) Notice(on, Ref_MessageBox::Option_BGM_On, Ref_MessageBox::Option_BGM_Off);
  Option().SetSound_BGM_ON(on);
  QmBGMPlay* music = QmBGMPlay::Get();
  if (!music) return;
  if (on) {
    music->Play();
  } else {
    music->StopBGM();
  }
}

// Besides the Init guard, an unchanged value ends the handler, so notice, copies and subscription
// are touched only by a real change.
void QmUIWindowGameOption::SetPushAlarm() {
  if (isInitMode) return;
  const bool on = Value(Toggle_Push);
  if (on == Option().Push_Alarm_ON()) return;
  Notice(on, Ref_MessageBox::Option_Push_On, Ref_MessageBox::Option_Push_Off);
  Option().SetPush_Alarm_ON(on);
  // Comes after the store because the copies are taken from the record.
  RefreshPushCopies();
  OptionPlatform().SetSubscribeState(on);
}

void QmUIWindowGameOption::SetNightPushAlarm() {
  if (isInitMode) return;
  const bool on = Value(Toggle_Push_Night);
  if (on == Option().Push_Night_ON()) return;
  Notice(on, Ref_MessageBox::Option_NightPush_On, Ref_MessageBox::Option_NightPush_Off);
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    // The window's show and hide actions stop its own routines, so the game flow's host is
    // preferred and closing the window does not cut the change short. The window serves when the
    // flow has no host.
    rt::Component* host = GameFlowSeam().Get().RoutineHost();
    (host ? host : this)->StartRoutine(_SetNightPushAlarm(on));
    return;
  }
  Option().SetPush_Night_ON(on);
  RefreshPushCopies();
}

// Stores the night option for the Orvik kind. The flag is passed by value, so the coroutine keeps
// its own copy and does not depend on the toggle's later position.
rt::Routine QmUIWindowGameOption::_SetNightPushAlarm(bool enablePush) {
  // The kind is tested again inside the routine. If it is no longer Orvik, the record and the
  // copies stay as they were.
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  Option().SetPush_Night_ON(enablePush);
  RefreshPushCopies();
}

// Calls the field even when the value is unchanged, so that Init can hide the titles for a stored
// off.
void QmUIWindowGameOption::SetShowTitle() {
  const bool on = Value(Toggle_ShowTitle);
  if (on != Option().Title_Show()) Notice(on, Ref_MessageBox::Option_Name_On, Ref_MessageBox::Option_Name_Off);
  Option().SetTitle_Show(on);
  OptionField().SetActiveTitleAll(on);
}

// Returns when toggle and record agree, so the call Init makes for a stored off neither applies
// the spec nor opens a box.
void QmUIWindowGameOption::SetHighSpecMode() {
  const bool on = Value(Toggle_Spec_High);
  if (on == Option().High_Spec_ON()) return;
  Option().SetHigh_Spec_ON(on);
  OptionField().ApplySpec(on);
  QmString::MsgBox(on ? Ref_MessageBox::Option_IsHighFrame_True : Ref_MessageBox::Option_IsHighFrame_False);
}

// Asks before it stores. Until the player agrees the record keeps the old quality, which is what
// lets the toggle be put back quietly.
void QmUIWindowGameOption::SetHighTexture() {
  rt::ui::UIToggle* toggle = Toggle_HighTexture.Get();
  if (!toggle) return;
  const bool on = toggle->value();
  if (on == Option().Set_High_Texture()) return;
  // The answer arrives later, so the callback holds this reference and the chosen value instead of
  // the window, and tests the reference before using it.
  rt::Ref<rt::ui::UIToggle> ref(toggle);
  auto box = QmString::MsgBox(on ? Ref_MessageBox::Option_IsHighTexture_True : Ref_MessageBox::Option_IsHighTexture_False,
                   [ref, on](QmMsgBox&, QmMsgBoxAnswer answer) {
                     if (answer == QmMsgBoxAnswer::OkYes) {
                       // Stored before the patch call and the change to ReLogin, so both run with
                       // the new quality in the record. If the player refuses instead, say off to
                       // on with off stored, Set(false, true) runs this handler again; it reads
                       // off, matches the record and opens no second box.
                       Option().SetSet_High_Texture(on);
                       if (const QmSwitchHighTexture& patch = SwitchHighTextureSeam().Get()) patch();
                       // The login scene patches in the assets of the chosen quality.
                       GameFlowSeam().Get().SetCurrentStatus(eQmGameStatus::ReLogin);
                       return;
                     }
                     // Back to the old position; the handler then finds nothing changed.
                     if (rt::ui::UIToggle* t = ref.Get()) t->Set(!on, true);
                   });
  // No question could be asked: nothing changes, so the switch goes back too.
  if (!box || box->IsRefused()) toggle->Set(!on, true);
}

void QmUIWindowGameOption::SetDownloadProfileImg() {
  const bool on = Value(Toggle_DownloadProfileImg);
  if (on == Option().DownloadProfileImg_ON()) return;
  // Stored first, so the reload that follows runs with the new setting.
  Option().SetDownloadProfileImg_ON(on);
  OptionProfile().ReloadProfileImage();
  Notice(on, Ref_MessageBox::Option_Profile_On, Ref_MessageBox::Option_Profile_Off);
}

// The unchanged test also covers Init: a stored off leaves the balloons alone.
void QmUIWindowGameOption::SetFieldIcon() {
  const bool on = Value(Toggle_Field_Icon);
  if (on == Option().Field_Icon_ON()) return;
  Option().SetField_Icon_ON(on);
  Notice(on, Ref_MessageBox::Option_Indicator_On, Ref_MessageBox::Option_Indicator_Off);
  OptionField().RefreshFieldBalloons(on);
}

// Turns the clicked object into a policy by its position in Toggle_AllowGift. This changes the
// record only; OnHideBefore sends the request.
void QmUIWindowGameOption::SetAllowGift(rt::GameObject* object) {
  if (!object) return;
  for (size_t i = 0; i < Toggle_AllowGift.size(); ++i) {
    rt::ui::UIToggle* t = Toggle_AllowGift[i].Get();
    // Objects are matched by name and the first match wins, so the policy toggles need distinct
    // names.
    if (t && t->GetGameObject()->Name() == object->Name()) {
      Option().SetAllow_Gift(static_cast<ALLOW_GIFT>(i));
      return;
    }
  }
  // Never a silent "everyone may send": an unknown toggle keeps the current policy.
  rt::Debug::LogWarning("gift policy: no policy toggle named " + object->Name() + "; kept " +
                        std::string(rt::EnumName(Option().Allow_Gift())));
}

// Passes on the stored push option, not the toggle's position, and changes nothing in the record.
void QmUIWindowGameOption::_SetPushAlarm() {
  OptionPlatform().SetSubscribeState(Option().Push_Alarm_ON());
}

// The handlers only set values on the record; this is the one place in the class that calls
// SaveOption.
void QmUIWindowGameOption::SubmitGameOption() { QmLocalOptionStore::Get().SaveOption(); }

// Sends at most one request per hiding, however often the policy was clicked. Opened at 0, changed
// to 1 and back to 0, it sends nothing.
void QmUIWindowGameOption::OnHideBefore() {
  const int32_t policy = static_cast<int32_t>(Option().Allow_Gift());
  if (policy == tempAllowType) return;
  // The baseline moves along, so a second hide without a new choice does not send the policy
  // again.
  tempAllowType = policy;
  // Deny is the one value translated, to the -1 the request uses; the others go out as their own
  // enum number.
  OptionProfile().EditAllowGift(policy == static_cast<int32_t>(ALLOW_GIFT::Deny) ? -1 : policy);
}

void QmUIWindowGameOption::OnClickNotice() { OptionPlatform().ShowNoticeView(); }
void QmUIWindowGameOption::OnClickCoupon() { OptionPlatform().ShowCouponPopup(); }
void QmUIWindowGameOption::OnClickCS() { OptionPlatform().ShowCSView(); }

void QmUIWindowGameOption::OnClickLogOut() {
  // The callback captures nothing, so it can run even if the window has gone by the time of the
  // answer.
  QmString::MsgBox(Ref_MessageBox::Option_Logout_Ask, [](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer != QmMsgBoxAnswer::OkYes) return;
    if (QmPlatformMgr* mgr = QmPlatformMgr::Get()) mgr->DoLogout(false);
  });
}

// Leaving takes two confirmations. The second box opens from the first one's callback, and any
// answer other than OkYes at either step ends it with no request.
void QmUIWindowGameOption::OnClickSignOut() {
  QmString::MsgBox(Ref_MessageBox::Option_Deactivate_Ask, [](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer != QmMsgBoxAnswer::OkYes) return;
    QmString::MsgBox(Ref_MessageBox::Option_Deactivate_Ask_Again, [](QmMsgBox&, QmMsgBoxAnswer again) {
      if (again == QmMsgBoxAnswer::OkYes) QmRequest::Do_Leave();
    });
  });
}
