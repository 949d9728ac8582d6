#pragma once

#include <string>
#include <string_view>

#include "platform/codec/json.h"

/// Rewrites an object of a content file so that nothing in it stands for a template any more. The
/// key "template" stays, to tell where an object came from. Throws `ContentError`, naming `file`.
void ExpandTemplates(Json& object, std::string_view file);

/// The same for each of a list of objects, leaving out those whose "when" is false.
void ExpandTemplatesInList(Json& objects, std::string_view file);

/// A template with its default parameters, expanded once and kept.
const Json& ExpandedTemplate(const std::string& name);
