// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a desktop in each language it speaks: the window, the question for grown-ups (answered by
// reading its words in that language) and the settings window, each kept as a screenshot in the build tree for
// a person to look at. The grown-ups' window lays out from the right in Arabic and from the left elsewhere, while
// the toy's window keeps its picture as drawn.
#include "ToyProcess.h"
#include "grownups/GateQuestion.h"
#include "grownups/SettingsWindow.h"
#include "language/Languages.h"
#include "language/Translations.h"

#include <QDir>
#include <QTest>

#include <tuple>

using namespace pictavo;
using namespace realwindow;

namespace {

// The desktop's locale for each language, as a family's desktop sets it.
QString desktopLocale(const QString &code)
{
    if (code == QLatin1String("en"))
        return QStringLiteral("C");
    if (code == QLatin1String("ar"))
        return QStringLiteral("ar_EG.UTF-8");
    if (code.contains(QLatin1Char('_')))
        return code + QStringLiteral(".UTF-8");
    return code + QLatin1Char('_') + code.toUpper() + QStringLiteral(".UTF-8");
}

// The first visible window of the toy that is neither its main window nor `passed`, once one shows.
QString nextWindowOf(ToyProcess &toy, const QString &passed = {})
{
    QString found;
    std::ignore = QTest::qWaitFor([&] {
        const QByteArray windows = xdotool(
            {"search", "--onlyvisible", "--pid", QString::number(toy.process().processId()), "--name", "."});
        for (const QByteArray &window : windows.split('\n')) {
            if (!window.isEmpty() && window != toy.window() && window != passed) {
                found = QString::fromLatin1(window);
                return true;
            }
        }
        return false;
    }, 15000);
    return found;
}

// The multiplication the question asks, read off its title in the language loaded: 0 when it is none of them.
int answerTo(const QString &question)
{
    for (int left = 3; left <= 9; ++left) {
        for (int right = 3; right <= 9; ++right) {
            if (Multiplication{left, right}.question() == question)
                return left * right;
        }
    }
    return 0;
}

// Where the window's blue heading lies across its width, from 0 (the left edge) to 1 (the right edge).
std::pair<double, double> headingSpan(const QImage &shot)
{
    int left = shot.width();
    int right = -1;
    for (int y = 0; y < std::min(shot.height(), 70); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {double(left) / shot.width(), double(right) / shot.width()};
}

void keep(const QImage &shot, const QString &code, const QString &what)
{
    QVERIFY(QDir().mkpath(QStringLiteral(PICTAVO_SCREENSHOTS)));
    QVERIFY(shot.save(QStringLiteral(PICTAVO_SCREENSHOTS "/%1-%2.png").arg(code, what)));
}

} // namespace

class EveryLanguageOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void theWindowTheQuestionAndTheSettings_data()
    {
        QTest::addColumn<QString>("code");
        for (const Language &language : shippedLanguages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }
    void theWindowTheQuestionAndTheSettings()
    {
        QFETCH(QString, code);
        Translations translations(code);
        translations.install();
        ToyProcess toy;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("LANG"), desktopLocale(code));
        for (const char *overriding : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.insert(QString::fromLatin1(overriding), QString());
        QVERIFY(toy.start({}, environment));
        const QImage window = toy.screenshot();
        keep(window, code, QStringLiteral("window"));

        xdotool({"windowfocus", "--sync", toy.window()});
        xdotool({"key", "ctrl+comma"});
        const QString question = nextWindowOf(toy);
        QVERIFY(!question.isEmpty());
        const QString asked = QString::fromUtf8(xdotool({"getwindowname", question}));
        const int answer = answerTo(asked);
        QVERIFY2(answer > 0, qPrintable(asked));
        keep(screenshotOf(question), code, QStringLiteral("question"));
        xdotool({"type", QString::number(answer)});
        xdotool({"key", "Return"});

        const QString settings = nextWindowOf(toy, question);
        QVERIFY(!settings.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(xdotool({"getwindowname", settings})), SettingsWindow::title(),
                                  15000);
        QTest::qWait(500);
        const QImage settingsShot = screenshotOf(settings);
        keep(settingsShot, code, QStringLiteral("settings"));
        const auto [from, to] = headingSpan(settingsShot);
        if (code == QLatin1String("ar"))
            QVERIFY2(from > 0.4 && to > 0.8, qPrintable(QStringLiteral("%1 to %2").arg(from).arg(to)));
        else
            QVERIFY2(from < 0.2 && to < 0.8, qPrintable(QStringLiteral("%1 to %2").arg(from).arg(to)));
        // The toy's own window is a picture, the same in every language but for the captions: as drawn, also
        // where the language reads from the right.
        if (code == sourceLanguage()) {
            m_english = window;
        } else if (!m_english.isNull()) {
            for (const QRect &uncaptioned : {QRect(271, 0, 558, 578), QRect(0, 85, 829, 493)})
                QCOMPARE(window.copy(uncaptioned), m_english.copy(uncaptioned));
        }
    }

private:
    QImage m_english;
};

QTEST_GUILESS_MAIN(EveryLanguageOnScreenTest)
#include "tst_every_language_on_screen.moc"
