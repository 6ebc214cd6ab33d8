#pragma once
// The automation ops of the word book, answered as JSON:
//   {"op":"wordbook"}  the word book screen: count, unread switch, the rows in
//        list order (word, date text, first meaning, unread mark shown, word_id,
//        array_no), the search letters, the order ("newest", "most_made", "a_z"),
//        the export line, whether the empty-book picture shows, and
//        the open translation popup's texts (also the stage's window)
//   {"op":"addwords","words":["cat","dog"]}  stores the words in the word book
//        as a cleared stage would (judged as the stage judges a spelling:
//        WordRule) and flushes the store; words the stage would not take are
//        listed as missing
//   {"op":"openword","index":N}  (or "word":"cat")  taps that row of the list
//        as a player would, scrolling it into view first, and runs the popup's
//        first frame; answers with the state
//   {"op":"scrollword","index":N}  (or "word":"cat")  scrolls the list until
//        that row lies at the top of the view (as far as the list goes) and
//        runs a frame; answers with the state and "inSight", the words of the
//        rows that exist now, top first (the list keeps only those in sight)
// The rows of "wordbook" are every word listed, whether its row is in sight or
// not: the list makes rows only for the words on screen.
#include "app/script_runner.h"

namespace engine {
class Engine;
}

void addWordBookOps(ScriptRunner& runner, engine::Engine& engine);
// The answer of {"op":"wordbook"}.
Json wordBookStateJson(engine::Engine& engine);
