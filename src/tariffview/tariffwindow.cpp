#include "tariffview/tariffwindow.h"

#include "files/displaytext.h"
#include "platform/platform.h"
#include "tariff/rulesetpricer.h"
#include "tariffview/billchart.h"
#include "tariffview/carriertariffsdialog.h"
#include "tariffview/comparewindow.h"
#include "tariffview/tariffformwindow.h"
#include "texts/rulesettable.h"
#include "texts/rulesettexts.h"
#include "ui/windowbasics.h"
#include "ui/windowing.h"

#include "history/options.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

using Windowing::named;

namespace {

QString settingsTariffText() {
    return QCoreApplication::translate("TariffWindow", "The Settings dialog's tariff");
}
QString defaultTariffText() {
    return QCoreApplication::translate("TariffWindow", "The default tariff");
}
constexpr int ChartMinutes = 120;

QString listedText(const TariffChoice::Listed& listed) {
    return listed.read.ok()
               ? QStringLiteral("%1 (%2)").arg(listed.read.ruleset.name, listed.fileName)
               : QCoreApplication::translate("TariffWindow", "%1 (cannot be read)")
                     .arg(listed.fileName);
}

// The tariffs a choice box offers: the one that stands for no ruleset, then every file, and a
// chosen file that is not among them as it is chosen.
void fillTariffBox(QComboBox* box, const QString& none, const QList<TariffChoice::Listed>& files,
                   const QString& chosen) {
    box->clear();
    box->addItem(none, QString());
    for (const TariffChoice::Listed& listed : files)
        box->addItem(listedText(listed), listed.fileName);
    int index = box->findData(chosen);
    if (index < 0) {
        box->addItem(QCoreApplication::translate("TariffWindow", "%1 (missing)").arg(chosen),
                     chosen);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

} // namespace

TariffWindow::TariffWindow(HistoryOptions::Reader& optionsFile, Platform::Services& host,
                           QWidget* parent)
    : QWidget(parent), options(optionsFile), services(host) {
    setWindowTitle(tr("Tolvaro Tariffs"));
    setFont(Windowing::desktopFont());
    Windowing::placeOnScreen(this, QRect(60, 40, 760, 540));

    // The folder is there to drop files into and to be watched, once Tolvaro.conf's folder is.
    if (QFileInfo(TariffChoice::choicePath(options.folders())).dir().exists())
        QDir().mkpath(TariffChoice::folder(options.folders()));
    watcher = new QFileSystemWatcher(this);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &TariffWindow::reload);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &TariffWindow::reload);

    auto* columns = new QSplitter;
    columns->addWidget(createListColumn());
    // The details scroll, so that the window fits a small screen and Close stays in reach.
    auto* details = new QScrollArea;
    QWidget* detailColumn = createDetailColumn();
    details->setWidget(detailColumn);
    details->setWidgetResizable(true);
    details->setFrameShape(QFrame::NoFrame);
    details->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    details->setMinimumWidth(detailColumn->minimumSizeHint().width() +
                             details->verticalScrollBar()->sizeHint().width());
    columns->addWidget(details);
    columns->setStretchFactor(0, 2);
    columns->setStretchFactor(1, 3);

    closeButton =
        named(new QPushButton(tr("Close")), "closeButton", tr("Close the Tariffs window"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(columns, 1);
    layout->addLayout(buttons);

    importChooser = [](QWidget* parentWidget) {
        return QFileDialog::getOpenFileName(parentWidget, tr("Import a tariff"), QString(),
                                            tr("Rulesets (*.rst);;All files (*)"));
    };
    reload();
    if (tariffList->count() > 0 && !tariffList->currentItem())
        tariffList->setCurrentRow(0);
}

QWidget* TariffWindow::createListColumn() {
    auto* column = new QWidget;
    folderLabel = named(new QLabel, "folderLabel");
    folderLabel->setWordWrap(true);
    folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tariffList = named(new QListWidget, "tariffList", tr("Tariffs in the folder"));
    connect(tariffList, &QListWidget::currentItemChanged, this, &TariffWindow::showSelected);
    btnImport = named(new QPushButton(tr("&Import...")), "btnImport", tr("Import a tariff file"));
    btnEdit = named(new QPushButton(tr("&Edit")), "btnEdit",
                    tr("Edit the chosen tariff in the tariff form, or in the text editor where "
                       "the form cannot hold it"));
    btnNew = named(new QPushButton(tr("Ne&w...")), "btnNew", tr("Make a new tariff in a form"));
    connect(btnNew, &QPushButton::clicked, this, &TariffWindow::newTariff);
    btnCompare = named(new QPushButton(tr("&Compare...")), "btnCompare",
                       tr("Price the history's sessions under every plan"));
    connect(btnCompare, &QPushButton::clicked, this, &TariffWindow::compare);
    connect(btnImport, &QPushButton::clicked, this, &TariffWindow::importFile);
    connect(btnEdit, &QPushButton::clicked, this, &TariffWindow::editSelected);
    importProblem = named(new QLabel, "importProblem");
    importProblem->setWordWrap(true);
    importProblem->hide();
    editNote = named(new QLabel, "editNote");
    editNote->setWordWrap(true);
    editNote->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNew);
    buttons->addWidget(btnImport);
    buttons->addWidget(btnEdit);
    buttons->addWidget(btnCompare);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(folderLabel);
    layout->addWidget(tariffList, 1);
    layout->addLayout(buttons);
    layout->addWidget(importProblem);
    layout->addWidget(editNote);
    return column;
}

QWidget* TariffWindow::createDetailColumn() {
    auto* column = new QWidget;
    tariffName = named(new QLabel, "tariffName");
    QFont bold = font();
    bold.setBold(true);
    tariffName->setFont(bold);
    tariffName->setWordWrap(true);
    tariffTable = named(new QPlainTextEdit, "tariffTable", tr("The chosen tariff"));
    tariffTable->setReadOnly(true);
    tariffTable->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tariffName);
    layout->addWidget(tariffTable, 1);
    layout->addWidget(createChoiceGroup());
    layout->addWidget(createMeteredGroup());
    layout->addWidget(createSampleGroup());
    return column;
}

// The default tariff and each connection's, as Tolvaro.conf keeps them.
QGroupBox* TariffWindow::createChoiceGroup() {
    auto* used = new QGroupBox(tr("Which tariff meters"));
    defaultTariff = named(new QComboBox, "defaultTariff");
    Windowing::wheelOnlyWithFocus(defaultTariff);
    connect(defaultTariff, &QComboBox::currentIndexChanged, this, &TariffWindow::saveChoice);
    connectionTariffs =
        named(new QTableWidget(0, 2), "connectionTariffs", tr("Each connection's tariff"));
    connectionTariffs->setHorizontalHeaderLabels({tr("Connection"), tr("Tariff")});
    connectionTariffs->horizontalHeader()->setStretchLastSection(true);
    connectionTariffs->verticalHeader()->hide();
    connectionTariffs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connectionTariffs->setMaximumHeight(fontMetrics().height() * 5);
    choiceProblem = named(new QLabel, "choiceProblem");
    choiceProblem->setWordWrap(true);
    choiceProblem->hide();
    auto* usedLayout = new QFormLayout(used);
    usedLayout->addRow(tr("&Default:"), defaultTariff);
    usedLayout->addRow(tr("Automatic sessions by connection:"), connectionTariffs);
    // A mobile modem's tariffs by operator and while roaming, in a dialog of their own.
    auto* carrierTariffs = named(new QPushButton(tr("&Operators and roaming...")),
                                 "btnCarrierTariffs", tr("Tariffs by operator and roaming"));
    connect(carrierTariffs, &QPushButton::clicked, this, [this] {
        auto* dialog = new CarrierTariffsDialog(options.folders(), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &CarrierTariffsDialog::saved, this, [this] {
            reload();
            emit choiceChanged();
        });
        dialog->open();
    });
    usedLayout->addRow(carrierTariffs);
    usedLayout->addRow(choiceProblem);
    return used;
}

// Bills of sample sessions starting now or at a chosen time, and the chart of the first two
// hours.
QGroupBox* TariffWindow::createSampleGroup() {
    auto* sample = new QGroupBox(tr("Sample sessions of the chosen tariff"));
    sampleNow = named(new QRadioButton(tr("Starting &now")), "sampleNow");
    sampleAt = named(new QRadioButton(tr("Starting &at")), "sampleAt");
    sampleStart = named(new QDateTimeEdit, "sampleStart", tr("Sample start"));
    sampleStart->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    sampleStart->setCalendarPopup(true);
    Windowing::wheelOnlyWithFocus(sampleStart);
    sampleStart->setDateTime(services.now());
    sampleNow->setChecked(true);
    connect(sampleNow, &QRadioButton::toggled, this, &TariffWindow::showSelected);
    connect(sampleStart, &QDateTimeEdit::dateTimeChanged, this, [this] {
        sampleAt->setChecked(true);
        showSelected();
    });
    sampleBills = named(new QTableWidget(int(std::size(SampleMinutes)), 1), "sampleBills",
                        tr("Bills of sample sessions"));
    sampleBills->setHorizontalHeaderLabels({tr("Bill")});
    QStringList rows;
    for (const int minutes : SampleMinutes)
        //: A sample session's length; never fewer than ten minutes.
        rows << tr("%n minutes", "", minutes);
    sampleBills->setVerticalHeaderLabels(rows);
    sampleBills->horizontalHeader()->setStretchLastSection(true);
    sampleBills->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sampleBills->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sampleBills->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    sampleBills->setMaximumWidth(fontMetrics().horizontalAdvance(tr("120 minutes")) * 3);
    billChart = named(new BillChart, "billChart", tr("The bill over the first two hours"));
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(sampleNow);
    startRow->addWidget(sampleAt);
    startRow->addWidget(sampleStart);
    startRow->addStretch(1);
    auto* figures = new QHBoxLayout;
    figures->addWidget(sampleBills);
    figures->addWidget(billChart, 1);
    auto* sampleLayout = new QVBoxLayout(sample);
    sampleLayout->addLayout(startRow);
    sampleLayout->addLayout(figures);
    return sample;
}

// Besides the dial-up connections, off unless ticked: those NetworkManager marks as metered,
// and further ones by name. Kept in Tolvaro.conf with the history's options.
QGroupBox* TariffWindow::createMeteredGroup() {
    auto* group = new QGroupBox(tr("Connections to meter"));
    meterMeteredConnections =
        named(new QCheckBox(tr("Also meter connections that NetworkManager marks as metered")),
              "meterMeteredConnections");
    meteredNames = named(new QLineEdit, "meteredNames",
                         tr("Further interface names or NetworkManager connection ids "
                            "to meter, separated by commas"));
    meteredNames->setPlaceholderText(tr("usb0, Phone hotspot"));
    meteredProblem = named(new QLabel, "meteredProblem");
    meteredProblem->setWordWrap(true);
    meteredProblem->hide();
    const HistoryOptions::Options o = options.load();
    meterMeteredConnections->setChecked(o.meterMeteredConnections);
    meteredNames->setText(o.meteredNames.join(QStringLiteral(", ")));
    connect(meterMeteredConnections, &QCheckBox::toggled, this, &TariffWindow::saveMetered);
    connect(meteredNames, &QLineEdit::editingFinished, this, &TariffWindow::saveMetered);
    auto* namesLabel = new QLabel(tr("Also meter these &interfaces or connections:"));
    namesLabel->setBuddy(meteredNames);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(meterMeteredConnections);
    layout->addWidget(namesLabel);
    layout->addWidget(meteredNames);
    layout->addWidget(meteredProblem);
    return group;
}

void TariffWindow::saveMetered() {
    HistoryOptions::Options o = options.load();
    QStringList names;
    for (const QString& name : meteredNames->text().split(u',', Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    if (o.meterMeteredConnections == meterMeteredConnections->isChecked() &&
        o.meteredNames == names)
        return;
    o.meterMeteredConnections = meterMeteredConnections->isChecked();
    o.meteredNames = names;
    if (const Result failed = HistoryOptions::save(options.folders(), o); !failed.ok()) {
        meteredProblem->setText(tr("The choice cannot be saved: %1").arg(failed->reason));
        meteredProblem->show();
        return;
    }
    meteredProblem->hide();
    emit meteredConnectionsChanged();
}

void TariffWindow::setSeenConnections(const QStringList& connections) {
    seen = connections;
    fillChoices();
}

void TariffWindow::setSettingsCurrency(const QString& symbol, bool suffix) {
    settingsSymbol = symbol;
    settingsSuffix = suffix;
    showSelected();
}

void TariffWindow::reload() {
    const QString selected = selectedTariff();
    listed = TariffChoice::list(options.folders());
    choice = TariffChoice::load(options.folders());
    folderLabel->setText(tr("Tariffs in %1").arg(TariffChoice::folder(options.folders())));
    {
        const QSignalBlocker quiet(tariffList);
        tariffList->clear();
        for (const TariffChoice::Listed& l : listed) {
            auto* item = new QListWidgetItem(listedText(l), tariffList);
            item->setData(Qt::UserRole, l.fileName);
        }
    }
    fillChoices();
    selectTariff(selected);
    watch();
}

void TariffWindow::watch() {
    if (!watcher->directories().isEmpty())
        watcher->removePaths(watcher->directories());
    if (!watcher->files().isEmpty())
        watcher->removePaths(watcher->files());
    if (QFileInfo::exists(TariffChoice::folder(options.folders())))
        watcher->addPath(TariffChoice::folder(options.folders()));
    for (const TariffChoice::Listed& l : listed)
        watcher->addPath(QDir(TariffChoice::folder(options.folders())).filePath(l.fileName));
}

void TariffWindow::selectTariff(const QString& fileName) {
    for (int row = 0; row < tariffList->count(); ++row) {
        if (tariffList->item(row)->data(Qt::UserRole).toString() == fileName) {
            tariffList->setCurrentRow(row);
            showSelected();
            return;
        }
    }
    showSelected();
}

QString TariffWindow::selectedTariff() const {
    const QListWidgetItem* item = tariffList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void TariffWindow::showSelected() {
    const QString file = selectedTariff();
    const RulesetRead* read = nullptr;
    for (const TariffChoice::Listed& l : listed)
        if (l.fileName == file)
            read = &l.read;
    btnEdit->setEnabled(read != nullptr);
    if (!read) {
        tariffName->setText(listed.isEmpty() ? tr("No tariff files yet: import one.") : QString());
        tariffTable->clear();
    } else if (!read->ok()) {
        tariffName->setText(file);
        tariffTable->setPlainText(
            tr("This file cannot be read:\n%1").arg(Texts::rulesetRefusal(*read->refusal)));
    } else {
        tariffName->setText(read->ruleset.name);
        const Ruleset& ruleset = read->ruleset;
        tariffTable->setPlainText(rulesetTable(ruleset,
                                               ruleset.currencySymbol.value_or(settingsSymbol),
                                               ruleset.currencySuffix.value_or(settingsSuffix))
                                      .join(u'\n'));
    }
    // The tariff form, while open, is the tariff shown and the one the samples are of.
    if (form) {
        const RulesetRead typed = TariffForm::check(form->form());
        if (typed.ok()) {
            tariffName->setText(tr("%1, as the tariff form holds it").arg(typed.ruleset.name));
            tariffTable->setPlainText(
                rulesetTable(typed.ruleset, typed.ruleset.currencySymbol.value_or(settingsSymbol),
                             typed.ruleset.currencySuffix.value_or(settingsSuffix))
                    .join(u'\n'));
        }
        showSample(typed.ok() ? &typed : nullptr);
        return;
    }
    showSample(read && read->ok() ? read : nullptr);
}

void TariffWindow::showSample(const RulesetRead* read) {
    for (int row = 0; row < sampleBills->rowCount(); ++row)
        sampleBills->setItem(row, 0, new QTableWidgetItem(QString()));
    if (!read) {
        billChart->setSteps({}, ChartMinutes);
        return;
    }
    const Ruleset& ruleset = read->ruleset;
    const QString symbol = ruleset.currencySymbol.value_or(settingsSymbol);
    const bool suffix = ruleset.currencySuffix.value_or(settingsSuffix);
    const QDateTime start = sampleNow->isChecked() ? services.now() : sampleStart->dateTime();
    RulesetPricer pricer(ruleset, start, QTimeZone::systemTimeZone());
    QList<QPointF> steps;
    int row = 0;
    for (qint64 second = 0; second <= ChartMinutes * 60; ++second) {
        const double bill = pricer.billAt(second);
        if (steps.isEmpty() || bill != steps.last().y())
            steps.append({second / 60.0, bill});
        if (row < sampleBills->rowCount() && second == SampleMinutes[row] * 60) {
            auto* item = new QTableWidgetItem(MoneyText::billText(bill, symbol, suffix));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            sampleBills->setItem(row++, 0, item);
        }
    }
    billChart->setSteps(steps, ChartMinutes);
}

void TariffWindow::fillChoices() {
    filling = true;
    fillTariffBox(defaultTariff, settingsTariffText(), listed, choice.defaultFile);
    QStringList names = seen;
    for (auto c = choice.connections.cbegin(); c != choice.connections.cend(); ++c)
        if (!names.contains(c.key()))
            names << c.key();
    names.sort();
    connectionTariffs->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        connectionTariffs->setItem(row, 0, new QTableWidgetItem(names[row]));
        auto* box = named(new QComboBox, "connectionTariff", names[row]);
        Windowing::wheelOnlyWithFocus(box);
        fillTariffBox(box, defaultTariffText(), listed, choice.connections.value(names[row]));
        connect(box, &QComboBox::currentIndexChanged, this, &TariffWindow::saveChoice);
        connectionTariffs->setCellWidget(row, 1, box);
    }
    filling = false;
}

void TariffWindow::saveChoice() {
    if (filling)
        return;
    const TariffChoice::Choice before = choice;
    choice.defaultFile = defaultTariff->currentData().toString();
    for (int row = 0; row < connectionTariffs->rowCount(); ++row) {
        const QString name = connectionTariffs->item(row, 0)->text();
        const auto* box = qobject_cast<QComboBox*>(connectionTariffs->cellWidget(row, 1));
        const QString file = box->currentData().toString();
        if (file.isEmpty())
            choice.connections.remove(name);
        else
            choice.connections.insert(name, file);
    }
    const Result failed = TariffChoice::save(options.folders(), choice);
    choiceProblem->setText(
        !failed.ok() ? tr("The choice cannot be saved in %1: %2")
                           .arg(TariffChoice::choicePath(options.folders()), failed->reason)
                     : QString());
    choiceProblem->setVisible(!failed.ok());
    if (!failed.ok())
        return;
    emit choiceChanged();
    tellOtherCurrency(before);
}

void TariffWindow::tellOtherCurrency(const TariffChoice::Choice& before) {
    QStringList chosen; // the files chosen by this change
    if (choice.defaultFile != before.defaultFile)
        chosen << choice.defaultFile;
    for (auto c = choice.connections.cbegin(); c != choice.connections.cend(); ++c)
        if (before.connections.value(c.key()) != c.value())
            chosen << c.value();
    for (const TariffChoice::Listed& l : listed) {
        if (!chosen.contains(l.fileName) || !l.read.ok())
            continue;
        const Ruleset& r = l.read.ruleset;
        // A ruleset without a currency of its own bills in the total's.
        const QString symbol = r.currencySymbol.value_or(settingsSymbol);
        const bool suffix = r.currencySuffix.value_or(settingsSuffix);
        if (symbol == settingsSymbol && suffix == settingsSuffix)
            continue;
        // By the symbol; by its side where only the side differs.
        const auto currency = [&](const QString& sym, bool after) {
            if (symbol != settingsSymbol)
                return sym;
            return after ? tr("%1 after the amount").arg(sym) : tr("%1 before the amount").arg(sym);
        };
        const Platform::Answer answer = services.messageBox(
            tr("The tariff \"%1\" bills in %2, but the total is counted in %3. Its sessions are "
               "kept apart from the total: their bills are in the log and in the History, which "
               "sums each currency on its own. To count them in the total, set the currency in "
               "the Settings dialog to %2.\nOpen the Settings dialog now?")
                .arg(r.name.isEmpty() ? l.fileName : r.name, currency(symbol, suffix),
                     currency(settingsSymbol, settingsSuffix)),
            tr("Tolvaro Tariffs"), Platform::Buttons::YesNo, Platform::Icon::Information);
        if (answer == Platform::Answer::Yes)
            emit settingsRequested();
        return; // one change chooses one tariff
    }
}

void TariffWindow::importFile() {
    const QString source = importChooser ? importChooser(this) : QString();
    if (source.isEmpty())
        return;
    // A file of the same name in the folder is never replaced unasked: the tariffs chosen by
    // its name would meter by the new one.
    TariffChoice::ImportOver over = TariffChoice::ImportOver::Refuse;
    const QString fileName = QFileInfo(source).fileName();
    if (TariffChoice::readPath(source).ok() &&
        TariffChoice::inFolder(options.folders(), fileName)) {
        const Platform::Answer answer = services.messageBox(
            tr("A tariff file named %1 is in the Tariffs folder already.\n"
               "Yes replaces it with the one imported; No keeps both, the one "
               "imported under another name.")
                .arg(fileName),
            tr("Import a tariff"), Platform::Buttons::YesNoCancel, Platform::Icon::Question);
        if (answer == Platform::Answer::Yes)
            over = TariffChoice::ImportOver::Replace;
        else if (answer == Platform::Answer::No)
            over = TariffChoice::ImportOver::KeepBoth;
        else
            return;
    }
    QString name;
    const std::optional<TariffChoice::ImportFailure> failed =
        TariffChoice::import(options.folders(), source, &name, over);
    importProblem->setText(failed ? tr("Not imported: %1").arg(Texts::importFailure(*failed))
                                  : QString());
    importProblem->setVisible(failed.has_value());
    if (failed)
        return;
    reload();
    selectTariff(name);
}

void TariffWindow::editSelected() {
    const QString file = selectedTariff();
    if (file.isEmpty())
        return;
    editNote->hide();
    const RulesetRead read = TariffChoice::readFile(options.folders(), file);
    QString whyNot;
    if (read.ok()) {
        TariffForm::Unfit unfit;
        if (const std::optional<TariffForm::Form> held = TariffForm::fromText(read.bytes, &unfit)) {
            auto* opened =
                new TariffFormWindow(TariffChoice::folder(options.folders()), services, this);
            opened->setForm(*held, file);
            openForm(opened);
            return;
        }
        whyNot = Texts::formUnfit(unfit);
    } else {
        whyNot = Texts::rulesetRefusal(*read.refusal);
    }
    editNote->setText(tr("%1 opens in the text editor: the tariff form cannot hold it whole (%2).")
                          .arg(file, whyNot));
    editNote->show();
    if (editor)
        editor(QDir(TariffChoice::folder(options.folders())).filePath(file));
}

void TariffWindow::newTariff() {
    editNote->hide();
    openForm(new TariffFormWindow(TariffChoice::folder(options.folders()), services, this));
}

// One form at a time; while it is open the samples and the chart follow it as it is typed.
void TariffWindow::openForm(TariffFormWindow* opened) {
    if (form)
        form->close();
    form = opened;
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &TariffFormWindow::checked, this, &TariffWindow::showSelected);
    connect(form, &TariffFormWindow::saved, this, [this](const QString& file) {
        reload();
        selectTariff(file);
    });
    // A widget tells it is destroyed while its guards still point at it: let go of it first.
    connect(form, &QObject::destroyed, this, [this, closing = opened] {
        if (form == closing)
            form = nullptr;
        showSelected();
    });
    form->show();
    showSelected();
}

void TariffWindow::setSampleStart(const QDateTime& start) {
    sampleStart->setDateTime(start); // ticks "Starting at" and shows the sample
}

void TariffWindow::setSampleFromNow() {
    sampleNow->setChecked(true);
}

TariffFormWindow* TariffWindow::tariffForm() const {
    return form;
}

void TariffWindow::compare() {
    if (!comparing) {
        comparing = new CompareWindow(options, this); // a window of its own, gone with this one
        comparing->setAttribute(Qt::WA_DeleteOnClose);
    }
    comparing->show();
    comparing->raise();
}

CompareWindow* TariffWindow::compareWindow() const {
    return comparing;
}

// The tariff form goes first and unheard: its end would show the chosen tariff again, in
// controls that are already gone.
TariffWindow::~TariffWindow() {
    if (form)
        disconnect(form, nullptr, this, nullptr);
    delete form;
}
