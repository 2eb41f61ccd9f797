// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout, its commands and the life of the scene.
#include "Unit1.h"

#include "ErrorReporter.h"
#include "Unit2.h"
#include "catalogue/SceneGeometry.h"
#include "gallery/PictureGallery.h"
#include "grownups/GrownUpsGate.h"
#include "grownups/GrownUpsWindows.h"
#include "history/PictureHistory.h"
#include "look/ButtonCaption.h"
#include "look/ToyLook.h"
#include "opening/PictureOpening.h"
#include "platform/WindowPlacement.h"
#include "play/CarryingByClick.h"
#include "portrait/PortraitCommands.h"
#include "scanning/WindowScanning.h"
#include "settings/FollowSettings.h"
#include "sounds/ToySounds.h"
#include "speech/ToySpeech.h"
#include "web/BannerControl.h"
#include "web/SingleClickButton.h"
#include "web/WebControls.h"
#include "web/WebSite.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace pictavo;

TForm1 *Form1 = nullptr;

namespace {

const QRect ToolbarBounds(4, 4, 633, 77);
const QRect BannerBounds(271, 4, 362, 68);
// The toolbar's captions and the window's own text.
constexpr int ToolbarTextSize = ToolbarCaptionSize;

QPushButton *commandButton(QPushButton *button, const QString &caption, const QRect &geometry)
{
    button->setGeometry(geometry);
    showToolbarCaption(*button, caption);
    // Read aloud in one piece, without the line break that wrapping put in.
    button->setAccessibleName(caption);
    QPalette palette = button->palette();
    // A disabled button keeps the style's grey caption.
    palette.setColor(QPalette::Active, QPalette::ButtonText, CaptionBlue);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, CaptionBlue);
    button->setPalette(palette);
    return button;
}

} // namespace

TForm1::TForm1(std::unique_ptr<SceneTimer> timer, std::unique_ptr<OneShotTimer> scanClock) : m_timer(std::move(timer))
{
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

    Timer1->onTimer = [this] { reportingErrors([this] { Timer1Timer(); }); };
    Timer1->setEnabled(true);
    FormCreate();
    buildFeatures(std::move(scanClock));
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

void TForm1::buildFeatures(std::unique_ptr<OneShotTimer> scanClock)
{
    Gate = new GrownUpsGate(this);
    SaveCopyPrint = new PortraitCommands(*this, [this] { return sceneState(); }, *Gate);
    GrownUps = new GrownUpsWindows(*this, *Gate);
    History = new PictureHistory(*this, {[this] { return sceneState(); }, [this](const SceneState &state) { showState(state); },
                                         [this] { putDownHeldSticker(); }});
    Carrying = new CarryingByClick(this);
    Opening = new PictureOpening(*this, [this](const SceneState &state) {
        putDownHeldSticker();
        showState(state);
        emit pictureChanged();
    });
    Gallery = new PictureGallery(*this, *Gate, *Opening);
    Web = new WebControls(*this);
    Scanning = new WindowScanning(*this, std::move(scanClock));
    Sounds = new ToySounds(*this);
    GrownUps->addToSettingRow(QStringLiteral("sounds"), [this](QWidget *parent) { return Sounds->makeTryIt(parent); });
    Speech = new ToySpeech(*this);
    GrownUps->addToSettingRow(QStringLiteral("speakNames"),
                              [this](QWidget *parent) { return Speech->makeTryIt(parent); });
    new WindowPlacement(*this);

    connect(this, &TForm1::pictureChanged, History, &PictureHistory::recordStep);
    // The picture is in the new scene before the scanning highlight shows in it.
    connect(this, &TForm1::sceneBuilt, History, &PictureHistory::followScene);
    connect(this, &TForm1::sceneBuilt, Carrying, &CarryingByClick::followScene);
    connect(this, &TForm1::sceneBuilt, Web, &WebControls::followScene);
    connect(this, &TForm1::sceneBuilt, Sounds, &ToySounds::followScene);
    connect(this, &TForm1::sceneBuilt, Speech, &ToySpeech::followScene);
    connect(this, &TForm1::sceneBuilt, Scanning, &WindowScanning::showHighlight);
    connect(this, &TForm1::sceneBuilt, Gallery, &PictureGallery::keepInFront);
    connect(this, &TForm1::pictureShown, Scanning, &WindowScanning::showHighlight);
    connect(Gallery, &PictureGallery::viewChanged, Scanning, &WindowScanning::followGallery);
}

void TForm1::useSettings(SettingsStore &store)
{
    // In this order after every change too: the web setting greys "More games" before scanning passes it over.
    History->useSettings(store);
    followSettings(store, *Carrying);
    followSettings(store, *Web);
    followSettings(store, *SaveCopyPrint);
    followSettings(store, *Gallery);
    followSettings(store, *Sounds);
    followSettings(store, *Speech);
    followSettings(store, *Scanning);
    GrownUps->useSettings(store);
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
    if (m_pendingState)
        showState(*std::exchange(m_pendingState, std::nullopt));
    emit sceneBuilt(*Form2);
}

void TForm1::Button1Click()
{
    putDownHeldSticker();
    ChangeCartoon();
    emit pictureChanged();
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
    emit pictureShown();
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
    emit pictureChanged();
    Timer1->setEnabled(true);
}

SceneState TForm1::sceneState() const
{
    if (Form2)
        return {Form2->shownBackground(), CartoonIndex, Form2->stickerPositions()};
    return m_pendingState.value_or(SceneState::start(CartoonIndex));
}

void TForm1::putDownHeldSticker()
{
    if (Form2)
        Form2->putDownHeld();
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
    emit pictureShown();
}

void TForm1::Button3Click()
{
    Web->openSite(this);
}

void TForm1::Image6Click()
{
    Web->openSite(this);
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
    History->keepNow();
    QWidget::closeEvent(event);
}
