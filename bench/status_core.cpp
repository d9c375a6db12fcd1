// The baseline of `Tolvaro --status --json` (bench_status runs it beside the program): a
// program on Qt Core alone doing the same job, no more: it reads the settings' currency symbol,
// Crash.qvx and Total.txt beside itself and prints them as one JSON object.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {
QByteArray firstLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine(4096).trimmed();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDir here(QCoreApplication::applicationDirPath());
    const QByteArray crash = firstLine(here.filePath(QStringLiteral("Crash.qvx")));
    const double total = firstLine(here.filePath(QStringLiteral("Total.txt"))).toDouble();
    const double bill = crash == "-7" ? 0 : crash.toDouble();
    QByteArray symbol = firstLine(here.filePath(QStringLiteral("Tolvaro.ini")));
    symbol = symbol.mid(1, symbol.size() - 2);
    const QJsonObject status{{QStringLiteral("running"), crash != "-7"},
                             {QStringLiteral("bill"), bill},
                             {QStringLiteral("stored_total"), total},
                             {QStringLiteral("total"), total + bill},
                             {QStringLiteral("currency_symbol"), QString::fromUtf8(symbol)}};
    const QByteArray out = QJsonDocument(status).toJson(QJsonDocument::Compact) + '\n';
    return std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size()) ? 0
                                                                                             : 1;
}
