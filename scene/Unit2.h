// TForm2, the scene: the white play surface with the background figure, the 52 stickers and the link label.
#pragma once

#include "ControlHost.h"
#include "LinkLabel.h"
#include "PictureControl.h"
#include "WebSite.h"

#include <QWidget>

#include <functional>
#include <map>

class TForm2 : public QWidget
{
    Q_OBJECT

public:
    // Builds the whole stored layout; a picture that cannot be read throws PictureError and no scene exists.
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    pictavo::PictureControl *EcranTImage = nullptr;
    pictavo::LinkLabel *Label1 = nullptr;
    // The sticker ImageN (N = 1, 3 ... 53), or null for a number that names no sticker.
    pictavo::PictureControl *Image(int number) const;

    // Drag state: the grab point in the pressed sticker's coordinates, and whether a drag is running.
    int DragStartX = 0;
    int DragStartY = 0;
    bool Dragging = false;

    const pictavo::ControlHost &controls() const { return m_controls; }

    // What a click on the link does, for the scene's window; at first it opens the site. An empty action makes
    // the link inert: arrow cursor, the rest look whatever the pointer does, and clicks that do nothing.
    using LinkAction = std::function<void(QWidget *window)>;
    void setLinkAction(LinkAction action);

    void FormCreate();
    void ObiectMouseDown(pictavo::WindowlessControl &sender, Qt::MouseButton button, QPoint position);
    void ObiectMouseMove(pictavo::WindowlessControl &sender, QPoint position);
    void ObiectMouseUp(pictavo::WindowlessControl &sender, Qt::MouseButton button, QPoint position);
    void Label1Click(pictavo::WindowlessControl &sender);
    void Label1MouseEnter(pictavo::WindowlessControl &sender);
    void Label1MouseLeave(pictavo::WindowlessControl &sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void alignBackground();
    void updateCursor(QPoint position);

    pictavo::ControlHost m_controls;
    std::map<int, pictavo::PictureControl *> m_stickers;
    LinkAction m_linkAction = pictavo::openWebSite;
};

// The current scene; null while none exists.
extern TForm2 *Form2;
