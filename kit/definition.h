#pragma once

#include <span>
#include <string_view>

#include "kit/graphics/fonts.h"
#include "kit/graphics/geometry.h"
#include "kit/graphics/image.h"

// A window as data. All texts and lists that a definition refers to outlive the window.
namespace kit {

struct Palette {
  Color surface;  // Behind everything.
  Color paper;    // Of a list, an edit box and an unchecked switch.
  Color border;
  Color text;
  Color quietText;
  Color accent;
  Color accentHover;
  Color accentPressed;
  Color accentTint;
  Color onAccent;
  Color captionTab;  // Behind the caption buttons.
};

struct WindowDefinition {
  Rect placement;  // On the screen. All of it is client area.
  Palette palette;
  ImageLoader loadImage;
};

// Behind each kind: what its `images` are, in order.
enum class ControlKind {
  kWindowEx,           // Background; then close, maximise, restore, minimise, three states each.
  kSelectthefolderEx,  // Background.
  kPictureBoxEx,       // The picture, or none for a plain panel.
  kLabelEx,
  kButtonEx,
  kImagebuttonEx,  // Normal, hovered.
  kSuperbuttonEx,  // Normal, hovered, selected.
  kChoiceboxEx,
  kEditboxEx,       // As for the list; a single line never shows them.
  kSuperListboxEx,  // Scroll arrows up, down, left, right, each dark and light.
};

using Names = std::span<const std::wstring_view>;

struct Parent {
  std::wstring_view name = {};  // Empty for the window. A parent is defined before its children.
  int page = 0;
};

struct ControlDefinition {
  std::wstring_view name;
  ControlKind kind;
  Parent parent;
  Rect rect;                      // Within the parent.
  std::u16string_view text = {};  // A caption, or the heading of a list's one column.
  Font font = {};
  Color color = {};  // Of a label's text, or of a plain panel.
  Names images = {};
  bool keepsAspect = false;  // A picture is otherwise stretched over its rectangle.
  bool selected = false;
  Names pageTitles = {};
  int currentPage = 0;
};

}  // namespace kit
