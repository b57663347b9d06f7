#include "characters/titles/qm_context_characters.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/titles/qm_character_titles.h"

namespace {

class HandlerContextCharacters final : public IQmContextCharacters {
 public:
  bool RoomCharUpdateEffectBuff(const std::vector<int32_t>& items, const std::vector<int32_t>& pets) override {
    QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
    if (!mine) return false;
    mine->Titles().UpdateEffectBuff(items, pets);
    return true;
  }
  void RebuildOwnCharacters() override {
    QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::MyChar);
    QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::CloneMyChar);
  }
};

}  // namespace

std::shared_ptr<IQmContextCharacters> MakeContextCharacters() { return std::make_shared<HandlerContextCharacters>(); }
