#pragma once
// Template objects whose picture or voice clip has words in it carry one variant per language;
// these pick the current language's variant when the object is created and let go of the other.

#include <memory>
#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "gamedata/framework/qm_language.h"

namespace rt {
class AudioClip;
class Texture;
}

class QmLanguageTextureControl : public rt::Cloneable<QmLanguageTextureControl> {
 public:
  std::string propertyName = "_MainTex";
  std::shared_ptr<rt::Texture> tex_Kor, tex_Eng;
  std::shared_ptr<rt::Texture> GetTexture2D(Quenmar::GameData::QmLanguage::eDefine define) const;
  void RemoveUnUsedTexture(const std::shared_ptr<rt::Texture>& selectedTex);

 protected:
  void Awake() override;
};

class QmLanguageSoundControl : public rt::Cloneable<QmLanguageSoundControl> {
 public:
  RT_DESCRIBED(QmLanguageSoundControl);
  std::shared_ptr<rt::AudioClip> sound_Kor, sound_Eng;
  std::shared_ptr<rt::AudioClip> GetAudioClip(Quenmar::GameData::QmLanguage::eDefine define) const;
  void RemoveUnUsedAudioClip(const std::shared_ptr<rt::AudioClip>& selectedClip);

 protected:
  void Awake() override;
};
