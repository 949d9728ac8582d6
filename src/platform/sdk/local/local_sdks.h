#pragma once

/// Puts a local stand-in behind every outside service, behaving as services.json in the data folder
/// says (see docs/services.md). The engine must have started and the data folder be open.
void InstallLocalSdks();
