#include "link/carrierreply.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

// How the reader works. The text is brought to one form (compatibility forms folded, the digits
// of every script made ASCII, invisible marks dropped), then cut into tokens: words, numbers,
// currencies, data units, dates and punctuation. A number next to a currency is an amount of
// money, a number before a data unit an amount of data. Each amount is then judged by the words
// around it in its clause (a sentence or a line): it counts when the nearest of the words that
// matter before it says "balance" or "left" (or, with none before, the nearest after it), and
// never when that word says price, offer, recharge, past balance or "call". Words that make a
// whole clause an advert, or the whole text an error or a notice, overrule everything.
//
// The word lists are lower case. A word "x" must be the word; "x*" is a stem the word begins
// with; "*x*" is found anywhere in the word (Arabic and Persian join small words to it). A
// list entry with spaces is a phrase of words that follow one another.

namespace {

constexpr qsizetype longestReply = 4000; // a long SMS is 1600 characters; more is not a reply

// --- the words that matter -------------------------------------------------------------------

// The words that make an amount next to them a balance or what is left.
const QStringList balanceWords{
    // en
    "balance*", "bal", "credit", "credits", "left", "remaining", "available", "airtime", "you have",
    "you've",
    // de
    "guthaben*", "restguthaben*", "kontostand*", "verbleibend*", "übrig", "noch", "verfügbar*",
    // es, pt
    "saldo*", "crédito*", "credito*", "quedan", "queda", "restante*", "disponible*", "disponíve*",
    "restam", "resta", "tienes", "tiene", "você tem",
    // fr
    "solde*", "crédit*", "reste", "restant*",
    // ru, uk
    "баланс*", "остат*", "осталось", "доступно", "на счет*", "на счёт*", "залиш*", "на рахунку",
    // tr
    "bakiye*", "kalan*", "kullanılabilir",
    // id
    "pulsa*", "sisa*",
    // pl
    "stan konta", "środki", "środków", "pozostało", "pozostaje", "do wykorzystania",
    // hi
    "बैलेंस", "बैलेन्स", "शेष", "बचा", "बचे", "बाकी",
    // bn
    "ব্যালেন্স*", "অবশিষ্ট", "বাকি",
    // ar
    "*رصيد*", "*متبقي*", "المتبقية",
    // fa
    "موجودی*", "*باقیمانده*", "مانده*"};

// The words that make an amount next to them something other than a balance: a price, an
// offer, a recharge or transfer, a past balance, a shortfall, a number to call.
const QStringList otherWords{
    // en
    "for", "per", "costs", "cost", "price*", "only", "just", "buy", "get", "receive*", "received",
    "recharge*", "top up", "top-up", "topped", "topup*", "charged", "deducted", "debited", "sent",
    "transferred", "added", "previous", "last", "old", "insufficient", "low", "required", "need*",
    "minimum", "up to", "call", "dial", "send", "subscribe*", "activate*", "fee", "pay",
    // de
    "für", "pro", "je", "kost*", "preis*", "nur", "aufgeladen", "aufladung*", "aufladen",
    "abgebucht", "berechnet", "vorherig*", "letzte*", "alte*", "mindestens", "bis zu", "wählen",
    "anrufen", "buchen", "zahlen", "erhalten",
    // es, pt
    "por", "cuesta*", "custa*", "precio*", "preço*", "solo", "sólo", "apenas", "só", "recarga*",
    "recarreg*", "recibe", "recibido", "recebe*", "cobrado*", "descontado*", "anterior*", "último*",
    "ultimo*", "insuficiente*", "marca", "llama", "ligue", "compra*", "compre", "paga*",
    // fr
    "pour", "par", "coût*", "prix", "seulement", "recharg*", "reçu*", "débité*", "précédent*",
    "dernier*", "insuffisant*", "appelez", "composez", "achetez",
    // ru, uk
    "за", "стоимост*", "цена", "цене", "всего", "только", "пополн*", "списан*", "начислен*",
    "предыдущ*", "прошл*", "подключ*", "получите", "підключ*", "отримайте", "недостаточно",
    "позвоните", "наберите", "купите", "вартіст*", "ціна", "лише", "тільки", "поповн*",
    "нарахован*", "попередн*", "недостатньо", "зателефонуйте", "наберіть", "придбайте",
    // tr
    "için", "fiyat*", "ücret*", "sadece", "yalnızca", "yükle*", "yüklendi", "önceki", "yetersiz",
    "arayın", "tuşlayın", "satın",
    // id
    "untuk", "harga*", "hanya", "cuma", "isi ulang", "beli", "dapatkan", "terpotong", "sebelumnya",
    "tidak cukup", "hubungi", "tekan", "seharga",
    // pl
    "za", "cena", "koszt*", "tylko", "doładuj*", "doładowan*", "pobrano", "poprzedni*",
    "niewystarczając*", "zadzwoń", "wybierz", "kup",
    // hi
    "केवल", "सिर्फ", "मात्र", "कीमत", "रिचार्ज", "पिछला", "पिछले", "अपर्याप्त", "कॉल", "डायल", "खरीदें",
    // bn
    "মাত্র", "টাকায়", "দাম*", "রিচার্জ*", "পূর্ববর্তী", "আগের", "অপর্যাপ্ত", "কল", "ডায়াল", "কিনুন",
    // ar
    "مقابل", "بسعر", "سعر*", "فقط", "*شحن*", "تعبئة", "السابق", "غير كاف", "اتصل", "اطلب", "اشتر*",
    // fa
    "قیمت*", "فقط", "شارژ*", "قبلی", "کافی نیست", "تماس", "شماره گیری", "بخرید", "خرید*"};

// The words that make their whole clause an offer or a promotion.
const QStringList offerWords{
    // en
    "offer*", "promo*", "win", "wins", "won", "free", "save", "discount*", "deal", "extra",
    // de
    "angebot*", "aktion*", "gewinn*", "gratis", "kostenlos*", "spar*", "rabatt*",
    // es, pt
    "oferta*", "promoción*", "promoção*", "gana", "ganhe", "gratis", "grátis", "descuento*",
    "desconto*", "aprovecha", "aproveite",
    // fr
    "offre*", "gagn*", "gratuit*", "remise", "profitez",
    // ru, uk
    "акци*", "выигр*", "бесплатн*", "скидк*", "подарок", "подарочн*", "безкоштовн*", "знижк*",
    "виграй*", "подарунок",
    // tr
    "kampanya*", "fırsat*", "kazan*", "bedava", "ücretsiz", "indirim*", "hediye*",
    // id
    "diskon*", "hadiah*", "hemat", "untung",
    // pl
    "promocj*", "ofert*", "wygr*", "darmow*", "zniżk*", "rabat*",
    // hi
    "ऑफर", "ऑफ़र", "मुफ्त", "मुफ़्त", "छूट", "इनाम",
    // bn
    "অফার*", "ফ্রি", "বিনামূল্যে", "ছাড়", "পুরস্কার",
    // ar
    "*عرض*", "مجان*", "خصم", "جائزة", "اربح",
    // fa
    "پیشنهاد*", "رایگان", "تخفیف*", "جایزه", "جشنواره"};

// The words that say when a balance or an allowance runs out.
const QStringList expiryWords{
    // en
    "valid", "exp", "expire*", "expiry", "expiring", "until", "till", "validity",
    // de
    "gültig*", "bis", "läuft", "verfällt", "ablauf*",
    // es, pt
    "válido*", "valido*", "vence*", "hasta", "vigencia", "caduca*", "expira*", "até", "validade",
    // fr
    "valable", "jusqu*", "expire",
    // ru, uk
    "до", "действ*", "дійсн*", "діє",
    // tr
    "geçerli*", "kadar", "tarihine", "tarihi", "son kullanma",
    // id
    "berlaku", "aktif", "hingga", "s/d", "sampai",
    // pl
    "ważn*", "wygasa*", "do",
    // hi
    "वैधता", "वैध", "तक",
    // bn
    "মেয়াদ*", "পর্যন্ত",
    // ar
    "صالح*", "صلاحية", "ينتهي", "حتى",
    // fa
    "معتبر", "انقضا*", "اعتبار*", "تا"};

// Words that make the whole text an error reply.
const QStringList errorWords{
    // en
    "error", "failed", "failure", "invalid", "unknown application", "not allowed", "not available",
    "unavailable", "try again", "not supported", "unable", "cannot", "can't", "mmi", "problem",
    // de
    "fehler*", "ungültig*", "nicht möglich", "nicht verfügbar", "erneut", "fehlgeschlagen",
    // es, pt
    "error", "erro", "inválido", "no válido", "no disponible", "indisponível", "inténtelo",
    "intente", "tente", "fallo", "falha",
    // fr
    "erreur", "invalide", "indisponible", "réessayer", "réessayez", "échec",
    // ru, uk
    "ошибка", "неверн*", "недоступ*", "повторите", "не удалось", "помилка", "невірн*", "повторіть",
    "не вдалося",
    // tr
    "hata*", "geçersiz", "başarısız", "tekrar deneyin", "kullanılamıyor",
    // id
    "gagal", "tidak valid", "coba lagi", "tidak tersedia",
    // pl
    "błąd", "nieprawidłow*", "niedostępn*", "spróbuj", "nie można",
    // hi
    "त्रुटि", "अमान्य", "विफल", "पुनः प्रयास",
    // bn
    "ত্রুটি", "ব্যর্থ", "অবৈধ", "আবার চেষ্টা",
    // ar
    "خطأ", "غير صالح", "فشل*", "حاول", "غير متاح",
    // fa
    "خطا", "نامعتبر", "ناموفق", "دوباره تلاش", "در دسترس نیست"};

// Words that make the whole text a notice of maintenance or an interruption.
const QStringList noticeWords{
    // en
    "maintenance", "temporarily", "interruption", "outage", "scheduled", "upgrade*",
    // de
    "wartung*", "vorübergehend", "störung*", "wartungsarbeiten",
    // es, pt
    "mantenimiento", "temporalmente", "manutenção", "temporariamente", "instabilidade",
    // fr
    "temporairement", "interruption",
    // ru, uk
    "техническ*", "профилакт*", "временно", "технічн*", "тимчасово", "профілакт*",
    // tr
    "bakım*", "geçici",
    // id
    "pemeliharaan", "perbaikan", "sementara", "gangguan",
    // pl
    "konserwac*", "tymczasowo", "prace serwisowe", "przerwa", "przerwy",
    // hi
    "रखरखाव", "अस्थायी*",
    // bn
    "রক্ষণাবেক্ষণ", "সাময়িক*",
    // ar
    "صيانة", "مؤقت*",
    // fa
    "تعمیرات", "موقت*", "اختلال"};

// Words that make the whole text an advert: nobody congratulates a balance check.
const QStringList cheerWords{
    "congratulations", "congrats",    "winner",         "herzlichen glückwunsch",
    "glückwunsch*",    "felicidades", "felicitaciones", "parabéns",
    "félicitations",   "поздравля*",  "вітаємо",        "tebrik*",
    "selamat",         "gratulacje",  "बधाई",           "অভিনন্দন",
    "مبروك",           "تهانينا",     "تبریک"};

// Currency words and abbreviations, lower case, and the decimals of those that have three.
const QSet<QString> currencyWords{
    "eur",    "euro",   "euros",  "dollar", "dollars", "rs",      "rs.",    "rp",      "rp.",
    "tl",     "ytl",    "zł",     "zł.",    "zl",      "złotych", "złote",  "złoty",   "руб",
    "руб.",   "рублей", "рубля",  "рубль",  "р.",      "грн",     "грн.",   "гривень", "гривні",
    "гривня", "гривни", "lira",   "lirası", "rupees",  "rupee",   "रुपये",    "रुपए",     "रुपया",
    "रु",      "रु.",     "टका",    "টাকা",   "tk",      "tk.",     "taka",   "جنيه",    "جنيها",
    "ريال",   "ریال",   "تومان",  "درهم",   "دينار",   "دينارا",  "ليرة",   "reais",   "pesos",
    "peso",   "soles",  "rupiah", "leva",   "lei",     "kč",      "ft",     "kr",      "kr.",
    "ден",    "ден.",   "лв",     "лв.",    "сом",     "тенге",   "złotego"};
const QSet<QString> threeDecimalCurrencies{"KWD", "BHD", "OMR",   "JOD",   "TND",
                                           "LYD", "IQD", "دينار", "دينارا"};
const QSet<QString> isoCurrencies{
    "EUR", "USD", "GBP", "CHF", "PLN", "RUB", "UAH", "TRY", "INR", "BDT", "IDR", "EGP", "SAR",
    "AED", "IRR", "BRL", "ARS", "MXN", "COP", "CLP", "PEN", "NGN", "KES", "ZAR", "PKR", "LKR",
    "NPR", "MYR", "PHP", "THB", "VND", "JPY", "CNY", "KRW", "SEK", "NOK", "DKK", "CZK", "HUF",
    "RON", "BGN", "RSD", "KZT", "BYN", "GEL", "AMD", "AZN", "UZS", "KWD", "BHD", "OMR", "JOD",
    "TND", "DZD", "MAD", "QAR", "LBP", "IQD", "SYP", "YER", "LYD", "SDG", "TZS", "UGX", "GHS",
    "XOF", "XAF", "ETB", "CAD", "AUD", "NZD", "MDL", "ALL", "MKD", "BAM", "ISK", "HRK"};
// Abbreviations whose full stop belongs to them ("Rs. 45" is not the end of a sentence).
const QSet<QString> dottedAbbreviations{"rs", "руб", "грн", "р",  "tk", "kr",
                                        "zł", "rp",  "ден", "лв", "रु"};

// Data units by their lower-case spellings; the value is the unit's size in bytes (powers of
// 1000, as traffic is sold and as Tolvaro counts it).
const QHash<QString, qint64> dataUnits{{"kb", 1000LL},
                                       {"mb", 1000'000LL},
                                       {"gb", 1000'000'000LL},
                                       {"tb", 1000'000'000'000LL},
                                       {"kbyte", 1000LL},
                                       {"mbyte", 1000'000LL},
                                       {"gbyte", 1000'000'000LL},
                                       {"kilobyte", 1000LL},
                                       {"kilobytes", 1000LL},
                                       {"megabyte", 1000'000LL},
                                       {"megabytes", 1000'000LL},
                                       {"gigabyte", 1000'000'000LL},
                                       {"gigabytes", 1000'000'000LL},
                                       {"кб", 1000LL},
                                       {"мб", 1000'000LL},
                                       {"гб", 1000'000'000LL},
                                       {"тб", 1000'000'000'000LL},
                                       {"килобайт", 1000LL},
                                       {"мегабайт", 1000'000LL},
                                       {"мегабайта", 1000'000LL},
                                       {"мегабайтов", 1000'000LL},
                                       {"гигабайт", 1000'000'000LL},
                                       {"гигабайта", 1000'000'000LL},
                                       {"мегабайти", 1000'000LL},
                                       {"гігабайт", 1000'000'000LL},
                                       {"гігабайти", 1000'000'000LL},
                                       {"ميجابايت", 1000'000LL},
                                       {"ميغابايت", 1000'000LL},
                                       {"ميجا", 1000'000LL},
                                       {"جيجابايت", 1000'000'000LL},
                                       {"غيغابايت", 1000'000'000LL},
                                       {"جيجا", 1000'000'000LL},
                                       {"كيلوبايت", 1000LL},
                                       {"مگابایت", 1000'000LL},
                                       {"گیگابایت", 1000'000'000LL},
                                       {"کیلوبایت", 1000LL},
                                       {"مگ", 1000'000LL},
                                       {"گیگ", 1000'000'000LL},
                                       {"मेगाबाइट", 1000'000LL},
                                       {"एमबी", 1000'000LL},
                                       {"जीबी", 1000'000'000LL},
                                       {"केबी", 1000LL},
                                       {"गीगाबाइट", 1000'000'000LL},
                                       {"মেগাবাইট", 1000'000LL},
                                       {"গিগাবাইট", 1000'000'000LL},
                                       {"এমবি", 1000'000LL},
                                       {"জিবি", 1000'000'000LL},
                                       {"কেবি", 1000LL}};
// French units, only with their capital (a lower-case "go" or "mo" is a word of its own).
const QHash<QString, qint64> capitalDataUnits{{"Ko", 1000LL},         {"Mo", 1000'000LL},
                                              {"Go", 1000'000'000LL}, {"KO", 1000LL},
                                              {"MO", 1000'000LL},     {"GO", 1000'000'000LL}};

// Months by the first letters of their names in the languages read here; the longest match
// wins.
const QList<QPair<QString, int>> monthStems{
    {"jan", 1},  {"feb", 2},   {"mar", 3},  {"apr", 4},    {"may", 5},     {"jun", 6},
    {"jul", 7},  {"aug", 8},   {"sep", 9},  {"oct", 10},   {"nov", 11},    {"dec", 12},
    {"mär", 3},  {"mai", 5},   {"okt", 10}, {"dez", 12},   {"ene", 1},     {"abr", 4},
    {"ago", 8},  {"dic", 12},  {"fev", 2},  {"set", 9},    {"out", 10},    {"fév", 2},
    {"avr", 4},  {"juin", 6},  {"juil", 7}, {"aoû", 8},    {"déc", 12},    {"mei", 5},
    {"agu", 8},  {"agt", 8},   {"des", 12}, {"oca", 1},    {"şub", 2},     {"nis", 4},
    {"haz", 6},  {"tem", 7},   {"ağu", 8},  {"eyl", 9},    {"eki", 10},    {"kas", 11},
    {"ara", 12}, {"stycz", 1}, {"lut", 2},  {"kwie", 4},   {"maj", 5},     {"czerw", 6},
    {"lip", 7},  {"sierp", 8}, {"wrze", 9}, {"paźdz", 10}, {"listop", 11}, {"grud", 12},
    {"янв", 1},  {"фев", 2},   {"мар", 3},  {"апр", 4},    {"мая", 5},     {"май", 5},
    {"июн", 6},  {"июл", 7},   {"авг", 8},  {"сен", 9},    {"окт", 10},    {"ноя", 11},
    {"дек", 12}, {"січ", 1},   {"лют", 2},  {"берез", 3},  {"квіт", 4},    {"трав", 5},
    {"черв", 6}, {"лип", 7},   {"серп", 8}, {"верес", 9},  {"жовт", 10},   {"листоп", 11},
    {"груд", 12}};

// Each list's phrases cut into their words once.
QList<QStringList> compiled(const QStringList& list) {
    QList<QStringList> out;
    for (const QString& entry : list)
        out << entry.split(' ');
    return out;
}
const QList<QStringList> balancePhrases = compiled(balanceWords);
const QList<QStringList> otherPhrases = compiled(otherWords);
const QList<QStringList> offerPhrases = compiled(offerWords);
const QList<QStringList> expiryPhrases = compiled(expiryWords);
const QList<QStringList> errorPhrases = compiled(errorWords);
const QList<QStringList> noticePhrases = compiled(noticeWords);
const QList<QStringList> cheerPhrases = compiled(cheerWords);

// --- one form of the text --------------------------------------------------------------------

constexpr QChar arabicDecimal(0x066B);   // ٫
constexpr QChar arabicThousands(0x066C); // ٬
constexpr QChar arabicComma(0x060C);     // ،

QString normalized(const QString& text) {
    const QString folded = text.normalized(QString::NormalizationForm_KC);
    QString out;
    out.reserve(folded.size());
    for (const QChar c : folded) {
        const ushort u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            out += QChar('0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9)
            out += QChar('0' + (u - 0x06F0));
        else if (u >= 0x0966 && u <= 0x096F)
            out += QChar('0' + (u - 0x0966));
        else if (u >= 0x09E6 && u <= 0x09EF)
            out += QChar('0' + (u - 0x09E6));
        else if (u == 0x2212 || u == 0x2012 || u == 0x2013)
            out += QLatin1Char('-');
        else if (u == 0x200B || u == 0x200E || u == 0x200F || u == 0x061C || u == 0xFEFF ||
                 u == 0x00AD)
            continue; // invisible: zero-width space, direction marks, soft hyphen
        else if (u == '\r')
            out += QLatin1Char('\n');
        else if (c.isSpace() && u != '\n')
            out += QLatin1Char(' ');
        else
            out += c;
    }
    return out;
}

QString lowered(const QString& word) {
    QString low = word.toLower();
    low.remove(QChar(0x0307)); // the dot that lower-case İ keeps
    return low;
}

// --- tokens ----------------------------------------------------------------------------------

enum class Type { Word, Number, Currency, Unit, Date, Punct, Break };

struct Token {
    Type type = Type::Punct;
    QString text;  // as written (normalized)
    QString lower; // words: lower case
    qsizetype start = 0, end = 0;
    // numbers
    double value = 0;     // thousands read as thousands where a single separator is unsure
    double asDecimal = 0; // the same where it is read as the decimal mark
    int decimals = 0;
    int decimalsIfDecimal = 0;
    bool ambiguous = false; // one "." or "," followed by exactly three digits
    bool valid = false;     // a number an amount can be
    // currencies
    bool threeDecimals = false;
    // units
    qint64 unitBytes = 0;
    // dates
    QDate date;
};

bool isWordChar(QChar c) {
    return c.isLetter() || c.isMark() || c.unicode() == 0x200C || c.unicode() == 0x200D;
}

bool isNumberSeparator(QChar c) {
    return c == '.' || c == ',' || c == '\'' || c == ' ' || c == arabicDecimal ||
           c == arabicThousands || c == arabicComma;
}

// A run of digits and separators, as far as it reads as one number: a space joins only a
// group of exactly three digits after a group of at most three.
qsizetype numberEnd(const QString& s, qsizetype i) {
    qsizetype groupStart = i;
    while (i < s.size()) {
        while (i < s.size() && s[i].isDigit())
            ++i;
        if (i + 1 >= s.size() || !isNumberSeparator(s[i]) || !s[i + 1].isDigit())
            break;
        if (s[i] == ' ') {
            qsizetype j = i + 1;
            while (j < s.size() && s[j].isDigit())
                ++j;
            if (i - groupStart > 3 || j - (i + 1) != 3)
                break;
        }
        ++i;
        groupStart = i;
    }
    return i;
}

// A number's text cut at its separators: the runs of digits and the marks between them.
struct NumberParts {
    QStringList groups;
    QList<QChar> seps;
    bool leadingZero() const {
        const QString& first = groups.first();
        return first.size() > 1 && first.startsWith('0');
    }
};

NumberParts partsOf(const QString& text) {
    NumberParts parts;
    QString group;
    for (const QChar c : text) {
        if (c.isDigit()) {
            group += c;
        } else {
            parts.groups << group;
            parts.seps << c;
            group.clear();
        }
    }
    parts.groups << group;
    return parts;
}

// Whether the first count groups, set apart by sep, read as an integer: groups of three after
// a first of at most three, or Indian groups of two before the last three ("1,23,456").
bool isGrouped(const NumberParts& parts, qsizetype count, QChar sep) {
    const QString& first = parts.groups.first();
    if (first.isEmpty() || first.size() > 3 || parts.leadingZero())
        return false;
    const bool indian = sep == ',' && count >= 3 && parts.groups[count - 1].size() == 3;
    for (qsizetype g = 1; g < count; ++g) {
        if (parts.seps[g - 1] != sep)
            return false;
        const qsizetype size = parts.groups[g].size();
        if (size == 3)
            continue;
        if (!(indian && size == 2 && g < count - 1))
            return false;
    }
    return true;
}

// A number that reads one way only.
void setNumber(Token& t, const QString& digits, int decimals) {
    t.value = t.asDecimal = digits.toDouble();
    t.decimals = t.decimalsIfDecimal = decimals;
    t.valid = true;
}

// One separator: a decimal mark, unless three digits follow a "." or a ",", which may be
// thousands or decimals ("1.500"): read as thousands, with the decimal reading kept beside.
void readOneSeparator(Token& t, const NumberParts& parts) {
    const QString& first = parts.groups.first();
    const QString& tail = parts.groups.last();
    const QChar sep = parts.seps.first();
    if (sep == arabicDecimal || ((sep == '.' || sep == ',') && tail.size() != 3)) {
        if (tail.size() > 3 || parts.leadingZero() || first.size() > 12)
            return;
        setNumber(t, first + '.' + tail, int(tail.size()));
        return;
    }
    if (!isGrouped(parts, 2, sep))
        return;
    t.value = (first + tail).toDouble();
    if (sep == '.' || sep == ',') {
        t.ambiguous = true;
        t.asDecimal = (first + '.' + tail).toDouble();
        t.decimalsIfDecimal = 3;
    } else {
        t.asDecimal = t.value;
    }
    t.valid = true;
}

// Several separators: all but the last group the integer part when the last mark is another
// one and a decimal mark, else all of it.
void readSeveralSeparators(Token& t, const NumberParts& parts) {
    const QString& tail = parts.groups.last();
    const QChar last = parts.seps.last();
    const bool decimalMark = last == '.' || last == ',' || last == arabicDecimal;
    const QChar groupSep = parts.seps.first();
    if (decimalMark && last != groupSep) {
        if (groupSep == arabicDecimal || tail.size() > 3 ||
            !isGrouped(parts, parts.groups.size() - 1, groupSep))
            return;
        setNumber(t, parts.groups.first(parts.groups.size() - 1).join(QString()) + '.' + tail,
                  int(tail.size()));
        return;
    }
    if (isGrouped(parts, parts.groups.size(), groupSep))
        setNumber(t, parts.groups.join(QString()), 0);
}

// Reads a number's text. Groups of three digits may be set apart by one kind of separator
// (Indian groups of two before the last three too); the decimal part follows the other mark.
void readNumber(Token& t) {
    const NumberParts parts = partsOf(t.text);
    const QString& first = parts.groups.first();
    t.valid = false;
    if (parts.groups.size() > 6 || t.text.size() > 24)
        return;
    if (parts.seps.isEmpty()) {
        if (!parts.leadingZero() && first.size() <= 12)
            setNumber(t, first, 0);
        return;
    }
    if (parts.seps.size() == 1)
        readOneSeparator(t, parts);
    else
        readSeveralSeparators(t, parts);
}

int monthOf(const QString& word) {
    int best = 0;
    qsizetype bestLength = 0;
    for (const auto& [stem, month] : monthStems) {
        if (word.startsWith(stem) && stem.size() > bestLength) {
            best = month;
            bestLength = stem.size();
        }
    }
    return best;
}

int fullYear(int year) {
    return year < 100 ? 2000 + year : year;
}

// The dates of the text, as spans of it: 2027-01-31, 31.01.2027, 31/01/27, 31 Jan 2027,
// 31 de enero de 2027, Jan 31, 2027. Numeric dates are read day first unless the day cannot be
// one.
struct DateSpan {
    qsizetype start, end;
    QDate date;
};

QList<DateSpan> findDates(const QString& s) {
    static const QRegularExpression iso(
        QStringLiteral("(?<![\\d.,/])(\\d{4})-(\\d{1,2})-(\\d{1,2})(?![\\d])"));
    static const QRegularExpression numeric(QStringLiteral(
        "(?<![\\d.,/])(\\d{1,2})([./-])(\\d{1,2})\\2(\\d{4}|\\d{2})(?![\\d]|[.,]\\d)"));
    static const QRegularExpression dayMonth(
        QStringLiteral("(?<![\\d.,])(\\d{1,2})\\.?\\s+(?:de\\s+)?(\\p{L}{3,})\\.?,?\\s+(?:de\\s+)?("
                       "\\d{4})(?!\\d)"));
    static const QRegularExpression monthDay(
        QStringLiteral("(?<!\\p{L})(\\p{L}{3,})\\.?\\s+(\\d{1,2}),?\\s+(\\d{4})(?!\\d)"));
    QList<DateSpan> spans;
    auto add = [&](const QRegularExpressionMatch& m, QDate date) {
        if (!date.isValid() || date.year() < 1990 || date.year() > 2100)
            return; // not a year of ours (a solar calendar's 1406, a code)
        for (const DateSpan& d : spans)
            if (m.capturedStart() < d.end && d.start < m.capturedEnd())
                return;
        spans.append({m.capturedStart(), m.capturedEnd(), date});
    };
    for (auto it = iso.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        add(m, QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()));
    }
    for (auto it = numeric.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        int day = m.captured(1).toInt(), month = m.captured(3).toInt();
        if (month > 12 && day <= 12)
            std::swap(day, month);
        add(m, QDate(fullYear(m.captured(4).toInt()), month, day));
    }
    for (auto it = dayMonth.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        const int month = monthOf(lowered(m.captured(2)));
        if (month)
            add(m, QDate(m.captured(3).toInt(), month, m.captured(1).toInt()));
    }
    for (auto it = monthDay.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        const int month = monthOf(lowered(m.captured(1)));
        if (month)
            add(m, QDate(m.captured(3).toInt(), month, m.captured(2).toInt()));
    }
    return spans;
}

// A word runs over its letters and marks; a dotted abbreviation keeps its full stop.
qsizetype wordEnd(const QString& s, qsizetype i) {
    const qsizetype start = i;
    while (i < s.size() && isWordChar(s[i]))
        ++i;
    if (i < s.size() && s[i] == '.' &&
        dottedAbbreviations.contains(lowered(s.mid(start, i - start))))
        ++i;
    return i;
}

// A line break, a mark that ends a sentence in one of the scripts read here, or a full stop
// before a space or the end (not the one in "12.40" or "Rs.45").
bool isBreakAt(const QString& s, qsizetype i) {
    const QChar c = s[i];
    return c == '\n' || c == ';' || c == '!' || c == '?' || c.unicode() == 0x0964 ||
           c.unicode() == 0x061F || c.unicode() == 0x06D4 ||
           (c == '.' && (i + 1 >= s.size() || s[i + 1] == ' ' || s[i + 1] == '\n'));
}

// Sets the kind of the token that begins at i (a word not yet told from a currency or a unit)
// and returns where it ends.
qsizetype cutToken(const QString& s, qsizetype i, const QList<DateSpan>& dates, Token& t) {
    const QChar c = s[i];
    const auto date =
        std::find_if(dates.cbegin(), dates.cend(), [i](const DateSpan& d) { return d.start == i; });
    t.start = i;
    if (date != dates.cend()) {
        t.type = Type::Date;
        t.date = date->date;
        return date->end;
    }
    if (c.isDigit()) {
        t.type = Type::Number;
        return numberEnd(s, i);
    }
    if (isWordChar(c)) {
        t.type = Type::Word;
        return wordEnd(s, i);
    }
    if (c.category() == QChar::Symbol_Currency)
        t.type = Type::Currency;
    else
        t.type = isBreakAt(s, i) ? Type::Break : Type::Punct;
    return i + 1;
}

// R$, US$, A$: a short capital prefix written onto the symbol belongs to it.
void takeCurrencyPrefix(QList<Token>& tokens, Token& currency) {
    if (!tokens.isEmpty() && tokens.last().type == Type::Word &&
        tokens.last().end == currency.start && tokens.last().text.size() <= 3 &&
        tokens.last().text == tokens.last().text.toUpper()) {
        currency.start = tokens.last().start;
        tokens.removeLast();
    }
}

// A word may be a currency or a data unit.
void classifyWord(Token& t) {
    t.lower = lowered(t.text);
    const QString bare = t.lower.endsWith('.') ? t.lower.chopped(1) : t.lower;
    if (isoCurrencies.contains(t.text) || currencyWords.contains(t.lower)) {
        t.type = Type::Currency;
        t.threeDecimals =
            threeDecimalCurrencies.contains(t.text) || threeDecimalCurrencies.contains(t.lower);
    } else if (dataUnits.contains(t.lower)) {
        t.type = Type::Unit;
        t.unitBytes = dataUnits.value(t.lower);
    } else if (capitalDataUnits.contains(t.text)) {
        t.type = Type::Unit;
        t.unitBytes = capitalDataUnits.value(t.text);
    } else if (bare != t.lower) {
        t.lower = bare; // a dotted abbreviation that is not a currency after all
    }
}

QList<Token> tokenize(const QString& s) {
    const QList<DateSpan> dates = findDates(s);
    QList<Token> tokens;
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == ' ') { // no date begins with a space
            ++i;
            continue;
        }
        Token t;
        i = cutToken(s, i, dates, t);
        if (t.type == Type::Currency)
            takeCurrencyPrefix(tokens, t);
        t.end = i;
        t.text = s.mid(t.start, t.end - t.start);
        if (t.type == Type::Word)
            classifyWord(t);
        else if (t.type == Type::Number)
            readNumber(t);
        tokens.append(t);
    }
    return tokens;
}

// --- the words around an amount --------------------------------------------------------------

enum class Class { Balance, Other, Offer, Expiry };

struct Hit {
    qsizetype first, last; // token indexes
    Class kind;
};

bool wordMatches(const QString& pattern, const QString& word) {
    if (pattern.size() > 2 && pattern.startsWith('*') && pattern.endsWith('*'))
        return word.contains(QStringView(pattern).mid(1, pattern.size() - 2));
    if (pattern.endsWith('*'))
        return word.startsWith(QStringView(pattern).chopped(1));
    return word == pattern;
}

// Where a phrase of the list begins at token i: the index of its last word, or -1.
qsizetype phraseAt(const QList<Token>& tokens, qsizetype i, const QList<QStringList>& list) {
    for (const QStringList& words : list) {
        qsizetype t = i;
        qsizetype lastWord = -1;
        bool ok = true;
        for (qsizetype w = 0; w < words.size(); ++w) {
            if (w > 0) {
                ++t;
                // A hyphen or an apostrophe may join the words of a phrase ("top-up").
                while (t < tokens.size() && tokens[t].type == Type::Punct &&
                       (tokens[t].text == "-" || tokens[t].text == "'"))
                    ++t;
            }
            if (t >= tokens.size() || tokens[t].type != Type::Word ||
                !wordMatches(words[w], tokens[t].lower)) {
                ok = false;
                break;
            }
            lastWord = t;
        }
        if (ok)
            return lastWord;
    }
    return -1;
}

bool anyPhrase(const QList<Token>& tokens, const QList<QStringList>& list) {
    for (qsizetype i = 0; i < tokens.size(); ++i)
        if (tokens[i].type == Type::Word && phraseAt(tokens, i, list) >= 0)
            return true;
    return false;
}

QList<Hit> hitsOf(const QList<Token>& tokens) {
    QList<Hit> hits;
    const QList<QPair<const QList<QStringList>*, Class>> lists{{&offerPhrases, Class::Offer},
                                                               {&otherPhrases, Class::Other},
                                                               {&balancePhrases, Class::Balance},
                                                               {&expiryPhrases, Class::Expiry}};
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].type != Type::Word)
            continue;
        for (const auto& [list, kind] : lists) {
            const qsizetype last = phraseAt(tokens, i, *list);
            if (last >= 0) {
                hits.append({i, last, kind});
                break; // a word is one kind: an offer before a price before a balance
            }
        }
    }
    return hits;
}

bool adjacent(const Token& a, const Token& b, const QString& s) {
    // Nothing but spaces between, and no line break.
    for (qsizetype i = a.end; i < b.start; ++i)
        if (s[i] != ' ')
            return false;
    return true;
}

bool isPunct(const Token& t, const char* text) {
    return t.type == Type::Punct && t.text == QLatin1String(text);
}

// Numbered choices: "1. Balance", "2) Offers", "3 - Help", "0 Back". Two or more make a menu.
bool isMenuLine(const QString& line) {
    static const QRegularExpression option(QStringLiteral(
        "^\\s*(?:\\d{1,2}|[*#]\\d?)\\s*(?:[.):>-]\\s*[^\\d\\s.,]|[.):>-]\\s+\\d|\\s[^\\d\\s.,])"));
    return option.match(line).hasMatch();
}

struct Amount {
    qsizetype first, last; // tokens
    qsizetype number;      // the number's token
    bool money;
    bool needsBalanceWordRightBefore; // written without a currency
};

// --- the whole text --------------------------------------------------------------------------

// A notice, an error or a cheer anywhere makes the whole text one, whatever else it says.
std::optional<CarrierReading::Kind> wholeTextKind(const QList<Token>& all) {
    if (anyPhrase(all, noticePhrases))
        return CarrierReading::Kind::Notice;
    if (anyPhrase(all, errorPhrases))
        return CarrierReading::Kind::Error;
    if (anyPhrase(all, cheerPhrases))
        return CarrierReading::Kind::Advert;
    return std::nullopt;
}

// The lines of numbered choices: which characters of the text stand in one, and how many.
struct MenuLines {
    QList<bool> marks; // one a character of the text, and one past its end
    int count = 0;
};

MenuLines menuLinesOf(const QString& s) {
    MenuLines lines{QList<bool>(s.size() + 1, false), 0};
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '\n') {
            if (isMenuLine(s.mid(lineStart, i - lineStart))) {
                ++lines.count;
                for (qsizetype j = lineStart; j < i; ++j)
                    lines.marks[j] = true;
            }
            lineStart = i + 1;
        }
    }
    return lines;
}

// The clauses: runs of tokens between breaks, as [from, to) token indexes.
QList<QPair<qsizetype, qsizetype>> clausesOf(const QList<Token>& all) {
    QList<QPair<qsizetype, qsizetype>> clauses;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i == all.size() || all[i].type == Type::Break) {
            if (i > start)
                clauses.append({start, i});
            start = i + 1;
        }
    }
    return clauses;
}

// --- the amounts of a clause -----------------------------------------------------------------

// A number joined to a code, an international prefix or another number is a phone number or a
// code to dial.
bool isDialled(const Token* prev, const Token& t, const Token* next, const QString& s) {
    return (prev && (isPunct(*prev, "*") || isPunct(*prev, "#") || isPunct(*prev, "+") ||
                     (prev->type == Type::Number && adjacent(*prev, t, s)))) ||
           (next && (isPunct(*next, "#") || isPunct(*next, "*") ||
                     (next->type == Type::Number && adjacent(t, *next, s))));
}

// A figure with two decimals may be money written without a currency; not "12.40 points" or
// "12.40 %": only a word that matters may follow it.
bool isBareFigure(const QList<Token>& tokens, qsizetype i, const QList<Hit>& hits) {
    const Token& t = tokens[i];
    if (t.ambiguous || t.decimals != 2)
        return false;
    if (i + 1 >= tokens.size())
        return true;
    const Token& next = tokens[i + 1];
    if (isPunct(next, "%"))
        return false;
    return next.type != Type::Word ||
           std::any_of(hits.cbegin(), hits.cend(), [&](const Hit& h) { return h.first == i + 1; });
}

// The amounts of a clause: a number with its currency (after it, else before it) or its data
// unit after it, or a bare figure.
QList<Amount> amountsOf(const QList<Token>& tokens, const QList<Hit>& hits, const QString& s) {
    QList<Amount> amounts;
    QList<bool> used(tokens.size(), false); // currencies already taken by a number
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.type != Type::Number)
            continue;
        const Token* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
        const Token* prev = i > 0 ? &tokens[i - 1] : nullptr;
        if (!t.valid || isDialled(prev, t, next, s)) {
            if (next && next->type == Type::Currency)
                used[i + 1] = true; // the currency of a number that is not an amount
            continue;
        }
        if (next && next->type == Type::Currency && adjacent(t, *next, s) && !used[i + 1]) {
            amounts.append({i, i + 1, i, true, false});
            used[i + 1] = true;
        } else if (prev && prev->type == Type::Currency && adjacent(*prev, t, s) && !used[i - 1]) {
            amounts.append({i - 1, i, i, true, false});
            used[i - 1] = true;
        } else if (next && next->type == Type::Unit && adjacent(t, *next, s)) {
            amounts.append({i, i + 1, i, false, false});
        } else if (isBareFigure(tokens, i, hits)) {
            amounts.append({i, i, i, true, true});
        }
    }
    return amounts;
}

// --- whether an amount is a balance ----------------------------------------------------------

// Where the part of the clause that token i stands in begins: after the comma before it.
qsizetype partStart(const QList<Token>& tokens, qsizetype i) {
    while (i > 0 && !isPunct(tokens[i - 1], ",") && !isPunct(tokens[i - 1], "،"))
        --i;
    return i;
}

// The nearest word that matters before the amount decides: a balance word, with no price word
// after it in its part of the clause. A figure without a currency must follow it closely.
bool balanceBefore(const Amount& a, const Hit& before, const QList<Token>& tokens,
                   const QList<Hit>& hits) {
    if (before.kind != Class::Balance)
        return false;
    const qsizetype from = partStart(tokens, before.first);
    bool accepted = std::none_of(hits.cbegin(), hits.cend(), [&](const Hit& h) {
        return h.kind == Class::Other && h.first >= from && h.last < a.first;
    });
    if (a.needsBalanceWordRightBefore) {
        accepted = accepted && a.first - before.last <= 3;
        for (qsizetype k = before.last + 1; k < a.first; ++k)
            if (tokens[k].type == Type::Number || tokens[k].type == Type::Date)
                accepted = false;
    }
    return accepted;
}

// With no word that matters before it, the nearest after it decides, when no comma or number
// stands between them. A figure without a currency never reads this way.
bool balanceAfter(const Amount& a, const QList<Token>& tokens, const QList<Hit>& hits) {
    if (a.needsBalanceWordRightBefore)
        return false;
    for (const Hit& h : hits) {
        if (h.first <= a.last || h.kind == Class::Expiry)
            continue;
        for (qsizetype k = a.last + 1; k < h.first; ++k)
            if (isPunct(tokens[k], ",") || tokens[k].type == Type::Number)
                return false;
        return h.kind == Class::Balance;
    }
    return false;
}

// "5 EUR for ...", "5 EUR/month": a price after all.
bool priceAfter(const Amount& a, const QList<Token>& tokens, const QList<Hit>& hits) {
    if (a.last + 1 >= tokens.size())
        return false;
    if (isPunct(tokens[a.last + 1], "/"))
        return true;
    return std::any_of(hits.cbegin(), hits.cend(), [&](const Hit& h) {
        return h.first == a.last + 1 && h.kind == Class::Other;
    });
}

bool isBalance(const Amount& a, const QList<Token>& tokens, const QList<Hit>& hits) {
    const Hit* before = nullptr;
    for (const Hit& h : hits)
        if (h.last < a.first && h.kind != Class::Expiry)
            before = &h;
    const bool accepted =
        before ? balanceBefore(a, *before, tokens, hits) : balanceAfter(a, tokens, hits);
    return accepted && !priceAfter(a, tokens, hits);
}

// --- what an amount holds --------------------------------------------------------------------

// A minus sign written onto the amount, not a hyphen after a word: an overdrawn balance.
bool isNegative(const Amount& a, const QList<Token>& tokens) {
    return a.first > 0 && isPunct(tokens[a.first - 1], "-") &&
           tokens[a.first - 1].end == tokens[a.first].start &&
           (a.first < 2 || tokens[a.first - 2].end < tokens[a.first - 1].start ||
            isPunct(tokens[a.first - 2], ":"));
}

// The money of an amount; nothing for one too large to be a balance.
std::optional<CarrierMoney> moneyOf(const Amount& a, const QList<Token>& tokens) {
    const Token& n = tokens[a.number];
    const Token& currency = a.first == a.number ? tokens[a.last] : tokens[a.first];
    const bool hasCurrency = !a.needsBalanceWordRightBefore;
    // "1.500" is one and a half of a currency with three decimals.
    const bool asDecimal = n.ambiguous && hasCurrency && currency.threeDecimals;
    CarrierMoney m;
    m.amount = asDecimal ? n.asDecimal : n.value;
    m.decimals = asDecimal ? n.decimalsIfDecimal : n.decimals;
    if (isNegative(a, tokens))
        m.amount = -m.amount;
    if (hasCurrency)
        m.currency = currency.text;
    if (!std::isfinite(m.amount) || std::abs(m.amount) >= 1e12)
        return std::nullopt;
    return m;
}

// The bytes of an amount of data; nothing for one that cannot be read for sure.
std::optional<qint64> bytesOf(const Amount& a, const QList<Token>& tokens) {
    const Token& n = tokens[a.number];
    if (n.ambiguous || isNegative(a, tokens))
        return std::nullopt; // "1.024 GB" could be either; data left is never below zero
    const double bytes = n.value * double(tokens[a.last].unitBytes);
    if (!std::isfinite(bytes) || bytes >= 9e18)
        return std::nullopt;
    return qint64(std::llround(bytes));
}

// Adds the amount to the reading, unless it holds none a balance can be.
void addAmount(const Amount& a, const QList<Token>& tokens, CarrierReading& reading) {
    if (a.money) {
        if (const std::optional<CarrierMoney> money = moneyOf(a, tokens))
            reading.money.append(*money);
    } else if (const std::optional<qint64> bytes = bytesOf(a, tokens)) {
        reading.dataBytes.append(*bytes);
    }
}

// The date the clause says the balance runs out, when it names one and none is known yet.
void readExpiry(const QList<Token>& tokens, const QList<Hit>& hits, CarrierReading& reading) {
    const bool saysExpiry = std::any_of(hits.cbegin(), hits.cend(),
                                        [](const Hit& h) { return h.kind == Class::Expiry; });
    if (!saysExpiry || reading.expiry.isValid())
        return;
    for (const Token& t : tokens) {
        if (t.type == Type::Date) {
            reading.expiry = t.date;
            return;
        }
    }
}

// Reads the balances of one clause into the reading. Returns whether the clause names an amount
// beside a price or an offer word: a text of such clauses and no balance is an advert.
bool readClause(const QList<Token>& tokens, const QString& s, CarrierReading& reading) {
    const QList<Hit> hits = hitsOf(tokens);
    const QList<Amount> amounts = amountsOf(tokens, hits, s);
    const bool prices =
        !amounts.isEmpty() && std::any_of(hits.cbegin(), hits.cend(), [](const Hit& h) {
            return h.kind == Class::Other || h.kind == Class::Offer;
        });
    const bool offer = std::any_of(hits.cbegin(), hits.cend(),
                                   [](const Hit& h) { return h.kind == Class::Offer; });
    if (offer)
        return prices;
    for (const Amount& a : amounts)
        if (isBalance(a, tokens, hits))
            addAmount(a, tokens, reading);
    // A clause may name the date of a balance read in one before it.
    if (!reading.money.isEmpty() || !reading.dataBytes.isEmpty())
        readExpiry(tokens, hits, reading);
    return prices;
}

CarrierReading::Kind kindOf(const CarrierReading& reading, bool menu, bool sawPrices) {
    if (!reading.money.isEmpty() || !reading.dataBytes.isEmpty())
        return CarrierReading::Kind::Balance;
    if (menu)
        return CarrierReading::Kind::Menu;
    return sawPrices ? CarrierReading::Kind::Advert : CarrierReading::Kind::Unread;
}

} // namespace

QString kindName(CarrierReading::Kind kind) {
    switch (kind) {
    case CarrierReading::Kind::Balance:
        return QStringLiteral("balance");
    case CarrierReading::Kind::Menu:
        return QStringLiteral("menu");
    case CarrierReading::Kind::Error:
        return QStringLiteral("error");
    case CarrierReading::Kind::Notice:
        return QStringLiteral("notice");
    case CarrierReading::Kind::Advert:
        return QStringLiteral("advert");
    case CarrierReading::Kind::Unread:
        break;
    }
    return QStringLiteral("unread");
}

QString CarrierReading::summary() const {
    if (!isBalance())
        return kindName(kind);
    QStringList parts;
    if (!money.isEmpty()) {
        QStringList texts;
        for (const CarrierMoney& m : money)
            texts << m.text();
        parts << "money " + texts.join(QStringLiteral(", "));
    }
    if (!dataBytes.isEmpty()) {
        QStringList texts;
        for (const qint64 bytes : dataBytes)
            texts << QString::number(double(bytes) / 1e6, 'g', 15) + " MB";
        parts << "data " + texts.join(QStringLiteral(", "));
    }
    if (expiry.isValid())
        parts << "expires " + expiry.toString(Qt::ISODate);
    return parts.join(QStringLiteral("; "));
}

CarrierReading readCarrierReply(const QString& text) {
    CarrierReading reading;
    if (text.size() > longestReply)
        return reading;
    const QString s = normalized(text);
    const QList<Token> all = tokenize(s);
    if (const std::optional<CarrierReading::Kind> kind = wholeTextKind(all)) {
        reading.kind = *kind;
        return reading;
    }
    // The lines of numbered choices are left out: what they name are things to choose, and the
    // prices in them are prices.
    const MenuLines menuLines = menuLinesOf(s);
    const bool menu = menuLines.count >= 2;
    bool sawPrices = false;
    for (const auto& [from, to] : clausesOf(all)) {
        if (menu && menuLines.marks[all[from].start])
            continue;
        if (readClause(all.mid(from, to - from), s, reading))
            sawPrices = true;
    }
    reading.kind = kindOf(reading, menu, sawPrices);
    if (!reading.isBalance())
        reading.expiry = QDate();
    return reading;
}
