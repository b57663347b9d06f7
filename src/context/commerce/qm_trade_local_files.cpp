/*
 * Passes the trade windows' small files to a replaceable store and holds the two keyword records
 * in memory. A record is loaded on first use and stays in its slot until a reset; adding a word
 * changes the slot and then writes the whole record to its file.
 */
#include "context/commerce/qm_trade_local_files.h"

#include <algorithm>
#include <memory>

#include "platform/ov_json.h"
#include "assets/qm_reset_stage.h"

rt::Seam<IQmTradeLocalFiles>& TradeLocalFilesSeam() {
  static rt::Seam<IQmTradeLocalFiles> seam(
      "TradeLocalFilesSeam", "",
      [] { return std::shared_ptr<IQmTradeLocalFiles>(std::make_shared<QmNoTradeLocalFiles>()); });
  return seam;
}
RT_SEAM_AT_START(TradeLocalFilesSeam);

std::optional<std::string> QmTradeLocalFiles::LoadText(const std::string& fileName) {
  return TradeLocalFilesSeam().Get().Load(fileName);
}

bool QmTradeLocalFiles::SaveText(const std::string& fileName, const std::string& json) {
  return TradeLocalFilesSeam().Get().Save(fileName, json);
}

void QmTradeLocalFiles::DebugLog(const std::string& line) { TradeLocalFilesSeam().Get().WriteDebugLog(line); }

void QmTradeLocalFiles::ReportUnreadable(const std::string& fileName, const std::string& why) {
  TradeLocalFilesSeam().Get().Unreadable(fileName, why);
}

// Drops only the records in memory. The files stay, and the next use reads them again.
void QmTradeLocalFiles::Reset() { KeywordLocalInfo::ResetLocal(); }
RT_GLOBAL_RESET(kQmResetStageContext, "QmTradeLocalFiles::Reset", &QmTradeLocalFiles::Reset)

KeywordLocalInfo KeywordLocalInfo::FromJson(const std::string& json) {
  KeywordLocalInfo record;
  record.ReadJson(json);
  return record;
}

namespace {

// A null slot means not loaded yet, which differs from a loaded record without words.
std::unique_ptr<KeywordLocalInfo>& MarketSlot() {
  static std::unique_ptr<KeywordLocalInfo> slot;
  return slot;
}
std::unique_ptr<KeywordLocalInfo>& RequestSlot() {
  static std::unique_ptr<KeywordLocalInfo> slot;
  return slot;
}

// A missing or unreadable file fills the slot too, so the file is not tried again before
// ResetLocal. The returned reference is valid until that reset.
KeywordLocalInfo& LoadInto(std::unique_ptr<KeywordLocalInfo>& slot, const char* fileName) {
  if (!slot) {
    std::optional<std::string> json = QmTradeLocalFiles::LoadText(fileName);
    // Text that is not a JSON object is reported and then handled like a missing file, so the
    // record starts empty.
    if (json && !OVJson::JsonToDictionary(*json)) {
      QmTradeLocalFiles::ReportUnreadable(fileName, "the keyword record is not a JSON object");
      json.reset();
    }
    slot = std::make_unique<KeywordLocalInfo>(json ? KeywordLocalInfo::FromJson(*json) : KeywordLocalInfo());
  }
  return *slot;
}

}  // namespace

KeywordLocalInfo& KeywordLocalInfo::Market() { return LoadInto(MarketSlot(), QmTradeLocalFiles::FILE_MARKETKEYWORDINFO); }
KeywordLocalInfo& KeywordLocalInfo::Request() {
  return LoadInto(RequestSlot(), QmTradeLocalFiles::FILE_REQUESTKEYWORDINFO);
}
// Market() loads the record if need be, so a save before any other use writes back what the file
// held.
bool KeywordLocalInfo::SaveMarket() { return QmTradeLocalFiles::SaveText(QmTradeLocalFiles::FILE_MARKETKEYWORDINFO, Market().ToJson()); }
bool KeywordLocalInfo::SaveRequest() {
  return QmTradeLocalFiles::SaveText(QmTradeLocalFiles::FILE_REQUESTKEYWORDINFO, Request().ToJson());
}

// Looks at the slot itself, since calling Market() would load the record.
bool KeywordLocalInfo::IsMarketLoaded() { return MarketSlot() != nullptr; }
bool KeywordLocalInfo::IsRequestLoaded() { return RequestSlot() != nullptr; }

bool KeywordLocalInfo::AddMarketKeyword(const std::string& keyword) {
  // The empty test comes first, so an empty word does not even load the record.
  if (keyword.empty() || !Market().AddKeyword(keyword)) return false;
  // The result of the save is not passed on: true tells that the word is in the list in memory.
  SaveMarket();
  return true;
}

bool KeywordLocalInfo::AddRequestKeyword(const std::string& keyword) {
  if (keyword.empty() || !Request().AddKeyword(keyword)) return false;
  SaveRequest();
  return true;
}

void KeywordLocalInfo::ResetLocal() {
  MarketSlot().reset();
  RequestSlot().reset();
}
