#include "requests/qm_request_farm_local_commands.h"

#include "network/qm_network.h"
#include "offline/qm_local_packet_records.h"
#include "offline/qm_local_requests.h"

bool QmOnLocalPath() { return QmNetwork::Kind == eQmNetworkKind::Client; }

std::shared_ptr<Req_Base> QmLocalFarmingSelect(const QmRequestFarmingSelect::REQ_FARMING_SELECT& batch,
                                               rt::DateTime endTime) {
  auto command = std::make_shared<::REQ_FARMING_SELECT>();
  command->Field_ID = batch.Field_ID;
  command->ClientStartTime = batch.ClientStartTime;
  command->ClientEndTime = endTime;
  for (const auto& entry : batch.SelectEntityDic) {
    auto entity = std::make_shared<::QmRequestFarmingSelectEntity>();
    entity->FieldObject_UniqueKey = entry.FieldObject_UniqueKey;
    entity->Select_FarmID = entry.Select_FarmID;
    entity->ClientSelectTime = entry.ClientSelectTime;
    command->SelectEntityDic[entry.FieldObject_UniqueKey] = entity;
  }
  return command;
}

std::shared_ptr<Req_Base> QmLocalUseAmpoule(const QmRequestFarmingSelect::REQ_USE_AMPOULE& batch,
                                            rt::DateTime endTime) {
  auto command = std::make_shared<::REQ_USE_AMPOULE>();
  command->Field_ID = batch.Field_ID;
  command->AmpouleItemId = batch.AmpouleItemId;
  command->ClientStartTime = batch.ClientStartTime;
  command->ClientEndTime = endTime;
  for (const auto& entry : batch.AddEntityDic) {
    auto entity = std::make_shared<::QmRequestUseAmpouleEntity>();
    entity->FieldObject_UniqueKey = entry.FieldObject_UniqueKey;
    entity->ClientSelectTime = entry.ClientSelectTime;
    command->AddEntityDic[entry.FieldObject_UniqueKey] = entity;
  }
  return command;
}

std::shared_ptr<Req_Base> QmLocalFarmingHarvest(const std::vector<QmRequestHarvest::QmHarvestEntity>& entities,
                                                int32_t fieldId) {
  auto command = std::make_shared<REQ_FARMING_HARVEST>();
  command->Field_ID = fieldId;
  for (const auto& entry : entities) {
    auto info = std::make_shared<QmPacketHarvestInfo>();
    info->FieldObject_UniqueKey = entry.FieldObject_UniqueKey;
    info->CollectFarm_UniqueKey = entry.CollectFarm_UniqueKey;
    info->isFlip = entry.isFlip;
    info->baseTileCoord_X = entry.baseTileCoord_X;
    info->baseTileCoord_Y = entry.baseTileCoord_Y;
    command->HarvestList.push_back(info);
  }
  return command;
}

std::shared_ptr<Req_Base> QmLocalFarmingComplete(int32_t fieldId, int64_t fieldObjectKey,
                                                 Quenmar::GameData::Ref_PriceType passPriceType,
                                                 int32_t passPriceValue) {
  auto command = std::make_shared<REQ_FARMING_COMPLETE>();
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
