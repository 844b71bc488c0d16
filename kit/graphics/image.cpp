#include "kit/graphics/image.h"

#include <objidl.h>
#include <shlwapi.h>
#include <windows.h>

// Needs the COM declarations above.
#include <gdiplus.h>

#include <stdexcept>

#include "platform/guard.h"

namespace kit {
namespace {

using namespace Gdiplus::DllExports;
using Gdiplus::Ok;

constexpr GUID kFramesInTime{
    0x6aedbd6d, 0x3fb5, 0x418a, {0x83, 0xa6, 0x7f, 0x45, 0x22, 0x9d, 0xc8, 0x72}};
constexpr int kMsPerDelayUnit = 10;

void ReleaseStream(IStream* stream) { stream->Release(); }

}  // namespace

class Image::Decoder {
 public:
  explicit Decoder(ImageFile file) : stream_(SHCreateMemStream(file.data(), file.size())) {
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (stream_ && GdipCreateBitmapFromStream(stream_.get(), &bitmap) == Ok) bitmap_.reset(bitmap);
  }

  Size NativeSize() const {
    UINT width = 0, height = 0;
    GdipGetImageWidth(bitmap_.get(), &width);
    GdipGetImageHeight(bitmap_.get(), &height);
    return {static_cast<int>(width), static_cast<int>(height)};
  }

  // One for each frame.
  std::vector<int> DelaysMs() const {
    UINT size = 0;
    if (GdipGetPropertyItemSize(bitmap_.get(), PropertyTagFrameDelay, &size) != Ok) return {0};
    std::vector<char> buffer(size);
    auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(buffer.data());
    if (GdipGetPropertyItem(bitmap_.get(), PropertyTagFrameDelay, size, item) != Ok) return {0};

    std::vector<int> delays;
    for (const LONG units : std::span(static_cast<LONG*>(item->value), item->length / sizeof(LONG)))
      delays.push_back(units * kMsPerDelayUnit);
    return delays.empty() ? std::vector{0} : delays;
  }

  void SelectFrame(int frame) { GdipImageSelectActiveFrame(bitmap_.get(), &kFramesInTime, frame); }

  Bitmap Decode() {
    Bitmap result(NativeSize());
    const Gdiplus::Rect all(0, 0, result.size.width, result.size.height);
    Gdiplus::BitmapData data{.Width = static_cast<UINT>(all.Width),
                             .Height = static_cast<UINT>(all.Height),
                             .Stride = static_cast<INT>(all.Width * sizeof(Pixel)),
                             .PixelFormat = PixelFormat32bppPARGB,
                             .Scan0 = result.pixels.data(),
                             .Reserved = 0};
    const UINT intoOurBuffer = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
    if (GdipBitmapLockBits(bitmap_.get(), &all, intoOurBuffer, data.PixelFormat, &data) != Ok)
      return Bitmap();
    GdipBitmapUnlockBits(bitmap_.get(), &data);
    return result;
  }

 private:
  platform::Guard<IStream*, ReleaseStream> stream_;
  platform::Guard<Gdiplus::GpBitmap*, GdipDisposeImage> bitmap_;
};

Image::Image(ImageFile file)
    : file_(file),
      decoder_(std::make_unique<Decoder>(file)),
      nativeSize_(decoder_->NativeSize()),
      delays_(decoder_->DelaysMs()) {}

Image::~Image() = default;

const Bitmap& Image::Frame(Size size, int frame) {
  auto& frames = frames_[size];
  if (!frames.contains(frame)) {
    if (!decoder_) decoder_ = std::make_unique<Decoder>(file_);
    if (FrameCount() > 1) decoder_->SelectFrame(frame);
    frames.emplace(frame, Resample(decoder_->Decode(), size));
    if (frames.size() == delays_.size()) decoder_.reset();
  }
  return frames.at(frame);
}

// Without its background thread: the plug-in starts none in the host.
class ImageStore::GdiPlus {
 public:
  GdiPlus() {
    const Gdiplus::GdiplusStartupInput input(nullptr, /*suppressBackgroundThread=*/TRUE);
    if (Gdiplus::GdiplusStartup(&token_, &input, &hooks_) != Ok)
      throw std::runtime_error("GDI+ did not start");
    hooked_ = hooks_.NotificationHook(&hookToken_) == Ok;
  }

  GdiPlus(const GdiPlus&) = delete;
  GdiPlus& operator=(const GdiPlus&) = delete;

  ~GdiPlus() {
    if (hooked_) hooks_.NotificationUnhook(hookToken_);
    Gdiplus::GdiplusShutdown(token_);
  }

 private:
  Gdiplus::GdiplusStartupOutput hooks_;
  ULONG_PTR token_ = 0;
  ULONG_PTR hookToken_ = 0;
  bool hooked_ = false;
};

ImageStore::ImageStore(ImageLoader load) : load_(load), gdiPlus_(std::make_unique<GdiPlus>()) {}

ImageStore::~ImageStore() = default;

Image& ImageStore::Get(std::wstring_view name) {
  const auto known = images_.find(name);
  return known != images_.end() ? known->second : images_.emplace(name, load_(name)).first->second;
}

}  // namespace kit
