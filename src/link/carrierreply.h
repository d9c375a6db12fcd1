// What a carrier's reply to a balance request says: a USSD answer or an SMS, in whatever
// language and shape the operator writes it, read for the money left, the data left and the
// date they expire.
//
// The text comes from outside and its readers trust the figure with money, so the reader is
// strict: a figure counts only where the reply calls it a balance (or what is left), and never
// where it is a price, an offer, a past balance, a phone number or a code to dial. A menu, an
// error, a maintenance notice or an advert is never read as a balance; what cannot be read
// surely is "not a balance", never a guess.
//
// It lives with the modem's client, which asks for the reply and hands it here, and it needs
// nothing but Qt Core.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

struct CarrierMoney {
    double amount = 0;
    int decimals = 0; // as many as the reply wrote (12.40 has 2)
    QString currency; // the symbol, code or word as written ("€", "EUR", "руб."), or empty
    // "12.40 EUR", the amount with its decimals and the currency after it. Here, not beside the
    // reader: what shows a reading (the status line) then does not link the reader, whose word
    // tables cost a start a third of a millisecond to build.
    QString text() const {
        const QString number = QString::number(amount, 'f', decimals);
        return currency.isEmpty() ? number : number + ' ' + currency;
    }
    bool operator==(const CarrierMoney&) const = default;
};

struct CarrierReading {
    enum class Kind {
        Balance, // money or data left was read
        Menu,    // numbered choices to answer, and nothing else of a balance
        Error,   // the network or the service says it failed
        Notice,  // maintenance, a service interruption
        Advert,  // prices and offers, no balance
        Unread,  // none of these, and no balance either (a phone number, a bare text)
    };
    Kind kind = Kind::Unread;
    QList<CarrierMoney> money; // the balances in the reply's order; the first is the main one
    QList<qint64> dataBytes;   // data left, in bytes (powers of 1000, as Tolvaro counts)
    QDate expiry;              // the date the balance or allowance runs out, when the reply says

    bool isBalance() const { return kind == Kind::Balance; }
    // One line of what was read, for logs, tests and the command line: "money 12.40 EUR;
    // data 1500 MB; expires 2027-01-31", or the kind's name ("menu", "error", "notice",
    // "advert", "unread").
    QString summary() const;
};

// The kind's name as the history and the command line's JSON write it: "balance", "menu",
// "error", "notice", "advert", "unread".
QString kindName(CarrierReading::Kind kind);

// Reads one reply. Never throws; any text is a reading of some kind.
CarrierReading readCarrierReply(const QString& text);
