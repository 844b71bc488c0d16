#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "kit/graphics/bitmap.h"

namespace kit {

// The bytes of a PNG or GIF file. They outlive the window.
using ImageFile = std::span<const std::uint8_t>;
using ImageLoader = ImageFile (*)(std::wstring_view name);

// A picture or an animation. A frame is decoded when it is first shown, and kept at that size.
// A file that cannot be decoded is a picture without pixels.
class Image {
 public:
  explicit Image(ImageFile file);
  ~Image();

  Size NativeSize() const { return nativeSize_; }
  int FrameCount() const { return static_cast<int>(delays_.size()); }
  int DelayMs(int frame) const { return delays_[frame]; }
  const Bitmap& Frame(Size size, int frame = 0);

 private:
  class Decoder;

  ImageFile file_;
  std::unique_ptr<Decoder> decoder_;  // Holds the full-size pixels, so only while they are needed.
  Size nativeSize_;
  std::vector<int> delays_;
  std::map<Size, std::map<int, Bitmap>> frames_;
};

// The images of one window. GDI+ runs for as long as this exists.
class ImageStore {
 public:
  // Throws std::runtime_error when GDI+ does not start.
  explicit ImageStore(ImageLoader load);
  ~ImageStore();

  Image& Get(std::wstring_view name);

 private:
  class GdiPlus;

  ImageLoader load_;
  std::unique_ptr<GdiPlus> gdiPlus_;
  std::map<std::wstring_view, Image> images_;
};

}  // namespace kit
