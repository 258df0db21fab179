#pragma once
// Which backend the game talks to: a dominoes-server named by --backend or by the member
// "backend" of settings.json in the data folder (the flag wins), else the embedded one.

#include <memory>
#include <string>

#include "app/Options.h"
#include "app/Startup.h"
#include "platform/backend.h"
#include "platform/web.h"

namespace app {

// The server address to use; empty for the embedded backend. A settings file that cannot be
// read, is not JSON or holds something else than an address is ignored and, unless `quiet`,
// logged with the reason (the makers below are quiet: the start-up asks first).
std::string BackendUrl(const Options& options, bool quiet = false);
std::unique_ptr<engine::backend::BackendClient> MakeBackendClient(const Options& options);
// The web client of the time endpoint: with a server named, real GETs sent to it; else the
// time answered in this process, the current UTC time as "YYYY-MM-DDTHH:MM:SSZ".
std::unique_ptr<engine::web::WebClient> MakeWebClient(const Options& options);
// Both, for the program's start-up: a run that keeps to memory gets an embedded backend in
// memory unless a server is named (a server keeps nothing in the data folder).
ClientMakers DesktopClients();

}  // namespace app
