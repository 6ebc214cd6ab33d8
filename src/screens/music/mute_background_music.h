#pragma once
// MuteBackgroundMusic: while its scene object lives, the background music is
// faded out (a screen or popup that wants silence); when the object is
// destroyed the music fades back in. Without a "BackgroundMusic" it does nothing.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brisel {

class BackgroundMusic;

class MuteBackgroundMusic : public engine::Component {
public:
    engine::Handle<BackgroundMusic> m_music;  // found on creation

protected:
    // Looked up at the first frame, once a scene's own copy of the player has gone.
    void start() override;
    void onDestroy() override;
};

}  // namespace Brisel
