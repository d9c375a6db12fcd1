// The sentences the user reads for what the ruleset reader, the tariff folder and the tariff
// form report as values: why a file was refused, why an import failed, why the form cannot
// hold a file.
#pragma once

#include "tariff/ruleset.h"
#include "tariff/tariffchoice.h"
#include "tariff/tariffform.h"

#include <QString>

namespace Texts {

// What is wrong: "\"mondy\" is not a day".
QString rulesetProblem(const RulesetProblem& problem);
// The one line naming a refusal: "FILE, line N: REASON", or "FILE: REASON" without a line.
QString rulesetRefusal(const RulesetRefusal& refusal);
// Why an import failed: the reader's refusal, or what kept the file out of the folder.
QString importFailure(const TariffChoice::ImportFailure& failure);
// Why the tariff form cannot hold a file whole.
QString formUnfit(const TariffForm::Unfit& unfit);

} // namespace Texts
