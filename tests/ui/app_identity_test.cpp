// SPDX-License-Identifier: GPL-3.0-or-later
// The names, desktop entry and icon the program presents to the desktop, and the
// packaging files that must agree with them.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtTest>

#include "ui/app_identity.h"
#include "ui/form1.h"

namespace {

// qRgb gives full opacity, so comparing a pixel with either colour also checks that the pixel is
// not translucent.
constexpr QRgb kField = qRgb(192, 220, 192);
constexpr QRgb kTile = qRgb(250, 250, 221);

// The path is relative to the directory of this source file. QFINDTESTDATA returns an empty string
// when it finds nothing, and the tests below use that to report a missing packaging file.
QString PackagingFile(const QString& name) { return QFINDTESTDATA(QStringLiteral("../../packaging/") + name); }

// The keys of the [Desktop Entry] group; other groups are skipped.
QMap<QString, QString> DesktopEntry(const QString& path) {
    // Stays empty when the file cannot be opened, so the caller fails on its first key comparison
    // instead of crashing.
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    QTextStream in(&file);
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            // Set afresh at each group header, so a later group such as [Desktop Action New]
            // switches collecting off again and its Name or Exec cannot replace the main one.
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Splits at the first '=', so a value may itself contain '='. A position of -1 (no '=') or
        // 0 (no key) is dropped, and a repeated key keeps its last value. Translated keys such as
        // Name[de] are stored under their full text, apart from Name.
        if (inEntry && eq > 0) keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

// Fields that the reader does not find stay empty, so each later comparison with a real value
// fails for them.
struct TMetainfo {
    QString type;
    QString id;
    QString name;
    QString launchable;
    QString binary;
    QString license;
};

// Walks the XML as a stream and keeps the names of the open elements in a stack, so an element is
// recognised by its parent as well as its name. An unreadable or malformed file gives an empty
// record.
TMetainfo ReadMetainfo(const QString& path) {
    TMetainfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return info;
    QXmlStreamReader xml(&file);
    QStringList open;
    while (!xml.atEnd()) {
        xml.readNext();
        // Popping comes before the start-element test, because that test skips end elements.
        if (xml.isEndElement()) open.removeLast();
        if (!xml.isStartElement()) continue;
        const QString element = xml.name().toString();
        // Taken before the element itself is pushed; afterwards open.last() would be the element,
        // not its parent.
        const QString parent = open.isEmpty() ? QString() : open.last();
        open.append(element);
        // The size is 1 only for the root, which has just been pushed.
        if (element == QStringLiteral("component") && open.size() == 1) {
            info.type = xml.attributes().value(QStringLiteral("type")).toString();
        } else if (parent == QStringLiteral("component") && element == QStringLiteral("id")) {
            info.id = xml.readElementText();
            // readElementText() has already consumed the end tag, so the loop will not see it.
            // Without this pop the finished element would stay on the stack and pass for the
            // parent of the following ones. The other branches that read text do the same.
            open.removeLast();
        } else if (parent == QStringLiteral("component") && element == QStringLiteral("name") &&
                   !xml.attributes().hasAttribute(QStringLiteral("xml:lang"))) {
            // Translated names carry xml:lang and are passed over, and a name nested in another
            // element has a different parent, so only the untranslated name of the component lands
            // here.
            info.name = xml.readElementText();
            open.removeLast();
        } else if (element == QStringLiteral("launchable") &&
                   xml.attributes().value(QStringLiteral("type")) == QStringLiteral("desktop-id")) {
            info.launchable = xml.readElementText();
            open.removeLast();
        } else if (parent == QStringLiteral("provides") && element == QStringLiteral("binary")) {
            info.binary = xml.readElementText();
            open.removeLast();
        } else if (parent == QStringLiteral("component") && element == QStringLiteral("project_license")) {
            info.license = xml.readElementText();
            open.removeLast();
        }
    }
    // An error can come after some fields are filled. Clearing them all keeps a broken file from
    // passing on the part that was read.
    if (xml.hasError()) info = TMetainfo{};
    return info;
}

// The version of the newest entry of the Debian-style changelog.
QString ChangelogVersion() {
    QFile file(PackagingFile(QStringLiteral("changelog")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QString first = QString::fromUtf8(file.readLine());
    // For a first line "tessaly (1.2-1) unstable" the brackets are at 8 and 14, so mid(9, 5) gives
    // "1.2-1". Missing or reversed brackets, or nothing before the first one, give an empty
    // string.
    const qsizetype open = first.indexOf(u'(');
    const qsizetype close = first.indexOf(u')');
    return open > 0 && close > open ? first.mid(open + 1, close - open - 1) : QString();
}

}  // namespace

// The application object is the shared state: initTestCase() fills it once, and the tests then
// compare its names, version and icon with fixed values, the icon resources and the packaging
// files. A change to an identity value therefore has to be made in the packaging too.
class TAppIdentityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, which all rely on the identity being set.
    void initTestCase() { tessaly::SetAppIdentity(); }

    void names() {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("tessaly"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Tessaly"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.tessaly.Tessaly"));
        QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(tessaly::kDesktopId));
    }

    // One version everywhere: the running program, its --version and the changelog's newest entry.
    void version() {
        const QString changelog = ChangelogVersion();
        QVERIFY2(!changelog.isEmpty(), "packaging/changelog has no version");
        QCOMPARE(QCoreApplication::applicationVersion(), changelog);
        // Only the first line of the text is compared, so the lines after it can change freely.
        QCOMPARE(tessaly::AboutText().section(u'\n', 0, 0), QStringLiteral("tessaly ") + changelog);
        QVERIFY(tessaly::AboutText().contains(QStringLiteral("GPL-3.0-or-later")));
    }

    // Both sizes are there and show the design at their own pixels: a clear corner, the
    // field beside the board's middle row, and tiles at the centre and in the top row.
    void windowIcon_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("48 px") << 48;
        QTest::newRow("256 px") << 256;
    }
    void windowIcon() {
        QFETCH(int, size);
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        // A device pixel ratio of 1.0 asks for exactly size by size pixels, whatever the scale of
        // the screen.
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        // Points are given on a 48-unit grid and scaled to the real size. At 256 pixels, 24.5
        // becomes 130.67 and is cut to pixel 130; at 48 it is pixel 24. The halves aim inside a
        // grid cell, away from its edges.
        const auto at = [&](double x, double y) {
            return image.pixel(static_cast<int>(x * size / 48), static_cast<int>(y * size / 48));
        };
        QCOMPARE(qAlpha(at(0.5, 0.5)), 0);
        QCOMPARE(at(3.5, 24.5), kField);
        QCOMPARE(at(24.5, 24.5), kTile);
        QCOMPARE(at(24.5, 10.6), kTile);
    }

    // The icon is shown from ready-made pixels (make_icon_pixels writes them): each size must
    // be its PNG's pixels exactly, as the PNG itself would have given them.
    void windowIconIsThePng_data() { windowIcon_data(); }
    void windowIconIsThePng() {
        QFETCH(int, size);
        const QImage png(QStringLiteral(":/icons/tessaly-%1.png").arg(size));
        // A missing resource loads as a null image of size 0x0 and fails here, before any pixels
        // are compared.
        QCOMPARE(png.size(), QSize(size, size));
        const QImage shown = QApplication::windowIcon().pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
        // With partial opacity, several plain colours can round to the same premultiplied one, so
        // the pixels are compared in both forms.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // The title stays the bare program name (so no " — Tessaly" is appended to it), and a
    // new window shows the application's icon.
    void window() {
        tessaly::TForm1 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Tessaly"));
        // A widget without an icon of its own reports the application's, so the form need not set
        // one.
        const QList<QSize> sizes = form.windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(48, 48)));
        QVERIFY(sizes.contains(QSize(256, 256)));
    }

    void desktopEntry() {
        const QString desktopId = QGuiApplication::desktopFileName();
        const QString path = PackagingFile(desktopId + QStringLiteral(".desktop"));
        QVERIFY2(!path.isEmpty(), "the desktop entry is not named after the desktop file name");
        const QMap<QString, QString> keys = DesktopEntry(path);
        QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(keys.value(QStringLiteral("Name")), QGuiApplication::applicationDisplayName());
        // Only the first word of Exec counts, so arguments may follow it, but a full path to the
        // program would fail.
        QCOMPARE(keys.value(QStringLiteral("Exec")).section(u' ', 0, 0), QCoreApplication::applicationName());
        QCOMPARE(keys.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
        QCOMPARE(keys.value(QStringLiteral("Icon")), desktopId);
        QVERIFY2(!PackagingFile(desktopId + QStringLiteral(".svg")).isEmpty(), "no scalable icon of the entry's name");
        // One main category of the desktop menu, so the program is listed once.
        const QStringList categories = keys.value(QStringLiteral("Categories")).split(u';', Qt::SkipEmptyParts);
        const QStringList mainCategories{"AudioVideo", "Audio",    "Video",   "Development", "Education",
                                         "Game",       "Graphics", "Network", "Office",      "Science",
                                         "Settings",   "System",   "Utility"};
        // Additional categories are ignored. "Graphics;Utility;" would collect two entries and
        // fail, and a list with no main category would leave this empty and fail as well.
        QStringList mains;
        for (const QString& category : categories) {
            if (mainCategories.contains(category)) mains << category;
        }
        QCOMPARE(mains, QStringList{QStringLiteral("Graphics")});
    }

    void metainfo() {
        const QString desktopId = QGuiApplication::desktopFileName();
        const QString path = PackagingFile(desktopId + QStringLiteral(".metainfo.xml.in"));
        QVERIFY2(!path.isEmpty(), "no AppStream file named after the desktop file name");
        // A file that cannot be parsed gives an empty record and fails at the type comparison.
        const TMetainfo info = ReadMetainfo(path);
        QCOMPARE(info.type, QStringLiteral("desktop-application"));
        QCOMPARE(info.id, desktopId);
        QCOMPARE(info.name, QGuiApplication::applicationDisplayName());
        // The launchable names the desktop file with its suffix, whereas the id above is the bare
        // desktop file name.
        QCOMPARE(info.launchable, desktopId + QStringLiteral(".desktop"));
        QCOMPARE(info.binary, QCoreApplication::applicationName());
        QCOMPARE(info.license, QStringLiteral("GPL-3.0-or-later"));
    }
};

QTEST_MAIN(TAppIdentityTest)
#include "app_identity_test.moc"
