#pragma once
// A home edit window made from its data template (data/ui/windows/UI/<name>.template) with the
// row templates it nests (data/ui/slots/<row>.template), below parent and hidden.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"

namespace home_edit_test {

template <class T>
T* MakeWindowWithRows(rt::GameObject* parent, const std::string& name) {
  auto read = [](const std::string& file) {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/" + file + ".template");
    return text ? *text : std::string();
  };
  rt::TemplateResolver rows = [&](std::string_view path, std::string* error) {
    const std::string row(path);
    return rt::TemplateData::Compile(row, read("slots/" + row), nullptr, error);
  };
  std::string error;
  auto t = rt::TemplateData::Compile(name, read("windows/UI/" + name), rows, &error);
  EXPECT_TRUE(t) << error;
  if (!t) return nullptr;
  rt::GameObject* go = t->Instantiate(parent);
  T* window = go ? go->GetComponent<T>() : nullptr;
  EXPECT_NE(window, nullptr) << name;
  if (window) window->HideForAccess();
  return window;
}

}  // namespace home_edit_test
