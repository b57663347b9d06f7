// Every template under data/ compiles with the client's registered types: unknown components,
// fields, paths, event handler names and message names are refused with the file and object path.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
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

class DataTemplatesTest : public WindowTest {
 protected:
  const std::map<std::string, fs::path> files = DataTemplates();
  std::map<std::string, std::shared_ptr<const rt::TemplateData>> compiled;
  // A template by its name, its nested templates found the same way; each compiled once.
  rt::TemplateResolver resolve = [this](std::string_view path, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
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
  // Calls `visit(copy)` with a copy of every data template whose text holds `word`, made under an
  // inactive holder (nothing of the window wakes: it is only measured) and destroyed after.
  void ForEachCopyHolding(const std::string& word, const std::function<void(rt::GameObject&)>& visit) {
    for (const auto& [name, path] : files) {
      std::optional<std::string> text = rt::ReadAllText(path.string());
      if (!text || text->find(word) == std::string::npos || !rt::TemplateData::IsDataText(*text)) continue;
      SCOPED_TRACE(name);
      std::string error;
      std::shared_ptr<const rt::TemplateData> data = resolve(name, &error);
      EXPECT_TRUE(data) << error;
      if (!data) continue;
      rt::GameObject* holder = rt::GameObject::Create("holder");
      holder->SetActive(false);
      rt::GameObject* copy = data->Instantiate(holder);
      EXPECT_TRUE(copy);
      if (copy) visit(*copy);
      rt::Object::DestroyImmediate(holder);
    }
  }
};

TEST_F(DataTemplatesTest, EveryTemplateCompilesWithItsHandlerNames) {
  ASSERT_FALSE(files.empty());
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

// Every bar that sizes its fill (one not drawn by a fill amount) keeps the end it grows from: a
// fill centred on its track shrank round its middle, so a quarter-full bar stood in the middle.
TEST_F(DataTemplatesTest, EveryBarsSizedFillKeepsTheEndItGrowsFrom) {
  int bars = 0;
  ForEachCopyHolding("UIProgressBar", [&](rt::GameObject& copy) {
    for (rt::ui::UIProgressBar* bar : copy.GetComponentsInChildren<rt::ui::UIProgressBar>(true)) {
      rt::ui::UIWidget* fill = bar->foregroundWidget.Get();
      auto* sprite = dynamic_cast<rt::ui::UIBasicSprite*>(fill);
      if (!fill || (sprite && sprite->type() == rt::ui::UIBasicSprite::Type::Filled)) continue;
      SCOPED_TRACE(bar->GetGameObject()->Name());
      ++bars;
      const auto startOf = [&] {
        const auto corners = fill->worldCorners();
        return bar->isInverted() ? corners[2].x : corners[0].x;
      };
      bar->SetValue(1);
      bar->ForceUpdate();
      const float fullStart = startOf();
      bar->SetValue(0.25f);
      bar->ForceUpdate();
      EXPECT_NEAR(startOf(), fullStart, 0.5f) << "a quarter starts where the full fill does";
    }
  });
  EXPECT_GE(bars, 10) << "the scan reached the sized bars";
}

// The window frame is drawn in nine parts: stretched whole, its rounded corners and its border
// blurred and thickened with the window's size.
TEST_F(DataTemplatesTest, EveryWindowFrameIsSliced) {
  int frames = 0;
  ForEachCopyHolding("frame_window", [&](rt::GameObject& copy) {
    for (rt::ui::UISprite* sprite : copy.GetComponentsInChildren<rt::ui::UISprite>(true)) {
      if (sprite->spriteName() != "frame_window") continue;
      ++frames;
      EXPECT_EQ(sprite->type(), rt::ui::UIBasicSprite::Type::Sliced)
          << sprite->GetGameObject()->Name() << " " << sprite->width() << "x" << sprite->height();
    }
  });
  EXPECT_GE(frames, 30) << "the scan reached the frames";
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
