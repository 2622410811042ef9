/*
 * Measures how well the words of the desktop palette stand out from what is behind them and
 * demands a contrast of 4.5:1. The palette is the real QML one: initTestCase() builds store, state
 * and engine, then fetches the palette object through a small inline component. The data functions
 * run after that, so they can list the palette's own properties. The tests look colours up by name
 * and pass them to contrast(), with over() first flattening any translucent wash.
 */
#include "app/app_state.h"
#include "core/storage/preference_store.h"

#include "qml_warning_guard.h"
#include "test_support.h"

#include <cmath>
#include <QColor>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The QML module is linked in statically, and without this line the import of Lumaro below would
// not find it.
Q_IMPORT_QML_PLUGIN(LumaroPlugin)

using namespace lumaro;

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& c) {
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter and the result is at
    // least 1. White and black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// A translucent colour laid over an opaque one.
QColor over(const QColor& top, const QColor& under) {
    // Only the top colour's alpha counts. At 0.10 the result is a tenth of the top and nine tenths
    // of the one under it, and it is opaque.
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + under.redF() * (1 - a),
                            top.greenF() * a + under.greenF() * (1 - a),
                            top.blueF() * a + under.blueF() * (1 - a));
}

} // namespace

class TestPaletteContrast : public QObject {
    Q_OBJECT
    test::IsolatedHome m_home;
    std::unique_ptr<PreferenceStore> m_store;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_reader;
    // Borrowed from the QML side: null until initTestCase() has run, and not to be used once the
    // reader and the engine are gone.
    QObject* m_palette = nullptr;

    // A name the palette does not have yields an invalid colour, not an error, so callers check
    // isValid() where a typing mistake could slip in.
    QColor named(const char* name) const { return m_palette->property(name).value<QColor>(); }

private Q_SLOTS:
    void initTestCase() {
        m_store = std::make_unique<PreferenceStore>(m_home.file("prefs.json"));
        m_state = std::make_unique<AppState>(*m_store);
        // Set before any QML exists, since the palette may read the global state as soon as it is
        // created. m_state stays the owner.
        AppState::setGlobal(m_state.get());
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath("qrc:/");
        test::QmlWarningGuard guard;
        QQmlComponent reader(m_engine.get());
        reader.setData("import QtQuick\nimport Lumaro\nQtObject { property QtObject palette: DesktopColors }",
                       {});
        m_reader.reset(reader.create());
        QVERIFY2(m_reader, qPrintable(reader.errorString()));
        m_palette = m_reader->property("palette").value<QObject*>();
        QVERIFY(m_palette);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
    }
    void cleanupTestCase() {
        // The QML objects go first, so that none is left when the global state is cleared.
        m_reader.reset();
        m_engine.reset();
        AppState::setGlobal(nullptr);
    }

    // Every colour the palette gives for words, on every surface words sit on: 4.5:1 at least.
    // A text colour added later is checked without being listed here.
    void wordsReadOnEverySurface_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("surface");
        QStringList texts;
        const QMetaObject* mo = m_palette->metaObject();
        // Starting at propertyOffset() leaves out inherited properties such as objectName.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QString name = QString::fromLatin1(mo->property(i).name());
            if (mo->property(i).metaType() == QMetaType::fromType<QColor>() &&
                (name.startsWith("text") || name.endsWith("Text")))
                texts << name;
        }
        // Two known names, one for each pattern, prove that the scan works. An empty list would
        // otherwise pass without testing anything.
        QVERIFY(texts.contains("textMuted") && texts.contains("accentText"));
        // Tints the views also write words in: states, directions, kinds of file.
        texts << "destructive"
              << "success"
              << "warning"
              << "online"
              << "received"
              << "danger"
              << "kindFiles"
              << "kindFolder"
              << "kindText"
              << "typeFile"
              << "typeFolder"
              << "typeText";
        for (const QString& t : texts)
            for (const char* s : {"pageBackground", "card", "cardRaised", "windowBackground"})
                QTest::newRow(qPrintable(t + " on " + s)) << t << QString(s);
    }
    void wordsReadOnEverySurface() {
        QFETCH(QString, text);
        QFETCH(QString, surface);
        const QColor fg = named(qPrintable(text)), bg = named(qPrintable(surface));
        QVERIFY(fg.isValid() && bg.isValid());
        // contrast() ignores alpha, so a translucent text colour would get a ratio it does not
        // have on screen.
        QCOMPARE(fg.alpha(), 255);
        const double ratio = contrast(fg, bg);
        QVERIFY2(ratio >= 4.5, qPrintable(QString("%1 %2 on %3 %4: %5:1")
                                              .arg(text, fg.name(), surface, bg.name())
                                              .arg(ratio, 0, 'f', 2)));
    }

    // Badges: a tint's words on a faint wash of the same tint over a card.
    void badgesRead_data() {
        QTest::addColumn<QString>("tint");
        QTest::addColumn<double>("wash");
        QTest::newRow("online badge") << "online" << 0.10;
        QTest::newRow("identity warning badge") << "warning" << 0.10;
        QTest::newRow("chosen label") << "accentText" << 0.16;
    }
    void badgesRead() {
        QFETCH(QString, tint);
        QFETCH(double, wash);
        QColor washColour = named(qPrintable(tint));
        washColour.setAlphaF(wash);
        const QColor bg = over(washColour, named("card"));
        const double ratio = contrast(named(qPrintable(tint)), bg);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio, 'f', 2)));
    }

    // The check itself, on pairs whose ratios are known.
    void ratioOfKnownPairs() {
        QCOMPARE(qRound(contrast(Qt::white, Qt::black) * 100), 2100);
        // The two grey pairs lie on either side of the limit of 4.5: 4.54 passes and 3.09 does
        // not.
        QCOMPARE(qRound(contrast(QColor("#767676"), Qt::white) * 100), 454);
        QCOMPARE(qRound(contrast(QColor("#546278"), QColor("#0A0F1E")) * 100),
                 309); // the muted text it replaced
    }
};

QTEST_MAIN(TestPaletteContrast)
#include "tst_palette_contrast.moc"
