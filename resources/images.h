#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The images inside the library, in the sets that the controls take. A name is that of a file in
// images/, which the script `render` draws from sources/.
namespace resources {

// The file's bytes, valid while the library is loaded; none for an unknown name.
std::span<const std::uint8_t> ImageFile(std::wstring_view name);

using Name = std::wstring_view;

// clang-format off
inline constexpr Name kWindowSkin[] = {
    L"window_background",
    L"caption_close_normal",    L"caption_close_hover",    L"caption_close_pressed",
    L"caption_maximize_normal", L"caption_maximize_hover", L"caption_maximize_pressed",
    L"caption_restore_normal",  L"caption_restore_hover",  L"caption_restore_pressed",
    L"caption_minimize_normal", L"caption_minimize_hover", L"caption_minimize_pressed"};

inline constexpr Name kScrollArrows[] = {
    L"arrow_up_dark",   L"arrow_up_light",   L"arrow_down_dark",  L"arrow_down_light",
    L"arrow_left_dark", L"arrow_left_light", L"arrow_right_dark", L"arrow_right_light"};

inline constexpr Name kHomeButton[]     = {L"page_home_normal",     L"page_home_hover",     L"page_home_selected"};
inline constexpr Name kButtonsButton[]  = {L"page_buttons_normal",  L"page_buttons_hover",  L"page_buttons_selected"};
inline constexpr Name kKeywordsButton[] = {L"page_keywords_normal", L"page_keywords_hover", L"page_keywords_selected"};
inline constexpr Name kStatusButton[]   = {L"page_status_normal",   L"page_status_hover",   L"page_status_selected"};
// clang-format on

inline constexpr Name kPowerButton[] = {L"power_normal", L"power_hover"};
inline constexpr Name kAvatar[] = {L"avatar"};
inline constexpr Name kPanda[] = {L"panda"};
inline constexpr Name kCharacter[] = {L"character"};
inline constexpr Name kPageBackground[] = {L"page_background"};
inline constexpr Name kBlueCard[] = {L"card_blue"};
inline constexpr Name kGreenCard[] = {L"card_green"};
inline constexpr Name kRedCard[] = {L"card_red"};

}  // namespace resources
