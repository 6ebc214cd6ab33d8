/*
 * Finds a word's clip in three steps, the cheapest first: the clips kept in memory, the WAV in the
 * cache folder, then a run of the external program on a new worker thread. One State is shared by
 * callers and workers. Its mutex guards the hook, program, availability, clips and worker list;
 * stopping is atomic because workers read it without the lock.
 */
#include "screens/word_book/speech.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/core/log.h"
#include "engine/platform/child_process.h"
#include "engine/platform/data_folders.h"
#include "engine/store/prefs.h"

namespace {

struct State {
    std::mutex mutex;
    Speech::Post post;
    std::string program = "espeak-ng";
    int availability = -1;  // -1 not yet looked for, 0 no, 1 yes
    std::map<std::string, engine::AudioClip> clips;  // words spoken in this run
    std::vector<std::thread> workers;
    std::atomic<bool> stopping{false};
};

State& state() {
    static State s;
    return s;
}

// The caller must hold the mutex. Only the change to 0 logs, so several failing workers give a
// single warning.
void unavailable(State& s, const std::string& why) {
    if (s.availability == 0) return;
    s.availability = 0;
    engine::Log::warning("speech: " + why + "; the speaker buttons are hidden");
}

void hand(State& s, std::function<void()> work) {
    Speech::Post post;
    {
        // The hook is copied under the lock but called outside it: the work locks the same mutex
        // and, without a hook, runs right here, where a held lock would deadlock.
        std::lock_guard lock(s.mutex);
        post = s.post;
    }
    if (post) post(std::move(work));
    else work();
}

// Writes the word's WAV through a temporary name, so a half-written file is
// never played; false with the reason when espeak-ng did not make it.
bool makeWav(const std::string& word, const std::string& program, std::string& why) {
    const std::filesystem::path file = Speech::cacheFile(word);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    // The thread's hash in the name keeps two workers on the same word from writing into one file.
    temp += ".part" + std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::string error;
    // The "--" ends the options, so a word that starts with a hyphen is not taken for one.
    auto status = engine::ChildProcess::run({program, "-v", "en-us", "-w", temp.string(), "--", word}, error);
    // An exit status of 0 is not enough: 44 bytes or fewer also count as failure. On error
    // file_size returns a huge number, which is why ec is tested after it.
    bool ok = status && *status == 0 && std::filesystem::file_size(temp, ec) > 44 && !ec;
    if (ok) {
        std::filesystem::rename(temp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        why = !status ? error : program + " failed on \"" + word + "\"";
    }
    return ok;
}

// Worker: makes the WAV, then hands the clip (or the failure) to the frame loop.
void synthesise(std::string word, std::string program, Speech::Ready ready) {
    State& s = state();
    std::string why;
    if (!makeWav(word, program, why)) {
        hand(s, [why] {
            std::lock_guard lock(state().mutex);
            unavailable(state(), why);
        });
        return;
    }
    // Checked after the run, so a shutdown drops the clip but the finished WAV stays cached for
    // next time.
    if (s.stopping) return;
    const std::filesystem::path file = Speech::cacheFile(word);
    // Everything is captured by value, since this function may have returned when the queued work
    // runs. The file is loaded in that work, not here.
    hand(s, [word, file, ready] {
        engine::AudioClip clip = engine::AudioClips::fromFile(file);
        {
            std::lock_guard lock(state().mutex);
            state().clips[word] = clip;
        }
        if (ready) ready(clip);
    });
}

}  // namespace

void Speech::setPost(Post post) {
    std::lock_guard lock(state().mutex);
    state().post = std::move(post);
}

void Speech::setProgram(std::string program) {
    std::lock_guard lock(state().mutex);
    state().program = std::move(program);
    // Back to unknown, so the next available() looks for the new program even if the former one
    // had failed.
    state().availability = -1;
}

bool Speech::available() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.availability < 0) {
        // Assumed present first; unavailable() then lowers it to 0 and logs. Later calls reuse the
        // answer without another search.
        s.availability = 1;
        if (!engine::ChildProcess::find(s.program)) unavailable(s, s.program + " is not installed (scripts/setup installs espeak-ng)");
    }
    return s.availability == 1;
}

std::filesystem::path Speech::cacheFile(const std::string& word) {
    std::string name;
    for (unsigned char c : word) {
        // The underscore is encoded too, so different words cannot share a name: "ice cream"
        // becomes ice_20cream.wav and "ice_20cream" becomes ice_5f20cream.wav.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') {
            name += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "_%02x", c);
            name += hex;
        }
    }
    return engine::DataFolders::writable() / "speech" / (name + ".wav");
}

void Speech::speak(const std::string& word, Ready ready) {
    if (word.empty() || !available()) return;
    State& s = state();
    std::string program;
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.clips.find(word); it != s.clips.end()) {
            engine::AudioClip clip = it->second;
            if (ready) ready(clip);
            return;
        }
        program = s.program;
    }
    std::error_code ec;
    const std::filesystem::path file = cacheFile(word);
    if (std::filesystem::is_regular_file(file, ec)) {
        engine::AudioClip clip = engine::AudioClips::fromFile(file);
        {
            std::lock_guard lock(s.mutex);
            s.clips[word] = clip;
        }
        if (ready) ready(clip);
        return;
    }
    std::lock_guard lock(s.mutex);
    // A past shutdown leaves the flag set, and the new worker would then drop its clip.
    s.stopping = false;
    // The thread gets its own copies of word and program. It stays in the list after it ends,
    // until finishRunning or shutdown joins it.
    s.workers.emplace_back(synthesise, word, program, std::move(ready));
}

std::filesystem::path Speech::fileNow(const std::string& word) {
    if (word.empty() || !available()) return {};
    std::error_code ec;
    const std::filesystem::path file = cacheFile(word);
    if (std::filesystem::is_regular_file(file, ec)) return file;
    std::string program;
    {
        std::lock_guard lock(state().mutex);
        program = state().program;
    }
    std::string why;
    if (makeWav(word, program, why)) return file;
    std::lock_guard lock(state().mutex);
    unavailable(state(), why);
    return {};
}

void Speech::finishRunning() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(state().mutex);
        // Swapped out so that the joins happen without the lock, which the workers need to finish.
        workers.swap(state().workers);
    }
    for (auto& t : workers) t.join();
}

void Speech::shutdown() {
    State& s = state();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
        workers.swap(s.workers);
        s.post = nullptr;
    }
    for (auto& t : workers) t.join();
    std::lock_guard lock(s.mutex);
    // Cleared after the joins, because a worker already past its stopping check can still add a
    // clip.
    s.clips.clear();
}

bool Speech::readAloud() { return engine::Prefs::store().getInt(kReadAloudKey, 0) == 1; }

void Speech::setReadAloud(bool on) { engine::Prefs::store().setInt(kReadAloudKey, on ? 1 : 0); }
