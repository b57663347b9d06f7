#pragma once
// The local mode's small files of the shop marks, the NPC shop's state and the trade windows'
// keyword lists. They
// belong to the game flow's local file store, which installs the file hooks; unset, no file
// exists and nothing is saved. A missing or unreadable file gives an empty record.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QmTradeLocalFiles {
 public:
  static constexpr const char* FILE_SHOPTAGCHECKINFO = "LocalShopTagCheckInfo.json";
  static constexpr const char* FILE_MARKETKEYWORDINFO = "LocalMarketKeywordInfo.json";
  static constexpr const char* FILE_REQUESTKEYWORDINFO = "LocalRequestKeywordInfo.json";
  static constexpr const char* FILE_SHOPNPCLOCALINFO = "LocalShopNpcLocalInfo.json";

  // The record's JSON text out of its file (none when the file is missing or does not read).
  static inline std::function<std::optional<std::string>(const std::string& fileName)> Load;
  static inline std::function<bool(const std::string& fileName, const std::string& json)> Save;
  // One line of the local debug log.
  static inline std::function<void(const std::string& line)> WriteDebugLog;
  // A file whose wrapper read but whose record does not: the store keeps it aside and reports it.
  static inline std::function<void(const std::string& fileName, const std::string& why)> Unreadable;

  static std::optional<std::string> LoadText(const std::string& fileName);
  static bool SaveText(const std::string& fileName, const std::string& json);
  static void DebugLog(const std::string& line);
  static void ReportUnreadable(const std::string& fileName, const std::string& why);
  static void Reset();
};

// Recent search keywords, newest first.
class KeywordLocalInfo {
 public:
  static constexpr size_t MAX_KEYWORD_COUNT = 6;
  std::optional<std::vector<std::string>> CurrentKeywordList = std::vector<std::string>{};

  bool AddKeyword(const std::string& keyword);
  static KeywordLocalInfo FromJson(const std::string& json);
  std::string ToJson() const;

  // The market's and the request board's records, read on first use; Save writes one back.
  static KeywordLocalInfo& Market();
  static KeywordLocalInfo& Request();
  static bool SaveMarket();
  static bool SaveRequest();
  // Whether the record was read or made in this run (without reading it).
  static bool IsMarketLoaded();
  static bool IsRequestLoaded();
  // Adds the searched text (not empty) and saves the record when it changed.
  static bool AddMarketKeyword(const std::string& keyword);
  static bool AddRequestKeyword(const std::string& keyword);
  static void ResetLocal();
};
