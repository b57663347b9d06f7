#pragma once
// Sprites by atlas kind and name: the kind picks an atlas of the manager's template, a root
// atlas gives the child that really holds the sprite, and a sprite no atlas of the kind holds
// shows "dummy_item_icon" of the icon atlas.

#include <memory>
#include <string>
#include <vector>

#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt {
class Asset;
class GameObject;
}  // namespace rt
class QmTask_ResourcesLoadAsync;
namespace rt::ui {
class UIAtlas;
class UISprite;
}  // namespace rt::ui

using Quenmar::GameData::Type_AtlasType;

class QmUIAtlasManager : public rt::Cloneable<QmUIAtlasManager> {
 public:
  RT_DESCRIBED(QmUIAtlasManager);
  enum class eQmInstanceState { Null = 0, Loading = 1, Complete = 2, Failed = 3 };
  static constexpr const char* kDummyIcon = "dummy_item_icon";

  // Loads the template "Singleton/QmUIAtlasManager" once when no manager exists; none while none
  // exists (also after a failed load, which is not tried again).
  static QmUIAtlasManager* Get();
  static bool IsInstancing();
  static eQmInstanceState InstanceState();
  // The same load as a step of a loading screen (progress amount 1000), when no manager exists
  // and no load has begun; none otherwise. A step that ends without its entry's callback (no
  // bundle to read from) leaves the state as it found it, so `Get` can still load.
  static std::shared_ptr<QmTask_ResourcesLoadAsync> MakeLoadAsyncTask();
  // The loading's completion: a copy of the template, kept when it carries a manager.
  static void OnLoadComplete(const rt::GameObject* loadedTemplate);
  static void OnLoadComplete(const std::shared_ptr<rt::Asset>& loaded);
  static void Reset();

  rt::Ref<rt::ui::UIAtlas> m_TextKorAtlas;
  rt::Ref<rt::ui::UIAtlas> m_TextEngAtlas;
  // One atlas per Type_AtlasType value, in value order.
  std::vector<rt::Ref<rt::ui::UIAtlas>> m_AtlasList;
  std::vector<rt::Ref<rt::ui::UIAtlas>> m_subIconAtlasList;
  const std::vector<rt::Ref<rt::ui::UIAtlas>>& SubIconAtlasList() const { return m_subIconAtlasList; }

  rt::ui::UIAtlas* GetAtlas(Type_AtlasType atlasType) const;
  rt::ui::UIAtlas* FindIconAtlas(Type_AtlasType atlasType, const std::string& spriteName) const;
  std::string GetSpriteName(Type_AtlasType atlasType, const std::string& spriteName,
                            const std::string& defaultspriteName) const;
  void SetSpriteInfo(rt::ui::UISprite* sprite, Type_AtlasType atlasType, const std::string& spriteName) const;
  void SetBuyPriceSpriteInfo(rt::ui::UISprite* sprite, int32_t priceType) const;
  rt::ui::UIAtlas* GetTextAtlas(rt::ui::UIAtlas* atlas) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
};

// Names a picture kept outside any atlas (the plaza's tap handling reads it for the taming cut
// scene's background).
class QmUISetNonAtlasName : public rt::Component {
 public:
  RT_DESCRIBED(QmUISetNonAtlasName);
  std::string m_nonAtlasName;
};
