/*
 * Turns window-manager events into changes of the field, the HUD and the context data. Subscribe
 * ties the handlers to connections that the caller holds, while the UI mode listener has an id of
 * its own and must be ended by hand. A change of performance options arrives as an old and a new
 * bit mask, and just the bits that differ cause work. Field objects shown again get their depth
 * later, in a routine that runs on the host component.
 */
#include "flow/qm_flow_ui_events.h"

#include <cstdint>

#include "characters/qm_characters.h"
#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/character/cd_dress_room.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_edit_mode_field.h"
#include "context/edit/cd_edit_mode_inventory.h"
#include "context/hud/cd_hud_display.h"
#include "context/visit/cd_friend_home.h"
#include "flow/qm_flow_ports.h"
#include "foundation/util/qm_util_state.h"
#include "runtime/engine/component.h"
#include "ui_base/kit/qm_ui_layout.h"

#include "foundation/debug/qm_settings.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

// Back in the home: the HUD counters end their batch; the visited home's field and the edit
// mode's copies are emptied (the fly-out manager comes with the field overlays).
void ClearAfterBatchInRoom() {
  CDHudDisplay::SettingEnd();
  if (std::shared_ptr<ClientData> data = ClientData::Current(); data && data->FriendData && data->FriendData->Home)
    data->FriendData->Home->ClearField();
  // Each of the three edit copies is tested by itself, so one that was not made does not keep the
  // others from being emptied.
  if (CDEditMode* edit = CDEditMode::Get()) {
    if (edit->EditField) edit->EditField->ClearAll();
    if (edit->EditInventory) edit->EditInventory->ClearAll();
    if (edit->EditCharactrEquip) edit->EditCharactrEquip->Clear();
  }
}

}  // namespace

// Compares the two masks flag by flag. An option that stays as it was is not applied again, so a
// call with equal masks changes nothing in the scene.
void QmFlowUiEvents::OnEvent_PerformanceOption(int32_t prevOption, int32_t newOption, rt::Component* host) {
  IQmFlowFieldScene& scene = FlowFieldSceneSeam().Get();
  // XOR leaves the bits that differ. With 5 before and 6 now the result is 3, so the bits of value
  // 1 and 2 changed and the bit of value 4, set in both, did not.
  auto changed = [&](eQmPerformanceOption flag) {
    const int32_t bit = static_cast<int32_t>(flag);
    return ((prevOption ^ newOption) & bit) != 0;
  };
  auto isSet = [&](eQmPerformanceOption flag) { return (newOption & static_cast<int32_t>(flag)) != 0; };
  auto allowUnRegister = [&](bool allow) { scene.SetAllowUnRegisterMaterials(allow); };
  if (changed(eQmPerformanceOption::BackgroundHide)) {
    const bool hidden = isSet(eQmPerformanceOption::BackgroundHide);
    // Unregistering of materials is barred while the tiles are switched and allowed again right
    // after. A return added between the two calls would leave it barred.
    allowUnRegister(false);
    scene.SetFieldTileActive(!hidden);
    allowUnRegister(true);
    // Depth is set when the background comes back; hidden tiles do not need it.
    if (!hidden) scene.SettingBackgroundDepth();
  }
  if (changed(eQmPerformanceOption::FieldObjectHide)) {
    const bool hidden = isSet(eQmPerformanceOption::FieldObjectHide);
    allowUnRegister(false);
    scene.SetObjectActiveAll(!hidden);
    // The characters are not switched off with the objects. They are told that the UI covers them,
    // and their own code acts on that.
    RoomCharactersSeam().Get().SetOcclusionByUI(hidden);
    scene.SetFieldBalloonActive(!hidden);
    allowUnRegister(true);
    // The depth has to wait for later steps of the frame loop, so it runs as a routine. Without a
    // host the objects are still shown, but this depth pass is left out.
    if (!hidden && host) host->StartRoutine(_SettingDepthByOcclutionUI());
  }
  if (changed(eQmPerformanceOption::ObjectMoveStop))
    scene.SetWanderingLock(IQmFlowFieldScene::kWanderingLock_UIPerformance, isSet(eQmPerformanceOption::ObjectMoveStop));
}

// Static and without captured state: it reaches the scene through the seam after the waits, so it
// does not hold a scene reference across frames.
rt::Routine QmFlowUiEvents::_SettingDepthByOcclutionUI() {
  // The objects shown again take their places in the next step; their depth after that.
  co_await rt::NextFrame{};
  // Waits for the end of the frame after the one that showed the objects, so the depth is worked
  // out from their updated places.
  rt::WaitForEndOfFrame end;
  co_await end;
  FlowFieldSceneSeam()->SettingFieldDepth();
}

// `host` is captured as a plain pointer, so it must live at least as long as the returned
// connections. `pastVersionCheck` is copied into its handler, and the caller need not keep it.
std::vector<rt::ScopedConnection> QmFlowUiEvents::Subscribe(std::function<bool()> pastVersionCheck,
                                                            rt::Component* host) {
  std::vector<rt::ScopedConnection> connections;
  connections.emplace_back(QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption.Connect(
      [pastVersionCheck](eQmUILimitOption checked) {
        // The event carries a mask that may hold several refusals at once; the guest box answers
        // the LoginDevice bit, whatever else is set.
        const auto flags = static_cast<int32_t>(checked);
        if ((flags & static_cast<int32_t>(eQmUILimitOption::LoginDevice)) == 0) return;
        // An empty function counts as not yet past the version check, so no box opens then.
        if (!pastVersionCheck || !pastVersionCheck()) return;
        // A guest may not open it: the box leads to the settings, where the account is linked.
        Quenmar::GameData::QmString::MsgBox(Quenmar::GameData::Ref_MessageBox::Guest_User_Cannot_Open,
                         [](QmMsgBox&, QmMsgBoxAnswer answer) {
                           if (answer == QmMsgBoxAnswer::OkYes)
                             QmUIMode::Begin(eQmUIMode::Setting_main, QmUIMode::useWindowTask);
                         });
      }));
  connections.emplace_back(QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption_Window.Connect(
      [](eQmUILimitOption, eQmWindowType window) {
        // The option that refused the window does not matter here, just which window it was.
        // Refusals of other windows fall through without effect.
        if (window != eQmWindowType::popup_CheatConsole || !QmUIGlobalCommon::IsInstancing()) return;
        QmUIGlobalCommon* common = QmUIGlobalCommon::Get();
        common->SetIsShowFps(!common->IsShowFps());
      }));
  connections.emplace_back(QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingAfter.Connect(
      [](const std::string&, const QmUIModeArgs& args) {
        // Batches that end in another mode leave the data alone, since the visited home or the
        // edit mode may still be using it.
        if (args.CurrentMode != eQmUIMode::Room) return;
        ClearAfterBatchInRoom();
        if (!QmUIGlobalWindowMgr::IsInstancing()) return;
        // Back in the home: the big windows' lists keep their row objects but no rows.
        static constexpr eQmWindowType kLists[] = {
            eQmWindowType::Achievement_main, eQmWindowType::Book_Main,        eQmWindowType::Book_NPC_Lock_Info,
            eQmWindowType::Dressroom_main,   eQmWindowType::Dye_Main,         eQmWindowType::Friend_home_main,
            eQmWindowType::Market_Main,      eQmWindowType::invenroty_popup_info, eQmWindowType::Request_main};
        for (eQmWindowType type : kLists) QmUIGlobalWindowMgr::Get()->ClearLayoutScrollView(type, false);
        // Runs after the lists have let go of their rows, so that rows despawned just now are
        // included.
        if (QmUILayout::IsDestroyAllDespawned) QmUILayout::DestroyAllDespawned(true);
      }));
  connections.emplace_back(QmUIGlobalWindowMgr::OnEvent_PerformanceOption.Connect(
      [host](eQmPerformanceOption prev, eQmPerformanceOption now) {
        // The typed options become plain integers here because the handler works on bits.
        OnEvent_PerformanceOption(static_cast<int32_t>(prev), static_cast<int32_t>(now), host);
      }));

  return connections;
}

// This listener is not among the connections Subscribe returns. The caller must keep the id and
// pass it to UnsubscribeUIModeInit, or the listener stays registered.
int QmFlowUiEvents::SubscribeUIModeInit() {
  return QmUIMode::AddUIModeInit([](eQmUIMode) { FlowFieldSceneSeam()->PanoramaOff(); });
}

void QmFlowUiEvents::UnsubscribeUIModeInit(int id) { QmUIMode::RemoveUIModeInit(id); }
