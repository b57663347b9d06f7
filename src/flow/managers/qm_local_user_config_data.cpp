/*
 * Wraps a record's JSON text as a string member of a small JSON object and unwraps it again,
 * leaving the inner text unparsed.
 */
#include "flow/managers/qm_local_user_config_data.h"

#include <memory>

#include "platform/ov_json.h"

std::string QmLocalUserConfigData::ToJson() const {
  OVDictionaryPtr wrapper = std::make_shared<OVDictionary>();
  wrapper->Set("userInfoDB_json", OVValue(userInfoDB_json));
  // The fallback "{}" lacks the member, so FromJson answers none for it.
  return OVJson::Write(OVValue(wrapper)).value_or("{}");
}

std::optional<QmLocalUserConfigData> QmLocalUserConfigData::FromJson(const std::string& text) {
  OVDictionaryPtr wrapper = OVJson::JsonToDictionary(text);
  const OVValue* inner = wrapper ? wrapper->Find("userInfoDB_json") : nullptr;
  if (!inner || !inner->AsString()) return std::nullopt;
  return QmLocalUserConfigData{*inner->AsString()};
}
