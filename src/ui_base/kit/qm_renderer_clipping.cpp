/*
 * Computes the clip values of up to two UI rectangles and hands them to a renderer through a
 * property block, or writes them straight into materials. ApplyToRenderer is the per-frame path:
 * it reads cheap inputs for each rectangle, compares them with those of the last write, and
 * rebuilds its own block through SettingClipping only when they differ. WriteClippingInto reuses
 * that block for other blocks while the inputs still match. Separately, static caches shared by
 * all instances map a source material to copies whose shader has the variant for zero, one or two
 * rectangles.
 */
#include "ui_base/kit/qm_renderer_clipping.h"

#include <bit>
#include <cmath>

#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/math/vector4.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace {
// One set for the whole program. Material entries are keyed by instance ID and stay until
// RemoveInfo or ResetCaches drops them.
struct Caches {
  std::map<std::string, std::shared_ptr<rt::Shader>> NameToShaderDic;
  std::map<const rt::Shader*, bool> ClippingShaderDic;
  std::map<int, QmClipping_MatData> SharedMatDataDic;
};
Caches& C() {
  static Caches c;
  return c;
}
int ClipRange(int i) {
  // The property IDs are looked up on the first call and then reused. The index must be 0 or 1.
  static const int ids[2] = {rt::Shader::PropertyToID(rt::Format("{0}{1}", {"_ClipRange", 0})),
                             rt::Shader::PropertyToID(rt::Format("{0}{1}", {"_ClipRange", 1}))};
  return ids[i];
}
int ClipArgs(int i) {
  static const int ids[2] = {rt::Shader::PropertyToID(rt::Format("{0}{1}", {"_ClipArgs", 0})),
                             rt::Shader::PropertyToID(rt::Format("{0}{1}", {"_ClipArgs", 1}))};
  return ids[i];
}
// A rectangle no longer clipping must not stay behind in a block that held it.
void DropClipSlotsFrom(rt::MaterialPropertyBlock& block, int from) {
  for (int i = from; i < QmRendererClippingByNGUI::MaxClippingCount; ++i) {
    block.RemoveVector(ClipRange(i));
    block.RemoveVector(ClipArgs(i));
  }
}
std::shared_ptr<rt::Shader> FindByName(const std::string& name) {
  auto& dic = C().NameToShaderDic;
  auto it = dic.find(name);
  if (it == dic.end()) it = dic.emplace(name, rt::Shader::Find(name)).first;  // a miss is kept too
  return it->second;
}
// The hidden variant wins when both names exist. For "Model 1", "Hidden/Model 1" is tried before
// "Model 1".
std::shared_ptr<rt::Shader> FindVariant(const std::string& name) {
  if (auto s = rt::Shader::Find("Hidden/" + name)) return s;
  return rt::Shader::Find(name);
}
}  // namespace

void QmRendererClippingByNGUI::ResetCaches() { C() = Caches{}; }

void QmRendererClippingByNGUI::Awake() {
  InitRenderer();
}

void QmRendererClippingByNGUI::InitRenderer() {
  // A renderer already assigned is kept; the lookup only fills an empty reference.
  if (!MyRenderer) MyRenderer = GetGameObject()->GetComponent<rt::Renderer>();
  (void)ClipRange(0);
  (void)ClipArgs(0);
  if (rt::Renderer* r = MyRenderer.Get()) r->SetPropertyBlock(MyMatPropBlock);
}

void QmRendererClippingByNGUI::OnDisable() {
  // Sets an empty block so the renderer is not left clipped while this component is disabled. The
  // own block keeps its values, and ApplyToRenderer can set it again.
  if (rt::Renderer* r = MyRenderer.Get()) r->SetPropertyBlock(rt::MaterialPropertyBlock{});
}

bool QmRendererClippingByNGUI::IsClippingRect(rt::ui::UIRect* rect) {
  if (!rect) return false;
  // A panel counts only while its clipping mode is on, whereas a widget always counts.
  if (auto* p = dynamic_cast<rt::ui::UIPanel*>(rect)) return p->clipping() != rt::ui::UIPanel::Clipping::None;
  return dynamic_cast<rt::ui::UIWidget*>(rect) != nullptr;
}

int QmRendererClippingByNGUI::ClipCount() const {
  // A disabled or inactive component reports no rectangles, whatever is assigned to it.
  if (!IsActiveAndEnabled()) return 0;
  return (IsClippingRect(FirstRect.Get()) ? 1 : 0) + (IsClippingRect(SecondRect.Get()) ? 1 : 0);
}

// Fills one slot from one rectangle and advances index only when something was written, so a
// rectangle that does not clip leaves its slot to the next. Target is a property block or a
// material, since both take SetVector.
template <class Target>
void QmRendererClippingByNGUI::SetClipping(int& index, Target* target, rt::ui::UIRect* rect, rt::Vector2 soft) {
  if (!target || !rect) return;
  rt::Vector2 size;
  if (auto* p = dynamic_cast<rt::ui::UIPanel*>(rect)) {
    if (p->clipping() == rt::ui::UIPanel::Clipping::None) return;
    const rt::Vector4 r = p->drawCallClipRange();
    size = {r.z, r.w};
    // A panel brings its own softness; the softness passed in applies to widgets only.
    soft = p->clipSoftness();
  } else if (auto* w = dynamic_cast<rt::ui::UIWidget*>(rect)) {
    size = {static_cast<float>(w->width()), static_cast<float>(w->height())};
  } else {
    return;
  }
  const float angle = rect->GetTransform()->Rotation().EulerAngles().z;
  const auto c = rect->worldCorners();
  // Corners 0 and 2 are opposite, so their midpoint is the centre even when the rectangle is
  // rotated. The edge lengths from corner 0 are likewise independent of rotation.
  const rt::Vector2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  const float width = (c[3] - c[0]).Magnitude();
  const float height = (c[1] - c[0]).Magnitude();
  // An axis without softness keeps 1000, a steep edge. Otherwise the value is size over softness,
  // both in the rectangle's own units: 200 wide with softness 10 gives 20.
  rt::Vector2 sharp{1000, 1000};
  if (soft.x > 0) sharp.x = size.x / soft.x;
  if (soft.y > 0) sharp.y = size.y / soft.y;
  if (index >= MaxClippingCount) return;
  // The extents are stored inverted: a world width of 4 gives 1 / 2 = 0.5, so an offset from the
  // centre times this value reaches 1 at the edge.
  target->SetVector(ClipRange(index), rt::Vector4{centre.x, centre.y, 1 / (width * 0.5f), 1 / (height * 0.5f)});
  // Degrees to radians with the sign turned, which describes the rotation back into the
  // rectangle's axes: 90 degrees gives a sine of -1 and a cosine of 0.
  const float rad = angle * -0.017453292f;
  target->SetVector(ClipArgs(index), rt::Vector4{sharp.x, sharp.y, std::sin(rad), std::cos(rad)});
  ++index;
}

void QmRendererClippingByNGUI::SettingClipping(rt::MaterialPropertyBlock* block) {
  if (!block) return;
  // Both calls share the index. If only SecondRect clips, it lands in slot 0, and slot 1 is then
  // removed from the block.
  int index = 0;
  SetClipping(index, block, FirstRect.Get(), FirstSoftness);
  SetClipping(index, block, SecondRect.Get(), SecondSoftness);
  DropClipSlotsFrom(*block, index);
}

void QmRendererClippingByNGUI::SettingClipping(const std::vector<std::shared_ptr<rt::Material>>& materials) {
  for (const auto& m : materials) {
    // Restarts for each material, so that each one receives the rectangles from slot 0 on.
    int index = 0;
    SetClipping(index, m.get(), FirstRect.Get(), FirstSoftness);
    SetClipping(index, m.get(), SecondRect.Get(), SecondSoftness);
  }
}

namespace {
enum RectKind : uint32_t { kNoRect, kOtherRect, kPanel, kWidget };
// Comparing bits rather than floats makes a NaN equal to itself, so such an input does not count
// as changed on each call.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
// Main thread only, like the components that make their blocks.
uint64_t sValueStamps = 0;
}  // namespace

// Collects what decides a rectangle's clip values without computing them, so two results can be
// compared cheaply. The dynamic casts run only when the rectangle differs from the one remembered
// in known.
QmRendererClippingByNGUI::RectInputs QmRendererClippingByNGUI::ReadRect(KnownKind& known, rt::ui::UIRect* rect,
                                                                        rt::Vector2 soft) {
  RectInputs in;
  in.rect = rect;
  if (!rect) return in;
  if (known.rect.Get() != rect) {
    known.rect = rt::Ref<rt::ui::UIRect>(rect);
    known.kind = dynamic_cast<rt::ui::UIPanel*>(rect)    ? kPanel
                 : dynamic_cast<rt::ui::UIWidget*>(rect) ? kWidget
                                                         : kOtherRect;
  }
  in.kind = known.kind;
  // SetClipping reads these and the rectangle's world placement, nothing else.
  if (known.kind == kPanel) {
    const auto* p = static_cast<const rt::ui::UIPanel*>(rect);
    const rt::ui::UIPanel::Clipping mode = p->clipping();
    // The kind sits in the low byte and the clipping mode above it, so switching the mode alone
    // already makes the inputs differ.
    in.kind |= static_cast<uint32_t>(mode) << 8;
    // Returns before the placement stamp is read: moving a panel that does not clip causes no
    // rewrite.
    if (mode == rt::ui::UIPanel::Clipping::None) return in;
    const rt::Vector4 r = p->finalClipRegion();
    const rt::Vector2 s = p->clipSoftness();
    in.bits = {Bits(r.x), Bits(r.y), Bits(r.z), Bits(r.w), Bits(s.x), Bits(s.y)};
  } else if (known.kind == kWidget) {
    const auto* w = static_cast<const rt::ui::UIWidget*>(rect);
    const rt::Vector2 o = w->pivotOffset();
    in.bits = {static_cast<uint32_t>(w->width()), static_cast<uint32_t>(w->height()), Bits(o.x), Bits(o.y),
               Bits(soft.x), Bits(soft.y)};
  } else {
    return in;
  }
  // The stamp stands for position, rotation and scale, so the world corners need not be computed
  // for the comparison.
  in.placed = rect->GetTransform()->ChangeStamp();
  return in;
}

void QmRendererClippingByNGUI::WriteClipping(rt::MaterialPropertyBlock& block) {
  // Valid stamps start at 1, so 0 never matches and the values are always written into a block of
  // unknown content.
  uint64_t unknown = 0;
  WriteClippingInto(block, unknown);
}

void QmRendererClippingByNGUI::WriteClippingInto(rt::MaterialPropertyBlock& block, uint64_t& kept) {
  // Before the first ApplyToRenderer there is nothing to reuse, and the values are computed
  // directly.
  if (written_.valid) {
    Inputs in;
    in.first = ReadRect(written_.firstKind, FirstRect.Get(), FirstSoftness);
    in.second = ReadRect(written_.secondKind, SecondRect.Get(), SecondSoftness);
    in.renderer = written_.inputs.renderer;  // the values do not depend on the renderer
    if (in == written_.inputs) {
      if (kept == written_.values) return;  // the block holds these values already
      kept = written_.values;
      // The own block is written by SettingClipping alone, so it holds exactly what that writes.
      int i = 0;
      // Slots are filled from 0 without gaps, so the first missing one marks the end of what was
      // written.
      for (; i < MaxClippingCount && MyMatPropBlock.HasVector(ClipRange(i)); ++i) {
        block.SetVector(ClipRange(i), MyMatPropBlock.GetVector(ClipRange(i)));
        block.SetVector(ClipArgs(i), MyMatPropBlock.GetVector(ClipArgs(i)));
      }
      DropClipSlotsFrom(block, i);
      return;
    }
  }
  SettingClipping(&block);
  // These values were computed outside the own block and carry no stamp. Marking them unknown
  // makes the next call write again.
  kept = 0;
}

// Without a renderer the own block is still built and recorded. A renderer assigned later changes
// the inputs and so triggers a fresh write.
void QmRendererClippingByNGUI::ApplyToRenderer() {
  rt::Renderer* r = MyRenderer.Get();
  Inputs in;
  in.first = ReadRect(written_.firstKind, FirstRect.Get(), FirstSoftness);
  in.second = ReadRect(written_.secondKind, SecondRect.Get(), SecondSoftness);
  in.renderer = r;
  // A list's rows call this every frame under a still panel: the same inputs make the same block,
  // which the renderer still holds unless someone set another since. If someone did (a clipped
  // skeleton sets its renderer's values every frame), the block made of these inputs is set again
  // as it is.
  if (written_.valid && in == written_.inputs) {
    if (!r || r->PropertyBlockStamp() == written_.blockStamp) return;
    r->SetPropertyBlock(MyMatPropBlock);
    written_.blockStamp = r->PropertyBlockStamp();
    return;
  }
  // SettingClipping drops a rectangle no longer clipping (a model moved from a clipped list to
  // an unclipped panel), so the own block needs no clearing first.
  SettingClipping(&MyMatPropBlock);
  // Incremented before use, so the first stamp is 1 and 0 stays free for "not known".
  written_.values = ++sValueStamps;
  if (r) {
    r->SetPropertyBlock(MyMatPropBlock);
    // Read after the block is set, since it must identify this very write; an earlier stamp would
    // look like someone else's block on the next call.
    written_.blockStamp = r->PropertyBlockStamp();
  }
  written_.inputs = in;
  written_.valid = true;
}

// Returns the digit of a trailing space and digit from 1 to 9, or -1. "Model 2" gives 2, while
// "Model 12" gives -1 because no space precedes the last digit.
int QmRendererClippingByNGUI::GetShaderNameNumber(const std::string& text) {
  const size_t n = text.size();
  if (n <= 2) return -1;
  const char last = text[n - 1];
  if (last < '1' || last > '9' || text[n - 2] != ' ') return -1;
  return last - '0';
}

// Strips the number first, then the 7 characters of the prefix: "Hidden/Model 2" becomes "Model".
std::string QmRendererClippingByNGUI::RemoveShaderNameNumber(const std::string& text) {
  std::string s = text;
  if (GetShaderNameNumber(s) > 0) s.resize(s.size() - 2);
  if (s.rfind("Hidden/", 0) == 0) s = s.substr(7);
  return s;
}

// Tells whether a shader's family supports clipping: variants 1 and 2 must both exist, and variant
// n must declare the range and arguments of its first n slots. The answer is cached for the base
// shader, the hidden variants found and the shader asked about, so asking through a relative costs
// no second search.
bool QmRendererClippingByNGUI::CheckClippingShaderProperty(const std::shared_ptr<rt::Shader>& shader) {
  if (!shader) return false;
  auto& dic = C().ClippingShaderDic;
  if (auto it = dic.find(shader.get()); it != dic.end()) return it->second;
  const std::string base = RemoveShaderNameNumber(shader->Name());
  auto baseShader = rt::Shader::Find(base);
  if (!baseShader) {
    dic[shader.get()] = false;
    return false;
  }
  bool result = true;
  std::vector<std::shared_ptr<rt::Shader>> listed{baseShader};
  for (int n = 1; n <= 2; ++n) {
    auto hidden = rt::Shader::Find(rt::Format("Hidden/{0} {1}", {base, n}));
    auto variant = hidden ? hidden : rt::Shader::Find(rt::Format("{0} {1}", {base, n}));
    if (!variant) {
      result = false;
      continue;
    }
    if (hidden) listed.push_back(hidden);
    for (int k = 0; k < n; ++k)
      if (!variant->Declares(ClipRange(k)) || !variant->Declares(ClipArgs(k))) result = false;
  }
  // emplace leaves an entry that is already there unchanged.
  for (auto& s : listed) dic.emplace(s.get(), result);
  dic.emplace(shader.get(), result);
  return result;
}

// Builds a copy of the material on the variant for clipCount. A current shader "Hidden/Model 1"
// with clipCount 2 leads to "Model 2", looked up hidden first. Returns null when the material, its
// shader or the variant is missing.
std::shared_ptr<rt::Material> QmRendererClippingByNGUI::MakeMaterial(const std::shared_ptr<rt::Material>& current,
                                                                     int clipCount) {
  if (!current || !current->GetShader()) return nullptr;
  std::string shaderName = RemoveShaderNameNumber(current->GetShader()->Name());
  if (clipCount > 0) shaderName = rt::Format("{0} {1}", {shaderName, clipCount});
  const std::string matName = rt::Format("{0} {1}", {RemoveShaderNameNumber(current->Name()), clipCount});
  auto shader = FindVariant(shaderName);
  if (!shader) return nullptr;
  auto copy = std::make_shared<rt::Material>(*current);
  copy->SetName(matName);
  copy->SetHideFlags(60);
  copy->CopyPropertiesFromMaterial(*current);
  for (const std::string& k : current->ShaderKeywords()) copy->EnableKeyword(k);
  // Set last, so the copy ends on the variant whatever shader the copying steps brought along.
  copy->SetShader(shader);
  return copy;
}

// Returns the shared copy for a material and a rectangle count, making it on first demand. Callers
// with the same source material and count get the same object, so a change to it shows for all of
// them.
std::shared_ptr<rt::Material> QmRendererClippingByNGUI::FindSharedMaterial(const std::shared_ptr<rt::Material>& current,
                                                                           int newClipCount) {
  if (!current) return nullptr;
  // Counts outside 0 to 2 fall back to the unclipped copy.
  if (newClipCount < 0 || newClipCount > 2) newClipCount = 0;
  auto& dic = C().SharedMatDataDic;
  auto it = dic.find(current->GetInstanceID());
  if (it == dic.end()) {
    if (current->GetShader())
      if (auto s = FindByName(current->GetShader()->Name()); s && s != current->GetShader()) current->SetShader(s);
    QmClipping_MatData data;
    // Without clipping variants the unclipped copy fills all three slots, so any count returns the
    // same material.
    if (!CheckClippingShaderProperty(current->GetShader())) {
      data.original = current;
      data.clipMaterial0 = MakeMaterial(current, 0);
      data.clipMaterial1 = data.clipMaterial2 = data.clipMaterial0;
    }
    it = dic.emplace(current->GetInstanceID(), data).first;
  }
  QmClipping_MatData& d = it->second;
  d.original = current;
  std::shared_ptr<rt::Material>& slot = newClipCount == 0 ? d.clipMaterial0 : newClipCount == 1 ? d.clipMaterial1 : d.clipMaterial2;
  // A slot is also empty when an earlier MakeMaterial returned null, so the attempt is repeated on
  // each request.
  if (!slot) slot = MakeMaterial(current, newClipCount);
  return slot;
}

void QmRendererClippingByNGUI::RemoveInfo(int instanceID) {
  // The copies go with the entry (the last holder lets go of them).
  C().SharedMatDataDic.erase(instanceID);
}

// Copies the two textures only where newMat has the property and a texture in it; otherwise curMat
// keeps its own.
void QmRendererClippingByNGUI::SettingTexture(const std::shared_ptr<rt::Material>& curMat,
                                              const std::shared_ptr<rt::Material>& newMat) {
  if (!curMat || !newMat) return;
  for (const char* name : {"_MainTex", "_MaskTex"})
    if (newMat->HasProperty(name))
      if (auto t = newMat->GetTexture(name)) curMat->SetTexture(name, t);
}

void QmRendererClippingByNGUI::ApplySharedMaterialProperties(const std::shared_ptr<rt::Material>& current,
                                                             const std::shared_ptr<rt::Material>& newMat) {
  if (!current) return;
  auto it = C().SharedMatDataDic.find(current->GetInstanceID());
  if (it == C().SharedMatDataDic.end()) return;
  // Slots not made yet are null and are skipped inside SettingTexture.
  for (const auto& m : {it->second.clipMaterial0, it->second.clipMaterial1, it->second.clipMaterial2}) SettingTexture(m, newMat);
}

// Each missing piece (name, sprite renderer, shader or material) ends the method with the sprite's
// shader unchanged.
void QmShaderReSetting::Awake() {
  if (ShaderName.empty()) return;
  targetSprite = GetComponent<rt::SpriteRenderer>();
  rt::SpriteRenderer* sprite = targetSprite.Get();
  if (!sprite) return;
  std::shared_ptr<rt::Shader> shader = rt::Shader::Find(ShaderName);
  if (!shader) return;
  if (std::shared_ptr<rt::Material> material = sprite->Material()) material->SetShader(std::move(shader));
}
