<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ar_EG">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>حول Tolvaro</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>أيقونة Tolvaro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>معلومات &amp;النظام…</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>معلومات النظام</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>للتواصل: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>من مطوري Tolvaro.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>الإصدار 2.5 (مجاني)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro مملوك لمطوري Tolvaro. وهو برنامج حر بموجب رخصة GNU العمومية العامة، الإصدار 3 أو أحدث. دون أي ضمان.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>حول %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>الإصدار %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>معلومات النظام غير متاحة حاليًا</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>لم تُحفظ القراءة: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>لم يُجب ModemManager في الوقت المحدد.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>لم تُحفظ القراءة: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): لا يوجد رمز USSD للاستعلام عن الرصيد؛ اضبط [Carrier] Ussd\%2 في Tolvaro.conf.</translation>
        </message>
    </context>
    <context>
        <name>BillChart</name>
        <message>
            <source>120 min</source>
            <translation>120 دقيقة</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 دقيقة</translation>
        </message>
    </context>
    <context>
        <name>BudgetPage</name>
        <message>
            <source>&amp;Hang up when the budget is spent</source>
            <translation>&amp;قطع الاتصال عند نفاد الميزانية</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>يمكن قطع اتصالات NetworkManager فقط؛ ويُطلب تأكيدك قبل ذلك بـ 60 ثانية.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>عرض &amp;إشعار في نهاية كل جلسة</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;تطبيق</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>تطبيق خيارات الميزانية</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>يظهر تحذير عند بلوغ هذه النسبة من الميزانية ومرة أخرى عند نفادها كلها، مرة واحدة في كل فترة فوترة. وإذا وُجدت أكثر من ميزانية واحدة فالمعتبرة هي الأقرب إلى النفاد.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>يوم الشهر الذي تبدأ فيه فترة الفوترة</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>&amp;المال لكل فترة:</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>الميزانية بالمال</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>الميزانية بالمال لكل فترة فوترة</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>&amp;مدة الاتصال لكل فترة:</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>الميزانية بمدة الاتصال</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>الميزانية بساعات الاتصال لكل فترة فوترة</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> ساعة</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>&amp;البيانات لكل فترة:</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>الميزانية بالبيانات</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>الميزانية بالغيغابايت المستلمة والمرسلة لكل فترة فوترة</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> غيغابايت</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>التحذير عند هذه النسبة من الميزانية</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>تبدأ فترة الفوترة في &amp;اليوم:</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>&amp;التحذير عند:</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>تعذّر حفظ الخيارات:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>السجل التاريخي</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>&amp;أخذ البيانات المتبقية من آخر قراءة للمشغّل</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 من %2</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%1 من %2 من مدة الاتصال</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 من %2 من البيانات</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>فترة الفوترة من %1: %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> لا يستطيع Tolvaro قطع هذا الاتصال: فهو ليس من اتصالات NetworkManager.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>نفدت الميزانية</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>استُخدم %1 % من الميزانية</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>سيُقطع الاتصال بعد 60 ثانية</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>نفدت ميزانية فترة الفوترة هذه.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>ليس الآن</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 ليس رمز مشغّل (MCC وMNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: «%2» ليس رمز USSD (أرقام و* و# فقط)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: «%1» ليس عددًا من الساعات</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>قراءات المشغّل</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>وقت القراءة</translation>
        </message>
        <message>
            <source>SIM</source>
            <translation>SIM</translation>
        </message>
        <message>
            <source>Operator</source>
            <translation>المشغّل</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>النص</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>ما قُرئ</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>لم يُقرأ أي رصيد بعد: «فحص الرصيد» يستعلم من المشغّل.</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>ليس رصيدًا</translation>
        </message>
        <message>
            <source>SIM %1: %2</source>
            <translation>شريحة SIM %1: %2</translation>
        </message>
    </context>
    <context>
        <name>CarrierStatus</name>
        <message>
            <source>ModemManager is not running, so no modem can be asked.</source>
            <translation>ModemManager لا يعمل، لذا لا يمكن الاستعلام من أي مودم.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>لا يوجد مودم محمول للاستعلام منه.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>المودم مشغول: برنامج آخر أو طلب آخر يستخدمه.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>المودم أو شبكته لا يوفّر USSD، لذا لا يمكن الاستعلام عن الرصيد.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>لم يُجب المشغّل في الوقت المحدد.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>رمز USSD غير صالح: لا يجوز أن يحتوي إلا على أرقام و* و#.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>رفض المودم الطلب: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (ليس رصيدًا)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 ميغابايت من البيانات</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>حتى %1</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>المشغّل: ليس رصيدًا (قُرئ %1): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>المشغّل: %1 (قُرئ %2).</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>المشغّل %1، Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>المشغّل %1 ميغابايت، Tolvaro %2 ميغابايت</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>المشغّل %1 ميغابايت، Tolvaro غير معروف</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 منذ %2: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>الرصيد المتبقي %1</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Tolvaro - المشغّلون والتجوال</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>تعرفة كل مشغّل ورمز USSD ومرسل رسائل SMS</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>المشغّل (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>التعرفة</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>رمز USSD</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>مرسل SMS</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>&amp;إضافة مشغّل</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;إزالة</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>أثناء &amp;التجوال:</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>تأخذ جلسات المودم تعرفة مشغّلها، وتعرفة التجوال أثناء التجوال. يرسل «فحص الرصيد» رمز USSD الخاص بالمشغّل.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(تعرفة المشغّل)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (مفقود)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(الافتراضية)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>الصف %1: يُكتب المشغّل برمزي MCC وMNC، من 5 أو 6 أرقام (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>الصف %1: للمشغّل %2 صف من قبل.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>تعذّر حفظ التعرفات:‏ %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>تعذّر حفظ رموز USSD:‏ %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>&amp;فحص الرصيد بعد كل جلسة</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>فحص واحد للرصيد على الأكثر خلال هذا العدد من الساعات</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>بلا حد</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> ساعة</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>مرة واحدة على الأكثر &amp;كل:</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>ما لم يُستخدم من %1:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1 ليس وحدة المخططات لهذا الإصدار من Tolvaro.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1 غير موجود في أيٍّ من %2.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>يتعذّر عرض المخطط: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>مخطط التكلفة اليومية</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>مخطط التكلفة الشهرية</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>مخطط البيانات اليومية</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>مخطط البيانات الشهرية</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>التكلفة اليومية، %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>الميزانية اليومية</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>البيانات اليومية بالميغابايت، %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>الحصة اليومية</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>التكلفة الشهرية، %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>الميزانية لكل فترة فوترة</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>البيانات الشهرية بالميغابايت، %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>الحصة لكل فترة فوترة</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
جرّب '%2 --help' لمزيد من المعلومات.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: أسطر تعذّرت قراءتها وتُركت خارج التصدير: %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 أكبر من أن يُقرأ (%2 بايت، والحد الأقصى %3): جلساته متروكة خارج التصدير.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
الملفات المستخدمة (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>بجانب البرنامج</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>لكل مستخدم</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  الإعدادات:     %1/ (%2، %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  ملفات العداد:  %1/ (%2، %3، %4، %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  الإعدادات الافتراضية: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
أبلغ عن العلل في متتبع مشكلات المشروع.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
الترخيص GPLv3+: رخصة GNU GPL الإصدار 3 أو أحدث &lt;https://gnu.org/licenses/gpl.html&gt;.
هذا برنامج حر: لك حرية تغييره وإعادة توزيعه. لا يوجد أي ضمان، في الحدود التي يسمح بها القانون.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>تعذّر فتح النافذة: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>تعذّر فتح النافذة: %1 غير موجود في أيٍّ من %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>تعذّر فحص الرصيد: %1 غير موجود في أيٍّ من %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>تعذّر فحص الرصيد: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>يحسب تكلفة الاتصال الهاتفي المحتسب بالوقت أثناء اتصالك.
دون خيارات يفتح نافذته.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>معامل غير متوقع '%1'.</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>يُستخدم --quote وحده.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>يحتاج --quote إلى --from و--for.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>تُستخدم --from و--for و--bytes مع --quote.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>يُستخدم --minimized مع النافذة فقط.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>يُستخدم --export وحده.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>يعرض هذه المساعدة والمجلدات المستخدمة.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>يعرض الإصدار.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>يطبع ما إذا كان Tolvaro يعمل، وفاتورة الجلسة ومدة الاتصال والإجمالي، في سطر واحد؛ ويعمل إلى جانب نسخة قيد التشغيل.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>يكتب سجل الجلسات بصيغة CSV إلى FILE (كاملًا أو لا شيء)، أو إلى المخرج القياسي مع -؛ ويعمل إلى جانب نسخة قيد التشغيل.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>FILE</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>يطبع فاتورة جلسة وفق TARIFF (ملف قواعد، أو اسم ملف منها في مجلد Tariffs مع .rst أو دونها، أو اسم تعرفة كما تعرضه نافذة التعرفات) تبدأ عند --from وتستمر مدة --for، كما يحفظ ملف الحماية من التوقف المفاجئ الفاتورة؛ ومع --json: الفاتورة والرسم والحد الأدنى والوحدات حسب القاعدة التي سعّرتها والملف المقروء.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARIFF</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>مع --quote: وقت البدء المحلي، YYYY-MM-DDTHH:MM[:SS]، أو now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>TIME</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>مع --quote: ثواني الاتصال.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>SECONDS</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>مع --quote: البايتات التي نقلتها الجلسة.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>يبدأ والنافذة مخفية في صينية النظام (أو مصغّرة إن لم توجد صينية)، كما عند البدء مع تسجيل الدخول.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>يُستخدم --compare وحده.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>تُستخدم --since و--until مع --compare.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>مع --status: المعلومات نفسها ككائن JSON واحد لأشرطة الحالة. مع --quote: عرض السعر بصيغة JSON. مع --compare: المقارنة بصيغة JSON.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>يحسب أسعار السجل التاريخي بكل TARIFF مُعطاة (كما
يقبلها --quote؛ وبلا أي منها: كل ملفات مجلد
Tariffs) وبتعرفة الإعدادات؛ ويطبع لكل فترة فوترة
ولكل سنة كل إجمالي، والتعرفة الأرخص، وتوفيرها
مقارنةً بما دُفع، والجلسات التي لم يُعَد حسابها
بدقة السنت.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>مع --compare: اليوم الأول للجلسات المُقارنة، حسب وقت بدئها المحلي.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>مع --compare: اليوم الأخير للجلسات المُقارنة.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>يُستخدم --json مع --status أو --quote أو --compare أو --balance.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>يُستخدم --balance وحده.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>يستعلم من مشغّل كل مودم محمول عن الرصيد، برمز USSD الذي يحدده Tolvaro.conf لمشغّله ([Carrier] Ussd\MCCMNC)، ويطبع ما قُرئ؛ ومع --json ككائن JSON واحد.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>الإعدادات: %1 لكل %2 ث</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>لم تُستعَد فاتورتها بعد التوقف المفاجئ</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>استُعيدت فاتورتها بعد التوقف المفاجئ كما حفظها ملف التوقف المفاجئ</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>تغيّرت التعرفة في نافذة الإعدادات أثناء الجلسة</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>تغيّر منذئذٍ حجم البيانات المستهلكة في فترة الفوترة قبلها، أو المنطقة الزمنية للساعة</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>احتُسبت بملف قواعد نصّه المحفوظ مفقود أو تغيّر</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>لم يعد ملف قواعدها يُقرأ: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>قُرئت من السجل، وهو لا يذكر التعرفة</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>احتُسبت بملف قواعد لم يُحفظ نصّه</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>أُعيد الحساب بالتعرفة التي احتُسبت بها كل جلسة: %1 جلسة، منها %2 تختلف عن فاتورتها ولو بسنت واحد.
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: الفاتورة المحتسبة %2، وبعد إعادة الحساب %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: الفاتورة المحتسبة %2، لم يُعَد حسابها: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>جلسات لم يُعَد حسابها، %1: %2.
</translation>
        </message>
        <message>
            <source>Plan %1: %2%3
</source>
            <translation>التعرفة %1: %2%3
</translation>
        </message>
        <message>
            <source>Not compared: %1
</source>
            <translation>لم تُقارن: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>تبدأ فترات الفوترة في اليوم %1 من الشهر. الجلسات المحسوبة: %2، منها %3 بحجم بيانات غير معروف، حُسبت بالوقت وحده؛ غير المحسوبة: %4 (جارية، أو وقت الاتصال فيها غير معروف).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>الفترة</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>الجلسات</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>البايتات غير معروفة</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>المدفوع</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>التعرفة %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>التوفير</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 إلى %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>الكل</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* التعرفة الأرخص؛ التوفير: ما كانت ستوفّره مقارنةً بما دُفع.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: «%1» ليس تاريخًا بالصيغة YYYY-MM-DD</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: «%1» ليس تاريخًا بالصيغة YYYY-MM-DD</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1 يسبق --since %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: أي تعرفة هي الأرخص</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>تعرفة نافذة الإعدادات</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>أول يوم في المقارنة</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>آخر يوم في المقارنة</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;قارن</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>احسب كلفة جلسات هذه الأيام بكل تعرفة</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;إلغاء</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>الجلسات المحسوبة</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>إجمالي كل تعرفة حسب فترة الفوترة</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>From</source>
            <translation>من</translation>
        </message>
        <message>
            <source>to</source>
            <translation>إلى</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>تعذّرت قراءة سجل الجلسات: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>استُبعدت %1 من الجلسات لأنها ما زالت جارية أو لأن مدة اتصالها غير معروفة.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>أُلغيت المقارنة.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>فترة الفوترة</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>الجلسات</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>المدفوع</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 إلى %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>سنة %1</translation>
        </message>
        <message>
            <source>All</source>
            <translation>الكل</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1، توفير %2</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1، أغلى بمقدار %2</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>الأرخص: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>%1 من الجلسات حجم بياناتها غير معروف: حُسبت كلفتها بالوقت وحده.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>يعيد ملف الحماية من التوقف المفاجئ الخاص بـ Tolvaro إلى علامة الخمول.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>يعرض هذه المساعدة والملف الذي يعيد تعيينه.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>يعرض الإصدار.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>معامل غير متوقع '%1'.</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
الملف الذي يعيد تعيينه:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>التكلفة</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>تعذّر تشغيل أي برنامج لعرض %1 %2.
ثبّت xdg-open (الحزمة xdg-utils) أو محرّر نصوص يفتح الملفات النصية.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
%1 غير موجود.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>تعذّر عرض %1 %2: انتهى %3 بخطأ (%4).%5
اضبط محرّر نصوص ليكون تطبيق سطح المكتب للملفات النصية.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>رمز الخروج %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>توقف بشكل مفاجئ</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;ابدأ &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;موافق</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>يصلح هذا البرنامج الأخطاء بإعادة تعيين ملفات اكتشاف التوقف المفاجئ التي يستخدمها Tolvaro. استخدم هذا البرنامج فقط إذا توقف حاسوبك مؤخرًا بشكل مفاجئ أثناء عمل Tolvaro ومنذ ذلك الحين يفشل Tolvaro في البدء، أي يعرض لك رسالة خطأ. للبدء، تأكد من إغلاق كل نسخ Tolvaro ثم انقر «ابدأ» أدناه.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>أُعيد تعيين الملفات بنجاح. يُفترض أن يعمل Tolvaro الآن كما ينبغي. يمكنك الآن تشغيل Tolvaro للتحقق من أنه يعمل. وبما أن طريقة Tolvaro في اكتشاف التوقف المفاجئ لم تعمل كما ينبغي على حاسوبك، فقد ترغب في تعطيل هذه الميزة (من زر الإعدادات) حتى لا تظهر لك أخطاء في المستقبل.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>أُعيد تعيين ملف اكتشاف التوقف المفاجئ. لا يزال تغيير في ملفات Tolvaro انقطع قبل اكتماله مسجّلًا في Pending.txt: سيُكمله Tolvaro عند تشغيله التالي، وقد يعيد ذلك سؤال التوقف المفاجئ، أو يضع السجلّ جانبًا إن كان تالفًا ويخبرك بذلك.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [إصلاح خطأ اكتشاف التوقف المفاجئ]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>مرحبًا!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>خطأ وقت التشغيل '%1':

%2: تتعذّر كتابة %3 (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>مشغول</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>يتعذّر فتحه</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>لا يوجد ملف بهذا الاسم</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>من إصدار آخر</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>هذا البرنامج يقرأ المخطط %1</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>ليس قاعدة بيانات</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>ليس سجل Tolvaro التاريخي: يحتوي على %1</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>لا جلسات</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>الجداول %1 لبرنامج آخر</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>يُترك كما هو</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>لا يمكن استخدامه</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>برنامج آخر يكتب فيه (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>من إصدار أحدث</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>المخطط %1، وهذا البرنامج يعرف حتى %2</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>تتعذّر ترقيته</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>تتعذّر الكتابة فيه</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>تتعذّر قراءته</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>تعذّرت قراءة أي جلسة من السجل.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>يحتوي السجل التاريخي الآن على الجلسة الوحيدة في السجل.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>يحتوي السجل التاريخي الآن على جلسات السجل وعددها %1.</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
أسطر السجل التي تعذّرت قراءتها وتُركت: %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>كان السجل %1 (%2) أكبر من أن يُقرأ عند إنشاء السجل التاريخي: لم تُستورد جلساته، والإجماليات والمخططات والميزانية هنا لا تشملها.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(تعرفة الإعدادات: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>عدد صحيح من %1 إلى %2</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>مبلغ أكبر من 0، أو لا شيء</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>عدد بايتات أكبر من 0، أو لا شيء</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true أو false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: المتوقع %2، والموجود "%3"</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>تتعذّر قراءة الملف (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>حجم الملف أكبر من %1 ميغابايت</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>الملف ليس نصيًا</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>السطر %1 ليس [مجموعة] ولا سطر مفتاح=قيمة</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>الملف ليس بصيغة INI</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>ملف الخيارات %1 تالف:
%2

أُعيدت تلك الخيارات إلى قيمها الأولية. ستُعاد كتابة الملف عند تغيير أي خيار في نافذة السجل التاريخي.</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>تصدير إلى CSV</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>ملفات CSV (*.csv);;كل الملفات (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro - السجل التاريخي</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; &amp;السابق</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>الشهر السابق</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;التالي &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>الشهر التالي</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>صفحات السجل التاريخي</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>&amp;الجلسات</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>&amp;الإجماليات</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;المخطط</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;الميزانية</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>&amp;تصدير إلى CSV…</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>تصدير السجل التاريخي كاملًا إلى CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>إغلاق نافذة السجل التاريخي</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>&amp;التعرفات…</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>عرض التعرفات</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>تعذّر تصدير السجل التاريخي:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>السجل التاريخي</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>&amp;المشغّل</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>فحص &amp;الرصيد</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>الاستعلام عن الرصيد من المشغّل</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>جارٍ نقل جلسات السجل إلى السجل التاريخي…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro - السجل التاريخي</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>&amp;Start</source>
            <extracomment>The Start button; the tray menu's entry below does the same with an access key of its own (the menu's other entries take s and t).</extracomment>
            <translation>&amp;بدء</translation>
        </message>
        <message>
            <source>St&amp;art</source>
            <extracomment>The tray menu's entry that starts a session, as the Start button does.</extracomment>
            <translation>&amp;بدء</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>بدء الجلسة</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;إيقاف</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>&amp;إيقاف</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>إيقاف الجلسة</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>تصغير إلى صينية النظام</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>إخفاء في صينية النظام</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>البدء السريع: يبدأ حساب الفاتورة كأنك متصل، حتى إن لم تكن متصلًا</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>البدء السريع</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>&amp;الإعدادات</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>تغيير إعدادات متنوعة</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>المدة التي قضيتها متصلًا</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>مدة الاتصال</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>الفاتورة الحالية</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>فاتورة الجلسة</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>بدء حساب الفاتورة</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>الفاتورة الإجمالية</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>الإجمالي الجاري</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>&amp;صينية النظام</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>إظهار &amp;النافذة</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;إغلاق</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;السجل التاريخي…</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>&amp;التعرفات…</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>البدء عند تسجيل &amp;الدخول</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>ملف التعرفة</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro - التعرفات</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>إنهاء البدء السريع</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>يتعذّر على Tolvaro تغيير بدئه عند تسجيل الدخول:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>&amp;فحص الرصيد</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>لا يوجد رمز USSD للاستعلام عن رصيد %1 (%2): اضبط [Carrier] Ussd\%2 في Tolvaro.conf.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>رصيد المشغّل</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>تأكيد</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>أنت غير متصل حاليًا. هل ما زلت تريد بدء حساب الفاتورة؟</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>أنت متصل حاليًا. هل ما زلت تريد إيقاف حساب الفاتورة؟</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
يتعذّر حساب الفاتورة، لذا لم تبدأ أي جلسة. صحّح ذلك في الإعدادات.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>يتعذّر قراءة ملف التعرفة المختار لهذه الجلسة:
%1
تُحسب هذه الجلسة بتعرفة نافذة الإعدادات.</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>حدث الخطأ %1!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>خطأ!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro يعمل، متصل لمدة %1، الفاتورة %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro يعمل، متصل، الفاتورة %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro يعمل، غير متصل</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro لا يعمل</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1؛ الإجمالي %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1؛ فاتورة بقيمة %2 بانتظار الاستعادة عند التشغيل التالي</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>غير</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>متصل</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>أنت</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>متصل!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (غير متصل)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (متصل)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>الفاتورة الحالية: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>تجاوز السعة</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>قسمة على صفر</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>عدم تطابق النوع</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>الملف غير موجود</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>القرص ممتلئ</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>قراءة بعد نهاية الملف</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>تم رفض الإذن</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>خطأ في الوصول إلى المسار/الملف</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>خطأ معرّف من التطبيق أو من الكائن</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>خطأ وقت التشغيل '%1':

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
            <translation>--from: "%1" ليس تاريخًا ووقتًا محليين بالصيغة YYYY-MM-DDTHH:MM[:SS]، ولا now</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 غير موجود في المنطقة الزمنية المحلية: تتخطاه الساعات</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>"%1" هو اسم %2 تعرفات في Tariffs/ (%3): حدّد الملف بدلًا من ذلك</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>"%1" ليس ملفًا، لا هنا ولا في Tariffs/ (مع .rst أو دونها)، ولا اسم تعرفة هناك</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: "%1" ليس عددًا من الثواني</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: "%1" ليس عددًا من البايتات</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 ثانية أطول من 10 سنوات (%2 ثانية)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 ليس مُدخلًا</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>مُدخل غير معروف %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>موضع العملة %1 ليس left ولا right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 ليس عددًا من الأرقام</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>كتلة الحجم تحوي بايتًا واحدًا على الأقل</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>"between (" مفقودة بعد الأيام</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>"use (" مفقودة بعد الأوقات</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>قوس إغلاق مفقود</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>%1 يلي قوس إغلاق القاعدة</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) أو (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 ليس نطاقًا من أيام الأسبوع أو من التواريخ</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 ليس يومًا</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 تاريخ غير موجود</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 ليس يومًا محسوبًا من عيد الفصح</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1 ليس فترة زمنية مثل 8:00..18:00</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 ليس وقتًا من اليوم</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1 ليس بالصيغة %2</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>%1 يلي قوس الإغلاق</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 ليس تكلفة</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 ليس عددًا من الثواني</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>وحدة من %1 ث أقصر من ثانية واحدة</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 ليس عددًا من البايتات</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1، السطر %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>لا يحتوي الملف على قاعدة ولا على قيمة افتراضية</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 نهاية يوم؛ لا يمكن أن تبدأ فترة عندها</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> مرة واحدة، ثم لا شيء بعدها</translation>
        </message>
        <message>
            <source> per </source>
            <translation> لكل </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>كل يوم</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>أحد الفصح</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>أحد الفصح %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>طوال اليوم</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 بايت</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>رسم لكل اتصال: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>الحد الأدنى لكل جلسة: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>أول %1: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>، بعد %1 من الاتصال</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>دائمًا: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>وإلا: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>لكل %1 تبدأ: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>مجاني لكل فترة فوترة: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>مجانًا</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>وإلا، بعد %1 من الاتصال: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>ليس Tolvaro الخاص بهذا المستخدم.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>انتهت الجلسة: %1، %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>السجل التاريخي</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>يجري إنهاء Tolvaro.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>سجل الجلسات مشغول: برنامج آخر يكتب فيه. سيحاول Tolvaro مرة أخرى عند التغيير التالي ثم يضيف ما فاته من السجل. العداد والإجمالي والسجل تعمل كالمعتاد.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>تعذّرت الكتابة في سجل الجلسات. سيحاول Tolvaro مرة أخرى عند التغيير التالي ثم يضيف ما فاته من السجل. العداد والإجمالي والسجل تعمل كالمعتاد.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>لا يمكن استخدام سجل الجلسات، لذا لن تُسجّل الجلسات فيه حتى يُشغَّل Tolvaro مرة أخرى. العداد والإجمالي والسجل تعمل كالمعتاد.
%1
أصلح الملف أو انقله إلى مكان آخر؛ وعند التشغيل التالي يبدأ سجل جديد.</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1، مستورَدة</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (جارية)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>التاريخ</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>البداية</translation>
        </message>
        <message>
            <source>End</source>
            <translation>النهاية</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>مدة الاتصال</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>الفاتورة</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>الاتصال</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>طريقة البدء</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>المستلم</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>المرسل</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>غير معروف</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>تلقائي</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>يدوي</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>البدء السريع</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>مستعادة</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>رُفضت الاستعادة</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>ملف الحماية من التوقف المفاجئ تالف</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>مستورَدة</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>جارية</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>جلسات الشهر المعروض</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>جلسة واحدة</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n جلسة</numerusform>
                <numerusform>جلسة واحدة</numerusform>
                <numerusform>جلستان</numerusform>
                <numerusform>%n جلسات</numerusform>
                <numerusform>%n جلسة</numerusform>
                <numerusform>%n جلسة</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>%1 بدأت هذا الشهر؛ فيها %2 من الاتصال، %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>، %1 مستلمة، %2 مرسلة</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>عرض السجل</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>تصفير السجل</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>إعدادات العملة</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>الرمز:</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>قبل المبلغ ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>بعد المبلغ (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>رمز العملة</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>الرمز قبل المبلغ</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>الرمز بعد المبلغ</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>الحساب</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>زيادة</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>وحدة عملة،</translation>
        </message>
        <message>
            <source>every</source>
            <translation>كل</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>دقائق</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>ثوانٍ</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>وحدات العملة لكل نبضة</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>طول النبضة</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>طول النبضة بالدقائق</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>طول النبضة بالثواني</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>خيارات متنوعة</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>اكتشاف الاتصال تلقائيًا</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>عند تفعيل هذا الخيار يكتشف Tolvaro تلقائيًا اتصالك بالإنترنت ويبدأ زيادة الفاتورة</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>الاستعادة بعد توقف النظام المفاجئ</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>عند تفعيل هذا الخيار تُفعَّل الاستعادة التلقائية بعد توقف النظام المفاجئ أثناء اتصالك</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>تصفير ملفات السجل تلقائيًا</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>عند تفعيل هذا الخيار تُصفَّر ملفات السجل ومعلومات الفاتورة الإجمالية وغيرها في كل مرة تشغّل فيها هذا البرنامج</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>عرض الفاتورة في شريط العنوان وأيقونة صينية النظام</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>فعّل هذا الخيار إن أردت عرض الفاتورة الحالية في شريط العنوان وفي تلميح أيقونة صينية النظام</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>التصغير دائمًا إلى صينية النظام</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>فعّل هذا الخيار إن أردت أن يُصغَّر Tolvaro إلى صينية النظام في كل مرة تصغّره فيها.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>الإظهار عند الاتصال والإخفاء عند قطعه</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>عند تفعيل هذا الخيار تظهر نافذة Tolvaro تلقائيًا عند اتصالك بالإنترنت وتختفي عند قطع الاتصال.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>صفير عند كل زيادة في الوحدات</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>فعّل هذا الخيار إن أردت سماع صفير في كل مرة تزيد فيها الفاتورة أثناء اتصالك (انظر قسم إعدادات الحساب)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>تعذّرت قراءة ملف الإعدادات:
%1

تعرض النافذة الإعدادات المستخدمة حاليًا.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
يُرجى تصحيحه ثم الضغط على «موافق» مرة أخرى.</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>تعذّر حفظ الإعدادات:
%1

يحتفظ ملف الإعدادات بمحتواه السابق وتبقى تلك الإعدادات مستخدمة.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>سيؤدي هذا إلى تصفير كل فواتيرك وإجمالياتك في كل مرة
تشغّل فيها هذا البرنامج! هل أنت متأكد أنك تريد ذلك؟</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>تحذير!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>هل أنت متأكد أنك تريد تصفير ملفات السجل؟
سيؤدي هذا إلى تصفير كل فواتيرك وإجمالياتك!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>تعذّر تصفير ملفات السجل:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>صُفّرت كل سجلاتك.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>"%1" ليس رقمًا</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>تتعذّر قراءة الملف: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>حجم الملف أكبر من %1 بايت</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>ليس اسم ملف في المجلد</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>يتعذّر إنشاء المجلد %1</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>يوجد في المجلد ملف باسم %1 بالفعل</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>السطر %1 تعليق، ولن يحتفظ به النموذج</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>يمتد السطر %1 إلى السطر التالي، ولن يحتفظ النموذج بذلك</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>السطر %1 يضبط %2، وليس في النموذج حقل له</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>سيكتب النموذج المُدخلات بترتيب آخر، مما سيغيّر حساب الأسعار</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro: نموذج التعرفة</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>التعرفة</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>اسم التعرفة</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;الاسم:</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>رمز العملة؛ اتركه فارغًا لاستخدام رمز نافذة الإعدادات</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>موضع رمز العملة</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>كما في نافذة الإعدادات</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>قبل المبلغ</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>بعد المبلغ</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>&amp;رمز العملة:</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>الأجرة عن كل اتصال</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>&amp;أجرة كل اتصال:</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>لا تقل كلفة أي جلسة عن هذا</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>الحد الأدنى لكل &amp;جلسة:</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>كلفة الكتلة الأولى الثابتة</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>ثواني الكتلة الأولى الثابتة</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>عن أول</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>ثوانٍ</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>&amp;كتلة أولى ثابتة:</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>حيث لا تنطبق أي قاعدة: آخر سعر افتراضي بلغت مدة الاتصال بدايته</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>الأسعار الافتراضية</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>التكلفة</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>لكل ثوانٍ</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>من ثانية الاتصال</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>أضف سعرًا افتراضيًا</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>أزل السعر الافتراضي</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>القواعد: آخر قاعدة تنطبق على لحظة ما هي التي تحدد سعرها</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>القواعد بالترتيب</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>الأيام</translation>
        </message>
        <message>
            <source>From</source>
            <translation>من</translation>
        </message>
        <message>
            <source>To</source>
            <translation>إلى</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>أضف قاعدة</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>أزل القاعدة</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>انقل للأعلى</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>انقل للأسفل</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>أضف يومًا إلى القاعدة المختارة</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>أضف يومًا…</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>الأيام: أيام الأسبوع مثل monday..friday، وتواريخ مثل 12/24 أو 24.12، ونطاقات مثل 12/31..1/1، وeaster+1؛ اتركها فارغة لكل الأيام. إذا تُرك «من» و«إلى» فارغين: اليوم كله.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>السعر حسب الحجم</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>كلفة كل كتلة من الحجم</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>حجم الكتلة بالبايت، مثل 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>لكل</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>&amp;سعر الحجم:</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>البايتات المجانية في كل فترة فوترة</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>الحصة في كل &amp;فترة فوترة:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;حفظ</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>احفظ التعرفة</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>تعرفة جديدة</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>القاعدة %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>السعر الافتراضي %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>يوجد في مجلد Tariffs ملف تعرفة باسم %1. هل تريد استبداله بهذه التعرفة؟</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>يتعذّر إنشاء المجلد %1</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>تعذّر حفظ التعرفة: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>تعرفة نافذة الإعدادات</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>التعرفة الافتراضية</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (تتعذّر قراءته)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (مفقود)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro - التعرفات</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>إغلاق نافذة التعرفات</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>استيراد تعرفة</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>ملفات القواعد (*.rst);;كل الملفات (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>التعرفات في المجلد</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;استيراد…</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>استيراد ملف تعرفة</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;تحرير</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>التعرفة المختارة</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>التعرفة المستخدمة في العدّ</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>تعرفة كل اتصال</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>الاتصال</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>التعرفة</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>&amp;الافتراضية:</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>الجلسات التلقائية حسب الاتصال:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>جلسات تجريبية بالتعرفة المختارة</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>بدءًا من &amp;الآن</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>بدءًا من &amp;الوقت</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>بداية الجلسة التجريبية</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>فواتير الجلسات التجريبية</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>الفاتورة</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n دقيقة</numerusform>
                <numerusform>دقيقة واحدة</numerusform>
                <numerusform>دقيقتان</numerusform>
                <numerusform>%n دقائق</numerusform>
                <numerusform>%n دقيقة</numerusform>
                <numerusform>%n دقيقة</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 دقيقة</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>الفاتورة خلال أول ساعتين</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>الاتصالات المحسوبة</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>احتساب الاتصالات التي يعلّمها NetworkManager بأنها محدودة أيضًا</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>أسماء واجهات أخرى أو معرّفات اتصالات NetworkManager لاحتسابها، مفصولة بفواصل</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, نقطة اتصال الهاتف</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>احتساب هذه الواجهات أو الاتصالات &amp;أيضًا:</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>تعذّر حفظ الاختيار: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>التعرفات في %1</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>لا توجد ملفات تعرفة بعد: استورد ملفًا.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>تتعذّر قراءة هذا الملف:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>تعذّر حفظ الاختيار في %1: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>لم يُستورد: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>يوجد في مجلد Tariffs ملف تعرفة باسم %1 بالفعل.
«نعم» تستبدل به الملف المستورد؛ «لا» تُبقي على الاثنين، ويُحفظ المستورد باسم آخر.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>حرّر التعرفة المختارة في نموذج التعرفة، أو في محرر النصوص إن لم يتسع لها النموذج</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>&amp;جديدة…</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>أنشئ تعرفة جديدة في نموذج</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>&amp;مقارنة…</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>احسب كلفة الجلسات المسجلة بكل تعرفة</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1، كما يحفظها نموذج التعرفة</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>%1 بعد المبلغ</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>%1 قبل المبلغ</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>تحسب التعرفة «%1» بـ%2، لكن الإجمالي يُحسب بـ%3. لذلك تُحفظ جلساتها منفصلة عن الإجمالي: فواتيرها موجودة في السجل وفي السجل التاريخي، الذي يجمع كل عملة على حدة. لاحتسابها في الإجمالي، اضبط العملة في نافذة الإعدادات على %2.
هل تريد فتح نافذة الإعدادات الآن؟</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>يُفتح %1 في محرر النصوص: لا يتسع نموذج التعرفة له كاملًا (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;المشغّلون والتجوال...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>التعرفات حسب المشغّل والتجوال</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>اكتُشف توقف مفاجئ! يبدو أن نظامك توقف فجأة أو أن Tolvaro
لم يُغلق بشكل صحيح في آخر مرة استخدمته فيها. سيحاول Tolvaro الآن استعادة
آخر فاتورة حسبها. هل تريد ذلك؟</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>انتباه!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>عذرًا، تعذّر على Tolvaro استعادة الفاتورة السابقة، لأن
ملف الحماية من التوقف المفاجئ تالف. سيُصلح Tolvaro الآن
الملف لتكون الاستعادة ممكنة في المستقبل.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>فشل الاسترداد بعد التوقف المفاجئ</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>تمت استعادة فاتورتك السابقة (%1).</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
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
            <translation>انقطع تغيير في ملفات العداد قبل اكتماله،
وتعذّر تنفيذ سجلّه:
%1.
وُضع جانبًا ولم يُحذف:
%2
أصبح الآن
%3
قد يفوت الإجماليَّ والسجلَّ هذا التغييرُ الواحد.
يُرجى التحقق منهما.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>يبدو أن هذه أول مرة تشغّل فيها Tolvaro.
سيُنشأ الآن عدد من الملفات المهمة اللازمة.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>مرحبًا!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>أُنشئت الملفات! يمكنك الآن استخدام Tolvaro.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>يتعذّر على Tolvaro التأكد من أنه يعمل مرة واحدة فقط على ملفاته:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>لا يمكن تنفيذ ذلك!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro يعمل بالفعل! لا يمكنك تشغيله مرتين.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>يتعذّر تشغيل Tolvaro، لأن ملفًا في مجلد البرنامج لا يمكن استخدامه:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>حدث خطأ! لا، ليس خطأك.
أحيانًا يخطئ Windows ببساطة. على أي حال...

رمز الخطأ: %1
مصدر الخطأ: %2
يُرجى الإبلاغ عن المشكلة بدقة مع المعلومات أعلاه.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>ها هو!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>يتعذّر تشغيل Tolvaro، لأن مجلد ملفاته يتعذّر إنشاؤه أو استخدامه:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>اكتُشف توقف مفاجئ! يبدو أن نظامك توقف فجأة أو أن Tolvaro
لم يُغلق بشكل صحيح في آخر مرة استخدمته فيها. سيحاول Tolvaro الآن استعادة
آخر فاتورة حسبها (%1). هل تريد ذلك؟</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>الأسبوع %1، من %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 إلى %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>لكل يوم من الشهر</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>لكل أسبوع من الشهر</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>لكل شهر من السنة</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>لكل فترة فوترة من السنة</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>لكل تعرفة في الشهر</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>الإجماليات</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>الفترة</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>الجلسات</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>مدة الاتصال</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>المال</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>المستلم</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>المرسل</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>فترة الفوترة هذه (تقديرية)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>&amp;عرض الإجماليات:</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>تعرفة نافذة الإعدادات</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>كل ما سبق</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>من %1 إلى %2، اليوم %3 من %4.
حتى الآن: %5 من الاتصال، %6.
التقدير للفترة كاملة بالوتيرة نفسها: %7 من الاتصال، %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
البيانات حتى الآن: %1؛ وبالوتيرة نفسها: %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
المستخدم من الميزانية: %1 %.</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (غير متصل)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: لا توجد شاشة لعرض النافذة عليها (%2)؛ الخيارات --status و--export و--quote و--help و--version تعمل دونها.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>المتغير DISPLAY غير مضبوط</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: ملحق منصة Qt "%2" غير مثبّت%3، لذا لا توجد شاشة لعرض النافذة عليها؛ الخيارات --status و--export و--quote و--help و--version تعمل دونها.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (الحزمة qt6-wayland في Debian)</translation>
        </message>
    </context>
</TS>