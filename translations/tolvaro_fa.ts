<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fa_IR">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>دربارهٔ Tolvaro</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>نماد Tolvaro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>تأیید</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>اطلاعات &amp;سیستم…</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>اطلاعات سیستم</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>تماس: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>از توسعه‌دهندگان Tolvaro.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>نسخهٔ 2.5 (رایگان)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro متعلق به توسعه‌دهندگان Tolvaro است. این برنامه نرم‌افزار آزاد تحت مجوز عمومی همگانی GNU، نسخهٔ 3 یا بالاتر، است. بدون هیچ ضمانتی.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>دربارهٔ %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>نسخهٔ %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>اطلاعات سیستم در حال حاضر در دسترس نیست</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>خوانش نگه داشته نشد: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager به‌موقع پاسخ نداد.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>خوانش نگه داشته نشد: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): کد USSD برای پرسیدن موجودی نیست؛ [Carrier] Ussd\%2 را در Tolvaro.conf تنظیم کنید.</translation>
        </message>
    </context>
    <context>
        <name>BillChart</name>
        <message>
            <source>120 min</source>
            <translation>120 دقیقه</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 دقیقه</translation>
        </message>
    </context>
    <context>
        <name>BudgetPage</name>
        <message>
            <source>&amp;Hang up when the budget is spent</source>
            <translation>قطع اتصال &amp;هنگام تمام شدن بودجه</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>تنها اتصال‌های NetworkManager قطع‌شدنی‌اند؛ 60 ثانیه پیش از آن از شما پرسیده می‌شود.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>نمایش &amp;اعلان در پایان هر نشست</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;اعمال</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>اعمال گزینه‌های بودجه</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>هشدار در این سهم از بودجه و بار دیگر وقتی همهٔ آن مصرف شود، هر کدام یک بار در هر دورهٔ صورت‌حساب، نمایش داده می‌شود. اگر بیش از یک بودجه باشد، بودجه‌ای که به پایانش نزدیک‌تر است ملاک است.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>روزی از ماه که دورهٔ صورت‌حساب از آن آغاز می‌شود</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>&amp;پول در هر دوره:</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>بودجهٔ پولی</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>بودجهٔ پولی در هر دورهٔ صورت‌حساب</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>مدت &amp;اتصال در هر دوره:</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>بودجهٔ مدت اتصال</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>بودجه به ساعت اتصال در هر دورهٔ صورت‌حساب</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> ساعت</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>&amp;داده در هر دوره:</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>بودجهٔ داده</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>بودجه به گیگابایت دریافت و ارسال در هر دورهٔ صورت‌حساب</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> گیگابایت</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>هشدار در این سهم از بودجه</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>دورهٔ صورت‌حساب از &amp;روز:</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>&amp;هشدار در:</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>گزینه‌ها ذخیره نشدند:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>تاریخچه</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>&amp;استفاده از آخرین خوانش اپراتور برای دادهٔ باقی‌مانده</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 از %2</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%1 از %2 مدت اتصال</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 از %2 داده</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>دورهٔ صورت‌حساب از %1: %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro نمی‌تواند این اتصال را قطع کند: این اتصال از اتصال‌های NetworkManager نیست.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>بودجه تمام شد</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>%1 % از بودجه مصرف شد</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>قطع اتصال تا 60 ثانیهٔ دیگر</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>بودجهٔ این دورهٔ صورت‌حساب تمام شده است.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>الان نه</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 کد اپراتور نیست (MCC و MNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: «%2» کد USSD نیست (فقط رقم، * و #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: «%1» تعداد ساعت نیست</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>خوانش‌های اپراتور</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>زمان خواندن</translation>
        </message>
        <message>
            <source>SIM</source>
            <translation>SIM</translation>
        </message>
        <message>
            <source>Operator</source>
            <translation>اپراتور</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>متن</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>آنچه خوانده شد</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>هنوز موجودی‌ای خوانده نشده است: «بررسی موجودی» آن را از اپراتور می‌پرسد.</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>موجودی نیست</translation>
        </message>
        <message>
            <source>SIM %1: %2</source>
            <translation>سیم‌کارت %1: %2</translation>
        </message>
    </context>
    <context>
        <name>CarrierStatus</name>
        <message>
            <source>ModemManager is not running, so no modem can be asked.</source>
            <translation>ModemManager در حال اجرا نیست، پس از هیچ مودمی نمی‌توان پرسید.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>هیچ مودم همراهی برای پرسیدن نیست.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>مودم مشغول است: برنامه یا درخواست دیگری از آن استفاده می‌کند.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>مودم یا شبکهٔ آن USSD ندارد، پس نمی‌توان موجودی را پرسید.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>اپراتور به‌موقع پاسخ نداد.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>این کد USSD معتبر نیست: فقط رقم، * و # می‌تواند در آن باشد.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>مودم درخواست را رد کرد: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (موجودی نیست)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 مگابایت داده</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>تا %1</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>اپراتور: موجودی نیست (خوانده‌شده %1): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>اپراتور: %1 (خوانده‌شده %2).</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>اپراتور %1، Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>اپراتور %1 مگابایت، Tolvaro %2 مگابایت</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>اپراتور %1 مگابایت، Tolvaro نامعلوم</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 از %2: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>موجودی %1</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Tolvaro - اپراتورها و رومینگ</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>تعرفه، کد USSD و فرستندهٔ پیامک هر اپراتور</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>اپراتور (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>تعرفه</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>کد USSD</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>فرستندهٔ پیامک</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>&amp;افزودن اپراتور</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;حذف</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>هنگام &amp;رومینگ:</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>نشست‌های هر مودم تعرفهٔ اپراتور خود را می‌گیرند و هنگام رومینگ، تعرفهٔ رومینگ را. «بررسی موجودی» کد USSD اپراتور را می‌فرستد.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(تعرفهٔ اپراتور)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (موجود نیست)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(پیش‌فرض)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>ردیف %1: اپراتور با MCC و MNC آن مشخص می‌شود، 5 یا 6 رقم (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>ردیف %1: اپراتور %2 از قبل یک ردیف دارد.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>تعرفه‌ها ذخیره نشدند: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>کدهای USSD ذخیره نشدند: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>&amp;بررسی موجودی پس از هر نشست</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>حداکثر یک بررسی موجودی در این تعداد ساعت</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>بدون محدودیت</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> ساعت</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>حداکثر یک بار در &amp;هر:</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>موارد استفاده‌نشده از %1:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1 ماژول نمودار این نسخه از Tolvaro نیست.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1 در هیچ‌یک از %2 نیست.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>نمودار نمایش داده نمی‌شود: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>نمودار هزینهٔ روزانه</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>نمودار هزینهٔ ماهانه</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>نمودار دادهٔ روزانه</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>نمودار دادهٔ ماهانه</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>هزینهٔ روزانه، %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>بودجهٔ روزانه</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>دادهٔ روزانه به مگابایت، %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>سهمیهٔ روزانه</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>هزینهٔ ماهانه، %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>بودجهٔ هر دورهٔ صورت‌حساب</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>دادهٔ ماهانه به مگابایت، %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>سهمیهٔ هر دورهٔ صورت‌حساب</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
برای اطلاعات بیشتر '%2 --help' را امتحان کنید.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: سطرهایی که خوانده نشدند و از صدور کنار گذاشته شدند: %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 برای خواندن بیش از حد بزرگ است (%2 بایت، حداکثر %3): نشست‌های آن از صدور کنار گذاشته شدند.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
فایل‌های در حال استفاده (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>کنار برنامه</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>برای هر کاربر</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  تنظیمات:      %1/ (%2، %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  فایل‌های شمارنده:  %1/ (%2، %3، %4، %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  تنظیمات پیش‌فرض: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
اشکال‌ها را در سامانهٔ پیگیری مشکلات پروژه گزارش دهید.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
مجوز GPLv3+: نسخهٔ 3 یا بالاتر GNU GPL &lt;https://gnu.org/licenses/gpl.html&gt;.
این نرم‌افزار آزاد است: در تغییر و بازتوزیع آن آزادید. تا جایی که قانون اجازه می‌دهد، هیچ ضمانتی وجود ندارد.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>پنجره باز نمی‌شود: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>پنجره باز نمی‌شود: %1 در هیچ‌یک از %2 نیست.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>نمی‌توان موجودی را بررسی کرد: %1 در هیچ‌یک از %2 نیست.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>نمی‌توان موجودی را بررسی کرد: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>هزینهٔ اتصال تلفنی زمانی را در مدتی که آنلاین هستید محاسبه می‌کند.
بدون گزینه، پنجرهٔ خود را باز می‌کند.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>آرگومان غیرمنتظرهٔ '%1'.</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote به تنهایی به کار می‌رود.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>--quote به --from و --for نیاز دارد.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from، --for و --bytes همراه --quote به کار می‌روند.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized تنها همراه پنجره به کار می‌رود.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export به تنهایی به کار می‌رود.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>این راهنما و پوشه‌های در حال استفاده را نشان می‌دهد.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>نسخه را نشان می‌دهد.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>در یک سطر نشان می‌دهد که Tolvaro در حال اجراست یا نه، و صورت‌حساب و مدت اتصال نشست و جمع کل را؛ در کنار نسخهٔ در حال اجرا هم کار می‌کند.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>تاریخچهٔ نشست‌ها را به صورت CSV در FILE (کامل یا هیچ)، یا با - در خروجی استاندارد می‌نویسد؛ در کنار نسخهٔ در حال اجرا هم کار می‌کند.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>FILE</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>صورت‌حساب نشستی را با TARIFF (یک فایل قواعد، نام یکی از فایل‌های پوشهٔ Tariffs با .rst یا بدون آن، یا نام تعرفه آن‌گونه که پنجرهٔ تعرفه‌ها نشان می‌دهد) که در --from آغاز می‌شود و به مدت --for ادامه دارد، نشان می‌دهد، همان‌گونه که فایل محافظت در برابر خرابی صورت‌حساب را نگه می‌دارد؛ با --json: صورت‌حساب، هزینهٔ اتصال، حداقل، واحدها بر اساس قاعده‌ای که قیمتشان را تعیین کرد و فایل خوانده‌شده.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARIFF</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>با --quote: زمان آغاز محلی، YYYY-MM-DDTHH:MM[:SS]، یا now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>TIME</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>با --quote: ثانیه‌های اتصال.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>SECONDS</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>با --quote: بایت‌هایی که نشست جابه‌جا کرد.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>با پنجرهٔ پنهان در سینی سیستم اجرا می‌شود (و جایی که سینی نیست، کوچک‌شده)، مانند اجرا هنگام ورود.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare به تنهایی به کار می‌رود.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since و --until همراه --compare به کار می‌روند.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>با --status: همان، به صورت یک شیء JSON برای نوارهای وضعیت. با --quote: برآورد به صورت JSON. با --compare: مقایسه به صورت JSON.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>تاریخچه را با هر TARIFF داده‌شده (به همان شکلی
که --quote می‌پذیرد؛ اگر هیچ: همهٔ فایل‌های پوشهٔ
Tariffs) و تعرفهٔ تنظیمات قیمت‌گذاری می‌کند؛ برای هر
دورهٔ صورت‌حساب و سال، هر جمع، ارزان‌ترین تعرفه،
صرفه‌جویی آن در مقایسه با پرداختی و نشست‌هایی که
تا حد سنت دوباره قیمت‌گذاری نشدند را چاپ می‌کند.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>با --compare: نخستین روز نشست‌های مقایسه‌شده، بر پایهٔ زمان آغاز محلی آن‌ها.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>با --compare: آخرین روز نشست‌های مقایسه‌شده.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json همراه --status، --quote، --compare یا --balance به کار می‌رود.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance به تنهایی به کار می‌رود.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>موجودی را از اپراتور هر مودم همراه، با کد USSD که Tolvaro.conf برای اپراتور آن تعیین کرده ([Carrier] Ussd\MCCMNC)، می‌پرسد و آنچه خوانده شد را چاپ می‌کند؛ با --json، به صورت یک شیء JSON.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>تنظیمات: %1 برای هر %2 ثانیه</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>صورت‌حساب آن پس از خرابی بازیابی نشد</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>صورت‌حساب آن پس از خرابی همان‌گونه که فایل خرابی نگه داشته بود بازیابی شد</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>تعرفهٔ پنجرهٔ تنظیمات در حین اجرای آن تغییر کرد</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>حجم دادهٔ دورهٔ صورت‌حساب پیش از آن از آن زمان تغییر کرده است، یا منطقهٔ زمانی ساعت</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>با فایل قواعدی محاسبه شده که متن نگه‌داشته‌اش نیست یا تغییر کرده است</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>فایل قواعد آن دیگر خوانده نمی‌شود: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>از گزارش خوانده شده که تعرفه را نمی‌گوید</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>با فایل قواعدی محاسبه شده که متنش نگه داشته نشده بود</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>قیمت‌گذاری دوباره با تعرفه‌ای که هر نشست با آن محاسبه شده بود: %1 نشست، که %2 تا از آن‌ها تا حد سنت با صورت‌حساب خود فرق دارند.
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: محاسبه‌شده %2، قیمت‌گذاری دوباره %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: محاسبه‌شده %2، دوباره قیمت‌گذاری نشد: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>نشست‌های دوباره قیمت‌گذاری‌نشده، %1: %2.
</translation>
        </message>
        <message>
            <source>Plan %1: %2%3
</source>
            <translation>تعرفهٔ %1: %2%3
</translation>
        </message>
        <message>
            <source>Not compared: %1
</source>
            <translation>مقایسه نشد: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>دوره‌های صورت‌حساب از روز %1 ماه آغاز می‌شوند. %2 نشست قیمت‌گذاری شد که %3 تا از آن‌ها با حجم داده نامعلوم، فقط بر پایهٔ زمان بود؛ %4 نشست قیمت‌گذاری نشد (در حال اجرا، یا با زمان آنلاین نامعلوم).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>دوره</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>نشست‌ها</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>حجم نامعلوم</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>پرداختی</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>تعرفهٔ %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>صرفه‌جویی</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 تا %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>همه</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* ارزان‌ترین تعرفه؛ صرفه‌جویی: مبلغی که در مقایسه با پرداختی صرفه‌جویی می‌شد.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: «%1» تاریخی به شکل YYYY-MM-DD نیست</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: «%1» تاریخی به شکل YYYY-MM-DD نیست</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1 پیش از --since %2 است</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: کدام تعرفه ارزان‌تر است</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>تعرفهٔ پنجرهٔ تنظیمات</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>نخستین روزِ مقایسه</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>آخرین روزِ مقایسه</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;مقایسه</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>حساب هزینهٔ نشست‌های این روزها با هر تعرفه</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;لغو</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>نشست‌های حساب‌شده</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>جمع کل هر تعرفه به تفکیک دورهٔ صورت‌حساب</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>بستن</translation>
        </message>
        <message>
            <source>From</source>
            <translation>از</translation>
        </message>
        <message>
            <source>to</source>
            <translation>تا</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>تاریخچه خوانده نشد: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>%1 نشست که هنوز در جریان‌اند یا مدت اتصالشان معلوم نیست کنار گذاشته شدند.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>مقایسه لغو شد.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>دورهٔ صورت‌حساب</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>نشست‌ها</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>پرداختی</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 تا %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>سال %1</translation>
        </message>
        <message>
            <source>All</source>
            <translation>همه</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1، صرفه‌جویی %2</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1، %2 گران‌تر</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>ارزان‌ترین: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>حجم دادهٔ %1 نشست معلوم نیست: هزینهٔ آن‌ها فقط بر پایهٔ زمان حساب شد.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>فایل محافظت در برابر خرابی Tolvaro را به نشانگر بیکار بازنشانی می‌کند.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>این راهنما و فایلی را که بازنشانی می‌کند نشان می‌دهد.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>نسخه را نشان می‌دهد.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>آرگومان غیرمنتظرهٔ '%1'.</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
فایلی که بازنشانی می‌کند:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>هزینه</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>هیچ برنامه‌ای برای نمایش %1 %2 اجرا نشد.
xdg-open (بستهٔ xdg-utils) یا ویرایشگر متنی را که فایل‌های متنی را باز می‌کند نصب کنید.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
%1 وجود ندارد.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>%1 %2 نمایش داده نشد: %3 با خطا پایان یافت (%4).%5
یک ویرایشگر متن را برنامهٔ میزکار برای فایل‌های متنی قرار دهید.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>کد خروج %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>از کار افتاد</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;آغاز &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;تأیید</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>این برنامه با بازنشانی فایل‌های تشخیص خرابی که Tolvaro به کار می‌برد، خطاها را اصلاح می‌کند. این برنامه را تنها زمانی به کار ببرید که رایانهٔ شما به‌تازگی در حین اجرای Tolvaro از کار افتاده و از آن پس Tolvaro اجرا نمی‌شود، یعنی پیام خطا نشان می‌دهد. برای آغاز، مطمئن شوید که همهٔ نمونه‌های Tolvaro بسته شده‌اند و سپس روی «آغاز» در پایین کلیک کنید.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>فایل‌ها با موفقیت بازنشانی شدند. اکنون Tolvaro باید درست کار کند. اکنون می‌توانید Tolvaro را اجرا کنید تا ببینید کار می‌کند یا نه. از آنجا که روش تشخیص خرابی Tolvaro روی رایانهٔ شما درست کار نکرد، شاید بخواهید این قابلیت را (از دکمهٔ تنظیمات) غیرفعال کنید تا در آینده پیام خطا دریافت نکنید.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>فایل تشخیص خرابی بازنشانی شد. تغییری در فایل‌های Tolvaro که نیمه‌کاره ماند هنوز در Pending.txt ثبت است: Tolvaro در اجرای بعدی آن را کامل می‌کند، که ممکن است پرسش خرابی را دوباره پیش آورد، یا اگر رکورد آسیب دیده باشد آن را کنار می‌گذارد و به شما خبر می‌دهد.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [رفع خطای تشخیص خرابی]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>لغو</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>خوش آمدید!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>خطای زمان اجرای '%1':

%2: %3 نوشته نمی‌شود (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>مشغول است</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>باز نمی‌شود</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>چنین فایلی وجود ندارد</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>از نسخهٔ دیگری است</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>این برنامه طرح‌وارهٔ %1 را می‌خواند</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>پایگاه داده نیست</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>تاریخچهٔ Tolvaro نیست: %1 را در خود دارد</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>هیچ نشستی</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>جدول‌های %1 از برنامه‌ای دیگر</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>همان‌طور که هست می‌ماند</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>قابل استفاده نیست</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>برنامهٔ دیگری در حال نوشتن در آن است (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>از نسخهٔ جدیدتری است</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>طرح‌وارهٔ %1، این برنامه تا %2 را می‌شناسد</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>ارتقا نمی‌یابد</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>نوشته نمی‌شود</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>خوانده نمی‌شود</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>هیچ نشستی از گزارش خوانده نشد.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>اکنون تاریخچه تنها نشست گزارش را در بر دارد.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>اکنون تاریخچه %1 نشست گزارش را در بر دارد.</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
سطرهایی از گزارش که خوانده نشدند و کنار گذاشته شدند: %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>گزارش %1 (%2) هنگام ساخت تاریخچه بزرگ‌تر از آن بود که خوانده شود: نشست‌های آن وارد نشدند و جمع‌ها، نمودارها و بودجهٔ اینجا آن‌ها را در بر ندارند.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(تعرفهٔ تنظیمات: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>عددی صحیح از %1 تا %2</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>مبلغی بیشتر از 0، یا هیچ</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>تعداد بایتی بیشتر از 0، یا هیچ</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true یا false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: انتظار %2 می‌رفت، «%3» یافت شد</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>فایل خوانده نمی‌شود (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>فایل بزرگ‌تر از %1 مگابایت است</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>فایل متنی نیست</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>سطر %1 نه [گروه] است و نه سطر کلید=مقدار</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>فایل در قالب INI نیست</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>فایل گزینه‌های %1 آسیب دیده است:
%2

آن گزینه‌ها به مقدارهای آغازین خود برگشتند. وقتی گزینه‌ای را در پنجرهٔ تاریخچه تغییر دهید، فایل از نو نوشته می‌شود.</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>صدور به CSV</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>فایل‌های CSV (*.csv);;همهٔ فایل‌ها (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro - تاریخچه</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; &amp;قبلی</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>ماه قبل</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;بعدی &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>ماه بعد</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>صفحه‌های تاریخچه</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>&amp;نشست‌ها</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>&amp;جمع‌ها</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;نمودار</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;بودجه</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>&amp;صدور به CSV…</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>صدور کل تاریخچه به CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>بستن</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>بستن پنجرهٔ تاریخچه</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>&amp;تعرفه‌ها…</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>نمایش تعرفه‌ها</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>تاریخچه صادر نشد:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>تاریخچه</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>&amp;اپراتور</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>بررسی &amp;موجودی</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>پرسیدن موجودی از اپراتور</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>در حال خواندن نشست‌های گزارش به درون تاریخچه…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>لغو</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro - تاریخچه</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>&amp;Start</source>
            <extracomment>The Start button; the tray menu's entry below does the same with an access key of its own (the menu's other entries take s and t).</extracomment>
            <translation>&amp;شروع</translation>
        </message>
        <message>
            <source>St&amp;art</source>
            <extracomment>The tray menu's entry that starts a session, as the Start button does.</extracomment>
            <translation>&amp;شروع</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>شروع نشست</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;توقف</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>&amp;توقف</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>توقف نشست</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>کوچک کردن به سینی سیستم</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>پنهان کردن در سینی سیستم</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>شروع سریع: محاسبهٔ صورت‌حساب را آغاز می‌کند، گویی آنلاین هستید؛ حتی اگر آنلاین نباشید</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>شروع سریع</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>&amp;تنظیمات</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>تغییر تنظیمات گوناگون</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>تنظیمات</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>مدتی که آنلاین بوده‌اید</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>مدت اتصال</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>صورت‌حساب فعلی</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>صورت‌حساب نشست</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>آغاز محاسبهٔ صورت‌حساب</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>صورت‌حساب کل</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>جمع کل جاری</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>&amp;سینی سیستم</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>&amp;نمایش پنجره</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;بستن</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;تاریخچه…</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>&amp;تعرفه‌ها…</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>اجرا هنگام &amp;ورود</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>فایل تعرفه</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro - تعرفه‌ها</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>پایان شروع سریع</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro نمی‌تواند اجرای خود هنگام ورود را تغییر دهد:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>بررسی &amp;موجودی</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>هیچ کد USSD موجودی %1 (%2) را نمی‌پرسد: [Carrier] Ussd\%2 را در Tolvaro.conf تنظیم کنید.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>موجودی اپراتور</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>تأیید</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>اکنون آنلاین نیستید. باز هم می‌خواهید محاسبهٔ صورت‌حساب آغاز شود؟</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>اکنون آنلاین هستید. باز هم می‌خواهید محاسبهٔ صورت‌حساب متوقف شود؟</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
صورت‌حساب محاسبه نمی‌شود، پس هیچ نشستی آغاز نشد. آن را در تنظیمات اصلاح کنید.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>فایل تعرفهٔ انتخاب‌شده برای این نشست خوانده نمی‌شود:
%1
این نشست با تعرفهٔ پنجرهٔ تنظیمات قیمت‌گذاری می‌شود.</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>خطای %1 رخ داد!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>خطا!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro در حال اجرا، آنلاین به مدت %1، صورت‌حساب %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro در حال اجرا، آنلاین، صورت‌حساب %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro در حال اجرا، آفلاین</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro در حال اجرا نیست</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1؛ جمع کل %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1؛ صورت‌حسابی به مبلغ %2 در انتظار بازیابی در اجرای بعدی است</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>آنلاین</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>نیستید</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>شما</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>آنلاین هستید!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (آفلاین)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (آنلاین)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>صورت‌حساب فعلی: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>سرریز</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>تقسیم بر صفر</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>ناسازگاری نوع</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>فایل پیدا نشد</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>دیسک پر است</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>خواندن پس از پایان فایل</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>اجازه داده نشد</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>خطای دسترسی به مسیر/فایل</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>خطای تعریف‌شده از سوی برنامه یا شیء</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>خطای زمان اجرای '%1':

%2</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <extracomment>"RTL" for a language written from right to left, "LTR" otherwise: the windows and the tray menu follow it.</extracomment>
            <translation>RTL</translation>
        </message>
    </context>
    <context>
        <name>QuoteCommand</name>
        <message>
            <source>--from: "%1" is not a local date and time of the form YYYY-MM-DDTHH:MM[:SS], nor now</source>
            <translation>--from: «%1» تاریخ و زمان محلی به شکل YYYY-MM-DDTHH:MM[:SS] نیست، و now هم نیست</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 در منطقهٔ زمانی محلی وجود ندارد: ساعت‌ها از آن می‌پرند</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>«%1» نام %2 تعرفه در Tariffs/ است (%3): به جای آن فایل را بدهید</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>«%1» فایل نیست، نه اینجا و نه در Tariffs/ (با .rst یا بدون آن)، و نام تعرفه‌ای در آنجا هم نیست</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: «%1» تعداد ثانیه نیست</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: «%1» تعداد بایت نیست</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 ثانیه بیش از 10 سال است (%2 ثانیه)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 مدخل نیست</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>مدخل ناشناختهٔ %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>جایگاه واحد پول %1 نه left است نه right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 تعداد رقم نیست</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>هر بلوک حجم دست‌کم یک بایت دارد</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>پس از روزها «between (» نیامده است</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>پس از زمان‌ها «use (» نیامده است</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>یک پرانتز بسته جا افتاده است</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>%1 پس از پرانتز بستهٔ قاعده آمده است</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) یا (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 بازه‌ای از روزهای هفته یا از تاریخ‌ها نیست</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 روز نیست</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 تاریخی است که وجود ندارد</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 روزی نسبت به عید پاک نیست</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1 بازهٔ زمانی‌ای مانند 8:00..18:00 نیست</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 ساعتی از روز نیست</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1 به شکل %2 نیست</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>%1 پس از پرانتز بسته آمده است</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 هزینه نیست</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 تعداد ثانیه نیست</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>واحد %1 ثانیه‌ای کوتاه‌تر از یک ثانیه است</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 تعداد بایت نیست</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1، سطر %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>فایل نه قاعده‌ای دارد نه مقدار پیش‌فرضی</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 پایان یک روز است؛ بازه نمی‌تواند از آنجا آغاز شود</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> یک بار، سپس دیگر هیچ</translation>
        </message>
        <message>
            <source> per </source>
            <translation> برای هر </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>هر روز</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>یکشنبهٔ عید پاک</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>یکشنبهٔ عید پاک %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>تمام روز</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 بایت</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>هزینه برای هر اتصال: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>حداقل برای هر نشست: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>%1 نخست: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>، از %1 پس از اتصال</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>همیشه: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>در غیر این صورت: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>برای هر %1 آغازشده: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>رایگان در هر دورهٔ صورت‌حساب: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>رایگان</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>در غیر این صورت، از %1 پس از اتصال: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>Tolvaro این کاربر نیست.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>نشست پایان یافت: %1، %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>تاریخچه</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro در حال بسته شدن است.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>تاریخچهٔ نشست‌ها مشغول است: برنامهٔ دیگری در حال نوشتن در آن است. Tolvaro در تغییر بعدی دوباره تلاش می‌کند و سپس آنچه را از دست داده از گزارش می‌افزاید. شمارنده، جمع کل و گزارش مثل همیشه کار می‌کنند.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>تاریخچهٔ نشست‌ها نوشته نشد. Tolvaro در تغییر بعدی دوباره تلاش می‌کند و سپس آنچه را از دست داده از گزارش می‌افزاید. شمارنده، جمع کل و گزارش مثل همیشه کار می‌کنند.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>تاریخچهٔ نشست‌ها قابل استفاده نیست، پس تا اجرای دوبارهٔ Tolvaro نشست‌ها در آن ثبت نمی‌شوند. شمارنده، جمع کل و گزارش مثل همیشه کار می‌کنند.
%1
فایل را تعمیر کنید یا جابه‌جا کنید؛ اجرای بعدی تاریخچهٔ تازه‌ای آغاز می‌کند.</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1، واردشده</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (در حال اجرا)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>تاریخ</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>شروع</translation>
        </message>
        <message>
            <source>End</source>
            <translation>پایان</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>مدت اتصال</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>صورت‌حساب</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>اتصال</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>نحوهٔ شروع</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>دریافت</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>ارسال</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>نامعلوم</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>خودکار</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>دستی</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>شروع سریع</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>بازیابی‌شده</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>بازیابی رد شد</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>فایل محافظت در برابر خرابی آسیب‌دیده</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>واردشده</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>در حال اجرا</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>نشست‌های ماه نمایش‌داده‌شده</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 نشست</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n نشست</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>%1 در این ماه آغاز شد؛ در آن %2 آنلاین، %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>، %1 دریافت، %2 ارسال</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>تنظیمات</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>تأیید</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>نمایش گزارش</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>بازنشانی گزارش</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>لغو</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>تنظیمات واحد پول</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>نماد:</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>پیشوند ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>پسوند (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>نماد واحد پول</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>نماد پیش از مبلغ</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>نماد پس از مبلغ</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>محاسبه</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>افزایش</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>واحد پول،</translation>
        </message>
        <message>
            <source>every</source>
            <translation>هر</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>دقیقه</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>ثانیه</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>واحد پول برای هر پالس</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>طول پالس</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>طول پالس به دقیقه</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>طول پالس به ثانیه</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>گزینه‌های گوناگون</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>تشخیص خودکار آنلاین شدن</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>با فعال کردن این گزینه، Tolvaro به طور خودکار آنلاین شدن شما را تشخیص می‌دهد و افزایش صورت‌حساب را آغاز می‌کند</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>بازیابی پس از خرابی سیستم</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>با فعال کردن این گزینه، بازیابی خودکار برای جبران خرابی‌های سیستم در زمان آنلاین بودن فعال می‌شود</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>بازنشانی خودکار فایل‌های گزارش</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>اگر این گزینه را فعال کنید، فایل‌های گزارش، اطلاعات صورت‌حساب کل و مانند آن هر بار که این برنامه را اجرا می‌کنید صفر می‌شوند</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>نمایش صورت‌حساب در نوار عنوان و نماد سینی سیستم</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>اگر می‌خواهید صورت‌حساب فعلی در نوار عنوان و راهنمای نماد سینی سیستم نمایش داده شود، این گزینه را فعال کنید</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>همیشه کوچک کردن به سینی سیستم</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>اگر می‌خواهید Tolvaro هر بار که آن را کوچک می‌کنید به سینی سیستم برود، این گزینه را فعال کنید.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>نمایش هنگام آنلاین شدن، پنهان کردن هنگام آفلاین شدن</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>اگر این گزینه را فعال کنید، پنجرهٔ Tolvaro هنگام آنلاین شدن خودکار نمایش داده می‌شود و وقتی آفلاین هستید پنهان می‌شود.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>بوق با هر افزایش واحد</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>اگر می‌خواهید هر بار که صورت‌حساب در زمان آنلاین بودن افزایش می‌یابد صدای بوق بشنوید، این گزینه را فعال کنید (بخش تنظیمات محاسبه را ببینید)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>فایل تنظیمات خوانده نشد:
%1

این پنجره تنظیمات در حال استفاده را نشان می‌دهد.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
لطفاً آن را اصلاح کنید و دوباره «تأیید» را بزنید.</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>تنظیمات ذخیره نشد:
%1

فایل تنظیمات محتوای پیشین خود را نگه می‌دارد و همان تنظیمات به کار می‌روند.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>با این کار هر بار که این برنامه را اجرا می‌کنید
همهٔ صورت‌حساب‌ها و جمع‌های کل صفر می‌شوند! مطمئنید که می‌خواهید این کار را بکنید؟</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>هشدار!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>مطمئنید که می‌خواهید فایل‌های گزارش را بازنشانی کنید؟
با این کار همهٔ صورت‌حساب‌ها و جمع‌های کل صفر می‌شوند!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>فایل‌های گزارش بازنشانی نشدند:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>همهٔ گزارش‌های شما صفر شدند.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>انجام شد</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>«%1» عدد نیست</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>فایل خوانده نمی‌شود: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>فایل بزرگ‌تر از %1 بایت است</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>نام فایلی در این پوشه نیست</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>پوشهٔ %1 ساخته نمی‌شود</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>فایلی با نام %1 از قبل در پوشه هست</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>سطر %1 توضیح است و فرم آن را نگه نمی‌دارد</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>سطر %1 در سطر بعد ادامه می‌یابد و فرم این را نگه نمی‌دارد</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>سطر %1 مقدار %2 را تعیین می‌کند و فرم فیلدی برای آن ندارد</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>فرم مدخل‌ها را به ترتیب دیگری می‌نویسد و در نتیجه هزینه‌ها به شکل دیگری حساب می‌شوند</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro: فرم تعرفه</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>تعرفه</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>نام تعرفه</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;نام:</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>نماد پول؛ خالی بگذارید تا نماد پنجرهٔ تنظیمات به کار رود</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>جای نماد پول</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>مانند پنجرهٔ تنظیمات</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>پیش از مبلغ</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>پس از مبلغ</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>نماد &amp;پول:</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>هزینهٔ هر اتصال</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>&amp;هزینهٔ هر اتصال:</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>هیچ نشستی کمتر از این هزینه ندارد</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>&amp;کمینهٔ هر نشست:</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>هزینهٔ ثابتِ بخش نخست</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>ثانیه‌های بخش نخستِ ثابت</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>برای نخستین</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>ثانیه</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>&amp;بخش نخستِ ثابت:</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>جایی که هیچ قاعده‌ای جور نیست: آخرین نرخ پیش‌فرضی که مدت اتصال به آن رسیده باشد</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>نرخ‌های پیش‌فرض</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>هزینه</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>به ازای ثانیه</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>از ثانیهٔ اتصال</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>افزودن نرخ پیش‌فرض</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>حذف نرخ پیش‌فرض</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>قواعد: آخرین قاعده‌ای که با یک لحظه جور باشد، هزینهٔ آن را تعیین می‌کند</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>قواعد، به ترتیب</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>روزها</translation>
        </message>
        <message>
            <source>From</source>
            <translation>از</translation>
        </message>
        <message>
            <source>To</source>
            <translation>تا</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>افزودن قاعده</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>حذف قاعده</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>انتقال به بالا</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>انتقال به پایین</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>افزودن یک روز به قاعدهٔ انتخاب‌شده</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>افزودن روز…</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>روزها: روزهای هفته مانند monday..friday، تاریخ‌هایی مانند 12/24 یا 24.12، بازه‌هایی مانند 12/31..1/1، easter+1؛ خالی برای همهٔ روزها. اگر «از» و «تا» خالی باشند: تمام روز.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>قیمت بر پایهٔ حجم</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>هزینهٔ هر بخش از حجم</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>بایت‌های هر بخش، مانند 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>به ازای</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>&amp;قیمت حجم:</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>بایت‌های رایگانِ هر دورهٔ صورت‌حساب</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>&amp;سهمیهٔ هر دورهٔ صورت‌حساب:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;ذخیره</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>ذخیرهٔ تعرفه</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>بستن</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>تعرفهٔ جدید</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>قاعدهٔ %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>نرخ پیش‌فرض %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>فایل تعرفه‌ای با نام %1 از قبل در پوشهٔ Tariffs هست. آن را با این تعرفه جایگزین می‌کنید؟</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>پوشهٔ %1 ساخته نمی‌شود</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>تعرفه ذخیره نشد: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>تعرفهٔ پنجرهٔ تنظیمات</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>تعرفهٔ پیش‌فرض</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (خوانده نمی‌شود)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (موجود نیست)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro - تعرفه‌ها</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>بستن</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>بستن پنجرهٔ تعرفه‌ها</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>وارد کردن تعرفه</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>فایل‌های قواعد (*.rst);;همهٔ فایل‌ها (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>تعرفه‌های درون پوشه</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;وارد کردن…</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>وارد کردن یک فایل تعرفه</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;ویرایش</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>تعرفهٔ انتخاب‌شده</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>تعرفهٔ مورد استفاده برای محاسبه</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>تعرفهٔ هر اتصال</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>اتصال</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>تعرفه</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>&amp;پیش‌فرض:</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>نشست‌های خودکار بر اساس اتصال:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>نشست‌های نمونه با تعرفهٔ انتخاب‌شده</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>شروع از &amp;اکنون</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>شروع از &amp;زمان</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>شروع نمونه</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>صورت‌حساب نشست‌های نمونه</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>صورت‌حساب</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n دقیقه</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 دقیقه</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>صورت‌حساب در دو ساعت نخست</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>اتصال‌هایی که محاسبه می‌شوند</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>اتصال‌هایی که NetworkManager آن‌ها را حجمی علامت زده است نیز محاسبه شوند</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>نام واسط‌های دیگر یا شناسهٔ اتصال‌های NetworkManager برای محاسبه، جداشده با کاما</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, نقطهٔ اتصال گوشی</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>این واسط‌ها یا &amp;اتصال‌ها نیز محاسبه شوند:</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>انتخاب ذخیره نمی‌شود: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>تعرفه‌های درون %1</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>هنوز فایل تعرفه‌ای نیست: یکی را وارد کنید.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>این فایل خوانده نمی‌شود:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>انتخاب در %1 ذخیره نمی‌شود: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>وارد نشد: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>فایل تعرفه‌ای با نام %1 از قبل در پوشهٔ Tariffs هست.
«بله» آن را با فایل واردشده جایگزین می‌کند؛ «نه» هر دو را نگه می‌دارد و فایل واردشده را با نام دیگری ذخیره می‌کند.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>ویرایش تعرفهٔ انتخاب‌شده در فرم تعرفه، یا در ویرایشگر متن اگر فرم گنجایش آن را نداشته باشد</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>&amp;جدید…</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>ساختن تعرفهٔ جدید با فرم</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>&amp;مقایسه…</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>حساب هزینهٔ نشست‌های تاریخچه با هر تعرفه</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1، آن‌گونه که در فرم تعرفه است</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>%1 پس از مبلغ</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>%1 پیش از مبلغ</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>تعرفهٔ «%1» به %2 حساب می‌کند، اما جمع کل به %3 شمرده می‌شود. نشست‌های آن جدا از جمع کل نگه داشته می‌شوند: صورت‌حساب‌هایشان در گزارش و در تاریخچه هست که هر واحد پول را جداگانه جمع می‌زند. برای شمردن آن‌ها در جمع کل، واحد پول را در پنجرهٔ تنظیمات روی %2 بگذارید.
پنجرهٔ تنظیمات اکنون باز شود؟</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 در ویرایشگر متن باز می‌شود: فرم تعرفه گنجایش همهٔ آن را ندارد (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;اپراتورها و رومینگ...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>تعرفه‌ها بر اساس اپراتور و رومینگ</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>خرابی تشخیص داده شد! به نظر می‌رسد سیستم شما از کار افتاده یا Tolvaro
دفعهٔ پیش درست بسته نشده است. اکنون Tolvaro تلاش می‌کند آخرین صورت‌حساب
محاسبه‌شدهٔ شما را بازیابی کند. می‌خواهید این کار انجام شود؟</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>توجه!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>متأسفیم، Tolvaro نتوانست صورت‌حساب پیشین را بازیابی کند، چون
فایل محافظت در برابر خرابی آسیب دیده است. اکنون Tolvaro
فایل را تعمیر می‌کند تا بازیابی‌های آینده ممکن باشد.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>بازیابی پس از خرابی ناموفق بود</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>صورت‌حساب پیشین شما (%1) بازیابی شد.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>انجام شد</translation>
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
            <translation>تغییری در فایل‌های شمارنده نیمه‌کاره ماند
و رکورد آن انجام نشد:
%1.
آن را کنار گذاشتیم، حذف نشده است:
%2
اکنون این است:
%3
ممکن است جمع کل و گزارش همین یک تغییر را نداشته باشند.
لطفاً آن‌ها را بررسی کنید.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>به نظر می‌رسد این نخستین بار است که Tolvaro را اجرا می‌کنید.
اکنون چند فایل مهم و لازم ساخته می‌شود.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>خوش آمدید!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>فایل‌ها ساخته شدند! اکنون می‌توانید از Tolvaro استفاده کنید.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro نمی‌تواند مطمئن شود که تنها یک بار روی فایل‌هایش اجرا می‌شود:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>نمی‌شود!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro از قبل در حال اجراست! نمی‌توانید آن را دو بار اجرا کنید.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Tolvaro اجرا نمی‌شود، چون فایلی در پوشهٔ برنامه قابل استفاده نیست:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>خطایی رخ داد! نه، تقصیر شما نیست.
گاهی Windows خودش خراب‌کاری می‌کند. به هر حال...

کد خطا: %1
منبع خطا: %2
لطفاً مشکل را دقیقاً با اطلاعات بالا گزارش دهید.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>بفرمایید!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Tolvaro نمی‌تواند آغاز شود، چون پوشهٔ پرونده‌هایش ساخته یا به کار برده نمی‌شود:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>خرابی تشخیص داده شد! به نظر می‌رسد سیستم شما از کار افتاده یا Tolvaro
دفعهٔ پیش درست بسته نشده است. اکنون Tolvaro تلاش می‌کند آخرین صورت‌حساب
محاسبه‌شدهٔ شما (%1) را بازیابی کند. می‌خواهید این کار انجام شود؟</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>هفتهٔ %1، از %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 تا %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>به تفکیک روزهای ماه</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>به تفکیک هفته‌های ماه</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>به تفکیک ماه‌های سال</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>به تفکیک دوره‌های صورت‌حساب سال</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>به تفکیک تعرفه‌های ماه</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>جمع‌ها</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>دوره</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>نشست‌ها</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>مدت اتصال</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>پول</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>دریافت</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>ارسال</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>این دورهٔ صورت‌حساب (برآورد)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>&amp;نمایش جمع‌ها:</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>تعرفهٔ پنجرهٔ تنظیمات</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>همهٔ موارد بالا</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>از %1 تا %2، روز %3 از %4.
تاکنون: %5 آنلاین، %6.
برآورد کل دوره با همین روند: %7 آنلاین، %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
دادهٔ تاکنون: %1؛ با همین روند: %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
بودجهٔ مصرف‌شده: %1 %.</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (آفلاین)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: نمایشگری برای نشان دادن پنجره نیست (%2)؛ --status، --export، --quote، --help و --version بدون آن کار می‌کنند.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>DISPLAY تنظیم نشده است</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: افزونهٔ سکوی Qt «%2» نصب نیست%3، پس نمایشگری برای نشان دادن پنجره نیست؛ --status، --export، --quote، --help و --version بدون آن کار می‌کنند.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (بستهٔ qt6-wayland در Debian)</translation>
        </message>
    </context>
</TS>