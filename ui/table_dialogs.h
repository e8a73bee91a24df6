#pragma once

#include "client/seat_view.h"

#include <QDialog>
#include <QUrl>

#include <array>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace ventora::ui {

// The server's URL from what a person typed in the join dialog: a "host:port" address, or a ws:// or
// wss:// URL. Invalid when it is neither.
QUrl JoinUrl(const QString& address);

// File > Host a Table...: the table's settings and the host's name. Every field has an access key;
// Return hosts, Esc cancels.
class HostDialog : public QDialog {
    Q_OBJECT
  public:
    HostDialog(int language, const client::TableSettings& preset, QWidget* parent = nullptr);

    client::TableSettings settings() const;
    QString name() const;
    // Others join from other computers (every address of this one) or from this computer only.
    bool thisComputerOnly() const;
    QLineEdit* nameField() const { return name_; }
    QLabel* errorLine() const { return error_; }
    QComboBox* playersField() const { return players_; }
    QPushButton* rulesButton() const { return rulesButton_; }

  private:
    void accept() override;
    void showRules();
    // The rules the table will play: the deals of four only at a table of four.
    Rules tableRules() const;

    int language_;
    QLabel* error_;
    QComboBox* players_;
    QComboBox* points_;
    QComboBox* computer_;
    QCheckBox* hints_;
    QSpinBox* timeout_;
    QPushButton* rulesButton_;
    Rules rules_;
    QComboBox* from_;
    QLineEdit* name_;
};

// File > Join a Table...: the server's address (or its wss:// URL), the table's code and the name.
class JoinDialog : public QDialog {
    Q_OBJECT
  public:
    explicit JoinDialog(int language, QWidget* parent = nullptr);

    QString address() const;
    QString code() const;
    QString name() const;
    QLineEdit* addressField() const { return address_; }
    QLineEdit* codeField() const { return code_; }
    QLineEdit* nameField() const { return name_; }
    QLabel* errorLine() const { return error_; }

  private:
    void accept() override;

    int language_;
    QLabel* error_;
    QLineEdit* address_;
    QLineEdit* code_;
    QLineEdit* name_;
};

// The waiting room, from joining until the match starts: the code and the address to give the others
// (selectable, with a Copy button), the house rules the table plays, who sits where and, with four
// players, who is whose partner. The
// host's Start begins the match, the computer taking the empty seats; the host may move the person
// chosen in the list to another seat. Closing it leaves the table.
class WaitingRoom : public QDialog {
    Q_OBJECT
  public:
    WaitingRoom(int language, bool host, QWidget* parent = nullptr);

    void showTable(const QString& code, const QString& address, const client::TableSettings& table,
                   const std::array<client::SeatInfo, 5>& seats, int ownSeat);
    QPushButton* startButton() const { return start_; }
    QListWidget* seatList() const { return seats_; }
    QComboBox* moveToField() const { return moveTo_; }
    QPushButton* moveButton() const { return move_; }
    QString shownCode() const;
    QLabel* rulesLine() const { return rules_; }

  signals:
    void startRequested();
    void moveRequested(int fromSeat, int toSeat);

  private:
    int language_;
    QLineEdit* code_;
    QLineEdit* address_;
    QLabel* rules_;
    QListWidget* seats_;
    QLabel* note_;
    QPushButton* start_;
    QComboBox* moveTo_ = nullptr; // the host's only
    QPushButton* move_ = nullptr;
};

} // namespace ventora::ui
