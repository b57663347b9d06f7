/*
 * Gives each test a parent object to hang widgets on and a map of atlases behind the widget kit's
 * lookup. The FindAtlas hook set in SetUp reads the map at each call, so an atlas added later
 * through Atlas is found, and a kind that was not added gives null.
 */
#pragma once
// Real widgets for the utility setters' tests: a running engine, a slot object whose sprites
// and labels the tests read back, and the atlases the atlas kinds resolve to.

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
#include "src/context_util/util_support.h"

namespace util_test {

class WidgetTest : public UtilTest {
 protected:
  void SetUp() override {
    UtilTest::SetUp();
    QmUtilWidgetKit::Reset();
    slot_ = rt::GameObject::Create("Slot");
    QmUtilWidgetKit::FindAtlas = [this](Type_AtlasType type) -> rt::ui::UIAtlas* {
      auto it = atlases_.find(type);
      return it == atlases_.end() ? nullptr : it->second.get();
    };
  }
  void TearDown() override {
    // The slot goes first, while the map still holds the atlases its widgets may point to. The
    // hook captures this fixture, so the kit is reset before the map is emptied.
    rt::Object::DestroyImmediate(slot_);
    QmUtilWidgetKit::Reset();
    atlases_.clear();
    UtilTest::TearDown();
  }
  rt::ui::UIAtlas* Atlas(Type_AtlasType type, const std::vector<std::string>& sprites) {
    auto atlas = rt::ui::UIAtlas::Create("atlas" + std::to_string(static_cast<int>(type)));
    std::vector<rt::ui::UISpriteData> list;
    for (const std::string& name : sprites) list.push_back({name, 0, 0, 8, 8});
    atlas->SetSpriteList(std::move(list));
    // The map shares ownership, so the returned raw pointer lasts at least until TearDown or a
    // second call for the same type, which replaces the entry.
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
  std::map<Type_AtlasType, std::shared_ptr<rt::ui::UIAtlas>> atlases_;
};

}  // namespace util_test
