// The reader of carriers' balance replies against replies in the shapes operators send, in the
// languages Tolvaro is translated into. Each row says what must be read, or which kind of
// "not a balance" the reply is; a reply that is not a balance must never give a figure.
#include "link/carrierreply.h"

#include <QTest>

class TestCarrierReply : public QObject {
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void figuresOfAReading();
    void longTextIsNotRead();
    void everyNoticeOrErrorOverrulesABalance_data();
    void everyNoticeOrErrorOverrulesABalance();
};

void TestCarrierReply::replies_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("read");

    // English
    QTest::newRow("en plain") << "Your balance is 12.40 EUR."
                              << "money 12.40 EUR";
    QTest::newRow("en symbol, expiry d/m/y") << "Balance: £5.20. Valid until 31/01/2027."
                                             << "money 5.20 £; expires 2027-01-31";
    QTest::newRow("en two balances, thousands")
        << "Main balance 1,234.56 USD, bonus balance 10.00 USD"
        << "money 1234.56 USD, 10.00 USD";
    QTest::newRow("en data left, month name") << "You have 2.5 GB left until 15 Feb 2027."
                                              << "data 2500 MB; expires 2027-02-15";
    QTest::newRow("en terse, no currency") << "Bal:12.40 Exp:2027-03-01"
                                           << "money 12.40; expires 2027-03-01";
    QTest::newRow("en overdrawn") << "Your balance is -3.75 EUR. Please top up."
                                  << "money -3.75 EUR";
    QTest::newRow("en past and current")
        << "Your previous balance was 20.00 EUR. Your current balance is 18.25 EUR."
        << "money 18.25 EUR";
    QTest::newRow("en after a recharge")
        << "Recharge of 10.00 EUR successful. New balance: 15.50 EUR, valid till 2027-06-30."
        << "money 15.50 EUR; expires 2027-06-30";
    QTest::newRow("en amount before the word")
        << "$3.20 remaining. 450MB data left, expires Jan 31, 2027"
        << "money 3.20 $; data 450 MB; expires 2027-01-31";
    QTest::newRow("en code before, data")
        << "Dear Customer, your account balance is USD 4.35 and your data balance is 350.5 MB. "
           "Thank you."
        << "money 4.35 USD; data 350.5 MB";
    QTest::newRow("en time of the reading") << "Your balance as of 10:02 is 7.50 EUR"
                                            << "money 7.50 EUR";
    QTest::newRow("en Indian groups") << "Your balance is Rs. 1,23,456.50"
                                      << "money 123456.50 Rs.";
    QTest::newRow("en offer after the balance")
        << "Your balance is 5.00 EUR, get 1 GB for 2.00 EUR by dialing *111#"
        << "money 5.00 EUR";
    QTest::newRow("en balance over a menu")
        << "Balance: 3.50 EUR\n1. Buy data 1 GB 2.00 EUR\n2. Buy minutes\n0. Back"
        << "money 3.50 EUR";
    QTest::newRow("en advert") << "Get 5 GB for only 9.99 EUR! Dial *123# now"
                               << "advert";
    QTest::newRow("en advert with credit") << "Top up 20 EUR and get 5 EUR extra credit!"
                                           << "advert";
    QTest::newRow("en won") << "Congratulations! You won 100 MB bonus data."
                            << "advert";
    QTest::newRow("en shortfall") << "Insufficient balance. This service costs 1.50 EUR."
                                  << "advert";
    QTest::newRow("en transfer") << "You received 5.00 EUR from 491701234567."
                                 << "advert";
    QTest::newRow("en menu") << "1. Balance\n2. Offers\n3. Help\n0. Back"
                             << "menu";
    QTest::newRow("en menu of prices") << "1. 1 GB - 5 EUR\n2. 5 GB - 20 EUR\n3. Balance"
                                       << "menu";
    QTest::newRow("en error") << "Connection problem or invalid MMI code."
                              << "error";
    QTest::newRow("en phone number") << "For your balance please call 0800 123 4567."
                                     << "unread";
    QTest::newRow("en phone number after the word") << "Balance: 0800 555 123"
                                                    << "unread";
    QTest::newRow("en code to dial") << "Dial *100# to check your balance"
                                     << "unread";
    QTest::newRow("en minutes are no money") << "You have 120 minutes and 50 SMS left."
                                             << "unread";
    QTest::newRow("en unsure thousands") << "Your data balance: 1,024 MB"
                                         << "unread";
    QTest::newRow("en expiry alone") << "Your balance will expire on 31.01.2027"
                                     << "unread";
    QTest::newRow("en notice")
        << "Dear customer, balance enquiry is temporarily unavailable due to maintenance."
        << "notice";

    // German
    QTest::newRow("de plain") << "Ihr Guthaben beträgt 12,40 EUR."
                              << "money 12.40 EUR";
    QTest::newRow("de word after, thousands")
        << "Sie haben noch 1.250,75 € Guthaben. Gültig bis 31.12.2027."
        << "money 1250.75 €; expires 2027-12-31";
    QTest::newRow("de data") << "Ihr Restguthaben: 3,2 GB, gültig bis 28.02.2027"
                             << "data 3200 MB; expires 2027-02-28";
    QTest::newRow("de overdrawn") << "Ihr Kontostand beträgt -2,50 EUR. Bitte laden Sie auf."
                                  << "money -2.50 EUR";
    QTest::newRow("de month name") << "Guthaben: 7,00 EUR, gültig bis 31. Januar 2027"
                                   << "money 7.00 EUR; expires 2027-01-31";
    QTest::newRow("de apostrophe thousands") << "Guthaben: CHF 1'250.50"
                                             << "money 1250.50 CHF";
    QTest::newRow("de advert") << "Jetzt 15 EUR aufladen und 5 EUR Bonus sichern!"
                               << "advert";
    QTest::newRow("de notice")
        << "Wegen Wartungsarbeiten ist die Guthabenabfrage bis 06:00 Uhr nicht verfügbar."
        << "notice";

    // Spanish
    QTest::newRow("es plain, expiry") << "Su saldo es de 8,75 EUR. Válido hasta el 15/03/2027."
                                      << "money 8.75 EUR; expires 2027-03-15";
    QTest::newRow("es money and data")
        << "Tu saldo es $125.50 y tienes 1.5 GB disponibles hasta el 30/04/2027."
        << "money 125.50 $; data 1500 MB; expires 2027-04-30";
    QTest::newRow("es advert") << "Recarga 10 EUR y recibe 2 GB gratis."
                               << "advert";
    QTest::newRow("es error") << "Servicio no disponible. Inténtelo más tarde."
                              << "error";

    // French
    QTest::newRow("fr money and data")
        << "Votre solde est de 12,40 €. Il vous reste 800 Mo jusqu'au 31/01/2027."
        << "money 12.40 €; data 800 MB; expires 2027-01-31";
    QTest::newRow("fr month name") << "Crédit: 5,00 EUR valable jusqu'au 10 mars 2027"
                                   << "money 5.00 EUR; expires 2027-03-10";
    QTest::newRow("fr space thousands") << "Votre solde est de 1 250 XOF."
                                        << "money 1250 XOF";
    QTest::newRow("fr advert") << "Profitez de 20 Go pour 9,99 € par mois !"
                               << "advert";
    QTest::newRow("fr error") << "Erreur : code USSD inconnu."
                              << "error";

    // Russian
    QTest::newRow("ru plain") << "Баланс: 150,25 руб."
                              << "money 150.25 руб.";
    QTest::newRow("ru money and data")
        << "Ваш баланс 1 024,00 ₽. Остаток: 3,5 ГБ до 31.01.2027"
        << "money 1024.00 ₽; data 3500 MB; expires 2027-01-31";
    QTest::newRow("ru overdrawn") << "Ваш баланс -45,10 р."
                                  << "money -45.10 р.";
    QTest::newRow("ru advert") << "Подключите пакет 10 ГБ за 300 руб. Наберите *100*1#"
                               << "advert";
    QTest::newRow("ru notice")
        << "Уважаемый абонент! В связи с техническими работами сервис временно недоступен."
        << "notice";

    // Ukrainian
    QTest::newRow("uk money and data")
        << "Ваш баланс: 87,50 грн. Залишок інтернету: 2048 МБ до 15.02.2027."
        << "money 87.50 грн.; data 2048 MB; expires 2027-02-15";
    QTest::newRow("uk advert") << "Поповніть рахунок на 50 грн та отримайте 5 ГБ у подарунок!"
                               << "advert";
    QTest::newRow("uk error") << "Помилка. Повторіть запит пізніше."
                              << "error";

    // Turkish
    QTest::newRow("tr plain") << "Kalan bakiyeniz 25,50 TL'dir."
                              << "money 25.50 TL";
    QTest::newRow("tr money, data, expiry")
        << "Bakiyeniz: 12,75 TL. Kalan internet: 4,5 GB. Son kullanma tarihi: 20.03.2027"
        << "money 12.75 TL; data 4500 MB; expires 2027-03-20";
    QTest::newRow("tr advert") << "Sadece 29 TL'ye 10 GB internet fırsatı! Hemen 3434'e gönder"
                               << "advert";
    QTest::newRow("tr notice") << "Sistem bakımı nedeniyle hizmet geçici olarak kullanılamıyor."
                               << "notice";

    // Indonesian
    QTest::newRow("id dotted thousands") << "Sisa pulsa Anda Rp 15.000. Aktif s/d 31-01-2027."
                                         << "money 15000 Rp; expires 2027-01-31";
    QTest::newRow("id money and data") << "Pulsa: Rp25.500, kuota 2,5GB berlaku hingga 15/02/2027"
                                       << "money 25500 Rp; data 2500 MB; expires 2027-02-15";
    QTest::newRow("id advert") << "Beli paket 10GB hanya Rp50.000! Ketik *123#"
                               << "advert";
    QTest::newRow("id notice") << "Maaf, terjadi gangguan. Silakan coba lagi nanti."
                               << "notice";

    // Polish
    QTest::newRow("pl plain, ISO date") << "Stan konta: 23,45 zł. Ważne do 2027-05-31."
                                        << "money 23.45 zł.; expires 2027-05-31";
    QTest::newRow("pl data") << "Pozostało 1,2 GB do wykorzystania do 10.01.2027"
                             << "data 1200 MB; expires 2027-01-10";
    QTest::newRow("pl space thousands") << "Twoje środki: 1 234,56 PLN"
                                        << "money 1234.56 PLN";
    QTest::newRow("pl advert") << "Doładuj za 30 zł i odbierz 10 GB gratis!"
                               << "advert";

    // Brazilian Portuguese
    QTest::newRow("pt plain, expiry") << "Seu saldo é de R$ 12,50. Válido até 20/01/2027."
                                      << "money 12.50 R$; expires 2027-01-20";
    QTest::newRow("pt data and money") << "Você tem 1,5 GB restantes e R$ 3,00 de crédito."
                                       << "money 3.00 R$; data 1500 MB";
    QTest::newRow("pt advert") << "Aproveite: 5GB por apenas R$ 9,90!"
                               << "advert";
    QTest::newRow("pt notice") << "Sistema em manutenção. Tente novamente mais tarde."
                               << "notice";

    // Hindi
    QTest::newRow("hi money, expiry") << "आपका मुख्य बैलेंस ₹45.50 है, वैधता 31-01-2027 तक।"
                                      << "money 45.50 ₹; expires 2027-01-31";
    QTest::newRow("hi money and data") << "आपके खाते में शेष राशि रु. 120.00 है। डेटा बचा: 1.5 जीबी"
                                       << "money 120.00 रु.; data 1500 MB";
    QTest::newRow("hi Devanagari digits") << "आपका बैलेंस ₹४५.५० है"
                                          << "money 45.50 ₹";
    QTest::newRow("hi advert") << "सिर्फ ₹199 में 2GB/दिन पाएं! अभी रिचार्ज करें।"
                               << "advert";

    // Bengali
    QTest::newRow("bn money, expiry") << "আপনার ব্যালেন্স ৫০.২৫ টাকা। মেয়াদ ৩১/০১/২০২৭ পর্যন্ত।"
                                      << "money 50.25 টাকা; expires 2027-01-31";
    QTest::newRow("bn data") << "অবশিষ্ট ডেটা: ৭৫০ এমবি"
                             << "data 750 MB";
    QTest::newRow("bn advert") << "মাত্র ৪৯ টাকায় ১জিবি ইন্টারনেট! ডায়াল *১২১*৩#"
                               << "advert";

    // Arabic
    QTest::newRow("ar plain") << "رصيدك الحالي 15.75 ريال"
                              << "money 15.75 ريال";
    QTest::newRow("ar Arabic-Indic digits, three decimals")
        << "رصيدك ١٢٫٥٠٠ دينار صالح حتى 2027-02-28"
        << "money 12.500 دينار; expires 2027-02-28";
    QTest::newRow("ar dinar code") << "رصيد الحساب 5.250 KWD"
                                   << "money 5.250 KWD";
    QTest::newRow("ar money and data")
        << "رصيدك الحالي هو 23.40 جنيه وباقة الإنترنت المتبقية 1500 ميجابايت"
        << "money 23.40 جنيه; data 1500 MB";
    QTest::newRow("ar advert") << "عرض خاص: 10 جيجا بـ 50 جنيه فقط!"
                               << "advert";
    QTest::newRow("ar error") << "عذراً، حدث خطأ. حاول مرة أخرى."
                              << "error";

    // Persian
    QTest::newRow("fa thousands") << "موجودی حساب شما ۱۲۰,۰۰۰ ریال است."
                                  << "money 120000 ریال";
    QTest::newRow("fa money and data, solar date")
        << "مانده اعتبار: ۵۰٬۰۰۰ تومان، بسته اینترنت باقیمانده: ۲ گیگابایت تا ۱۴۰۶/۰۵/۳۱"
        << "money 50000 تومان; data 2000 MB";
    QTest::newRow("fa advert") << "با خرید بسته ۵ گیگ فقط ۲۰ هزار تومان، جایزه بگیرید"
                               << "advert";
    QTest::newRow("fa error") << "خطا در برقراری ارتباط"
                              << "error";
}

void TestCarrierReply::replies() {
    QFETCH(QString, reply);
    QFETCH(QString, read);
    const CarrierReading reading = readCarrierReply(reply);
    QCOMPARE(reading.summary(), read);
    const bool balance = !QStringList{"menu", "error", "notice", "advert", "unread"}.contains(read);
    QCOMPARE(reading.isBalance(), balance);
    if (!balance) {
        QVERIFY(reading.money.isEmpty());
        QVERIFY(reading.dataBytes.isEmpty());
        QVERIFY(!reading.expiry.isValid());
    }
}

// The figures themselves, beyond their text: the amount, its decimals and the bytes.
void TestCarrierReply::figuresOfAReading() {
    const CarrierReading reading =
        readCarrierReply("Ihr Guthaben beträgt 1.250,75 EUR. Verbleibend: 1,5 GB");
    QCOMPARE(reading.money.size(), 1);
    QCOMPARE(reading.money[0].amount, 1250.75);
    QCOMPARE(reading.money[0].decimals, 2);
    QCOMPARE(reading.money[0].currency, QStringLiteral("EUR"));
    QCOMPARE(reading.dataBytes, QList<qint64>{1500'000'000});
}

void TestCarrierReply::longTextIsNotRead() {
    const QString reply = "Your balance is 12.40 EUR. " + QString(5000, 'x');
    QCOMPARE(readCarrierReply(reply).kind, CarrierReading::Kind::Unread);
}

// A balance reply with a notice or an error in it is not trusted: the figure may be an old one.
void TestCarrierReply::everyNoticeOrErrorOverrulesABalance_data() {
    QTest::addColumn<QString>("addition");
    QTest::newRow("en maintenance") << "Scheduled maintenance tonight.";
    QTest::newRow("de error") << "Fehler bei der Abfrage.";
    QTest::newRow("ru temporarily") << "Сервис временно недоступен.";
    QTest::newRow("id failed") << "Permintaan gagal.";
}

void TestCarrierReply::everyNoticeOrErrorOverrulesABalance() {
    QFETCH(QString, addition);
    QVERIFY(readCarrierReply("Your balance is 12.40 EUR.").isBalance());
    QVERIFY(!readCarrierReply("Your balance is 12.40 EUR. " + addition).isBalance());
}

QTEST_APPLESS_MAIN(TestCarrierReply)
#include "tst_carrierreply.moc"
