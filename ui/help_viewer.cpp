#include "ui/help_viewer.h"

#include "ui/card_pictures.h"
#include "ui/dialog_parts.h"
#include "ui/layout_scale.h"
#include "ui/shell_texts.h"
#include "ui/window_fit.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help pages live in a resource of a static library; nothing else refers to it, so it is
// registered by hand before the first page is opened. The call has to be made outside any namespace.
static void registerHelpResource() {
    static bool registered = false;
    if (registered) return;
    Q_INIT_RESOURCE(ventora_help);
    registered = true;
}

namespace ventora::ui {

QUrl helpPage(int language) {
    return QUrl(language == 1 ? QStringLiteral("qrc:/help/ventora_it.html")
                              : QStringLiteral("qrc:/help/ventora_en.html"));
}

HelpViewer::HelpViewer(int language, QWidget* parent) : HelpViewer(helpPage(language), language, parent) {}

HelpViewer::HelpViewer(const QUrl& page, int language, QWidget* parent) : QDialog(parent) {
    registerHelpResource();
    setWindowTitle(shellText(ShellText::HelpTitle, language));
    setWindowIcon(CardPictures::instance(pictureRatio(this)).icon());
    // At the table's zoom, but never larger than the screen.
    const QRect area = availableArea(this);
    resize(std::min(px(720), area.width() * 9 / 10), std::min(px(640), area.height() * 9 / 10));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(false);
    browser_->setFont(designFont(QStringLiteral("DejaVu Sans"), 18));
    // QTextBrowser would only warn on the console and show an empty page.
    const QString file =
        page.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + page.path() : page.toLocalFile();
    if (QFile::exists(file))
        browser_->setSource(page);
    else
        browser_->setPlainText(shellText(ShellText::HelpMissing, language).arg(page.toString()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(shellText(ShellText::Close, language));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
}

void showHelp(QWidget* parent, int language) {
    HelpViewer viewer(language, parent);
    centreOnScreen(&viewer);
    viewer.exec();
}

} // namespace ventora::ui
