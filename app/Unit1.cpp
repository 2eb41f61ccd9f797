// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout, its commands and the life of the scene.
#include "Unit1.h"

#include "ErrorReporter.h"
#include "Unit2.h"
#include "catalogue/SceneGeometry.h"
#include "grownups/AsAllowed.h"
#include "grownups/GrownUpsGate.h"
#include "grownups/HelpWindow.h"
#include "grownups/SettingsWindow.h"
#include "look/ButtonCaption.h"
#include "look/ToyLook.h"
#include "platform/OneWindow.h"
#include "platform/X11FrameExtents.h"
#include "portrait/PortraitCommands.h"
#include "scanning/ToolbarHighlight.h"
#include "settings/SettingsStore.h"
#include "web/BannerControl.h"
#include "web/SingleClickButton.h"
#include "web/WebSite.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

using namespace pictavo;

TForm1 *Form1 = nullptr;

namespace {

const QRect ToolbarBounds(4, 4, 633, 77);
const QRect BannerBounds(271, 4, 362, 68);
constexpr int ButtonTextMargin = 8;

// The toolbar's captions and the window's own text.
constexpr int ToolbarTextSize = 11;

QPushButton *commandButton(QPushButton *button, const QString &caption, const QRect &geometry)
{
    const QFont font = tahoma(ToolbarTextSize, true);
    button->setFont(font);
    button->setText(wrapCaption(caption, QFontMetrics(font), geometry.width() - ButtonTextMargin));
    // Read aloud in one piece, without the line break that wrapping put in.
    button->setAccessibleName(caption);
    QPalette palette = button->palette();
    // A disabled button keeps the style's grey caption.
    palette.setColor(QPalette::Active, QPalette::ButtonText, CaptionBlue);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, CaptionBlue);
    button->setPalette(palette);
    button->setGeometry(geometry);
    return button;
}

} // namespace

TForm1::TForm1(std::unique_ptr<SceneTimer> timer, std::unique_ptr<OneShotTimer> scanClock)
    : m_timer(std::move(timer)), m_history([this](const SceneState &state) { showState(state); }),
      m_keeper(LastPictureKeeper::pathForThisAccount(), std::make_unique<QtOneShotTimer>()),
      m_scanClock(std::move(scanClock))
{
    m_keeper.onProblem = warnOnStandardError;
    Timer1 = m_timer.get();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(SceneSize);
    setWindowTitle(QStringLiteral("Mimbaloo - ") + siteAddress());
    setFont(tahoma(ToolbarTextSize));

    for (int index = 0; index < 4; ++index) {
        m_backgrounds[static_cast<std::size_t>(index)] =
            std::make_unique<ImageControl>(QRect(36 * (index + 1), 224, 33, 29), ImageControl::Settings{});
        m_backgrounds[static_cast<std::size_t>(index)]->picture().readFromStore(QStringLiteral("Form1.Image%1").arg(index + 1));
    }
    buildToolbar();
    Gate = new GrownUpsGate(this);
    SaveCopyPrint = new PortraitCommands(*this, [this] { return sceneState(); }, *Gate);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TForm1::openHelp);

    Timer1->onTimer = [this] { reportingErrors([this] { Timer1Timer(); }); };
    Timer1->setEnabled(true);
    FormCreate();
    m_history.begin(sceneState());

    new QShortcut(QKeySequence::Undo, this, [this] { undoStep(); });
    // Ctrl+Shift+Z and Ctrl+Y on every desktop; one shortcut, as two with the same key would block each other.
    auto *redo = new QShortcut(this);
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redoKeys.contains(key))
            redoKeys << key;
    }
    redo->setKeys(redoKeys);
    connect(redo, &QShortcut::activated, this, [this] { redoStep(); });
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::buildToolbar()
{
    ScrollBox1 = new QWidget(this);
    ScrollBox1->setGeometry(ToolbarBounds);
    makeWhite(*ScrollBox1);

    Image6 = new BannerControl(BannerBounds, ScrollBox1);
    Image6->picture().readFromStore(QStringLiteral("Form1.Image6"));
    Button1 = commandButton(new QPushButton(ScrollBox1), tr("Change cartoon"), QRect(8, 8, 85, 61));
    Button2 = commandButton(new QPushButton(ScrollBox1), tr("Clean Up"), QRect(96, 8, 85, 61));
    // One gesture opens the site once: a double click on "More games" is one visit.
    Button3 = commandButton(new SingleClickButton(ScrollBox1), tr("More games"), QRect(184, 8, 85, 61));
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);

    connect(Button1, &QPushButton::clicked, this, [this] { reportingErrors([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { reportingErrors([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { reportingErrors([this] { Button3Click(); }); });
    connect(Image6, &BannerControl::clicked, this, [this] { reportingErrors([this] { Image6Click(); }); });
}

const ImageControl &TForm1::BackgroundHolder(int number) const
{
    return *m_backgrounds.at(static_cast<std::size_t>(number - 1));
}

void TForm1::FormCreate()
{
    CartoonIndex = 1;
    makeWhite(*this);
}

void TForm1::Timer1Timer()
{
    Timer1->setEnabled(false);
    // Built whole before it is published: a picture that fails leaves no scene behind.
    auto scene = std::make_unique<TForm2>();
    Form2 = scene.release();
    Form2->setParent(this);
    Form2->setGeometry(rect());
    Form2->show();
    ScrollBox1->raise();
    setTabOrder(Button3, Form2);
    applyWebAccess(*Form2);
    Form2->setClickToCarry(m_clickToCarry);
    connect(Form2, &TForm2::stickerDropped, this, [this] { recordStep(); });
    if (m_pendingState)
        showState(*std::exchange(m_pendingState, std::nullopt));
    showScanHighlight();
}

void TForm1::Button1Click()
{
    putDownHeldSticker();
    ChangeCartoon();
    recordStep();
}

void TForm1::ChangeCartoon()
{
    // With no scene there is nothing to change; the press is ignored.
    if (!Form2)
        return;
    ++CartoonIndex;
    if (CartoonIndex > 4)
        CartoonIndex = 1;
    showBackground(CartoonIndex);
    showScanHighlight();
}

void TForm1::showBackground(int background)
{
    Form2->EcranTImage->picture().assign(BackgroundHolder(background).picture().graphic());
    Form2->setShownBackground(background);
}

void TForm1::Button2Click()
{
    // Between a clean up and the next tick there is no scene; a second press then only re-arms the timer.
    // A sticker still held is put down, a step of its own, before the scene goes.
    putDownHeldSticker();
    delete Form2;
    m_pendingState.reset();
    recordStep();
    Timer1->setEnabled(true);
}

SceneState TForm1::sceneState() const
{
    if (Form2)
        return {Form2->shownBackground(), CartoonIndex, Form2->stickerPositions()};
    return m_pendingState.value_or(SceneState::start(CartoonIndex));
}

void TForm1::recordStep()
{
    m_history.record(sceneState());
    m_keeper.stepTaken(m_history.current());
}

void TForm1::putDownHeldSticker()
{
    if (Form2)
        Form2->putDownHeld();
}

void TForm1::undoStep()
{
    putDownHeldSticker();
    if (m_history.undo())
        m_keeper.stepTaken(m_history.current());
}

void TForm1::redoStep()
{
    putDownHeldSticker();
    if (m_history.redo())
        m_keeper.stepTaken(m_history.current());
}

void TForm1::showState(const SceneState &state)
{
    CartoonIndex = state.cartoonIndex;
    if (!Form2) {
        m_pendingState = state;
        return;
    }
    if (state.background != Form2->shownBackground())
        showBackground(state.background);
    Form2->placeStickers(state.stickers);
    showScanHighlight();
}

void TForm1::Button3Click()
{
    openWebSiteAsAllowed(this);
}

void TForm1::Image6Click()
{
    openWebSiteAsAllowed(this);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        placeOnDesktop();
    }
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The window manager has framed the window: if the first placement had to guess the frame, correct it once.
    if (m_centring.waitingForFrame() && screen() && windowHandle()) {
        const auto position =
            m_centring.frameBecameKnown(screen()->virtualGeometry(), size(), windowHandle()->frameMargins());
        if (position)
            windowHandle()->setPosition(*position);
    }
}

void TForm1::placeOnDesktop()
{
    // Wayland compositors place windows themselves.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !screen() || !windowHandle())
        return;
    // On X11 the frame is the window manager's and unknown until it answers; elsewhere Qt knows it already.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const std::optional<QMargins> frame =
        x11 ? requestFrameExtents(*windowHandle()) : std::optional(windowHandle()->frameMargins());
    windowHandle()->setPosition(m_centring.beforeFirstShow(screen()->virtualGeometry(), size(), frame));
}

void TForm1::resizeEvent(QResizeEvent *)
{
    if (Form2 && Form2->parentWidget() == this)
        Form2->setGeometry(rect());
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Esc reaches the window from a button, which has no use for it: a carried sticker goes back.
    if (event->key() == Qt::Key_Escape && Form2)
        Form2->putBackCarried();
    else
        QWidget::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closed before the first tick: the program ends without building a scene.
    Timer1->setEnabled(false);
    m_keeper.flush();
    QWidget::closeEvent(event);
}

void TForm1::applySettings(const Settings &settings)
{
    m_keeper.setEnabled(settings.keepLastPicture);
    m_clickToCarry = settings.clickToCarry;
    if (Form2)
        Form2->setClickToCarry(m_clickToCarry);
    m_webAccess = settings.web;
    SaveCopyPrint->applySettings(settings);
    const bool webReachable = m_webAccess != WebAccess::Off;
    Button3->setEnabled(webReachable);
    Image6->setCursor(webReachable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (Form2)
        applyWebAccess(*Form2);
    applyScanning(settings);
}

void TForm1::applyScanning(const Settings &settings)
{
    if (!m_scanning) {
        if (settings.scan == ScanMode::Off)
            return;
        m_toolbarHighlight = new ToolbarHighlight(ScrollBox1);
        ScanningBoard &board = *this;
        m_scanning = std::make_unique<SwitchScanning>(board, *m_scanClock, StickerCatalogue::builtIn(),
                                                      FigureSpots::builtIn());
        qApp->installEventFilter(this);
    }
    m_scanning->setInterval(settings.scanInterval);
    m_scanning->setMode(settings.scan);
}

void TForm1::showScanHighlight()
{
    if (!m_scanning)
        return;
    const ScanHighlight highlight = m_scanning->highlight();
    if (Form2)
        Form2->showScanning(m_scanning->mode() != ScanMode::Off, highlight);
    std::optional<QRect> buttons;
    if (highlight.toolbar)
        buttons = Button1->geometry().united(Button3->geometry());
    else if (highlight.button)
        buttons = toolbarButton(*highlight.button)->geometry();
    m_toolbarHighlight->surround(buttons);
}

int TForm1::shownBackground() const
{
    return Form2 ? Form2->shownBackground() : 1;
}

void TForm1::placeSticker(std::size_t index, QPoint topLeft)
{
    if (Form2)
        Form2->placeScannedSticker(index, topLeft);
}

QPushButton *TForm1::toolbarButton(ToolbarButton button) const
{
    switch (button) {
    case ToolbarButton::ChangeCartoon:
        return Button1;
    case ToolbarButton::CleanUp:
        return Button2;
    case ToolbarButton::MoreGames:
        break;
    }
    return Button3;
}

bool TForm1::isButtonAvailable(ToolbarButton button) const
{
    return toolbarButton(button)->isEnabled();
}

void TForm1::pressButton(ToolbarButton button)
{
    // The child sees the button go down, and it acts from the event loop, after the key that chose it: Clean Up
    // may take away the scene that key was sent to.
    toolbarButton(button)->animateClick();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto *widget = qobject_cast<QWidget *>(watched);
    const bool switchKey = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // A focused button never sees them: the buttons are reached through the toolbar group. Other windows (the
    // grown-ups' question, the help page) keep their keys.
    if (!m_scanning || m_scanning->mode() == ScanMode::Off || !switchKey || !widget || widget->window() != this
        || (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
        return QWidget::eventFilter(watched, event);
    // A switch held down repeats like a key; only a new press counts.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        if (key->key() == Qt::Key_Space)
            m_scanning->spacePressed();
        else
            m_scanning->enterPressed();
    }
    return true;
}

void TForm1::applyWebAccess(TForm2 &scene)
{
    if (m_webAccess == WebAccess::Off)
        scene.setLinkAction({});
    else
        scene.setLinkAction([this](QWidget *window) { openWebSiteAsAllowed(window); });
}

void TForm1::openWebSiteAsAllowed(QWidget *window)
{
    // After the question the control's window may be gone (Clean Up takes the scene): the main window opens it.
    actAsAllowed(allowed(m_webAccess), *Gate, [window] { openWebSite(window); }, [this] { openWebSite(this); },
                 [this](QWidget *pressed, QPoint at) { return isWebControlPress(pressed, at); });
}

bool TForm1::isWebControlPress(QWidget *pressed, QPoint globalPosition) const
{
    if (pressed == Button3 || pressed == Image6)
        return true;
    return Form2 && pressed == Form2
           && Form2->controls().controlAt(Form2->mapFromGlobal(globalPosition)) == Form2->Label1;
}

void TForm1::useSettings(SettingsStore &store)
{
    m_settings = &store;
    applySettings(store.value());
    // The picture kept by the last run is the step before the start scene: the first undo brings it back.
    if (m_keeper.isEnabled()) {
        if (const auto kept = m_keeper.read())
            m_history.recordEarlier(*kept);
    }
    connect(&store, &SettingsStore::changed, this, [this] { applySettings(m_settings->value()); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this), &QShortcut::activated, this,
            &TForm1::openSettingsWindow);
}

void TForm1::openHelp()
{
    raiseOrCreate(m_helpWindow, [this] { return new HelpWindow(this); });
}

void TForm1::openSettingsWindow()
{
    Gate->ask([this] {
        raiseOrCreate(m_settingsWindow, [this] { return new SettingsWindow(*m_settings, this); });
    });
}
