/*
 * Builds a light and a dark palette from six values per scheme and puts style, palette and font on
 * the application. One set of mixing amounts serves both schemes, so a change in `paletteOf` shows
 * in light and dark alike. `applyTheme` sets the palette once from the watcher's present answer
 * and leaves later switches to its signal, both by way of `usePalette`.
 */
#include "kit/look/Theme.h"

#include "kit/look/ColorSchemeWatcher.h"
#include "kit/look/Colors.h"
#include "kit/look/Style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QToolTip>

namespace fenlock {
namespace {

struct Scheme {
    QColor window;
    QColor field;
    QColor button;
    QColor text;
    QColor accent;
    float selectionStrength;
};

// The greys are mixed from window towards text. In the dark scheme the text is the lighter of the
// two, so there even Mid and Dark come out lighter than the window.
QPalette paletteOf(const Scheme& scheme)
{
    const auto shade = [&](float amount) { return mix(scheme.window, scheme.text, amount); };

    // Roles that are not set below keep what Qt derives from these two colours.
    QPalette palette(scheme.button, scheme.window);
    palette.setColor(QPalette::Window, scheme.window);
    palette.setColor(QPalette::Base, scheme.field);
    palette.setColor(QPalette::AlternateBase, mix(scheme.field, mix(scheme.accent, scheme.text, 0.4f), 0.05f));
    palette.setColor(QPalette::Button, scheme.button);
    palette.setColor(QPalette::Light, scheme.button);
    palette.setColor(QPalette::Midlight, shade(0.11f));
    palette.setColor(QPalette::Mid, shade(0.21f));
    palette.setColor(QPalette::Dark, shade(0.4f));
    // HighlightedText stays the plain text colour, so a selection has to remain near the field's
    // colour for its text to be readable; `selectionStrength` sets how far it moves towards the
    // accent.
    palette.setColor(QPalette::Highlight, mix(scheme.field, scheme.accent, scheme.selectionStrength));
    palette.setColor(QPalette::Link, scheme.accent);
    palette.setColor(QPalette::LinkVisited, scheme.accent);
    palette.setColor(QPalette::PlaceholderText, shade(0.66f));
    palette.setColor(QPalette::ToolTipBase, scheme.button);
    palette.setColor(QPalette::ToolTipText, scheme.text);
    // `setColor` without a group writes to every group, so the Disabled colours have to follow the
    // general ones or they would be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(role, scheme.text);
        palette.setColor(QPalette::Disabled, role, shade(0.42f));
    }
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, shade(0.36f));
    palette.setColor(QPalette::Disabled, QPalette::Link, shade(0.36f));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, shade(0.1f));
    palette.setColor(QPalette::Disabled, QPalette::Button, mix(scheme.window, scheme.button, 0.35f));
    palette.setColor(QPalette::Disabled, QPalette::Base, mix(scheme.window, scheme.field, 0.35f));
    palette.setColor(QPalette::Disabled, QPalette::Mid, shade(0.12f));
    return palette;
}

// Tool tips keep a palette of their own, which has to be changed along with the application's.
void usePalette(bool dark)
{
    const QPalette palette = dark ? darkPalette() : lightPalette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}

// Judged by the family's name alone: "Helvetica" counts as a fallback, "Noto Sans" as the
// desktop's choice.
bool desktopNamesFont()
{
    const QStringList qtFallbacks{"Sans Serif", "Helvetica", ""};
    return !qtFallbacks.contains(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

} // namespace

QPalette lightPalette()
{
    // QColor ignores the alpha byte of such a number, so these colours are opaque.
    return paletteOf({.window = 0xf4f5f7,
                      .field = 0xffffff,
                      .button = 0xffffff,
                      .text = 0x1d232b,
                      .accent = 0x2b6be0,
                      .selectionStrength = 0.22f});
}

QPalette darkPalette()
{
    return paletteOf({.window = 0x202328,
                      .field = 0x191b1f,
                      .button = 0x353a42,
                      .text = 0xe7eaee,
                      .accent = 0x6aa5ff,
                      .selectionStrength = 0.32f});
}

void applyTheme(QApplication& application)
{
    // The watcher looks at the desktop's own palette, so it comes before ours.
    const auto* watcher = new ColorSchemeWatcher(&application);
    // The application takes ownership of the style.
    QApplication::setStyle(new Style);
    usePalette(watcher->prefersDark());
    QObject::connect(watcher, &ColorSchemeWatcher::changed, &application, usePalette);

    if (!desktopNamesFont() && QFontDatabase::hasFamily("Inter"))
        QApplication::setFont(QFont("Inter", 10));
}

} // namespace fenlock
