#pragma once
// The older commands of the farming and zone routines. Their live requests leave out what the
// older command carries (prices, field table ids, the batch's times and placements), so each
// routine builds its command from what it holds, and only on the local path.

#include <cstdint>
#include <memory>
#include <vector>

#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_harvest.h"

struct Req_Base;
namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}

// True in the local network kind: the one place the routines ask before building a command.
bool QmOnLocalPath();

// A select batch as its older command: each entry keyed by its object, the batch's start time and
// endTime as the end of the selection.
std::shared_ptr<Req_Base> QmLocalFarmingSelect(const QmRequestFarmingSelect::REQ_FARMING_SELECT& batch,
                                               rt::DateTime endTime);
std::shared_ptr<Req_Base> QmLocalUseAmpoule(const QmRequestFarmingSelect::REQ_USE_AMPOULE& batch,
                                            rt::DateTime endTime);
// A harvest batch on the field of table id fieldId, each plot with its placement.
std::shared_ptr<Req_Base> QmLocalFarmingHarvest(const std::vector<QmRequestHarvest::QmHarvestEntity>& entities,
                                                int32_t fieldId);
std::shared_ptr<Req_Base> QmLocalFarmingComplete(int32_t fieldId, int64_t fieldObjectKey,
                                                 Quenmar::GameData::Ref_PriceType passPriceType, int32_t passPriceValue);
std::shared_ptr<Req_Base> QmLocalOpenZone(int32_t fieldId, int32_t zoneId, Quenmar::GameData::Ref_PriceType payPriceType,
                                          int32_t payPriceValue);
