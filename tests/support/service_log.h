#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/json.h"

/// The lines of services.log in the open data folder that tell of this action.
std::vector<Json> LoggedCalls(std::string_view service, std::string_view action);
/// One text member of each of those lines.
std::vector<std::string> LoggedTexts(std::string_view service, std::string_view action,
                                     std::string_view member);
/// The analytics events that were sent, each as its name and then its parameters, if any:
/// `c_StartLevel{"level":"0001"}`.
std::vector<std::string> SentEvents();
/// The messages of the crash reports that were sent.
std::vector<std::string> CrashReports();
