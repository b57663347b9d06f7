/*
 * Keeps one manager object that maps atlas kinds to atlases and gives sprites their atlas and
 * name. The manager comes from a template, loaded on the first Get or ahead of time by the task
 * from MakeLoadAsyncTask; both end in OnLoadComplete, which stores a copy that outlives scene
 * changes. File-level state records how far this has got and blocks a second load. Icon lookups go
 * from GetAtlas through Resolve to the child atlas holding the name, with the dummy icon as the
 * last resort in SetSpriteInfo.
 */
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"

#include "foundation/task/qm_task_resources_load_async.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/tables/price_reward_type.h"
#include "runtime/base/members.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "assets/qm_reset_stage.h"

namespace {

QmUIAtlasManager* gInstance = nullptr;
// Turned off at application quit so that late calls of Get do not build a new manager; Reset turns
// it on again.
bool gAllowMake = true;
QmUIAtlasManager::eQmInstanceState gState = QmUIAtlasManager::eQmInstanceState::Null;

using rt::ui::UIAtlas;

// The atlas of the kind, followed to the child holding the sprite for root atlases and for
// references to a root atlas.
UIAtlas* Resolve(UIAtlas* atlas, const std::string& spriteName) {
  if (!atlas) return nullptr;
  if (atlas->atlasType() == UIAtlas::AtlasType::RootAtlas) return atlas->FindChildAtlasBySpriteName(spriteName);
  if (atlas->atlasType() == UIAtlas::AtlasType::Tk2DReference)
    if (UIAtlas* root = atlas->rootAtlas()) return root->FindChildAtlasBySpriteName(spriteName);
  // Reached by ordinary atlases and by references without a root. The sprite may be absent from
  // the result, so SetSpriteInfo checks with GetSprite.
  return atlas;
}

}  // namespace

namespace {
constexpr const char* kTemplatePath = "Singleton/QmUIAtlasManager";
constexpr const char* kTemplateName = "QmUIAtlasManager";
}  // namespace

QmUIAtlasManager* QmUIAtlasManager::Get() {
  // A load starts just from the Null state. During Loading this returns null instead of starting a
  // second load, and after Failed it does not try again until Reset.
  if (gInstance || !gAllowMake || gState != eQmInstanceState::Null || rt::Application::IsQuitting()) return gInstance;
  gState = eQmInstanceState::Loading;
  OnLoadComplete(QmUtil::ResourcesLoad(kTemplatePath, eBundleNameType::Singleton_UIAtlas));
  return gInstance;
}

std::shared_ptr<QmTask_ResourcesLoadAsync> QmUIAtlasManager::MakeLoadAsyncTask() {
  // Null means there is nothing to start: a manager exists, a load is running, or one has failed.
  if (gInstance || gState != eQmInstanceState::Null) return nullptr;
  gState = eQmInstanceState::Loading;
  auto step = std::make_shared<QmTask_ResourcesLoadAsync>(
      [] {
        // A load still pending when this runs returns to Null, so a later Get can start over;
        // Complete and Failed are kept.
        if (gState == eQmInstanceState::Loading && !gInstance) gState = eQmInstanceState::Null;
      },
      1000);
  step->AddLoadInfo(kTemplateName, eBundleNameType::Singleton_UIAtlas,
                    [](std::shared_ptr<rt::Asset> loaded, std::vector<std::shared_ptr<rt::Asset>>) {
                      OnLoadComplete(loaded);
                    });
  return step;
}

void QmUIAtlasManager::OnLoadComplete(const std::shared_ptr<rt::Asset>& loaded) {
  auto asset = std::dynamic_pointer_cast<rt::TemplateAsset>(loaded);
  // Anything but a template asset gives null here, which the other overload records as Failed.
  rt::GameObject* made = asset ? asset->Instantiate() : nullptr;
  OnLoadComplete(made);
  if (made) rt::Object::DestroyImmediate(made);  // the kept copy is OnLoadComplete's
}

void QmUIAtlasManager::OnLoadComplete(const rt::GameObject* loadedTemplate) {
  if (!loadedTemplate) {
    gState = eQmInstanceState::Failed;
    return;
  }
  rt::GameObject* copy = rt::GameObject::Instantiate(loadedTemplate);
  QmUIAtlasManager* mgr = copy ? copy->GetComponent<QmUIAtlasManager>() : nullptr;
  if (!mgr) {
    if (copy) rt::Object::DestroyImmediate(copy);
    gState = eQmInstanceState::Failed;
    return;
  }
  rt::Object::DontDestroyOnLoad(copy);
  gInstance = mgr;
  gState = eQmInstanceState::Complete;
}

bool QmUIAtlasManager::IsInstancing() { return gInstance != nullptr; }
QmUIAtlasManager::eQmInstanceState QmUIAtlasManager::InstanceState() { return gState; }

void QmUIAtlasManager::Reset() {
  if (gInstance) {
    rt::GameObject* go = gInstance->GetGameObject();
    // Cleared first, so code running during the destruction gets null from Get; the state is not
    // Null yet, which keeps Get from loading a new manager.
    gInstance = nullptr;
    rt::Object::DestroyImmediate(go);
  }
  gState = eQmInstanceState::Null;
  gAllowMake = true;
  UIAtlas::fallbackAtlases = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmUIAtlasManager::Reset", &QmUIAtlasManager::Reset)

void QmUIAtlasManager::Awake() {
  // The icon atlas's sub-icon atlases are searched after its own children.
  UIAtlas::fallbackAtlases = [](const UIAtlas* atlas) {
    std::vector<UIAtlas*> out;
    // gInstance is read at each call instead of capturing this, so the hook yields an empty list
    // once the manager is gone.
    if (!gInstance || atlas != gInstance->GetAtlas(Type_AtlasType::ICONATLAS)) return out;
    for (const rt::Ref<UIAtlas>& a : gInstance->m_subIconAtlasList)
      if (a) out.push_back(a.Get());
    return out;
  };
}

void QmUIAtlasManager::OnDestroy() {
  // The temporary object that OnLoadComplete destroys can carry this component as well, and its
  // end must not clear the kept instance.
  if (gInstance != this) return;
  gInstance = nullptr;
  gState = eQmInstanceState::Null;
}

void QmUIAtlasManager::OnApplicationQuit() {
  gAllowMake = false;
  if (gInstance == this) {
    gInstance = nullptr;
    gState = eQmInstanceState::Null;
  }
}

UIAtlas* QmUIAtlasManager::GetAtlas(Type_AtlasType atlasType) const {
  const int i = static_cast<int>(atlasType);
  // An out-of-range kind gives null, and so does an empty slot in the list.
  if (i < 0 || i >= static_cast<int>(m_AtlasList.size())) return nullptr;
  return m_AtlasList[i].Get();
}

UIAtlas* QmUIAtlasManager::FindIconAtlas(Type_AtlasType atlasType, const std::string& spriteName) const {
  return Resolve(GetAtlas(atlasType), spriteName);
}

std::string QmUIAtlasManager::GetSpriteName(Type_AtlasType atlasType, const std::string& spriteName,
                                            const std::string& defaultspriteName) const {
  UIAtlas* atlas = GetAtlas(atlasType);
  // Follows root atlases and, unlike Resolve, asks a reference atlas directly.
  if (atlas && atlas->atlasType() == UIAtlas::AtlasType::RootAtlas) atlas = atlas->FindChildAtlasBySpriteName(spriteName);
  return atlas && atlas->GetSprite(spriteName) ? spriteName : defaultspriteName;
}

void QmUIAtlasManager::SetSpriteInfo(rt::ui::UISprite* sprite, Type_AtlasType atlasType,
                                     const std::string& spriteName) const {
  if (!sprite) return;
  UIAtlas* atlas = FindIconAtlas(atlasType, spriteName);
  if (atlas) {
    // The name goes first, so the old name is never looked up in the new atlas.
    sprite->SetSpriteName("");
    sprite->SetAtlas(atlas);
    if (atlas->GetSprite(spriteName)) {
      sprite->SetSpriteName(spriteName);
      return;
    }
  }
  // The icon atlas followed to the child that holds the dummy, so a root icon atlas shows it too.
  UIAtlas* icons = GetAtlas(Type_AtlasType::ICONATLAS);
  // Also reached when the atlas exists but lacks the sprite. If Resolve finds no atlas for the
  // dummy, the icon atlas itself is set.
  UIAtlas* dummyAtlas = Resolve(icons, kDummyIcon);
  sprite->SetSpriteName("");
  sprite->SetAtlas(dummyAtlas ? dummyAtlas : icons);
  sprite->SetSpriteName(kDummyIcon);
}

void QmUIAtlasManager::SetBuyPriceSpriteInfo(rt::ui::UISprite* sprite, int32_t priceType) const {
  if (!sprite) return;
  using Quenmar::GameData::DBC_PriceType;
  // Changes the name and leaves the atlas alone; a price type without a row leaves the sprite as
  // it was.
  if (const DBC_PriceType* row = DBC_PriceType::GetData(static_cast<Quenmar::GameData::Ref_PriceType>(priceType), false))
    sprite->SetSpriteName(row->SmallIcon());
}

UIAtlas* QmUIAtlasManager::GetTextAtlas(UIAtlas* atlas) const {
  // Either language's text atlas is exchanged for the current one, and every language but _Kor
  // gets m_TextEngAtlas. The null test keeps a null argument from matching an unset text atlas.
  if (atlas && (atlas == m_TextKorAtlas.Get() || atlas == m_TextEngAtlas.Get()))
    return Quenmar::GameData::QmLanguage::CurrentLanguage == Quenmar::GameData::QmLanguage::eDefine::_Kor
               ? m_TextKorAtlas.Get()
               : m_TextEngAtlas.Get();
  return atlas;
}

// The template names its atlases by name: {"asset": "UIAtlas", "bundle": "sp_ui"}.
RT_ROOT_RECORD(QmUIAtlasManager, RT_FIELD(m_TextKorAtlas), RT_FIELD(m_TextEngAtlas), RT_FIELD(m_AtlasList),
               RT_FIELD(m_subIconAtlasList))
RT_COMPONENT(QmUIAtlasManager)
RT_ROOT_RECORD(QmUISetNonAtlasName, RT_FIELD(m_nonAtlasName))
RT_COMPONENT(QmUISetNonAtlasName)
