/*
 * Puts a native EDIT window inside a frame drawn by the kit, and filters the messages that reach
 * it. The constructor creates the window and picks a font; the first layout hooks its window
 * procedure, and each layout places it within the frame. From then on messages pass through
 * Procedure to Intercept, which either consumes them or leaves them to the system's procedure.
 * Focus and text changes come back as notifications through OnNativeCommand.
 */
#include "kit/controls/edit_box.h"

#include <optional>

#include "kit/control_tree.h"
#include "platform/catch_all.h"
#include "platform/guard.h"
#include "platform/windows/this_module.h"
#include "platform/windows/utf16.h"
#include "text/wide.h"

namespace kit {
namespace {

constexpr int kRadius = 8;
constexpr int kPaddingX = 10;
constexpr int kPaddingY = 3;
constexpr WPARAM kControlA = 1;

// Wine's control pastes at Shift+Insert without sending itself WM_PASTE.
bool IsPaste(UINT message, WPARAM key) {
  // Claiming the key press as well keeps it from the control, so that Shift+Insert takes the same
  // path as WM_PASTE.
  return message == WM_PASTE ||
         (message == WM_KEYDOWN && key == VK_INSERT && GetKeyState(VK_SHIFT) < 0);
}

std::optional<std::wstring> ClipboardText(HWND reader) {
  if (!OpenClipboard(reader)) return std::nullopt;
  const platform::ScopeExit close(CloseClipboard);
  const HANDLE block = GetClipboardData(CF_UNICODETEXT);
  const auto* units = static_cast<const wchar_t*>(block ? GlobalLock(block) : nullptr);
  if (!units) return std::nullopt;
  const platform::ScopeExit unlock([&] { GlobalUnlock(block); });
  // The text is copied before the guards unlock the block and then close the clipboard. The block
  // may be larger than its text, so the string can hold a null and leftover units after it.
  return std::wstring(units, GlobalSize(block) / sizeof(wchar_t));
}

}  // namespace

EditboxEx::EditboxEx(ControlTree& tree, const ControlDefinition& definition)
    : Control(tree, definition),
      edit_(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 0, 0, tree.Handle(),
                            nullptr, platform::ThisModule(), nullptr)) {
  if (!edit_) throw std::runtime_error("the edit box could not be created");

  // A full-width character and a letter with a descender, so that the font and the line height
  // suit both.
  constexpr std::u16string_view kSample = u"国g";
  const Size room = definition.rect.Inset(kPaddingX, kPaddingY).Extent();
  const Font font = tree.fonts.Fitting(kSample, definition.font, room);
  lineHeight_ = tree.fonts.Measure(kSample, font).height;
  SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(tree.fonts.Get(font)), false);
}

std::string EditboxEx::Text() const {
  // GetWindowTextW counts the terminating null in the size it is given, hence one unit more than
  // the length.
  text::Wide wide(GetWindowTextLengthW(edit_) + 1, u'\0');
  GetWindowTextW(edit_, platform::AsWchar(wide.data()), wide.size());
  return text::WideBytesToText(wide);
}

void EditboxEx::SetText(const std::string& text) {
  const text::Wide wide = text::GbkToWide(text);
  // SetWindowTextW sends EN_CHANGE before it returns. The flag lets OnNativeCommand tell this
  // change from the user's, so setting the text raises no event.
  settingText_ = true;
  SetWindowTextW(edit_, platform::AsWchar(wide.c_str()));
  settingText_ = false;
}

void EditboxEx::Paint(Canvas& canvas) {
  canvas.Fill(Bounds(), Colors().paper, kRadius);
  canvas.Outline(Bounds(), HasFocus() ? Colors().accent : Colors().border, kRadius,
                 HasFocus() ? 2 : 1);
}

void EditboxEx::OnTabbedTo() { SelectAll(); }

void EditboxEx::OnNativeCommand(int notification) {
  // A click goes straight to the native window, so the kit learns of the new focus only from here.
  if (notification == EN_SETFOCUS) tree_.input.Focus(this);
  if (notification == EN_CHANGE && !settingText_) Raise();
}

void EditboxEx::OnLayout() {
  if (!edit_) return;
  // Not in the constructor: until the tree owns this object, it may go before the window does.
  if (!systemProcedure_) {
    // The pointer must be stored before the procedure is replaced, since Procedure dereferences it
    // for every message.
    SetWindowLongPtrW(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    systemProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
  }
  // The native window is only one line high and sits in the middle of the frame, because a
  // single-line EDIT writes its text at the top.
  const Rect place = Bounds().Centred({Bounds().width - 2 * kPaddingX, lineHeight_});
  SetWindowPos(edit_, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE | (IsVisible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void EditboxEx::SelectAll() const { SendMessageW(edit_, EM_SETSEL, 0, -1); }

// The system's control stops at CR LF, but lets either through where it stands alone.
void EditboxEx::PasteFirstLine() const {
  if (const auto text = ClipboardText(edit_)) {
    // Without a line break the search gives npos and the whole text is kept. Passing c_str() below
    // also ends it at the first null.
    const std::wstring line = text->substr(0, text->find_first_of(L"\r\n"));
    SendMessageW(edit_, EM_REPLACESEL, true, reinterpret_cast<LPARAM>(line.c_str()));
  }
}

LRESULT CALLBACK EditboxEx::Procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& self = *reinterpret_cast<EditboxEx*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
  if (platform::CatchAll([&] { return self.Intercept(message, wParam, lParam); })) return 0;
  return CallWindowProcW(self.systemProcedure_, edit, message, wParam, lParam);
}

// Tab is handled here and not in a message loop, since the loop that runs may be the host's.
bool EditboxEx::Intercept(UINT message, WPARAM wParam, LPARAM lParam) {
  // This message still goes on to the system's procedure, which is why Procedure passes its own
  // `edit` argument and not the member.
  if (message == WM_NCDESTROY) edit_ = nullptr;
  if (message == WM_MOUSEWHEEL || (message == WM_KEYDOWN && wParam == VK_TAB)) {
    SendMessageW(tree_.Handle(), message, wParam, lParam);
    return true;
  }
  if (IsPaste(message, wParam)) {
    PasteFirstLine();
    return true;
  }
  if (message != WM_CHAR) return false;
  // Ctrl+A arrives as character 1. It is swallowed along with Tab, Return and Escape, at which a
  // single-line control would beep.
  if (wParam == kControlA) SelectAll();
  return wParam == kControlA || wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE;
}

HBRUSH ColorEditText(HDC dc, const Palette& palette) {
  SetTextColor(dc, ToNative(palette.text));
  SetBkColor(dc, ToNative(palette.paper));
  // The stock DC brush takes its colour from the device context, so there is no brush to create or
  // free for each palette.
  SetDCBrushColor(dc, ToNative(palette.paper));
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}  // namespace kit
