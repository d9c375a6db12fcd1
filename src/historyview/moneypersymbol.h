// Money summed apart per currency symbol: sessions recorded under different symbols are never
// added up, and each sum is shown with its own symbol ("Rs. 57.96 + $ 3").
#pragma once

#include <QString>
#include <vector>

class MoneyPerSymbol {
public:
    void add(const QString& symbol, bool after, double amount);
    MoneyPerSymbol& operator+=(const MoneyPerSymbol& other);
    MoneyPerSymbol scaled(double factor) const;
    // The sums joined by " + "; without any, nothing in today's symbol.
    QString text() const;

private:
    struct Sum {
        QString symbol;
        bool after = false;
        double amount = 0;
    };
    std::vector<Sum> sums; // in the order the symbols first come
};
