/*
 * Turns SVG resources into icons and direct drawings whose placeholder colours are replaced by
 * inks taken from a palette or from one colour. picture() loads a name on first use and keeps the
 * icon in a table shared by the whole process. Icon painting and the public draw functions meet in
 * draw(), which renders vectors on a scaled painter and otherwise goes through pixmaps kept in
 * QPixmapCache. Inks are worked out afresh for each request, so a stored icon follows a change of
 * the application's palette.
 */
#include "kit/look/Pictures.h"

#include "kit/look/Colors.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <array>

namespace fenlock {
namespace {

// The order is shared with Inks: inksOf() lists its colours in the same order, rendered() reads
// entries 0 and 3, and the paper must stay last for singleInk(). The letters are lower case
// because recolored() lowers what it compares.
constexpr std::array placeholders{"#222222", "#888888", "#cccccc", "#2b6be0",
                                  "#1f9254", "#d18400", "#d63c35", "#ffffff"};
constexpr qsizetype placeholderLength = 7;

/// What each placeholder stands for.
using Inks = std::array<QColor, placeholders.size()>;

// Gives every placeholder the same ink except the last, which becomes the paper.
Inks singleInk(const QColor& ink, const QColor& paper)
{
    Inks inks;
    inks.fill(ink);
    inks.back() = paper;
    return inks;
}

Inks inksOf(const QPalette& palette, QIcon::Mode mode)
{
    const Colors colors(palette);
    if (mode == QIcon::Disabled)
        return singleInk(colors.disabledText, colors.window);
    const QColor text = mode == QIcon::Selected ? palette.color(QPalette::HighlightedText) : colors.text;
    return {text,        colors.secondaryText, colors.border, colors.accent,
            colors.good, colors.warning,       colors.bad,    colors.field};
}

// A file that can't be opened yields an empty array, which load() takes as a missing picture.
QByteArray sourceOf(const QString& name)
{
    QFile file(":/pictures/" + name + ".svg");
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// One pass, since an ink may equal another placeholder.
QByteArray recolored(QByteArray svg, const Inks& inks)
{
    // The search resumes just after the '#' it handled, so an ink that was put in is not matched
    // again. If text is #ffffff, a replaced #222222 stays text and does not turn into paper.
    for (qsizetype at = svg.indexOf('#'); at >= 0; at = svg.indexOf('#', at + 1)) {
        const auto found =
            std::find(placeholders.begin(), placeholders.end(), svg.mid(at, placeholderLength).toLower());
        if (found == placeholders.end())
            continue;
        const QColor& ink = inks[found - placeholders.begin()];
        // QColor::name() leaves out alpha, so a transparent ink would come out as solid black;
        // "none" leaves the shape unpainted instead.
        svg.replace(at, placeholderLength, ink.alpha() ? ink.name().toLatin1() : "none");
    }
    return svg;
}

void render(QPainter& painter, const QString& name, const QRectF& rect, const Inks& inks)
{
    QSvgRenderer renderer(recolored(sourceOf(name), inks));
    // Fits the view box into the rectangle: a 32 by 16 picture in a 24 by 24 square becomes 24 by
    // 12, with 6 free above and below.
    QRectF fitted({}, renderer.viewBoxF().size().scaled(rect.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(rect.center());
    renderer.render(&painter, fitted);
}

QPixmap rendered(const QString& name, const QSize& pixels, const Inks& inks)
{
    // The name is joined on after the arg() calls, so a percent sign in it can't be taken for a
    // place marker.
    const QString key = QString("picture %1 %2 %3 ")
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(qHashMulti(0, inks[0].rgba(), inks[3].rgba(), inks.back().rgba())) +
                        name;
    QPixmap pixmap;
    if (pixels.isEmpty() || QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    render(painter, name, pixmap.rect(), inks);
    // Painting must end before the pixmap goes into the cache, since copying one that is still
    // being painted on makes a deep copy.
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void draw(QPainter& painter, const QString& name, const QRectF& rect, const Inks& inks)
{
    if (picture(name).isNull())
        return;
    // A pixmap would be stretched by the painter's transform, so the vectors are drawn directly.
    if (painter.transform().isScaling())
        return render(painter, name, rect, inks);

    // Renders in device pixels and draws at that size divided by the ratio, so that pixels map one
    // to one even after rounding. A width of 15 at ratio 1.5 gives 23 pixels, drawn about 15.33
    // wide.
    const qreal ratio = painter.device()->devicePixelRatio();
    QPixmap pixmap = rendered(name, (rect.size() * ratio).toSize(), inks);
    painter.drawPixmap(QRectF(rect.topLeft(), pixmap.size().toSizeF() / ratio), pixmap, pixmap.rect());
}

class PictureEngine : public QIconEngine {
public:
    PictureEngine(QString name, QSize size) : name_(std::move(name)), size_(size) {}

    QIconEngine* clone() const override { return new PictureEngine(name_, size_); }
    QString iconName() override { return name_; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return size_.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return rendered(name_, actualSize(size, mode, state), inksOf(QGuiApplication::palette(), mode));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        drawPicture(*painter, name_, rect, mode);
    }

private:
    QString name_;
    QSize size_;
};

QIcon load(const QString& name)
{
    const QByteArray source = sourceOf(name);
    // The icon takes ownership of the engine.
    return source.isEmpty() ? QIcon() : QIcon(new PictureEngine(name, QSvgRenderer(source).defaultSize()));
}

} // namespace

QIcon picture(const QString& name)
{
    static QHash<QString, QIcon> loaded;
    static QMutex mutex; // A file chooser asks for its icons from a thread of its own.
    const QMutexLocker lock(&mutex);
    const auto found = loaded.constFind(name);
    // A missing name is stored too, as a null icon, so its file is looked for only once. load()
    // runs with the lock held and must not call picture(), because the mutex is not recursive.
    return found != loaded.cend() ? *found : *loaded.insert(name, load(name));
}

QSize pictureSize(const QString& name)
{
    return picture(name).availableSizes().value(0, QSize(0, 0));
}

void drawPicture(QPainter& painter, const QString& name, const QRectF& rect, QIcon::Mode mode)
{
    draw(painter, name, rect, inksOf(QGuiApplication::palette(), mode));
}

void drawPicture(QPainter& painter, const QString& name, const QRectF& rect, const QPalette& palette)
{
    draw(painter, name, rect, inksOf(palette, QIcon::Normal));
}

void drawTintedPicture(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color)
{
    draw(painter, name, rect, singleInk(color, Qt::transparent));
}

} // namespace fenlock
