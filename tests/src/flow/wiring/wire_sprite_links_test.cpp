// The sprite collections' material links as the client's wiring leaves them: one provider (the
// characters' links), the game's link records, and loads that reach the field's manager.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "skeletal/sprites/qm_tk2d_collection_links.h"
#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "engine_harness.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "flow/wiring/qm_client_wiring.h"

namespace wire_sprite_links_test {
namespace {

using rt::sprites::SpriteCollectionData;

// A user whose callbacks do nothing: the test judges the load by the manager's dictionary and the
// link record instead.
class PlainUser final : public rt::sprites::SpriteMaterialUser {
 public:
  std::string MaterialUserName() const override { return "plain"; }
  int MaterialUserId() const override { return 1; }
  void OnMaterialSetting(SpriteCollectionData&, std::string_view, rt::sprites::MaterialLinkRecord&) override {}
  void OnMaterialLoaded(SpriteCollectionData&, rt::sprites::MaterialLinkRecord&) override {}
};

TEST(WireSpriteLinksTest, TheCharactersLinksLoadThroughTheFieldsManager) {
  testing_support::EngineHarness harness;
  EXPECT_FALSE(Tk2dMaterialMgrSeam().Has());
  EXPECT_STREQ(Tk2dMaterialMgrSeam().WaitsFor(), "") << "the field installs it, so the wiring check asks for it";
  EXPECT_EQ(SpriteCollectionData::GetMaterialProvider(), nullptr);
  QmWireField();
  QmWireCharacters();
  ASSERT_TRUE(Tk2dMaterialMgrSeam().Has());
  // The cast yields null for a missing provider as well as for one of another type, so this one
  // check covers both.
  EXPECT_NE(dynamic_cast<QmTk2dSpriteCollectionLinks*>(SpriteCollectionData::GetMaterialProvider()), nullptr);
  // Shows that Make now builds the game's record type, which the static_cast at the end of this
  // test relies on.
  EXPECT_NE(std::dynamic_pointer_cast<QmTk2dMaterialInfo>(rt::sprites::MaterialLinkRecord::Make()), nullptr);

  // The links read the manager's settings.
  for (bool value : {true, false}) {
    QmTk2dMaterialMgr::UseLowTexture = value;
    // Set opposite to its two neighbours, so an answer read from the wrong one of them fails in
    // both passes. The last pass leaves this flag true and the others false for the load below.
    QmTk2dMaterialMgr::IsAllowUnRegister = !value;
    QmTk2dMaterialMgr::AllowDestroyAssetMaterial = value;
    EXPECT_EQ(Tk2dMaterialMgrSeam()->UseLowTexture(), value);
    EXPECT_EQ(Tk2dMaterialMgrSeam()->IsAllowUnRegister(), !value);
    EXPECT_EQ(Tk2dMaterialMgrSeam()->AllowDestroyAssetMaterial(), value);
  }

  // A first user of a linked material sends its collection to the field's manager.
  auto c = std::make_shared<SpriteCollectionData>("Char");
  SetMaterialLink(*c, eQmMaterialLinkType::PathName_EachFile);
  c->MaterialResourcesPath = "Assets/ResourcesAssetBundle/Char";
  auto record = rt::sprites::MaterialLinkRecord::Make();
  record->MaterialName = "body";
  c->MaterialInfo.push_back(record);
  rt::sprites::SpriteDefinition def;
  def.name = "body_01";
  // Matches index 0 of MaterialInfo, the "body" record pushed above.
  def.materialId = 0;
  c->spriteDefinitions.push_back(def);
  c->Init();
  PlainUser user;
  // The user names a sprite, not a material: "body_01" has materialId 0, which leads to the record
  // "body" and so to the manager's load.
  c->RegisterMaterialUser(user, "body_01", true);
  EXPECT_EQ(QmTk2dMaterialMgr::LoadInfoDic().count(c->GetInstanceID()), 1u);
  const auto& info = static_cast<QmTk2dMaterialInfo&>(*c->MaterialInfo[0]);
  // The bundle name is derived from the material's name: "body" becomes "raw_body".
  EXPECT_EQ(info.MaterialAssetBundleName, "raw_body");
  // No harness step has run since the registration, so this checks that the load was accepted, not
  // that it finished.
  EXPECT_NE(info.CurrentStatus, QmTk2dMaterialInfo::eState::None) << "the manager took the load";
}

}  // namespace
}  // namespace wire_sprite_links_test
