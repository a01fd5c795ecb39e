/*
 * Starts the server process from its command line. Serve takes the options, loads the rules,
 * builds the LocalServer and the listener around it, and then stays in Run. What is thrown on the
 * way as a standard exception or an ArgumentError becomes a message on stderr and a failing exit
 * code in main. Mistakes in the arguments print the usage as well, including an address that the
 * listener rejects while it is being built.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Log.h"
#include "core/math/Random.h"
#include "core/text/CommandLine.h"
#include "core/text/Strings.h"
#include "localserver/LocalServer.h"
#include "localserver/net/ServerListener.h"

namespace hollyfen {
namespace {

constexpr const char* Usage =
    "usage: hollyfen-server --db FILE --server-key KEY [--listen 127.0.0.1:7350] [--cert FILE --key FILE]\n"
    "                       [--assets DIR] [--rota FILE] [--debug]\n";
constexpr int HighestPort = 65535;

std::string Require(CommandLine& arguments, std::string_view name) {
    std::string value = arguments.TakeValue(name).value_or("");
    // A missing option and one given as an empty string are treated alike.
    if (value.empty()) {
        throw ArgumentError(std::string(name) + " is required");
    }
    return value;
}

ServerListener::Options TakeListenerOptions(CommandLine& arguments) {
    const std::string listen = arguments.TakeValue("--listen").value_or("127.0.0.1:7350");
    // The last colon splits the port off, so IPv6 works without brackets: ::1:7350 gives ::1 and
    // 7350. A missing colon and a port that is no number both become -1 and fail the range check.
    // Port 0 passes and lets the system pick one.
    const std::size_t colon = listen.rfind(':');
    const int port = colon == std::string::npos ? -1 : TryParseInt(listen.substr(colon + 1)).value_or(-1);
    if (port < 0 || port > HighestPort) {
        throw ArgumentError("--listen takes ADDRESS:PORT");
    }
    ServerListener::Options options{.address = listen.substr(0, colon),
                                    .port = port,
                                    .certificate = arguments.TakeValue("--cert").value_or(""),
                                    .privateKey = arguments.TakeValue("--key").value_or("")};
    // True when exactly one of the two is given; neither means plain connections.
    if (options.certificate.empty() != options.privateKey.empty()) {
        throw ArgumentError("--cert and --key go together");
    }
    return options;
}

void Serve(CommandLine arguments) {
    const ServerListener::Options listening = TakeListenerOptions(arguments);
    LocalServer::Options options{.database = Require(arguments, "--db"),
                                 .durability = Database::Durability::PowerLoss,
                                 .serverKey = Require(arguments, "--server-key"),
                                 .debug = arguments.TakeFlag("--debug"),
                                 .seed = SeededRandom::FreshSeed(),
                                 .publicAddress = {"local", listening.address, listening.port}};
    const std::string assets = arguments.TakeValue("--assets").value_or("assets");
    const std::optional<std::string> rota = arguments.TakeValue("--rota");
    arguments.Finish();
    options.rules = ServerRules::Load(assets);
    if (rota) {
        try {
            options.rules.rota = ServerRules::LoadRota(*rota);
        } catch (const ParseError& error) {
            // As with the assets' own rota: told, and the rest of the server runs.
            Log::Error("[ServerRules] {}; no events run", error.what());
            options.rules.rota = {.events = {}, .weekdayEvents = {}};
        }
    }

    const SystemClock clock;
    LocalServer server(std::move(options), clock);
    // Declared after the server, so it is destroyed first and does not outlive the endpoint it
    // calls.
    ServerListener listener(server, listening);
    fmt::print("Listening on {}:{}\n", listening.address, listener.Port());
    // Into a pipe or file, stdout is buffered in blocks, and Run keeps the process here, so
    // without the flush whoever waits for this line might not see it.
    std::fflush(stdout);
    // Every answer has been committed, so any signal may simply end the process.
    listener.Run();
}

}  // namespace
}  // namespace hollyfen

int main(int argc, char** argv) {
    using namespace hollyfen;
    try {
        Serve(CommandLine(argc, argv));
        return EXIT_SUCCESS;
    } catch (const ArgumentError& error) {
        fmt::print(stderr, "hollyfen-server: {}\n{}", error.what(), Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "hollyfen-server: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
