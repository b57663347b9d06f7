/*
 * Answers the player-state contexts by passing their requests to the live character handlers:
 * buffs and name plate go to the handler of the room's own avatar, looked up afresh on each call,
 * while a rebuild goes to the handlers' static code. The object keeps no state of its own.
 */
#include "characters/titles/qm_context_characters.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "characters/titles/qm_character_titles.h"
#include "runtime/engine/game_object.h"

namespace {

class HandlerContextCharacters final : public IQmContextCharacters {
 public:
  bool RoomCharUpdateEffectBuff(const std::vector<int32_t>& items, const std::vector<int32_t>& pets) override {
    QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
    // False tells the caller that no room avatar took the lists; nothing is kept here for a later
    // one.
    if (!mine) return false;
    mine->Titles().UpdateEffectBuff(items, pets);
    return true;
  }
  void RebuildOwnCharacters() override {
    QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::MyChar);
    QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::CloneMyChar);
  }
  void RoomCharShowTitle() override {
    QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
    QmObjectChar* body = mine ? mine->CharObj() : nullptr;
    // A hidden character shows no name now: showing it again reads the profile afresh.
    if (body && body->GetGameObject()->ActiveInHierarchy()) mine->Titles().ShowTitle();
  }
};

}  // namespace

std::shared_ptr<IQmContextCharacters> MakeContextCharacters() { return std::make_shared<HandlerContextCharacters>(); }
