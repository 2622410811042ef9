#pragma once

#include <functional>
#include <memory>
#include <QString>

namespace lumaro {

class PreferenceStore;
class SoundPlayer;

enum class WinSoundEvent { incoming, complete };

// The desktop's sound cues for received transfers, switched by "win_notification_sound"
// (absent: on). One shared player, made by the factory on the first cue; a new cue cuts off
// one still playing. Failures are ignored.
class WinNotificationSound {
public:
    using PlayerFactory = std::function<std::unique_ptr<SoundPlayer>()>;

    explicit WinNotificationSound(PreferenceStore& store, PlayerFactory factory = {});
    ~WinNotificationSound();
    static WinNotificationSound& instance();

    // The app supplies its audio output here before the first cue.
    void setPlayerFactory(PlayerFactory factory);

    bool isEnabled() const;
    void setEnabled(bool enabled);
    void play(WinSoundEvent event);

    // "sounds/receive.wav" for incoming, "sounds/complete.wav" for complete.
    static QString assetFor(WinSoundEvent event);

private:
    PreferenceStore& m_store;
    PlayerFactory m_factory;
    std::unique_ptr<SoundPlayer> m_player;
};

} // namespace lumaro
