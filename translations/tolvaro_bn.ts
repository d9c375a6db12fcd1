<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="bn_BD">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>Tolvaro সম্পর্কে</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Tolvaro আইকন</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>সিস্টেমের তথ্য (&amp;S)…</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>সিস্টেমের তথ্য</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>যোগাযোগ: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Tolvaro ডেভেলপারদের তৈরি।</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>সংস্করণ 2.5 (ফ্রিওয়্যার)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro-র মালিক Tolvaro ডেভেলপাররা। এটি GNU জেনারেল পাবলিক লাইসেন্স, সংস্করণ 3 বা পরবর্তী, অনুযায়ী মুক্ত সফটওয়্যার। কোনো ওয়ারেন্টি নেই।</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>%1 সম্পর্কে</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>সংস্করণ %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>সিস্টেমের তথ্য এখন পাওয়া যাচ্ছে না</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>পড়া তথ্য সংরক্ষণ করা হয়নি: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager সময়মতো উত্তর দেয়নি।</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>পড়া তথ্য সংরক্ষণ করা হয়নি: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): ব্যালান্স জানার কোনো USSD কোড নেই; Tolvaro.conf-এ [Carrier] Ussd\%2 সেট করুন।</translation>
        </message>
    </context>
    <context>
        <name>BillChart</name>
        <message>
            <source>120 min</source>
            <translation>120 মিনিট</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 মিনিট</translation>
        </message>
    </context>
    <context>
        <name>BudgetPage</name>
        <message>
            <source>&amp;Hang up when the budget is spent</source>
            <translation>বাজেট শেষ হলে সংযোগ বিচ্ছিন্ন করুন (&amp;H)</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>শুধু NetworkManager-এর সংযোগ বিচ্ছিন্ন করা যায়; তার 60 সেকেন্ড আগে আপনাকে জিজ্ঞেস করা হয়।</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>প্রতিটি সেশনের শেষে বিজ্ঞপ্তি দেখান (&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>প্রয়োগ (&amp;A)</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>বাজেটের অপশন প্রয়োগ করুন</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>বাজেটের এই অংশে পৌঁছালে একটি সতর্কবার্তা আসে এবং পুরোটা শেষ হলে আবার আসে, প্রতিটি বিলিং সময়কালে একবার করে। একাধিক বাজেট থাকলে যেটি শেষের সবচেয়ে কাছে, সেটিই ধরা হয়।</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>মাসের যে দিনে বিলিং সময়কাল শুরু হয়</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>প্রতি সময়কালে টাকা (&amp;M):</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>টাকায় বাজেট</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>প্রতি বিলিং সময়কালে টাকায় বাজেট</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>প্রতি সময়কালে অনলাইন সময় (&amp;O):</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>অনলাইন সময়ে বাজেট</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>প্রতি বিলিং সময়কালে অনলাইন ঘণ্টায় বাজেট</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> ঘণ্টা</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>প্রতি সময়কালে ডেটা (&amp;A):</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>ডেটায় বাজেট</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>প্রতি বিলিং সময়কালে প্রাপ্ত ও প্রেরিত গিগাবাইটে বাজেট</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> GB</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>বাজেটের এই অংশে সতর্ক করুন</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>বিলিং সময়কাল শুরুর দিন (&amp;D):</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>সতর্কতা (&amp;W):</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>অপশনগুলো সংরক্ষণ করা যায়নি:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>ইতিহাস</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>বাকি ডেটা অপারেটরের সর্বশেষ পড়া তথ্য থেকে নিন (&amp;E)</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%2-এর মধ্যে %1</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%2-এর মধ্যে %1 অনলাইন</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%2-এর মধ্যে %1 ডেটা</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>%1 থেকে বিলিং সময়কাল: %2।</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro এই সংযোগ বিচ্ছিন্ন করতে পারে না: এটি NetworkManager-এর সংযোগ নয়।</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>বাজেট শেষ</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>বাজেটের %1 % ব্যবহৃত</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>60 সেকেন্ডের মধ্যে সংযোগ বিচ্ছিন্ন হবে</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>এই বিলিং সময়কালের বাজেট শেষ হয়ে গেছে।</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>এখন নয়</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 কোনো অপারেটর কোড (MCC ও MNC) নয়</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: "%2" কোনো USSD কোড নয় (শুধু অঙ্ক, * ও #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: "%1" ঘণ্টার সংখ্যা নয়</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>অপারেটর থেকে পড়া তথ্য</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>পড়ার সময়</translation>
        </message>
        <message>
            <source>SIM</source>
            <translation>SIM</translation>
        </message>
        <message>
            <source>Operator</source>
            <translation>অপারেটর</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>টেক্সট</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>যা পড়া হলো</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>এখনো কোনো ব্যালান্স পড়া হয়নি: "ব্যালান্স দেখুন" অপারেটরের কাছে জানতে চায়।</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>ব্যালান্স নয়</translation>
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
            <translation>ModemManager চলছে না, তাই কোনো মডেমের কাছে জানতে চাওয়া যায় না।</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>জানতে চাওয়ার মতো কোনো মোবাইল মডেম নেই।</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>মডেম ব্যস্ত: অন্য কোনো প্রোগ্রাম বা অনুরোধ এটি ব্যবহার করছে।</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>মডেম বা তার নেটওয়ার্কে USSD নেই, তাই ব্যালান্স জানতে চাওয়া যায় না।</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>অপারেটর সময়মতো উত্তর দেয়নি।</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>এটি সঠিক USSD কোড নয়: এতে শুধু অঙ্ক, * ও # থাকতে পারে।</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>মডেম অনুরোধটি প্রত্যাখ্যান করেছে: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (ব্যালান্স নয়)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 MB ডেটা</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>%1 পর্যন্ত</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>অপারেটর: ব্যালান্স নয় (%1-এ পড়া): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>অপারেটর: %1 (%2-এ পড়া)।</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>অপারেটর %1, Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>অপারেটর %1 MB, Tolvaro %2 MB</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>অপারেটর %1 MB, Tolvaro অজানা</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 %2 থেকে: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>%1 ব্যালান্স বাকি</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Tolvaro অপারেটর ও রোমিং</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>প্রতিটি অপারেটরের ট্যারিফ, USSD কোড ও SMS প্রেরক</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>অপারেটর (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>ট্যারিফ</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>USSD কোড</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>SMS প্রেরক</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>অপারেটর যোগ করুন (&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>সরান (&amp;R)</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>রোমিংয়ের সময় (&amp;M):</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>মডেমের সেশন তার অপারেটরের ট্যারিফ নেয়, আর রোমিংয়ের সময় রোমিং ট্যারিফ। "ব্যালান্স দেখুন" অপারেটরের USSD কোড পাঠায়।</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(অপারেটরের)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (পাওয়া যায়নি)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(ডিফল্ট)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>সারি %1: অপারেটর হলো তার MCC ও MNC, 5 বা 6 অঙ্ক (26201)।</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>সারি %1: অপারেটর %2-এর একটি সারি আগে থেকেই আছে।</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>ট্যারিফ সংরক্ষণ করা যায়নি: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>USSD কোড সংরক্ষণ করা যায়নি: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>প্রতিটি সেশনের পর ব্যালান্স দেখুন (&amp;B)</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>এত ঘণ্টায় সর্বোচ্চ একবার ব্যালান্স দেখা</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>কোনো সীমা নেই</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> ঘণ্টা</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>সর্বোচ্চ একবার, প্রতি (&amp;E):</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>%1 থেকে যা ব্যবহার করা হয়নি:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1, Tolvaro-র এই সংস্করণের চার্ট মডিউল নয়।</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1, %2-এর কোনোটিতেই নেই।</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>চার্ট দেখানো যাচ্ছে না: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>দৈনিক খরচের চার্ট</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>মাসিক খরচের চার্ট</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>দৈনিক ডেটার চার্ট</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>মাসিক ডেটার চার্ট</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>দৈনিক খরচ, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>দৈনিক বাজেট</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>দৈনিক ডেটা MB-তে, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>দৈনিক অন্তর্ভুক্ত ডেটা</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>মাসিক খরচ, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>প্রতি বিলিং সময়কালের বাজেট</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>মাসিক ডেটা MB-তে, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>প্রতি বিলিং সময়কালের অন্তর্ভুক্ত ডেটা</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
আরও তথ্যের জন্য '%2 --help' চেষ্টা করুন।</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: যেসব লাইন পড়া যায়নি এবং রপ্তানি থেকে বাদ পড়েছে: %2।</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 পড়ার জন্য খুব বড় (%2 বাইট, সর্বোচ্চ %3): এর সেশনগুলো রপ্তানি থেকে বাদ পড়েছে।</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
ব্যবহৃত ফাইল (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>প্রোগ্রামের পাশে</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>প্রতি ব্যবহারকারী</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  সেটিংস:      %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  মিটার ফাইল:  %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  ডিফল্ট সেটিংস: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
প্রকল্পের ইস্যু ট্র্যাকারে বাগ জানান।
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
লাইসেন্স GPLv3+: GNU GPL সংস্করণ 3 বা পরবর্তী &lt;https://gnu.org/licenses/gpl.html&gt;।
এটি মুক্ত সফটওয়্যার: আপনি এটি বদলাতে ও পুনর্বণ্টন করতে স্বাধীন। আইনের অনুমোদিত সীমা পর্যন্ত কোনো ওয়ারেন্টি নেই।
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>উইন্ডো খোলা যাচ্ছে না: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>উইন্ডো খোলা যাচ্ছে না: %1, %2-এর কোনোটিতেই নেই।</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>ব্যালান্স দেখা যাচ্ছে না: %1, %2-এর কোনোটিতেই নেই।</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>ব্যালান্স দেখা যাচ্ছে না: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>আপনি অনলাইনে থাকার সময় সময়-ভিত্তিক বিলের ডায়াল-আপ সংযোগের খরচ হিসাব করে।
কোনো অপশন ছাড়া এটি নিজের উইন্ডো খোলে।</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>অপ্রত্যাশিত আর্গুমেন্ট '%1'।</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote একা চলে।</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>--quote-এর জন্য --from ও --for লাগবে।</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for ও --bytes শুধু --quote-এর সঙ্গে চলে।</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized শুধু উইন্ডোর সঙ্গে চলে।</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export একা চলে।</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>এই সহায়তা এবং ব্যবহৃত ফোল্ডারগুলো দেখায়।</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>সংস্করণ দেখায়।</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>এক লাইনে দেখায় Tolvaro চলছে কি না, সেশনের বিল ও অনলাইন সময় এবং মোট; চলমান কপির পাশাপাশিও কাজ করে।</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>সেশনের ইতিহাস CSV হিসেবে FILE-এ লেখে (পুরোটা অথবা কিছুই না), অথবা - দিলে স্ট্যান্ডার্ড আউটপুটে; চলমান কপির পাশাপাশিও কাজ করে।</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>FILE</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>TARIFF (একটি নিয়ম ফাইল, Tariffs ফোল্ডারের কোনো ফাইলের নাম .rst সহ বা ছাড়া, অথবা ট্যারিফ উইন্ডোতে যেমন দেখায় তেমন ট্যারিফের নাম) অনুযায়ী এমন একটি সেশনের বিল দেখায় যা --from-এ শুরু হয়ে --for সময় ধরে চলে, যেভাবে ক্র্যাশ-সুরক্ষা ফাইল বিল রাখে; --json দিলে: বিল, ফি, সর্বনিম্ন, যে নিয়মে একক মূল্য ধরা হয়েছে সেই অনুযায়ী একক, এবং পড়া ফাইলটি।</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARIFF</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>--quote-এর সঙ্গে: স্থানীয় শুরুর সময়, YYYY-MM-DDTHH:MM[:SS], অথবা now।</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>TIME</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>--quote-এর সঙ্গে: অনলাইনের সেকেন্ড।</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>SECONDS</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>--quote-এর সঙ্গে: সেশনে আদান-প্রদান হওয়া বাইট।</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>উইন্ডো ট্রেতে লুকিয়ে রেখে চালু হয় (যেখানে ট্রে নেই সেখানে ছোট করে), যেমন লগইনের সময় চালু হলে হয়।</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare একা চলে।</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since ও --until শুধু --compare-এর সঙ্গে চলে।</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>--status-এর সঙ্গে: একই তথ্য একটি JSON অবজেক্ট হিসেবে, স্ট্যাটাস বারের জন্য। --quote-এর সঙ্গে: হিসাবটি JSON হিসেবে। --compare-এর সঙ্গে: তুলনাটি JSON হিসেবে।</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>দেওয়া প্রতিটি TARIFF (যেভাবে --quote নেয়;
কোনোটি না দিলে: Tariffs ফোল্ডারের সব ফাইল) ও
সেটিংসের ট্যারিফে ইতিহাসের দাম হিসাব করে; প্রতিটি
বিলিং সময়কাল ও বছরের জন্য প্রতিটি মোট, সবচেয়ে সস্তা
ট্যারিফ, যা দেওয়া হয়েছে তার তুলনায় তার সাশ্রয়, এবং
পয়সা পর্যন্ত আবার দাম হিসাব না হওয়া সেশন দেখায়।</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>--compare-এর সঙ্গে: তুলনা করা সেশনগুলোর প্রথম দিন, তাদের স্থানীয় শুরুর সময় অনুযায়ী।</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>--compare-এর সঙ্গে: তুলনা করা সেশনগুলোর শেষ দিন।</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json শুধু --status, --quote, --compare বা --balance-এর সঙ্গে চলে।</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance একা চলে।</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>প্রতিটি মোবাইল মডেমের অপারেটরের কাছে ব্যালান্স জানতে চায়, Tolvaro.conf তার অপারেটরের জন্য যে USSD কোড দেয় তা দিয়ে ([Carrier] Ussd\MCCMNC), এবং যা পড়া হলো তা দেখায়; --json-এর সঙ্গে, একটি JSON অবজেক্ট হিসেবে।</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>সেটিংস: প্রতি %2 সেকেন্ডে %1</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>ক্র্যাশের পর এর বিল পুনরুদ্ধার করা হয়নি</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>ক্র্যাশের পর এর বিল ক্র্যাশ ফাইলে যেমন ছিল তেমনভাবে পুনরুদ্ধার করা হয়েছে</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>এটি চলার সময় সেটিংস ডায়ালগের ট্যারিফ বদলানো হয়েছিল</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>এর বিলিং সময়কালে এর আগের ডেটার পরিমাণ তখন থেকে বদলে গেছে, অথবা ঘড়ির টাইম জোন</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>এমন নিয়ম ফাইলে হিসাব করা হয়েছে যার সংরক্ষিত টেক্সট নেই বা বদলে গেছে</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>এর নিয়ম ফাইল আর পড়া হয় না: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>লগ থেকে পড়া, যাতে ট্যারিফের উল্লেখ থাকে না</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>এমন নিয়ম ফাইলে হিসাব করা হয়েছে যার টেক্সট সংরক্ষণ করা হয়নি</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>প্রতিটি সেশন যে ট্যারিফে হিসাব করা হয়েছিল সেই ট্যারিফে আবার দাম হিসাব করা হয়েছে: %1টি সেশন, তার মধ্যে %2টি নিজের বিল থেকে এক পয়সা হলেও আলাদা।
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: হিসাব করা হয়েছিল %2, আবার দাম হিসাব করে %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: হিসাব করা হয়েছিল %2, আবার দাম হিসাব করা হয়নি: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>আবার দাম হিসাব না হওয়া সেশন, %1: %2।
</translation>
        </message>
        <message>
            <source>Plan %1: %2%3
</source>
            <translation>ট্যারিফ %1: %2%3
</translation>
        </message>
        <message>
            <source>Not compared: %1
</source>
            <translation>তুলনা করা হয়নি: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>বিলিং সময়কাল মাসের %1 তারিখে শুরু হয়। %2টি সেশনের দাম হিসাব করা হয়েছে, তার মধ্যে %3টির বাইট অজানা, শুধু সময় ধরে; %4টির দাম হিসাব করা হয়নি (চলছে, অথবা অনলাইন সময় অজানা)।
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>সময়কাল</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>সেশন</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>বাইট অজানা</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>দেওয়া হয়েছে</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>ট্যারিফ %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>সাশ্রয়</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 থেকে %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>সব</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* সবচেয়ে সস্তা ট্যারিফ; সাশ্রয়: যা দেওয়া হয়েছে তার তুলনায় এটি কত বাঁচাত।

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: "%1" YYYY-MM-DD আকারের কোনো তারিখ নয়</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: "%1" YYYY-MM-DD আকারের কোনো তারিখ নয়</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1, --since %2-এর আগে</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: কোন ট্যারিফ সবচেয়ে সস্তা</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>সেটিংস ডায়ালগের ট্যারিফ</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>তুলনার প্রথম দিন</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>তুলনার শেষ দিন</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>তুলনা করুন (&amp;C)</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>এই দিনগুলোর সেশনের খরচ প্রতিটি ট্যারিফে হিসাব করুন</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>বাতিল (&amp;A)</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>হিসাব করা সেশন</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>প্রতিটি বিলিং সময়কালে প্রতিটি ট্যারিফের মোট</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>বন্ধ করুন</translation>
        </message>
        <message>
            <source>From</source>
            <translation>শুরু</translation>
        </message>
        <message>
            <source>to</source>
            <translation>শেষ</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>সেশনের ইতিহাস পড়া যায়নি: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>%1টি সেশন বাদ দেওয়া হয়েছে, কারণ সেগুলো এখনও চলছে বা তাদের অনলাইন সময় জানা নেই।</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>তুলনা বাতিল করা হয়েছে।</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>বিলিং সময়কাল</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>সেশন</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>দেওয়া হয়েছে</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 থেকে %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>%1 সাল</translation>
        </message>
        <message>
            <source>All</source>
            <translation>সব</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, %2 সাশ্রয়</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, %2 বেশি খরচ</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>সবচেয়ে সস্তা: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>%1টি সেশনের ডেটার পরিমাণ জানা নেই: সেগুলোর খরচ শুধু সময় দিয়ে হিসাব করা হয়েছে।</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Tolvaro-র ক্র্যাশ-সুরক্ষা ফাইলকে নিষ্ক্রিয় চিহ্নে রিসেট করে।</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>এই সহায়তা এবং যে ফাইলটি রিসেট করে তা দেখায়।</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>সংস্করণ দেখায়।</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>অপ্রত্যাশিত আর্গুমেন্ট '%1'।</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
যে ফাইলটি রিসেট হয়:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>খরচ</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>%1 %2 দেখানোর জন্য কোনো প্রোগ্রাম চালু করা যায়নি।
xdg-open (প্যাকেজ xdg-utils) অথবা টেক্সট ফাইল খুলতে পারে এমন একটি টেক্সট এডিটর ইনস্টল করুন।</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
%1 নেই।</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>%1 %2 দেখানো যায়নি: %3 ত্রুটি নিয়ে বন্ধ হয়েছে (%4)।%5
ডেস্কটপে টেক্সট ফাইলের জন্য একটি টেক্সট এডিটরকে অ্যাপ্লিকেশন হিসেবে সেট করুন।</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>প্রস্থান কোড %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>এটি ক্র্যাশ করেছে</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>শুরু করুন &gt;&gt; (&amp;B)</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK (&amp;O)</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>এই প্রোগ্রাম Tolvaro-র ব্যবহৃত ক্র্যাশ-শনাক্তকরণ ফাইলগুলো রিসেট করে ত্রুটি ঠিক করে। এই প্রোগ্রাম শুধু তখনই ব্যবহার করুন, যখন Tolvaro চলার সময় সম্প্রতি আপনার কম্পিউটার ক্র্যাশ করেছে এবং তারপর থেকে Tolvaro চালু হচ্ছে না, অর্থাৎ ত্রুটির বার্তা দেখাচ্ছে। শুরু করতে, Tolvaro-র সব কপি বন্ধ আছে কি না নিশ্চিত করুন, তারপর নিচের "শুরু করুন" ক্লিক করুন।</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>ফাইলগুলো সফলভাবে রিসেট করা হয়েছে। Tolvaro এখন ঠিকমতো কাজ করার কথা। কাজ করছে কি না দেখতে এখন Tolvaro চালু করতে পারেন। যেহেতু Tolvaro-র ক্র্যাশ-শনাক্তকরণ পদ্ধতি আপনার কম্পিউটারে ঠিকমতো কাজ করেনি, ভবিষ্যতে যাতে কোনো ত্রুটি না আসে সেজন্য আপনি এই সুবিধাটি (সেটিংস বোতাম থেকে) বন্ধ করে দিতে পারেন।</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>ক্র্যাশ-শনাক্তকরণ ফাইলটি রিসেট করা হয়েছে। Tolvaro-র ফাইলের একটি পরিবর্তন যা মাঝপথে থেমে গিয়েছিল, তা এখনও Pending.txt-এ লেখা আছে: Tolvaro পরের বার চালু হলে সেটি শেষ করে, এতে ক্র্যাশের প্রশ্নটি আবার আসতে পারে, অথবা রেকর্ডটি ক্ষতিগ্রস্ত হলে সেটি আলাদা করে রেখে আপনাকে জানায়।</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [ক্র্যাশ-শনাক্তকরণ ত্রুটি সংশোধন]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>বাতিল</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>স্বাগতম!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>রান-টাইম ত্রুটি '%1':

%2: %3 লেখা যাচ্ছে না (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>ব্যস্ত</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>খোলা যাচ্ছে না</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>এমন কোনো ফাইল নেই</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>অন্য সংস্করণের</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>এই প্রোগ্রাম স্কিমা %1 পড়ে</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>ডেটাবেস নয়</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>Tolvaro-র ইতিহাস নয়: এতে আছে %1</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>কোনো সেশন নেই</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>অন্য একটি প্রোগ্রামের টেবিল %1</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>এটি যেমন আছে তেমনই রাখা হলো</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>ব্যবহার করা যাচ্ছে না</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>অন্য একটি প্রোগ্রাম এতে লিখছে (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>নতুন সংস্করণের</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>স্কিমা %1, এই প্রোগ্রাম %2 পর্যন্ত জানে</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>মাইগ্রেট করা যাচ্ছে না</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>লেখা যাচ্ছে না</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>পড়া যাচ্ছে না</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>লগ থেকে কোনো সেশন পড়া যায়নি।</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>ইতিহাসে এখন লগের একমাত্র সেশনটি রয়েছে।</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>ইতিহাসে এখন লগের %1টি সেশন রয়েছে।</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
লগের যেসব লাইন পড়া যায়নি এবং বাদ দেওয়া হয়েছে: %1।</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>ইতিহাস তৈরির সময় লগ %1 (%2) পড়ার জন্য খুব বড় ছিল: এর সেশনগুলো আমদানি হয়নি, এবং এখানকার মোট, চার্ট ও বাজেটে সেগুলো ধরা হয়নি।</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(সেটিংসের ট্যারিফ: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>%1 থেকে %2 পর্যন্ত একটি পূর্ণসংখ্যা</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>0-এর বেশি একটি অঙ্ক, অথবা কিছুই না</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>0-এর বেশি বাইটের সংখ্যা, অথবা কিছুই না</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true অথবা false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: %2 প্রত্যাশিত ছিল, পাওয়া গেছে "%3"</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>ফাইলটি পড়া যাচ্ছে না (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>ফাইলটি %1 MB-এর চেয়ে বড়</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>ফাইলটি টেক্সট নয়</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>লাইন %1 কোনো [গ্রুপ] নয়, কী=মান লাইনও নয়</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>ফাইলটি INI ফরম্যাটে নেই</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>অপশন ফাইল %1 ক্ষতিগ্রস্ত:
%2

সেই অপশনগুলো প্রাথমিক মানে ফিরিয়ে দেওয়া হয়েছে। ইতিহাস উইন্ডোতে কোনো অপশন বদলালে ফাইলটি নতুন করে লেখা হবে।</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>CSV-তে রপ্তানি</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>CSV ফাইল (*.csv);;সব ফাইল (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro ইতিহাস</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; আগের (&amp;P)</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>আগের মাস</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>পরের &gt; (&amp;N)</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>পরের মাস</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>ইতিহাসের পাতা</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>সেশন (&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>মোট (&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>চার্ট (&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>বাজেট (&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>CSV-তে রপ্তানি (&amp;E)…</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>পুরো ইতিহাস CSV-তে রপ্তানি করুন</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>বন্ধ করুন</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>ইতিহাস উইন্ডো বন্ধ করুন</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>ট্যারিফ (&amp;A)…</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>ট্যারিফগুলো দেখান</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>ইতিহাস রপ্তানি করা যায়নি:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>ইতিহাস</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>অপারেটর (&amp;R)</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>ব্যালান্স দেখুন (&amp;L)</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>অপারেটরের কাছে ব্যালান্স জানতে চান</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>লগের সেশনগুলো ইতিহাসে পড়া হচ্ছে…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>বাতিল</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro ইতিহাস</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>&amp;Start</source>
            <extracomment>The Start button; the tray menu's entry below does the same with an access key of its own (the menu's other entries take s and t).</extracomment>
            <translation>শুরু (&amp;S)</translation>
        </message>
        <message>
            <source>St&amp;art</source>
            <extracomment>The tray menu's entry that starts a session, as the Start button does.</extracomment>
            <translation>শুরু (&amp;A)</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>সেশন শুরু করুন</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>থামান (&amp;S)</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>থামান (&amp;O)</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>সেশন থামান</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>সিস্টেম ট্রেতে ছোট করুন</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>ট্রেতে লুকান</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>দ্রুত শুরু: বিলের হিসাব শুরু করে, যেন আপনি অনলাইনে আছেন; আপনি অনলাইনে না থাকলেও</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>দ্রুত শুরু</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>সেটিংস (&amp;T)</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>বিভিন্ন সেটিংস বদলান</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>সেটিংস</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>আপনি কতক্ষণ অনলাইনে আছেন</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>অনলাইন সময়</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>বর্তমান বিল</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>সেশনের বিল</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>বিলের হিসাব শুরু করুন</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>মোট বিল</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>চলতি মোট</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>সিস্টেম ট্রে (&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>উইন্ডো দেখান (&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>বন্ধ করুন (&amp;C)</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>ইতিহাস (&amp;H)…</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>ট্যারিফ (&amp;R)…</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>লগইনের সময় চালু করুন (&amp;L)</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>ট্যারিফ ফাইল</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro ট্যারিফ</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>দ্রুত শুরু বন্ধ করুন</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro লগইনের সময় চালু হবে কি না, তা বদলাতে পারছে না:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>ব্যালান্স দেখুন (&amp;B)</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>কোনো USSD কোড %1 (%2)-এর ব্যালান্স জানতে চায় না: Tolvaro.conf-এ [Carrier] Ussd\%2 সেট করুন।</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>অপারেটরের ব্যালান্স</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>নিশ্চিতকরণ</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>আপনি এখন অনলাইনে নেই। তবুও কি বিলের হিসাব শুরু করতে চান?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>আপনি এখন অনলাইনে আছেন। তবুও কি বিলের হিসাব বন্ধ করতে চান?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
বিলের হিসাব করা যাচ্ছে না, তাই কোনো সেশন শুরু হয়নি। সেটিংসে গিয়ে এটি ঠিক করুন।</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>এই সেশনের জন্য বাছাই করা ট্যারিফ ফাইলটি পড়া যাচ্ছে না:
%1
এই সেশনের বিল সেটিংস ডায়ালগের ট্যারিফে হিসাব হচ্ছে।</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>ত্রুটি %1 ঘটেছে!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>ত্রুটি!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro চলছে, অনলাইন সময় %1, বিল %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro চলছে, অনলাইন, বিল %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro চলছে, অফলাইন</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro চলছে না</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1; মোট %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1; %2 মূল্যের একটি বিল পরের বার চালু হলে পুনরুদ্ধারের অপেক্ষায়</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>অনলাইনে</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>নেই</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>আপনি</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>অনলাইনে আছেন!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (অফলাইন)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (অনলাইন)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>বর্তমান বিল: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>ওভারফ্লো</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>শূন্য দিয়ে ভাগ</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>টাইপ মেলেনি</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>ফাইল পাওয়া যায়নি</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>ডিস্ক পূর্ণ</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>ফাইলের শেষের পরে ইনপুট</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>অনুমতি নেই</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>পাথ/ফাইল অ্যাক্সেস ত্রুটি</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>অ্যাপ্লিকেশন বা অবজেক্ট-নির্ধারিত ত্রুটি</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>রান-টাইম ত্রুটি '%1':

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
            <translation>--from: "%1" YYYY-MM-DDTHH:MM[:SS] আকারের স্থানীয় তারিখ ও সময় নয়, now-ও নয়</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 স্থানীয় সময় অঞ্চলে নেই: ঘড়ি এই সময়টি বাদ দিয়ে যায়</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>"%1" হলো Tariffs/-এর %2টি ট্যারিফের নাম (%3): এর বদলে ফাইলটি দিন</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>"%1" কোনো ফাইল নয়, এখানেও নয়, Tariffs/-এও নয় (.rst সহ বা ছাড়া), সেখানকার কোনো ট্যারিফের নামও নয়</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: "%1" সেকেন্ডের সংখ্যা নয়</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: "%1" বাইটের সংখ্যা নয়</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 সেকেন্ড 10 বছরের (%2 সেকেন্ড) বেশি
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 কোনো এন্ট্রি নয়</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>অজানা এন্ট্রি %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>মুদ্রার অবস্থান %1, left বা right কোনোটিই নয়</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 অঙ্কের সংখ্যা নয়</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>ভলিউমের একটি ব্লকে অন্তত একটি বাইট থাকে</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>দিনগুলোর পরে "between (" নেই</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>সময়গুলোর পরে "use (" নেই</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>একটি বন্ধনী বন্ধ করা হয়নি</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>নিয়মের বন্ধনী বন্ধের পরে %1 রয়েছে</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) অথবা (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 সপ্তাহের দিন বা তারিখের কোনো পরিসর নয়</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 কোনো দিন নয়</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 এমন একটি তারিখ যা নেই</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 ইস্টার থেকে গোনা কোনো দিন নয়</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1, 8:00..18:00-এর মতো কোনো সময়সীমা নয়</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 দিনের কোনো সময় নয়</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1, %2 আকারে নয়</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>বন্ধনী বন্ধের পরে %1 রয়েছে</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 কোনো খরচ নয়</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 সেকেন্ডের সংখ্যা নয়</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>%1 সেকেন্ডের একক এক সেকেন্ডের চেয়ে ছোট</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 বাইটের সংখ্যা নয়</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, লাইন %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>ফাইলে কোনো নিয়ম বা ডিফল্ট নেই</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1-এ দিন শেষ হয়; কোনো সময়সীমা সেখান থেকে শুরু হতে পারে না</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> একবার, তারপর আর কিছু নয়</translation>
        </message>
        <message>
            <source> per </source>
            <translation> প্রতি </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>প্রতিদিন</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>ইস্টার রবিবার</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>ইস্টার রবিবার %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>সারা দিন</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 বাইট</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>প্রতি সংযোগে ফি: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>প্রতি সেশনে সর্বনিম্ন: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>প্রথম %1: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, সংযোগের %1 পর থেকে</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>সবসময়: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>অন্যথায়: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>প্রতিটি শুরু হওয়া %1-এর জন্য: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>প্রতি বিলিং সময়কালে বিনামূল্যে: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>বিনামূল্যে</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>অন্যথায়, সংযোগের %1 পর থেকে: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>এটি এই ব্যবহারকারীর Tolvaro নয়।</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>সেশন শেষ: %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>ইতিহাস</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro বন্ধ হচ্ছে।</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>সেশনের ইতিহাস ব্যস্ত: অন্য একটি প্রোগ্রাম এতে লিখছে। Tolvaro পরের পরিবর্তনে আবার চেষ্টা করবে এবং যা বাদ পড়েছে তা লগ থেকে যোগ করবে। মিটার, মোট ও লগ আগের মতোই কাজ করছে।
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>সেশনের ইতিহাস লেখা যায়নি। Tolvaro পরের পরিবর্তনে আবার চেষ্টা করবে এবং যা বাদ পড়েছে তা লগ থেকে যোগ করবে। মিটার, মোট ও লগ আগের মতোই কাজ করছে।
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>সেশনের ইতিহাস ব্যবহার করা যাচ্ছে না, তাই Tolvaro আবার চালু না হওয়া পর্যন্ত সেশনগুলো এতে লেখা হবে না। মিটার, মোট ও লগ আগের মতোই কাজ করছে।
%1
ফাইলটি মেরামত করুন বা অন্য কোথাও সরিয়ে দিন; তাহলে পরের বার চালু হলে নতুন ইতিহাস শুরু হবে।</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1, আমদানিকৃত</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (চলছে)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>তারিখ</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>শুরু</translation>
        </message>
        <message>
            <source>End</source>
            <translation>শেষ</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>অনলাইন সময়</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>বিল</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>সংযোগ</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>কীভাবে শুরু</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>প্রাপ্ত</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>প্রেরিত</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>অজানা</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>নিজে থেকে</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>হাতে</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>দ্রুত শুরু</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>পুনরুদ্ধারকৃত</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>পুনরুদ্ধার প্রত্যাখ্যাত</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>ক্র্যাশ-সুরক্ষা ফাইল ক্ষতিগ্রস্ত</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>আমদানিকৃত</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>চলছে</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>দেখানো মাসের সেশন</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1টি সেশন</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%nটি সেশন</numerusform>
                <numerusform>%nটি সেশন</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>এই মাসে শুরু হয়েছে %1; এতে %2 অনলাইন, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, %1 প্রাপ্ত, %2 প্রেরিত</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>সেটিংস</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>লগ দেখুন</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>লগ রিসেট</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>বাতিল</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>মুদ্রার সেটিংস</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>চিহ্ন:</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>আগে ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>পরে (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>মুদ্রার চিহ্ন</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>অঙ্কের আগে চিহ্ন</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>অঙ্কের পরে চিহ্ন</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>হিসাব</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>বাড়ান</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>মুদ্রার একক,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>প্রতি</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>মিনিট</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>সেকেন্ড</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>প্রতি পালসে মুদ্রার একক</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>পালসের দৈর্ঘ্য</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>মিনিটে পালসের দৈর্ঘ্য</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>সেকেন্ডে পালসের দৈর্ঘ্য</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>অন্যান্য অপশন</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>অনলাইন হলে নিজে থেকে শনাক্ত করুন</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>এটি চালু করলে আপনি কখন অনলাইনে যান তা Tolvaro নিজে থেকে শনাক্ত করবে এবং বিল বাড়ানো শুরু করবে</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>সিস্টেম ক্র্যাশের পর পুনরুদ্ধার করুন</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>এটি চালু করলে অনলাইনে থাকার সময় সিস্টেম ক্র্যাশ হলে স্বয়ংক্রিয় পুনরুদ্ধার চালু হবে</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>লগ ফাইল নিজে থেকে রিসেট করুন</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>এটি চালু করলে প্রতিবার এই প্রোগ্রাম চালু করার সময় আপনার লগ ফাইল, মোট বিলের তথ্য ইত্যাদি শূন্য করা হবে</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>টাইটেল বার ও ট্রে আইকনে বিল দেখান</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>বর্তমান বিল টাইটেল বারে ও ট্রে আইকনের টুলটিপে দেখাতে চাইলে এটি চালু করুন</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>সবসময় সিস্টেম ট্রেতে ছোট করুন</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>প্রতিবার ছোট করলে Tolvaro সিস্টেম ট্রেতে চলে যাক চাইলে এটি চালু করুন।</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>অনলাইনে দেখান, অফলাইনে লুকান</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>এটি চালু করলে আপনি অনলাইনে গেলেই Tolvaro-র উইন্ডো নিজে থেকে দেখা যাবে, আর অফলাইনে থাকলে লুকিয়ে থাকবে।</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>প্রতিটি একক বাড়লে বিপ দিন</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>অনলাইনে থাকার সময় প্রতিবার বিল বাড়লে একটি বিপ শুনতে চাইলে এটি চালু করুন (হিসাবের সেটিংস অংশ দেখুন)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>সেটিংস ফাইলটি পড়া যায়নি:
%1

ডায়ালগে এখন ব্যবহৃত সেটিংস দেখানো হচ্ছে।</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
অনুগ্রহ করে এটি ঠিক করে আবার OK চাপুন।</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>সেটিংস সংরক্ষণ করা যায়নি:
%1

সেটিংস ফাইলে আগের বিষয়বস্তুই থাকছে এবং সেই সেটিংসই ব্যবহৃত হচ্ছে।</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>এর ফলে প্রতিবার এই প্রোগ্রাম চালু করলে
আপনার সব বিল ও মোট শূন্য হয়ে যাবে! আপনি কি সত্যিই এটি করতে চান?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>সতর্কতা!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>আপনি কি সত্যিই আপনার লগ ফাইলগুলো রিসেট করতে চান?
এর ফলে আপনার সব বিল ও মোট শূন্য হয়ে যাবে!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>লগ ফাইলগুলো রিসেট করা যায়নি:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>আপনার সব লগ শূন্য করা হয়েছে।</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>সম্পন্ন</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>"%1" কোনো সংখ্যা নয়</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>ফাইলটি পড়া যাচ্ছে না: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>ফাইলটি %1 বাইটের চেয়ে বড়</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>ফোল্ডারের কোনো ফাইলের নাম নয়</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>ফোল্ডার %1 তৈরি করা যাচ্ছে না</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>%1 নামের একটি ফাইল ফোল্ডারে আগে থেকেই আছে</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>লাইন %1 একটি মন্তব্য, যা ফর্ম রাখবে না</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>লাইন %1 পরের লাইনেও চলতে থাকে, যা ফর্ম রাখবে না</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>লাইন %1 %2 নির্ধারণ করে, যার জন্য ফর্মে কোনো ফিল্ড নেই</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>ফর্ম এন্ট্রিগুলো অন্য ক্রমে লিখবে, তাতে দাম অন্যভাবে হিসাব হবে</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro ট্যারিফ ফর্ম</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>ট্যারিফ</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>ট্যারিফের নাম</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>নাম (&amp;N):</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>মুদ্রার চিহ্ন; সেটিংসের চিহ্ন ব্যবহার করতে খালি রাখুন</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>মুদ্রার চিহ্ন কোথায় বসবে</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>সেটিংস অনুযায়ী</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>পরিমাণের আগে</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>পরিমাণের পরে</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>মুদ্রার চিহ্ন (&amp;C):</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>প্রতিটি সংযোগের ফি</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>প্রতি সংযোগে ফি (&amp;F):</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>কোনো সেশনের খরচ এর কম হবে না</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>সেশন প্রতি কমপক্ষে (&amp;M):</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>নির্দিষ্ট প্রথম ব্লকের খরচ</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>নির্দিষ্ট প্রথম ব্লকের সেকেন্ড</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>প্রথম</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>সেকেন্ড</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>ফ্ল্যাট প্রথম ব্লক (&amp;L):</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>যেখানে কোনো নিয়ম খাটে না: শেষ ডিফল্ট হার, যতটুকু অনলাইন সময় পার হয়েছে সেই অনুযায়ী</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>ডিফল্ট হার</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>খরচ</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>প্রতি সেকেন্ড</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>অনলাইনের কত সেকেন্ড থেকে</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>ডিফল্ট হার যোগ করুন</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>ডিফল্ট হার সরান</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>নিয়ম: কোনো মুহূর্তে খাটে এমন শেষ নিয়মটিই তার দাম ঠিক করে</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>নিয়মগুলো, ক্রম অনুসারে</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>দিন</translation>
        </message>
        <message>
            <source>From</source>
            <translation>শুরু</translation>
        </message>
        <message>
            <source>To</source>
            <translation>শেষ</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>নিয়ম যোগ করুন</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>নিয়ম সরান</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>উপরে সরান</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>নিচে সরান</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>বেছে নেওয়া নিয়মে একটি দিন যোগ করুন</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>দিন যোগ করুন…</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>দিন: সপ্তাহের দিন, যেমন monday..friday; তারিখ, যেমন 12/24 বা 24.12; পরিসর, যেমন 12/31..1/1; easter+1; প্রতিদিনের জন্য খালি রাখুন। "শুরু" ও "শেষ" খালি থাকলে: সারা দিন।</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>ডেটা অনুযায়ী দাম</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>ডেটার প্রতিটি ব্লকের খরচ</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>একটি ব্লকের বাইট, যেমন 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>প্রতি</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>ডেটার দাম (&amp;P):</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>প্রতিটি বিলিং সময়কালের বিনামূল্যের বাইট</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>অন্তর্ভুক্ত ডেটা প্রতি বিলিং সময়কালে (&amp;A):</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>সংরক্ষণ (&amp;S)</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>ট্যারিফ সংরক্ষণ করুন</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>বন্ধ করুন</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>নতুন ট্যারিফ</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>নিয়ম %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>ডিফল্ট হার %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Tariffs ফোল্ডারে %1 নামের একটি ট্যারিফ ফাইল আগে থেকেই আছে। এই ট্যারিফ দিয়ে সেটি বদলে দেবেন?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>ফোল্ডার %1 তৈরি করা যাচ্ছে না</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>ট্যারিফ সংরক্ষণ করা যায়নি: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>সেটিংস ডায়ালগের ট্যারিফ</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>ডিফল্ট ট্যারিফ</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (পড়া যাচ্ছে না)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (পাওয়া যায়নি)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro ট্যারিফ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>বন্ধ করুন</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>ট্যারিফ উইন্ডো বন্ধ করুন</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>ট্যারিফ আমদানি করুন</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>নিয়ম ফাইল (*.rst);;সব ফাইল (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>ফোল্ডারের ট্যারিফগুলো</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>আমদানি (&amp;I)…</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>একটি ট্যারিফ ফাইল আমদানি করুন</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>সম্পাদনা (&amp;E)</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>বাছাই করা ট্যারিফ</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>কোন ট্যারিফে হিসাব হবে</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>প্রতিটি সংযোগের ট্যারিফ</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>সংযোগ</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>ট্যারিফ</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>ডিফল্ট (&amp;D):</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>সংযোগ অনুযায়ী স্বয়ংক্রিয় সেশন:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>বাছাই করা ট্যারিফের নমুনা সেশন</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>এখন থেকে শুরু (&amp;N)</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>এই সময় থেকে শুরু (&amp;A)</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>নমুনার শুরু</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>নমুনা সেশনের বিল</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>বিল</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n মিনিট</numerusform>
                <numerusform>%n মিনিট</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 মিনিট</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>প্রথম দুই ঘণ্টার বিল</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>যেসব সংযোগের হিসাব হবে</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>NetworkManager যেসব সংযোগকে মিটারড হিসেবে চিহ্নিত করে, সেগুলোরও হিসাব রাখুন</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>হিসাব রাখার জন্য আরও ইন্টারফেসের নাম বা NetworkManager সংযোগ আইডি, কমা দিয়ে আলাদা করুন</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, ফোন হটস্পট</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>এই ইন্টারফেস বা সংযোগগুলোরও হিসাব রাখুন (&amp;I):</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>পছন্দটি সংরক্ষণ করা যাচ্ছে না: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>%1-এর ট্যারিফগুলো</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>এখনও কোনো ট্যারিফ ফাইল নেই: একটি আমদানি করুন।</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>এই ফাইলটি পড়া যাচ্ছে না:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>পছন্দটি %1-এ সংরক্ষণ করা যাচ্ছে না: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>আমদানি হয়নি: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>%1 নামের একটি ট্যারিফ ফাইল Tariffs ফোল্ডারে আগে থেকেই আছে।
"হ্যাঁ" সেটিকে আমদানি করা ফাইল দিয়ে বদলে দেয়; "না" দুটিই রাখে, আমদানি করা ফাইলটি অন্য নামে।</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>বেছে নেওয়া ট্যারিফ ট্যারিফ ফর্মে সম্পাদনা করুন, আর ফর্মে পুরোটা না ধরলে টেক্সট এডিটরে</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>নতুন (&amp;W)…</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>ফর্মে নতুন ট্যারিফ তৈরি করুন</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>তুলনা (&amp;C)…</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>ইতিহাসের সেশনগুলোর খরচ প্রতিটি ট্যারিফে হিসাব করুন</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1, ট্যারিফ ফর্মে যেমন আছে</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>অঙ্কের পরে %1</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>অঙ্কের আগে %1</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>ট্যারিফ "%1"-এর বিল হয় %2-এ, কিন্তু মোট গোনা হয় %3-এ। তাই এর সেশনগুলো মোট থেকে আলাদা রাখা হয়: সেগুলোর বিল লগে আর ইতিহাসে আছে, যেখানে প্রতিটি মুদ্রার যোগফল আলাদা করে হয়। এগুলো মোটে গুনতে চাইলে সেটিংস ডায়ালগে মুদ্রা %2 বেছে নিন।
এখনই সেটিংস ডায়ালগ খুলবেন?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 টেক্সট এডিটরে খুলবে: ট্যারিফ ফর্মে এটি পুরোটা ধরে না (%2)।</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>অপারেটর ও রোমিং (&amp;O)...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>অপারেটর ও রোমিং অনুযায়ী ট্যারিফ</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>একটি ক্র্যাশ শনাক্ত হয়েছে! মনে হচ্ছে আপনার সিস্টেম ক্র্যাশ করেছে অথবা গতবার
Tolvaro ঠিকমতো বন্ধ হয়নি। Tolvaro এখন আপনার শেষ হিসাব করা বিল
পুনরুদ্ধারের চেষ্টা করবে। আপনি কি তা করতে চান?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>মনোযোগ দিন!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>দুঃখিত, Tolvaro আগের বিলটি পুনরুদ্ধার করতে পারেনি, কারণ
ক্র্যাশ-সুরক্ষা ফাইলটি ক্ষতিগ্রস্ত। Tolvaro এখন ফাইলটি মেরামত করবে
যাতে ভবিষ্যতে পুনরুদ্ধার সম্ভব হয়।</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>ক্র্যাশের পর পুনরুদ্ধার ব্যর্থ হয়েছে</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>আপনার আগের বিল (%1) পুনরুদ্ধার করা হয়েছে।</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>সম্পন্ন</translation>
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
            <translation>মিটার ফাইলের একটি পরিবর্তন মাঝপথে থেমে গেছে,
এবং এর রেকর্ডটি কার্যকর করা যায়নি:
%1।
এটি মুছে ফেলা হয়নি, আলাদা করে রাখা হয়েছে:
%2
এখন এটি
%3
মোট ও লগে সেই একটি পরিবর্তন না-ও থাকতে পারে।
অনুগ্রহ করে সেগুলো যাচাই করুন।</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>মনে হচ্ছে আপনি প্রথমবার Tolvaro চালাচ্ছেন।
এখন কয়েকটি প্রয়োজনীয় গুরুত্বপূর্ণ ফাইল তৈরি করা হবে।</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>স্বাগতম!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>ফাইলগুলো তৈরি হয়েছে! এখন আপনি Tolvaro ব্যবহার করতে পারেন।</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro নিশ্চিত করতে পারছে না যে এটি নিজের ফাইলে একবারই চলছে:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>এটা করা যাবে না!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro আগে থেকেই চলছে! আপনি এটি দুবার চালাতে পারবেন না।</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Tolvaro চালু হতে পারছে না, কারণ এর প্রোগ্রাম ডিরেক্টরির একটি ফাইল ব্যবহার করা যাচ্ছে না:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>একটি ত্রুটি ঘটেছে! না, এটা আপনার দোষ নয়।
মাঝে মাঝে Windows নিজেই গোলমাল করে। যাই হোক...

ত্রুটির কোড: %1
ত্রুটির উৎস: %2
অনুগ্রহ করে উপরের তথ্যসহ সমস্যাটি ঠিক কী তা জানান।
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>এই যে!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Tolvaro চালু হতে পারছে না, কারণ এর ফাইলগুলোর ফোল্ডার তৈরি বা ব্যবহার করা যাচ্ছে না:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>একটি ক্র্যাশ শনাক্ত হয়েছে! মনে হচ্ছে আপনার সিস্টেম ক্র্যাশ করেছে অথবা গতবার
Tolvaro ঠিকমতো বন্ধ হয়নি। Tolvaro এখন আপনার শেষ হিসাব করা বিল (%1)
পুনরুদ্ধারের চেষ্টা করবে। আপনি কি তা করতে চান?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>সপ্তাহ %1, %2 থেকে</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 থেকে %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>মাসের প্রতিদিন</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>মাসের প্রতি সপ্তাহ</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>বছরের প্রতি মাস</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>বছরের প্রতি বিলিং সময়কাল</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>মাসের প্রতি ট্যারিফ</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>মোট</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>সময়কাল</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>সেশন</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>অনলাইন সময়</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>টাকা</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>প্রাপ্ত</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>প্রেরিত</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>এই বিলিং সময়কাল (আনুমানিক)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>মোট দেখান (&amp;W):</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>সেটিংস ডায়ালগের ট্যারিফ</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>উপরের সবগুলো</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>%1 থেকে %2, %4 দিনের মধ্যে দিন %3।
এ পর্যন্ত: %5 অনলাইন, %6।
একই গতিতে পুরো সময়কালের অনুমান: %7 অনলাইন, %8।</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
এ পর্যন্ত ডেটা: %1; একই গতিতে: %2।</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
বাজেট ব্যবহৃত: %1 %।</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (অফলাইন)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: উইন্ডো দেখানোর মতো কোনো ডিসপ্লে নেই (%2); --status, --export, --quote, --help ও --version ডিসপ্লে ছাড়াই কাজ করে।</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>DISPLAY সেট করা নেই</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: Qt প্ল্যাটফর্ম প্লাগইন "%2" ইনস্টল করা নেই%3, তাই উইন্ডো দেখানোর মতো কোনো ডিসপ্লে নেই; --status, --export, --quote, --help ও --version ডিসপ্লে ছাড়াই কাজ করে।</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (Debian-এর প্যাকেজ qt6-wayland)</translation>
        </message>
    </context>
</TS>