/*
 * Works out the English name of the user's language from the locale variables. The first variable
 * that is set and not empty decides. Its leading language code is cut out and looked up in a
 * table.
 */
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/device/device.h"

namespace {

// Codes must match whole and in the same case; one that is not listed ends as "Unknown".
constexpr std::pair<std::string_view, const char*> languageNames[] = {
    {"C", "English"},     {"POSIX", "English"}, {"af", "Afrikaans"},  {"ar", "Arabic"},
    {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},
    {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},
    {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hr", "Croatian"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

/// Such as "pt_BR.UTF-8", from the variables in the order in which they override each other.
std::string_view UserLocale() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  // The table lists this as English, so a run with none of the variables set gives "English".
  return "C";
}

}  // namespace

std::string Device::Language() {
  const std::string_view locale = UserLocale();
  // "pt_BR.UTF-8" is cut at the underscore to "pt", and a LANGUAGE list such as "de:en" at the
  // colon to "de". With none of these marks the search gives npos, and substr keeps the whole
  // text.
  const std::string_view wanted = locale.substr(0, locale.find_first_of("_-.@:"));
  for (const auto& [code, name] : languageNames) {
    if (code == wanted) return name;
  }
  return "Unknown";
}
