/*
 * Gives the NPCs working fallbacks behind four seams: body walks, handler creation, windows and
 * summon balloons. Each seam is a function-local static with a factory lambda, so it is built on
 * the first call to its accessor. A walk goes from MoveNPC into QmWalkNPCBody, which asks the
 * field's path finder for a route and hands it to the body. The window answers depend on the
 * global window manager and test that it exists before using it.
 */
#include "field_ai/qm_npc_neighbours.h"

#include <memory>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "field_ai/qm_ui_window_npc_talk.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

constexpr const char* kNPCHandlerTemplate = "Prefabs/NPC/NPC_Handler";

// A template by path: the bundle of its kind when the build loads bundles, else the built-in
// resources.
rt::GameObject* MakeFromTemplate(const std::string& path, eBundleNameType kind) {
  // The cast gives null both when nothing was loaded and when the asset is not a template, so
  // either case moves on to the built-in resources.
  auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(QmUtil::ResourcesLoad(path, kind));
  if (!prefab) prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(rt::Resources::Load(path));
  return prefab ? prefab->Instantiate() : nullptr;
}

// The NPC handler ships among the built-in resources.
rt::GameObject* MakeBuiltIn(const std::string& path) {
  auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(rt::Resources::Load(path));
  return prefab ? prefab->Instantiate() : nullptr;
}

class BodyWalks final : public IQmNPCCharacters {
 public:
  rt::Routine MoveNPC(rt::Ref<QmObjectHandler> handler, TileCoord target) override {
    return QmWalkNPCBody(std::move(handler), target);
  }
  void StopMoveNPC(QmObjectHandler& handler) override {
    // A handler may have no body yet; then there is no walk to stop.
    if (QmObjectChar* body = handler.CharObj()) body->StopByPath();
  }
  void StartWandering(QmObjectHandler&) override {}
  void StopWandering(QmObjectHandler&) override {}
  void FoodAction(QmObjectHandler& handler, QmPlacementObject*, const std::string& animName) override {
    // The placement object is not used here, so the animation plays without a skin taken from it.
    handler.SettingStartAnimInfo(animName, {}, 3, true, {});
  }
  void ShowDialog(QmObjectHandler&, const std::string&, float) override {}
};

class HandlersFromTemplate final : public IQmNPCHandlerPool {
 public:
  QmObjectHandler* SpawnNPCHandler(rt::Transform* parent) override {
    rt::GameObject* go = MakeBuiltIn(kNPCHandlerTemplate);
    if (!go) return nullptr;
    auto* handler = go->GetComponent<QmObjectHandler>();
    if (!handler) {
      // The instance already exists by the time the handler turns out to be missing, so it is
      // destroyed here; the caller gets null and could not clean it up.
      rt::Object::DestroyImmediate(go);
      return nullptr;
    }
    // Parenting comes before the position, so the default position is the last thing applied,
    // whatever the parent's transform is.
    go->GetTransform()->SetParent(parent, false);
    go->GetTransform()->SetPosition(Constants::NPC_DEFAULT_POSITION);
    return handler;
  }
  void DespawnNPC(QmObjectHandler* handler) override {
    // The whole game object goes, not just the component, because SpawnNPCHandler instantiated the
    // whole template. Null is ignored.
    if (handler) rt::Object::Destroy(handler->GetGameObject());
  }
};

}  // namespace

rt::Seam<IQmNPCCharacters>& NPCCharactersSeam() {
  static rt::Seam<IQmNPCCharacters> seam("IQmNPCCharacters", "", [] {
    return std::shared_ptr<IQmNPCCharacters>(std::make_shared<BodyWalks>());
  });
  return seam;
}
RT_SEAM_AT_START(NPCCharactersSeam);

rt::Seam<IQmNPCHandlerPool>& NPCHandlerPoolSeam() {
  static rt::Seam<IQmNPCHandlerPool> seam("IQmNPCHandlerPool", "", [] {
    return std::shared_ptr<IQmNPCHandlerPool>(std::make_shared<HandlersFromTemplate>());
  });
  return seam;
}
RT_SEAM_AT_START(NPCHandlerPoolSeam);

bool QmNPCWindowsFromManager::IsShowWindow(eQmWindowType type) {
  // The short circuit keeps Get from being reached without a manager; every window then counts as
  // not shown.
  return QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalWindowMgr::Get()->IsShowWindow(type);
}

QmUIWindowNPCTalk* QmNPCWindowsFromManager::TalkWindow() {
  return QmUIGlobalWindowMgr::IsInstancing() ? QmUIMode::WindowPopupNPCTalk() : nullptr;
}

rt::GameObject* QmNPCWindowsFromManager::MakeTalkButton(const std::string& templateName) {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  // The top bar's class stands above the field: it is reached as a component by its type.
  rt::Component* top = QmUiServices::Presenter().GetWindow(eQmWindowType::Room_Hud_Top);
  if (!top) return nullptr;
  // The manager and the top window are both checked before anything is instantiated, so a failed
  // call leaves no button without a parent.
  rt::GameObject* go = MakeFromTemplate(templateName, eBundleNameType::UI);
  // The button becomes a sibling of the top window, not its child.
  if (go) go->GetTransform()->SetParent(top->GetTransform()->Parent(), false);
  return go;
}

rt::Seam<IQmNPCWindows>& NPCWindowsSeam() {
  static rt::Seam<IQmNPCWindows> seam("IQmNPCWindows", "windows", [] {
    return std::shared_ptr<IQmNPCWindows>(std::make_shared<QmNPCWindowsFromManager>());
  });
  return seam;
}
RT_SEAM_AT_START(NPCWindowsSeam);

rt::Seam<QmRefreshSummonBalloons>& NPCSummonBalloonsSeam() {
  static rt::Seam<QmRefreshSummonBalloons> seam("QmRefreshSummonBalloons", "", [] {
    // The fallback is a callable that does nothing rather than an empty std::function, which would
    // throw when called.
    return std::make_shared<QmRefreshSummonBalloons>([] {});
  });
  return seam;
}
RT_SEAM_AT_START(NPCSummonBalloonsSeam);

rt::Routine QmWalkNPCBody(rt::Ref<QmObjectHandler> handler, TileCoord target) {
  QmObjectChar* body = handler ? handler->CharObj() : nullptr;
  QmFieldTileMgr* field = QmFieldTileMgr::Get();
  if (!body || !field) co_return;
  const TileCoord from = body->MyCoord();
  // A body already on the target ends the routine before any path search.
  if (from == target) co_return;
  QmSegmentMap route;
  if (!field->PathFinder().FindPath(body->MyWalkableKind(), from, target, route)) {
    // No way there: the body stands on the goal instead, as a jump would leave it.
    body->SetPositionByTileCoord(target, true);
    co_return;
  }
  QmFieldPath path;
  // A node without a list of crossed nodes gets an empty one, so each route entry yields exactly
  // one path step.
  for (const auto& [node, crossed] : route) path.push_back({node, crossed ? *crossed : std::vector<int32_t>{}});
  // The body can be destroyed while the routine is suspended between frames. The weak reference
  // then tests false, where the raw pointer would dangle.
  rt::Ref<QmObjectChar> walker = body;
  walker->MoveByPath(std::move(path));
  // Polled once a frame: the routine ends when the body's move flag drops or the body is gone, so
  // whoever awaits it resumes only then.
  while (walker && walker->IsMoveCoroutine) {
    rt::NextFrame frame;
    co_await frame;
  }
}
