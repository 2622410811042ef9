#include "core/notify/sound_service.h"

#include "core/storage/preference_store.h"

namespace lumaro {

SoundService::SoundService(PreferenceStore& store) : m_store(store) {}

SoundService& SoundService::instance() {
    static SoundService* service = new SoundService(PreferenceStore::instance());
    return *service;
}

void SoundService::init() {
    if (m_initialized) return;
    m_initialized = true;
    if (!m_store.getBool(QStringLiteral("sound_first_launch_done")).value_or(false)) {
        m_store.setBool(QStringLiteral("sound_effects_enabled"), true);
        m_store.setBool(QStringLiteral("sound_first_launch_done"), true);
        m_enabled = true;
    } else {
        m_enabled = m_store.getBool(QStringLiteral("sound_effects_enabled")).value_or(false);
    }
}

} // namespace lumaro
