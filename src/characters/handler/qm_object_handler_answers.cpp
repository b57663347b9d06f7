/*
 * Lets windows drive the character handler sitting on a game object they own, without holding the
 * handler itself. Each call looks the handler up afresh and passes the look, animation or tint on
 * to it; an object that is null or has no handler is left alone.
 */
#include "characters/handler/qm_object_handler_answers.h"

#include <string>
#include <utility>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "runtime/engine/game_object.h"

namespace {

// Windows reach the handler on the object they place.
class ObjectHandlers final : public IQmCharacterHandlers {
 public:
  void InitCustomObject(rt::GameObject* handlerObject, const ICharLook& look, const std::string& startAnim) override {
    QmObjectHandler* h = HandlerOn(handlerObject);
    if (!h) return;
    // Set ahead of the look, because InitCustomObject can spawn the body; an empty name keeps the
    // handler's current start state.
    if (!startAnim.empty()) h->StartAniState = startAnim;
    h->InitCustomObject(std::make_shared<QmCharLookDefault>(look));
  }
  void SettingStartAnimInfo(rt::GameObject* handlerObject, const std::string& animName, const std::string& attachedSkin,
                            int32_t playType, bool force, const std::string& previousAnim) override {
    if (QmObjectHandler* h = HandlerOn(handlerObject))
      h->SettingStartAnimInfo(animName, attachedSkin, playType, force, previousAnim);
  }
  void SetCustomCharWithID(rt::GameObject* handlerObject, std::shared_ptr<CDChar> look) override {
    QmObjectHandler* h = HandlerOn(handlerObject);
    if (!h || !look) return;
    // Comes before InitCustomObject, which takes a look only for the custom display types.
    if (h->DisplayType != QmObjectHandler::eDisplay::CustomCharWithID)
      h->SetDisplayType(QmObjectHandler::eDisplay::CustomCharWithID);
    // The record's own parts and colours, not the body's defaults.
    h->InitCustomObject(std::make_shared<QmCharLookOfChar>(std::move(look)));
  }

 private:
  static QmObjectHandler* HandlerOn(rt::GameObject* go) { return go ? go->GetComponent<QmObjectHandler>() : nullptr; }
};

}  // namespace

std::shared_ptr<IQmCharacterHandlers> MakeQmObjectHandlers() { return std::make_shared<ObjectHandlers>(); }

// Returns true only if the tint was handed over. The default SpawnOption is 1 | 2 = 3, and 3 & 128
// is 0, so a handler without UseColor set yields false.
bool QmTintHandlerColor(rt::GameObject* go, rt::Color color) {
  QmObjectHandler* h = go ? go->GetComponent<QmObjectHandler>() : nullptr;
  if (!h || !h->IsUseColor()) return false;
  h->SettingVisibleColor(color);
  return true;
}
