/*
 * Settles the sound switch once per run, with a stored flag telling the first launch from later
 * ones. Until init() has run, isEnabled() reports false.
 */
#include "core/notify/sound_service.h"

#include "core/settings/preference_keys.h"
#include "core/storage/preference_store.h"

namespace lumaro {

SoundService::SoundService(PreferenceStore& store) : m_store(store) {}

SoundService& SoundService::instance() {
    static SoundService* service = new SoundService(PreferenceStore::instance());
    return *service;
}

void SoundService::init() {
    // A repeated call keeps the value settled first.
    if (m_initialized) return;
    m_initialized = true;
    if (!prefs::soundFirstLaunchDone.read(m_store)) {
        prefs::soundEffectsEnabled.write(m_store, true);
        prefs::soundFirstLaunchDone.write(m_store, true);
        m_enabled = true;
    } else {
        m_enabled = prefs::soundEffectsEnabled.read(m_store);
    }
}

} // namespace lumaro
