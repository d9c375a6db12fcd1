<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>Acerca de Tolvaro</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Icono de Tolvaro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>Información del &amp;sistema...</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>Información del sistema</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>Contacto: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Por los desarrolladores de Tolvaro.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>Versión 2.5 (software gratuito)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>Tolvaro pertenece a los desarrolladores de Tolvaro. Es software libre bajo la Licencia Pública General de GNU (GNU General Public License), versión 3 o posterior. Sin garantía.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>Acerca de %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Versión %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>La información del sistema no está disponible en este momento</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>la consulta no se guarda: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>ModemManager no respondió a tiempo.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>La consulta no se guarda: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): no hay código USSD para consultar el saldo; defina [Carrier] Ussd\%2 en Tolvaro.conf.</translation>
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
            <translation>&amp;Colgar cuando se agote el presupuesto</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>Solo se pueden colgar las conexiones de NetworkManager; se le preguntará 60 segundos antes.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>Mostrar una &amp;notificación al final de cada sesión</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>Apl&amp;icar</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>Aplicar las opciones de presupuesto</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>Se muestra una advertencia al llegar a esta parte del presupuesto y otra cuando se agota del todo, cada una una vez por período de facturación. Si hay más de un presupuesto, cuenta el que está más cerca de agotarse.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>Día del mes en que empieza el período de facturación</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>&amp;Dinero por período:</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>Presupuesto de dinero</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>Presupuesto de dinero por período de facturación</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>Tiempo en &amp;línea por período:</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>Presupuesto de tiempo en línea</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>Presupuesto de horas en línea por período de facturación</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> horas</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>D&amp;atos por período:</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>Presupuesto de datos</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>Presupuesto de gigabytes recibidos y enviados por período de facturación</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> GB</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>Advertir al llegar a esta parte del presupuesto</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>El período de facturación empieza el &amp;día:</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>Ad&amp;vertir al:</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>No se pudieron guardar las opciones:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>&amp;Usar los datos restantes informados en la última consulta al operador</translation>
        </message>
    </context>
    <context>
        <name>BudgetWatch</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>%1 of %2 online</source>
            <translation>%1 de %2 en línea</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 de %2 de datos</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>Período de facturación desde el %1: %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> Tolvaro no puede colgar esta conexión: no es una de NetworkManager.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>Se agotó el presupuesto</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>%1 % del presupuesto usado</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>Se colgará en 60 segundos</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>Se agotó el presupuesto de este período de facturación.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Ahora no</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 no es un código de operador (MCC y MNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: «%2» no es un código USSD (solo dígitos, * y #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: «%1» no es un número de horas</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>Consultas al operador</translation>
        </message>
        <message>
            <source>Read</source>
            <extracomment>The Carrier tab's column headings: when the balance was read, the SIM card, the carrier, the carrier's message.</extracomment>
            <translation>Consultado</translation>
        </message>
        <message>
            <source>SIM</source>
            <translation>SIM</translation>
        </message>
        <message>
            <source>Operator</source>
            <translation>Operador</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>Texto leído</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>Aún no se ha consultado el saldo: «Consultar saldo» se lo pide al operador.</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>no es un saldo</translation>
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
            <translation>ModemManager no se está ejecutando, así que no se puede consultar ningún módem.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>No hay ningún módem móvil que consultar.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>El módem está ocupado: otro programa u otra solicitud lo está usando.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>El módem o su red no ofrece USSD, así que no se puede consultar el saldo.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>El operador no respondió a tiempo.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>El código USSD no es válido: solo puede contener dígitos, * y #.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>El módem rechazó la solicitud: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (no es un saldo)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 MB de datos</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>hasta el %1</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>Operador: no es un saldo (consultado %1): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>Operador: %1 (consultado %2).</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>operador %1, Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>operador %1 MB, Tolvaro %2 MB</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>operador %1 MB, Tolvaro desconocido</translation>
        </message>
        <message>
            <source>%1 Since %2: %3</source>
            <translation>%1 Desde %2: %3</translation>
        </message>
        <message>
            <source>%1 left</source>
            <extracomment>An amount of money the carrier says is left, such as "12.40 EUR".</extracomment>
            <translation>%1 de saldo</translation>
        </message>
    </context>
    <context>
        <name>CarrierTariffsDialog</name>
        <message>
            <source>Tolvaro Operators and Roaming</source>
            <translation>Operadores y roaming de Tolvaro</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>Tarifa, código USSD y remitente de SMS de cada operador</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>Operador (MCC MNC)</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarifa</translation>
        </message>
        <message>
            <source>USSD code</source>
            <translation>Código USSD</translation>
        </message>
        <message>
            <source>SMS sender</source>
            <translation>Remitente de SMS</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>&amp;Añadir operador</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Quitar</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>En roa&amp;ming:</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>Las sesiones de un módem usan la tarifa de su operador y, en roaming, la tarifa de roaming. «Consultar saldo» envía el código USSD del operador.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(tarifa del operador)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (falta)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(tarifa predeterminada)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>Fila %1: el operador se indica con su MCC y MNC, 5 o 6 dígitos (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>Fila %1: el operador %2 ya tiene una fila.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>No se pudieron guardar las tarifas: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>No se pudieron guardar los códigos USSD: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>Consultar el &amp;saldo después de cada sesión</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>Como máximo una consulta de saldo cada tantas horas</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>sin límite</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> horas</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>Como máximo &amp;cada:</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>No se usó de %1:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1 no es el módulo de gráficos de esta versión de Tolvaro.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1 no está en ninguna de estas ubicaciones: %2.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>No se puede mostrar el gráfico: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>Gráfico del costo por día</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>Gráfico del costo por mes</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>Gráfico de los datos por día</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>Gráfico de los datos por mes</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>Costo por día, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>Presupuesto por día</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>Datos por día en MB, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>Datos incluidos por día</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>Costo por mes, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>Presupuesto por período de facturación</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>Datos por mes en MB, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>Datos incluidos por período de facturación</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
Pruebe «%2 --help» para obtener más información.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: líneas que no se pudieron leer y quedaron fuera de la exportación: %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 es demasiado grande para leerlo (%2 bytes, como máximo %3): sus sesiones quedan fuera de la exportación.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
Archivos en uso (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>junto al programa</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>por usuario</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  configuración:        %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  archivos del medidor: %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  configuración predeterminada: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
Informe los errores en el gestor de incidencias del proyecto.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: puede modificarlo y redistribuirlo. NO HAY GARANTÍA, en la medida en que lo permita la ley.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>no se puede abrir la ventana: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>no se puede abrir la ventana: %1 no está en ninguna de estas ubicaciones: %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>no se puede consultar el saldo: %1 no está en ninguna de estas ubicaciones: %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>no se puede consultar el saldo: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>Mide lo que cuesta una conexión por módem cobrada por tiempo mientras está en línea.
Sin opciones, abre su ventana.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Argumento inesperado «%1».</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote va solo.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>--quote necesita --from y --for.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for y --bytes van con --quote.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized solo va con la ventana.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export va solo.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>Muestra esta ayuda y las carpetas en uso.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Muestra la versión.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>Muestra en una línea si Tolvaro se está ejecutando, el costo y el tiempo en línea de la sesión, y el total; funciona junto a una copia en ejecución.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>Escribe el historial de sesiones como CSV en ARCHIVO (completo o nada), o en la salida estándar con -; funciona junto a una copia en ejecución.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>ARCHIVO</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>Muestra el costo de una sesión con TARIFA (un archivo de conjunto de reglas, el nombre de uno en la carpeta Tariffs con o sin .rst, o el nombre de una tarifa tal como la muestra la ventana Tarifas) que empieza en --from y dura --for, tal como el archivo de protección contra cierres inesperados guarda un costo; con --json, el costo, el cargo, el mínimo, las unidades según la regla que las cobró y el archivo leído.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARIFA</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>Con --quote: el inicio en hora local, YYYY-MM-DDTHH:MM[:SS], o now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>HORA</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>Con --quote: los segundos en línea.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>SEGUNDOS</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>Con --quote: los bytes que transfirió la sesión.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>Se inicia con la ventana oculta en el área de notificación (minimizada donde no la hay), como cuando se ejecuta al iniciar sesión.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare va solo.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since y --until van con --compare.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>Con --status: lo mismo como un objeto JSON, para barras de estado. Con --quote: el cálculo como JSON. Con --compare: la comparación como JSON.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>Calcula el historial con cada TARIFA indicada (como
la toma --quote; ninguna: todos los archivos de la carpeta
Tariffs) y la tarifa de Configuración; muestra por período
de facturación y año cada total, la más barata, su ahorro
frente a lo pagado y las sesiones no recalculadas al
centavo.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>Con --compare: el primer día de las sesiones comparadas, según su inicio en hora local.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>Con --compare: el último día de las sesiones comparadas.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json va con --status, --quote, --compare o --balance.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance va solo.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>Consulta el saldo al operador de cada módem móvil, con el código USSD que Tolvaro.conf indica para su operador ([Carrier] Ussd\MCCMNC), y muestra lo leído; con --json, como un objeto JSON.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>Configuración: %1 por %2 s</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>su costo no se recuperó tras un cierre inesperado</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>su costo se recuperó tras un cierre inesperado tal como lo guardaba el archivo de protección contra cierres inesperados</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>la tarifa del diálogo Configuración cambió mientras estaba en curso</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>el volumen de datos de su período de facturación antes de ella cambió desde entonces, o la zona horaria del reloj</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>medida con un conjunto de reglas cuyo texto guardado falta o cambió</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>su conjunto de reglas ya no se puede leer: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>leída del registro, que no indica la tarifa</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>medida con un conjunto de reglas cuyo texto no se guardó</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>Recalculadas con la tarifa con que se midió cada una: %1 sesiones, %2 de ellas con una diferencia de costo de al menos un centavo.
</translation>
        </message>
        <message>
            <source>  %1: metered %2, priced again %3: %4
</source>
            <translation>  %1: medido %2, recalculado %3: %4
</translation>
        </message>
        <message>
            <source>  %1: metered %2, not priced again: %3
</source>
            <translation>  %1: medido %2, no recalculado: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>Sesiones no recalculadas, %1: %2.
</translation>
        </message>
        <message>
            <source>Plan %1: %2%3
</source>
            <translation>Tarifa %1: %2%3
</translation>
        </message>
        <message>
            <source>Not compared: %1
</source>
            <translation>Sin comparar: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>Los períodos de facturación empiezan el día %1 del mes. %2 sesiones calculadas, %3 de ellas con bytes desconocidos, solo por tiempo; %4 sin calcular (en curso o con tiempo en línea desconocido).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sesiones</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>Bytes desconocidos</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Pagado</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>Tarifa %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Ahorro</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 a %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todo</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* la tarifa más barata; Ahorro: lo que se habría ahorrado frente a lo pagado.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: «%1» no es una fecha con el formato AAAA-MM-DD</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: «%1» no es una fecha con el formato AAAA-MM-DD</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1 es anterior a --since %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: ¿Qué tarifa es la más barata?</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>La tarifa de la Configuración</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>El primer día comparado</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>El último día comparado</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;Comparar</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>Calcular el costo de las sesiones de estos días con cada tarifa</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>C&amp;ancelar</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>Sesiones calculadas</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>Total de cada tarifa por período de facturación</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Desde</translation>
        </message>
        <message>
            <source>to</source>
            <translation>hasta</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>No se puede leer el historial: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>Se omiten %1 sesiones que siguen en curso o cuyo tiempo en línea se desconoce.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>Se canceló la comparación.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>Período de facturación</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sesiones</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Pagado</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 a %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>Año %1</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todo</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, ahorra %2</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, cuesta %2 más</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>La más barata: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>En %1 de las sesiones se desconoce la cantidad de datos: su costo se calcula solo por el tiempo.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Restablece el archivo de protección contra cierres inesperados de Tolvaro a la marca de reposo.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>Muestra esta ayuda y el archivo que restablece.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Muestra la versión.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Argumento inesperado «%1».</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
El archivo que restablece:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>Costo</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>No se pudo iniciar ningún programa para mostrar este archivo (%1): %2.
Instale xdg-open (paquete xdg-utils) o un editor de texto que abra archivos de texto.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
Este archivo (%1) no existe.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>No se pudo mostrar el archivo %2 (%1): %3 terminó con un error (%4).%5
Configure un editor de texto como la aplicación del escritorio para archivos de texto.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>código de salida %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>se cerró inesperadamente</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;Comenzar &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>Este programa corrige errores restableciendo los archivos de detección de cierres inesperados que usa Tolvaro. Úselo SOLO si su computadora se cerró inesperadamente hace poco mientras Tolvaro se ejecutaba y, desde entonces, Tolvaro no se inicia, es decir, muestra un mensaje de error. Para comenzar, asegúrese de que Tolvaro esté completamente cerrado y luego haga clic en «Comenzar» abajo.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>Los archivos se restablecieron correctamente. Tolvaro debería funcionar bien ahora. Puede iniciar Tolvaro para comprobarlo. Como la detección de cierres inesperados de Tolvaro no funcionó bien en su computadora, tal vez quiera desactivarla (con el botón Configuración) para no recibir errores en el futuro.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>Se restableció el archivo de detección de cierres inesperados. Un cambio interrumpido en los archivos de Tolvaro sigue anotado en Pending.txt: Tolvaro lo completará la próxima vez que se inicie, lo que puede volver a mostrar la pregunta sobre el cierre inesperado, o apartará la anotación si está dañada y se lo avisará.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [Reparar la detección de cierres inesperados]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>¡Bienvenido!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>Error en tiempo de ejecución «%1»:

%2: no se puede escribir %3 (%4)</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message>
            <source>is busy</source>
            <translation>está ocupado</translation>
        </message>
        <message>
            <source>cannot be opened</source>
            <translation>no se puede abrir</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>no existe ese archivo</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>es de otra versión</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>este programa lee el esquema %1</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>no es una base de datos</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>no es el historial de Tolvaro: contiene %1</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>ninguna sesión</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>las tablas %1 de otro programa</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>se deja tal como está</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>no se puede usar</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>otro programa está escribiendo en él (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>es de una versión más reciente</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>esquema %1, este programa conoce hasta el %2</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>no se puede migrar</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>no se puede escribir</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>no se puede leer</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>No se pudo leer ninguna sesión del registro.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>El historial contiene ahora la única sesión del registro.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>El historial contiene ahora las %1 sesiones del registro.</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
Líneas del registro que no se pudieron leer y se omitieron: %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>El registro %1 (%2) era demasiado grande para leerlo cuando se creó el historial: sus sesiones no se importaron, y los totales, gráficos y el presupuesto de aquí no las incluyen.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(Tarifa de la Configuración: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>un número entero de %1 a %2</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>un importe mayor que 0, o nada</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>un número de bytes mayor que 0, o nada</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true o false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: se esperaba %2, se encontró «%3»</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>no se puede leer el archivo (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>el archivo ocupa más de %1 MB</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>el archivo no es de texto</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>la línea %1 no es ni un [grupo] ni una línea clave=valor</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>el archivo no está en formato INI</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>El archivo de opciones %1 está dañado:
%2

Esas opciones volvieron a sus valores iniciales. El archivo se volverá a escribir cuando cambie una opción en la ventana Historial.</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>Exportar a CSV</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Historial de Tolvaro</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; &amp;Anterior</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Mes anterior</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Siguiente &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Mes siguiente</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>Páginas del historial</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>S&amp;esiones</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>&amp;Totales</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;Gráfico</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Presupuesto</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>E&amp;xportar a CSV...</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>Exportar todo el historial a CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>Cerrar la ventana Historial</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>Ta&amp;rifas...</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>Mostrar las tarifas</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>No se pudo exportar el historial:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>&amp;Operador</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>Consultar sa&amp;ldo</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>Consultar el saldo al operador</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>Leyendo las sesiones del registro en el historial...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Historial de Tolvaro</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>&amp;Start</source>
            <extracomment>The Start button; the tray menu's entry below does the same with an access key of its own (the menu's other entries take s and t).</extracomment>
            <translation>&amp;Iniciar</translation>
        </message>
        <message>
            <source>St&amp;art</source>
            <extracomment>The tray menu's entry that starts a session, as the Start button does.</extracomment>
            <translation>&amp;Iniciar</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Iniciar la sesión</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Detener</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>&amp;Detener</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>Detener la sesión</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>Minimizar al área de notificación</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>Ocultar en el área de notificación</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>Inicio rápido: inicia el cálculo del costo como si estuviera en línea, aunque no lo esté</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>Inicio rápido</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>Confi&amp;guración</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>Cambiar varias opciones de configuración</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>Tiempo que lleva en línea</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Tiempo en línea</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>Costo actual</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>Costo de la sesión</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>Iniciar el cálculo del costo</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>El costo total</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>Total acumulado</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>Área de &amp;notificación</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>&amp;Mostrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Historial...</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>Ta&amp;rifas...</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>Ejecutar al iniciar &amp;sesión</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>archivo de tarifa</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tarifas de Tolvaro</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>Terminar el inicio rápido</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>Tolvaro no puede cambiar si se ejecuta al iniciar sesión:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>Consultar s&amp;aldo</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>Ningún código USSD consulta el saldo de %1 (%2): defina [Carrier] Ussd\%2 en Tolvaro.conf.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>Saldo del operador</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>Confirmación</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>Ahora no está en línea. ¿Desea iniciar el cálculo del costo de todos modos?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>Ahora está en línea. ¿Desea detener el cálculo del costo de todos modos?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
No se puede calcular el costo, por eso no se inició ninguna sesión. Corríjalo en Configuración.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>No se puede leer el archivo de tarifa elegido para esta sesión:
%1
Esta sesión se calcula con la tarifa de la Configuración.</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>¡Se produjo el error %1!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>¡Error!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro se está ejecutando, tiempo en línea %1, costo %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro se está ejecutando, en línea, costo %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro se está ejecutando, sin conexión</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>Tolvaro no se está ejecutando</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1; total %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1; un costo de %2 espera ser recuperado en el próximo inicio</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>No está</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>en línea</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>¡Está</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>en línea!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (sin conexión)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (en línea)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>Costo actual: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>Desbordamiento</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>División por cero</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>No coinciden los tipos</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>No se encontró el archivo</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Disco lleno</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Lectura más allá del final del archivo</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Permiso denegado</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Error de acceso a ruta o archivo</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>Error definido por la aplicación o por el objeto</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>Error en tiempo de ejecución «%1»:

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
            <translation>--from: «%1» no es una fecha y hora local de la forma YYYY-MM-DDTHH:MM[:SS], ni now</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 no existe en la zona horaria local: los relojes se la saltan</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>«%1» es el nombre de %2 tarifas en Tariffs/ (%3): indique el archivo en su lugar</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>«%1» no es un archivo, ni aquí ni en Tariffs/ (con o sin .rst), ni el nombre de una tarifa de allí</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: «%1» no es un número de segundos</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: «%1» no es un número de bytes</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 segundos es más de 10 años (%2 segundos)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 no es una entrada</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>entrada desconocida %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>la posición de la moneda %1 no es ni left ni right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 no es un número de dígitos</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>un bloque de volumen tiene al menos un byte</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>falta «between (» después de los días</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>falta «use (» después de las horas</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>falta un paréntesis de cierre</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>%1 sigue al paréntesis de cierre de la regla</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) o (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 no es un intervalo de días de la semana ni de fechas</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 no es un día</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 es una fecha que no existe</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 no es un día relativo a la Pascua</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1 no es un intervalo horario como 8:00..18:00</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 no es una hora del día</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1 no tiene la forma %2</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>%1 sigue al paréntesis de cierre</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 no es un costo</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 no es un número de segundos</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>una unidad de %1 s es más corta que un segundo</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 no es un número de bytes</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, línea %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>el archivo no tiene ni una regla ni un valor predeterminado</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 termina un día; un intervalo no puede empezar ahí</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> una vez, luego nada más</translation>
        </message>
        <message>
            <source> per </source>
            <translation> por </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>Todos los días</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>Domingo de Pascua</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>Domingo de Pascua %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>todo el día</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 bytes</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>Cargo por conexión: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>Mínimo por sesión: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>Primeros %1: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, a partir de %1 de conexión</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>Siempre: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>Si no: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>Por cada bloque de %1 iniciado: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>Gratis por período de facturación: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>gratis</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>Si no, desde %1 de conexión: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>No es el Tolvaro de este usuario.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>Sesión terminada: %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>Tolvaro se está cerrando.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>El historial de sesiones está ocupado: otro programa está escribiendo en él. Tolvaro lo intentará de nuevo en el próximo cambio y luego agregará lo que falte a partir del registro. El medidor, el total y el registro funcionan como siempre.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>No se pudo escribir el historial de sesiones. Tolvaro lo intentará de nuevo en el próximo cambio y luego agregará lo que falte a partir del registro. El medidor, el total y el registro funcionan como siempre.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>No se puede usar el historial de sesiones, así que las sesiones no se guardarán en él hasta que Tolvaro se vuelva a iniciar. El medidor, el total y el registro funcionan como siempre.
%1
Repare el archivo o muévalo a otro lugar; el próximo inicio comenzará entonces un historial nuevo.</translation>
        </message>
    </context>
    <context>
        <name>SessionTable</name>
        <message>
            <source>%1, imported</source>
            <translation>%1, importada</translation>
        </message>
        <message>
            <source>%1 (running)</source>
            <translation>%1 (en curso)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Tiempo en línea</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Costo</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Conexión</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>Iniciada</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Recibido</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Enviado</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>desconocido</translation>
        </message>
        <message>
            <source>automatic</source>
            <translation>automática</translation>
        </message>
        <message>
            <source>by hand</source>
            <translation>manual</translation>
        </message>
        <message>
            <source>quick start</source>
            <translation>inicio rápido</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>recuperada</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>recuperación rechazada</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>archivo de protección contra cierres inesperados dañado</translation>
        </message>
        <message>
            <source>imported</source>
            <translation>importada</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>running</source>
            <extracomment>The end of a session that still runs.</extracomment>
            <translation>en curso</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>Sesiones del mes mostrado</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 sesión</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n sesión</numerusform>
                <numerusform>%n sesiones</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>%1 este mes (por fecha de inicio); en total %2 en línea, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, %1 recibidos, %2 enviados</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>Ver registro</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>Restablecer registro</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <source>Symbol:</source>
            <translation>Símbolo:</translation>
        </message>
        <message>
            <source>Prefix ($xxx.xx)</source>
            <translation>Antes ($xxx.xx)</translation>
        </message>
        <message>
            <source>Suffix (xxx.xx$)</source>
            <translation>Después (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>Símbolo de moneda</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>Símbolo antes del importe</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>Símbolo después del importe</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>Cálculo</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>Sumar</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>unidades de moneda,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>cada</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>minutos</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>segundos</translation>
        </message>
        <message>
            <source>Currency units per pulse</source>
            <translation>Unidades de moneda por pulso</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>Duración del pulso</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>Duración del pulso en minutos</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>Duración del pulso en segundos</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>Otras opciones</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>Detectar automáticamente la conexión</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>Si marca esta opción, Tolvaro detectará automáticamente cuándo se conecta y empezará a aumentar el costo</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>Recuperar tras cierres inesperados del sistema</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>Si marca esta opción, el costo se recuperará automáticamente tras un cierre inesperado del sistema ocurrido mientras estaba en línea</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>Restablecer los registros automáticamente</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>Si marca esta opción, sus archivos de registro, el total, etc. se pondrán en cero cada vez que inicie este programa</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>Mostrar el costo en el título y el icono</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>Marque esta opción si quiere ver el costo actual en la barra de título y en la descripción emergente del icono del área de notificación</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>Minimizar siempre al área de notificación</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>Marque esta opción si quiere que Tolvaro se minimice al área de notificación cada vez que lo minimice.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>Mostrar en línea, ocultar sin conexión</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>Si marca esta opción, la ventana de Tolvaro se mostrará automáticamente al conectarse y se ocultará cuando esté sin conexión.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>Pitido en cada aumento</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>Marque esta opción si quiere oír un pitido cada vez que el costo aumente mientras está en línea (vea la sección Cálculo)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>No se pudo leer el archivo de configuración:
%1

El cuadro de diálogo muestra la configuración en uso.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
Corríjalo y vuelva a hacer clic en Aceptar.</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>No se pudo guardar la configuración:
%1

El archivo de configuración conserva su contenido anterior y esa configuración sigue en uso.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>¡Esto pondrá todos sus costos y totales en CERO cada vez
que inicie este programa! ¿Seguro que desea hacerlo?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>¡Advertencia!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>¿Seguro que desea restablecer sus archivos de registro?
¡Esto pondrá todos sus costos y totales en cero!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>No se pudieron restablecer los archivos de registro:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>Todos sus registros se pusieron en cero.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>«%1» no es un número</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>no se puede leer el archivo: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>el archivo ocupa más de %1 bytes</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>no es el nombre de un archivo de la carpeta</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>no se puede crear la carpeta %1</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>ya hay un archivo llamado %1 en la carpeta</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>la línea %1 es un comentario, que el formulario no conservaría</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>la línea %1 continúa en la línea siguiente, algo que el formulario no conservaría</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>la línea %1 define %2, que no tiene campo en el formulario</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>el formulario escribiría sus entradas en otro orden, lo que cambiaría el cálculo del costo</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro: Formulario de tarifa</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>La tarifa</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>El nombre de la tarifa</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nombre:</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>El símbolo de moneda; vacío para usar el de Configuración</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>Dónde va el símbolo de moneda</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>Como en Configuración</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>Antes del importe</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>Después del importe</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>&amp;Símbolo de moneda:</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>El cargo por cada conexión</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>&amp;Cargo por conexión:</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>Ninguna sesión cuesta menos</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>&amp;Mínimo por sesión:</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>El precio fijo del primer bloque</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>Los segundos del primer bloque a precio fijo</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>por los primeros</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>segundos</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>Primer bloque a precio &amp;fijo:</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>Donde no se aplica ninguna regla: el último valor predeterminado cuyo tiempo en línea se alcanzó</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>Los precios predeterminados</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Costo</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>Por segundos</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>Desde segundos en línea</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>Agregar un valor predeterminado</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>Quitar el valor predeterminado</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>Reglas: la última que se aplica a un momento fija su precio</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>Las reglas, en orden</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Días</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Desde</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Hasta</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>Agregar una regla</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>Quitar la regla</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>Agregar un día a la regla elegida</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>Agregar un día...</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>Días: días de la semana como monday..friday, fechas como 12/24 o 24.12, intervalos como 12/31..1/1, easter+1; vacío para todos los días. Desde y Hasta vacíos: el día completo.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>Precio por volumen</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>El precio de cada bloque de datos</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>Los bytes de un bloque, por ejemplo 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>por</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>&amp;Precio por volumen:</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>Los bytes sin costo de cada período de facturación</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>&amp;Datos incluidos por período de facturación:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>Guardar la tarifa</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>Nueva tarifa</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>Regla %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>Valor predeterminado %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Ya hay un archivo de tarifa llamado %1 en la carpeta Tariffs. ¿Desea reemplazarlo por esta tarifa?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>no se puede crear la carpeta %1</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>No se puede guardar la tarifa: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>La tarifa de la Configuración</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>La tarifa predeterminada</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (no se puede leer)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (falta)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tarifas de Tolvaro</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>Cerrar la ventana Tarifas</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>Importar una tarifa</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>Conjuntos de reglas (*.rst);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>Tarifas de la carpeta</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Importar...</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>Importar un archivo de tarifa</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Editar</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>La tarifa elegida</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>Tarifa que se aplica</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>Tarifa de cada conexión</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Conexión</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarifa</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>&amp;Predeterminada:</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>Sesiones automáticas por conexión:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>Sesiones de ejemplo con la tarifa elegida</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>A partir de &amp;ahora</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>A partir &amp;de:</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>Inicio del ejemplo</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>Costo de las sesiones de ejemplo</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Costo</translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <extracomment>A sample session's length; never fewer than ten minutes.</extracomment>
            <translation>
                <numerusform>%n minuto</numerusform>
                <numerusform>%n minutos</numerusform>
            </translation>
        </message>
        <message>
            <source>120 minutes</source>
            <translation>120 minutos</translation>
        </message>
        <message>
            <source>The bill over the first two hours</source>
            <translation>El costo de las primeras dos horas</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>Conexiones que se miden</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>Medir también las conexiones que NetworkManager marca como de uso medido</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>Otros nombres de interfaz o identificadores de conexión de NetworkManager que se deben medir, separados por comas</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, Punto de acceso del teléfono</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>Medir también estas &amp;interfaces o conexiones:</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>No se puede guardar la elección: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>Tarifas en %1</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>Todavía no hay archivos de tarifa: importe uno.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>No se puede leer este archivo:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>No se puede guardar la elección en %1: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>No importado: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>Ya hay un archivo de tarifa llamado %1 en la carpeta Tariffs.
Sí lo reemplaza por el importado; No conserva ambos, el importado con otro nombre.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>Editar la tarifa elegida en el formulario de tarifa, o en el editor de texto si el formulario no puede contenerla</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>&amp;Nueva...</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>Crear una tarifa nueva en un formulario</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>&amp;Comparar...</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>Calcular el costo de las sesiones del historial con cada tarifa</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1, tal como está en el formulario de tarifa</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>%1 después del importe</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>%1 antes del importe</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>La tarifa «%1» cobra en %2, pero el total se lleva en %3. Sus sesiones se mantienen aparte del total: sus costos están en el registro y en el Historial, que suma cada moneda por separado. Para incluirlas en el total, elija %2 como moneda en la Configuración.
¿Abrir la Configuración ahora?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 se abre en el editor de texto: el formulario de tarifa no puede contenerla completa (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;Operadores y roaming...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>Tarifas por operador y roaming</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>¡Se detectó un cierre inesperado! Parece que su sistema se cerró inesperadamente o que Tolvaro
no se cerró correctamente la última vez que lo usó. Tolvaro intentará ahora recuperar
el último costo medido. ¿Desea hacerlo?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>¡Atención!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>Lo sentimos, Tolvaro no pudo recuperar el costo anterior porque
el archivo de protección contra cierres inesperados está dañado. Tolvaro reparará ahora
el archivo para que las próximas recuperaciones sean posibles.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>Falló la recuperación tras el cierre inesperado</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>Su costo anterior (%1) se recuperó.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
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
            <translation>Un cambio en los archivos del medidor quedó interrumpido,
y su registro no se pudo completar:
%1.
Se apartó, no se eliminó:
%2
ahora es
%3
Es posible que al total y al registro les falte ese cambio.
Revíselos.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>Parece que es la primera vez que ejecuta Tolvaro.
Ahora se crearán algunos archivos importantes que son necesarios.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>¡Bienvenido!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>¡Los archivos se crearon! Ya puede usar Tolvaro.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>Tolvaro no puede asegurarse de que se ejecuta una sola vez con sus archivos:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>¡No se puede!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>¡Tolvaro ya se está ejecutando! No puede ejecutarlo dos veces.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>Tolvaro no puede iniciarse porque no se puede usar un archivo de su carpeta de programa:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>¡Se produjo un error! No, no es culpa suya.
A veces Windows simplemente falla. En fin...

Código de error: %1
Origen del error: %2
Informe el problema exacto con la información anterior.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>¡Tachán!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>Tolvaro no puede iniciarse porque la carpeta de sus archivos no se puede crear ni usar:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>¡Se detectó un cierre inesperado! Parece que su sistema se cerró inesperadamente o que Tolvaro
no se cerró correctamente la última vez que lo usó. Tolvaro intentará ahora recuperar
el último costo medido (%1). ¿Desea hacerlo?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>Semana %1, desde el %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 a %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>Por día del mes</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>Por semana del mes</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>Por mes del año</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>Por período de facturación del año</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>Por tarifa del mes</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Totales</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sesiones</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Tiempo en línea</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>Dinero</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Recibido</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Enviado</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>Este período de facturación (estimación)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>&amp;Mostrar totales:</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>La tarifa de la Configuración</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>Todo lo anterior</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>Del %1 al %2, día %3 de %4.
Hasta ahora: %5 en línea, %6.
Estimación para todo el período al mismo ritmo: %7 en línea, %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
Datos hasta ahora: %1; al mismo ritmo: %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
Presupuesto usado: %1 %.</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (sin conexión)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: no hay pantalla donde mostrar la ventana (%2); --status, --export, --quote, --help y --version funcionan sin ella.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>DISPLAY no está definido</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: el complemento de plataforma de Qt «%2» no está instalado%3, así que no hay pantalla donde mostrar la ventana; --status, --export, --quote, --help y --version funcionan sin ella.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (paquete de Debian qt6-wayland)</translation>
        </message>
    </context>
</TS>