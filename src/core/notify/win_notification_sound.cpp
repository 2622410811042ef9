/*
 * Plays a WAV cue for an event through a player that is created on first use and then kept. play()
 * reads the preference from the store each time, so setEnabled() needs no further call to take
 * effect. Without a factory, or when the factory returns nothing, it stays silent and looks again
 * at the next event.
 */
#include "core/notify/win_notification_sound.h"

#include "core/notify/sound_player.h"
#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"

namespace lumaro {

WinNotificationSound::WinNotificationSound(PreferenceStore& store, PlayerFactory factory)
    : m_store(store), m_factory(std::move(factory)) {}

WinNotificationSound::~WinNotificationSound() = default;

WinNotificationSound& WinNotificationSound::instance() {
    static WinNotificationSound* sound = new WinNotificationSound(PreferenceStore::instance());
    return *sound;
}

void WinNotificationSound::setPlayerFactory(PlayerFactory factory) {
    m_factory = std::move(factory);
    // Dropping the old player makes the next play() build one from the new factory.
    m_player.reset();
}

bool WinNotificationSound::isEnabled() const {
    return prefs::notificationSound.read(m_store);
}

void WinNotificationSound::setEnabled(bool enabled) {
    prefs::notificationSound.write(m_store, enabled);
}

QString WinNotificationSound::assetFor(WinSoundEvent event) {
    return event == WinSoundEvent::incoming ? QStringLiteral("sounds/receive.wav")
                                            : QStringLiteral("sounds/complete.wav");
}

void WinNotificationSound::play(WinSoundEvent event) {
    if (!isEnabled()) return;
    try {
        if (!m_player && m_factory) m_player = m_factory();
        if (!m_player) return;
        // A cue still sounding is cut off, so the newer event is heard at once.
        if (m_player->isPlaying()) m_player->stop();
        m_player->play(assetFor(event));
    } catch (...) {
        // A missing audio device must never disturb a transfer.
    }
}

} // namespace lumaro
