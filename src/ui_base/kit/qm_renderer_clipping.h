#pragma once
// Clips an ordinary renderer (a character or a model shown inside a UI panel) to up to two UI
// rectangles: per rectangle the clip centre, the inverse half extent, the softness and the
// rotation in world space go into the renderer's property block (or into materials), and shared
// copies of materials with the clipping shader variant for one or two rectangles are handed out.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/render/material.h"

namespace rt {
class Renderer;
class SpriteRenderer;
}
namespace rt::ui {
class UIRect;
}

struct QmClipping_MatData {
  std::shared_ptr<rt::Material> original, clipMaterial0, clipMaterial1, clipMaterial2;
};

class QmRendererClippingByNGUI : public rt::Cloneable<QmRendererClippingByNGUI> {
 public:
  RT_DESCRIBED(QmRendererClippingByNGUI);
  static constexpr int MaxClippingCount = 2;

  rt::Ref<rt::ui::UIRect> FirstRect, SecondRect;
  rt::Vector2 FirstSoftness, SecondSoftness;
  rt::Ref<rt::Renderer> MyRenderer;
  bool IsAllowUpdateMaterial = true;

  int ClipCount() const;
  static bool IsClippingRect(rt::ui::UIRect* rect);
  void InitRenderer();
  void UpdateMaterial() {}
  void OnDespawned() {}
  // Writes both rectangles into the block, or into each material. A block is left with no
  // rectangle past the ones written (the renderer clips by every one it holds).
  void SettingClipping(rt::MaterialPropertyBlock* block);
  // The same values as SettingClipping(&block); taken from this clip's own block when nothing
  // they are made of changed since ApplyToRenderer made it (a skeleton copies them every frame).
  void WriteClipping(rt::MaterialPropertyBlock& block);
  // The same into a block only these calls write: `kept` is what the last one left in it (0: not
  // known). Values still the ones kept there are not copied again.
  void WriteClippingInto(rt::MaterialPropertyBlock& block, uint64_t& kept);
  void SettingClipping(const std::vector<std::shared_ptr<rt::Material>>& materials);
  // Writes the renderer's own block now (the users call it after every frame's updates). When
  // nothing the values are made of changed since the last call (each rectangle, its kind, its
  // region, size, softness and placement stamp, the renderer and its block's stamp), the block
  // already holds them and nothing is written.
  void ApplyToRenderer();
  const rt::MaterialPropertyBlock& PropertyBlock() const { return MyMatPropBlock; }

  static int GetShaderNameNumber(const std::string& text);
  static std::string RemoveShaderNameNumber(const std::string& text);
  static bool CheckClippingShaderProperty(const std::shared_ptr<rt::Shader>& shader);
  static std::shared_ptr<rt::Material> FindSharedMaterial(const std::shared_ptr<rt::Material>& current, int newClipCount);
  static std::shared_ptr<rt::Material> MakeMaterial(const std::shared_ptr<rt::Material>& current, int clipCount);
  static void RemoveInfo(int instanceID);
  static void SettingTexture(const std::shared_ptr<rt::Material>& curMat, const std::shared_ptr<rt::Material>& newMat);
  static void ApplySharedMaterialProperties(const std::shared_ptr<rt::Material>& current,
                                            const std::shared_ptr<rt::Material>& newMat);
  // Forgets every cache (tests).
  static void ResetCaches();

 protected:
  void Awake() override;
  void OnEnable() override { UpdateMaterial(); }
  void OnDisable() override;

 private:
  template <class Target>
  void SetClipping(int& index, Target* target, rt::ui::UIRect* rect, rt::Vector2 soft);

  // What one rectangle's values are made of, read without making them; the floats as bits.
  struct RectInputs {
    const rt::ui::UIRect* rect = nullptr;
    uint64_t placed = 0;
    uint32_t kind = 0;
    std::array<uint32_t, 6> bits{};
    bool operator==(const RectInputs&) const = default;
  };
  struct Inputs {
    RectInputs first, second;
    const rt::Renderer* renderer = nullptr;
    bool operator==(const Inputs&) const = default;
  };
  // The kind of a rectangle (a panel or a widget) asked once per rectangle; the handle tells a
  // new rectangle at a destroyed one's address from it.
  struct KnownKind {
    rt::Ref<rt::ui::UIRect> rect;
    uint32_t kind = 0;
  };
  RectInputs ReadRect(KnownKind& known, rt::ui::UIRect* rect, rt::Vector2 soft);

  // What the last ApplyToRenderer wrote from. A copy (a cloned object) has written nothing.
  struct Written {
    Written() = default;
    Written(const Written&) {}
    Written& operator=(const Written&) {
      valid = false;
      return *this;
    }
    bool valid = false;
    Inputs inputs;
    uint64_t blockStamp = 0;
    // Moves (never back, and unlike any other clip's) whenever the own block is made again.
    uint64_t values = 0;
    KnownKind firstKind, secondKind;
  };

  rt::MaterialPropertyBlock MyMatPropBlock;
  Written written_;
};

// Gives the sprite renderer on its object the shader named by the template when it is made (a
// renderer shown inside a clipping panel needs the clipping variant of its shader).
class QmShaderReSetting : public rt::Cloneable<QmShaderReSetting> {
 public:
  RT_DESCRIBED(QmShaderReSetting);
  std::string ShaderName;
  rt::Ref<rt::SpriteRenderer> targetSprite;

 protected:
  void Awake() override;
};
