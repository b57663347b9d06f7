/*
 * Owns the start-up load of the game data, from opening the image to building the derived lookups.
 * The expected order is Get, Init, then _LoadAll over several frames or LoadAll at once; both end
 * in Finish, which decides whether the data counts as ready. The static flags outlive the
 * component, so Get makes no new manager once a load has begun, even after the old one is
 * destroyed. Update reports the progress that the table list counts.
 */
#include "gamedata/access/qm_game_data_mgr.h"

#include "foundation/task/qm_progress_print.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

namespace Quenmar::GameData {

bool QmGameDataMgr::m_IsDBCLoadStarted = false;
bool QmGameDataMgr::m_IsDBCLoadComplete = false;
std::optional<std::vector<uint8_t>> QmGameDataMgr::CustomData;

QmGameDataMgr* QmGameDataMgr::Get() {
  // The started flag blocks creation after a failed load too; ResetStatics opens the way again.
  if (m_Instance == nullptr && m_IsAllowMake && !m_IsDBCLoadStarted && !m_IsDBCLoadComplete) {
    rt::GameObject* go =
        QmUtil::PrefabToGameObject(kTemplateName, eBundleNameType::Singleton_GameData);
    QmGameDataMgr* mgr = go ? go->GetComponent<QmGameDataMgr>() : nullptr;
    if (mgr != nullptr) {
      m_Instance = mgr;
      rt::Object::DontDestroyOnLoad(go);
      mgr->m_bInit = false;
    } else if (go != nullptr) {
      // An object without the manager component is of no use, so it is removed and the instance
      // stays unset.
      rt::Object::DestroyImmediate(go);
    }
  }
  return m_Instance.Get();
}

void QmGameDataMgr::RegisterTemplate() {
  rt::Resources::RegisterTemplate(kTemplateName, [](const rt::TemplateAsset& prefab) {
    rt::GameObject* go = rt::GameObject::Create(kTemplateName);
    if (go == nullptr) return go;
    auto* mgr = go->AddComponent<QmGameDataMgr>();
    mgr->m_DBC_SQL_List.m_DefaultGameData =
        std::dynamic_pointer_cast<rt::TextAsset>(prefab.Sibling(kImageAssetName));
    if (!mgr->m_DBC_SQL_List.m_DefaultGameData)
      rt::Debug::LogError("QmGameDataMgr: the template has no image asset \"GameData\"");
    return go;
  });
}

void QmGameDataMgr::ResetStatics() {
  m_Instance = nullptr;
  m_IsAllowMake = true;
  m_IsDBCLoadStarted = false;
  m_IsDBCLoadComplete = false;
  CustomData.reset();
}
RT_GLOBAL_RESET(kQmResetStageGameData, "QmGameDataMgr::ResetStatics", &QmGameDataMgr::ResetStatics)

RT_GLOBAL_RESET(kQmResetStageGameData, "QmGameDataMgr", &QmGameDataMgr::ResetStatics)

bool QmGameDataMgr::Init() {
  if (m_bInit) return true;
  m_bInit = true;
  // Clearing has to come first, because it also empties the registry that the next step fills.
  m_DBC_SQL_List.Clear();
  bool opened = m_DBC_SQL_List.RegisterAll(UseEncryption);
  if (CustomData) {
    // The custom image is opened second and its result replaces the first one: it can make up for
    // a template image that failed, and a bad one gives false even if the template's opened.
    opened = QmSqliteDBMgr::Instance()->MakeDefaultDBFile(UseEncryption,
                                                          MakeImageBytes(*CustomData));
    if (!opened) rt::Debug::LogError("QmGameDataMgr: the custom game data image does not open");
  }
  return opened;
}

rt::Routine QmGameDataMgr::_LoadAll(std::shared_ptr<QmProgressPrint> print) {
  // Kept in a member so that Update can report while the routine waits between frames; after the
  // first 30 of 143 tables it shows about 0.21.
  MyPrint = std::move(print);
  m_IsDBCLoadStarted = true;
  rt::Routine all = m_DBC_SQL_List._GetAll(30);
  co_await all;
  Finish();
}

bool QmGameDataMgr::LoadAll() {
  m_IsDBCLoadStarted = true;
  // The result is not needed here, since Finish asks the list's Succeeded.
  m_DBC_SQL_List.GetAll();
  Finish();
  return m_IsDBCLoadComplete;
}

void QmGameDataMgr::Finish() {
  m_IsDBCLoadComplete = m_DBC_SQL_List.Succeeded();
  if (m_IsDBCLoadComplete) {
    // The derived lookups are built in the load's last frame from the fresh caches; an
    // instance of earlier caches points at rows that are gone, so it is dropped first.
    QmNetGameData::Clear();
    QmNetGameData::Get();
  } else {
    rt::Debug::LogError("QmGameDataMgr: game data not ready, " +
                        std::to_string(m_DBC_SQL_List.FailedTables().size()) +
                        " table(s) missing or failed, first " +
                        (m_DBC_SQL_List.FailedTables().empty()
                             ? std::string("(load did not finish)")
                             : m_DBC_SQL_List.FailedTables().front()));
  }
}

// With dbData false the table caches and derived lookups stay usable and only the databases are
// closed; with true the rows go as well. In both cases the manager gives up its place as the
// instance, and m_bInit is reset.
void QmGameDataMgr::Clear(bool dbData) {
  // The derived lookups hold rows of the caches: they go with them.
  if (dbData) {
    QmNetGameData::Clear();
    m_DBC_SQL_List.Clear();
  }
  if (QmSqliteDBMgr::IsInstanceExist()) QmSqliteDBMgr::Instance()->Clear();
  ForgetIfInstance(this);
  m_bInit = false;
}

// Drops the rows and empties the registry, but the manager stays the instance and m_bInit keeps
// its value.
void QmGameDataMgr::ClearData() {
  QmNetGameData::Clear();
  m_DBC_SQL_List.Clear();
}

namespace {
class EngineDataLog final : public IQmDataLog {
 public:
  void Normal(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Error(const std::string& text) override { rt::Debug::LogWarning(text); }
};
}  // namespace

std::shared_ptr<IQmDataLog> QmGameDataMgr::MakeDataLog() { return std::make_shared<EngineDataLog>(); }

void QmGameDataMgr::Update() {
  // LoadAll sets no printer, so there may be none to report to.
  if (MyPrint) MyPrint->Output(m_DBC_SQL_List.getAllPercent(), false);
}

// Passing false matters: the loaded tables are meant to outlive this component.
void QmGameDataMgr::OnDestroy() { Clear(false); }

void QmGameDataMgr::OnApplicationQuit() {
  // Creation is barred before the clean-up, so a Get called during or after it cannot make a new
  // manager while the application quits.
  m_IsAllowMake = false;
  Clear(true);
}

}  // namespace Quenmar::GameData
