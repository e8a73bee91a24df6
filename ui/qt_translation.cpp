/*
 * Keeps one translator for the object's whole life and installs or removes it as the language
 * changes.
 */
#include "ui/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ventora::ui {

QtTranslation::QtTranslation() : translator_(new QTranslator) {}

QtTranslation::~QtTranslation() {
    if (installed_) QCoreApplication::removeTranslator(translator_);
    delete translator_;
}

bool QtTranslation::follow(int language) {
    if (language == language_) return installed_;
    // Recorded before loading, so a failed load is not tried again on repeated calls with the same
    // language, only after a change.
    language_ = language;
    if (installed_) QCoreApplication::removeTranslator(translator_);
    installed_ = false;
    if (language != 1) return false;
    if (!translator_->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installed_ = QCoreApplication::installTranslator(translator_);
    return installed_;
}

} // namespace ventora::ui
