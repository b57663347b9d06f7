#include <gtest/gtest.h>

#include "engine_harness.h"
#include "foundation/util/qm_singleton_instance.h"
#include "requests/qm_popup_promotion_mgr.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "social/qm_square_mgr.h"

namespace singleton_instance_test {

// A manager made on first use while making is allowed, as the global managers are.
class MadeOnUse : public rt::Component, public QmSingletonInstance<MadeOnUse> {
 public:
  static inline int made = 0;
  static MadeOnUse* Get() {
    if (!m_Instance && m_IsAllowMake) {
      m_Instance = MakeOnNewObject("MadeOnUse");
      ++made;
    }
    return m_Instance.Get();
  }
  static void Reset() {
    ResetInstance();
    made = 0;
  }

 protected:
  void OnDestroy() override { ForgetIfInstance(this); }
  void OnApplicationQuit() override { ForgetOnQuit(this); }
};

class SingletonInstanceTest : public ::testing::Test {
 protected:
  void TearDown() override { MadeOnUse::Reset(); }
};

// One object, named after the manager and kept across scene loads, until it is destroyed; the
// next use makes a new one.
TEST_F(SingletonInstanceTest, GetMakesOnceAndDestroyInstanceDestroysNow) {
  testing_support::EngineHarness h;
  MadeOnUse* first = MadeOnUse::Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject()->Name(), "MadeOnUse");
  EXPECT_EQ(MadeOnUse::Get(), first);
  EXPECT_EQ(MadeOnUse::made, 1);
  EXPECT_TRUE(MadeOnUse::IsInstancing());

  rt::Ref<rt::GameObject> object(first->GetGameObject());
  MadeOnUse::DestroyInstance();
  EXPECT_EQ(object.Get(), nullptr);  // at once, not at the frame's end
  EXPECT_FALSE(MadeOnUse::IsInstancing());
  MadeOnUse* second = MadeOnUse::Get();
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(MadeOnUse::made, 2);
}

// A second copy going away leaves the instance; the instance's own object going away (at the
// frame's end) forgets it.
TEST_F(SingletonInstanceTest, OnlyTheInstanceGoingAwayForgetsIt) {
  testing_support::EngineHarness h;
  MadeOnUse* instance = MadeOnUse::Get();
  rt::GameObject* other = rt::GameObject::Create("other");
  other->AddComponent<MadeOnUse>();
  rt::Object::DestroyImmediate(other);
  EXPECT_EQ(MadeOnUse::Get(), instance);

  rt::Object::Destroy(instance->GetGameObject());
  EXPECT_TRUE(MadeOnUse::IsInstancing());  // still alive until the frame ends
  h.Step();
  EXPECT_FALSE(MadeOnUse::IsInstancing());
}

// After the application quit nothing is made again, until the reset allows it.
TEST_F(SingletonInstanceTest, QuitStopsMakingAndTheResetAllowsItAgain) {
  {
    testing_support::EngineHarness h;
    ASSERT_NE(MadeOnUse::Get(), nullptr);
    h.Engine().Shutdown();
    EXPECT_FALSE(MadeOnUse::IsInstancing());
    EXPECT_EQ(MadeOnUse::Get(), nullptr);
    EXPECT_EQ(MadeOnUse::made, 1);
  }
  MadeOnUse::Reset();
  testing_support::EngineHarness next;
  EXPECT_NE(MadeOnUse::Get(), nullptr);
  EXPECT_EQ(MadeOnUse::made, 1);
}

// The global reset destroys the managers that keep their instance here, whichever way each
// resets.
TEST_F(SingletonInstanceTest, GlobalResetDestroysTheManagersObjects) {
  testing_support::EngineHarness h;
  QmPopupPromotionMgr* promotions = QmPopupPromotionMgr::Get();
  QmSquareMgr* square = QmSquareMgr::Get();
  ASSERT_NE(promotions, nullptr);
  ASSERT_NE(square, nullptr);
  rt::Ref<rt::GameObject> promotionsObject(promotions->GetGameObject());
  rt::Ref<rt::GameObject> squareObject(square->GetGameObject());

  rt::ResetGlobalState();
  EXPECT_EQ(promotionsObject.Get(), nullptr);
  EXPECT_EQ(squareObject.Get(), nullptr);
  EXPECT_FALSE(QmPopupPromotionMgr::IsInstancing());
  EXPECT_FALSE(QmSquareMgr::IsInstancing());
  EXPECT_NE(QmPopupPromotionMgr::Get(), nullptr);  // made again on the next use
}

}  // namespace singleton_instance_test
