// A seeded mutation runner for the fuzz targets, for builds without
// libFuzzer (GCC, the CI). It reads the seed inputs, then hands the target
// mutated copies of them: a few stacked edits of one seed (bit flips, bytes
// and tokens that parsers care about, cut, copied and spliced ranges). There
// is no coverage feedback; what it has is repeatability: the same seed
// number and seed files give the same inputs in the same order.
//
//   fuzz_<name> [--runs N] [--seconds S] [--seed N] [--max-len N]
//               [--timeout S] [--findings DIR] SEED_FILE_OR_DIR...
//
// --max-len caps an input (default 4096, or twice the largest seed).
// --runs stops after N mutated inputs (default 10000; 0 only replays the
// seeds, which is how a finding is reproduced); --seconds stops after S
// seconds instead (a long run). An input that crashes the target, trips a
// sanitizer or one of the target's own checks, or runs longer than --timeout
// seconds (default 10) ends the run; with --findings it is first written to
// DIR/<name>-crash-<hash> (or -hang-<hash>).
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace fs = std::filesystem;

namespace {

// What the signal handlers need, set up before the first input.
const std::string* current = nullptr;
char findingsPrefix[4096] = "";  // DIR/<name>-

uint64_t fnv1a(const char* data, size_t size) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) h = (h ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
    return h;
}

// Async-signal-safe: only open, write and close, and no allocation.
void saveCurrent(const char* kind) {
    if (!current || !findingsPrefix[0]) return;
    char path[4200];
    size_t n = 0;
    auto put = [&](const char* s) {
        while (*s && n + 1 < sizeof path) path[n++] = *s++;
    };
    put(findingsPrefix);
    put(kind);
    put("-");
    uint64_t h = fnv1a(current->data(), current->size());
    for (int shift = 60; shift >= 0; shift -= 4) path[n++] = "0123456789abcdef"[(h >> shift) & 0xF];
    path[n] = '\0';
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    size_t done = 0;
    while (done < current->size()) {
        ssize_t w = ::write(fd, current->data() + done, current->size() - done);
        if (w <= 0) break;
        done += static_cast<size_t>(w);
    }
    ::close(fd);
    const char note[] = "fuzz: the input that failed is kept in ";
    [[maybe_unused]] ssize_t ignored = ::write(2, note, sizeof note - 1);
    ignored = ::write(2, path, n);
    ignored = ::write(2, "\n", 1);
}

void onCrash(int sig) {
    saveCurrent(sig == SIGALRM ? "hang" : "crash");
    const int end = sig == SIGALRM ? SIGABRT : sig;  // a hang ends as an abort
    ::signal(end, SIG_DFL);
    ::raise(end);
}

void onSanitizerDeath() { saveCurrent("crash"); }

void watchForFindings() {
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(onSanitizerDeath);
    // The sanitizers report memory faults themselves; without them the signal tells.
    std::vector<int> signals = {SIGABRT, SIGALRM, SIGFPE, SIGILL};
    if (!__sanitizer_set_death_callback) signals.insert(signals.end(), {SIGSEGV, SIGBUS});
    for (int sig : signals) ::signal(sig, onCrash);
}

// Bytes and words that the readers of stage tables, layouts, word lists and
// JSON treat specially: their edges are where faults hide.
const std::vector<std::string>& numbers() {
    static const std::vector<std::string> list = {
        "0", "1", "3", "4", "9", "-1", "-0", "2147483647", "2147483648", "-2147483648", "-2147483649",
        "4294967296", "99999999999999999999", "1e309", "-1e309", "1.5", "1e9", "0x10",
    };
    return list;
}

const std::vector<std::string>& tokens() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> t = {
            ",", "\n", "\r", "\r\n", " ", "\t", "*", "#", "$", "-", "+", "?", "NaN", "null", "true", "false",
            "\"\"", "\"", "[", "]", "{", "}", ":", "[]", "{}", "\\", "\\u0000", "\\ud800", "\\\"",
            "\xc3\xa9", "\xe3\x81\x82", "\xff", "\x80", std::string(1, '\0'),
        };
        t.insert(t.end(), numbers().begin(), numbers().end());
        return t;
    }();
    return list;
}

class Mutator {
public:
    Mutator(uint64_t seed, size_t maxLen) : rng_(seed), maxLen_(maxLen) {}

    std::string mutate(const std::vector<std::string>& corpus) {
        std::string s = corpus[pick(corpus.size())];
        const int edits = 1 + static_cast<int>(pick(8));
        for (int i = 0; i < edits; ++i) edit(s, corpus);
        if (s.size() > maxLen_) s.resize(maxLen_);
        return s;
    }

private:
    size_t pick(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng_) : 0; }
    // A position in s, up to and including its end.
    size_t at(const std::string& s) { return pick(s.size() + 1); }

    void edit(std::string& s, const std::vector<std::string>& corpus) {
        switch (pick(9)) {
            case 0:  // flip one bit
                if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << pick(8));
                break;
            case 1:  // one byte anything
                if (!s.empty()) s[pick(s.size())] = static_cast<char>(pick(256));
                break;
            case 2: {  // a token in place of a run of bytes
                const std::string& t = tokens()[pick(tokens().size())];
                size_t p = at(s);
                s.replace(p, std::min(s.size() - p, pick(4)), t);
                break;
            }
            case 3:  // a token inserted
                s.insert(at(s), tokens()[pick(tokens().size())]);
                break;
            case 4: {  // a range cut out
                size_t p = at(s);
                s.erase(p, pick(std::min<size_t>(s.size() - p, 64) + 1));
                break;
            }
            case 5: {  // a range repeated
                if (s.empty()) break;
                size_t p = pick(s.size());
                size_t n = 1 + pick(std::min<size_t>(s.size() - p, 64));
                std::string piece = s.substr(p, n);
                size_t times = 1 + pick(pick(2) ? 3 : 200);
                std::string run;
                for (size_t k = 0; k < times && run.size() < maxLen_; ++k) run += piece;
                s.insert(at(s), run);
                break;
            }
            case 6: {  // a range of another seed spliced in
                const std::string& other = corpus[pick(corpus.size())];
                if (other.empty()) break;
                size_t p = pick(other.size());
                s.insert(at(s), other.substr(p, 1 + pick(std::min<size_t>(other.size() - p, 128))));
                break;
            }
            case 7:  // cut short
                s.resize(at(s));
                break;
            default: {  // a digit run changed: numbers near their edges
                size_t p = s.find_first_of("0123456789", pick(s.size() + 1));
                if (p == std::string::npos) break;
                size_t e = s.find_first_not_of("0123456789", p);
                s.replace(p, (e == std::string::npos ? s.size() : e) - p, numbers()[pick(numbers().size())]);
                break;
            }
        }
    }

    std::mt19937_64 rng_;
    size_t maxLen_;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int usage(const char* self, const std::string& why) {
    std::fprintf(stderr,
                 "%s: %s\nusage: %s [--runs N] [--seconds S] [--seed N] [--max-len N] [--timeout S] "
                 "[--findings DIR] SEED_FILE_OR_DIR...\n",
                 self, why.c_str(), self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string name = fs::path(argv[0]).filename().string();
    long long runs = 10000;
    double seconds = 0;
    uint64_t seed = 1;
    size_t maxLen = 0;  // 0: 4096, or twice the largest seed when that is more
    unsigned timeout = 10;
    fs::path findings;  // none given: a finding is only reported
    std::vector<fs::path> seedPaths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--runs" && (v = value())) runs = std::atoll(v);
        else if (arg == "--seconds" && (v = value())) seconds = std::atof(v);
        else if (arg == "--seed" && (v = value())) seed = std::strtoull(v, nullptr, 10);
        else if (arg == "--max-len" && (v = value())) maxLen = std::max<size_t>(1, std::strtoull(v, nullptr, 10));
        else if (arg == "--timeout" && (v = value())) timeout = static_cast<unsigned>(std::atoi(v));
        else if (arg == "--findings" && (v = value())) findings = v;
        else if (!arg.empty() && arg[0] != '-') seedPaths.emplace_back(arg);
        else return usage(argv[0], "unknown or incomplete argument " + arg);
    }

    std::vector<fs::path> files;
    for (const fs::path& p : seedPaths) {
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            for (const auto& entry : fs::recursive_directory_iterator(p, ec))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else if (fs::is_regular_file(p, ec)) {
            files.push_back(p);
        } else {
            return usage(argv[0], "no seed file or folder " + p.string());
        }
    }
    std::sort(files.begin(), files.end());  // the same order on every machine
    std::vector<std::string> corpus;
    for (const fs::path& f : files) corpus.push_back(readFile(f));
    if (corpus.empty()) corpus.emplace_back();
    if (maxLen == 0) {
        maxLen = 4096;
        for (const std::string& c : corpus) maxLen = std::max(maxLen, 2 * c.size());
    }

    if (!findings.empty()) {
        std::error_code ec;
        fs::create_directories(findings, ec);
        std::snprintf(findingsPrefix, sizeof findingsPrefix, "%s/%s-", findings.string().c_str(), name.c_str());
    }
    watchForFindings();
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);

    const auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    auto run = [&](const std::string& input) {
        current = &input;
        if (timeout) ::alarm(timeout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        if (timeout) ::alarm(0);
        current = nullptr;
    };

    for (const std::string& s : corpus) run(s);
    Mutator mutator(seed, maxLen);
    long long done = 0;
    for (; seconds > 0 ? elapsed() < seconds : done < runs; ++done) {
        const std::string input = mutator.mutate(corpus);
        run(input);
    }
    const double took = elapsed();
    std::printf("%s: %lld mutated inputs and %zu seeds in %.2f s (%.0f a second), seed %llu; no finding\n", name.c_str(),
                done, files.size(), took, took > 0 ? static_cast<double>(done) / took : 0.0,
                static_cast<unsigned long long>(seed));
    return 0;
}
