#include "ui/help_viewer.h"

#include "ui/card_pictures.h"
#include "ui/dialog_parts.h"
#include "ui/layout_scale.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The help page lives in a resource of a static library; nothing else refers to it, so it is
// registered by hand before the first page is opened. The call has to be made outside any namespace.
static void registerHelpResource() {
    static bool registered = false;
    if (registered) return;
    Q_INIT_RESOURCE(ventora_help);
    registered = true;
}

namespace ventora::ui {

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent) {
    registerHelpResource();
    setWindowTitle(QStringLiteral("Ventora Help"));
    setWindowIcon(CardPictures::instance(pictureRatio(this)).icon());
    resize(px(640), px(560));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/ventora_help.html")));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
}

void showHelp(QWidget* parent) {
    HelpViewer viewer(parent);
    viewer.exec();
}

} // namespace ventora::ui
