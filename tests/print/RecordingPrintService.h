// A print service for tests: records what the screens print, answers with a
// chosen outcome and keeps copies of the question and key counts.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "print/PrintService.h"

namespace quizorb::testing {

class RecordingPrintService : public PrintService {
public:
    RecordingPrintService() { SetPrintService(this); }
    ~RecordingPrintService() override { SetPrintService(nullptr); }
    RecordingPrintService(const RecordingPrintService&) = delete;
    RecordingPrintService& operator=(const RecordingPrintService&) = delete;

    PrintOutcome Print(QWidget*, const SheetContent& content) override
    {
        titles.push_back(content.Title());
        if (inspect) inspect(content);
        return outcome;
    }

    PrintOutcome outcome = PrintOutcome::Printed;
    std::function<void(const SheetContent&)> inspect;  // looks at the sheets while they exist
    std::vector<QString> titles;
};

}  // namespace quizorb::testing
