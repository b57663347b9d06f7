/*
 * Passes each profile record on to the context that keeps it, creating that context if needed. A
 * null record is passed on too, and the voyage takes it as nothing held.
 */
#include "context/expedition/qm_expedition_records.h"

#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"

void QmExpeditionRecords::SetHabExpedition(std::shared_ptr<UserHabExpedition> record) {
  CDAirBalloon::Get()->SetHabExpedition(std::move(record));
}
void QmExpeditionRecords::SetHabSeasonRecord(std::shared_ptr<UserHabSeasonRecord> record) {
  CDAirBalloon::Get()->SetHabSeasonRecord(std::move(record));
}
void QmExpeditionRecords::SetVoyExpedition(std::shared_ptr<UserVoyExpedition> record) {
  CDVoyage::Get()->SetVoyExpedition(std::move(record));
}
void QmExpeditionRecords::SetVoySeasonRecord(std::shared_ptr<UserVoySeasonRecord> record) {
  CDVoyage::Get()->SetVoySeasonRecord(std::move(record));
}
