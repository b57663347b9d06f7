// The local farming commands: picks, harvests, finishing early and ampoules on one field of the
// home, found by its table id. Picks and ampoules are judged object by object (the failed ones
// listed with their code); the command fails only when every object failed. A harvest is one
// whole: any failed object fails it.

#include <vector>

#include "gamedata/derived/res_level_up_info.h"
#include "gamedata/world/farm_rules.h"
#include "network/qm_network.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_level.h"
#include "offline/qm_local_handler_frame.h"
#include "offline/qm_local_home_messages.h"
#include "offline/qm_local_packet_records.h"
#include "offline/qm_local_requests.h"

using Quenmar::GameData::Ref_StepType;

namespace {

// The field of the table id with a fresh change log, or none.
std::shared_ptr<QmDBField> FarmField(QmDBUser& user, int32_t fieldId) {
  auto field = user.Home ? user.Home->GetFieldByFieldID(fieldId) : nullptr;
  if (field) field->SetModifiedInfo(std::make_shared<QmPacketFieldModifiedInfo>());
  return field;
}

// Every entry through one rule; the result is success when one entry went through (or there was
// none), else the first failure.
template <class TEntries, class TRule>
int32_t EachEntry(const TEntries& entries, std::map<int64_t, int32_t>& failed, TRule&& rule) {
  int32_t first = 0;
  bool anyPassed = entries.empty();
  for (const auto& [key, entry] : entries) {
    const int32_t result = entry ? rule(*entry) : RES_FARMING_SELECT::Unknown_FieldObject;
    if (result == 0) {
      anyPassed = true;
    } else {
      failed[key] = result;
      if (first == 0) first = result;
    }
  }
  return anyPassed ? 0 : first;
}

QmCmdResult FarmingSelect(const REQ_FARMING_SELECT& packet) {
  return QmRunLocalCommand<RES_FARMING_SELECT>([&](QmDBUser& user, RES_FARMING_SELECT& res) -> int32_t {
    res.Field_ID = packet.Field_ID;
    auto field = FarmField(user, packet.Field_ID);
    if (!field) return RES_FARMING_SELECT::Unknown_Field;
    const std::string userId = QmLocalActingUserId();
    const int32_t result = EachEntry(packet.SelectEntityDic, res.FailedEntityDic, [&](const auto& entity) {
      const int32_t picked = field->DoFarmingSelect(userId, entity, packet.ClientStartTime, packet.ClientEndTime, user);
      if (picked == 0) QmLocalCheckProgress(user, res, {{Ref_StepType::START_FARMING, entity.Select_FarmID, 1}});
      return picked;
    });
    res.FieldModifiedInfo = *field->ModifiedInfo;
    res.Profile = user.Profile;
    res.InventoryModifiedInfo = QmLocalInventoryLog(user);
    return result;
  });
}

QmCmdResult FarmingHarvest(const REQ_FARMING_HARVEST& packet) {
  return QmRunLocalCommand<RES_FARMING_HARVEST>([&](QmDBUser& user, RES_FARMING_HARVEST& res) -> int32_t {
    res.Field_ID = packet.Field_ID;
    auto field = FarmField(user, packet.Field_ID);
    if (!field) return RES_FARMING_HARVEST::Unknown_Field;
    const std::string userId = QmLocalActingUserId();
    std::vector<Quenmar::GameData::QmFarmProduct> harvested;
    for (const auto& harvest : packet.HarvestList) {
      if (!harvest) return RES_FARMING_HARVEST::Unknown_FieldObject;
      const int32_t result =
          field->DoHarvest(userId, harvest->FieldObject_UniqueKey, harvest->CollectFarm_UniqueKey, harvest->isFlip,
                           harvest->baseTileCoord_X, harvest->baseTileCoord_Y, user, &res.LevelUpInfo, &harvested);
      if (result != RES_FARMING_HARVEST::Success) return result;
    }
    // Counted once the whole harvest went through: a failed one is thrown away with its copy.
    for (const auto& product : harvested)
      QmLocalCheckProgress(user, res, {{Ref_StepType::GET_ITEM_FROM_FARMING, product.itemId, product.count}});
    res.FieldModifiedInfo = *field->ModifiedInfo;
    res.InventoryModifiedInfo = QmLocalInventoryLog(user);
    res.Profile = user.Profile;
    res.LevelInfo = user.LevelInfo;
    return RES_FARMING_HARVEST::Success;
  });
}

QmCmdResult FarmingComplete(const REQ_FARMING_COMPLETE& packet) {
  return QmRunLocalCommand<RES_FARMING_COMPLETE>([&](QmDBUser& user, RES_FARMING_COMPLETE& res) -> int32_t {
    res.Field_ID = packet.Field_ID;
    res.FieldObject_UniqueKey = packet.FieldObject_UniqueKey;
    auto field = FarmField(user, packet.Field_ID);
    if (!field) return RES_FARMING_COMPLETE::Unknown_Field;
    const int32_t result = field->DoFarmingComplete(QmLocalActingUserId(), packet.FieldObject_UniqueKey,
                                                    packet.PassPriceType, packet.PassPriceValue, user);
    res.FieldModifiedInfo = *field->ModifiedInfo;
    res.Profile = user.Profile;
    return result;
  });
}

QmCmdResult UseAmpoule(const REQ_USE_AMPOULE& packet) {
  return QmRunLocalCommand<RES_USE_AMPOULE>([&](QmDBUser& user, RES_USE_AMPOULE& res) -> int32_t {
    res.Field_ID = packet.Field_ID;
    auto field = FarmField(user, packet.Field_ID);
    if (!field) return RES_USE_AMPOULE::Unknown_Field;
    const std::string userId = QmLocalActingUserId();
    const int32_t result = EachEntry(packet.AddEntityDic, res.FailedEntityDic, [&](const auto& entity) {
      const int32_t used = field->DoUseAmpoule(userId, entity, packet.ClientStartTime, packet.ClientEndTime,
                                               packet.AmpouleItemId, user);
      if (used == 0) QmLocalCheckProgress(user, res, {{Ref_StepType::USE_ITEM, packet.AmpouleItemId, 1}});
      return used;
    });
    res.FieldModifiedInfo = *field->ModifiedInfo;
    res.InventoryModifiedInfo = QmLocalInventoryLog(user);
    res.Profile = user.Profile;
    return result;
  });
}

}  // namespace

bool QmRegisterFarmHandlers(QmNetwork& network) {
  bool all = network.Register<REQ_FARMING_SELECT>(&FarmingSelect);
  all = network.Register<REQ_FARMING_HARVEST>(&FarmingHarvest) && all;
  all = network.Register<REQ_FARMING_COMPLETE>(&FarmingComplete) && all;
  all = network.Register<REQ_USE_AMPOULE>(&UseAmpoule) && all;
  return all;
}
