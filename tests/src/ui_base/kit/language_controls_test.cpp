/*
 * Checks that the language controls choose an object's texture and sound by the current language
 * when the object is activated. The same set-up runs once as Korean and once as Japanese,
 * switching the global QmLanguage::CurrentLanguage each time and restoring it at the end.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "ui_base/kit/qm_language_controls.h"

namespace {

using Quenmar::GameData::QmLanguage;

TEST(LanguageControlsTest, TheCurrentLanguagesVariantIsTakenAndJapaneseUsesEnglish) {
  testing_support::EngineHarness h;
  const auto saved = QmLanguage::CurrentLanguage;
  auto kor = std::make_shared<rt::Texture2D>(2, 2, rt::TextureFormat::RGBA32, false);
  auto eng = std::make_shared<rt::Texture2D>(2, 2, rt::TextureFormat::RGBA32, false);
  rt::Shader::Register("KitTest/Sign", {"_MainTex"});
  for (auto lang : {QmLanguage::eDefine::_Kor, QmLanguage::eDefine::_Jpn}) {
    QmLanguage::CurrentLanguage = lang;
    rt::GameObject* go = rt::GameObject::Create("sign");
    // Kept inactive until the fields are filled in, so the controls find their textures and sounds
    // in place when SetActive(true) sets them going.
    go->SetActive(false);
    go->AddComponent<rt::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<rt::Material>(rt::Shader::Find("KitTest/Sign")));
    auto* t = go->AddComponent<QmLanguageTextureControl>();
    t->tex_Kor = kor;
    t->tex_Eng = eng;
    auto* src = go->AddComponent<rt::AudioSource>();
    src->SetClip(std::make_shared<rt::AudioClip>("old", 1.0f));
    auto* s = go->AddComponent<QmLanguageSoundControl>();
    // Only the Korean sound is given, so the Japanese run must end with no clip rather than keep
    // "old".
    s->sound_Kor = std::make_shared<rt::AudioClip>("kor", 1.0f);
    go->SetActive(true);
    const bool korean = lang == QmLanguage::eDefine::_Kor;
    EXPECT_EQ(go->GetComponent<rt::MeshRenderer>()->Material()->GetTexture("_MainTex"),
              std::static_pointer_cast<rt::Texture>(korean ? kor : eng));
    EXPECT_EQ(korean ? t->tex_Eng : t->tex_Kor, nullptr);  // the other one let go
    // The clip is always replaced: with none when that language has no clip.
    EXPECT_EQ(src->Clip() != nullptr, korean);
  }
  QmLanguage::CurrentLanguage = saved;
}

}  // namespace
