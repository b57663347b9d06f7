/*
 * Exercises the debug overlay by pressing its buttons by label and reading back the texts it drew.
 * QmDebugMgr holds the static state (the kind shown, the page length and the collected lists), and
 * QmDebugOverlayPages turns that state into lines. A press changes the state at once, but the
 * drawn texts follow on the next step or redraw, so cases step the harness before they read Texts.
 * The lists of live objects come from a seam that a case fills itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/debug/qm_debug_mgr.h"
#include "foundation/debug/qm_debug_overlay.h"
#include "assets/qm_load_asset.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/engine/render/texture.h"
#include "../../window_fixture.h"

namespace window_test {
namespace {

using Kind = QmDebugMgr::eShowKind;

// Seven component rows at three lines a page give two full pages and a remainder. Row i reads "i :
// Typei [ 10-i ]", so row 5 is "5 : Type5 [ 5 ]" and a drawn line shows which entry it came from.
// QmDebugMgr is static, so it is reset before the rows are added and again in the destructor.
class DebugOverlayTest : public WindowTest {
 protected:
  DebugOverlayTest() {
    QmWireFoundation();  // the overlay's switch as the client wires it
    QmDebugMgr::Reset();
    QmDebugMgr::LineCount = 3;
    for (int i = 0; i < 7; ++i) {
      DOData d;
      d.objTypeName = "Type" + std::to_string(i);
      d.OutputString = std::to_string(i) + " : Type" + std::to_string(i) + " [ " + std::to_string(10 - i) + " ]";
      QmDebugMgr::Info.ComponentList.push_back(d);
    }
    cameraObject->GetTransform()->SetLocalPosition({0, 0, -360});
    camera->SetNearClipPlane(0.1f);
    camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.2f, 0.3f, 0.25f, 1});
    rt::GameObject* go = rt::GameObject::Create("Overlay");
    go->SetParent(rootObject, false);
    go->GetTransform()->SetLocalPosition({-640, 360, 0});  // the screen's top-left corner
    overlay = go->AddComponent<QmDebugOverlay>();
  }
  ~DebugOverlayTest() override { QmDebugMgr::Reset(); }
  std::vector<std::string> Texts() { return overlay->DrawnTexts(); }
  QmDebugOverlay* overlay = nullptr;
};

TEST_F(DebugOverlayTest, TheListIsDrawnAPageAtATimeAndThePageButtonsWrap) {
  h.Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"CollectObjectInfos", "Toggle ShowKind", "Delete ErrorTex",
                                               "UseLateUpdateLimit => false"}))
      << "no list while the kind is None";
  ASSERT_TRUE(overlay->Press("Toggle ShowKind"));
  EXPECT_EQ(QmDebugMgr::ShowKind, Kind::Component);
  h.Step();
  std::vector<std::string> t = Texts();
  ASSERT_GE(t.size(), 13u);
  EXPECT_EQ(t[4], "ShowKind = Component [Page = 0 / 3] [Count = 7]");
  // The rows are compared from the end, so the test does not depend on how many button labels
  // stand between the heading and the list.
  EXPECT_EQ(std::vector<std::string>(t.end() - 3, t.end()),
            (std::vector<std::string>{"0 : Type0 [ 10 ]", "1 : Type1 [ 9 ]", "2 : Type2 [ 8 ]"}));
  // Optional output for looking at the overlay by eye: a picture is written just when the
  // environment variable gives a path.
  if (const char* keep = std::getenv("QM_DEBUG_OVERLAY_PNG")) {
    std::string error;
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep, &error)) << error;
  }

  // Page 1 starts at row 3, so its last line is row 5. The two presses of -1 then go from 1 to 0
  // and wrap to 3, the total in the heading. From there +1 wraps to 0, and +10 overshoots the
  // total and lands on 0 as well.
  overlay->Press("+1");
  h.Step();
  EXPECT_EQ(Texts().back(), "5 : Type5 [ 5 ]");
  overlay->Press("-1");
  overlay->Press("-1");
  EXPECT_EQ(overlay->pages.PageNum[1], 3) << "below the first page: the last";
  overlay->Press("+1");
  EXPECT_EQ(overlay->pages.PageNum[1], 0) << "past the last page: the first";
  overlay->Press("+10");
  EXPECT_EQ(overlay->pages.PageNum[1], 0);

  // The switch is the skeleton renderer's (the fixture wires the client's UI and foundation).
  ASSERT_TRUE(QmSpine::SkeletonRenderer::UseLateUpdateLimit);
  // The label names the value a press will set, not the current one: while the switch is true it
  // reads "=> false". Press looks the button up by that text, so a step is needed after each
  // change before the new label can be used.
  overlay->Press("UseLateUpdateLimit => false");
  EXPECT_FALSE(QmSpine::SkeletonRenderer::UseLateUpdateLimit);
  h.Step();
  EXPECT_EQ(Texts()[3], "UseLateUpdateLimit => true");
  overlay->Press("UseLateUpdateLimit => true");
  EXPECT_TRUE(QmSpine::SkeletonRenderer::UseLateUpdateLimit);
  // The kind is still Component here, one step past None, so seven toggles complete the cycle.
  for (int i = 0; i < 7; ++i) QmDebugOverlayPages::ToggleShowKind();
  EXPECT_EQ(QmDebugMgr::ShowKind, Kind::None) << "from the last kind back to None";
}

// The bundle and cache lists read the asset layers; the error-texture button destroys only the
// textures past 4096 on a side.
TEST_F(DebugOverlayTest, TheBundleAndCacheListsReadTheAssetLayersAndOnlyOversizeTexturesAreDeleted) {
  auto kept = std::make_shared<rt::TextAsset>("Kept", std::vector<uint8_t>{'a'});
  auto gone = std::make_shared<rt::TextAsset>("Gone", std::vector<uint8_t>{'b'});
  auto other = std::make_shared<rt::TextAsset>("Other", std::vector<uint8_t>{'c'});
  QmLoadAsset::AddCashingObject("UI_Main", kept);
  QmLoadAsset::AddCashingObject("UI_Main", gone);
  QmLoadAsset::AddCashingObject("field", other);
  // The released asset stays in the cache list: it still counts in "ui_main=2" and is shown as
  // null.
  gone->Release();
  EXPECT_EQ(QmDebugOverlayPages::AllLines(Kind::CashingObject).size(), 5u);
  std::vector<std::string> cache;
  for (const QmDebugOverlayLine& line : QmDebugOverlayPages::AllLines(Kind::CashingObject)) cache.push_back(line.text);
  // Bundle names are listed in lower case and sorted, and so are the objects in a bundle: Gone
  // comes before Kept although Kept was added first. Two headings and three objects make the five
  // lines.
  EXPECT_EQ(cache, (std::vector<std::string>{"[ field=1 ]", "0.Other", "[ ui_main=2 ]", "0.Gone = null", "1.Kept"}));
  EXPECT_EQ(QmDebugOverlayPages::AllLines(Kind::CashingObject)[0].color, rt::Color::Red());
  EXPECT_TRUE(QmDebugOverlayPages::AllLines(Kind::Assetbundle).empty()) << "no bundle was opened";

  // The limit is inclusive: 4096 stays, while 4097 in width or 5000 in height is enough to be
  // destroyed. The shared pointers keep the objects in memory, so IsAlive can still be asked
  // afterwards.
  auto small = std::make_shared<rt::Texture2D>(4096, 64, rt::TextureFormat::RGBA32, false);
  auto wide = std::make_shared<rt::Texture2D>(4097, 4, rt::TextureFormat::RGBA32, false);
  auto tall = std::make_shared<rt::Texture2D>(4, 5000, rt::TextureFormat::RGBA32, false);
  // The plain game object checks that the sweep passes over things that are not textures.
  std::vector<rt::Object*> objects = {small.get(), wide.get(), tall.get(), rt::GameObject::Create("plain")};
  ObjectsInMemorySeam().Install(QmObjectsInMemory([objects] { return objects; }));
  h.Step();
  ASSERT_TRUE(overlay->Press("Delete ErrorTex"));
  h.Step();  // destroyed at the frame's end
  EXPECT_TRUE(small->IsAlive());
  EXPECT_FALSE(wide->IsAlive());
  EXPECT_FALSE(tall->IsAlive());
  // The cache is static and would carry these entries into later tests.
  QmLoadAsset::ClearCache();
}

TEST_F(DebugOverlayTest, AnObjectRowOpensTheListOfItsInstancesByHideFlags) {
  std::vector<rt::Object*> objects;
  for (const char* name : {"alpha", "beta"}) objects.push_back(rt::GameObject::Create(name));
  // The rows come from ObjectList, while the instances under an opened row are looked up through
  // this seam.
  ObjectsInMemorySeam().Install(QmObjectsInMemory([objects] { return objects; }));
  for (const char* type : {"GameObject", "Material"}) {
    DOData d;
    d.objTypeName = type;
    d.OutputString = type;
    QmDebugMgr::Info.ObjectList.push_back(d);
  }
  QmDebugMgr::ShowKind = Kind::Object;
  overlay->Redraw();
  h.Step();
  EXPECT_NE(std::find(Texts().begin(), Texts().end(), "DetailKindNum = -1, DetailType = null, DetailPage = 0 / 1"),
            Texts().end());
  // The selection starts at -1, which is no row, so one step opens row 0, the GameObject row.
  overlay->Press("Kind+1");
  h.Step();
  std::vector<std::string> t = Texts();
  auto row = std::find(t.begin(), t.end(), "GameObject");
  ASSERT_NE(row, t.end());
  // The four entries after the row are indexed below, so the distance to the end is checked first.
  ASSERT_GE(t.end() - row, 5);
  EXPECT_EQ(row[1], "    None");
  EXPECT_EQ(row[2], "      [0]alpha");
  EXPECT_EQ(row[3], "      [1]beta");
  EXPECT_EQ(row[4], "Material") << "the detail sits under its row";
  EXPECT_EQ(QmDebugMgr::DetailTotalCount, 2);

  // From row 0 a step back wraps to LineCount - 1, which is 2. Just rows 0 and 1 exist, so the
  // next redraw finds nothing to open and empties the detail names.
  overlay->pages.StepDetailKind(-1);
  EXPECT_EQ(overlay->pages.DetailKindNum, QmDebugMgr::LineCount - 1) << "wraps within the page's rows";
  overlay->Redraw();
  EXPECT_TRUE(QmDebugMgr::DetailNameDic.empty()) << "no visible row there: the detail is dropped";
}

}  // namespace
}  // namespace window_test
