#include "kit/controls/window_skin.h"

#include "kit/control_tree.h"

namespace kit {
namespace {

constexpr Size kButtonSize{30, 22};
constexpr int kTabRadius = 8;

enum SkinImage { kBackground = 0, kClose = 1, kMaximise = 4, kRestore = 7, kMinimise = 10 };

}  // namespace

Rect WindowEx::Bounds() const { return tree_.ClientArea(); }

// The image is scaled to the width and loses rows from its middle, so that nothing is distorted.
void WindowEx::Paint(Canvas& canvas) {
  canvas.Fill(Bounds(), Colors().surface);
  const Rect stage = tree_.Stage();
  Image& image = ImageAt(kBackground);
  const Size native = image.NativeSize();
  const int height =
      std::max(stage.height, native.height * stage.width / std::max(native.width, 1));
  const Bitmap& background = image.Frame({stage.width, height});

  const Rect upper{stage.left, stage.top, stage.width, stage.height / 2};
  const Rect lower{stage.left, upper.Bottom(), stage.width, stage.height - upper.height};
  for (const auto& [half, top] : {std::pair(upper, stage.top), {lower, stage.Bottom() - height}}) {
    const auto clip = canvas.Clip(half);
    canvas.Draw(background, {stage.left, top});
  }
}

Rect CaptionButton::Bounds() const {
  const int fromRight = (static_cast<int>(role_) + 1) * kButtonSize.width;
  return {tree_.ClientArea().Right() - fromRight, 0, kButtonSize.width, kButtonSize.height};
}

CaptionButton::Action CaptionButton::CurrentAction() const {
  if (role_ == Role::kClose) return {SC_CLOSE, kClose};
  if (role_ == Role::kMinimise) return {SC_MINIMIZE, kMinimise};
  return IsZoomed(tree_.Handle()) ? Action{SC_RESTORE, kRestore} : Action{SC_MAXIMIZE, kMaximise};
}

void CaptionButton::OnClick() {
  PostMessageW(tree_.Handle(), WM_SYSCOMMAND, CurrentAction().systemCommand, 0);
}

// The glyphs are white, so they sit on a tab that hangs from the window's corner.
void CaptionButton::Paint(Canvas& canvas) {
  const int tabWidth = std::size(kRoles) * kButtonSize.width;
  canvas.Fill({tree_.ClientArea().Right() - tabWidth, -kTabRadius, tabWidth + kTabRadius,
               kButtonSize.height + kTabRadius},
              Colors().captionTab, kTabRadius);
  const int image = CurrentAction().firstImage + IsHovered() + IsPushed();
  DrawImage(canvas, image, Bounds().Centred(ImageAt(image).NativeSize()));
}

}  // namespace kit
