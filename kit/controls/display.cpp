/*
 * Draws labels, pictures, plain panels and page backgrounds. Painting drives an animation: it
 * shows the current frame and starts a timer, the timer moves to the next frame and invalidates,
 * and the repaint starts the timer again.
 */
#include "kit/controls/display.h"

#include "kit/control_tree.h"

namespace kit {
namespace {

constexpr int kLabelIndent = 8;
constexpr int kPanelRadius = 12;

Rect FitInto(const Rect& room, Size picture) {
  if (picture.width <= 0 || picture.height <= 0) return room;
  // The tighter side decides: a picture of 200 by 100 in a room of 100 by 100 gets min(100, 200)
  // by min(100, 50), so 100 by 50.
  return room.Centred({std::min(room.width, room.height * picture.width / picture.height),
                       std::min(room.height, room.width * picture.height / picture.width)});
}

}  // namespace

void LabelEx::Paint(Canvas& canvas) {
  const int spare = Bounds().width - tree_.fonts.Measure(definition_.text, definition_.font).width;
  WriteCaption(canvas, Bounds().RightOf(std::clamp(spare, 0, kLabelIndent)), definition_.color);
}

void PictureBoxEx::Paint(Canvas& canvas) {
  if (definition_.images.empty()) {
    canvas.Fill(Bounds(), definition_.color, std::min(kPanelRadius, Bounds().height / 2));
    return;
  }
  Image& image = ImageAt(0);
  const Rect place = definition_.keepsAspect ? FitInto(Bounds(), image.NativeSize()) : Bounds();
  canvas.Draw(image.Frame(place.Extent(), frame_), place.Origin());
  // A repaint that comes while the timer is running must not start it again, or frequent repaints
  // would hold the animation back.
  if (image.FrameCount() > 1 && !std::exchange(awaitingNextFrame_, true))
    StartTimer(image.DelayMs(frame_));
}

void PictureBoxEx::OnTimer() {
  awaitingNextFrame_ = false;
  frame_ = (frame_ + 1) % ImageAt(0).FrameCount();
  Invalidate();
}

void SelectthefolderEx::SetCurrentPage(int page) {
  if (page == currentPage_ || page < 0 || page >= std::ssize(definition_.pageTitles)) return;
  currentPage_ = page;
  tree_.Layout();
}

void SelectthefolderEx::Paint(Canvas& canvas) { DrawImage(canvas, 0, Bounds()); }

}  // namespace kit
