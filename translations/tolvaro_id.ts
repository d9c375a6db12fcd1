<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="id_ID">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>Tentang Tolvaro</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Ikon Tolvaro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>Info &amp;Sistem...</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>Informasi sistem</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>Kontak: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Oleh para pengembang Tolvaro.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>Versi 2.5 (Freeware)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro dimiliki oleh para pengembang Tolvaro. Program ini perangkat lunak bebas di bawah GNU General Public License, versi 3 atau yang lebih baru. Tanpa jaminan.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>Tentang %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Versi %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>Informasi Sistem Tidak Tersedia Saat Ini</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>hasil cek tidak disimpan: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager tidak menjawab tepat waktu.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>Hasil cek tidak disimpan: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): tidak ada kode USSD untuk menanyakan pulsa; atur [Carrier] Ussd\%2 di Tolvaro.conf.</translation>
        </message>
    </context>
    <context>
        <name>BillChart</name>
        <message>
            <source>120 min</source>
            <translation>120 mnt</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 mnt</translation>
        </message>
    </context>
    <context>
        <name>BudgetPage</name>
        <message>
            <source>&amp;Hang up when the budget is spent</source>
            <translation>&amp;Putus koneksi bila anggaran habis</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>Hanya koneksi NetworkManager yang dapat diputus; Anda akan ditanya 60 detik sebelumnya.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>Tampilkan &amp;notifikasi di akhir setiap sesi</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Terapkan</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>Terapkan opsi anggaran</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>Peringatan muncul pada bagian anggaran ini dan sekali lagi bila seluruhnya habis, masing-masing sekali per periode tagihan. Bila ada lebih dari satu anggaran, yang paling dekat habis yang dihitung.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>Tanggal awal periode tagihan setiap bulan</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>&amp;Uang per periode:</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>Anggaran uang</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>Anggaran uang per periode tagihan</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>&amp;Waktu online per periode:</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>Anggaran waktu online</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>Anggaran jam online per periode tagihan</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> jam</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>&amp;Data per periode:</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>Anggaran data</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>Anggaran gigabyte yang diterima dan dikirim per periode tagihan</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> GB</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>Beri peringatan pada bagian anggaran ini</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>Periode tagihan mulai pada tan&amp;ggal:</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>P&amp;eringatkan pada:</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>Opsi tidak dapat disimpan:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Riwayat</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>A&amp;mbil sisa data dari hasil cek operator terakhir</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 dari %2</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%1 dari %2 online</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 dari %2 data</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>Periode tagihan sejak %1: %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro tidak dapat memutus koneksi ini: koneksi ini bukan milik NetworkManager.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>Anggaran sudah habis</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>%1 % anggaran terpakai</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>Memutus koneksi dalam 60 detik</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>Anggaran periode tagihan ini sudah habis.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Jangan sekarang</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 bukan kode operator (MCC dan MNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: "%2" bukan kode USSD (hanya angka, * dan #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: "%1" bukan jumlah jam</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>Hasil cek operator</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>Dibaca</translation>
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
            <translation>Teks</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>Yang terbaca</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>Belum ada pulsa yang dibaca: Cek pulsa menanyakannya ke operator.</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>bukan info pulsa</translation>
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
            <translation>ModemManager tidak berjalan, jadi tidak ada modem yang bisa ditanya.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>Tidak ada modem seluler yang bisa ditanya.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>Modem sedang sibuk: dipakai oleh program atau permintaan lain.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>Modem atau jaringannya tidak menyediakan USSD, jadi pulsa tidak bisa ditanyakan.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>Operator tidak menjawab tepat waktu.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>Kode USSD tidak valid: hanya boleh berisi angka, * dan #.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>Modem menolak permintaan: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (bukan info pulsa)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 MB data</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>sampai %1</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>Operator: bukan info pulsa (dibaca %1): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>Operator: %1 (dibaca %2).</translation>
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
            <translation>operator %1 MB, Tolvaro tidak diketahui</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 Sejak %2: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>sisa pulsa %1</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Operator dan Roaming Tolvaro</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>Tarif, kode USSD, dan pengirim SMS tiap operator</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>Operator (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarif</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>Kode USSD</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>Pengirim SMS</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>&amp;Tambah operator</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Hapus</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>Saat roa&amp;ming:</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>Sesi modem memakai tarif operatornya, dan tarif roaming saat roaming. Cek pulsa mengirim kode USSD operator.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(tarif operator)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (tidak ada)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(tarif bawaan)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>Baris %1: operator ditulis sebagai MCC dan MNC, 5 atau 6 digit (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>Baris %1: operator %2 sudah punya baris.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>Tarif tidak dapat disimpan: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>Kode USSD tidak dapat disimpan: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>&amp;Cek pulsa setelah setiap sesi</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>Paling banyak satu kali cek pulsa dalam sekian jam</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>tanpa batas</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> jam</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>Paling sering &amp;setiap:</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>Tidak dipakai dari %1:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1 bukan modul grafik untuk versi Tolvaro ini.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1 tidak ada di mana pun dari %2.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>Grafik tidak dapat ditampilkan: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>Grafik biaya per hari</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>Grafik biaya per bulan</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>Grafik data per hari</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>Grafik data per bulan</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>Biaya per hari, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>Anggaran per hari</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>Data per hari dalam MB, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>Kuota per hari</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>Biaya per bulan, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>Anggaran per periode tagihan</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>Data per bulan dalam MB, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>Kuota per periode tagihan</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
Coba '%2 --help' untuk informasi lebih lanjut.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: baris yang tidak dapat dibaca dan tidak diekspor: %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 terlalu besar untuk dibaca (%2 byte, paling banyak %3): sesinya tidak diekspor.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
Berkas yang dipakai (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>di samping program</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>per pengguna</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  pengaturan:     %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  berkas meteran: %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  pengaturan bawaan: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
Laporkan bug ke pelacak isu proyek.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
Lisensi GPLv3+: GNU GPL versi 3 atau yang lebih baru &lt;https://gnu.org/licenses/gpl.html&gt;.
Ini adalah perangkat lunak bebas: Anda bebas mengubah dan menyebarkannya. TIDAK ADA JAMINAN, sejauh diizinkan oleh hukum.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>jendela tidak dapat dibuka: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>jendela tidak dapat dibuka: %1 tidak ada di mana pun dari %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>pulsa tidak dapat dicek: %1 tidak ada di mana pun dari %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>pulsa tidak dapat dicek: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>Mengukur biaya koneksi dial-up yang ditagih per waktu selama Anda online.
Tanpa opsi, program membuka jendelanya.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Argumen tak terduga '%1'.</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote harus dipakai sendiri.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>--quote memerlukan --from dan --for.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for, dan --bytes dipakai bersama --quote.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized hanya dipakai bersama jendela.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export harus dipakai sendiri.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>Menampilkan bantuan ini dan folder yang dipakai.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Menampilkan versi.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>Mencetak dalam satu baris apakah Tolvaro berjalan, biaya dan waktu online sesi, serta total; bekerja di samping salinan yang sedang berjalan.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>Menulis riwayat sesi sebagai CSV ke BERKAS (utuh atau tidak sama sekali), atau ke keluaran standar untuk -; bekerja di samping salinan yang sedang berjalan.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>BERKAS</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>Mencetak biaya sesi menurut TARIF (berkas set aturan, nama salah satu berkas di folder Tariffs dengan atau tanpa .rst, atau nama tarif seperti yang ditampilkan jendela Tarif) yang dimulai pada --from dan berlangsung selama --for, sebagaimana berkas perlindungan mogok menyimpan biaya; dengan --json, biaya, ongkos koneksi, minimum, unit menurut aturan yang menghitungnya, dan berkas yang dibaca.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARIF</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>Dengan --quote: waktu mulai lokal, YYYY-MM-DDTHH:MM[:SS], atau now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>WAKTU</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>Dengan --quote: lama online dalam detik.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>DETIK</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>Dengan --quote: jumlah byte yang dibawa sesi.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>Memulai dengan jendela tersembunyi di baki sistem (diperkecil bila tidak ada baki), seperti saat dijalankan ketika masuk.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare harus dipakai sendiri.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since dan --until dipakai bersama --compare.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>Dengan --status: hal yang sama sebagai satu objek JSON, untuk bilah status. Dengan --quote: hasil perhitungan sebagai JSON. Dengan --compare: hasil perbandingan sebagai JSON.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>Menghitung riwayat dengan setiap TARIF yang diberikan
(seperti yang diterima --quote; tanpa TARIF: semua berkas
di folder Tariffs) dan tarif di Pengaturan; menampilkan
per periode tagihan dan per tahun setiap total, yang
termurah, penghematannya dibandingkan yang sudah dibayar,
dan sesi yang tidak dihitung ulang sampai ke sen.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>Dengan --compare: hari pertama sesi yang dibandingkan, menurut waktu mulainya di zona waktu lokal.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>Dengan --compare: hari terakhir sesi yang dibandingkan.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json dipakai bersama --status, --quote, --compare, atau --balance.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance harus dipakai sendiri.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>Menanyakan pulsa ke operator setiap modem seluler, dengan kode USSD yang disebut Tolvaro.conf untuk operatornya ([Carrier] Ussd\MCCMNC), lalu menampilkan hasil yang terbaca; dengan --json, sebagai satu objek JSON.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>Pengaturan: %1 per %2 detik</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>biayanya tidak dipulihkan setelah mogok</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>biayanya dipulihkan setelah mogok sesuai isi berkas perlindungan mogok</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>tarif di dialog Pengaturan diubah saat sesi berjalan</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>volume data periode tagihannya sebelum sesi ini sudah berubah sejak itu, atau zona waktu jam</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>diukur dengan set aturan yang teks simpanannya hilang atau berubah</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>set aturannya tidak bisa dibaca lagi: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>dibaca dari log, yang tidak menyebut tarifnya</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>diukur dengan set aturan yang teksnya tidak disimpan</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>Dihitung ulang dengan tarif yang dipakai saat mengukur masing-masing: %1 sesi, %2 di antaranya berselisih dengan biayanya minimal satu sen.
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: terukur %2, dihitung ulang %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: terukur %2, tidak dihitung ulang: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>Sesi yang tidak dihitung ulang, %1: %2.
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
            <translation>Tidak dibandingkan: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>Periode tagihan dimulai pada tanggal %1 setiap bulan. %2 sesi dihitung, %3 di antaranya tanpa data byte, hanya menurut waktu; %4 tidak dihitung (sedang berjalan, atau waktu online-nya tidak diketahui).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Periode</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sesi</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>Byte tak diketahui</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Dibayar</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>Tarif %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Hemat</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 sampai %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Semua</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* tarif termurah; Hemat: berapa yang akan dihemat dibandingkan yang sudah dibayar.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: "%1" bukan tanggal berformat YYYY-MM-DD</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: "%1" bukan tanggal berformat YYYY-MM-DD</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1 lebih awal dari --since %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: Tarif Mana yang Paling Murah</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Tarif dari dialog Pengaturan</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>Hari pertama yang dibandingkan</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>Hari terakhir yang dibandingkan</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;Bandingkan</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>Hitung biaya sesi pada hari-hari ini dengan setiap tarif</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>B&amp;atal</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>Sesi yang sudah dihitung</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>Total setiap tarif per periode tagihan</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Dari</translation>
        </message>
        <message>
            <source>to</source>
            <translation>sampai</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>Riwayat tidak dapat dibaca: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>Sesi yang masih berjalan atau yang waktu online-nya tidak diketahui tidak disertakan: %1.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>Perbandingan dibatalkan.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>Periode tagihan</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sesi</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Dibayar</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 sampai %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>Tahun %1</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Semua</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, hemat %2</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, lebih mahal %2</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>Termurah: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>Jumlah sesi dengan data (byte) yang tidak diketahui: %1. Biayanya dihitung menurut waktu saja.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Mengatur ulang berkas perlindungan mogok Tolvaro ke penanda diam.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>Menampilkan bantuan ini dan berkas yang diatur ulang.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Menampilkan versi.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Argumen tak terduga '%1'.</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
Berkas yang diatur ulang:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>Biaya</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>Tidak ada program yang dapat dijalankan untuk menampilkan %1 %2.
Pasang xdg-open (paket xdg-utils) atau penyunting teks yang dapat membuka berkas teks.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
%1 tidak ada.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>%1 %2 tidak dapat ditampilkan: %3 berakhir dengan galat (%4).%5
Atur penyunting teks sebagai aplikasi desktop untuk berkas teks.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>kode keluar %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>program itu mogok</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;Mulai &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>Program ini memperbaiki galat dengan mengatur ulang berkas pendeteksi mogok yang dipakai Tolvaro. Gunakan program ini HANYA bila komputer Anda baru saja mogok saat Tolvaro berjalan dan sejak itu Tolvaro gagal dijalankan, yaitu menampilkan pesan galat. Untuk memulai, pastikan semua Tolvaro sudah ditutup, lalu klik "Mulai" di bawah.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>Berkas telah berhasil diatur ulang. Tolvaro seharusnya sekarang berfungsi dengan baik. Anda dapat menjalankan Tolvaro untuk memeriksa apakah berfungsi. Karena cara Tolvaro mendeteksi mogok tidak berfungsi dengan baik di komputer Anda, sebaiknya nonaktifkan fitur itu (melalui tombol Pengaturan) agar Anda tidak menerima galat lagi nanti.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>Berkas pendeteksi mogok telah diatur ulang. Perubahan berkas Tolvaro yang terputus di tengah jalan masih tercatat di Pending.txt: Tolvaro akan menyelesaikannya saat dijalankan berikutnya, yang mungkin memunculkan lagi pertanyaan soal mogok, atau menyisihkan catatan itu bila rusak dan memberi tahu Anda.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [Perbaikan Galat Deteksi Mogok]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Selamat datang!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>Galat waktu jalan '%1':

%2: tidak dapat menulis %3 (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>sedang sibuk</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>tidak dapat dibuka</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>berkas itu tidak ada</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>versinya berbeda</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>program ini membaca skema %1</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>bukan basis data</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>bukan riwayat Tolvaro: isinya %1</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>tidak ada sesi</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>tabel %1 milik program lain</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>dibiarkan apa adanya</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>tidak dapat dipakai</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>program lain sedang menulis ke dalamnya (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>versinya lebih baru</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>skema %1, program ini mengenal sampai %2</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>tidak dapat dimigrasikan</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>tidak dapat ditulis</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>tidak dapat dibaca</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>Tidak ada sesi yang dapat dibaca dari log.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>Riwayat kini berisi satu sesi dari log.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>Riwayat kini berisi %1 sesi dari log.</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
Baris log yang tidak dapat dibaca dan dilewati: %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>Log %1 (%2) terlalu besar untuk dibaca saat riwayat dibuat: sesinya tidak diimpor, dan total, grafik, serta anggaran di sini tidak menghitungnya.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(Tarif Pengaturan: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>bilangan bulat dari %1 sampai %2</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>jumlah di atas 0, atau kosong</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>jumlah byte di atas 0, atau kosong</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true atau false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: seharusnya %2, ditemukan "%3"</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>berkas tidak dapat dibaca (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>berkas lebih besar dari %1 MB</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>berkas bukan teks</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>baris %1 bukan baris [grup] maupun baris kunci=nilai</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>berkas tidak dalam format INI</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>Berkas opsi %1 rusak:
%2

Opsi tersebut dikembalikan ke nilai awalnya. Berkas akan ditulis ulang saat Anda mengubah opsi di jendela Riwayat.</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>Ekspor ke CSV</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>Berkas CSV (*.csv);;Semua berkas (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Riwayat Tolvaro</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; Se&amp;belumnya</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Bulan sebelumnya</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>Se&amp;lanjutnya &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Bulan berikutnya</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>Halaman riwayat</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>&amp;Sesi</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>&amp;Total</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;Grafik</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Anggaran</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>&amp;Ekspor ke CSV...</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>Ekspor seluruh riwayat ke CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>Tutup jendela Riwayat</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>Ta&amp;rif...</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>Tampilkan tarif</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>Riwayat tidak dapat diekspor:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Riwayat</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>&amp;Operator</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>Cek p&amp;ulsa</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>Tanyakan pulsa ke operator</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>Membaca sesi dari log ke dalam riwayat...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Riwayat Tolvaro</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>&amp;Start</source>
            <extracomment>The Start button; the tray menu's entry below does the same with an access key of its own (the menu's other entries take s and t).</extracomment>
            <translation>&amp;Mulai</translation>
        </message>
        <message>
            <source>St&amp;art</source>
            <extracomment>The tray menu's entry that starts a session, as the Start button does.</extracomment>
            <translation>Mul&amp;ai</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Mulai sesi</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Berhenti</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>B&amp;erhenti</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>Hentikan sesi</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>Perkecil ke baki sistem</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>Sembunyikan ke baki</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>Mulai cepat: memulai penghitungan biaya seolah-olah Anda online, meskipun Anda tidak online</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>Mulai cepat</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>Pen&amp;gaturan</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>Ubah berbagai pengaturan</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>Lama Anda sudah online</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Waktu online</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>Biaya saat ini</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>Biaya sesi</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>Mulai penghitungan biaya</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>Total biaya</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>Total berjalan</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>&amp;Baki sistem</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>Tampilkan &amp;Jendela</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Keluar</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Riwayat...</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>&amp;Tarif...</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>Jalankan saat &amp;masuk</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>berkas tarif</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tarif Tolvaro</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>Akhiri mulai cepat</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro tidak dapat mengubah apakah ia dijalankan saat masuk:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>&amp;Cek pulsa</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>Tidak ada kode USSD untuk menanyakan pulsa %1 (%2): atur [Carrier] Ussd\%2 di Tolvaro.conf.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>Pulsa di operator</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>Konfirmasi</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>Saat ini Anda tidak online. Tetap ingin memulai penghitungan biaya?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>Saat ini Anda sedang online. Tetap ingin menghentikan penghitungan biaya?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
Biaya tidak dapat dihitung, jadi tidak ada sesi yang dimulai. Perbaiki di Pengaturan.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>Berkas tarif yang dipilih untuk sesi ini tidak dapat dibaca:
%1
Sesi ini dihitung dengan tarif dari dialog Pengaturan.</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>Terjadi Galat %1!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Galat!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro berjalan, online selama %1, biaya %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro berjalan, online, biaya %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro berjalan, offline</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro tidak berjalan</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1; total %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1; biaya %2 menunggu dipulihkan saat dijalankan berikutnya</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>Tidak</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>Online</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>Anda sedang</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>Online!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (Offline)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (Online)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>Biaya saat ini: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>Luapan</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>Pembagian dengan nol</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Tipe tidak cocok</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Berkas tidak ditemukan</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Disk penuh</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Masukan melewati akhir berkas</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Izin ditolak</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Galat akses jalur/berkas</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>Galat yang ditentukan aplikasi atau objek</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>Galat waktu jalan '%1':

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
            <translation>--from: "%1" bukan tanggal dan waktu lokal berbentuk YYYY-MM-DDTHH:MM[:SS], juga bukan now</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 tidak ada di zona waktu lokal: jam melompatinya</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>"%1" adalah nama %2 tarif di Tariffs/ (%3): sebutkan berkasnya saja</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>"%1" bukan berkas, baik di sini maupun di Tariffs/ (dengan atau tanpa .rst), juga bukan nama tarif di sana</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: "%1" bukan jumlah detik</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: "%1" bukan jumlah byte</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 detik lebih lama dari 10 tahun (%2 detik)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 bukan entri</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>entri tidak dikenal %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>posisi mata uang %1 bukan left maupun right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 bukan jumlah digit</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>satu blok volume berisi paling sedikit satu byte</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>"between (" tidak ada setelah hari</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>"use (" tidak ada setelah waktu</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>kurung tutup tidak ada</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>%1 ada setelah kurung tutup aturan</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) atau (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 bukan rentang hari dalam minggu atau tanggal</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 bukan hari</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 adalah tanggal yang tidak ada</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 bukan hari yang dihitung dari Paskah</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1 bukan rentang waktu seperti 8:00..18:00</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 bukan jam</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1 tidak berbentuk %2</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>%1 ada setelah kurung tutup</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 bukan biaya</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 bukan jumlah detik</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>satuan %1 dtk lebih pendek dari satu detik</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 bukan jumlah byte</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, baris %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>berkas tidak berisi aturan maupun default</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 mengakhiri hari; rentang waktu tidak bisa dimulai di situ</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> sekali, lalu tidak ada lagi</translation>
        </message>
        <message>
            <source> per </source>
            <translation> per </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>Setiap hari</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>Minggu Paskah</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>Minggu Paskah %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>sepanjang hari</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 byte</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>Biaya per koneksi: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>Minimum per sesi: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>%1 pertama: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, sejak terhubung %1</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>Selalu: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>Selain itu: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>Per %1 yang dimulai: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>Gratis per periode tagihan: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>gratis</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>Selain itu, mulai %1 tersambung: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>Bukan Tolvaro milik pengguna ini.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>Sesi berakhir: %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Riwayat</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro sedang ditutup.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Riwayat sesi sedang sibuk: program lain sedang menulis ke dalamnya. Tolvaro akan mencoba lagi pada perubahan berikutnya lalu menambahkan yang terlewat dari log. Meteran, total, dan log tetap bekerja seperti biasa.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Riwayat sesi tidak dapat ditulis. Tolvaro akan mencoba lagi pada perubahan berikutnya lalu menambahkan yang terlewat dari log. Meteran, total, dan log tetap bekerja seperti biasa.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>Riwayat sesi tidak dapat dipakai, jadi sesi tidak dicatat di sana sampai Tolvaro dijalankan lagi. Meteran, total, dan log tetap bekerja seperti biasa.
%1
Perbaiki berkas itu atau pindahkan; saat dijalankan berikutnya akan dimulai riwayat baru.</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1, diimpor</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (berjalan)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>Tanggal</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Mulai</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Selesai</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Waktu online</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Biaya</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Koneksi</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>Cara mulai</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Diterima</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Dikirim</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>tidak diketahui</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>otomatis</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>manual</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>mulai cepat</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>dipulihkan</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>pemulihan ditolak</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>berkas perlindungan mogok rusak</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>diimpor</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>berjalan</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>Sesi pada bulan yang ditampilkan</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 sesi</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n sesi</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>%1 dimulai bulan ini; total %2 online, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, %1 diterima, %2 dikirim</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>Lihat Log</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>Atur Ulang Log</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>Pengaturan mata uang</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>Simbol:</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>Awalan ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>Akhiran (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>Simbol mata uang</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>Simbol sebelum jumlah</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>Simbol sesudah jumlah</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>Perhitungan</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>Tambah</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>unit mata uang,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>setiap</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>menit</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>detik</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>Unit mata uang per blok waktu</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>Panjang blok waktu</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>Panjang blok waktu dalam menit</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>Panjang blok waktu dalam detik</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>Opsi Lain</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>Deteksi otomatis saat online</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>Bila dicentang, Tolvaro otomatis mendeteksi saat Anda online dan mulai menambah biaya</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>Pulihkan setelah sistem mogok</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>Bila dicentang, pemulihan otomatis aktif untuk memulihkan biaya bila sistem mogok saat Anda online</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>Atur ulang berkas log secara otomatis</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>Bila dicentang, berkas log, total biaya, dan lainnya akan diatur ulang ke nol setiap kali Anda menjalankan program ini</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>Tampilkan biaya di bilah judul dan ikon baki</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>Centang ini bila Anda ingin biaya saat ini ditampilkan di bilah judul dan tooltip ikon baki</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>Selalu perkecil ke baki sistem</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>Centang ini bila Anda ingin Tolvaro masuk ke baki sistem setiap kali Anda memperkecilnya.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>Tampilkan saat online, sembunyikan saat offline</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>Bila dicentang, jendela Tolvaro otomatis ditampilkan saat Anda online dan disembunyikan saat Anda offline.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>Bunyi setiap kali unit bertambah</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>Centang ini bila Anda ingin diganggu bunyi bip setiap kali biaya bertambah selama Anda online (lihat bagian Perhitungan)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>Berkas pengaturan tidak dapat dibaca:
%1

Dialog ini menampilkan pengaturan yang sedang dipakai.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
Perbaiki dan tekan OK lagi.</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>Pengaturan tidak dapat disimpan:
%1

Berkas pengaturan tetap berisi isi sebelumnya dan pengaturan itu tetap dipakai.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>Ini akan mengatur ulang semua biaya dan total Anda ke NOL setiap kali
Anda menjalankan program ini! Anda yakin ingin melakukannya?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>Peringatan!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>Anda yakin ingin mengatur ulang berkas log?
Ini akan mengatur ulang semua biaya dan total Anda ke nol!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>Berkas log tidak dapat diatur ulang:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>Semua log Anda telah diatur ulang ke nol.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Selesai</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>"%1" bukan angka</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>berkas tidak dapat dibaca: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>berkas lebih besar dari %1 byte</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>bukan nama berkas di folder itu</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>folder %1 tidak dapat dibuat</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>berkas bernama %1 sudah ada di folder</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>baris %1 adalah komentar, yang tidak akan disimpan oleh formulir</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>baris %1 berlanjut ke baris berikutnya, yang tidak akan dipertahankan oleh formulir</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>baris %1 mengatur %2, yang tidak memiliki kolom di formulir</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>formulir akan menulis entrinya dalam urutan lain, sehingga penghitungan biaya berubah</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Formulir Tarif Tolvaro</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>Tarif</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>Nama tarif</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nama:</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>Simbol mata uang; kosongkan untuk memakai simbol dari dialog Pengaturan</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>Letak simbol mata uang</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>Seperti di dialog Pengaturan</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>Sebelum jumlah</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>Sesudah jumlah</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>Simbol mata &amp;uang:</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>Biaya untuk setiap koneksi</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>&amp;Biaya per koneksi:</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>Tidak ada sesi yang lebih murah dari ini</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>&amp;Minimum per sesi:</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>Biaya blok pertama yang tetap</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>Lama blok pertama yang tetap, dalam detik</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>untuk</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>detik</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>B&amp;lok pertama tetap:</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>Jika tidak ada aturan yang cocok: tarif bawaan terakhir yang sudah tercapai lama online-nya</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>Tarif bawaan</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Biaya</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>Blok waktu (detik)</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>Mulai detik online</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>Tambah tarif bawaan</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>Hapus tarif bawaan</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>Aturan: aturan terakhir yang cocok untuk suatu saat yang menentukan biayanya</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>Aturan, menurut urutan</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Hari</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Dari</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Sampai</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>Tambah aturan</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>Hapus aturan</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Naikkan</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Turunkan</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>Tambahkan hari ke aturan yang dipilih</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>Tambah hari...</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>Hari: hari dalam minggu seperti monday..friday, tanggal seperti 12/24 atau 24.12, rentang seperti 12/31..1/1, easter+1; kosongkan untuk setiap hari. Dari dan Sampai kosong: sepanjang hari.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>Biaya menurut volume</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>Biaya setiap blok volume</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>Ukuran satu blok dalam byte, misalnya 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>per</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>Biaya &amp;per volume:</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>Jumlah byte gratis dalam setiap periode tagihan</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>&amp;Kuota per periode tagihan:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Simpan</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>Simpan tarif</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>Tarif baru</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>Aturan %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>Tarif bawaan %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Berkas tarif bernama %1 sudah ada di folder Tariffs. Ganti dengan tarif ini?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>folder %1 tidak dapat dibuat</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>Tarif tidak dapat disimpan: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Tarif dari dialog Pengaturan</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>Tarif bawaan</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (tidak dapat dibaca)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (tidak ada)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tarif Tolvaro</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>Tutup jendela Tarif</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>Impor tarif</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>Set aturan (*.rst);;Semua berkas (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>Tarif di folder</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Impor...</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>Impor berkas tarif</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Sunting</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>Tarif yang dipilih</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>Tarif yang dipakai</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>Tarif tiap koneksi</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Koneksi</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarif</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>&amp;Bawaan:</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>Sesi otomatis menurut koneksi:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>Contoh sesi dengan tarif yang dipilih</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>Mulai se&amp;karang</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>Mulai &amp;pada</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>Awal contoh</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>Biaya contoh sesi</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Biaya</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n menit</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 menit</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>Biaya selama dua jam pertama</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>Koneksi yang diukur</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>Ukur juga koneksi yang ditandai NetworkManager sebagai berkuota</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>Nama antarmuka lain atau ID koneksi NetworkManager yang akan diukur, dipisahkan dengan koma</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, Hotspot ponsel</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>Ukur juga &amp;antarmuka atau koneksi ini:</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>Pilihan tidak dapat disimpan: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>Tarif di %1</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>Belum ada berkas tarif: impor satu.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>Berkas ini tidak dapat dibaca:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>Pilihan tidak dapat disimpan di %1: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>Tidak diimpor: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>Berkas tarif bernama %1 sudah ada di folder Tariffs.
Ya menggantinya dengan yang diimpor; Tidak menyimpan keduanya, yang diimpor dengan nama lain.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>Sunting tarif yang dipilih di formulir tarif, atau di penyunting teks jika formulir tidak dapat memuatnya</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>&amp;Baru...</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>Buat tarif baru dengan formulir</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>Ban&amp;dingkan...</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>Hitung biaya sesi di riwayat dengan setiap tarif</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1, seperti yang dimuat formulir tarif</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>%1 setelah jumlah</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>%1 sebelum jumlah</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>Tarif "%1" menagih dalam %2, tetapi total dihitung dalam %3. Sesi-sesinya dipisahkan dari total: biayanya ada di log dan di Riwayat, yang menjumlahkan setiap mata uang secara terpisah. Agar dihitung dalam total, atur mata uang di dialog Pengaturan menjadi %2.
Buka dialog Pengaturan sekarang?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 dibuka di penyunting teks: formulir tarif tidak dapat memuatnya seluruhnya (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;Operator dan roaming...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>Tarif per operator dan roaming</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>Terdeteksi mogok! Tampaknya sistem Anda mogok atau Tolvaro
tidak ditutup dengan benar saat terakhir kali Anda memakainya. Tolvaro sekarang akan mencoba memulihkan
biaya terakhir yang diukur. Anda ingin melakukannya?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>Perhatian!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>Maaf, Tolvaro tidak dapat memulihkan biaya sebelumnya, karena
berkas perlindungan mogok rusak. Tolvaro sekarang akan memperbaiki
berkas itu agar pemulihan berikutnya dapat dilakukan.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>Pemulihan setelah mogok gagal</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>Biaya Anda sebelumnya (%1) telah dipulihkan.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Selesai</translation>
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
            <translation>Perubahan berkas meteran terputus di tengah jalan,
dan catatannya tidak dapat dijalankan:
%1.
Catatan itu disisihkan, tidak dihapus:
%2
sekarang menjadi
%3
Total dan log mungkin tidak memuat satu perubahan itu.
Harap periksa keduanya.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>Tampaknya ini pertama kalinya Anda menjalankan Tolvaro.
Beberapa berkas penting yang diperlukan sekarang akan dibuat.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Selamat datang!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>Berkas-berkas telah dibuat! Sekarang Anda dapat memakai Tolvaro.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro tidak dapat memastikan bahwa hanya satu Tolvaro yang berjalan dengan berkasnya:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>Tidak bisa!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro sudah berjalan! Anda tidak dapat menjalankannya dua kali.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Tolvaro tidak dapat dijalankan, karena sebuah berkas di direktori programnya tidak dapat dipakai:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>Terjadi galat! Bukan, ini bukan salah Anda.
Kadang Windows memang kacau. Bagaimanapun juga...

Kode galat: %1
Sumber galat: %2
Harap laporkan masalahnya secara persis beserta informasi di atas.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>Ta-da!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Tolvaro tidak dapat dimulai karena folder untuk berkasnya tidak dapat dibuat atau dipakai:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>Terdeteksi mogok! Tampaknya sistem Anda mogok atau Tolvaro
tidak ditutup dengan benar saat terakhir kali Anda memakainya. Tolvaro sekarang akan mencoba memulihkan
biaya terakhir yang diukur (%1). Anda ingin melakukannya?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>Minggu ke-%1, sejak %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 sampai %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>Per hari dalam bulan</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>Per minggu dalam bulan</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>Per bulan dalam tahun</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>Per periode tagihan dalam tahun</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>Per tarif dalam bulan</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Periode</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sesi</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Waktu online</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>Uang</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Diterima</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Dikirim</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>Periode tagihan ini (perkiraan)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>Tampil&amp;kan total:</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Tarif dari dialog Pengaturan</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>Semua di atas</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>Dari %1 sampai %2, hari ke-%3 dari %4.
Sejauh ini: %5 online, %6.
Perkiraan untuk seluruh periode dengan laju yang sama: %7 online, %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
Data sejauh ini: %1; dengan laju yang sama: %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
Anggaran terpakai: %1 %.</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (Offline)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: tidak ada layar untuk menampilkan jendela (%2); --status, --export, --quote, --help, dan --version tetap bekerja tanpa layar.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>DISPLAY belum diatur</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: plugin platform Qt "%2" tidak terpasang%3, jadi tidak ada layar untuk menampilkan jendela; --status, --export, --quote, --help, dan --version tetap bekerja tanpa layar.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (paket Debian qt6-wayland)</translation>
        </message>
    </context>
</TS>