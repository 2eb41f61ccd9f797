// The scene's controls, their mouse handlers and its painting.
#include "Unit2.h"

#include "LinkLook.h"
#include "StickerLayout.h"
#include "WebSite.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdint>

using namespace pictavo;

TForm2 *Form2 = nullptr;

namespace {

// The background's stored bounds; alignment replaces them with the whole scene as soon as it has a parent.
const QRect StoredBackgroundBounds(0, 0, 830, 582);
const QPoint LabelTopLeft(352, 560);

std::optional<Qt::MouseButton> sceneButton(const QMouseEvent *event)
{
    // The side buttons of a mouse never reach the stickers.
    switch (event->button()) {
    case Qt::LeftButton:
    case Qt::RightButton:
    case Qt::MiddleButton:
        return event->button();
    default:
        return std::nullopt;
    }
}

// Positions wrap around as 32-bit two's-complement numbers instead of overflowing.
int wrappingSum(int a, int b, int c)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)
                                     - static_cast<std::uint32_t>(c));
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent), m_controls([this](const QRect &rect) { update(rect); })
{
    setAutoFillBackground(false);
    setMouseTracking(true);
    resize(830, 582);

    auto background = std::make_unique<PictureControl>(StoredBackgroundBounds, ImageControl::Settings{true, true});
    EcranTImage = background.get();
    // Filling the scene wins over taking the picture's size, before anything is painted.
    background->onPictureChanged = [this](PictureControl &) { alignBackground(); };
    background->picture().readFromStore(QStringLiteral("Form2.EcranTImage"));
    m_controls.add(std::move(background));

    for (const StickerPlace &place : stickerPlaces()) {
        auto sticker = std::make_unique<PictureControl>(QRect(place.topLeft, place.size), ImageControl::Settings{true, false});
        sticker->picture().readFromStore(QStringLiteral("Form2.Image%1").arg(place.number));
        sticker->onMouseDown = [this](WindowlessControl &s, Qt::MouseButton b, QPoint p) { ObiectMouseDown(s, b, p); };
        sticker->onMouseMove = [this](WindowlessControl &s, QPoint p) { ObiectMouseMove(s, p); };
        sticker->onMouseUp = [this](WindowlessControl &s, Qt::MouseButton b, QPoint p) { ObiectMouseUp(s, b, p); };
        m_stickers[place.number] = sticker.get();
        m_controls.add(std::move(sticker));
    }

    auto label = std::make_unique<LinkLabel>(LabelTopLeft, siteAddress(), linkFont(LinkLook::Start),
                                             linkColour(LinkLook::Start));
    label->setCursor(Qt::PointingHandCursor);
    label->onClick = [this](WindowlessControl &s) { Label1Click(s); };
    label->onMouseEnter = [this](WindowlessControl &s) { Label1MouseEnter(s); };
    label->onMouseLeave = [this](WindowlessControl &s) { Label1MouseLeave(s); };
    Label1 = label.get();
    m_controls.add(std::move(label));

    FormCreate();
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

PictureControl *TForm2::Image(int number) const
{
    const auto found = m_stickers.find(number);
    return found == m_stickers.end() ? nullptr : found->second;
}

void TForm2::FormCreate()
{
    // Every paint fills its whole area first, and Qt's backing store composes it off-screen before it shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TForm2::ObiectMouseDown(WindowlessControl &sender, Qt::MouseButton, QPoint position)
{
    DragStartX = position.x();
    DragStartY = position.y();
    Dragging = true;
    sender.setCapture();
}

void TForm2::ObiectMouseMove(WindowlessControl &sender, QPoint position)
{
    if (!Dragging)
        return;
    sender.setLeft(wrappingSum(position.x(), sender.geometry().left(), DragStartX));
    sender.setTop(wrappingSum(position.y(), sender.geometry().top(), DragStartY));
}

void TForm2::ObiectMouseUp(WindowlessControl &sender, Qt::MouseButton, QPoint)
{
    if (!Dragging)
        return;
    Dragging = false;
    sender.releaseCapture();
}

void TForm2::Label1Click(WindowlessControl &)
{
    if (m_linkAction)
        m_linkAction(this);
}

void TForm2::Label1MouseEnter(WindowlessControl &sender)
{
    if (m_linkAction)
        static_cast<LinkLabel &>(sender).setLook(linkFont(LinkLook::Hover), linkColour(LinkLook::Hover));
}

void TForm2::Label1MouseLeave(WindowlessControl &sender)
{
    static_cast<LinkLabel &>(sender).setLook(linkFont(LinkLook::Rest), linkColour(LinkLook::Rest));
}

void TForm2::setLinkAction(LinkAction action)
{
    m_linkAction = std::move(action);
    Label1->setCursor(m_linkAction ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!m_linkAction)
        Label1->setLook(linkFont(LinkLook::Rest), linkColour(LinkLook::Rest));
}

void TForm2::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRegion &dirty = event->region();
    painter.setClipRegion(dirty);
    painter.fillRect(dirty.boundingRect(), Qt::white);
    for (const auto &control : m_controls.controls()) {
        if (!dirty.intersects(control->geometry()))
            continue;
        painter.save();
        painter.translate(control->geometry().topLeft());
        control->paint(painter);
        painter.restore();
    }
}

void TForm2::resizeEvent(QResizeEvent *)
{
    alignBackground();
}

void TForm2::alignBackground()
{
    EcranTImage->setGeometry(rect());
}

void TForm2::mousePressEvent(QMouseEvent *event)
{
    if (const auto button = sceneButton(event))
        m_controls.mousePress(*button, event->position().toPoint());
}

void TForm2::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (const auto button = sceneButton(event))
        m_controls.mouseDoubleClick(*button);
}

void TForm2::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    m_controls.mouseMove(position);
    updateCursor(position);
}

void TForm2::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    if (const auto button = sceneButton(event))
        m_controls.mouseRelease(*button, position);
    updateCursor(position);
}

void TForm2::leaveEvent(QEvent *)
{
    m_controls.mouseLeaveWindow();
}

void TForm2::changeEvent(QEvent *event)
{
    // Another window took over input: no release will reach the sticker, so the drag ends here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        Dragging = false;
        m_controls.captureLost();
    }
    QWidget::changeEvent(event);
}

void TForm2::updateCursor(QPoint position)
{
    const Qt::CursorShape shape = m_controls.cursorAt(position);
    if (cursor().shape() != shape)
        setCursor(shape);
}
