#pragma once

#include <QWidget>

namespace ventora::ui {

// The bar of the human side's chance of winning the match: a track filled as far as the chance, with
// the chance written over it in the language of the texts.
class ChanceBar : public QWidget {
  public:
    explicit ChanceBar(QWidget* parent);
    // chance 0..1; unchanged values are not painted again.
    void setChance(double chance, int language);
    double chance() const { return chance_; }
    QString text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    double chance_ = -1.0;
    int language_ = 0;
    QString text_;
};

} // namespace ventora::ui
