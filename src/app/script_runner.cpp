/*
 * Turns lines of JSON into calls of registered handlers and their results into lines of JSON.
 * run() reads and writes the streams, handleLine() parses and dispatches, and the script helpers
 * let handlers reject arguments by throwing. Parse errors, ScriptError and Json exceptions become
 * error answers, so the loop goes on after them.
 */
#include "app/script_runner.h"

#include <cstdlib>

// Adding an op again replaces its handler.
void ScriptRunner::add(const std::string& op, Handler handler) { handlers_[op] = std::move(handler); }

bool ScriptRunner::has(const std::string& op) const { return handlers_.count(op) != 0; }

Json ScriptRunner::handleLine(const std::string& line) {
    Json command;
    try {
        command = Json::parse(line);
    } catch (const Json::parse_error& e) {
        return Json{{"error", std::string("malformed JSON: ") + e.what()}};
    }
    if (!command.is_object() || !command.contains("op") || !command["op"].is_string())
        return Json{{"error", "a command is an object with a string \"op\""}};
    const std::string op = command["op"].get<std::string>();
    // Checked before the handlers, so a handler registered under either name is never called.
    if (op == "quit" || op == "kill") {
        quit_ = true;
        killed_ = op == "kill";
        return Json{{"ok", true}};
    }
    auto it = handlers_.find(op);
    if (it == handlers_.end()) return Json{{"error", "unknown op: " + op}};
    try {
        return it->second(command);
    } catch (const ScriptError& e) {
        return Json{{"error", e.what()}};
    } catch (const Json::exception& e) {
        return Json{{"error", std::string("bad arguments for ") + op + ": " + e.what()}};
    }
}

void ScriptRunner::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && std::getline(in, line)) {
        // Drops the carriage return of CRLF input.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // The replace handler keeps invalid UTF-8 in an answer from throwing. The flush must come
        // before _Exit, which need not flush streams.
        out << handleLine(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
        if (killed_) std::_Exit(kKilledStatus);
    }
}

int scriptInt(const Json& command, const char* key) {
    // A number written as 3.0 is refused too, since it parses as a float.
    if (!command.contains(key) || !command[key].is_number_integer())
        throw ScriptError(std::string("\"") + key + "\" must be a whole number");
    return command[key].get<int>();
}

double scriptNumber(const Json& command, const char* key) {
    if (!command.contains(key) || !command[key].is_number())
        throw ScriptError(std::string("\"") + key + "\" must be a number");
    return command[key].get<double>();
}

std::string scriptString(const Json& command, const char* key) {
    if (!command.contains(key) || !command[key].is_string())
        throw ScriptError(std::string("\"") + key + "\" must be a string");
    return command[key].get<std::string>();
}
