#include "ui/windowing.h"

#include "platform/languages.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace Windowing {

namespace {

// The property of a button that holds the font fitCaption was given.
constexpr char CaptionFont[] = "captionFont";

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
    button->setProperty(CaptionFont, font);
    QFont fitted = font;
    button->setFont(fitted);
    while (!captionFits(button) && fitted.pointSizeF() - 0.5 >= smallest) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        button->setFont(fitted);
    }
}

namespace {

// The widths a control's text needs, in its font and style, for each text it shows.
int neededWidth(const QWidget* control, const QString& text) {
    const QFontMetrics metrics = control->fontMetrics();
    const int advance = metrics.size(Qt::TextShowMnemonic, text).width();
    const QStyle* style = control->style();
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect inside = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return advance + (button->width() - inside.width());
    }
    if (qobject_cast<const QRadioButton*>(control))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control) + advance +
               1;
    if (qobject_cast<const QCheckBox*>(control))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control) + advance + 1;
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        // The title stands indented within the frame's edge, with room on either side.
        return QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 16;
    if (auto* label = qobject_cast<const QLabel*>(control))
        return advance + 2 * label->margin() + 2 * label->frameWidth();
    return 0;
}

QStringList textsOf(const QWidget* control) {
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    else if (auto* frame = qobject_cast<const QGroupBox*>(control))
        text = frame->title();
    else if (auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    QStringList texts{text};
    texts << control->property(OtherTexts).toStringList();
    texts.removeAll(QString());
    return texts;
}

int givenWidth(const QWidget* control) {
    const QVariant given = control->property(GivenWidth);
    return given.isValid() ? given.toInt() : control->width();
}

// The controls the window places itself, outside any layout.
QList<QWidget*> placedControls(QWidget* window) {
    QList<QWidget*> placed;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QWidget* parent = child->parentWidget();
        if (child->isWindow() || !parent || parent->layout())
            continue;
        placed << child;
    }
    return placed;
}

} // namespace

qreal widthFactor(const QWidget* control) {
    const int given = givenWidth(control);
    if (given <= 0)
        return 1;
    qreal factor = 1;
    const auto* label = qobject_cast<const QLabel*>(control);
    for (const QString& text : textsOf(control)) {
        if (label && label->wordWrap()) {
            // A wrapped text grows in width until its lines fit the label's height.
            const QFontMetrics metrics = label->fontMetrics();
            const auto linesHeight = [&](int width) {
                return metrics
                    .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft,
                                  text)
                    .height();
            };
            qreal f = 1;
            while (linesHeight(int(given * f)) > label->height() && f < 4)
                f += 0.02;
            factor = std::max(factor, f);
            continue;
        }
        factor = std::max(factor, qreal(neededWidth(control, text)) / given);
    }
    return factor;
}

qreal fitTexts(QWidget* window) {
    constexpr char Fitted[] = "textsFitted";
    if (window->property(Fitted).toBool() || Languages::current().isEmpty())
        return 1;
    window->setProperty(Fitted, true);
    const QList<QWidget*> controls = placedControls(window);
    // A caption made smaller to fit its button is measured in the font it was given: the window
    // grows instead, and the caption is fitted again below.
    QList<QPushButton*> fittedCaptions;
    for (QWidget* control : controls)
        if (auto* button = qobject_cast<QPushButton*>(control);
            button && button->property(CaptionFont).isValid()) {
            fittedCaptions << button;
            button->setFont(button->property(CaptionFont).value<QFont>());
        }
    qreal factor = 1;
    for (const QWidget* control : controls)
        factor = std::max(factor, widthFactor(control));
    if (factor > 1) {
        for (QWidget* control : controls) {
            const int width =
                std::max(int(std::ceil(givenWidth(control) * factor)), control->width());
            control->setGeometry(int(std::round(control->x() * factor)), control->y(), width,
                                 control->height());
            if (control->property(GivenWidth).isValid())
                control->setProperty(GivenWidth, width);
        }
        const int width = int(std::ceil(window->width() * factor));
        if (window->minimumWidth() == window->maximumWidth())
            window->setFixedWidth(width);
        else
            window->resize(width, window->height());
    }
    for (QPushButton* button : std::as_const(fittedCaptions))
        fitCaption(button, button->property(CaptionFont).value<QFont>());
    if (window->layoutDirection() == Qt::RightToLeft)
        for (QWidget* control : controls)
            control->move(control->parentWidget()->width() - control->x() - control->width(),
                          control->y());
    return factor;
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
