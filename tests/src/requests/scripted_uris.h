#pragma once
// The uris the embedded default's reply scripts answer with a reply of their own, read from the
// same files in the same order (the server answers any other uri with an empty 200).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "build_paths.h"
#include "platform/ov_json.h"
#include "runtime/base/file_io.h"

inline std::set<std::string> ScriptedUris(const std::vector<std::string>& names) {
  std::set<std::string> uris;
  for (const std::string& name : names) {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + name);
    EXPECT_TRUE(text) << name;
    if (!text) continue;
    OVDictionaryPtr script = OVJson::JsonToDictionary(*text);
    const OVValue* replies = script ? script->Find("replies") : nullptr;
    EXPECT_TRUE(replies && replies->AsDictionary()) << name;
    if (!replies || !replies->AsDictionary()) continue;
    for (const auto& entry : *replies->AsDictionary()) uris.insert(entry.first);
  }
  return uris;
}
