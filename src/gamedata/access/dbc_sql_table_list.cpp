/*
 * Loads a fixed list of start-up tables by name, either from one database image or from one file
 * per table. With the single image, RegisterAll comes first, then GetAll loads in one go or
 * _GetAll spreads the work over frames. Both run Begin and then LoadOne for each name, sharing the
 * counter behind getAllPercent and the failure list and finished flag behind Succeeded. The server
 * class reuses the names without DataVersion and keeps no state of its own; it reports through
 * return values and the log.
 */
#include "gamedata/access/dbc_sql_table_list.h"

#include "assets/qm_safe_path.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/tables/dbc_table_list.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

namespace Quenmar::GameData {
namespace {

// The order here is the load order, and each name must match the one its table is declared under,
// or LoadOne records it as failed.
constexpr const char* kTables[] = {
    "AccPartType", "AchieveInfoTable", "AnimationLists", "AnimChangeList",
    "AvatarInventoryExpandData", "BalloonIconType", "BookCollection", "BookData", "BoxData",
    "BuffData",
    "BuffDesc", "CashGoodsInfo", "CashPromotion", "CharBodyColorSet", "CharChangeData",
    "CharData", "CharEyeColorSet", "CharHairColorSet", "CharPartData", "CmdResult",
    "ColorListData", "CraftingAnimData", "CraftingData", "CraftType", "DailyMissionBoard",
    "DailyMissionInfoTable", "DailyMissionRewardTable", "DailyReward", "DdayReward", "DecoBonus",
    "DecoPenalty", "DefaultTodayMessage", "DressroomExpandData", "EmotionChatData",
    "EventFarmData", "ExchangeItemData", "FarmData", "FarmSlotData", "FieldCollectData",
    "FieldList",
    "FieldPreset", "FieldSpawnTileCoord", "FishData", "FishingData", "FlatColorData",
    "FriendScript", "GameFeed", "GameString", "GatherUIType", "GFTable",
    "GoogleAchieveTable", "GroupItemData", "GuildLevelTable", "GuildMemberType", "GuildReward",
    "HabRewardDesc", "HabSeasonInfo", "HabSeasonReward", "IconTagType", "IdeaScript",
    "InvenPreset", "InventoryExpandData", "InviteReward", "ItemData", "ItemType",
    "LBCapsuleType", "LBGoods", "LeaderPosition", "LevelTable", "LimitShareGroup",
    "LoadingData", "LuckyBoxGroup", "LuckyBoxInfo", "MailBox", "MarketExpandData",
    "MemberPosition", "MessageBox", "MinigameData", "MinigameLevelTable", "MinigameResultGrade",
    "MonthlyReward", "NgWord", "NPCAIData", "NPCAIDataGroup", "NpcData", "NpcInviteRewTable",
    "NpcInviteScriptTable", "NpcScriptData", "OpenData", "OpenTooltipType",
    "OpenType", "PetBuffInfo", "PetBuffPresetData", "PetData", "PetDefaultAction",
    "PetEvolutionInfo", "PetFoodType", "PetGoodFeelingTable", "PetHouseExpend", "PetLvTable",
    "PetSkinInfo", "PresentShopInfo", "PriceType", "PushData", "QuestCutSceneTable",
    "QuestInfoTable", "QuestRewardExtraTable", "QuestStepTable", "ReformItemData", "RegularData",
    "RequestData", "RewardType", "RoomList", "SeasonShopSetInfo", "SeasonShopSetItem",
    "ShopGoods", "ShopInfo", "ShopScriptData", "ShopSetInfo", "ShopSetItem",
    "SquareObjectIcon", "StepType", "StringFormat", "SummonNpcScript", "TutorialData",
    "TutorialReward", "TutorialSavePoint", "TutorialString", "UiLinkType", "UIString",
    "UserEmotion", "UserGender", "UserPreset", "UserZodiac", "ValueFormatType",
    "VoyGradeDesc", "VoySeasonInfo", "VoySeasonReward", "WorldData", "ZoneAreaInfo",
    "ZoneIconType", "ZoneList", "DataVersion",
};
// The same number stands in getAll_totalCount, which getAllPercent divides by. Change both with
// the list, or the progress ends below or above 1.0.
static_assert(std::size(kTables) == 143);

}  // namespace

std::span<const char* const> DBC_SQL_Table_List::TableNames() { return kTables; }

bool DBC_SQL_Table_List::RegisterAll(bool encryption) {
  QmImageBytes bytes;
  // Without an image asset the empty bytes are still passed on, and the result of
  // MakeDefaultDBFile decides.
  if (m_DefaultGameData) bytes = MakeImageBytes(m_DefaultGameData->Bytes());
  if (!QmSqliteDBMgr::Instance()->MakeDefaultDBFile(encryption, bytes)) {
    rt::Debug::LogError("DBC_SQL_Table_List Default DB Connection Failed!!!");
    return false;
  }
  return true;
}

// Both load paths start here, so a repeated load does not inherit old failures, and Succeeded
// stays false until the new walk ends.
void DBC_SQL_Table_List::Begin() {
  getAll_currentCount = 0;
  failed_.clear();
  finished_ = false;
}

void DBC_SQL_Table_List::LoadOne(const char* tableName) {
  const DBC_TableInfo* info = DBC_FindTable(tableName);
  // An entry without a load function is treated like an undeclared table; both checks come before
  // the call in the next branch.
  if (info == nullptr || info->loadAll == nullptr) {
    rt::Debug::LogError(std::string("DBC_SQL_Table_List: table ") + tableName +
                        " is not declared; the game data is incomplete");
    failed_.push_back(tableName);
  } else if (!info->loadAll()) {
    rt::Debug::LogError(std::string("DBC_SQL_Table_List: table ") + tableName +
                        " failed to load; the game data is incomplete");
    failed_.push_back(tableName);
  }
  // Failed tables count too, so the progress can reach 1.0 after a load that did not succeed; only
  // Succeeded tells the two apart.
  ++getAll_currentCount;
}

rt::Routine DBC_SQL_Table_List::_GetAll(int Count) {
  // A Count of zero would make the remainder below a division by zero; zero and negative values
  // mean one table per frame.
  if (Count <= 0) Count = 1;
  Begin();
  for (const char* table : kTables) {
    LoadOne(table);
    // With a Count of 30 the routine waits after tables 30, 60, 90 and 120, and the last 23 run
    // through to the end. The second test avoids an idle frame after the last table, as with a
    // Count of 13, which divides 143.
    if (getAll_currentCount % Count == 0 && getAll_currentCount < getAll_totalCount) {
      rt::NextFrame next;
      co_await next;
    }
  }
  finished_ = true;
}

bool DBC_SQL_Table_List::GetAll() {
  Begin();
  for (const char* table : kTables) LoadOne(table);
  finished_ = true;
  return Succeeded();
}

float DBC_SQL_Table_List::getAllPercent() const {
  // The guard avoids dividing by zero. After 60 of 143 tables the result is about 0.42.
  return getAll_totalCount == 0 ? 0.0f
                                : static_cast<float>(getAll_currentCount) /
                                      static_cast<float>(getAll_totalCount);
}

void DBC_SQL_Table_List::Clear() {
  for (const char* table : kTables) {
    const DBC_TableInfo* info = DBC_FindTable(table);
    // Undeclared tables and those without a clear function are passed over, so this also works
    // after a partly failed load.
    if (info != nullptr && info->clear != nullptr) info->clear();
  }
  // The existence check keeps clearing from calling Instance() when there is no registry.
  if (QmSqliteDBMgr::IsInstanceExist()) QmSqliteDBMgr::Instance()->Clear();
}

std::optional<std::string> DBC_SQL_Table_List::MakeDBFilePath(
    const std::shared_ptr<rt::TextAsset>& asset) {
  if (!asset || asset->Name().empty() || asset->Bytes().empty()) return std::nullopt;
  // The asset's name is data: it must name a file in the folder, never a path out of it.
  std::optional<std::string> checked =
      QmUtil::PathInFolder(rt::Application::PersistentDataPath(), asset->Name() + ".db",
                           QmUtil::eNameRule::FileName, "MakeDBFilePath");
  if (!checked) return std::nullopt;
  const std::string& path = *checked;
  // Written whole to a temporary file, then renamed over the old one.
  rt::FileError error = rt::WriteAllBytes(path, asset->Bytes().data(), asset->Bytes().size());
  // The path is handed out only after a successful write, so a caller never receives the name of a
  // file that this call failed to write.
  if (error) {
    rt::Debug::LogError(error.message);
    rt::Debug::LogError("Failed to open database at the working path:" + asset->Name());
    return std::nullopt;
  }
  return path;
}

std::vector<std::string> DBC_SERVER_SQL_Table_List::TableNames() {
  std::vector<std::string> names;
  for (const char* table : kTables) {
    // The string_view makes this a comparison of text; comparing the two char pointers directly
    // would compare addresses.
    if (std::string_view(table) != "DataVersion") names.emplace_back(table);
  }
  return names;
}

bool DBC_SERVER_SQL_Table_List::RegisterAll(const std::string& path) {
  // Below, the registration stands left of the && so that it still runs once `all` is false; the
  // other way round, the first failure would skip the remaining files. For ItemData the file is
  // path + "/GameData/ItemData.bytes".
  bool all = true;
  for (const std::string& table : TableNames()) {
    // Table names are the list's own, never data: a plain join is safe.
    all = QmSqliteDBMgr::Instance()->ResisterDBFile(table, path + "/GameData/" + table + ".bytes") &&
          all;
  }
  return all;
}

bool DBC_SERVER_SQL_Table_List::GetAll() {
  bool all = true;
  for (const std::string& table : TableNames()) {
    const DBC_TableInfo* info = DBC_FindTable(table);
    // The null checks must come before the call. A missing declaration, a missing load function
    // and a failed load all end in the same log message.
    const bool loaded = info != nullptr && info->loadAll != nullptr && info->loadAll();
    if (!loaded) {
      rt::Debug::LogError("DBC_SERVER_SQL_Table_List: table " + table + " did not load");
    }
    all = loaded && all;
  }
  return all;
}

void DBC_SERVER_SQL_Table_List::Clear() {
  for (const std::string& table : TableNames()) {
    const DBC_TableInfo* info = DBC_FindTable(table);
    if (info != nullptr && info->clear != nullptr) info->clear();
  }
}
// The hook takes a plain function, which this static Clear is; the Clear of DBC_SQL_Table_List
// needs an object.
RT_GLOBAL_RESET(kQmResetStageGameData, "DBC_SERVER_SQL_Table_List::Clear", &DBC_SERVER_SQL_Table_List::Clear)

}  // namespace Quenmar::GameData
