#include "kit/controls/buttons.h"

namespace kit {
namespace {

constexpr int kRadius = 6;
constexpr int kFocusThickness = 2;

enum StateImage { kNormal, kHovered, kSelected };

}  // namespace

void Clickable::OnMouseUp(Point point) {
  if (Bounds().Contains(point)) OnClick();
}

void Clickable::OnKeyDown(int virtualKey, bool repeated) {
  if (virtualKey == VK_SPACE && !repeated) OnClick();
}

Color Clickable::AccentForState() const {
  return IsPushed() ? Colors().accentPressed : IsHovered() ? Colors().accentHover : Colors().accent;
}

void Clickable::DrawFocus(Canvas& canvas, const Rect& rect, Color color, int radius) const {
  if (ShowsFocus()) canvas.Outline(rect, color, radius, kFocusThickness);
}

void ButtonEx::Paint(Canvas& canvas) {
  canvas.Fill(Bounds(), AccentForState(), kRadius);
  DrawFocus(canvas, Bounds().Inset(2, 2), Colors().onAccent, kRadius - 2);
  WriteCaption(canvas, Bounds(), Colors().onAccent, Align::kCentre);
}

void ImagebuttonEx::Paint(Canvas& canvas) {
  if (IsPushed()) canvas.Fill(Bounds(), Colors().accentTint, kRadius);
  DrawImage(canvas, IsHovered() ? kHovered : kNormal, Bounds());
  DrawFocus(canvas, Bounds(), Colors().accent, kRadius);
}

void SuperbuttonEx::SetSelected(bool selected) {
  selected_ = selected;
  Invalidate();
}

void SuperbuttonEx::Paint(Canvas& canvas) {
  constexpr int kIconWidth = 46;
  DrawImage(canvas,
            selected_ || IsPushed() ? kSelected
            : IsHovered()           ? kHovered
                                    : kNormal,
            Bounds());
  WriteCaption(canvas, Bounds().RightOf(kIconWidth),
               selected_ || IsHovered() ? Colors().accent : Colors().quietText);
  DrawFocus(canvas, Bounds(), Colors().accent, kRadius);
}

void ChoiceboxEx::SetChecked(bool checked) {
  checked_ = checked;
  Invalidate();
}

void ChoiceboxEx::OnClick() {
  SetChecked(!checked_);
  Raise();
}

void ChoiceboxEx::Paint(Canvas& canvas) {
  constexpr int kBoxRoom = 32;
  const Rect bounds = Bounds();
  const Rect box = Rect{bounds.left, bounds.top, kBoxRoom, bounds.height}.Centred({22, 22});
  if (checked_) {
    canvas.Fill(box, AccentForState(), kRadius);
    const Point foot{box.left + 9, box.top + 15};
    canvas.Line({foot.x - 4, foot.y - 4}, foot, Colors().onAccent, 2.4F);
    canvas.Line(foot, {foot.x + 8, foot.y - 8}, Colors().onAccent, 2.4F);
  } else {
    canvas.Fill(box, IsPushed() ? Colors().accentTint : Colors().paper, kRadius);
    canvas.Outline(box, IsHovered() ? Colors().accent : Colors().border, kRadius, 2);
  }
  DrawFocus(canvas, box.Inset(-4, -4), Colors().accent, kRadius + 4);
  WriteCaption(canvas, bounds.RightOf(kBoxRoom), Colors().text);
}

}  // namespace kit
