#include "ui/main_window.h"

#include "ai/strong_levels.h"
#include "ai/world_sampler.h"
#include "game/table_layout.h"
#include "play/hint.h"
#include "play/human_move.h"
#include "play/match_number.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "scoring/match_end.h"
#include "scoring/score_history.h"
#include "ui/about_box.h"
#include "ui/card_pictures.h"
#include "ui/chance_bar.h"
#include "ui/click_label.h"
#include "ui/colour_picker.h"
#include "ui/contrast.h"
#include "ui/dialog_parts.h"
#include "ui/hand_review_window.h"
#include "ui/help_viewer.h"
#include "ui/house_rules_dialog.h"
#include "ui/layout_scale.h"
#include "ui/net_table.h"
#include "ui/question_box.h"
#include "ui/reasoning_panel.h"
#include "ui/score_dialog.h"
#include "ui/score_history_window.h"
#include "ui/shell_texts.h"
#include "ui/table_texts.h"
#include "ui/window_fit.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFrame>
#include <QInputDialog>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTransform>

#include <array>
#include <cmath>

namespace ventora::ui {

namespace {

namespace figures = table_layout;

QRect qrect(const LayoutRect& r) {
    return QRect(r.Left, r.Top, r.Width, r.Height);
}

// A rectangle `outset` pixels larger on each side.
QRect around(const LayoutRect& r, int outset) {
    return qrect(r).adjusted(-outset, -outset, outset, outset);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QColor qcolor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFrame* raisedFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(std::max(2, px(3)));
    return frame;
}

// The frame around a card that a play takes or that the human has chosen: a broad yellow band edged in
// black, plain to see on the green cloth and on whatever colour the player gives it. The card it
// surrounds is drawn over its middle.
class CardFrame : public QWidget {
  public:
    explicit CardFrame(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int edge = std::max(1, px(1));
        p.fillRect(rect(), Qt::black);
        p.fillRect(rect().adjusted(edge, edge, -edge, -edge), QColor(255, 221, 0));
    }
};

// The captured values as a sum, sized to the text but never wider than `room`: a text too wide is set in
// a narrower cut of the font, then in the tight form without blanks, then smaller, so that no digit is
// ever cut off.
void fitSum(QLabel* label, const QString& text, int room) {
    QFont font = label->property("ventoraBaseFont").value<QFont>();
    room -= 2 * label->margin();
    QString tight = text;
    tight.remove(QLatin1Char(' '));
    const auto fits = [&](const QString& t) { return QFontMetrics(font).horizontalAdvance(t) <= room; };
    QString shown = text;
    for (const QString& candidate : {text, tight}) {
        shown = candidate;
        int stretch = 100;
        for (font.setStretch(stretch); !fits(candidate) && stretch > 75; font.setStretch(stretch -= 5)) {
        }
        if (fits(candidate)) break;
    }
    while (!fits(shown) && font.pixelSize() > 6) font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(shown);
    label->resize(QFontMetrics(font).horizontalAdvance(shown) + 2 * label->margin() + 1, label->height());
}

// The places of the hands, and the human's card controls by hand position (his whatever the number of
// players).
constexpr CardPlace HandPlaces[] = {CardPlace::HumanHand, CardPlace::TopHand, CardPlace::RightHand,
                                    CardPlace::LeftHand};
std::array<const Control*, MaxHandCards> humanCardControls(const MainWindowModel& w) {
    std::array<const Control*, MaxHandCards> cards{&w.Image19, &w.Image20, &w.Image21};
    for (int i = 3; i < MaxHandCards; ++i) cards[i] = &w.ExtraHumanHand[i - 3];
    return cards;
}

// A click on the human's card at hand position B, as a handler of its own.
template <int B> void humanCardClick(Game& g) {
    HandCardClick(g, B);
}
template <int... B> constexpr auto humanCardClicks(std::integer_sequence<int, B...>) {
    return std::array<void (*)(Game&), sizeof...(B)>{humanCardClick<B + 1>...};
}

QLabel* yellowLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    setBackground(label, Qt::yellow);
    setDesignFont(label, "MS Sans Serif", 14, true);
    return label;
}

// The pointing hand of a turn indicator, turned towards the cards of its player.
QIcon handIcon(const CardPictures& pictures, qreal degrees) {
    QIcon icon;
    const QTransform turn = QTransform().rotate(degrees);
    icon.addPixmap(pictures.pointingHand(false).transformed(turn, Qt::SmoothTransformation), QIcon::Normal);
    icon.addPixmap(pictures.pointingHand(true).transformed(turn, Qt::SmoothTransformation), QIcon::Disabled);
    return icon;
}

} // namespace

MainWindow::MainWindow(std::optional<std::uint64_t> matchNumberSeed)
    : game_(*this), matchNumbers_(matchNumberSeed ? *matchNumberSeed : std::random_device{}()),
      thinker_([this](const std::function<void(Game&)>& handler) { run(handler); },
               [this] { return handlersRunning_ > 0; }) {
    // A player that searches decides on a worker thread: the window keeps painting and answering.
    game_.Thinker = &thinker_;
    setWindowTitle(QStringLiteral("Ventora"));
    // The menus keep the screen's own size; the table's fonts follow the zoom.
    QFont font = designFont("System", 18);
    font.setPixelSize(std::max(1, int(std::lround(18 * screenScale()))));
    setFont(font);
    // The reasoning panel tells what the computer seats weighed; the review, what the human's plays cost.
    game_.KeepReasoning = true;
    game_.KeepReview = true;
    game_.listener = &announcerListener_;
    // The first size suits the screen the window opens on.
    requestedZoom_ = initialZoom(tableSizeAt(1.0), chrome(), availableArea(this).size());
    setZoom(requestedZoom_);
    reasoningPanel_ = new ReasoningPanel(this);
    buildTable();
    net_ = std::make_unique<NetTable>(game_, this, table_);
    connect(net_.get(), &NetTable::changed, this, &MainWindow::render);
    buildMenus();
    buildKeys();
    continueTimer_ = new QTimer(this);
    continueTimer_->setSingleShot(true);
    continueTimer_->setInterval(ContinuePauseMs);
    connect(continueTimer_, &QTimer::timeout, this, [this] {
        // A menu or a dialog has the player's attention: wait until it is gone.
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
            continueTimer_->start();
            return;
        }
        if (continuesByItself() && isVisible() && game_.Form1.BitBtn2.clickable())
            static_cast<QPushButton*>(widgetOf(game_.Form1.BitBtn2))->click();
    });
    picturesTimer_ = new QTimer(this);
    picturesTimer_->setSingleShot(true);
    picturesTimer_->setInterval(120);
    connect(picturesTimer_, &QTimer::timeout, this, &MainWindow::drawPicturesAgain);
    // The other windows are each created once, when first shown, so that the table appears without
    // waiting for them; the history's columns are sized now, as its model expects from the start.
    game_.PunteggioF.ListWidth = ScoreHistoryModel::DesignListWidth;
    FormCreate(game_.PunteggioF);
    render();
    resize(tableSizeAt(requestedZoom_) +
           QSize(0, menuBar()->heightForWidth(tableSizeAt(requestedZoom_).width())));
    // Centred on its screen, as the layout asks.
    const QRect area = availableArea(this);
    if (!area.isEmpty()) {
        QRect frame(QPoint(), size() + chrome() - QSize(0, menuBar()->heightForWidth(width())));
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
}

QSize MainWindow::tableSizeAt(double zoomFactor) const {
    const double scale = screenScale() * zoomFactor;
    return QSize(int(std::lround(figures::Table.Width * scale)),
                 int(std::lround(figures::Table.Height * scale)));
}

QSize MainWindow::chrome() const {
    // The frame is not known before the window is shown; allow for a usual title bar and border.
    const QSize frameAllowance(16, 40);
    const int menu = menuBar()->heightForWidth(tableSizeAt(1.0).width());
    return frameAllowance + QSize(0, menu > 0 ? menu : menuBar()->sizeHint().height());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Now that the frame is known, keep all of it on the screen.
    QTimer::singleShot(0, this, [this] { keepOnScreen(this); });
}

void MainWindow::hideEvent(QHideEvent* event) {
    continueTimer_->stop();
    QMainWindow::hideEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stage_ && event->type() == QEvent::Resize) fitTableToStage();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::fitTableToStage() {
    const QSize room = stage_->size();
    double fitted = requestedZoom_;
    if (room != tableSizeAt(requestedZoom_))
        fitted = std::clamp(fittingZoom(tableSizeAt(1.0), QSize(0, 0), room), MinZoom, MaxZoom);
    if (std::abs(fitted - zoom()) > 1e-9 || table_->size() != tableSizeAt(fitted)) {
        setZoom(fitted);
        applyScale();
        // While the edge is dragged the pictures stretch; they are drawn again at their size once it rests.
        picturesTimer_->start();
    }
    table_->move((room.width() - table_->width()) / 2, (room.height() - table_->height()) / 2);
}

void MainWindow::setTableZoom(double zoomFactor) {
    if (isMaximized() || isFullScreen()) showNormal();
    requestedZoom_ = std::clamp(zoomFactor, MinZoom, MaxZoom);
    setZoom(requestedZoom_);
    applyScale();
    drawPicturesAgain();
    const QSize table = tableSizeAt(requestedZoom_);
    resize(table + QSize(0, menuBar()->heightForWidth(table.width())));
    keepOnScreen(this);
}

void MainWindow::zoomIn() {
    const QSize room = availableArea(this).size() - (frameGeometry().size() - geometry().size());
    const QSize menu(0, menuBar()->heightForWidth(width()));
    const double most = fittingZoom(tableSizeAt(1.0), menu, room);
    const double next = std::min(nextZoomStep(zoom(), true), most);
    if (next > zoom() + 0.005) setTableZoom(next);
}

void MainWindow::zoomOut() {
    const double next = nextZoomStep(zoom(), false);
    if (next < zoom() - 0.005) setTableZoom(next);
}

void MainWindow::actualSize() {
    setTableZoom(1.0);
}

void MainWindow::applyScale() {
    table_->setFixedSize(tableSizeAt(zoom()));
    stage_->setMinimumSize(tableSizeAt(MinZoom));
    rescaleTree(table_);
    for (QFrame* frame : table_->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (frame->frameShape() == QFrame::Panel) frame->setLineWidth(std::max(2, px(3)));
    for (Binding& b : bindings_) {
        if (b.shows == Shows::CaptionFitted) {
            static_cast<QLabel*>(b.widget)->setMargin(px(2));
            draw(b);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(b.widget))
            button->setIconSize(QSize(px(16), px(16)));
    }
    announcer_->setGeometry(0, 0, 1, 1);
    // The seats' names are fitted to the fonts of the new size.
    if (net_) net_->render();
}

void MainWindow::drawPicturesAgain() {
    const CardPictures& pictures = CardPictures::instance(devicePixelRatioF() * layoutScale());
    const QPixmap back = pictures.sidewaysBack();
    const QIcon hands[] = {handIcon(pictures, -90), handIcon(pictures, 180), handIcon(pictures, 0)};
    const MainWindowModel& w = game_.Form1;
    const Control* indicators[] = {&w.SpeedButton1, &w.SpeedButton2, &w.SpeedButton3};
    for (Binding& b : bindings_) {
        if (b.shows == Shows::Card) b.shownPicture = NoPicture - 1;
        if (b.shows == Shows::OwnPicture) static_cast<QLabel*>(b.widget)->setPixmap(back);
        for (int i = 0; i < 3; ++i)
            if (b.control == indicators[i]) static_cast<QToolButton*>(b.widget)->setIcon(hands[i]);
    }
    reasoningPanel_->rescale();
    render();
}

template <typename Window, typename... Args>
Window& MainWindow::windowAtScale(std::unique_ptr<Window>& window, double& builtAt, Args&&... args) {
    if (!window || builtAt != layoutScale()) {
        window = std::make_unique<Window>(std::forward<Args>(args)...);
        builtAt = layoutScale();
    }
    return *window;
}

MainWindow::~MainWindow() {
    // The worker may be telling a chance; it ends before the window it tells.
    chances_.reset();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A shared match asks first; leaving it, or any other close, stops a decision under way.
    if (!net_->confirmClose()) {
        event->ignore();
        return;
    }
    thinker_.stop();
    QMainWindow::closeEvent(event);
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // The icon's sizes take longer to paint than the whole table: give the window its icon once the
    // table is on screen.
    if (iconGiven_) return;
    iconGiven_ = true;
    QTimer::singleShot(0, this,
                       [this] { setWindowIcon(CardPictures::instance(devicePixelRatioF()).icon()); });
}

QWidget* MainWindow::place(QWidget* widget, const Control& control, QRect rect, Shows shows) {
    placeAtDesign(widget, rect);
    bindings_.push_back({&control, widget, shows});
    return widget;
}

QLabel* MainWindow::picture(const Control& control, QRect rect, bool clickable, void (*handler)(Game&)) {
    QLabel* label = clickable ? new ClickLabel(table_) : new QLabel(table_);
    label->setScaledContents(true);
    if (clickable) {
        connect(static_cast<ClickLabel*>(label), &ClickLabel::clicked, this,
                [this, handler] { press(handler); });
    }
    place(label, control, rect, Shows::Card);
    return label;
}

void MainWindow::buildTable() {
    MainWindowModel& w = game_.Form1;
    stage_ = new QWidget(this);
    setCentralWidget(stage_);
    stage_->setMinimumSize(tableSizeAt(MinZoom));
    stage_->installEventFilter(this);
    table_ = new QWidget(stage_);
    table_->setFixedSize(tableSizeAt(zoom()));
    setDesignFont(table_, "System", 18);

    cloth_ = new QFrame(table_);
    placeAtDesign(cloth_, qrect(figures::Cloth));
    // Under the cards, which never lie on the cloth while it shows.
    startHint_ = new QLabel(table_);
    placeAtDesign(startHint_, qrect(figures::StartHint));
    startHint_->setAlignment(Qt::AlignCenter);
    startHint_->setWordWrap(true);
    setDesignFont(startHint_, "MS Sans Serif", 18, true);
    applyColours();

    // Frames first, so that the cards they surround are drawn over them; the hint's frames under the
    // frames of a choice, and a little outside them, so that both show.
    for (int slot = 1; slot <= MaxTableSlots; ++slot) {
        place(new HintFrame(table_), w.HintTableFrames[slot], around(figures::SlotCard(slot), 7),
              Shows::Nothing);
    }
    for (int pos = 1; pos <= MaxHandCards; ++pos)
        handWidgets_.push_back({place(new HintFrame(table_), w.HintHandFrames[pos], QRect(), Shows::Nothing),
                                &w.HintHandFrames[pos], CardPlace::HumanHand, pos, 7});
    for (int slot = 1; slot <= MaxTableSlots; ++slot) {
        place(new CardFrame(table_), *w.TableFrames[slot], around(figures::SlotCard(slot), 5),
              Shows::Nothing);
    }
    for (int pos = 1; pos <= MaxHandCards; ++pos)
        handWidgets_.push_back({place(new CardFrame(table_), *w.HandFrames[pos], QRect(), Shows::Nothing),
                                w.HandFrames[pos], CardPlace::HumanHand, pos, 5});
    place(raisedFrame(table_), w.Bevel1, qrect(figures::CapturePanel), Shows::Nothing);

    for (int slot = 1; slot <= MaxTableSlots; ++slot) {
        picture(*w.TableSlots[slot], qrect(figures::SlotCard(slot)));
        bindings_.back().place = int(CardPlace::Table);
    }
    constexpr auto humanClicks = humanCardClicks(std::make_integer_sequence<int, MaxHandCards>());
    const auto humanCards = humanCardControls(w);
    // The controls of each place by hand position: its three of the layout and those of a hand dealt whole.
    const auto placeCards = [&](CardPlace place) {
        std::array<const Control*, MaxHandCards> cards{};
        const auto fill = [&](std::array<const Control*, 3> first,
                              const std::array<Control, MainWindowModel::ExtraHandCards>& more) {
            for (int i = 0; i < MaxHandCards; ++i) cards[i] = i < 3 ? first[i] : &more[i - 3];
        };
        if (place == CardPlace::TopHand) fill({&w.Image13, &w.Image14, &w.Image15}, w.ExtraTopHand);
        if (place == CardPlace::RightHand) fill({&w.Image10, &w.Image11, &w.Image12}, w.ExtraRightHand);
        if (place == CardPlace::LeftHand) fill({&w.Image16, &w.Image17, &w.Image18}, w.ExtraLeftHand);
        return cards;
    };
    for (const CardPlace where : HandPlaces)
        for (int pos = 1; pos <= MaxHandCards; ++pos) {
            const bool human = where == CardPlace::HumanHand;
            QLabel* card = human ? picture(*humanCards[pos - 1], QRect(), true, humanClicks[pos - 1])
                                 : picture(*placeCards(where)[pos - 1], QRect());
            bindings_.back().place = int(where);
            handWidgets_.push_back({card, bindings_.back().control, where, pos, 0});
        }
    layHands(3);

    // The sideways backs first, so that the sweep markers lie over them; and the markers from left to
    // right, each over the one to its left, so that every card's index in its top-left corner shows.
    const CardPictures& pictures = CardPictures::instance(devicePixelRatioF() * layoutScale());
    for (auto [control, at] :
         {std::pair{&w.Image23, figures::TheirSweepHeader}, std::pair{&w.Image24, figures::OurSweepHeader}}) {
        picture(*control, qrect(at))->setPixmap(pictures.sidewaysBack());
        bindings_.back().shows = Shows::OwnPicture;
    }
    for (int side = 1; side <= 2; ++side) {
        std::array<int, 5> order{1, 2, 3, 4, 5};
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return figures::SweepMarker(side, a).Left < figures::SweepMarker(side, b).Left;
        });
        for (int i : order) {
            picture(*w.SweepMarkers[side][i], qrect(figures::SweepMarker(side, i)));
            bindings_.back().place = int(side == 1 ? CardPlace::TheirSweeps : CardPlace::OurSweeps);
        }
    }

    place(yellowLabel(table_), w.Label5, qrect(figures::TheirCaption), Shows::Caption);
    place(yellowLabel(table_), w.Label6, qrect(figures::OurCaption), Shows::Caption);
    auto* title = new QLabel(table_);
    setDesignFont(title, "MS Sans Serif", 16, true);
    place(title, w.Label1, qrect(figures::CaptureTitle), Shows::Caption);
    // The sum keeps inside its panel, whose inner right edge lies at 660.
    QLabel* sum = yellowLabel(table_);
    setDesignFont(sum, "MS Sans Serif", 16, true);
    sum->setProperty("ventoraBaseFont", sum->font());
    sum->setMargin(px(2));
    place(sum, w.Label2, qrect(figures::CaptureSum), Shows::CaptionFitted);
    QLabel* prompt = yellowLabel(table_);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignCenter);
    place(prompt, w.Label4, qrect(figures::Prompt), Shows::Caption);
    auto* ultima = new QLabel(table_);
    setBackground(ultima, Qt::red);
    ultima->setAlignment(Qt::AlignCenter);
    ultima->setWordWrap(true);
    setDesignFont(ultima, "System", 18, true);
    ultima->setStyleSheet(QStringLiteral("color: yellow;"));
    place(ultima, w.Ultima, qrect(figures::LastDeal), Shows::Caption);
    // Placed with the seats' names, which may need its usual place (drawChances).
    chanceBar_ = new ChanceBar(table_);
    placeAtDesign(chanceBar_, qrect(figures::ChanceBar));
    chanceBar_->hide();

    const struct {
        Control* control;
        LayoutRect at;
        qreal degrees;
        void (*handler)(Game&);
    } indicators[] = {{&w.SpeedButton1, figures::TopPointer, -90, SpeedButton1Click},
                      {&w.SpeedButton2, figures::LeftPointer, 180, SpeedButton2Click},
                      {&w.SpeedButton3, figures::RightPointer, 0, SpeedButton3Click}};
    for (const auto& ind : indicators) {
        auto* button = new QToolButton(table_);
        button->setIcon(handIcon(pictures, ind.degrees));
        button->setIconSize(QSize(px(16), px(16)));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, h = ind.handler] { press(h); });
        place(button, *ind.control, qrect(ind.at), Shows::Nothing);
    }

    const QIcon ok = style()->standardIcon(QStyle::SP_DialogOkButton);
    const struct {
        Control* control;
        LayoutRect rect;
        bool okGlyph;
        void (*handler)(Game&);
    } buttons[] = {{&w.Inizio_Gioco, figures::StartButton, false, Inizio_GiocoClick},
                   {&w.BConta_Punti, figures::ScoreButton, false, BConta_PuntiClick},
                   {&w.BitBtn1, figures::OkHuman, true, BitBtn1Click},
                   {&w.BitBtn2, figures::OkComputer, true, BitBtn2Click}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(table_);
        // Return and Space press whichever of the four is shown; none takes the focus from the table.
        button->setFocusPolicy(Qt::NoFocus);
        setDesignFont(button, "MS Sans Serif", 14, true);
        if (b.okGlyph) button->setIcon(ok);
        button->setIconSize(QSize(px(16), px(16)));
        connect(button, &QPushButton::clicked, this, [this, h = b.handler] { press(h); });
        place(button, *b.control, qrect(b.rect), Shows::Caption);
    }

    // Beyond the layout: the match score in the free corner left of the top hand, and the partner's
    // mark under the top hand, beside its pointing hand.
    matchScore_ = yellowLabel(table_);
    matchScore_->setObjectName(QStringLiteral("MatchScore"));
    matchScore_->setAlignment(Qt::AlignCenter);
    placeAtDesign(matchScore_, qrect(figures::MatchScore));
    partnerMark_ = yellowLabel(table_);
    partnerMark_->setObjectName(QStringLiteral("PartnerMark"));
    partnerMark_->setAlignment(Qt::AlignCenter);
    placeAtDesign(partnerMark_, qrect(figures::PartnerMark));
    // What the screen reader is told after every play: a label of one pixel, never seen.
    announcer_ = new QLabel(table_);
    announcer_->setObjectName(QStringLiteral("Announcer"));
    announcer_->setStyleSheet(QStringLiteral("color: transparent; background: transparent;"));
    announcer_->setGeometry(0, 0, 1, 1);
}

QAction* MainWindow::addItem(QMenu* menu, const QString& caption, const MenuItem& item,
                             void (*handler)(Game&), bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(checkable);
    if (handler) connect(action, &QAction::triggered, this, [this, handler] { press(handler); });
    menuBindings_.push_back({&item, action});
    return action;
}

void MainWindow::buildMenus() {
    MainWindowModel& w = game_.Form1;
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    // New Game starts a match of a fresh number; Replay Match, locked with it, one of the player's.
    QAction* newGame = addItem(file, QStringLiteral("&New Game"), w.NuovaPartita1, nullptr);
    connect(newGame, &QAction::triggered, this, [this] {
        startMatch(std::uniform_int_distribution<int>(10000, LastMatchNumber)(matchNumbers_));
    });
    newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* replay = addItem(file, QStringLiteral("&Replay Match..."), w.NuovaPartita1, nullptr);
    connect(replay, &QAction::triggered, this, &MainWindow::replayMatch);
    net_->addMenuItems(file);
    addItem(file, QStringLiteral("Stop Game"), w.InterrompiPartita1, InterrompiPartita1Click);
    addItem(file, QStringLiteral("E&xit"), w.Esci1, Esci1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* options = bar->addMenu(QStringLiteral("&Option"));
    QMenu* colours = options->addMenu(QStringLiteral("&Colour"));
    addItem(colours, QStringLiteral("&Table ..."), w.Interno, InternoClick);
    addItem(colours, QStringLiteral("&Background ..."), w.Esterno, EsternoClick);
    addItem(colours, QStringLiteral("&Original colours"), w.ColoriOriginali1, ColoriOriginali1Click);
    QMenu* points = options->addMenu(QStringLiteral("&Points to win"));
    menuBindings_.push_back({&w.PuntiPartita1, points->menuAction()});
    addItem(points, QStringLiteral("1&1 Points"), w.N11Points1, N11Points1Click, true);
    addItem(points, QStringLiteral("1&6 Points"), w.N16Points1, N16Points1Click, true);
    addItem(points, QStringLiteral("&21 Points"), w.N21Points1, N21Points1Click, true);
    QMenu* language = options->addMenu(QStringLiteral("&Language"));
    addItem(language, QStringLiteral("&English"), w.English1, English1Click, true);
    addItem(language, QStringLiteral("&Italiano"), w.Italiano1, Italiano1Click, true);
    addItem(options, QStringLiteral("&Game score ..."), w.Punti21, Punti21Click);
    // Locked during a match, with the number of players.
    QAction* houseRules = addItem(options, QStringLiteral("Hou&se Rules..."), w.HouseRules1, nullptr);
    connect(houseRules, &QAction::triggered, this, [this] {
        if (!game_.Form1.HouseRules1.enabled) return;
        if (const auto rules =
                HouseRulesDialog::ask(game_.S.HouseRules, game_.S.NumPlayers, game_.Language, this))
            run([&rules](Game& g) { SetHouseRules(g, *rules); });
    });
    buildReasoningMenus(options);
    buildReviewMenus(options);

    buildViewMenu();

    QMenu* players = bar->addMenu(QStringLiteral("&Number_Of_Players"));
    menuBindings_.push_back({&w.NumeroGiocatori1, players->menuAction()});
    addItem(players, QStringLiteral("&2 Players"), w.N2Giocatori1, N2Giocatori1Click, true);
    addItem(players, QStringLiteral("&4 Players"), w.N4Giocatori1, N4Giocatori1Click, true);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    addItem(help, QStringLiteral("&Contents ..."), w.Contents1, Contents1Click)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    addItem(help, QStringLiteral("&Info..."), w.Info1, Info1Click);
}

void MainWindow::buildKeys() {
    // Shortcuts of the window, not key presses of a widget: they work wherever the focus is, and not
    // while a menu or a dialog has the keyboard.
    const auto onKeys = [this](std::initializer_list<QKeySequence> keys, auto action) {
        for (const QKeySequence& key : keys)
            connect(new QShortcut(key, this), &QShortcut::activated, this, action);
    };
    // 1 to 9 from the left, and 0 for a tenth card.
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                              Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
    for (int i = 0; i < MaxHandCards; ++i)
        onKeys({QKeySequence(digits[i]), QKeySequence(Qt::KeypadModifier | digits[i])},
               [this, i] { chooseCardByKey(i + 1); });
    onKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
            QKeySequence(Qt::KeypadModifier | Qt::Key_Enter), QKeySequence(Qt::Key_Space)},
           [this] { pressShownButton(); });
}

// The human's cards as he sees them from the left: his last position first, of those shown.
void MainWindow::chooseCardByKey(int fromLeft) {
    const auto cards = humanCardControls(game_.Form1);
    int seen = 0;
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (!(*card)->visible) continue;
        if (++seen == fromLeft) {
            // The same path as a mouse click, which ignores a card that takes no clicks now.
            static_cast<ClickLabel*>(widgetOf(**card))->click();
            return;
        }
    }
}

void MainWindow::pressShownButton() {
    const MainWindowModel& w = game_.Form1;
    for (const Control* button : {&w.BitBtn1, &w.BitBtn2, &w.BConta_Punti, &w.Inizio_Gioco}) {
        if (button->clickable()) {
            static_cast<QPushButton*>(widgetOf(*button))->click();
            return;
        }
    }
}

std::optional<int> MainWindow::matchNumber() const {
    if (!game_.Form1.InterrompiPartita1.enabled) return std::nullopt;
    return matchNumber_;
}

void MainWindow::startMatch(int number) {
    run([this, number](Game& g) {
        if (StartNumberedMatch(g, number)) matchNumber_ = number;
    });
}

void MainWindow::replayMatch() {
    if (!game_.Form1.NuovaPartita1.enabled) return;
    const int language = game_.Language;
    QInputDialog dialog(this);
    dialog.setWindowTitle(shellText(ShellText::ReplayTitle, language));
    dialog.setLabelText(shellText(ShellText::ReplayPrompt, language));
    // Typed as text and checked whole: a number box would quietly cut "100000" to 10000 and "-1" to 1.
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::number(matchNumber_.value_or(FirstMatchNumber)));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(shellText(ShellText::Cancel, language));
    if (dialog.exec() != QDialog::Accepted) return;
    const std::optional<int> number = parseMatchNumber(dialog.textValue());
    if (!number) {
        QMessageBox error(QMessageBox::Warning, shellText(ShellText::ReplayTitle, language),
                          shellText(ShellText::ReplayOutOfRange, language)
                              .arg(dialog.textValue().trimmed(), QString::number(FirstMatchNumber),
                                   QString::number(LastMatchNumber)),
                          QMessageBox::Ok, this);
        error.exec();
        return;
    }
    startMatch(*number);
}

void MainWindow::buildReasoningMenus(QMenu* options) {
    MainWindowModel& w = game_.Form1;
    options->addSeparator();
    QAction* reasoning = addItem(options, QStringLiteral("&Reasoning..."), w.Reasoning1, nullptr);
    reasoning->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(reasoning, &QAction::triggered, this, &MainWindow::showReasoning);
    QAction* hint = addItem(options, QStringLiteral("&Hint"), w.Hint1, nullptr);
    hint->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_H)});
    connect(hint, &QAction::triggered, this, [this] {
        press(Hint1Click);
        if (game_.Reasoning.Hint()) showReasoning();
    });
    QMenu* computer = options->addMenu(QStringLiteral("Co&mputer player"));
    menuBindings_.push_back({&w.ComputerPlayer1, computer->menuAction()});
    // The menu's captions are English, like every other menu's.
    const std::span<const PlayerEntry> players = Players();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string_view caption = players[i].Caption[English];
        QAction* item =
            addItem(computer, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                    w.ComputerPlayerItems[i], nullptr, true);
        connect(item, &QAction::triggered, this,
                [this, i] { run([i](Game& g) { ComputerPlayerClick(g, static_cast<int>(i)); }); });
    }
    // The window's own pacing, not the game's: off at start, so that every move waits for OK.
    continueItem_ = options->addAction(QStringLiteral("Continue &by itself"));
    continueItem_->setObjectName(QStringLiteral("ContinueByItself"));
    continueItem_->setCheckable(true);
    connect(continueItem_, &QAction::toggled, this, [this] { scheduleContinue(); });
}

void MainWindow::buildViewMenu() {
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    QAction* in = view->addAction(QStringLiteral("Zoom &In"), this, &MainWindow::zoomIn);
    in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    view->addAction(QStringLiteral("Zoom &Out"), this, &MainWindow::zoomOut)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    view->addAction(QStringLiteral("&Actual Size"), this, &MainWindow::actualSize)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
}

bool MainWindow::continuesByItself() const {
    return continueItem_ && continueItem_->isChecked();
}

void MainWindow::scheduleContinue() {
    if (continuesByItself() && isVisible() && game_.Form1.BitBtn2.clickable()) {
        if (!continueTimer_->isActive()) continueTimer_->start();
    } else {
        continueTimer_->stop();
    }
}

void MainWindow::Announcer::onPlay(const PlayRecord& play) {
    window_.toldThisTurn_ << playAnnouncement(play, window_.game_.S.NumPlayers, window_.game_.Language);
}

void MainWindow::announce(const QString& text) {
    announcer_->setText(text);
    announcer_->setAccessibleName(text);
    // Qt 6.4 has no announcement event: the label's new name is what a screen reader hears of (the
    // alert is for platforms that sound one).
    QAccessibleEvent named(announcer_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(announcer_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MainWindow::buildReviewMenus(QMenu* options) {
    MainWindowModel& w = game_.Form1;
    addItem(options, QStringLiteral("Re&view Hand..."), w.ReviewHand1, ReviewHand1Click);
    addItem(options, QStringLiteral("Sho&w Chances"), w.ShowChances1, ShowChances1Click, true);
}

void MainWindow::showHandReview() {
    if (!game_.Form1.ReviewHand1.enabled) return;
    // Weighed when first asked for (a third of a second or so), then kept until the hand's plays change.
    const std::pair<std::uint64_t, int> of{game_.Review.hand(), game_.Review.count()};
    if (reviewedOf_ != of) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        reviewed_ = game_.Review.review(StrongDefaults(game_.S.NumPlayers));
        reviewedOf_ = of;
        QApplication::restoreOverrideCursor();
    }
    HandReviewWindow window(reviewed_, game_.Language,
                            QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this);
    window.exec();
}

void MainWindow::drawChances() {
    const MainWindowModel& w = game_.Form1;
    const GameState& s = game_.S;
    // Once a match has begun, a shared one too, and until the next one: a decided match shows how it
    // ended.
    const bool running = w.InterrompiPartita1.enabled || net_->matchRunning();
    const bool shown = w.ShowChances1.checked && (running || s.HandsPlayed > 0);
    chanceBar_->setVisible(shown);
    if (!shown) return;
    placeAtDesign(
        chanceBar_,
        qrect(table_layout::Lay({s.NumPlayers, s.CardsPerDeal, net_->showsSeatNames(), true, {}}).ChanceBar));
    if (!chances_) {
        chances_ = std::make_unique<ChanceWorker>([this](std::uint64_t request, double chance) {
            QMetaObject::invokeMethod(this, [this, request, chance] {
                // An answer to an older question is let go: a newer one is on its way.
                if (request != chanceAsked_) return;
                chanceShown_ = request;
                chanceBar_->setChance(chance, game_.Language);
            });
        });
    }
    // Asked again only when what the human knows has changed; the language may change at any time.
    const bool scoreDue = w.BConta_Punti.visible;
    const std::uint64_t known = MixHash(KnownPositionHash(PlayerView::of(s, s.HumanPlayer())), scoreDue);
    if (known != chanceKnown_ || chanceAsked_ == 0) {
        chanceKnown_ = known;
        chanceAsked_ = chances_->ask(s, s.HumanPlayer(), scoreDue);
    } else if (chancesSettled()) {
        chanceBar_->setChance(chanceBar_->chance(), game_.Language);
    }
}

void MainWindow::showReasoning() {
    reasoningPanel_->tell(game_.Reasoning, game_.Language);
    if (!reasoningPanel_->isVisible()) {
        // Beside the table, at its top, the first time, where the screen has room for it; where the
        // player put it after that, as long as that is still on the screen.
        if (!reasoningPanel_->property("placed").toBool())
            reasoningPanel_->move(besidePosition(frameGeometry(), reasoningPanel_->frameGeometry().size(),
                                                 availableArea(this), px(8)));
        reasoningPanel_->setProperty("placed", true);
        reasoningPanel_->show();
        keepOnScreen(reasoningPanel_);
        // The frame is known only once the window is shown.
        QTimer::singleShot(0, reasoningPanel_, [panel = reasoningPanel_] { keepOnScreen(panel); });
    }
    reasoningPanel_->raise();
}

void MainWindow::computerToMove() {
    // The decision may take a moment: the human's play is painted first, not after it.
    render();
    repaint();
}

void MainWindow::applyColours() {
    const QColor cloth = qcolor(game_.Form1.ClothColour);
    setBackground(stage_, qcolor(game_.Form1.BackgroundColour));
    setBackground(table_, qcolor(game_.Form1.BackgroundColour));
    setBackground(cloth_, cloth);
    // The line on the empty cloth stays readable on whatever colour the player gives the cloth.
    const QString style = QStringLiteral("color: %1;").arg(readableTextOn(cloth).name());
    if (startHint_->styleSheet() != style) startHint_->setStyleSheet(style);
}

void MainWindow::nameForScreenReader(const Binding& b) {
    const Control& c = *b.control;
    const MainWindowModel& w = game_.Form1;
    const int language = game_.Language;
    QString name;
    if (b.place >= 0) {
        name = cardPlaceName(c.picture, static_cast<CardPlace>(b.place), game_.S.NumPlayers, language);
    } else if (b.control == &w.BitBtn1) {
        name = buttonName(TableButton::ConfirmHuman, language);
    } else if (b.control == &w.BitBtn2) {
        name = buttonName(TableButton::ContinueComputer, language);
    } else if (b.control == &w.BConta_Punti) {
        name = buttonName(TableButton::Score, language);
    } else if (b.control == &w.Inizio_Gioco) {
        name = buttonName(TableButton::StartHand, language);
    } else {
        for (int player = 1; player <= 3; ++player)
            if (b.control == w.TurnIndicators[player])
                name = buttonName(TableButton::TurnOf, language, player, game_.S.NumPlayers);
    }
    if (!name.isEmpty() && b.widget->accessibleName() != name) b.widget->setAccessibleName(name);
}

void MainWindow::drawAdditions() {
    const GameState& s = game_.S;
    const bool running = game_.Form1.InterrompiPartita1.enabled || net_->matchRunning();
    const QString score = matchScoreText(s.MatchPoints[2], s.MatchPoints[1], s.PointsToWin, game_.Language);
    if (matchScore_->text() != score) {
        matchScore_->setText(score);
        matchScore_->setAccessibleName(QString(score).replace(QLatin1Char('\n'), QStringLiteral(", ")));
    }
    // A decided match keeps its final score on the table until the next one starts.
    const bool decided = s.MatchResult == MatchWonBySide1 || s.MatchResult == MatchWonBySide2;
    matchScore_->setVisible(running || decided);
    // The partner sits at the top, whose cards show while a deal is played.
    const MainWindowModel& w = game_.Form1;
    partnerMark_->setText(partnerText(game_.Language));
    partnerMark_->setVisible(running && s.NumPlayers == 4 &&
                             (w.Image13.visible || w.Image14.visible || w.Image15.visible));
}

void MainWindow::draw(Binding& b) {
    const Control& c = *b.control;
    switch (b.shows) {
    case Shows::Card:
        if (b.shownPicture != c.picture) {
            auto* label = static_cast<QLabel*>(b.widget);
            const QPixmap picture =
                CardPictures::instance(devicePixelRatioF() * layoutScale()).card(c.picture);
            if (!picture.isNull())
                label->setPixmap(picture);
            else
                label->clear();
            b.shownPicture = c.picture;
        }
        break;
    case Shows::Caption:
    case Shows::CaptionFitted:
        if (auto* label = qobject_cast<QLabel*>(b.widget)) {
            if (b.shows == Shows::CaptionFitted)
                fitSum(label, qs(CaptureText(game_.Form1.LastCapture)), px(116));
            else
                label->setText(qs(c.caption));
        } else if (auto* button = qobject_cast<QPushButton*>(b.widget)) {
            button->setText(qs(c.caption));
        }
        break;
    case Shows::OwnPicture:
    case Shows::Nothing:
        break;
    }
    // Pictures draw the same enabled or not; only the human's cards take clicks, and only when enabled.
    if (auto* card = qobject_cast<ClickLabel*>(b.widget))
        card->setClickable(c.enabled);
    else if (b.shows != Shows::Card && b.shows != Shows::OwnPicture)
        b.widget->setEnabled(c.enabled);
    b.widget->setVisible(c.visible);
}

void MainWindow::layHands(int cards) {
    handsLaidFor_ = cards;
    std::vector<std::pair<QPoint, const HandWidget*>> fan;
    for (const HandWidget& h : handWidgets_) {
        const LayoutRect card = figures::HandCard(h.place, h.pos, cards);
        placeAtDesign(h.widget, around(card, h.outset));
        if (h.outset == 0) fan.push_back({QPoint(card.Left, card.Top), &h});
    }
    // Each card over the one to its left, or above it: every card's index, in its top-left corner, shows.
    std::sort(fan.begin(), fan.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first.x(), a.first.y()) < std::pair(b.first.x(), b.first.y());
    });
    fanOrder_.clear();
    for (const auto& [at, h] : fan) fanOrder_.push_back(h);
    restackHands();
    // The prompt leaves its place to the fanned hand, for the corner of the last deal's label, which a
    // hand dealt whole never shows.
    if (QWidget* prompt = widgetOf(game_.Form1.Label4))
        placeAtDesign(prompt, qrect(cards <= 3 ? figures::Prompt : figures::LastDeal));
}

void MainWindow::restackHands() {
    for (const HandWidget* card : fanOrder_) card->widget->raise();
    if (handsLaidFor_ <= 3) return;
    // In a fan the card chosen, hinted or turned up comes to the front, inside its frames, so that it
    // shows whole.
    for (const HandWidget* card : fanOrder_) {
        const bool human = card->place == CardPlace::HumanHand;
        bool front = !human && card->control->visible && card->control->picture != CardBack;
        for (const HandWidget& frame : handWidgets_)
            if (human && frame.outset != 0 && frame.pos == card->pos && frame.control->visible) {
                frame.widget->raise();
                front = true;
            }
        if (front) card->widget->raise();
    }
}

void MainWindow::render() {
    qtTexts_.follow(game_.Language);
    if (handsLaidFor_ != game_.S.CardsPerDeal) layHands(game_.S.CardsPerDeal);
    for (Binding& b : bindings_) {
        draw(b);
        nameForScreenReader(b);
    }
    if (handsLaidFor_ > 3) restackHands();
    for (const MenuBinding& m : menuBindings_) {
        m.action->setEnabled(m.item->enabled);
        if (m.action->isCheckable()) m.action->setChecked(m.item->checked);
    }
    applyColours();
    net_->render();
    const std::optional<int> number = net_->atTable() ? net_->matchNumber() : matchNumber();
    // The house rules of the match, when there are any, follow the number in the title.
    QString title = number ? QStringLiteral("Ventora — %1").arg(*number) : QStringLiteral("Ventora");
    if (const QString rules = houseRulesCaption(game_.S.HouseRules, game_.Language); !rules.isEmpty())
        title += QStringLiteral(" — ") + rules;
    setWindowTitle(title);
    // Between matches the cloth is empty: say how to start one.
    startHint_->setText(shellText(ShellText::StartHint, game_.Language));
    startHint_->setVisible(game_.Form1.NuovaPartita1.enabled);
    drawAdditions();
    reasoningPanel_->tell(game_.Reasoning, game_.Language);
    if (reasoningPanel_->isVisible()) keepOnScreen(reasoningPanel_);
    scheduleContinue();
    drawChances();
}

void MainWindow::press(void (*handler)(Game&)) {
    if (const std::function<void(Game&)> shared = net_->route(handler))
        run(shared);
    else
        run(handler);
}

void MainWindow::run(const std::function<void(Game&)>& handler) {
    ++handlersRunning_;
    toldThisTurn_.clear();
    try {
        handler(game_);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Ventora"),
                              QStringLiteral("Something went wrong inside the game: %1").arg(e.what()));
    }
    --handlersRunning_;
    // A handler that dropped the decision being made (Stop Game) ends its search now.
    if (!game_.Thinking) thinker_.stop();
    // Every play the handler made is told at once: the human's and the computer's after it.
    if (!toldThisTurn_.isEmpty()) announce(toldThisTurn_.join(QLatin1Char(' ')));
    toldThisTurn_.clear();
    render();
}

QWidget* MainWindow::widgetOf(const Control& control) const {
    for (const Binding& b : bindings_)
        if (b.control == &control) return b.widget;
    return nullptr;
}

QAction* MainWindow::actionOf(const MenuItem& item) const {
    for (const MenuBinding& m : menuBindings_)
        if (m.item == &item) return m.action;
    return nullptr;
}

void MainWindow::showScoreDialog() {
    render();
    ScoreDialog& dialog = windowAtScale(scoreDialog_, scoreDialogScale_, game_.BtnBottomDlg, this);
    // A dialog built again for the zoom is connected again.
    connect(&dialog, &ScoreDialog::reviewRequested, this, &MainWindow::showHandReview, Qt::UniqueConnection);
    dialog.showModal();
}

void MainWindow::showScoreHistory() {
    render();
    windowAtScale(historyWindow_, historyScale_, game_.PunteggioF, this).showModal();
}

void MainWindow::showAbout() {
    // The memory figures are taken once a run, however often the box is built again for the zoom.
    if (!memoryStatus_) memoryStatus_ = readMemoryStatus();
    AboutBox& about = windowAtScale(aboutBox_, aboutScale_, *memoryStatus_, this);
    centreOnScreen(&about);
    about.exec();
}

Answer MainWindow::ask(const std::string& question) {
    render();
    return askQuestion(this, QStringLiteral("Ventora"), qs(question), game_.Language);
}

void MainWindow::message(const std::string& text) {
    showMessage(this, QStringLiteral("Ventora"), qs(text));
}

void MainWindow::closeMainWindow() {
    // Deferred, so that the handler that asked for it runs to its end first.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void MainWindow::openHelp() {
    showHelp(this, game_.Language);
}

std::optional<Rgb> MainWindow::pickColour(Rgb current) {
    // Qt's own dialog, whose custom colours live only as long as the program: the desktop's dialog, or
    // an added custom colour, would be written to a settings file.
    const QColor chosen = pickColourOnly(qcolor(current), this);
    if (!chosen.isValid()) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
               static_cast<std::uint8_t>(chosen.blue())};
}

} // namespace ventora::ui
