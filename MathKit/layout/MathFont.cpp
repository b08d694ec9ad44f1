/*
 * Loads OpenType math fonts through HarfBuzz and serves their values scaled to a point size.
 * faceForFile keeps one MathFace per path for the whole process; a MathFace owns a HarfBuzz face
 * and a font scaled to font units, reads the MATH constants, family name and script lookups once,
 * and fills glyph metrics and outlines lazily under locks. A MathFont is a shared face plus a
 * size, and each read multiplies a font-unit value by scale_, the size over units per em. Loading
 * runs load, mathFontPath, loadFile, validSize, faceForFile, then MathFace::open.
 */
#include "MathKit/layout/MathFont.h"

#include "foundation/Fatal.h"

#include <hb-ot.h>
#include <hb.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>

namespace MathKit {

std::string_view mathFontTypeName(MathFontType type) noexcept {
    switch (type) {
    case MathFontType::xits:
        return "xits";
    case MathFontType::termes:
        return "termes";
    case MathFontType::latinModern:
        return "latinModern";
    }
    // Reached only by a value outside the enum, which is named like xits.
    return "xits";
}

// Tries each type's name with an exact, case-sensitive compare: "termes" gives termes, "Termes"
// gives nothing.
std::optional<MathFontType> mathFontTypeNamed(std::string_view name) noexcept {
    for (MathFontType type : {MathFontType::xits, MathFontType::termes, MathFontType::latinModern})
        if (mathFontTypeName(type) == name)
            return type;
    return std::nullopt;
}

namespace {

struct FontLocation {
    const char* folder;
    const char* file;
};

FontLocation systemLocation(MathFontType type) {
    switch (type) {
    case MathFontType::xits:
        return {"/usr/share/fonts/opentype/stix-word", "STIXMath-Regular.otf"};
    case MathFontType::termes:
        return {"/usr/share/texmf/fonts/opentype/public/tex-gyre-math", "texgyretermes-math.otf"};
    case MathFontType::latinModern:
        return {"/usr/share/texmf/fonts/opentype/public/lm-math", "latinmodern-math.otf"};
    }
    // A value outside the enum uses xits's location.
    return systemLocation(MathFontType::xits);
}

} // namespace

// A given directory wins, and then the environment is not read; an empty environment value counts
// as unset. The file name is always the type's own.
std::filesystem::path mathFontPath(MathFontType type,
                                   const std::optional<std::filesystem::path>& directory) {
    FontLocation location = systemLocation(type);
    if (directory)
        return *directory / location.file;
    if (const char* fromEnvironment = std::getenv(mathFontDirectoryVariable);
        fromEnvironment && *fromEnvironment)
        return std::filesystem::path(fromEnvironment) / location.file;
    return std::filesystem::path(location.folder) / location.file;
}

namespace detail {

namespace {

// Glyph metrics in font units, filled on first use.
struct GlyphMetrics {
    float advance = 0;
    float italicCorrection = 0;
    float topAccent = 0;
    // The ink box in font units with y up: y0 the bottom, y1 the top; left at zero when HarfBuzz
    // gives no extents.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The script and script-script drawings (the glyph itself when there are none).
    std::array<GlyphId, 2> scriptVariants{};
};

// Passed to HarfBuzz as draw data; each callback below adds one segment to its path.
struct OutlineSink {
    Geometry::Path path;
};

Geometry::Point point(float x, float y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

// Coordinates arrive in font units, since the font's scale equals its units per em.
void moveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    static_cast<OutlineSink*>(data)->path.moveTo(point(x, y));
}
void lineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    static_cast<OutlineSink*>(data)->path.lineTo(point(x, y));
}
void quadTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float cx, float cy, float x, float y,
            void*) {
    static_cast<OutlineSink*>(data)->path.quadTo(point(cx, cy), point(x, y));
}
void cubicTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float c1x, float c1y, float c2x,
             float c2y, float x, float y, void*) {
    static_cast<OutlineSink*>(data)->path.cubicTo(point(c1x, c1y), point(c2x, c2y), point(x, y));
}
void closePath(hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) {
    static_cast<OutlineSink*>(data)->path.close();
}

// Built once on first call by a static initialiser and made immutable, so one set serves every
// face and thread; it is never destroyed.
hb_draw_funcs_t* drawFuncs() {
    static hb_draw_funcs_t* funcs = [] {
        hb_draw_funcs_t* f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(f, moveTo, nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(f, lineTo, nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(f, quadTo, nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(f, cubicTo, nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(f, closePath, nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

// HarfBuzz picks the vertical or horizontal MATH tables by whether the direction is vertical, so
// vertical maps to bottom-to-top.
hb_direction_t direction(GlyphAxis axis) {
    return axis == GlyphAxis::vertical ? HB_DIRECTION_BTT : HB_DIRECTION_LTR;
}

} // namespace

// One font file, read once. HarfBuzz objects may be read from several threads once set up;
// the lazily filled caches have their own synchronisation.
class MathFace {
public:
    // The face keeps its own reference to the blob, so the blob is released at once. A face with
    // no glyphs or no MATH table is rejected with `error` set. The constructor is private, hence
    // `new` inside the shared_ptr.
    static std::shared_ptr<const MathFace> open(const std::filesystem::path& file,
                                                std::string& error) {
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
        if (!blob) {
            error = "Math font file not found: " + file.string();
            return nullptr;
        }
        hb_face_t* face = hb_face_create(blob, 0);
        hb_blob_destroy(blob);
        if (hb_face_get_glyph_count(face) == 0 || !hb_ot_math_has_data(face)) {
            hb_face_destroy(face);
            error = "Not an OpenType math font: " + file.string();
            return nullptr;
        }
        return std::shared_ptr<const MathFace>(new MathFace(face));
    }

    ~MathFace() {
        hb_font_destroy(font_);
        hb_face_destroy(face_);
    }
    MathFace(const MathFace&) = delete;
    MathFace& operator=(const MathFace&) = delete;

    double unitsPerEm() const { return upem_; }
    const std::string& familyName() const { return family_; }
    double constant(MathConstant which) const {
        return constants_[static_cast<std::size_t>(which)];
    }

    // Glyph 0 is the font's missing-glyph drawing and counts as none.
    std::optional<GlyphId> glyph(char32_t codePoint) const {
        hb_codepoint_t g = 0;
        if (!hb_font_get_nominal_glyph(font_, codePoint, &g) || g == 0)
            return std::nullopt;
        return g;
    }

    // Ready metrics are read without the lock; the acquire load pairs with the release store
    // below, so a reader sees every field written. A flag still false is checked again under the
    // mutex, so each glyph is filled once. Ids past the font's end share one all-zero record,
    // whose zero script variants scriptVariant relies on.
    const GlyphMetrics& metrics(GlyphId glyph) const {
        static const GlyphMetrics none;
        if (glyph >= glyphCount_)
            return none;
        if (ready_[glyph].load(std::memory_order_acquire))
            return metrics_[glyph];
        std::lock_guard lock(metricsMutex_);
        if (!ready_[glyph].load(std::memory_order_relaxed)) {
            GlyphMetrics& m = metrics_[glyph];
            m.advance = static_cast<float>(hb_font_get_glyph_h_advance(font_, glyph));
            m.italicCorrection =
                static_cast<float>(hb_ot_math_get_glyph_italics_correction(font_, glyph));
            hb_position_t accent = hb_ot_math_get_glyph_top_accent_attachment(font_, glyph);
            // HarfBuzz answers half the advance when the font gives no attachment point.
            m.topAccent = static_cast<float>(accent);
            hb_glyph_extents_t extents{};
            if (hb_font_get_glyph_extents(font_, glyph, &extents)) {
                m.x0 = static_cast<float>(extents.x_bearing);
                m.x1 = static_cast<float>(extents.x_bearing + extents.width);
                m.y1 = static_cast<float>(extents.y_bearing);
                // HarfBuzz gives the top as y_bearing and a negative height, so the sum is the
                // bottom.
                m.y0 = static_cast<float>(extents.y_bearing + extents.height);
            }
            // The glyph is its own variant unless a lookup has alternates; the first such lookup
            // wins. Alternates {a, b} give {a, b}, a lone {a} gives {a, a}.
            m.scriptVariants = {glyph, glyph};
            for (unsigned lookup : scriptLookups_) {
                std::array<hb_codepoint_t, 2> alternates{};
                // In: room in the buffer; out: how many alternates were written.
                unsigned count = alternates.size();
                hb_ot_layout_lookup_get_glyph_alternates(face_, lookup, glyph, 0, &count,
                                                         alternates.data());
                if (count > 0) {
                    m.scriptVariants = {alternates[0], alternates[count > 1 ? 1 : 0]};
                    break;
                }
            }
            ready_[glyph].store(true, std::memory_order_release);
        }
        return metrics_[glyph];
    }

    // Pages through the variants 16 at a time, moving offset on by each page's count until a page
    // is empty or all `total` are read. Example: 20 variants come as 16, then 4, ending at offset
    // 20.
    std::vector<GlyphVariant> variants(GlyphId glyph, GlyphAxis axis) const {
        std::array<hb_ot_math_glyph_variant_t, 16> buffer{};
        std::vector<GlyphVariant> result;
        unsigned offset = 0;
        while (true) {
            unsigned count = buffer.size();
            unsigned total = hb_ot_math_get_glyph_variants(font_, glyph, direction(axis), offset,
                                                           &count, buffer.data());
            for (unsigned i = 0; i < count; ++i)
                result.push_back({buffer[i].glyph, static_cast<double>(buffer[i].advance)});
            offset += count;
            if (count == 0 || offset >= total)
                break;
        }
        return result;
    }

    // Paged like variants; the assembly's italics correction is not asked for.
    std::vector<GlyphPart> assembly(GlyphId glyph, GlyphAxis axis) const {
        std::array<hb_ot_math_glyph_part_t, 16> buffer{};
        std::vector<GlyphPart> result;
        unsigned offset = 0;
        while (true) {
            unsigned count = buffer.size();
            unsigned total = hb_ot_math_get_glyph_assembly(font_, glyph, direction(axis), offset,
                                                           &count, buffer.data(), nullptr);
            for (unsigned i = 0; i < count; ++i) {
                const hb_ot_math_glyph_part_t& p = buffer[i];
                result.push_back({p.glyph, static_cast<double>(p.start_connector_length),
                                  static_cast<double>(p.end_connector_length),
                                  static_cast<double>(p.full_advance),
                                  (p.flags & HB_OT_MATH_GLYPH_PART_FLAG_EXTENDER) != 0});
            }
            offset += count;
            if (count == 0 || offset >= total)
                break;
        }
        return result;
    }

    double minConnectorOverlap(GlyphAxis axis) const {
        return hb_ot_math_get_min_connector_overlap(font_, direction(axis));
    }

    // In font units.
    std::shared_ptr<const Geometry::Path> outline(GlyphId glyph) const {
        std::lock_guard lock(outlineMutex_);
        auto found = outlines_.find(glyph);
        if (found != outlines_.end())
            return found->second;
        OutlineSink sink;
        if (glyph < glyphCount_)
            hb_font_get_glyph_shape(font_, glyph, drawFuncs(), &sink);
        auto path = std::make_shared<const Geometry::Path>(std::move(sink.path));
        outlines_.emplace(glyph, path);
        return path;
    }

private:
    // The scale is set to units per em before the font is made immutable, so every HarfBuzz value
    // is in font units. Constants are read by the MathConstant's index cast to HarfBuzz's constant
    // type, so the enum's order must match HarfBuzz's.
    explicit MathFace(hb_face_t* face)
        : face_(face), font_(hb_font_create(face)), upem_(hb_face_get_upem(face)),
          glyphCount_(hb_face_get_glyph_count(face)),
          metrics_(std::make_unique<GlyphMetrics[]>(glyphCount_)),
          ready_(std::make_unique<std::atomic<bool>[]>(glyphCount_)) {
        // Font units throughout: the scale is the em size.
        hb_font_set_scale(font_, static_cast<int>(upem_), static_cast<int>(upem_));
        hb_font_make_immutable(font_);
        for (std::size_t i = 0; i < mathConstantCount; ++i)
            constants_[i] = hb_ot_math_get_constant(font_, static_cast<hb_ot_math_constant_t>(i));
        std::array<char, 128> name{};
        unsigned size = name.size();
        hb_ot_name_get_utf8(face, HB_OT_NAME_ID_FONT_FAMILY, HB_LANGUAGE_INVALID, &size,
                            name.data());
        // The buffer starts zeroed, so a font with no family name gives an empty string.
        family_ = name.data();
        // The ssty feature's lookups: alternates in order of script level. Fonts without it
        // (STIX Math) keep their glyphs at every size.
        const hb_tag_t features[] = {HB_TAG('s', 's', 't', 'y'), HB_TAG_NONE};
        hb_set_t* lookups = hb_set_create();
        // Lookups are collected for every script and language; hb_set_next then visits them in
        // ascending order.
        hb_ot_layout_collect_lookups(face, HB_OT_TAG_GSUB, nullptr, nullptr, features, lookups);
        for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; hb_set_next(lookups, &lookup);)
            scriptLookups_.push_back(lookup);
        hb_set_destroy(lookups);
    }

    hb_face_t* face_;
    hb_font_t* font_;
    unsigned upem_;
    unsigned glyphCount_;
    std::string family_;
    std::array<double, mathConstantCount> constants_{};
    std::vector<unsigned> scriptLookups_;
    // One metrics record and one ready flag per glyph id below glyphCount_.
    mutable std::unique_ptr<GlyphMetrics[]> metrics_;
    mutable std::unique_ptr<std::atomic<bool>[]> ready_;
    mutable std::mutex metricsMutex_;
    mutable std::mutex outlineMutex_;
    mutable std::unordered_map<GlyphId, std::shared_ptr<const Geometry::Path>> outlines_;
};

} // namespace detail

namespace {

// Every file is read once per process; a file that fails is tried again on the next load, so a
// font installed later is found.
std::shared_ptr<const detail::MathFace> faceForFile(const std::filesystem::path& file,
                                                    std::string& error) {
    // Paths are compared as written, so two spellings of one file open it twice. Failures are not
    // stored.
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const detail::MathFace>> faces;
    std::lock_guard lock(mutex);
    auto found = faces.find(file);
    if (found != faces.end())
        return found->second;
    auto face = detail::MathFace::open(file, error);
    if (face)
        faces.emplace(file, face);
    return face;
}

bool validSize(double size) {
    // Rejects NaN, infinities, zero and negative sizes.
    return std::isfinite(size) && size > 0;
}

} // namespace

MathFont::MathFont(std::shared_ptr<const detail::MathFace> face, double size)
    : face_(std::move(face)), size_(size), scale_(size / face_->unitsPerEm()) {}

std::optional<MathFont> MathFont::load(MathFontType type, double size,
                                       const std::optional<std::filesystem::path>& directory,
                                       std::string* error) {
    return loadFile(mathFontPath(type, directory), size, error);
}

std::optional<MathFont> MathFont::loadFile(const std::filesystem::path& file, double size,
                                           std::string* error) {
    // The size is checked before the file is touched; `*error` is cleared on success and set to
    // the reason on failure.
    std::string reason;
    if (!validSize(size)) {
        reason = "Invalid font size";
    } else if (auto face = faceForFile(file, reason)) {
        if (error)
            error->clear();
        return MathFont(std::move(face), size);
    }
    if (error)
        *error = reason;
    return std::nullopt;
}

MathFont MathFont::withSize(double size) const {
    // The face is shared, not read again; a bad size is fatal here rather than an empty result.
    if (!validSize(size))
        Common::fatal("Invalid font size");
    return MathFont(face_, size);
}

const std::string& MathFont::familyName() const noexcept {
    return face_->familyName();
}

// The two scale-down percentages and the degree raise are returned as stored; every other constant
// is scaled. Example: axisHeight 250 at scale 0.012 reads 3 points.
double MathFont::constant(MathConstant which) const noexcept {
    double value = face_->constant(which);
    switch (which) {
    case MathConstant::scriptPercentScaleDown:
    case MathConstant::scriptScriptPercentScaleDown:
    case MathConstant::radicalDegreeBottomRaisePercent:
        return value;
    default:
        return value * scale_;
    }
}

std::optional<GlyphId> MathFont::glyph(char32_t codePoint) const noexcept {
    return face_->glyph(codePoint);
}

double MathFont::advance(GlyphId glyph) const noexcept {
    return face_->metrics(glyph).advance * scale_;
}

Geometry::Rect MathFont::bounds(GlyphId glyph) const noexcept {
    const detail::GlyphMetrics& m = face_->metrics(glyph);
    return {m.x0 * scale_, m.y0 * scale_, m.x1 * scale_, m.y1 * scale_};
}

double MathFont::italicCorrection(GlyphId glyph) const noexcept {
    return face_->metrics(glyph).italicCorrection * scale_;
}

// Level 1 takes the first variant and any level above it the second. An id past the font's end
// reads the all-zero record, whose variant 0 would be a real glyph id, so the glyph itself is
// returned instead.
GlyphId MathFont::scriptVariant(GlyphId glyph, int level) const noexcept {
    if (level < 1)
        return glyph;
    const detail::GlyphMetrics& m = face_->metrics(glyph);
    // Ids past the font's end have no metrics of their own.
    if (m.scriptVariants[0] == 0 && glyph != 0)
        return glyph;
    return m.scriptVariants[level > 1 ? 1 : 0];
}

double MathFont::topAccentAttachment(GlyphId glyph) const noexcept {
    return face_->metrics(glyph).topAccent * scale_;
}

// Only the advances are scaled; glyph ids stay as the font gives them.
std::vector<GlyphVariant> MathFont::variants(GlyphId glyph, GlyphAxis axis) const {
    std::vector<GlyphVariant> result = face_->variants(glyph, axis);
    for (GlyphVariant& v : result)
        v.advance *= scale_;
    return result;
}

std::vector<GlyphPart> MathFont::assembly(GlyphId glyph, GlyphAxis axis) const {
    std::vector<GlyphPart> result = face_->assembly(glyph, axis);
    // The connectors and full advance are lengths and are scaled; the extender flag is not.
    for (GlyphPart& p : result) {
        p.startConnector *= scale_;
        p.endConnector *= scale_;
        p.fullAdvance *= scale_;
    }
    return result;
}

double MathFont::minConnectorOverlap(GlyphAxis axis) const noexcept {
    return face_->minConnectorOverlap(axis) * scale_;
}

Geometry::Path MathFont::glyphPath(GlyphId glyph, Geometry::Point origin) const {
    // Scales the cached font-unit outline uniformly and moves it to origin, returning a new path
    // and leaving the cache as it was.
    return face_->outline(glyph)->transformed(
        Geometry::Affine(scale_, 0, 0, scale_, origin.x, origin.y));
}

} // namespace MathKit
