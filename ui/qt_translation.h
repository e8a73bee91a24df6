#pragma once

class QTranslator;

namespace ventora::ui {

// Qt's own texts (the colour dialog, the buttons of Qt's dialogs) in the game's language: Qt's
// translation of its base module from the system's translations directory, installed for Italian and
// removed for English. A missing translation leaves Qt's English in place.
class QtTranslation {
  public:
    QtTranslation();
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    // Follows the game's Language (1 Italian, 2 English); nothing is done when it has not changed.
    // Returns whether Qt's texts are now translated.
    bool follow(int language);

  private:
    QTranslator* translator_;
    int language_ = 0;
    bool installed_ = false;
};

} // namespace ventora::ui
