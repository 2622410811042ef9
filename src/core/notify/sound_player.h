#pragma once

#include <QString>

namespace lumaro {

// Plays the application's short WAV cues (the app implements it over its audio output).
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // cue is an asset path relative to the application's assets: "sounds/receive.wav".
    virtual void play(const QString& cue) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace lumaro
