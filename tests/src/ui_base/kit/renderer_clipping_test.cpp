/*
 * Checks how up to two rectangles, panels or widgets, become clip values in a renderer's property
 * block, and how materials are matched to shader variants by the number of rectangles. The first
 * two tests compare the values with numbers worked out by hand. The long test compares every way
 * of writing the values with a block made from scratch, after each of a table of changes, and
 * checks that a repeated ApplyToRenderer leaves the renderer alone. The caches are static, so the
 * fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_renderer_clipping.h"

namespace {

using Clip = QmRendererClippingByNGUI;

class RendererClippingTest : public ::testing::Test {
 protected:
  RendererClippingTest() {
    Clip::ResetCaches();
    model = rt::GameObject::Create("model");
    // The renderer comes before the clip, because the tests count on the clip finding it on its
    // own object; none of them assigns this one.
    model->AddComponent<rt::MeshRenderer>();
    clip = model->AddComponent<Clip>();
  }
  ~RendererClippingTest() override { Clip::ResetCaches(); }
  // Makes a widget on a new object without a parent. Its pivot is left at the default centre, so
  // pos is the middle of the rectangle.
  rt::ui::UIWidget* Widget(rt::Vector3 pos, int w, int hgt) {
    auto* widget = rt::GameObject::Create("rect")->AddComponent<rt::ui::UIWidget>();
    widget->GetTransform()->SetPosition(pos);
    widget->SetDimensions(w, hgt);
    return widget;
  }
  // Reads one slot back from the clip's own block, not from the renderer. 0 means the first slot
  // and any other number the second.
  rt::Vector4 Range(int i) const { return clip->PropertyBlock().GetVector(i == 0 ? "_ClipRange0" : "_ClipRange1"); }
  rt::Vector4 Args(int i) const { return clip->PropertyBlock().GetVector(i == 0 ? "_ClipArgs0" : "_ClipArgs1"); }

  testing_support::EngineHarness h;
  rt::GameObject* model = nullptr;
  Clip* clip = nullptr;
};

TEST_F(RendererClippingTest, AWidgetGivesItsCentreInverseHalfSizeAndSharpness) {
  clip->FirstRect = Widget({5, 5, 0}, 200, 100);
  clip->FirstSoftness = {4, 4};
  clip->ApplyToRenderer();
  EXPECT_EQ(clip->ClipCount(), 1);
  const rt::Vector4 r = Range(0), a = Args(0);
  // The range holds the centre in x and y and one over the half size in z and w: 1 / 100 for the
  // width of 200 and 1 / 50 for the height of 100.
  EXPECT_NEAR(r.x, 5, 1e-4f);
  EXPECT_NEAR(r.y, 5, 1e-4f);
  EXPECT_NEAR(r.z, 0.01f, 1e-6f);
  EXPECT_NEAR(r.w, 0.02f, 1e-6f);
  // The sharpness is the size over the softness: 200 / 4 and 100 / 4.
  EXPECT_NEAR(a.x, 50, 1e-4f);
  EXPECT_NEAR(a.y, 25, 1e-4f);
  // z and w carry the rotation: 0 and 1 without a turn, and -1 and 0 for the quarter turn in the
  // next test, as with the sine and cosine of the turn taken backwards.
  EXPECT_NEAR(a.z, 0, 1e-6f);
  EXPECT_NEAR(a.w, 1, 1e-6f);
  // The renderer carries the values; switched off, they are gone.
  rt::MaterialPropertyBlock onRenderer;
  model->GetComponent<rt::MeshRenderer>()->GetPropertyBlock(onRenderer);
  EXPECT_NEAR(onRenderer.GetVector("_ClipRange0").z, 0.01f, 1e-6f);
  clip->SetEnabled(false);
  EXPECT_EQ(clip->ClipCount(), 0);
  EXPECT_FALSE(model->GetComponent<rt::MeshRenderer>()->HasPropertyBlock());
}

TEST_F(RendererClippingTest, ASoftClippedPanelAndARotatedWidgetFillTheSlotsInOrder) {
  auto* panelGo = rt::GameObject::Create("panel");
  auto* panel = panelGo->AddComponent<rt::ui::UIPanel>();
  clip->FirstRect = panel;  // not clipping yet: the widget lands in slot 0
  rt::ui::UIWidget* w = Widget({0, 0, 0}, 100, 100);
  w->GetTransform()->SetRotation(rt::Quaternion::Euler(0, 0, 90));
  clip->SecondRect = w;
  clip->ApplyToRenderer();
  EXPECT_EQ(clip->ClipCount(), 1);
  EXPECT_NEAR(Args(0).x, 1000, 1e-3f);  // no softness: sharp
  EXPECT_NEAR(Args(0).z, -1, 1e-5f);
  EXPECT_NEAR(Args(0).w, 0, 1e-5f);

  // A soft-clipped panel takes slot 0 with its own softness, the widget slot 1.
  panel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
  // The region is centre and full size, so the half sizes are 150 and 100 and their inverses
  // appear in the range below.
  panel->SetBaseClipRegion({10, 20, 300, 200});
  panel->SetClipSoftness({10, 5});
  clip->ApplyToRenderer();
  EXPECT_EQ(clip->ClipCount(), 2);
  EXPECT_NEAR(Range(0).x, 10, 1e-3f);
  EXPECT_NEAR(Range(0).y, 20, 1e-3f);
  EXPECT_NEAR(Range(0).z, 1 / 150.f, 1e-6f);
  EXPECT_NEAR(Range(0).w, 1 / 100.f, 1e-6f);
  const rt::Vector4 dc = panel->drawCallClipRange();
  // Worked out from the panel's own draw call range and the softness of 10 and 5, so the clip has
  // to agree with what the panel itself uses.
  EXPECT_NEAR(Args(0).x, dc.z / 10, 1e-3f);
  EXPECT_NEAR(Args(0).y, dc.w / 5, 1e-3f);
  // The quarter turn identifies the widget, which has moved on from slot 0 to slot 1 now that the
  // panel clips.
  EXPECT_NEAR(Args(1).z, -1, 1e-5f);
}

// ApplyToRenderer writes nothing, and WriteClipping copies the clip's own block, when their
// inputs are as they were: after each change below (and after none) both must give what the
// values made from scratch are.
// Same: the values stay; Values: they change; Rewrite: they stay, but the renderer lost them.
enum class Outcome { Same, Values, Rewrite };
// One row of the table below. The change is applied to a finished scene whose values have been
// written once already, and the name goes into the failure messages.
struct ClipChange {
  const char* name;
  Outcome outcome;
  // The word struct declares ClipScene here ahead of its definition, which is enough for a
  // reference.
  std::function<void(struct ClipScene&)> change;
};

// Plain pointers to the objects of one case; nothing here owns them. One case destroys the widget,
// so code that runs after the change must not use that pointer.
struct ClipScene {
  rt::GameObject* parent = nullptr;
  rt::ui::UIPanel* panel = nullptr;
  rt::ui::UIWidget* widget = nullptr;
  rt::ui::UIPanel* other = nullptr;
  rt::GameObject* model = nullptr;
  Clip* clip = nullptr;
};

// Compares just the four clip vectors: each has to be in both blocks or in neither, and equal to
// the last bit of precision that == sees. Other properties in the blocks are ignored, so a block
// with extra values can pass.
void ExpectSameBlock(const rt::MaterialPropertyBlock& got, const rt::MaterialPropertyBlock& want, const char* name) {
  for (const char* id : {"_ClipRange0", "_ClipArgs0", "_ClipRange1", "_ClipArgs1"}) {
    const int key = rt::Shader::PropertyToID(id);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
    ASSERT_EQ(got.HasVector(key), want.HasVector(key)) << name << " " << id;
    if (!want.HasVector(key)) continue;
    const rt::Vector4 g = got.GetVector(key), w = want.GetVector(key);
    EXPECT_EQ(g.x, w.x) << name << " " << id;
    EXPECT_EQ(g.y, w.y) << name << " " << id;
    EXPECT_EQ(g.z, w.z) << name << " " << id;
    EXPECT_EQ(g.w, w.w) << name << " " << id;
  }
}

TEST_F(RendererClippingTest, AnUnchangedClipWritesNothingAndEveryChangedInputIsWritten) {
  using Clipping = rt::ui::UIPanel::Clipping;
  const std::vector<ClipChange> cases = {
      {"nothing", Outcome::Same, [](ClipScene&) {}},
      {"a set to the same values", Outcome::Same,
       [](ClipScene& s) {
         // Each value is read and set back, so the setters run although nothing ends up different.
         s.panel->SetBaseClipRegion(s.panel->baseClipRegion());
         s.widget->SetDimensions(s.widget->width(), s.widget->height());
         s.clip->FirstRect = s.panel;
       }},
      {"the panel moves", Outcome::Values, [](ClipScene& s) { s.panel->GetTransform()->SetPosition({7, -3, 0}); }},
      {"the panel's parent moves", Outcome::Values, [](ClipScene& s) { s.parent->GetTransform()->SetPosition({40, 10, 0}); }},
      {"the panel's parent scales", Outcome::Values, [](ClipScene& s) { s.parent->GetTransform()->SetLocalScale({2, 1, 1}); }},
      {"the panel turns", Outcome::Values,
       [](ClipScene& s) { s.panel->GetTransform()->SetRotation(rt::Quaternion::Euler(0, 0, 30)); }},
      {"the panel's region", Outcome::Values, [](ClipScene& s) { s.panel->SetBaseClipRegion({10, 20, 320, 200}); }},
      {"the panel's offset", Outcome::Values, [](ClipScene& s) { s.panel->SetClipOffset({0, 15}); }},
      {"the panel's softness", Outcome::Values, [](ClipScene& s) { s.panel->SetClipSoftness({2, 8}); }},
      {"the panel stops clipping", Outcome::Values, [](ClipScene& s) { s.panel->SetClipping(Clipping::None); }},
      {"the panel only constrains", Outcome::Same,
       [](ClipScene& s) { s.panel->SetClipping(Clipping::ConstrainButDontClip); }},
      {"the widget's size", Outcome::Values, [](ClipScene& s) { s.widget->SetDimensions(120, 90); }},
      {"the widget's pivot (its corners stay)", Outcome::Same, [](ClipScene& s) { s.widget->SetPivot(rt::ui::UIWidget::Pivot::TopLeft); }},
      {"the widget moves", Outcome::Values, [](ClipScene& s) { s.widget->GetTransform()->SetPosition({-5, 9, 0}); }},
      {"the widget's softness", Outcome::Values, [](ClipScene& s) { s.clip->SecondSoftness = {6, 3}; }},
      {"the rectangles swap", Outcome::Values,
       [](ClipScene& s) {
         // Both rectangles stay, but each moves to the other's slot, so a check that looked only
         // at which rectangles are in use would miss it.
         s.clip->FirstRect = s.widget;
         s.clip->SecondRect = s.panel;
       }},
      {"another panel, elsewhere", Outcome::Values, [](ClipScene& s) { s.clip->FirstRect = s.other; }},
      {"the widget goes", Outcome::Values, [](ClipScene& s) { s.clip->SecondRect.Reset(); }},
      {"the widget is destroyed", Outcome::Values, [](ClipScene& s) { rt::Object::DestroyImmediate(s.widget->GetGameObject()); }},
      {"someone else sets the block", Outcome::Rewrite,
       [](ClipScene& s) { s.model->GetComponent<rt::MeshRenderer>()->SetPropertyBlock(rt::MaterialPropertyBlock{}); }},
      {"a skeleton sets a copy of the values", Outcome::Rewrite,
       [](ClipScene& s) {
         // The renderer ends up with the same clip values plus a tint, in a block that the clip
         // did not set. Comparing the clip vectors alone would not tell the two apart.
         rt::MaterialPropertyBlock copy;
         s.clip->WriteClipping(copy);
         copy.SetFloat(rt::Shader::PropertyToID("_Tint"), 0.5f);
         s.model->GetComponent<rt::MeshRenderer>()->SetPropertyBlock(copy);
       }},
      {"someone else sets the block, then the panel moves", Outcome::Values,
       [](ClipScene& s) {
         // The renderer loses its values and an input changes before the next write, so a single
         // ApplyToRenderer has to cover both.
         s.model->GetComponent<rt::MeshRenderer>()->SetPropertyBlock(rt::MaterialPropertyBlock{});
         s.panel->GetTransform()->SetPosition({7, -3, 0});
       }},
      {"switched off and on", Outcome::Rewrite,
       [](ClipScene& s) {
         // Switching off takes the block away from the renderer, so it has to be written again
         // although no input has changed.
         s.clip->SetEnabled(false);
         s.clip->SetEnabled(true);
       }},
      {"another renderer", Outcome::Rewrite,
       [](ClipScene& s) { s.clip->MyRenderer = rt::GameObject::Create("second")->AddComponent<rt::MeshRenderer>(); }},
  };
  // Each case gets a whole new scene, so a change cannot carry over into the next one.
  for (const ClipChange& c : cases) {
    ClipScene s;
    s.parent = rt::GameObject::Create("parent");
    auto* panelGo = rt::GameObject::Create("panel");
    panelGo->GetTransform()->SetParent(s.parent->GetTransform(), false);
    s.panel = panelGo->AddComponent<rt::ui::UIPanel>();
    s.panel->SetClipping(Clipping::SoftClip);
    s.panel->SetBaseClipRegion({0, 0, 300, 200});
    s.panel->SetClipSoftness({4, 4});
    s.other = rt::GameObject::Create("other")->AddComponent<rt::ui::UIPanel>();
    s.other->SetClipping(Clipping::SoftClip);
    s.other->SetBaseClipRegion({0, 0, 300, 200});
    s.other->SetClipSoftness({4, 4});
    // This panel has the same region size and softness as the first, and only its centre differs,
    // by 1 in x and y. Replacing one by the other therefore shows in the centre alone.
    s.other->GetTransform()->SetPosition({1, 1, 0});
    s.widget = Widget({3, 4, 0}, 100, 60);
    s.model = rt::GameObject::Create("model");
    s.model->AddComponent<rt::MeshRenderer>();
    s.clip = s.model->AddComponent<Clip>();
    s.clip->FirstRect = s.panel;
    s.clip->SecondRect = s.widget;
    s.clip->SecondSoftness = {2, 2};
    s.clip->ApplyToRenderer();
    rt::MaterialPropertyBlock before;
    // SettingClipping fills an empty block from the present state. It is the yardstick for the
    // other ways of writing, so each comparison makes a new one.
    s.clip->SettingClipping(&before);
    // A skeleton's own block, written only through WriteClippingInto: after each call it must
    // hold exactly the values made from scratch, no rectangle left from before.
    rt::MaterialPropertyBlock own;
    // Starts at 0 together with the empty block and is handed over with that same block on every
    // later call. The two belong together: a number kept for one block says nothing about the
    // content of another.
    uint64_t kept = 0;
    s.clip->WriteClippingInto(own, kept);
    const auto expectOwn = [&](const char* when) {
      rt::MaterialPropertyBlock want;
      s.clip->SettingClipping(&want);
      // The wanted values are made anew on each call, while own and kept live on from call to
      // call, so leftovers of an earlier state would show here.
      s.clip->WriteClippingInto(own, kept);
      ExpectSameBlock(own, want, when);
    };
    // A block that held the old values and one of someone else's.
    rt::MaterialPropertyBlock reused = before;
    const int tint = rt::Shader::PropertyToID("_Tint");
    // WriteClipping has to replace the clip vectors and take out those of a rectangle that is
    // gone, yet leave this tint alone. Both are checked after the change.
    reused.SetFloat(tint, 0.5f);

    // Comes after the clip, the renderer and own have all been filled with the old values, so from
    // here on a value that is not renewed makes a comparison fail.
    c.change(s);
    rt::MaterialPropertyBlock fresh;
    s.clip->SettingClipping(&fresh);
    // A skeleton may copy the values before the clip's own block is made again.
    rt::MaterialPropertyBlock copiedFirst;
    s.clip->WriteClipping(copiedFirst);
    ExpectSameBlock(copiedFirst, fresh, c.name);
    s.clip->WriteClipping(reused);
    ExpectSameBlock(reused, fresh, c.name);
    EXPECT_EQ(reused.GetFloat(tint), 0.5f) << c.name;
    expectOwn(c.name);
    // The copies above were taken before this call and the next are taken after it, so
    // WriteClipping is tested both with the clip's own block out of date and with it renewed.
    s.clip->ApplyToRenderer();
    rt::MaterialPropertyBlock copiedAfter;
    s.clip->WriteClipping(copiedAfter);
    ExpectSameBlock(copiedAfter, fresh, c.name);
    expectOwn(c.name);
    // Nothing has changed since the call before, and the block still has to hold the full set of
    // values.
    expectOwn(c.name);
    ExpectSameBlock(s.clip->PropertyBlock(), fresh, c.name);
    // Asked of the clip and not of the model, since one case gives the clip a renderer on another
    // object.
    rt::Renderer* renderer = s.clip->MyRenderer.Get();
    ASSERT_NE(renderer, nullptr) << c.name;
    ExpectSameBlock(renderer->PropertyBlock(), fresh, c.name);
    // The case does what its name says.
    bool differs = false;
    for (const char* id : {"_ClipRange0", "_ClipArgs0", "_ClipRange1", "_ClipArgs1"}) {
      const int key = rt::Shader::PropertyToID(id);
      // A vector that is in only one of the blocks is a difference too: when the widget goes, slot
      // 1 disappears.
      if (before.HasVector(key) != fresh.HasVector(key)) {
        differs = true;
      } else if (fresh.HasVector(key)) {
        const rt::Vector4 a = before.GetVector(key), b = fresh.GetVector(key);
        if (a.x != b.x || a.y != b.y || a.z != b.z || a.w != b.w) differs = true;
      }
    }
    // Only Values wants a difference; for Same and Rewrite alike the clip vectors have to be equal
    // to those before.
    EXPECT_EQ(differs, c.outcome == Outcome::Values) << c.name;
    // Every case leaves at least one rectangle clipping: the widget when the panel stops, the
    // panel when the widget goes. An empty block would mean that the case itself is set up
    // wrongly.
    EXPECT_FALSE(fresh.IsEmpty()) << c.name;
    // Asked again with nothing changed, the renderer keeps the block it was given.
    const uint64_t stamp = renderer->PropertyBlockStamp();
    s.clip->ApplyToRenderer();
    // Equal values could also come from writing the same block once more; an unchanged stamp shows
    // that none was set.
    EXPECT_EQ(renderer->PropertyBlockStamp(), stamp) << c.name;
    ExpectSameBlock(renderer->PropertyBlock(), fresh, c.name);
  }
}

TEST_F(RendererClippingTest, SharedVariantMaterialsAreMadeOncePerCount) {
  // Variants are found by name: "Hidden/", the plain shader's name, a space and the number of
  // rectangles. Each one has to declare the range and args of every slot it clips.
  rt::Shader::Register("KitTest/Char", {"_MainTex"});
  rt::Shader::Register("Hidden/KitTest/Char 1", {"_MainTex", "_ClipRange0", "_ClipArgs0"});
  rt::Shader::Register("Hidden/KitTest/Char 2", {"_MainTex", "_ClipRange0", "_ClipArgs0", "_ClipRange1", "_ClipArgs1"});
  auto mat = std::make_shared<rt::Material>(rt::Shader::Find("KitTest/Char"));
  mat->SetName("body");
  EXPECT_TRUE(Clip::CheckClippingShaderProperty(mat->GetShader()));
  auto one = Clip::FindSharedMaterial(mat, 1);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->GetShader()->Name(), "Hidden/KitTest/Char 1");
  EXPECT_EQ(one->Name(), "body 1");
  EXPECT_EQ(one->GetHideFlags(), 60);
  // Asking again with the same material and count gives the same object, not another copy.
  EXPECT_EQ(Clip::FindSharedMaterial(mat, 1), one);
  // There is no variant for 5 rectangles, so the result is the material for 0, which keeps the
  // plain shader.
  EXPECT_EQ(Clip::FindSharedMaterial(mat, 5), Clip::FindSharedMaterial(mat, 0));
  EXPECT_EQ(Clip::FindSharedMaterial(mat, 0)->GetShader()->Name(), "KitTest/Char");

  // A shader without usable variants draws unclipped: one copy for every count.
  rt::Shader::Register("KitTest/Flat", {"_MainTex"});
  auto flat = std::make_shared<rt::Material>(rt::Shader::Find("KitTest/Flat"));
  EXPECT_FALSE(Clip::CheckClippingShaderProperty(flat->GetShader()));
  EXPECT_EQ(Clip::FindSharedMaterial(flat, 2), Clip::FindSharedMaterial(flat, 0));

  EXPECT_EQ(Clip::GetShaderNameNumber("Hidden/KitTest/Char 2"), 2);
  EXPECT_EQ(Clip::GetShaderNameNumber("KitTest/Char 0"), -1);
  // Takes off the "Hidden/" in front as well as the number, which leads from a variant back to its
  // plain shader.
  EXPECT_EQ(Clip::RemoveShaderNameNumber("Hidden/KitTest/Char 2"), "KitTest/Char");
}

}  // namespace
