#include "ui/house_rules_dialog.h"

#include "ui/shell_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace ventora::ui {

namespace {

QString plain(ShellText text, int language) {
    return shellText(text, language).remove(QLatin1Char('&'));
}

} // namespace

HouseRulesDialog::HouseRulesDialog(const Rules& rules, int language, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HouseRulesDialog"));
    setWindowTitle(shellText(ShellText::HouseRulesTitle, language));
    auto* layout = new QVBoxLayout(this);
    const auto box = [&](ShellText text, const char* name, bool on) {
        auto* check = new QCheckBox(shellText(text, language), this);
        check->setObjectName(QString::fromLatin1(name));
        check->setChecked(on);
        layout->addWidget(check);
        return check;
    };
    anySum_ = box(ShellText::AnySumRule, "AnySum", rules.AnySum);
    aceTakesAll_ = box(ShellText::AceTakesAllRule, "AceTakesAll", rules.AceTakesAll);
    kingOfCoins_ = box(ShellText::KingOfCoinsRule, "KingOfCoins", rules.KingOfCoins);
    napola_ = box(ShellText::NapolaRule, "Napola", rules.Napola);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(shellText(ShellText::Cancel, language));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    anySum_->setFocus();
}

Rules HouseRulesDialog::rules() const {
    Rules r;
    r.AnySum = anySum_->isChecked();
    r.AceTakesAll = aceTakesAll_->isChecked();
    r.KingOfCoins = kingOfCoins_->isChecked();
    r.Napola = napola_->isChecked();
    return r;
}

std::optional<Rules> HouseRulesDialog::ask(const Rules& rules, int language, QWidget* parent) {
    HouseRulesDialog dialog(rules, language, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.rules();
}

QString houseRulesCaption(const Rules& rules, int language) {
    QStringList names;
    if (rules.AnySum) names << plain(ShellText::AnySumRule, language);
    if (rules.AceTakesAll) names << plain(ShellText::AceTakesAllRule, language);
    if (rules.KingOfCoins) names << plain(ShellText::KingOfCoinsRule, language);
    if (rules.Napola) names << plain(ShellText::NapolaRule, language);
    return names.join(QStringLiteral(", "));
}

} // namespace ventora::ui
