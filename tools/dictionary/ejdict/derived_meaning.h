#pragma once
// The Japanese of a word made from another one: WordNet knows that adjourn
// is the verb of adjournment, anatomical the adjective of anatomy and
// cheapen the verb of cheap. The other word's gloss, put in this word's part
// of speech the way Japanese does it:
//   noun -> verb       休会 -> 休会する (only nouns that take suru)
//   verb -> noun       公言する -> 公言, 取り上げる -> 取り上げること
//   adjective -> noun  大きい -> 大きさ, 静かな -> 静かさ
//   noun -> adjective  解剖学 -> 解剖学の
//   adjective -> verb  安い -> 安くする, 明らかな -> 明らかにする
//   verb -> "-able"    修理する -> 修理できる, 変える -> 変えることができる
//   adjective -> adverb 適切な -> 適切に, 大きい -> 大きく
// None where no rule is safe.
#include "ejdict/part_of_speech.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ejdict {

class DerivedMeaning {
public:
    // Whether a Japanese noun takes suru (EDICT's "vs"): 休会 does, 賛辞 does not.
    using TakesSuru = std::function<bool(std::string_view noun)>;

    static std::optional<std::string> convert(const std::string& gloss, PartOfSpeech from, PartOfSpeech to,
                                              std::string_view english, const TakesSuru& takesSuru);
    static std::optional<std::string> adverbOf(const std::string& adjective);
};

}  // namespace ejdict
