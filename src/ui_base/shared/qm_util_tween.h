#pragma once
// The tween-player helpers of QmUtil that windows and sub-states call: they go through an
// object's tween player when it has one and act on the object directly otherwise.

#include "ui_base/shared/qm_ui_tween_anim.h"

namespace rt {
class GameObject;
}

namespace QmUtil {

void SetActiveWithTweenPlayer(rt::GameObject* go, bool active, bool instant = false, bool isSimulate = false);
bool IsHaveTweenPlayer(const rt::GameObject* go);
bool ApplyBeginValueTweenPlayer(rt::GameObject* go, QmUITweenAnimPlayer::eTweenSelfState state);
float GetTweenSelfDuration(const rt::GameObject* go, QmUITweenAnimPlayer::eTweenSelfState state);

}  // namespace QmUtil
