/*
 * Looks up the tween player on the object at each call and forwards to it; a null object or one
 * without a player gives false or 0, except that activation falls back to plain SetActive.
 */
#include "ui_base/shared/qm_util_tween.h"

#include "runtime/engine/game_object.h"

namespace QmUtil {

void SetActiveWithTweenPlayer(rt::GameObject* go, bool active, bool instant, bool isSimulate) {
  if (!go) return;
  // The instant and isSimulate flags matter only to a player; the fallback ignores both.
  if (auto* player = go->GetComponent<QmUITweenAnimPlayer>())
    player->SetActiveWithTween(active, instant, isSimulate);
  else
    go->SetActive(active);
}

bool IsHaveTweenPlayer(const rt::GameObject* go) { return go && go->GetComponent<QmUITweenAnimPlayer>(); }

bool ApplyBeginValueTweenPlayer(rt::GameObject* go, QmUITweenAnimPlayer::eTweenSelfState state) {
  auto* player = go ? go->GetComponent<QmUITweenAnimPlayer>() : nullptr;
  return player && player->ApplyBeginValue(state);
}

float GetTweenSelfDuration(const rt::GameObject* go, QmUITweenAnimPlayer::eTweenSelfState state) {
  auto* player = go ? go->GetComponent<QmUITweenAnimPlayer>() : nullptr;
  return player ? player->GetTweenSelfDuration(state) : 0;
}

}  // namespace QmUtil
