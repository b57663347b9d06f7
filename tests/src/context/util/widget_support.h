#pragma once
// Real widgets for the utility setters' tests: a running engine, a slot object whose sprites
// and labels the tests read back, and the atlases the atlas kinds resolve to.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/util/qm_util_widget_kit.h"
#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/util_support.h"

namespace util_test {

// The widget kit of these tests: atlases by kind, and whatever a test hands in for the aligner
// and the colour groups.
struct TestWidgetKit : QmNoUtilWidgetKit {
  std::map<Type_AtlasType, std::shared_ptr<rt::ui::UIAtlas>> atlases;
  std::function<void(rt::GameObject*)> reAlign;
  std::function<void(rt::GameObject*, const DBC_ColorListData*, bool)> colorGroups;
  rt::ui::UIAtlas* FindAtlas(Type_AtlasType type) const override {
    auto it = atlases.find(type);
    return it == atlases.end() ? nullptr : it->second.get();
  }
  void ReAlign(rt::GameObject* align) override {
    if (reAlign) reAlign(align);
  }
  void SetCustomColorGroups(rt::GameObject* info, const DBC_ColorListData* row, bool lens) override {
    if (colorGroups) colorGroups(info, row, lens);
  }
};

class WidgetTest : public UtilTest {
 protected:
  void SetUp() override {
    UtilTest::SetUp();
    slot_ = rt::GameObject::Create("Slot");
    UtilWidgetKitSeam().Install(kit_);
  }
  void TearDown() override {
    rt::Object::DestroyImmediate(slot_);
    UtilWidgetKitSeam().Reset();
    atlases_.clear();
    UtilTest::TearDown();
  }
  rt::ui::UIAtlas* Atlas(Type_AtlasType type, const std::vector<std::string>& sprites) {
    auto atlas = rt::ui::UIAtlas::Create("atlas" + std::to_string(static_cast<int>(type)));
    std::vector<rt::ui::UISpriteData> list;
    for (const std::string& name : sprites) list.push_back({name, 0, 0, 8, 8});
    atlas->SetSpriteList(std::move(list));
    atlases_[type] = atlas;
    return atlas.get();
  }
  template <typename T>
  T* Widget(const std::string& name, bool active = true) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetParent(slot_, false);
    go->SetActive(active);
    return go->AddComponent<T>();
  }
  static bool Shown(const rt::Component* c) { return c->GetGameObject()->ActiveSelf(); }

  testing_support::EngineHarness harness_;
  rt::GameObject* slot_ = nullptr;
  std::shared_ptr<TestWidgetKit> kit_ = std::make_shared<TestWidgetKit>();
  std::map<Type_AtlasType, std::shared_ptr<rt::ui::UIAtlas>>& atlases_ = kit_->atlases;
};

}  // namespace util_test
