#pragma once
// The window and row templates as JSON, for the checks that walk every template.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "build_paths.h"
#include "runtime/base/file_io.h"

namespace template_scan {

using nlohmann::json;

// Calls `visit(file stem, root)` for every template below data/ui/`under` (every folder below it
// when `recursive`) and returns how many were read; one that cannot be read or parsed fails.
inline int ForEachTemplate(const std::string& under, bool recursive,
                           const std::function<void(const std::string&, const json&)>& visit) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(QM_SOURCE_DIR) / "data" / "ui" / under;
  int read = 0;
  auto one = [&](const fs::directory_entry& entry) {
    if (entry.path().extension() != ".template") return;
    const std::optional<std::string> text = rt::ReadAllText(entry.path().string());
    const json root = text ? json::parse(*text, nullptr, false) : json();
    if (!text || root.is_discarded()) {
      ADD_FAILURE() << "cannot read " << entry.path();
      return;
    }
    ++read;
    visit(entry.path().stem().string(), root);
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) one(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(folder)) one(entry);
  }
  return read;
}

// The member `key` of an object when it is an array, else an empty one (some entries are null).
inline const json& Array(const json& object, const char* key) {
  static const json kNone = json::array();
  if (!object.is_object()) return kNone;
  auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : kNone;
}

inline std::string Text(const json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A node's component of `type`, or none.
inline const json* Component(const json& node, const std::string& type) {
  for (const json& c : Array(node, "components"))
    if (Text(c, "type") == type) return &c;
  return nullptr;
}

// A component's fields (an empty object when it has none).
inline const json& Fields(const json* component) {
  static const json kNone = json::object();
  if (!component || !component->is_object()) return kNone;
  auto it = component->find("fields");
  return it != component->end() && it->is_object() ? *it : kNone;
}

// Whether the node or a node below it draws something (a sprite, a text or a picture).
inline bool Drawn(const json& node) {
  for (const char* widget : {"UISprite", "UILabel", "UITexture"})
    if (Component(node, widget)) return true;
  for (const json& child : Array(node, "children"))
    if (Drawn(child)) return true;
  return false;
}

}  // namespace template_scan
