/*
 * Checks the pure presentation logic behind a file transfer screen: button states, icons and
 * colors, size and text summaries, sorting of dropped URLs, and the geometry of animated items. Qt
 * Test runs the private slots, and a slot whose name ends in _data fills a table that its partner
 * then reads row by row. The calls under test are static and return plain values, so no widget or
 * scene is built and no state passes from one test to another. Labels are mostly compared as
 * translation keys, so rewording a translation does not affect those checks.
 */
#include "app/items/transfer_items.h"
#include "app/send/transfer_visuals.h"
#include "core/protocol/local_device.h"
#include "core/send/win_selected_item.h"

#include <cmath>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace lumaro;

// Needs Q_OBJECT and the slot section because Qt Test finds the tests through the meta-object; a
// test moved out of the private slots would silently stop running.
class TestTransferVisuals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Column names and types must match the QFETCH calls in sendButtonLook(), since values are
    // looked up by name at run time. String literals streamed into a row are stored as QString.
    void sendButtonLook_data() {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("upload");
        QTest::addColumn<bool>("peer");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("tappable");
        QTest::addColumn<QString>("hint");
        QTest::newRow("asking") << 1 << 0 << true << false << 1 << "waitingForResponse" << false << "";
        QTest::newRow("uploading") << 0 << 1 << true << false << 1 << "sendingFileEllipsis" << false << "";
        // Both phases are active here, which pins the order of the checks: upload is tested before
        // request, otherwise the label would be waitingForResponse.
        QTest::newRow("uploading wins over asking")
            << 1 << 1 << true << false << 1 << "sendingFileEllipsis" << false << "";
        QTest::newRow("ready") << 0 << 0 << true << false << 1 << "sendToDevice" << true << "";
        // Phase 2 on both sides gives the same look as 0, so a finished transfer leaves the button
        // ready to send again.
        QTest::newRow("done phases count as idle")
            << 2 << 2 << true << false << 1 << "sendToDevice" << true << "";
        // With content chosen but no peer, the hint depends on the device count: 2 devices ask for
        // a tap, while 0 in the next row falls back to the discovery hint.
        QTest::newRow("no peer, devices heard")
            << 0 << 0 << false << false << 2 << "selectNearbyDevice" << false << "tapDeviceToSelect";
        QTest::newRow("no peer, nobody heard")
            << 0 << 0 << false << false << 0 << "selectNearbyDevice" << false << "deviceDiscoveryNext";
        // An empty selection outranks the peer and the device count: even with a peer and 3
        // devices the label asks for content, and the hint is not tapDeviceToSelect.
        QTest::newRow("nothing selected")
            << 0 << 0 << true << true << 3 << "chooseFilesOrText" << false << "deviceDiscoveryNext";
        QTest::newRow("nothing at all")
            << 0 << 0 << false << true << 0 << "chooseFilesOrText" << false << "deviceDiscoveryNext";
    }
    void sendButtonLook() {
        QFETCH(int, request);
        QFETCH(int, upload);
        QFETCH(bool, peer);
        QFETCH(bool, empty);
        QFETCH(int, devices);
        QFETCH(QString, label);
        QFETCH(bool, tappable);
        QFETCH(QString, hint);
        const SendButtonLook look =
            TransferVisuals::sendButtonLook(request, upload, peer, "DESK", empty, devices);
        QCOMPARE(look.labelKey, label);
        QCOMPARE(look.tappable, tappable);
        QCOMPARE(look.hintKey, hint);
        // The device name is passed as a label argument only for sendToDevice. In the other states
        // it must be blank; a null and an empty QString compare equal here.
        QCOMPARE(look.labelArg, label == "sendToDevice" ? QString("DESK") : QString());
    }

    void rowSizes() {
        // Zero is shown as a dash, not as "0 B".
        QCOMPARE(TransferVisuals::rowSizeText(0), QString("—"));
        // 1023 is the last value still shown in bytes, as units step by 1024. The next line uses
        // 1024 cubed, which gives exactly 1.00 GB with two decimals.
        QCOMPARE(TransferVisuals::rowSizeText(1023), QString("1023 B"));
        QCOMPARE(TransferVisuals::rowSizeText(1073741824), QString("1.00 GB"));
    }

    void receivingFigures() {
        QCOMPARE(TransferVisuals::filesFigure(2, 7), QString("3 / 7"));
        // The figure names the file in progress, not the number finished, so 0 done of 1 reads "1
        // / 1".
        QCOMPARE(TransferVisuals::filesFigure(0, 1), QString("1 / 1"));
        // A total of 0 is raised to 1, so the text never reads "1 / 0".
        QCOMPARE(TransferVisuals::filesFigure(0, 0), QString("1 / 1"));
        // Opacity swings between 0.3 and 1.0 along half a sine wave: phase 0 gives 0.3 and phase
        // 0.5 gives 0.3 + 0.7 * 1 = 1.0.
        QVERIFY(qAbs(TransferVisuals::pulseDotOpacity(0, 0) - 0.3) < 1e-9);
        QVERIFY(qAbs(TransferVisuals::pulseDotOpacity(0.5, 0) - 1.0) < 1e-9);
        // The second dot is shifted by a third of the cycle, so at phase 0 it is already at about
        // 0.906 while the first is at 0.3.
        QVERIFY(qAbs(TransferVisuals::pulseDotOpacity(0, 1) - (0.3 + 0.7 * std::sin(M_PI / 3))) < 1e-9);
        // The MIME type is matched without regard to case.
        QCOMPARE(TransferVisuals::receivedEntryVisual("IMAGE/JPEG").icon, QString("image"));
        QCOMPARE(TransferVisuals::receivedEntryVisual("application/pdf").icon, QString("picture_as_pdf"));
        QCOMPARE(TransferVisuals::receivedEntryVisual("application/x-unknown").color, QColor(0xFF10B981));
    }

    void fileIcons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("sentIcon");
        QTest::addColumn<quint32>("sentColor");
        QTest::newRow("pdf upper") << "Report.PDF"
                                   << "picture_as_pdf"
                                   << "picture_as_pdf" << 0xFFF59E0Bu;
        QTest::newRow("heic") << "a.heic"
                              << "image"
                              << "image" << 0xFF3B82F6u;
        // List rows and sent files use separate mappings, so one name can be specific in one and
        // generic in the other. Here bmp counts as an image only for the row; json below is the
        // reverse.
        QTest::newRow("bmp: image row, generic sent") << "a.bmp"
                                                      << "image"
                                                      << "insert_drive_file" << 0xFF10B981u;
        QTest::newRow("webm") << "clip.webm"
                              << "movie"
                              << "movie" << 0xFFEF4444u;
        QTest::newRow("m4a") << "x.m4a"
                             << "music_note"
                             << "audiotrack" << 0xFF8B5CF6u;
        QTest::newRow("tar.gz") << "a.tar.gz"
                                << "folder_zip"
                                << "folder_zip" << 0xFF6B7280u;
        QTest::newRow("json: generic row, text sent") << "a.json"
                                                      << "insert_drive_file"
                                                      << "article" << 0xFF4A6FFFu;
        QTest::newRow("py") << "a.py"
                            << "code"
                            << "insert_drive_file" << 0xFF10B981u;
        QTest::newRow("xlsx") << "a.xlsx"
                              << "table_chart"
                              << "insert_drive_file" << 0xFF10B981u;
        // A name without a dot takes the fallback in both mappings: the generic icon, with
        // 0xFF10B981 as the sent color.
        QTest::newRow("no extension") << "README"
                                      << "insert_drive_file"
                                      << "insert_drive_file" << 0xFF10B981u;
    }
    void fileIcons() {
        QFETCH(QString, name);
        QFETCH(QString, row);
        QFETCH(QString, sentIcon);
        QFETCH(quint32, sentColor);
        QCOMPARE(TransferVisuals::fileRowIcon(name), row);
        const FileVisual v = TransferVisuals::sentFileVisual(name);
        QCOMPARE(v.icon, sentIcon);
        // fromRgba keeps the alpha byte of the expected value, so the comparison covers opacity as
        // well as the color.
        QCOMPARE(v.color, QColor::fromRgba(sentColor));
    }

    void textPreview() {
        QCOMPARE(TransferVisuals::textPreview("hello"), QString("\"hello\""));
        // 120 characters is the longest text shown whole; the quotes are not counted.
        const QString exactly120(120, 'a');
        QCOMPARE(TransferVisuals::textPreview(exactly120), "\"" + exactly120 + "\"");
        // One character more triggers the cut: 117 characters plus three dots make 120 again
        // inside the quotes.
        const QString longer(121, 'b');
        QCOMPARE(TransferVisuals::textPreview(longer), "\"" + QString(117, 'b') + "...\"");
    }

    void fingerprintBlock_data() {
        QTest::addColumn<QString>("fingerprint");
        QTest::addColumn<QString>("block");
        QString full;
        // Builds 00:07:0E and so on up to D9 (31 * 7 = 217). The values are all distinct, so a
        // swapped or repeated byte would show up, and zero padding keeps each group two digits
        // wide.
        for (int i = 0; i < 32; ++i)
            full += (i ? ":" : "") + QString("%1").arg(i * 7 % 256, 2, 16, QChar('0')).toUpper();
        const QStringList bytes = full.split(':');
        QTest::newRow("32 bytes: four lines of eight")
            << full
            << QStringList{bytes.mid(0, 8).join(':'), bytes.mid(8, 8).join(':'), bytes.mid(16, 8).join(':'),
                           bytes.mid(24, 8).join(':')}
                   .join('\n');
        // Lines break after eight bytes, with a newline replacing the colon. The two left over
        // form a short last line without padding.
        QTest::newRow("ten bytes: the rest on a line of its own") << "AA:BB:CC:DD:EE:FF:00:11:22:33"
                                                                  << "AA:BB:CC:DD:EE:FF:00:11\n22:33";
        QTest::newRow("none yet") << "—"
                                  << "—";
        // One bad group makes the whole string come back unchanged. It has nine groups, so a valid
        // one would have been split; the next row does the same with a single-digit group.
        QTest::newRow("not hex: as it is") << "AA:BB:CC:DD:EE:FF:00:11:ZZ"
                                           << "AA:BB:CC:DD:EE:FF:00:11:ZZ";
        QTest::newRow("odd group: as it is") << "AA:BB:CC:DD:EE:FF:00:11:2"
                                             << "AA:BB:CC:DD:EE:FF:00:11:2";
        QTest::newRow("no separators") << "AABBCCDD"
                                       << "AABBCCDD";
    }
    void fingerprintBlock() {
        QFETCH(QString, fingerprint);
        QFETCH(QString, block);
        QCOMPARE(TransferVisuals::fingerprintBlock(fingerprint), block);
    }

    void platforms_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("label");
        QTest::newRow("android") << "android"
                                 << "Android";
        // Platform names are matched without regard to case, while the label has its own fixed
        // spelling.
        QTest::newRow("iOS case") << "IOS"
                                  << "iOS";
        QTest::newRow("windows") << "windows"
                                 << "Windows";
        QTest::newRow("macos") << "macOS"
                               << "macOS";
        QTest::newRow("linux") << "linux"
                               << "Linux";
        QTest::newRow("unknown") << "beos"
                                 << "Unknown";
        QTest::newRow("empty") << ""
                               << "Unknown";
    }
    void platforms() {
        QFETCH(QString, platform);
        QFETCH(QString, label);
        QCOMPARE(TransferVisuals::platformLabel(platform), label);
        // Holds for the unknown and empty rows too, so a card always has some icon to draw.
        QVERIFY(!TransferVisuals::platformIcon(platform).isEmpty());
    }

    // A card is the chosen one only if both name and address match. Changing either one breaks the
    // match, and an invalid QVariant, meaning no choice, matches nothing.
    void chosenCardAndNearbyText() {
        LocalDevice d;
        d.name = "DESK";
        d.address = "10.0.0.2";
        const QVariant chosen = QVariant::fromValue(d);
        QVERIFY(TransferVisuals::isChosen("DESK", "10.0.0.2", chosen));
        QVERIFY(!TransferVisuals::isChosen("DESK", "10.0.0.3", chosen));
        QVERIFY(!TransferVisuals::isChosen("LAPTOP", "10.0.0.2", chosen));
        QVERIFY(!TransferVisuals::isChosen("DESK", "10.0.0.2", QVariant()));
        QCOMPARE(TransferVisuals::devicesNearbyKey(1), QString("deviceNearby"));
        QCOMPARE(TransferVisuals::devicesNearbyKey(3), QString("devicesNearby"));
    }

    void requestSummary() {
        // Five characters whose UTF-8 form is seven bytes.
        const auto text =
            TransferVisuals::requestSummary(QVariant::fromValue(WinSelectedItem::ofText("héllö")));
        QCOMPARE(text.value("titleKey").toString(), QString("textMessage"));
        QCOMPARE(text.value("detail").toString(), QString("5 characters"));
        // The singular has its own wording, so a count of 1 must not read "1 characters".
        QCOMPARE(TransferVisuals::requestSummary(QVariant::fromValue(WinSelectedItem::ofText("x")))
                     .value("detail")
                     .toString(),
                 QString("1 character"));
        // A single file is titled by its own name under "title", whereas a translated title comes
        // under "titleKey". Consumers have to check which of the two is present.
        const auto one = TransferVisuals::requestSummary(
            QVariant::fromValue(WinSelectedItem::ofFiles({PickedFile{"a.pdf", "/tmp/a.pdf", 2048}})));
        QCOMPARE(one.value("title").toString(), QString("a.pdf"));
        QCOMPARE(one.value("detail").toString(), QString("2.0 KB"));
        // Sizes are summed over the selection: 1024 + 1024 = 2048, shown as 2.0 KB.
        const auto two = TransferVisuals::requestSummary(QVariant::fromValue(
            WinSelectedItem::ofFiles({PickedFile{"a", "/a", 1024}, PickedFile{"b", "/b", 1024}})));
        QCOMPARE(two.value("titleKey").toString(), QString("nFiles"));
        QCOMPARE(two.value("titleArg").toString(), QString("2"));
        QCOMPARE(two.value("detail").toString(), QString("2.0 KB"));
    }

    void offerSummary_data() {
        QTest::addColumn<QVariantList>("files");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("isText");
        const auto entry = [](const QString& name, const QString& type) {
            return QVariant(QVariantMap{{"name", name}, {"type", type}});
        };
        // A lone text/plain entry with this name is presented as a message, not a file, though the
        // header keeps the single-file wording.
        QTest::newRow("text") << QVariantList{entry("text_message.txt", "text/plain")} << "wantsToSendAFile"
                              << "textMessage"
                              << "text_fields" << true;
        QTest::newRow("one file") << QVariantList{entry("a.pdf", "application/pdf")} << "wantsToSendAFile"
                                  << "a.pdf"
                                  << "insert_drive_file" << false;
        // Two text/plain entries are treated as files, so the text form applies only to a single
        // entry. The number after the key is the argument appended by joined() in offerSummary().
        QTest::newRow("one plain-text file among two")
            << QVariantList{entry("a.txt", "text/plain"), entry("b.txt", "text/plain")}
            << "wantsToSendNFiles 2"
            << "nFiles 2"
            << "file_copy" << false;
        QTest::newRow("none") << QVariantList{} << "wantsToSendAFile"
                              << "noFiles"
                              << "insert_drive_file" << false;
    }
    void offerSummary() {
        QFETCH(QVariantList, files);
        QFETCH(QString, header);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(bool, isText);
        const QVariantMap s = TransferVisuals::offerSummary(files);
        // Folds a key and its optional argument into one string, such as "nFiles 2". An argument
        // present where none is expected adds a suffix and fails the comparison.
        const auto joined = [&](const char* key, const char* arg) {
            const QString k = s.value(key).toString();
            return s.contains(arg) ? k + ' ' + s.value(arg).toString() : k;
        };
        QCOMPARE(joined("headerKey", "headerArg"), header);
        QCOMPARE(s.contains("titleKey") ? joined("titleKey", "titleArg") : s.value("title").toString(),
                 title);
        QCOMPARE(s.value("icon").toString(), icon);
        QCOMPARE(s.value("isText").toBool(), isText);
    }

    void dropClassification() {
        QTemporaryDir dir;
        // The temporary QFile creates an empty file and closes it at the end of the statement.
        // Real entries are needed on disk so that a file can be told from a folder; QTemporaryDir
        // removes them afterwards.
        QFile(dir.filePath("a.txt")).open(QIODevice::WriteOnly);
        QDir(dir.path()).mkdir("sub");
        const QUrl file = QUrl::fromLocalFile(dir.filePath("a.txt"));
        const QUrl folder = QUrl::fromLocalFile(dir.filePath("sub"));
        const auto onlyFolders = TransferVisuals::classifyDrop({folder});
        QCOMPARE(onlyFolders.value("folders").toStringList(), QStringList({dir.filePath("sub")}));
        QVERIFY(onlyFolders.value("files").toStringList().isEmpty());
        // As soon as one local file is present, folders are no longer reported, and the web URL
        // lands in neither list. Folders are listed only when nothing else usable was dropped.
        const auto mixed = TransferVisuals::classifyDrop({folder, file, QUrl("https://example.com/x")});
        QCOMPARE(mixed.value("files").toStringList(), QStringList({dir.filePath("a.txt")}));
        QVERIFY(mixed.value("folders").toStringList().isEmpty());
    }

    void radarAndDots() {
        // A ring grows from 24 by up to 72 as its progress v goes from 0 to 1, and its opacity is
        // 1 - v limited to 0.6.
        const auto r0 = RadarItem::ring(0, 0.0);
        QCOMPARE(r0.diameter, 24.0);
        QCOMPARE(r0.opacity, 0.6);               // capped
        // Rings are spaced 0.33 apart, so index 2 starts at 0.66. After wrapping, the diameter is
        // 24 + 72 * 0.16 = 35.52.
        const auto r2 = RadarItem::ring(2, 0.5); // v = 1.16 mod 1 = 0.16
        QVERIFY(qAbs(r2.diameter - (24 + 72 * 0.16)) < 1e-9);
        const auto late = RadarItem::ring(0, 0.9);
        QVERIFY(qAbs(late.opacity - 0.1) < 1e-9);
        // Dots are spaced a quarter of the path apart. At the start a dot is invisible and at 70
        // percent of its full 3.5 radius, so it has radius 2.45.
        const auto d0 = FlowingDotsItem::dot(0, 0.0);
        QCOMPARE(d0.t, 0.0);
        QCOMPARE(d0.opacity, 0.0);
        QVERIFY(qAbs(d0.radius - 3.5 * 0.7) < 1e-9);
        const auto d2 = FlowingDotsItem::dot(2, 0.0); // t = 0.5: full size and opacity
        QVERIFY(qAbs(d2.radius - 3.5) < 1e-9);
        QVERIFY(qAbs(d2.opacity - 0.85) < 1e-9);
        // The fade covers the last 0.15 of the path: at 0.9 there is 0.1 left, giving 0.85 * 0.1 /
        // 0.15, or about 0.567.
        const auto d3 = FlowingDotsItem::dot(3, 0.15); // t = 0.9: fading out
        QVERIFY(qAbs(d3.opacity - 0.85 * (0.1 / 0.15)) < 1e-9);
        // The ends of the blend must return the two input colors exactly, with no rounding drift.
        QCOMPARE(ProgressRingItem::blend(QColor(0xFF4A6FFF), QColor(0xFF10B981), 0), QColor(0xFF4A6FFF));
        QCOMPARE(ProgressRingItem::blend(QColor(0xFF4A6FFF), QColor(0xFF10B981), 1), QColor(0xFF10B981));
    }
};

// Generates main(), which creates the application object and runs the test slots. The .moc include
// that follows is needed because a Q_OBJECT class is declared in a .cpp file; without it the
// meta-object code would be missing at link time.
QTEST_MAIN(TestTransferVisuals)
#include "tst_transfer_visuals.moc"
