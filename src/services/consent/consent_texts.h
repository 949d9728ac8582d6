#pragma once

#include <string>
#include <string_view>

/// What the do-not-sell popup says in one language.
struct ConsentTexts {
  /// By the language's English name; English for one that we have no texts in.
  static const ConsentTexts& For(std::string_view language);

  /// The sentence, with its two labels as links to their pages.
  std::string Description() const;

  std::string_view language;
  std::string_view header;
  std::string_view accept;
  std::string_view consent;
  std::string_view sentence;  ///< {0} stands for `terms` and {1} for `privacy`.
  std::string_view terms;
  std::string_view privacy;
};
