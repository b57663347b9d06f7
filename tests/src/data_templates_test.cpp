// Every template under data/ compiles with the client's registered types: unknown components,
// fields, paths, event handler names and message names are refused with the file and object path.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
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

// Names planted in a window template as the data files spell them: the review window answers
// "OnClickReviewSend" under a declared name; a misspelt handler and a misspelt button message are
// refused with the file, the object path and the field.
struct PlantedName {
  const char* name;
  const char* button;  // the button's component JSON
  const char* error;   // empty: compiles
};

void PrintTo(const PlantedName& c, std::ostream* os) { *os << c.name; }

class PlantedNameTest : public WindowTest, public ::testing::WithParamInterface<PlantedName> {};

TEST_P(PlantedNameTest, UnknownNamesAreRefusedWithFileAndPath) {
  const PlantedName& c = GetParam();
  const char* file = "data/ui/windows/UI/UI_Planted.template";
  const std::string text = std::string(R"({"name": "UI_Planted", "components": [{"type": "QmUIWindowReview"}],
    "children": [{"name": "Buttons", "children": [{"name": "Btn_Send", "components": [)") +
                           c.button + "]}]}]}";
  std::string error;
  auto data = rt::TemplateData::Compile(file, text, nullptr, &error);
  if (*c.error == '\0') {
    EXPECT_TRUE(data) << error;
    return;
  }
  EXPECT_FALSE(data);
  EXPECT_NE(error.find(file), std::string::npos) << error;
  EXPECT_NE(error.find("\"Buttons/Btn_Send\""), std::string::npos) << error;
  EXPECT_NE(error.find(c.error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlantedNameTest,
    ::testing::Values(
        PlantedName{"KnownEventName",
                    R"({"type": "UIButton", "fields": {"onClick": [{"target": {"ref": ""}, "method": "OnClickReviewSend"}]}})",
                    ""},
        PlantedName{"KnownMessageName",
                    R"({"type": "UIButtonMessage", "fields": {"target": {"ref": ""}, "functionName": "OnClickReviewSend"}})",
                    ""},
        PlantedName{"UnknownEventName",
                    R"({"type": "UIButton", "fields": {"onClick": [{"target": {"ref": ""}, "method": "OnClickReviewSnd"}]}})",
                    "UIButton.onClick[0]: no component of the target answers method \"OnClickReviewSnd\""},
        PlantedName{"UnknownMessageName",
                    R"({"type": "UIButtonMessage", "fields": {"target": {"ref": ""}, "functionName": "OnClickReviewSnd"}})",
                    "UIButtonMessage.functionName: message \"OnClickReviewSnd\" is not a declared message name"}),
    [](const ::testing::TestParamInfo<PlantedName>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace window_test
