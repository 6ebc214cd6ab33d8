#pragma once
// The automation seam: one JSON command per line in, one JSON answer per line
// out. Ops are registered by name, so each area of the game adds its own
// (stage, screens) without this file knowing them.
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// Thrown by an op for a command it cannot do; answered as {"error": what}.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
public:
    using Handler = std::function<Json(const Json& command)>;

    void add(const std::string& op, Handler handler);
    bool has(const std::string& op) const;

    // Answers one line. Malformed input and unknown ops answer {"error": ...}.
    Json handleLine(const std::string& line);
    // Reads lines until the end of input or {"op":"quit"}; flushes each answer.
    // {"op":"kill"} answers, then ends the process at once with kKilledStatus,
    // closing nothing and flushing no store: as a phone killing the app.
    void run(std::istream& in, std::ostream& out);

    bool quitRequested() const { return quit_; }

    static constexpr int kKilledStatus = 137;

private:
    std::map<std::string, Handler> handlers_;
    bool quit_ = false;
    bool killed_ = false;
};

// Helpers for op handlers reading their arguments.
int scriptInt(const Json& command, const char* key);
double scriptNumber(const Json& command, const char* key);
std::string scriptString(const Json& command, const char* key);
