#pragma once
// CanWordController: the word assist on the label "CanWordText". Whenever the
// selection shown on the word button changes, it counts the dictionary words
// that begin with the selection and can be spelled with the letters on the
// tappable rows ("3 words hit!", "10+ words hit!", "Unable to create.").
// In Hard mode the lookups still run but the label is left alone.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "stage/ignore_words.h"
#include "stage/stage_dictionary.h"

class CanWordController : public engine::Component {
public:
    static constexpr int kCountLimit = 11;  // the scan stops here: "more than 10"

    std::string beforeEigoText;
    // The object whose label shows the selection (the word button's caption).
    // Left empty by the scene, it is found on creation under "EigoButton".
    engine::ObjectHandle nowEigoTextObj;
    std::array<int32_t, 26> can_alphabet{};
    // Blocks of several letters ("QU") by upper-case text: a word uses them only whole.
    std::vector<std::pair<std::string, int>> can_pieces;
    std::unique_ptr<StageDictionary> sqlDB;
    IgnoreWords::Set ignore_word;

    CanWordController();
    ~CanWordController() override;

    void CopyCanAlphabet(const std::array<int32_t, 26>& str);
    void CopyCanPieces(const std::vector<std::pair<std::string, int>>& pieces);
    void CheckPotentialWords(const std::string& eigostr);

    // The count for a selection: words from the prefix scan that pass the
    // assist's tests, stopping at kCountLimit. Writes one log line per word counted.
    static int CountWords(StageDictionary& dictionary, std::string_view eigostr,
                          const std::array<int32_t, 26>& counts, const IgnoreWords::Set& ignore,
                          const std::vector<std::pair<std::string, int>>& pieces = {});
    // The label's text for a count.
    static std::string CountText(int count, bool japanese);

protected:
    void awake() override;
    void update() override;

private:
    std::string selectionText() const;
};
