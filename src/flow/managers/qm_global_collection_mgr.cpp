/*
 * Finds or loads the one manager object that holds the icon collection. Get tries once, through
 * the maker if one is set and otherwise through the template, and keeps the result alive across
 * scene loads. m_instance and m_Instancing together tell "made", "tried" and "not tried yet"
 * apart.
 */
#include "flow/managers/qm_global_collection_mgr.h"

#include "foundation/util/qm_util_resources.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_atlas.h"

RT_ROOT_RECORD(QmGlobalCollectionMgr)
RT_COMPONENT(QmGlobalCollectionMgr)

namespace {
QmGlobalCollectionMgr::Maker& CollectionMaker() {
  static QmGlobalCollectionMgr::Maker maker;
  return maker;
}
}  // namespace

QmGlobalCollectionMgr* QmGlobalCollectionMgr::Get() {
  if (QmGlobalCollectionMgr* kept = m_instance.Get()) return kept;
  if (m_Instancing) return nullptr;
  // Set before the load, so a call to Get from within it returns null instead of starting a second
  // load.
  m_Instancing = true;
  QmGlobalCollectionMgr* made = nullptr;
  if (CollectionMaker()) {
    made = CollectionMaker()();
  } else if (rt::GameObject* go = QmUtil::PrefabToGameObject("Singleton/QmGlobalCollectionMgr",
                                                             eBundleNameType::Singleton_Collection)) {
    made = go->GetComponent<QmGlobalCollectionMgr>();
  }
  if (made) {
    m_instance = made;
    rt::Object::DontDestroyOnLoad(made->GetGameObject());
  }
  return m_instance.Get();
}

void QmGlobalCollectionMgr::SetMaker(Maker maker) { CollectionMaker() = std::move(maker); }

void QmGlobalCollectionMgr::Reset() {
  m_instance = nullptr;
  m_Instancing = false;
  CollectionMaker() = nullptr;
}

std::shared_ptr<rt::ui::UIAtlas> QmGlobalCollectionMgr::GetCollection(eKind kind) const {
  // A kind other than Icon has no collection and gives null.
  return kind == eKind::Icon ? IconCollectionData : nullptr;
}

void QmGlobalCollectionMgr::OnDestroy() {
  // Another copy's end leaves the kept instance alone. m_Instancing stays set, so Get answers null
  // after this until Reset.
  if (m_instance.Get() == this) m_instance = nullptr;
}
