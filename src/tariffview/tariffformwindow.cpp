#include "tariffview/tariffformwindow.h"

#include "files/safefile.h"
#include "platform/platform.h"
#include "texts/rulesettexts.h"
#include "ui/windowbasics.h"
#include "ui/windowing.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

using Windowing::named;

namespace {
enum RuleColumn { Days, From, To, Cost, Seconds, After, RuleColumns };

// A label whose shortcut moves to a field that stands in a row of several.
QLabel* buddyLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QString cell(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}
} // namespace

const QStringList TariffFormWindow::Weekdays = {
    QStringLiteral("monday"),   QStringLiteral("tuesday"), QStringLiteral("wednesday"),
    QStringLiteral("thursday"), QStringLiteral("friday"),  QStringLiteral("saturday"),
    QStringLiteral("sunday")};

TariffFormWindow::TariffFormWindow(const QString& tariffFolder, Platform::Services& host,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), folder(tariffFolder), services(host) {
    setWindowTitle(tr("Tolvaro Tariff Form"));
    setFont(Windowing::desktopFont());
    Windowing::placeOnScreen(this, QRect(80, 50, 720, 620));

    QGroupBox* general = tariffGroup();
    QGroupBox* defaultGroup = defaultRatesGroup();
    QGroupBox* ruleGroup = rulesGroup();
    QGroupBox* volume = volumeGroup();
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(general);
    contentLayout->addWidget(defaultGroup);
    contentLayout->addWidget(ruleGroup, 1);
    contentLayout->addWidget(volume);
    contentLayout->addWidget(reasonLabel(QString()));
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    QHBoxLayout* buttons = saveButtonRow();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    TariffForm::Form blank;
    blank.name = tr("New tariff");
    blank.defaults = {{QStringLiteral("1.26"), QStringLiteral("180"), {}}};
    setForm(blank);
}

// The name, the currency and the fees of a session as a whole.
QGroupBox* TariffFormWindow::tariffGroup() {
    auto* general = new QGroupBox(tr("The tariff"));
    auto* generalLayout = new QFormLayout(general);
    name = field("formName", tr("The tariff's name"));
    generalLayout->addRow(tr("&Name:"), name);
    generalLayout->addRow(reasonLabel(QStringLiteral("name")));
    symbol = field("formSymbol", tr("The currency symbol; empty for the Settings dialog's"));
    position = named(new QComboBox, "formPosition", tr("Where the currency symbol stands"));
    position->addItem(tr("As in the Settings dialog"), QString());
    position->addItem(tr("Before the amount"), QStringLiteral("left"));
    position->addItem(tr("After the amount"), QStringLiteral("right"));
    connect(position, &QComboBox::currentIndexChanged, this, &TariffFormWindow::recheck);
    auto* currency = new QHBoxLayout;
    currency->addWidget(symbol);
    currency->addWidget(position);
    generalLayout->addRow(buddyLabel(tr("&Currency symbol:"), symbol), currency);
    generalLayout->addRow(reasonLabel(QStringLiteral("currency")));
    perConnection = field("formPerConnection", tr("The fee for each connection"));
    generalLayout->addRow(tr("&Fee per connection:"), perConnection);
    generalLayout->addRow(reasonLabel(QStringLiteral("perConnection")));
    minimum = field("formMinimum", tr("No session costs less"));
    generalLayout->addRow(tr("&Minimum per session:"), minimum);
    generalLayout->addRow(reasonLabel(QStringLiteral("minimum")));
    flatCost = field("formFlatCost", tr("The cost of the flat first block"));
    flatSeconds = field("formFlatSeconds", tr("The seconds of the flat first block"));
    auto* flat = new QHBoxLayout;
    flat->addWidget(flatCost);
    flat->addWidget(new QLabel(tr("for the first")));
    flat->addWidget(flatSeconds);
    flat->addWidget(new QLabel(tr("seconds")));
    generalLayout->addRow(buddyLabel(tr("F&lat first block:"), flatCost), flat);
    generalLayout->addRow(reasonLabel(QStringLiteral("flat")));
    return general;
}

QGroupBox* TariffFormWindow::defaultRatesGroup() {
    auto* defaultGroup =
        new QGroupBox(tr("Where no rule fits: the last default online long enough"));
    defaults = named(new QTableWidget(0, 3), "formDefaults", tr("The default rates"));
    defaults->setHorizontalHeaderLabels({tr("Cost"), tr("Per seconds"), tr("From seconds online")});
    defaults->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    defaults->setMaximumHeight(fontMetrics().height() * 6);
    connect(defaults, &QTableWidget::itemChanged, this, &TariffFormWindow::recheck);
    auto* addDefault = named(new QPushButton(tr("Add a default")), "btnAddDefault");
    auto* removeDefault = named(new QPushButton(tr("Remove the default")), "btnRemoveDefault");
    connect(addDefault, &QPushButton::clicked, this, [this] { addDefaultRow({}); });
    connect(removeDefault, &QPushButton::clicked, this, [this] {
        if (defaults->currentRow() >= 0)
            defaults->removeRow(defaults->currentRow());
        recheck();
    });
    auto* defaultButtons = new QHBoxLayout;
    defaultButtons->addWidget(addDefault);
    defaultButtons->addWidget(removeDefault);
    defaultButtons->addStretch(1);
    auto* defaultLayout = new QVBoxLayout(defaultGroup);
    defaultLayout->addWidget(defaults);
    defaultLayout->addLayout(defaultButtons);
    defaultLayout->addWidget(reasonLabel(QStringLiteral("defaults")));
    return defaultGroup;
}

QGroupBox* TariffFormWindow::rulesGroup() {
    auto* ruleGroup = new QGroupBox(tr("Rules: the last that fits a moment prices it"));
    rules = named(new QTableWidget(0, RuleColumns), "formRules", tr("The rules, in order"));
    rules->setHorizontalHeaderLabels({tr("Days"), tr("From"), tr("To"), tr("Cost"),
                                      tr("Per seconds"), tr("From seconds online")});
    rules->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rules->horizontalHeader()->setSectionResizeMode(Days, QHeaderView::Stretch);
    connect(rules, &QTableWidget::itemChanged, this, &TariffFormWindow::recheck);
    QHBoxLayout* ruleButtons = ruleButtonRow();
    auto* hint = new QLabel(tr("Days: weekdays such as monday..friday, dates such as 12/24 or "
                               "24.12, ranges such as 12/31..1/1, easter+1; empty for every day. "
                               "From and To empty: the whole day."));
    hint->setWordWrap(true);
    auto* ruleLayout = new QVBoxLayout(ruleGroup);
    ruleLayout->addWidget(rules, 1);
    ruleLayout->addLayout(ruleButtons);
    ruleLayout->addWidget(hint);
    ruleLayout->addWidget(reasonLabel(QStringLiteral("rules")));
    return ruleGroup;
}

// Adding, removing and moving rules, and the days to add to the chosen one.
QHBoxLayout* TariffFormWindow::ruleButtonRow() {
    auto* addRule = named(new QPushButton(tr("Add a rule")), "btnAddRule");
    auto* removeRule = named(new QPushButton(tr("Remove the rule")), "btnRemoveRule");
    auto* up = named(new QPushButton(tr("Move up")), "btnRuleUp");
    auto* down = named(new QPushButton(tr("Move down")), "btnRuleDown");
    connect(addRule, &QPushButton::clicked, this, [this] {
        addRuleRow({{}, {}, {}, {QStringLiteral("0"), QStringLiteral("60"), {}}});
    });
    connect(removeRule, &QPushButton::clicked, this, [this] {
        if (rules->currentRow() >= 0)
            rules->removeRow(rules->currentRow());
        recheck();
    });
    connect(up, &QPushButton::clicked, this, [this] { moveRule(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveRule(1); });
    // The days are typed, or added to the chosen rule's from this list.
    dayChooser = named(new QComboBox, "formDayChooser", tr("Add a day to the chosen rule"));
    dayChooser->addItem(tr("Add a day..."), QString());
    for (const QString& day : Weekdays)
        dayChooser->addItem(day, day);
    for (const char* more : {"monday..friday", "saturday..sunday", "easter", "easter+1", "easter-2",
                             "12/24..12/26", "1/1"})
        dayChooser->addItem(QString::fromLatin1(more), QString::fromLatin1(more));
    Windowing::wheelOnlyWithFocus(dayChooser);
    connect(dayChooser, &QComboBox::activated, this, [this](int index) {
        addDay(dayChooser->itemData(index).toString());
        dayChooser->setCurrentIndex(0);
    });
    auto* ruleButtons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{addRule, removeRule, up, down, dayChooser})
        ruleButtons->addWidget(w);
    ruleButtons->addStretch(1);
    return ruleButtons;
}

QGroupBox* TariffFormWindow::volumeGroup() {
    auto* volume = new QGroupBox(tr("Price by volume"));
    auto* volumeLayout = new QFormLayout(volume);
    volumeCost = field("formVolumeCost", tr("The cost of each block of volume"));
    volumeBytes = field("formVolumeBytes", tr("The bytes of a block, such as 1MB"));
    auto* perVolume = new QHBoxLayout;
    perVolume->addWidget(volumeCost);
    perVolume->addWidget(new QLabel(tr("per")));
    perVolume->addWidget(volumeBytes);
    volumeLayout->addRow(buddyLabel(tr("&Price per volume:"), volumeCost), perVolume);
    volumeLayout->addRow(reasonLabel(QStringLiteral("volume")));
    allowance = field("formAllowance", tr("The bytes of each billing period left free"));
    volumeLayout->addRow(tr("&Allowance per billing period:"), allowance);
    volumeLayout->addRow(reasonLabel(QStringLiteral("allowance")));
    return volume;
}

// Why the form cannot be saved yet, beside Save and Close.
QHBoxLayout* TariffFormWindow::saveButtonRow() {
    saveProblem = named(new QLabel, "formSaveProblem");
    saveProblem->setWordWrap(true);
    saveProblem->hide();
    saveButton = named(new QPushButton(tr("&Save")), "btnSaveForm", tr("Save the tariff"));
    auto* closeButton = named(new QPushButton(tr("Close")), "btnCloseForm");
    connect(saveButton, &QPushButton::clicked, this, &TariffFormWindow::save);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveProblem, 1);
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    return buttons;
}

QLineEdit* TariffFormWindow::field(const char* objectName, const QString& accessible) {
    auto* edit = named(new QLineEdit, objectName, accessible);
    connect(edit, &QLineEdit::textChanged, this, &TariffFormWindow::recheck);
    return edit;
}

QLabel* TariffFormWindow::reasonLabel(const QString& fieldName) {
    auto* label = new QLabel;
    label->setObjectName(fieldName.isEmpty() ? QStringLiteral("formReason")
                                             : QStringLiteral("reason_") + fieldName);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #b00000"));
    label->hide();
    reasons.insert(fieldName, label);
    return label;
}

void TariffFormWindow::addDefaultRow(const TariffForm::Rate& rate) {
    const bool wasFilling = std::exchange(filling, true);
    const int row = defaults->rowCount();
    defaults->insertRow(row);
    defaults->setItem(row, 0, new QTableWidgetItem(rate.cost));
    defaults->setItem(row, 1, new QTableWidgetItem(rate.seconds));
    defaults->setItem(row, 2, new QTableWidgetItem(rate.after));
    filling = wasFilling;
    recheck();
}

void TariffFormWindow::addRuleRow(const TariffForm::Rule& rule) {
    const bool wasFilling = std::exchange(filling, true);
    const int row = rules->rowCount();
    rules->insertRow(row);
    const QString texts[RuleColumns] = {rule.days,      rule.from,         rule.to,
                                        rule.rate.cost, rule.rate.seconds, rule.rate.after};
    for (int column = 0; column < RuleColumns; ++column)
        rules->setItem(row, column, new QTableWidgetItem(texts[column]));
    rules->setCurrentCell(row, Days);
    filling = wasFilling;
    recheck();
}

void TariffFormWindow::moveRule(int by) {
    const int row = rules->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= rules->rowCount())
        return;
    const bool wasFilling = std::exchange(filling, true);
    for (int column = 0; column < RuleColumns; ++column) {
        QTableWidgetItem* a = rules->takeItem(row, column);
        QTableWidgetItem* b = rules->takeItem(to, column);
        rules->setItem(row, column, b);
        rules->setItem(to, column, a);
    }
    rules->setCurrentCell(to, rules->currentColumn());
    filling = wasFilling;
    recheck();
}

void TariffFormWindow::addDay(const QString& day) {
    const int row = rules->currentRow();
    if (day.isEmpty() || row < 0)
        return;
    const QString days = cell(rules, row, Days).trimmed();
    rules->item(row, Days)->setText(days.isEmpty() ? day : days + QStringLiteral(", ") + day);
}

void TariffFormWindow::setForm(const TariffForm::Form& form, const QString& fileName) {
    editedFile = fileName;
    filling = true;
    name->setText(form.name);
    symbol->setText(form.currencySymbol);
    position->setCurrentIndex(std::max(0, position->findData(form.currencyPosition)));
    perConnection->setText(form.perConnection);
    minimum->setText(form.minimum);
    flatCost->setText(form.flatCost);
    flatSeconds->setText(form.flatSeconds);
    defaults->setRowCount(0);
    for (const TariffForm::Rate& rate : form.defaults)
        addDefaultRow(rate);
    rules->setRowCount(0);
    for (const TariffForm::Rule& rule : form.rules)
        addRuleRow(rule);
    volumeCost->setText(form.volumeCost);
    volumeBytes->setText(form.volumeBytes);
    allowance->setText(form.allowance);
    filling = false;
    recheck();
}

TariffForm::Form TariffFormWindow::form() const {
    TariffForm::Form f;
    f.name = name->text();
    f.currencySymbol = symbol->text();
    f.currencyPosition = position->currentData().toString();
    f.perConnection = perConnection->text();
    f.minimum = minimum->text();
    f.flatCost = flatCost->text();
    f.flatSeconds = flatSeconds->text();
    for (int row = 0; row < defaults->rowCount(); ++row)
        f.defaults.append({cell(defaults, row, 0), cell(defaults, row, 1), cell(defaults, row, 2)});
    for (int row = 0; row < rules->rowCount(); ++row)
        f.rules.append(
            {cell(rules, row, Days),
             cell(rules, row, From),
             cell(rules, row, To),
             {cell(rules, row, Cost), cell(rules, row, Seconds), cell(rules, row, After)}});
    f.volumeCost = volumeCost->text();
    f.volumeBytes = volumeBytes->text();
    f.allowance = allowance->text();
    return f;
}

QString TariffFormWindow::fileName() const {
    return editedFile.isEmpty() ? TariffForm::fileNameFor(name->text()) : editedFile;
}

void TariffFormWindow::recheck() {
    if (filling)
        return;
    const TariffForm::Form f = form();
    const RulesetRead read = TariffForm::check(f);
    for (QLabel* label : std::as_const(reasons))
        label->hide();
    if (!read.ok()) {
        QString where = TariffForm::fieldOf(f, read.refusal->line);
        const QString problem = Texts::rulesetProblem(read.refusal->problem);
        QString text = problem;
        if (where.startsWith(u"rules row ")) {
            text = tr("Rule %1: %2").arg(where.sliced(10).toInt() + 1).arg(problem);
            where = QStringLiteral("rules");
        } else if (where.startsWith(u"defaults row ")) {
            text = tr("Default %1: %2").arg(where.sliced(13).toInt() + 1).arg(problem);
            where = QStringLiteral("defaults");
        }
        QLabel* label = reasons.value(where, reasons.value(QString()));
        label->setText(text);
        label->show();
    }
    saveButton->setEnabled(read.ok());
    emit checked(read);
}

bool TariffFormWindow::save() {
    const RulesetRead read = TariffForm::check(form());
    if (!read.ok())
        return false;
    const QString file = fileName();
    const QString path = QDir(folder).filePath(file);
    if (file != editedFile && QFileInfo::exists(path)) {
        const Platform::Answer answer = services.messageBox(
            tr("A tariff file named %1 is in the Tariffs folder already. Replace it with this "
               "tariff?")
                .arg(file),
            tr("Save the tariff"), Platform::Buttons::YesNo, Platform::Icon::Question);
        if (answer != Platform::Answer::Yes)
            return false;
    }
    Result failed = QDir().mkpath(folder)
                        ? SafeFile::replace(path, TariffForm::text(form()))
                        : Result(Failure{0, tr("the folder %1 cannot be made").arg(folder)});
    saveProblem->setText(failed.ok() ? QString()
                                     : tr("The tariff cannot be saved: %1").arg(failed->reason));
    saveProblem->setVisible(!failed.ok());
    if (!failed.ok())
        return false;
    editedFile = file;
    emit saved(file);
    return true;
}
