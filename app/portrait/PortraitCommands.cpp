// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands ask the child nothing: saving picks its own name and folder, copying has nothing to choose, and only
// printing shows a dialog, because paper and printers are a grown-up's affair.
#include "portrait/PortraitCommands.h"

#include "ErrorReporter.h"
#include "grownups/AsAllowed.h"
#include "grownups/GrownUpsGate.h"
#include "platform/OneWindow.h"
#include "portrait/PicturesFolder.h"
#include "portrait/PortraitFlash.h"
#include "portrait/PortraitPrinting.h"
#include "state/Portrait.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>

namespace pictavo {

// Until applySettings() runs, pictures go to the default folder and the print access keeps its
// initial value from the header. The flash is a child of the window, which owns it, so the raw
// pointer needs no delete here.
PortraitCommands::PortraitCommands(QWidget &window, StateSource state, GrownUpsGate &gate,
                                   std::unique_ptr<Clock> clock)
    : QObject(&window), m_window(window), m_state(std::move(state)), m_gate(gate), m_saver(std::move(clock)),
      m_flash(new PortraitFlash(&window)), m_folder(defaultPicturesFolder())
{
    // The window owns each shortcut, while `this` is the connection's context: once this object is
    // destroyed, a key can no longer call into it.
    const auto command = [this](QKeySequence::StandardKey key, void (PortraitCommands::*run)()) {
        new QShortcut(key, &m_window, this, [this, run] { reportingErrors([this, run] { (this->*run)(); }); });
    };
    command(QKeySequence::Save, &PortraitCommands::save);
    command(QKeySequence::Copy, &PortraitCommands::copy);
    command(QKeySequence::Print, &PortraitCommands::print);
}

// Defined here because the header only forward-declares Portrait and QPrinter, and the unique_ptr
// members need the complete types to delete them.
PortraitCommands::~PortraitCommands() = default;

void PortraitCommands::applySettings(const Settings &settings)
{
    m_folder = picturesFolder(settings);
    m_printAccess = settings.print;
}

const Portrait &PortraitCommands::portrait()
{
    // Saving, copying and printing all share this one instance; the scene's state is passed in on
    // each call, so nothing of it is kept here.
    if (!m_portrait)
        m_portrait = std::make_unique<Portrait>();
    return *m_portrait;
}

void PortraitCommands::save()
{
    // Unchanged flashes just as Saved does, so a second Ctrl+S still gets an answer; only for
    // Failed is the text a reason.
    const SaveResult result = m_saver.save(m_folder, m_state(), portrait());
    if (result.outcome == SaveResult::Outcome::Failed)
        reportError(tr("The picture could not be saved: %1.").arg(result.text));
    else
        m_flash->flash();
}

void PortraitCommands::copy()
{
    QGuiApplication::clipboard()->setImage(portrait().image(m_state(), PortraitSaver::Scale));
}

void PortraitCommands::print()
{
    const auto open = [this] { openPrintDialog(); };
    actAsAllowed(allowed(m_printAccess), m_gate, open, open);
}

QPrinter &PortraitCommands::printer()
{
    // Kept as long as this object, because each new print dialog works on this same printer.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

const QWidget &PortraitCommands::flash() const
{
    return *m_flash;
}

void PortraitCommands::openPrintDialog()
{
    // The dialog deletes itself on closing, which sets this QPointer to null; non-null therefore
    // means one still exists, and a second is not made.
    if (m_printDialog) {
        bringForward(*m_printDialog);
        return;
    }
    m_printDialog = new QPrintDialog(&printer(), &m_window);
    m_printDialog->setAttribute(Qt::WA_DeleteOnClose);
    // One picture on one page: there is no range or selection to choose.
    m_printDialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                              | QAbstractPrintDialog::PrintCollateCopies);
    connect(m_printDialog, &QDialog::accepted, this, [this] { reportingErrors([this] { printAccepted(); }); });
    // Returns at once without waiting for an answer, so the printing hangs on the accepted signal.
    m_printDialog->open();
}

void PortraitCommands::printAccepted()
{
    // The state is asked for now, on acceptance, not when the dialog opened.
    if (const std::optional<QString> problem = printPortrait(printer(), portrait(), m_state()))
        reportError(tr("The picture could not be printed: %1.").arg(*problem));
}

} // namespace pictavo
