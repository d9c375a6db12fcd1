#include "texts/rulesettexts.h"

#include <QCoreApplication>

namespace Texts {

namespace {

QString quoted(const QString& words) {
    return u'"' + words + u'"';
}

// The form of a list that was expected, as the sentence names it.
QString form(RulesetProblem::Form form) {
    switch (form) {
    case RulesetProblem::Form::CostSeconds:
        return QStringLiteral("(COST,SECONDS)");
    case RulesetProblem::Form::CostBytes:
        return QStringLiteral("(COST,BYTES)");
    case RulesetProblem::Form::Rate:
        break;
    }
    return QCoreApplication::translate("Ruleset", "(COST,SECONDS) or (COST,SECONDS,AFTER)");
}

} // namespace

QString rulesetProblem(const RulesetProblem& problem) {
    using Kind = RulesetProblem::Kind;
    const QString words = quoted(problem.words);
    switch (problem.kind) {
    case Kind::NotAnEntry:
        return QCoreApplication::translate("Ruleset", "%1 is not an entry").arg(words);
    case Kind::UnknownEntry:
        return QCoreApplication::translate("Ruleset", "unknown entry %1").arg(words);
    case Kind::CurrencyPosition:
        return QCoreApplication::translate("Ruleset",
                                           "the currency position %1 is neither left nor right")
            .arg(words);
    case Kind::CurrencyDigits:
        return QCoreApplication::translate("Ruleset", "%1 is not a number of digits").arg(words);
    case Kind::EmptyVolumeBlock:
        return QCoreApplication::translate("Ruleset", "a block of volume holds at least one byte");
    case Kind::BetweenMissing:
        return QCoreApplication::translate("Ruleset", "\"between (\" is missing after the days");
    case Kind::UseMissing:
        return QCoreApplication::translate("Ruleset", "\"use (\" is missing after the times");
    case Kind::ParenthesisMissing:
        return QCoreApplication::translate("Ruleset", "a closing parenthesis is missing");
    case Kind::AfterRule:
        return QCoreApplication::translate("Ruleset", "%1 follows the rule's closing parenthesis")
            .arg(words);
    case Kind::AfterParenthesis:
        return QCoreApplication::translate("Ruleset", "%1 follows the closing parenthesis")
            .arg(words);
    case Kind::NotADayRange:
        return QCoreApplication::translate("Ruleset", "%1 is not a range of weekdays or of dates")
            .arg(words);
    case Kind::NotADay:
        return QCoreApplication::translate("Ruleset", "%1 is not a day").arg(words);
    case Kind::NoSuchDate:
        return QCoreApplication::translate("Ruleset", "%1 is a date that does not exist")
            .arg(words);
    case Kind::NotADayFromEaster:
        return QCoreApplication::translate("Ruleset", "%1 is not a day from Easter").arg(words);
    case Kind::NotATimeSpan:
        return QCoreApplication::translate("Ruleset", "%1 is not a time span such as 8:00..18:00")
            .arg(words);
    case Kind::SpanFromDayEnd:
        return QCoreApplication::translate("Ruleset", "%1 ends a day; a span cannot begin there")
            .arg(words);
    case Kind::NotATimeOfDay:
        return QCoreApplication::translate("Ruleset", "%1 is not a time of day").arg(words);
    case Kind::NotOfTheForm:
        return QCoreApplication::translate("Ruleset", "%1 is not of the form %2")
            .arg(words, form(problem.form));
    case Kind::NotACost:
        return QCoreApplication::translate("Ruleset", "%1 is not a cost").arg(words);
    case Kind::NotSeconds:
        return QCoreApplication::translate("Ruleset", "%1 is not a number of seconds").arg(words);
    case Kind::UnitUnderASecond:
        return QCoreApplication::translate("Ruleset", "a unit of %1 s is shorter than one second")
            .arg(problem.words);
    case Kind::NotBytes:
        return QCoreApplication::translate("Ruleset", "%1 is not a number of bytes").arg(words);
    case Kind::NoRates:
        return QCoreApplication::translate("Ruleset", "the file has neither a rule nor a default");
    case Kind::NotAFileName:
        return QCoreApplication::translate("TariffChoice", "not the name of a file in the folder");
    case Kind::Unreadable:
        return QCoreApplication::translate("TariffChoice", "the file cannot be read: ") +
               problem.words;
    case Kind::TooLarge:
        return QCoreApplication::translate("TariffChoice", "the file is larger than %1 bytes")
            .arg(TariffChoice::FileReadLimit);
    }
    return {};
}

QString rulesetRefusal(const RulesetRefusal& refusal) {
    const QString reason = rulesetProblem(refusal.problem);
    if (refusal.line == 0)
        return QStringLiteral("%1: %2").arg(refusal.fileName, reason);
    return QCoreApplication::translate("Ruleset", "%1, line %2: %3")
        .arg(refusal.fileName)
        .arg(refusal.line)
        .arg(reason);
}

QString importFailure(const TariffChoice::ImportFailure& failure) {
    using Kind = TariffChoice::ImportFailure::Kind;
    switch (failure.kind) {
    case Kind::Refused:
        break;
    case Kind::NameTaken:
        return QCoreApplication::translate("TariffChoice",
                                           "a file named %1 is in the folder already")
            .arg(failure.words);
    case Kind::FolderNotMade:
        return QCoreApplication::translate("TariffChoice", "the folder %1 cannot be made")
            .arg(failure.words);
    case Kind::NotWritten:
        return failure.words;
    }
    return rulesetRefusal(failure.refusal);
}

QString formUnfit(const TariffForm::Unfit& unfit) {
    using Kind = TariffForm::Unfit::Kind;
    switch (unfit.kind) {
    case Kind::Refused:
        break;
    case Kind::Comment:
        return QCoreApplication::translate("TariffForm",
                                           "line %1 is a comment, which the form would not keep")
            .arg(unfit.line);
    case Kind::Continued:
        return QCoreApplication::translate(
                   "TariffForm", "line %1 goes on on the next line, which the form would not keep")
            .arg(unfit.line);
    case Kind::NoField:
        return QCoreApplication::translate("TariffForm",
                                           "line %1 sets %2, which the form has no field for")
            .arg(unfit.line)
            .arg(unfit.key);
    case Kind::Reordered:
        return QCoreApplication::translate(
            "TariffForm",
            "the form would write its entries in another order, which would price differently");
    }
    return rulesetRefusal(unfit.refusal);
}

} // namespace Texts
