#pragma once
// The clients of a run with no server: the embedded backend in the data folder (or in
// memory) and the time endpoint answered in this process. Apart from BackendChoice so a
// program with no sockets (the browser page) links none of the network clients.

#include <memory>

#include "app/Options.h"
#include "app/Startup.h"
#include "platform/backend.h"
#include "platform/web.h"

namespace app {

std::unique_ptr<engine::backend::BackendClient> MakeEmbeddedBackend(const Options& options, bool memoryOnly);
// The current UTC time as "YYYY-MM-DDTHH:MM:SSZ" at the daily gifts' time path.
std::unique_ptr<engine::web::WebClient> MakeLocalWebClient();
ClientMakers EmbeddedClients();

}  // namespace app
