/*
 * Checks the box of memory figures in steps: formatting the numbers, working out the load, reading
 * a meminfo text, and showing the results in the labels. Where a test has a partner ending in
 * _data, Qt Test runs it once for each row of that table. The labels are looked up by object name,
 * which makes those names part of what the tests rely on. The box is made with given figures, with
 * none, or with the system's own.
 */
#include "ui/about_box.h"
#include "ui/memory_status.h"

#include "modal_script.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>

#include <optional>

namespace ventora::ui {
namespace {

// Of type quint64, so that products such as 16 * 1024 * MiB, which exceed 32 bits, are worked out
// in 64.
constexpr quint64 MiB = 1024 * 1024;

// The name has to belong to a label of the box, as the pointer found is used without a test.
QString labelText(const AboutBox& box, const char* name) {
    return box.findChild<QLabel*>(name)->text();
}

// Closes the box with its OK button from inside its modal loop.
void showOnce(AboutBox& box) {
    // Set up before exec, which does not return until the box is closed.
    testing::ModalScript script([](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    });
    box.exec();
}

class AboutBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test and every data row, with cleanup after each. The box formats with the
    // default locale, so texts like "65,536 KB" would otherwise depend on the machine.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void formatsKilobytes_data() {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("64 MiB") << 64 * MiB << english << QStringLiteral("65,536 KB");
        // Qt's C locale leaves out group separators unless told otherwise, yet the text must have
        // them.
        QTest::newRow("64 MiB in the C locale") << 64 * MiB << QLocale::c() << QStringLiteral("65,536 KB");
        QTest::newRow("64 MiB in German")
            << 64 * MiB << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("65.536 KB");
        QTest::newRow("16 GiB") << 16 * 1024 * MiB << english << QStringLiteral("16,777,216 KB");
        QTest::newRow("under a thousand kilobytes")
            << quint64(999 * 1024) << english << QStringLiteral("999 KB");
        // 1536 bytes are exactly 1.5 KB and go up to 2; one byte less, in the next row, goes down
        // to 1.
        QTest::newRow("a half kilobyte rounds up")
            << quint64(1024 + 512) << english << QStringLiteral("2 KB");
        QTest::newRow("less rounds down") << quint64(1024 + 511) << english << QStringLiteral("1 KB");
    }

    void formatsKilobytes() {
        QFETCH(quint64, bytes);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(formatKilobytes(bytes, locale), text);
    }

    void formatsTheMemoryLoad() {
        QCOMPARE(formatMemoryLoad(42), QStringLiteral("42 %"));
        QCOMPARE(formatMemoryLoad(0), QStringLiteral("0 %"));
        QCOMPARE(formatMemoryLoad(100), QStringLiteral("100 %"));
    }

    // The load is the share of the total that is not available, rounded to a whole percent: (3 -
    // 1) / 3 is 66.7 and becomes 67.
    void computesTheLoad_data() {
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("available");
        QTest::addColumn<int>("load");
        QTest::newRow("42 in use") << quint64(100) << quint64(58) << 42;
        QTest::newRow("two thirds round up") << quint64(3) << quint64(1) << 67;
        QTest::newRow("all free") << quint64(8) << quint64(8) << 0;
        QTest::newRow("none free") << quint64(8) << quint64(0) << 100;
        // In unsigned numbers 8 - 9 would wrap round to a huge value; the load has to be 0
        // instead.
        QTest::newRow("more free than in total") << quint64(8) << quint64(9) << 0;
    }

    void computesTheLoad() {
        QFETCH(quint64, total);
        QFETCH(quint64, available);
        QFETCH(int, load);
        QCOMPARE(memoryLoad(total, available), load);
    }

    void readsMeminfo_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<int>("load");
        // The figures are in kB, so 65536 makes 64 MiB. (65536 - 38011) / 65536 gives 42 percent,
        // while MemFree would give 98, so the row also shows which of the two is used.
        QTest::newRow("the kernel's layout")
            << QByteArray("MemTotal:         65536 kB\nMemFree:           1000 kB\n"
                          "MemAvailable:      38011 kB\nBuffers:            12 kB\n")
            << true << 64 * MiB << 42;
        // MemFree is no substitute: without MemAvailable the whole reading counts as failed.
        QTest::newRow("no available figure")
            << QByteArray("MemTotal: 65536 kB\nMemFree: 1000 kB\n") << false << quint64(0) << 0;
        QTest::newRow("not a number")
            << QByteArray("MemTotal: lots kB\nMemAvailable: 10 kB\n") << false << quint64(0) << 0;
        QTest::newRow("empty") << QByteArray() << false << quint64(0) << 0;
    }

    void readsMeminfo() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, readable);
        QFETCH(quint64, total);
        QFETCH(int, load);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(contents);
        // Closing writes the contents out, so that the reader, which opens the file by its name,
        // finds them. The file itself stays until the object is destroyed.
        file.close();
        const std::optional<MemoryStatus> status = readMemoryStatus(file.fileName());
        QCOMPARE(status.has_value(), readable);
        // The rows that cannot be read hold zeros only to fill the table, and there is no status
        // to compare them with.
        if (!status) return;
        QCOMPARE(status->totalBytes, total);
        QCOMPARE(status->loadPercent, load);
    }

    void aMissingFileReadsAsNothing() {
        QVERIFY(!readMemoryStatus(QStringLiteral("/nonexistent/meminfo")).has_value());
    }

    void showsTheGivenFigures() {
        AboutBox box(MemoryStatus{64 * MiB, 42}, nullptr);
        QCOMPARE(labelText(box, "PhysMem"), QStringLiteral("65,536 KB"));
        QCOMPARE(labelText(box, "FreeRes"), QStringLiteral("42 %"));
    }

    void showsUnknownFiguresAsUnknown() {
        // An explicit nullopt means that the figures are unknown; leaving the argument out, as in
        // the next test, makes the box read the system's.
        AboutBox box(std::nullopt, nullptr);
        QCOMPARE(labelText(box, "PhysMem"), QStringLiteral("unknown"));
        QCOMPARE(labelText(box, "FreeRes"), QStringLiteral("unknown"));
    }

    // The figures are the system's, taken when the box is made, and stay as they are at every showing.
    void showsTheSameFiguresEveryTime() {
        AboutBox box(nullptr);
        const std::optional<MemoryStatus> system = readMemoryStatus();
        // Where the system gives no reading, the box has to say so as well. QLocale() is the
        // default that init has set.
        const QString total =
            system ? formatKilobytes(system->totalBytes, QLocale()) : QStringLiteral("unknown");
        QCOMPARE(labelText(box, "PhysMem"), total);
        // The load may change between two readings, so the first text of the box itself is the
        // measure here, and not the status read above.
        const QString load = labelText(box, "FreeRes");
        // The same object is shown twice, as a second exec must neither read the figures again nor
        // keep the box from closing.
        for (int showing = 0; showing < 2; ++showing) {
            showOnce(box);
            QCOMPARE(box.result(), int(QDialog::Accepted));
            QCOMPARE(labelText(box, "PhysMem"), total);
            QCOMPARE(labelText(box, "FreeRes"), load);
        }
    }

    void carriesTheProductTexts() {
        AboutBox box(MemoryStatus{64 * MiB, 42}, nullptr);
        QCOMPARE(box.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(labelText(box, "ProductName"), QStringLiteral("Product Name: Ventora"));
        QCOMPARE(labelText(box, "Version"), QStringLiteral("Version: 2.0 Win 95"));
        QCOMPARE(labelText(box, "Label3"), QStringLiteral("Physical Memory Available to Windows:"));
        QCOMPARE(labelText(box, "Label4"), QStringLiteral("Memory in Use:"));
        QVERIFY(!box.windowIcon().isNull());
        QVERIFY(!box.findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
    }

    // With the memory of a large server, no text is cut off, leaves the panel or runs into another.
    void textsStayApart() {
        // 1024 * 1024 MiB are 2^40 bytes, or 2^30 = 1,073,741,824 KB. Together with a load of
        // three digits this makes the longest texts of these tests.
        AboutBox box(MemoryStatus{quint64(1024) * 1024 * MiB, 100}, nullptr);
        QCOMPARE(labelText(box, "PhysMem"), QStringLiteral("1,073,741,824 KB"));
        const auto* panel = box.findChild<QFrame*>("Panel1");
        const QList<QLabel*> labels = panel->findChildren<QLabel*>();
        // With no labels found, the loop below would pass without checking anything.
        QVERIFY(labels.size() >= 9);
        for (const QLabel* label : labels) {
            const QString name = label->objectName();
            // A label's geometry is in its parent's coordinates, so this comparison holds for
            // labels placed directly on the panel. The box is not shown here: the places are those
            // it has once made.
            QVERIFY2(panel->contentsRect().contains(label->geometry()), qPrintable(name));
            // A label that wraps spreads its text over several lines, so the width of the whole
            // text says nothing about it.
            if (!label->wordWrap())
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(name));
            // A label overlaps itself, so it is left out of its own comparisons.
            for (const QLabel* other : labels)
                if (other != label)
                    QVERIFY2(!label->geometry().intersects(other->geometry()),
                             qPrintable(name + " / " + other->objectName()));
        }
    }
};

} // namespace
} // namespace ventora::ui

// Provides a main that creates the application object, which widgets need, and runs the private
// slots. The .moc file is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ventora::ui::AboutBoxTest)
#include "about_box_test.moc"
