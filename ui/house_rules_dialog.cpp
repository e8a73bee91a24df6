/*
 * Lets the player switch the optional rules on and off in a modal dialog, and turns a set of rules
 * into a short caption. The static ask builds the dialog from the current rules, runs it and reads
 * the check boxes back through rules() only after OK. The two deal rules depend on each other and
 * on a table of four; the constructor enforces this with disabled boxes and signal handlers, and
 * rules() checks it once more. The caption function needs no dialog and works on a Rules value
 * alone.
 */
#include "ui/house_rules_dialog.h"

#include "ui/shell_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ventora::ui {

namespace {

// The check box texts mark their access key with an ampersand, which a caption would show
// literally, so it is taken out.
QString plain(ShellText text, int language) {
    return shellText(text, language).remove(QLatin1Char('&'));
}

} // namespace

HouseRulesDialog::HouseRulesDialog(const Rules& rules, int numPlayers, int language, QWidget* parent,
                                   For where)
    : QDialog(parent) {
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
    const bool four = numPlayers == 4;
    // If the incoming rules have both deals on, both boxes start clear, since each start value
    // requires the other rule to be off.
    scopone_ = box(ShellText::ScoponeRule, "Scopone", four && rules.Scopone && !rules.Scientifico);
    scientifico_ =
        box(ShellText::ScientificoRule, "Scientifico", four && rules.Scientifico && !rules.Scopone);
    for (QCheckBox* deal : {scopone_, scientifico_}) {
        deal->setEnabled(four);
        QCheckBox* other = deal == scopone_ ? scientifico_ : scopone_;
        // toggled also fires when code changes a box, but clearing the other one sends false,
        // which its handler ignores, so the two never chase each other. Both may be off.
        connect(deal, &QCheckBox::toggled, other, [other](bool on) {
            if (on) other->setChecked(false);
        });
    }
    if (!four) {
        const ShellText reason =
            where == For::SharedTable ? ShellText::FourPlayersAtTable : ShellText::FourPlayersOnly;
        auto* why = new QLabel(shellText(reason, language), this);
        why->setObjectName(QStringLiteral("FourPlayersOnly"));
        why->setWordWrap(true);
        layout->addWidget(why);
    }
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
    // A disabled box counts as off; should both be checked, Scopone wins because it is read first.
    r.Scopone = scopone_->isEnabled() && scopone_->isChecked();
    r.Scientifico = scientifico_->isEnabled() && scientifico_->isChecked() && !r.Scopone;
    return r;
}

std::optional<Rules> HouseRulesDialog::ask(const Rules& rules, int numPlayers, int language, QWidget* parent,
                                           For where) {
    HouseRulesDialog dialog(rules, numPlayers, language, parent, where);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.rules();
}

QString houseRulesCaption(const Rules& rules, int language) {
    QStringList names;
    if (rules.AnySum) names << plain(ShellText::AnySumRule, language);
    if (rules.AceTakesAll) names << plain(ShellText::AceTakesAllRule, language);
    if (rules.KingOfCoins) names << plain(ShellText::KingOfCoinsRule, language);
    if (rules.Napola) names << plain(ShellText::NapolaRule, language);
    // The deal's rule by its name alone, before the colon that describes it.
    for (auto [on, text] : {std::pair{rules.Scopone, ShellText::ScoponeRule},
                            std::pair{rules.Scientifico, ShellText::ScientificoRule}})
        if (on) names << plain(text, language).section(QLatin1Char(':'), 0, 0);
    // With no rule on this is an empty string, and the main window then adds nothing to its title.
    return names.join(QStringLiteral(", "));
}

} // namespace ventora::ui
