/*
 * Holds one process-wide content scale, which starts at 1 and falls back to 1 for a zero or
 * negative factor. Also converts design sizes and rectangles by a factor.
 */
#include "platform/ContentScale.h"

#include <cmath>

namespace quizorb {

namespace {
double g_contentScale = 1;
}  // namespace

double ContentScale()
{
    return g_contentScale;
}

void SetContentScale(double factor)
{
    g_contentScale = factor > 0 ? factor : 1;
}

bool IsUnscaled(double factor)
{
    return std::abs(factor - 1) < 1e-9;
}

QSize ScaledSize(const QSize& design, double factor)
{
    // Each side rounds half away from zero: a width of 10 at 1.25 gives 13.
    return {static_cast<int>(std::lround(design.width() * factor)),
            static_cast<int>(std::lround(design.height() * factor))};
}

QRectF ScaledRect(const QRect& design, double factor)
{
    return {design.x() * factor, design.y() * factor, design.width() * factor, design.height() * factor};
}

}  // namespace quizorb
