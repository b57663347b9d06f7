#include "flow/qm_game_option_field.h"

#include "characters/titles/qm_character_titles.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field_overlay/qm_panel_home_balloon_calls.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/qm_flow_ports.h"
#include "ui/windows/qm_ui_window_game_option.h"

namespace {

class GameOptionField final : public IQmGameOptionField {
 public:
  void SetActiveTitleAll(bool shown) override { QmCharacterTitles::SetActiveTitleAll(shown); }
  // The option is already stored: the frame rate reads it.
  void ApplySpec(bool high) override {
    if (QmGlobalTimeMgr* time = QmGlobalTimeMgr::Get()) time->SetFrame();
    if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->SetAllWandering(high);
    FlowFieldSceneSeam()->SetWanderingLock(IQmFlowFieldScene::kWanderingLock_LowSpec, !high);
  }
  // The option is already stored: the balloons read it as they are set again.
  void RefreshFieldBalloons(bool) override { QmPanelSettingFieldIconBalloons(); }
};

}  // namespace

std::shared_ptr<IQmGameOptionField> MakeQmGameOptionField() { return std::make_shared<GameOptionField>(); }
