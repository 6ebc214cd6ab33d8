#pragma once
// SpeakButton: the speaker beside an English word. A press reads `word`
// aloud (Speech) through an AudioSource on the same object, so the sound
// switch and its volume apply. Without speech the button hides itself on
// its first frame, and again as soon as a run of espeak-ng fails.
#include <string>

#include "engine/core/component.h"

class SpeakButton : public engine::Component {
public:
    std::string word;

    void Speak();
    // How many clips this button has started (scripts and tests read it).
    int played() const { return played_; }

protected:
    void start() override;
    void update() override;

private:
    int played_ = 0;
};
