<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="uk_UA">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>Про Tolvaro</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Піктограма Tolvaro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>&amp;Відомості про систему...</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>Відомості про систему</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>Контакт: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Автори: розробники Tolvaro.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>Версія 2.5 (безкоштовна)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro належить розробникам Tolvaro. Це вільне програмне забезпечення за ліцензією GNU General Public License версії 3 або новішої. Без гарантій.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>Про %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Версія %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>Відомості про систему зараз недоступні</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>відповідь не збережено: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager не відповів вчасно.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>Відповідь не збережено: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): немає USSD-коду для запиту балансу; вкажіть [Carrier] Ussd\%2 у Tolvaro.conf.</translation>
        </message>
    </context>
    <context>
        <name>BillChart</name>
        <message>
            <source>120 min</source>
            <translation>120 хв</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 хв</translation>
        </message>
    </context>
    <context>
        <name>BudgetPage</name>
        <message>
            <source>&amp;Hang up when the budget is spent</source>
            <translation>&amp;Розірвати з'єднання, коли бюджет вичерпано</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>Розірвати можна лише з'єднання NetworkManager; вас запитають за 60 секунд.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>Показувати &amp;сповіщення наприкінці кожного сеансу</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Застосувати</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>Застосувати параметри бюджету</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>Попередження з'явиться за цієї частки бюджету і ще раз, коли його буде вичерпано повністю, — кожне один раз за розрахунковий період. Якщо бюджетів кілька, враховується той, що найближчий до вичерпання.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>День місяця, з якого починається розрахунковий період</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>&amp;Гроші за період:</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>Бюджет у грошах</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>Бюджет у грошах на розрахунковий період</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>&amp;Час у мережі за період:</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>Бюджет часу в мережі</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>Бюджет годин у мережі на розрахунковий період</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> год</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>Д&amp;ані за період:</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>Бюджет даних</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>Бюджет отриманих і надісланих гігабайтів на розрахунковий період</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> ГБ</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>Попереджати за цієї частки бюджету</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>Розрахунковий період починається &amp;дня:</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>&amp;Попереджати при:</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>Не вдалося зберегти параметри:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Історія</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>&amp;Обчислювати залишок даних за останньою відповіддю оператора</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 з %2</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%1 з %2 у мережі</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 з %2 даних</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>Розрахунковий період з %1: %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro не може розірвати це з'єднання: воно не належить NetworkManager.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>Бюджет вичерпано</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>Витрачено %1 % бюджету</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>Від'єднання через 60 секунд</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>Бюджет цього розрахункового періоду вичерпано.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Не зараз</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 не є кодом оператора (MCC і MNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: «%2» не є USSD-кодом (лише цифри, * і #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: «%1» не є кількістю годин</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>Відповіді оператора</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>Отримано</translation>
        </message>
        <message>
            <source>SIM</source>
            <translation>SIM</translation>
        </message>
        <message>
            <source>Operator</source>
            <translation>Оператор</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>Отримана відповідь</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>Баланс ще не запитувався: кнопка «Перевірити баланс» запитує його в оператора.</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>не баланс</translation>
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
            <translation>ModemManager не запущено, тому опитати модем неможливо.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>Немає мобільного модема, який можна опитати.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>Модем зайнятий: його використовує інша програма або запит.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>Модем або його мережа не підтримує USSD, тому запитати баланс неможливо.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>Оператор не відповів вчасно.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>Це не USSD-код: у ньому можуть бути лише цифри, * і #.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>Модем відхилив запит: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (не баланс)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 МБ даних</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>до %1</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>Оператор: не баланс (отримано %1): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>Оператор: %1 (отримано %2).</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>оператор %1, Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>оператор %1 МБ, Tolvaro %2 МБ</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>оператор %1 МБ, Tolvaro — невідомо</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 З %2: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>залишок %1</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Tolvaro — оператори та роумінг</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>Тариф, USSD-код і відправник SMS для кожного оператора</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>Оператор (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Тариф</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>USSD-код</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>Відправник SMS</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>&amp;Додати оператора</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Вилучити</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>У ро&amp;умінгу:</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>Сеанси модема враховуються за тарифом його оператора, а в роумінгу — за тарифом для роумінгу. «Перевірити баланс» надсилає USSD-код оператора.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(тариф оператора)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (відсутній)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(типовий)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>Рядок %1: оператор задається кодами MCC і MNC, 5 або 6 цифр (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>Рядок %1: для оператора %2 рядок уже є.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>Не вдалося зберегти тарифи: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>Не вдалося зберегти USSD-коди: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>Перевіряти &amp;баланс після кожного сеансу</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>Не більше однієї перевірки балансу за стільки годин</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>без обмежень</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> год</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>&amp;Не частіше ніж раз на:</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>Не використано з %1:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1 не є модулем графіків цієї версії Tolvaro.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1 немає в жодному з %2.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>Не вдається показати графік: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>Графік вартості за днями</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>Графік вартості за місяцями</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>Графік даних за днями</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>Графік даних за місяцями</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>Вартість за днями, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>Бюджет на день</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>Дані за днями в МБ, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>Пакет трафіку на день</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>Вартість за місяцями, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>Бюджет на розрахунковий період</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>Дані за місяцями в МБ, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>Пакет трафіку на розрахунковий період</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
Спробуйте «%2 --help», щоб дізнатися більше.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: рядки, які не вдалося прочитати і які не ввійшли до експорту: %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 завеликий для читання (%2 байтів, не більше %3): його сеанси не ввійшли до експорту.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
Файли, що використовуються (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>поруч із програмою</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>для кожного користувача</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  налаштування:     %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  файли лічильника: %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  типові налаштування: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
Про вади повідомляйте до системи стеження за вадами проєкту.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
Ліцензія GPLv3+: GNU GPL версії 3 або новішої &lt;https://gnu.org/licenses/gpl.html&gt;.
Це вільне програмне забезпечення: ви можете змінювати й поширювати його. ЖОДНИХ ГАРАНТІЙ у межах, дозволених законом.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>не вдається відкрити вікно: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>не вдається відкрити вікно: %1 немає в жодному з %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>не вдається перевірити баланс: %1 немає в жодному з %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>не вдається перевірити баланс: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>Рахує, скільки коштує комутоване з'єднання з погодинною оплатою, поки ви в мережі.
Без параметрів відкриває своє вікно.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Неочікуваний аргумент «%1».</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote використовується без інших параметрів.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>Для --quote потрібні --from і --for.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for і --bytes використовуються з --quote.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized використовується лише з вікном.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export використовується без інших параметрів.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>Показує цю довідку і теки, що використовуються.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Показує версію.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>Виводить одним рядком, чи запущено Tolvaro, вартість і час у мережі поточного сеансу та загальну суму; працює поруч із запущеною копією.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>Записує історію сеансів у форматі CSV до ФАЙЛА (повністю або ніяк) або до стандартного виводу, якщо вказано -; працює поруч із запущеною копією.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>ФАЙЛ</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>Виводить вартість сеансу за ТАРИФОМ (файл набору правил, назва файла в теці Tariffs з .rst або без, або назва тарифу, як її показує вікно «Тарифи»), який починається в --from і триває --for, так, як вартість зберігається у файлі захисту від збоїв; з --json — вартість, плату за з'єднання, мінімум, одиниці за правилами, якими їх оцінено, і прочитаний файл.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>ТАРИФ</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>З --quote: місцевий час початку, YYYY-MM-DDTHH:MM[:SS], або now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>ЧАС</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>З --quote: секунди в мережі.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>СЕКУНДИ</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>З --quote: байти, передані за сеанс.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>Запускається з вікном, схованим в області сповіщень (згорнутим, якщо її немає), як під час запуску при вході в систему.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare використовується лише окремо.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since і --until використовуються разом із --compare.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>З --status: те саме як один об'єкт JSON, для панелей стану. З --quote: розрахунок у вигляді JSON. З --compare: порівняння у вигляді JSON.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>Обчислює історію за кожним указаним ТАРИФОМ
(як його приймає --quote; без них — за всіма файлами
теки Tariffs) і за тарифом із налаштувань; виводить для
кожного розрахункового періоду й року кожну суму,
найдешевший тариф, його економію порівняно зі сплаченим
і сеанси, не переобчислені з точністю до копійки.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>З --compare: перший день порівнюваних сеансів, за місцевим часом їх початку.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>З --compare: останній день порівнюваних сеансів.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json використовується разом із --status, --quote, --compare або --balance.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance використовується лише окремо.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>Запитує баланс в оператора кожного мобільного модема за USSD-кодом, указаним для цього оператора в Tolvaro.conf ([Carrier] Ussd\MCCMNC), і виводить отриману відповідь; з --json — як один об'єкт JSON.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>Налаштування: %1 за %2 с</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>його вартість не було відновлено після збою</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>його вартість відновлено після збою в тому вигляді, у якому вона була у файлі захисту від збоїв</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>тариф у вікні налаштувань було змінено під час сеансу</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>змінився обсяг даних його розрахункового періоду до нього або часовий пояс годинника</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>враховано за набором правил, збережений текст якого відсутній або змінений</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>його набір правил більше не читається: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>прочитано з журналу, у якому не вказано тариф</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>враховано за набором правил, текст якого не було збережено</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>Переобчислено за тарифом, за яким враховувався кожен сеанс: сеансів — %1, з них відрізняються від своєї вартості хоча б на копійку — %2.
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: враховано %2, після переобчислення %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: враховано %2, не переобчислено: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>Сеанси, не переобчислені заново, %1: %2.
</translation>
        </message>
        <message>
            <source>Plan %1: %2%3
</source>
            <translation>Тариф %1: %2%3
</translation>
        </message>
        <message>
            <source>Not compared: %1
</source>
            <translation>Не порівнюється: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>Розрахункові періоди починаються %1-го числа місяця. Обчислено сеансів: %2, з них з невідомим обсягом даних (лише за часом): %3; не обчислено: %4 (тривають зараз або з невідомим часом у мережі).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Період</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Сеанси</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>Обсяг невідомий</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Сплачено</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>Тариф %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Економія</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 — %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Усього</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* найдешевший тариф; Економія: скільки він заощадив би порівняно зі сплаченим.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: «%1» не є датою у форматі РРРР-ММ-ДД</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: «%1» не є датою у форматі РРРР-ММ-ДД</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1 раніше, ніж --since %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: який тариф найдешевший</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Тариф із вікна «Налаштування»</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>Перший день порівняння</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>Останній день порівняння</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;Порівняти</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>Розрахувати вартість сеансів цих днів за кожним тарифом</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;Скасувати</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>Розраховано сеансів</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>Підсумок кожного тарифу за розрахунковими періодами</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <source>From</source>
            <translation>З</translation>
        </message>
        <message>
            <source>to</source>
            <translation>по</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>Не вдається прочитати історію: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>Не враховано сеансів, які ще тривають або час у мережі яких невідомий: %1.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>Порівняння скасовано.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>Розрахунковий період</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Сеанси</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Сплачено</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 — %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>%1 рік</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Усього</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, економія %2</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, дорожче на %2</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>Найдешевше: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>Сеансів із невідомим обсягом трафіку: %1. Їхню вартість розраховано лише за часом.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Скидає файл захисту від збоїв Tolvaro у стан спокою.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>Показує цю довідку і файл, який скидається.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Показує версію.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Неочікуваний аргумент «%1».</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
Файл, який скидається:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>Вартість</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>Не вдалося запустити програму, щоб показати %1 %2.
Встановіть xdg-open (пакунок xdg-utils) або текстовий редактор, що відкриває текстові файли.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
%1 не існує.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>Не вдалося показати %1 %2: %3 завершився з помилкою (%4).%5
Призначте текстовий редактор програмою для текстових файлів у вашому робочому середовищі.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>код виходу %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>програма аварійно завершилася</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;Почати &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>Ця програма виправляє помилки, скидаючи файли виявлення збоїв, які використовує Tolvaro. Використовуйте її ЛИШЕ якщо ваш комп'ютер нещодавно дав збій під час роботи Tolvaro і відтоді Tolvaro не запускається, тобто показує повідомлення про помилку. Щоб почати, переконайтеся, що всі копії Tolvaro закрито, і натисніть «Почати» нижче.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>Файли успішно скинуто. Тепер Tolvaro має працювати правильно. Можете запустити Tolvaro і перевірити це. Оскільки виявлення збоїв у Tolvaro працює на вашому комп'ютері неправильно, цю функцію краще вимкнути (кнопкою «Налаштування»), щоб надалі не отримувати помилок.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>Файл виявлення збоїв скинуто. Перервану зміну файлів Tolvaro досі записано в Pending.txt: Tolvaro завершить її під час наступного запуску, і тоді може знову з'явитися запитання про збій, або, якщо запис пошкоджено, відкладе його й повідомить вас.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [Виправлення помилки виявлення збоїв]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Ласкаво просимо!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>Помилка виконання «%1»:

%2: не вдається записати %3 (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>зайнятий</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>не вдається відкрити</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>такого файла немає</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>іншої версії</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>ця програма читає схему %1</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>не є базою даних</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>не є історією Tolvaro: у ньому %1</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>жодного сеансу</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>таблиці %1 іншої програми</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>його залишено як є</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>не можна використовувати</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>до нього записує інша програма (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>новішої версії</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>схема %1, ця програма знає схеми до %2</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>не вдається перенести на нову схему</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>не вдається записати</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>не вдається прочитати</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>Не вдалося прочитати з журналу жодного сеансу.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>Тепер історія містить єдиний сеанс із журналу.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>Тепер історія містить сеанси з журналу (%1).</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
Рядки журналу, які не вдалося прочитати і які пропущено: %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>Журнал %1 (%2) був завеликий для читання під час створення історії: його сеанси не імпортовано, і підсумки, графіки та бюджет тут їх не враховують.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(Тариф із налаштувань: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>ціле число від %1 до %2</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>сума понад 0 або порожньо</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>кількість байтів понад 0 або порожньо</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true або false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: очікувалося %2, знайдено «%3»</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>не вдається прочитати файл (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>файл більший за %1 МБ</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>файл не текстовий</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>рядок %1 не є ні [групою], ні рядком ключ=значення</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>файл не у форматі INI</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>Файл параметрів %1 пошкоджено:
%2

Цим параметрам повернуто початкові значення. Файл буде перезаписано, коли ви зміните параметр у вікні «Історія».</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>Експорт у CSV</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>Файли CSV (*.csv);;Усі файли (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Історія Tolvaro</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; &amp;Назад</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Попередній місяць</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Далі &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Наступний місяць</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>Сторінки історії</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>&amp;Сеанси</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>&amp;Підсумки</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;Графік</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Бюджет</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>&amp;Експорт у CSV...</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>Експортувати всю історію в CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>Закрити вікно «Історія»</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>&amp;Тарифи...</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>Показати тарифи</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>Не вдалося експортувати історію:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Історія</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>Опе&amp;ратор</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>Перевірити ба&amp;ланс</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>Запитати баланс в оператора</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>Читання сеансів із журналу до історії...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Історія Tolvaro</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>&amp;Start</source>
            <extracomment>The Start button; the tray menu's entry below does the same with an access key of its own (the menu's other entries take s and t).</extracomment>
            <translation>&amp;Старт</translation>
        </message>
        <message>
            <source>St&amp;art</source>
            <extracomment>The tray menu's entry that starts a session, as the Start button does.</extracomment>
            <translation>&amp;Почати</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Почати сеанс</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Стоп</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>&amp;Зупинити</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>Зупинити сеанс</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>Згорнути в область сповіщень</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>Сховати в область сповіщень</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>Швидкий запуск: починає розрахунок вартості, ніби ви в мережі, навіть якщо ви не в мережі</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>Швидкий запуск</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>&amp;Налаштування</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>Змінити різні налаштування</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>Скільки часу ви в мережі</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Час у мережі</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>Поточна вартість</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>Вартість сеансу</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>Почати розрахунок вартості</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>Загальна вартість</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>Загальна сума</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>&amp;Область сповіщень</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>П&amp;оказати вікно</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Вийти</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Історія...</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>Та&amp;рифи...</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>Запускати під час вхо&amp;ду</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>файл тарифу</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Тарифи Tolvaro</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>Завершити швидкий запуск</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro не може змінити, чи запускається він під час входу в систему:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>Перевірити &amp;баланс</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>Немає USSD-коду для запиту балансу %1 (%2): вкажіть [Carrier] Ussd\%2 у Tolvaro.conf.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>Баланс в оператора</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>Підтвердження</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>Зараз ви не в мережі. Усе одно почати розрахунок вартості?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>Зараз ви в мережі. Усе одно зупинити розрахунок вартості?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
Вартість неможливо розрахувати, тому сеанс не розпочато. Виправте це в налаштуваннях.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>Не вдається прочитати файл тарифу, вибраний для цього сеансу:
%1
Цей сеанс розраховується за тарифом із вікна «Налаштування».</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>Сталася помилка %1!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Помилка!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro запущено, у мережі %1, вартість %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro запущено, у мережі, вартість %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro запущено, не в мережі</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro не запущено</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1; загальна сума %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1; вартість %2 чекає на відновлення під час наступного запуску</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>Не</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>в мережі</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>Ви</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>у мережі!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (не в мережі)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (у мережі)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>Поточна вартість: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>Переповнення</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>Ділення на нуль</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Невідповідність типів</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Файл не знайдено</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Диск заповнено</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Читання за кінцем файла</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Доступ заборонено</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Помилка доступу до шляху або файла</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>Помилка, визначена застосунком або об'єктом</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>Помилка виконання «%1»:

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
            <translation>--from: «%1» не є місцевою датою й часом у вигляді YYYY-MM-DDTHH:MM[:SS] або now</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 не існує в місцевому часовому поясі: годинники перескакують цей час</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>«%1» — назва кількох тарифів (%2) у Tariffs/ (%3): укажіть натомість файл</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>«%1» не є файлом ні тут, ні в Tariffs/ (з .rst або без), ні назвою тарифу там</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: «%1» не є кількістю секунд</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: «%1» не є кількістю байтів</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 с — більше ніж 10 років (%2 с)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 не є записом</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>невідомий запис %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>положення валюти %1 не є ні left, ні right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 не є кількістю знаків</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>блок обсягу містить щонайменше один байт</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>після днів немає «between (»</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>після часу немає «use (»</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>немає закривної дужки</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>після закривної дужки правила стоїть %1</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) або (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 не є діапазоном днів тижня або дат</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 не є днем</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 — дата, якої не існує</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 не є днем відносно Великодня</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1 не є проміжком часу на зразок 8:00..18:00</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 не є часом доби</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1 не має вигляду %2</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>після закривної дужки стоїть %1</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 не є ціною</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 не є кількістю секунд</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>одиниця в %1 с коротша за одну секунду</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 не є кількістю байтів</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, рядок %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>у файлі немає ні правила, ні типового значення</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 завершує добу; проміжок не може починатися в цей час</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> один раз, далі нічого</translation>
        </message>
        <message>
            <source> per </source>
            <translation> за </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>Щодня</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>Великдень</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>Великдень %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>увесь день</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 байтів</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>Плата за з'єднання: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>Мінімум за сеанс: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>Перші %1: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, після %1 з'єднання</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>Завжди: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>Інакше: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>За кожні розпочаті %1: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>Безкоштовно за розрахунковий період: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>безкоштовно</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>Інакше, після %1 з'єднання: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>Це не Tolvaro цього користувача.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>Сеанс завершено: %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Історія</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro завершує роботу.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Історія сеансів зайнята: до неї записує інша програма. Tolvaro спробує ще раз під час наступної зміни й додасть із журналу те, що пропустив. Лічильник, загальна сума і журнал працюють як завжди.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Не вдалося записати історію сеансів. Tolvaro спробує ще раз під час наступної зміни й додасть із журналу те, що пропустив. Лічильник, загальна сума і журнал працюють як завжди.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>Історію сеансів не можна використовувати, тож сеанси не записуються до неї до наступного запуску Tolvaro. Лічильник, загальна сума і журнал працюють як завжди.
%1
Виправте файл або перемістіть його; тоді під час наступного запуску почнеться нова історія.</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1, імпортовано</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (триває)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>Дата</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Початок</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Кінець</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Час у мережі</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Вартість</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>З'єднання</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>Запуск</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Отримано</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Надіслано</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>невідомо</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>автоматично</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>вручну</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>швидкий запуск</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>відновлено</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>відмова від відновлення</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>пошкоджено файл захисту від збоїв</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>імпортовано</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>триває</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>Сеанси показаного місяця</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 сеанс</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n сеанс</numerusform>
                <numerusform>%n сеанси</numerusform>
                <numerusform>%n сеансів</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>%1 з початком у цьому місяці; усього в мережі %2, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, отримано %1, надіслано %2</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>Переглянути журнал</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>Скинути журнал</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>Валюта</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>Символ:</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>Перед сумою ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>Після суми (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>Символ валюти</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>Символ перед сумою</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>Символ після суми</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>Розрахунок</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>Додавати</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>грош. од.,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>кожні</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>хв</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>сек</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>Грошових одиниць за крок тарифікації</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>Крок тарифікації</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>Крок тарифікації у хвилинах</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>Крок тарифікації у секундах</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>Інші параметри</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>Автоматично визначати вихід у мережу</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>Якщо позначено, Tolvaro сам визначатиме, коли ви виходите в мережу, і почне розрахунок вартості</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>Відновлюватися після збоїв системи</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>Якщо позначено, вмикається автоматичне відновлення після збоїв системи, що сталися, поки ви були в мережі</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>Автоматично скидати файли журналу</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>Якщо позначено, файли журналу, загальна вартість тощо скидатимуться до нуля під час кожного запуску програми</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>Показувати вартість у заголовку вікна і значку в області сповіщень</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>Позначте, щоб поточна вартість показувалася в заголовку вікна та в підказці значка в області сповіщень</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>Завжди згортати в область сповіщень</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>Позначте, щоб Tolvaro під час кожного згортання ховався в область сповіщень.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>Показувати в мережі, ховати поза мережею</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>Якщо позначено, вікно Tolvaro саме з'являтиметься, коли ви виходите в мережу, і ховатиметься, коли ви від'єднуєтеся.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>Звуковий сигнал при кожному збільшенні</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>Позначте, якщо хочете, щоб вас відволікав звуковий сигнал під час кожного збільшення вартості, поки ви в мережі (див. розділ «Розрахунок»)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>Не вдалося прочитати файл налаштувань:
%1

У вікні показано чинні налаштування.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
Виправте це і знову натисніть «OK».</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>Не вдалося зберегти налаштування:
%1

У файлі налаштувань залишився попередній вміст, і діють попередні налаштування.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>Усі значення вартості та загальні суми скидатимуться до НУЛЯ під час кожного
запуску програми! Ви впевнені, що хочете це зробити?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>Увага!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>Ви впевнені, що хочете скинути файли журналу?
Усі значення вартості та загальні суми буде скинуто до нуля!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>Не вдалося скинути файли журналу:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>Усі журнали скинуто до нуля.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>«%1» не є числом</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>не вдається прочитати файл: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>файл більший за %1 байтів</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>у теці немає файла з такою назвою</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>не вдається створити теку %1</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>файл із назвою %1 уже є в теці</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>рядок %1 — коментар, який форма не зберегла б</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>рядок %1 переноситься на наступний рядок, а форма такого перенесення не зберегла б</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>рядок %1 задає %2, а для цього у формі немає поля</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>форма зберегла б записи в іншому порядку, і розрахунок вартості змінився б</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro — форма тарифу</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>Тариф</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>Назва тарифу</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Назва:</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>Символ валюти; порожньо — символ із вікна «Налаштування»</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>Положення символу валюти</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>Як у вікні «Налаштування»</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>Перед сумою</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>Після суми</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>С&amp;имвол валюти:</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>Плата за кожне з'єднання</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>Пл&amp;ата за з'єднання:</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>Жоден сеанс не коштує менше</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>&amp;Мінімум за сеанс:</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>Вартість фіксованого першого блоку</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>Тривалість фіксованого першого блоку в секундах</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>за перші</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>сек</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>Фіксований перший б&amp;лок:</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>Якщо жодне правило не підходить: остання типова ставка, час у мережі для якої вже набрано</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>Типові ставки</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Вартість</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>Крок тарифікації, сек</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>З секунди в мережі</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>Додати типову ставку</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>Вилучити типову ставку</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>Правила: момент часу оцінюється останнім відповідним правилом</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>Правила за порядком</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Дні</translation>
        </message>
        <message>
            <source>From</source>
            <translation>З</translation>
        </message>
        <message>
            <source>To</source>
            <translation>По</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>Додати правило</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>Вилучити правило</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Пересунути вгору</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Пересунути вниз</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>Додати день до вибраного правила</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>Додати день...</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>Дні: дні тижня, наприклад monday..friday, дати, наприклад 12/24 або 24.12, діапазони, наприклад 12/31..1/1, easter+1; порожньо — кожен день. Порожні «З» і «По» — увесь день.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>Ціна за обсяг</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>Вартість кожного блоку трафіку</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>Розмір блоку в байтах, наприклад 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>за</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>&amp;Ціна за обсяг:</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>Байти кожного розрахункового періоду, за які не стягується плата</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>Пакет &amp;трафіку на розрахунковий період:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>З&amp;берегти</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>Зберегти тариф</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>Новий тариф</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>Правило %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>Типова ставка %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Файл тарифу з назвою %1 уже є в теці Tariffs. Замінити його цим тарифом?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>не вдається створити теку %1</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>Не вдається зберегти тариф: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Тариф із вікна «Налаштування»</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>Типовий тариф</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (не читається)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (відсутній)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Тарифи Tolvaro</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>Закрити вікно «Тарифи»</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>Імпорт тарифу</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>Набори правил (*.rst);;Усі файли (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>Тарифи в теці</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>І&amp;мпорт...</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>Імпортувати файл тарифу</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Змінити</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>Вибраний тариф</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>Який тариф застосовується</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>Тариф для кожного з'єднання</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>З'єднання</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Тариф</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>&amp;Типово:</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>Автоматичні сеанси за з'єднаннями:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>Приклади сеансів за вибраним тарифом</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>Починаючи з&amp;араз</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>&amp;Починаючи з</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>Початок прикладу</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>Вартість прикладів сеансів</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Вартість</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n хвилина</numerusform>
                <numerusform>%n хвилини</numerusform>
                <numerusform>%n хвилин</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 хвилин</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>Вартість за перші дві години</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>З'єднання для обліку</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>Враховувати також з'єднання, які NetworkManager позначає як лімітні</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>Інші назви інтерфейсів або ідентифікатори з'єднань NetworkManager для обліку, через кому</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, Точка доступу телефону</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>&amp;Враховувати також ці інтерфейси або з'єднання:</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>Не вдається зберегти вибір: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>Тарифи в %1</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>Файлів тарифів ще немає: імпортуйте хоча б один.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>Не вдається прочитати цей файл:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>Не вдається зберегти вибір у %1: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>Не імпортовано: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>Файл тарифу з назвою %1 уже є в теці Tariffs.
«Так» замінить його імпортованим; «Ні» збереже обидва, імпортований — під іншою назвою.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>Змінити вибраний тариф у формі тарифу або в текстовому редакторі, якщо форма не може його вмістити</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>Ство&amp;рити...</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>Створити новий тариф у формі</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>Порів&amp;няти...</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>Розрахувати вартість сеансів з історії за кожним тарифом</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1 у тому вигляді, у якому його містить форма тарифу</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>%1 після суми</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>%1 перед сумою</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>Тариф «%1» веде розрахунок у %2, а загальна сума рахується в %3. Його сеанси враховуються окремо від загальної суми: їхня вартість є в журналі та в історії, де кожна валюта підсумовується окремо. Щоб враховувати їх у загальній сумі, виберіть у вікні «Налаштування» валюту %2.
Відкрити вікно «Налаштування» зараз?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 відкривається в текстовому редакторі: форма тарифу не може вмістити його повністю (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;Оператори та роумінг...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>Тарифи за операторами та роумінг</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>Виявлено збій! Схоже, система дала збій або Tolvaro
не було правильно закрито минулого разу. Зараз Tolvaro спробує відновити
останню розраховану вартість. Відновити?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>Увага!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>На жаль, Tolvaro не вдалося відновити попередню вартість, бо
файл захисту від збоїв пошкоджено. Зараз Tolvaro виправить
цей файл, щоб відновлення знову було можливим.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>Не вдалося відновитися після збою</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>Вашу попередню вартість (%1) відновлено.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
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
            <translation>Зміну файлів лічильника було перервано,
і її запис не вдалося виконати:
%1.
Її відкладено, а не вилучено:
%2
тепер називається
%3
У загальній сумі та журналі може бракувати цієї однієї зміни.
Перевірте їх.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>Схоже, ви запускаєте Tolvaro вперше.
Зараз буде створено кілька потрібних файлів.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Ласкаво просимо!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>Файли створено! Тепер можна користуватися Tolvaro.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro не може переконатися, що його запущено зі своїми файлами лише один раз:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>Неможливо!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro вже запущено! Не можна запустити його двічі.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Tolvaro не може запуститися, бо не можна використати файл у теці програми:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>Сталася помилка! Ні, ви не винні.
Іноді Windows просто дає збій. Хай там як...

Код помилки: %1
Джерело помилки: %2
Будь ласка, повідомте про проблему, додавши відомості вище.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>Та-дам!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Tolvaro не може запуститися, бо не вдається створити або використати теку для його файлів:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>Виявлено збій! Схоже, система дала збій або Tolvaro
не було правильно закрито минулого разу. Зараз Tolvaro спробує відновити
останню розраховану вартість (%1). Відновити?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>Тиждень %1, з %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 — %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>За днями місяця</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>За тижнями місяця</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>За місяцями року</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>За розрахунковими періодами року</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>За тарифами місяця</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Підсумки</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Період</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Сеанси</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Час у мережі</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>Гроші</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Отримано</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Надіслано</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>Цей розрахунковий період (оцінка)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>Показати під&amp;сумки:</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Тариф із вікна «Налаштування»</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>Усе перелічене вище</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>З %1 по %2, день %3 з %4.
Поки що: %5 у мережі, %6.
Оцінка на весь період за того самого темпу: %7 у мережі, %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
Дані поки що: %1; за того самого темпу: %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
Витрачено бюджету: %1 %.</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (не в мережі)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: немає дисплея, на якому можна показати вікно (%2); --status, --export, --quote, --help і --version працюють і без нього.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>змінну DISPLAY не задано</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: модуль платформи Qt «%2» не встановлено%3, тому немає дисплея, на якому можна показати вікно; --status, --export, --quote, --help і --version працюють і без нього.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (пакунок Debian qt6-wayland)</translation>
        </message>
    </context>
</TS>