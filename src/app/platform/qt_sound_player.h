#pragma once

#include "core/notify/sound_player.h"

#include <QObject>

class QSoundEffect;

namespace lumaro {

// The WAV cues through Qt Multimedia; "sounds/x.wav" is the bundled asset qrc:/assets/sounds/x.wav.
class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    void play(const QString& cue) override;
    void stop() override;
    bool isPlaying() const override;

private:
    QSoundEffect* m_effect;
};

} // namespace lumaro
