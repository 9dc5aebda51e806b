#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/ReportFailure.h"
#include "app/checklayout/CheckLayoutCommand.h"
#include "app/checktexts/CheckTextsCommand.h"
#include "app/validate/ValidateCommand.h"

int main(int argc, char** argv) {
    if (ValidateCommand::Requested(argc, argv)) return ValidateCommand::Run(argc, argv);
    if (CheckTextsCommand::Requested(argc, argv)) return CheckTextsCommand::Run(argc, argv);
    if (CheckLayoutCommand::Requested(argc, argv)) return CheckLayoutCommand::Run(argc, argv);
    const auto options = ParseAppOptions(argc, argv);
    if (!options) return ReportFailure(options.error(), 2);
    if (!*options) return 0;
    return Application(**options).Run();
}
