#include "ui/windows/guidebook/book_keyword_local_info.h"

#include <algorithm>
#include <memory>

#include "assets/qm_reset_stage.h"
#include "context/trade/qm_trade_local_files.h"
#include "platform/ov_json.h"
#include "runtime/base/global_reset.h"

namespace {

std::unique_ptr<BookKeywordLocalInfo>& Slot() {
  static std::unique_ptr<BookKeywordLocalInfo> slot;
  return slot;
}

}  // namespace

RT_GLOBAL_RESET(kQmResetStageUi, "BookKeywordLocalInfo::Reset", &BookKeywordLocalInfo::Reset)

bool BookKeywordLocalInfo::AddKeyword(const std::string& keyword) {
  if (!CurrentKeywordList) return false;
  std::vector<std::string>& list = *CurrentKeywordList;
  list.erase(std::remove(list.begin(), list.end(), keyword), list.end());
  if (list.size() > MAX_KEYWORD_COUNT - 1) list.pop_back();
  list.insert(list.begin(), keyword);
  return true;
}

BookKeywordLocalInfo BookKeywordLocalInfo::FromJson(const std::string& json) {
  BookKeywordLocalInfo record;
  OVDictionaryPtr fields = OVJson::JsonToDictionary(json);
  const OVValue* list = fields ? fields->Find("CurrentKeywordList") : nullptr;
  OVListPtr words = list ? list->AsList() : nullptr;
  if (!words) return record;
  for (const OVValue& word : *words)
    if (const std::string* text = word.AsString()) record.CurrentKeywordList->push_back(*text);
  // A hand-edited file may hold more than the list keeps.
  if (record.CurrentKeywordList->size() > MAX_KEYWORD_COUNT) record.CurrentKeywordList->resize(MAX_KEYWORD_COUNT);
  return record;
}

std::string BookKeywordLocalInfo::ToJson() const {
  OVListPtr list = std::make_shared<OVList>();
  if (CurrentKeywordList)
    for (const std::string& word : *CurrentKeywordList) list->push_back(OVValue(word));
  OVDictionaryPtr record = std::make_shared<OVDictionary>();
  record->Set("CurrentKeywordList", OVValue(list));
  return OVJson::Write(OVValue(record)).value_or("{}");
}

BookKeywordLocalInfo& BookKeywordLocalInfo::BookKeywordLocal() {
  std::unique_ptr<BookKeywordLocalInfo>& slot = Slot();
  if (!slot) {
    std::optional<std::string> json = QmTradeLocalFiles::LoadText(FILE_BOOKKEYWORDINFO);
    if (json && !OVJson::JsonToDictionary(*json)) {
      QmTradeLocalFiles::ReportUnreadable(FILE_BOOKKEYWORDINFO, "the keyword record is not a JSON object");
      json.reset();
    }
    slot = std::make_unique<BookKeywordLocalInfo>(json ? FromJson(*json) : BookKeywordLocalInfo());
  }
  return *slot;
}

bool BookKeywordLocalInfo::SaveBookKeywordLocalInfo() {
  return QmTradeLocalFiles::SaveText(FILE_BOOKKEYWORDINFO, BookKeywordLocal().ToJson());
}

void BookKeywordLocalInfo::Reset() { Slot().reset(); }
