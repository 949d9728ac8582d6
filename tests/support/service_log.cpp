/*
 * Reads services.log back as one JSON object per line and filters it by service and action.
 * LoggedCalls does the reading, and the other functions pick members out of its result. The file
 * is read afresh each time, so a later call also sees lines written since.
 */
#include "support/service_log.h"

#include <fstream>

#include "platform/device/data_folder.h"

std::vector<Json> LoggedCalls(std::string_view service, std::string_view action) {
  std::vector<Json> calls;
  // A log that cannot be opened gives no lines, so the result is empty.
  std::ifstream log(DataFolder::Path() / "services.log");
  for (std::string line; std::getline(log, line);) {
    Json call = Json::Parse(line);
    if (call.At("service").AsString() == service && call.At("action").AsString() == action) {
      calls.push_back(std::move(call));
    }
  }
  return calls;
}

std::vector<std::string> LoggedTexts(std::string_view service, std::string_view action,
                                     std::string_view member) {
  std::vector<std::string> texts;
  for (const Json& call : LoggedCalls(service, action)) texts.push_back(call.At(member).AsString());
  return texts;
}

std::vector<std::string> SentEvents() {
  std::vector<std::string> events;
  for (const Json& call : LoggedCalls("analytics", "event")) {
    const Json& parameters = call.At("parameters");
    // An event without parameters stays a bare name, with no `{}` after it.
    events.push_back(call.At("name").AsString() +
                     (parameters.AsObject().empty() ? "" : parameters.Dump()));
  }
  return events;
}

std::vector<std::string> CrashReports() {
  return LoggedTexts("crashReports", "exception", "message");
}
