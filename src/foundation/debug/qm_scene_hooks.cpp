/*
 * Turns calls without arguments on scene objects into a loading request to the UI presenter or a
 * change of the object's active flag.
 */
#include "foundation/debug/qm_scene_hooks.h"

#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/engine/game_object.h"

RT_FLAGS_ENUM_NAMES(eQmLoadingOption, QM_LOADING_OPTION_MEMBERS)
RT_ENUM_NAMES(eQmSceneType, QM_SCENE_TYPE_MEMBERS)

void QmSceneHandler::OnLoadScene() {
  // An unknown name and the literal "None" both end as None, so neither reaches the presenter.
  const eQmSceneType type = rt::EnumFromName<eQmSceneType>(SceneName).value_or(eQmSceneType::None);
  if (type == eQmSceneType::None) return;
  QmUiServices::Presenter().Loading(static_cast<int32_t>(type), static_cast<int32_t>(LoadingOption));
}

void QmShowHideHandler::Show() {
  if (rt::GameObject* go = GetGameObject()) go->SetActive(true);
}

void QmShowHideHandler::Hide() {
  if (rt::GameObject* go = GetGameObject()) go->SetActive(false);
}
