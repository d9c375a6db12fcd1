<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>À propos de Tolvaro</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Icône de Tolvaro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>Informations &amp;système…</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>Informations système</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>Contact : tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Par les développeurs de Tolvaro.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>Version 2.5 (logiciel gratuit)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro appartient aux développeurs de Tolvaro. C'est un logiciel libre sous licence GNU General Public License, version 3 ou ultérieure. Aucune garantie.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>À propos de %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Version %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>Les informations système ne sont pas disponibles pour le moment</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>le relevé n'est pas conservé : %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager n'a pas répondu à temps.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>Le relevé n'est pas conservé : %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2) : aucun code USSD pour demander le solde ; définissez [Carrier] Ussd\%2 dans Tolvaro.conf.</translation>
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
            <translation>&amp;Raccrocher quand le budget est épuisé</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>Seules les connexions de NetworkManager peuvent être raccrochées ; on vous le demande 60 secondes avant.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>Afficher une &amp;notification à la fin de chaque session</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>A&amp;ppliquer</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>Appliquer les options du budget</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>Un avertissement s'affiche à cette part du budget, puis de nouveau quand il est entièrement épuisé, une fois chacun par période de facturation. S'il y a plusieurs budgets, celui qui est le plus près de sa fin compte.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>Jour du mois où commence la période de facturation</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>&amp;Argent par période :</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>Budget en argent</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>Budget en argent par période de facturation</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>Temps en &amp;ligne par période :</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>Budget en temps en ligne</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>Budget en heures en ligne par période de facturation</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> heures</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>&amp;Données par période :</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>Budget en données</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>Budget en gigaoctets reçus et envoyés par période de facturation</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> Go</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>Avertir à cette part du budget</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>La période de facturation commence le &amp;jour :</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>A&amp;vertir à :</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>Impossible d'enregistrer les options :
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historique</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>&amp;Utiliser les données restantes indiquées par le dernier relevé de l'opérateur</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 sur %2</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%1 sur %2 en ligne</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 sur %2 de données</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>Période de facturation depuis le %1 : %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro ne peut pas raccrocher cette connexion : elle n'est pas gérée par NetworkManager.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>Le budget est épuisé</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>%1 % du budget utilisé</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>Raccrochage dans 60 secondes</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>Le budget de cette période de facturation est épuisé.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Pas maintenant</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1 : %2 n'est pas un code d'opérateur (MCC et MNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1 : « %2 » n'est pas un code USSD (chiffres, * et # uniquement)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours : « %1 » n'est pas un nombre d'heures</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>Relevés de l'opérateur</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>Lu le</translation>
        </message>
        <message>
            <source>SIM</source>
            <translation>SIM</translation>
        </message>
        <message>
            <source>Operator</source>
            <translation>Opérateur</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>Texte lu</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>Aucun solde lu pour l'instant : « Consulter le solde » le demande à l'opérateur.</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>pas un solde</translation>
        </message>
        <message>
            <source>SIM %1: %2</source>
            <translation>SIM %1 : %2</translation>
        </message>
    </context>
    <context>
        <name>CarrierStatus</name>
        <message>
            <source>ModemManager is not running, so no modem can be asked.</source>
            <translation>ModemManager n'est pas lancé : aucun modem ne peut être interrogé.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>Aucun modem mobile à interroger.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>Le modem est occupé : un autre programme ou une autre demande l'utilise.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>Le modem ou son réseau ne propose pas l'USSD : le solde ne peut pas être demandé.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>L'opérateur n'a pas répondu à temps.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>Le code USSD n'est pas valide : il ne peut contenir que des chiffres, * et #.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>Le modem a refusé la demande : %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (pas un solde)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 Mo de données</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>jusqu'au %1</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>Opérateur : pas un solde (lu le %1) : %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>Opérateur : %1 (lu le %2).</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>opérateur %1, Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>opérateur %1 Mo, Tolvaro %2 Mo</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>opérateur %1 Mo, Tolvaro inconnu</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 Depuis %2 : %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>solde de %1</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Opérateurs et itinérance de Tolvaro</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>Tarif, code USSD et expéditeur SMS de chaque opérateur</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>Opérateur (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarif</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>Code USSD</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>Expéditeur SMS</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>&amp;Ajouter un opérateur</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>En itiné&amp;rance :</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>Les sessions d'un modem suivent le tarif de son opérateur, et le tarif d'itinérance en itinérance. « Consulter le solde » envoie le code USSD de l'opérateur.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(tarif de l'opérateur)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (manquant)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(tarif par défaut)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>Ligne %1 : l'opérateur s'indique par son MCC et son MNC, 5 ou 6 chiffres (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>Ligne %1 : l'opérateur %2 a déjà une ligne.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>Impossible d'enregistrer les tarifs : %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>Impossible d'enregistrer les codes USSD : %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>&amp;Consulter le solde après chaque session</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>Au plus une consultation du solde sur ce nombre d'heures</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>sans limite</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> heures</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>Au plus &amp;toutes les :</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>Non pris en compte dans %1 :
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1 n'est pas le module de graphiques de cette version de Tolvaro.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1 ne se trouve dans aucun de ces emplacements : %2.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>Impossible d'afficher le graphique : %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>Graphique du coût par jour</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>Graphique du coût par mois</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>Graphique des données par jour</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>Graphique des données par mois</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>Coût par jour, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>Budget par jour</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>Données par jour en Mo, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>Volume inclus par jour</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>Coût par mois, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>Budget par période de facturation</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>Données par mois en Mo, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>Volume inclus par période de facturation</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
Essayez « %2 --help » pour plus d'informations.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1 : lignes illisibles laissées hors de l'export : %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 est trop volumineux pour être lu (%2 octets, au plus %3) : ses sessions sont laissées hors de l'export.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
Fichiers utilisés (%1) :
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>à côté du programme</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>par utilisateur</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  paramètres :           %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  fichiers du compteur : %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  paramètres par défaut : %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
Signalez les bogues dans le gestionnaire de tickets du projet.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer. Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>impossible d'ouvrir la fenêtre : %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>impossible d'ouvrir la fenêtre : %1 ne se trouve dans aucun de ces emplacements : %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>impossible de consulter le solde : %1 ne se trouve dans aucun de ces emplacements : %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>impossible de consulter le solde : %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>Mesure ce que coûte une connexion par modem facturée au temps pendant que vous êtes en ligne.
Sans option, il ouvre sa fenêtre.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Argument inattendu « %1 ».</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote s'utilise seul.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>--quote nécessite --from et --for.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for et --bytes vont avec --quote.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized ne va qu'avec la fenêtre.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export s'utilise seul.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>Affiche cette aide et les dossiers utilisés.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Affiche la version.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>Affiche sur une ligne si Tolvaro est lancé, le coût et le temps en ligne de la session, et le total ; fonctionne à côté d'une instance en cours.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>Écrit l'historique des sessions en CSV dans FICHIER (en entier ou pas du tout), ou sur la sortie standard pour - ; fonctionne à côté d'une instance en cours.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>FICHIER</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>Affiche le coût d'une session selon TARIF (un fichier de jeu de règles, le nom d'un fichier du dossier Tariffs avec ou sans .rst, ou le nom d'un tarif tel que la fenêtre Tarifs l'affiche) qui commence à --from et dure --for, tel que le fichier de protection contre les plantages enregistre un coût ; avec --json, le coût, les frais, le minimum, les unités selon la règle qui les a tarifées et le fichier lu.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARIF</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>Avec --quote : le début en heure locale, YYYY-MM-DDTHH:MM[:SS], ou now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>HEURE</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>Avec --quote : les secondes en ligne.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>SECONDES</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>Avec --quote : les octets transférés par la session.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>Démarre avec la fenêtre cachée dans la zone de notification (réduite s'il n'y en a pas), comme au lancement à l'ouverture de session.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare s'utilise seul.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since et --until s'utilisent avec --compare.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>Avec --status : la même chose sous forme d'un objet JSON, pour les barres d'état. Avec --quote : le calcul en JSON. Avec --compare : la comparaison en JSON.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>Calcule l'historique avec chaque TARIF donné (comme
--quote le prend ; aucun : tous les fichiers du dossier
Tariffs) et le tarif des Paramètres ; affiche par période
de facturation et par année chaque total, le moins cher,
son économie par rapport à ce qui a été payé, et les
sessions non recalculées au centime près.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>Avec --compare : le premier jour des sessions comparées, selon leur début en heure locale.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>Avec --compare : le dernier jour des sessions comparées.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json s'utilise avec --status, --quote, --compare ou --balance.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance s'utilise seul.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>Demande le solde à l'opérateur de chaque modem mobile, avec le code USSD que Tolvaro.conf indique pour son réseau ([Carrier] Ussd\MCCMNC), et affiche ce qui a été lu ; avec --json, sous forme d'un objet JSON.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>Paramètres : %1 par %2 s</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>son coût n'a pas été récupéré après un plantage</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>son coût a été récupéré après un plantage tel que le fichier de protection contre les plantages le contenait</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>le tarif de la boîte de dialogue Paramètres a été modifié pendant la session</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>le volume de données de sa période de facturation avant elle a changé depuis, ou le fuseau horaire de l'horloge</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>mesurée par un jeu de règles dont le texte conservé manque ou a changé</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>son jeu de règles n'est plus lisible : %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>lue dans le journal, qui n'indique pas le tarif</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>mesurée par un jeu de règles dont le texte n'a pas été conservé</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>Recalculées avec le tarif utilisé pour leur mesure : %1 sessions, dont %2 avec un coût différent au centime près.
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1 : mesuré %2, recalculé %3 : %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1 : mesuré %2, non recalculé : %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>Sessions non recalculées, %1 : %2.
</translation>
        </message>
        <message>
            <source>Plan %1: %2%3
</source>
            <translation>Tarif %1 : %2%3
</translation>
        </message>
        <message>
            <source>Not compared: %1
</source>
            <translation>Non comparé : %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>Les périodes de facturation commencent le %1 du mois. %2 sessions calculées, dont %3 au volume inconnu, sur la durée seule ; %4 non calculées (en cours, ou au temps en ligne inconnu).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sessions</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>Octets inconnus</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Payé</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>Tarif %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Économie</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 au %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tout</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* le tarif le moins cher ; Économie : ce qu'il aurait économisé par rapport à ce qui a été payé.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since : « %1 » n'est pas une date au format AAAA-MM-JJ</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until : « %1 » n'est pas une date au format AAAA-MM-JJ</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until : %1 est antérieur à --since %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro : quel tarif est le moins cher</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Le tarif des Paramètres</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>Le premier jour comparé</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>Le dernier jour comparé</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;Comparer</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>Calculer le coût des sessions de ces jours avec chaque tarif</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>Sessions calculées</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>Total de chaque tarif par période de facturation</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>From</source>
            <translation>De</translation>
        </message>
        <message>
            <source>to</source>
            <translation>à</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>Impossible de lire l'historique : %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>%1 sessions encore en cours ou dont le temps en ligne est inconnu sont laissées de côté.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>La comparaison a été annulée.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>Période de facturation</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sessions</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Payé</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 au %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>Année %1</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tout</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, économie de %2</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, coûte %2 de plus</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>Le moins cher : %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>Pour %1 des sessions, le volume de données est inconnu : leur coût est calculé d'après le temps seul.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Remet le fichier de protection contre les plantages de Tolvaro sur le marqueur de repos.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>Affiche cette aide et le fichier réinitialisé.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Affiche la version.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Argument inattendu « %1 ».</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
Le fichier réinitialisé :
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>Coût</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>Aucun programme n'a pu être lancé pour afficher ce fichier (%1) : %2.
Installez xdg-open (paquet xdg-utils) ou un éditeur de texte qui ouvre les fichiers texte.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
Ce fichier (%1) n'existe pas.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>Impossible d'afficher le fichier %2 (%1) : %3 s'est terminé avec une erreur (%4).%5
Définissez un éditeur de texte comme application du bureau pour les fichiers texte.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>code de sortie %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>il a planté</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;Commencer &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>Ce programme corrige les erreurs en réinitialisant les fichiers de détection des plantages utilisés par Tolvaro. Utilisez-le UNIQUEMENT si votre ordinateur a planté récemment pendant que Tolvaro était lancé et que, depuis, Tolvaro ne démarre plus, c'est-à-dire qu'il affiche un message d'erreur. Pour commencer, vérifiez que Tolvaro est entièrement fermé, puis cliquez sur « Commencer » ci-dessous.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>Les fichiers ont bien été réinitialisés. Tolvaro devrait maintenant fonctionner correctement. Vous pouvez lancer Tolvaro pour le vérifier. Comme la détection des plantages de Tolvaro n'a pas fonctionné correctement sur votre ordinateur, vous pouvez la désactiver (avec le bouton Paramètres) pour ne plus recevoir d'erreurs à l'avenir.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>Le fichier de détection des plantages a été réinitialisé. Une modification interrompue des fichiers de Tolvaro est encore enregistrée dans Pending.txt : Tolvaro la termine à son prochain démarrage, ce qui peut faire réapparaître la question sur le plantage, ou bien met l'enregistrement de côté s'il est endommagé et vous en informe.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 – [Réparation de la détection des plantages]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Bienvenue !</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>Erreur d'exécution « %1 » :

%2 : impossible d'écrire %3 (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>est occupé</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>ne peut pas être ouvert</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>ce fichier n'existe pas</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>est d'une autre version</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>ce programme lit le schéma %1</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>n'est pas une base de données</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>n’est pas l’historique de Tolvaro : il contient %1</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>aucune session</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>les tables %1 d’un autre programme</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>il est laissé tel quel</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>ne peut pas être utilisé</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>un autre programme est en train d'y écrire (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>est d'une version plus récente</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>schéma %1, ce programme connaît les schémas jusqu'à %2</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>ne peut pas être migré</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>ne peut pas être écrit</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>ne peut pas être lu</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>Aucune session n'a pu être lue dans le journal.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>L'historique contient maintenant la seule session du journal.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>L'historique contient maintenant les %1 sessions du journal.</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
Lignes du journal illisibles et laissées de côté : %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>Le journal %1 (%2) était trop volumineux pour être lu lors de la création de l'historique : ses sessions n'ont pas été importées, et les totaux, graphiques et budget affichés ici ne les comptent pas.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(Tarif des Paramètres : %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>un nombre entier de %1 à %2</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>un montant supérieur à 0, ou rien</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>un nombre d'octets supérieur à 0, ou rien</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true ou false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1 : %2 attendu, « %3 » trouvé</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>le fichier ne peut pas être lu (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>le fichier dépasse %1 Mo</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>le fichier n'est pas du texte</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>la ligne %1 n'est ni un [groupe] ni une ligne clé=valeur</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>le fichier n'est pas au format INI</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>Le fichier d'options %1 est endommagé :
%2

Ces options ont été remises à leurs valeurs de départ. Le fichier sera réécrit lorsque vous modifierez une option dans la fenêtre Historique.</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>Exporter en CSV</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Historique de Tolvaro</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; &amp;Précédent</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Mois précédent</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Suivant &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Mois suivant</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>Pages de l'historique</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>S&amp;essions</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>&amp;Totaux</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;Graphique</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Budget</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>E&amp;xporter en CSV…</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>Exporter tout l'historique en CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>Fermer la fenêtre Historique</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>T&amp;arifs…</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>Afficher les tarifs</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>Impossible d'exporter l'historique :
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historique</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>Opé&amp;rateur</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>Consulter le so&amp;lde</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>Demander le solde à l'opérateur</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>Lecture des sessions du journal dans l'historique…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Historique de Tolvaro</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>&amp;Start</source>
            <extracomment>The Start button; the tray menu's entry below does the same with an access key of its own (the menu's other entries take s and t).</extracomment>
            <translation>&amp;Démarrer</translation>
        </message>
        <message>
            <source>St&amp;art</source>
            <extracomment>The tray menu's entry that starts a session, as the Start button does.</extracomment>
            <translation>&amp;Démarrer</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Démarrer la session</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Arrêter</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>&amp;Arrêter</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>Arrêter la session</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>Réduire dans la zone de notification</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>Masquer dans la zone de notification</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>Démarrage rapide : lance le calcul du coût comme si vous étiez en ligne, même si vous ne l'êtes pas</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>Démarrage rapide</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>&amp;Paramètres</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>Modifier divers paramètres</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>Depuis combien de temps vous êtes en ligne</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Temps en ligne</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>Coût actuel</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>Coût de la session</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>Démarrer le calcul du coût</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>Le coût total</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>Total cumulé</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>&amp;Zone de notification</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>Afficher la &amp;fenêtre</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Historique…</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>Ta&amp;rifs…</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>Lancer à l'&amp;ouverture de session</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>fichier de tarif</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tarifs de Tolvaro</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>Terminer le démarrage rapide</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro ne peut pas modifier son lancement à l'ouverture de session :
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>Consulter le &amp;solde</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>Aucun code USSD ne demande le solde de %1 (%2) : définissez [Carrier] Ussd\%2 dans Tolvaro.conf.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>Solde chez l'opérateur</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>Confirmation</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>Vous n'êtes pas en ligne en ce moment. Voulez-vous quand même démarrer le calcul du coût ?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>Vous êtes en ligne en ce moment. Voulez-vous quand même arrêter le calcul du coût ?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
Le coût ne peut pas être calculé, aucune session n'a donc été démarrée. Corrigez cela dans les Paramètres.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>Le fichier de tarif choisi pour cette session est illisible :
%1
Cette session est calculée avec le tarif des Paramètres.</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>L'erreur %1 s'est produite !</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Erreur !</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro est lancé, temps en ligne %1, coût %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro est lancé, en ligne, coût %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro est lancé, hors ligne</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro n'est pas lancé</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1 ; total %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1 ; un coût de %2 attend d'être récupéré au prochain démarrage</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>Pas</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>en ligne</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>Vous êtes</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>en ligne !</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (hors ligne)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (en ligne)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>Coût actuel : %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>Dépassement de capacité</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>Division par zéro</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Type incompatible</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Fichier introuvable</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Disque plein</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Lecture au-delà de la fin du fichier</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Permission refusée</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Erreur d'accès au chemin ou au fichier</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>Erreur définie par l'application ou par l'objet</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>Erreur d'exécution « %1 » :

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
            <translation>--from : « %1 » n'est ni une date et heure locales de la forme YYYY-MM-DDTHH:MM[:SS], ni now</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from : %1 n'existe pas dans le fuseau horaire local : les horloges sautent cette heure</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>« %1 » est le nom de %2 tarifs dans Tariffs/ (%3) : indiquez plutôt le fichier</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>« %1 » n'est pas un fichier, ni ici ni dans Tariffs/ (avec ou sans .rst), ni le nom d'un tarif qui s'y trouve</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for : « %1 » n'est pas un nombre de secondes</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes : « %1 » n'est pas un nombre d'octets</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for : %1 secondes, c'est plus de 10 ans (%2 secondes)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 n'est pas une entrée</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>entrée inconnue %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>la position de la devise %1 n'est ni left ni right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 n'est pas un nombre de chiffres</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>un bloc de volume contient au moins un octet</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>« between ( » manque après les jours</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>« use ( » manque après les heures</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>il manque une parenthèse fermante</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>%1 suit la parenthèse fermante de la règle</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) ou (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 n'est pas une plage de jours de la semaine ni de dates</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 n'est pas un jour</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 est une date qui n'existe pas</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 n'est pas un jour relatif à Pâques</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1 n'est pas une plage horaire comme 8:00..18:00</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 n'est pas une heure</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1 n'est pas de la forme %2</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>%1 suit la parenthèse fermante</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 n'est pas un coût</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 n'est pas un nombre de secondes</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>une unité de %1 s est plus courte qu'une seconde</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 n'est pas un nombre d'octets</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, ligne %2 : %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>le fichier n'a ni règle ni valeur par défaut</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 termine une journée ; une plage ne peut pas commencer à cette heure</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> une fois, puis plus rien</translation>
        </message>
        <message>
            <source> per </source>
            <translation> par </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>Tous les jours</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>Dimanche de Pâques</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>Dimanche de Pâques %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>toute la journée</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 octets</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>Frais par connexion : </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>Minimum par session : </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>Premières %1 : %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, à partir de %1 de connexion</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>Toujours : </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>Sinon : </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>Par bloc de %1 entamé : %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>Gratuit par période de facturation : </translation>
        </message>
        <message>
            <source>free</source>
            <translation>gratuit</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>Sinon, après %1 de connexion : %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>Ce n'est pas le Tolvaro de cet utilisateur.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>Session terminée : %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historique</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro se ferme.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>L'historique des sessions est occupé : un autre programme est en train d'y écrire. Tolvaro réessaiera à la prochaine modification et ajoutera alors ce qui manque à partir du journal. Le compteur, le total et le journal fonctionnent comme d'habitude.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Impossible d'écrire dans l'historique des sessions. Tolvaro réessaiera à la prochaine modification et ajoutera alors ce qui manque à partir du journal. Le compteur, le total et le journal fonctionnent comme d'habitude.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>L'historique des sessions est inutilisable : les sessions n'y sont plus enregistrées jusqu'au prochain démarrage de Tolvaro. Le compteur, le total et le journal fonctionnent comme d'habitude.
%1
Réparez le fichier ou déplacez-le ; le prochain démarrage commencera alors un nouvel historique.</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1, importée</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (en cours)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>Date</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Temps en ligne</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Coût</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Connexion</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>Démarrée</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Reçu</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Envoyé</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>inconnu</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>automatique</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>manuelle</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>démarrage rapide</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>récupérée</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>récupération refusée</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>fichier de protection contre les plantages endommagé</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>importée</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>en cours</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>Sessions du mois affiché</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 session</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n session</numerusform>
                <numerusform>%n sessions</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>%1 ce mois-ci (selon la date de début) ; en tout %2 en ligne, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, %1 reçus, %2 envoyés</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>Voir le journal</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>Réinitialiser le journal</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>Devise</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>Symbole :</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>Avant ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>Après (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>Symbole monétaire</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>Symbole avant le montant</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>Symbole après le montant</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>Calcul</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>unités monétaires,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>toutes les</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>minutes</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>secondes</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>Unités monétaires par impulsion</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>Durée de l'impulsion</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>Durée de l'impulsion en minutes</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>Durée de l'impulsion en secondes</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>Options diverses</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>Détecter automatiquement la connexion</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>Si cette case est cochée, Tolvaro détecte automatiquement quand vous vous connectez et commence à augmenter le coût</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>Récupérer après un plantage du système</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>Si cette case est cochée, le coût est récupéré automatiquement après un plantage du système survenu pendant que vous étiez en ligne</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>Réinitialiser les journaux automatiquement</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>Si cette case est cochée, vos fichiers journaux, le total, etc. seront remis à zéro à chaque démarrage de ce programme</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>Afficher le coût dans le titre et l'icône</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>Cochez cette case pour afficher le coût actuel dans la barre de titre et dans l'info-bulle de l'icône de la zone de notification</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>Toujours réduire dans la zone de notification</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>Cochez cette case pour que Tolvaro soit réduit dans la zone de notification chaque fois que vous le réduisez.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>Afficher en ligne, masquer hors ligne</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>Si cette case est cochée, la fenêtre de Tolvaro s'affiche automatiquement quand vous vous connectez et se masque quand vous êtes hors ligne.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>Bip à chaque augmentation</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>Cochez cette case pour entendre un bip chaque fois que le coût augmente pendant que vous êtes en ligne (voir la section Calcul)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>Impossible de lire le fichier de paramètres :
%1

La boîte de dialogue affiche les paramètres en vigueur.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
Veuillez corriger et cliquer de nouveau sur OK.</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>Impossible d'enregistrer les paramètres :
%1

Le fichier de paramètres garde son contenu précédent et ces paramètres restent en vigueur.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>Tous vos coûts et totaux seront remis à ZÉRO à chaque
démarrage de ce programme ! Voulez-vous vraiment faire cela ?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>Attention !</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>Voulez-vous vraiment réinitialiser vos fichiers journaux ?
Tous vos coûts et totaux seront remis à zéro !</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>Impossible de réinitialiser les fichiers journaux :
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>Tous vos journaux ont été remis à zéro.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>« %1 » n'est pas un nombre</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>le fichier ne peut pas être lu : </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>le fichier dépasse %1 octets</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>ce n'est pas le nom d'un fichier du dossier</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>le dossier %1 ne peut pas être créé</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>un fichier nommé %1 existe déjà dans le dossier</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>la ligne %1 est un commentaire, que le formulaire ne conserverait pas</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>la ligne %1 se poursuit sur la ligne suivante, ce que le formulaire ne conserverait pas</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>la ligne %1 définit %2, qui n'a pas de champ dans le formulaire</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>le formulaire écrirait ses entrées dans un autre ordre, ce qui changerait le calcul du coût</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro – Formulaire de tarif</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>Le tarif</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>Le nom du tarif</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nom :</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>Le symbole monétaire ; vide pour celui des Paramètres</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>Où se place le symbole monétaire</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>Comme dans les Paramètres</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>Avant le montant</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>Après le montant</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>&amp;Symbole monétaire :</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>Les frais de chaque connexion</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>&amp;Frais par connexion :</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>Aucune session ne coûte moins</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>&amp;Minimum par session :</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>Le coût forfaitaire du premier bloc</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>Les secondes du premier bloc forfaitaire</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>pour les premières</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>secondes</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>Premier &amp;bloc forfaitaire :</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>Là où aucune règle ne s'applique : la dernière valeur par défaut dont le temps en ligne est atteint</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>Les prix par défaut</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Coût</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>Par secondes</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>À partir de secondes en ligne</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>Ajouter une valeur par défaut</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>Supprimer la valeur par défaut</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>Règles : la dernière qui s'applique à un moment en fixe le prix</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>Les règles, dans l'ordre</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Jours</translation>
        </message>
        <message>
            <source>From</source>
            <translation>De</translation>
        </message>
        <message>
            <source>To</source>
            <translation>À</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>Ajouter une règle</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>Supprimer la règle</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Monter</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Descendre</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>Ajouter un jour à la règle choisie</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>Ajouter un jour…</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>Jours : jours de la semaine comme monday..friday, dates comme 12/24 ou 24.12, plages comme 12/31..1/1, easter+1 ; vide pour tous les jours. De et À vides : toute la journée.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>Prix au volume</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>Le coût de chaque bloc de volume</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>Les octets d'un bloc, par exemple 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>par</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>&amp;Prix par volume :</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>Les octets gratuits de chaque période de facturation</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>&amp;Volume inclus par période de facturation :</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>Enregistrer le tarif</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>Nouveau tarif</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>Règle %1 : %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>Valeur par défaut %1 : %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Un fichier de tarif nommé %1 existe déjà dans le dossier Tariffs. Le remplacer par ce tarif ?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>le dossier %1 ne peut pas être créé</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>Impossible d'enregistrer le tarif : %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Le tarif des Paramètres</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>Le tarif par défaut</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (illisible)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (manquant)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tarifs de Tolvaro</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>Fermer la fenêtre Tarifs</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>Importer un tarif</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>Jeux de règles (*.rst);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>Tarifs du dossier</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Importer…</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>Importer un fichier de tarif</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Modifier</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>Le tarif choisi</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>Tarif appliqué</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>Tarif de chaque connexion</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Connexion</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarif</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>Par &amp;défaut :</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>Sessions automatiques selon la connexion :</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>Exemples de sessions avec le tarif choisi</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>À partir de &amp;maintenant</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>À &amp;partir du :</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>Début de l'exemple</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>Coût des sessions d'exemple</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Coût</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n minute</numerusform>
                <numerusform>%n minutes</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 minutes</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>Le coût des deux premières heures</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>Connexions à mesurer</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>Mesurer aussi les connexions que NetworkManager marque comme limitées</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>Autres noms d'interface ou identifiants de connexion NetworkManager à mesurer, séparés par des virgules</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, Point d'accès du téléphone</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>Mesurer aussi ces &amp;interfaces ou connexions :</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>Impossible d'enregistrer le choix : %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>Tarifs dans %1</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>Aucun fichier de tarif pour l'instant : importez-en un.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>Impossible de lire ce fichier :
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>Impossible d'enregistrer le choix dans %1 : %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>Non importé : %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>Un fichier de tarif nommé %1 existe déjà dans le dossier Tariffs.
Oui le remplace par celui importé ; Non garde les deux, celui importé sous un autre nom.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>Modifier le tarif choisi dans le formulaire de tarif, ou dans l'éditeur de texte si le formulaire ne peut pas le contenir</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>&amp;Nouveau…</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>Créer un nouveau tarif dans un formulaire</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>&amp;Comparer…</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>Calculer le coût des sessions de l'historique avec chaque tarif</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1, tel que saisi dans le formulaire de tarif</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>%1 après le montant</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>%1 avant le montant</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>Le tarif « %1 » facture en %2, mais le total est tenu en %3. Ses sessions sont tenues à l'écart du total : leurs coûts figurent dans le journal et dans l'Historique, qui additionne chaque devise séparément. Pour les compter dans le total, choisissez %2 comme devise dans les Paramètres.
Ouvrir les Paramètres maintenant ?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 s'ouvre dans l'éditeur de texte : le formulaire de tarif ne peut pas le contenir entièrement (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;Opérateurs et itinérance...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>Tarifs par opérateur et itinérance</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>Un plantage a été détecté ! Il semble que votre système ait planté ou que Tolvaro
n'ait pas été fermé correctement la dernière fois. Tolvaro va maintenant essayer de récupérer
le dernier coût mesuré. Voulez-vous le faire ?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>Attention !</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>Désolé, Tolvaro n'a pas pu récupérer le coût précédent, car
le fichier de protection contre les plantages est endommagé. Tolvaro va maintenant réparer
ce fichier pour que les prochaines récupérations soient possibles.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>Échec de la récupération après plantage</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>Votre coût précédent (%1) a été récupéré.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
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
            <translation>Une modification des fichiers du compteur a été interrompue,
et son enregistrement n'a pas pu être effectué :
%1.
Il a été mis de côté, pas supprimé :
%2
s'appelle maintenant
%3
Il se peut que cette modification manque au total et au journal.
Veuillez les vérifier.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>Il semble que vous lanciez Tolvaro pour la première fois.
Quelques fichiers importants et nécessaires vont maintenant être créés.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Bienvenue !</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>Les fichiers ont été créés ! Vous pouvez maintenant utiliser Tolvaro.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro ne peut pas s'assurer qu'il ne tourne qu'une seule fois sur ses fichiers :
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>Impossible !</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>Tolvaro est déjà lancé ! Vous ne pouvez pas le lancer deux fois.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Tolvaro ne peut pas démarrer, car un fichier de son dossier de programme est inutilisable :
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>Une erreur s'est produite ! Non, ce n'est pas votre faute.
Parfois, Windows se plante, tout simplement. Bref…

Code d'erreur : %1
Source de l'erreur : %2
Veuillez signaler le problème exact avec les informations ci-dessus.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>Et voilà !</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Tolvaro ne peut pas démarrer, car le dossier de ses fichiers ne peut être ni créé ni utilisé :
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>Un plantage a été détecté ! Il semble que votre système ait planté ou que Tolvaro
n'ait pas été fermé correctement la dernière fois. Tolvaro va maintenant essayer de récupérer
le dernier coût mesuré (%1). Voulez-vous le faire ?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>Semaine %1, à partir du %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 au %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>Par jour du mois</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>Par semaine du mois</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>Par mois de l'année</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>Par période de facturation de l'année</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>Par tarif du mois</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Totaux</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sessions</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Temps en ligne</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>Argent</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Reçu</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Envoyé</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>Cette période de facturation (estimation)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>Affic&amp;her les totaux :</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>Le tarif des Paramètres</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>Tout ce qui précède</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>Du %1 au %2, jour %3 sur %4.
Jusqu'ici : %5 en ligne, %6.
Estimation pour toute la période au même rythme : %7 en ligne, %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
Données jusqu'ici : %1 ; au même rythme : %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
Budget utilisé : %1 %.</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (hors ligne)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1 : aucun écran pour afficher la fenêtre (%2) ; --status, --export, --quote, --help et --version fonctionnent sans écran.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>DISPLAY n'est pas défini</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1 : le plugin de plateforme Qt « %2 » n'est pas installé%3, il n'y a donc aucun écran pour afficher la fenêtre ; --status, --export, --quote, --help et --version fonctionnent sans écran.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (paquet Debian qt6-wayland)</translation>
        </message>
    </context>
</TS>