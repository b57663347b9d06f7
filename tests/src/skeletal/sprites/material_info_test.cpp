// A linked material's record: which users it still reaches when the material arrives, when the
// unload delay starts, and what releasing the material leaves behind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skeletal/sprites/qm_tk2d_material_info.h"
#include "engine_harness.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"

namespace material_info_test {
namespace {

using rt::sprites::SpriteCollectionData;
using Info = QmTk2dMaterialInfo;

// The count lives apart from the object user it belongs to, so a test can still read it after the
// user's game object has been destroyed.
struct Calls {
  int loaded = 0;
};

// A user that is no engine object (a renderer's helper): it unregisters before it goes away.
class PlainUser final : public rt::sprites::SpriteMaterialUser {
 public:
  // The fixed id stands in for an engine instance id, which this user does not have; the tests
  // give each of their plain users a different one.
  explicit PlainUser(int id) : id_(id) {}
  std::string MaterialUserName() const override { return "plain"; }
  int MaterialUserId() const override { return id_; }
  void OnMaterialSetting(SpriteCollectionData&, std::string_view, rt::sprites::MaterialLinkRecord&) override {}
  void OnMaterialLoaded(SpriteCollectionData&, rt::sprites::MaterialLinkRecord&) override { ++calls.loaded; }
  Calls calls;

 private:
  int id_;
};

// A sprite-like user living on a game object.
class ObjectUser final : public rt::Component, public rt::sprites::SpriteMaterialUser {
 public:
  std::string MaterialUserName() const override { return "object"; }
  int MaterialUserId() const override { return GetInstanceID(); }
  void OnMaterialSetting(SpriteCollectionData&, std::string_view, rt::sprites::MaterialLinkRecord&) override {}
  void OnMaterialLoaded(SpriteCollectionData&, rt::sprites::MaterialLinkRecord&) override {
    // The pointer is null until MakeObjectUser sets it, so a user added to an object directly
    // would be told of the arrival without counting it.
    if (calls) ++calls->loaded;
  }
  // Not owned: the counter must outlive the user, or at least the last OnMaterialLoaded that can
  // still reach it.
  Calls* calls = nullptr;
};

class MaterialInfoTest : public ::testing::Test {
 protected:
  // Each user gets a game object of its own, so destroying that object takes away this one user
  // and no other. The caller destroys it.
  ObjectUser* MakeObjectUser(Calls* calls) {
    auto* go = rt::GameObject::Create("User");
    auto* user = go->AddComponent<ObjectUser>();
    user->calls = calls;
    return user;
  }
  static std::shared_ptr<rt::Material> TexturedMaterial() {
    // The shader is looked up before it is registered because this helper runs once for each
    // release case, and a shader registered by an earlier call is used again. The material and its
    // two textures are new each time, so what one case releases cannot show up in the next.
    auto shader = rt::Shader::Find("Test/Info");
    if (!shader) shader = rt::Shader::Register("Test/Info", {"_MainTex", "_MaskTex"});
    auto m = std::make_shared<rt::Material>(shader);
    m->SetTexture("_MainTex", std::make_shared<rt::Texture2D>(2, 2));
    m->SetTexture("_MaskTex", std::make_shared<rt::Texture2D>(2, 2));
    return m;
  }

  // Declared first, so the engine is up before the record is built and goes down only after it.
  testing_support::EngineHarness harness_;
  SpriteCollectionData collection_{"chars"};
  Info info_;
};

TEST_F(MaterialInfoTest, TheArrivalReachesPlainUsersAndLiveObjectsAndDropsGoneObjects) {
  PlainUser plain(1);
  Calls stays, goes;
  ObjectUser* live = MakeObjectUser(&stays);
  ObjectUser* gone = MakeObjectUser(&goes);
  ASSERT_TRUE(info_.Register(&plain));
  ASSERT_TRUE(info_.Register(live));
  ASSERT_TRUE(info_.Register(gone));
  EXPECT_FALSE(info_.Register(&plain)) << "counted once";
  EXPECT_FALSE(info_.Register(nullptr));
  EXPECT_TRUE(info_.HasUser(gone));

  // The object goes away without calling UnRegister. From here on the record has to notice by
  // itself that the user is dead, both when asked and when it walks its users.
  rt::Object::DestroyImmediate(gone->GetGameObject());
  EXPECT_FALSE(info_.HasUser(gone)) << "a destroyed object no longer draws with the material";
  info_.OnMaterialLoaded(collection_);
  EXPECT_EQ(plain.calls.loaded, 1);
  EXPECT_EQ(stays.loaded, 1);
  EXPECT_EQ(goes.loaded, 0);
  // Three users were registered and one was destroyed, which leaves 2. The refused second
  // registration of the plain user and the null one added nothing.
  EXPECT_EQ(info_.UserCount(), 2) << "the gone user is dropped";
  EXPECT_TRUE(info_.HasUser(&plain));
  EXPECT_FALSE(info_.HasUser(nullptr));

  info_.UnRegister(&plain);
  info_.OnMaterialLoaded(collection_);
  EXPECT_EQ(plain.calls.loaded, 1) << "an unregistered user hears nothing";
  EXPECT_EQ(stays.loaded, 2);
  // Destroyed while the counter it points to is still in scope.
  rt::Object::DestroyImmediate(live->GetGameObject());
}

TEST_F(MaterialInfoTest, TheUnloadDelayStartsWhenNoUserIsLeft) {
  PlainUser a(1), b(2);
  info_.Register(&a);
  info_.Register(&b);
  harness_.Jump(5);
  info_.UnRegister(&a);
  // The elapsed time can be read even while users are registered. Removing the first of two users
  // must not move the starting point, so the 5 seconds jumped before it still show.
  EXPECT_GT(info_.UserZeroElapsedSeconds(), 4.9f) << "a user is left: the delay has not started";
  info_.UnRegister(&b);
  EXPECT_FLOAT_EQ(info_.UserZeroElapsedSeconds(), 0.0f);
  harness_.Jump(2);
  info_.UnRegister(&b);  // already gone, but no user is left: the delay starts again
  EXPECT_FLOAT_EQ(info_.UserZeroElapsedSeconds(), 0.0f);

  info_.Register(&a);
  // No time has passed since the last reading of 0, so the 2.0 comes from the argument alone: 1.2
  // seconds is rounded up to 2.
  info_.UnRegisterAll(1.2f);
  EXPECT_TRUE(info_.IsUserZero());
  EXPECT_FLOAT_EQ(info_.UserZeroElapsedSeconds(), 2.0f) << "the adjustment counts in whole seconds";
}

TEST_F(MaterialInfoTest, ReleasingFollowsTheLoadType) {
  struct Case {
    Info::eLoadType type;
    // The first flag is passed to DestoryInfo; the next two say what must survive: the record's
    // own link to the material, and the pictures in the material's slots.
    bool onlyTexture;
    bool keepsMaterial, keepsTextures;
  } cases[] = {
      {Info::eLoadType::AssetBundle, false, false, false},
      {Info::eLoadType::AssetBundle, true, true, false},
      {Info::eLoadType::Resources, true, true, false},
      {Info::eLoadType::NGUIAtlas, true, false, true},  // the atlas owns its material and pictures
  };
  for (const Case& c : cases) {
    // Gives every case its own number: the last digit is the texture flag, the digits before it
    // the load type.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.onlyTexture);
    // This second reference keeps the material alive after the record lets go of it, so its
    // texture slots can still be looked at.
    auto material = TexturedMaterial();
    info_.LoadedMaterial = material;
    info_.LoadType = c.type;
    info_.DestoryInfo(c.onlyTexture, false);
    EXPECT_EQ(info_.LoadedMaterial != nullptr, c.keepsMaterial);
    EXPECT_EQ(material->GetTexture("_MainTex") != nullptr, c.keepsTextures);
    EXPECT_EQ(material->GetTexture("_MaskTex") != nullptr, c.keepsTextures);
  }
  info_.LoadedMaterial.reset();
  info_.DestoryInfo(false, true);  // nothing loaded: nothing to release
  EXPECT_EQ(info_.LoadedMaterial, nullptr);
}

}  // namespace
}  // namespace material_info_test
