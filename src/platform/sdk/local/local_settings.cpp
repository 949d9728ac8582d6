#include "platform/sdk/local/local_settings.h"

#include "platform/sdk/local/data_file.h"

LocalSettings LocalSettings::Read(const std::filesystem::path& file) {
  // ReadDataFile already gives defaults for a missing file. This covers a malformed one, of which
  // no part is kept.
  return ReadDataFile<LocalSettings>(file).value_or(LocalSettings());
}

void LocalSettings::Describe(Fields& fields) {
  fields("mediation", mediation)("adNetwork", adNetwork)("analytics", analytics);
  fields("crashReports", crashReports)("attribution", attribution)("social", social);
  fields("remoteFetch", remoteFetch)("remoteConfig", remoteConfig);
  fields("notifications", notifications)("messaging", messaging);
  fields("consent", consent)("store", store);
}
