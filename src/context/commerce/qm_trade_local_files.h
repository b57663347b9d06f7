#pragma once
// The local mode's small files of the shop marks, the NPC shop's state and the trade windows'
// keyword lists. They belong to the game flow's local file store, which answers
// TradeLocalFilesSeam; without it no file exists and nothing is saved. A missing or unreadable
// file gives an empty record.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "context/commerce/qm_recent_keywords.h"

class IQmTradeLocalFiles {
 public:
  virtual ~IQmTradeLocalFiles() = default;
  // The record's JSON text out of its file (none when the file is missing or does not read).
  virtual std::optional<std::string> Load(const std::string& fileName) = 0;
  virtual bool Save(const std::string& fileName, const std::string& json) = 0;
  // One line of the local debug log.
  virtual void WriteDebugLog(const std::string& line) = 0;
  // A file whose wrapper read but whose record does not: the store keeps it aside and reports it.
  virtual void Unreadable(const std::string& fileName, const std::string& why) = 0;
};

class QmNoTradeLocalFiles : public IQmTradeLocalFiles, public rt::SeamFallback {
 public:
  std::optional<std::string> Load(const std::string&) override { return std::nullopt; }
  bool Save(const std::string&, const std::string&) override { return false; }
  void WriteDebugLog(const std::string&) override {}
  void Unreadable(const std::string&, const std::string&) override {}
};

rt::Seam<IQmTradeLocalFiles>& TradeLocalFilesSeam();

class QmTradeLocalFiles {
 public:
  static constexpr const char* FILE_SHOPTAGCHECKINFO = "LocalShopTagCheckInfo.json";
  static constexpr const char* FILE_MARKETKEYWORDINFO = "LocalMarketKeywordInfo.json";
  static constexpr const char* FILE_REQUESTKEYWORDINFO = "LocalRequestKeywordInfo.json";
  static constexpr const char* FILE_SHOPNPCLOCALINFO = "LocalShopNpcLocalInfo.json";

  static std::optional<std::string> LoadText(const std::string& fileName);
  static bool SaveText(const std::string& fileName, const std::string& json);
  static void DebugLog(const std::string& line);
  static void ReportUnreadable(const std::string& fileName, const std::string& why);
  static void Reset();
};

// Recent search keywords, newest first.
class KeywordLocalInfo : public QmRecentKeywords {
 public:
  static constexpr size_t MAX_KEYWORD_COUNT = 6;
  KeywordLocalInfo() : QmRecentKeywords(MAX_KEYWORD_COUNT) {}

  static KeywordLocalInfo FromJson(const std::string& json);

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
