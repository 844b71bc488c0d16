#pragma once

#include "resources/images.h"
#include "settings/definition.h"

// One maker of table rows for each use of a control kind, with the look that all of them share.
namespace settings::entries {

using enum kit::ControlKind;
using kit::Color;
using kit::Names;
using kit::Parent;
using kit::Rect;
using Name = std::wstring_view;
using Text = std::u16string_view;
using Handler = decltype(Entry::handler);

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kNearWhite{245, 250, 255};
inline constexpr Color kInk{38, 50, 72};
inline constexpr Color kQuietInk{98, 112, 136};
inline constexpr Color kBlue{63, 140, 255};

inline constexpr Name kFace = L"微软雅黑";
inline constexpr Name kListFace = L"黑体";

inline constexpr Name kPageTitles[] = {L"插件主页", L"按钮配置", L"关键词配置", L"防刷屏", L"标题"};

constexpr Entry Skin(Name name, Parent parent, Rect rect) {
  return {{name, kWindowEx, parent, rect, {}, {}, {}, resources::kWindowSkin}};
}

constexpr Entry Pages(Name name, Parent parent, Rect rect, int currentPage, Handler handler = {}) {
  Entry entry{{name, kSelectthefolderEx, parent, rect}, handler};
  entry.control.images = resources::kPageBackground;
  entry.control.pageTitles = kPageTitles;
  entry.control.currentPage = currentPage;
  return entry;
}

constexpr Entry Panel(Name name, Parent parent, Rect rect, Color color = kWhite) {
  return {{name, kPictureBoxEx, parent, rect, {}, {}, color}};
}

constexpr Entry Card(Name name, Parent parent, Rect rect, Names image) {
  return {{name, kPictureBoxEx, parent, rect, {}, {}, {}, image}};
}

constexpr Entry Picture(Name name, Parent parent, Rect rect, Names image) {
  Entry entry = Card(name, parent, rect, image);
  entry.control.keepsAspect = true;
  return entry;
}

constexpr Entry Label(Name name, Parent parent, Rect rect, Text text, Color color = kQuietInk) {
  return {{name, kLabelEx, parent, rect, text, {kFace, 20, /*bold=*/true}, color}};
}

constexpr Entry PageButton(Name name, Parent parent, Rect rect, Text text, Names images,
                           Handler handler) {
  return {{name, kSuperbuttonEx, parent, rect, text, {kFace, 15, /*bold=*/true}, {}, images},
          handler};
}

constexpr Entry ImageButton(Name name, Parent parent, Rect rect, Names images, Handler handler) {
  return {{name, kImagebuttonEx, parent, rect, {}, {}, {}, images}, handler};
}

constexpr Entry Button(Name name, Parent parent, Rect rect, Text text, Handler handler) {
  return {{name, kButtonEx, parent, rect, text, {kFace, 12}}, handler};
}

constexpr Entry Switch(Name name, Parent parent, Rect rect, Text text, Handler handler) {
  return {{name, kChoiceboxEx, parent, rect, text, {kFace, 24}}, handler};
}

constexpr Entry Edit(Name name, Parent parent, Rect rect, Handler handler = {}) {
  return {{name, kEditboxEx, parent, rect, {}, {kFace, 24}, {}, resources::kScrollArrows}, handler};
}

constexpr Entry List(Name name, Parent parent, Rect rect, Text heading,
                     decltype(Entry::rowHandler) handler) {
  return {
      {name, kSuperListboxEx, parent, rect, heading, {kListFace, 24}, {}, resources::kScrollArrows},
      nullptr,
      handler};
}

}  // namespace settings::entries
