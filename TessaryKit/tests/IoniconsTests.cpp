// The glyph table made from the icon font's glyph map: the glyphs the app uses, the code point
// range, name lookups both ways, and that the bundled font really has every glyph.

#include "TessaryKit/GlyphImage.h"
#include "TessaryKit/Ionicons.h"

#include <QFontInfo>
#include <QRawFont>
#include <QSet>
#include <QtTest>

using namespace TessaryKit;

class IoniconsTests : public QObject {
    Q_OBJECT

private slots:
    void everyGlyphOfTheMapFollowsNone() {
        const auto all = allIonicons();
        // 734 entries: none followed by 733 glyphs.
        QCOMPARE(all.size(), std::size_t(734));
        QCOMPARE(all.front(), Ionicons::none);
        // none has code point 0 and the name "none", the one entry outside the private-use range
        // checked below.
        QCOMPARE(codePoint(Ionicons::none), u'\0');
        QCOMPARE(ioniconName(Ionicons::none), std::string_view("none"));
        // Glyph map order, which is alphabetical by the map's dashed names.
        QCOMPARE(all[1], Ionicons::alert);
        QCOMPARE(all[2], Ionicons::alertCircled);
        QCOMPARE(all.back(), Ionicons::xbox);
    }

    // Rows are named by the lower camel case names; alertCircled at 0xF100 sits at the bottom of
    // the range the later test accepts.
    void glyphsTheAppUsesHaveTheirCodePoints_data() {
        QTest::addColumn<int>("glyph");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("codePoint");
        const struct {
            Ionicons glyph;
            const char* name;
            int codePoint;
        } cases[] = {
            {Ionicons::arrowRightB, "arrowRightB", 0xF10A},
            {Ionicons::document, "document", 0xF12F},
            {Ionicons::socialFacebookOutline, "socialFacebookOutline", 0xF230},
            {Ionicons::socialYoutubeOutline, "socialYoutubeOutline", 0xF24C},
            {Ionicons::podium, "podium", 0xF344},
            {Ionicons::university, "university", 0xF357},
            {Ionicons::iosBellOutline, "iosBellOutline", 0xF3E1},
            {Ionicons::iosClockOutline, "iosClockOutline", 0xF402},
            {Ionicons::iosEmailOutline, "iosEmailOutline", 0xF422},
            {Ionicons::iosStarOutline, "iosStarOutline", 0xF4B2},
            {Ionicons::iosUploadOutline, "iosUploadOutline", 0xF4CA},
            {Ionicons::alertCircled, "alertCircled", 0xF100},
        };
        for (const auto& c : cases)
            QTest::newRow(c.name) << int(c.glyph) << c.name << c.codePoint;
    }

    void glyphsTheAppUsesHaveTheirCodePoints() {
        QFETCH(int, glyph);
        QFETCH(QString, name);
        QFETCH(int, codePoint);
        QCOMPARE(int(TessaryKit::codePoint(Ionicons(glyph))), codePoint);
        QCOMPARE(QString::fromUtf8(ioniconName(Ionicons(glyph))), name);
        // Looking up the same name must return the glyph, wrapped in an optional.
        QCOMPARE(ioniconByName(name.toStdString()), std::optional(Ionicons(glyph)));
    }

    void codePointsAreDistinctAndInThePrivateUseRange() {
        // The set catches two glyphs sharing one code point; the failure message names the glyph.
        QSet<char16_t> seen;
        // none is skipped because its code point 0 lies below the range.
        for (Ionicons glyph : allIonicons().subspan(1)) {
            const char16_t value = codePoint(glyph);
            QVERIFY2(value >= 0xF100 && value <= 0xF4F7, ioniconName(glyph).data());
            QVERIFY2(!seen.contains(value), ioniconName(glyph).data());
            seen.insert(value);
        }
    }

    void namesRoundTripAndAreLowerCamelCase() {
        // Includes none: every name uses only ASCII letters and digits, starts lower case and
        // looks up to itself, so no two entries can share a name.
        for (Ionicons glyph : allIonicons()) {
            const std::string_view name = ioniconName(glyph);
            QVERIFY(!name.empty());
            QVERIFY2(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                            "0123456789") == std::string_view::npos &&
                         name[0] >= 'a' && name[0] <= 'z',
                     name.data());
            QCOMPARE(ioniconByName(name), std::optional(glyph));
        }
    }

    void otherNamesAndValuesAreNoGlyph() {
        // Lookup is by exact name: the map's dashed form, other letter cases, a trailing space and
        // unknown names all give nullopt.
        for (const char* name :
             {"", "arrow-right-b", "ArrowRightB", "arrowrightb", "arrowRightB ", "None", "zzz"})
            QCOMPARE(ioniconByName(name), std::nullopt);
        // 0xF000 lies below the range and 0xF4F8 one past its last code point; both have an empty
        // name.
        QCOMPARE(ioniconName(Ionicons(0xF000)), std::string_view());
        QCOMPARE(ioniconName(Ionicons(0xF4F8)), std::string_view());
    }

    // A glyph map that does not belong to the bundled font would show empty boxes.
    void theBundledFontHasEveryGlyph() {
        QFont font(ioniconsFontFamily());
        font.setPixelSize(20);
        // Matching the family shows the bundled font itself was picked and not a substitute.
        QCOMPARE(QFontInfo(font).family(), ioniconsFontFamily());
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        for (Ionicons glyph : allIonicons().subspan(1))
            QVERIFY2(raw.supportsCharacter(QChar(codePoint(glyph))), ioniconName(glyph).data());
        // And nothing outside the map.
        QVERIFY(!raw.supportsCharacter(QChar(0xF4F8)));
    }
};

QTEST_MAIN(IoniconsTests)
#include "IoniconsTests.moc"
