#include "print/PrintSets.h"

#include "games/cards24/CardTable.h"
#include "print/CardSheetPainter.h"

namespace quizorb {

std::optional<PrintMode> PrintModeNamed(std::string_view name)
{
    if (name == "drill") return PrintMode::Drill;
    if (name == "exercise") return PrintMode::Exercise;
    if (name == "cards") return PrintMode::Cards;
    return std::nullopt;
}

std::unique_ptr<SheetContent> MakePrintSet(PrintMode mode, std::uint32_t seed, int count,
                                           const std::string& /*settingsFile*/, std::string& problem)
{
    switch (mode) {
        case PrintMode::Cards:
            return std::make_unique<CardSheetContent>(SeededDeals(seed, count > 0 ? count : kQuestionCount));
        case PrintMode::Drill:
        case PrintMode::Exercise:
            break;
    }
    problem = "this mode cannot be printed yet";
    return nullptr;
}

}  // namespace quizorb
