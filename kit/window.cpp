#include "kit/window.h"

#include <windowsx.h>

#include "kit/controls/edit_box.h"
#include "platform/catch_all.h"
#include "platform/message_pump.h"
#include "platform/windows/this_module.h"
#include "platform/windows/utf16.h"
#include "text/wide.h"

namespace kit {
namespace {

constexpr wchar_t kClassName[] = L"QingwukeKitWindow";
constexpr UINT kDestroyMessage = WM_USER;
constexpr DWORD kStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

Point PointOf(LPARAM packed) { return {GET_X_LPARAM(packed), GET_Y_LPARAM(packed)}; }

}  // namespace

Window::Window(const WindowDefinition& definition) : tree_(definition) {
  WNDCLASSW windowClass{};
  windowClass.style = CS_DROPSHADOW;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = platform::ThisModule();
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  if (RegisterClassW(&windowClass)) registeredClass_.reset(kClassName);

  const Rect& place = definition.placement;
  const HWND window =
      CreateWindowExW(WS_EX_APPWINDOW, kClassName, L"", kStyle, place.left, place.top, place.width,
                      place.height, nullptr, nullptr, platform::ThisModule(), nullptr);
  if (!window) throw std::runtime_error("the window could not be created");
  tree_.SetHandle(window);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Window::~Window() { Destroy(); }

void Window::Unregister(const wchar_t* className) {
  UnregisterClassW(className, platform::ThisModule());
}

void Window::Add(const ControlDefinition& definition, std::function<void(int)> onEvent) {
  tree_.Add(definition).onEvent = std::move(onEvent);
}

void Window::RunModal() {
  tree_.Layout();
  BringToFront();
  platform::DispatchMessagesWhile([this] { return tree_.Handle() != nullptr; });
}

void Window::BringToFront() const {
  ShowWindow(tree_.Handle(), IsIconic(tree_.Handle()) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(GetLastActivePopup(tree_.Handle()));
}

void Window::Tell(const std::string& title, const std::string& text) const {
  MessageBoxW(tree_.Handle(), platform::AsWchar(text::GbkToWide(text).c_str()),
              platform::AsWchar(text::GbkToWide(title).c_str()), MB_OK | MB_ICONWARNING);
}

void Window::PostDestroy() {
  if (IsOpen()) closing_ = PostMessageW(tree_.Handle(), kDestroyMessage, 0, 0);
}

void Window::Destroy() {
  closing_ = true;
  if (tree_.Handle()) DestroyWindow(tree_.Handle());
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  const auto result =
      self ? platform::CatchAll([&] { return self->OnMessage(message, wParam, lParam); })
           : std::nullopt;
  return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

std::optional<LRESULT> Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_CTLCOLOREDIT:
      return reinterpret_cast<LRESULT>(ColorEditText(reinterpret_cast<HDC>(wParam), tree_.palette));
    case WM_COMMAND:
      tree_.OnNativeCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_TIMER:
      tree_.OnTimer(wParam);
      return 0;
    case WM_NCHITTEST:
      return tree_.input.ControlAt(ToClient(lParam)) ? HTCLIENT : HTCAPTION;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) tree_.Resize({LOWORD(lParam), HIWORD(lParam)});
      return 0;
    case WM_CLOSE:
      PostDestroy();
      return 0;
    case kDestroyMessage:
      if (closing_) Destroy();
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(tree_.Handle(), GWLP_USERDATA, 0);
      tree_.SetHandle(nullptr);
      return std::nullopt;
    default:
      return OnInput(message, wParam, lParam) ? std::optional<LRESULT>(0) : std::nullopt;
  }
}

bool Window::OnInput(UINT message, WPARAM wParam, LPARAM lParam) {
  InputRouter& input = tree_.input;
  switch (message) {
    case WM_MOUSEMOVE:
      input.OnMouseMove(PointOf(lParam));
      return true;
    case WM_MOUSELEAVE:
      input.OnMouseLeave();
      return true;
    case WM_LBUTTONDOWN:
      input.OnMouseDown(PointOf(lParam));
      return true;
    case WM_LBUTTONUP:
      input.OnMouseUp(PointOf(lParam));
      return true;
    case WM_CAPTURECHANGED:
      input.OnCaptureLost();
      return true;
    case WM_MOUSEWHEEL:
      input.OnWheel(ToClient(lParam), GET_WHEEL_DELTA_WPARAM(wParam));
      return true;
    case WM_KEYDOWN:
      input.OnKeyDown(wParam, HIWORD(lParam) & KF_REPEAT);
      return true;
    case WM_SETFOCUS:
      input.RestoreFocus();
      return true;
    default:
      return false;
  }
}

void Window::OnPaint() const {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(tree_.Handle(), &paint);
  const platform::ScopeExit endPaint([&] { EndPaint(tree_.Handle(), &paint); });
  tree_.Paint(dc, FromNative(paint.rcPaint));
}

Point Window::ToClient(LPARAM screenPoint) const {
  POINT point{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
  ScreenToClient(tree_.Handle(), &point);
  return {point.x, point.y};
}

}  // namespace kit
