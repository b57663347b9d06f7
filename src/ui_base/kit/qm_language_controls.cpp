/*
 * On Awake, each control picks the variant for the current language, hands it to a component on
 * its own object and then drops its reference to the other variant. The choice is made once:
 * nothing here picks again if the language changes later.
 */
#include "ui_base/kit/qm_language_controls.h"

#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"

using Quenmar::GameData::QmLanguage;

// The argument is not consulted: the current language decides.
std::shared_ptr<rt::Texture> QmLanguageTextureControl::GetTexture2D(QmLanguage::eDefine) const {
  return QmLanguage::CurrentLanguage == QmLanguage::eDefine::_Kor ? tex_Kor : tex_Eng;
}

void QmLanguageTextureControl::RemoveUnUsedTexture(const std::shared_ptr<rt::Texture>& selectedTex) {
  // The test compares pointers, so when both fields hold the same texture, both keep it.
  if (tex_Kor != selectedTex) tex_Kor.reset();
  if (tex_Eng != selectedTex) tex_Eng.reset();
}

void QmLanguageTextureControl::Awake() {
  auto* r = GetGameObject()->GetComponent<rt::Renderer>();
  if (!r) return;
  std::shared_ptr<rt::Material> m = r->Material();
  if (!m) return;
  auto tex = GetTexture2D(QmLanguage::CurrentLanguage);
  // Without a variant for this language the material keeps its texture, and returning here also
  // stops the other variant from being released.
  if (!tex) return;
  m->SetTexture(propertyName, tex);
  RemoveUnUsedTexture(tex);
}

std::shared_ptr<rt::AudioClip> QmLanguageSoundControl::GetAudioClip(QmLanguage::eDefine) const {
  return QmLanguage::CurrentLanguage == QmLanguage::eDefine::_Kor ? sound_Kor : sound_Eng;
}

void QmLanguageSoundControl::RemoveUnUsedAudioClip(const std::shared_ptr<rt::AudioClip>& selectedClip) {
  if (sound_Kor != selectedClip) sound_Kor.reset();
  if (sound_Eng != selectedClip) sound_Eng.reset();
}

void QmLanguageSoundControl::Awake() {
  auto* src = GetGameObject()->GetComponent<rt::AudioSource>();
  if (!src) return;
  src->SetClip(GetAudioClip(QmLanguage::CurrentLanguage));
  RemoveUnUsedAudioClip(src->Clip());
}
