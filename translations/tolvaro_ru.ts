<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>О программе Tolvaro</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Значок Tolvaro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>&amp;Сведения о системе...</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>Сведения о системе</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>Контакт: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Авторы: разработчики Tolvaro.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>Версия 2.5 (бесплатная)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro принадлежит разработчикам Tolvaro. Это свободное программное обеспечение под лицензией GNU General Public License версии 3 или более поздней. Без гарантий.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>О программе %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Версия %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>Сведения о системе сейчас недоступны</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>ответ не сохранён: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager не ответил вовремя.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>Ответ не сохранён: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): нет USSD-кода для запроса баланса; укажите [Carrier] Ussd\%2 в Tolvaro.conf.</translation>
        </message>
    </context>
    <context>
        <name>BillChart</name>
        <message>
            <source>120 min</source>
            <translation>120 мин</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 мин</translation>
        </message>
    </context>
    <context>
        <name>BudgetPage</name>
        <message>
            <source>&amp;Hang up when the budget is spent</source>
            <translation>&amp;Разорвать подключение, когда бюджет исчерпан</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>Разорвать можно только подключения NetworkManager; вас спросят за 60 секунд.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>Показывать &amp;уведомление в конце каждого сеанса</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>При&amp;менить</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>Применить параметры бюджета</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>Предупреждение появится при этой доле бюджета и ещё раз, когда он будет исчерпан полностью, — каждое один раз за расчётный период. Если бюджетов несколько, учитывается тот, что ближе всего к исчерпанию.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>День месяца, с которого начинается расчётный период</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>&amp;Деньги за период:</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>Бюджет в деньгах</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>Бюджет в деньгах на расчётный период</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>&amp;Время в сети за период:</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>Бюджет времени в сети</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>Бюджет часов в сети на расчётный период</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> ч</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>Д&amp;анные за период:</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>Бюджет данных</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>Бюджет полученных и отправленных гигабайт на расчётный период</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> ГБ</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>Предупреждать при этой доле бюджета</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>Расчётный период начинается в д&amp;ень:</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>&amp;Предупреждать при:</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>Не удалось сохранить параметры:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>История</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>&amp;Определять остаток данных по последнему ответу оператора</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 из %2</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%1 из %2 в сети</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 из %2 данных</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>Расчётный период с %1: %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro не может разорвать это подключение: оно не принадлежит NetworkManager.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>Бюджет исчерпан</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>Израсходовано %1 % бюджета</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>Отключение через 60 секунд</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>Бюджет этого расчётного периода исчерпан.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Не сейчас</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 не является кодом оператора (MCC и MNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: «%2» не является USSD-кодом (только цифры, * и #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: «%1» не является числом часов</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>Ответы оператора</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>Получено</translation>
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
            <translation>Полученный ответ</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>Баланс ещё не запрашивался: кнопка «Проверить баланс» запрашивает его у оператора.</translation>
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
            <translation>ModemManager не запущен, поэтому опросить модем невозможно.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>Нет мобильного модема, который можно опросить.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>Модем занят: его использует другая программа или запрос.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>Модем или его сеть не поддерживает USSD, поэтому запросить баланс невозможно.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>Оператор не ответил вовремя.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>Это не USSD-код: в нём могут быть только цифры, * и #.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>Модем отклонил запрос: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (не баланс)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 МБ данных</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>до %1</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>Оператор: не баланс (получено %1): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>Оператор: %1 (получено %2).</translation>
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
            <translation>оператор %1 МБ, Tolvaro — неизвестно</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 С %2: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>остаток %1</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Tolvaro — операторы и роуминг</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>Тариф, USSD-код и отправитель SMS для каждого оператора</translation>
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
            <translation>Отправитель SMS</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>&amp;Добавить оператора</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Удалить</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>В ро&amp;уминге:</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>Сеансы модема учитываются по тарифу его оператора, а в роуминге — по тарифу для роуминга. «Проверить баланс» отправляет USSD-код оператора.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(тариф оператора)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (отсутствует)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(по умолчанию)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>Строка %1: оператор задаётся кодами MCC и MNC, 5 или 6 цифр (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>Строка %1: для оператора %2 строка уже есть.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>Не удалось сохранить тарифы: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>Не удалось сохранить USSD-коды: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>Проверять &amp;баланс после каждого сеанса</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>Не более одной проверки баланса за столько часов</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>без ограничений</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> ч</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>&amp;Не чаще раза в:</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>Не использовано из %1:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1 не является модулем графиков этой версии Tolvaro.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1 нет ни в одном из %2.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>Не удаётся показать график: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>График стоимости по дням</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>График стоимости по месяцам</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>График данных по дням</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>График данных по месяцам</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>Стоимость по дням, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>Бюджет на день</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>Данные по дням в МБ, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>Пакет трафика на день</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>Стоимость по месяцам, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>Бюджет на расчётный период</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>Данные по месяцам в МБ, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>Пакет трафика на расчётный период</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
Попробуйте «%2 --help» для получения дополнительных сведений.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: строки, которые не удалось прочитать и которые не вошли в экспорт: %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 слишком велик для чтения (%2 байт, не более %3): его сеансы не вошли в экспорт.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
Используемые файлы (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>рядом с программой</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>для каждого пользователя</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  настройки:       %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  файлы счётчика:  %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  настройки по умолчанию: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
Об ошибках сообщайте в систему отслеживания ошибок проекта.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
Лицензия GPLv3+: GNU GPL версии 3 или более поздней &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободное программное обеспечение: вы можете изменять и распространять его. НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>не удаётся открыть окно: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>не удаётся открыть окно: %1 нет ни в одном из %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>не удаётся проверить баланс: %1 нет ни в одном из %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>не удаётся проверить баланс: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>Считает, во что обходится коммутируемое подключение с повременной оплатой, пока вы в сети.
Без параметров открывает своё окно.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Неожиданный аргумент «%1».</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote используется без других параметров.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>Для --quote нужны --from и --for.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for и --bytes используются с --quote.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized используется только с окном.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export используется без других параметров.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>Показывает эту справку и используемые папки.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Показывает версию.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>Выводит в одну строку, запущен ли Tolvaro, стоимость и время в сети текущего сеанса и общую сумму; работает рядом с запущенной копией.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>Записывает историю сеансов в формате CSV в ФАЙЛ (целиком или никак) или в стандартный вывод, если указан -; работает рядом с запущенной копией.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>ФАЙЛ</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>Выводит стоимость сеанса по ТАРИФУ (файл набора правил, имя файла в папке Tariffs с .rst или без, или название тарифа, как его показывает окно «Тарифы»), который начинается в --from и длится --for, так, как стоимость хранится в файле защиты от сбоев; с --json — стоимость, плату за подключение, минимум, единицы по правилам, которыми они оценены, и прочитанный файл.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>ТАРИФ</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>С --quote: местное время начала, YYYY-MM-DDTHH:MM[:SS], или now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>ВРЕМЯ</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>С --quote: секунды в сети.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>СЕКУНДЫ</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>С --quote: байты, переданные за сеанс.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>Запускается с окном, скрытым в области уведомлений (свёрнутым, если её нет), как при запуске при входе в систему.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare используется только отдельно.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since и --until используются вместе с --compare.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>С --status: то же самое в виде одного объекта JSON, для панелей состояния. С --quote: расчёт в виде JSON. С --compare: сравнение в виде JSON.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>Рассчитывает историю по каждому указанному ТАРИФУ
(как его принимает --quote; без них — по всем файлам
папки Tariffs) и по тарифу из настроек; выводит для
каждого расчётного периода и года каждую сумму, самый
дешёвый тариф, его экономию по сравнению с уплаченным
и сеансы, не пересчитанные с точностью до копейки.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>С --compare: первый день сравниваемых сеансов, по местному времени их начала.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>С --compare: последний день сравниваемых сеансов.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json используется вместе с --status, --quote, --compare или --balance.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance используется только отдельно.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>Запрашивает баланс у оператора каждого мобильного модема с помощью USSD-кода, указанного для этого оператора в Tolvaro.conf ([Carrier] Ussd\MCCMNC), и выводит полученный ответ; с --json — в виде одного объекта JSON.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>Настройки: %1 за %2 с</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>его стоимость не была восстановлена после сбоя</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>его стоимость восстановлена после сбоя в том виде, в каком она была в файле защиты от сбоев</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>тариф в окне настроек был изменён во время сеанса</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>изменился объём данных его расчётного периода до него или часовой пояс часов</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>учтён по набору правил, сохранённый текст которого отсутствует или изменён</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>его набор правил больше не читается: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>прочитан из журнала, в котором не указан тариф</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>учтён по набору правил, текст которого не был сохранён</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>Пересчитано по тарифу, по которому учитывался каждый сеанс: сеансов — %1, из них отличаются от своей стоимости хотя бы на копейку — %2.
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: учтено %2, после пересчёта %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: учтено %2, не пересчитано: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>Сеансы, не пересчитанные заново, %1: %2.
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
            <translation>Не сравнивается: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>Расчётные периоды начинаются %1-го числа месяца. Рассчитано сеансов: %2, из них с неизвестным объёмом данных (только по времени): %3; не рассчитано: %4 (идут сейчас или с неизвестным временем в сети).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Период</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Сеансы</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>Объём неизвестен</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Уплачено</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>Тариф %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Экономия</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 — %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Всего</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* самый дешёвый тариф; Экономия: сколько он сэкономил бы по сравнению с уплаченным.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: «%1» не является датой в формате ГГГГ-ММ-ДД</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: «%1» не является датой в формате ГГГГ-ММ-ДД</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1 раньше, чем --since %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: какой тариф дешевле</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Тариф из окна «Настройки»</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>Первый день сравнения</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>Последний день сравнения</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;Сравнить</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>Рассчитать стоимость сеансов этих дней по каждому тарифу</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;Отмена</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>Рассчитано сеансов</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>Итог каждого тарифа по расчётным периодам</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>From</source>
            <translation>С</translation>
        </message>
        <message>
            <source>to</source>
            <translation>по</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>Не удаётся прочитать историю: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>Не учтено сеансов, которые ещё идут или время в сети которых неизвестно: %1.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>Сравнение отменено.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>Расчётный период</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Сеансы</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Уплачено</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 — %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>%1 год</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Всего</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, экономия %2</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, дороже на %2</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>Дешевле всего: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>Сеансов с неизвестным объёмом трафика: %1. Их стоимость рассчитана только по времени.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Сбрасывает файл защиты от сбоев Tolvaro в состояние покоя.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>Показывает эту справку и сбрасываемый файл.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Показывает версию.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Неожиданный аргумент «%1».</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
Сбрасываемый файл:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>Стоимость</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>Не удалось запустить программу, чтобы показать %1 %2.
Установите xdg-open (пакет xdg-utils) или текстовый редактор, открывающий текстовые файлы.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
%1 не существует.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>Не удалось показать %1 %2: %3 завершился с ошибкой (%4).%5
Назначьте текстовый редактор приложением для текстовых файлов в вашем рабочем окружении.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>код выхода %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>программа аварийно завершилась</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;Начать &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>Эта программа исправляет ошибки, сбрасывая файлы обнаружения сбоев, которые использует Tolvaro. Используйте её ТОЛЬКО если ваш компьютер недавно дал сбой во время работы Tolvaro и с тех пор Tolvaro не запускается, то есть выдаёт сообщение об ошибке. Чтобы начать, убедитесь, что все копии Tolvaro закрыты, и нажмите «Начать» ниже.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>Файлы успешно сброшены. Теперь Tolvaro должен работать правильно. Можете запустить Tolvaro и проверить это. Поскольку обнаружение сбоев в Tolvaro работает на вашем компьютере неправильно, эту функцию лучше отключить (кнопкой «Настройки»), чтобы в будущем не получать ошибок.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>Файл обнаружения сбоев сброшен. Прерванное изменение файлов Tolvaro всё ещё записано в Pending.txt: Tolvaro завершит его при следующем запуске, и тогда может снова появиться вопрос о сбое, или, если запись повреждена, отложит её и сообщит вам.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [Исправление ошибки обнаружения сбоев]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Добро пожаловать!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>Ошибка выполнения «%1»:

%2: не удаётся записать %3 (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>занят</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>не удаётся открыть</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>такого файла нет</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>другой версии</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>эта программа читает схему %1</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>не является базой данных</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>не является историей Tolvaro: в нём %1</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>ни одного сеанса</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>таблицы %1 другой программы</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>он оставлен как есть</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>нельзя использовать</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>в него записывает другая программа (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>более новой версии</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>схема %1, эта программа знает схемы до %2</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>не удаётся перенести на новую схему</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>не удаётся записать</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>не удаётся прочитать</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>Не удалось прочитать из журнала ни одного сеанса.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>Теперь история содержит единственный сеанс из журнала.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>Теперь история содержит сеансы из журнала (%1).</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
Строки журнала, которые не удалось прочитать и которые пропущены: %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>Журнал %1 (%2) был слишком велик для чтения при создании истории: его сеансы не импортированы, и итоги, графики и бюджет здесь их не учитывают.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(Тариф из настроек: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>целое число от %1 до %2</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>сумма больше 0 или пусто</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>число байт больше 0 или пусто</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true или false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: ожидалось %2, найдено «%3»</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>не удаётся прочитать файл (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>файл больше %1 МБ</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>файл не текстовый</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>строка %1 не является ни [группой], ни строкой ключ=значение</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>файл не в формате INI</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>Файл параметров %1 повреждён:
%2

Этим параметрам возвращены начальные значения. Файл будет перезаписан, когда вы измените параметр в окне «История».</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>Экспорт в CSV</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>История Tolvaro</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; &amp;Назад</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Предыдущий месяц</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Вперёд &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Следующий месяц</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>Страницы истории</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>&amp;Сеансы</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>&amp;Итоги</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;График</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Бюджет</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>&amp;Экспорт в CSV...</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>Экспортировать всю историю в CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>Закрыть окно «История»</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>&amp;Тарифы...</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>Показать тарифы</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>Не удалось экспортировать историю:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>История</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>Опе&amp;ратор</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>Проверить ба&amp;ланс</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>Запросить баланс у оператора</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>Чтение сеансов из журнала в историю...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>История Tolvaro</translation>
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
            <translation>&amp;Начать</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Начать сеанс</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Стоп</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>&amp;Остановить</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>Остановить сеанс</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>Свернуть в область уведомлений</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>Скрыть в область уведомлений</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>Быстрый запуск: начинает расчёт стоимости, как если бы вы были в сети, даже если вы не в сети</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>Быстрый запуск</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>Нас&amp;тройки</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>Изменить различные настройки</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>Сколько времени вы в сети</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Время в сети</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>Текущая стоимость</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>Стоимость сеанса</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>Начать расчёт стоимости</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>Общая стоимость</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>Общая сумма</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>&amp;Область уведомлений</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>&amp;Показать окно</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Выход</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;История...</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>Та&amp;рифы...</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>&amp;Запускать при входе в систему</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>файл тарифа</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Тарифы Tolvaro</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>Завершить быстрый запуск</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro не может изменить, запускается ли он при входе в систему:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>Проверить &amp;баланс</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>Нет USSD-кода для запроса баланса %1 (%2): укажите [Carrier] Ussd\%2 в Tolvaro.conf.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>Баланс у оператора</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>Сейчас вы не в сети. Всё равно начать расчёт стоимости?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>Сейчас вы в сети. Всё равно остановить расчёт стоимости?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
Стоимость невозможно рассчитать, поэтому сеанс не начат. Исправьте это в настройках.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>Не удаётся прочитать файл тарифа, выбранный для этого сеанса:
%1
Этот сеанс рассчитывается по тарифу из окна «Настройки».</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>Произошла ошибка %1!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Ошибка!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro запущен, в сети %1, стоимость %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro запущен, в сети, стоимость %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro запущен, не в сети</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro не запущен</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1; общая сумма %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1; стоимость %2 ожидает восстановления при следующем запуске</translation>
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
            <translation>в сети</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>Вы</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>в сети!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (не в сети)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (в сети)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>Текущая стоимость: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>Переполнение</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>Деление на ноль</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Несоответствие типов</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Файл не найден</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Диск заполнен</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Чтение за концом файла</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Доступ запрещён</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Ошибка доступа к пути или файлу</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>Ошибка, определённая приложением или объектом</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>Ошибка выполнения «%1»:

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
            <translation>--from: «%1» не является местной датой и временем вида YYYY-MM-DDTHH:MM[:SS] или now</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 не существует в местном часовом поясе: часы перескакивают через это время</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>«%1» — название нескольких тарифов (%2) в Tariffs/ (%3): укажите вместо него файл</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>«%1» не является файлом ни здесь, ни в Tariffs/ (с .rst или без), ни названием тарифа там</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: «%1» не является числом секунд</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: «%1» не является числом байт</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 с — больше 10 лет (%2 с)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 не является записью</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>неизвестная запись %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>положение валюты %1 не является ни left, ни right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 не является числом знаков</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>блок объёма содержит не менее одного байта</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>после дней нет «between (»</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>после времени нет «use (»</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>нет закрывающей скобки</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>после закрывающей скобки правила стоит %1</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) или (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 не является диапазоном дней недели или дат</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 не является днём</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 — несуществующая дата</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 не является днём относительно Пасхи</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1 не является промежутком времени вида 8:00..18:00</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 не является временем суток</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1 не имеет вида %2</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>после закрывающей скобки стоит %1</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 не является ценой</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 не является числом секунд</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>единица в %1 с короче одной секунды</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 не является числом байт</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, строка %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>в файле нет ни правила, ни значения по умолчанию</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 завершает сутки; промежуток не может начинаться в это время</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> один раз, затем ничего</translation>
        </message>
        <message>
            <source> per </source>
            <translation> за </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>Каждый день</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>Пасха</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>Пасха %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>весь день</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 байт</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>Плата за подключение: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>Минимум за сеанс: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>Первые %1: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, после %1 подключения</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>Всегда: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>Иначе: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>За каждые начатые %1: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>Бесплатно за расчётный период: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>бесплатно</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>Иначе, после %1 подключения: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>Это не Tolvaro этого пользователя.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>Сеанс завершён: %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>История</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro завершает работу.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>История сеансов занята: в неё записывает другая программа. Tolvaro повторит попытку при следующем изменении и добавит из журнала то, что пропустил. Счётчик, общая сумма и журнал работают как обычно.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Не удалось записать историю сеансов. Tolvaro повторит попытку при следующем изменении и добавит из журнала то, что пропустил. Счётчик, общая сумма и журнал работают как обычно.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>Историю сеансов нельзя использовать, поэтому сеансы не записываются в неё до следующего запуска Tolvaro. Счётчик, общая сумма и журнал работают как обычно.
%1
Исправьте файл или переместите его; тогда при следующем запуске начнётся новая история.</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1, импортирован</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (идёт)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>Дата</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Начало</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Конец</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Время в сети</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Стоимость</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Подключение</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>Запуск</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Получено</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Отправлено</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>неизвестно</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>автоматически</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>вручную</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>быстрый запуск</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>восстановлен</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>отказ от восстановления</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>повреждён файл защиты от сбоев</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>импортирован</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>идёт</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>Сеансы показанного месяца</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 сеанс</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n сеанс</numerusform>
                <numerusform>%n сеанса</numerusform>
                <numerusform>%n сеансов</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>%1 с началом в этом месяце; всего в сети %2, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, получено %1, отправлено %2</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>Открыть журнал</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>Сбросить журнал</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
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
            <translation>Перед суммой ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>После суммы (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>Символ валюты</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>Символ перед суммой</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>Символ после суммы</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>Расчёт</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>Прибавлять</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>ден. ед.,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>каждые</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>мин</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>сек</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>Денежных единиц за шаг тарификации</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>Шаг тарификации</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>Шаг тарификации в минутах</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>Шаг тарификации в секундах</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>Прочие параметры</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>Автоматически определять выход в сеть</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>Если отмечено, Tolvaro будет сам определять, когда вы выходите в сеть, и начинать расчёт стоимости</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>Восстанавливаться после сбоев системы</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>Если отмечено, включается автоматическое восстановление после сбоев системы, произошедших, пока вы были в сети</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>Автоматически сбрасывать файлы журнала</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>Если отмечено, файлы журнала, общая стоимость и прочее будут сбрасываться в ноль при каждом запуске программы</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>Показывать стоимость в заголовке окна и значке в области уведомлений</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>Отметьте, чтобы текущая стоимость показывалась в заголовке окна и во всплывающей подсказке значка в области уведомлений</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>Всегда сворачивать в область уведомлений</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>Отметьте, чтобы Tolvaro при каждом сворачивании убирался в область уведомлений.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>Показывать в сети, скрывать вне сети</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>Если отмечено, окно Tolvaro будет само появляться, когда вы выходите в сеть, и скрываться, когда вы отключаетесь.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>Звуковой сигнал при каждом увеличении</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>Отметьте, если хотите, чтобы вас отвлекал звуковой сигнал при каждом увеличении стоимости, пока вы в сети (см. раздел «Расчёт»)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>Не удалось прочитать файл настроек:
%1

В окне показаны действующие настройки.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
Исправьте это и снова нажмите «OK».</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>Не удалось сохранить настройки:
%1

В файле настроек осталось прежнее содержимое, и действуют прежние настройки.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>Все значения стоимости и общие суммы будут сбрасываться в НОЛЬ при каждом
запуске программы! Вы уверены, что хотите это сделать?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>Внимание!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>Вы уверены, что хотите сбросить файлы журнала?
Все значения стоимости и общие суммы будут сброшены в ноль!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>Не удалось сбросить файлы журнала:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>Все журналы сброшены в ноль.</translation>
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
            <translation>«%1» не является числом</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>не удаётся прочитать файл: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>файл больше %1 байт</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>нет файла с таким именем в папке</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>не удаётся создать папку %1</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>файл с именем %1 уже есть в папке</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>строка %1 — комментарий, который форма не сохранила бы</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>строка %1 переносится на следующую строку, а форма такой перенос не сохранила бы</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>строка %1 задаёт %2, а для этого в форме нет поля</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>форма сохранила бы записи в другом порядке, и расчёт стоимости изменился бы</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro — форма тарифа</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>Тариф</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>Название тарифа</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Название:</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>Символ валюты; пусто — символ из окна «Настройки»</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>Положение символа валюты</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>Как в окне «Настройки»</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>Перед суммой</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>После суммы</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>&amp;Символ валюты:</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>Плата за каждое подключение</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>&amp;Плата за подключение:</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>Ни один сеанс не стоит меньше</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>&amp;Минимум за сеанс:</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>Стоимость фиксированного первого блока</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>Длительность фиксированного первого блока в секундах</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>за первые</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>сек</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>Фиксированный первый б&amp;лок:</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>Если ни одно правило не подходит: последняя ставка по умолчанию, время в сети для которой уже набрано</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>Ставки по умолчанию</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Стоимость</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>Шаг тарификации, сек</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>С секунды в сети</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>Добавить ставку по умолчанию</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>Удалить ставку по умолчанию</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>Правила: момент времени оценивается последним подходящим правилом</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>Правила по порядку</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Дни</translation>
        </message>
        <message>
            <source>From</source>
            <translation>С</translation>
        </message>
        <message>
            <source>To</source>
            <translation>По</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>Добавить правило</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>Удалить правило</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Переместить вверх</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Переместить вниз</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>Добавить день к выбранному правилу</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>Добавить день...</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>Дни: дни недели, например monday..friday, даты, например 12/24 или 24.12, диапазоны, например 12/31..1/1, easter+1; пусто — каждый день. Пустые «С» и «По» — весь день.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>Цена за объём</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>Стоимость каждого блока трафика</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>Размер блока в байтах, например 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>за</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>&amp;Цена за объём:</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>Байты каждого расчётного периода, за которые не взимается плата</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>Пакет &amp;трафика на расчётный период:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>Со&amp;хранить</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>Сохранить тариф</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>Новый тариф</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>Правило %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>Ставка по умолчанию %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Файл тарифа с именем %1 уже есть в папке Tariffs. Заменить его этим тарифом?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>не удаётся создать папку %1</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>Не удаётся сохранить тариф: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Тариф из окна «Настройки»</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>Тариф по умолчанию</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (не читается)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (отсутствует)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Тарифы Tolvaro</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>Закрыть окно «Тарифы»</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>Импорт тарифа</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>Наборы правил (*.rst);;Все файлы (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>Тарифы в папке</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>И&amp;мпорт...</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>Импортировать файл тарифа</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Изменить</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>Выбранный тариф</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>Какой тариф применяется</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>Тариф для каждого подключения</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Подключение</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Тариф</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>&amp;По умолчанию:</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>Автоматические сеансы по подключениям:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>Примеры сеансов по выбранному тарифу</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>Начиная с&amp;ейчас</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>Начиная &amp;с</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>Начало примера</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>Стоимость примеров сеансов</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Стоимость</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n минута</numerusform>
                <numerusform>%n минуты</numerusform>
                <numerusform>%n минут</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 минут</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>Стоимость за первые два часа</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>Учитываемые подключения</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>Учитывать также подключения, которые NetworkManager отмечает как лимитные</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>Другие имена интерфейсов или идентификаторы подключений NetworkManager для учёта, через запятую</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, Точка доступа телефона</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>&amp;Учитывать также эти интерфейсы или подключения:</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>Не удаётся сохранить выбор: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>Тарифы в %1</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>Файлов тарифов пока нет: импортируйте хотя бы один.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>Не удаётся прочитать этот файл:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>Не удаётся сохранить выбор в %1: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>Не импортирован: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>Файл тарифа с именем %1 уже есть в папке Tariffs.
«Да» заменит его импортированным; «Нет» сохранит оба, импортированный — под другим именем.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>Изменить выбранный тариф в форме тарифа или в текстовом редакторе, если форма не может его вместить</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>Созд&amp;ать...</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>Создать новый тариф в форме</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>Сра&amp;внить...</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>Рассчитать стоимость сеансов из истории по каждому тарифу</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1 в том виде, в каком его содержит форма тарифа</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>%1 после суммы</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>%1 перед суммой</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>Тариф «%1» ведёт расчёт в %2, а общая сумма считается в %3. Его сеансы учитываются отдельно от общей суммы: их стоимость есть в журнале и в истории, где каждая валюта суммируется отдельно. Чтобы учитывать их в общей сумме, выберите в окне «Настройки» валюту %2.
Открыть окно «Настройки» сейчас?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 открывается в текстовом редакторе: форма тарифа не может вместить его целиком (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;Операторы и роуминг...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>Тарифы по операторам и роуминг</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>Обнаружен сбой! Похоже, система дала сбой или Tolvaro
не был правильно закрыт в прошлый раз. Сейчас Tolvaro попытается восстановить
последнюю рассчитанную стоимость. Восстановить?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>Внимание!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>К сожалению, Tolvaro не удалось восстановить предыдущую стоимость, так как
файл защиты от сбоев повреждён. Сейчас Tolvaro исправит
этот файл, чтобы восстановление снова было возможно.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>Не удалось восстановиться после сбоя</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>Ваша предыдущая стоимость (%1) восстановлена.</translation>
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
            <translation>Изменение файлов счётчика было прервано,
и его запись не удалось выполнить:
%1.
Она отложена, а не удалена:
%2
теперь называется
%3
В общей сумме и журнале может не хватать этого одного изменения.
Проверьте их.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>Похоже, вы запускаете Tolvaro впервые.
Сейчас будут созданы несколько необходимых файлов.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Добро пожаловать!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>Файлы созданы! Теперь можно пользоваться Tolvaro.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro не может убедиться, что он запущен со своими файлами только один раз:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>Невозможно!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro уже запущен! Нельзя запустить его дважды.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Tolvaro не может запуститься, так как нельзя использовать файл в папке программы:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>Произошла ошибка! Нет, вы не виноваты.
Иногда Windows просто даёт сбой. Так или иначе...

Код ошибки: %1
Источник ошибки: %2
Сообщите, пожалуйста, о проблеме, приложив сведения выше.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>Та-дам!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Tolvaro не может запуститься, так как не удаётся создать или использовать папку для его файлов:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>Обнаружен сбой! Похоже, система дала сбой или Tolvaro
не был правильно закрыт в прошлый раз. Сейчас Tolvaro попытается восстановить
последнюю рассчитанную стоимость (%1). Восстановить?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>Неделя %1, с %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 — %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>По дням месяца</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>По неделям месяца</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>По месяцам года</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>По расчётным периодам года</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>По тарифам месяца</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Итоги</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Период</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Сеансы</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Время в сети</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>Деньги</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Получено</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Отправлено</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>Этот расчётный период (оценка)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>Показать ито&amp;ги:</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Тариф из окна «Настройки»</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>Всё вышеперечисленное</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>С %1 по %2, день %3 из %4.
Пока: %5 в сети, %6.
Оценка на весь период при том же темпе: %7 в сети, %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
Данные пока: %1; при том же темпе: %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
Израсходовано бюджета: %1 %.</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (не в сети)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: нет дисплея, на котором можно показать окно (%2); --status, --export, --quote, --help и --version работают и без него.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>переменная DISPLAY не задана</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: модуль платформы Qt «%2» не установлен%3, поэтому нет дисплея, на котором можно показать окно; --status, --export, --quote, --help и --version работают и без него.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (пакет Debian qt6-wayland)</translation>
        </message>
    </context>
</TS>