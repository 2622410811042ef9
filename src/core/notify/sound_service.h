#pragma once

namespace lumaro {

class PreferenceStore;

// Sound switch of the mobile-flavour screens. The desktop plays nothing through it.
class SoundService {
public:
    explicit SoundService(PreferenceStore& store);
    static SoundService& instance();

    // Once: the first launch turns sound effects on; later launches read the stored switch.
    void init();
    bool isEnabled() const { return m_enabled; }
    void _play() const {}

private:
    PreferenceStore& m_store;
    bool m_initialized = false;
    bool m_enabled = false;
};

} // namespace lumaro
