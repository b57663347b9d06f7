#pragma once
// The memory overlay of the object census, drawn with the widget toolkit: a row of large
// buttons (take a census, the next list, delete oversize textures), the skeleton switch, then
// the chosen list a page at a time with its header and paging buttons. Each text is drawn over
// a black shadow so it stays readable over the scene. The page arithmetic is kept apart from
// the widgets, so it can be read without drawing.

#include <functional>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "foundation/debug/qm_debug_mgr.h"

namespace rt::ui {
class UILabel;
}

struct QmDebugOverlayLine {
  std::string text;
  rt::Color color = rt::Color::White();
};

class QmDebugOverlayPages {
 public:
  // The page of each list, by eShowKind.
  int PageNum[8] = {0, 0, 0, 0, 0, 0, 0, 0};

  // Every line of the list the kind shows (the bundles and cached assets from their hooks).
  static std::vector<QmDebugOverlayLine> AllLines(QmDebugMgr::eShowKind kind);
  static int LastPage(int total) { return total / QmDebugMgr::LineCount + 1; }
  // "ShowKind = {0} [Page = {1} / {2}] [Count = {3}]"; a page past the last is lowered to it.
  std::string Header(QmDebugMgr::eShowKind kind, int total);
  std::vector<QmDebugOverlayLine> PageLines(QmDebugMgr::eShowKind kind);
  // Reset (page 0) and the -1, +1, -10, +10 buttons: below 0 goes to the last page, past the
  // last back to 0.
  void Step(QmDebugMgr::eShowKind kind, int delta);
  void ResetPage(QmDebugMgr::eShowKind kind) { PageNum[static_cast<int>(kind)] = 0; }
  static void ToggleShowKind();

  // The object list's detail: the row of the page whose instances are listed (-1: none).
  int DetailKindNum = -1;
  int DetailPageNum = 0;
  // "DetailKindNum = {0}, DetailType = {1}, DetailPage = {2} / {3}".
  std::string DetailHeader() const;
  void StepDetailKind(int delta);  // wraps within the page's rows
  void StepDetailPage(int delta);  // wraps within the detail pages
  // The detail of the visible row at DetailKindNum: its type's instances by hide flags, one
  // header per group, the names numbered across groups; the census of details runs when the
  // row's type changed, and is dropped when no visible row matches.
  std::vector<QmDebugOverlayLine> DetailLines(const std::vector<std::string>& visibleTypes);

  // Destroys every texture in memory wider or taller than 4096; the number destroyed.
  static int DeleteErrorTextures();
};

// The skeleton renderer's late-update limit switch, which the overlay flips (the skeleton
// library stands beside this folder; the client's wiring installs its switch).
class IQmLateUpdateLimit {
 public:
  virtual ~IQmLateUpdateLimit() = default;
  virtual bool UseLateUpdateLimit() = 0;
  virtual void SetUseLateUpdateLimit(bool use) = 0;
};
rt::Seam<IQmLateUpdateLimit>& LateUpdateLimitSeam();

class QmDebugOverlay : public rt::Component {
 public:
  RT_DESCRIBED(QmDebugOverlay);
  QmDebugOverlayPages pages;
  float StartX = 30, StartY = 30, LargeBtnWidth = 250, LargeBtnHeight = 50, SmallButtonW = 80,
        SmallButtonH = 50, LargeTextHeight = 24, XGap = 20, YGap = 20;
  int fontSize = 20;

  // Builds the widgets of the current state again (after every button).
  void Redraw();
  // The texts of the drawn labels, top to bottom (tests and the headless client read them).
  std::vector<std::string> DrawnTexts() const;
  // Presses the drawn button with that text; false when there is none.
  bool Press(const std::string& buttonText);

 protected:
  void Start() override { Redraw(); }

 private:
  rt::ui::UILabel* Text(const std::string& text, rt::Color color, float x, float y);
  void Button(const std::string& text, float x, float y, float w, float h, std::function<void()> action);
  std::vector<std::pair<std::string, std::function<void()>>> mButtons;
};
