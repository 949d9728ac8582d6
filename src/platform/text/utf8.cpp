/*
 * Decodes one UTF-8 character from the front of a view and shortens the view by the bytes used.
 */
#include "platform/text/utf8.h"

#include <bit>

char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t replacement = 0xfffd;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The lead's high ones count the whole sequence: 0xE2 has three, so two bytes follow and the
  // mask 0x0f keeps its payload.
  const std::size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return replacement;
  char32_t character = lead & (0x3f >> following);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xc0) != 0x80) return replacement;
    character = character << 6 | (byte & 0x3f);
  }
  // Dropped only once all have passed, so after a bad sequence reading resumes right behind its
  // lead byte.
  text.remove_prefix(following);
  return character;
}
