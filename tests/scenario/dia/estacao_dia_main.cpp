// A workstation of the day: its own process, connection and login (connection in TAVOREN_DIA_HOST/PORT/BANCO/
// USUARIO/SENHA, or, without TAVOREN_DIA_HOST, the data source "Tavoren" of the odbc.ini the program reads, as a
// workstation of a shared server finds it; login in TAVOREN_DIA_LOGIN/FUNCIONARIO/SESSAO), answering every question
// as the operator of the day would (OperadorDia.h). The program's recovery of a lost connection is on: each message
// about the connection is printed as it is shown ("CONEXAO <message>"), and the operator does again what it says
// was not done (the save, the line, the invoicing). It prints "FIM" at the end.
//
//   tavoren_estacao_dia vendas <plan file>
//       types the orders of the plan on the order screen offscreen as the operator does (client, lines, a sale
//       value below the table's where the plan says so, "Gravar"); a save the screen refuses is given up. A plan
//       line: "<client> <AA|AP> <product>:<quantity>[:<sale value>] ...". For each order it prints
//       "PEDIDO <code> <GRAVADO|DESISTIU> <messages joined by ' / '>". A line starting with "MORRE" is typed but not
//       saved: the workstation prints "DIGITANDO <code>" and waits to be killed in the middle of the order. One
//       starting with "MORRE-GRAVANDO" is typed and "GRAVANDO <code>" printed; at the line the day then writes to its
//       input, "Gravar" is clicked, and the workstation is killed while the save runs (the day holds a lock the save
//       waits for, before or after its commit) or, the save done, while it waits.
//       TAVOREN_DIA_SESSAO "nova": the workstation logs its own session in on its connection (RegistrarSessaoUsuario),
//       as the login does. At the end it prints "TEMPO <milliseconds> <orders>", the time its orders took from
//       "Novo" to the save.
//   tavoren_estacao_dia faturar <load> <vehicle> <driver>
//       invoices the load on the workstation (the client-side invoicing); prints "FATURANDO <load>" as it starts,
//       then "FATURADO <load>" or "RECUSADO <load> <messages>".
//   tavoren_estacao_dia entrada <operation> <supplier CNPJ> <number> <purchase order> <product>:<boxes>:<box value> ...
//       types a goods entry on the goods entry screen against its order (header, the items in the products' box of
//       12, EntradaDia.h) and, without saving, prints "DIGITANDO ENTRADA <items typed>" and waits to be killed.
//   tavoren_estacao_dia carga <vehicle> <driver>
//       assembles a load on the load by order screen, every free order marked, and without saving prints
//       "DIGITANDO CARGA <orders marked>" and waits to be killed.
//   tavoren_estacao_dia montagem <vehicle> <driver>
//       the same on the load assembly screen (a company that separates by order: its orders in separation).
//   tavoren_estacao_dia liberar <nfcod> [<advisory lock>]
//       lists the pending entries on the entry update screen, marks the invoice and prints "LISTADA <nfcod>"; with a
//       lock number it first waits for that advisory lock (the test holds it to choose the moment), then clicks
//       "&Liberar" and prints "LIBERACAO <the messages shown from then on, joined by ' | '>".
//   tavoren_estacao_dia expedir <load>
//       shows the load on the expedition screen, prints "EXPEDINDO <load>" and, at the line the week then writes to
//       its input, clicks "Expedir" (the week may hold a lock the expedition waits for, and kill it there); prints
//       "EXPEDIDA <load>" or "RECUSADA <load> <messages>".
//   tavoren_estacao_dia transferir <destination> <operation> <product> <quantity>
//       types a one-item transfer on the transfer screen, prints "GRAVANDO TRANSFERENCIA <items>" and, at the line
//       the week then writes, clicks "&Gravar"; prints "TRANSFERIDA <nf>" or "RECUSADA <messages>".
//   tavoren_estacao_dia sintegra <folder> <first day> <last day>
//       fills the Sintegra screen (the period, days as yyyy-MM-dd, species NF, the folder) and clicks "Novo", prints
//       "GERANDO SINTEGRA" and, at the line the month then writes, clicks "Gerar" (the month may hold a lock the run
//       waits for, and kill it there); prints "GERADO <file>" or "RECUSADO <messages>".
//   tavoren_estacao_dia -jar <viewer> <alias> <report> <format> <option> <NAME=value> ...
//       the desktop report viewer's stand-in, started by the program's report runner as its Java runtime: the open
//       payables report ("tv_conta_pag_aberto", format PDF) - the companies' open payable titles (P_EMP, "0" every
//       company) by due date - printed by the print module's A4 listing as "<report>.pdf" in the folder
//       TAVOREN_DIA_AREA_TRABALHO (its desktop); prints "PDF <file> <rows>". Another report or format ends with 1.
//   TAVOREN_DIA_EMPRESA, when given, is the company the workstation works for (the branch's entry update).
#include "EntradaDia.h"
#include "OperadorDia.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/FormL.h"
#include "framework/widgets/AplicacaoTela.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosTela.h"
#include "goods/entry/UnFormNF.h"
#include "invoicing/billing/UnFaturarCarga.h"
#include "logistics/loads/UnFormCar.h"
#include "platform/OdbcIni.h"
#include "sales/admin/UnFormCarPV.h"
#include "sales/orders/UnPV.h"
#include "TelasDia.h"
#include "logistics/loads/UnFormExped.h"
#include "sales/datamodule/UnDMVen.h"
#include "stock/release/UnAtuEntr.h"
#include "stock/transfers/UnFormTransfEstoque.h"
#include "fiscalbooks/sintegra/UnFormSintegra.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/Digitacao.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <cstdio>

using namespace tavoren;

namespace {

template <class T = QLineEdit> T* achar(QWidget* tela, const char* nome)
{
    T* w = tela->findChild<T*>(QLatin1String(nome));
    if (!w) {
        std::fprintf(stderr, "componente %s não encontrado\n", nome);
        std::exit(2);
    }
    return w;
}

// What the operator does, as the program's event loop delivers it: an error it lets out goes to the program's error
// handler (TAplicacao does that for the events; a click made by code does not pass through it). False then.
template <class F> bool agir(F&& acao)
{
    try {
        acao();
        return true;
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(nullptr, e);
        return false;
    }
}

void clicar(QWidget* tela, const char* nome)
{
    QToolButton* b = achar<QToolButton>(tela, nome);
    agir([b] { b->click(); });
}

QString ambiente(const char* nome) { return qEnvironmentVariable(nome); }

// The day's operator, who also reads out each message about the connection to the server as it comes.
class TOperadorEstacao : public cenario::TOperadorDia {
public:
    int ExibirMensagem(TFormMens& janela, const TMensagemExibida& m) override
    {
        if (m.mensagem.contains(QStringLiteral("conexão com o servidor"))) {
            ++avisosConexao;
            std::printf("CONEXAO %s\n", qPrintable(QString(m.mensagem).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
            std::fflush(stdout);
        }
        return TOperadorDia::ExibirMensagem(janela, m);
    }
    int avisosConexao = 0;
};

// How many times the operator does again what a lost connection undid.
constexpr int kTentativas = 5;

int Faturar(const QStringList& args)
{
    TOperadorEstacao operador;
    TDadosFaturamento dados;
    dados.TipoFrete = QStringLiteral("C");
    dados.Veiculo = args.value(1).toInt();
    dados.Motorista = args.value(2).toInt();
    dados.Emissao = dados.Saida = QDate::currentDate();
    dados.HoraSaida = QTime::currentTime();
    const int carga = args.value(0).toInt();
    std::printf("FATURANDO %d\n", carga);
    std::fflush(stdout);
    bool faturada = false;
    for (int tentativa = 0; tentativa < kTentativas && !faturada; ++tentativa) {
        const int avisos = operador.avisosConexao;
        bool ok = false;
        try {
            ok = FaturarCarga(carga, 1, {}, dados, QString(), false);
            faturada = ok && AbrirConsultaValor(QStringLiteral("select carsta from car where carcod = :0"), carga)
                                     .toString() == QLatin1String("FT");
        } catch (const std::exception& e) {
            if (!ExcecaoJaAvisada(e))
                operador.mensagens << QString::fromUtf8(e.what());
        }
        if (operador.avisosConexao == avisos)
            break; // refused for a reason of its own: not the connection's
    }
    if (faturada)
        std::printf("FATURADO %d\n", carga);
    else
        std::printf("RECUSADO %d %s\n", carga, qPrintable(operador.mensagens.join(QStringLiteral(" / "))));
    return 0;
}

[[noreturn]] void EsperarMorte()
{
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

int Vendas(const QString& arquivoPlano)
{
    QFile arquivo(arquivoPlano);
    if (!arquivo.open(QIODevice::ReadOnly))
        return 2;
    const QStringList plano = QString::fromUtf8(arquivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
    DefinirMenuAtual(QStringLiteral("venpvpvoa"));
    TOperadorEstacao operador;
    // The screen opened from the menu; opening it cut off by a lost connection, the operator opens it again.
    QPointer<TFormPV> f;
    for (int tentativa = 0; !f && tentativa < kTentativas; ++tentativa)
        agir([&] { f = new TFormPV; });
    if (!f)
        return 2;
    f->setProperty("Tipo", QStringLiteral("TL"));
    f->show();
    QApplication::setActiveWindow(f);
    if (!QTest::qWaitForWindowActive(f))
        std::fputs("janela não ativa\n", stderr);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar(f, "bbseta");

    QElapsedTimer relogio;
    qint64 msPedidos = 0;
    int pedidos = 0;
    for (const QString& linha : plano) {
        relogio.start();
        QStringList partes = linha.split(u' ', Qt::SkipEmptyParts);
        const bool morre = partes.value(0) == QLatin1String("MORRE");
        const bool morreGravando = partes.value(0) == QLatin1String("MORRE-GRAVANDO");
        if (morre || morreGravando)
            partes.removeFirst();
        // "MAPA=TEXTO_DA_OBSERVACAO": the order's map observation, typed before the save.
        QString observacaoMapa;
        for (qsizetype i = partes.size() - 1; i >= 2; --i)
            if (partes[i].startsWith(QLatin1String("MAPA=")))
                observacaoMapa = partes.takeAt(i).mid(5).replace(u'_', u' ');
        operador.mensagens.clear();
        const int avisosNovo = operador.avisosConexao;
        clicar(f, "tbNovo");
        for (int tentativa = 0; tentativa < kTentativas && f->CodigoPedido() <= 0 && operador.avisosConexao > avisosNovo;
             ++tentativa) {
            if (f->QueryPV.IsEditing())
                agir([&] { f->Desistir(); });
            clicar(f, "tbNovo");
        }
        const int codigo = f->CodigoPedido();
        // The client typed and left, as the operator does: its book, payment type, plan and operation follow.
        for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
            const int avisos = operador.avisosConexao;
            agir([&] {
                tavoren::test::Redigitar(f->DBEditCliCod, partes[0]);
                f->DBEditPedCli->setFocus();
                if (partes[1] == QLatin1String("AP"))
                    f->RGSituacao->Escolher(0);
            });
            if (operador.avisosConexao == avisos)
                break;
        }
        f->PageControl1->setCurrentIndex(1);
        for (int i = 2; i < partes.size(); ++i) {
            const QStringList item = partes[i].split(u':');
            // A line the lost connection cut off is typed again.
            for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
                const int avisos = operador.avisosConexao;
                achar(f, "EditProCod")->setText(item[0]);
                bool valido = false;
                if (agir([&] { valido = f->ValidarProduto(); }) && valido) {
                    achar(f, "EditQtde")->setText(item[1]);
                    if (item.size() > 2) {
                        achar(f, "EditVlVenda")->setText(item[2]);
                        agir([&] { f->EditVlVendaExit(); });
                    }
                    clicar(f, "bbIncluir");
                }
                if (operador.avisosConexao == avisos)
                    break;
            }
        }
        if (!observacaoMapa.isEmpty())
            f->MemoObsMapa->setPlainText(observacaoMapa);
        if (morre) {
            std::printf("DIGITANDO %d\n", codigo);
            EsperarMorte();
        }
        if (morreGravando) {
            // The day answers with a line once it holds the lock the save is to stop at.
            std::printf("GRAVANDO %d\n", codigo);
            std::fflush(stdout);
            char resposta[16];
            if (!std::fgets(resposta, sizeof resposta, stdin))
                return 2;
            clicar(f, "tbGravar");
            EsperarMorte();
        }
        // A save the lost connection undid is done again, as the message says.
        for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
            const int avisos = operador.avisosConexao;
            clicar(f, "tbGravar");
            if (!f->QueryPV.IsEditing() || operador.avisosConexao == avisos)
                break;
        }
        const bool gravado = !f->QueryPV.IsEditing();
        msPedidos += relogio.elapsed();
        ++pedidos;
        if (!gravado)
            agir([&] { f->Desistir(); });
        std::printf("PEDIDO %d %s %s\n", codigo, gravado ? "GRAVADO" : "DESISTIU",
                    qPrintable(operador.mensagens.join(QStringLiteral(" / "))));
        std::fflush(stdout);
    }
    delete f.data();
    std::printf("TEMPO %lld %d\n", static_cast<long long>(msPedidos), pedidos);
    return 0;
}

int Entrada(const QStringList& args)
{
    DefinirMenuAtual(QStringLiteral("confnf"));
    TOperadorEstacao operador;
    operador.janelas.insert(QStringLiteral("FormL"), cenario::EscolherCaixa12);
    QPointer<TFormNF> f = new TFormNF;
    f->show();
    QApplication::setActiveWindow(f);
    (void)QTest::qWaitForWindowActive(f);
    agir([&] { cenario::DigitarNotaEntrada(f, args.value(0).toInt(), args.value(1), args.value(2).toInt(),
                                           args.value(3).toInt()); });
    for (const QString& i : args.mid(4)) {
        const QStringList item = i.split(u':');
        agir([&] { cenario::DigitarItemEntrada(f, item.value(0).toInt(), item.value(1).toInt(), item.value(2)); });
    }
    std::printf("DIGITANDO ENTRADA %d %s\n", f->QueryNFI.RecordCount(),
                qPrintable(operador.mensagens.join(QStringLiteral(" / "))));
    EsperarMorte();
}

// A load screen opened under its menu key, "Novo" clicked and the truck and its driver given: <vehicle> <driver>.
template <class T> QPointer<T> NovaCarga(const char* menu, const QStringList& args)
{
    DefinirMenuAtual(QString::fromLatin1(menu));
    QPointer<T> f = new T;
    f->show();
    QApplication::setActiveWindow(f);
    (void)QTest::qWaitForWindowActive(f);
    clicar(f, "tbNovo");
    f->DM.QCar[u"carveicod"].SetAsInteger(args.value(0).toInt());
    f->DM.QCar[u"carmotparcod"].SetAsInteger(args.value(1).toInt());
    return f;
}

int Carga(const QStringList& args)
{
    TOperadorEstacao operador;
    QPointer<TFormCarPV> f = NovaCarga<TFormCarPV>("vencarpv", args);
    int marcados = 0;
    QList<int> pedidos;
    for (f->QueryPV.First(); !f->QueryPV.Eof(); f->QueryPV.Next())
        pedidos << f->QueryPV[u"pvcod"].AsInteger();
    for (int pedido : pedidos) {
        f->QueryPV.Locate(QStringLiteral("pvcod"), pedido);
        f->DBGridNF->setFocus();
        QTest::keyClick(f->DBGridNF, Qt::Key_Space);
        ++marcados;
    }
    std::printf("DIGITANDO CARGA %d\n", marcados);
    EsperarMorte();
}

// A load on "Montagem de Carregamento" (a company that separates by order): every free order marked on the tree.
int Liberar(const QStringList& args)
{
    TOperadorEstacao operador;
    const int nota = args.value(0).toInt();
    QPointer<TFormAtuEntr> f = new TFormAtuEntr;
    test::MostrarAtiva(f);
    clicar(f, "tbSelecionar");
    if (!f->QueryFornNF.Locate(QStringLiteral("nfcod"), nota)) {
        std::printf("NAO LISTADA %d\n", nota);
        return 1;
    }
    f->DBGridFornNF->setFocus();
    QTest::keyClick(f->DBGridFornNF, Qt::Key_Space);
    std::printf("LISTADA %d\n", nota);
    std::fflush(stdout);
    if (args.size() > 1)
        AbrirConsultaValor(QStringLiteral("select pg_advisory_lock(:0)"), args.value(1).toInt());
    const qsizetype antes = operador.mensagens.size();
    clicar(f, "tbLiberar");
    std::printf("LIBERACAO %s\n", qPrintable(operador.mensagens.mid(antes).join(QStringLiteral(" | "))));
    delete f.data();
    return 0;
}

int Montagem(const QStringList& args)
{
    TOperadorEstacao operador;
    operador.janelas.insert(QStringLiteral("FormCarNovo"), [](QWidget& j) {
        static_cast<TFormCarNovo&>(j).bbSelecionarClick();
        return 1;
    });
    QPointer<TFormCar> f = NovaCarga<TFormCar>("formcar", args);
    int marcados = 0;
    for (QTreeWidgetItemIterator it(f->TreeView); *it; ++it) {
        const int no = (*it)->data(0, Qt::UserRole).toInt();
        if (no < 0 || no >= f->Arvore.Nos().size() || f->Arvore.Nos()[no].Nivel != 3)
            continue;
        f->TreeView->setCurrentItem(*it);
        f->TreeView->setFocus();
        QTest::keyClick(f->TreeView, Qt::Key_Space);
        ++marcados;
    }
    std::printf("DIGITANDO CARGA %d\n", marcados);
    EsperarMorte();
}

// The week's line that lets the step go on (after it took the lock the step is to stop at).
bool AguardarSinal()
{
    std::fflush(stdout);
    char resposta[16];
    return std::fgets(resposta, sizeof resposta, stdin) != nullptr;
}

int Expedir(const QStringList& args)
{
    TOperadorEstacao operador;
    const int carga = args.value(0).toInt();
    TDMVen vendas;
    QPointer<TFormExped> f = cenario::Abrir<TFormExped>("formexped");
    DMVen()->QueryCar.Open(QVariantList{carga, Sessao().Empresa});
    std::printf("EXPEDINDO %d\n", carga);
    if (!AguardarSinal())
        return 2;
    bool expedida = false;
    agir([&] { expedida = f->Expedir(); });
    if (expedida)
        std::printf("EXPEDIDA %d\n", carga);
    else
        std::printf("RECUSADA %d %s\n", carga, qPrintable(operador.mensagens.join(QStringLiteral(" / "))));
    delete f.data();
    return 0;
}

int Transferir(const QStringList& args)
{
    TOperadorEstacao operador;
    QPointer<TFormTransfEstoque> f = cenario::Abrir<TFormTransfEstoque>("formtransfestoque");
    agir([&] {
        cenario::Clicar(f, "tbNovo");
        cenario::Digitar(f, "DBEditEmpDestCod", args.value(0));
        cenario::Digitar(f, "DBEdit9", args.value(1));
        cenario::Digitar(f, "Edit10", args.value(2));
        cenario::Digitar(f, "EditQtde", args.value(3));
        cenario::Tecla(f, "EditQtde", Qt::Key_Return);
    });
    std::printf("GRAVANDO TRANSFERENCIA %lld\n", static_cast<long long>(f->Itens().size()));
    if (!AguardarSinal())
        return 2;
    agir([&] { cenario::Clicar(f, "tbGravar"); });
    if (f->Gravada().Nota > 0)
        std::printf("TRANSFERIDA %d\n", f->Gravada().Nota);
    else
        std::printf("RECUSADA %s\n", qPrintable(operador.mensagens.join(QStringLiteral(" / "))));
    delete f.data();
    return 0;
}

int Sintegra(const QStringList& args)
{
    TOperadorEstacao operador;
    QPointer<TFormSintegra> f = cenario::Abrir<TFormSintegra>("formsintegra");
    f->Dtini->setDateTime(QDateTime(QDate::fromString(args.value(1), Qt::ISODate), QTime(0, 0)));
    f->Dtfim->setDateTime(QDateTime(QDate::fromString(args.value(2), Qt::ISODate), QTime(23, 59, 59)));
    cenario::Digitar(f, "EditEspecie", QStringLiteral("NF"));
    f->EditLocal->setText(args.value(0));
    cenario::Clicar(f, "tbNovo");
    std::printf("GERANDO SINTEGRA\n");
    if (!AguardarSinal())
        return 2;
    agir([&] { cenario::Clicar(f, "tbGerar"); });
    if (!f->UltimoArquivo().isEmpty())
        std::printf("GERADO %s\n", qPrintable(f->UltimoArquivo()));
    else
        std::printf("RECUSADO %s\n", qPrintable(operador.mensagens.join(QStringLiteral(" / "))));
    delete f.data();
    return 0;
}

int Visualizador(const QStringList& args)
{
    const QString relatorio = QFileInfo(args.value(2)).fileName();
    if (relatorio != QLatin1String("tv_conta_pag_aberto") || args.value(3) != QLatin1String("PDF")) {
        std::fprintf(stderr, "o substituto do visualizador não desenha %s em %s\n", qPrintable(relatorio),
                     qPrintable(args.value(3)));
        return 1;
    }
    QHash<QString, QString> p;
    for (const QString& a : args.mid(5))
        p.insert(a.section(u'=', 0, 0), a.section(u'=', 1));
    const QString empresas = p.value(QStringLiteral("P_EMP"), QStringLiteral("0"));
    TQuery q{QStringLiteral(
        "select d.doccod as \"Título\", cast((select pardes from cde join cpr on cprempparcod = cdecprpgcprempparcod "
        "and cprcod = cdecprpgcprcod join par on parcod = cprparcod where cdedoccod = d.doccod and "
        "cdecprpgcprempparcod = d.docempparcod limit 1) as varchar(24)) as \"Credor\", cast(to_char(d.docdvenc, "
        "'DD/MM/YYYY') as varchar(10)) as \"Vencimento\", cast(replace(to_char(d.docv, 'FM999999990.00'), '.', ',') as "
        "varchar(13)) as \"Valor\" from doc d cross join (select cast(:0 as text) as "
        "e) x where d.doctipo in ('CPF', 'CPO') and d.docsta = 'LA' and (x.e = '0' or d.docempparcod = "
        "any(string_to_array(x.e, ',')::integer[])) order by d.docdvenc, d.doccod")};
    q.Open(QVariantList{empresas});
    TDMImpressao& dm = DMImpressao();
    dm.Visualizador = [](const QString&) {};
    dm.ExecutarProjetoRave(relatorio, {QStringLiteral("Empresas")}, {empresas}, &q);
    const QString destino = QDir(ambiente("TAVOREN_DIA_AREA_TRABALHO")).filePath(relatorio + QStringLiteral(".pdf"));
    QFile::remove(destino);
    if (!QFile::copy(dm.UltimaExecucao().Pdf, destino)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(destino));
        return 1;
    }
    std::printf("PDF %s %d\n", qPrintable(destino), dm.UltimaExecucao().Linhas);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplicacao app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    pg::ConnectionParams p;
    if (ambiente("TAVOREN_DIA_HOST").isEmpty()) {
        const std::optional<DataSource> fonte = findDataSource(QStringLiteral("Tavoren"));
        if (!fonte) {
            std::fputs("sem a fonte de dados Tavoren\n", stderr);
            return 2;
        }
        p = fonte->connectionParams();
    } else {
        p.host = ambiente("TAVOREN_DIA_HOST");
        p.port = ambiente("TAVOREN_DIA_PORT").toInt();
        p.database = ambiente("TAVOREN_DIA_BANCO");
        p.user = ambiente("TAVOREN_DIA_USUARIO");
        p.password = ambiente("TAVOREN_DIA_SENHA");
    }
    // Started while the server restarts, the operator starts it again until it connects.
    for (int tentativa = 0;; ++tentativa) {
        try {
            dbkuo().Open(p);
            break;
        } catch (const pg::PgError& e) {
            if (!e.connectionLost() || tentativa == 60)
                throw;
            QThread::msleep(500);
        }
    }
    TControleTransacao::DefinirDatabase(&dbkuo());
    // Logged in again as the login would: a session of its own on the new connection.
    AtivarRecuperacaoConexao(dbkuo(), [] {
        Sessao().Numero = RegistrarSessaoUsuario(1, Sessao().Usuario, QStringLiteral("10.0.0.99"));
        return true;
    });
    Sessao().Empresa = ambiente("TAVOREN_DIA_EMPRESA").isEmpty() ? 1 : ambiente("TAVOREN_DIA_EMPRESA").toInt();
    Sessao().Login = ambiente("TAVOREN_DIA_LOGIN");
    Sessao().Usuario = ambiente("TAVOREN_DIA_FUNCIONARIO").toInt();
    Sessao().Numero = ambiente("TAVOREN_DIA_SESSAO") == QLatin1String("nova")
                          ? RegistrarSessaoUsuario(1, Sessao().Usuario, QStringLiteral("10.0.0.99"))
                          : ambiente("TAVOREN_DIA_SESSAO").toLongLong();
    const int r = args[0] == QLatin1String("faturar")   ? Faturar(args.mid(1))
                  : args[0] == QLatin1String("entrada") ? Entrada(args.mid(1))
                  : args[0] == QLatin1String("carga")   ? Carga(args.mid(1))
                  : args[0] == QLatin1String("montagem") ? Montagem(args.mid(1))
                  : args[0] == QLatin1String("liberar")  ? Liberar(args.mid(1))
                  : args[0] == QLatin1String("expedir")  ? Expedir(args.mid(1))
                  : args[0] == QLatin1String("transferir") ? Transferir(args.mid(1))
                  : args[0] == QLatin1String("sintegra") ? Sintegra(args.mid(1))
                  : args[0] == QLatin1String("-jar") ? Visualizador(args.mid(1))
                                                        : Vendas(args[1]);
    std::puts("FIM");
    return r;
}
