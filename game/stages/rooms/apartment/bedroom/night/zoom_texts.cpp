/*
 * Looks up the ordered text keys of a spot by its id in a fixed table.
 */
#include "game/stages/rooms/apartment/bedroom/night/zoom_texts.h"

#include <map>

namespace zad::game::night {

const std::vector<std::string>* zoom_texts_of(std::string_view id) {
  // Being static, the table outlives the call, so the returned pointer stays valid for callers.
  // std::less<> lets find take the string_view without building a string.
  static const std::map<std::string, std::vector<std::string>, std::less<>> texts = {
      {"closet", {"ZOOM_TEXT_CLOSET_1", "ZOOM_TEXT_CLOSET_2", "ZOOM_TEXT_CLOSET_3"}},
      {"door_frame", {"ZOOM_TEXT_DOOR_FRAME_1", "ZOOM_TEXT_DOOR_FRAME_2", "ZOOM_TEXT_DOOR_FRAME_3"}},
      {"zad_body", {"ZOOM_TEXT_ZAD_BODY_1", "ZOOM_TEXT_ZAD_BODY_2", "ZOOM_TEXT_ZAD_BODY_3"}},
      {"zad_face", {"ZOOM_TEXT_ZAD_FACE_1", "ZOOM_TEXT_ZAD_FACE_2", "ZOOM_TEXT_ZAD_FACE_3"}},
      {"zad_hand", {"ZOOM_TEXT_ZAD_HAND"}},
  };
  auto it = texts.find(id);
  return it == texts.end() ? nullptr : &it->second;
}

}  // namespace zad::game::night
