// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's captions in every language the toy speaks: inside their buttons, never cut off, in the captions'
// face with every letter it needs. The same test runs again at twice the pixels, as on a high-density screen.
#include "PictavoTestMain.h"
#include "Unit1.h"
#include "WindowWithScene.h"
#include "language/Languages.h"
#include "language/Translations.h"
#include "look/ButtonCaption.h"
#include "look/ToyLook.h"
#include "scanning/WindowScanning.h"

#include <QFontInfo>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>

using namespace pictavo;

namespace {

// Where the style draws the button's caption.
QRect captionArea(const QPushButton &button)
{
    // initFrom() copies the state any widget has, such as its rectangle, font metrics and palette,
    // but not the caption, which is therefore set by hand.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// The letters of `text` the font's own face has no glyph for; another face would stand in for them.
QString lettersMissingFrom(const QFont &font, const QString &text)
{
    // A QRawFont is one physical face without Qt's fallback to other fonts. Asking QFontMetrics
    // instead would count a letter as present when another face supplies it.
    const QRawFont face = QRawFont::fromFont(font);
    QString missing;
    for (const QChar letter : text) {
        if (!letter.isSpace() && !face.supportsCharacter(letter))
            missing += letter;
    }
    return missing;
}

} // namespace

// Tries fitCaption() on its own first, with chosen captions and boxes, and then on the toolbar of
// a real window in each shipped language, where the style decides how much room a caption has.
class CaptionsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void aCaptionIsWrappedThenMadeSmaller_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("lines");   // at the button's own size; -1 when a smaller size is needed

        QTest::newRow("short: one line at its size") << "Ranger" << QSize(77, 53) << 1;
        // Two lines mean one line break in the fitted text; the size stays that of the font passed
        // in.
        QTest::newRow("two words too wide together: two lines at its size") << "Mai multe jocuri" << QSize(77, 53) << 2;
        QTest::newRow("one word wider than the button") << "Zusammenräumen" << QSize(77, 53) << -1;
        QTest::newRow("too many lines for the height") << "one two three four five six seven" << QSize(77, 30) << -1;
    }
    void aCaptionIsWrappedThenMadeSmaller()
    {
        QFETCH(QString, caption);
        QFETCH(QSize, box);
        QFETCH(int, lines);
        const QFont font = tahoma(11, true);

        const FittedCaption fitted = fitCaption(caption, font, box);
        QCOMPARE(fitted.font.family(), font.family());
        QCOMPARE(fitted.font.bold(), font.bold());
        // Turning the breaks back into spaces must give the caption again, so a break may only
        // take the place of a space, and no word is split, hyphenated or dropped.
        QCOMPARE(QString(fitted.text).replace(QLatin1Char('\n'), QLatin1Char(' ')), caption);
        if (lines > 0) {
            QCOMPARE(fitted.font.pixelSize(), font.pixelSize());
            QCOMPARE(fitted.text.count(QLatin1Char('\n')) + 1, lines);
        } else {
            QVERIFY(fitted.font.pixelSize() < font.pixelSize());
            // The largest size that fits: one pixel more would not.
            QFont larger = fitted.font;
            // Starting one pixel larger must lead back to the same size. Had the larger size
            // fitted, fitCaption() would have kept it, and the first answer would not have been
            // the largest.
            larger.setPixelSize(fitted.font.pixelSize() + 1);
            QCOMPARE(fitCaption(caption, larger, box).font.pixelSize(), fitted.font.pixelSize());
        }
        const QFontMetrics metrics(fitted.font);
        for (const QString &line : fitted.text.split(QLatin1Char('\n')))
            QVERIFY2(metrics.horizontalAdvance(line) <= box.width(), qPrintable(line));
        // Each break adds one line spacing and the last line only its own height, so two lines
        // need one spacing plus one height.
        QVERIFY(fitted.text.count(QLatin1Char('\n')) * metrics.lineSpacing() + metrics.height() <= box.height());
    }

    void aCaptionTooLongForAnySizeStopsAtTheSmallest()
    {
        const FittedCaption fitted = fitCaption(QStringLiteral("Donaudampfschifffahrtsgesellschaft"),
                                                tahoma(11, true), QSize(77, 53));
        // With no space to wrap at, only the size can give way, and it stops at 8 pixels. The word
        // comes back whole, neither cut nor broken.
        QCOMPARE(fitted.font.pixelSize(), 8);
        QCOMPARE(fitted.text, QStringLiteral("Donaudampfschifffahrtsgesellschaft"));
    }

    // Also with switches, when the gallery's button shares the toolbar with the three.
    void everyCaptionFitsItsButton_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("switches");
        // Two rows for each language, named by its code, such as "de" and "de, with switches" for
        // a language with the code "de".
        for (const Language &language : shippedLanguages()) {
            QTest::newRow(qPrintable(language.code)) << language.code << false;
            QTest::addRow("%s, with switches", qPrintable(language.code)) << language.code << true;
        }
    }
    void everyCaptionFitsItsButton()
    {
        QFETCH(QString, code);
        QFETCH(bool, switches);
        Translations translations(code);
        // Installed before the window is built, so that the captions are made in this language.
        // Being declared first, the translations also outlive the window.
        translations.install();
        WindowWithScene window = newWindowWithScene();
        QList<const QPushButton *> buttons{window.form->Button1, window.form->Button2, window.form->Button3};
        if (switches) {
            Settings settings;
            settings.scan = ScanMode::TwoSwitch;
            // Applied before the window is shown, so the toolbar is measured with all four buttons
            // sharing its width.
            window.form->Scanning->applySettings(settings);
            buttons << window.form->Scanning->picturesButton();
        }
        window.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));

        for (const QPushButton *button : buttons) {
            const QString caption = button->accessibleName();
            // QFontInfo names the family really in use after font matching, while QFont::family()
            // only repeats the one asked for.
            QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("Tahoma"));
            QVERIFY2(lettersMissingFrom(button->font(), caption).isEmpty(),
                     qPrintable(caption + ": " + lettersMissingFrom(button->font(), caption)));
            const QRect area = captionArea(*button);
            // The text is centred in the area, so one too wide or too high sticks out and fails
            // contains(). The mnemonic flag keeps an ampersand that marks a shortcut letter from
            // being measured as a character.
            const QRect text = QFontMetrics(button->font(), button)
                                   .boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
            QVERIFY2(area.contains(text), qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5 at %6x")
                                                         .arg(caption)
                                                         .arg(text.width())
                                                         .arg(text.height())
                                                         .arg(area.width())
                                                         .arg(area.height())
                                                         .arg(button->devicePixelRatioF())));
        }
    }
};

int main(int argc, char *argv[])
{
    // Tahoma is installed before the test starts, so the family check does not depend on the fonts
    // of the machine.
    return runTestInPictavoApplication<CaptionsFitTest>(argc, argv, TestFonts::Tahoma);
}

#include "tst_captions_fit.moc"
