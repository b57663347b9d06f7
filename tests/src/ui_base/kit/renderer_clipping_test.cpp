#include <gtest/gtest.h>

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
    model->AddComponent<rt::MeshRenderer>();
    clip = model->AddComponent<Clip>();
  }
  ~RendererClippingTest() override { Clip::ResetCaches(); }
  rt::ui::UIWidget* Widget(rt::Vector3 pos, int w, int hgt) {
    auto* widget = rt::GameObject::Create("rect")->AddComponent<rt::ui::UIWidget>();
    widget->GetTransform()->SetPosition(pos);
    widget->SetDimensions(w, hgt);
    return widget;
  }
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
  EXPECT_NEAR(r.x, 5, 1e-4f);
  EXPECT_NEAR(r.y, 5, 1e-4f);
  EXPECT_NEAR(r.z, 0.01f, 1e-6f);
  EXPECT_NEAR(r.w, 0.02f, 1e-6f);
  EXPECT_NEAR(a.x, 50, 1e-4f);
  EXPECT_NEAR(a.y, 25, 1e-4f);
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
  panel->SetBaseClipRegion({10, 20, 300, 200});
  panel->SetClipSoftness({10, 5});
  clip->ApplyToRenderer();
  EXPECT_EQ(clip->ClipCount(), 2);
  EXPECT_NEAR(Range(0).x, 10, 1e-3f);
  EXPECT_NEAR(Range(0).y, 20, 1e-3f);
  EXPECT_NEAR(Range(0).z, 1 / 150.f, 1e-6f);
  EXPECT_NEAR(Range(0).w, 1 / 100.f, 1e-6f);
  const rt::Vector4 dc = panel->drawCallClipRange();
  EXPECT_NEAR(Args(0).x, dc.z / 10, 1e-3f);
  EXPECT_NEAR(Args(0).y, dc.w / 5, 1e-3f);
  EXPECT_NEAR(Args(1).z, -1, 1e-5f);
}

TEST_F(RendererClippingTest, SharedVariantMaterialsAreMadeOncePerCount) {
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
  EXPECT_EQ(Clip::FindSharedMaterial(mat, 1), one);
  EXPECT_EQ(Clip::FindSharedMaterial(mat, 5), Clip::FindSharedMaterial(mat, 0));
  EXPECT_EQ(Clip::FindSharedMaterial(mat, 0)->GetShader()->Name(), "KitTest/Char");

  // A shader without usable variants draws unclipped: one copy for every count.
  rt::Shader::Register("KitTest/Flat", {"_MainTex"});
  auto flat = std::make_shared<rt::Material>(rt::Shader::Find("KitTest/Flat"));
  EXPECT_FALSE(Clip::CheckClippingShaderProperty(flat->GetShader()));
  EXPECT_EQ(Clip::FindSharedMaterial(flat, 2), Clip::FindSharedMaterial(flat, 0));

  EXPECT_EQ(Clip::GetShaderNameNumber("Hidden/KitTest/Char 2"), 2);
  EXPECT_EQ(Clip::GetShaderNameNumber("KitTest/Char 0"), -1);
  EXPECT_EQ(Clip::RemoveShaderNameNumber("Hidden/KitTest/Char 2"), "KitTest/Char");
}

}  // namespace
