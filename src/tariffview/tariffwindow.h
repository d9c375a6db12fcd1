// The Tariffs window: the ruleset files of the Tariffs folder with their names, the chosen one
// as a table a person reads, the import of a file (read first, then copied in), its opening in
// the text editor (the window reads it again when it changes), the choice of the default tariff
// and of each connection's, and the bills of sample sessions with a chart of the first two
// hours. It keeps nothing once closed: the files and Tolvaro.conf hold everything.
#pragma once

#include "tariff/tariffchoice.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>

class BillChart;
class TariffFormWindow;
class CompareWindow;
class QComboBox;
class QDateTimeEdit;
class QFileSystemWatcher;
class QLabel;
class QGroupBox;
class QLineEdit;
class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
namespace HistoryOptions {
class Reader;
}
namespace Platform {
class Services;
}

class TariffWindow : public QWidget {
    Q_OBJECT
public:
    // Which connections are metered is read from and saved in the options; the sample
    // sessions start at the services' now.
    TariffWindow(HistoryOptions::Reader& options, Platform::Services& services,
                 QWidget* parent = nullptr);
    ~TariffWindow() override;

    // The connections to offer a tariff for: those Tolvaro has seen (the history knows them);
    // those named in Tolvaro.conf are offered too.
    void setSeenConnections(const QStringList& connections);
    // The symbol and its side for a ruleset that names none: the Settings dialog's.
    void setSettingsCurrency(const QString& symbol, bool suffix);
    // What the import asks for (a file chooser) and what opens a file in the text editor.
    using FileChooser = std::function<QString(QWidget* parent)>;
    using Opener = std::function<void(const QString& path)>;
    void setImportChooser(FileChooser chooser) { importChooser = std::move(chooser); }
    void setEditor(Opener opener) { editor = std::move(opener); }

    // Reads the folder and the choice again.
    void reload();
    void selectTariff(const QString& fileName);
    QString selectedTariff() const;
    void importFile();
    // Opens the tariff form for the chosen file when the form can hold it whole, else the text
    // editor, saying why.
    void editSelected();
    // Opens the tariff form for a new tariff.
    void newTariff();
    // Opens the window that prices the history under every plan.
    void compare();
    CompareWindow* compareWindow() const;
    // The tariff form open, if any.
    TariffFormWindow* tariffForm() const;
    // Prices the samples from now, or from the given local date and time.
    void setSampleStart(const QDateTime& start);
    void setSampleFromNow();

    // The sample lengths, in minutes.
    static constexpr int SampleMinutes[] = {10, 30, 60, 120};

signals:
    // The default or a connection's tariff has been chosen and saved.
    void choiceChanged();
    // Which connections are metered has been changed and saved (in Tolvaro.conf).
    void meteredConnectionsChanged();
    // The user asked for the Settings dialog, to count a tariff's currency in the total.
    void settingsRequested();

private:
    HistoryOptions::Reader& options;
    Platform::Services& services;
    QWidget* createListColumn();
    QWidget* createDetailColumn();
    QGroupBox* createChoiceGroup();
    QGroupBox* createSampleGroup();
    void showSelected();
    void showSample(const RulesetRead* read);
    void fillChoices();
    void saveChoice();
    // Says that a tariff just chosen bills in another currency than the total's, and offers
    // the Settings dialog.
    void tellOtherCurrency(const TariffChoice::Choice& before);
    QGroupBox* createMeteredGroup();
    void saveMetered();
    void watch();
    void openForm(TariffFormWindow* opened);

    QLabel* folderLabel = nullptr;
    QListWidget* tariffList = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnNew = nullptr;
    QLabel* editNote = nullptr;
    TariffFormWindow* form = nullptr; // let go of when it is destroyed
    QPushButton* btnCompare = nullptr;
    QPointer<CompareWindow> comparing;
    QLabel* importProblem = nullptr;
    QLabel* tariffName = nullptr;
    QPlainTextEdit* tariffTable = nullptr;
    QComboBox* defaultTariff = nullptr;
    QTableWidget* connectionTariffs = nullptr;
    QLabel* choiceProblem = nullptr;
    QCheckBox* meterMeteredConnections = nullptr;
    QLineEdit* meteredNames = nullptr;
    QLabel* meteredProblem = nullptr;
    QRadioButton* sampleNow = nullptr;
    QRadioButton* sampleAt = nullptr;
    QDateTimeEdit* sampleStart = nullptr;
    QTableWidget* sampleBills = nullptr;
    BillChart* billChart = nullptr;
    QPushButton* closeButton = nullptr;

    QFileSystemWatcher* watcher = nullptr;
    QList<TariffChoice::Listed> listed;
    TariffChoice::Choice choice;
    QStringList seen;
    QString settingsSymbol;
    bool settingsSuffix = false;
    bool filling = false; // the choice controls are being set, not changed by the user
    FileChooser importChooser;
    Opener editor;
};
