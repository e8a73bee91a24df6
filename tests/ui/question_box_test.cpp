/*
 * Puts up the question and message boxes and works them with simulated mouse and key events, then
 * checks both the answer returned and what the box showed. Each test first sets up a ModalScript,
 * then makes the call that opens the box; the script's callback gets the modal widget, copies its
 * texts into local variables and answers it. The comparisons come after the call returns and use
 * only those copies.
 */
#include "ui/question_box.h"

#include "modal_script.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace ventora::ui {
namespace {

// Travels through the test table as an int column, and answers() casts it back.
enum class Act { ClickYes, ClickNo, PressEscape, PressEnter, CloseBox };

// The two click actions need a box that has Yes and No, since button() returns null for a standard
// button the box lacks.
void act(QMessageBox* box, Act action) {
    switch (action) {
    case Act::ClickYes:
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        break;
    case Act::ClickNo:
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        break;
    case Act::PressEscape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Act::PressEnter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case Act::CloseBox:
        // Closes the window without pressing a button. The table expects Answer::Closed here but
        // No for Esc, so the two ways out must stay distinct.
        box->close();
        break;
    }
}

class QuestionBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void answers_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes button") << int(Act::ClickYes) << int(Answer::Yes);
        QTest::newRow("No button") << int(Act::ClickNo) << int(Answer::No);
        QTest::newRow("Esc answers No") << int(Act::PressEscape) << int(Answer::No);
        QTest::newRow("Enter takes the default, Yes") << int(Act::PressEnter) << int(Answer::Yes);
        QTest::newRow("the close box") << int(Act::CloseBox) << int(Answer::Closed);
    }

    void answers() {
        QFETCH(int, action);
        QFETCH(int, answer);
        QString title, text;
        // This start value and the false below differ from what is checked at the end, so a
        // callback that never ran cannot pass.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool yesIsDefault = false;
        // Captures the locals by reference and has to exist before askQuestion is called, because
        // the answer must be given while that call is still waiting.
        testing::ModalScript script([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
            act(box, Act(action));
        });
        const Answer given =
            askQuestion(nullptr, QStringLiteral("Ventora"), QStringLiteral("Another play?"), 2);
        QCOMPARE(int(given), answer);
        QCOMPARE(title, QStringLiteral("Ventora"));
        QCOMPARE(text, QStringLiteral("Another play?"));
        QCOMPARE(icon, QMessageBox::Information);
        QVERIFY(yesIsDefault);
    }

    void buttonsSpeakTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        // Only the Yes label tells the languages apart; "No" is the same in both rows.
        QTest::newRow("Italian") << 1 << QStringLiteral("Sì") << QStringLiteral("No");
        QTest::newRow("English") << 2 << QStringLiteral("Yes") << QStringLiteral("No");
    }

    void buttonsSpeakTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QString yesText, noText;
        testing::ModalScript script([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            yesText = box->button(QMessageBox::Yes)->text();
            noText = box->button(QMessageBox::No)->text();
            // Any answer would end the call; Yes is the one compared below.
            act(box, Act::ClickYes);
        });
        QCOMPARE(int(askQuestion(nullptr, QStringLiteral("Ventora"), QStringLiteral("?"), language)),
                 int(Answer::Yes));
        QCOMPARE(yesText, yes);
        QCOMPARE(noText, no);
    }

    void messageShowsItsTextAndCloses() {
        QString title, text;
        int buttons = 0;
        testing::ModalScript script([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            buttons = int(box->buttons().size());
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        showMessage(nullptr, QStringLiteral("Ventora"), QStringLiteral("Thanks for playing VENTORA!"));
        QCOMPARE(title, QStringLiteral("Ventora"));
        QCOMPARE(text, QStringLiteral("Thanks for playing VENTORA!"));
        // Ok was found and clicked, so a count of one means it is the only button.
        QCOMPARE(buttons, 1);
    }
};

} // namespace
} // namespace ventora::ui

QTEST_MAIN(ventora::ui::QuestionBoxTest)
#include "question_box_test.moc"
