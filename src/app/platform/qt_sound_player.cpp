/*
 * Plays bundled cues through a single QSoundEffect: play() points it at the cue's resource when
 * that differs from the loaded one, then starts it.
 */
#include "app/platform/qt_sound_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace lumaro {

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent), m_effect(new QSoundEffect(this)) {}

void QtSoundPlayer::play(const QString& cue) {
    const QUrl url(QStringLiteral("qrc:/assets/") + cue);
    if (m_effect->source() != url) m_effect->setSource(url);
    m_effect->play();
}

void QtSoundPlayer::stop() {
    m_effect->stop();
}

bool QtSoundPlayer::isPlaying() const {
    return m_effect->isPlaying();
}

} // namespace lumaro
