// The month's third week: the prints. The week's loads for it (orders typed on the sales workstations, approved,
// separated and loaded as the week does), each load's map from the load screen through the print manager, the
// report maps of both on "Mapa de Coleta" (which marks them mapped), a counter invoice billed at the card-payment
// desk with its draft through the print manager, the loads invoiced and their NF-e, an invoiced load mapped again
// on "Mapa de Separação por Notas Fiscais", and the loads' invoices printed and reprinted on the pre-printed form
// of layout 23. Printers are pseudo-terminals or the desktop file ("<Arquivo>"); what they got is read back as the
// matrix printer lays it out. See docs/scenario.md ("The third week, the prints").
#include "MesDistribuidora.h"
#include "OperadorDia.h"
#include "ImpressaoMes.h"
#include "TelasDia.h"
#include "config/UnDMConf.h"
#include "config/UnFormConf.h"
#include "countercash/UnFormCaixaBalcaoRecebTEF.h"
#include "countercash/UnFormCaixaBalcaoTEF.h"
#include "finance/cash/UnFormCx.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "invoicing/printing/UnImprNF.h"
#include "logistics/loads/UnFormCar.h"
#include "logistics/loads/UnFormImprMapas.h"
#include "printing/manager/UnGerImpr.h"
#include "reports/UnDMImpressao.h"
#include "sales/finalisation/UnEf.h"
#include "tests/devices/labels/ImpressoraEtiquetaSimulada.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/AmbienteNFeTeste.h"
#include "tests/support/PaginasEscP.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/TextoPdf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace tavoren::cenario {

namespace {

// Each invoice the layout-23 forms carry, "number:total" as printed (the number at the top of each form, the total
// in the closing block of its last form), in the order printed.
QStringList NotasDosFormularios(const QByteArray& bytes)
{
    const test::TImpressoEscP p = test::LerEscP(bytes);
    QStringList notas;
    for (int pagina = 1; pagina <= p.Paginas.size(); ++pagina) {
        const QString total = test::TextoEm(p, pagina, 60, 107, 29).trimmed();
        if (!total.isEmpty())
            notas << test::TextoEm(p, pagina, 2, 62, 6) + u':' + total;
    }
    return notas;
}

} // namespace

void TMesDistribuidora::SemanaImpressao()
{
    cargasImpressao();
    if (m_cargasImpressao.isEmpty())
        return;
    mapasCargas();
    abrirCaixaImpressao();
    rascunhoBalcao();
    Faturamento();
    notasEletronicasImpressao();
    mapaNotas();
    notasFormulario();
    efetivarCargasImpressao();
}

// The week's orders typed on the sales workstations (a plain round: no workstation killed), each with its map
// observation, the blocked ones authorised and the quotes approved, sent to separation and taken by the week's loads, as the week does. The first
// two operators do not type: each would be offered to take up the order its workstation was killed typing on the
// week's last day of selling, which the week keeps as the kill left it.
void TMesDistribuidora::cargasImpressao()
{
    m_diaSemana = 4;
    std::vector<std::unique_ptr<QTemporaryFile>> planos;
    QList<TEstacaoDia> estacoes;
    m_observacoesMapa = true;
    std::vector<std::unique_ptr<QProcess>> processos = iniciarVendas(2, Estacoes(), false, planos, estacoes);
    m_observacoesMapa = false;
    m_saidasEstacoes << aguardarEstacoes(processos, estacoes);
    Autorizacao();
    Aprovacao();
    separar();
    montarCargas();
    m_cargasImpressao = m_cargas;
}

// Each load's map from "Montagem de Carregamento" ("Impr.Mapa") through the print manager's layout of the loads'
// map: the first to the warehouse's printer (a pseudo-terminal), the other to the desktop file. The print manager's
// map marks nothing; then the report maps of both are printed on "Mapa de Coleta" with the company's report layout,
// which marks each load mapped ("MP").
void TMesDistribuidora::mapasCargas()
{
    NoEscritorio();
    TOperadorDia operador;
    TImpressoraTerminal deposito(QStringLiteral("DEPOSITO"));
    test::AbridorArquivos abridor;
    RegistrarDialogoImpressoras();
    InstalarGerenciadorImpressao();
    QStringList layouts;
    operador.janelas.insert(QStringLiteral("FormGerImpr"), ImprimirNoGerenciador(layouts));
    for (int i = 0; i < m_cargasImpressao.size(); ++i) {
        const int carga = m_cargasImpressao[i];
        const bool arquivo = i % 2 == 1;
        operador.janelas.insert(QStringLiteral("FormImpressoras"),
                                test::impressora(arquivo ? QStringLiteral("<Arquivo>") : deposito.Porta()));
        EscolherRegistro(operador, QStringLiteral("carcod"), carga);
        QFile::remove(ObterPastaDesktop() + QStringLiteral("/Mapa.txt"));
        {
            QPointer<TFormCar> f = Abrir<TFormCar>("formcar");
            Clicar(f, "tbBuscar");
            Clicar(f, "tbImprMapa");
            delete f.data();
        }
        const QByteArray mapa = arquivo ? ArquivoDesktop("Mapa.txt") : deposito.Recebido();
        const QString nome = QStringLiteral("mapa-carga-%1.txt").arg(carga);
        GravarPaginas(Artefato(nome, QStringLiteral("o mapa de separação da carga %1 pelo gerenciador de impressão (%2), "
                                                    "página a página")
                                         .arg(carga)
                                         .arg(arquivo ? QStringLiteral("no arquivo da área de trabalho")
                                                      : QStringLiteral("na impressora do depósito"))),
                      mapa);
        const QStringList linhas = test::LerEscP(mapa).Linhas();
        const bool daCarga = std::any_of(linhas.begin(), linhas.end(), [carga](const QString& l) {
            return l.contains(QRegularExpression(QStringLiteral("Carregamento\\s*:\\s*0*%1\\b").arg(carga)));
        });
        if (daCarga)
            ++m_mapasGerenciador;
        else
            falha(QStringLiteral("mapa da carga %1 pelo gerenciador: %2 linhas (%3)")
                      .arg(carga)
                      .arg(linhas.size())
                      .arg(operador.mensagens.join(QStringLiteral(" / "))));
    }
    conferir(QStringLiteral("layouts do gerenciador para os mapas das cargas"), layouts.join(u' '),
             QStringList(m_cargasImpressao.size(), QStringLiteral("tv_mapa_sep_car")).join(u' '));
    QStringList cargas;
    for (int c : m_cargasImpressao)
        cargas << QString::number(c);
    const QString lista = u'{' + cargas.join(u',') + u'}';
    const QString mapeadas = QStringLiteral("select count(*) from cars where carscarsta = 'MP' and carscarcod = "
                                            "any(cast(:0 as integer[]))");
    conferir(QStringLiteral("mapas do gerenciador não marcam as cargas"), valor(mapeadas, lista), QStringLiteral("0"));

    // The report maps: the company's map layout set to the report of layout 6 on the configuration screen.
    const QString layoutAntes = valor(QStringLiteral("select confmapcarlay from conf where confempparcod = 1"));
    layoutMapaCarga(QStringLiteral("6"), operador);
    auto& impressao = DMImpressao();
    const auto visualizador = impressao.Visualizador;
    QStringList pdfs;
    impressao.Visualizador = [&pdfs](const QString& pdf) { pdfs << pdf; };
    {
        QPointer<TFormImprMapaColeta> m = Abrir<TFormImprMapaColeta>("formimprmapacoleta");
        Digitar(m, "EditCargas", cargas.join(u';'));
        Clicar(m, "bbReImprimir");
        delete m.data();
    }
    if (pdfs.size() == 1) {
        QFile::copy(pdfs.first(), Artefato(QStringLiteral("mapas-relatorio.pdf"),
                                           QStringLiteral("os mapas de separação (relatório, layout 6) das cargas %1 "
                                                          "pelo mapa de coleta")
                                               .arg(cargas.join(QStringLiteral(", ")))));
        static const QRegularExpression titulo(QStringLiteral("MAPA DE SEPARAÇÃO - CARREGAMENTO: ([\\d,]+)"));
        conferir(QStringLiteral("cargas do mapa em relatório"), titulo.match(test::TextoPdf(pdfs.first(), 1, 1)).captured(1),
                 cargas.join(u','));
    } else
        falha(QStringLiteral("mapas em relatório das cargas: %1 PDF (%2)")
                  .arg(pdfs.size())
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
    impressao.Visualizador = visualizador;
    conferir(QStringLiteral("cargas mapeadas pelo mapa de coleta"), valor(mapeadas, lista),
             QString::number(m_cargasImpressao.size()));
    layoutMapaCarga(layoutAntes, operador);
    DefinirFabricaGerenciadorImpressao(nullptr);
    DefinirFabricaEscolhaImpressora({});
}

// The week closed the day's desk on Friday and the month runs on the same day: the week's money goes to a desk of
// its own, typed on the desks' register (whose first open day is today).
void TMesDistribuidora::abrirCaixaImpressao()
{
    NoEscritorio();
    TOperadorDia operador;
    auto f = Tela<TFormCx>("formcx");
    f->tbNovo->click();
    Digitar(f.get(), "DBEditDes", QStringLiteral("CAIXA BALCAO"));
    Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("caixa da semana 3"));
    m_caixaImpressao = f->QueryCadastro[u"cxcod"].AsInteger();
}

// The week's invoices' NF-e (its loads' and the counter's): generated, checked and authorised by the tax authority
// stand-in as the day's are. Only these: the week's own documents it left without an NF-e stay so.
void TMesDistribuidora::notasEletronicasImpressao()
{
    NoEscritorio();
    TOperadorDia operador;
    test::AmbienteNFeTeste ambiente;
    if (!ambiente.Erro().isEmpty()) {
        falha(QStringLiteral("ambiente da NF-e: ") + ambiente.Erro());
        return;
    }
    QStringList cargas;
    for (int c : m_cargasImpressao)
        cargas << QString::number(c);
    TQuery notas{SelecaoNFe() + QStringLiteral("and coalesce(nfe_infprot_nprot, '') = '' and (nfpvcarcod in (%1) or "
                                               "nfcod = %2) order by nfnum")
                                    .arg(cargas.join(u','))
                                    .arg(m_notaRascunho)};
    int geradas = 0;
    const int autorizadas = GerarEnviarNFes(ambiente, notas, geradas);
    if (autorizadas < 0)
        return;
    m_nfeGeradas += geradas;
    m_nfeAutorizadas += autorizadas;
    m_danfes += QDir(ambiente.home.filePath(QStringLiteral("pdf"))).entryList({QStringLiteral("*-nfe.pdf")}, QDir::Files).size();
}

// A counter sale at the card-payment desk billed by "NF" (the invoice of the desk's operation 211): its draft
// through the print manager's "RASCUNHO_NF" to the counter's printer (a pseudo-terminal), then its installments
// settled on the receiving page by bank slip on the week's desk.
void TMesDistribuidora::rascunhoBalcao()
{
    const int pedido = digitarPedidoBalcao({{produto(12), 2}, {produto(26), 1}});
    if (pedido == 0)
        return;
    NoEscritorio();
    TOperadorDia operador;
    TImpressoraTerminal balcao(QStringLiteral("BALCAO"));
    RegistrarDialogoImpressoras();
    InstalarGerenciadorImpressao();
    QStringList layouts;
    operador.janelas.insert(QStringLiteral("FormGerImpr"), ImprimirNoGerenciador(layouts));
    operador.janelas.insert(QStringLiteral("FormImpressoras"), test::impressora(balcao.Porta()));
    // The desk's invoice numbered in the sales' series for the sale, as the company numbers its NF-e (no layout
    // register screen).
    TQuery{QStringLiteral("update eol set eollaycod = 1 where eolempparcod = 1 and eolopnfcod = 211")}.ExecSQL();
    QPointer<TFormCaixaBalcaoTEF> lista = Abrir<TFormCaixaBalcaoTEF>("finreccaixabalcaotef");
    if (auto r = ReceberPedido<TFormCaixaBalcaoRecebTEF>(*lista, pedido); !r) {
        falha(QStringLiteral("pedido de balcão %1 fora do caixa TEF").arg(pedido));
    } else {
        r->bbNFClick();
        m_notaRascunho = r->CodigoNota();
        const QByteArray rascunho = balcao.Recebido();
        GravarPaginas(Artefato(QStringLiteral("rascunho-balcao.txt"),
                               QStringLiteral("o rascunho da nota de balcão (pedido %1) pelo gerenciador de impressão, "
                                              "página a página")
                                   .arg(pedido)),
                      rascunho);
        conferir(QStringLiteral("layout do gerenciador para o rascunho"), layouts.join(u' '), QStringLiteral("lay0001"));
        static const QRegularExpression controle(QStringLiteral("CONTROLE: (\\d+)"));
        static const QRegularExpression total(QStringLiteral("VALOR TOTAL   :\\s+([\\d.,]+)"));
        const QString texto = test::LerEscP(rascunho).Linhas().join(u'\n');
        m_rascunho = controle.match(texto).captured(1) + u':' + total.match(texto).captured(1);
        conferir(QStringLiteral("rascunho da nota de balcão (número:total)"), m_rascunho,
                 valor(QStringLiteral("select lpad(nfnum::text, 6, '0') || ':' || replace(to_char(nfvl, 'FM999990D00'), "
                                      "'.', ',') from nf where nfcod = :0"),
                       m_notaRascunho));
        r->CarregarRecebimento();
        r->EditCxCod->setText(QString::number(m_caixaImpressao));
        for (int i = 0; i < 6 && r->PageControl1->currentIndex() != 3; ++i) {
            if (r->EditDocV->text().isEmpty())
                r->CarregarRecebimento();
            r->EditTCCod->setText(QString::number(cobranca(2)));
            r->AdicionarPagamento();
        }
        if (r->PageControl1->currentIndex() != 3)
            falha(QStringLiteral("nota de balcão %1: parcelas não quitadas (%2)")
                      .arg(m_notaRascunho)
                      .arg(operador.mensagens.join(QStringLiteral(" / "))));
    }
    delete lista.data();
    TQuery{QStringLiteral("update eol set eollaycod = 55 where eolempparcod = 1 and eolopnfcod = 211")}.ExecSQL();
    DefinirFabricaGerenciadorImpressao(nullptr);
    DefinirFabricaEscolhaImpressora({});
}

// The first load, invoiced and not expedited, mapped again on "Mapa de Separação por Notas Fiscais" (the company's
// text layout again) to the warehouse's printer: its "MP" row is not written twice.
void TMesDistribuidora::mapaNotas()
{
    NoEscritorio();
    TOperadorDia operador;
    TImpressoraTerminal deposito(QStringLiteral("DEPOSITO"));
    RegistrarDialogoImpressoras();
    operador.janelas.insert(QStringLiteral("FormImpressoras"), test::impressora(deposito.Porta()));
    const int carga = m_cargasImpressao.first();
    {
        QPointer<TFormImprMapaNF> n = Abrir<TFormImprMapaNF>("formimprmapanf");
        n->QueryCar.Open(QVariantList{carga, 1});
        Clicar(n, "tbImprimir");
        n->QueryCar.Close();
        delete n.data();
    }
    const QByteArray mapa = deposito.Recebido();
    GravarPaginas(Artefato(QStringLiteral("mapa-notas-carga-%1.txt").arg(carga),
                           QStringLiteral("o mapa de separação da carga %1 faturada, de novo pelo mapa de separação por "
                                          "notas fiscais, página a página")
                               .arg(carga)),
                  mapa);
    m_mapaNotas = test::LerEscP(mapa).Linhas().join(u'\n').contains(
        QRegularExpression(QStringLiteral("Carregamento\\s*:\\s*0*%1\\b").arg(carga)));
    if (!m_mapaNotas)
        falha(QStringLiteral("mapa por notas da carga %1: nada impresso (%2)")
                  .arg(carga)
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
    DefinirFabricaEscolhaImpressora({});
}

// The loads' invoices on the pre-printed form of layout 23 from "Imprimir Notas Fiscais" to the forms' printer (a
// pseudo-terminal), then the first load's again from "ReImprimir Notas Fiscais" with its reason.
// The sale operation prints on layout 23 for the run, as on the day's evening (no register screen gives an
// operation its layout yet).
void TMesDistribuidora::notasFormulario()
{
    NoEscritorio();
    TOperadorDia operador;
    TImpressoraTerminal formularios(QStringLiteral("FORMULARIOS"));
    RegistrarDialogoImpressoras();
    TQuery{QStringLiteral("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values (1, 23, 0, "
                          "'1', '', 23) on conflict do nothing;"
                          "update eol set eollaycod = 23 where eolempparcod = 1 and eolopnfcod = 500")}
        .ExecSQL();
    QStringList cargas;
    for (int c : m_cargasImpressao)
        cargas << QString::number(c);
    // "number:total" of the loads' invoices, as the form prints them.
    const auto esperadas = [this](const QString& lista) {
        QStringList r;
        TQuery q{QStringLiteral("select nfnum, nfvc from nf where nfpvcarcod = any(cast(:0 as integer[])) and nfsta <> "
                                "'EX' and nfopnfcod = 500 order by nfnum")};
        q.Open(QVariantList{u'{' + lista + u'}'});
        for (; !q.Eof(); q.Next())
            r << FormatFloat(QStringLiteral("000000"), q[u"nfnum"].AsFloat()) + u':' +
                     FormatFloat(QStringLiteral("#,##0.00"), q[u"nfvc"].AsFloat());
        return r;
    };
    operador.janelas.insert(QStringLiteral("FormImpressoras"), test::impressora(formularios.Porta()));
    const auto imprimir = [&](const char* menu, const QString& tipo, const QString& formula) {
        QPointer<TFormImprNF> f = Abrir<TFormImprNF>(menu);
        f->setProperty("Tipo", tipo);
        f->FormShow();
        Digitar(f.data(), "EditCar", formula);
        if (tipo == QLatin1String("R"))
            f->Memo1->setPlainText(QStringLiteral("FORMULARIO ENROSCOU NA IMPRESSORA"));
        Clicar(f.data(), "tbImprimir");
        delete f.data();
    };
    imprimir("venfatimprnf", QStringLiteral("I"), cargas.join(u';'));
    const QByteArray impressas = formularios.Recebido();
    GravarPaginas(Artefato(QStringLiteral("notas-layout23.txt"),
                           QStringLiteral("as notas das cargas %1 no formulário do layout 23, na impressora de "
                                          "formulários, página a página")
                               .arg(cargas.join(QStringLiteral(", ")))),
                  impressas);
    m_formularios = NotasDosFormularios(impressas);
    conferir(QStringLiteral("notas das cargas no formulário 23 (número:total)"), m_formularios.join(u' '),
             esperadas(cargas.join(u',')).join(u' '));
    conferir(QStringLiteral("notas das cargas marcadas impressas"),
             valor(QStringLiteral("select count(*) filter (where nfsta <> 'IM') from nf where nfpvcarcod = "
                                  "any(cast(:0 as integer[])) and nfsta <> 'EX' and nfopnfcod = 500"),
                   u'{' + cargas.join(u',') + u'}'),
             QStringLiteral("0"));
    imprimir("venfatreimprnf", QStringLiteral("R"), cargas.first());
    const QByteArray reimpressas = formularios.Recebido();
    GravarPaginas(Artefato(QStringLiteral("notas-layout23-reimpressao.txt"),
                           QStringLiteral("as notas da carga %1 reimpressas no formulário do layout 23, na impressora "
                                          "de formulários, página a página")
                               .arg(cargas.first())),
                  reimpressas);
    m_reimpressas = NotasDosFormularios(reimpressas);
    // Each reprinted invoice keeps its status and gets a printed period with the reason.
    conferir(QStringLiteral("notas da carga %1 reimpressas com o motivo").arg(cargas.first()),
             valor(QStringLiteral("select count(*) filter (where nfsta = 'IM' and exists (select 1 from nfs where "
                                  "nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie and "
                                  "nfsnfparcod = nfparcod and nfsobs = 'FORMULARIO ENROSCOU NA IMPRESSORA')) || '/' || "
                                  "count(*) from nf where nfpvcarcod = :0 and nfsta <> 'EX' and nfopnfcod = 500"),
                   m_cargasImpressao.first()),
             QStringLiteral("%1/%1").arg(m_reimpressas.size()));
    conferir(QStringLiteral("notas da carga %1 reimpressas no formulário 23 (número:total)").arg(cargas.first()),
             m_reimpressas.join(u' '), esperadas(cargas.first()).join(u' '));
    TQuery{QStringLiteral("update eol set eollaycod = 1 where eolempparcod = 1 and eolopnfcod = 500")}.ExecSQL();
    DefinirFabricaEscolhaImpressora({});
}

// The week's loads finalised on the load finalisation screen on the week's desk: every invoice of each marked, its
// installments finalised into titles with the collection types they carry.
void TMesDistribuidora::efetivarCargasImpressao()
{
    NoEscritorio();
    TOperadorDia operador;
    for (int carga : m_cargasImpressao) {
        operador.mensagens.clear();
        QPointer<TFormEf> f = Abrir<TFormEf>("");
        if (!f->QueryCar.Locate(QStringLiteral("carcod"), carga)) {
            falha(QStringLiteral("carga %1 fora da efetivação").arg(carga));
            delete f.data();
            continue;
        }
        f->DBGridCarDblClick();
        f->EditCXCod->setText(QString::number(m_caixaImpressao));
        for (f->QueryNF.First(); !f->QueryNF.Eof(); f->QueryNF.Next())
            if (f->QueryNF[u"tipo"].AsString() == QLatin1String("NF")) {
                f->QueryNF.Edit();
                f->QueryNF[u"chk"].SetAsString(QStringLiteral("X"));
                f->QueryNF.Post();
            }
        Clicar(f, "tbGravar");
        Clicar(f, "tbGravar");
        delete f.data();
        conferir(QStringLiteral("parcelas da carga %1 efetivadas").arg(carga),
                 valor(QStringLiteral("select count(*) from cprpg join cpr on cprempparcod = cprpgcprempparcod and cprcod "
                                      "= cprpgcprcod join nf on nfcod = cprnfcod where nfpvcarcod = :0 and nfsta <> 'EX' "
                                      "and cprpgsta <> 'E'"),
                       carga),
                 QStringLiteral("0"));
    }
}

// The company's layout of the loads' map typed on the configuration screen.
void TMesDistribuidora::layoutMapaCarga(const QString& layout, TOperadorDia& operador)
{
    TDMConf dm;
    auto f = std::make_unique<TFormConf>(&dm);
    Mostrar(f.get());
    f->tbAlterar->click();
    Digitar(f.get(), "confmapcarlay", layout);
    Gravar(f.get(), dm.QueryConf, operador, QStringLiteral("layout do mapa por carregamento"));
}

void TMesDistribuidora::conciliarImpressao()
{
    // However many times a load is mapped, its "MP" row is written once.
    conferir(QStringLiteral("cargas marcadas \"MP\" mais de uma vez"),
             valor(QStringLiteral("select count(*) from (select 1 from cars where carscarsta = 'MP' group by "
                                  "carscarempparcod, carscarcod having count(*) > 1) s")),
             QStringLiteral("0"));
    for (int carga : m_cargasImpressao)
        conferir(QStringLiteral("carga %1 marcada \"MP\" uma vez").arg(carga),
                 valor(QStringLiteral("select count(*) from cars where carscarsta = 'MP' and carscarcod = :0"), carga),
                 QStringLiteral("1"));
}

QStringList TMesDistribuidora::relatorioImpressao() const
{
    QStringList cargas;
    for (int c : m_cargasImpressao)
        cargas << QString::number(c);
    return {QStringLiteral("Mapas (semana 3): cargas %1; %2 mapas pelo gerenciador de impressão (sem marcar), "
                           "mapas em relatório pelo mapa de coleta, a carga %3 faturada mapeada de novo pelas notas "
                           "(%4), cada carga \"MP\" uma vez")
                .arg(cargas.join(QStringLiteral(", ")))
                .arg(m_mapasGerenciador)
                .arg(cargas.value(0))
                .arg(m_mapaNotas ? QStringLiteral("impresso") : QStringLiteral("não impresso")),
            QStringLiteral("Formulário 23 (semana 3): %1 notas impressas (número:total lidos das páginas: %2), %3 "
                           "reimpressas com o motivo")
                .arg(m_formularios.size())
                .arg(m_formularios.join(QStringLiteral(", ")))
                .arg(m_reimpressas.size()),
            QStringLiteral("Rascunho (semana 3): nota de balcão %1 faturada no caixa TEF, rascunho pelo gerenciador "
                           "(número:total %2)")
                .arg(m_notaRascunho)
                .arg(m_rascunho)};
}

} // namespace tavoren::cenario
