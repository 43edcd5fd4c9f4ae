#pragma once
// What looking closely at a spot of the bedroom says, in order, and the warnings for looking
// again too soon.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zad::game::night {

// The texts of a spot id; null for an id without texts.
const std::vector<std::string>* zoom_texts_of(std::string_view id);

inline constexpr std::array<const char*, 5> ZOOM_WARNINGS = {"zad_night4_zoom_warning_1", "zad_night4_zoom_warning_2",
                                                             "zad_night4_zoom_warning_3", "zad_night4_zoom_warning_4",
                                                             "zad_night4_zoom_warning_5"};

}  // namespace zad::game::night
