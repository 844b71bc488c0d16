#include "kit/graphics/canvas.h"

#include <cmath>
#include <new>

#include "platform/windows/utf16.h"

namespace kit {
namespace {

constexpr Pixel kOpaque = 0xFF000000;

Pixel ToPixel(Color color) { return kOpaque | color.red << 16 | color.green << 8 | color.blue; }

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float DistanceToRounded(const Rect& rect, int radius, float x, float y) {
  const float dx = std::max(rect.left + radius - x, x - (rect.Right() - radius));
  const float dy = std::max(rect.top + radius - y, y - (rect.Bottom() - radius));
  return (dx > 0 && dy > 0 ? Length(dx, dy) : std::max(dx, dy)) - radius;
}

}  // namespace

Canvas::Canvas(const Rect& area) : area_(area), clip_(area), dc_(CreateCompatibleDC(nullptr)) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = area.width;
  format.bmiHeader.biHeight = -area.height;  // Top row first.
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  bitmap_.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap_ || !dc_) throw std::bad_alloc();
  pixels_ = static_cast<Pixel*>(bits);
  SelectObject(dc_.get(), bitmap_.get());
  SetWindowOrgEx(dc_.get(), area.left, area.top, nullptr);
  SetBkMode(dc_.get(), TRANSPARENT);
}

template <class Distance>
void Canvas::Shade(const Rect& bounds, Color color, Distance distance) {
  const Rect visible = clip_.Intersection(bounds);
  for (int y = visible.top; y < visible.Bottom(); ++y) {
    for (int x = visible.left; x < visible.Right(); ++x) {
      const float coverage = std::clamp(0.5F - distance(x + 0.5F, y + 0.5F), 0.0F, 1.0F);
      const auto share = static_cast<std::uint32_t>(coverage * kWhole);
      PixelSum sum;
      sum.Add(ToPixel(color), share);
      sum.Add(*At(x, y), kWhole - share);
      *At(x, y) = sum.Result();
    }
  }
}

void Canvas::Fill(const Rect& rect, Color color, int radius) {
  const Rect plain = clip_.Intersection(rect.Inset(0, radius));
  for (int y = plain.top; y < plain.Bottom() && plain.width > 0; ++y)
    std::fill_n(At(plain.left, y), plain.width, ToPixel(color));

  const auto distance = [&](float x, float y) { return DistanceToRounded(rect, radius, x, y); };
  Shade({rect.left, rect.top, rect.width, radius}, color, distance);
  Shade({rect.left, rect.Bottom() - radius, rect.width, radius}, color, distance);
}

void Canvas::Outline(const Rect& rect, Color color, int radius, int thickness) {
  const auto distance = [&, half = thickness / 2.0F](float x, float y) {
    return std::abs(DistanceToRounded(rect, radius, x, y) + half) - half;
  };
  const int band = std::max(radius, thickness);
  const Rect sides = rect.Inset(0, band);
  Shade({rect.left, rect.top, rect.width, band}, color, distance);
  Shade({rect.left, sides.Bottom(), rect.width, band}, color, distance);
  Shade({rect.left, sides.top, thickness, sides.height}, color, distance);
  Shade(sides.RightOf(rect.width - thickness), color, distance);
}

void Canvas::Line(Point from, Point to, Color color, float thickness) {
  const int dx = to.x - from.x, dy = to.y - from.y, margin = static_cast<int>(thickness) + 1;
  const Rect span{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(dx), std::abs(dy)};
  Shade(span.Inset(-margin, -margin), color, [&](float x, float y) {
    const float along = ((x - from.x) * dx + (y - from.y) * dy) / std::max(dx * dx + dy * dy, 1);
    const float nearest = std::clamp(along, 0.0F, 1.0F);
    return Length(x - from.x - dx * nearest, y - from.y - dy * nearest) - thickness / 2;
  });
}

void Canvas::Draw(const Bitmap& bitmap, Point at) {
  const Rect visible = clip_.Intersection({at.x, at.y, bitmap.size.width, bitmap.size.height});
  for (int y = visible.top; y < visible.Bottom() && visible.width > 0; ++y) {
    const Pixel* source = &bitmap.pixels[(y - at.y) * bitmap.size.width + visible.left - at.x];
    Pixel* target = At(visible.left, y);
    for (int x = 0; x < visible.width; ++x) {
      PixelSum behind;
      if (source[x] < kOpaque) behind.Add(target[x], kWhole - (source[x] >> 24));
      target[x] = source[x] + behind.Result();
    }
  }
}

void Canvas::Write(std::u16string_view text, const Rect& rect, HFONT font, Color color,
                   Align align) {
  if (text.empty() || !Touches(rect)) return;
  const HDC dc = dc_.get();
  const platform::ScopeExit restore([dc, saved = SaveDC(dc)] { RestoreDC(dc, saved); });
  IntersectClipRect(dc, clip_.left, clip_.top, clip_.Right(), clip_.Bottom());
  SelectObject(dc, font);
  SetTextColor(dc, ToNative(color));
  RECT place = ToNative(rect);
  DrawTextW(dc, platform::AsWchar(text.data()), text.size(), &place,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                (align == Align::kCentre ? DT_CENTER : DT_LEFT));
  GdiFlush();  // The next shape writes to the pixels directly.
}

void Canvas::ShowOn(HDC target) const {
  BitBlt(target, area_.left, area_.top, area_.width, area_.height, dc_.get(), area_.left, area_.top,
         SRCCOPY);
}

}  // namespace kit
