// Every template under data/ compiles with the client's registered types: unknown components,
// fields, paths and event handler names are refused with the file and object path.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/engine/templates/template_data.h"
#include "window_fixture.h"

namespace window_test {
namespace {

namespace fs = std::filesystem;

// Template files by their name without folder or ending, as nested templates name them.
std::map<std::string, fs::path> DataTemplates() {
  std::map<std::string, fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(QM_SOURCE_DIR) / "data"))
    if (e.is_regular_file() && e.path().extension() == ".template") files[e.path().stem().string()] = e.path();
  return files;
}

class DataTemplatesTest : public WindowTest {};

TEST_F(DataTemplatesTest, EveryTemplateCompilesWithItsHandlerNames) {
  const std::map<std::string, fs::path> files = DataTemplates();
  ASSERT_FALSE(files.empty());
  std::map<std::string, std::shared_ptr<const rt::TemplateData>> compiled;
  rt::TemplateResolver resolve = [&](std::string_view path, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    const std::string name = fs::path(std::string(path)).stem().string();
    if (auto it = compiled.find(name); it != compiled.end()) return it->second;
    auto file = files.find(name);
    if (file == files.end()) return nullptr;
    std::optional<std::string> text = rt::ReadAllText(file->second.string());
    auto data = rt::TemplateData::Compile(fs::relative(file->second, QM_SOURCE_DIR).string(), text ? *text : "",
                                          resolve, error);
    if (data) compiled[name] = data;
    return data;
  };
  int dataTemplates = 0;
  for (const auto& [name, path] : files) {
    std::optional<std::string> text = rt::ReadAllText(path.string());
    ASSERT_TRUE(text) << path;
    if (!rt::TemplateData::IsDataText(*text)) continue;  // a builder's key, made by code
    ++dataTemplates;
    std::string error;
    EXPECT_TRUE(resolve(name, &error)) << error;
  }
  EXPECT_GT(dataTemplates, 30);
}

}  // namespace
}  // namespace window_test
