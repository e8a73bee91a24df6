/*
 * Builds the three windows of a shared table: one to host it, one to join it and one to wait in
 * until play starts. The first two collect choices, refuse to close with OK while something needed
 * is missing, and are then read through their getters. The waiting room decides nothing itself: it
 * sends the host's wishes out as signals and shows whatever showTable is given. Captions come from
 * the table texts in the language passed at construction, so an open window keeps its language.
 */
#include "ui/table_dialogs.h"

#include "client/table_texts.h"
#include "ui/house_rules_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ventora::ui {

namespace {

using client::TableText;

QString say(TableText text, int language) {
    return QString::fromStdString(client::tableText(text, language));
}

// The connections name QDialog::accept, but it is virtual, so OK runs the checks in
// HostDialog::accept or JoinDialog::accept before the dialog can close.
QDialogButtonBox* okCancel(QDialog* dialog, const QString& okText, int language) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(okText);
    buttons->button(QDialogButtonBox::Cancel)->setText(say(TableText::Cancel, language));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// A row of a form whose label's access key moves the focus to its field.
void addRow(QFormLayout* form, const QString& caption, QWidget* field) {
    // Label and field have no parent yet; they get the dialog as parent, and with it their owner,
    // once the form is part of the dialog's layout.
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    form->addRow(label, field);
}

// What is wrong with the form, said inside it (a message box over a dialog would be one window too
// many), and the field to mend.
QLabel* errorLabel() {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #b00000;"));
    label->hide();
    return label;
}

// A later complaint replaces the text of an earlier one, so the form shows one problem at a time,
// with the cursor in the field concerned.
void complain(QLabel* error, const QString& text, QWidget* field) {
    error->setText(text);
    error->show();
    field->setFocus();
}

QLineEdit* plainField(int maxLength) {
    auto* field = new QLineEdit;
    field->setMaxLength(maxLength);
    return field;
}

} // namespace

QUrl JoinUrl(const QString& address) {
    const QString a = address.trimmed();
    const bool secure = a.startsWith(QLatin1String("wss://"), Qt::CaseInsensitive);
    const bool plain = a.startsWith(QLatin1String("ws://"), Qt::CaseInsensitive);
    // The scheme has to be in front before parsing, or the host name could be taken for a scheme.
    // port() gives -1 when none is written, so the test below refuses that as well as 0.
    const QUrl url(secure || plain ? a : QStringLiteral("ws://") + a, QUrl::StrictMode);
    // A plain address names its port; a wss:// URL may leave it to 443, as a proxy in front would.
    if (!url.isValid() || url.host().isEmpty() || (!secure && url.port() <= 0)) return {};
    return url;
}

HostDialog::HostDialog(int language, const client::TableSettings& preset, QWidget* parent)
    : QDialog(parent), language_(language) {
    setWindowTitle(say(TableText::HostTitle, language));
    auto* form = new QFormLayout;
    players_ = new QComboBox;
    // The number itself is stored as the item's data, and settings() reads that, not the position
    // in the list. A preset that is not on offer falls back to the first entry, 2 players or 11
    // points.
    players_->addItem(QStringLiteral("2"), 2);
    players_->addItem(QStringLiteral("4"), 4);
    players_->setCurrentIndex(preset.NumPlayers == 4 ? 1 : 0);
    points_ = new QComboBox;
    for (int p : {11, 16, 21}) points_->addItem(QString::number(p), p);
    points_->setCurrentIndex(preset.PointsToWin == 21 ? 2 : preset.PointsToWin == 16 ? 1 : 0);
    computer_ = new QComboBox;
    // Here the position does count: settings() takes index 1 as Strong, so the order of these two
    // items must stay.
    computer_->addItem(say(TableText::Classic, language));
    computer_->addItem(say(TableText::Strong, language));
    computer_->setCurrentIndex(preset.Strong ? 1 : 0);
    hints_ = new QCheckBox(say(TableText::HintsAllowed, language));
    hints_->setChecked(preset.HintsAllowed);
    timeout_ = new QSpinBox;
    // The range must be set before the value: a spin box starts with 0 to 99 and would cut a
    // preset of 120 down to 99. A preset outside 5 to 600 moves to the nearer end.
    timeout_->setRange(5, 600);
    timeout_->setValue(preset.TurnTimeout);
    timeout_->setSuffix(say(TableText::Seconds, language));
    rules_ = preset.HouseRules;
    // The House Rules dialog itself, so that a shared table offers exactly the rules a local match does,
    // for the number of players chosen here.
    rulesButton_ = new QPushButton;
    // Without this, Enter in a text field could press this button instead of OK, as push buttons
    // in a dialog are auto-default.
    rulesButton_->setAutoDefault(false);
    // Needs players_, rules_ and rulesButton_ in place, since the caption depends on the number of
    // players.
    showRules();
    connect(rulesButton_, &QPushButton::clicked, this, [this] {
        // An empty result leaves rules_ as it was; otherwise the answer replaces the whole set,
        // and the caption is drawn again to match.
        if (const auto chosen = HouseRulesDialog::ask(tableRules(), players_->currentData().toInt(),
                                                      language_, this, HouseRulesDialog::For::SharedTable)) {
            rules_ = *chosen;
            showRules();
        }
    });
    // A deal of four chosen and then two players: kept, but not played, should four come back.
    connect(players_, &QComboBox::currentIndexChanged, this, [this] { showRules(); });
    // thisComputerOnly() goes by the position, so the second item must remain the one for this
    // computer.
    from_ = new QComboBox;
    from_->addItem(say(TableText::OtherComputers, language));
    from_->addItem(say(TableText::ThisComputerOnly, language));
    name_ = plainField(24);
    addRow(form, say(TableText::YourName, language), name_);
    addRow(form, say(TableText::Players, language), players_);
    addRow(form, say(TableText::PointsToWin, language), points_);
    addRow(form, say(TableText::ComputerPlayer, language), computer_);
    form->addRow(QString(), hints_);
    addRow(form, say(TableText::TurnTimeout, language), timeout_);
    addRow(form, say(TableText::HouseRules, language), rulesButton_);
    addRow(form, say(TableText::JoinFrom, language), from_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(error_ = errorLabel());
    layout->addWidget(okCancel(this, say(TableText::Host, language), language));
    name_->setFocus();
}

// Reads the controls as they stand at the call. The rules go through tableRules(), so a table for
// two does not carry a deal meant for four.
client::TableSettings HostDialog::settings() const {
    client::TableSettings t;
    t.NumPlayers = players_->currentData().toInt();
    t.PointsToWin = points_->currentData().toInt();
    t.Strong = computer_->currentIndex() == 1;
    t.HintsAllowed = hints_->isChecked();
    t.TurnTimeout = timeout_->value();
    t.HouseRules = tableRules();
    return t;
}

// Clears the two four-player deals in a copy and leaves rules_ alone. With Scopone chosen for
// four, a switch to 2 gives rules without it, and a switch back to 4 brings it back.
Rules HostDialog::tableRules() const {
    Rules r = rules_;
    if (players_->currentData().toInt() != 4) r.Scopone = r.Scientifico = false;
    return r;
}

void HostDialog::showRules() {
    const QString caption = houseRulesCaption(tableRules(), language_);
    rulesButton_->setText(caption.isEmpty() ? say(TableText::NoRules, language_) : caption);
}

bool HostDialog::thisComputerOnly() const {
    return from_->currentIndex() == 1;
}

// Blanks at the ends go and runs of blanks inside shrink to one, so "  Table   Nine " gives "Table
// Nine". A name of blanks alone becomes empty, which accept() refuses.
QString HostDialog::name() const {
    return name_->text().simplified();
}

void HostDialog::accept() {
    if (name().isEmpty()) return complain(error_, say(TableText::ErrNameMissing, language_), name_);
    QDialog::accept();
}

JoinDialog::JoinDialog(int language, QWidget* parent) : QDialog(parent), language_(language) {
    setWindowTitle(say(TableText::JoinTitle, language));
    auto* form = new QFormLayout;
    address_ = plainField(256);
    // A placeholder is not part of the field's text, so a field left untouched still counts as
    // empty in accept().
    address_->setPlaceholderText(QStringLiteral("192.168.1.20:40123  /  wss://example.org/ventora"));
    code_ = plainField(32);
    code_->setPlaceholderText(QStringLiteral("XXXX-XXXX-XXXX"));
    name_ = plainField(24);
    addRow(form, say(TableText::Address, language), address_);
    addRow(form, say(TableText::TableCode, language), code_);
    addRow(form, say(TableText::YourName, language), name_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(error_ = errorLabel());
    layout->addWidget(okCancel(this, say(TableText::Join, language), language));
    address_->setFocus();
}

QString JoinDialog::address() const {
    return address_->text().trimmed();
}
// Capitals and small letters may be mixed when typing: "abcd-efgh" is returned as "ABCD-EFGH". The
// dashes stay, and the form of the code is not checked here.
QString JoinDialog::code() const {
    return code_->text().trimmed().toUpper();
}
QString JoinDialog::name() const {
    return name_->text().simplified();
}

// The checks follow the order of the fields' importance for connecting: address and code present,
// address well formed, then the name. The first that fails ends the attempt and leaves the dialog
// open.
void JoinDialog::accept() {
    // Picks the first empty field of the two, so with both empty the focus goes to the address;
    // the message is the same for either.
    if (QLineEdit* missing = address().isEmpty() ? address_ : code().isEmpty() ? code_ : nullptr)
        return complain(error_, say(TableText::ErrAddressMissing, language_), missing);
    // The URL serves as a test and is dropped again. address() goes on returning the text as
    // typed, without a scheme if none was given.
    if (!JoinUrl(address()).isValid())
        return complain(error_, say(TableText::ErrAddressForm, language_), address_);
    if (name().isEmpty()) return complain(error_, say(TableText::ErrNameMissing, language_), name_);
    QDialog::accept();
}

// Host and guests share this window, but the controls for moving people are built for the host
// alone. The code, address, rules and seats stay empty until the first showTable.
WaitingRoom::WaitingRoom(int language, bool host, QWidget* parent) : QDialog(parent), language_(language) {
    setWindowTitle(say(TableText::WaitingTitle, language));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(say(TableText::GiveTheseToOthers, language)));
    auto* form = new QFormLayout;
    code_ = new QLineEdit;
    code_->setReadOnly(true);
    address_ = new QLineEdit;
    address_->setReadOnly(true);
    addRow(form, say(TableText::TableCode, language), code_);
    addRow(form, say(TableText::Address, language), address_);
    // Read only, so its caption needs no access key.
    rules_ = new QLabel;
    rules_->setTextFormat(Qt::PlainText);
    rules_->setWordWrap(true);
    form->addRow(say(TableText::HouseRules, language).remove(QLatin1Char('&')), rules_);
    layout->addLayout(form);
    auto* copy = new QPushButton(say(TableText::Copy, language));
    copy->setAutoDefault(false);
    // The fields are read at the click, so the copy holds what showTable put there last: the
    // address on the first line, the code on the second.
    connect(copy, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(address_->text() + QLatin1Char('\n') + code_->text());
    });
    layout->addWidget(copy, 0, Qt::AlignLeft);
    seats_ = new QListWidget;
    seats_->setSelectionMode(host ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    seats_->setFocusPolicy(host ? Qt::StrongFocus : Qt::NoFocus);
    layout->addWidget(seats_);
    if (host) {
        // The host moves the person chosen in the list to another seat (a swap when one sits there).
        auto* row = new QHBoxLayout;
        moveTo_ = new QComboBox;
        auto* label = new QLabel(say(TableText::MoveTo, language));
        label->setBuddy(moveTo_);
        move_ = new QPushButton(say(TableText::Move, language));
        move_->setAutoDefault(false);
        row->addWidget(label);
        row->addWidget(moveTo_);
        row->addWidget(move_);
        row->addStretch();
        layout->addLayout(row);
        connect(move_, &QPushButton::clicked, this, [this] {
            // Rows count from 0 and seats from 1, so row 2 with target 1 asks for a move from 3 to
            // 1. With no row chosen from is 0, and with an empty target list to is 0; neither
            // sends a signal. The list itself changes at the next showTable.
            const int from = seats_->currentRow() + 1, to = moveTo_->currentData().toInt();
            if (from >= 1 && to >= 1 && from != to) emit moveRequested(from, to);
        });
    }
    note_ = new QLabel(say(host ? TableText::WaitingForOthers : TableText::WaitingForHost, language));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    auto* buttons = new QDialogButtonBox(this);
    start_ = buttons->addButton(say(TableText::Start, language), QDialogButtonBox::AcceptRole);
    buttons->addButton(say(TableText::LeaveTable, language), QDialogButtonBox::RejectRole);
    start_->setVisible(host);
    start_->setDefault(host);
    // Start sends a signal and does not close the window: the box's accepted signal is left
    // unconnected. Leaving the table does close it, through reject.
    connect(start_, &QPushButton::clicked, this, &WaitingRoom::startRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 360);
}

// Redraws everything from the arguments. Seats are counted from 1, so seats[0] is not read, and
// with five entries NumPlayers may be at most 4.
void WaitingRoom::showTable(const QString& code, const QString& address, const client::TableSettings& table,
                            const std::array<client::SeatInfo, 5>& seats, int ownSeat) {
    const int numPlayers = table.NumPlayers;
    code_->setText(code);
    address_->setText(address);
    const QString rules = houseRulesCaption(table.HouseRules, language_);
    rules_->setText(rules.isEmpty() ? say(TableText::NoRules, language_) : rules);
    // In the title too, where a script or a screen reader finds it.
    setWindowTitle(say(TableText::WaitingTitle, language_) + QStringLiteral(": ") + code +
                   QStringLiteral(", ") + address);
    // clear() loses the selection, so the row is noted first and chosen again below. It is the
    // seat that stays chosen, not the person: after a swap the same row is marked with another
    // name in it.
    const int chosen = seats_->currentRow();
    seats_->clear();
    for (int q = 1; q <= numPlayers; ++q) {
        const client::SeatInfo& s = seats[q];
        QString line = say(TableText::Seat, language_).arg(q) + QStringLiteral(": ");
        line += s.Person ? QString::fromStdString(s.Name) : say(TableText::EmptySeat, language_);
        if (numPlayers == 4)
            line += QStringLiteral(", ") + say(TableText::Partner, language_).arg((q + 1) % 4 + 1);
        if (q == ownSeat) line += QStringLiteral("  \u2190");
        seats_->addItem(line); // list items are plain text: a name is never read as markup
    }
    if (chosen >= 0 && chosen < numPlayers) seats_->setCurrentRow(chosen);
    // Guests have no moveTo_. For the host the list is rebuilt when the number of seats differs
    // and otherwise left alone, so a redraw does not reset the seat already picked.
    if (moveTo_ && moveTo_->count() != numPlayers) {
        moveTo_->clear();
        for (int q = 1; q <= numPlayers; ++q) moveTo_->addItem(QString::number(q), q);
    }
}

QString WaitingRoom::shownCode() const {
    return code_->text();
}

} // namespace ventora::ui
