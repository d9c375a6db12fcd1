<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="tr_TR">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>Tolvaro Hakkında</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Tolvaro simgesi</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>&amp;Sistem Bilgisi...</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>Sistem bilgisi</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>İletişim: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Tolvaro geliştiricileri tarafından.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>Sürüm 2.5 (Ücretsiz)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro, Tolvaro geliştiricilerine aittir. GNU Genel Kamu Lisansı sürüm 3 veya üstü altında özgür bir yazılımdır. Garanti yoktur.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>%1 Hakkında</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Sürüm %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>Sistem Bilgisi Şu Anda Kullanılamıyor</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>okunan bilgi saklanmıyor: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager zamanında yanıt vermedi.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>Okunan bilgi saklanmıyor: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): bakiyeyi sorgulamak için USSD kodu yok; Tolvaro.conf dosyasında [Carrier] Ussd\%2 değerini ayarlayın.</translation>
        </message>
    </context>
    <context>
        <name>BillChart</name>
        <message>
            <source>120 min</source>
            <translation>120 dk</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 dk</translation>
        </message>
    </context>
    <context>
        <name>BudgetPage</name>
        <message>
            <source>&amp;Hang up when the budget is spent</source>
            <translation>Bütçe tükenince bağlantıyı &amp;kes</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>Yalnızca NetworkManager bağlantıları kesilebilir; 60 saniye önceden size sorulur.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>Her oturumun sonunda bir &amp;bildirim göster</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Uygula</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>Bütçe seçeneklerini uygula</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>Bütçenin bu oranında ve tamamı tükendiğinde yeniden bir uyarı gelir; her biri fatura dönemi başına bir kez. Birden fazla bütçe varsa sonuna en yakın olan sayılır.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>Fatura döneminin başladığı ay günü</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>&amp;Dönem başına para:</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>Para bütçesi</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>Fatura dönemi başına para bütçesi</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>Dönem başına çevrimiçi &amp;süre:</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>Çevrimiçi süre bütçesi</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>Fatura dönemi başına çevrimiçi saat bütçesi</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> saat</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>Dönem başına &amp;veri:</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>Veri bütçesi</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>Fatura dönemi başına alınan ve gönderilen gigabayt bütçesi</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> GB</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>Bütçenin bu oranında uyar</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>Fatura dönemi şu &amp;gün başlar:</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>Şu oranda u&amp;yar:</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>Seçenekler kaydedilemedi:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Geçmiş</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>Ka&amp;lan veriyi operatörün son sorgusundan al</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%1 / %2 çevrimiçi</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 / %2 veri</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>%1 tarihinden itibaren fatura dönemi: %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro bu bağlantıyı kesemez: bağlantı NetworkManager'a ait değil.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>Bütçe tükendi</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>Bütçenin yüzde %1 kadarı kullanıldı</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>Bağlantı 60 saniye içinde kesilecek</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>Bu fatura döneminin bütçesi tükendi.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Şimdi değil</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 bir operatör kodu değil (MCC ve MNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: "%2" bir USSD kodu değil (yalnızca rakamlar, * ve #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: “%1” bir saat sayısı değil</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>Operatör sorguları</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>Okunma</translation>
        </message>
        <message>
            <source>SIM</source>
            <translation>SIM</translation>
        </message>
        <message>
            <source>Operator</source>
            <translation>Operatör</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Metin</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>Okunan</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>Henüz bakiye okunmadı: Bakiye sorgula, operatöre sorar.</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>bakiye değil</translation>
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
            <translation>ModemManager çalışmıyor, bu yüzden hiçbir modem sorgulanamıyor.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>Sorgulanacak bir mobil modem yok.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>Modem meşgul: başka bir program veya istek onu kullanıyor.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>Modem veya ağı USSD sunmuyor, bu yüzden bakiye sorgulanamıyor.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>Operatör zamanında yanıt vermedi.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>USSD kodu geçersiz: yalnızca rakamlar, * ve # içerebilir.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>Modem isteği reddetti: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (bakiye değil)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 MB veri</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>%1 tarihine kadar</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>Operatör: bakiye değil (okunma: %1): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>Operatör: %1 (okunma: %2).</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>operatör %1, Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>operatör %1 MB, Tolvaro %2 MB</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>operatör %1 MB, Tolvaro bilinmiyor</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 %2 sonrasında: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>%1 bakiye</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Tolvaro: Operatörler ve Dolaşım</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>Her operatörün tarifesi, USSD kodu ve SMS göndericisi</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>Operatör (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarife</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>USSD kodu</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>SMS göndericisi</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>Operatör &amp;ekle</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Kaldır</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>Dolaşı&amp;mdayken:</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>Bir modemin oturumları operatörünün tarifesiyle, dolaşımdayken de dolaşım tarifesiyle ücretlendirilir. “Bakiye sorgula”, operatörün USSD kodunu gönderir.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(operatörün tarifesi)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (eksik)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(varsayılan)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>Satır %1: operatör, MCC ve MNC kodlarıyla yazılır; toplam 5 ya da 6 rakam (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>Satır %1: %2 operatörünün zaten bir satırı var.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>Tarifeler kaydedilemedi: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>USSD kodları kaydedilemedi: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>Her oturumdan sonra &amp;bakiye sorgula</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>Bu kadar saatte en fazla bir bakiye sorgusu</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>sınır yok</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> saat</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>&amp;Sorgular arasında en az:</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>%1 dosyasından kullanılmayanlar:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1, bu Tolvaro sürümünün grafik modülü değil.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1, %2 içinde hiçbir yerde yok.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>Grafik gösterilemiyor: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>Günlük maliyet grafiği</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>Aylık maliyet grafiği</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>Günlük veri grafiği</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>Aylık veri grafiği</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>Günlük maliyet, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>Günlük bütçe</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>MB olarak günlük veri, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>Günlük kota</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>Aylık maliyet, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>Fatura dönemi başına bütçe</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>MB olarak aylık veri, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>Fatura dönemi başına kota</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
Daha fazla bilgi için '%2 --help' komutunu deneyin.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: okunamayan ve dışa aktarıma alınmayan satırlar: %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 okunamayacak kadar büyük (%2 bayt, en fazla %3): oturumları dışa aktarıma alınmadı.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
Kullanılan dosyalar (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>programın yanında</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>kullanıcı başına</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  ayarlar:          %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  sayaç dosyaları:  %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  varsayılan ayarlar: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
Hataları projenin hata izleyicisine bildirin.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
Lisans GPLv3+: GNU GPL sürüm 3 veya üstü &lt;https://gnu.org/licenses/gpl.html&gt;.
Bu özgür bir yazılımdır: değiştirmekte ve yeniden dağıtmakta özgürsünüz. Yasaların izin verdiği ölçüde HİÇBİR GARANTİ yoktur.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>pencere açılamıyor: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>pencere açılamıyor: %1, %2 içinde hiçbir yerde yok.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>bakiye sorgulanamıyor: %1, %2 içinde hiçbir yerde yok.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>bakiye sorgulanamıyor: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>Çevrimiçi olduğunuz sürece, süreye göre ücretlendirilen bir çevirmeli bağlantının maliyetini ölçer.
Seçenek verilmezse penceresini açar.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Beklenmeyen argüman '%1'.</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote tek başına kullanılır.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>--quote için --from ve --for gerekir.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for ve --bytes, --quote ile kullanılır.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized yalnızca pencereyle kullanılır.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export tek başına kullanılır.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>Bu yardımı ve kullanılan klasörleri gösterir.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Sürümü gösterir.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>Tolvaro'nun çalışıp çalışmadığını, oturumun ücretini, çevrimiçi süresini ve toplamı tek satırda yazdırır; çalışan bir kopyanın yanında da çalışır.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>Oturum geçmişini CSV olarak DOSYA'ya (tamamen ya da hiç) veya - için standart çıktıya yazar; çalışan bir kopyanın yanında da çalışır.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>DOSYA</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>--from zamanında başlayıp --for süren bir oturumun TARİFE'ye göre ücretini (bir kural kümesi dosyası, Tariffs klasöründeki bir dosyanın .rst ile ya da .rst olmadan adı veya Tarifeler penceresinin gösterdiği biçimde bir tarifenin adı), çökme koruma dosyasının ücreti tuttuğu gibi yazdırır; --json ile ücreti, bağlantı ücretini, en az ücreti, birimleri onları fiyatlandıran kurala göre ve okunan dosyayı.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARİFE</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>--quote ile: yerel başlangıç, YYYY-MM-DDTHH:MM[:SS] ya da now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>ZAMAN</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>--quote ile: çevrimiçi saniye.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>SANİYE</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>--quote ile: oturumun taşıdığı bayt.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>Pencere sistem tepsisinde gizli olarak başlar (tepsi yoksa simge durumunda), oturum açılışında başlatıldığında olduğu gibi.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare tek başına kullanılır.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since ve --until, --compare ile kullanılır.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>--status ile: aynısını durum çubukları için tek bir JSON nesnesi olarak. --quote ile: hesaplamayı JSON olarak. --compare ile: karşılaştırmayı JSON olarak.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>Geçmişi verilen her TARİFE ile (--quote'un aldığı
gibi; hiçbiri verilmezse: Tariffs klasöründeki tüm
dosyalar) ve Ayarlar tarifesiyle hesaplar; her fatura
dönemi ve yıl için her toplamı, en ucuzunu, ödenen
tutara göre tasarrufunu ve kuruşu kuruşuna yeniden
hesaplanamayan oturumları yazdırır.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>--compare ile: karşılaştırılan oturumların yerel başlangıç saatine göre ilk günü.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>--compare ile: karşılaştırılan oturumların son günü.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json, --status, --quote, --compare veya --balance ile kullanılır.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance tek başına kullanılır.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>Her mobil modemin operatöründen, Tolvaro.conf dosyasının o operatör için belirttiği USSD koduyla ([Carrier] Ussd\MCCMNC) bakiyeyi sorgular ve okunanı yazdırır; --json ile tek bir JSON nesnesi olarak.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>Ayarlar: %2 sn başına %1</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>ücreti bir çökmeden sonra kurtarılmadı</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>ücreti bir çökmeden sonra çökme koruma dosyasındaki hâliyle kurtarıldı</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>Ayarlar penceresindeki tarife, oturum sürerken değiştirildi</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>fatura döneminde kendisinden önceki veri miktarı o zamandan beri değişti ya da saatin saat dilimi değişti</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>saklanan metni eksik veya değişmiş bir kural kümesiyle ölçüldü</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>kural kümesi artık okunamıyor: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>tarifeyi belirtmeyen günlükten okundu</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>metni saklanmamış bir kural kümesiyle ölçüldü</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>Her biri ölçüldüğü tarifeyle yeniden hesaplandı: %1 oturum, bunların %2 tanesi ücretinden en az bir kuruş farklı.
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: ölçülen %2, yeniden hesaplanan %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: ölçülen %2, yeniden hesaplanmadı: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>Yeniden hesaplanmayan oturumlar, %1: %2.
</translation>
        </message>
        <message>
            <source>Plan %1: %2%3
</source>
            <translation>Tarife %1: %2%3
</translation>
        </message>
        <message>
            <source>Not compared: %1
</source>
            <translation>Karşılaştırılmadı: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>Fatura dönemleri ayın %1. günü başlar. %2 oturum hesaplandı, bunların %3 tanesi bayt bilgisi olmadan yalnızca süreye göre; %4 oturum hesaplanmadı (sürüyor veya çevrimiçi süresi bilinmiyor).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Dönem</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Oturumlar</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>Bayt bilinmiyor</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Ödenen</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>Tarife %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Tasarruf</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tümü</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* en ucuz tarife; Tasarruf: ödenen tutara göre ne kadar tasarruf sağlayacağı.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: "%1" YYYY-AA-GG biçiminde bir tarih değil</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: "%1" YYYY-AA-GG biçiminde bir tarih değil</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1, --since %2 tarihinden önce</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: En Ucuz Tarife Hangisi</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Ayarlar penceresindeki tarife</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>Karşılaştırılan ilk gün</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>Karşılaştırılan son gün</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;Karşılaştır</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>Bu günlerin oturumlarını her tarifeyle ücretlendir</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>İ&amp;ptal</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>Ücretlendirilen oturumlar</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>Her tarifenin fatura dönemlerine göre toplamı</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Başlangıç</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bitiş</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>Geçmiş okunamıyor: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>Hâlâ süren veya çevrimiçi süresi bilinmeyen oturumlar dışarıda bırakıldı: %1.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>Karşılaştırma iptal edildi.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>Fatura dönemi</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Oturumlar</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Ödenen</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>%1 yılı</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tümü</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, %2 tasarruf</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, %2 daha pahalı</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>En ucuz: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>Bayt miktarı bilinmeyen oturumlar: %1. Bunlar yalnızca süreye göre ücretlendirildi.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Tolvaro'nun çökme koruma dosyasını boşta işaretine sıfırlar.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>Bu yardımı ve sıfırladığı dosyayı gösterir.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Sürümü gösterir.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Beklenmeyen argüman '%1'.</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
Sıfırladığı dosya:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>Maliyet</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>%1 (%2) gösterilemedi: bunu açacak hiçbir program başlatılamadı.
xdg-open'ı (xdg-utils paketi) veya metin dosyalarını açan bir metin düzenleyici kurun.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
%1 yok.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>%1 (%2) gösterilemedi: %3 bir hatayla sonlandı (%4).%5
Masaüstünüzde metin dosyaları için uygulama olarak bir metin düzenleyici ayarlayın.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>çıkış kodu %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>program çöktü</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;Başla &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Tamam</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>Bu program, Tolvaro'nun kullandığı çökme algılama dosyalarını sıfırlayarak hataları düzeltir. Bu programı YALNIZCA bilgisayarınız Tolvaro çalışırken yakın zamanda çöktüyse ve o zamandan beri Tolvaro başlamıyorsa, yani bir hata iletisi veriyorsa kullanın. Başlamak için tüm Tolvaro kopyalarının kapalı olduğundan emin olun ve ardından aşağıdaki “Başla” düğmesine tıklayın.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>Dosyalar başarıyla sıfırlandı. Tolvaro artık düzgün çalışmalı. Çalışıp çalışmadığını görmek için Tolvaro'yu şimdi başlatabilirsiniz. Tolvaro'nun çökme algılama yöntemi bilgisayarınızda düzgün çalışmadığından, ileride hata almamak için bu özelliği (Ayarlar düğmesinden) kapatmak isteyebilirsiniz.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>Çökme algılama dosyası sıfırlandı. Tolvaro dosyalarında yarıda kesilen bir değişiklik hâlâ Pending.txt içinde kayıtlı: Tolvaro bir sonraki başlatmada bunu tamamlar, bu da çökme sorusunu yeniden getirebilir; kayıt bozuksa onu bir kenara ayırır ve size bildirir.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [Çökme Algılama Hatası Düzeltme]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Hoş geldiniz!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>Çalışma zamanı hatası '%1':

%2: %3 yazılamıyor (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>meşgul</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>açılamıyor</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>böyle bir dosya yok</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>başka bir sürümde</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>bu program %1 şemasını okur</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>bir veritabanı değil</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>Tolvaro'nun geçmişi değil: içinde %1 var</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>hiç oturum yok</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>başka bir programın %1 tabloları</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>olduğu gibi bırakılır</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>kullanılamıyor</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>başka bir program ona yazıyor (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>daha yeni bir sürümde</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>şema %1, bu program en fazla %2 şemasını tanıyor</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>taşınamıyor</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>yazılamıyor</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>okunamıyor</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>Günlükten hiçbir oturum okunamadı.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>Geçmiş artık günlükteki tek oturumu içeriyor.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>Geçmiş artık günlükteki oturumları içeriyor (%1).</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
Günlüğün okunamayan ve atlanan satırları: %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>Geçmiş oluşturulurken %1 günlüğü (%2) okunamayacak kadar büyüktü: oturumları içe aktarılmadı ve buradaki toplamlar, grafikler ve bütçe bunları içermiyor.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(Ayarlar tarifesi: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>%1 ile %2 arasında bir tam sayı</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>0'dan büyük bir tutar ya da boş</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>0'dan büyük bir bayt sayısı ya da boş</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true veya false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: beklenen %2, bulunan “%3”</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>dosya okunamıyor (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>dosya %1 MB'tan büyük</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>dosya metin değil</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>%1. satır ne bir [grup] ne de anahtar=değer satırı</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>dosya INI biçiminde değil</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>Seçenekler dosyası %1 bozuk:
%2

Bu seçenekler başlangıç değerlerine döndürüldü. Geçmiş penceresinde bir seçeneği değiştirdiğinizde dosya yeniden yazılacak.</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>CSV olarak dışa aktar</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>CSV dosyaları (*.csv);;Tüm dosyalar (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro Geçmişi</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; Ö&amp;nceki</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Önceki ay</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Sonraki &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Sonraki ay</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>Geçmiş sayfaları</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>&amp;Oturumlar</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>&amp;Toplamlar</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;Grafik</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Bütçe</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>&amp;CSV olarak dışa aktar...</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>Tüm geçmişi CSV olarak dışa aktar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>Geçmiş penceresini kapat</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>T&amp;arifeler...</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>Tarifeleri göster</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>Geçmiş dışa aktarılamadı:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Geçmiş</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>O&amp;peratör</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>Ba&amp;kiye sorgula</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>Bakiyeyi operatörden sorgula</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>Günlükteki oturumlar geçmişe okunuyor...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Tolvaro Geçmişi</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>&amp;Start</source>
            <extracomment>The Start button; the tray menu's entry below does the same with an access key of its own (the menu's other entries take s and t).</extracomment>
            <translation>&amp;Başlat</translation>
        </message>
        <message>
            <source>St&amp;art</source>
            <extracomment>The tray menu's entry that starts a session, as the Start button does.</extracomment>
            <translation>B&amp;aşlat</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Oturumu başlat</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Durdur</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>D&amp;urdur</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>Oturumu durdur</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>Sistem tepsisine küçült</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>Tepsiye gizle</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>Hızlı başlat: çevrimiçi olmasanız bile, çevrimiçiymişsiniz gibi ücret hesaplamasını başlatır</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>Hızlı başlat</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>A&amp;yarlar</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>Çeşitli ayarları değiştir</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>Ne kadar süredir çevrimiçi olduğunuz</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Çevrimiçi süre</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>Geçerli ücret</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>Oturum ücreti</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>Ücret hesaplamasını başlat</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>Toplam ücret</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>Genel toplam</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>&amp;Sistem tepsisi</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>&amp;Pencereyi göster</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Kapat</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Geçmiş...</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>Ta&amp;rifeler...</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>&amp;Oturum açılışında başlat</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>tarife dosyası</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro Tarifeleri</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>Hızlı başlatmayı bitir</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro, oturum açılışında başlayıp başlamayacağını değiştiremiyor:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>&amp;Bakiye sorgula</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2) bakiyesini sorgulayan bir USSD kodu yok: Tolvaro.conf dosyasında [Carrier] Ussd\%2 değerini ayarlayın.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>Operatör bakiyesi</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>Onay</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>Şu anda çevrimiçi değilsiniz. Yine de ücret hesaplamasını başlatmak istiyor musunuz?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>Şu anda çevrimiçisiniz. Yine de ücret hesaplamasını durdurmak istiyor musunuz?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
Ücret hesaplanamıyor, bu yüzden oturum başlatılmadı. Bunu Ayarlar'dan düzeltin.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>Bu oturum için seçilen tarife dosyası okunamıyor:
%1
Bu oturum, Ayarlar penceresindeki tarifeyle ücretlendiriliyor.</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>%1 Hatası Oluştu!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Hata!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro çalışıyor, %1 süredir çevrimiçi, ücret %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro çalışıyor, çevrimiçi, ücret %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro çalışıyor, çevrimdışı</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro çalışmıyor</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1; toplam %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1; %2 tutarında bir ücret bir sonraki başlatmada kurtarılmayı bekliyor</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>Şu an</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>çevrimdışısınız</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>Şu an</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>çevrimiçisiniz!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (Çevrimdışı)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (Çevrimiçi)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>Geçerli ücret: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>Taşma</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>Sıfıra bölme</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Tür uyuşmazlığı</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Dosya bulunamadı</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Disk dolu</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Dosya sonundan sonra giriş</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>İzin reddedildi</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Yol/Dosya erişim hatası</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>Uygulama veya nesne tanımlı hata</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>Çalışma zamanı hatası '%1':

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
            <translation>--from: “%1”, YYYY-MM-DDTHH:MM[:SS] biçiminde yerel bir tarih ve saat ya da now değil</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 yerel saat diliminde yok: saatler bu zamanı atlıyor</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>“%1”, Tariffs/ içindeki %2 tarifenin adı (%3): bunun yerine dosyayı belirtin</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>“%1” ne burada ne de Tariffs/ içinde (.rst ile ya da .rst olmadan) bir dosya, ne de oradaki bir tarifenin adı</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: “%1” bir saniye sayısı değil</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: “%1” bir bayt sayısı değil</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 saniye 10 yıldan uzun (%2 saniye)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 bir girdi değil</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>bilinmeyen girdi %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>para birimi konumu %1 ne left ne de right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 bir basamak sayısı değil</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>bir hacim bloğu en az bir bayt içerir</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>günlerden sonra "between (" eksik</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>saatlerden sonra "use (" eksik</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>bir kapanış parantezi eksik</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>kuralın kapanış parantezinden sonra %1 geliyor</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) veya (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 bir hafta günü veya tarih aralığı değil</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 bir gün değil</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 var olmayan bir tarih</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 Paskalya'ya göre bir gün değil</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1, 8:00..18:00 gibi bir zaman aralığı değil</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 bir saat değil</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1, %2 biçiminde değil</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>kapanış parantezinden sonra %1 geliyor</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 bir ücret değil</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 bir saniye sayısı değil</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>%1 sn'lik birim bir saniyeden kısa</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 bir bayt sayısı değil</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, satır %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>dosyada ne bir kural ne de varsayılan var</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 bir günü bitirir; bir aralık orada başlayamaz</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> bir kez, sonra başka bir şey yok</translation>
        </message>
        <message>
            <source> per </source>
            <translation> / </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>Her gün</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>Paskalya Pazarı</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>Paskalya Pazarı %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>tüm gün</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 bayt</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>Bağlantı başına ücret: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>Oturum başına en az: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>İlk %1: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, bağlandıktan %1 sonra</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>Her zaman: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>Aksi halde: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>Başlayan her %1 için: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>Fatura dönemi başına ücretsiz: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>ücretsiz</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>Aksi hâlde, %1 bağlantıdan sonra: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>Bu kullanıcının Tolvaro'su değil.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>Oturum sona erdi: %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Geçmiş</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro kapanıyor.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Oturum geçmişi meşgul: başka bir program ona yazıyor. Tolvaro bir sonraki değişiklikte yeniden dener ve kaçırdıklarını günlükten ekler. Sayaç, toplam ve günlük her zamanki gibi çalışır.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Oturum geçmişi yazılamadı. Tolvaro bir sonraki değişiklikte yeniden dener ve kaçırdıklarını günlükten ekler. Sayaç, toplam ve günlük her zamanki gibi çalışır.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>Oturum geçmişi kullanılamıyor, bu yüzden Tolvaro yeniden başlayana kadar oturumlar oraya kaydedilmez. Sayaç, toplam ve günlük her zamanki gibi çalışır.
%1
Dosyayı onarın ya da başka yere taşıyın; bir sonraki başlatmada yeni bir geçmiş başlar.</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1, içe aktarıldı</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (sürüyor)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>Tarih</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Başlangıç</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Bitiş</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Çevrimiçi süre</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Ücret</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Bağlantı</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>Başlatma</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Alınan</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Gönderilen</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>bilinmiyor</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>otomatik</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>elle</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>hızlı başlat</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>kurtarıldı</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>kurtarma reddedildi</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>çökme koruma dosyası bozuk</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>içe aktarıldı</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>sürüyor</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>Gösterilen ayın oturumları</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 oturum</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n oturum</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>Bu ay başlayan: %1; toplam %2 çevrimiçi, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, %1 alındı, %2 gönderildi</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>Günlüğü Göster</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>Günlüğü Sıfırla</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>Para birimi ayarları</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>Simge:</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>Önek ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>Sonek (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>Para birimi simgesi</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>Simge tutarın önünde</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>Simge tutarın arkasında</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>Hesaplama</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>Artır:</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>para birimi,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>her</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>dakika</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>saniye</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>Aralık başına tutar</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>Ücretlendirme aralığı</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>Dakika olarak ücretlendirme aralığı</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>Saniye olarak ücretlendirme aralığı</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>Çeşitli Seçenekler</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>Çevrimiçi olunca otomatik algıla</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>Bunu işaretlerseniz Tolvaro çevrimiçi olduğunuzu otomatik olarak algılar ve ücreti artırmaya başlar</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>Sistem çökmelerinden sonra kurtar</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>Bunu işaretlerseniz, çevrimiçiyken yaşanan sistem çökmelerinden sonra otomatik kurtarma etkinleşir</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>Günlük dosyalarını otomatik sıfırla</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>Bunu işaretlerseniz, bu programı her başlattığınızda günlük dosyalarınız, toplam ücret bilgileriniz vb. sıfırlanır</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>Ücreti başlık çubuğunda ve tepsi simgesinde göster</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>Geçerli ücretin başlık çubuğunda ve tepsi simgesinin ipucunda görünmesini istiyorsanız bunu işaretleyin</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>Her zaman sistem tepsisine küçült</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>Tolvaro'yu her küçülttüğünüzde sistem tepsisine gitmesini istiyorsanız bunu işaretleyin.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>Çevrimiçiyken göster, çevrimdışıyken gizle</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>Bunu işaretlerseniz Tolvaro'nun penceresi, çevrimiçi olduğunuzda otomatik olarak gösterilir ve çevrimdışı olduğunuzda gizlenir.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>Her birim artışında bip sesi çal</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>Çevrimiçiyken ücret her arttığında bir bip sesiyle dikkatinizin dağılmasını istiyorsanız bunu işaretleyin (Hesaplama bölümüne bakın)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>Ayarlar dosyası okunamadı:
%1

Pencere, kullanılmakta olan ayarları gösteriyor.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
Lütfen düzeltip yeniden Tamam'a basın.</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>Ayarlar kaydedilemedi:
%1

Ayarlar dosyası önceki içeriğini koruyor ve o ayarlar kullanılmaya devam ediyor.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>Bu işlem, programı her başlattığınızda tüm ücretlerinizi ve toplamlarınızı
SIFIRLAYACAK! Bunu yapmak istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>Uyarı!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>Günlük dosyalarınızı sıfırlamak istediğinizden emin misiniz?
Bu işlem tüm ücretlerinizi ve toplamlarınızı sıfırlayacak!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>Günlük dosyaları sıfırlanamadı:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>Tüm günlükleriniz sıfırlandı.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Tamamlandı</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>“%1” bir sayı değil</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>dosya okunamıyor: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>dosya %1 bayttan büyük</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>klasördeki bir dosyanın adı değil</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>%1 klasörü oluşturulamıyor</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>klasörde %1 adlı bir dosya zaten var</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>satır %1 bir yorum satırı ve form bunu korumaz</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>satır %1 sonraki satırda devam ediyor ve form bunu korumaz</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>satır %1 %2 değerini ayarlıyor ve formda bunun için bir alan yok</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>form girdileri başka bir sırayla yazardı, bu da ücret hesaplamasını değiştirirdi</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro Tarife Formu</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>Tarife</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>Tarifenin adı</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Ad:</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>Para birimi simgesi; Ayarlar penceresindekini kullanmak için boş bırakın</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>Para birimi simgesinin yeri</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>Ayarlar penceresindeki gibi</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>Tutardan önce</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>Tutardan sonra</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>Para birimi &amp;simgesi:</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>Her bağlantının ücreti</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>Bağlantı &amp;başına ücret:</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>Hiçbir oturum bundan daha ucuz değildir</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>Oturum başına &amp;en az:</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>Sabit ilk bloğun ücreti</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>Sabit ilk bloğun saniyesi</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>karşılığında ilk</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>saniye</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>Sabit i&amp;lk blok:</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>Hiçbir kural uymadığında: çevrimiçi süresine ulaşılmış son varsayılan</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>Varsayılan ücretler</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Maliyet</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>Aralık (saniye)</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>Şu saniyeden itibaren</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>Varsayılan ekle</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>Varsayılanı kaldır</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>Kurallar: bir anı ona uyan son kural ücretlendirir</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>Kurallar, sırasıyla</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Günler</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Başlangıç</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Bitiş</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>Kural ekle</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>Kuralı kaldır</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Yukarı taşı</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Aşağı taşı</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>Seçili kurala bir gün ekle</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>Gün ekle...</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>Günler: monday..friday gibi hafta günleri, 12/24 veya 24.12 gibi tarihler, 12/31..1/1 gibi aralıklar, easter+1; her gün için boş bırakın. Başlangıç ve Bitiş boş: bütün gün.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>Veri miktarına göre ücret</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>Her veri bloğunun ücreti</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>Bir bloğun bayt miktarı, örneğin 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>/</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>&amp;Veri başına ücret:</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>Her fatura döneminde ücretsiz kalan bayt miktarı</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>Fatura dönemi başına k&amp;ota:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Kaydet</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>Tarifeyi kaydet</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>Yeni tarife</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>Kural %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>Varsayılan %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Tariffs klasöründe %1 adlı bir tarife dosyası zaten var. Bu tarifeyle değiştirilsin mi?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>%1 klasörü oluşturulamıyor</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>Tarife kaydedilemiyor: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Ayarlar penceresindeki tarife</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>Varsayılan tarife</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (okunamıyor)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (eksik)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tolvaro Tarifeleri</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>Tarifeler penceresini kapat</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>Tarife içe aktar</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>Kural kümeleri (*.rst);;Tüm dosyalar (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>Klasördeki tarifeler</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;İçe aktar...</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>Bir tarife dosyası içe aktar</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Düzenle</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>Seçili tarife</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>Hangi tarife geçerli</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>Her bağlantının tarifesi</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Bağlantı</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarife</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>&amp;Varsayılan:</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>Bağlantıya göre otomatik oturumlar:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>Seçili tarifeyle örnek oturumlar</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>Şi&amp;mdi başlayarak</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>Şu tarihte &amp;başlayarak</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>Örnek başlangıcı</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>Örnek oturumların ücretleri</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Ücret</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n dakika</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 dakika</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>İlk iki saatteki ücret</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>Ölçülecek bağlantılar</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>NetworkManager'ın ölçülü olarak işaretlediği bağlantıları da ölç</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>Ölçülecek diğer arayüz adları veya NetworkManager bağlantı kimlikleri, virgülle ayrılmış</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, Telefon erişim noktası</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>Bu &amp;arayüzleri veya bağlantıları da ölç:</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>Seçim kaydedilemiyor: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>%1 içindeki tarifeler</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>Henüz tarife dosyası yok: bir tane içe aktarın.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>Bu dosya okunamıyor:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>Seçim %1 içine kaydedilemiyor: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>İçe aktarılmadı: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>Tariffs klasöründe %1 adlı bir tarife dosyası zaten var.
Evet, onu içe aktarılanla değiştirir; Hayır, ikisini de tutar, içe aktarılanı başka bir adla.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>Seçili tarifeyi tarife formunda, form onu tutamıyorsa metin düzenleyicide düzenle</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>&amp;Yeni...</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>Formla yeni bir tarife oluştur</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>Karşılaş&amp;tır...</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>Geçmişteki oturumları her tarifeyle ücretlendir</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1, tarife formunda tutulduğu hâliyle</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>Tutardan sonra %1</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>Tutardan önce %1</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>"%1" tarifesi %2 ile ücretlendiriyor, ancak toplam %3 ile tutuluyor. Bu tarifenin oturumları toplamdan ayrı tutulur: ücretleri günlükte ve her para birimini ayrı toplayan Geçmiş'te yer alır. Bunları toplama katmak için Ayarlar penceresinde para birimini %2 yapın.
Ayarlar penceresi şimdi açılsın mı?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 metin düzenleyicide açılır: tarife formu onu bütünüyle tutamıyor (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;Operatörler ve dolaşım...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>Operatöre göre tarifeler ve dolaşım</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>Bir çökme algılandı! Sisteminiz çökmüş ya da Tolvaro
son kullanımınızda düzgün kapatılmamış gibi görünüyor. Tolvaro şimdi son ölçülen
ücretinizi kurtarmayı deneyecek. Bunu yapmak istiyor musunuz?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>Dikkat!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>Üzgünüz, Tolvaro önceki ücreti kurtaramadı, çünkü
çökme koruma dosyası bozuk. Tolvaro şimdi dosyayı onaracak,
böylece ileride kurtarma yapılabilecek.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>Çökme sonrası kurtarma başarısız oldu</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>Önceki ücretiniz (%1) kurtarıldı.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Tamamlandı</translation>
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
            <translation>Sayaç dosyalarındaki bir değişiklik yarıda kesildi
ve kaydı uygulanamadı:
%1.
Kayıt silinmedi, bir kenara ayrıldı:
%2
şimdi şu adı taşıyor:
%3
Toplamda ve günlükte bu tek değişiklik eksik olabilir.
Lütfen bunları kontrol edin.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>Görünüşe göre Tolvaro'yu ilk kez çalıştırıyorsunuz.
Şimdi gerekli birkaç önemli dosya oluşturulacak.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Hoş geldiniz!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>Dosyalar oluşturuldu! Artık Tolvaro'yu kullanabilirsiniz.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro, dosyaları üzerinde yalnızca bir kez çalıştığından emin olamıyor:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>Yapılamıyor!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro zaten çalışıyor! İki kez çalıştıramazsınız.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Tolvaro başlatılamıyor, çünkü program dizinindeki bir dosya kullanılamıyor:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>Bir hatayla karşılaşıldı! Hayır, sizin suçunuz değil.
Bazen Windows işleri berbat ediyor. Neyse...

Hata kodu: %1
Hata kaynağı: %2
Lütfen sorunu yukarıdaki bilgilerle birlikte tam olarak bildirin.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>Ta-da!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Tolvaro başlatılamıyor, çünkü dosyalarının klasörü oluşturulamıyor veya kullanılamıyor:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>Bir çökme algılandı! Sisteminiz çökmüş ya da Tolvaro
son kullanımınızda düzgün kapatılmamış gibi görünüyor. Tolvaro şimdi son ölçülen
ücretinizi (%1) kurtarmayı deneyecek. Bunu yapmak istiyor musunuz?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>Hafta %1, başlangıç %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>Ayın günlerine göre</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>Ayın haftalarına göre</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>Yılın aylarına göre</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>Yılın fatura dönemlerine göre</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>Ayın tarifelerine göre</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Toplamlar</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Dönem</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Oturumlar</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Çevrimiçi süre</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>Para</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Alınan</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Gönderilen</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>Bu fatura dönemi (tahmini)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>Toplamları &amp;göster:</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Ayarlar penceresindeki tarife</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>Yukarıdakilerin tümü</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>%1 – %2, %4 günün %3. günü.
Şimdiye kadar: %5 çevrimiçi, %6.
Aynı hızla tüm dönem için tahmin: %7 çevrimiçi, %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
Şimdiye kadarki veri: %1; aynı hızla: %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
Kullanılan bütçe: yüzde %1.</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (Çevrimdışı)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: pencerenin gösterileceği bir ekran yok (%2); --status, --export, --quote, --help ve --version ekran olmadan da çalışır.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>DISPLAY ayarlanmamış</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: Qt platform eklentisi “%2” kurulu değil%3, bu yüzden pencerenin gösterileceği bir ekran yok; --status, --export, --quote, --help ve --version ekran olmadan da çalışır.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (Debian paketi qt6-wayland)</translation>
        </message>
    </context>
</TS>