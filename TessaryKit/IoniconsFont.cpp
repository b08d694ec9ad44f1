/*
 * Exposes the icon font to QML: fontFamily forwards to ioniconsFontFamily, which registers the
 * font on first use, and character converts a name to UTF-8, looks it up with ioniconByName and
 * returns its one code-point character.
 */
#include "TessaryKit/IoniconsFont.h"

#include "TessaryKit/GlyphImage.h"
#include "TessaryKit/Ionicons.h"

#include <QSet>
#include <QtDebug>

namespace TessaryKit {

IoniconsFont::IoniconsFont(QObject* parent) : QObject(parent) {}

QString IoniconsFont::fontFamily() const {
    return ioniconsFontFamily();
}

QString IoniconsFont::character(const QString& name) const {
    if (name.isEmpty())
        return {};
    const QByteArray utf8 = name.toUtf8();
    const auto glyph = ioniconByName(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (!glyph) {
        // Every view makes its engine's singleton anew; report a name once for them all.
        static QSet<QString> reported;
        if (!reported.contains(name)) {
            reported.insert(name);
            qWarning().noquote() << "Ionicons: no glyph named" << name;
        }
        return {};
    }
    // "none" is a known name, so it is not reported, but like an unknown name it gives an empty
    // text.
    return *glyph == Ionicons::none ? QString() : QString(QChar(codePoint(*glyph)));
}

} // namespace TessaryKit
