#include <gtest/gtest.h>

#include "engine_harness.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "foundation/util/qm_mono_singleton.h"
#include "runtime/engine/game_object.h"

namespace {

using AR = QmMonoSingleton::AutoRemove;

class PlainManager : public QmMonoSingleton {};

// The flags of a removal must all be set on the instance; None holds for every instance.
TEST(MonoSingletonTest, IsAutoRemoveNeedsEveryFlagAndNoneAlwaysHolds) {
  testing_support::EngineHarness h;
  auto* m = rt::GameObject::Create("m")->AddComponent<PlainManager>();
  EXPECT_FALSE(m->Init());
  EXPECT_TRUE(m->IsAutoRemove(AR::None));
  EXPECT_FALSE(m->IsAutoRemove(AR::ScriptReload));
  m->mAutoRemoveType = AR::ScriptReload;
  EXPECT_TRUE(m->IsAutoRemove(AR::ScriptReload));
  EXPECT_FALSE(m->IsAutoRemove(AR::ScriptReload | AR::EditorToPlay));
  m->mAutoRemoveType = AR::ScriptReload | AR::EditorToPlay | AR::InitEditor;
  EXPECT_TRUE(m->IsAutoRemove(AR::ScriptReload | AR::EditorToPlay));
  EXPECT_EQ(rt::EnumInfoOf<AR>().ToString(6), "ScriptReload, EditorToPlay");
}

// The removal destroys at once only the objects whose instance asks for it, a manager that
// shares its object with another one included, and the reload hook asks for ScriptReload.
TEST(MonoSingletonTest, AutoRemovalDestroysTheMatchingManagersObjectsAtOnce) {
  testing_support::EngineHarness h;
  rt::GameObject* reloadGone = rt::GameObject::Create("reload");
  reloadGone->AddComponent<PlainManager>()->mAutoRemoveType = AR::ScriptReload | AR::PlayToEditor;
  reloadGone->AddComponent<PlainManager>()->mAutoRemoveType = AR::ScriptReload;  // same object
  rt::GameObject* stays = rt::GameObject::Create("stays");
  stays->AddComponent<PlainManager>()->mAutoRemoveType = AR::EditorToPlay;
  rt::GameObject* sound = rt::GameObject::Create("sound");
  sound->AddComponent<QmSoundMgr>()->mAutoRemoveType = AR::ScriptReload;  // a real manager counts
  rt::Ref<rt::GameObject> reloadRef(reloadGone), staysRef(stays), soundRef(sound);

  EXPECT_EQ(QmMonoSingletonAutoRemover::OnScriptsReloaded(), 2);
  EXPECT_EQ(reloadRef.Get(), nullptr);
  EXPECT_EQ(soundRef.Get(), nullptr);
  EXPECT_NE(staysRef.Get(), nullptr);
  EXPECT_EQ(QmMonoSingleton::ExecuteAutoRemove(AR::ScriptReload), 0);
  EXPECT_EQ(QmMonoSingleton::ExecuteAutoRemove(AR::None), 1);  // None matches every instance
  EXPECT_EQ(staysRef.Get(), nullptr);
}

}  // namespace
