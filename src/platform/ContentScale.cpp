#include "platform/ContentScale.h"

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

}  // namespace quizorb
