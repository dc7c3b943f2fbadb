/*
 * Two line commands built on one ExprEvaluator. Each input line is evaluated, and the output line
 * is either the result or the char16_t error text the evaluator throws, so a bad expression never
 * stops the run.
 */
#include "ExprCommands.h"

#include <cstdio>
#include <string>

#include "LineIo.h"
#include "expr/ExprEvaluator.h"

namespace quizorb::engine {

int RunEval(int, char**)
{
    const ExprEvaluator evaluator;
    return ForEachInputLine([&](const std::u16string& line) -> std::u16string {
        try {
            return evaluator.EvaluateToText(line);
        } catch (const char16_t* error) {
            return error;
        }
    });
}

int RunValue(int, char**)
{
    const ExprEvaluator evaluator;
    return ForEachInputLine([&](const std::u16string& line) -> std::u16string {
        try {
            // The engine never changes the C locale, so the point stays ".".
            char buffer[64];
            // %.17g prints enough significant digits for the double to read back as the same
            // value.
            const int length = std::snprintf(buffer, sizeof buffer, "%.17g", evaluator.EvaluateToValue(line));
            return std::u16string(buffer, buffer + length);
        } catch (const char16_t* error) {
            return error;
        }
    });
}

}  // namespace quizorb::engine
