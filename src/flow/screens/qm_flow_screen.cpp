/*
 * Builds a small UI by code and, on each update, matches it to the game status. Make creates one
 * object that survives scene loads and calls Build, which paints a texture, cuts two sprites from
 * it and lays out three panels under one UI root. Update then turns the current status into a
 * page, calls Show only when the page changes, and refreshes that page's texts and bar. Show
 * leaves at most one panel active and, for the home page, reads the button names again. Build must
 * have run before Show or Update, since both use its widgets without null checks.
 */
#include "flow/screens/qm_flow_screen.h"

#include <algorithm>

#include "flow/patch/qm_patcher.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_global_game_status_mgr.h"
#include "runtime/base/file_io.h"
#include "runtime/base/text.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

namespace {

using rt::ui::UIBasicSprite;
using rt::ui::UILabel;
using rt::ui::UIPanel;
using rt::ui::UISprite;

// One white block (its rim keeps stretched edges solid) and a framed panel, painted here.
std::shared_ptr<rt::Texture2D> PaintTexture() {
  // The left 32x32 pixels hold the frame, the block at x 40 to 55 is plain white, and all the rest
  // stays transparent.
  const int w = 64, h = 32;
  std::vector<rt::Color32> px(static_cast<size_t>(w) * h, rt::Color32(0, 0, 0, 0));
  // Callers count rows from the top, while the array is filled from the bottom row up: yTop 0
  // lands in row 31, so put(0, 0) writes index 31 * 64 = 1984.
  auto put = [&](int x, int yTop, rt::Color32 c) { px[static_cast<size_t>(h - 1 - yTop) * w + x] = c; };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The rim is 3 pixels wide (0 to 2 and 29 to 31). It must stay inside the 8-pixel border
      // given to the "frame" record, or slicing would stretch it.
      const bool edge = x < 3 || y < 3 || x >= 29 || y >= 29;
      put(x, y, edge ? rt::Color32(70, 90, 130, 255) : rt::Color32(250, 248, 240, 255));
    }
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) put(40 + x, y, rt::Color32(255, 255, 255, 255));
  auto texture = std::make_shared<rt::Texture2D>(w, h, rt::TextureFormat::RGBA32, false);
  texture->SetPixels32(px);
  texture->Apply(false);
  return texture;
}

// Describes a square sprite with the same border on all four sides; a border of 0 leaves nothing
// to slice.
rt::ui::UISpriteData Record(std::string name, int x, int y, int size, int border) {
  rt::ui::UISpriteData s;
  s.name = std::move(name);
  s.x = x;
  s.y = y;
  s.width = s.height = size;
  s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = border;
  return s;
}

// The position is set after the parent, so it counts as an offset from that parent.
rt::GameObject* Child(rt::GameObject* parent, std::string name, rt::Vector3 pos = {}) {
  rt::GameObject* go = rt::GameObject::Create(std::move(name));
  go->SetParent(parent, false);
  go->GetTransform()->SetLocalPosition(pos);
  return go;
}

// Only "frame" is switched to sliced drawing, which keeps its rim at an even width on boxes as
// different as 560x160 and 170x110. Other sprites keep the default type unless the caller changes
// it, as Build does for the bar.
UISprite* Block(rt::GameObject* parent, const char* name, rt::ui::UIAtlas* atlas, const char* sprite,
                rt::Vector3 pos, int w, int h, int depth, rt::Color color) {
  auto* s = Child(parent, name, pos)->AddComponent<UISprite>();
  s->SetAtlas(atlas);
  s->SetSpriteName(sprite);
  s->SetDimensions(w, h);
  s->SetDepth(depth);
  s->SetColor(color);
  if (std::string(sprite) == "frame") s->SetType(UIBasicSprite::Type::Sliced);
  return s;
}

// The box is 12 units taller than the font, so size 28 gets a height of 40; text that does not fit
// is clamped to the box.
UILabel* Text(rt::GameObject* parent, const char* name, rt::Vector3 pos, int w, int size, int depth,
              rt::Color color, std::string text) {
  auto* label = Child(parent, name, pos)->AddComponent<UILabel>();
  label->SetDimensions(w, size + 12);
  label->SetFontSize(size);
  label->SetOverflowMethod(UILabel::Overflow::ClampContent);
  label->SetColor(color);
  label->SetDepth(depth);
  label->SetText(text);
  return label;
}

const rt::Color kInk{0.12f, 0.14f, 0.2f, 1};

}  // namespace

// A second call returns the existing screen, so the widgets are built once. When no object can be
// created it returns null and leaves m_Instance unset, so a later call tries again.
QmFlowScreen* QmFlowScreen::Make() {
  if (m_Instance) return m_Instance;
  rt::GameObject* go = rt::GameObject::Create("QmFlowScreen");
  if (!go) return nullptr;
  rt::Object::DontDestroyOnLoad(go);
  auto* screen = go->AddComponent<QmFlowScreen>();
  m_Instance = screen;
  screen->Build();
  return screen;
}

void QmFlowScreen::ResetForTests() {
  if (m_Instance) rt::Object::DestroyImmediate(m_Instance->GetGameObject());
  m_Instance = nullptr;
}

// The check keeps a stale component from clearing the pointer to a newer screen.
void QmFlowScreen::OnDestroy() {
  if (m_Instance == this) m_Instance = nullptr;
}

// Widget depths order the drawing inside one panel, and the panel depths 1 to 3 order the panels
// themselves. The last step needs all three panels and the menu labels in place.
void QmFlowScreen::Build() {
  rt::GameObject* self = GetGameObject();
  // The camera sits one unit in front of the widgets, which lie at z 0, so the near plane of 0.1
  // does not cut them off.
  rt::GameObject* cameraObject = Child(self, "Camera", {0, 0, -1});
  auto* camera = cameraObject->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(1);
  camera->SetNearClipPlane(0.1f);
  camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.16f, 0.22f, 0.3f, 1});
  rt::GameObject* rootObject = Child(self, "UI Root");
  auto* root = rootObject->AddComponent<rt::ui::UIRoot>();
  root->UpdateScale();

  atlas_ = rt::ui::UIAtlas::Create("QmFlowScreen");
  atlas_->SetTexture(PaintTexture());
  // The white record takes x 42 to 53 out of the painted 40 to 55, leaving two white pixels on
  // every side so that sampling at its edge does not pick up transparent ones.
  atlas_->SetSpriteList({Record("frame", 0, 0, 32, 8), Record("white", 42, 2, 12, 0)});
  // Sprites are handed this raw pointer, while the atlas_ member holds the shared ownership for as
  // long as the screen lives.
  rt::ui::UIAtlas* atlas = atlas_.get();

  // Login: the title, a framed box with the sign-in state.
  loginPanel_ = Child(rootObject, "Login")->AddComponent<UIPanel>();
  loginPanel_->SetDepth(1);
  rt::GameObject* login = loginPanel_->GetGameObject();
  Block(login, "Sky", atlas, "white", {0, 0, 0}, 1280, 720, 0, {0.45f, 0.7f, 0.9f, 1});
  Block(login, "Lawn", atlas, "white", {0, -260, 0}, 1280, 200, 1, {0.45f, 0.72f, 0.4f, 1});
  Text(login, "Title", {0, 170, 0}, 900, 64, 3, {1, 1, 1, 1}, "[b]My Home[/b]");
  Block(login, "Box", atlas, "frame", {0, -40, 0}, 560, 160, 2, {1, 1, 1, 1});
  loginState_ = Text(login, "State", {0, -40, 0}, 520, 28, 3, kInk, "Signing in...");

  // Loading: a title, the bar over its back, the tip.
  loadingPanel_ = Child(rootObject, "Loading")->AddComponent<UIPanel>();
  loadingPanel_->SetDepth(2);
  rt::GameObject* loading = loadingPanel_->GetGameObject();
  loadingBack_ = Block(loading, "Back", atlas, "white", {0, 0, 0}, 1280, 720, 0, {0.14f, 0.16f, 0.24f, 1});
  loadingTitle_ = Text(loading, "Title", {0, 90, 0}, 900, 44, 2, {1, 1, 1, 1}, "Loading");
  Block(loading, "BarBack", atlas, "white", {0, -20, 0}, 820, 36, 1, {0.3f, 0.33f, 0.42f, 1});
  // Same place and size as its back but one depth higher, so the filled part covers the back from
  // one end and the rest of the back stays visible.
  loadingBar_ = Block(loading, "Bar", atlas, "white", {0, -20, 0}, 820, 36, 2, {0.4f, 0.85f, 0.5f, 1});
  loadingBar_->SetType(UIBasicSprite::Type::Filled);
  loadingBar_->SetFillDirection(UIBasicSprite::FillDirection::Horizontal);
  loadingBar_->SetFillAmount(0);
  loadingTip_ = Text(loading, "Tip", {0, -120, 0}, 1000, 24, 2, {0.85f, 0.88f, 0.95f, 1}, "");

  // Home menu: a framed window of buttons over the (not yet drawn) home.
  homePanel_ = Child(rootObject, "Home")->AddComponent<UIPanel>();
  homePanel_->SetDepth(3);
  rt::GameObject* home = homePanel_->GetGameObject();
  Block(home, "Floor", atlas, "white", {0, 0, 0}, 1280, 720, 0, {0.93f, 0.86f, 0.72f, 1});
  Block(home, "Window", atlas, "frame", {0, -250, 0}, 1180, 170, 1, {1, 1, 1, 1});
  homeTitle_ = Text(home, "Title", {0, 300, 0}, 1100, 32, 3, kInk, "");
  for (int i = 0; i < 6; ++i) {
    // Six buttons centred on 0: x runs from -475 to -475 + 5 * 190 = 475. At a width of 170 that
    // leaves gaps of 20, and the row spans -560 to 560, inside the 1180-wide window.
    const float x = -475.0f + i * 190.0f;
    Block(home, "Button", atlas, "frame", {x, -250, 0}, 170, 110, 2, {0.75f, 0.88f, 1, 1});
    menuLabels_.push_back(Text(home, "ButtonLabel", {x, -250, 0}, 160, 24, 3, kInk, ""));
  }
  // page_ already starts as None, so Update would not call Show for that page; without this call
  // all three panels would stay active until the first real page.
  Show(Page::None);
}

// Starts from the built-in names and replaces them one by one, so the result has six entries
// whatever the bundle holds. With a "HomeMenu" text of "A|B" the first two become A and B and the
// other four keep their defaults; parts beyond the sixth are ignored. A bundle that is absent,
// unreadable or not parsable gives the defaults.
std::vector<std::string> QmFlowScreen::LoadMenuNames() const {
  std::vector<std::string> names = {"Home", "Bag", "Shop", "Friends", "Quests", "Options"};
  QmPatcher* patcher = QmPatcher::Instance();
  if (!patcher || !patcher->IsExistBundle("sp_home_texts")) return names;
  auto bytes = rt::ReadAllBytes(QmPatcher::PatchFolder() + "/sp_home_texts");
  auto entries = bytes ? rt::ReadBundle(*bytes) : std::nullopt;
  if (!entries) return names;
  for (const auto& entry : *entries) {
    if (entry.name != "HomeMenu") continue;
    auto parts = rt::Split(rt::Trim(std::string(entry.bytes.begin(), entry.bytes.end())), U'|');
    for (size_t i = 0; i < names.size() && i < parts.size(); ++i) names[i] = parts[i];
  }
  return names;
}

void QmFlowScreen::Show(Page page) {
  page_ = page;
  loginPanel_->GetGameObject()->SetActive(page == Page::Login);
  loadingPanel_->GetGameObject()->SetActive(page == Page::Loading);
  homePanel_->GetGameObject()->SetActive(page == Page::Home);
  if (page == Page::Home) {
    // Read on every entry to the home page, so a bundle downloaded during loading is picked up
    // without rebuilding the screen.
    menuNames_ = LoadMenuNames();
    // Indexes the names by label without a bounds check: the number of buttons in Build must not
    // exceed the number of default names.
    for (size_t i = 0; i < menuLabels_.size(); ++i) menuLabels_[i]->SetText(menuNames_[i]);
  }
}

void QmFlowScreen::Update() {
  using S = eQmGameStatus;
  // Without a status manager the status counts as None, which hides every page.
  const S status = QmGlobalGameStatusMgr::IsInstancing() ? QmGlobalGameStatusMgr::Get()->CurrentStatus()
                                                         : S::None;
  Page page = Page::None;
  // The ranges compare enum values, so the order of eQmGameStatus decides the page; a status
  // inserted between two bounds joins that range. A status that matches no branch shows nothing.
  if (status >= S::Splash && status <= S::Login_Failed) page = Page::Login;
  else if (status >= S::VersionCheck && status <= S::PlayingStart) page = Page::Loading;
  else if (status == S::ReConnect || status == S::ReLogin) page = Page::Loading;
  else if (status == S::PlayingTutorial || status == S::Playing) page = Page::Home;
  // Calling Show on every update would read and parse the bundle each time while at home.
  if (page != page_) Show(page);
  switch (page) {
    case Page::Login:
      loginState_->SetText(status == S::Login_Failed ? "Sign-in failed" : "Signing in...");
      break;
    case Page::Loading: {
      QmFlowLoading& loading = QmFlowLoading::Get();
      // The fill takes a share from 0 to 1, so progress outside that range is held at the nearest
      // end.
      loadingBar_->SetFillAmount(std::clamp(loading.Progress(), 0.0f, 1.0f));
      // The common UI's loading window, when up, is the backdrop; the status, bar and tip stay.
      loadingBack_->GetGameObject()->SetActive(!loading.HasLoadingWindow());
      // Set on each update because the status can move on while the page stays Loading.
      loadingTitle_->SetText("Loading - " + rt::EnumToString(status));
      std::string tip = loading.Tip();
      // A download tip carries the percentage of the bar.
      if (size_t at = tip.find("{0}"); at != std::string::npos)
        tip.replace(at, 3, std::to_string(static_cast<int>(loading.Progress() * 100)));
      // Only the first marker is replaced, and the cast drops the fraction: progress 0.426 shows
      // as 42. A tip without the marker is shown unchanged.
      loadingTip_->SetText(tip);
      break;
    }
    case Page::Home:
      homeTitle_->SetText("Welcome home");
      break;
    default:
      break;
  }
}
