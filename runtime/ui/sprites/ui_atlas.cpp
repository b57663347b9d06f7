/*
 * Resolves sprite names to records, textures and materials for an atlas that may stand in for
 * another. Most reads follow the replacement links to the last atlas, but material and look can
 * stop earlier, at a reference with its own. Records come from SetSpriteList, AddSprite or the
 * older list, which is converted lazily and may be halved on the first read. A name index speeds
 * up lookups and is rebuilt whenever it disagrees with the records. Root atlases search their
 * children through a second, lazily built map. Changes that affect drawing are passed on through
 * MarkAsChanged to the sprites.
 */
#include "runtime/ui/sprites/ui_atlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "runtime/base/random.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/base/global_reset.h"

namespace rt::ui {

UIAtlas::eUIAtlasQuality UIAtlas::AssetBundle_AtlasQuality = UIAtlas::eUIAtlasQuality::High;
RT_GLOBAL_RESET(kResetStageUi, "UIAtlas::AssetBundle_AtlasQuality",
                [] { UIAtlas::AssetBundle_AtlasQuality = UIAtlas::eUIAtlasQuality::High; })
std::function<std::vector<UIAtlas*>(const UIAtlas*)> UIAtlas::fallbackAtlases;

namespace {
std::string Lower(std::string_view s) {
  std::string o(s);
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return o;
}
}  // namespace

UIAtlas::UIAtlas(std::string name) : rt::Object(std::move(name)) {}
UIAtlas::~UIAtlas() = default;

const UIAtlas* UIAtlas::EndOfChain() const {
  const UIAtlas* a = this;
  // A chain is never longer than the atlases that exist; guard against a cycle anyway.
  for (int guard = 0; a->mReplacement.Get() && guard < 64; ++guard) a = a->mReplacement.Get();
  return a;
}
UIAtlas* UIAtlas::EndOfChain() { return const_cast<UIAtlas*>(static_cast<const UIAtlas*>(this)->EndOfChain()); }

UIPixels PixelsOf(const rt::Texture2D* t) {
  if (!t || !t->IsAlive()) return {};
  return {t->Width(), t->Height(), t->GetPixels32().data(), nullptr};
}

void UIAtlas::SetTexture(std::shared_ptr<rt::Texture2D> texture) {
  // Stored on this atlas itself, while mainTexture reads the end of the chain; with a replacement
  // set, this texture is not the one shown.
  mTexture = std::move(texture);
  MarkAsChanged();
}

std::shared_ptr<rt::Texture2D> UIAtlas::mainTexture() const {
  const UIAtlas* end = EndOfChain();
  if (end->mMaterial)
    if (auto t = std::dynamic_pointer_cast<rt::Texture2D>(end->mMaterial->MainTexture())) return t;
  return end->mTexture;
}

UIPixels UIAtlas::texture() const { return PixelsOf(mainTexture().get()); }

// Unlike drawingAtlas, this passes over a reference whose custom look is switched on but has no
// material yet. The last atlas answers with its own material, never its custom one.
std::shared_ptr<rt::Material> UIAtlas::spriteMaterial() const {
  const UIAtlas* a = this;
  for (int guard = 0; a->mReplacement.Get() && guard < 64; ++guard) {
    if (a->mUseCustomMaterial && a->mCustomMaterial) return a->mCustomMaterial;
    a = a->mReplacement.Get();
  }
  return a->mMaterial;
}

namespace {
std::string ShaderNameOf(const std::shared_ptr<rt::Material>& m) {
  return m && m->GetShader() ? m->GetShader()->Name() : std::string();
}
}  // namespace

void UIAtlas::SetSpriteMaterial(std::shared_ptr<rt::Material> m) {
  UIAtlas* a = this;
  for (int guard = 0; a->mReplacement.Get() && guard < 64; ++guard) {
    // The first reference using its own look takes the material, so the atlas at the end and its
    // other users keep theirs. The change is announced both before and after the swap.
    if (a->mUseCustomMaterial) {
      a->MarkAsChanged();
      a->mCustomMaterial = m;
      a->mCustomShaderName = ShaderNameOf(m);
      a->mPMA = -1;
      a->MarkAsChanged();
      return;
    }
    a = a->mReplacement.Get();
  }
  // A first material is stored without notices and with mPMA at 0, so premultipliedAlpha answers
  // false without reading the shader name. Swapping an existing one resets mPMA to -1, which makes
  // the next read work it out again.
  if (!a->mMaterial) {
    a->mPMA = 0;
    a->mMaterial = std::move(m);
  } else {
    a->MarkAsChanged();
    a->mPMA = -1;
    a->mMaterial = std::move(m);
    a->MarkAsChanged();
  }
  a->mShaderName = ShaderNameOf(a->mMaterial);
}

void UIAtlas::SetSpriteMaterial(std::shared_ptr<rt::Material> m, bool bForce) {
  if (!bForce) {
    SetSpriteMaterial(std::move(m));
    return;
  }
  mMaterial = std::move(m);
}

bool UIAtlas::premultipliedAlpha() {
  UIAtlas* end = EndOfChain();
  // Worked out from the shader name at the first read, then kept at the end of the chain until a
  // setter puts -1 back.
  if (end->mPMA == -1) end->mPMA = ShaderNameOf(spriteMaterial()).find("Premultiplied") != std::string::npos ? 1 : 0;
  return end->mPMA == 1;
}

void UIAtlas::SetShineTexture() {
  UIAtlas* shine = mShineAtlas.Get();
  if (!mMaterial || !shine || !shine->mCustomMaterial) return;
  // Copies only the properties this atlas's own material has; any other keeps its value on the
  // shine material.
  for (const char* prop : {"_MainTex", "_MaskTex"})
    if (mMaterial->HasProperty(prop)) shine->mCustomMaterial->SetTexture(prop, mMaterial->GetTexture(prop));
}

void UIAtlas::RemoveShineTexture() {
  UIAtlas* shine = mShineAtlas.Get();
  if (!shine || !shine->mCustomMaterial) return;
  for (const char* prop : {"_MainTex", "_MaskTex"}) shine->mCustomMaterial->SetTexture(prop, nullptr);
}

rt::Material* UIAtlas::SourceMaterial() const { return spriteMaterial().get(); }

float UIAtlas::pixelSize() const { return EndOfChain()->mPixelSize; }

void UIAtlas::SetPixelSize(float s) {
  UIAtlas* end = EndOfChain();
  // Clamped before the comparison, so a repeated out-of-range value counts as no change: 10 is
  // stored as 4, and a second 10 returns without a notice.
  s = std::clamp(s, 0.25f, 4.0f);
  if (s == end->mPixelSize) return;
  end->mPixelSize = s;
  MarkAsChanged();
}

void UIAtlas::ApplyLowTexture() {
  // Decided once, at the first read: records are never halved twice.
  if (mLowTextureApplied) return;
  // Set before the quality is checked, so an atlas first read in High is not halved if the quality
  // later turns Low.
  mLowTextureApplied = true;
  if (AssetBundle_AtlasQuality != eUIAtlasQuality::Low || !mIsCanApplyLowTexture) return;
  for (UISpriteData& s : mSprites) {
    // Integer division drops the remainder: x = 5 becomes 2.
    s.x /= 2;
    s.y /= 2;
    s.width /= 2;
    s.height /= 2;
  }
}

const std::vector<UISpriteData>& UIAtlas::spriteList() {
  UIAtlas* end = EndOfChain();
  // Conversion comes before halving, so records made from the older list are halved too. The
  // returned reference is to the live list, which later setters change.
  if (end->mSprites.empty()) end->Upgrade();
  end->ApplyLowTexture();
  return end->mSprites;
}

void UIAtlas::SetSpriteList(std::vector<UISpriteData> sprites) {
  UIAtlas* end = EndOfChain();
  end->mSprites = std::move(sprites);
  // The index is rebuilt before the notice goes out, so a sprite that looks its name up in
  // response finds the new records.
  end->MarkSpriteListAsChanged();
  end->MarkAsChanged();
}

void UIAtlas::AddSprite(UISpriteData sprite) {
  UIAtlas* end = EndOfChain();
  // Adding sends no notice to sprites and rebuilds the whole index each time; for many records,
  // SetSpriteList does it once.
  end->mSprites.push_back(std::move(sprite));
  end->MarkSpriteListAsChanged();
}

void UIAtlas::MarkSpriteListAsChanged() {
  mSpriteIndices.clear();
  // When names repeat, the last record holding the name wins.
  for (size_t i = 0; i < mSprites.size(); ++i) mSpriteIndices[mSprites[i].name] = static_cast<int>(i);
}

// The pointer returned points into the record list, so it must not be kept across a change to that
// list.
const UISpriteData* UIAtlas::GetSprite(std::string_view name) {
  if (UIAtlas* r = mReplacement.Get()) return r->GetSprite(name);
  if (name.empty()) return nullptr;
  if (mSprites.empty()) Upgrade();
  if (mSprites.empty()) return nullptr;
  // A lookup is where a newly arrived material gets its remembered shader bound.
  InitShader();
  ApplyLowTexture();
  // Differing counts show that records were added or removed without the index. A reorder keeps
  // the count, so the hit below is also checked against the record's name.
  if (mSpriteIndices.size() != mSprites.size()) MarkSpriteListAsChanged();
  const std::string key(name);
  if (auto it = mSpriteIndices.find(key); it != mSpriteIndices.end()) {
    if (it->second >= 0 && it->second < static_cast<int>(mSprites.size()) && mSprites[it->second].name == key)
      return &mSprites[it->second];
    MarkSpriteListAsChanged();
    it = mSpriteIndices.find(key);
    return it == mSpriteIndices.end() ? nullptr : &mSprites[it->second];
  }
  for (const UISpriteData& s : mSprites)
    if (!s.name.empty() && s.name == key) {
      // Rebuilding touches only the index, so the pointer to this record stays valid.
      MarkSpriteListAsChanged();
      return &s;
    }
  return nullptr;
}

std::vector<std::string> UIAtlas::GetListOfSprites() {
  std::vector<std::string> out;
  for (const UISpriteData& s : spriteList())
    if (!s.name.empty()) out.push_back(s.name);
  return out;
}

std::vector<std::string> UIAtlas::GetListOfSprites(std::string_view match) {
  const auto& sprites = spriteList();
  if (match.empty()) return GetListOfSprites();
  const std::string lm = Lower(match);
  // An exact match, ignoring case, is returned alone, even if other names contain it.
  for (const UISpriteData& s : sprites)
    if (!s.name.empty() && Lower(s.name) == lm) return {s.name};
  std::vector<std::string> words;
  std::istringstream in(lm);
  for (std::string w; in >> w;) words.push_back(w);
  std::vector<std::string> out;
  for (const UISpriteData& s : sprites) {
    if (s.name.empty()) continue;
    const std::string ln = Lower(s.name);
    // Every word must occur somewhere, in any order: "btn red" finds "Red_Btn_01". A match of
    // blanks alone has no words and so returns every named sprite.
    if (std::all_of(words.begin(), words.end(), [&](const std::string& w) { return ln.find(w) != std::string::npos; }))
      out.push_back(s.name);
  }
  return out;
}

std::string UIAtlas::GetRandomSprite(std::string_view startsWith, rt::Random& random) {
  // An empty prefix finds no sprite here, so the draw below is among all named sprites.
  if (GetSprite(startsWith)) return std::string(startsWith);
  std::vector<const std::string*> names;
  for (const UISpriteData& s : spriteList())
    if (!s.name.empty() && std::string_view(s.name).starts_with(startsWith)) names.push_back(&s.name);
  if (names.empty()) return {};
  return *names[static_cast<size_t>(random.Next(static_cast<int32_t>(names.size())))];
}

bool UIAtlas::Upgrade() {
  if (UIAtlas* r = mReplacement.Get()) return r->Upgrade();
  // Without a material the older list is left untouched, so a later read can still convert it.
  if (!mSprites.empty() || sprites.empty() || !mMaterial) return false;
  const std::shared_ptr<rt::Texture2D> tex = mainTexture();
  const float width = tex ? static_cast<float>(tex->Width()) : 512.0f;
  const float height = tex ? static_cast<float>(tex->Height()) : 512.0f;
  // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  auto round = [](float v) { return static_cast<int>(std::nearbyint(v)); };
  // Rectangles as pixel edges, y down from the top (texture coordinates have y up).
  struct Edges {
    float xMin, yMin, xMax, yMax;
  };
  auto edges = [&](const rt::Rect& r) -> Edges {
    if (mCoordinates != Coordinates::TexCoords) return {r.XMin(), r.YMin(), r.XMax(), r.YMax()};
    // Flipping y swaps the edges: at height 512, a rectangle from 0.25 to 0.5 has its top at (1 -
    // 0.5) * 512 = 256 and its bottom at 384.
    return {std::nearbyint(r.XMin() * width), std::nearbyint((1 - r.YMax()) * height),
            std::nearbyint(r.XMax() * width), std::nearbyint((1 - r.YMin()) * height)};
  };
  for (const Sprite& old : sprites) {
    const Edges outer = edges(old.outer), inner = edges(old.inner);
    const float outerWidth = outer.xMax - outer.xMin, outerHeight = outer.yMax - outer.yMin;
    UISpriteData s;
    s.name = old.name;
    s.x = round(outer.xMin);
    s.y = round(outer.yMin);
    s.width = round(outerWidth);
    s.height = round(outerHeight);
    // Paddings are fractions of the outer size: 0.1 of a width of 50 gives 5 pixels.
    s.paddingLeft = round(old.paddingLeft * outerWidth);
    s.paddingRight = round(old.paddingRight * outerWidth);
    s.paddingBottom = round(old.paddingBottom * outerHeight);
    s.paddingTop = round(old.paddingTop * outerHeight);
    // Borders are the gaps between the outer and inner edges: outer x from 10 to 50 with inner x
    // from 14 to 44 gives left 4 and right 6.
    s.borderLeft = round(inner.xMin - outer.xMin);
    s.borderRight = round(outer.xMax - inner.xMax);
    s.borderBottom = round(outer.yMax - inner.yMax);
    s.borderTop = round(inner.yMin - outer.yMin);
    mSprites.push_back(std::move(s));
  }
  sprites.clear();
  MarkSpriteListAsChanged();
  return true;
}

void UIAtlas::SettingShaderName() {
  // A missing material stores an empty name, which InitShader does not bind, so call this while
  // the materials are still held.
  mShaderName = ShaderNameOf(mMaterial);
  mCustomShaderName = ShaderNameOf(mCustomMaterial);
}

void UIAtlas::InitShader() {
  auto bind = [](const std::shared_ptr<rt::Material>& m, const std::string& name, std::weak_ptr<rt::Material>& done) {
    // The weak pointer remembers which material was handled without keeping it alive. A different
    // material is bound afresh, while one with no name or an unknown shader is not tried again.
    if (!m || done.lock() == m) return;
    done = m;
    if (name.empty()) return;
    if (auto shader = rt::Shader::Find(name)) m->SetShader(shader);
  };
  bind(mMaterial, mShaderName, mShaderBoundMaterial);
  bind(mCustomMaterial, mCustomShaderName, mShaderBoundCustomMaterial);
}

void UIAtlas::SortAlphabetically() {
  // Sorts this atlas's own records in place, without following the chain. Pointers from GetSprite
  // then refer to whichever record moved into that slot, and the index must be rebuilt.
  std::sort(mSprites.begin(), mSprites.end(), [](const UISpriteData& a, const UISpriteData& b) { return a.name < b.name; });
  MarkSpriteListAsChanged();
}

void UIAtlas::SetReplacement(UIAtlas* a) {
  if (a == this) a = nullptr;
  if (mReplacement.Get() == a) return;
  // Two atlases never point at each other.
  if (a && a->mReplacement.Get() == this) a->mReplacement.Reset();
  // MarkAsChanged follows the current link, so the old replacement has to be told before the link
  // changes; the call at the end reaches the new one.
  if (mReplacement.Get()) MarkAsChanged();
  mReplacement = a;
  if (a) {
    // A reference reads through its link and gives up its own texture and material; removing the
    // link later does not bring them back.
    mTexture.reset();
    mMaterial.reset();
  }
  MarkAsChanged();
}

void UIAtlas::SetUseCustomMaterial(bool on) {
  if (on == mUseCustomMaterial) return;
  mUseCustomMaterial = on;
  MarkAsChanged();
}

bool UIAtlas::CheckIfRelated(const UIAtlas* a, const UIAtlas* b) {
  if (!a || !b) return false;
  if (a == b) return true;
  // Related means that one is reached from the other by replacement links. Two references to the
  // same third atlas are not related to each other.
  for (const UIAtlas* r = a->replacement(); r; r = r->replacement())
    if (r == b) return true;
  for (const UIAtlas* r = b->replacement(); r; r = r->replacement())
    if (r == a) return true;
  return false;
}

void UIAtlas::ClearChildAtlas() {
  mChildAtlasList.clear();
  mSpriteNameToChildAtlas.clear();
}

void UIAtlas::AddChildAtlas(UIAtlas* child) {
  mChildAtlasList.emplace_back(child);
  // An empty map makes the next lookup rebuild it with the new child included.
  mSpriteNameToChildAtlas.clear();
}

void UIAtlas::InitSpriteNameToChildAtlasDic() {
  mSpriteNameToChildAtlas.clear();
  for (const auto& ref : mChildAtlasList) {
    UIAtlas* child = ref.Get();
    if (!child) continue;
    // A later child takes over a name that an earlier one also holds. The map is a snapshot:
    // sprites added to a child afterwards are not in it until it is rebuilt.
    for (const UISpriteData& s : child->spriteList()) mSpriteNameToChildAtlas[s.name] = child;
  }
}

UIAtlas* UIAtlas::FindChildAtlasBySpriteName(std::string_view spriteName) {
  if (spriteName.empty()) return nullptr;
  if (mSpriteNameToChildAtlas.empty() && !mChildAtlasList.empty()) InitSpriteNameToChildAtlasDic();
  if (auto it = mSpriteNameToChildAtlas.find(std::string(spriteName)); it != mSpriteNameToChildAtlas.end())
    if (UIAtlas* a = it->second.Get()) return a;
  // Calling an empty std::function throws, so it is tested first. Each fallback searches its own
  // children and then its own fallbacks.
  if (fallbackAtlases)
    for (UIAtlas* f : fallbackAtlases(this))
      if (f && f != this)
        if (UIAtlas* a = f->FindChildAtlasBySpriteName(spriteName)) return a;
  return nullptr;
}

bool UIAtlas::GetSpriteDataAll(std::map<std::string, UISpriteData>& spriteDic) {
  // On this failure the caller's map is left as it was; it is cleared only once the kind is right.
  if (mAtlasType != AtlasType::RootAtlas) {
    rt::Debug::LogError("UIAtlas.GetSpriteDataAll() Error!!! < AtalsType miss Match!!!> !!!");
    return false;
  }
  if (mSpriteNameToChildAtlas.empty() && !mChildAtlasList.empty()) InitSpriteNameToChildAtlasDic();
  spriteDic.clear();
  for (const auto& ref : mChildAtlasList)
    if (UIAtlas* child = ref.Get())
      for (const UISpriteData& s : child->spriteList()) spriteDic.emplace(s.name, s);
  return true;
}

void UIAtlas::MarkAsChanged() {
  // The notice runs down the links first, so the end of the chain reports before the references
  // leading to it.
  if (UIAtlas* r = mReplacement.Get()) r->MarkAsChanged();
  UISprite::AtlasChanged(this);
}

const UIAtlas* UIAtlas::drawingAtlas() const {
  const UIAtlas* a = this;
  for (int guard = 0; a->mReplacement.Get() && guard < 64; ++guard) {
    // The switch alone decides, even with no custom material set. References without their own
    // look resolve to the same last atlas and can therefore share a batch.
    if (a->mUseCustomMaterial) return a;
    a = a->mReplacement.Get();
  }
  return a;
}

UIPixels UIAtlas::SourcePixels() const { return texture(); }

// Answers for this atlas alone, without following the links, whereas SourcePixels reads the end of
// the chain.
bool UIAtlas::SourceIsGray() const { return mAtlasType == AtlasType::GrayAtlas && mUseCustomMaterial; }

bool UIAtlas::SourceIsShine() const { return mAtlasType == AtlasType::ShineAtlas && mUseCustomMaterial; }

}  // namespace rt::ui
