#pragma once

#include <windows.h>

#include "kit/graphics/geometry.h"
#include "platform/guard.h"

// Between the kit's types and those of Windows.
namespace kit {

template <class Handle>
using GdiObject = platform::Guard<Handle, DeleteObject>;

using MemoryDc = platform::Guard<HDC, DeleteDC>;

// Selects the object for as long as the result lives.
inline auto Select(HDC dc, HGDIOBJ object) {
  return platform::ScopeExit(
      [dc, previous = SelectObject(dc, object)] { SelectObject(dc, previous); });
}

inline RECT ToNative(const Rect& rect) {
  return {rect.left, rect.top, rect.Right(), rect.Bottom()};
}

inline COLORREF ToNative(Color color) { return RGB(color.red, color.green, color.blue); }

inline Rect FromNative(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace kit
