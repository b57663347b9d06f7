/*
 * Keeps one scene component that registers a small text table and caches it for lookup by id. Get
 * builds the component from its template, or bare when that fails, then runs InitData, after which
 * GetStringData reads the table's own static cache. The instance pointer and the m_Instancing flag
 * are shared by the whole class; the flag stays set after the first attempt, and ResetStatics puts
 * it back.
 */
#include "gamedata/access/qm_free_bundle_data_manager.h"

#include "foundation/util/qm_util_resources.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

namespace Quenmar::GameData {

QmFreeBundleDataManager* QmFreeBundleDataManager::m_instance = nullptr;
bool QmFreeBundleDataManager::m_Instancing = false;

QmFreeBundleDataManager* QmFreeBundleDataManager::Get() {
  if (m_instance == nullptr && !m_Instancing) {
    // Set before building, so a nested Get during the build returns null instead of starting a
    // second one. A failed build is not retried either.
    m_Instancing = true;
    rt::GameObject* go = QmUtil::PrefabToGameObject(kTemplatePath);
    QmFreeBundleDataManager* store = go ? go->GetComponent<QmFreeBundleDataManager>() : nullptr;
    if (store == nullptr) {
      // The unusable object is removed before the bare replacement is made, so no stray stays in
      // the scene. The replacement has no image, which InitData logs.
      if (go != nullptr) rt::Object::DestroyImmediate(go);
      go = rt::GameObject::Create(kBuilderKey);
      store = go ? go->AddComponent<QmFreeBundleDataManager>() : nullptr;
    }
    if (store == nullptr) return nullptr;  // no engine
    // Published before InitData, so code that runs during the table load already gets this store
    // from Get or Inst.
    m_instance = store;
    store->InitData();
    rt::Object::DontDestroyOnLoad(go);
  }
  return m_instance;
}

void QmFreeBundleDataManager::RegisterTemplate() {
  rt::Resources::RegisterTemplate(kBuilderKey, [](const rt::TemplateAsset& prefab) {
    rt::GameObject* go = rt::GameObject::Create(kBuilderKey);
    if (go == nullptr) return go;
    auto* store = go->AddComponent<QmFreeBundleDataManager>();
    // The cast gives null when the sibling is missing or is no text asset; InitData copes with
    // that by logging.
    store->m_Ref_FreeBundleString =
        std::dynamic_pointer_cast<rt::TextAsset>(prefab.Sibling(kImageAssetName));
    return go;
  });
}

void QmFreeBundleDataManager::ResetStatics() {
  m_instance = nullptr;
  m_Instancing = false;
}
RT_GLOBAL_RESET(kQmResetStageGameData, "QmFreeBundleDataManager::ResetStatics", &QmFreeBundleDataManager::ResetStatics)

void QmFreeBundleDataManager::InitData() {
  bInitData = true;
  const std::string table = DBC_FreeBundleString::TableInfo().tableName;
  if (!m_Ref_FreeBundleString ||
      !QmSqliteDBMgr::Instance()->ResisterDBFile(table, MakeImageBytes(m_Ref_FreeBundleString->Bytes()))) {
    rt::Debug::LogError("DBC_Ref_FreeBundleString ResisterDB Failed!!!");
  }
  DBC_FreeBundleString::GetAll();
  bInitData = false;
}

const DBC_FreeBundleString* QmFreeBundleDataManager::GetStringData(Ref_FreeBundleString stringID,
                                                                   bool bMake) {
  (void)bMake;
  return DBC_FreeBundleString::GetData(stringID, true);
}

void QmFreeBundleDataManager::OnApplicationQuit() { m_instance = nullptr; }

void QmFreeBundleDataManager::OnDestroy() {
  // A destroyed store is never handed out; the run does not make another one.
  if (m_instance == this) m_instance = nullptr;
}

}  // namespace Quenmar::GameData
