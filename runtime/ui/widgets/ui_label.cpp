/*
 * Prints marked-up text into glyph quads and can reveal it gradually. Setters store a value and
 * clear mProcessed through MarkAsChanged; the printing waits until ProcessText is needed, by the
 * widget's geometry pass or by a getter such as printedSize. OnFill then copies the cached quads,
 * adding position, effect and colour. TypewriterEffect works from outside the label: it keeps the
 * full text itself and hands the label longer and longer prefixes through SetText.
 */
#include "runtime/ui/widgets/ui_label.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/utf16.h"
#include "runtime/engine/time.h"
#include "runtime/ui/text/font.h"

namespace rt::ui {

UILabel::UILabel() {
  mFont = Font::Default();
  mWidth = 200;
  mHeight = 30;
}

// UIWidget calls this too, for instance from SetDimensions, so a new size also leads to a new
// print.
void UILabel::MarkAsChanged() {
  mProcessed = false;
  UIWidget::MarkAsChanged();
}

void UILabel::SetText(std::string text) {
  if (text == mText) return;
  mText = std::move(text);
  MarkAsChanged();
}

void UILabel::SetTrueTypeFont(std::shared_ptr<Font> font) {
  mFont = std::move(font);
  MarkAsChanged();
}

void UILabel::SetBitmapFont(UIFont* font) {
  mBitmapFont = font;
  MarkAsChanged();
}

Font* UILabel::activeFont() const {
  // The bitmap font's dynamic font wins over mFont. The result is null when neither is set.
  if (mBitmapFont && mBitmapFont->dynamicFont) return mBitmapFont->dynamicFont.get();
  return mFont.get();
}

void UILabel::SetFontSize(int size) {
  // Clamped before the comparison, so asking for 300 when the size is already 256 does not cause a
  // new print.
  size = std::clamp(size, 1, 256);
  if (size == mFontSize) return;
  mFontSize = size;
  MarkAsChanged();
}

void UILabel::SetEffectStyle(Effect e) {
  if (e == mEffect) return;
  mEffect = e;
  MarkAsChanged();
}
void UILabel::SetEffectColor(rt::Color c) {
  if (c == mEffectColor) return;
  mEffectColor = c;
  MarkAsChanged();
}
void UILabel::SetEffectDistance(rt::Vector2 d) {
  mEffectDistance = d;
  MarkAsChanged();
}
void UILabel::SetApplyGradient(bool on) {
  if (on == mApplyGradient) return;
  mApplyGradient = on;
  MarkAsChanged();
}
void UILabel::SetGradient(rt::Color top, rt::Color bottom) {
  mGradientTop = top;
  mGradientBottom = bottom;
  MarkAsChanged();
}
void UILabel::SetOverflowMethod(Overflow o) {
  if (o == mOverflow) return;
  mOverflow = o;
  MarkAsChanged();
}
void UILabel::SetAlignment(Alignment a) {
  if (a == mAlignment) return;
  mAlignment = a;
  MarkAsChanged();
}
void UILabel::SetSpacing(int x, int y) {
  mSpacingX = x;
  mSpacingY = y;
  MarkAsChanged();
}
void UILabel::SetMaxLineCount(int n) {
  mMaxLines = std::max(0, n);
  MarkAsChanged();
}
void UILabel::SetSupportEncoding(bool on) {
  if (on == mEncoding) return;
  mEncoding = on;
  MarkAsChanged();
}

const UIDrawSource* UILabel::drawSource() const { return &GlyphPage::Get(); }

UIText::Alignment UILabel::EffectiveAlignment() const {
  if (mAlignment != Alignment::Automatic) return mAlignment;
  // Automatic follows the pivot's column, so a new pivot can change the alignment.
  switch (mPivot) {
    case Pivot::TopRight: case Pivot::Right: case Pivot::BottomRight: return Alignment::Right;
    case Pivot::Top: case Pivot::Center: case Pivot::Bottom: return Alignment::Center;
    default: return Alignment::Left;
  }
}

UIText::PrintSettings UILabel::Settings(int size, float maxW, float maxH) const {
  UIText::PrintSettings s;
  s.font = activeFont();
  s.fontSize = size;
  // Scales the record's line height to the printed size: 24 at a default size of 20 gives 36 at
  // size 30. Without both numbers the settings keep their own default.
  if (mBitmapFont && mBitmapFont->lineHeight > 0 && mBitmapFont->defaultSize > 0)
    s.lineHeight = mBitmapFont->lineHeight * size / mBitmapFont->defaultSize;
  s.spacingX = mSpacingX;
  s.spacingY = mSpacingY;
  s.maxWidth = maxW;
  s.maxHeight = maxH;
  s.maxLines = mMaxLines;
  s.alignment = EffectiveAlignment();
  return s;
}

void UILabel::ProcessText() {
  mProcessed = true;
  const UIText::ParsedText parsed = UIText::Parse(mText, rt::Color::White(), mEncoding);
  const float w = static_cast<float>(mWidth), h = static_cast<float>(mHeight);
  mFinalSize = mFontSize;
  switch (mOverflow) {
    case Overflow::ResizeFreely: {
      mPrinted = UIText::Print(parsed, Settings(mFontSize, 0, 0));
      // Written directly, because SetDimensions would call MarkAsChanged and clear mProcessed,
      // making the next use print again.
      mWidth = std::max(minWidth, static_cast<int>(std::ceil(mPrinted.printedSize.x)));
      mHeight = std::max(minHeight, static_cast<int>(std::ceil(mPrinted.printedSize.y)));
      break;
    }
    case Overflow::ResizeHeight: {
      mPrinted = UIText::Print(parsed, Settings(mFontSize, w, 0));
      mHeight = std::max(minHeight, static_cast<int>(std::ceil(mPrinted.printedSize.y)));
      break;
    }
    case Overflow::ClampContent:
      mPrinted = UIText::Print(parsed, Settings(mFontSize, w, h));
      break;
    case Overflow::ShrinkContent: {
      // The largest size at which everything fits, down to 1 pixel.
      for (int size = mFontSize; size >= 1; --size) {
        mFinalSize = size;
        mPrinted = UIText::Print(parsed, Settings(size, w, h));
        if (mPrinted.fits) break;
      }
      break;
    }
  }
}

// Not a plain getter: it may print first, and under the resizing overflows that also changes
// mWidth and mHeight.
rt::Vector2 UILabel::printedSize() {
  if (!mProcessed) ProcessText();
  return mPrinted.printedSize;
}
int UILabel::finalFontSize() {
  if (!mProcessed) ProcessText();
  return mFinalSize;
}
int UILabel::lineCount() {
  if (!mProcessed) ProcessText();
  return mPrinted.lineCount;
}
bool UILabel::fitsAll() {
  if (!mProcessed) ProcessText();
  return mPrinted.fits;
}

// Runs before the visibility test in UpdateGeometry, so a resizing label gets its size even while
// too faint to be filled.
void UILabel::OnUpdateContent() {
  if (!mProcessed) ProcessText();
}

void UILabel::MakePixelPerfect() {
  UIWidget::MakePixelPerfect();
  // These modes take their size from the text in ProcessText already.
  if (mOverflow == Overflow::ResizeFreely || mOverflow == Overflow::ResizeHeight) return;
  // A separate print at the full font size, without the rect's limits; mPrinted is left for
  // ProcessText to renew.
  const UIText::PrintResult p = UIText::Print(UIText::Parse(mText, rt::Color::White(), mEncoding),
                                              Settings(mFontSize, 0, 0));
  SetDimensions(static_cast<int>(std::ceil(p.printedSize.x)), static_cast<int>(std::ceil(p.printedSize.y)));
}

void UILabel::OnFill(UIGeometry& g) {
  if (!mProcessed) ProcessText();
  const UIText::PrintResult& p = mPrinted;
  if (p.verts.empty()) return;
  // Place the block: the left edge of the rect, vertically by the pivot.
  const rt::Vector4 d = drawingDimensions();
  const float top = d.w;
  // Height left over in the rect. With a rect 30 high and a print 20 high it is 10: a centred
  // pivot lowers the block by 5, a bottom pivot by 10, a top pivot not at all.
  const float room = (d.w - d.y) - p.printedSize.y;
  float dy = 0;
  const rt::Vector2 po = pivotOffset();
  if (po.y == 0.5f) dy = std::round(room * 0.5f);
  if (po.y == 0.0f) dy = std::round(room);
  // Rounded so that a fractional rect edge does not put the glyph quads between whole units.
  const rt::Vector3 origin{std::round(d.x), std::round(top - dy), 0};
  const rt::Color tint = drawColor();

  // Appends one more copy of the whole print, so Outline8 costs nine times the vertices of plain
  // text.
  auto emit = [&](rt::Vector2 offset, bool effect) {
    for (size_t q = 0; q < p.verts.size() / 4; ++q) {
      for (int k = 0; k < 4; ++k) {
        const size_t i = q * 4 + k;
        g.verts.push_back(p.verts[i] + origin + rt::Vector3{offset.x, offset.y, 0});
        g.uvs.push_back(p.uvs[i]);
        rt::Color c;
        if (effect) {
          c = mEffectColor;
          // The effect keeps its own colour but takes the alpha of the widget and the glyph, so it
          // fades together with the text.
          c.a *= tint.a * p.cols[i].a;
        } else {
          c = p.cols[i] * tint;
          if (mApplyGradient) {
            const float span = p.glyphTops[q] - p.glyphBottoms[q];
            // The gradient runs over each glyph's own height: 0 at its bottom, 1 at its top. A
            // glyph without height takes the top colour, which avoids a division by zero.
            const float t = span > 0 ? std::clamp((p.verts[i].y - p.glyphBottoms[q]) / span, 0.0f, 1.0f) : 1.0f;
            c = c * rt::Color::Lerp(mGradientBottom, mGradientTop, t);
          }
        }
        g.cols.push_back(c);
      }
    }
  };
  const float ex = mEffectDistance.x, ey = mEffectDistance.y;
  switch (mEffect) {
    case Effect::None: break;
    case Effect::Shadow: emit({ex, -ey}, true); break;
    case Effect::Outline:
      for (rt::Vector2 o : {rt::Vector2{ex, -ey}, {-ex, ey}, {ex, ey}, {-ex, -ey}}) emit(o, true);
      break;
    case Effect::Outline8:
      for (rt::Vector2 o : {rt::Vector2{ex, -ey}, {-ex, ey}, {ex, ey}, {-ex, -ey}, {-ex, 0}, {ex, 0}, {0, ey}, {0, -ey}})
        emit(o, true);
      break;
  }
  // Appended last, so the text is drawn over its shadow or outline.
  emit({0, 0}, false);
}

// Only sets flags; the next Update does the restart.
void TypewriterEffect::ResetToBeginning() {
  mReset = true;
  mActive = true;
}

void TypewriterEffect::Finish() {
  if (!mActive || !mLabel) return;
  // Cleared before the handlers run, so a handler that calls ResetToBeginning keeps the effect
  // active.
  mActive = false;
  mShown = mTotal;
  mLabel->SetText(mFullText);
  mOnFinished.Raise();
}

void TypewriterEffect::OnEnable() {
  mReset = true;
  mActive = true;
}

void TypewriterEffect::Update() {
  if (!mActive) return;
  if (mReset) {
    mReset = false;
    mLabel = GetComponent<UILabel>();
    if (!mLabel) {
      mActive = false;
      return;
    }
    // In the middle of a reveal the label holds only a prefix, so the stored full text is kept.
    // Otherwise the label's text is read afresh.
    if (mShown == 0 || mShown >= mTotal) mFullText = mLabel->text();
    mTotal = UIText::PrintedLength(mFullText);
    mShown = 0;
    mClock = 0;
    mNextChar = 0;
    mLabel->SetText(UIText::VisiblePrefix(mFullText, 0));
  }
  mClock += ignoreTimeScale ? rt::Time::UnscaledDeltaTime() : rt::Time::DeltaTime();
  const std::string plain = UIText::StripSymbols(mFullText);
  const std::u16string units = rt::ToUtf16(plain);
  // With no positive speed the delay per character is 0, and only the period and new line delays
  // hold the text back.
  const float perChar = charsPerSecond > 0 ? 1.0f / static_cast<float>(charsPerSecond) : 0.0f;
  // Catches up on long frames: at 20 characters per second, a first frame of 0.12 seconds shows
  // three, due at 0, 0.05 and 0.1.
  while (mShown < mTotal && mClock >= mNextChar) {
    // mShown indexes UTF-16 units of the stripped text, so PrintedLength must count those same
    // units or this reads past the end.
    const char16_t c = units[static_cast<size_t>(mShown)];
    // A surrogate pair is revealed as one character for one delay, so the prefix never ends
    // between its halves.
    mShown += (rt::IsHighSurrogate(c) && mShown + 1 < mTotal) ? 2 : 1;
    float delay = perChar;
    if (c == u'.' || c == u'!' || c == u'?' || c == u'。') delay += delayOnPeriod;
    if (c == u'\n') delay += delayOnNewLine;
    mNextChar += delay;
  }
  mLabel->SetText(UIText::VisiblePrefix(mFullText, mShown));
  // Text with nothing to print gets here in its first Update, so its finished handlers still run.
  if (mShown >= mTotal) {
    mActive = false;
    mOnFinished.Raise();
  }
}

}  // namespace rt::ui
