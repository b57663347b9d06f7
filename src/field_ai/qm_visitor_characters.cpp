/*
 * Builds a guest-book visitor from avatar JSON and returns a handle through which the caller
 * drives it. SpawnVisitor reads the look, creates the object with its handler, and sets title,
 * wander kind, tile and layer only once the body is known to exist. The handle refers to the
 * handler through a Ref that each call checks, so calls after Despawn have no effect.
 */
#include "field_ai/qm_visitor_characters.h"

#include <cfloat>

#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_skel_anim_wander_info.h"
#include "characters/qm_characters.h"
#include "characters/titles/qm_character_titles.h"
#include "context/character/cd_char.h"
#include "context/character/game_feed_avatar.h"
#include "context/util/qm_util_look.h"
#include "network/json/qm_net_function.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"

namespace {

constexpr int32_t kAutoSetting = 3;

// Dropping the handle does not remove the character; only Despawn does, so the owner has to call
// it.
class VisitorCharacter final : public IQmVisitorCharacter {
 public:
  VisitorCharacter(QmObjectHandler& handler, std::function<void()> onBalloonClick)
      : handler_(&handler), onBalloonClick_(std::move(onBalloonClick)) {}

  void SetActive(bool active) override {
    if (handler_) handler_->GetGameObject()->SetActive(active);
  }
  // The handler's coroutines and the body's move coroutine are stopped separately, since they run
  // on different objects.
  void StopRoutines() override {
    if (!handler_) return;
    handler_->StopAllCoroutines();
    if (QmObjectChar* body = handler_->CharObj()) body->StopMoveCoroutine();
  }
  // Tells whether a wander component took the order, not whether the visitor now walks: stopping
  // returns true as well. False means that the handler, the body or the component is absent.
  bool SetWandering(bool on) override {
    QmObjectChar* body = handler_ ? handler_->CharObj() : nullptr;
    auto* wander = body ? body->GetGameObject()->GetComponent<QmSkelAnimWanderInfo>() : nullptr;
    if (!wander) return false;
    if (on) wander->StartWandering(true);
    else wander->StopWandering();
    return true;
  }
  void PlayAnimation(const std::string& animation) override {
    if (handler_) handler_->SettingStartAnimInfo(animation, {}, kAutoSetting, true, {});
  }
  void SetBalloon(const std::string& text) override {
    // The click callback kept from the spawn goes along with every new text.
    if (handler_)
      handler_->Titles().SetDialogText(QmCharacterTitles::eDialogKind::Visitor, text, FLT_MAX, onBalloonClick_);
  }
  void Despawn() override {
    if (!handler_) return;
    handler_->DespawnObject(false);
    rt::Object::Destroy(handler_->GetGameObject());
    // Cleared by hand, so a second Despawn or any later call on this handle ends at its null
    // check.
    handler_ = rt::Ref<QmObjectHandler>();
  }

 private:
  rt::Ref<QmObjectHandler> handler_;
  std::function<void()> onBalloonClick_;
};

}  // namespace

std::shared_ptr<IQmVisitorCharacter> QmVisitorCharacters::SpawnVisitor(const QmVisitorIdentity& who,
                                                                       const std::string& avatarJson, TileCoord tile,
                                                                       std::function<void()> onBalloonClick) {
  std::optional<GameFeed_Avatar> avatar = Quenmar::Network::QmNetFunction::ToObject<GameFeed_Avatar>(avatarJson);
  // Unreadable JSON ends the spawn before any object is made, so there is nothing to clean up.
  if (!avatar) return nullptr;
  rt::GameObject* go = rt::GameObject::Create("VisitChar_" + who.nickname);
  // Kept inactive while the handler is added, so that DisplayType already says VisitChar when the
  // object is switched on.
  go->SetActive(false);
  auto* handler = go->AddComponent<QmObjectHandler>();
  handler->DisplayType = QmObjectHandler::eDisplay::VisitChar;
  go->SetActive(true);
  handler->InitCustomObject(std::make_shared<QmCharLookOfChar>(QmUtil::GetSavedAvatar(&*avatar)));
  QmObjectChar* body = handler->CharObj();
  // The body must be there as soon as InitCustomObject returns. Without it there is nothing to
  // place or to wander, so the half-made object is removed and the caller gets null.
  if (!body) {
    handler->StopAllCoroutines();
    rt::Object::Destroy(go);
    return nullptr;
  }
  QmCharacterTitles& titles = handler->Titles();
  titles.CustomChar_NickName = who.nickname;
  titles.CustomChar_ProfileUrl = who.profileUrl;
  titles.SetTitle(who.nickname, {});
  auto* wander = body->GetGameObject()->GetOrAddComponent<QmSkelAnimWanderInfo>();
  wander->MoveKind = QmSkelAnimWanderInfo::eMoveKind::GuestbookUser;
  body->SetPositionByTileCoord(tile, false);
  // A negative index means there is no layer of that name; the objects then keep the layer they
  // have.
  if (const int layer = rt::LayerMask::NameToLayer("Character"); layer >= 0) go->SetLayerRecursively(layer);
  return std::make_shared<VisitorCharacter>(*handler, std::move(onBalloonClick));
}
