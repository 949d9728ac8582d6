/*
 * Looks sprites up by name in the shared atlas. An empty handle reads from one blank entry, so its
 * getters need no check.
 */
#include "platform/render/sprite.h"

#include <stdexcept>

#include "platform/core/immortal.h"
#include "platform/render/atlas.h"

const Sprite::Entry Sprite::none;

Sprite Sprite::Find(std::string_view name) { return Sprite(Immortal<Atlas>().Find(name)); }

Sprite Sprite::Named(std::string_view name) {
  if (const Sprite found = Find(name)) return found;
  throw std::invalid_argument("there is no such sprite");
}

Sprite Sprite::White() {
  static const Sprite white = Named("white");
  return white;
}
