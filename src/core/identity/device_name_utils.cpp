/*
 * Gives this device a name and a colour index that survive restarts. Each is looked up in a
 * process-wide cache, then in the preference store, and only then drawn at random and stored
 * through the store's update callback. Setting a name writes the store and the cache together, so
 * later reads agree with it. WinDeviceNameNotifier puts the same name before the screens as an
 * observable property, loading it on the first turn of the event loop.
 */
#include "core/identity/device_name_utils.h"
#include "core/settings/preference_keys.h"

#include "core/storage/preference_store.h"

#include <array>
#include <optional>
#include <QRandomGenerator>
#include <QTimer>

namespace lumaro {

namespace {

// Word lists of generated device names: 200 adjectives and 200 nouns, in index order.
// clang-format off
constexpr std::array<const char*, 200> kAdjectives = {
    "SWIFT", "BOLD", "DARK", "NOVA", "IRON", "CALM", "BRIGHT", "WILD", "STEEL", "AMBER", "CRISP", "DEEP",
    "SHARP", "FROST", "ECHO", "BLAZE", "STORM", "SILK", "PRIME", "JADE", "AERO", "AGILE", "ALERT", "ALPHA",
    "APEX", "AQUA", "ASHEN", "ASTRAL", "ATOMIC", "AURA", "AZURE", "BIONIC", "BLIND", "BLUE", "BRAWNY",
    "BRAVE", "BRISK", "BRONZE", "CHIEF", "CHILL", "CHRONO", "CLEAR", "CLOUD", "COAL", "COLD", "COPPER",
    "CORAL", "COSMIC", "CRAFT", "CRAZY", "CROSS", "CROWN", "CRUX", "CRYPTO", "CYAN", "CYBER", "DASH",
    "DAWN", "DENSE", "DUAL", "DUNE", "DUSK", "DUST", "EARTH", "ELITE", "EMBER", "EMPTY", "EPIC", "EXACT",
    "EXTRA", "FAINT", "FAST", "FATAL", "FERAL", "FIERCE", "FINE", "FIRE", "FIRST", "FLASH", "FLEET",
    "FLINT", "FLORA", "FLUID", "FLUX", "FOCUS", "FORCE", "FREE", "FRESH", "FULL", "FUSION", "GALAXY",
    "GAMMA", "GHOST", "GIANT", "GLAD", "GLASS", "GLOW", "GOLD", "GRAND", "GREAT", "GREEN", "GRIM", "HARD",
    "HARSH", "HAZY", "HEAVY", "HERO", "HIGH", "HOLO", "HYDRO", "HYPER", "ICE", "ION", "IVORY", "JOLLY",
    "JUMP", "JUST", "KEEN", "KINETIC", "LIGHT", "LIMA", "LION", "LIVE", "LONE", "LONG", "LOUD", "LUCID",
    "LUNAR", "MACRO", "MAGIC", "MAJOR", "MARVEL", "MASS", "MAVERICK", "MEGA", "METRO", "MICRO", "MIGHTY",
    "MINOR", "MINT", "MIST", "MOON", "MYSTIC", "NANO", "NEON", "NEXUS", "NIMBLE", "NOBLE", "NORTH", "NULL",
    "OMEGA", "ONYX", "OPAL", "OPTIC", "ORBIT", "PACE", "PEAK", "PEARL", "PHASE", "PIXEL", "PLAIN",
    "PLATINUM", "PRO", "PROXY", "PULSE", "PURE", "QUANTUM", "QUARTZ", "QUICK", "QUIET", "RADAR", "RAPID",
    "RARE", "REAL", "RED", "REGAL", "RETRO", "RICH", "RIFT", "RIGID", "ROGUE", "ROYAL", "RUSTY", "SAFE",
    "SAGE", "SILVER", "SLICK", "SMART", "SNAPPY", "SOLAR", "SOLID", "SONIC", "SPARK", "SPEED", "STAR",
    "STATIC", "STONE", "STOUT", "STRICT", "STRONG",
};
// clang-format on

// clang-format off
constexpr std::array<const char*, 200> kNouns = {
    "TIGER", "FALCON", "WOLF", "EAGLE", "STORM", "RIVER", "HAWK", "LYNX", "COBRA", "RAVEN", "VIPER",
    "BEAR", "SHARK", "PANTHER", "FOX", "CRANE", "BISON", "PIKE", "DRAKE", "CIPHER", "ALIEN", "ALLIGATOR",
    "ALPACA", "ANACONDA", "ANDROID", "ANT", "APE", "ARMADILLO", "AVATAR", "BADGER", "BANDIT", "BASILISK",
    "BAT", "BEACON", "BEAVER", "BEE", "BEETLE", "BLADE", "BOAR", "BOT", "BUG", "BULL", "BYTE", "CAMEL",
    "CARP", "CAT", "CHEETAH", "CHIMP", "CHIP", "CLOAK", "CODEX", "COMET", "CONDOR", "CORTEX", "COUGAR",
    "COYOTE", "CRAB", "CROW", "DATA", "DEER", "DEMON", "DIRE", "DODO", "DOG", "DOLPHIN", "DOVE", "DRAGON",
    "EEL", "ELK", "EMU", "ENGINE", "GATOR", "GECKO", "GHOUL", "GLIDER", "GOAT", "GOLEM", "GOOSE",
    "GRIFFIN", "GRIZZLY", "HACKER", "HARE", "HERON", "HOUND", "HUSKY", "HYDRA", "HYENA", "IGUANA", "IMP",
    "JACKAL", "JAGUAR", "KANGAROO", "KELPIE", "KITE", "KIWI", "KOALA", "KRAKEN", "LASER", "LEMMING",
    "LEMUR", "LEOPARD", "LIZARD", "LLAMA", "LOCUST", "LOGIC", "LOTUS", "MACAW", "MACAQUE", "MAMMOTH",
    "MANTIS", "MARLIN", "MASTIFF", "MATRIX", "MECHA", "MERCURY", "MINK", "MOLE", "MONKEY", "MOOSE", "MOTH",
    "MOUSE", "MULE", "MUTANT", "NINJA", "NODE", "NYMPH", "OCELOT", "OCTOPUS", "ORCA", "OSTRICH", "OTTER",
    "OWL", "OX", "PANDA", "PARROT", "PEGASUS", "PELICAN", "PENGUIN", "PHANTOM", "PHOENIX", "PIGEON",
    "PIRANHA", "GLITCH", "PUMA", "PUP", "PYTHON", "QUAIL", "RACCOON", "RAM", "RAPTOR", "RAT", "RAY",
    "REBEL", "RHINO", "ROBOT", "ROOK", "SABER", "SCALAR", "SCORPION", "SEAL", "SHEEP", "SLOTH", "SNAKE",
    "SNIPER", "SPARROW", "SPECTER", "SPIDER", "SPRITE", "SQUID", "STAG", "STALLION", "STINGRAY", "SWAN",
    "SWARM", "SYNTH", "TALON", "THORN", "TREX", "TOAD", "TORTOISE", "TOUCAN", "TROUT", "TURKEY", "TURTLE",
    "UNICORN", "URSA", "VAMPIRE", "VIRUS", "VERTEX", "WALRUS", "WASP", "WEASEL", "WHALE", "WORM", "WRAITH",
    "WYRM", "YAK", "YETI", "ZEBRA", "ZEPHYR",
};
// clang-format on

const QString kNameKey = prefs::deviceName.name();
const QString kColorKey = QStringLiteral("lumaro_device_color");

// One cache for the process, not one per store: once filled, it answers whichever store is passed
// in, until clearCaches().
std::optional<QString> g_nameCache;
std::optional<int> g_colorCache;

// Its size is repeated as the 4 in getDeviceColorIndex and the 3 in colorFromIndex, so a further
// colour needs all three changed.
constexpr std::array<quint32, 4> kDevicePalette = {0xFF4F8EF7, 0xFF8B5CF6, 0xFFF59E0B, 0xFF10B981};

} // namespace

// The store is read synchronously on the one thread, so overlapping first calls cannot each find
// it empty: the first generates and stores, every later call reads that value or the cache. The
// store is also shared with other processes (the application and lumaro-cli starting together on
// a first run): the new value is stored only if the file still has none, else the stored one wins.
QString DeviceNameUtils::getDeviceName(PreferenceStore& store) {
    // An empty optional means "not read yet"; a name that is itself empty still counts as cached.
    if (g_nameCache) return *g_nameCache;
    QString name;
    if (const auto stored = store.getString(kNameKey)) {
        name = *stored;
    } else {
        // The value is looked at again inside the callback because another process may have stored
        // a name since the read above. A string found here is adopted and handed back unchanged;
        // anything else, absent or of another type, is replaced by a generated name. Either way
        // the captured name ends up equal to what the callback returns.
        store.update(kNameKey, [&name](const nlohmann::ordered_json& current) {
            if (current.is_string()) {
                name = QString::fromStdString(current.get<std::string>());
                return current;
            }
            name = _generateName();
            return nlohmann::ordered_json(name.toStdString());
        });
    }
    g_nameCache = name;
    return name;
}

QString DeviceNameUtils::getDeviceName() {
    return getDeviceName(PreferenceStore::instance());
}

// Takes the name as given, without checking for an empty one. A WinDeviceNameNotifier does not
// hear of a change made here; screens are told only when it goes through rename().
void DeviceNameUtils::setDeviceName(PreferenceStore& store, const QString& name) {
    store.setString(kNameKey, name);
    g_nameCache = name;
}

void DeviceNameUtils::setDeviceName(const QString& name) {
    setDeviceName(PreferenceStore::instance(), name);
}

// Follows the same steps as getDeviceName. A stored number is returned as it is, even outside
// 0..3, so turn it into a colour through colorFromIndex, which clamps.
int DeviceNameUtils::getDeviceColorIndex(PreferenceStore& store) {
    if (g_colorCache) return *g_colorCache;
    int index;
    if (const auto stored = store.getInt(kColorKey)) {
        index = static_cast<int>(*stored);
    } else {
        store.update(kColorKey, [&index](const nlohmann::ordered_json& current) {
            if (current.is_number_integer()) {
                index = static_cast<int>(current.get<qint64>());
                return current;
            }
            // bounded(4) excludes its upper limit, giving 0 to 3, one value per palette entry.
            index = static_cast<int>(QRandomGenerator::system()->bounded(4));
            return nlohmann::ordered_json(index);
        });
    }
    g_colorCache = index;
    return index;
}

int DeviceNameUtils::getDeviceColorIndex() {
    return getDeviceColorIndex(PreferenceStore::instance());
}

// Clamping keeps the unchecked array access in range: -1 gives entry 0 (0xFF4F8EF7) and 7 gives
// entry 3 (0xFF10B981).
quint32 DeviceNameUtils::colorFromIndex(int index) {
    return kDevicePalette[static_cast<size_t>(qBound(0, index, 3))];
}

// Takes the first character of the first two parts around "-", in the case they have: "BOLD-WOLF"
// gives "BW", "A-B-C" gives "AB", "Laptop" gives "L". An empty name and a lone "-" both give "?",
// so a badge is never blank.
QString DeviceNameUtils::initials(const QString& name) {
    const QStringList parts = name.split(QLatin1Char('-'));
    if (parts.size() < 2) return name.isEmpty() ? QStringLiteral("?") : name.left(1);
    // "-X" or "A-": use what the non-empty part offers rather than failing.
    QString out = parts[0].left(1) + parts[1].left(1);
    return out.isEmpty() ? QStringLiteral("?") : out;
}

// Draws both words independently, so there are 200 × 200 = 40,000 names and nothing rules out two
// devices drawing the same one. Indexes 0 and 2 give "SWIFT-WOLF".
QString DeviceNameUtils::_generateName() {
    auto* rng = QRandomGenerator::system();
    // wordCount must match the length of both lists, since operator[] does not check. A list with
    // fewer words than its declared 200 would still compile, with null pointers at its end.
    const int a = static_cast<int>(rng->bounded(wordCount));
    const int n = static_cast<int>(rng->bounded(wordCount));
    return QLatin1String(kAdjectives[a]) + QLatin1Char('-') + QLatin1String(kNouns[n]);
}

// at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and is
// caught the same way.
const char* DeviceNameUtils::adjective(int i) {
    return kAdjectives.at(static_cast<size_t>(i));
}
const char* DeviceNameUtils::noun(int i) {
    return kNouns.at(static_cast<size_t>(i));
}

// Only memory is cleared; the stored name and colour stay and are read again on the next call.
void DeviceNameUtils::clearCaches() {
    g_nameCache.reset();
    g_colorCache.reset();
}

WinDeviceNameNotifier::WinDeviceNameNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), m_store(store) {
    // Published after construction so screens observe the "" → name change like any other load.
    QTimer::singleShot(0, this, [this] {
        // If rename() ran before this turn of the event loop, the cache already holds the new
        // name, so this load repeats it instead of undoing it. With this object as the timer's
        // context, nothing runs once it is destroyed.
        m_name = DeviceNameUtils::getDeviceName(m_store);
        Q_EMIT nameChanged();
    });
}

// The store and cache are updated before the signal, so a listener reading either the property or
// DeviceNameUtils gets the new name. The signal is sent even when the name is the same.
void WinDeviceNameNotifier::rename(const QString& name) {
    DeviceNameUtils::setDeviceName(m_store, name);
    m_name = name;
    Q_EMIT nameChanged();
}

} // namespace lumaro
