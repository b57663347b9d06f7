/*
 * Answers for the own room character by asking QmObjectHandler for the unique room handler on each
 * call. Nothing is cached here, and a missing handler gives false, null or no action. Occlusion
 * and the avatar rebuild go through static calls, so they work without that handler.
 */
#include "characters/handler/qm_room_char_handler_answers.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "field/spots/qm_field_action_ctrl.h"

namespace {

// Hiding the field under full-screen windows reaches every handler off the UI layer.
class HandlerRoomCharacters final : public IQmRoomCharacters {
 public:
  bool SpawnMyRoomChar() override {
    QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
    if (!mine) return false;
    mine->SpawnObject();
    // The body found after the call decides the answer, so a spawn that leaves none reports false.
    return mine->CharObj() != nullptr;
  }
  void SetOcclusionByUI(bool occlusion) override { QmObjectHandler::SetOcclusionByUI(occlusion); }
};

}  // namespace

std::shared_ptr<IQmRoomCharacters> MakeQmHandlerRoomCharacters() { return std::make_shared<HandlerRoomCharacters>(); }

void QmStandOwnRoomCharacter() {
  if (QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler()) own->SettingStartAnimInfo("stand01", {}, 3, false, {});
}

std::shared_ptr<IQmSpotCharacter> QmMyRoomSpotCharacter() {
  QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
  return mine ? mine->SpotCharacter() : nullptr;
}

void QmInitMyCharObjectsAll() {
  QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::MyChar);
  QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::CloneMyChar);
}
