#include "kit/controls/window_skin.h"

#include "kit/control_tree.h"

namespace kit {
namespace {

constexpr Size kButtonSize{30, 22};
constexpr int kTabRadius = 8;

enum SkinImage { kBackground = 0, kClose = 1, kMaximise = 4, kRestore = 7, kMinimise = 10 };

std::optional<Rect> MaximisedPlace(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
    return std::nullopt;
  Rect place = FromNative(monitor.rcWork);
  // A window that fills the monitor counts as full-screen: a hidden taskbar could not come up, and
  // Wine would capture the mouse.
  if (EqualRect(&monitor.rcWork, &monitor.rcMonitor)) --place.height;
  return place;
}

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

int CaptionButton::FirstImage() const {
  if (role_ == Role::kMaximise) return restoredPlace_ ? kRestore : kMaximise;
  return role_ == Role::kClose ? kClose : kMinimise;
}

void CaptionButton::OnClick() {
  if (role_ == Role::kMaximise) {
    MaximiseOrRestore();
  } else {
    PostMessageW(tree_.Handle(), WM_SYSCOMMAND, role_ == Role::kClose ? SC_CLOSE : SC_MINIMIZE, 0);
  }
}

// By moving the window, since under Wine a window manager may refuse to maximise one that has no
// sizing frame.
void CaptionButton::MaximiseOrRestore() {
  const HWND window = tree_.Handle();
  RECT current;
  if (!GetWindowRect(window, &current)) return;
  const auto place = restoredPlace_ ? restoredPlace_ : MaximisedPlace(window);
  if (!place) return;
  restoredPlace_ = restoredPlace_ ? std::nullopt : std::optional(FromNative(current));
  SetWindowPos(window, nullptr, place->left, place->top, place->width, place->height,
               SWP_NOZORDER | SWP_NOCOPYBITS);
}

// The glyphs are white, so they sit on a tab that hangs from the window's corner.
void CaptionButton::Paint(Canvas& canvas) {
  const int tabWidth = std::size(kRoles) * kButtonSize.width;
  canvas.Fill({tree_.ClientArea().Right() - tabWidth, -kTabRadius, tabWidth + kTabRadius,
               kButtonSize.height + kTabRadius},
              Colors().captionTab, kTabRadius);
  const int image = FirstImage() + IsHovered() + IsPushed();
  DrawImage(canvas, image, Bounds().Centred(ImageAt(image).NativeSize()));
}

}  // namespace kit
