<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="hi_IN">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>Tolvaro के बारे में</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Tolvaro आइकन</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>सिस्टम जानकारी (&amp;S)…</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>सिस्टम जानकारी</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>संपर्क: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Tolvaro डेवलपर्स की ओर से।</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>संस्करण 2.5 (फ़्रीवेयर)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro के मालिक Tolvaro डेवलपर्स हैं। यह GNU जनरल पब्लिक लाइसेंस, संस्करण 3 या बाद के, के तहत मुक्त सॉफ़्टवेयर है। कोई वारंटी नहीं।</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>%1 के बारे में</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>संस्करण %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>सिस्टम जानकारी इस समय उपलब्ध नहीं है</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>पढ़ी गई जानकारी सहेजी नहीं गई: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager ने समय पर उत्तर नहीं दिया।</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>पढ़ी गई जानकारी सहेजी नहीं गई: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): बैलेंस पूछने के लिए कोई USSD कोड नहीं है; Tolvaro.conf में [Carrier] Ussd\%2 सेट करें।</translation>
        </message>
    </context>
    <context>
        <name>BillChart</name>
        <message>
            <source>120 min</source>
            <translation>120 मिनट</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 मिनट</translation>
        </message>
    </context>
    <context>
        <name>BudgetPage</name>
        <message>
            <source>&amp;Hang up when the budget is spent</source>
            <translation>बजट ख़त्म होने पर कनेक्शन काटें (&amp;H)</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>केवल NetworkManager के कनेक्शन काटे जा सकते हैं; इससे 60 सेकंड पहले आपसे पूछा जाता है।</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>हर सत्र के अंत में सूचना दिखाएँ (&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>लागू करें (&amp;A)</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>बजट विकल्प लागू करें</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>बजट के इस हिस्से पर एक चेतावनी आती है और पूरा बजट ख़त्म होने पर फिर से, हर बिलिंग अवधि में एक-एक बार। एक से अधिक बजट होने पर, जो अपनी सीमा के सबसे क़रीब है वही गिना जाता है।</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>महीने का वह दिन जिस दिन बिलिंग अवधि शुरू होती है</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>प्रति अवधि राशि (&amp;M):</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>राशि में बजट</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>प्रति बिलिंग अवधि राशि में बजट</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>प्रति अवधि ऑनलाइन समय (&amp;O):</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>ऑनलाइन समय में बजट</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>प्रति बिलिंग अवधि ऑनलाइन घंटों में बजट</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> घंटे</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>प्रति अवधि डेटा (&amp;A):</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>डेटा में बजट</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>प्रति बिलिंग अवधि प्राप्त और भेजे गए गीगाबाइट में बजट</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> GB</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>बजट के इस हिस्से पर चेतावनी दें</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>बिलिंग अवधि इस दिन शुरू होती है (&amp;D):</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>चेतावनी (&amp;W):</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>विकल्प सहेजे नहीं जा सके:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>इतिहास</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>बाकी डेटा ऑपरेटर से आखिरी बार पढ़ी गई जानकारी के अनुसार लें (&amp;E)</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%2 में से %1</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%2 में से %1 ऑनलाइन</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%2 में से %1 डेटा</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>%1 से बिलिंग अवधि: %2।</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro यह कनेक्शन काट नहीं सकता: यह NetworkManager का कनेक्शन नहीं है।</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>बजट ख़त्म हो गया</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>बजट का %1 % उपयोग हुआ</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>60 सेकंड में कनेक्शन कटेगा</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>इस बिलिंग अवधि का बजट ख़त्म हो गया है।</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>अभी नहीं</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 ऑपरेटर कोड (MCC और MNC) नहीं है</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: "%2" USSD कोड नहीं है (केवल अंक, * और #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: "%1" घंटों की संख्या नहीं है</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>ऑपरेटर से पढ़ी गई जानकारी</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>पढ़ने का समय</translation>
        </message>
        <message>
            <source>SIM</source>
            <translation>SIM</translation>
        </message>
        <message>
            <source>Operator</source>
            <translation>ऑपरेटर</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>पाठ</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>जो पढ़ा गया</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>अभी तक कोई बैलेंस नहीं पढ़ा गया: "बैलेंस जाँचें" ऑपरेटर से पूछता है।</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>बैलेंस नहीं</translation>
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
            <translation>ModemManager नहीं चल रहा है, इसलिए किसी मॉडेम से पूछा नहीं जा सकता।</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>पूछने के लिए कोई मोबाइल मॉडेम नहीं है।</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>मॉडेम व्यस्त है: कोई दूसरा प्रोग्राम या अनुरोध उसका उपयोग कर रहा है।</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>मॉडेम या उसका नेटवर्क USSD नहीं देता, इसलिए बैलेंस नहीं पूछा जा सकता।</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>ऑपरेटर ने समय पर उत्तर नहीं दिया।</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>यह USSD कोड सही नहीं है: इसमें केवल अंक, * और # हो सकते हैं।</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>मॉडेम ने अनुरोध अस्वीकार किया: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (बैलेंस नहीं)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 MB डेटा</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>%1 तक</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>ऑपरेटर: बैलेंस नहीं (%1 को पढ़ा गया): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>ऑपरेटर: %1 (%2 को पढ़ा गया)।</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>ऑपरेटर %1, Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>ऑपरेटर %1 MB, Tolvaro %2 MB</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>ऑपरेटर %1 MB, Tolvaro अज्ञात</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 %2 से: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>%1 बैलेंस बाकी</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Tolvaro ऑपरेटर और रोमिंग</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>हर ऑपरेटर का टैरिफ़, USSD कोड और SMS भेजने वाला</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>ऑपरेटर (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>टैरिफ़</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>USSD कोड</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>SMS भेजने वाला</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>ऑपरेटर जोड़ें (&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>हटाएँ (&amp;R)</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>रोमिंग के दौरान (&amp;M):</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>मॉडेम के सत्र उसके ऑपरेटर का टैरिफ़ लेते हैं, और रोमिंग के दौरान रोमिंग टैरिफ़। "बैलेंस जाँचें" ऑपरेटर का USSD कोड भेजता है।</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(ऑपरेटर का)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (मौजूद नहीं)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(डिफ़ॉल्ट)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>पंक्ति %1: ऑपरेटर उसका MCC और MNC है, 5 या 6 अंक (26201)।</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>पंक्ति %1: ऑपरेटर %2 की पंक्ति पहले से है।</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>टैरिफ़ सहेजे नहीं जा सके: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>USSD कोड सहेजे नहीं जा सके: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>हर सत्र के बाद बैलेंस जाँचें (&amp;B)</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>इतने घंटों में अधिकतम एक बार बैलेंस जाँच</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>कोई सीमा नहीं</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> घंटे</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>अधिकतम एक बार हर (&amp;E):</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>%1 में से जो उपयोग नहीं हुआ:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1, Tolvaro के इस संस्करण का चार्ट मॉड्यूल नहीं है।</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1, %2 में से किसी में नहीं है।</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>चार्ट दिखाया नहीं जा सकता: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>प्रतिदिन की लागत का चार्ट</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>प्रतिमाह की लागत का चार्ट</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>प्रतिदिन के डेटा का चार्ट</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>प्रतिमाह के डेटा का चार्ट</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>प्रतिदिन लागत, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>प्रतिदिन बजट</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>प्रतिदिन डेटा MB में, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>प्रतिदिन शामिल डेटा</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>प्रतिमाह लागत, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>प्रति बिलिंग अवधि बजट</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>प्रतिमाह डेटा MB में, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>प्रति बिलिंग अवधि शामिल डेटा</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
अधिक जानकारी के लिए '%2 --help' आज़माएँ।</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: वे पंक्तियाँ जो पढ़ी नहीं जा सकीं और निर्यात से छोड़ दी गईं: %2।</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 पढ़ने के लिए बहुत बड़ी है (%2 बाइट, अधिकतम %3): इसके सत्र निर्यात से छोड़ दिए गए हैं।</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
उपयोग में फ़ाइलें (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>प्रोग्राम के पास</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>प्रति उपयोगकर्ता</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  सेटिंग्स:     %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  मीटर फ़ाइलें:  %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  डिफ़ॉल्ट सेटिंग्स: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
बग की रिपोर्ट प्रोजेक्ट के इश्यू ट्रैकर पर करें।
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
लाइसेंस GPLv3+: GNU GPL संस्करण 3 या बाद का &lt;https://gnu.org/licenses/gpl.html&gt;।
यह मुफ़्त सॉफ़्टवेयर है: आप इसे बदलने और फिर से बाँटने के लिए स्वतंत्र हैं। क़ानून जहाँ तक अनुमति देता है, वहाँ तक कोई वारंटी नहीं है।
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>विंडो नहीं खोली जा सकती: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>विंडो नहीं खोली जा सकती: %1, %2 में से किसी में नहीं है।</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>बैलेंस नहीं जाँचा जा सकता: %1, %2 में से किसी में नहीं है।</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>बैलेंस नहीं जाँचा जा सकता: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>आपके ऑनलाइन रहते समय, समय के हिसाब से बिल होने वाले डायल-अप कनेक्शन की लागत गिनता है।
बिना विकल्पों के यह अपनी विंडो खोलता है।</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>अनपेक्षित आर्ग्युमेंट '%1'।</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote अकेले चलता है।</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>--quote को --from और --for चाहिए।</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for और --bytes, --quote के साथ ही चलते हैं।</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized केवल विंडो के साथ चलता है।</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export अकेले चलता है।</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>यह सहायता और उपयोग में आ रहे फ़ोल्डर दिखाता है।</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>संस्करण दिखाता है।</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>एक पंक्ति में बताता है कि Tolvaro चल रहा है या नहीं, सत्र का बिल, ऑनलाइन समय और कुल योग; चल रही प्रति के साथ भी काम करता है।</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>सत्र इतिहास को CSV के रूप में FILE में (पूरा या बिल्कुल नहीं) लिखता है, या - होने पर मानक आउटपुट में; चल रही प्रति के साथ भी काम करता है।</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>FILE</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>TARIFF (एक नियम फ़ाइल, Tariffs फ़ोल्डर की किसी फ़ाइल का नाम .rst के साथ या बिना, या टैरिफ़ का नाम जैसा टैरिफ़ विंडो दिखाती है) के अनुसार उस सत्र का बिल दिखाता है जो --from पर शुरू होकर --for तक चलता है, जैसे क्रैश-सुरक्षा फ़ाइल बिल रखती है; --json के साथ: बिल, शुल्क, न्यूनतम, जिस नियम से इकाइयों का मूल्य तय हुआ उसके अनुसार इकाइयाँ, और पढ़ी गई फ़ाइल।</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARIFF</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>--quote के साथ: स्थानीय शुरुआती समय, YYYY-MM-DDTHH:MM[:SS], या now।</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>TIME</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>--quote के साथ: ऑनलाइन सेकंड।</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>SECONDS</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>--quote के साथ: सत्र में आए-गए बाइट।</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>विंडो को ट्रे में छिपाकर शुरू होता है (जहाँ ट्रे नहीं है वहाँ छोटा करके), जैसे लॉगिन पर शुरू होने पर।</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare अकेले चलता है।</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since और --until, --compare के साथ ही चलते हैं।</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>--status के साथ: यही जानकारी एक JSON ऑब्जेक्ट के रूप में, स्टेटस बार के लिए। --quote के साथ: अनुमानित बिल JSON के रूप में। --compare के साथ: तुलना JSON के रूप में।</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>इतिहास का मूल्य हर दिए गए TARIFF (जैसे --quote
उसे लेता है; कोई नहीं: Tariffs फ़ोल्डर की सभी
फ़ाइलें) और सेटिंग्स के टैरिफ़ से लगाता है; हर बिलिंग
अवधि और वर्ष के लिए हर कुल योग, सबसे सस्ता टैरिफ़,
चुकाई गई राशि की तुलना में उसकी बचत, और पैसे तक
सही दोबारा मूल्य न लगाए गए सत्र दिखाता है।</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>--compare के साथ: तुलना किए गए सत्रों का पहला दिन, उनके स्थानीय शुरुआती समय के अनुसार।</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>--compare के साथ: तुलना किए गए सत्रों का अंतिम दिन।</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json, --status, --quote, --compare या --balance के साथ ही चलता है।</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance अकेले चलता है।</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>हर मोबाइल मॉडेम के ऑपरेटर से बैलेंस पूछता है, उस USSD कोड से जो Tolvaro.conf उसके ऑपरेटर के लिए बताती है ([Carrier] Ussd\MCCMNC), और जो पढ़ा गया उसे दिखाता है; --json के साथ, एक JSON ऑब्जेक्ट के रूप में।</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>सेटिंग्स: %1 प्रति %2 सेकंड</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>क्रैश के बाद इसका बिल पुनर्प्राप्त नहीं हुआ</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>क्रैश के बाद इसका बिल वैसे ही पुनर्प्राप्त हुआ जैसा क्रैश फ़ाइल में था</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>इसके चलते समय सेटिंग्स डायलॉग का टैरिफ़ बदला गया</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>इसकी बिलिंग अवधि में इससे पहले का डेटा वॉल्यूम तब से बदल गया है, या घड़ी का समय क्षेत्र</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>ऐसी नियम फ़ाइल से गिना गया जिसका सहेजा गया पाठ नहीं है या बदल गया है</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>इसकी नियम फ़ाइल अब पढ़ी नहीं जाती: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>लॉग से पढ़ा गया, जिसमें टैरिफ़ नहीं लिखा होता</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>ऐसी नियम फ़ाइल से गिना गया जिसका पाठ सहेजा नहीं गया था</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>हर सत्र को उसी टैरिफ़ से दोबारा मूल्य लगाया गया जिससे वह गिना गया था: %1 सत्र, जिनमें से %2 अपने बिल से एक पैसे तक भी अलग हैं।
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: गिना गया %2, दोबारा मूल्य लगाने पर %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: गिना गया %2, दोबारा मूल्य नहीं लगाया गया: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>जिन सत्रों का दोबारा मूल्य नहीं लगाया गया, %1: %2।
</translation>
        </message>
        <message>
            <source>Plan %1: %2%3
</source>
            <translation>टैरिफ़ %1: %2%3
</translation>
        </message>
        <message>
            <source>Not compared: %1
</source>
            <translation>तुलना नहीं की गई: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>बिलिंग अवधियाँ महीने के %1वें दिन शुरू होती हैं। %2 सत्रों का मूल्य लगाया गया, जिनमें से %3 के बाइट अज्ञात थे, केवल समय के आधार पर; %4 का मूल्य नहीं लगाया गया (चल रहे, या अज्ञात ऑनलाइन समय वाले)।
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>अवधि</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>सत्र</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>बाइट अज्ञात</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>चुकाया गया</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>टैरिफ़ %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>बचत</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 से %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>सभी</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* सबसे सस्ता टैरिफ़; बचत: जो चुकाया गया उसकी तुलना में यह कितना बचाता।

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: "%1" YYYY-MM-DD रूप की तारीख़ नहीं है</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: "%1" YYYY-MM-DD रूप की तारीख़ नहीं है</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1, --since %2 से पहले है</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: कौन-सा टैरिफ़ सबसे सस्ता है</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>सेटिंग्स संवाद का टैरिफ़</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>तुलना का पहला दिन</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>तुलना का आखिरी दिन</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>तुलना करें (&amp;C)</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>इन दिनों के सत्रों का खर्च हर टैरिफ़ से निकालें</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>रद्द करें (&amp;A)</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>गिने गए सत्र</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>हर बिलिंग अवधि में हर टैरिफ़ का कुल योग</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>बंद करें</translation>
        </message>
        <message>
            <source>From</source>
            <translation>आरंभ</translation>
        </message>
        <message>
            <source>to</source>
            <translation>अंत</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>सत्र इतिहास पढ़ा नहीं जा सका: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>%1 सत्र छोड़ दिए गए, क्योंकि वे अभी चल रहे हैं या उनका ऑनलाइन समय पता नहीं है।</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>तुलना रद्द कर दी गई।</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>बिलिंग अवधि</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>सत्र</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>चुकाया गया</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 से %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>वर्ष %1</translation>
        </message>
        <message>
            <source>All</source>
            <translation>सभी</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, %2 की बचत</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, %2 अधिक महँगा</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>सबसे सस्ता: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>%1 सत्रों का डेटा पता नहीं है: उनका खर्च केवल समय के आधार पर निकाला गया है।</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Tolvaro की क्रैश-सुरक्षा फ़ाइल को निष्क्रिय चिह्न पर रीसेट करता है।</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>यह सहायता और वह फ़ाइल दिखाता है जिसे यह रीसेट करता है।</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>संस्करण दिखाता है।</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>अनपेक्षित आर्ग्युमेंट '%1'।</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
यह फ़ाइल रीसेट होती है:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>लागत</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>%1 %2 दिखाने के लिए कोई प्रोग्राम शुरू नहीं हो सका।
xdg-open (पैकेज xdg-utils) या टेक्स्ट फ़ाइलें खोलने वाला कोई टेक्स्ट एडिटर इंस्टॉल करें।</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
%1 मौजूद नहीं है।</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>%1 %2 दिखाई नहीं जा सकी: %3 त्रुटि के साथ बंद हुआ (%4)।%5
डेस्कटॉप पर टेक्स्ट फ़ाइलों के लिए किसी टेक्स्ट एडिटर को ऐप्लिकेशन के रूप में सेट करें।</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>निकास कोड %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>यह क्रैश हो गया</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>शुरू करें &gt;&gt; (&amp;B)</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK (&amp;O)</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>यह प्रोग्राम Tolvaro द्वारा उपयोग की जाने वाली क्रैश-पहचान फ़ाइलों को रीसेट करके त्रुटियाँ ठीक करता है। इस प्रोग्राम का उपयोग केवल तभी करें जब Tolvaro चलते समय हाल ही में आपका कंप्यूटर क्रैश हुआ हो और तब से Tolvaro शुरू नहीं हो रहा हो, यानी त्रुटि संदेश दिखाता हो। शुरू करने के लिए, पक्का करें कि Tolvaro की सभी प्रतियाँ बंद हैं और फिर नीचे "शुरू करें" पर क्लिक करें।</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>फ़ाइलें सफलतापूर्वक रीसेट कर दी गई हैं। Tolvaro अब ठीक से काम करना चाहिए। अब आप Tolvaro शुरू करके जाँच सकते हैं कि यह काम करता है या नहीं। चूँकि Tolvaro का क्रैश-पहचान तरीक़ा आपके कंप्यूटर पर ठीक से काम नहीं कर पाया, आप यह सुविधा (सेटिंग्स बटन से) बंद करना चाह सकते हैं ताकि आगे आपको कोई त्रुटि न मिले।</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>क्रैश-पहचान फ़ाइल रीसेट कर दी गई है। Tolvaro की फ़ाइलों का एक बदलाव जो बीच में रुक गया था, अब भी Pending.txt में दर्ज है: Tolvaro अगली बार शुरू होने पर उसे पूरा करता है, जिससे क्रैश वाला प्रश्न फिर आ सकता है, या अगर रिकॉर्ड क्षतिग्रस्त हो तो उसे अलग रखकर आपको बताता है।</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [क्रैश-पहचान त्रुटि सुधार]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>स्वागत है!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>रन-टाइम त्रुटि '%1':

%2: %3 लिखा नहीं जा सकता (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>व्यस्त है</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>खोली नहीं जा सकती</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>ऐसी कोई फ़ाइल नहीं है</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>किसी दूसरे संस्करण की है</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>यह प्रोग्राम स्कीमा %1 पढ़ता है</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>डेटाबेस नहीं है</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>Tolvaro का इतिहास नहीं है: इसमें %1 है</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>कोई सत्र नहीं</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>किसी दूसरे प्रोग्राम की तालिकाएँ %1</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>इसे जैसा है वैसा ही छोड़ा गया है</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>उपयोग नहीं की जा सकती</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>कोई दूसरा प्रोग्राम उसमें लिख रहा है (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>नए संस्करण की है</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>स्कीमा %1, यह प्रोग्राम %2 तक जानता है</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>माइग्रेट नहीं की जा सकती</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>लिखी नहीं जा सकती</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>पढ़ी नहीं जा सकती</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>लॉग से कोई सत्र पढ़ा नहीं जा सका।</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>अब इतिहास में लॉग का एकमात्र सत्र है।</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>अब इतिहास में लॉग के %1 सत्र हैं।</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
लॉग की वे पंक्तियाँ जो पढ़ी नहीं जा सकीं और छोड़ दी गईं: %1।</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>इतिहास बनाते समय लॉग %1 (%2) पढ़ने के लिए बहुत बड़ा था: इसके सत्र आयात नहीं हुए, और यहाँ के कुल योग, चार्ट और बजट में वे शामिल नहीं हैं।</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(सेटिंग्स का टैरिफ़: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>%1 से %2 तक की कोई पूर्ण संख्या</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>0 से अधिक राशि, या कुछ नहीं</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>0 से अधिक बाइट संख्या, या कुछ नहीं</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true या false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: %2 अपेक्षित था, "%3" मिला</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>फ़ाइल पढ़ी नहीं जा सकती (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>फ़ाइल %1 MB से बड़ी है</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>फ़ाइल टेक्स्ट नहीं है</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>पंक्ति %1 न तो [समूह] है और न ही कुंजी=मान पंक्ति</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>फ़ाइल INI प्रारूप में नहीं है</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>विकल्प फ़ाइल %1 क्षतिग्रस्त है:
%2

वे विकल्प अपने शुरुआती मानों पर सेट कर दिए गए हैं। जब आप इतिहास विंडो में कोई विकल्प बदलेंगे, तब फ़ाइल फिर से लिखी जाएगी।</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>CSV में निर्यात करें</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>CSV फ़ाइलें (*.csv);;सभी फ़ाइलें (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro इतिहास</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; पिछला (&amp;P)</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>पिछला महीना</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>अगला &gt; (&amp;N)</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>अगला महीना</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>इतिहास के पृष्ठ</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>सत्र (&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>कुल योग (&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>चार्ट (&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>बजट (&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>CSV में निर्यात करें (&amp;E)…</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>पूरा इतिहास CSV में निर्यात करें</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>बंद करें</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>इतिहास विंडो बंद करें</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>टैरिफ़ (&amp;A)…</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>टैरिफ़ दिखाएँ</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>इतिहास निर्यात नहीं किया जा सका:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>इतिहास</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>ऑपरेटर (&amp;R)</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>बैलेंस जाँचें (&amp;L)</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>ऑपरेटर से बैलेंस पूछें</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>लॉग के सत्र इतिहास में पढ़े जा रहे हैं…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro इतिहास</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>&amp;Start</source>
            <extracomment>The Start button; the tray menu's entry below does the same with an access key of its own (the menu's other entries take s and t).</extracomment>
            <translation>शुरू करें (&amp;S)</translation>
        </message>
        <message>
            <source>St&amp;art</source>
            <extracomment>The tray menu's entry that starts a session, as the Start button does.</extracomment>
            <translation>शुरू करें (&amp;A)</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>सत्र शुरू करें</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>रोकें (&amp;S)</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>रोकें (&amp;O)</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>सत्र रोकें</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>सिस्टम ट्रे में छोटा करें</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>ट्रे में छिपाएँ</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>त्वरित आरंभ: बिल की गणना ऐसे शुरू करता है मानो आप ऑनलाइन हों; भले ही आप ऑनलाइन न हों</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>त्वरित आरंभ</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>सेटिंग्स (&amp;T)</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>विभिन्न सेटिंग्स बदलें</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>सेटिंग्स</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>आप कितनी देर से ऑनलाइन हैं</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>ऑनलाइन समय</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>मौजूदा बिल</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>सत्र का बिल</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>बिल की गणना शुरू करें</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>कुल बिल</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>चालू कुल योग</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>सिस्टम ट्रे (&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>विंडो दिखाएँ (&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>बंद करें (&amp;C)</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>इतिहास (&amp;H)…</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>टैरिफ़ (&amp;R)…</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>लॉगिन पर शुरू करें (&amp;L)</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>टैरिफ़ फ़ाइल</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro टैरिफ़</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>त्वरित आरंभ समाप्त करें</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro यह नहीं बदल सकता कि वह लॉगिन पर शुरू हो या नहीं:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>बैलेंस जाँचें (&amp;B)</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2) का बैलेंस पूछने के लिए कोई USSD कोड नहीं है: Tolvaro.conf में [Carrier] Ussd\%2 सेट करें।</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>ऑपरेटर बैलेंस</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>पुष्टि</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>आप अभी ऑनलाइन नहीं हैं। क्या आप फिर भी बिल की गणना शुरू करना चाहते हैं?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>आप अभी ऑनलाइन हैं। क्या आप फिर भी बिल की गणना रोकना चाहते हैं?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
बिल की गणना नहीं की जा सकती, इसलिए कोई सत्र शुरू नहीं हुआ। इसे सेटिंग्स में ठीक करें।</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>इस सत्र के लिए चुनी गई टैरिफ़ फ़ाइल पढ़ी नहीं जा सकती:
%1
इस सत्र का बिल सेटिंग्स संवाद के टैरिफ़ से बनेगा।</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>त्रुटि %1 हुई है!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>त्रुटि!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro चल रहा है, ऑनलाइन समय %1, बिल %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro चल रहा है, ऑनलाइन, बिल %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro चल रहा है, ऑफ़लाइन</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro नहीं चल रहा है</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1; कुल योग %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1; %2 का एक बिल अगली बार शुरू होने पर पुनर्प्राप्ति की प्रतीक्षा में है</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>ऑनलाइन</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>नहीं</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>आप</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>ऑनलाइन हैं!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (ऑफ़लाइन)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (ऑनलाइन)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>मौजूदा बिल: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>ओवरफ़्लो</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>शून्य से भाग</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>प्रकार मेल नहीं खाता</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>फ़ाइल नहीं मिली</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>डिस्क भरी हुई है</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>फ़ाइल के अंत के बाद इनपुट</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>अनुमति अस्वीकृत</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>पथ/फ़ाइल ऐक्सेस त्रुटि</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>ऐप्लिकेशन या ऑब्जेक्ट द्वारा परिभाषित त्रुटि</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>रन-टाइम त्रुटि '%1':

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
            <translation>--from: "%1" YYYY-MM-DDTHH:MM[:SS] रूप की स्थानीय तारीख़ और समय नहीं है, न ही now</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 स्थानीय समय क्षेत्र में मौजूद नहीं है: घड़ियाँ इसे छोड़ देती हैं</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>"%1" Tariffs/ में %2 टैरिफ़ का नाम है (%3): इसके बजाय फ़ाइल दें</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>"%1" कोई फ़ाइल नहीं है, न यहाँ न Tariffs/ में (.rst के साथ या बिना), न ही वहाँ किसी टैरिफ़ का नाम</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: "%1" सेकंडों की संख्या नहीं है</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: "%1" बाइट की संख्या नहीं है</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 सेकंड 10 वर्ष (%2 सेकंड) से अधिक है
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 कोई प्रविष्टि नहीं है</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>अज्ञात प्रविष्टि %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>मुद्रा की स्थिति %1 न तो left है और न ही right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 अंकों की संख्या नहीं है</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>वॉल्यूम के एक ब्लॉक में कम से कम एक बाइट होता है</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>दिनों के बाद "between (" नहीं है</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>समयों के बाद "use (" नहीं है</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>एक बंद कोष्ठक नहीं है</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>नियम के बंद कोष्ठक के बाद %1 आता है</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) या (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 सप्ताह के दिनों या तारीख़ों की कोई सीमा नहीं है</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 कोई दिन नहीं है</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 ऐसी तारीख़ है जो मौजूद नहीं है</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 ईस्टर से गिना गया दिन नहीं है</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1, 8:00..18:00 जैसी समय-सीमा नहीं है</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 दिन का कोई समय नहीं है</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1, %2 के रूप में नहीं है</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>बंद कोष्ठक के बाद %1 आता है</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 कोई लागत नहीं है</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 सेकंडों की संख्या नहीं है</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>%1 s की इकाई एक सेकंड से छोटी है</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 बाइट की संख्या नहीं है</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, पंक्ति %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>फ़ाइल में न कोई नियम है न कोई डिफ़ॉल्ट</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 पर दिन समाप्त होता है; कोई समय-खंड वहाँ से शुरू नहीं हो सकता</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> एक बार, फिर कुछ नहीं</translation>
        </message>
        <message>
            <source> per </source>
            <translation> प्रति </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>हर दिन</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>ईस्टर रविवार</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>ईस्टर रविवार %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>पूरे दिन</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 बाइट</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>प्रति कनेक्शन शुल्क: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>प्रति सत्र न्यूनतम: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>पहले %1: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, कनेक्ट होने के %1 बाद से</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>हमेशा: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>अन्यथा: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>हर शुरू हुए %1 के लिए: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>प्रति बिलिंग अवधि मुफ़्त: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>मुफ़्त</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>अन्यथा, कनेक्ट होने के %1 बाद से: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>यह इस उपयोगकर्ता का Tolvaro नहीं है।</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>सत्र समाप्त: %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>इतिहास</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro बंद हो रहा है।</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>सत्र इतिहास व्यस्त है: कोई दूसरा प्रोग्राम उसमें लिख रहा है। Tolvaro अगले बदलाव पर फिर कोशिश करेगा और जो छूट गया उसे लॉग से जोड़ देगा। मीटर, कुल योग और लॉग हमेशा की तरह काम करते हैं।
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>सत्र इतिहास लिखा नहीं जा सका। Tolvaro अगले बदलाव पर फिर कोशिश करेगा और जो छूट गया उसे लॉग से जोड़ देगा। मीटर, कुल योग और लॉग हमेशा की तरह काम करते हैं।
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>सत्र इतिहास का उपयोग नहीं किया जा सकता, इसलिए Tolvaro के दोबारा शुरू होने तक सत्र उसमें दर्ज नहीं होंगे। मीटर, कुल योग और लॉग हमेशा की तरह काम करते हैं।
%1
फ़ाइल की मरम्मत करें या उसे कहीं और ले जाएँ; तब अगली बार शुरू होने पर नया इतिहास बनेगा।</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1, आयातित</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (चल रहा है)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>तारीख़</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>शुरुआत</translation>
        </message>
        <message>
            <source>End</source>
            <translation>समाप्ति</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>ऑनलाइन समय</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>बिल</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>कनेक्शन</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>कैसे शुरू हुआ</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>प्राप्त</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>भेजा गया</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>अज्ञात</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>अपने-आप</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>हाथ से</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>त्वरित आरंभ</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>पुनर्प्राप्त</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>पुनर्प्राप्ति अस्वीकृत</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>क्रैश-सुरक्षा फ़ाइल क्षतिग्रस्त</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>आयातित</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>चल रहा है</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>दिखाए गए महीने के सत्र</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 सत्र</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n सत्र</numerusform>
                <numerusform>%n सत्र</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>इस महीने %1 शुरू हुए; इनमें %2 ऑनलाइन, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, %1 प्राप्त, %2 भेजा गया</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>सेटिंग्स</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>लॉग देखें</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>लॉग रीसेट करें</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>मुद्रा सेटिंग्स</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>चिह्न:</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>पहले ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>बाद में (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>मुद्रा चिह्न</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>राशि से पहले चिह्न</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>राशि के बाद चिह्न</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>गणना</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>बढ़ाएँ</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>मुद्रा इकाइयाँ,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>हर</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>मिनट</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>सेकंड</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>प्रति पल्स मुद्रा इकाइयाँ</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>पल्स की अवधि</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>मिनटों में पल्स की अवधि</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>सेकंडों में पल्स की अवधि</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>अन्य विकल्प</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>ऑनलाइन होने का अपने-आप पता लगाएँ</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>इसे चुनने पर Tolvaro अपने-आप पता लगा लेगा कि आप कब ऑनलाइन होते हैं और बिल बढ़ाना शुरू कर देगा</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>सिस्टम क्रैश के बाद पुनर्प्राप्ति करें</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>इसे चुनने पर ऑनलाइन रहते हुए सिस्टम क्रैश होने के बाद अपने-आप पुनर्प्राप्ति चालू हो जाएगी</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>लॉग फ़ाइलें अपने-आप रीसेट करें</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>इसे चुनने पर हर बार यह प्रोग्राम शुरू करने पर आपकी लॉग फ़ाइलें, कुल बिल की जानकारी आदि शून्य कर दी जाएँगी</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>टाइटल बार और ट्रे आइकन में बिल दिखाएँ</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>अगर आप चाहते हैं कि मौजूदा बिल टाइटल बार और ट्रे आइकन के टूलटिप में दिखे, तो इसे चुनें</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>हमेशा सिस्टम ट्रे में छोटा करें</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>अगर आप चाहते हैं कि हर बार छोटा करने पर Tolvaro सिस्टम ट्रे में चला जाए, तो इसे चुनें।</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>ऑनलाइन होने पर दिखाएँ, ऑफ़लाइन होने पर छिपाएँ</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>इसे चुनने पर आपके ऑनलाइन होते ही Tolvaro की विंडो अपने-आप दिखेगी, और ऑफ़लाइन होने पर छिप जाएगी।</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>हर इकाई बढ़ने पर बीप करें</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>अगर आप चाहते हैं कि ऑनलाइन रहते हुए हर बार बिल बढ़ने पर एक बीप सुनाई दे, तो इसे चुनें (गणना सेटिंग्स वाला भाग देखें)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>सेटिंग्स फ़ाइल पढ़ी नहीं जा सकी:
%1

संवाद अभी उपयोग में आ रही सेटिंग्स दिखा रहा है।</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
कृपया इसे ठीक करें और फिर से OK दबाएँ।</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>सेटिंग्स सहेजी नहीं जा सकीं:
%1

सेटिंग्स फ़ाइल में पहले की सामग्री बनी रहती है और वही सेटिंग्स उपयोग में रहती हैं।</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>इससे हर बार यह प्रोग्राम शुरू करने पर
आपके सभी बिल और कुल योग शून्य हो जाएँगे! क्या आप सचमुच ऐसा करना चाहते हैं?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>चेतावनी!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>क्या आप सचमुच अपनी लॉग फ़ाइलें रीसेट करना चाहते हैं?
इससे आपके सभी बिल और कुल योग शून्य हो जाएँगे!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>लॉग फ़ाइलें रीसेट नहीं की जा सकीं:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>आपके सभी लॉग शून्य कर दिए गए हैं।</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>हो गया</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>"%1" कोई संख्या नहीं है</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>फ़ाइल पढ़ी नहीं जा सकती: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>फ़ाइल %1 बाइट से बड़ी है</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>फ़ोल्डर में किसी फ़ाइल का नाम नहीं है</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>फ़ोल्डर %1 नहीं बनाया जा सकता</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>%1 नाम की फ़ाइल फ़ोल्डर में पहले से है</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>पंक्ति %1 एक टिप्पणी है, जिसे फ़ॉर्म नहीं रखेगा</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>पंक्ति %1 अगली पंक्ति में जारी रहती है, जिसे फ़ॉर्म नहीं रखेगा</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>पंक्ति %1 में %2 तय किया गया है, जिसके लिए फ़ॉर्म में कोई फ़ील्ड नहीं है</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>फ़ॉर्म प्रविष्टियों को दूसरे क्रम में लिखेगा, जिससे खर्च अलग तरह से तय होगा</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro टैरिफ़ फ़ॉर्म</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>टैरिफ़</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>टैरिफ़ का नाम</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>नाम (&amp;N):</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>मुद्रा चिह्न; सेटिंग्स वाला चिह्न इस्तेमाल करने के लिए खाली छोड़ें</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>मुद्रा चिह्न कहाँ लगे</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>सेटिंग्स के अनुसार</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>राशि से पहले</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>राशि के बाद</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>मुद्रा चिह्न (&amp;C):</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>हर कनेक्शन का शुल्क</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>प्रति कनेक्शन शुल्क (&amp;F):</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>कोई भी सत्र इससे सस्ता नहीं होगा</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>कम से कम प्रति सत्र (&amp;M):</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>पहले तय ब्लॉक का खर्च</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>पहले तय ब्लॉक के सेकंड</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>पहले</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>सेकंड</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>पहला तय ब्लॉक (&amp;L):</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>जहाँ कोई नियम लागू न हो: आखिरी डिफ़ॉल्ट दर, जिस तक ऑनलाइन समय पहुँच चुका हो</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>डिफ़ॉल्ट दरें</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>लागत</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>प्रति सेकंड</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>ऑनलाइन सेकंड से</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>डिफ़ॉल्ट दर जोड़ें</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>डिफ़ॉल्ट दर हटाएँ</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>नियम: किसी पल पर लागू होने वाला आखिरी नियम उसका खर्च तय करता है</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>नियम, क्रम से</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>दिन</translation>
        </message>
        <message>
            <source>From</source>
            <translation>आरंभ</translation>
        </message>
        <message>
            <source>To</source>
            <translation>अंत</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>नियम जोड़ें</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>नियम हटाएँ</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>ऊपर ले जाएँ</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>नीचे ले जाएँ</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>चुने गए नियम में एक दिन जोड़ें</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>दिन जोड़ें…</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>दिन: सप्ताह के दिन, जैसे monday..friday; तारीखें, जैसे 12/24 या 24.12; अवधियाँ, जैसे 12/31..1/1; easter+1; हर दिन के लिए खाली छोड़ें। "आरंभ" और "अंत" खाली हों तो पूरा दिन।</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>डेटा के अनुसार मूल्य</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>डेटा के हर ब्लॉक का खर्च</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>एक ब्लॉक के बाइट, जैसे 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>प्रति</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>डेटा का मूल्य (&amp;P):</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>हर बिलिंग अवधि में मुफ़्त बाइट</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>शामिल डेटा प्रति बिलिंग अवधि (&amp;A):</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>सहेजें (&amp;S)</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>टैरिफ़ सहेजें</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>बंद करें</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>नया टैरिफ़</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>नियम %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>डिफ़ॉल्ट दर %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Tariffs फ़ोल्डर में %1 नाम की टैरिफ़ फ़ाइल पहले से है। क्या उसे इस टैरिफ़ से बदलें?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>फ़ोल्डर %1 नहीं बनाया जा सकता</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>टैरिफ़ सहेजा नहीं जा सका: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>सेटिंग्स संवाद का टैरिफ़</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>डिफ़ॉल्ट टैरिफ़</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (पढ़ा नहीं जा सकता)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (मौजूद नहीं)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro टैरिफ़</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>बंद करें</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>टैरिफ़ विंडो बंद करें</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>टैरिफ़ आयात करें</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>नियम फ़ाइलें (*.rst);;सभी फ़ाइलें (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>फ़ोल्डर में मौजूद टैरिफ़</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>आयात करें (&amp;I)…</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>टैरिफ़ फ़ाइल आयात करें</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>संपादित करें (&amp;E)</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>चुना गया टैरिफ़</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>गिनती किस टैरिफ़ से हो</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>हर कनेक्शन का टैरिफ़</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>कनेक्शन</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>टैरिफ़</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>डिफ़ॉल्ट (&amp;D):</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>कनेक्शन के अनुसार स्वचालित सत्र:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>चुने गए टैरिफ़ के नमूना सत्र</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>अभी से शुरू (&amp;N)</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>इस समय से शुरू (&amp;A)</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>नमूने की शुरुआत</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>नमूना सत्रों के बिल</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>बिल</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n मिनट</numerusform>
                <numerusform>%n मिनट</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 मिनट</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>पहले दो घंटों का बिल</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>गिने जाने वाले कनेक्शन</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>NetworkManager जिन कनेक्शनों को मीटर्ड चिह्नित करता है, उन्हें भी गिनें</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>गिनने के लिए अन्य इंटरफ़ेस नाम या NetworkManager कनेक्शन आईडी, अल्पविराम से अलग करें</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, फ़ोन हॉटस्पॉट</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>इन इंटरफ़ेस या कनेक्शनों को भी गिनें (&amp;I):</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>चुनाव सहेजा नहीं जा सकता: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>%1 में टैरिफ़</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>अभी कोई टैरिफ़ फ़ाइल नहीं है: एक आयात करें।</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>यह फ़ाइल पढ़ी नहीं जा सकती:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>चुनाव %1 में सहेजा नहीं जा सकता: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>आयात नहीं हुआ: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>%1 नाम की टैरिफ़ फ़ाइल Tariffs फ़ोल्डर में पहले से है।
"हाँ" उसे आयात की गई फ़ाइल से बदल देता है; "नहीं" दोनों को रखता है, आयात की गई फ़ाइल दूसरे नाम से।</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>चुने गए टैरिफ़ को टैरिफ़ फ़ॉर्म में बदलें, या जहाँ फ़ॉर्म उसे पूरा न दिखा सके वहाँ टेक्स्ट एडिटर में</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>नया (&amp;W)…</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>फ़ॉर्म में नया टैरिफ़ बनाएँ</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>तुलना करें (&amp;C)…</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>इतिहास के सत्रों का खर्च हर टैरिफ़ से निकालें</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1, जैसा टैरिफ़ फ़ॉर्म में है</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>राशि के बाद %1</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>राशि से पहले %1</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>टैरिफ़ "%1" का बिल %2 में बनता है, पर कुल योग %3 में गिना जाता है। इसलिए इसके सत्र कुल योग से अलग रखे जाते हैं: उनके बिल लॉग में और इतिहास में हैं, जो हर मुद्रा का जोड़ अलग से करता है। उन्हें कुल योग में गिनने के लिए सेटिंग्स संवाद में मुद्रा %2 चुनें।
क्या सेटिंग्स संवाद अभी खोलें?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 टेक्स्ट एडिटर में खुलेगा: टैरिफ़ फ़ॉर्म उसे पूरा नहीं दिखा सकता (%2)।</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>ऑपरेटर और रोमिंग (&amp;O)...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>ऑपरेटर और रोमिंग के अनुसार टैरिफ़</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>एक क्रैश का पता चला है! लगता है आपका सिस्टम क्रैश हुआ या पिछली बार
Tolvaro ठीक से बंद नहीं हुआ था। Tolvaro अब आपका पिछला गिना गया बिल
पुनर्प्राप्त करने की कोशिश करेगा। क्या आप ऐसा करना चाहते हैं?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>ध्यान दें!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>क्षमा करें, Tolvaro पिछला बिल पुनर्प्राप्त नहीं कर सका, क्योंकि
क्रैश-सुरक्षा फ़ाइल क्षतिग्रस्त है। Tolvaro अब फ़ाइल की मरम्मत करेगा
ताकि आगे पुनर्प्राप्ति संभव हो।</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>क्रैश के बाद पुनर्प्राप्ति विफल रही</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>आपका पिछला बिल (%1) पुनर्प्राप्त कर लिया गया है।</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>हो गया</translation>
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
            <translation>मीटर फ़ाइलों का एक बदलाव बीच में ही रुक गया,
और उसका रिकॉर्ड लागू नहीं किया जा सका:
%1।
उसे हटाया नहीं गया, अलग रख दिया गया है:
%2
अब यह है
%3
हो सकता है कि कुल योग और लॉग में वह एक बदलाव न हो।
कृपया उन्हें जाँच लें।</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>लगता है आप पहली बार Tolvaro चला रहे हैं।
अब कुछ ज़रूरी फ़ाइलें बनाई जाएँगी।</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>स्वागत है!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>फ़ाइलें बना दी गई हैं! अब आप Tolvaro का उपयोग कर सकते हैं।</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro यह पक्का नहीं कर सकता कि वह अपनी फ़ाइलों पर केवल एक बार चले:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>यह नहीं हो सकता!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro पहले से चल रहा है! आप इसे दो बार नहीं चला सकते।</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Tolvaro शुरू नहीं हो सकता, क्योंकि उसकी प्रोग्राम डायरेक्टरी की एक फ़ाइल का उपयोग नहीं किया जा सकता:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>एक त्रुटि हुई है! नहीं, इसमें आपकी ग़लती नहीं है।
कभी-कभी Windows बस गड़बड़ कर देता है। ख़ैर...

त्रुटि कोड: %1
त्रुटि का स्रोत: %2
कृपया ऊपर दी गई जानकारी के साथ सटीक समस्या की रिपोर्ट करें।
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>लीजिए!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Tolvaro शुरू नहीं हो सकता, क्योंकि उसकी फ़ाइलों का फ़ोल्डर न बनाया जा सकता है, न उपयोग किया जा सकता है:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>एक क्रैश का पता चला है! लगता है आपका सिस्टम क्रैश हुआ या पिछली बार
Tolvaro ठीक से बंद नहीं हुआ था। Tolvaro अब आपका पिछला गिना गया बिल (%1)
पुनर्प्राप्त करने की कोशिश करेगा। क्या आप ऐसा करना चाहते हैं?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>सप्ताह %1, %2 से</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 से %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>महीने के प्रतिदिन</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>महीने के प्रति सप्ताह</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>साल के प्रतिमाह</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>साल की प्रति बिलिंग अवधि</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>महीने के प्रति टैरिफ़</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>कुल योग</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>अवधि</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>सत्र</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>ऑनलाइन समय</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>राशि</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>प्राप्त</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>भेजा गया</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>यह बिलिंग अवधि (अनुमान)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>कुल योग दिखाएँ (&amp;W):</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>सेटिंग्स संवाद का टैरिफ़</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>ऊपर के सभी</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>%1 से %2 तक, %4 में से दिन %3।
अब तक: %5 ऑनलाइन, %6।
इसी रफ़्तार से पूरी अवधि का अनुमान: %7 ऑनलाइन, %8।</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
अब तक डेटा: %1; इसी रफ़्तार से: %2।</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
बजट का उपयोग: %1 %।</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (ऑफ़लाइन)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: विंडो दिखाने के लिए कोई डिस्प्ले नहीं है (%2); --status, --export, --quote, --help और --version इसके बिना काम करते हैं।</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>DISPLAY सेट नहीं है</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: Qt प्लेटफ़ॉर्म प्लगइन "%2" इंस्टॉल नहीं है%3, इसलिए विंडो दिखाने के लिए कोई डिस्प्ले नहीं है; --status, --export, --quote, --help और --version इसके बिना काम करते हैं।</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (Debian का पैकेज qt6-wayland)</translation>
        </message>
    </context>
</TS>