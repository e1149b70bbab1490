/*
 * Checks that pictures take their colours from the application's palette, that the listed firewall
 * icons exist, that widgets showing data draw it without the font's contextual shapes, and that
 * rectangles can be written as text and read back. The font test compares glyph indexes from
 * middleGlyph() rather than pixels. The palette belongs to the whole application, so the picture
 * test puts the light one back.
 */
#include "kit/look/Colors.h"
#include "kit/look/Fonts.h"
#include "kit/look/Geometry.h"
#include "kit/look/Pictures.h"
#include "kit/look/Theme.h"
#include "platform/PropertyList.h"
#include "support/Testing.h"

#include <QApplication>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTreeView>
#include <QVBoxLayout>

namespace fenlock::test {

TEST(Pictures, FollowThePaletteAndTheMode)
{
    const QIcon icon = picture("Alert Informational");
    const auto dot = [&](QIcon::Mode mode) { return icon.pixmap(80, mode).toImage().pixelColor(40, 25).name(); };

    EXPECT_EQ(dot(QIcon::Normal), Colors(lightPalette()).accent.name());
    EXPECT_EQ(dot(QIcon::Disabled), Colors(lightPalette()).disabledText.name());
    // The same icon object is asked again after the change, so it must not hold on to the colour
    // it was first drawn with.
    QApplication::setPalette(darkPalette());
    EXPECT_EQ(dot(QIcon::Normal), Colors(darkPalette()).accent.name());
    QApplication::setPalette(lightPalette());

    EXPECT_EQ(icon.pixmap({40, 40}, 2.0).size(), QSize(80, 80));
    EXPECT_TRUE(picture("No such picture").isNull());
}

TEST(Pictures, EveryFirewallIconExists)
{
    const QStringList names = resourceList("Firewall Icons").toStringList();
    // Without this, an empty list would let the loop below pass with nothing checked.
    EXPECT_GE(names.size(), 10);
    for (const QString& name : names)
        EXPECT_FALSE(picture(name).isNull()) << name.toStdString();
}

/// The glyph that `text` shows its middle character with, in the font of `widget`.
quint32 middleGlyph(const QWidget& widget, const QString& text)
{
    QTextLayout layout(text, widget.font());
    layout.beginLayout();
    // A layout has no glyph runs until it has a line.
    layout.createLine();
    layout.endLayout();
    const QList<quint32> glyphs = layout.glyphRuns().value(0).glyphIndexes();
    // Three glyphs give index 1, the "x" between the zeros; a single "x" gives index 0.
    return glyphs.value(glyphs.size() / 2);
}

TEST(Fonts, FieldsListsAndTextViewsShowDataAsItIsStored)
{
    QWidget window;
    window.setFont(QFont("Inter", 10)); // whose contextual alternates make "0x0" read "0×0"
    auto* field = new QLineEdit;
    auto* list = new QTreeView;
    auto* textView = new QPlainTextEdit;
    auto* label = new QLabel;
    auto* box = new QVBoxLayout(&window);
    for (QWidget* widget : QWidgetList{field, list, textView, label})
        box->addWidget(widget);
    // The window is never shown, so the polishing that showing would bring is asked for here.
    window.ensurePolished();
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->ensurePolished();

    for (const QWidget* data : QWidgetList{field, list, list->viewport(), textView}) {
        EXPECT_EQ(middleGlyph(*data, "0x0"), middleGlyph(*data, "x")) << data->metaObject()->className();
        EXPECT_EQ(data->font().family(), "Inter");
    }
    // Our own words keep every feature of the font, the titles of a list's columns among them.
    for (const QWidget* words : QWidgetList{label, list->header()})
        EXPECT_NE(middleGlyph(*words, "0x0"), middleGlyph(*words, "x")) << words->metaObject()->className();
    EXPECT_TRUE(dataFont(window.font()).styleStrategy() & QFont::PreferNoShaping);
}

TEST(Geometry, FramesAreSavedAsText)
{
    EXPECT_EQ(stringFromRect({-5, 20, 300, 200}), "{{-5, 20}, {300, 200}}");
    EXPECT_EQ(rectFromString("{{-5, 20.4}, {300,200}}"), QRect(-5, 20, 300, 200));
    // Refused are an empty text, a size with one number, a width of 0 and a number too large for
    // an int.
    for (const char* bad : {"", "{{1, 2}, {3}}", "{{1, 2}, {0, 4}}", "{{1, 2}, {99999999999, 4}}"})
        EXPECT_FALSE(rectFromString(bad)) << bad;
    // The new top is 100 - 10 - 20 = 70: the height of the whole, less the old y and the
    // rectangle's own height.
    EXPECT_EQ(fromBottomUp(QRect(1, 10, 5, 20), 100), QRect(1, 70, 5, 20));
}

} // namespace fenlock::test
