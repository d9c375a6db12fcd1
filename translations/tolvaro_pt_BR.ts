<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR">
    <context>
        <name>AboutBox</name>
        <message>
            <source>About Tolvaro</source>
            <translation>Sobre o Tolvaro</translation>
        </message>
        <message>
            <source>Tolvaro icon</source>
            <translation>Ícone do Tolvaro</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>Informações do &amp;sistema...</translation>
        </message>
        <message>
            <source>System information</source>
            <translation>Informações do sistema</translation>
        </message>
        <message>
            <source>Contact: tolvaro@example.org</source>
            <translation>Contato: tolvaro@example.org</translation>
        </message>
        <message>
            <source>By the Tolvaro developers.</source>
            <translation>Pelos desenvolvedores do Tolvaro.</translation>
        </message>
        <message>
            <source>Version 2.5 (Freeware)</source>
            <translation>Versão 2.5 (gratuito)</translation>
        </message>
        <message>
            <source>Tolvaro is owned by the Tolvaro developers. It is free software under the GNU General Public License, version 3 or later. No warranty.</source>
            <translation>O Tolvaro pertence aos desenvolvedores do Tolvaro. É software livre sob a Licença Pública Geral GNU (GNU General Public License), versão 3 ou posterior. Sem garantia.</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>Sobre o %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Versão %1.%2.%3</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>As informações do sistema não estão disponíveis no momento</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>the reading is not kept: %1</source>
            <translation>a consulta não é guardada: %1</translation>
        </message>
        <message>
            <source>ModemManager did not answer in time.</source>
            <translation>O ModemManager não respondeu a tempo.</translation>
        </message>
        <message>
            <source>The reading is not kept: %1</source>
            <translation>A consulta não é guardada: %1</translation>
        </message>
        <message>
            <source>%1 (%2): no USSD code to ask the balance with; set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>%1 (%2): nenhum código USSD para consultar o saldo; defina [Carrier] Ussd\%2 no Tolvaro.conf.</translation>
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
            <translation>&amp;Desligar quando o orçamento acabar</translation>
        </message>
        <message>
            <source>Only NetworkManager's connections can be hung up; you are asked 60 seconds before.</source>
            <translation>Só as conexões do NetworkManager podem ser desligadas; você é avisado 60 segundos antes.</translation>
        </message>
        <message>
            <source>Show a noti&amp;fication at the end of every session</source>
            <translation>Mostrar uma &amp;notificação ao fim de cada sessão</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>Apli&amp;car</translation>
        </message>
        <message>
            <source>Apply the budget options</source>
            <translation>Aplicar as opções do orçamento</translation>
        </message>
        <message>
            <source>A warning comes at this share of the budget and again when all of it is spent, each once per billing period. With more than one budget, the one nearest its end counts.</source>
            <translation>Um aviso aparece ao atingir esta parte do orçamento e de novo quando ele acaba, cada um uma vez por período de cobrança. Com mais de um orçamento, vale o que estiver mais perto do fim.</translation>
        </message>
        <message>
            <source>Day of the month the billing period starts on</source>
            <translation>Dia do mês em que começa o período de cobrança</translation>
        </message>
        <message>
            <source>&amp;Money per period:</source>
            <translation>Dinhei&amp;ro por período:</translation>
        </message>
        <message>
            <source>Budget in money</source>
            <translation>Orçamento em dinheiro</translation>
        </message>
        <message>
            <source>Budget in money per billing period</source>
            <translation>Orçamento em dinheiro por período de cobrança</translation>
        </message>
        <message>
            <source>Time &amp;online per period:</source>
            <translation>Tempo on&amp;line por período:</translation>
        </message>
        <message>
            <source>Budget in time online</source>
            <translation>Orçamento em tempo online</translation>
        </message>
        <message>
            <source>Budget in hours online per billing period</source>
            <translation>Orçamento em horas online por período de cobrança</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> horas</translation>
        </message>
        <message>
            <source>D&amp;ata per period:</source>
            <translation>Dado&amp;s por período:</translation>
        </message>
        <message>
            <source>Budget in data</source>
            <translation>Orçamento em dados</translation>
        </message>
        <message>
            <source>Budget in gigabytes received and sent per billing period</source>
            <translation>Orçamento em gigabytes recebidos e enviados por período de cobrança</translation>
        </message>
        <message>
            <source> GB</source>
            <translation> GB</translation>
        </message>
        <message>
            <source>Warn at this share of the budget</source>
            <translation>Avisar ao atingir esta parte do orçamento</translation>
        </message>
        <message>
            <source>Billing period starts on &amp;day:</source>
            <translation>O período de cobrança começa no d&amp;ia:</translation>
        </message>
        <message>
            <source>&amp;Warn at:</source>
            <translation>A&amp;visar em:</translation>
        </message>
        <message>
            <source>The options could not be saved:
%1</source>
            <translation>Não foi possível salvar as opções:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Histórico</translation>
        </message>
        <message>
            <source>Take the data l&amp;eft from the carrier's last reading</source>
            <extracomment>Under the data budget: the data left is the carrier's figure (its last balance reading of the SIM) less what Tolvaro counted since, instead of the budget less the period's data.</extracomment>
            <translation>&amp;Usar os dados restantes informados na última consulta à operadora</translation>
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
            <translation>%1 de %2 online</translation>
        </message>
        <message>
            <source>%1 of %2 of data</source>
            <translation>%1 de %2 de dados</translation>
        </message>
        <message>
            <source>Billing period from %1: %2.</source>
            <translation>Período de cobrança desde %1: %2.</translation>
        </message>
        <message>
            <source> Tolvaro cannot hang up this connection: it is not one of NetworkManager's.</source>
            <translation> O Tolvaro não pode desligar esta conexão: ela não é do NetworkManager.</translation>
        </message>
        <message>
            <source>The budget is spent</source>
            <translation>O orçamento acabou</translation>
        </message>
        <message>
            <source>%1 % of the budget used</source>
            <translation>%1 % do orçamento usado</translation>
        </message>
        <message>
            <source>Hanging up in 60 seconds</source>
            <translation>Desligando em 60 segundos</translation>
        </message>
        <message>
            <source>The budget of this billing period is spent.</source>
            <translation>O orçamento deste período de cobrança acabou.</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Agora não</translation>
        </message>
    </context>
    <context>
        <name>CarrierOptions</name>
        <message>
            <source>%1: %2 is not an operator code (MCC and MNC)</source>
            <translation>%1: %2 não é um código de operadora (MCC e MNC)</translation>
        </message>
        <message>
            <source>%1: "%2" is not a USSD code (only digits, * and #)</source>
            <translation>%1: "%2" não é um código USSD (apenas dígitos, * e #)</translation>
        </message>
        <message>
            <source>CheckHours: "%1" is not a number of hours</source>
            <translation>CheckHours: “%1” não é um número de horas</translation>
        </message>
    </context>
    <context>
        <name>CarrierPage</name>
        <message>
            <source>Carrier readings</source>
            <translation>Consultas à operadora</translation>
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
            <translation>Operadora</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>What was read</source>
            <translation>Texto lido</translation>
        </message>
        <message>
            <source>No balance read yet: Check balance asks the carrier.</source>
            <translation>Nenhum saldo consultado ainda: "Consultar saldo" pede à operadora.</translation>
        </message>
        <message>
            <source>not a balance</source>
            <translation>não é um saldo</translation>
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
            <translation>O ModemManager não está em execução, então nenhum modem pode ser consultado.</translation>
        </message>
        <message>
            <source>No mobile modem is there to ask.</source>
            <translation>Não há nenhum modem móvel para consultar.</translation>
        </message>
        <message>
            <source>The modem is busy: another program or request holds it.</source>
            <translation>O modem está ocupado: outro programa ou outra solicitação o está usando.</translation>
        </message>
        <message>
            <source>The modem or its network offers no USSD, so the balance cannot be asked.</source>
            <translation>O modem ou a rede dele não oferece USSD, então o saldo não pode ser consultado.</translation>
        </message>
        <message>
            <source>The carrier did not answer in time.</source>
            <translation>A operadora não respondeu a tempo.</translation>
        </message>
        <message>
            <source>The USSD code is not one: only digits, * and # may be in it.</source>
            <translation>O código USSD não é válido: só pode conter dígitos, * e #.</translation>
        </message>
        <message>
            <source>The modem refused the request: %1</source>
            <translation>O modem recusou a solicitação: %1</translation>
        </message>
        <message>
            <source>%1 (not a balance)</source>
            <translation>%1 (não é um saldo)</translation>
        </message>
        <message>
            <source>%1 MB of data</source>
            <translation>%1 MB de dados</translation>
        </message>
        <message>
            <source>until %1</source>
            <translation>até %1</translation>
        </message>
        <message>
            <source>Carrier: not a balance (read %1): %2</source>
            <translation>Operadora: não é um saldo (consultado em %1): %2</translation>
        </message>
        <message>
            <source>Carrier: %1 (read %2).</source>
            <translation>Operadora: %1 (consultado em %2).</translation>
        </message>
        <message>
            <source>carrier %1, Tolvaro %2</source>
            <translation>operadora %1, Tolvaro %2</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro %2 MB</source>
            <translation>operadora %1 MB, Tolvaro %2 MB</translation>
        </message>
        <message>
            <source>carrier %1 MB, Tolvaro unknown</source>
            <translation>operadora %1 MB, Tolvaro desconhecido</translation>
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
            <translation>Operadoras e roaming do Tolvaro</translation>
        </message>
        <message>
            <source>Each operator's tariff, USSD code and SMS sender</source>
            <translation>Tarifa, código USSD e remetente de SMS de cada operadora</translation>
        </message>
        <message>
            <source>Operator (MCC MNC)</source>
            <translation>Operadora (MCC MNC)</translation>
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
            <translation>Remetente de SMS</translation>
        </message>
        <message>
            <source>&amp;Add operator</source>
            <translation>&amp;Adicionar operadora</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Remover</translation>
        </message>
        <message>
            <source>While roa&amp;ming:</source>
            <translation>Em roa&amp;ming:</translation>
        </message>
        <message>
            <source>A modem's sessions take their operator's tariff, and the roaming tariff while roaming. Check balance sends the operator's USSD code.</source>
            <translation>As sessões de um modem usam a tarifa da operadora dele e, em roaming, a tarifa de roaming. "Consultar saldo" envia o código USSD da operadora.</translation>
        </message>
        <message>
            <source>(the operator's)</source>
            <translation>(tarifa da operadora)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (ausente)</translation>
        </message>
        <message>
            <source>(the default)</source>
            <translation>(tarifa padrão)</translation>
        </message>
        <message>
            <source>Row %1: the operator is its MCC and MNC, 5 or 6 digits (26201).</source>
            <translation>Linha %1: a operadora é indicada pelo MCC e MNC, 5 ou 6 dígitos (26201).</translation>
        </message>
        <message>
            <source>Row %1: operator %2 has a row already.</source>
            <translation>Linha %1: a operadora %2 já tem uma linha.</translation>
        </message>
        <message>
            <source>The tariffs could not be saved: %1</source>
            <translation>Não foi possível salvar as tarifas: %1</translation>
        </message>
        <message>
            <source>The USSD codes could not be saved: %1</source>
            <translation>Não foi possível salvar os códigos USSD: %1</translation>
        </message>
        <message>
            <source>Check the &amp;balance after each session</source>
            <translation>Consultar o &amp;saldo após cada sessão</translation>
        </message>
        <message>
            <source>At most one balance check in this many hours</source>
            <translation>No máximo uma consulta de saldo a cada tantas horas</translation>
        </message>
        <message>
            <source>no limit</source>
            <translation>sem limite</translation>
        </message>
        <message>
            <source> hours</source>
            <translation> horas</translation>
        </message>
        <message>
            <source>At most &amp;every:</source>
            <translation>No máximo a &amp;cada:</translation>
        </message>
        <message>
            <source>Not used from %1:
%2</source>
            <translation>Não foi usado de %1:
%2</translation>
        </message>
    </context>
    <context>
        <name>ChartModule</name>
        <message>
            <source>%1 is not the chart module of this version of Tolvaro.</source>
            <translation>%1 não é o módulo de gráficos desta versão do Tolvaro.</translation>
        </message>
        <message>
            <source>%1 is in none of %2.</source>
            <translation>%1 não está em nenhum destes locais: %2.</translation>
        </message>
    </context>
    <context>
        <name>ChartPage</name>
        <message>
            <source>The chart cannot be shown: %1</source>
            <translation>Não é possível mostrar o gráfico: %1</translation>
        </message>
        <message>
            <source>Chart of the cost per day</source>
            <translation>Gráfico do custo por dia</translation>
        </message>
        <message>
            <source>Chart of the cost per month</source>
            <translation>Gráfico do custo por mês</translation>
        </message>
        <message>
            <source>Chart of the data per day</source>
            <translation>Gráfico dos dados por dia</translation>
        </message>
        <message>
            <source>Chart of the data per month</source>
            <translation>Gráfico dos dados por mês</translation>
        </message>
        <message>
            <source>Cost per day, %1</source>
            <translation>Custo por dia, %1</translation>
        </message>
        <message>
            <source>Budget per day</source>
            <translation>Orçamento por dia</translation>
        </message>
        <message>
            <source>Data per day in MB, %1</source>
            <translation>Dados por dia em MB, %1</translation>
        </message>
        <message>
            <source>Allowance per day</source>
            <translation>Franquia por dia</translation>
        </message>
        <message>
            <source>Cost per month, %1</source>
            <translation>Custo por mês, %1</translation>
        </message>
        <message>
            <source>Budget per billing period</source>
            <translation>Orçamento por período de cobrança</translation>
        </message>
        <message>
            <source>Data per month in MB, %1</source>
            <translation>Dados por mês em MB, %1</translation>
        </message>
        <message>
            <source>Allowance per billing period</source>
            <translation>Franquia por período de cobrança</translation>
        </message>
    </context>
    <context>
        <name>Cli</name>
        <message>
            <source>%1
Try '%2 --help' for more information.</source>
            <translation>%1
Tente “%2 --help” para mais informações.</translation>
        </message>
        <message>
            <source>%1: lines that could not be read and were left out of the export: %2.</source>
            <translation>%1: linhas que não puderam ser lidas e ficaram fora da exportação: %2.</translation>
        </message>
        <message>
            <source>%1 is too large to read (%2 bytes, at most %3): its sessions are left out of the export.</source>
            <translation>%1 é grande demais para ser lido (%2 bytes, no máximo %3): as sessões dele ficam fora da exportação.</translation>
        </message>
        <message>
            <source>
Files in use (%1):
</source>
            <translation>
Arquivos em uso (%1):
</translation>
        </message>
        <message>
            <source>beside the program</source>
            <translation>ao lado do programa</translation>
        </message>
        <message>
            <source>per user</source>
            <translation>por usuário</translation>
        </message>
        <message>
            <source>  settings:     %1/ (%2, %3)
</source>
            <translation>  configurações:       %1/ (%2, %3)
</translation>
        </message>
        <message>
            <source>  meter files:  %1/ (%2, %3, %4, %5)
</source>
            <translation>  arquivos do medidor: %1/ (%2, %3, %4, %5)
</translation>
        </message>
        <message>
            <source>  default settings: %1
</source>
            <translation>  configurações padrão: %1
</translation>
        </message>
        <message>
            <source>
Report bugs to the project's issue tracker.
</source>
            <translation>
Informe erros no rastreador de problemas do projeto.
</translation>
        </message>
        <message>
            <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
            <translation>%1 %2
Licença GPLv3+: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo. NÃO HÁ GARANTIA, na máxima extensão permitida em lei.
</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1</source>
            <translation>não é possível abrir a janela: %1</translation>
        </message>
        <message>
            <source>the window cannot be opened: %1 is in none of %2.</source>
            <translation>não é possível abrir a janela: %1 não está em nenhum destes locais: %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1 is in none of %2.</source>
            <translation>não é possível consultar o saldo: %1 não está em nenhum destes locais: %2.</translation>
        </message>
        <message>
            <source>the balance cannot be checked: %1</source>
            <translation>não é possível consultar o saldo: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Meters what a time-billed dial-up connection costs while you are online.
Without options it opens its window.</source>
            <translation>Mede quanto custa uma conexão discada cobrada por tempo enquanto você está online.
Sem opções, abre a janela.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Argumento inesperado “%1”.</translation>
        </message>
        <message>
            <source>--quote goes alone.</source>
            <translation>--quote vai sozinho.</translation>
        </message>
        <message>
            <source>--quote needs --from and --for.</source>
            <translation>--quote precisa de --from e --for.</translation>
        </message>
        <message>
            <source>--from, --for and --bytes go with --quote.</source>
            <translation>--from, --for e --bytes vão com --quote.</translation>
        </message>
        <message>
            <source>--minimized goes with the window only.</source>
            <translation>--minimized só vai com a janela.</translation>
        </message>
        <message>
            <source>--export goes alone.</source>
            <translation>--export vai sozinho.</translation>
        </message>
        <message>
            <source>Shows this help and the folders in use.</source>
            <translation>Mostra esta ajuda e as pastas em uso.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Mostra a versão.</translation>
        </message>
        <message>
            <source>Prints whether Tolvaro runs, the session's bill and time online and the total, in one line; works beside a running copy.</source>
            <translation>Mostra numa linha se o Tolvaro está em execução, o custo e o tempo online da sessão e o total; funciona ao lado de uma cópia em execução.</translation>
        </message>
        <message>
            <source>Writes the session history as CSV to FILE (whole or not at all), or to standard output for -; works beside a running copy.</source>
            <translation>Grava o histórico de sessões como CSV em ARQUIVO (inteiro ou nada), ou na saída padrão para -; funciona ao lado de uma cópia em execução.</translation>
        </message>
        <message>
            <source>FILE</source>
            <translation>ARQUIVO</translation>
        </message>
        <message>
            <source>Prints the bill of a session under TARIFF (a ruleset file, the name of one in the Tariffs folder with or without .rst, or a tariff's name as the Tariffs window shows it) that starts --from and lasts --for, as the crash-protection file holds a bill; with --json, the bill, the fee, the minimum, the units by the rule that priced them and the file read.</source>
            <translation>Mostra o custo de uma sessão pela TARIFA (um arquivo de conjunto de regras, o nome de um na pasta Tariffs com ou sem .rst, ou o nome de uma tarifa como a janela Tarifas o mostra) que começa em --from e dura --for, do jeito que o arquivo de proteção contra travamentos guarda um custo; com --json, o custo, a taxa, o mínimo, as unidades pela regra que as cobrou e o arquivo lido.</translation>
        </message>
        <message>
            <source>TARIFF</source>
            <translation>TARIFA</translation>
        </message>
        <message>
            <source>With --quote: the local start, YYYY-MM-DDTHH:MM[:SS], or now.</source>
            <translation>Com --quote: o início no horário local, YYYY-MM-DDTHH:MM[:SS], ou now.</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>HORA</translation>
        </message>
        <message>
            <source>With --quote: the seconds online.</source>
            <translation>Com --quote: os segundos online.</translation>
        </message>
        <message>
            <source>SECONDS</source>
            <translation>SEGUNDOS</translation>
        </message>
        <message>
            <source>With --quote: the bytes the session carried.</source>
            <translation>Com --quote: os bytes que a sessão transferiu.</translation>
        </message>
        <message>
            <source>Starts with the window hidden in the tray (minimised where there is no tray), as when started at login.</source>
            <translation>Inicia com a janela oculta na área de notificação (minimizada onde não há área de notificação), como quando é aberto ao fazer login.</translation>
        </message>
        <message>
            <source>--compare goes alone.</source>
            <translation>--compare vai sozinho.</translation>
        </message>
        <message>
            <source>--since and --until go with --compare.</source>
            <translation>--since e --until vão com --compare.</translation>
        </message>
        <message>
            <source>With --status: the same as one JSON object, for status bars. With --quote: the quote as JSON. With --compare: the comparison as JSON.</source>
            <translation>Com --status: o mesmo como um objeto JSON, para barras de status. Com --quote: o cálculo como JSON. Com --compare: a comparação como JSON.</translation>
        </message>
        <message>
            <source>Prices the history under each TARIFF given (as
--quote takes it; none: all files of the Tariffs
folder) and the Settings tariff; prints per billing
period and year each total, the cheapest, its saving
against what was paid, and the sessions not priced
again to the cent.</source>
            <translation>Calcula o histórico com cada TARIFA informada (como
o --quote a recebe; nenhuma: todos os arquivos da pasta
Tariffs) e a tarifa das Configurações; mostra por período
de cobrança e ano cada total, a mais barata, a economia
em relação ao que foi pago e as sessões não recalculadas
ao centavo.</translation>
        </message>
        <message>
            <source>With --compare: the first day of the sessions compared, by their local start.</source>
            <translation>Com --compare: o primeiro dia das sessões comparadas, pelo início no horário local.</translation>
        </message>
        <message>
            <source>With --compare: the last day of the sessions compared.</source>
            <translation>Com --compare: o último dia das sessões comparadas.</translation>
        </message>
        <message>
            <source>--json goes with --status, --quote, --compare or --balance.</source>
            <translation>--json vai com --status, --quote, --compare ou --balance.</translation>
        </message>
        <message>
            <source>--balance goes alone.</source>
            <translation>--balance vai sozinho.</translation>
        </message>
        <message>
            <source>Asks each mobile modem's carrier for the balance, by the USSD code Tolvaro.conf names for its operator ([Carrier] Ussd\MCCMNC), and prints what was read; with --json, as one JSON object.</source>
            <translation>Consulta o saldo na operadora de cada modem móvel, com o código USSD que o Tolvaro.conf indica para a operadora ([Carrier] Ussd\MCCMNC), e mostra o que foi lido; com --json, como um objeto JSON.</translation>
        </message>
    </context>
    <context>
        <name>CompareCommand</name>
        <message>
            <source>Settings: %1 per %2 s</source>
            <translation>Configurações: %1 por %2 s</translation>
        </message>
        <message>
            <source>its bill was not recovered after a crash</source>
            <translation>o custo dela não foi recuperado após um travamento</translation>
        </message>
        <message>
            <source>its bill was recovered after a crash as the crash file held it</source>
            <translation>o custo dela foi recuperado após um travamento como o arquivo de proteção contra travamentos o guardava</translation>
        </message>
        <message>
            <source>the Settings dialog's tariff was changed while it ran</source>
            <translation>a tarifa da janela Configurações foi alterada durante a sessão</translation>
        </message>
        <message>
            <source>the data volume of its billing period before it has changed since, or the clock's time zone</source>
            <translation>o volume de dados do período de cobrança antes dela mudou desde então, ou o fuso horário do relógio</translation>
        </message>
        <message>
            <source>metered by a ruleset whose kept text is missing or changed</source>
            <translation>medida por um conjunto de regras cujo texto guardado está faltando ou mudou</translation>
        </message>
        <message>
            <source>its ruleset is no longer read: %1</source>
            <translation>o conjunto de regras dela não pode mais ser lido: %1</translation>
        </message>
        <message>
            <source>read from the log, which does not say the tariff</source>
            <translation>lida do registro, que não informa a tarifa</translation>
        </message>
        <message>
            <source>metered by a ruleset whose text was not kept</source>
            <translation>medida por um conjunto de regras cujo texto não foi guardado</translation>
        </message>
        <message>
            <source>Priced again under the tariff each was metered with: %1 sessions, %2 of them differing from their bill to the cent.
</source>
            <translation>Recalculadas com a tarifa com que cada uma foi medida: %1 sessões, %2 delas com diferença de pelo menos um centavo no custo.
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
            <translation>  %1: medido %2, não recalculado: %3
</translation>
        </message>
        <message>
            <source>Sessions not priced again, %1: %2.
</source>
            <translation>Sessões não recalculadas, %1: %2.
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
            <translation>Não comparado: %1
</translation>
        </message>
        <message>
            <source>Billing periods begin on day %1 of the month. %2 sessions priced, %3 of them of unknown bytes, by time alone; %4 not priced (running, or of an unknown time online).
</source>
            <translation>Os períodos de cobrança começam no dia %1 do mês. %2 sessões calculadas, %3 delas com bytes desconhecidos, só pelo tempo; %4 não calculadas (em andamento ou com tempo online desconhecido).
</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sessões</translation>
        </message>
        <message>
            <source>Bytes unknown</source>
            <translation>Bytes desconhecidos</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Pago</translation>
        </message>
        <message>
            <source>Plan %1 </source>
            <translation>Tarifa %1 </translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Economia</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 a %2</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tudo</translation>
        </message>
        <message>
            <source>
* the cheapest plan; Saving: what it would have saved against what was paid.

</source>
            <translation>
* a tarifa mais barata; Economia: quanto ela teria economizado em relação ao que foi pago.

</translation>
        </message>
        <message>
            <source>--since: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--since: "%1" não é uma data no formato AAAA-MM-DD</translation>
        </message>
        <message>
            <source>--until: "%1" is not a date of the form YYYY-MM-DD</source>
            <translation>--until: "%1" não é uma data no formato AAAA-MM-DD</translation>
        </message>
        <message>
            <source>--until: %1 comes before --since %2</source>
            <translation>--until: %1 vem antes de --since %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Tolvaro: Which Plan Is Cheapest</source>
            <translation>Tolvaro: Qual tarifa é a mais barata</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>A tarifa das Configurações</translation>
        </message>
        <message>
            <source>The first day compared</source>
            <translation>O primeiro dia comparado</translation>
        </message>
        <message>
            <source>The last day compared</source>
            <translation>O último dia comparado</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>&amp;Comparar</translation>
        </message>
        <message>
            <source>Price the sessions of these days under every plan</source>
            <translation>Calcular o custo das sessões destes dias com cada tarifa</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>C&amp;ancelar</translation>
        </message>
        <message>
            <source>Sessions priced</source>
            <translation>Sessões calculadas</translation>
        </message>
        <message>
            <source>Each plan's total by billing period</source>
            <translation>Total de cada tarifa por período de cobrança</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>From</source>
            <translation>De</translation>
        </message>
        <message>
            <source>to</source>
            <translation>até</translation>
        </message>
        <message>
            <source>The history cannot be read: %1</source>
            <translation>Não é possível ler o histórico: %1</translation>
        </message>
        <message>
            <source>%1 sessions still running or of an unknown time online are left out.</source>
            <translation>%1 sessões ainda em andamento ou com tempo online desconhecido ficaram de fora.</translation>
        </message>
        <message>
            <source>The comparison was cancelled.</source>
            <translation>A comparação foi cancelada.</translation>
        </message>
        <message>
            <source>Billing period</source>
            <translation>Período de cobrança</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sessões</translation>
        </message>
        <message>
            <source>Paid</source>
            <translation>Pago</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 a %2</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>Ano %1</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tudo</translation>
        </message>
        <message>
            <source>%1, saves %2</source>
            <translation>%1, economiza %2</translation>
        </message>
        <message>
            <source>%1, costs %2 more</source>
            <translation>%1, custa %2 a mais</translation>
        </message>
        <message>
            <source>Cheapest: %1</source>
            <translation>Mais barata: %1</translation>
        </message>
        <message>
            <source>%1 of the sessions carried bytes that are not known: they are priced by time alone.</source>
            <translation>Em %1 das sessões a quantidade de dados é desconhecida: o custo delas é calculado só pelo tempo.</translation>
        </message>
    </context>
    <context>
        <name>Corrector</name>
        <message>
            <source>Resets the crash-protection file of Tolvaro to the idle marker.</source>
            <translation>Redefine o arquivo de proteção contra travamentos do Tolvaro para a marca de inatividade.</translation>
        </message>
        <message>
            <source>Shows this help and the file it resets.</source>
            <translation>Mostra esta ajuda e o arquivo que é redefinido.</translation>
        </message>
        <message>
            <source>Shows the version.</source>
            <translation>Mostra a versão.</translation>
        </message>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Argumento inesperado “%1”.</translation>
        </message>
        <message>
            <source>
The file it resets:
  </source>
            <translation>
O arquivo que é redefinido:
  </translation>
        </message>
    </context>
    <context>
        <name>CostChartView</name>
        <message>
            <source>Cost</source>
            <translation>Custo</translation>
        </message>
    </context>
    <context>
        <name>FileOpener</name>
        <message>
            <source>No program could be started to show the %1 %2.
Install xdg-open (package xdg-utils) or a text editor that opens text files.</source>
            <translation>Nenhum programa pôde ser iniciado para mostrar este arquivo (%1): %2.
Instale o xdg-open (pacote xdg-utils) ou um editor de texto que abra arquivos de texto.</translation>
        </message>
        <message>
            <source>
The %1 does not exist.</source>
            <translation>
Este arquivo (%1) não existe.</translation>
        </message>
        <message>
            <source>The %1 %2 could not be shown: %3 ended with an error (%4).%5
Set a text editor as the desktop's application for text files.</source>
            <translation>Não foi possível mostrar o arquivo %2 (%1): %3 terminou com um erro (%4).%5
Defina um editor de texto como o aplicativo da área de trabalho para arquivos de texto.</translation>
        </message>
        <message>
            <source>exit code %1</source>
            <translation>código de saída %1</translation>
        </message>
        <message>
            <source>it crashed</source>
            <translation>ele travou</translation>
        </message>
    </context>
    <context>
        <name>FixWindow</name>
        <message>
            <source>&amp;Begin &gt;&gt;</source>
            <translation>&amp;Começar &gt;&gt;</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>This program will correct errors by resetting the crash-detection files used by Tolvaro. Use this program ONLY if your computer recently crashed while Tolvaro was running and since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please ensure that all instances of Tolvaro are closed and then click "Begin" below.</source>
            <translation>Este programa corrige erros redefinindo os arquivos de detecção de travamento usados pelo Tolvaro. Use este programa SOMENTE se o seu computador travou recentemente enquanto o Tolvaro estava em execução e, desde então, o Tolvaro não abre, ou seja, mostra uma mensagem de erro. Para começar, verifique se o Tolvaro está totalmente fechado e clique em “Começar” abaixo.</translation>
        </message>
        <message>
            <source>The files have successfully been reset. Tolvaro should function now properly. You can now start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work properly on your computer, you may want to disable the feature (through the Settings button) so that you don't receive any errors in the future.</source>
            <translation>Os arquivos foram redefinidos com sucesso. O Tolvaro deve funcionar corretamente agora. Você já pode abrir o Tolvaro para ver se ele funciona. Como a detecção de travamento do Tolvaro não funcionou direito no seu computador, talvez você queira desativá-la (pelo botão Configurações) para não receber mais erros no futuro.</translation>
        </message>
        <message>
            <source>The crash-detection file has been reset. A change of Tolvaro's files that was cut short is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring back the crash question, or sets the record aside if it is damaged and tells you.</source>
            <translation>O arquivo de detecção de travamento foi redefinido. Uma alteração interrompida nos arquivos do Tolvaro ainda está anotada em Pending.txt: o Tolvaro vai concluí-la na próxima vez que for aberto, o que pode trazer de volta a pergunta sobre o travamento, ou vai pôr a anotação de lado se ela estiver danificada e avisar você.</translation>
        </message>
        <message>
            <source>Tolvaro2.5 - [Crash-Detection Error Fix]</source>
            <translation>Tolvaro2.5 - [Correção da detecção de travamento]</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Bem-vindo!</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2: cannot write %3 (%4)</source>
            <translation>Erro em tempo de execução “%1”:

%2: não é possível gravar %3 (%4)</translation>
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
            <translation>não pode ser aberto</translation>
        </message>
        <message>
            <source>there is no such file</source>
            <translation>esse arquivo não existe</translation>
        </message>
        <message>
            <source>is of another version</source>
            <translation>é de outra versão</translation>
        </message>
        <message>
            <source>this program reads schema %1</source>
            <translation>este programa lê o esquema %1</translation>
        </message>
        <message>
            <source>is not a database</source>
            <translation>não é um banco de dados</translation>
        </message>
        <message>
            <source>is not Tolvaro's history: it holds %1</source>
            <extracomment>Follows the history file's path in an error message; %1 is what it holds.</extracomment>
            <translation>não é o histórico do Tolvaro: contém %1</translation>
        </message>
        <message>
            <source>no sessions</source>
            <translation>nenhuma sessão</translation>
        </message>
        <message>
            <source>the tables %1 of another program</source>
            <translation>as tabelas %1 de outro programa</translation>
        </message>
        <message>
            <source>it is left as it is</source>
            <translation>ele fica como está</translation>
        </message>
        <message>
            <source>cannot be used</source>
            <translation>não pode ser usado</translation>
        </message>
        <message>
            <source>another program is writing to it (%1)</source>
            <translation>outro programa está gravando nele (%1)</translation>
        </message>
        <message>
            <source>is of a newer version</source>
            <translation>é de uma versão mais nova</translation>
        </message>
        <message>
            <source>schema %1, this program knows up to %2</source>
            <translation>esquema %1, este programa conhece até o %2</translation>
        </message>
        <message>
            <source>cannot be migrated</source>
            <translation>não pode ser migrado</translation>
        </message>
        <message>
            <source>cannot be written</source>
            <translation>não pode ser gravado</translation>
        </message>
        <message>
            <source>cannot be read</source>
            <translation>não pode ser lido</translation>
        </message>
        <message>
            <source>No session could be read from the log.</source>
            <translation>Nenhuma sessão pôde ser lida do registro.</translation>
        </message>
        <message>
            <source>The history now holds the one session of the log.</source>
            <translation>O histórico agora contém a única sessão do registro.</translation>
        </message>
        <message>
            <source>The history now holds the %1 sessions of the log.</source>
            <translation>O histórico agora contém as %1 sessões do registro.</translation>
        </message>
        <message>
            <source>
Lines of the log that could not be read and were left out: %1.</source>
            <translation>
Linhas do registro que não puderam ser lidas e foram deixadas de fora: %1.</translation>
        </message>
        <message>
            <source>The log %1 (%2) was too large to read when the history was created: its sessions were not imported, and the totals, charts and budget here leave them out.</source>
            <translation>O registro %1 (%2) era grande demais para ser lido quando o histórico foi criado: as sessões dele não foram importadas, e os totais, gráficos e orçamento aqui não as incluem.</translation>
        </message>
        <message>
            <source>(Settings tariff: %1)</source>
            <translation>(Tarifa das Configurações: %1)</translation>
        </message>
    </context>
    <context>
        <name>HistoryOptions</name>
        <message>
            <source>a whole number from %1 to %2</source>
            <translation>um número inteiro de %1 a %2</translation>
        </message>
        <message>
            <source>an amount above 0, or nothing</source>
            <translation>um valor acima de 0, ou nada</translation>
        </message>
        <message>
            <source>a number of bytes above 0, or nothing</source>
            <translation>um número de bytes acima de 0, ou nada</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true ou false</translation>
        </message>
        <message>
            <source>%1: expected %2, found "%3"</source>
            <translation>%1: esperado %2, encontrado “%3”</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>o arquivo não pode ser lido (%1)</translation>
        </message>
        <message>
            <source>the file is larger than %1 MB</source>
            <translation>o arquivo tem mais de %1 MB</translation>
        </message>
        <message>
            <source>the file is not text</source>
            <translation>o arquivo não é de texto</translation>
        </message>
        <message>
            <source>line %1 is neither a [group] nor a key=value line</source>
            <translation>a linha %1 não é nem um [grupo] nem uma linha chave=valor</translation>
        </message>
        <message>
            <source>the file is not in the INI format</source>
            <translation>o arquivo não está no formato INI</translation>
        </message>
        <message>
            <source>The options file %1 is damaged:
%2

Those options have been set to their starting values. The file will be rewritten when you change an option in the History window.</source>
            <translation>O arquivo de opções %1 está danificado:
%2

Essas opções voltaram aos valores iniciais. O arquivo será regravado quando você mudar uma opção na janela Histórico.</translation>
        </message>
    </context>
    <context>
        <name>HistoryWindow</name>
        <message>
            <source>Export to CSV</source>
            <translation>Exportar para CSV</translation>
        </message>
        <message>
            <source>CSV files (*.csv);;All files (*)</source>
            <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Histórico do Tolvaro</translation>
        </message>
        <message>
            <source>&lt; &amp;Previous</source>
            <translation>&lt; &amp;Anterior</translation>
        </message>
        <message>
            <source>Previous month</source>
            <translation>Mês anterior</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Próximo &gt;</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Próximo mês</translation>
        </message>
        <message>
            <source>History pages</source>
            <translation>Páginas do histórico</translation>
        </message>
        <message>
            <source>&amp;Sessions</source>
            <translation>S&amp;essões</translation>
        </message>
        <message>
            <source>&amp;Totals</source>
            <translation>&amp;Totais</translation>
        </message>
        <message>
            <source>&amp;Chart</source>
            <translation>&amp;Gráfico</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Orçamento</translation>
        </message>
        <message>
            <source>&amp;Export to CSV...</source>
            <translation>E&amp;xportar para CSV...</translation>
        </message>
        <message>
            <source>Export the whole history to CSV</source>
            <translation>Exportar todo o histórico para CSV</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Close the History window</source>
            <translation>Fechar a janela Histórico</translation>
        </message>
        <message>
            <source>T&amp;ariffs...</source>
            <translation>Ta&amp;rifas...</translation>
        </message>
        <message>
            <source>Show the tariffs</source>
            <translation>Mostrar as tarifas</translation>
        </message>
        <message>
            <source>The history could not be exported:
%1</source>
            <translation>Não foi possível exportar o histórico:
%1</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Histórico</translation>
        </message>
        <message>
            <source>Ca&amp;rrier</source>
            <translation>Opera&amp;dora</translation>
        </message>
        <message>
            <source>Check ba&amp;lance</source>
            <translation>Consultar sa&amp;ldo</translation>
        </message>
        <message>
            <source>Ask the carrier for the balance</source>
            <translation>Consultar o saldo na operadora</translation>
        </message>
    </context>
    <context>
        <name>ImportWindow</name>
        <message>
            <source>Reading the sessions of the log into the history...</source>
            <translation>Lendo as sessões do registro para o histórico...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Tolvaro History</source>
            <translation>Histórico do Tolvaro</translation>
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
            <translation>Iniciar a sessão</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Parar</translation>
        </message>
        <message>
            <source>St&amp;op</source>
            <extracomment>The tray menu's entry that stops the session, as the Stop button does.</extracomment>
            <translation>&amp;Parar</translation>
        </message>
        <message>
            <source>Stop session</source>
            <translation>Parar a sessão</translation>
        </message>
        <message>
            <source>_</source>
            <extracomment>The small button that hides the window to the tray: a symbol, an underscore as a minimised window; keep it one character.</extracomment>
            <translation>_</translation>
        </message>
        <message>
            <source>Minimize to system tray</source>
            <translation>Minimizar para a área de notificação</translation>
        </message>
        <message>
            <source>Hide to tray</source>
            <translation>Ocultar na área de notificação</translation>
        </message>
        <message>
            <source>&gt;&gt;</source>
            <extracomment>The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its tooltip says what it does.</extracomment>
            <translation>&gt;&gt;</translation>
        </message>
        <message>
            <source>Quick start: starts bill calculation, as if you're online; even if you're not online</source>
            <translation>Início rápido: inicia o cálculo do custo como se você estivesse online, mesmo que não esteja</translation>
        </message>
        <message>
            <source>Quick start</source>
            <translation>Início rápido</translation>
        </message>
        <message>
            <source>Se&amp;ttings</source>
            <translation>Confi&amp;gurações</translation>
        </message>
        <message>
            <source>Change various settings</source>
            <translation>Alterar várias configurações</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Time you've been online for</source>
            <translation>Há quanto tempo você está online</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Tempo online</translation>
        </message>
        <message>
            <source>Current bill</source>
            <translation>Custo atual</translation>
        </message>
        <message>
            <source>Session bill</source>
            <translation>Custo da sessão</translation>
        </message>
        <message>
            <source>Start bill calculations</source>
            <translation>Iniciar o cálculo do custo</translation>
        </message>
        <message>
            <source>The total bill</source>
            <translation>O custo total</translation>
        </message>
        <message>
            <source>Running total</source>
            <translation>Total acumulado</translation>
        </message>
        <message>
            <source>&amp;SysTray</source>
            <extracomment>The title of the tray icon's menu (not shown by most desktops).</extracomment>
            <translation>Área de &amp;notificação</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <extracomment>The tray menu's entries: each needs an access key (&amp;) of its own within the menu.</extracomment>
            <translation>&amp;Mostrar janela</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fechar</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Histórico...</translation>
        </message>
        <message>
            <source>Ta&amp;riffs...</source>
            <translation>Ta&amp;rifas...</translation>
        </message>
        <message>
            <source>Start at &amp;login</source>
            <translation>Abrir ao fazer &amp;login</translation>
        </message>
        <message>
            <source>tariff file</source>
            <translation>arquivo de tarifa</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tarifas do Tolvaro</translation>
        </message>
        <message>
            <source>X</source>
            <extracomment>The quick-start button while a quick start runs: a symbol, "end it" (a cross).</extracomment>
            <translation>X</translation>
        </message>
        <message>
            <source>End quick start</source>
            <translation>Encerrar o início rápido</translation>
        </message>
        <message>
            <source>Tolvaro cannot change whether it starts at login:
%1</source>
            <translation>O Tolvaro não pode alterar se é aberto ao fazer login:
%1</translation>
        </message>
        <message>
            <source>Check &amp;balance</source>
            <translation>Consultar &amp;saldo</translation>
        </message>
        <message>
            <source>No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\%2 in Tolvaro.conf.</source>
            <translation>Nenhum código USSD consulta o saldo de %1 (%2): defina [Carrier] Ussd\%2 no Tolvaro.conf.</translation>
        </message>
        <message>
            <source>Carrier balance</source>
            <translation>Saldo na operadora</translation>
        </message>
    </context>
    <context>
        <name>MeterQuestions</name>
        <message>
            <source>Confirmation</source>
            <translation>Confirmação</translation>
        </message>
        <message>
            <source>You are currently not online. Do you still want to start the bill calculations?</source>
            <translation>Você não está online no momento. Deseja iniciar o cálculo do custo mesmo assim?</translation>
        </message>
        <message>
            <source>You are currently online. Do you still want to stop the bill calculations?</source>
            <translation>Você está online no momento. Deseja parar o cálculo do custo mesmo assim?</translation>
        </message>
        <message>
            <source>%1
The bill cannot be calculated, so no session was started. Correct it under Settings.</source>
            <translation>%1
O custo não pode ser calculado, por isso nenhuma sessão foi iniciada. Corrija isso em Configurações.</translation>
        </message>
        <message>
            <source>The tariff file chosen for this session cannot be read:
%1
This session is priced by the tariff of the Settings dialog.</source>
            <translation>O arquivo de tarifa escolhido para esta sessão não pode ser lido:
%1
Esta sessão é calculada pela tarifa das Configurações.</translation>
        </message>
        <message>
            <source>Error %1 Has Occured!</source>
            <translation>Ocorreu o erro %1!</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Erro!</translation>
        </message>
    </context>
    <context>
        <name>MeterStatus</name>
        <message>
            <source>Tolvaro runs, online for %1, bill %2</source>
            <translation>Tolvaro em execução, tempo online %1, custo %2</translation>
        </message>
        <message>
            <source>Tolvaro runs, online, bill %1</source>
            <translation>Tolvaro em execução, online, custo %1</translation>
        </message>
        <message>
            <source>Tolvaro runs, offline</source>
            <translation>Tolvaro em execução, offline</translation>
        </message>
        <message>
            <source>Tolvaro is not running</source>
            <translation>O Tolvaro não está em execução</translation>
        </message>
        <message>
            <source>%1; total %2</source>
            <translation>%1; total %2</translation>
        </message>
        <message>
            <source>%1; a bill of %2 waits for recovery at the next start</source>
            <translation>%1; um custo de %2 aguarda recuperação na próxima inicialização</translation>
        </message>
    </context>
    <context>
        <name>MeterTexts</name>
        <message>
            <source>Not</source>
            <extracomment>The bill field's half of "Not Online", shown while no session runs; the time field beside it shows the other half ("Online").</extracomment>
            <translation>Não está</translation>
        </message>
        <message>
            <source>Online</source>
            <extracomment>The time field's half of "Not Online"; the bill field beside it shows "Not".</extracomment>
            <translation>online</translation>
        </message>
        <message>
            <source>You are</source>
            <extracomment>The bill field's half of "You are Online!", shown during a quick start; the time field beside it shows the other half ("Online!").</extracomment>
            <translation>Você está</translation>
        </message>
        <message>
            <source>Online!</source>
            <extracomment>The time field's half of "You are Online!"; the bill field beside it shows "You are".</extracomment>
            <translation>online!</translation>
        </message>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (offline)</translation>
        </message>
        <message>
            <source>Tolvaro (Online)</source>
            <translation>Tolvaro (online)</translation>
        </message>
        <message>
            <source>Current Bill: %1</source>
            <translation>Custo atual: %1</translation>
        </message>
    </context>
    <context>
        <name>Platform</name>
        <message>
            <source>Overflow</source>
            <translation>Estouro</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>Divisão por zero</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Tipos incompatíveis</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Arquivo não encontrado</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Disco cheio</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Leitura além do fim do arquivo</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Permissão negada</translation>
        </message>
        <message>
            <source>Path/File access error</source>
            <translation>Erro de acesso ao caminho/arquivo</translation>
        </message>
        <message>
            <source>Application-defined or object-defined error</source>
            <translation>Erro definido pelo aplicativo ou pelo objeto</translation>
        </message>
        <message>
            <source>Run-time error '%1':

%2</source>
            <translation>Erro em tempo de execução “%1”:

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
            <translation>--from: “%1” não é uma data e hora local no formato YYYY-MM-DDTHH:MM[:SS], nem now</translation>
        </message>
        <message>
            <source>--from: %1 does not exist in the local time zone: the clocks skip it</source>
            <translation>--from: %1 não existe no fuso horário local: os relógios pulam esse horário</translation>
        </message>
        <message>
            <source>"%1" is the name of %2 tariffs in Tariffs/ (%3): give the file instead</source>
            <translation>“%1” é o nome de %2 tarifas em Tariffs/ (%3): informe o arquivo em vez disso</translation>
        </message>
        <message>
            <source>"%1" is no file, neither here nor in Tariffs/ (with or without .rst), nor the name of a tariff there</source>
            <translation>“%1” não é um arquivo, nem aqui nem em Tariffs/ (com ou sem .rst), nem o nome de uma tarifa de lá</translation>
        </message>
        <message>
            <source>--for: "%1" is not a number of seconds</source>
            <translation>--for: “%1” não é um número de segundos</translation>
        </message>
        <message>
            <source>--bytes: "%1" is not a number of bytes</source>
            <translation>--bytes: “%1” não é um número de bytes</translation>
        </message>
        <message>
            <source>--for: %1 seconds is longer than 10 years (%2 seconds)
</source>
            <translation>--for: %1 segundos é mais de 10 anos (%2 segundos)
</translation>
        </message>
    </context>
    <context>
        <name>Ruleset</name>
        <message>
            <source>%1 is not an entry</source>
            <translation>%1 não é uma entrada</translation>
        </message>
        <message>
            <source>unknown entry %1</source>
            <translation>entrada desconhecida %1</translation>
        </message>
        <message>
            <source>the currency position %1 is neither left nor right</source>
            <translation>a posição da moeda %1 não é nem left nem right</translation>
        </message>
        <message>
            <source>%1 is not a number of digits</source>
            <translation>%1 não é um número de dígitos</translation>
        </message>
        <message>
            <source>a block of volume holds at least one byte</source>
            <translation>um bloco de volume tem pelo menos um byte</translation>
        </message>
        <message>
            <source>"between (" is missing after the days</source>
            <translation>falta “between (” depois dos dias</translation>
        </message>
        <message>
            <source>"use (" is missing after the times</source>
            <translation>falta “use (” depois dos horários</translation>
        </message>
        <message>
            <source>a closing parenthesis is missing</source>
            <translation>falta um parêntese de fechamento</translation>
        </message>
        <message>
            <source>%1 follows the rule's closing parenthesis</source>
            <translation>%1 vem depois do parêntese de fechamento da regra</translation>
        </message>
        <message>
            <source>(COST,SECONDS) or (COST,SECONDS,AFTER)</source>
            <translation>(COST,SECONDS) ou (COST,SECONDS,AFTER)</translation>
        </message>
        <message>
            <source>%1 is not a range of weekdays or of dates</source>
            <translation>%1 não é um intervalo de dias da semana nem de datas</translation>
        </message>
        <message>
            <source>%1 is not a day</source>
            <translation>%1 não é um dia</translation>
        </message>
        <message>
            <source>%1 is a date that does not exist</source>
            <translation>%1 é uma data que não existe</translation>
        </message>
        <message>
            <source>%1 is not a day from Easter</source>
            <translation>%1 não é um dia relativo à Páscoa</translation>
        </message>
        <message>
            <source>%1 is not a time span such as 8:00..18:00</source>
            <translation>%1 não é um intervalo de horário como 8:00..18:00</translation>
        </message>
        <message>
            <source>%1 is not a time of day</source>
            <translation>%1 não é um horário</translation>
        </message>
        <message>
            <source>%1 is not of the form %2</source>
            <translation>%1 não está no formato %2</translation>
        </message>
        <message>
            <source>%1 follows the closing parenthesis</source>
            <translation>%1 vem depois do parêntese de fechamento</translation>
        </message>
        <message>
            <source>%1 is not a cost</source>
            <translation>%1 não é um custo</translation>
        </message>
        <message>
            <source>%1 is not a number of seconds</source>
            <translation>%1 não é um número de segundos</translation>
        </message>
        <message>
            <source>a unit of %1 s is shorter than one second</source>
            <translation>uma unidade de %1 s é mais curta que um segundo</translation>
        </message>
        <message>
            <source>%1 is not a number of bytes</source>
            <translation>%1 não é um número de bytes</translation>
        </message>
        <message>
            <source>%1, line %2: %3</source>
            <translation>%1, linha %2: %3</translation>
        </message>
        <message>
            <source>the file has neither a rule nor a default</source>
            <translation>o arquivo não tem nem uma regra nem um padrão</translation>
        </message>
        <message>
            <source>%1 ends a day; a span cannot begin there</source>
            <translation>%1 encerra um dia; um intervalo não pode começar aí</translation>
        </message>
    </context>
    <context>
        <name>RulesetTable</name>
        <message>
            <source> once, then nothing more</source>
            <translation> uma vez, depois nada mais</translation>
        </message>
        <message>
            <source> per </source>
            <translation> por </translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>Todos os dias</translation>
        </message>
        <message>
            <source>Easter Sunday</source>
            <translation>Domingo de Páscoa</translation>
        </message>
        <message>
            <source>Easter Sunday %1 %2</source>
            <translation>Domingo de Páscoa %1 %2</translation>
        </message>
        <message>
            <source>all day</source>
            <translation>o dia todo</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 bytes</translation>
        </message>
        <message>
            <source>Fee per connection: </source>
            <translation>Taxa por conexão: </translation>
        </message>
        <message>
            <source>Minimum per session: </source>
            <translation>Mínimo por sessão: </translation>
        </message>
        <message>
            <source>First %1: %2</source>
            <translation>Primeiros %1: %2</translation>
        </message>
        <message>
            <source>, from %1 connected</source>
            <translation>, a partir de %1 de conexão</translation>
        </message>
        <message>
            <source>Always: </source>
            <translation>Sempre: </translation>
        </message>
        <message>
            <source>Otherwise: </source>
            <translation>Senão: </translation>
        </message>
        <message>
            <source>Per %1 begun: %2</source>
            <translation>Por bloco de %1 iniciado: %2</translation>
        </message>
        <message>
            <source>Free per billing period: </source>
            <translation>Grátis por período de cobrança: </translation>
        </message>
        <message>
            <source>free</source>
            <translation>grátis</translation>
        </message>
        <message>
            <source>Otherwise, from %1 connected: %2</source>
            <translation>Senão, a partir de %1 conectado: %2</translation>
        </message>
    </context>
    <context>
        <name>RunningCopy</name>
        <message>
            <source>Not this user's Tolvaro.</source>
            <translation>Não é o Tolvaro deste usuário.</translation>
        </message>
    </context>
    <context>
        <name>SessionHistory</name>
        <message>
            <source>Session ended: %1, %2</source>
            <translation>Sessão encerrada: %1, %2</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Histórico</translation>
        </message>
        <message>
            <source>Tolvaro is ending.</source>
            <translation>O Tolvaro está sendo encerrado.</translation>
        </message>
        <message>
            <source>The session history is busy: another program is writing to it. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>O histórico de sessões está ocupado: outro programa está gravando nele. O Tolvaro tentará de novo na próxima alteração e então acrescentará o que faltou a partir do registro. O medidor, o total e o registro funcionam como sempre.
%1</translation>
        </message>
        <message>
            <source>The session history could not be written. Tolvaro tries again at the next change and then adds what it missed from the log. The meter, the total and the log work as always.
%1</source>
            <translation>Não foi possível gravar o histórico de sessões. O Tolvaro tentará de novo na próxima alteração e então acrescentará o que faltou a partir do registro. O medidor, o total e o registro funcionam como sempre.
%1</translation>
        </message>
        <message>
            <source>The session history cannot be used, so sessions are not recorded in it until Tolvaro starts again. The meter, the total and the log work as always.
%1
Repair the file or move it away; the next start then begins a new history.</source>
            <translation>O histórico de sessões não pode ser usado, por isso as sessões não serão gravadas nele até o Tolvaro ser iniciado de novo. O medidor, o total e o registro funcionam como sempre.
%1
Conserte o arquivo ou mova-o para outro lugar; na próxima inicialização começará um novo histórico.</translation>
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
            <translation>%1 (em andamento)</translation>
        </message>
        <message>
            <source>Date</source>
            <extracomment>The History window's column headings.</extracomment>
            <translation>Data</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fim</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Tempo online</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Custo</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Conexão</translation>
        </message>
        <message>
            <source>Started</source>
            <extracomment>How the session was started: by hand, by itself, as a quick start.</extracomment>
            <translation>Iniciada</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Recebido</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Enviado</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>A value nothing measured: a time online, an end or bytes.</extracomment>
            <translation>desconhecido</translation>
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
            <translation>início rápido</translation>
        </message>
        <message>
            <source>recovered</source>
            <translation>recuperada</translation>
        </message>
        <message>
            <source>declined</source>
            <translation>recuperação recusada</translation>
        </message>
        <message>
            <source>damaged crash file</source>
            <translation>arquivo de proteção contra travamentos danificado</translation>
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
            <translation>em andamento</translation>
        </message>
    </context>
    <context>
        <name>SessionsPage</name>
        <message>
            <source>Sessions of the month shown</source>
            <translation>Sessões do mês mostrado</translation>
        </message>
        <message>
            <source>1 session</source>
            <translation>1 sessão</translation>
        </message>
        <message numerus="yes">
            <source>%n sessions</source>
            <translation>
                <numerusform>%n sessão</numerusform>
                <numerusform>%n sessões</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 begun this month; in it %2 online, %3</source>
            <translation>%1 neste mês (pela data de início); no total %2 online, %3</translation>
        </message>
        <message>
            <source>, %1 received, %2 sent</source>
            <translation>, %1 recebidos, %2 enviados</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>Ver registro</translation>
        </message>
        <message>
            <source>Reset Log</source>
            <translation>Redefinir registro</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Currency settings</source>
            <translation>Moeda</translation>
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
            <translation>Depois (xxx.xx$)</translation>
        </message>
        <message>
            <source>Currency symbol</source>
            <translation>Símbolo da moeda</translation>
        </message>
        <message>
            <source>Symbol before the amount</source>
            <translation>Símbolo antes do valor</translation>
        </message>
        <message>
            <source>Symbol after the amount</source>
            <translation>Símbolo depois do valor</translation>
        </message>
        <message>
            <source>Calculation</source>
            <translation>Cálculo</translation>
        </message>
        <message>
            <source>Increase</source>
            <extracomment>The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as soon as it begins.</extracomment>
            <translation>Somar</translation>
        </message>
        <message>
            <source>currency units,</source>
            <translation>unidades de moeda,</translation>
        </message>
        <message>
            <source>every</source>
            <translation>a cada</translation>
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
            <translation>Unidades de moeda por pulso</translation>
        </message>
        <message>
            <source>Pulse length</source>
            <translation>Duração do pulso</translation>
        </message>
        <message>
            <source>Pulse length in minutes</source>
            <translation>Duração do pulso em minutos</translation>
        </message>
        <message>
            <source>Pulse length in seconds</source>
            <translation>Duração do pulso em segundos</translation>
        </message>
        <message>
            <source>Miscellaneous Options</source>
            <translation>Outras opções</translation>
        </message>
        <message>
            <source>Automatically detect when online</source>
            <translation>Detectar a conexão automaticamente</translation>
        </message>
        <message>
            <source>Checking this will make Tolvaro automatically detect when you go online and start increasing the bill</source>
            <translation>Com esta opção marcada, o Tolvaro detecta automaticamente quando você se conecta e começa a aumentar o custo</translation>
        </message>
        <message>
            <source>Recover from system crashes</source>
            <translation>Recuperar após travamentos do sistema</translation>
        </message>
        <message>
            <source>Checking this will enable automatic crash recovery to recover from system crashes while were online</source>
            <translation>Com esta opção marcada, o custo é recuperado automaticamente depois de um travamento do sistema ocorrido enquanto você estava online</translation>
        </message>
        <message>
            <source>Reset log files automatically</source>
            <translation>Redefinir os registros automaticamente</translation>
        </message>
        <message>
            <source>If you check this, your log files and total bill info etc. will be reset to zero everytime you start up this program</source>
            <translation>Com esta opção marcada, seus arquivos de registro, o total etc. serão zerados toda vez que você abrir este programa</translation>
        </message>
        <message>
            <source>Show bill in title bar and tray icon</source>
            <translation>Mostrar o custo no título e no ícone</translation>
        </message>
        <message>
            <source>Check this if you want the current bill to be displayed in the title bar and the tray icon's tooltip</source>
            <translation>Marque esta opção se quiser ver o custo atual na barra de título e na dica do ícone da área de notificação</translation>
        </message>
        <message>
            <source>Always minimize to system tray</source>
            <translation>Sempre minimizar para a área de notificação</translation>
        </message>
        <message>
            <source>Check this if you want Tolvaro to get minimized to the system tray every time you minimize it.</source>
            <translation>Marque esta opção se quiser que o Tolvaro vá para a área de notificação toda vez que você o minimizar.</translation>
        </message>
        <message>
            <source>Show when online, hide when offline</source>
            <translation>Mostrar online, ocultar offline</translation>
        </message>
        <message>
            <source>If you check this, Tolvaro's window will automatically be shown when you go online, and will be hidden when you're offline.</source>
            <translation>Com esta opção marcada, a janela do Tolvaro aparece automaticamente quando você se conecta e fica oculta quando você está offline.</translation>
        </message>
        <message>
            <source>Beep on every unit increase</source>
            <translation>Bipe a cada aumento</translation>
        </message>
        <message>
            <source>Check this is you want to be distracted by a beep every time the bill is increased while you're online (see Calculation Settings section)</source>
            <translation>Marque esta opção se quiser ouvir um bipe toda vez que o custo aumentar enquanto você está online (veja a seção Cálculo)</translation>
        </message>
        <message>
            <source>The settings file could not be read:
%1

The dialog shows the settings in use.</source>
            <translation>Não foi possível ler o arquivo de configurações:
%1

A caixa de diálogo mostra as configurações em uso.</translation>
        </message>
        <message>
            <source>%1
Please correct it and press OK again.</source>
            <translation>%1
Corrija e clique em OK de novo.</translation>
        </message>
        <message>
            <source>The settings could not be saved:
%1

The settings file keeps its previous contents and those settings stay in use.</source>
            <translation>Não foi possível salvar as configurações:
%1

O arquivo de configurações mantém o conteúdo anterior e essas configurações continuam em uso.</translation>
        </message>
        <message>
            <source>This will reset all your bills and totals to ZERO everytime
you start this progam! Are you sure you wish to do this?</source>
            <translation>Isto vai zerar todos os seus custos e totais TODA VEZ
que você abrir este programa! Tem certeza de que deseja fazer isso?</translation>
        </message>
        <message>
            <source>Warning!</source>
            <translation>Aviso!</translation>
        </message>
        <message>
            <source>Are you sure you wish to reset your log files?
This will reset all your bills and totals to zero!</source>
            <translation>Tem certeza de que deseja redefinir seus arquivos de registro?
Isto vai zerar todos os seus custos e totais!</translation>
        </message>
        <message>
            <source>The log files could not be reset:
%1</source>
            <translation>Não foi possível redefinir os arquivos de registro:
%1</translation>
        </message>
        <message>
            <source>All your logs have been reset to zero.</source>
            <translation>Todos os seus registros foram zerados.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
    </context>
    <context>
        <name>Tariff</name>
        <message>
            <source>"%1" is not a number</source>
            <translation>“%1” não é um número</translation>
        </message>
    </context>
    <context>
        <name>TariffChoice</name>
        <message>
            <source>the file cannot be read: </source>
            <translation>o arquivo não pode ser lido: </translation>
        </message>
        <message>
            <source>the file is larger than %1 bytes</source>
            <translation>o arquivo tem mais de %1 bytes</translation>
        </message>
        <message>
            <source>not the name of a file in the folder</source>
            <translation>não é o nome de um arquivo da pasta</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>a pasta %1 não pode ser criada</translation>
        </message>
        <message>
            <source>a file named %1 is in the folder already</source>
            <translation>já existe um arquivo chamado %1 na pasta</translation>
        </message>
    </context>
    <context>
        <name>TariffForm</name>
        <message>
            <source>line %1 is a comment, which the form would not keep</source>
            <translation>a linha %1 é um comentário, que o formulário não manteria</translation>
        </message>
        <message>
            <source>line %1 goes on on the next line, which the form would not keep</source>
            <translation>a linha %1 continua na linha seguinte, o que o formulário não manteria</translation>
        </message>
        <message>
            <source>line %1 sets %2, which the form has no field for</source>
            <translation>a linha %1 define %2, que não tem campo no formulário</translation>
        </message>
        <message>
            <source>the form would write its entries in another order, which would price differently</source>
            <translation>o formulário gravaria as entradas em outra ordem, o que mudaria o cálculo do custo</translation>
        </message>
    </context>
    <context>
        <name>TariffFormWindow</name>
        <message>
            <source>Tolvaro Tariff Form</source>
            <translation>Tolvaro: Formulário de tarifa</translation>
        </message>
        <message>
            <source>The tariff</source>
            <translation>A tarifa</translation>
        </message>
        <message>
            <source>The tariff's name</source>
            <translation>O nome da tarifa</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nome:</translation>
        </message>
        <message>
            <source>The currency symbol; empty for the Settings dialog's</source>
            <translation>O símbolo da moeda; vazio para usar o das Configurações</translation>
        </message>
        <message>
            <source>Where the currency symbol stands</source>
            <translation>Onde fica o símbolo da moeda</translation>
        </message>
        <message>
            <source>As in the Settings dialog</source>
            <translation>Como nas Configurações</translation>
        </message>
        <message>
            <source>Before the amount</source>
            <translation>Antes do valor</translation>
        </message>
        <message>
            <source>After the amount</source>
            <translation>Depois do valor</translation>
        </message>
        <message>
            <source>&amp;Currency symbol:</source>
            <translation>&amp;Símbolo da moeda:</translation>
        </message>
        <message>
            <source>The fee for each connection</source>
            <translation>A taxa de cada conexão</translation>
        </message>
        <message>
            <source>&amp;Fee per connection:</source>
            <translation>&amp;Taxa por conexão:</translation>
        </message>
        <message>
            <source>No session costs less</source>
            <translation>Nenhuma sessão custa menos</translation>
        </message>
        <message>
            <source>&amp;Minimum per session:</source>
            <translation>&amp;Mínimo por sessão:</translation>
        </message>
        <message>
            <source>The cost of the flat first block</source>
            <translation>O preço fixo do primeiro bloco</translation>
        </message>
        <message>
            <source>The seconds of the flat first block</source>
            <translation>Os segundos do primeiro bloco a preço fixo</translation>
        </message>
        <message>
            <source>for the first</source>
            <translation>pelos primeiros</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>segundos</translation>
        </message>
        <message>
            <source>F&amp;lat first block:</source>
            <translation>Primeiro &amp;bloco a preço fixo:</translation>
        </message>
        <message>
            <source>Where no rule fits: the last default online long enough</source>
            <translation>Onde nenhuma regra se aplica: o último padrão cujo tempo online foi atingido</translation>
        </message>
        <message>
            <source>The default rates</source>
            <translation>Os preços padrão</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Custo</translation>
        </message>
        <message>
            <source>Per seconds</source>
            <translation>Por segundos</translation>
        </message>
        <message>
            <source>From seconds online</source>
            <translation>A partir de segundos online</translation>
        </message>
        <message>
            <source>Add a default</source>
            <translation>Adicionar um padrão</translation>
        </message>
        <message>
            <source>Remove the default</source>
            <translation>Remover o padrão</translation>
        </message>
        <message>
            <source>Rules: the last that fits a moment prices it</source>
            <translation>Regras: a última que se aplica a um momento define o preço dele</translation>
        </message>
        <message>
            <source>The rules, in order</source>
            <translation>As regras, em ordem</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Dias</translation>
        </message>
        <message>
            <source>From</source>
            <translation>De</translation>
        </message>
        <message>
            <source>To</source>
            <translation>Até</translation>
        </message>
        <message>
            <source>Add a rule</source>
            <translation>Adicionar uma regra</translation>
        </message>
        <message>
            <source>Remove the rule</source>
            <translation>Remover a regra</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Mover para cima</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Mover para baixo</translation>
        </message>
        <message>
            <source>Add a day to the chosen rule</source>
            <translation>Adicionar um dia à regra escolhida</translation>
        </message>
        <message>
            <source>Add a day...</source>
            <translation>Adicionar um dia...</translation>
        </message>
        <message>
            <source>Days: weekdays such as monday..friday, dates such as 12/24 or 24.12, ranges such as 12/31..1/1, easter+1; empty for every day. From and To empty: the whole day.</source>
            <translation>Dias: dias da semana como monday..friday, datas como 12/24 ou 24.12, intervalos como 12/31..1/1, easter+1; vazio para todos os dias. De e Até vazios: o dia inteiro.</translation>
        </message>
        <message>
            <source>Price by volume</source>
            <translation>Preço por volume</translation>
        </message>
        <message>
            <source>The cost of each block of volume</source>
            <translation>O preço de cada bloco de dados</translation>
        </message>
        <message>
            <source>The bytes of a block, such as 1MB</source>
            <translation>Os bytes de um bloco, por exemplo 1MB</translation>
        </message>
        <message>
            <source>per</source>
            <translation>por</translation>
        </message>
        <message>
            <source>&amp;Price per volume:</source>
            <translation>&amp;Preço por volume:</translation>
        </message>
        <message>
            <source>The bytes of each billing period left free</source>
            <translation>Os bytes gratuitos de cada período de cobrança</translation>
        </message>
        <message>
            <source>&amp;Allowance per billing period:</source>
            <translation>&amp;Franquia por período de cobrança:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>Sa&amp;lvar</translation>
        </message>
        <message>
            <source>Save the tariff</source>
            <translation>Salvar a tarifa</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>New tariff</source>
            <translation>Nova tarifa</translation>
        </message>
        <message>
            <source>Rule %1: %2</source>
            <translation>Regra %1: %2</translation>
        </message>
        <message>
            <source>Default %1: %2</source>
            <translation>Padrão %1: %2</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already. Replace it with this tariff?</source>
            <translation>Já existe um arquivo de tarifa chamado %1 na pasta Tariffs. Substituí-lo por esta tarifa?</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>a pasta %1 não pode ser criada</translation>
        </message>
        <message>
            <source>The tariff cannot be saved: %1</source>
            <translation>Não é possível salvar a tarifa: %1</translation>
        </message>
    </context>
    <context>
        <name>TariffWindow</name>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>A tarifa das Configurações</translation>
        </message>
        <message>
            <source>The default tariff</source>
            <translation>A tarifa padrão</translation>
        </message>
        <message>
            <source>%1 (cannot be read)</source>
            <translation>%1 (não pode ser lido)</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (ausente)</translation>
        </message>
        <message>
            <source>Tolvaro Tariffs</source>
            <translation>Tarifas do Tolvaro</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Close the Tariffs window</source>
            <translation>Fechar a janela Tarifas</translation>
        </message>
        <message>
            <source>Import a tariff</source>
            <translation>Importar uma tarifa</translation>
        </message>
        <message>
            <source>Rulesets (*.rst);;All files (*)</source>
            <translation>Conjuntos de regras (*.rst);;Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Tariffs in the folder</source>
            <translation>Tarifas da pasta</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Importar...</translation>
        </message>
        <message>
            <source>Import a tariff file</source>
            <translation>Importar um arquivo de tarifa</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Editar</translation>
        </message>
        <message>
            <source>The chosen tariff</source>
            <translation>A tarifa escolhida</translation>
        </message>
        <message>
            <source>Which tariff meters</source>
            <translation>Tarifa aplicada</translation>
        </message>
        <message>
            <source>Each connection's tariff</source>
            <translation>Tarifa de cada conexão</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Conexão</translation>
        </message>
        <message>
            <source>Tariff</source>
            <translation>Tarifa</translation>
        </message>
        <message>
            <source>&amp;Default:</source>
            <translation>&amp;Padrão:</translation>
        </message>
        <message>
            <source>Automatic sessions by connection:</source>
            <translation>Sessões automáticas por conexão:</translation>
        </message>
        <message>
            <source>Sample sessions of the chosen tariff</source>
            <translation>Sessões de exemplo com a tarifa escolhida</translation>
        </message>
        <message>
            <source>Starting &amp;now</source>
            <translation>A partir de &amp;agora</translation>
        </message>
        <message>
            <source>Starting &amp;at</source>
            <translation>A partir &amp;de:</translation>
        </message>
        <message>
            <source>Sample start</source>
            <translation>Início do exemplo</translation>
        </message>
        <message>
            <source>Bills of sample sessions</source>
            <translation>Custo das sessões de exemplo</translation>
        </message>
        <message>
            <source>Bill</source>
            <translation>Custo</translation>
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
            <translation>O custo das duas primeiras horas</translation>
        </message>
        <message>
            <source>Connections to meter</source>
            <translation>Conexões a medir</translation>
        </message>
        <message>
            <source>Also meter connections that NetworkManager marks as metered</source>
            <translation>Medir também as conexões que o NetworkManager marca como limitadas</translation>
        </message>
        <message>
            <source>Further interface names or NetworkManager connection ids to meter, separated by commas</source>
            <translation>Outros nomes de interface ou identificadores de conexão do NetworkManager a medir, separados por vírgulas</translation>
        </message>
        <message>
            <source>usb0, Phone hotspot</source>
            <translation>usb0, Ponto de acesso do celular</translation>
        </message>
        <message>
            <source>Also meter these &amp;interfaces or connections:</source>
            <translation>Medir também estas &amp;interfaces ou conexões:</translation>
        </message>
        <message>
            <source>The choice cannot be saved: %1</source>
            <translation>Não é possível salvar a escolha: %1</translation>
        </message>
        <message>
            <source>Tariffs in %1</source>
            <translation>Tarifas em %1</translation>
        </message>
        <message>
            <source>No tariff files yet: import one.</source>
            <translation>Ainda não há arquivos de tarifa: importe um.</translation>
        </message>
        <message>
            <source>This file cannot be read:
%1</source>
            <translation>Não é possível ler este arquivo:
%1</translation>
        </message>
        <message>
            <source>The choice cannot be saved in %1: %2</source>
            <translation>Não é possível salvar a escolha em %1: %2</translation>
        </message>
        <message>
            <source>Not imported: %1</source>
            <translation>Não importado: %1</translation>
        </message>
        <message>
            <source>A tariff file named %1 is in the Tariffs folder already.
Yes replaces it with the one imported; No keeps both, the one imported under another name.</source>
            <translation>Já existe um arquivo de tarifa chamado %1 na pasta Tariffs.
Sim o substitui pelo importado; Não mantém os dois, o importado com outro nome.</translation>
        </message>
        <message>
            <source>Edit the chosen tariff in the tariff form, or in the text editor where the form cannot hold it</source>
            <translation>Editar a tarifa escolhida no formulário de tarifa, ou no editor de texto quando o formulário não consegue contê-la</translation>
        </message>
        <message>
            <source>Ne&amp;w...</source>
            <translation>&amp;Nova...</translation>
        </message>
        <message>
            <source>Make a new tariff in a form</source>
            <translation>Criar uma tarifa nova em um formulário</translation>
        </message>
        <message>
            <source>&amp;Compare...</source>
            <translation>&amp;Comparar...</translation>
        </message>
        <message>
            <source>Price the history's sessions under every plan</source>
            <translation>Calcular o custo das sessões do histórico com cada tarifa</translation>
        </message>
        <message>
            <source>%1, as the tariff form holds it</source>
            <translation>%1, como está no formulário de tarifa</translation>
        </message>
        <message>
            <source>%1 after the amount</source>
            <translation>%1 depois do valor</translation>
        </message>
        <message>
            <source>%1 before the amount</source>
            <translation>%1 antes do valor</translation>
        </message>
        <message>
            <source>The tariff "%1" bills in %2, but the total is counted in %3. Its sessions are kept apart from the total: their bills are in the log and in the History, which sums each currency on its own. To count them in the total, set the currency in the Settings dialog to %2.
Open the Settings dialog now?</source>
            <translation>A tarifa "%1" cobra em %2, mas o total é contado em %3. As sessões dela ficam separadas do total: os custos delas estão no registro e no Histórico, que soma cada moeda separadamente. Para contá-las no total, escolha %2 como moeda nas Configurações.
Abrir as Configurações agora?</translation>
        </message>
        <message>
            <source>%1 opens in the text editor: the tariff form cannot hold it whole (%2).</source>
            <translation>%1 abre no editor de texto: o formulário de tarifa não consegue contê-la inteira (%2).</translation>
        </message>
        <message>
            <source>&amp;Operators and roaming...</source>
            <translation>&amp;Operadoras e roaming...</translation>
        </message>
        <message>
            <source>Tariffs by operator and roaming</source>
            <translation>Tarifas por operadora e roaming</translation>
        </message>
    </context>
    <context>
        <name>TolvaroApp</name>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill. Do you want to do so?</source>
            <translation>Foi detectado um travamento! Parece que o seu sistema travou ou o Tolvaro
não foi fechado corretamente da última vez que você o usou. O Tolvaro vai tentar recuperar
o último custo medido. Deseja fazer isso?</translation>
        </message>
        <message>
            <source>Attention!</source>
            <translation>Atenção!</translation>
        </message>
        <message>
            <source>Sorry, Tolvaro was unable to recover the previous bill, because
the crash-protection file is damaged. Tolvaro will now repair
the file so that future recoveries are possible.</source>
            <translation>Desculpe, o Tolvaro não conseguiu recuperar o custo anterior porque
o arquivo de proteção contra travamentos está danificado. O Tolvaro vai consertar
o arquivo agora para que as próximas recuperações sejam possíveis.</translation>
        </message>
        <message>
            <source>Crash Recovery failed</source>
            <translation>Falha na recuperação após o travamento</translation>
        </message>
        <message>
            <source>Your previous bill (%1) has been recovered.</source>
            <translation>Seu custo anterior (%1) foi recuperado.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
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
            <translation>Uma alteração nos arquivos do medidor foi interrompida,
e o registro dela não pôde ser concluído:
%1.
Ele foi posto de lado, não excluído:
%2
agora é
%3
O total e o registro podem não ter essa alteração.
Verifique-os.</translation>
        </message>
        <message>
            <source>It appears that this is the first time you are running Tolvaro.
A few important files will now be created which is necessary.</source>
            <translation>Parece que esta é a primeira vez que você executa o Tolvaro.
Alguns arquivos importantes e necessários serão criados agora.</translation>
        </message>
        <message>
            <source>Welcome!</source>
            <translation>Bem-vindo!</translation>
        </message>
        <message>
            <source>The files have been created! You may now use Tolvaro.</source>
            <translation>Os arquivos foram criados! Agora você pode usar o Tolvaro.</translation>
        </message>
        <message>
            <source>Tolvaro cannot make sure that it runs only once on its files:
%1</source>
            <translation>O Tolvaro não consegue garantir que está sendo executado só uma vez com os arquivos dele:
%1</translation>
        </message>
        <message>
            <source>Can't do it!</source>
            <translation>Não dá!</translation>
        </message>
        <message>
            <source>Tolvaro is already running! You cannot run it twice.</source>
            <translation>O Tolvaro já está em execução! Não é possível executá-lo duas vezes.</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because a file in its program directory cannot be used:
%1</source>
            <translation>O Tolvaro não pode ser iniciado porque um arquivo na pasta do programa não pode ser usado:
%1</translation>
        </message>
        <message>
            <source>An error has been encountered! No, it's not your fault.
Sometimes, Windows just screws up. Anyway...

Error code: %1
Error source: %2
Please report the exact problem with the above information.
%3</source>
            <translation>Ocorreu um erro! Não, a culpa não é sua.
Às vezes o Windows simplesmente falha. Enfim...

Código do erro: %1
Origem do erro: %2
Informe o problema exato com as informações acima.
%3</translation>
        </message>
        <message>
            <source>Ta-da!</source>
            <translation>Tcharam!</translation>
        </message>
        <message>
            <source>Tolvaro cannot start, because the folder for its files cannot be made or used:
%1</source>
            <translation>O Tolvaro não pode iniciar porque a pasta dos seus arquivos não pode ser criada nem usada:
%1</translation>
        </message>
        <message>
            <source>A crash has been detected! It seems like your system crashed or Tolvaro
was not properly closed the last time you used it. Tolvaro will now attempt to recover
your last metered bill (%1). Do you want to do so?</source>
            <translation>Foi detectado um travamento! Parece que o seu sistema travou ou o Tolvaro
não foi fechado corretamente da última vez que você o usou. O Tolvaro vai tentar recuperar
o último custo medido (%1). Deseja fazer isso?</translation>
        </message>
    </context>
    <context>
        <name>TotalsPage</name>
        <message>
            <source>Week %1, from %2</source>
            <translation>Semana %1, a partir de %2</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 a %2</translation>
        </message>
        <message>
            <source>Per day of the month</source>
            <translation>Por dia do mês</translation>
        </message>
        <message>
            <source>Per week of the month</source>
            <translation>Por semana do mês</translation>
        </message>
        <message>
            <source>Per month of the year</source>
            <translation>Por mês do ano</translation>
        </message>
        <message>
            <source>Per billing period of the year</source>
            <translation>Por período de cobrança do ano</translation>
        </message>
        <message>
            <source>Per tariff of the month</source>
            <translation>Por tarifa do mês</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Totais</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>Sessions</source>
            <translation>Sessões</translation>
        </message>
        <message>
            <source>Time online</source>
            <translation>Tempo online</translation>
        </message>
        <message>
            <source>Money</source>
            <translation>Dinheiro</translation>
        </message>
        <message>
            <source>Received</source>
            <translation>Recebido</translation>
        </message>
        <message>
            <source>Sent</source>
            <translation>Enviado</translation>
        </message>
        <message>
            <source>This billing period (an estimate)</source>
            <translation>Este período de cobrança (estimativa)</translation>
        </message>
        <message>
            <source>Sho&amp;w totals:</source>
            <translation>&amp;Mostrar totais:</translation>
        </message>
        <message>
            <source>The Settings dialog's tariff</source>
            <translation>A tarifa das Configurações</translation>
        </message>
        <message>
            <source>All of the above</source>
            <translation>Todos os acima</translation>
        </message>
        <message>
            <source>From %1 to %2, day %3 of %4.
So far: %5 online, %6.
Estimate for the whole period at the same pace: %7 online, %8.</source>
            <translation>De %1 a %2, dia %3 de %4.
Até agora: %5 online, %6.
Estimativa para o período inteiro no mesmo ritmo: %7 online, %8.</translation>
        </message>
        <message>
            <source>
Data so far: %1; at the same pace: %2.</source>
            <translation>
Dados até agora: %1; no mesmo ritmo: %2.</translation>
        </message>
        <message>
            <source>
Budget used: %1 %.</source>
            <translation>
Orçamento usado: %1 %.</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>Tolvaro (Offline)</source>
            <translation>Tolvaro (offline)</translation>
        </message>
    </context>
    <context>
        <name>WindowStart</name>
        <message>
            <source>%1: no display to show the window on (%2); --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: não há tela para mostrar a janela (%2); --status, --export, --quote, --help e --version funcionam sem ela.</translation>
        </message>
        <message>
            <source>DISPLAY is not set</source>
            <translation>DISPLAY não está definido</translation>
        </message>
        <message>
            <source>%1: the Qt platform plugin "%2" is not installed%3, so there is no display to show the window on; --status, --export, --quote, --help and --version work without one.</source>
            <translation>%1: o plugin de plataforma do Qt “%2” não está instalado%3, por isso não há tela para mostrar a janela; --status, --export, --quote, --help e --version funcionam sem ela.</translation>
        </message>
        <message>
            <source> (Debian's package qt6-wayland)</source>
            <translation> (pacote qt6-wayland do Debian)</translation>
        </message>
    </context>
</TS>