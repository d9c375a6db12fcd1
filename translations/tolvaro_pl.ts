<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl_PL">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>O Tolvaro</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Ikona Tolvaro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>Informacje o &amp;systemie...</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>Informacje o systemie</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>Kontakt: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Autorzy: twórcy Tolvaro.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>Wersja 2.5 (freeware)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro należy do twórców Tolvaro. To wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub późniejszej. Bez gwarancji.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>O programie %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Wersja %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>Informacje o systemie są obecnie niedostępne</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>odczyt nie zostanie zapisany: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager nie odpowiedział na czas.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>Odczyt nie zostanie zapisany: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): brak kodu USSD do sprawdzenia salda; ustaw [Carrier] Ussd\%2 w Tolvaro.conf.</translation>
        </message>
    </context>
    <context>
        <name>BillChart</name>
        <message>
            <source>120 min</source>
            <translation>120 min</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
    </context>
    <context>
        <name>BudgetPage</name>
        <message>
            <source>&amp;Hang up when the budget is spent</source>
            <translation>&amp;Rozłącz, gdy budżet zostanie wyczerpany</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>Rozłączać można tylko połączenia NetworkManagera; pytanie pojawi się 60 sekund wcześniej.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>Pokazuj po&amp;wiadomienie na końcu każdej sesji</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>Za&amp;stosuj</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>Zastosuj opcje budżetu</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>Ostrzeżenie pojawia się przy tej części budżetu i ponownie, gdy zostanie wyczerpany cały, za każdym razem raz na okres rozliczeniowy. Przy kilku budżetach liczy się ten, który jest najbliżej wyczerpania.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>Dzień miesiąca, w którym zaczyna się okres rozliczeniowy</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>&amp;Pieniądze na okres:</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>Budżet pieniężny</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>Budżet pieniężny na okres rozliczeniowy</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>&amp;Czas online na okres:</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>Budżet czasu online</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>Budżet godzin online na okres rozliczeniowy</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> godz.</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>D&amp;ane na okres:</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>Budżet danych</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>Budżet gigabajtów odebranych i wysłanych na okres rozliczeniowy</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> GB</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>Ostrzegaj przy tej części budżetu</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>Okres rozliczeniowy zaczyna się &amp;dnia:</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>&amp;Ostrzegaj przy:</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>Nie można zapisać opcji:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historia</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>&amp;Licz pozostałe dane według ostatniego odczytu operatora</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 z %2</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%1 z %2 online</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 z %2 danych</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>Okres rozliczeniowy od %1: %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro nie może rozłączyć tego połączenia: nie należy ono do NetworkManagera.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>Budżet wyczerpany</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>Wykorzystano %1 % budżetu</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>Rozłączenie za 60 sekund</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>Budżet tego okresu rozliczeniowego został wyczerpany.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Nie teraz</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 nie jest kodem operatora (MCC i MNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: „%2” nie jest kodem USSD (tylko cyfry, * i #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: „%1” nie jest liczbą godzin</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>Odczyty od operatora</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>Odczyt</translation>
        </message>
        <message>
            <source>SIM</source>
            <translation>SIM</translation>
        </message>
        <message>
            <source>Operator</source>
            <translation>Operator</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>Odczytana treść</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>Saldo nie zostało jeszcze odczytane: „Sprawdź saldo” pyta operatora.</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>to nie saldo</translation>
        </message>
        <message>
            <source>SIM %1: %2</source>
            <translation>SIM %1: %2</translation>
        </message>
    </context>
    <context>
        <name>CarrierStatus</name>
        <message>
            <source>ModemManager is not running, so no modem can be asked.</source>
            <translation>ModemManager nie działa, więc nie można zapytać żadnego modemu.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>Nie ma żadnego modemu komórkowego do zapytania.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>Modem jest zajęty: używa go inny program lub inne żądanie.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>Modem lub jego sieć nie obsługuje USSD, więc nie można sprawdzić salda.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>Operator nie odpowiedział na czas.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>Kod USSD jest nieprawidłowy: może zawierać tylko cyfry, * i #.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>Modem odrzucił żądanie: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (to nie saldo)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 MB danych</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>do %1</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>Operator: to nie saldo (odczyt %1): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>Operator: %1 (odczyt %2).</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>operator %1, Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>operator %1 MB, Tolvaro %2 MB</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>operator %1 MB, Tolvaro nieznane</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 Od %2: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>saldo %1</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Operatorzy i roaming – Tolvaro</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>Taryfa, kod USSD i nadawca SMS dla każdego operatora</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>Operator (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Taryfa</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>Kod USSD</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>Nadawca SMS</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>&amp;Dodaj operatora</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Usuń</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>W roa&amp;mingu:</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>Sesje modemu są liczone według taryfy jego operatora, a w roamingu według taryfy roamingowej. „Sprawdź saldo” wysyła kod USSD operatora.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(taryfa operatora)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (brak)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(domyślna)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>Wiersz %1: operatora podaje się jako kody MCC i MNC, razem 5 lub 6 cyfr (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>Wiersz %1: operator %2 ma już swój wiersz.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>Nie można zapisać taryf: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>Nie można zapisać kodów USSD: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>Sprawdzaj &amp;saldo po każdej sesji</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>Nie częściej niż jedno sprawdzenie salda w ciągu tylu godzin</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>bez limitu</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> godz.</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>Nie częściej niż &amp;co:</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>Pominięto z %1:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1 nie jest modułem wykresów tej wersji Tolvaro.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1 nie ma w żadnym z %2.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>Nie można pokazać wykresu: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>Wykres kosztów dziennie</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>Wykres kosztów miesięcznie</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>Wykres danych dziennie</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>Wykres danych miesięcznie</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>Koszt dziennie, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>Budżet dzienny</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>Dane dziennie w MB, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>Pakiet danych dziennie</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>Koszt miesięcznie, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>Budżet na okres rozliczeniowy</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>Dane miesięcznie w MB, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>Pakiet danych na okres rozliczeniowy</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
Wpisz „%2 --help”, aby uzyskać więcej informacji.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: wiersze, których nie udało się odczytać i które pominięto w eksporcie: %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 jest za duży do odczytania (%2 B, najwyżej %3): jego sesje pominięto w eksporcie.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
Używane pliki (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>obok programu</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>dla każdego użytkownika</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  ustawienia:     %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  pliki licznika: %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  ustawienia domyślne: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
Błędy zgłaszaj w systemie zgłoszeń projektu.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej &lt;https://gnu.org/licenses/gpl.html&gt;.
To jest wolne oprogramowanie: możesz je zmieniać i rozpowszechniać. BRAK GWARANCJI w granicach dozwolonych przez prawo.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>nie można otworzyć okna: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>nie można otworzyć okna: %1 nie ma w żadnym z %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>nie można sprawdzić salda: %1 nie ma w żadnym z %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>nie można sprawdzić salda: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>Mierzy, ile kosztuje połączenie wdzwaniane rozliczane za czas, gdy jesteś online.
Bez opcji otwiera swoje okno.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Nieoczekiwany argument „%1”.</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote musi występować sam.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>--quote wymaga --from i --for.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for i --bytes idą w parze z --quote.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized działa tylko z oknem.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export musi występować sam.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>Pokazuje tę pomoc i używane katalogi.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Pokazuje wersję.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>Wypisuje w jednym wierszu, czy Tolvaro działa, koszt i czas online sesji oraz sumę; działa obok uruchomionej kopii.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>Zapisuje historię sesji jako CSV do PLIKU (w całości albo wcale) lub na standardowe wyjście dla -; działa obok uruchomionej kopii.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>PLIK</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>Wypisuje koszt sesji według TARYFY (plik zestawu reguł, nazwa pliku w katalogu Tariffs z .rst lub bez albo nazwa taryfy, jak pokazuje ją okno Taryfy), która zaczyna się o --from i trwa --for, tak jak plik ochrony przed awarią przechowuje koszt; z --json koszt, opłatę, minimum, jednostki według reguły, która je wyceniła, i odczytany plik.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARYFA</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>Z --quote: lokalny początek, YYYY-MM-DDTHH:MM[:SS], albo now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>CZAS</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>Z --quote: sekundy online.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>SEKUNDY</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>Z --quote: bajty przesłane w sesji.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>Uruchamia z oknem ukrytym w zasobniku systemowym (zminimalizowanym, gdy nie ma zasobnika), jak przy uruchomieniu po zalogowaniu.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare musi występować sam.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since i --until występują razem z --compare.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>Z --status: to samo jako jeden obiekt JSON, dla pasków stanu. Z --quote: wycena jako JSON. Z --compare: porównanie jako JSON.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>Wycenia historię według każdej podanej TARYFY (tak jak
przyjmuje ją --quote; bez TARYFY: wszystkie pliki folderu
Tariffs) i taryfy z Ustawień; wypisuje dla każdego okresu
rozliczeniowego i roku każdą sumę, najtańszą taryfę, jej
oszczędność względem tego, co zapłacono, oraz sesje
nieprzeliczone ponownie co do grosza.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>Z --compare: pierwszy dzień porównywanych sesji, według ich lokalnego czasu rozpoczęcia.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>Z --compare: ostatni dzień porównywanych sesji.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json występuje razem z --status, --quote, --compare lub --balance.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance musi występować sam.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>Sprawdza saldo u operatora każdego modemu komórkowego za pomocą kodu USSD, który Tolvaro.conf podaje dla jego sieci ([Carrier] Ussd\MCCMNC), i wypisuje odczytaną odpowiedź; z --json jako jeden obiekt JSON.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>Ustawienia: %1 za %2 s</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>jej koszt nie został odzyskany po awarii</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>jej koszt został odzyskany po awarii tak, jak zapisał go plik ochrony przed awarią</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>taryfa w oknie Ustawienia została zmieniona w trakcie sesji</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>ilość danych z wcześniejszej części jej okresu rozliczeniowego zmieniła się od tamtej pory albo strefa czasowa zegara</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>naliczona według zestawu reguł, którego zapisany tekst zniknął lub się zmienił</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>jej zestawu reguł nie da się już odczytać: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>odczytana z dziennika, który nie podaje taryfy</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>naliczona według zestawu reguł, którego tekstu nie zapisano</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>Ponownie przeliczono według taryfy, z którą naliczono każdą z nich: sesje: %1, w tym %2 z różnicą względem kosztu co najmniej o grosz.
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: naliczono %2, po ponownym przeliczeniu %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: naliczono %2, nie przeliczono ponownie: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>Sesje nieprzeliczone ponownie, %1: %2.
</translation>
        </message>
        <message>
            <source>Plan %1: %2%3
</source>
            <translation>Taryfa %1: %2%3
</translation>
        </message>
        <message>
            <source>Not compared: %1
</source>
            <translation>Nie porównano: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>Okresy rozliczeniowe zaczynają się %1. dnia miesiąca. Wyceniono sesje: %2, w tym %3 z nieznaną liczbą bajtów, tylko według czasu; niewycenione: %4 (trwające lub z nieznanym czasem online).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Okres</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sesje</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>Bajty nieznane</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Zapłacono</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>Taryfa %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Oszczędność</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Wszystko</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* najtańsza taryfa; Oszczędność: ile by zaoszczędziła w porównaniu z tym, co zapłacono.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: „%1” nie jest datą w formacie RRRR-MM-DD</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: „%1” nie jest datą w formacie RRRR-MM-DD</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1 jest wcześniej niż --since %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: która taryfa jest najtańsza</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Taryfa z okna Ustawienia</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>Pierwszy porównywany dzień</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>Ostatni porównywany dzień</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;Porównaj</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>Wyceń sesje z tych dni według każdej taryfy</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;Anuluj</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>Wycenione sesje</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>Suma każdej taryfy w okresach rozliczeniowych</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Od</translation>
        </message>
        <message>
            <source>to</source>
            <translation>do</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>Nie można odczytać historii: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>Pominięte sesje (wciąż trwające lub o nieznanym czasie online): %1.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>Porównanie zostało anulowane.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>Okres rozliczeniowy</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sesje</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Zapłacono</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>Rok %1</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Wszystko</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, oszczędność %2</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, drożej o %2</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>Najtańsza: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>Sesje z nieznaną liczbą bajtów: %1. Są wyceniane tylko według czasu.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Zeruje plik ochrony przed awarią Tolvaro do znacznika bezczynności.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>Pokazuje tę pomoc i zerowany plik.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Pokazuje wersję.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Nieoczekiwany argument „%1”.</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
Zerowany plik:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>Koszt</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>Nie można było uruchomić żadnego programu, aby pokazać %1 %2.
Zainstaluj xdg-open (pakiet xdg-utils) albo edytor tekstu, który otwiera pliki tekstowe.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
%1 nie istnieje.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>Nie można pokazać: %1 %2: %3 zakończył działanie z błędem (%4).%5
Ustaw edytor tekstu jako aplikację środowiska do plików tekstowych.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>kod wyjścia %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>program uległ awarii</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;Rozpocznij &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>Ten program naprawia błędy, zerując pliki wykrywania awarii używane przez Tolvaro. Używaj go TYLKO wtedy, gdy komputer niedawno uległ awarii podczas działania Tolvaro i od tego czasu Tolvaro nie chce się uruchomić, czyli pokazuje komunikat o błędzie. Aby rozpocząć, upewnij się, że wszystkie kopie Tolvaro są zamknięte, a potem kliknij „Rozpocznij” poniżej.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>Pliki zostały wyzerowane. Tolvaro powinno teraz działać poprawnie. Możesz uruchomić Tolvaro, żeby sprawdzić, czy działa. Ponieważ wykrywanie awarii w Tolvaro nie działało poprawnie na twoim komputerze, możesz wyłączyć tę funkcję (przyciskiem Ustawienia), aby w przyszłości nie otrzymywać błędów.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>Plik wykrywania awarii został wyzerowany. Przerwana zmiana plików Tolvaro jest nadal zapisana w Pending.txt: Tolvaro dokończy ją przy następnym uruchomieniu, co może ponownie wywołać pytanie o awarię, albo odłoży zapis na bok, jeśli jest uszkodzony, i poinformuje cię o tym.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [Naprawa błędu wykrywania awarii]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Witaj!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>Błąd wykonania „%1”:

%2: nie można zapisać %3 (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>jest zajęty</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>nie można otworzyć</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>nie ma takiego pliku</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>jest w innej wersji</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>ten program odczytuje schemat %1</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>nie jest bazą danych</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>nie jest historią programu Tolvaro: zawiera %1</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>żadnych sesji</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>tabele %1 innego programu</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>pozostaje bez zmian</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>nie można użyć</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>zapisuje do niego inny program (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>jest w nowszej wersji</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>schemat %1, ten program zna schematy do %2</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>nie można przenieść do nowego schematu</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>nie można zapisać</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>nie można odczytać</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>Nie udało się odczytać z dziennika żadnej sesji.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>Historia zawiera teraz jedyną sesję z dziennika.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>Historia zawiera teraz sesje z dziennika (%1).</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
Wiersze dziennika, których nie udało się odczytać i które pominięto: %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>Dziennik %1 (%2) był za duży do odczytania, gdy tworzono historię: jego sesje nie zostały zaimportowane, a sumy, wykresy i budżet tutaj ich nie uwzględniają.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(Taryfa z ustawień: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>liczba całkowita od %1 do %2</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>kwota większa od 0 albo nic</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>liczba bajtów większa od 0 albo nic</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true lub false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: oczekiwano %2, znaleziono „%3”</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>nie można odczytać pliku (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>plik jest większy niż %1 MB</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>plik nie jest plikiem tekstowym</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>wiersz %1 nie jest ani [grupą], ani wierszem klucz=wartość</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>plik nie jest w formacie INI</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>Plik opcji %1 jest uszkodzony:
%2

Te opcje otrzymały wartości początkowe. Plik zostanie zapisany od nowa, gdy zmienisz opcję w oknie Historia.</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>Eksportuj do CSV</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Historia Tolvaro</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; &amp;Poprzedni</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Poprzedni miesiąc</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Następny &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Następny miesiąc</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>Strony historii</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>&amp;Sesje</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>S&amp;umy</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;Wykres</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Budżet</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>&amp;Eksportuj do CSV...</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>Eksportuj całą historię do CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>Zamknij okno Historia</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>T&amp;aryfy...</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>Pokaż taryfy</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>Nie można wyeksportować historii:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historia</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>&amp;Operator</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>Sprawdź sal&amp;do</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>Sprawdź saldo u operatora</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>Wczytywanie sesji z dziennika do historii...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Historia Tolvaro</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>&amp;Start</source>
            <extracomment>The Start button; the tray menu's entry below does the same with an access key of its own (the menu's other entries take s and t).</extracomment>
            <translation>&amp;Start</translation>
        </message>
        <message>
            <source>St&amp;art</source>
            <extracomment>The tray menu's entry that starts a session, as the Start button does.</extracomment>
            <translation>&amp;Rozpocznij</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Rozpocznij sesję</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>S&amp;top</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>&amp;Zatrzymaj</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>Zatrzymaj sesję</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>Minimalizuj do zasobnika systemowego</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>Ukryj w zasobniku</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>Szybki start: rozpoczyna naliczanie kosztu tak, jakby było połączenie, nawet jeśli go nie ma</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>Szybki start</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>&amp;Ustawienia</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>Zmień różne ustawienia</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>Jak długo jesteś online</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Czas online</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>Bieżący koszt</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>Koszt sesji</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>Rozpocznij naliczanie kosztu</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>Łączny koszt</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>Suma łączna</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>&amp;Zasobnik systemowy</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>&amp;Pokaż okno</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Za&amp;kończ</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Historia...</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>Tary&amp;fy...</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>Uruchamiaj po za&amp;logowaniu</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>plik taryfy</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Taryfy Tolvaro</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>Zakończ szybki start</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro nie może zmienić, czy uruchamia się po zalogowaniu:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>Sprawdź &amp;saldo</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>Żaden kod USSD nie sprawdza salda %1 (%2): ustaw [Carrier] Ussd\%2 w Tolvaro.conf.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>Saldo u operatora</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>Potwierdzenie</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>Nie jesteś teraz online. Czy mimo to rozpocząć naliczanie kosztu?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>Jesteś teraz online. Czy mimo to zatrzymać naliczanie kosztu?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
Nie można obliczyć kosztu, więc nie rozpoczęto sesji. Popraw to w Ustawieniach.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>Nie można odczytać pliku taryfy wybranego dla tej sesji:
%1
Ta sesja jest rozliczana według taryfy z okna Ustawienia.</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>Wystąpił błąd %1!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Błąd!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro działa, online przez %1, koszt %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro działa, online, koszt %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro działa, offline</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro nie działa</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1; suma %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1; koszt %2 czeka na odzyskanie przy następnym uruchomieniu</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>Nie jesteś</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>online</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>Jesteś</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>online!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (offline)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (online)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>Bieżący koszt: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>Przepełnienie</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>Dzielenie przez zero</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Niezgodność typów</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Nie znaleziono pliku</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Dysk pełny</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Odczyt poza końcem pliku</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Brak uprawnień</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Błąd dostępu do ścieżki lub pliku</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>Błąd zdefiniowany przez aplikację lub obiekt</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>Błąd wykonania „%1”:

%2</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <extracomment>"RTL" for a language written from right to left, "LTR" otherwise: the windows and the tray menu follow it.</extracomment>
            <translation>LTR</translation>
        </message>
    </context>
    <context>
        <name>QuoteCommand</name>
        <message>
            <source>--from: "%1" is not a local date and time of the form YYYY-MM-DDTHH:MM[:SS], nor now</source>
            <translation>--from: „%1” nie jest lokalną datą i godziną w postaci YYYY-MM-DDTHH:MM[:SS] ani now</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 nie istnieje w lokalnej strefie czasowej: zegary ją przeskakują</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>„%1” to nazwa kilku taryf (%2) w Tariffs/ (%3): podaj zamiast tego plik</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>„%1” nie jest plikiem ani tutaj, ani w Tariffs/ (z .rst lub bez), ani nazwą taryfy w tym katalogu</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: „%1” nie jest liczbą sekund</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: „%1” nie jest liczbą bajtów</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 s to więcej niż 10 lat (%2 s)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 nie jest wpisem</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>nieznany wpis %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>pozycja waluty %1 nie jest ani left, ani right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 nie jest liczbą cyfr</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>blok wolumenu zawiera co najmniej jeden bajt</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>brak „between (” po dniach</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>brak „use (” po godzinach</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>brak nawiasu zamykającego</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>%1 występuje po nawiasie zamykającym reguły</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) lub (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 nie jest zakresem dni tygodnia ani dat</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 nie jest dniem</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 to data, która nie istnieje</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 nie jest dniem liczonym od Wielkanocy</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1 nie jest przedziałem czasu, takim jak 8:00..18:00</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 nie jest godziną</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1 nie ma postaci %2</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>%1 występuje po nawiasie zamykającym</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 nie jest ceną</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 nie jest liczbą sekund</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>jednostka %1 s jest krótsza niż jedna sekunda</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 nie jest liczbą bajtów</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, wiersz %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>plik nie zawiera ani reguły, ani wartości domyślnej</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 kończy dzień; przedział nie może się wtedy zaczynać</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> jednorazowo, potem nic więcej</translation>
        </message>
        <message>
            <source> per </source>
            <translation> za </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>Codziennie</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>Niedziela Wielkanocna</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>Niedziela Wielkanocna %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>cały dzień</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 B</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>Opłata za połączenie: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>Minimum za sesję: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>Pierwsze %1: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, od %1 połączenia</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>Zawsze: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>W pozostałych przypadkach: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>Za każde rozpoczęte %1: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>Bezpłatnie w okresie rozliczeniowym: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>bezpłatnie</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>W przeciwnym razie od %1 połączenia: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>To nie jest Tolvaro tego użytkownika.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>Sesja zakończona: %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historia</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro kończy działanie.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Historia sesji jest zajęta: zapisuje do niej inny program. Tolvaro spróbuje ponownie przy następnej zmianie, a potem uzupełni z dziennika to, co pominął. Licznik, suma i dziennik działają jak zawsze.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Nie można zapisać historii sesji. Tolvaro spróbuje ponownie przy następnej zmianie, a potem uzupełni z dziennika to, co pominął. Licznik, suma i dziennik działają jak zawsze.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>Nie można używać historii sesji, więc sesje nie będą w niej zapisywane do ponownego uruchomienia Tolvaro. Licznik, suma i dziennik działają jak zawsze.
%1
Napraw plik albo go przenieś; przy następnym uruchomieniu zacznie się nowa historia.</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1, zaimportowana</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (trwa)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>Data</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Początek</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Koniec</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Czas online</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Koszt</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Połączenie</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>Uruchomienie</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Odebrano</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Wysłano</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>nieznane</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>automatycznie</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>ręcznie</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>szybki start</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>odzyskana</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>odrzucono odzyskiwanie</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>uszkodzony plik ochrony przed awarią</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>zaimportowana</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>trwa</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>Sesje pokazanego miesiąca</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 sesja</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n sesja</numerusform>
                <numerusform>%n sesje</numerusform>
                <numerusform>%n sesji</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>%1 – początek w tym miesiącu; łącznie %2 online, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, odebrano %1, wysłano %2</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>Pokaż dziennik</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>Wyzeruj dziennik</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>Ustawienia waluty</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>Symbol:</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>Przedrostek ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>Przyrostek (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>Symbol waluty</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>Symbol przed kwotą</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>Symbol po kwocie</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>Naliczanie</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>Dodawaj</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>jedn. waluty,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>co</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>min</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>Jednostki waluty za impuls</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>Długość impulsu</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>Długość impulsu w minutach</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>Długość impulsu w sekundach</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>Inne opcje</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>Automatycznie wykrywaj połączenie</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>Po zaznaczeniu Tolvaro będzie samo wykrywać, kiedy łączysz się z siecią, i zacznie naliczać koszt</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>Odzyskuj po awarii systemu</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>Po zaznaczeniu włącza się automatyczne odzyskiwanie po awariach systemu, które wystąpiły podczas pracy online</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>Automatycznie zeruj pliki dziennika</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>Po zaznaczeniu pliki dziennika, łączny koszt itp. będą zerowane przy każdym uruchomieniu tego programu</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>Pokazuj koszt na pasku tytułu i ikonie w zasobniku</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>Zaznacz, jeśli bieżący koszt ma być pokazywany na pasku tytułu i w podpowiedzi ikony w zasobniku</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>Zawsze minimalizuj do zasobnika systemowego</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>Zaznacz, jeśli Tolvaro ma trafiać do zasobnika systemowego przy każdej minimalizacji.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>Pokazuj online, ukrywaj offline</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>Po zaznaczeniu okno Tolvaro będzie samo się pokazywać, gdy łączysz się z siecią, i chować, gdy jesteś offline.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>Sygnał dźwiękowy przy każdym przyroście</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>Zaznacz, jeśli chcesz, żeby sygnał dźwiękowy rozpraszał cię przy każdym wzroście kosztu, gdy jesteś online (patrz sekcja Naliczanie)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>Nie można odczytać pliku ustawień:
%1

Okno pokazuje ustawienia, które są w użyciu.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
Popraw to i ponownie naciśnij OK.</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>Nie można zapisać ustawień:
%1

Plik ustawień zachowuje poprzednią zawartość i te ustawienia pozostają w użyciu.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>Spowoduje to wyzerowanie wszystkich kosztów i sum przy każdym
uruchomieniu tego programu! Czy na pewno chcesz to zrobić?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>Ostrzeżenie!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>Czy na pewno chcesz wyzerować pliki dziennika?
Spowoduje to wyzerowanie wszystkich kosztów i sum!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>Nie można wyzerować plików dziennika:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>Wszystkie dzienniki zostały wyzerowane.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gotowe</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>„%1” nie jest liczbą</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>nie można odczytać pliku: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>plik jest większy niż %1 B</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>nie jest to nazwa pliku w katalogu</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>nie można utworzyć katalogu %1</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>plik o nazwie %1 jest już w folderze</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>wiersz %1 jest komentarzem, którego formularz by nie zachował</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>wiersz %1 jest kontynuowany w następnym wierszu, czego formularz by nie zachował</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>wiersz %1 ustawia %2, a formularz nie ma na to pola</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>formularz zapisałby wpisy w innej kolejności, co zmieniłoby naliczanie kosztu</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Formularz taryfy Tolvaro</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>Taryfa</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>Nazwa taryfy</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nazwa:</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>Symbol waluty; puste oznacza symbol z okna Ustawienia</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>Położenie symbolu waluty</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>Jak w oknie Ustawienia</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>Przed kwotą</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>Po kwocie</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>&amp;Symbol waluty:</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>Opłata za każde połączenie</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>&amp;Opłata za połączenie:</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>Żadna sesja nie kosztuje mniej</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>&amp;Minimum za sesję:</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>Koszt stałego pierwszego bloku</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>Długość stałego pierwszego bloku w sekundach</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>za pierwsze</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>s</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>Stały pierwszy &amp;blok:</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>Gdy żadna reguła nie pasuje: ostatnia stawka domyślna, której czas online został osiągnięty</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>Stawki domyślne</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Koszt</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>Impuls (s)</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>Od sekundy online</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>Dodaj stawkę domyślną</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>Usuń stawkę domyślną</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>Reguły: chwilę wycenia ostatnia pasująca reguła</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>Reguły w kolejności</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Dni</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Od</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Do</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>Dodaj regułę</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>Usuń regułę</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Przenieś w górę</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Przenieś w dół</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>Dodaj dzień do wybranej reguły</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>Dodaj dzień...</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>Dni: dni tygodnia, np. monday..friday, daty, np. 12/24 lub 24.12, zakresy, np. 12/31..1/1, easter+1; puste oznacza każdy dzień. Puste Od i Do: cały dzień.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>Cena za ilość danych</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>Koszt każdego bloku danych</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>Wielkość bloku w bajtach, np. 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>za</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>&amp;Cena za dane:</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>Liczba bajtów w każdym okresie rozliczeniowym, za które się nie płaci</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>Pakiet &amp;danych na okres rozliczeniowy:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Zapisz</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>Zapisz taryfę</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>Nowa taryfa</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>Reguła %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>Stawka domyślna %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Plik taryfy o nazwie %1 jest już w katalogu Tariffs. Zastąpić go tą taryfą?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>nie można utworzyć katalogu %1</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>Nie można zapisać taryfy: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Taryfa z okna Ustawienia</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>Taryfa domyślna</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (nie można odczytać)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (brak)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Taryfy Tolvaro</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>Zamknij okno Taryfy</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>Importuj taryfę</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>Zestawy reguł (*.rst);;Wszystkie pliki (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>Taryfy w katalogu</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Importuj...</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>Importuj plik taryfy</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edytuj</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>Wybrana taryfa</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>Która taryfa obowiązuje</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>Taryfa dla każdego połączenia</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Połączenie</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Taryfa</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>&amp;Domyślna:</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>Sesje automatyczne według połączenia:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>Przykładowe sesje z wybraną taryfą</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>Od &amp;teraz</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>Od &amp;chwili</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>Początek przykładu</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>Koszty przykładowych sesji</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Koszt</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n minuta</numerusform>
                <numerusform>%n minuty</numerusform>
                <numerusform>%n minut</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 minut</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>Koszt w ciągu pierwszych dwóch godzin</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>Mierzone połączenia</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>Mierz także połączenia, które NetworkManager oznacza jako połączenia z limitem danych</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>Dodatkowe nazwy interfejsów lub identyfikatory połączeń NetworkManagera do mierzenia, rozdzielone przecinkami</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, Hotspot w telefonie</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>Mierz także te interfejsy lub &amp;połączenia:</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>Nie można zapisać wyboru: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>Taryfy w %1</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>Nie ma jeszcze plików taryf: zaimportuj jakiś.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>Nie można odczytać tego pliku:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>Nie można zapisać wyboru w %1: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>Nie zaimportowano: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>Plik taryfy o nazwie %1 jest już w folderze Tariffs.
Tak zastępuje go importowanym; Nie zachowuje oba, importowany pod inną nazwą.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>Edytuj wybraną taryfę w formularzu taryfy albo w edytorze tekstu, jeśli formularz nie może jej pomieścić</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>No&amp;wa...</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>Utwórz nową taryfę w formularzu</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>P&amp;orównaj...</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>Wyceń sesje z historii według każdej taryfy</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1, w postaci z formularza taryfy</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>%1 po kwocie</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>%1 przed kwotą</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>Taryfa „%1” nalicza w %2, a suma jest liczona w %3. Jej sesje są liczone osobno, poza sumą: ich koszty są w dzienniku i w historii, która sumuje każdą walutę osobno. Aby wliczać je do sumy, ustaw w oknie Ustawienia walutę %2.
Otworzyć teraz okno Ustawienia?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 otworzy się w edytorze tekstu: formularz taryfy nie może jej pomieścić w całości (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;Operatorzy i roaming...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>Taryfy według operatora i roaming</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>Wykryto awarię! Wygląda na to, że system uległ awarii albo Tolvaro
nie zostało poprawnie zamknięte przy ostatnim użyciu. Tolvaro spróbuje teraz odzyskać
ostatni naliczony koszt. Czy chcesz to zrobić?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>Uwaga!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>Niestety Tolvaro nie mogło odzyskać poprzedniego kosztu, ponieważ
plik ochrony przed awarią jest uszkodzony. Tolvaro naprawi teraz
ten plik, aby w przyszłości odzyskiwanie było możliwe.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>Odzyskiwanie po awarii nie powiodło się</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>Twój poprzedni koszt (%1) został odzyskany.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>A change of the meter files was cut short,
and its record could not be carried out:
%1.
It has been set aside, not deleted:
%2
is now
%3
The total and the log may miss that one change.
Please check them.</source>
            <translation>Zmiana plików licznika została przerwana
i nie można było wykonać jej zapisu:
%1.
Zapis odłożono na bok, nie usunięto go:
%2
to teraz
%3
W sumie i dzienniku może brakować tej jednej zmiany.
Sprawdź je.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>Wygląda na to, że uruchamiasz Tolvaro po raz pierwszy.
Teraz zostanie utworzonych kilka ważnych, potrzebnych plików.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Witaj!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>Pliki zostały utworzone! Możesz teraz używać Tolvaro.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro nie może upewnić się, że działa na swoich plikach tylko raz:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>Nie da się!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro już działa! Nie można go uruchomić dwa razy.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Nie można uruchomić Tolvaro, ponieważ nie można użyć pliku w jego katalogu programu:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>Wystąpił błąd! Nie, to nie twoja wina.
Czasem Windows po prostu zawodzi. Tak czy inaczej...

Kod błędu: %1
Źródło błędu: %2
Zgłoś dokładnie problem z powyższymi informacjami.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>Ta-dam!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Nie można uruchomić programu Tolvaro, ponieważ nie można utworzyć ani użyć folderu na jego pliki:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>Wykryto awarię! Wygląda na to, że system uległ awarii albo Tolvaro
nie zostało poprawnie zamknięte przy ostatnim użyciu. Tolvaro spróbuje teraz odzyskać
ostatni naliczony koszt (%1). Czy chcesz to zrobić?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>Tydzień %1, od %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>Według dni miesiąca</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>Według tygodni miesiąca</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>Według miesięcy roku</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>Według okresów rozliczeniowych roku</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>Według taryf miesiąca</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Sumy</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Okres</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sesje</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Czas online</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>Pieniądze</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Odebrano</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Wysłano</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>Ten okres rozliczeniowy (szacunek)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>Pokaż su&amp;my:</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Taryfa z okna Ustawienia</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>Wszystkie powyższe</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>Od %1 do %2, dzień %3 z %4.
Dotychczas: %5 online, %6.
Szacunek na cały okres przy tym samym tempie: %7 online, %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
Dane dotychczas: %1; przy tym samym tempie: %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
Wykorzystany budżet: %1 %.</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (offline)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: brak ekranu, na którym można pokazać okno (%2); --status, --export, --quote, --help i --version działają bez niego.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>zmienna DISPLAY nie jest ustawiona</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: wtyczka platformy Qt „%2” nie jest zainstalowana%3, więc nie ma ekranu, na którym można pokazać okno; --status, --export, --quote, --help i --version działają bez niego.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (pakiet Debiana qt6-wayland)</translation>
        </message>
    </context>
</TS>