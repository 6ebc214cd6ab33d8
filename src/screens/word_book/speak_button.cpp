/*
 * Passes its word to Speech, plays the clip that comes back, and hides its object once speech is
 * unavailable.
 */
#include "screens/word_book/speak_button.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "screens/word_book/speech.h"

void SpeakButton::start() {
    if (!Speech::available()) gameObject().setActive(false);
}

// A failed run is learned of on the worker: hide the button from then on.
void SpeakButton::update() {
    if (!Speech::available()) gameObject().setActive(false);
}

void SpeakButton::Speak() {
    // The clip may arrive frames later, when the button is gone; the handle then gives null and
    // the clip is dropped.
    engine::Handle<SpeakButton> self = this;
    Speech::speak(word, [self](const engine::AudioClip& clip) {
        SpeakButton* button = self.get();
        if (!button) return;
        auto* source = button->gameObject().getComponent<engine::AudioSource>();
        if (!source) source = &button->gameObject().addComponent<engine::AudioSource>();
        source->playOneShot(clip);
        button->played_ += 1;
    });
}
