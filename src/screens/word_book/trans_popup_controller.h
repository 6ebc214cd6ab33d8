#pragma once
// TransPopupController: on the translation popup template, beside its Popup.
// On its first frame it looks up the word of DataBase::Word_item_id in the
// dictionary and shows its spelling (EngText) and its formatted meaning
// (JapText); NewIcon shows while DataBase::Word_new_flg is set.
//
// The first frame, not the copy itself: the stage opens the window before it
// decides whether the word is new to the word book.
//
// Under the word its IPA (IpaText, empty when the dictionary has none) and a
// speaker (SpeakButton) that reads it aloud; in the stage the word is read
// aloud on its own when the player has turned "read words aloud" on.
//
// An id the dictionary lacks, or a dictionary that cannot be read, leaves the
// template's texts and logs why.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}
class SpeakButton;

class TransPopupController : public engine::Component {
public:
    engine::ObjectHandle NewIcon;        // the mark for a word new to the word book
    engine::Handle<engine::Text> EngText;  // the English word
    engine::Handle<engine::Text> JapText;  // its Japanese meaning
    int japTextSize_ = 0;                   // the meaning's laid-out font size, the largest it takes
    static constexpr int kSmallestMeaningSize = 22;
    engine::Handle<engine::Text> IpaText;  // its pronunciation
    engine::Handle<SpeakButton> Speaker;   // reads it aloud

protected:
    void start() override;

private:
    void fillTexts();
};
