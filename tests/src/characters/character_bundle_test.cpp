// The game's character bundle: skeleton assets made from their records, and the body templates
// that name them, instantiated into bodies whose skeletons wear the look's skins and pose.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "build_paths.h"
#include "characters/look/qm_char_color_table.h"
#include "characters/look/qm_skeleton_dyeing.h"
#include "characters/qm_characters.h"
#include "characters/qm_skeleton_assets.h"
#include "skeletal/skeleton/attachments.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "engine_harness.h"
#include "foundation/util/qm_template_assets.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/shop_script_data.h"
#include "gamedata/world/npc_data.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/collection_asset.h"

namespace character_bundle_test {
namespace {

using QmSpine::SkeletonAnimation;
using QmSpine::SkeletonDataAsset;
using QmSpine::SkeletonRenderer;

class CharacterBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/character", &error);
    ASSERT_TRUE(bundle) << error;
    collection = rt::sprites::LoadSpriteCollection(*bundle, "CharacterSprites", &error);
    ASSERT_TRUE(collection) << error;
    // Templates resolve their skeleton assets and collections from this bundle.
    rt::SetTemplateAssetResolver([this](const rt::AssetRequest& request) -> std::shared_ptr<rt::Object> {
      requests.push_back(std::string(request.kind) + "|" + std::string(request.bundle) + "|" + std::string(request.name));
      if (request.kind == QmSkeletonAssets::kAssetKind) return QmSkeletonAssets::Load(std::string(request.name), Sources());
      return nullptr;
    });
  }
  void TearDown() override {
    rt::ResetGlobalState();
    QmTemplateAssets::Install();
  }

  // The bundle's files, with `records` standing in for (or adding) skeleton records.
  QmSkeletonAssets::Sources Sources() {
    QmSkeletonAssets::Sources from;
    from.text = [this](const std::string& file) -> std::shared_ptr<rt::TextAsset> {
      if (auto it = records.find(file); it != records.end())
        return std::make_shared<rt::TextAsset>(file, std::vector<uint8_t>(it->second.begin(), it->second.end()));
      return std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset(file));
    };
    from.collection = [this](const std::string& name) { return name == "CharacterSprites" ? collection : nullptr; };
    return from;
  }

  rt::GameObject* Instantiate(const std::string& name) {
    auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(bundle->LoadAsset(name));
    EXPECT_TRUE(prefab) << name << ": " << rt::TemplateData::LastError();
    return prefab ? prefab->Instantiate() : nullptr;
  }

  static SkeletonAnimation* SkeletonOn(rt::GameObject* body, const char* child) {
    rt::Transform* t = body->GetTransform()->Find(child);
    return t ? t->GetGameObject()->GetComponent<SkeletonAnimation>() : nullptr;
  }
  // The skeleton's builds once its mesh is read, as a drawing reads it.
  static int Built(SkeletonAnimation* skeleton) {
    skeleton->GetComponent<rt::MeshFilter>()->SharedMesh();
    return skeleton->BuildCount();
  }
  // Frames as a window shows them: the skeleton's mesh read after each.
  void StepDrawn(SkeletonAnimation* skeleton, int frames) {
    for (int i = 0; i < frames; ++i) {
      h.Step(1);
      Built(skeleton);
    }
  }

  // A touch finds the body over its drawn figure, head to feet, and not beside it (the plaza's
  // others answer it with their menu, the own pet with its care).
  static void ExpectTouchedOverItsFigure(QmObjectChar* body, SkeletonAnimation* front) {
    body->OnClickPlayer = [] {};
    const rt::Bounds drawn = front->GetGameObject()->GetComponent<rt::MeshRenderer>()->GetBounds();
    const auto touched = [body](float x, float y) {
      rt::RaycastHit hit;
      return body->RayCast(QmFieldDepthChecker::eQmRayCastKind::Normal, rt::Ray({x, y, -10}, {0, 0, 1}), hit);
    };
    const rt::Vector3 mid = drawn.center, half = drawn.Size() * 0.5f;
    for (float k : {-0.85f, 0.0f, 0.85f}) EXPECT_TRUE(touched(mid.x, mid.y + half.y * k)) << "at " << k << " of the figure";
    EXPECT_FALSE(touched(mid.x + half.x * 4, mid.y)) << "beside it";
    body->OnClickPlayer = nullptr;
  }

  testing_support::EngineHarness h;
  std::shared_ptr<rt::AssetBundle> bundle;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection;
  std::map<std::string, std::string> records;
  std::vector<std::string> requests;
};

TEST_F(CharacterBundleTest, EverySkeletonAssetOfTheBundleReadsOverTheCollectionAtTheFieldsScale) {
  const struct {
    const char* name;
    std::vector<const char*> animations;
  } cases[] = {
      {"Char_Front", {"stand01", "idle01", "walk01", "sitchairstart01", "sitchairstand01"}},
      {"Char_Back", {"stand01", "walk01"}},
      {"Pet_Sample", {"Pet_stand01", "Pet_walk01"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<SkeletonDataAsset> asset = QmSkeletonAssets::Load(c.name, Sources());
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Name(), c.name);
    EXPECT_EQ(asset->spriteCollection, collection);
    EXPECT_FLOAT_EQ(asset->defaultMix, 0.1f);
    ASSERT_TRUE(asset->GetSkeletonData(true));
    for (const char* animation : c.animations) EXPECT_TRUE(asset->skeletonData->FindAnimation(animation)) << animation;
  }
  // Written in texels, read at 100 texels a unit: the head (28 texels) is 0.28 units wide.
  auto front = QmSkeletonAssets::Load("Char_Front", Sources());
  ASSERT_TRUE(front);
  auto head = std::dynamic_pointer_cast<QmSpine::RegionAttachment>(
      front->skeletonData->defaultSkin->GetAttachment(front->skeletonData->FindSlotIndex("head"), "head"));
  ASSERT_TRUE(head);
  EXPECT_NEAR(head->width, 0.28f, 1e-5f);
}

TEST_F(CharacterBundleTest, ARecordsMixesReachTheAnimationStateAndBadRecordsGiveNoAsset) {
  records["Mixed.skeleton.json"] = R"({"skeleton": "Char_Front.json", "spriteCollection": "CharacterSprites",
    "defaultMix": 0.05, "mixes": [{"from": "walk01", "to": "stand01", "duration": 0.3}]})";
  auto mixed = QmSkeletonAssets::Load("Mixed", Sources());
  ASSERT_TRUE(mixed);
  ASSERT_EQ(mixed->fromAnimation, (std::vector<std::string>{"walk01"}));
  EXPECT_EQ(mixed->toAnimation, (std::vector<std::string>{"stand01"}));
  EXPECT_EQ(mixed->duration, (std::vector<float>{0.3f}));
  EXPECT_FLOAT_EQ(mixed->defaultMix, 0.05f);

  const struct {
    const char* name;
    const char* record;  // none: no record at all
  } bad[] = {
      {"NoRecord", nullptr},
      {"NotJson", "{"},
      {"NoCollectionNamed", R"({"skeleton": "Char_Front.json"})"},
      {"UnknownCollection", R"({"skeleton": "Char_Front.json", "spriteCollection": "Elsewhere"})"},
      {"NoDescription", R"({"skeleton": "Missing.json", "spriteCollection": "CharacterSprites"})"},
      {"MixWithoutDuration",
       R"({"skeleton": "Char_Front.json", "spriteCollection": "CharacterSprites", "mixes": [{"from": "a", "to": "b"}]})"},
      {"BrokenDescription", R"({"skeleton": "Broken.json", "spriteCollection": "CharacterSprites"})"},
  };
  records["Broken.json"] = R"({"bones": [{"name": "root", "parent": "nowhere"}]})";
  for (const auto& c : bad) {
    SCOPED_TRACE(c.name);
    if (c.record) records[std::string(c.name) + ".skeleton.json"] = c.record;
    EXPECT_FALSE(QmSkeletonAssets::Load(c.name, Sources()));
  }
  // A description that failed once is not read again.
  EXPECT_FALSE(QmSkeletonAssets::Load("BrokenDescription", Sources()));
}

TEST_F(CharacterBundleTest, APlayerBodyTemplateMakesABodyWhoseSkeletonsWearTheLookAndPose) {
  rt::GameObject* go = Instantiate("char_girl01");
  ASSERT_NE(go, nullptr);
  auto* body = go->GetComponent<QmObjectChar>();
  ASSERT_NE(body, nullptr);
  SkeletonAnimation* front = SkeletonOn(go, "Front");
  SkeletonAnimation* back = SkeletonOn(go, "Back");
  ASSERT_NE(front, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(front->skeletonDataAsset->Name(), "Char_Front");
  EXPECT_EQ(back->skeletonDataAsset->Name(), "Char_Back");
  // One skeleton asset of each name, shared by the templates that name it.
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "SkeletonDataAsset|character|Char_Front"), 1);
  EXPECT_EQ(front->SkeletonType, SkeletonRenderer::eSkeleton::Character);
  EXPECT_EQ(front->PartsSkinInfos.size(), SkeletonRenderer::Char_Parts.size());
  EXPECT_TRUE(front->MaterialNull_Is_DrawSkip);
  EXPECT_EQ(go->Layer(), 10);

  // The part table's default skins exist on both skeletons (the back has no face).
  QmCharLookDefault look(eQmCharKind::Player, 100);
  look.isPartsSkin = true;
  look.isDyeingColor = true;
  for (QmDyeingPartsInfo& part : look.m_DyeingPartsInfos) part.compareColor = rt::Color(1, 1, 1, 1);
  look.m_DyeingPartsInfos[static_cast<size_t>(eDyeingPartKind::Hair)] = {
      false, Quenmar::GameData::Type_ColorKindType::HAIR, rt::Color(0, 0, 1, 1), QmCharColorApply::eApplyKind::Default, 0};
  look.SkinNameDic = std::make_shared<std::map<eSkinPart, std::string>>(std::map<eSkinPart, std::string>{
      {eSkinPart::hair, "hair_girl01"}, {eSkinPart::face, "face_girl01"}, {eSkinPart::clothes, "cloth_girl01"}});
  body->InitObject(look);
  front->SetAnimationName("walk01");  // the state tables are the controller's; not loaded here
  h.Step(3);
  ASSERT_TRUE(front->valid());
  // The look's dye picks colour the parts through the body's own colour table: the base layer in
  // the pick, the first layer a shade darker.
  auto* dyeing = front->GetGameObject()->GetComponent<QmSkeletonDyeing>();
  ASSERT_NE(dyeing, nullptr);
  EXPECT_EQ(dyeing->ColorTable.Get(), go->GetComponent<QmCharColorTable>());
  const std::vector<rt::Color>* hair = dyeing->LayerColors(QmSpine::Attachment::eDyeingType::Hair, "");
  ASSERT_NE(hair, nullptr);
  EXPECT_NEAR((*hair)[0].b, 1.0f, 1e-5f);
  EXPECT_NEAR((*hair)[0].r, 0.0f, 1e-5f);
  EXPECT_NEAR((*hair)[1].b, 0.72f, 1e-5f);
  // What the worn skins give each slot's setup attachment (animations may key a slot away).
  auto wornSprite = [](SkeletonAnimation* skeleton, const char* slot) -> std::string {
    QmSpine::Skeleton* s = skeleton->skeleton();
    auto region = std::dynamic_pointer_cast<QmSpine::RegionAttachment>(s->GetAttachment(slot, slot));
    return region ? region->SpriteName : std::string();
  };
  EXPECT_EQ(front->GetPartsSkinInfo(SkeletonRenderer::eParts::hair)->LastSkinName, "hair_girl01");
  EXPECT_EQ(front->GetPartsSkinInfo(SkeletonRenderer::eParts::face)->LastSkinName, "face_girl01");
  EXPECT_EQ(wornSprite(front, "hair"), "hair_01_base");
  EXPECT_EQ(wornSprite(front, "cloth"), "cloth_ca_01_base");
  EXPECT_EQ(wornSprite(front, "eye"), "eye_01_base");
  EXPECT_EQ(front->AnimationName(), "walk01");
  EXPECT_GT(Built(front), 0);
  auto* filter = front->GetGameObject()->GetComponent<rt::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(filter->SharedMesh(), nullptr);
  EXPECT_FALSE(filter->SharedMesh()->Vertices().empty());
  ExpectTouchedOverItsFigure(body, front);
  // Turned away, the back skeleton wears the same parts (it has no face).
  body->GetSkelAnimControl()->SetIsDirFront(false);
  h.Step(2);
  ASSERT_TRUE(back->valid());
  EXPECT_EQ(back->GetPartsSkinInfo(SkeletonRenderer::eParts::clothes)->LastSkinName, "cloth_girl01");
  EXPECT_EQ(wornSprite(back, "hair"), "hair_01_back_base");
  EXPECT_EQ(wornSprite(back, "cloth"), "cloth_ca_01_back_base");
  body->GetSkelAnimControl()->SetIsDirFront(true);
  rt::Object::DestroyImmediate(go);
}

TEST_F(CharacterBundleTest, EveryBodyOfThePetAndPlayerTablesHasATemplateWithPosingSkeletons) {
  for (const char* name : {"char_girl01", "char_boy01", "npcdata_npcobjname_1", "npcdata_npcobjname_5", "pet_1_e1",
                           "pet_1_e5", "pet_2_e3"}) {
    SCOPED_TRACE(name);
    rt::GameObject* go = Instantiate(name);
    ASSERT_NE(go, nullptr);
    ASSERT_NE(go->GetComponent<QmObjectChar>(), nullptr);
    SkeletonAnimation* front = SkeletonOn(go, "Front");
    ASSERT_NE(front, nullptr);
    const bool pet = std::string(name).rfind("pet_", 0) == 0;
    EXPECT_EQ(SkeletonOn(go, "Back") == nullptr, pet);
    EXPECT_EQ(front->SkeletonType, pet ? SkeletonRenderer::eSkeleton::Pet : SkeletonRenderer::eSkeleton::Character);
    front->SetAnimationName(pet ? "Pet_walk01" : "walk01");
    h.Step(2);
    EXPECT_TRUE(front->valid());
    EXPECT_GT(Built(front), 0);
    ExpectTouchedOverItsFigure(go->GetComponent<QmObjectChar>(), front);
    // NPCs name no part skins: they wear their body's own base skin.
    if (std::string(name).rfind("npcdata_", 0) == 0) {
      EXPECT_EQ(front->initialSkinName, "npc_01");
      auto hair = std::dynamic_pointer_cast<QmSpine::RegionAttachment>(front->skeleton()->GetAttachment("hair", "hair"));
      ASSERT_TRUE(hair);
      EXPECT_EQ(hair->SpriteName, "hair_02_base");
    }
    rt::Object::DestroyImmediate(go);
  }
}

// An NPC's look names no colours: its body is drawn in the NPC's own, its hair, skin and clothes
// none of them left white and each NPC in others (they were drawn white: the parts' undyed grey).
TEST_F(CharacterBundleTest, AnNpcBodyIsDrawnInItsOwnColours) {
  std::vector<std::set<uint32_t>> drawn;
  for (int32_t npc = 1; npc <= 5; ++npc) {
    SCOPED_TRACE(npc);
    rt::GameObject* go = Instantiate("npcdata_npcobjname_" + std::to_string(npc));
    ASSERT_NE(go, nullptr);
    go->GetComponent<QmObjectChar>()->InitObject(QmCharLookDefault(eQmCharKind::Npc, npc));
    SkeletonAnimation* front = SkeletonOn(go, "Front");
    ASSERT_NE(front, nullptr);
    h.Step(3);
    auto* dyeing = front->GetGameObject()->GetComponent<QmSkeletonDyeing>();
    ASSERT_NE(dyeing, nullptr);
    for (auto part : {QmSpine::Attachment::eDyeingType::Hair, QmSpine::Attachment::eDyeingType::Body,
                      QmSpine::Attachment::eDyeingType::CA}) {
      const std::vector<rt::Color>* layers = dyeing->LayerColors(part, "");
      ASSERT_NE(layers, nullptr);
      const rt::Color c = layers->front();
      EXPECT_LT(std::min({c.r, c.g, c.b}), 0.9f) << "part " << static_cast<int>(part) << " is left white";
    }
    ASSERT_GT(Built(front), 0);
    std::set<uint32_t> colours;
    for (const rt::Color32& c : front->GetComponent<rt::MeshFilter>()->SharedMesh()->Colors32())
      if (c.a > 0 && !(c.r == 255 && c.g == 255 && c.b == 255))
        colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    EXPECT_GE(colours.size(), 3u) << "the drawn figure's hair, skin and clothes";
    for (size_t other = 0; other < drawn.size(); ++other)
      EXPECT_NE(colours, drawn[other]) << "NPC " << npc << " is drawn as NPC " << other + 1;
    drawn.push_back(std::move(colours));
    rt::Object::DestroyImmediate(go);
  }
}

// A several-colour dye of the sample colour list, worn on the player's body, paints the piece in
// its own colours: a dye whose custom index the body's table lacks would leave the piece in the
// colours of the one worn before it.
TEST_F(CharacterBundleTest, EveryCustomDyeOfTheSampleColourListPaintsThePlayersBodyInItsColours) {
  using namespace Quenmar::GameData;
  using Dye = QmSpine::Attachment::eDyeingType;
  auto image = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/GameData.bytes");
  ASSERT_TRUE(image);
  DBC_CharData::LoadByEditor(MakeImageBytes(*image));
  DBC_ColorListData::LoadByEditor(MakeImageBytes(*image));
  int custom = 0;
  for (const DBC_CharData* body : *DBC_CharData::GetAll()) {
    SCOPED_TRACE(body->ResName());
    rt::GameObject* go = Instantiate(std::string(body->ResName()));
    ASSERT_NE(go, nullptr);
    SkeletonAnimation* front = SkeletonOn(go, "Front");
    ASSERT_NE(front, nullptr);
    auto* dyeing = front->GetGameObject()->GetComponent<QmSkeletonDyeing>();
    ASSERT_NE(dyeing, nullptr);
    h.Step(1);
    for (const DBC_ColorListData* row : *DBC_ColorListData::GetAll()) {
      if (row->CustomColorId() <= 0) continue;
      SCOPED_TRACE("colour " + std::to_string(row->ColorId()));
      ++custom;
      // The piece worn before: a plain colour.
      dyeing->SettingDyeingPartsInfo(eDyeingPartKind::CA, QmColorKind::CLOTH, rt::Color(0.2f, 0.4f, 0.6f, 1),
                                     QmCharColorTable::eApplyKind::Default, 0);
      dyeing->SettingLayerColor();
      dyeing->SettingDyeingPartsInfo(eDyeingPartKind::CA, QmColorKind::CLOTH, rt::Color::White(),
                                     QmCharColorTable::eApplyKind::Custom, row->CustomColorId());
      dyeing->SettingLayerColor();
      const std::vector<rt::Color>* layers = dyeing->LayerColors(Dye::CA, "");
      ASSERT_NE(layers, nullptr);
      const auto& r = row->CustomColorsRListArray;
      const auto& g = row->CustomColorsGListArray;
      const auto& b = row->CustomColorsBListArray;
      const size_t colours = std::min({r.size(), g.size(), b.size(), layers->size()});
      ASSERT_GE(colours, 1u);
      for (size_t i = 0; i < colours; ++i) {
        const rt::Color c = (*layers)[i];
        EXPECT_NEAR(c.r * 255, r[i], 1) << "layer " << i;
        EXPECT_NEAR(c.g * 255, g[i], 1) << "layer " << i;
        EXPECT_NEAR(c.b * 255, b[i], 1) << "layer " << i;
      }
    }
    rt::Object::DestroyImmediate(go);
  }
  EXPECT_GT(custom, 0) << "the sample colour list has a custom dye";
}

// What the sample tables name is in the bundle: a body for every player body, NPC and pet
// evolution step, and every animation the shop keeper's lines play.
TEST_F(CharacterBundleTest, EveryBodyAndKeeperAnimationTheSampleTablesNameIsInTheBundle) {
  using namespace Quenmar::GameData;
  auto image = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/GameData.bytes");
  ASSERT_TRUE(image);
  DBC_CharData::LoadByEditor(MakeImageBytes(*image));
  DBC_NpcData::LoadByEditor(MakeImageBytes(*image));
  DBC_PetData::LoadByEditor(MakeImageBytes(*image));
  DBC_ShopScriptData::LoadByEditor(MakeImageBytes(*image));
  std::vector<std::string> names;
  for (const DBC_CharData* row : *DBC_CharData::GetAll()) names.emplace_back(row->ResName());
  for (const DBC_NpcData* row : *DBC_NpcData::GetAll()) names.emplace_back(row->NpcObjName());
  for (const DBC_PetData* row : *DBC_PetData::GetAll())
    names.insert(names.end(), {std::string(row->PetE1PrefabName()), std::string(row->PetE2PrefabName()),
                               std::string(row->PetE3PrefabName()), std::string(row->PetE4PrefabName()),
                               std::string(row->PetE5PrefabName())});
  EXPECT_GE(names.size(), 2u + 5u + 25u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    rt::GameObject* go = Instantiate(name);
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<QmObjectChar>(), nullptr);
    EXPECT_NE(SkeletonOn(go, "Front"), nullptr);
    rt::Object::DestroyImmediate(go);
  }
  std::shared_ptr<SkeletonDataAsset> front = QmSkeletonAssets::Load("Char_Front", Sources());
  ASSERT_TRUE(front && front->GetSkeletonData(true));
  for (const DBC_ShopScriptData* line : *DBC_ShopScriptData::GetAll())
    for (const std::string& animation : line->NpcAnimArray)
      EXPECT_TRUE(front->skeletonData->FindAnimation(animation)) << "line " << line->ShopScriptID() << ": " << animation;
  DBC_CharData::Clear();
  DBC_NpcData::Clear();
  DBC_PetData::Clear();
  DBC_ShopScriptData::Clear();
}

// Every hair, outfit and accessory of the sample item table is a skin of both player skeletons:
// a missing one leaves the avatar bald, bare or without it once it is worn, in the dress room and
// in the home. Hair and clothes fill their own slot on both sides, clothes in their own colours;
// an accessory shows at least from the front (glasses are not seen from behind).
TEST_F(CharacterBundleTest, EveryHairClothesAndAccessoryOfTheSampleItemTableIsWornByBothPlayerSkeletons) {
  using namespace Quenmar::GameData;
  auto image = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/GameData.bytes");
  ASSERT_TRUE(image);
  DBC_ItemData::LoadByEditor(MakeImageBytes(*image));
  std::shared_ptr<SkeletonDataAsset> front = QmSkeletonAssets::Load("Char_Front", Sources());
  std::shared_ptr<SkeletonDataAsset> back = QmSkeletonAssets::Load("Char_Back", Sources());
  ASSERT_TRUE(front && front->GetSkeletonData(true));
  ASSERT_TRUE(back && back->GetSkeletonData(true));
  // The sprites a skin shows, over every slot of the skeleton.
  auto shown = [](const QmSpine::SkeletonData& data, const QmSpine::Skin& skin) {
    std::vector<std::string> sprites;
    for (int slot = 0; slot < static_cast<int>(data.slots.size()); ++slot) {
      std::vector<std::shared_ptr<QmSpine::Attachment>> attachments;
      skin.FindAttachmentsForSlot(slot, attachments);
      for (const auto& a : attachments)
        if (auto region = std::dynamic_pointer_cast<QmSpine::RegionAttachment>(a)) sprites.push_back(region->SpriteName);
    }
    return sprites;
  };
  int checked = 0;
  for (const DBC_ItemData* row : *DBC_ItemData::GetAll()) {
    if (row->ItemType != Ref_ItemType::CLOTHITEM) continue;
    const char* slot = row->SkinType == Type_ItemCharSkinType::HAIR       ? "hair"
                       : row->SkinType == Type_ItemCharSkinType::CLOTHES ? "cloth"
                                                                          : nullptr;
    const bool accessory = row->SkinType == Type_ItemCharSkinType::ZACC;
    if (!slot && !accessory) continue;
    ++checked;
    const std::string skinName(row->SkinName());
    for (const auto& [side, asset] : {std::pair{"front", front}, std::pair{"back", back}}) {
      SCOPED_TRACE(std::string(side) + " item " + std::to_string(row->ItemId()) + " " + skinName);
      const auto& data = asset->skeletonData;
      std::shared_ptr<QmSpine::Skin> skin = data->FindSkin(skinName);
      ASSERT_TRUE(skin);
      if (accessory) {
        if (asset == front) {
          EXPECT_FALSE(shown(*data, *skin).empty());
        }
        continue;
      }
      auto region = std::dynamic_pointer_cast<QmSpine::RegionAttachment>(skin->GetAttachment(data->FindSlotIndex(slot), slot));
      ASSERT_TRUE(region);
      EXPECT_FALSE(region->SpriteName.empty());
      // An outfit takes the item's own colours; a part the dye reads as skin is drawn in the body's.
      if (row->SkinType == Type_ItemCharSkinType::CLOTHES) {
        EXPECT_TRUE(region->layerDyeingType == QmSpine::Attachment::eDyeingType::CA ||
                    region->layerDyeingType == QmSpine::Attachment::eDyeingType::CB)
            << region->SpriteName << " is dyed as " << static_cast<int>(region->layerDyeingType);
      }
    }
  }
  EXPECT_GE(checked, 20);
  DBC_ItemData::Clear();
}

TEST_F(CharacterBundleTest, FieldSkeletonsStandStillWhileTheirUpdateIsStoppedAndUISkeletonsGoOn) {
  rt::GameObject* go = Instantiate("char_girl01");
  ASSERT_NE(go, nullptr);
  SkeletonAnimation* front = SkeletonOn(go, "Front");
  ASSERT_NE(front, nullptr);
  front->SetAnimationName("walk01");
  h.Step(2);
  bool stopped = true;
  QmSpine::SkeletonUpdateStoppedSeam().Install(QmSpine::SkeletonUpdateStopped([&stopped] { return stopped; }));
  const int frozenAt = Built(front);
  StepDrawn(front, 5);
  EXPECT_EQ(front->BuildCount(), frozenAt);
  front->SpawnType = QmSpine::eQmSpawnType::UI;
  StepDrawn(front, 2);
  EXPECT_GT(front->BuildCount(), frozenAt);
  front->SpawnType = QmSpine::eQmSpawnType::Field;
  stopped = false;
  const int resumedAt = front->BuildCount();
  StepDrawn(front, 2);
  EXPECT_GT(front->BuildCount(), resumedAt);
  rt::Object::DestroyImmediate(go);
}

}  // namespace
}  // namespace character_bundle_test
