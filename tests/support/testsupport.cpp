#include "support/testsupport.h"

#include "platform/platform.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QTest>

TempProgramDir::TempProgramDir() {
    Platform::SetAppPathForTesting(dir.path());
}
TempProgramDir::~TempProgramDir() {
    Platform::SetAppPathForTesting(QString());
}

void TempProgramDir::write(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(file(name)));
    f.write(bytes);
}

QByteArray TempProgramDir::read(const QString& name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

bool TempProgramDir::exists(const QString& name) const {
    return QFile::exists(file(name));
}

void TempProgramDir::writeDefaultSettings() const {
    QFile source(SourceDir() + QStringLiteral("/share/Tolvaro.ini"));
    if (!source.open(QIODevice::ReadOnly))
        qFatal("cannot read share/Tolvaro.ini");
    write(QStringLiteral("Tolvaro.ini"), source.readAll());
}

void TempProgramDir::writeMeterFiles(const QByteArray& total, const QByteArray& crash,
                                     const QByteArray& log) const {
    write(QStringLiteral("Total.txt"), total);
    write(QStringLiteral("Crash.qvx"), crash);
    write(QStringLiteral("Log.txt"), log);
}

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    Platform::SetMessageBoxHook([this](const QString& text, const QString& title, int style) {
        shown << Shown{text, title, style};
        if (!answers.isEmpty())
            return answers.takeFirst();
        return (style & 0x0F) == Platform::YesNo ? Platform::IdNo : Platform::IdOk;
    });
}
ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    Platform::SetMessageBoxHook({});
}

QStringList ScriptedMessageBoxes::titles() const {
    QStringList out;
    for (const Shown& s : shown)
        out << s.title;
    return out;
}

CatchProgramEnd::CatchProgramEnd() {
    Platform::SetEndHook([](int code) { throw Platform::ProgramEnded{code}; });
}
CatchProgramEnd::~CatchProgramEnd() {
    Platform::SetEndHook({});
}

QString SourceDir() {
    const QByteArray dir = qgetenv("TOLVARO_SOURCE_DIR");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(36, 36, 36);
    const QColor text(238, 238, 236);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::ToolTipBase, base);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    dark.setColor(QPalette::Disabled, QPalette::Window, window);
    dark.setColor(QPalette::Disabled, QPalette::Base, base);
    dark.setColor(QPalette::Disabled, QPalette::Button, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(145, 145, 145));
    return dark;
}

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}
