/*
 * Keeps search words newest first and converts them to and from a JSON record. The class and the
 * free function take the same steps: drop an equal entry, make room at the back, insert at the
 * front.
 */
#include "context/commerce/qm_recent_keywords.h"

#include <algorithm>
#include <memory>

#include "platform/ov_json.h"

bool QmRecentKeywords::AddKeyword(const std::string& keyword) {
  if (!CurrentKeywordList) return false;
  std::vector<std::string>& list = *CurrentKeywordList;
  // Removed before the size test, so repeating a word in a full list only reorders it and pushes
  // no other word out.
  list.erase(std::remove(list.begin(), list.end(), keyword), list.end());
  if (list.size() >= maxCount_) list.pop_back();
  list.insert(list.begin(), keyword);
  return true;
}

void QmRecentKeywords::ReadJson(const std::string& json) {
  OVDictionaryPtr fields = OVJson::JsonToDictionary(json);
  const OVValue* list = fields ? fields->Find("CurrentKeywordList") : nullptr;
  OVListPtr words = list ? list->AsList() : nullptr;
  if (!words) return;
  // Appends to the list as it stands and skips entries that are not strings.
  for (const OVValue& word : *words)
    if (const std::string* text = word.AsString()) CurrentKeywordList->push_back(*text);
  if (CurrentKeywordList->size() > maxCount_) CurrentKeywordList->resize(maxCount_);
}

std::string QmRecentKeywords::ToJson() const {
  OVListPtr list = std::make_shared<OVList>();
  if (CurrentKeywordList)
    for (const std::string& word : *CurrentKeywordList) list->push_back(OVValue(word));
  OVDictionaryPtr record = std::make_shared<OVDictionary>();
  record->Set("CurrentKeywordList", OVValue(list));
  return OVJson::Write(OVValue(record)).value_or("{}");
}

void QmAddRecentKeyword(std::vector<std::string>& list, const std::string& keyword, size_t max) {
  auto found = std::find(list.begin(), list.end(), keyword);
  if (found != list.end()) list.erase(found);
  // A max of 0 means no limit, and testing it first keeps the unsigned max - 1 from wrapping
  // round.
  if (max > 0 && list.size() > max - 1) list.pop_back();
  list.insert(list.begin(), keyword);
}
