// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Places the scene on the screen of the asked ratio and drives it with the same events the window system sends.
#include "ShownScene.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

class ShownScene::PaintCounter final : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

namespace {

QScreen *screenWithRatio(int devicePixelRatio)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (qFuzzyCompare(screen->devicePixelRatio(), qreal(devicePixelRatio)))
            return screen;
    }
    return nullptr;
}

} // namespace

ShownScene::ShownScene(int devicePixelRatio)
    : m_scene(std::make_unique<TForm2>()), m_paints(std::make_unique<PaintCounter>())
{
    m_scene->installEventFilter(m_paints.get());
    m_scene->resize(Size);
    // Created on its screen: the window's ratio is settled when it is created.
    if (QScreen *screen = screenWithRatio(devicePixelRatio)) {
        m_scene->setScreen(screen);
        m_scene->move(screen->geometry().topLeft() + QPoint(20, 20));
    }
    m_scene->show();
    QCoreApplication::processEvents();
    m_scene->repaint();
}

ShownScene::~ShownScene() = default;

bool ShownScene::hasRatio(int devicePixelRatio) const
{
    const QWindow *window = m_scene->windowHandle();
    return window && qFuzzyCompare(window->devicePixelRatio(), qreal(devicePixelRatio));
}

void ShownScene::paintInvalidated()
{
    // The scene is a top-level window here, so Qt posts its repaint request to the scene itself.
    QCoreApplication::sendPostedEvents(m_scene.get(), QEvent::UpdateRequest);
}

int ShownScene::paintCount() const
{
    return m_paints->count;
}

void ShownScene::sendMouse(QEvent::Type type, QPoint position, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(position), QPointF(m_scene->mapToGlobal(position)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(m_scene.get(), &event);
}
