<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>Über Tolvaro</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Tolvaro-Symbol</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>&amp;Systeminfo …</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>Systeminformationen</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>Kontakt: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Von den Tolvaro-Entwicklern.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>Version 2.5 (Freeware)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro gehört den Entwicklern von Tolvaro. Es ist freie Software unter der GNU General Public License, Version 3 oder neuer. Keine Garantie.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>Über %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Version %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>die Abfrage wird nicht gespeichert: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>Die Abfrage wird nicht gespeichert: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): kein USSD-Code zum Abfragen des Guthabens; legen Sie [Carrier] Ussd\%2 in Tolvaro.conf fest.</translation>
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
            <translation>Verbindung &amp;trennen, wenn das Budget aufgebraucht ist</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>Nur Verbindungen von NetworkManager können getrennt werden; Sie werden 60 Sekunden vorher gefragt.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>Am Ende jeder Sitzung eine Be&amp;nachrichtigung anzeigen</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>Übe&amp;rnehmen</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>Die Budget-Optionen übernehmen</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>Bei diesem Anteil des Budgets kommt eine Warnung und nochmals, wenn alles aufgebraucht ist, jeweils einmal pro Abrechnungszeitraum. Bei mehreren Budgets zählt das, das seinem Ende am nächsten ist.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>Tag des Monats, an dem der Abrechnungszeitraum beginnt</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>&amp;Geld pro Zeitraum:</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>Budget an Geld</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>Budget an Geld pro Abrechnungszeitraum</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>&amp;Onlinezeit pro Zeitraum:</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>Budget an Onlinezeit</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>Budget an Onlinestunden pro Abrechnungszeitraum</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> Stunden</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>D&amp;aten pro Zeitraum:</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>Budget an Daten</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>Budget an empfangenen und gesendeten Gigabytes pro Abrechnungszeitraum</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> GB</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>Bei diesem Anteil des Budgets warnen</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>Abrechnungszeitraum beginnt am &amp;Tag:</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>&amp;Warnen bei:</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>Die Optionen konnten nicht gespeichert werden:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>&amp;Verbleibende Daten aus der letzten Abfrage beim Anbieter übernehmen</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 von %2</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%1 von %2 online</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 von %2 Daten</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>Abrechnungszeitraum ab %1: %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro kann diese Verbindung nicht trennen: Sie gehört nicht zu NetworkManager.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>Das Budget ist aufgebraucht</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>%1 % des Budgets verbraucht</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>Verbindung wird in 60 Sekunden getrennt</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>Das Budget dieses Abrechnungszeitraums ist aufgebraucht.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Jetzt nicht</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 ist kein Netzbetreibercode (MCC und MNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: „%2“ ist kein USSD-Code (nur Ziffern, * und #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: „%1“ ist keine Anzahl Stunden</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>Abfragen beim Anbieter</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>Abgefragt</translation>
        </message>
        <message>
            <source>SIM</source>
            <translation>SIM</translation>
        </message>
        <message>
            <source>Operator</source>
            <translation>Netzbetreiber</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>Gelesener Text</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>Noch kein Guthaben abgefragt: „Guthaben abfragen“ fragt beim Anbieter nach.</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>kein Guthaben</translation>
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
            <translation>ModemManager läuft nicht, daher kann kein Modem abgefragt werden.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>Es ist kein mobiles Modem zum Abfragen vorhanden.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>Das Modem ist belegt: Ein anderes Programm oder eine andere Anfrage verwendet es.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>Das Modem oder sein Netz bietet kein USSD, daher kann das Guthaben nicht abgefragt werden.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>Der Anbieter hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>Der USSD-Code ist ungültig: Er darf nur Ziffern, * und # enthalten.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>Das Modem hat die Anfrage abgelehnt: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (kein Guthaben)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 MB Daten</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>bis %1</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>Anbieter: kein Guthaben (abgefragt %1): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>Anbieter: %1 (abgefragt %2).</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>Anbieter %1, Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>Anbieter %1 MB, Tolvaro %2 MB</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>Anbieter %1 MB, Tolvaro unbekannt</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 Seit %2: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>%1 Guthaben</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Tolvaro – Netzbetreiber und Roaming</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>Tarif, USSD-Code und SMS-Absender je Netzbetreiber</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>Netzbetreiber (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarif</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>USSD-Code</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>SMS-Absender</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>&amp;Netzbetreiber hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>Beim Roa&amp;ming:</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>Die Sitzungen eines Modems werden nach dem Tarif seines Netzbetreibers berechnet, beim Roaming nach dem Roaming-Tarif. „Guthaben abfragen“ sendet den USSD-Code des Netzbetreibers.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(Tarif des Netzbetreibers)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (fehlt)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(Standardtarif)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>Zeile %1: Der Netzbetreiber wird als MCC und MNC angegeben, 5 oder 6 Ziffern (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>Zeile %1: Für Netzbetreiber %2 gibt es bereits eine Zeile.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>Die Tarife konnten nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>Die USSD-Codes konnten nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>Nach jeder Sitzung das &amp;Guthaben abfragen</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>Höchstens eine Guthabenabfrage in so vielen Stunden</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>keine Begrenzung</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> Stunden</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>Höchstens &amp;alle:</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>Aus %1 nicht verwendet:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1 ist nicht das Diagrammmodul dieser Version von Tolvaro.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1 ist in keinem von %2.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>Das Diagramm kann nicht angezeigt werden: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>Diagramm der Kosten pro Tag</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>Diagramm der Kosten pro Monat</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>Diagramm der Daten pro Tag</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>Diagramm der Daten pro Monat</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>Kosten pro Tag, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>Budget pro Tag</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>Daten pro Tag in MB, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>Inklusivvolumen pro Tag</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>Kosten pro Monat, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>Budget pro Abrechnungszeitraum</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>Daten pro Monat in MB, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>Inklusivvolumen pro Abrechnungszeitraum</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
„%2 --help“ liefert weitere Informationen.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: Zeilen, die nicht gelesen werden konnten und im Export fehlen: %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 ist zu groß zum Lesen (%2 Bytes, höchstens %3): Seine Sitzungen fehlen im Export.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
Verwendete Dateien (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>neben dem Programm</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>pro Benutzer</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  Einstellungen: %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  Zählerdateien: %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  Standardeinstellungen: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
Melden Sie Fehler im Issue-Tracker des Projekts.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben. Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>Das Fenster kann nicht geöffnet werden: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>Das Fenster kann nicht geöffnet werden: %1 ist in keinem von %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>das Guthaben kann nicht abgefragt werden: %1 ist in keinem von %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>das Guthaben kann nicht abgefragt werden: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>Zählt, was eine zeitabhängig abgerechnete Einwahlverbindung kostet, während Sie online sind.
Ohne Optionen öffnet es sein Fenster.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Unerwartetes Argument „%1“.</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote steht allein.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>--quote braucht --from und --for.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for und --bytes gehören zu --quote.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized gehört nur zum Fenster.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export steht allein.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>Zeigt diese Hilfe und die verwendeten Ordner.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Zeigt die Version.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>Gibt in einer Zeile aus, ob Tolvaro läuft, die Kosten und die Onlinezeit der Sitzung sowie die Gesamtsumme; funktioniert neben einer laufenden Instanz.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>Schreibt den Sitzungsverlauf als CSV in DATEI (ganz oder gar nicht) oder bei - in die Standardausgabe; funktioniert neben einer laufenden Instanz.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>DATEI</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>Gibt die Kosten einer Sitzung nach TARIF aus (eine Regelsatzdatei, der Name einer Datei im Ordner Tariffs mit oder ohne .rst oder der Name eines Tarifs, wie ihn das Fenster „Tarife“ anzeigt), die bei --from beginnt und --for lang dauert, so wie die Absturzschutzdatei Kosten speichert; mit --json die Kosten, die Gebühr, den Mindestbetrag, die Einheiten je Regel, nach der sie berechnet wurden, und die gelesene Datei.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARIF</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>Mit --quote: der lokale Beginn, YYYY-MM-DDTHH:MM[:SS], oder now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>ZEIT</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>Mit --quote: die Sekunden online.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>SEKUNDEN</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>Mit --quote: die Bytes, die die Sitzung übertragen hat.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>Startet mit im Infobereich verborgenem Fenster (minimiert, wo es keinen Infobereich gibt), wie beim Start bei der Anmeldung.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare steht allein.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since und --until gehören zu --compare.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>Mit --status: dasselbe als ein JSON-Objekt, für Statusleisten. Mit --quote: das Angebot als JSON. Mit --compare: der Vergleich als JSON.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>Berechnet den Verlauf mit jedem angegebenen TARIF
(wie --quote ihn nimmt; keiner: alle Dateien des
Ordners Tariffs) und dem Tarif der Einstellungen; gibt je
Abrechnungszeitraum und Jahr jede Summe, den günstigsten,
seine Ersparnis gegenüber dem Bezahlten und die nicht auf
den Cent neu berechneten Sitzungen aus.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>Mit --compare: der erste Tag der verglichenen Sitzungen, nach ihrem Beginn in Ortszeit.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>Mit --compare: der letzte Tag der verglichenen Sitzungen.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json gehört zu --status, --quote, --compare oder --balance.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance steht allein.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>Fragt beim Anbieter jedes mobilen Modems das Guthaben ab, mit dem USSD-Code, den Tolvaro.conf für seinen Netzbetreiber angibt ([Carrier] Ussd\MCCMNC), und gibt das Gelesene aus; mit --json als ein JSON-Objekt.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>Einstellungen: %1 je %2 s</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>ihre Kosten wurden nach einem Absturz nicht wiederhergestellt</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>ihre Kosten wurden nach einem Absturz so wiederhergestellt, wie die Absturzschutzdatei sie enthielt</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>der Tarif im Einstellungsdialog wurde während der Sitzung geändert</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>die Datenmenge vor ihr in ihrem Abrechnungszeitraum hat sich seitdem geändert, oder die Zeitzone der Uhr</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>gemessen mit einem Regelsatz, dessen gespeicherter Text fehlt oder geändert wurde</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>ihr Regelsatz wird nicht mehr gelesen: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>aus dem Protokoll gelesen, das den Tarif nicht nennt</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>gemessen mit einem Regelsatz, dessen Text nicht gespeichert wurde</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>Neu berechnet mit dem Tarif, mit dem jede gemessen wurde: %1 Sitzungen, davon %2 mit einer Abweichung von mindestens einem Cent von ihren Kosten.
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: gemessen %2, neu berechnet %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: gemessen %2, nicht neu berechnet: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>Nicht neu berechnete Sitzungen, %1: %2.
</translation>
        </message>
        <message>
            <source>Plan %1: %2%3
</source>
            <translation>Tarif %1: %2%3
</translation>
        </message>
        <message>
            <source>Not compared: %1
</source>
            <translation>Nicht verglichen: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>Abrechnungszeiträume beginnen am %1. Tag des Monats. %2 Sitzungen berechnet, davon %3 mit unbekannter Datenmenge nur nach Zeit; %4 nicht berechnet (laufend oder mit unbekannter Onlinezeit).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Zeitraum</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sitzungen</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>Bytes unbekannt</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Bezahlt</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>Tarif %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Ersparnis</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 bis %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* der günstigste Tarif; Ersparnis: was er gegenüber dem Bezahlten gespart hätte.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: „%1“ ist kein Datum der Form JJJJ-MM-TT</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: „%1“ ist kein Datum der Form JJJJ-MM-TT</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1 liegt vor --since %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: Welcher Tarif ist am günstigsten</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Der Tarif aus den Einstellungen</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>Der erste verglichene Tag</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>Der letzte verglichene Tag</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;Vergleichen</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>Die Sitzungen dieser Tage mit jedem Tarif berechnen</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>A&amp;bbrechen</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>Berechnete Sitzungen</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>Gesamtsumme jedes Tarifs nach Abrechnungszeitraum</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Von</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>%1 Sitzungen, die noch laufen oder deren Onlinezeit unbekannt ist, werden nicht berücksichtigt.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>Der Vergleich wurde abgebrochen.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>Abrechnungszeitraum</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sitzungen</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Bezahlt</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 bis %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>Jahr %1</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, spart %2</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, kostet %2 mehr</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>Am günstigsten: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>Bei %1 der Sitzungen ist die übertragene Datenmenge unbekannt: Sie werden nur nach der Zeit berechnet.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Setzt die Absturzschutzdatei von Tolvaro auf die Ruhemarkierung zurück.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>Zeigt diese Hilfe und die Datei, die zurückgesetzt wird.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Zeigt die Version.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Unerwartetes Argument „%1“.</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
Die zurückgesetzte Datei:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>Kosten</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>Es konnte kein Programm gestartet werden, um diese Datei anzuzeigen (%1): %2.
Installieren Sie xdg-open (Paket xdg-utils) oder einen Texteditor, der Textdateien öffnet.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
Diese Datei (%1) existiert nicht.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>Die Datei %2 (%1) konnte nicht angezeigt werden: %3 wurde mit einem Fehler beendet (%4).%5
Legen Sie in Ihrer Arbeitsumgebung einen Texteditor als Anwendung für Textdateien fest.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>Exit-Code %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>es ist abgestürzt</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;Beginnen &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>Dieses Programm behebt Fehler, indem es die Dateien zurücksetzt, mit denen Tolvaro Abstürze erkennt. Verwenden Sie es NUR, wenn Ihr Computer vor Kurzem abgestürzt ist, während Tolvaro lief, und Tolvaro seitdem nicht mehr startet, also eine Fehlermeldung zeigt. Stellen Sie zuerst sicher, dass Tolvaro überall beendet ist, und klicken Sie dann unten auf „Beginnen“.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>Die Dateien wurden erfolgreich zurückgesetzt. Tolvaro sollte jetzt wieder richtig funktionieren. Sie können Tolvaro nun starten, um das zu prüfen. Da die Absturzerkennung von Tolvaro auf Ihrem Computer nicht richtig funktioniert hat, können Sie sie (über die Schaltfläche „Einstellungen“) ausschalten, damit Sie künftig keine Fehlermeldungen erhalten.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>Die Datei zur Absturzerkennung wurde zurückgesetzt. Eine unterbrochene Änderung an den Dateien von Tolvaro ist noch in Pending.txt vermerkt: Tolvaro schließt sie beim nächsten Start ab, wodurch die Frage nach dem Absturz erneut erscheinen kann, oder legt den Eintrag beiseite, wenn er beschädigt ist, und teilt Ihnen das mit.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 – [Fehlerbehebung der Absturzerkennung]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Willkommen!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>Laufzeitfehler „%1“:

%2: %3 kann nicht geschrieben werden (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>ist belegt</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>diese Datei gibt es nicht</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>hat eine andere Version</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>dieses Programm liest Schema %1</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>ist keine Datenbank</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>ist nicht der Verlauf von Tolvaro: sie enthält %1</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>keine Sitzungen</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>die Tabellen %1 eines anderen Programms</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>sie bleibt, wie sie ist</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>kann nicht verwendet werden</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>ein anderes Programm schreibt gerade hinein (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>hat eine neuere Version</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>Schema %1, dieses Programm kennt bis %2</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>kann nicht umgestellt werden</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>kann nicht geschrieben werden</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>Aus dem Protokoll konnte keine Sitzung gelesen werden.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>Der Verlauf enthält jetzt die eine Sitzung aus dem Protokoll.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>Der Verlauf enthält jetzt die %1 Sitzungen aus dem Protokoll.</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
Zeilen des Protokolls, die nicht gelesen werden konnten und ausgelassen wurden: %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>Das Protokoll %1 (%2) war beim Anlegen des Verlaufs zu groß zum Lesen: Seine Sitzungen wurden nicht importiert, und die Summen, Diagramme und das Budget hier enthalten sie nicht.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(Tarif aus den Einstellungen: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>eine ganze Zahl von %1 bis %2</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>ein Betrag über 0 oder nichts</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>eine Anzahl Bytes über 0 oder nichts</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true oder false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: %2 erwartet, „%3“ gefunden</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>die Datei kann nicht gelesen werden (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>die Datei ist größer als %1 MB</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>die Datei ist keine Textdatei</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>Zeile %1 ist weder eine [Gruppe] noch eine Zeile Schlüssel=Wert</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>die Datei ist nicht im INI-Format</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>Die Optionsdatei %1 ist beschädigt:
%2

Diese Optionen wurden auf ihre Anfangswerte gesetzt. Die Datei wird neu geschrieben, sobald Sie im Fenster „Verlauf“ eine Option ändern.</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>Als CSV exportieren</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro – Verlauf</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; &amp;Zurück</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Vorheriger Monat</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Weiter &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Nächster Monat</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>Seiten des Verlaufs</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>&amp;Sitzungen</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>Su&amp;mmen</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;Diagramm</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Budget</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>Als &amp;CSV exportieren …</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>Den ganzen Verlauf als CSV exportieren</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>Das Fenster „Verlauf“ schließen</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>T&amp;arife …</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>Die Tarife anzeigen</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>Der Verlauf konnte nicht exportiert werden:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>Anbi&amp;eter</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>&amp;Guthaben abfragen</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>Guthaben beim Anbieter abfragen</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>Die Sitzungen aus dem Protokoll werden in den Verlauf übernommen …</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro – Verlauf</translation>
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
            <translation>St&amp;arten</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Sitzung starten</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Stopp</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>St&amp;oppen</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>Sitzung beenden</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>In den Infobereich minimieren</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>In den Infobereich</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>Schnellstart: Startet die Kostenberechnung, als wären Sie online – auch wenn Sie nicht online sind</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>Schnellstart</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>Einstellunge&amp;n</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>Verschiedene Einstellungen ändern</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>Wie lange Sie schon online sind</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Onlinezeit</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>Aktuelle Kosten</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>Kosten der Sitzung</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>Kostenberechnung starten</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>Die Gesamtkosten</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>Gesamtsumme</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>&amp;Infobereich</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>&amp;Fenster anzeigen</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Verlauf …</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>Ta&amp;rife …</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>Beim An&amp;melden starten</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>Tarifdatei</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro – Tarife</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>Schnellstart beenden</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro kann nicht ändern, ob es bei der Anmeldung startet:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>&amp;Guthaben abfragen</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>Kein USSD-Code fragt das Guthaben von %1 (%2) ab: Legen Sie [Carrier] Ussd\%2 in Tolvaro.conf fest.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>Guthaben beim Anbieter</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>Bestätigung</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>Sie sind gerade nicht online. Wollen Sie die Kostenberechnung trotzdem starten?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>Sie sind gerade online. Wollen Sie die Kostenberechnung trotzdem beenden?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
Die Kosten können nicht berechnet werden, deshalb wurde keine Sitzung gestartet. Korrigieren Sie das unter „Einstellungen“.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>Die für diese Sitzung gewählte Tarifdatei kann nicht gelesen werden:
%1
Diese Sitzung wird nach dem Tarif aus den Einstellungen berechnet.</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>Fehler %1 ist aufgetreten!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Fehler!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro läuft, Onlinezeit %1, Kosten %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro läuft, online, Kosten %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro läuft, offline</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro läuft nicht</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1; Gesamtsumme %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1; Kosten von %2 warten auf Wiederherstellung beim nächsten Start</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>Nicht</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>online</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>Sie sind</translation>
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
            <translation>Aktuelle Kosten: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>Überlauf</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>Division durch null</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Typen unverträglich</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Datei nicht gefunden</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Datenträger voll</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Eingabe hinter Dateiende</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Zugriff verweigert</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>Anwendungs- oder objektdefinierter Fehler</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>Laufzeitfehler „%1“:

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
            <translation>--from: „%1“ ist kein lokales Datum mit Uhrzeit der Form YYYY-MM-DDTHH:MM[:SS] und auch nicht now</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 gibt es in der lokalen Zeitzone nicht: Die Uhren überspringen diese Zeit</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>„%1“ ist der Name von %2 Tarifen in Tariffs/ (%3): Geben Sie stattdessen die Datei an</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>„%1“ ist keine Datei, weder hier noch in Tariffs/ (mit oder ohne .rst), und auch nicht der Name eines Tarifs dort</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: „%1“ ist keine Anzahl Sekunden</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: „%1“ ist keine Anzahl Bytes</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 Sekunden sind länger als 10 Jahre (%2 Sekunden)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 ist kein Eintrag</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>unbekannter Eintrag %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>die Währungsposition %1 ist weder left noch right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 ist keine Anzahl von Stellen</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>ein Volumenblock umfasst mindestens ein Byte</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>„between (“ fehlt nach den Tagen</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>„use (“ fehlt nach den Uhrzeiten</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>eine schließende Klammer fehlt</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>%1 folgt auf die schließende Klammer der Regel</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) oder (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 ist kein Bereich von Wochentagen oder Daten</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 ist kein Tag</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 ist ein Datum, das es nicht gibt</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 ist kein Tag relativ zu Ostern</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1 ist keine Zeitspanne wie 8:00..18:00</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 ist keine Uhrzeit</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1 hat nicht die Form %2</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>%1 folgt auf die schließende Klammer</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 ist kein Preis</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 ist keine Anzahl Sekunden</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>Eine Einheit von %1 s ist kürzer als eine Sekunde</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 ist keine Anzahl Bytes</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, Zeile %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>die Datei enthält weder eine Regel noch einen Standard</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 beendet einen Tag; ein Zeitraum kann dort nicht beginnen</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> einmalig, danach nichts mehr</translation>
        </message>
        <message>
            <source> per </source>
            <translation> pro </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>Jeden Tag</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>Ostersonntag</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>Ostersonntag %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>ganztägig</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 Bytes</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>Gebühr pro Verbindung: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>Mindestbetrag pro Sitzung: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>Die ersten %1: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, ab %1 Verbindungsdauer</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>Immer: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>Sonst: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>Pro angefangenem Block von %1: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>Frei pro Abrechnungszeitraum: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>kostenlos</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>Sonst ab %1 Verbindung: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>Nicht das Tolvaro dieses Benutzers.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>Sitzung beendet: %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro wird beendet.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Der Sitzungsverlauf ist belegt: Ein anderes Programm schreibt gerade hinein. Tolvaro versucht es bei der nächsten Änderung erneut und ergänzt dann das Fehlende aus dem Protokoll. Zähler, Gesamtsumme und Protokoll arbeiten wie immer.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Der Sitzungsverlauf konnte nicht geschrieben werden. Tolvaro versucht es bei der nächsten Änderung erneut und ergänzt dann das Fehlende aus dem Protokoll. Zähler, Gesamtsumme und Protokoll arbeiten wie immer.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>Der Sitzungsverlauf kann nicht verwendet werden; deshalb werden Sitzungen dort erst nach dem nächsten Start von Tolvaro wieder aufgezeichnet. Zähler, Gesamtsumme und Protokoll arbeiten wie immer.
%1
Reparieren Sie die Datei oder verschieben Sie sie; beim nächsten Start wird dann ein neuer Verlauf begonnen.</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1, importiert</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (läuft)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Beginn</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Onlinezeit</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Kosten</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Verbindung</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>Gestartet</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Empfangen</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Gesendet</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>unbekannt</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>automatisch</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>manuell</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>Schnellstart</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>wiederhergestellt</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>Wiederherstellung abgelehnt</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>Absturzschutzdatei beschädigt</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>importiert</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>läuft</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>Sitzungen des angezeigten Monats</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 Sitzung</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n Sitzung</numerusform>
                <numerusform>%n Sitzungen</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>%1 in diesem Monat begonnen; insgesamt %2 online, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, %1 empfangen, %2 gesendet</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>Protokoll anzeigen</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>Protokoll zurücksetzen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>Währung</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>Symbol:</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>Davor ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>Dahinter (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>Währungssymbol</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>Symbol vor dem Betrag</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>Symbol nach dem Betrag</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>Berechnung</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>Erhöhen um</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>Währungseinheiten,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>alle</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>Minuten</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>Sekunden</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>Währungseinheiten pro Takt</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>Taktlänge</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>Taktlänge in Minuten</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>Taktlänge in Sekunden</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>Weitere Optionen</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>Onlineverbindung automatisch erkennen</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>Wenn aktiviert, erkennt Tolvaro automatisch, wenn Sie online gehen, und beginnt, die Kosten zu erhöhen</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>Nach Systemabstürzen wiederherstellen</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>Wenn aktiviert, werden die Kosten nach einem Systemabsturz, während Sie online waren, automatisch wiederhergestellt</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>Protokolldateien automatisch zurücksetzen</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>Wenn aktiviert, werden Ihre Protokolldateien, die Gesamtsumme usw. bei jedem Start dieses Programms auf null zurückgesetzt</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>Kosten in Titelleiste und Infobereich zeigen</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>Aktivieren Sie dies, wenn die aktuellen Kosten in der Titelleiste und im Tooltip des Symbols im Infobereich angezeigt werden sollen</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>Immer in den Infobereich minimieren</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>Aktivieren Sie dies, wenn Tolvaro beim Minimieren jedes Mal in den Infobereich minimiert werden soll.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>Online anzeigen, offline ausblenden</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>Wenn aktiviert, wird das Fenster von Tolvaro automatisch angezeigt, sobald Sie online gehen, und ausgeblendet, wenn Sie offline sind.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>Bei jeder Erhöhung piepen</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>Aktivieren Sie dies, wenn Sie jedes Mal, wenn die Kosten steigen, während Sie online sind, ein Piepen hören möchten (siehe Bereich „Berechnung“)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>Die Einstellungsdatei konnte nicht gelesen werden:
%1

Der Dialog zeigt die Einstellungen, die gerade gelten.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
Bitte korrigieren Sie das und klicken Sie erneut auf OK.</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>Die Einstellungen konnten nicht gespeichert werden:
%1

Die Einstellungsdatei behält ihren bisherigen Inhalt, und diese Einstellungen bleiben in Kraft.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>Damit werden alle Ihre Kosten und Gesamtsummen bei jedem Start
dieses Programms auf NULL gesetzt! Wollen Sie das wirklich?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>Warnung!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>Wollen Sie Ihre Protokolldateien wirklich zurücksetzen?
Damit werden alle Ihre Kosten und Gesamtsummen auf null gesetzt!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>Die Protokolldateien konnten nicht zurückgesetzt werden:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>Alle Ihre Protokolle wurden auf null zurückgesetzt.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Erledigt</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>„%1“ ist keine Zahl</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>die Datei kann nicht gelesen werden: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>die Datei ist größer als %1 Bytes</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>kein Name einer Datei im Ordner</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>der Ordner %1 kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>im Ordner gibt es bereits eine Datei namens %1</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>Zeile %1 ist ein Kommentar, den das Formular nicht behalten würde</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>Zeile %1 wird in der nächsten Zeile fortgesetzt, was das Formular nicht beibehalten würde</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>Zeile %1 legt %2 fest, wofür das Formular kein Feld hat</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>das Formular würde die Einträge in einer anderen Reihenfolge schreiben, wodurch sich die Kostenberechnung ändern würde</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro – Tarifformular</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>Der Tarif</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>Der Name des Tarifs</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>Das Währungssymbol; leer für das aus den Einstellungen</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>Wo das Währungssymbol steht</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>Wie in den Einstellungen</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>Vor dem Betrag</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>Nach dem Betrag</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>&amp;Währungssymbol:</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>Die Gebühr für jede Verbindung</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>&amp;Gebühr pro Verbindung:</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>Keine Sitzung kostet weniger</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>&amp;Mindestbetrag pro Sitzung:</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>Der Festpreis des ersten Blocks</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>Die Sekunden des ersten Blocks zum Festpreis</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>für die ersten</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>Sekunden</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>Erster Block zum &amp;Festpreis:</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>Wo keine Regel passt: der letzte Standard, dessen Onlinezeit erreicht ist</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>Die Standardpreise</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Kosten</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>Pro Sekunden</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>Ab Sekunden online</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>Standard hinzufügen</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>Standard entfernen</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>Regeln: Die letzte, die auf einen Zeitpunkt passt, bestimmt seinen Preis</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>Die Regeln der Reihe nach</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Tage</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Von</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Bis</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>Regel hinzufügen</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>Regel entfernen</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>Der gewählten Regel einen Tag hinzufügen</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>Tag hinzufügen …</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>Tage: Wochentage wie monday..friday, Daten wie 12/24 oder 24.12, Bereiche wie 12/31..1/1, easter+1; leer für jeden Tag. Von und Bis leer: der ganze Tag.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>Preis nach Datenmenge</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>Der Preis jedes Datenblocks</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>Die Bytes eines Blocks, z. B. 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>pro</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>&amp;Preis pro Datenmenge:</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>Die Bytes, die in jedem Abrechnungszeitraum frei bleiben</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>&amp;Inklusivvolumen pro Abrechnungszeitraum:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>Den Tarif speichern</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>Neuer Tarif</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>Regel %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>Standard %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Im Ordner Tariffs gibt es bereits eine Tarifdatei namens %1. Soll sie durch diesen Tarif ersetzt werden?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>der Ordner %1 kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>Der Tarif kann nicht gespeichert werden: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Der Tarif aus den Einstellungen</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>Der Standardtarif</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (nicht lesbar)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (fehlt)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro – Tarife</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>Das Fenster „Tarife“ schließen</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>Tarif importieren</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>Regelsätze (*.rst);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>Tarife im Ordner</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Importieren …</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>Eine Tarifdatei importieren</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>Der gewählte Tarif</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>Welcher Tarif gilt</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>Tarif je Verbindung</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Verbindung</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarif</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>&amp;Standard:</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>Automatische Sitzungen je Verbindung:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>Beispielsitzungen mit dem gewählten Tarif</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>Ab &amp;jetzt</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>Ab &amp;Zeitpunkt</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>Beginn des Beispiels</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>Kosten der Beispielsitzungen</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Kosten</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n Minute</numerusform>
                <numerusform>%n Minuten</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 Minuten</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>Die Kosten in den ersten zwei Stunden</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>Zu erfassende Verbindungen</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>Auch Verbindungen erfassen, die NetworkManager als getaktet markiert</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>Weitere Schnittstellennamen oder NetworkManager-Verbindungskennungen, die erfasst werden sollen, durch Kommas getrennt</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, Handy-Hotspot</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>Auch diese Schnittstellen oder &amp;Verbindungen erfassen:</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>Die Auswahl kann nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>Tarife in %1</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>Noch keine Tarifdateien: Importieren Sie eine.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>Diese Datei kann nicht gelesen werden:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>Die Auswahl kann nicht in %1 gespeichert werden: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>Nicht importiert: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>Im Ordner Tariffs gibt es bereits eine Tarifdatei namens %1.
Ja ersetzt sie durch die importierte; Nein behält beide, die importierte unter einem anderen Namen.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>Den gewählten Tarif im Tarifformular bearbeiten oder im Texteditor, wenn das Formular ihn nicht abbilden kann</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>&amp;Neu …</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>Einen neuen Tarif in einem Formular anlegen</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>Ver&amp;gleichen …</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>Die Sitzungen des Verlaufs mit jedem Tarif berechnen</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1, wie im Tarifformular eingegeben</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>%1 nach dem Betrag</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>%1 vor dem Betrag</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>Der Tarif „%1“ rechnet in %2 ab, die Gesamtsumme wird aber in %3 geführt. Seine Sitzungen werden getrennt von der Gesamtsumme gehalten: Ihre Kosten stehen im Protokoll und im Verlauf, der jede Währung für sich summiert. Um sie in die Gesamtsumme einzurechnen, stellen Sie in den Einstellungen die Währung %2 ein.
Einstellungen jetzt öffnen?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 wird im Texteditor geöffnet: Das Tarifformular kann ihn nicht vollständig abbilden (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;Netzbetreiber und Roaming...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>Tarife nach Netzbetreiber und Roaming</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>Ein Absturz wurde erkannt! Offenbar ist Ihr System abgestürzt, oder Tolvaro
wurde beim letzten Mal nicht richtig beendet. Tolvaro versucht nun, die zuletzt
erfassten Kosten wiederherzustellen. Wollen Sie das?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>Achtung!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>Tolvaro konnte die vorherigen Kosten leider nicht wiederherstellen,
weil die Absturzschutzdatei beschädigt ist. Tolvaro repariert die Datei
jetzt, damit künftige Wiederherstellungen möglich sind.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>Wiederherstellung nach Absturz fehlgeschlagen</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>Ihre vorherigen Kosten (%1) wurden wiederhergestellt.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Erledigt</translation>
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
            <translation>Eine Änderung der Zählerdateien wurde unterbrochen,
und ihr Eintrag konnte nicht ausgeführt werden:
%1.
Er wurde beiseitegelegt, nicht gelöscht:
%2
heißt jetzt
%3
Gesamtsumme und Protokoll fehlt möglicherweise diese eine Änderung.
Bitte prüfen Sie sie.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>Sie starten Tolvaro offenbar zum ersten Mal.
Einige wichtige Dateien, die nötig sind, werden jetzt angelegt.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Willkommen!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>Die Dateien wurden angelegt! Sie können Tolvaro jetzt verwenden.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro kann nicht sicherstellen, dass es nur einmal mit seinen Dateien läuft:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>Das geht nicht!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro läuft bereits! Sie können es nicht zweimal starten.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Tolvaro kann nicht starten, weil eine Datei in seinem Programmordner nicht verwendet werden kann:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>Es ist ein Fehler aufgetreten! Nein, es ist nicht Ihre Schuld.
Manchmal geht bei Windows einfach etwas schief. Wie auch immer …

Fehlercode: %1
Fehlerquelle: %2
Bitte melden Sie das genaue Problem mit den Angaben oben.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>Tadaa!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Tolvaro kann nicht starten, weil der Ordner für seine Dateien nicht angelegt oder benutzt werden kann:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>Ein Absturz wurde erkannt! Offenbar ist Ihr System abgestürzt, oder Tolvaro
wurde beim letzten Mal nicht richtig beendet. Tolvaro versucht nun, die zuletzt
erfassten Kosten (%1) wiederherzustellen. Wollen Sie das?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>Woche %1, ab %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 bis %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>Pro Tag des Monats</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>Pro Woche des Monats</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>Pro Monat des Jahres</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>Pro Abrechnungszeitraum des Jahres</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>Pro Tarif des Monats</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Summen</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Zeitraum</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sitzungen</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Onlinezeit</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>Geld</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Empfangen</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Gesendet</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>Dieser Abrechnungszeitraum (geschätzt)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>Summen an&amp;zeigen:</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Der Tarif aus den Einstellungen</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>Alle oben genannten</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>Vom %1 bis %2, Tag %3 von %4.
Bisher: %5 online, %6.
Schätzung für den ganzen Zeitraum bei gleichem Tempo: %7 online, %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
Daten bisher: %1; bei gleichem Tempo: %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
Budget verbraucht: %1 %.</translation>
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
            <translation>%1: Keine Anzeige, auf der das Fenster erscheinen kann (%2); --status, --export, --quote, --help und --version funktionieren auch ohne.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>DISPLAY ist nicht gesetzt</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: Das Qt-Plattform-Plugin „%2“ ist nicht installiert%3, daher gibt es keine Anzeige, auf der das Fenster erscheinen kann; --status, --export, --quote, --help und --version funktionieren auch ohne.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (Debian-Paket qt6-wayland)</translation>
        </message>
    </context>
</TS>