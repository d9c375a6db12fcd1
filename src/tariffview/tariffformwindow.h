// The tariff form: a ruleset tariff made or changed field by field instead of in a text editor.
// Every change is read at once by the ruleset reader, the reason for a refusal shown beside the
// field at fault; the tariff as it stands is told to whoever shows its sample sessions. Saving
// writes the file into the Tariffs folder, asking before it replaces another file.
#pragma once

#include "tariff/tariffform.h"

#include <QMap>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace Platform {
class Services;
}

class TariffFormWindow : public QWidget {
    Q_OBJECT
public:
    // The form saves into that folder; editing a file of it saves back into that file.
    TariffFormWindow(const QString& folder, Platform::Services& services,
                     QWidget* parent = nullptr);

    void setForm(const TariffForm::Form& form, const QString& fileName = QString());
    TariffForm::Form form() const;
    // The file it saves into: the one edited, else one named after the tariff.
    QString fileName() const;
    bool save();

    // The weekdays a rule's days are chosen from, as the file writes them.
    static const QStringList Weekdays;

signals:
    // The form as it stands was read: read.ok() when the reader takes it.
    void checked(const RulesetRead& read);
    void saved(const QString& fileName);

private:
    QString folder;
    Platform::Services& services;
    QString editedFile;
    bool filling = false;

    QGroupBox* tariffGroup();
    QGroupBox* defaultRatesGroup();
    QGroupBox* rulesGroup();
    QHBoxLayout* ruleButtonRow();
    QGroupBox* volumeGroup();
    QHBoxLayout* saveButtonRow();
    QLineEdit* field(const char* name, const QString& accessible);
    QLabel* reasonLabel(const QString& field);
    void addRuleRow(const TariffForm::Rule& rule);
    void addDefaultRow(const TariffForm::Rate& rate);
    void moveRule(int by);
    void addDay(const QString& day);
    void recheck();

    QLineEdit* name = nullptr;
    QLineEdit* symbol = nullptr;
    QComboBox* position = nullptr;
    QLineEdit* perConnection = nullptr;
    QLineEdit* minimum = nullptr;
    QLineEdit* flatCost = nullptr;
    QLineEdit* flatSeconds = nullptr;
    QTableWidget* defaults = nullptr;
    QTableWidget* rules = nullptr;
    QComboBox* dayChooser = nullptr;
    QLineEdit* volumeCost = nullptr;
    QLineEdit* volumeBytes = nullptr;
    QLineEdit* allowance = nullptr;
    QLabel* saveProblem = nullptr;
    QPushButton* saveButton = nullptr;
    QMap<QString, QLabel*> reasons; // a field of TariffForm::fieldOf() -> its reason
};
