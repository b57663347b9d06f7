#pragma once
// Components whose operations buttons and animation events call on scene objects: loading a
// scene with the loading screen, and showing or hiding the object itself.

#include <cstdint>
#include <string>

#include "runtime/base/enum_names.h"
#include "runtime/engine/component.h"

#define QM_LOADING_OPTION_MEMBERS(X)                                                    \
  X(LoadLevel, 1) X(MainLoadingWindow, 2) X(MinSeconds, 4) X(FadeInOut, 8) X(Tip_Priority, 16) \
      X(Tip_Random, 32)
RT_ENUM(eQmLoadingOption, int32_t, QM_LOADING_OPTION_MEMBERS);
constexpr eQmLoadingOption operator|(eQmLoadingOption a, eQmLoadingOption b) {
  return static_cast<eQmLoadingOption>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

#define QM_SCENE_TYPE_MEMBERS(X) \
  X(None, 0) X(MainPrologue, 1) X(MainLogin, 2) X(MainRoom, 3) X(MainPlatform, 4)
RT_ENUM(eQmSceneType, int32_t, QM_SCENE_TYPE_MEMBERS);

class QmSceneHandler : public rt::Cloneable<QmSceneHandler> {
 public:
  // A name that is no scene type does nothing.
  void OnLoadScene();

  std::string SceneName;
  eQmLoadingOption LoadingOption = static_cast<eQmLoadingOption>(0);
};

class QmShowHideHandler : public rt::Cloneable<QmShowHideHandler> {
 public:
  void Show();
  void Hide();
};
