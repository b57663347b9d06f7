/*
 * Converts the diagnostics records to JSON text and the debug-log option back from it. Both
 * writers share TextList, and FromJson reads each mask through ReadTextList, which accepts a
 * missing member but rejects a wrongly typed one.
 */
#include "flow/managers/qm_debug_log_records.h"

#include <memory>

#include "network/qm_build_version.h"
#include "platform/ov_json.h"

namespace {

OVValue TextList(const std::vector<std::string>& texts) {
  OVListPtr list = std::make_shared<OVList>();
  for (const auto& text : texts) list->push_back(OVValue(text));
  return OVValue(list);
}

// False when the member is present but is not a list of strings.
bool ReadTextList(const OVDictionaryPtr& record, const char* name, std::vector<std::string>& out) {
  const OVValue* value = record->Find(name);
  // An absent member leaves the list empty and counts as read.
  if (!value) return true;
  if (!value->AsList()) return false;
  for (const OVValue& item : *value->AsList()) {
    // Entries before the bad one stay in out; FromJson then drops the whole option, so no
    // half-read mask gets through.
    if (!item.AsString()) return false;
    out.push_back(*item.AsString());
  }
  return true;
}

}  // namespace

std::string QmDebugLogOption::ToJson() const {
  OVDictionaryPtr record = std::make_shared<OVDictionary>();
  record->Set("BaseDrawMask", TextList(BaseDrawMask));
  record->Set("ForceDrawMask", TextList(ForceDrawMask));
  // If writing fails, the text is an object with no members, which stands for two empty masks.
  return OVJson::Write(OVValue(record)).value_or("{}");
}

std::optional<QmDebugLogOption> QmDebugLogOption::FromJson(const std::string& text) {
  OVDictionaryPtr record = OVJson::JsonToDictionary(text);
  if (!record) return std::nullopt;
  QmDebugLogOption option;
  if (!ReadTextList(record, "BaseDrawMask", option.BaseDrawMask) ||
      !ReadTextList(record, "ForceDrawMask", option.ForceDrawMask))
    return std::nullopt;
  return option;
}

std::string QmWriteXmlLog::ToJson() const {
  OVDictionaryPtr record = std::make_shared<OVDictionary>();
  record->Set("m_LogList", TextList(m_LogList));
  return OVJson::Write(OVValue(record)).value_or("{}");
}

QmDebugXml::QmDebugXml() : ServerName(Quenmar::Network::QmNetworkDefine::ServerName()) {}
