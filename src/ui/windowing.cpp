#include "ui/windowing.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Windowing {

namespace {

bool proportional(const QString& family) {
    return QFontDatabase::hasFamily(family) && !QFontDatabase::isFixedPitch(family);
}

// The installed faces that stand in for the fonts the windows name: Liberation Sans has the
// metrics of Arial; for the others it and Liberation Serif are the nearest installed shapes.
QString twinOf(const QString& family) {
    if (family == u"Arial" || family == u"Arial Black" || family == u"MS Sans Serif")
        return QStringLiteral("Liberation Sans");
    if (family == u"MS Serif" || family == u"Times New Roman")
        return QStringLiteral("Liberation Serif");
    return {};
}

// Two texts of the windows' letters and figures, and their advances at 100 px in the metric
// twins, which have the named faces' widths (italic sets them within 1 % of upright).
struct WidthSample {
    QString text;
    qreal sans, sansBold, serif, serifBold;
};
const WidthSample WidthSamples[] = {
    {QStringLiteral("Show when online, hide when offline currency units, minutes seconds"), 3071.8,
     3333.5, 2800.2, 2939.8},
    {QStringLiteral("0123456789.,"), 611.7, 611.7, 550.0, 550.0}};
qreal twinAdvance(const WidthSample& sample, const QString& twin, bool bold) {
    if (twin == u"Liberation Sans")
        return bold ? sample.sansBold : sample.sans;
    if (twin == u"Liberation Serif")
        return bold ? sample.serifBold : sample.serif;
    return 0;
}

// The client rectangle moved, frame included, just enough to lie wholly on the available area
// of its screen; a window that can be resized is first made no larger than that area.
QRect onAvailableArea(QRect client, const QMargins& frame, const QWidget* window) {
    QScreen* screen = QGuiApplication::screenAt(client.center());
    if (!screen)
        screen = window->screen();
    const QRect area = screen->availableGeometry();
    if (window->minimumSize() != window->maximumSize()) {
        const QSize room(area.width() - frame.left() - frame.right(),
                         area.height() - frame.top() - frame.bottom());
        client.setSize(client.size().boundedTo(room).expandedTo(window->minimumSize()));
    }
    const QRect outer = client.marginsAdded(frame);
    int dx = 0;
    int dy = 0;
    if (outer.right() > area.right())
        dx = area.right() - outer.right();
    if (outer.left() + dx < area.left())
        dx = area.left() - outer.left();
    if (outer.bottom() > area.bottom())
        dy = area.bottom() - outer.bottom();
    if (outer.top() + dy < area.top())
        dy = area.top() - outer.top();
    return client.translated(dx, dy);
}

// As the window's native window knows it: that follows the window manager's word at once,
// where the widget's frame geometry is brought up to date only when the window next moves.
QMargins frameOf(const QWidget* window) {
    const QWindow* native = window->windowHandle();
    return native ? native->frameMargins() : QMargins();
}

// Before the window manager has framed a window its frame is not known: the frame of another
// window it has framed stands in for it.
QMargins likelyFrame(const QWidget* window) {
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible())
            continue;
        const QMargins frame = frameOf(other);
        if (!frame.isNull())
            return frame;
    }
    return {};
}

// Puts a window on its screen when it is shown, and once more when the window manager has
// framed it: the frame's size is known only then, and no event tells when that is, so it is
// looked for a few times a second for a short while.
class OnScreen : public QObject {
public:
    explicit OnScreen(QWidget* placed) : QObject(placed), window(placed) {
        framing.setInterval(50);
        connect(&framing, &QTimer::timeout, this, &OnScreen::fitFramed);
        placed->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shownAt = onAvailableArea(window->geometry(), likelyFrame(window), window);
            if (shownAt != window->geometry())
                window->setGeometry(shownAt);
            tries = 40;
            framing.start();
        } else if (event->type() == QEvent::Hide) {
            framing.stop();
        }
        return false;
    }

private:
    void fitFramed() {
        const QMargins frame = frameOf(window);
        // Until the window manager has told the frame's extents, Qt may know the frame's size
        // but not where the client stands in it (no edge above the client): that is no frame
        // to fit by yet.
        if (frame.isNull() || (frame.top() == 0 && frame.left() == 0)) {
            if (--tries <= 0)
                framing.stop(); // no frame, or none that the window manager tells of
            return;
        }
        framing.stop();
        if (window->geometry() != shownAt)
            return; // moved since it was shown, by the user or the window manager
        const QRect fitted = onAvailableArea(shownAt, frame, window);
        if (fitted != shownAt)
            window->setGeometry(fitted);
    }

    QWidget* window;
    QTimer framing;
    int tries = 0;
    QRect shownAt;
};

} // namespace

QString desktopSansFamily() {
    const QString desktop =
        QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    if (proportional(desktop))
        return desktop;
    for (const char* known : {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"})
        if (proportional(QLatin1String(known)))
            return QLatin1String(known);
    for (const QString& family : QFontDatabase::families())
        if (proportional(family) && !QFontDatabase::isPrivateFamily(family))
            return family;
    return desktop;
}

QFont namedFont(const QString& family, qreal points, bool bold, bool italic) {
    QStringList families{family};
    const QString twin = twinOf(family);
    if (proportional(twin))
        families << twin;
    families << desktopSansFamily();
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setItalic(italic);
    font.setPointSizeF(points);
    const QString shown = QFontInfo(font).family();
    if (shown == family || shown == twin || twin.isEmpty())
        return font;
    QFont probe = font;
    probe.setPixelSize(100);
    const QFontMetricsF metrics(probe);
    qreal scale = 1;
    for (const WidthSample& sample : WidthSamples)
        scale = std::min(scale,
                         twinAdvance(sample, twin, bold) / metrics.horizontalAdvance(sample.text));
    // 2 % less again: at the windows' small sizes the face's advances round to whole pixels
    // where the twin's fall just below them.
    if (scale < 1)
        font.setPointSizeF(points * scale * 0.98);
    return font;
}

QFont desktopFont() {
    QFont font = QApplication::font();
    if (QFontInfo(font).fixedPitch())
        font.setFamilies({desktopSansFamily()});
    return font;
}

bool captionFits(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault() || button->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect inside =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return caption.width() <= inside.width() && caption.height() <= inside.height();
}

void fitCaption(QPushButton* button, const QFont& font) {
    constexpr qreal smallest = 5;
    QFont fitted = font;
    button->setFont(fitted);
    while (!captionFits(button) && fitted.pointSizeF() - 0.5 >= smallest) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        button->setFont(fitted);
    }
}

namespace {

// Hands a wheel event over its field, while the field has no focus, to the page the field is
// on: the viewport of the nearest scroll area around it, which scrolls. Without one the wheel
// does nothing.
class WheelWithFocusOnly : public QObject {
public:
    explicit WheelWithFocusOnly(QWidget* field) : QObject(field) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* field = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Wheel || field->hasFocus())
            return false;
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        QWidget* page = field->parentWidget();
        while (page && !qobject_cast<QAbstractScrollArea*>(page))
            page = page->parentWidget();
        if (page) {
            QWidget* viewport = static_cast<QAbstractScrollArea*>(page)->viewport();
            QWheelEvent passed(viewport->mapFromGlobal(wheel->globalPosition()),
                               wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                               wheel->buttons(), wheel->modifiers(), wheel->phase(),
                               wheel->inverted(), wheel->source(), wheel->pointingDevice());
            QCoreApplication::sendEvent(viewport, &passed);
        }
        return true;
    }
};

} // namespace

void wheelOnlyWithFocus(QWidget* field) {
    field->setFocusPolicy(Qt::StrongFocus);
    new WheelWithFocusOnly(field);
}

void placeOnScreen(QWidget* window, const QRect& client) {
    window->setGeometry(client);
    new OnScreen(window);
}

} // namespace Windowing
