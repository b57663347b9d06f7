// The parts a handler keeps beside it (movement, titles, field actions and its two link views),
// each made on first use and owned by the handler. The parts include the handler's header; the
// handler's own file leaves them out, so only this file, which nothing includes, names them all.

#include <memory>

#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_farming_link.h"
#include "characters/actions/qm_spot_link.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/titles/qm_character_titles.h"

// Here, where every part is a complete type, so the handler can hold them by unique_ptr.
QmObjectHandler::QmObjectHandler() = default;
QmObjectHandler::~QmObjectHandler() = default;

QmCharacterMovement& QmObjectHandler::Movement() {
  if (!movement_) movement_ = std::make_unique<QmCharacterMovement>(*this);
  return *movement_;
}
QmCharacterTitles& QmObjectHandler::Titles() {
  if (!titles_) titles_ = std::make_unique<QmCharacterTitles>(*this);
  return *titles_;
}
QmCharacterFieldActions& QmObjectHandler::Actions() {
  if (!actions_) actions_ = std::make_unique<QmCharacterFieldActions>(*this);
  return *actions_;
}

const std::shared_ptr<IQmSpotCharacter>& QmObjectHandler::SpotCharacter() {
  if (!spotCharacter_) spotCharacter_ = QmMakeSpotCharacter(*this);
  return spotCharacter_;
}

const std::shared_ptr<IQmFarmingActionChar>& QmObjectHandler::FarmingCharacter() {
  if (!farmingCharacter_) farmingCharacter_ = QmMakeFarmingCharacter(*this);
  return farmingCharacter_;
}

std::shared_ptr<IQmFieldOwnerHandler> QmObjectHandler::OwnerForBody() { return Movement().BodyOwner(); }
