/*
 * Lays items out in rows of a fixed count down a series of pages; each row is as tall as its
 * tallest item, rows are gap apart, and a row that would overflow its page starts a new one.
 */
#include "Worksheet/PageFlow.h"

#include <algorithm>

namespace Worksheet {

std::vector<Placement> flowRows(std::span<const double> heights, int columns, double gap,
                                double firstPageHeight, double pageHeight) {
    std::vector<Placement> placements;
    placements.reserve(heights.size());
    // A column count below 1 is treated as 1.
    const std::size_t perRow = std::size_t(std::max(1, columns));
    int page = 0;
    double y = 0;
    for (std::size_t start = 0; start < heights.size(); start += perRow) {
        const std::size_t end = std::min(heights.size(), start + perRow);
        double row = 0;
        for (std::size_t i = start; i < end; ++i)
            row = std::max(row, heights[i]);
        const double available = page == 0 ? firstPageHeight : pageHeight;
        // The first row on a page takes no gap and never moves on, which is how an oversized row
        // ends up alone on its page.
        const bool pageEmpty = y == 0;
        // Example: first page 200, rows of 120 and 80, gap 10: 120 + 10 + 80 = 210 > 200, so the
        // second row starts page 1 at top 0.
        if (!pageEmpty && y + gap + row > available) {
            ++page;
            y = 0;
        } else if (!pageEmpty) {
            y += gap;
        }
        const double room = page == 0 ? firstPageHeight : pageHeight;
        // Only an oversized row shrinks, never below 5%: a row 600 tall on a page of 300 gets
        // scale 0.5 and height 300.
        const double scale = row > room && row > 0 ? std::max(0.05, room / row) : 1;
        for (std::size_t i = start; i < end; ++i)
            placements.push_back({i, page, int(i - start), y, row * scale, scale});
        y += row * scale;
    }
    return placements;
}

int pageCount(std::span<const Placement> placements) {
    int pages = 0;
    for (const Placement& p : placements)
        pages = std::max(pages, p.page + 1);
    return pages;
}

} // namespace Worksheet
