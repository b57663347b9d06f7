#pragma once
// A label: text with the toolkit's markup (text/markup.h), printed with a TrueType font (its own,
// or the dynamic font behind its bitmap font) into the shared glyph page.
//
// Player-written text must go through UIText::EscapeSymbols before it reaches SetText (or the
// format whose result does): see text/markup.h.

#include <memory>
#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/ui/text/text_printer.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

class Font;
class UIFont;

class UILabel : public UIWidget {
 public:
  RT_DESCRIBED(UILabel);
#define RT_UI_LABEL_EFFECT(X) X(None, 0) X(Shadow, 1) X(Outline, 2) X(Outline8, 3)
  RT_NESTED_ENUM(Effect, int32_t, RT_UI_LABEL_EFFECT);
#define RT_UI_LABEL_OVERFLOW(X) X(ShrinkContent, 0) X(ClampContent, 1) X(ResizeFreely, 2) X(ResizeHeight, 3)
  RT_NESTED_ENUM(Overflow, int32_t, RT_UI_LABEL_OVERFLOW);
  using Alignment = UIText::Alignment;

  UILabel();
  UILabel(const UILabel&) = default;
  std::unique_ptr<rt::Component> Clone() const override { return std::make_unique<UILabel>(*this); }

  const std::string& text() const { return mText; }
  void SetText(std::string text);

  // The font: a TrueType font, or a bitmap-font record (whose dynamic font draws).
  const std::shared_ptr<Font>& trueTypeFont() const { return mFont; }
  void SetTrueTypeFont(std::shared_ptr<Font> font);
  UIFont* bitmapFont() const { return mBitmapFont; }
  void SetBitmapFont(UIFont* font);
  Font* activeFont() const;
  int fontSize() const { return mFontSize; }
  void SetFontSize(int size);

  Effect effectStyle() const { return mEffect; }
  void SetEffectStyle(Effect e);
  rt::Color effectColor() const { return mEffectColor; }
  void SetEffectColor(rt::Color c);
  rt::Vector2 effectDistance() const { return mEffectDistance; }
  void SetEffectDistance(rt::Vector2 d);

  bool applyGradient() const { return mApplyGradient; }
  void SetApplyGradient(bool on);
  rt::Color gradientTop() const { return mGradientTop; }
  rt::Color gradientBottom() const { return mGradientBottom; }
  void SetGradient(rt::Color top, rt::Color bottom);

  Overflow overflowMethod() const { return mOverflow; }
  void SetOverflowMethod(Overflow o);
  Alignment alignment() const { return mAlignment; }
  void SetAlignment(Alignment a);
  int spacingX() const { return mSpacingX; }
  int spacingY() const { return mSpacingY; }
  void SetSpacing(int x, int y);
  int maxLineCount() const { return mMaxLines; }
  void SetMaxLineCount(int n);
  bool supportEncoding() const { return mEncoding; }
  void SetSupportEncoding(bool on);

  // Size of the printed text; the size it was printed at (after shrinking).
  rt::Vector2 printedSize();
  int finalFontSize();
  int lineCount();
  // Whether every character fitted (clamping and shrinking to the minimum can drop some).
  bool fitsAll();

  const UIDrawSource* drawSource() const override;
  void MakePixelPerfect() override;
  void MarkAsChanged() override;

 protected:
  void OnUpdateContent() override;
  void OnFill(UIGeometry& g) override;

 private:
  void ProcessText();
  UIText::PrintSettings Settings(int size, float maxW, float maxH) const;
  Alignment EffectiveAlignment() const;

  std::string mText;
  std::shared_ptr<Font> mFont;
  UIFont* mBitmapFont = nullptr;
  int mFontSize = 20;
  Effect mEffect = Effect::None;
  rt::Color mEffectColor = rt::Color::Black();
  rt::Vector2 mEffectDistance{1, 1};
  bool mApplyGradient = false;
  rt::Color mGradientTop = rt::Color::White();
  rt::Color mGradientBottom{0.7f, 0.7f, 0.7f, 1};
  Overflow mOverflow = Overflow::ShrinkContent;
  Alignment mAlignment = Alignment::Automatic;
  int mSpacingX = 0;
  int mSpacingY = 0;
  int mMaxLines = 0;
  bool mEncoding = true;

  bool mProcessed = false;
  UIText::PrintResult mPrinted;
  int mFinalSize = 20;
};

// Reveals a label's text a few characters at a time.
class TypewriterEffect : public rt::Cloneable<TypewriterEffect> {
 public:
  int charsPerSecond = 20;
  float delayOnPeriod = 0;
  float delayOnNewLine = 0;
  bool ignoreTimeScale = false;

  TypewriterEffect() = default;
  TypewriterEffect(const TypewriterEffect& o)
      : rt::Cloneable<TypewriterEffect>(o),
        charsPerSecond(o.charsPerSecond),
        delayOnPeriod(o.delayOnPeriod),
        delayOnNewLine(o.delayOnNewLine),
        ignoreTimeScale(o.ignoreTimeScale) {}

  // Starts again from the first character with the label's current full text.
  void ResetToBeginning();
  // Shows the whole text now.
  void Finish();
  bool isActive() const { return mActive; }
  rt::Sink<void()> onFinished() { return mOnFinished.GetSink(); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  UILabel* mLabel = nullptr;
  std::string mFullText;
  int mShown = 0;
  int mTotal = 0;
  float mNextChar = 0;
  float mClock = 0;
  bool mActive = false;
  bool mReset = true;
  rt::Signal<void()> mOnFinished;
};

}  // namespace rt::ui
