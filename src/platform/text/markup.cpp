/*
 * Turns tagged text into a list of symbols, each carrying the look in force where it stands. The
 * parser reads from left to right with one current look and a stack of open tags; opening a tag
 * saves the look before it, and closing the tag restores that. A tag that cannot be understood is
 * read again as ordinary characters. The stack's names are views into the text, which must outlive
 * the parse.
 */
#include "platform/text/markup.h"

#include <algorithm>
#include <charconv>

#include "platform/core/color_text.h"
#include "platform/text/font_material.h"
#include "platform/text/utf8.h"

namespace {

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseScale(std::string_view value, float fontSize) {
  float number = 0;
  const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
  // What follows the number is the unit: "70%" gives 0.7, and "20" at font size 40 gives 0.5.
  const std::string_view unit(end, value.end());
  const float scale = number / (unit == "%" ? 100 : fontSize);
  const bool valid = error == std::errc() && (unit.empty() || unit == "%");
  // The finite check also turns away a division by a font size of 0.
  return valid && std::isfinite(scale) && scale > 0 ? std::optional(scale) : std::nullopt;
}

class Parser {
 public:
  Parser(Markup& markup, float fontSize) : markup(markup), fontSize(fontSize) {}

  void Parse(std::string_view text) {
    while (!text.empty()) {
      // A '<' with no '>' after it is an ordinary character.
      const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
      if (end != text.npos && TakeTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        // Copies the original bytes, so malformed ones stay as they were here while their symbol
        // holds the replacement character.
        const char* start = text.data();
        markup.symbols.push_back({TakeCharacter(text), {}, look});
        markup.plainText.append(start, text.data());
      }
    }
  }

 private:
  struct OpenTag {
    std::string_view name;
    Markup::Look before;
  };

  bool TakeTag(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    const std::size_t equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals), value = Unquoted(tag.substr(equals + 1));
    if (name == "sprite name") return AddSprite(Sprite::Find(value));

    // Saved before Restyle changes it. A refused tag leaves the look alone and is not put on the
    // stack.
    const Markup::Look before = look;
    if (!Restyle(name, value)) return false;
    open.push_back({name, before});
    return true;
  }

  bool AddSprite(Sprite sprite) {
    if (sprite) markup.symbols.push_back({0, sprite, look});
    return static_cast<bool>(sprite);
  }

  bool Restyle(std::string_view name, std::string_view value) {
    if (name == "link") {
      look.link = static_cast<int>(markup.links.size());
      markup.links.emplace_back(value);
    } else if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
      // A known name with a bad value matches no branch, so its tag ends up shown as text.
      look.color = color;
    } else if (const auto scale = name == "size" ? ParseScale(value, fontSize) : std::nullopt) {
      look.scale = *scale;
    } else if (auto* style =
                   name == "style" ? TextStyles::FindStyle(std::string(value)) : nullptr) {
      if (style->color) look.color = style->color;
      // A style multiplies the scale, where a size replaces it: a style of 0.5 inside <size=70%>
      // gives 0.35.
      look.scale *= style->scale;
    } else {
      return false;
    }
    return true;
  }

  /// Closes the latest tag of that name, and any that were left open inside it.
  bool Close(std::string_view name) {
    const auto found = std::ranges::find(open.rbegin(), open.rend(), name, &OpenTag::name);
    if (found == open.rend()) return false;
    look = found->before;
    // The base of a reverse iterator lies one past its element, hence the step back. With color
    // and then size open, closing color drops both, and a later </size> finds nothing to close.
    open.erase(found.base() - 1, open.end());
    return true;
  }

  Markup& markup;
  float fontSize;
  Markup::Look look;
  std::vector<OpenTag> open;
};

}  // namespace

void Markup::Parse(std::string_view text, float fontSize) {
  symbols.clear();
  links.clear();
  plainText.clear();
  Parser(*this, fontSize).Parse(text);
}
