#include "tariffview/carriertariffsdialog.h"

#include "history/carrieroptions.h"
#include "history/options.h"
#include "tariff/tariffchoice.h"
#include "texts/carriertexts.h"
#include "ui/windowbasics.h"
#include "ui/windowing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using Windowing::named;

namespace {

// The characters a USSD code may hold, as many as ModemManagerClient sends; typing any other
// does nothing.
const QRegularExpression ussdCharacters(QStringLiteral("[0-9*#]{0,32}"));
const QRegularExpression operatorDigits(QStringLiteral("[0-9]{0,6}"));
const QRegularExpression operatorCode(QStringLiteral("^[0-9]{5,6}$"));

} // namespace

CarrierTariffsDialog::CarrierTariffsDialog(const Locations::Folders& folders, QWidget* parent)
    : QDialog(parent), where(folders) {
    setWindowTitle(tr("Tolvaro Operators and Roaming"));
    createOperatorTable();
    QHBoxLayout* rowButtons = operatorButtonRow();
    QFormLayout* form = roamingAndChecksForm();
    problem = named(new QLabel, "carrierProblem");
    problem->setWordWrap(true);
    problem->hide();
    QDialogButtonBox* buttons = okCancelButtons();

    // Wrapped, so that a long translation makes the dialog taller rather than wider.
    auto* intro = new QLabel(tr("A modem's sessions take their operator's tariff, and the "
                                "roaming tariff while roaming. Check balance sends the "
                                "operator's USSD code."));
    intro->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(operators);
    layout->addLayout(rowButtons);
    layout->addLayout(form);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    resize(640, 360);
    reload();
}

void CarrierTariffsDialog::createOperatorTable() {
    operators = named(new QTableWidget(0, 4), "operatorTariffs",
                      tr("Each operator's tariff, USSD code and SMS sender"));
    operators->setHorizontalHeaderLabels(
        {tr("Operator (MCC MNC)"), tr("Tariff"), tr("USSD code"), tr("SMS sender")});
    // Each column as wide as its heading and the widest of its fields, the sender the rest.
    for (const Column column : {OperatorColumn, TariffColumn, UssdColumn})
        operators->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    operators->horizontalHeader()->setStretchLastSection(true);
    operators->verticalHeader()->hide();
    operators->setSelectionBehavior(QAbstractItemView::SelectRows);
    operators->setSelectionMode(QAbstractItemView::SingleSelection);
}

QHBoxLayout* CarrierTariffsDialog::operatorButtonRow() {
    auto* add = named(new QPushButton(tr("&Add operator")), "btnAddOperator");
    auto* remove = named(new QPushButton(tr("&Remove")), "btnRemoveOperator");
    connect(add, &QPushButton::clicked, this, &CarrierTariffsDialog::addOperator);
    connect(remove, &QPushButton::clicked, this, &CarrierTariffsDialog::removeSelected);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch(1);
    return rowButtons;
}

// The roaming tariff and when the balance is checked after a session.
QFormLayout* CarrierTariffsDialog::roamingAndChecksForm() {
    roamingTariff = named(new QComboBox, "roamingTariff");
    checkAfterSession =
        named(new QCheckBox(tr("Check the &balance after each session")), "checkAfterSession");
    checkHours =
        named(new QSpinBox, "checkHours", tr("At most one balance check in this many hours"));
    // 0 is no limit: a check after every session, however short.
    checkHours->setRange(0, 365 * 24);
    checkHours->setSpecialValueText(tr("no limit"));
    checkHours->setSuffix(tr(" hours"));
    checkHours->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Windowing::wheelOnlyWithFocus(checkHours);
    connect(checkAfterSession, &QCheckBox::toggled, checkHours, &QWidget::setEnabled);
    auto* form = new QFormLayout;
    form->addRow(tr("While roa&ming:"), roamingTariff);
    form->addRow(checkAfterSession);
    form->addRow(tr("At most &every:"), checkHours);
    return form;
}

QDialogButtonBox* CarrierTariffsDialog::okCancelButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("carrierOk"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void CarrierTariffsDialog::reload() {
    files.clear();
    for (const TariffChoice::Listed& listed : TariffChoice::list(where))
        files << listed.fileName;
    const TariffChoice::Choice choice = TariffChoice::load(where);
    const CarrierOptions::ParseResult read =
        CarrierOptions::parseFile(HistoryOptions::optionsPath(where));
    const CarrierOptions::Options& carrier = read.options;
    QStringList codes =
        choice.operators.keys() + carrier.ussdCodes.keys() + carrier.smsSenders.keys();
    codes.sort();
    codes.removeDuplicates();
    operators->setRowCount(0);
    for (const QString& code : std::as_const(codes))
        addRow(code, choice.operators.value(code), carrier.ussdCodes.value(code),
               carrier.smsSenders.value(code));
    roamingTariff->clear();
    roamingTariff->addItem(tr("(the operator's)"), QString());
    for (const QString& file : std::as_const(files))
        roamingTariff->addItem(file, file);
    if (!choice.roamingFile.isEmpty() && !files.contains(choice.roamingFile))
        roamingTariff->addItem(tr("%1 (missing)").arg(choice.roamingFile), choice.roamingFile);
    roamingTariff->setCurrentIndex(std::max(0, roamingTariff->findData(choice.roamingFile)));
    checkAfterSession->setChecked(carrier.checkAfterSession);
    checkHours->setValue(carrier.checkHours);
    checkHours->setEnabled(carrier.checkAfterSession);
    // What the file holds and Tolvaro cannot use is left out at the next save.
    QStringList unused;
    for (const CarrierOptions::Problem& p : std::as_const(read.problems))
        unused << Texts::carrierOptionsProblem(p);
    problem->setText(tr("Not used from %1:\n%2")
                         .arg(HistoryOptions::optionsPath(where), unused.join(QLatin1Char('\n'))));
    problem->setVisible(!read.problems.isEmpty());
}

QComboBox* CarrierTariffsDialog::tariffBox(const QString& chosen) const {
    auto* box = new QComboBox;
    box->addItem(tr("(the default)"), QString());
    for (const QString& file : files)
        box->addItem(file, file);
    if (!chosen.isEmpty() && !files.contains(chosen))
        box->addItem(tr("%1 (missing)").arg(chosen), chosen);
    box->setCurrentIndex(std::max(0, box->findData(chosen)));
    return box;
}

void CarrierTariffsDialog::addRow(const QString& code, const QString& tariff, const QString& ussd,
                                  const QString& sms) {
    const int row = operators->rowCount();
    operators->insertRow(row);
    auto* codeEdit = new QLineEdit(code);
    codeEdit->setValidator(new QRegularExpressionValidator(operatorDigits, codeEdit));
    codeEdit->setPlaceholderText(QStringLiteral("26201"));
    auto* ussdEdit = new QLineEdit(ussd);
    ussdEdit->setValidator(new QRegularExpressionValidator(ussdCharacters, ussdEdit));
    ussdEdit->setPlaceholderText(QStringLiteral("*100#"));
    operators->setCellWidget(row, OperatorColumn, codeEdit);
    operators->setCellWidget(row, TariffColumn, tariffBox(tariff));
    operators->setCellWidget(row, UssdColumn, ussdEdit);
    operators->setCellWidget(row, SmsColumn, new QLineEdit(sms));
}

void CarrierTariffsDialog::addOperator() {
    addRow({}, {}, {}, {});
    const int row = operators->rowCount() - 1;
    operators->selectRow(row);
    operators->cellWidget(row, OperatorColumn)->setFocus();
}

void CarrierTariffsDialog::removeSelected() {
    const int row = operators->currentRow();
    if (row >= 0)
        operators->removeRow(row);
}

QString CarrierTariffsDialog::cellText(int row, Column column) const {
    QWidget* cell = operators->cellWidget(row, column);
    if (auto* box = qobject_cast<QComboBox*>(cell))
        return box->currentData().toString();
    if (auto* edit = qobject_cast<QLineEdit*>(cell))
        return edit->text().trimmed();
    return {};
}

bool CarrierTariffsDialog::save() {
    TariffChoice::Choice choice = TariffChoice::load(where);
    const QString optionsPath = HistoryOptions::optionsPath(where);
    CarrierOptions::Options carrier = CarrierOptions::parseFile(optionsPath).options;
    choice.operators.clear();
    carrier.ussdCodes.clear();
    carrier.smsSenders.clear();
    QSet<QString> seen;
    const auto refuse = [this](const QString& text) {
        problem->setText(text);
        problem->show();
        return false;
    };
    for (int row = 0; row < operators->rowCount(); ++row) {
        const QString code = cellText(row, OperatorColumn);
        const QString tariff = cellText(row, TariffColumn);
        const QString ussd = cellText(row, UssdColumn);
        const QString sms = cellText(row, SmsColumn);
        if (code.isEmpty() && tariff.isEmpty() && ussd.isEmpty() && sms.isEmpty())
            continue; // an empty row, added and never filled in
        if (!operatorCode.match(code).hasMatch())
            return refuse(
                tr("Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).").arg(row + 1));
        if (seen.contains(code))
            return refuse(tr("Row %1: operator %2 has a row already.").arg(row + 1).arg(code));
        seen.insert(code);
        if (!tariff.isEmpty())
            choice.operators.insert(code, tariff);
        if (!ussd.isEmpty())
            carrier.ussdCodes.insert(code, ussd);
        if (!sms.isEmpty())
            carrier.smsSenders.insert(code, sms);
    }
    choice.roamingFile = roamingTariff->currentData().toString();
    carrier.checkAfterSession = checkAfterSession->isChecked();
    carrier.checkHours = checkHours->value();
    if (const Result failed = TariffChoice::save(where, choice); !failed.ok())
        return refuse(tr("The tariffs could not be saved: %1").arg(failed->reason));
    if (const Result failed = CarrierOptions::save(optionsPath, carrier); !failed.ok())
        return refuse(tr("The USSD codes could not be saved: %1").arg(failed->reason));
    problem->hide();
    emit saved();
    return true;
}
