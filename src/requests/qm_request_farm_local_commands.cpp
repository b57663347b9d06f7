/*
 * Each builder copies its arguments unchanged into a new command and returns it through the shared
 * base pointer. Nothing is checked or sent here: a caller such as _Farming_Complete tests
 * QmOnLocalPath first and passes null to the send otherwise.
 */
#include "requests/qm_request_farm_local_commands.h"

#include "network/qm_network.h"
#include "offline/qm_local_packet_records.h"
#include "offline/qm_local_requests.h"

bool QmOnLocalPath() { return QmNetwork::Kind == eQmNetworkKind::Client; }

std::shared_ptr<Req_Base> QmLocalFarmingComplete(int32_t fieldId, int64_t fieldObjectKey,
                                                 Quenmar::GameData::Ref_PriceType passPriceType,
                                                 int32_t passPriceValue) {
  auto command = std::make_shared<REQ_FARMING_COMPLETE>();
  // This is the field's id, not the Field_UniqueKey that the live request sends as fieldSeq.
  command->Field_ID = fieldId;
  command->FieldObject_UniqueKey = fieldObjectKey;
  command->PassPriceType = passPriceType;
  command->PassPriceValue = passPriceValue;
  return command;
}

std::shared_ptr<Req_Base> QmLocalOpenZone(int32_t fieldId, int32_t zoneId,
                                          Quenmar::GameData::Ref_PriceType payPriceType, int32_t payPriceValue) {
  auto command = std::make_shared<REQ_OPEN_ZONE>();
  command->Field_ID = fieldId;
  command->Zone_ID = zoneId;
  command->PayPriceType = payPriceType;
  command->PayPriceValue = payPriceValue;
  return command;
}
