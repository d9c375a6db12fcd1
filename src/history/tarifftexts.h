// The texts of the rulesets sessions were metered with, kept beside the history so that a
// session can be priced again under exactly the tariff that metered it, however its file has
// changed since: one file a text in the folder History.tariffs, named by the text's SHA-256
// (rulesetHash), which the session's row names. A text is written once, before the first row
// that names it, and never changed.
#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace History {

// The folder beside the history database at databasePath.
QString tariffTextsFolder(const QString& databasePath);

// Keeps the text (unless a text of that hash is kept already) and sets *hash to its name.
// Fails, with the reason (never shown: the row goes without the text), when it cannot be
// written; *hash is set all the same.
Result keepTariffText(const QString& databasePath, const QByteArray& text, QString* hash);

// The text kept under the hash; nullopt when there is none, or what is there is not that text.
std::optional<QByteArray> keptTariffText(const QString& databasePath, const QString& hash);

} // namespace History
