#pragma once
// QmNetConstants: the game's built-in constants, and the small file helpers its local files
// rest on: whole-file text (UTF-8 without a byte-order mark) and bytes, and typed JSON files
// through the JSON object mapper. There is no self-describing object serialiser: local data
// travels as typed JSON only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network/json/qm_net_function.h"
#include "runtime/base/date_time.h"

class QmNetConstants {
 public:
  static constexpr float PI = 3.1415927f;
  static constexpr float ClientPacketWatingTime = 10.0f;
  static constexpr int32_t ACTIONPOINT_RECHARGE_MAX_COUNT = 5;
  static constexpr int32_t ACTIONPOINT_RECHARGE_SECONDS = 900;
  static constexpr const char* REQUEST_ACCEPT_RESULT_ANIMNAME = "happy01";
  static constexpr const char* REQUEST_ITEMCOUNT_COLOR_ENOUGH = "[6c9231FF]";
  static constexpr const char* REQUEST_ITEMCOUNT_COLOR_ENOUGH_EVENT = "[e88414FF]";
  static constexpr const char* REQUEST_ITEMCOUNT_COLOR_NOT_ENOUGH_CURRENT = "[d46a64FF]";
  static constexpr const char* REQUEST_ITEMCOUNT_COLOR_NOT_ENOUGH_REQUIRE = "[ad8b81FF]";
  static constexpr const char* SHOP_COLOR_BUY_IMPOSSIBLE = "#B2A6A5FF";
  static constexpr const char* SHOP_LEVEL_COLOR_BUY_POSSIBLE = "#6b4d3eFF";
  static constexpr const char* SHOP_DECO_COLOR_BUY_POSSIBLE_PLUS = "#E66767FF";
  static constexpr const char* SHOP_DECO_COLOR_BUY_POSSIBLE_MINUS = "#3580acFF";
  static constexpr const char* SHOP_COUNT_BG_COLOR_BUY_IMPOSSIBLE = "#ff524eFF";
  static constexpr const char* SHOP_COUNT_BG_COLOR_BUY_POSSIBLE = "#744b41FF";
  static constexpr int32_t MARKET_NORMAL = 1;
  static constexpr int32_t MARKET_TERMINATE = 2;
  static constexpr const char* MARKET_PRICE_COLOR_PRODUCT_ALREADY_SELL = "[fff002FF]";
  static constexpr int32_t Market_Search_Item_MaxCount = 20;
  static constexpr int32_t Market_SignUp_MinCount = 10;
  static constexpr int32_t Visit_Request_Limit = 50;
  static constexpr int32_t FRIEND_LATELY_VISIT_DAYS_VALUE = 7;
  static constexpr const char* FRIEND_BLOCK_RESULT_ANIMNAME = "sad01";
  static constexpr const char* FRIEND_DEFAULT_ANIMNAME = "hi01";
  static constexpr int32_t FRIEND_FOLLOWERS_RECOMMAND_RATE = 20;
  static constexpr int32_t FRIEND_RANKER_RECOMMAND_RATE = 100;
  static constexpr int32_t FRIEND_RANKER_TOP_LEVEL_VALUE = 1000;
  static constexpr int32_t SocialFriend_Request_Limit = 150;
  static constexpr int32_t FISHING_SUCCESS_ZONE_TOTAL_RANGE = 100;
  static constexpr int32_t FISHING_SUCCESS_ZONE_MERGE_GAP = 1;
  static constexpr int32_t DEFAULT_USER_LEVEL = 10;
  static constexpr int32_t BUFF_RATE_MAX = 100;
  static constexpr int32_t BUFF_FARMGETITEM_RATE_MAX = 10000;
  static constexpr int32_t DECO_EMTPY_TILE_RATE_BASE = 100;
  static constexpr int32_t DECO_PENALTY_RATE_BASE = 100;
  static constexpr int32_t DECO_BONUS_RATE_BASE = 100;
  static constexpr int32_t FARMTIME_PERCENTAGE_BASE = 100;
  static constexpr int32_t StarTree_Base = 3099;
  static constexpr int32_t StarTree_Red = 3000;
  static constexpr int32_t StarTree_Yellow = 3001;
  static constexpr int32_t StarTree_Blue = 3002;
  static constexpr int32_t StarTree_Green = 3003;
  static constexpr int32_t FRIEND_VISIT_REW_HEARTID = -99;
  static constexpr int32_t FRIEND_VISIT_REW_GOLDID = -98;
  static constexpr int32_t FRIEND_VISIT_REW_CASHID = -97;
  static constexpr int32_t DEFAULT_ITEM_MAXSTACK = 99;
  static constexpr int32_t TOLLO_ERROR_CODE_BLOCKED_ACTION = -4;
  static constexpr int32_t TOLLO_ERROR_CODE_NOT_EXIST_TOLLO_USER = -501;
  static constexpr int32_t TOLLO_ERROR_CODE_NOT_SUPPORT_OS = -504;
  static constexpr int32_t TOLLO_ERROR_CODE_NOT_ALLOW_MSG = -530;
  static constexpr int32_t TOLLO_ERROR_CODE_ALREADY_SEND_MSG_MONTHLY = -531;
  static constexpr int32_t TOLLO_ERROR_CODE_MAX_SEND_MSG_DAILY = -532;
  static constexpr int32_t INVENTORY_LACK_REMAIN_COUNT = 5;
  static constexpr int32_t Visit_DaysLater = 15;
  static constexpr int32_t ReformItem = 100000000;
  static constexpr int32_t Guild_Request_Limit_Level = 10;
  static constexpr int32_t Guild_Create_Limit_Level = 20;
  static constexpr int32_t Season_Ranking_Limit_Point = 1;
  static constexpr int32_t GuildFieldId = 200;

  // The time system's MinValue < time <= MaxValue, on the ticks whatever their kind.
  static bool CheckValidDateTime(rt::DateTime time);
  static int32_t ARGBToInt32(int32_t a, int32_t r, int32_t g, int32_t b);

  static bool ByteArrayToFile(const std::string& path, const std::vector<uint8_t>& buffer);
  // None when the file cannot be opened for reading and writing, or read.
  static std::optional<std::vector<uint8_t>> FileToByteArray(const std::string& path);
  // False (and nothing made) when the folder does not exist or the write fails.
  static bool StringToFile(const std::string& path, const std::string& text);
  // The empty text for a missing or unreadable file; the byte-order mark picks the encoding.
  static std::string FileToString(const std::string& path);

  template <class T>
  static std::optional<T> LoadJson(const std::string& path) {
    return Quenmar::Network::QmNetFunction::ToObject<T>(FileToString(path));
  }
  // None data writes nothing; a write failure leaves no trace but the debug log.
  template <class T>
  static void SaveJson(const std::string& fileName, const T* data) {
    LogSave(fileName, T::StaticTypeInfo());
    if (!data) return;
    std::string error;
    std::optional<std::string> json = Quenmar::Network::QmNetFunction::ToJson(*data, &error);
    if (!json) return LogSaveError(error);
    StringToFile(fileName, *json);
  }

 private:
  static void LogSave(const std::string& fileName, const rt::TypeInfo& type);
  static void LogSaveError(const std::string& error);
};
