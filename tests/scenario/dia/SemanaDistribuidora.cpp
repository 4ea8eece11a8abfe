#include "SemanaDistribuidora.h"
#include "DadosDia.h"

#include "EntradaDia.h"
#include "EstacaoImpressora.h"
#include "OperadorDia.h"
#include "TelasDia.h"
#include "config/UnDMConf.h"
#include "config/UnFormConf.h"
#include "countercash/UnFormCaixaBalcaoRecebTEF.h"
#include "countercash/UnFormCaixaBalcaoTEF.h"
#include "cte/freight/UnFrmCFrete.h"
#include "cte/issuing/UnDMCTe.h"
#include "cte/issuing/UnFormCTe.h"
#include "cte/issuing/UnFormCTeConfig.h"
#include "cte/issuing/UnFormCTeIncluirNF.h"
#include "cte/issuing/UnFormCTeSefaz.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/UnDMEcf.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "finance/cheques/UnFormCustCheque.h"
#include "finance/payables/UnBuscaDoc.h"
#include "finance/payables/UnPagCheque.h"
#include "finance/payroll/UnFormFolhaPagamento.h"
#include "framework/widgets/FormProcesso.h"
#include "registers/companies/UnFormEmp.h"
#include "registers/staff/UnFormFun.h"
#include "finance/payables/UnPagDoc.h"
#include "finance/cash/UnFormCx.h"
#include "finance/settlement/UnFormBaiRC.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/widgets/EventosMensagem.h"
#include "goods/entry/UnFormNF.h"
#include "invoicing/outgoing/UnManNFSai.h"
#include "invoicing/outgoing/UnOutrasNFEs.h"
#include "invoicing/returns/UnTDVNF.h"
#include "goods/utilitybills/UnFormNFEntradaAguaEnergiaGas.h"
#include "products/record/UnFormProServ.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnMensSenha.h"
#include "tests/support/AmbienteNFeTeste.h"
#include "framework/search/FormL.h"
#include "logistics/checks/UnFormConfCega.h"
#include "logistics/checks/UnFormLancConfCega.h"
#include "logistics/loads/UnFormCar.h"
#include "logistics/loads/UnFormCarNf.h"
#include "logistics/loads/UnFormExped.h"
#include "logistics/loads/UnFormImprMapas.h"
#include "logistics/loads/UnFormMapPed.h"
#include "products/record/UnFormProdutoAlternativo.h"
#include "purchasing/UnFormPedCompra.h"
#include "purchasing/UnDevFornCar.h"
#include "purchasing/UnFormPedCompraIncluiPCI.h"
#include "sales/datamodule/UnDMVen.h"
#include "sales/registers/UnCadastrosVen.h"
#include "stock/adjustments/UnFormAjusteEst.h"
#include "stock/release/UnAtuEntr.h"
#include "stock/transfers/UnFormTransfEstoque.h"
#include "tef/VUVuTEFCliSiTefComum.h"
#include "tests/cte/CTeTeste.h"
#include "tests/nfe/NFeTeste.h"
#include "tests/support/AutoridadeFiscalTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"
#include "tests/support/BematechSimulada.h"
#include "tests/support/DarumaSimulada.h"
#include "tests/support/DriverECFTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/ImpressoraSimulada.h"

#include "dfe/DFeSSL.h"
#include "nfe/model/NFeW.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QTableWidget>
#include <QTextEdit>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

namespace tavoren::cenario {

namespace {

// A São Paulo state registration from its first eight digits: its two check digits in places 9 and 12.
QString InscricaoSP(const QString& oito)
{
    static const int p1[] = {1, 3, 4, 5, 6, 7, 8, 10};
    int soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += oito[i].digitValue() * p1[i];
    QString ie = oito + QString::number((soma % 11) % 10) + QStringLiteral("00");
    static const int p2[] = {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    soma = 0;
    for (int i = 0; i < 11; ++i)
        soma += ie[i].digitValue() * p2[i];
    return ie + QString::number((soma % 11) % 10);
}

void Como(const char* login, int funcionario)
{
    Sessao().Login = QString::fromLatin1(login);
    Sessao().Usuario = funcionario;
    Sessao().Numero = 0;
}

void Como(const TDiaDistribuidora::TEstacaoDia& pessoa)
{
    Sessao().Login = QString::fromLatin1(pessoa.login);
    Sessao().Usuario = pessoa.funcionario;
    Sessao().Numero = pessoa.sessao;
}

const char* const kDias[] = {"segunda", "terça", "quarta", "quinta", "sexta"};

// The configuration screen altered by the company's administrator: `alterar` sets its controls, then it is saved.
void AlterarConfiguracao(const QString& oque, const std::function<void(QWidget*)>& alterar)
{
    Como("tavoren", 2);
    TOperadorDia operador;
    TDMConf dm;
    auto f = std::make_unique<TFormConf>(&dm);
    Mostrar(f.get());
    f->tbAlterar->click();
    alterar(f.get());
    Gravar(f.get(), dm.QueryConf, operador, oque);
}

// From now on the printer dialog is answered with the warehouse's queue.
void ImprimirNaFila(TOperadorDia& operador, test::TFilaImpressaoDuplo& fila)
{
    RegistrarDialogoImpressoras();
    operador.janelas.insert(QStringLiteral("FormImpressoras"), [&fila](QWidget& w) {
        auto& d = dynamic_cast<TFormImpressoras&>(w);
        d.ComboImpressoras->setCurrentIndex(d.Portas.indexOf(fila.Fila()));
        d.bbOk->click();
        return d.ModalResult();
    });
}

} // namespace

TSemanaDistribuidora::TSemanaDistribuidora(const pg::ConnectionParams& banco, int volume)
    : TDiaDistribuidora(banco, 3 * qMax(volume, 1))
    , m_volume(qMax(volume, 1))
{
    m_fecharCaixa = false;
    m_cargasPorDia = 2 * m_volume;
}

TSemanaDistribuidora::~TSemanaDistribuidora() = default;

int TSemanaDistribuidora::Documentos() const
{
    return valor(QStringLiteral("select (select count(*) from pv) + (select count(*) from nf join opnf on opnfcod = "
                                "nfopnfcod where opnfnat = 'E') + (select count(*) from car)"))
        .toInt();
}

void TSemanaDistribuidora::executarPasso(const QString& nome, const std::function<void()>& f,
                                         QHash<QString, qint64>& tempos)
{
    QElapsedTimer t;
    t.start();
    try {
        f();
    } catch (const std::exception& e) {
        falha(QStringLiteral("%1: %2").arg(nome, QString::fromUtf8(e.what())));
    }
    tempos.insert(nome, t.elapsed());
}

void TSemanaDistribuidora::ExecutarSemana()
{
    const auto passo = [this](const QString& nome, const std::function<void()>& f) { executarPasso(nome, f, m_diasMs); };
    passo(QStringLiteral("segunda"), [this] { Segunda(); });
    ConciliarSemana(QStringLiteral("segunda"));
    for (int dia = 1; dia <= 3; ++dia) {
        const QString nome = QString::fromUtf8(kDias[dia]);
        passo(nome, [this, dia] { DiaDeVendas(dia); });
        ConciliarSemana(nome);
    }
    passo(QStringLiteral("sexta"), [this] { Sexta(); });
    ConciliarSemana(QStringLiteral("sexta"));
}

// ---- Monday: the morning's registers, then the buying and the goods received.
void TSemanaDistribuidora::Segunda()
{
    QElapsedTimer manha;
    manha.start();
    Manha();
    m_duracoes.insert(QStringLiteral("manhã"), manha.elapsed());
    comprar();
    for (TCompra& c : m_compras)
        &c == &m_compras.last() ? receberNoPedido(c) : receber(c);
    notaRepetida();
    entradaInterrompida();
    entradaLote();
    liberarEntradas();
    sugestaoPrecos();
    freteEntrada();
    contaEnergia();
    transferir();
    notasDoDia();
}

void TSemanaDistribuidora::comprar()
{
    Como("tavoren", 2);
    TOperadorDia operador;
    cadastrarFornecedor(QStringLiteral("612223330001"), InscricaoSP(QStringLiteral("61222333")),
                        QStringLiteral("VALE DO SOL ALIMENTOS LTDA"), QStringLiteral("VALE DO SOL"));
    // The purchases account (an expense) on the chart's register.
    m_contaCompras = cadastrarConta(QStringLiteral("COMPRAS"), QStringLiteral("OP.4"), 1);
    // The freight's tax groups (12 % in state and out of it) on their register.
    m_grupoFreteEstado = grupoTributacao(QStringLiteral("FRETE SP"), QStringLiteral("12,00"), QStringLiteral("5353"));
    m_grupoFreteFora = grupoTributacao(QStringLiteral("FRETE FORA"), QStringLiteral("12,00"), QStringLiteral("6353"));
    // What no register screen is built for: the CT-e's layout; entries wait for their release on the entry update
    // screen (the configuration screen has no field for it). The CT-e numbered in series 1 from number 1 on the
    // numbering screen.
    TQuery{QStringLiteral("insert into lay (laycod, laydes, laymodelo) values (57, 'CTE', '57') on conflict (laycod) do update set laydes = excluded.laydes, laymodelo = excluded.laymodelo;"
                          "update conf set confusaratualizentrada = 'S' where confempparcod = 1")}
        .ExecSQL();
    numeracaoNotas(57, 0, QStringLiteral("1"));
    cadastrarOperacoes();
    m_pastaNFe = std::make_unique<QTemporaryDir>();
    pastaInstalacao();

    // The purchase suggestion on the purchase order screen: what the main supplier's product list suggests buying
    // (the products whose stock is below its minimum) goes first into the first order, in the boxes it suggests;
    // then other products by turns. Each supplier's share becomes its purchase orders.
    const QList<QPair<int, int>> sugeridos = sugestaoCompra(m_fornecedores.value(0));
    if (sugeridos.isEmpty())
        falha(QStringLiteral("sugestão de compra vazia"));
    const auto indice = [this](int codigo) {
        for (int p = 1; p <= Produtos; ++p)
            if (produto(p) == codigo)
                return p;
        return 1;
    };
    const int pedidos = 2 * m_volume;
    for (int o = 0; o < pedidos; ++o) {
        TCompra c;
        c.fornecedor = o % 2;
        c.numero = 7001 + o;
        for (int i = 0; i < 4; ++i) {
            int p = 1 + (o * 5 + i * 11) % (Produtos - 3);
            const bool sugerido = o == 0 && i < sugeridos.size();
            if (sugerido)
                p = indice(sugeridos[i].first);
            // The second supplier delivers the first order's first product too, 30 % cheaper: the release
            // leaves the stock at the last entry's cost, so the price suggestion must highlight one of the two lines
            // and none of the others.
            const bool maisBarato = o == 1 && i == 0;
            if (maisBarato)
                p = indice(m_compras.first().itens.first().produto);
            const int codigo = produto(p);
            TItemCompra item;
            item.produto = codigo;
            item.embalagem = valor(QStringLiteral("select uvecod from uve where uveprocod = :0 and uvemult = 12"), codigo)
                                 .toInt();
            item.caixas = sugerido ? sugeridos[i].second : 1 + (o + i) % 3;
            item.valorCaixa = qRound(PrecoProduto(p) * 0.6 * 12 * 100) / 100.0;
            if (maisBarato)
                item.valorCaixa = qRound(PrecoProduto(p) * 0.6 * 12 * 0.7 * 100) / 100.0;
            c.itens << item;
        }
        m_compras << c;
    }

    QList<int> alternativos;
    for (const TCompra& c : m_compras)
        for (const TItemCompra& i : c.itens)
            if (c.fornecedor == 1 && !alternativos.contains(i.produto))
                alternativos << i.produto;
    fornecedorAlternativo(m_fornecedores.value(1), alternativos);
    // The orders, each typed on the purchase order screen.
    for (TCompra& c : m_compras)
        gravarPedidoCompra(c);
}

// The week's operations typed on the fiscal operation register: the purchase for resale (an entry of the supplier's
// own NF-e, a payable, checked against its purchase order, its own PIS/COFINS credit: CST 50, 1,65 % and 7,6 %), the
// incoming freight bills and the freight's service (the CT-e's: accounting status, no receivable, its tax groups, the
// CT-e layout).
void TSemanaDistribuidora::cadastrarOperacoes()
{
    cadastrarOperacoesFiscais({
        {m_operacaoEntrada, QStringLiteral("COMPRA PARA REVENDA"), QStringLiteral("CO"), QStringLiteral("NF"),
         m_contaCompras, QStringLiteral("1"), 0, 2,
         [](QWidget* f) {
             Marcar(f, "DBCheckCpr", true);
             Marcar(f, "DBCheckCPed", true);
             Marcar(f, "DBCheckCv", true); // the release brings the entries' costs to the stock
             Marcar(f, "DBCheckPisCofins", true);
             Digitar(f, "DBEditPisCST", QStringLiteral("50"));
             Digitar(f, "DBEditPis", QStringLiteral("1,65"));
             Digitar(f, "DBEditCofinsCST", QStringLiteral("50"));
             Digitar(f, "DBEditCofins", QStringLiteral("7,6"));
         }},
        {m_operacaoFrete, QStringLiteral("FRETE SOBRE COMPRAS"), QStringLiteral("CT"), QStringLiteral("CT"),
         m_contaCompras, QStringLiteral("1"), 0, 1, [](QWidget* f) { Marcar(f, "DBCheckCpr", true); }},
        {700, QStringLiteral("PRESTACAO DE SERVICO DE TRANSPORTE"), QStringLiteral("CT"), QStringLiteral("CT"),
         m_contaVendas, QStringLiteral("57"), 1, 1,
         [this](QWidget* f) {
             Marcar(f, "DBCheckCpr", false);
             Marcar(f, "DBCheckGT", true);
             Digitar(f, "DBEditGTE", QString::number(m_grupoFreteEstado));
             Digitar(f, "DBEditGTI", QString::number(m_grupoFreteFora));
         }},
    });
}

// The products of the supplier's list on the purchase order screen with a suggestion to buy, and the boxes it
// suggests ("Sugestão", in the supplier's packages), in order: a new order's list, given up afterwards.
QList<QPair<int, int>> TSemanaDistribuidora::sugestaoCompra(int fornecedor)
{
    Como("tavoren", 2);
    TOperadorDia operador;
    QPointer<TFormPedCompra> f = Abrir<TFormPedCompra>("formpedcompra");
    Clicar(f, "tbNovo");
    Digitar(f, "DBEditFor", QString::number(fornecedor));
    Componente(f, "DBEditOpnfCod")->setFocus();
    Digitar(f, "DBEditOpnfCod", QString::number(m_operacaoEntrada));
    Componente(f, "DBEditPlpg")->setFocus();
    f->PageControl1->setCurrentIndex(TFormPedCompra::AbaBusca);
    if (!f->QProd.Active())
        f->bbSelProClick();
    QList<QPair<int, int>> sugeridos;
    for (f->QProd.First(); f->QProd.Active() && !f->QProd.Eof(); f->QProd.Next())
        if (f->QProd[u"for_qtsug"].AsFloat() > 0)
            sugeridos << qMakePair(f->QProd[u"est_pro_cod"].AsInteger(), qRound(f->QProd[u"for_qtsug"].AsFloat()));
    f->Desistir();
    delete f.data();
    m_sugeridos = sugeridos.size();
    return sugeridos;
}

void TSemanaDistribuidora::gravarPedidoCompra(TCompra& c)
{
    Como("tavoren", 2);
    TOperadorDia operador;
    operador.recusar << QStringLiteral("O campo \"Representante\" não foi preenchido."); // no representative
    // Each item on the order's item dialog as the product list fills it (the supplier's box of 12), the boxes and
    // the box's value typed.
    const TItemCompra* item = nullptr;
    operador.janelas.insert(QStringLiteral("FormPedCompraIncluiPCI"), [&item](QWidget& w) {
        auto& d = static_cast<TFormPedCompraIncluiPCI&>(w);
        Mostrar(&d);
        test::Redigitar(d.E("EditQtde"), QString::number(item->caixas));
        test::Redigitar(d.E("EditVlCompra"), Decimal(item->valorCaixa));
        d.E("EditQtde")->setFocus();
        d.bbIncluirItem->click();
        return d.result();
    });
    QPointer<TFormPedCompra> f = Abrir<TFormPedCompra>("formpedcompra");
    Clicar(f, "tbNovo");
    const auto codigo = [&f](const char* campo, int valor, const char* proximo) {
        Digitar(f, campo, QString::number(valor));
        Componente(f, proximo)->setFocus();
    };
    // The supplier brings its defaults (lead time, freight, the plan of its condition); the plan and the
    // collection typed over them.
    codigo("DBEditFor", m_fornecedores.value(c.fornecedor), "DBEditOpnfCod");
    codigo("DBEditOpnfCod", m_operacaoEntrada, "DBEditPlpg");
    codigo("DBEditPlpg", plano(2), "DBEditTcCod");
    codigo("DBEditTcCod", cobranca(2), "DBEditRep");
    // Delivered today (the week runs within one day): an entry refuses an order before its delivery date.
    Digitar(f, "DBEditDtProg", valor(QStringLiteral("select to_char(current_date, 'DD/MM/YYYY')")));
    Componente(f, "DBEditRep")->setFocus();
    // The supplier's product list, each product of the order taken from it.
    f->PageControl1->setCurrentIndex(TFormPedCompra::AbaBusca);
    if (!f->QProd.Active())
        f->bbSelProClick();
    for (const TItemCompra& i : c.itens) {
        if (!f->QProd.Active() || !f->QProd.Locate(QStringLiteral("est_pro_cod"), i.produto)) {
            falha(QStringLiteral("produto %1 fora da lista do fornecedor %2").arg(i.produto).arg(c.fornecedor));
            continue;
        }
        item = &i;
        const qsizetype itens = f->DM->QueryPCI.RecordCount();
        f->DBGrid_ListaProdutosDblClick();
        if (f->DM->QueryPCI.RecordCount() != itens + 1)
            falha(QStringLiteral("item %1 do pedido de compra: %2")
                      .arg(i.produto)
                      .arg(operador.mensagens.join(QStringLiteral(" / "))));
    }
    // The installments the order's plan proposes (30 and 60 days), then saved.
    f->PageControl1->setCurrentIndex(TFormPedCompra::AbaPagamento);
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    if (f->Editando())
        falha(QStringLiteral("pedido de compra do fornecedor %1: %2")
                  .arg(m_fornecedores.value(c.fornecedor))
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
    else
        c.pedido = f->DM->QueryPC[u"pccod"].AsInteger();
    delete f.data();
}

// The products the second supplier delivers, typed as their alternative supplier on the product's screen: its own
// code for each and its box of 12.
void TSemanaDistribuidora::fornecedorAlternativo(int fornecedor, const QList<int>& produtos)
{
    Como("tavoren", 2);
    TOperadorDia operador;
    auto f = Tela<TFormProdutoFPE>("formprodutofpe");
    for (int p : produtos) {
        EscolherRegistro(operador, QStringLiteral("procod"), p);
        Clicar(f.get(), "tbBuscar");
        if (f->DM->CodigoProduto() != p) {
            falha(QStringLiteral("produto %1 não encontrado nos fornecedores alternativos").arg(p));
            continue;
        }
        Clicar(f.get(), "tbAlterar");
        Digitar(f.get(), "EditFpeCod", QString::number(fornecedor));
        Digitar(f.get(), "EditFPEcodproforn", QStringLiteral("VS-%1").arg(p));
        Digitar(f.get(), "EditFPEqtMaster", QStringLiteral("12"));
        Digitar(f.get(), "EditFPEMult", QStringLiteral("12"));
        Tecla(f.get(), "EditFPEPercValorOutrasDespForn", Qt::Key_Return);
        operador.mensagens.clear();
        Clicar(f.get(), "tbGravar");
        if (f->DM->QPro.IsEditing() || operador.mensagens.size() > 1)
            falha(QStringLiteral("fornecedor alternativo do produto %1: %2")
                      .arg(p)
                      .arg(operador.mensagens.join(QStringLiteral(" / "))));
    }
}

QString TSemanaDistribuidora::nfeFornecedor(TCompra& c)
{
    using namespace nfe;
    TNFe n = nfe::teste::NFeCompleta(55);
    const QString cnpj = valor(QStringLiteral("select parcnpjcpf from par where parcod = :0"),
                               m_fornecedores.value(c.fornecedor));
    const QString nome = valor(QStringLiteral("select pardes from par where parcod = :0"), m_fornecedores.value(c.fornecedor));
    n.Ide.natOp = QStringLiteral("VENDA DE PRODUCAO DO ESTABELECIMENTO");
    n.Ide.nNF = c.numero;
    n.Ide.cNF = 31000000 + c.numero;
    n.Ide.dEmi = QDateTime::currentDateTime().addSecs(-3600);
    n.Ide.dSaiEnt = QDateTime::currentDateTime().addSecs(-3000);
    n.Emit.CNPJCPF = cnpj;
    n.Emit.xNome = nome;
    n.Emit.xFant = nome.section(u' ', 0, 1);
    n.Emit.IE = c.fornecedor == 0 ? QStringLiteral("533114222005") : InscricaoSP(QStringLiteral("61222333"));
    n.Dest.CNPJCPF = QStringLiteral("11222333000181");
    n.Dest.xNome = QStringLiteral("ORVANE DISTRIBUIDORA LTDA");
    n.Dest.IE = QStringLiteral("110042490114");
    n.Det.Clear();
    n.Total.ICMSTot.vBC = 0;
    n.Total.ICMSTot.vICMS = 0;
    n.Total.ICMSTot.vProd = 0;
    n.Total.ICMSTot.vPIS = 0;
    n.Total.ICMSTot.vCOFINS = 0;
    n.Total.ICMSTot.vNF = 0;
    for (const TItemCompra& i : c.itens) {
        // The supplier's own code of the product, as its register of the product's suppliers holds it.
        const QString codigo = valor(QStringLiteral("select fpecodproforn from fpe where fpeempparcod = 1 and fpeprocod = "
                                                    ":0 and fpeforparcod = :1"),
                                     QVariantList{i.produto, m_fornecedores.value(c.fornecedor)});
        TDetCollectionItem& d = nfe::teste::AdicionarItem(n, codigo, i.caixas, i.valorCaixa);
        d.Prod.xProd = valor(QStringLiteral("select prodes from pro where procod = :0"), i.produto);
        d.Prod.NCM = valor(QStringLiteral("select proncm from pro where procod = :0"), i.produto);
        d.Prod.uCom = QStringLiteral("CX");
        d.Prod.uTrib = QStringLiteral("CX");
    }
    // Billed as ordered: the order's installments as the invoice's duplicates.
    n.Cobr.Fat.nFat = QString::number(c.numero);
    n.Cobr.Fat.vOrig = double(n.Total.ICMSTot.vNF);
    n.Cobr.Fat.vLiq = double(n.Total.ICMSTot.vNF);
    TQuery parcelas{QStringLiteral("select pcpgcod, pcpgdtvenc, pcpgvl from pcpg where pcpgpccod = :0 order by pcpgcod")};
    parcelas.SetParams(c.pedido);
    for (parcelas.Open(); !parcelas.Eof(); parcelas.Next()) {
        TDupCollectionItem& d = *n.Cobr.Dup.Add();
        d.nDup = parcelas.Fields(0).AsString().rightJustified(3, u'0');
        d.dVenc = QDateTime(parcelas.Fields(1).AsDate(), QTime(0, 0));
        d.vDup = parcelas.Fields(2).AsFloat();
    }
    n.pag[0].indPag = ipPrazo;
    n.pag[0].tPag = fpBoletoBancario;
    n.pag[0].vPag = double(n.Total.ICMSTot.vNF);
    TNFeW w(n);
    w.Opcoes.GerarTagAssinatura = taSempre;
    if (!w.GerarXml()) {
        falha(QStringLiteral("NF-e do fornecedor %1 não escrita: %2").arg(c.numero).arg(w.Gerador.ListaDeAlertas.join(u' ')));
        return {};
    }
    // Signed by the supplier's own certificate, issued by the run's test authority.
    static QHash<QString, QByteArray> certificados;
    if (!certificados.contains(cnpj))
        certificados.insert(cnpj, nfe::teste::AssinaturaTeste::Instancia()
                                      .Autoridade()
                                      .CertificadoEmpresa(cnpj, QStringLiteral("fornecedor"), {}, {}, nome)
                                      .pfx);
    dfe::TDFeSSL ssl;
    ssl.setDadosPFX(certificados.value(cnpj));
    ssl.setSenha(QStringLiteral("fornecedor"));
    QString xml;
    try {
        xml = ssl.Assinar(w.Gerador.ArquivoFormatoXML, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    } catch (const std::exception& e) {
        falha(QStringLiteral("NF-e do fornecedor %1 não assinada: %2").arg(c.numero).arg(QString::fromUtf8(e.what())));
        return {};
    }
    c.chave = QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(xml).captured(1);
    return xml;
}

// The goods of a purchase order arrive with the supplier's NF-e file (checked each evening: schema, signature): the
// file imported on the goods entry screen ("Capturar XML": its supplier, items in the supplier's box of 12, taxes,
// totals, key and duplicates), the order it delivers given, and the entry saved: the order closed, the goods into
// stock (blocked until released) and payables, the file kept in the installation's entries folder.
// The installation's folder on the configuration screen: the entries' supplier files are kept under it (each day's
// NF-e environment points it at its own folder while it runs).
void TSemanaDistribuidora::pastaInstalacao()
{
    TOperadorDia operador;
    TDMConf dm;
    auto f = std::make_unique<TFormConf>(&dm);
    Mostrar(f.get());
    f->tbAlterar->click();
    Digitar(f.get(), "DBEdit1", m_pastaNFe->path());
    Gravar(f.get(), dm.QueryConf, operador, QStringLiteral("pasta de instalação"));
}

void TSemanaDistribuidora::receber(TCompra& c, const std::function<void(TFormNF*)>& antesDeGravar)
{
    c.xml = nfeFornecedor(c);
    if (c.xml.isEmpty())
        return;
    Como("tavoren", 2);
    TOperadorDia operador;
    QPointer<TFormNF> f = Abrir<TFormNF>("confnf");
    Clicar(f, "tbNovo");
    f->QueryNF[u"nfopnfcod"].SetAsInteger(m_operacaoEntrada);
    if (!importarNFe(f, operador, c)) {
        falha(QStringLiteral("NF-e do fornecedor %1 não importada: %2 %3")
                  .arg(c.numero)
                  .arg(operador.mensagens.join(QStringLiteral(" / ")),
                       Componente<QTextEdit>(f, "RichEditXML")->toPlainText().right(800)));
        delete f.data();
        return;
    }
    f->QueryNF[u"nfpccod"].SetAsInteger(c.pedido);
    f->DBEditPedExit();
    if (antesDeGravar)
        antesDeGravar(f);
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    if (operador.mensagens.contains(QStringLiteral("Nota fiscal gravada com sucesso!")))
        c.nota = f->QueryNF[u"nfcod"].AsInteger();
    else
        falha(QStringLiteral("entrada da nota %1: %2 %3")
                  .arg(c.numero)
                  .arg(operador.mensagens.join(QStringLiteral(" / ")), f->Relatorio().join(u' ').right(800)));
    delete f.data();
}

// The supplier's file chosen in the dialog of "Capturar XML": true when the screen took it without critiques.
bool TSemanaDistribuidora::importarNFe(TFormNF* f, TOperadorDia& operador, const TCompra& c)
{
    const QString arquivo = m_pastaNFe->filePath(QStringLiteral("NFe%1.xml").arg(c.chave));
    if (!QFile::exists(arquivo)) {
        QFile a(arquivo);
        if (!a.open(QIODevice::WriteOnly) || a.write(c.xml.toUtf8()) < 0)
            return false;
    }
    operador.janelas.insert(QStringLiteral("DialogoArquivo"), [arquivo](QWidget& w) {
        static_cast<QFileDialog&>(w).selectFile(arquivo);
        return int(QDialog::Accepted);
    });
    operador.mensagens.clear();
    Clicar(f, "bbCapturarXML");
    return operador.mensagens.contains(QStringLiteral("Nenhuma crítica encontrada. Arquivo importado com sucesso! "
                                                      "Confirme as informações na tela e clique em gravar."));
}

// The day's entries released into stock on the entry update screen: every pending one marked and released, their
// blocked units freed for sale.
void TSemanaDistribuidora::liberarEntradas()
{
    Como("tavoren", 2);
    TOperadorDia operador;
    QPointer<TFormAtuEntr> f = Abrir<TFormAtuEntr>("formatuentr");
    Clicar(f, "tbSelecionar");
    int marcadas = 0;
    for (const TCompra& c : m_compras) {
        if (!c.nota)
            continue;
        if (!f->QueryFornNF.Active() || !f->QueryFornNF.Locate(QStringLiteral("nfcod"), c.nota)) {
            falha(QStringLiteral("entrada da nota %1 fora da atualização de entradas").arg(c.numero));
            continue;
        }
        f->DBGridFornNF->setFocus();
        QTest::keyClick(f->DBGridFornNF, Qt::Key_Space);
        ++marcadas;
    }
    operador.mensagens.clear();
    if (marcadas > 0)
        Clicar(f, "tbLiberar");
    if (!operador.mensagens.contains(QStringLiteral("Estoque liberado!")))
        falha(QStringLiteral("entradas não liberadas: ") + operador.mensagens.join(QStringLiteral(" / ")));
    m_entradasLiberadas = valor(QStringLiteral("select count(*) from nf join opnf on opnfcod = nfopnfcod where "
                                               "opnfnat = 'E' and nfsta = 'SA'"))
                              .toInt();
    delete f.data();
}

void TSemanaDistribuidora::freteEntrada()
{
    const TCompra* compra = nullptr;
    for (const TCompra& c : m_compras)
        if (c.nota && !compra)
            compra = &c;
    if (!compra) {
        falha(QStringLiteral("frete: nenhuma nota recebida"));
        return;
    }
    Como("tavoren", 2);
    TOperadorDia operador;
    QPointer<TFrmCFrete> f = Abrir<TFrmCFrete>("frmcfrete_ent");
    Clicar(f, "tbNovo");
    Digitar(f, "DBEditNum", QStringLiteral("4501"));
    Digitar(f, "DBEditSerie", QStringLiteral("1"));
    f->ComboBoxModelo->setCurrentIndex(1); // 08 - CT
    Digitar(f, "DBEditOpNF", QString::number(m_operacaoFrete));
    Digitar(f, "DBEditForn", QString::number(m_fornecedores.value(compra->fornecedor)));
    Digitar(f, "DBEditTotal", QStringLiteral("85,40"));
    f->DBEditOpNF->setFocus();
    Digitar(f, "EditNFNum", QString::number(compra->numero));
    f->EditNFNumExit();
    Clicar(f, "bbIncluirNF");
    Digitar(f, "EditParcela", QStringLiteral("1"));
    Digitar(f, "EditTCParc", QStringLiteral("1"));
    Digitar(f, "EditValorParc", QStringLiteral("85,40"));
    Digitar(f, "EditVencimento", QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    f->EditVencimento->setFocus();
    QTest::keyClick(f->EditVencimento, Qt::Key_Return);
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    const int id = f->DM->QCFrete.IsEditing() ? 0 : f->DM->Id();
    delete f.data();
    if (id <= 0) {
        falha(QStringLiteral("conhecimento de frete não gravado: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return;
    }
    if (valor(QStringLiteral("select nfconhecfretecod from nf where nfcod = :0"), compra->nota).toInt() != id)
        falha(QStringLiteral("a nota %1 sem o conhecimento de frete").arg(compra->numero));
    m_freteConta = valor(QStringLiteral("select cprcod from cpr where cprtipo = 'CPO' and cprmodg = 'CT' and "
                                        "cprdocnum = 4501")).toInt();
    conferir(QStringLiteral("conta a pagar do frete: parcelas e títulos"), titulosFrete(), QStringLiteral("85.40 LA"));
}

// The month's electricity bill: the power company typed on the supplier register, its account and service
// operation on theirs, the consumption on the services register, and the bill entered on "Entrada de Água/Energia
// Elétrica/Gás" with one line: its payable with one title, paid on Friday.
namespace {
constexpr int NumeroContaEnergia = 8801;
}

void TSemanaDistribuidora::contaEnergia()
{
    Como("tavoren", 2);
    TOperadorDia operador;
    const int fornecedor = cadastrarFornecedor(QStringLiteral("443335550001"), InscricaoSP(QStringLiteral("44333555")),
                                               QStringLiteral("COMPANHIA PAULISTA DE ENERGIA"), QStringLiteral("ENERGIA"));
    const int conta = cadastrarConta(QStringLiteral("ENERGIA ELETRICA"), QStringLiteral("OP.5"), 1);
    cadastrarOperacoesFiscais({{m_operacaoEnergia, QStringLiteral("ENTRADA DE ENERGIA ELETRICA"), QStringLiteral("SE"),
                                QStringLiteral("NF"), conta, QStringLiteral("1"), 0, 0,
                                [](QWidget* f) {
                                    Marcar(f, "DBCheckCpr", true);
                                    Componente<TDBRadioGroup>(f, "DBRGRateio")->Escolher(0); // the whole bill
                                }}});
    int servico = 0;
    {
        auto f = Tela<TFormProServ>("formproserv");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditDescricao", QStringLiteral("CONSUMO DE ENERGIA"));
        Digitar(f.get(), "DBEditUN", QStringLiteral("KWH"));
        Digitar(f.get(), "DBEditValor", QStringLiteral("1"));
        Gravar(f.get(), f->QProServ, operador, QStringLiteral("serviço de energia"));
        servico = f->QProServ[u"proservcod"].AsInteger();
    }
    const QString hoje = valor(QStringLiteral("select to_char(current_date, 'DD/MM/YYYY')"));
    QPointer<TFormNFEntradaAguaEnergiaGas> f = Abrir<TFormNFEntradaAguaEnergiaGas>("formnfentradaaguaenergiagas");
    Clicar(f, "tbNovo");
    Digitar(f, "DBEditForCod", QString::number(fornecedor));
    Digitar(f, "DBEditOpNFCod", QString::number(m_operacaoEnergia));
    Componente(f, "DBEditTCCod")->setFocus(); // leaving the operation brings its defaults
    Digitar(f, "DBEditTCCod", QString::number(cobranca(2)));
    Digitar(f, "DBEditNum", QString::number(NumeroContaEnergia));
    Digitar(f, "DBEditSerie", QStringLiteral("U"));
    Digitar(f, "DBEditDtEmi", hoje);
    Digitar(f, "DBEditDtEnt", hoje);
    f->DateVencimento->setDate(QDate::fromString(hoje, QStringLiteral("dd/MM/yyyy")));
    f->cbModelo->setCurrentIndex(1);      // 06 - electricity
    f->cbTipoLigacao->setCurrentIndex(3); // three-phase
    f->cbGrupoTensao->setCurrentIndex(12); // B3 - other classes
    Digitar(f, "EditServCod", QString::number(servico));
    Componente(f, "EditVlTotal")->setFocus();
    f->EditServCodExit();
    Digitar(f, "EditVlTotal", QStringLiteral("312,45"));
    Digitar(f, "EditCFOP", QStringLiteral("1253"));
    Digitar(f, "EditCST", QStringLiteral("090"));
    Componente(f, "EditObsItem")->setFocus();
    QTest::keyClicks(f->EditObsItem, QStringLiteral("CONSUMO DO MES"));
    QTest::keyClick(f->EditObsItem, Qt::Key_Return);
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    if (!operador.mensagens.contains(QStringLiteral("Entrada gravada com sucesso.")))
        falha(QStringLiteral("conta de energia não gravada: ") + operador.mensagens.join(QStringLiteral(" / ")));
    delete f.data();
    m_energiaConta = valor(QStringLiteral("select cprcod from cpr join serv on servcod = cprservcod where servnfnum = :0"),
                           NumeroContaEnergia)
                         .toInt();
    conferir(QStringLiteral("conta a pagar da energia: parcelas e títulos"), titulosConta(m_energiaConta),
             QStringLiteral("312.45 LA"));
}

QString TSemanaDistribuidora::titulosFrete() const { return titulosConta(m_freteConta); }

QString TSemanaDistribuidora::titulosConta(int conta) const
{
    return valor(QStringLiteral("select string_agg(cprpgv::numeric(15,2) || ' ' || d.docsta, ',') from cprpg join cde "
                                "on cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod and "
                                "cdecprpgcod = cprpgcod join doc d on d.doccod = cdedoccod and d.docempparcod = "
                                "cdecprpgcprempparcod where cprpgcprempparcod = 1 and cprpgcprcod = :0"),
                 conta);
}

void TSemanaDistribuidora::transferir()
{
    Como("tavoren", 2);
    // The branch, in São Paulo too, on the company register: a branch of company 1 under the same regime.
    {
        TOperadorDia operador;
        auto f = Tela<TFormEmp>("formemp");
        Clicar(f.get(), "tbNovo");
        digitarEmpresa(f.get(), QStringLiteral("11222333000262"), InscricaoSP(QStringLiteral("11222333")),
                       QStringLiteral("ORVANE FILIAL LTDA"), QStringLiteral("ORVANE FILIAL"),
                       QStringLiteral("RUA DAS FLORES, 200"), true);
        Gravar(f.get(), f->QueryPar, operador, QStringLiteral("filial"));
        m_filial = f->Codigo();
    }
    // What has no register screen yet: the branch's configuration row (the configuration screen edits the logged-in
    // company's), the transfer operations (the exit's corresponding entry is not on the operations' register) and
    // their layout; their numbering and the operation the pair takes on their screens.
    TQuery{QStringLiteral(
               "insert into conf (confempparcod) values (%1) on conflict do nothing;"
               "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfestpend, "
               "opnfcorresp, opnfcfopcode, opnfcfopcodi, opnfpis_cst) values (951, 'ENTRADA DE TRANSFERENCIA', 'E', 'A', "
               "'TF', 'GC', 'NF', 'N', null, 1152, 2152, '50'), (950, 'TRANSFERENCIA ENTRE FILIAIS', 'S', 'A', 'TF', "
               "'GC', 'NF', 'N', 951, null, null, null);"
               "insert into lay (laycod, laydes) values (61, 'TRANSFERENCIAS') on conflict (laycod) do update set laydes = excluded.laydes")
               .arg(m_filial)}
        .ExecSQL();
    numeracaoNotas(61, 0, QStringLiteral("9"), {950});
    tributacaoTransferencia(1, m_filial, 950);

    TOperadorDia operador;
    {
        QPointer<TFormTransfEstoque> f = Abrir<TFormTransfEstoque>("formtransfestoque");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditEmpDestCod", QString::number(m_filial));
        Digitar(f, "DBEdit9", QStringLiteral("950"));
        Digitar(f, "Edit10", QString::number(produto(1)));
        Digitar(f, "EditQtde", QStringLiteral("24"));
        Tecla(f, "EditQtde", Qt::Key_Return);
        if (f->Itens().size() != 1)
            falha(QStringLiteral("item da transferência não lançado: ") + operador.mensagens.join(QStringLiteral(" / ")));
        Clicar(f, "tbGravar");
        m_transferencia = f->Gravada().Nota;
        if (!m_transferencia)
            falha(QStringLiteral("transferência não gravada: ") + operador.mensagens.join(QStringLiteral(" / ")));
        delete f.data();
    }
    if (!m_transferencia)
        return;

    // At the branch: its entry released on its entry update screen.
    Sessao().Empresa = m_filial;
    QPointer<TFormAtuEntr> f = Abrir<TFormAtuEntr>("formatuentr");
    Clicar(f, "tbSelecionar");
    const int entrada = valor(QStringLiteral("select nfcod from nf where nfempparcod = :0 and nfsta = 'NA'"), m_filial)
                            .toInt();
    if (f->QueryFornNF.Active() && f->QueryFornNF.Locate(QStringLiteral("nfcod"), entrada)) {
        f->DBGridFornNF->setFocus();
        QTest::keyClick(f->DBGridFornNF, Qt::Key_Space);
        operador.mensagens.clear();
        Clicar(f, "tbLiberar");
        if (!operador.mensagens.contains(QStringLiteral("Estoque liberado!")))
            falha(QStringLiteral("entrada da transferência não liberada: ") +
                  operador.mensagens.join(QStringLiteral(" / ")));
    } else {
        falha(QStringLiteral("entrada da transferência fora da atualização de entradas da filial"));
    }
    delete f.data();
    Sessao().Empresa = 1;
}

// The first supplier invoice offered again on the goods entry screen: its file imported again, and its number
// typed, each refused as the screen says.
void TSemanaDistribuidora::notaRepetida()
{
    if (m_compras.isEmpty() || !m_compras.first().nota)
        return;
    Como("tavoren", 2);
    TOperadorDia operador;
    const TCompra& c = m_compras.first();
    QPointer<TFormNF> f = Abrir<TFormNF>("confnf");
    Clicar(f, "tbNovo");
    f->QueryNF[u"nfopnfcod"].SetAsInteger(m_operacaoEntrada);
    const bool importada = importarNFe(f, operador, c);
    const QString critica = QStringLiteral("! NOTA: %1 JÁ CADASTRADA NA BASE DE DADOS.").arg(c.numero);
    if (importada || !Componente<QTextEdit>(f, "RichEditXML")->toPlainText().contains(critica))
        falha(QStringLiteral("NF-e do fornecedor importada de novo: ") + operador.mensagens.join(QStringLiteral(" / ")));
    else
        m_mensagemRepetida << critica;
    f->QueryNF.Cancel();
    Clicar(f, "tbNovo");
    f->QueryNF[u"nfopnfcod"].SetAsInteger(m_operacaoEntrada);
    f->EditCNPJ->setText(valor(QStringLiteral("select parcnpjcpf from par where parcod = :0"),
                               m_fornecedores.value(c.fornecedor)));
    f->EditCNPJExit();
    f->QueryNF[u"nfserie"].SetAsString(QStringLiteral("1"));
    f->QueryNF[u"nfnum"].SetAsInteger(c.numero);
    operador.mensagens.clear();
    f->DBEditNFNumExit();
    if (!operador.mensagens.contains(QStringLiteral("Nota Fiscal já cadastrada.")))
        falha(QStringLiteral("nota do fornecedor oferecida de novo: ") + operador.mensagens.join(QStringLiteral(" / ")));
    else
        m_mensagemRepetida << QStringLiteral("Nota Fiscal já cadastrada.");
    f->QueryNF.Cancel();
    delete f.data();
}

// A workstation killed in the middle of a goods entry against its order: the header and items typed, nothing saved,
// the order still open. Then the next user enters the same invoice.
void TSemanaDistribuidora::entradaInterrompida()
{
    TCompra c;
    c.fornecedor = 0; // the products' main supplier: the entry screen offers a supplier's own products
    c.numero = 7900;
    for (int i = 0; i < 3; ++i) {
        TItemCompra item;
        item.produto = produto(10 + i);
        item.embalagem = valor(QStringLiteral("select uvecod from uve where uveprocod = :0 and uvemult = 12"),
                               item.produto).toInt();
        item.caixas = 2;
        item.valorCaixa = qRound(PrecoProduto(10 + i) * 0.6 * 12 * 100) / 100.0;
        c.itens << item;
    }
    gravarPedidoCompra(c);
    QStringList args{QStringLiteral("entrada"), QString::number(m_operacaoEntrada),
                     valor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), m_fornecedores.value(c.fornecedor)),
                     QString::number(c.numero), QString::number(c.pedido)};
    for (const TItemCompra& i : c.itens)
        args << QStringLiteral("%1:%2:%3").arg(i.produto).arg(i.caixas).arg(QString::number(i.valorCaixa, 'f', 2).replace(u'.', u','));
    TEstacaoDia estacao{"tavoren", 2, -1};
    std::unique_ptr<QProcess> p = iniciarEstacao(estacao, args);
    const QString saida = primeiraLinha(*p);
    p->kill();
    p->waitForFinished();
    if (!saida.contains(QStringLiteral("DIGITANDO ENTRADA 3")))
        falha(QStringLiteral("estação morta no meio da entrada: %1 %2")
                  .arg(saida, QString::fromUtf8(p->readAllStandardError())));
    m_interrompidas << QStringLiteral("entrada da nota %1 (%2)").arg(c.numero).arg(saida.section(u'\n', 0, 0).trimmed());
    semRestos(QStringLiteral("entrada interrompida"));
    conferir(QStringLiteral("entrada interrompida gravou algo"),
             valor(QStringLiteral("select count(*) from nf where nfnum = :0 and nfparcod = :1"),
                   QVariantList{c.numero, m_fornecedores.value(c.fornecedor)}),
             QStringLiteral("0"));
    conferir(QStringLiteral("pedido da entrada interrompida fechado"),
             valor(QStringLiteral("select pcsta from pc where pccod = :0"), c.pedido), QStringLiteral("AA"));
    // The next user carries on: the same invoice against the same order.
    receber(c);
    m_compras << c;
}

// Nothing a killed workstation held is left: no lock of the day's database held by another connection, no session
// of a connection that is gone counted as active, and the books' checks after it.
void TSemanaDistribuidora::semRestos(const QString& onde)
{
    // A killed connection's backend may take a moment to end (on a loaded machine, seconds): its locks and its
    // session's mark go with it.
    QString travas, sessoes;
    for (int i = 0; i < 300; ++i) {
        travas = valor(QStringLiteral("select count(*) from pg_locks l join pg_stat_activity a on a.pid = l.pid where "
                                      "a.datname = current_database() and l.pid <> pg_backend_pid()"));
        sessoes = valor(QStringLiteral("select count(*) from usuonline u where usuonlinepid is not null and "
                                       "f_marca_ativa(usuonlineusuparcod, usuonlinesessao)"));
        if (travas == QLatin1String("0") && sessoes == QLatin1String("0"))
            break;
        QTest::qWait(50);
    }
    conferir(onde + QStringLiteral(": travas deixadas"), travas, QStringLiteral("0"));
    conferir(onde + QStringLiteral(": sessões de conexões mortas ativas"), sessoes, QStringLiteral("0"));
}

// ---- Tuesday to Thursday: the day's sales steps over the goods received; on Wednesday a workstation is killed in
// the middle of a load assembly first.
void TSemanaDistribuidora::DiaDeVendas(int dia)
{
    m_diaSemana = dia;
    Vendas();
    Autorizacao();
    Aprovacao();
    separar();
    if (dia == 2)
        cargaInterrompida();
    if (dia == 1)
        usarConferenciaCega(true);
    montarCargas();
    if (dia == 1) {
        conferirCargaCega();
        usarConferenciaCega(false);
    }
    Balcao();
    // On Tuesday a retail order typed on its screen, billed on the workstation and paid on the spot.
    if (dia == 1)
        Varejo();
    prepararImpressoras();
    balcaoCupom(*m_impressora, QStringLiteral("1"));
    balcaoCupom(*m_impressoraDaruma, QStringLiteral("0"));
    if (dia == 2)
        vendaCupomECF();
    Faturamento();
    cargasDoDia(dia);
    if (dia == 1)
        conferir(QStringLiteral("carga da conferência cega faturada"),
                 valor(QStringLiteral("select carsta || ':' || car_conf_cega_liberado from car where carcod = :0"),
                       m_cargaCega),
                 QStringLiteral("FT:S"));
    // On Wednesday an invoice of the day corrected before its NF-e goes out.
    if (dia == 2)
        corrigirNota();
    NotasEletronicas();
    conhecimentoCarga();
    if (dia == 3)
        cancelarConhecimento();
    // On Wednesday and Thursday the first load's first installment is paid with a client's post-dated cheque, its
    // title open until Friday.
    m_chequePreDatado = dia >= 2 ? cobranca(4) : 0;
    Financeiro();
    m_chequePreDatado = 0;
    if (dia == 3) {
        contarPrateleira();
        complementarICMS();
    }
    leiturasDoDia(dia);
    notasDoDia();
}

// The day's last sales invoice without an answered NF-e corrected on "Manutenção de Notas de Saída": found by
// "&Buscar", "&Alterar", its observation typed, "&Gravar"; its NF-e then carries it.
void TSemanaDistribuidora::corrigirNota()
{
    Como("tavoren", 2);
    const int nota = valor(QStringLiteral("select max(nfcod) from nf join opnf on opnfcod = nfopnfcod where opnfnat = "
                                          "'S' and opnftopnfcod = 'VE' and nfserie = '1' and nfsta <> 'EX' and not exists "
                                          "(select 1 from nfe where nfenfcod = nfcod and coalesce(nfe_infprot_nprot, '') <> "
                                          "'')"))
                         .toInt();
    if (nota <= 0) {
        falha(QStringLiteral("correção de nota: nenhuma nota do dia sem NF-e respondida"));
        return;
    }
    TOperadorDia operador;
    EscolherRegistro(operador, QStringLiteral("nfcod"), nota);
    EscolherNaLista(operador, QStringLiteral("nfcod"), nota);
    QPointer<TFormManNFSai> f = Abrir<TFormManNFSai>("formmannfsai");
    Clicar(f, "tbBuscar");
    if (f->QueryNF[u"nfcod"].AsInteger() != nota) {
        falha(QStringLiteral("correção de nota: a nota %1 não foi achada (%2)")
                  .arg(nota)
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
        delete f.data();
        return;
    }
    Clicar(f, "tbAlterar");
    Anotar(f, "MemoObs", QStringLiteral("ENTREGAR NO PERIODO DA TARDE"));
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    if (f->QueryNF.IsEditing()) {
        falha(QStringLiteral("correção de nota: ") + operador.mensagens.join(QStringLiteral(" / ")));
        f->QueryNF.Cancel();
    }
    delete f.data();
    m_notaCorrigida = nota;
    conferir(QStringLiteral("nota corrigida (observação)"),
             valor(QStringLiteral("select nfobs from nf where nfcod = :0"), nota),
             QStringLiteral("ENTREGAR NO PERIODO DA TARDE"));
}

// From the first day of selling the company separates order by order, on its configuration screen: the approved
// orders go to separation on their own map, and the loads take them from separation.
void TSemanaDistribuidora::separarPorPedido()
{
    AlterarConfiguracao(QStringLiteral("separação por pedido"), [](QWidget* f) {
        Marcar(f, "DBCheckBox6", true); // "Mapear Por Pedido"
        Clicar(f, "confcarregpvsta_1"); // orders "AA" with their map, on no load
    });
    // The supervisor separates and loads: both routines marked for her on the users' register.
    direitosRotinas(supervisora().login, {QStringLiteral("formmapped"), QStringLiteral("formcar")});
}

// The day's approved orders on "Separação por Pedido": every one the list offers marked (an order of a workstation
// killed before its save's commit is still in typing, no approved order) and its separation map printed, which sends
// it to separation; the cut items the screen asks about first are accepted.
void TSemanaDistribuidora::separar()
{
    if (m_diaSemana == 1)
        separarPorPedido();
    Como(supervisora());
    TOperadorDia operador;
    operador.janelas.insert(QStringLiteral("FormInfoPedidoCorte"), [](QWidget& j) {
        Clicar(&j, "bbSim");
        return 1;
    });
    QStringList mapas;
    DefinirFabricaGerenciadorImpressao([&mapas](const QString& operacao, const QString& parametros) {
        mapas << operacao + u' ' + parametros;
        return std::make_unique<QWidget>();
    });
    QPointer<TFormMapPed> f = Abrir<TFormMapPed>("formmapped");
    const QList<int> oferecidos = codigos(
        QStringLiteral("select pvcod from pv where pvempparcod = 1 and pvsta = 'AA' and pvsit = 'APROVADO' and "
                       "coalesce(pvbloq, 'N') = 'N' and pvcarcod is null order by pvcod"));
    int marcados = 0;
    for (int pedido : oferecidos) {
        if (!f->QueryPV.Active() || !f->QueryPV.Locate(QStringLiteral("pvcod"), pedido)) {
            falha(QStringLiteral("pedido aprovado %1 fora da separação").arg(pedido));
            continue;
        }
        f->DBGridPV->setFocus();
        QTest::keyClick(f->DBGridPV, Qt::Key_Space);
        ++marcados;
    }
    if (marcados > 0)
        Clicar(f, "tbImprMapa");
    delete f.data();
    DefinirFabricaGerenciadorImpressao(nullptr);
    const QString esperado = QStringLiteral("Número de pedidos mapeados: %1").arg(marcados);
    if (marcados > 0 && (!operador.mensagens.contains(esperado) || mapas.size() != 1))
        falha(QStringLiteral("separação: ") + operador.mensagens.join(QStringLiteral(" / ")));
    m_separados += marcados;
    m_mapas += mapas.size();
}

// The day's loads on "Montagem de Carregamento": the company separates by order, so the loads take the orders in
// separation. Of two trucks the first takes every other free order, the second the rest (of more, each its share),
// marked on the tree by Space; the truck and its driver given as the day gives them.
void TSemanaDistribuidora::montarCargas()
{
    Como(supervisora());
    TOperadorDia operador;
    operador.janelas.insert(QStringLiteral("FormCarNovo"), [](QWidget& j) {
        static_cast<TFormCarNovo&>(j).bbSelecionarClick();
        return 1;
    });
    const QString antes = valor(QStringLiteral("select coalesce(max(carcod), 0) from car"));
    const int cargas = qMax(m_cargasPorDia, 1);
    for (int carga = 0; carga < cargas; ++carga) {
        QPointer<TFormCar> f = Abrir<TFormCar>("formcar");
        Clicar(f, "tbNovo");
        QList<int> marcar;
        int i = 0;
        for (const TPedidoArvore& p : f->Arvore.Pedidos())
            if (carga == cargas - 1 || i++ % (cargas - carga) == 0)
                marcar << p.Pedido;
        for (int pedido : marcar)
            for (QTreeWidgetItemIterator it(f->TreeView); *it; ++it) {
                const int no = (*it)->data(0, Qt::UserRole).toInt();
                if (no >= 0 && no < f->Arvore.Nos().size() && f->Arvore.Nos()[no].Nivel == 3 &&
                    f->Arvore.Nos()[no].Codigo == pedido) {
                    f->TreeView->setCurrentItem(*it);
                    f->TreeView->setFocus();
                    QTest::keyClick(f->TreeView, Qt::Key_Space);
                }
            }
        f->DM.QCar[u"carveicod"].SetAsInteger(veiculo(carga % 2));
        f->DM.QCar[u"carmotparcod"].SetAsInteger(motorista(carga % 2));
        Clicar(f, "tbGravar");
        delete f.data();
    }
    m_cargas = codigos(QStringLiteral("select carcod from car where carsta = 'MT' and carcod > %1 order by carcod").arg(antes));
    if (m_cargas.size() != cargas)
        falha(QStringLiteral("cargas montadas: %1 (%2)").arg(m_cargas.size()).arg(operador.mensagens.join(QStringLiteral(" / "))));
}

void TSemanaDistribuidora::usarConferenciaCega(bool usar)
{
    AlterarConfiguracao(QStringLiteral("conferência cega"), [usar](QWidget* f) {
        Marcar(f, "conf_usa_conf_cega", usar); // "Utiliza conferência cega"
        Clicar(f, "conf_tipo_conf_cega_1");     // "Por Carregamento"
        Clicar(f, "conf_modo_produto_0");       // "Informa a quantidade"
    });
    conferir(QStringLiteral("conferência cega configurada"),
             valor(QStringLiteral("select conf_usa_conf_cega || ':' || conf_tipo_conf_cega || ':' || conf_modo_produto "
                                  "from conf where confempparcod = 1")),
             usar ? QStringLiteral("S:1:0") : QStringLiteral("N:1:0"));
    if (usar)
        direitosRotinas(supervisora().login, {QStringLiteral("formimprmapacoleta"), QStringLiteral("formlancconfcega"),
                                              QStringLiteral("formconfcega")});
}

// The day's first load, assembled while the check is in use, waits for its release. Its separation map printed on
// "Mapa de Coleta" maps it ("MP"), which is what the counting screen offers; the checker types what was separated,
// product by product, by its barcode; the supervisor takes the check on the analysis screen, gives each order its
// volume and releases it with her password. Invoicing follows in the day's own step.
void TSemanaDistribuidora::conferirCargaCega()
{
    if (m_cargas.isEmpty()) {
        falha(QStringLiteral("conferência cega: nenhuma carga do dia"));
        return;
    }
    m_cargaCega = m_cargas.first();
    const QString carga = QString::number(m_cargaCega);
    conferir(QStringLiteral("cargas do dia aguardando a conferência cega"),
             valor(QStringLiteral("select string_agg(distinct car_conf_cega_liberado, ',') from car where carcod = "
                                  "any(cast(:0 as integer[]))"),
                   QStringLiteral("{") + [this] {
                       QStringList l;
                       for (int c : m_cargas)
                           l << QString::number(c);
                       return l.join(u',');
                   }() + u'}'),
             QStringLiteral("N"));
    Como(supervisora());
    TOperadorDia operador;
    test::TFilaImpressaoDuplo fila(QStringLiteral("fila_conferencia"));
    ImprimirNaFila(operador, fila);
    {
        QPointer<TFormImprMapaColeta> m = Abrir<TFormImprMapaColeta>("formimprmapacoleta");
        Digitar(m, "EditCargas", carga);
        Clicar(m, "bbReImprimir");
        delete m.data();
    }
    conferir(QStringLiteral("carga mapeada para a conferência"),
             valor(QStringLiteral("select carsta from car where carcod = :0"), m_cargaCega), QStringLiteral("MP"));

    // What was separated: each packaging's attended units over the load's orders, found by its barcode.
    TQuery separado{QStringLiteral("select uvecodbar, sum(pviqtdeate) as qtde from pvi join pv on pvcod = pvipvcod and "
                                   "pvempparcod = pvipvempparcod join uve on uvecod = pviuvecod where pvcarcod = :0 and "
                                   "pvempparcod = 1 and pviqtdeate > 0 group by uvecodbar order by uvecodbar")};
    separado.Open(QVariantList{m_cargaCega});
    int checagem = 0;
    {
        QPointer<TFormLancConfCega> f = Abrir<TFormLancConfCega>("formlancconfcega");
        Clicar(f, "tbNovo");
        Digitar(f, "EditCarCod", carga);
        for (separado.First(); !separado.Eof(); separado.Next()) {
            Digitar(f, "EditProduto", separado[u"uvecodbar"].AsString());
            Digitar(f, "EditQtde", FormatFloat(QStringLiteral("0.##"), separado[u"qtde"].AsFloat()));
            Tecla(f, "EditQtde", Qt::Key_Return);
            ++m_itensCegos;
        }
        Clicar(f, "tbGravar");
        checagem = f->Checagem();
        delete f.data();
    }
    conferir(QStringLiteral("conferência cega: linhas contadas"),
             valor(QStringLiteral("select count(*) from cci where ccicccod = :0 and cciqtde > 0"), checagem),
             QString::number(m_itensCegos));
    divergenciaCega(checagem);

    EscolherNaLista(operador, QStringLiteral("cccod"), checagem);
    const QString senha = QStringLiteral("diana-supervisora");
    operador.janelas.insert(QStringLiteral("FormMensSenha"), [senha](QWidget& w) {
        auto& d = static_cast<TFormMensSenha&>(w);
        d.EditSenha->setText(senha);
        d.bbOkClick();
        return d.ModalResult();
    });
    {
        QPointer<TFormConfCega> a = Abrir<TFormConfCega>("formconfcega");
        Clicar(a, "tbBuscar");
        for (int l = 0; l < a->GridVolumes->rowCount(); ++l)
            a->GridVolumes->item(l, 1)->setText(QStringLiteral("1"));
        Clicar(a, "tbLiberar");
        delete a.data();
    }
    if (!operador.mensagens.contains(QStringLiteral("Carregamento Liberado com sucesso.")))
        falha(QStringLiteral("conferência cega não liberada: ") + operador.mensagens.join(QStringLiteral(" / ")));
    // Counted as separated: the load released with its orders, each with its volume and its total at loading.
    conferir(QStringLiteral("carga liberada pela conferência cega"),
             valor(QStringLiteral("select car_conf_cega_liberado || ':' || (select count(*) from pv where pvcarcod = "
                                  "carcod and pvempparcod = carempparcod and (pv_conf_cega_liberado <> 'S' or pvvol <> 1 "
                                  "or pvvltotalatecar <> (select sum(pvivlven * pviqtdeatecar) from pvi where pvipvcod = "
                                  "pvcod and pvipvempparcod = pvempparcod))) from car where carcod = :0"),
                   m_cargaCega),
             QStringLiteral("S:0"));
}

void TSemanaDistribuidora::cargaInterrompida()
{
    const QString cargas = valor(QStringLiteral("select count(*) from car"));
    std::unique_ptr<QProcess> p = iniciarEstacao(
        supervisora(), {QStringLiteral("montagem"), QString::number(veiculo(0)), QString::number(motorista(0))});
    const QString saida = primeiraLinha(*p);
    p->kill();
    p->waitForFinished();
    if (!saida.contains(QStringLiteral("DIGITANDO CARGA")) || saida.section(u' ', 2, 2).trimmed().toInt() <= 0)
        falha(QStringLiteral("estação morta no meio da carga: %1 %2")
                  .arg(saida, QString::fromUtf8(p->readAllStandardError())));
    m_interrompidas << QStringLiteral("montagem de carga (%1 pedidos marcados)").arg(saida.section(u' ', 2, 2).trimmed());
    semRestos(QStringLiteral("carga interrompida"));
    conferir(QStringLiteral("carga interrompida gravou algo"), valor(QStringLiteral("select count(*) from car")), cargas);
    conferir(QStringLiteral("pedidos presos a cargas que não existem"),
             valor(QStringLiteral("select count(*) from pv where pvcarcod is not null and not exists (select 1 from car "
                                  "where carcod = pvcarcod)")),
             QStringLiteral("0"));
}

void TSemanaDistribuidora::prepararImpressoras()
{
    if (m_impressora)
        return;
    m_impressora = std::make_unique<test::TImpressoraSimulada>(std::make_unique<test::TProtocoloBematechSimulado>(), 10);
    m_impressoraDaruma = std::make_unique<test::TImpressoraSimulada>(std::make_unique<test::TProtocoloDarumaSimulado>(), 10);
    // The coupon's layout (the point-of-sale station's, not built) and its tax group on the products; its numbering
    // of operation 214 on the numbering screen.
    TQuery{QStringLiteral("insert into lay (laycod, laydes) values (60, 'CUPOM FISCAL') on conflict (laycod) do update set laydes = excluded.laydes")}
        .ExecSQL();
    TQuery grupo{QStringLiteral("update est set estgtcodecf = :0 where estempparcod = 1")};
    grupo.SetParams(QVariantList{grupoEstado()});
    grupo.ExecSQL();
    numeracaoNotas(60, 1, QStringLiteral("ECF"), {214});
}

void TSemanaDistribuidora::balcaoCupom(test::TImpressoraSimulada& Impressora, const QString& TipoECF)
{
    const int pedido = digitarPedidoBalcao({{produto(30 + m_diaSemana), 2}, {produto(7), 1}});
    if (pedido == 0)
        return;
    Como("tavoren", 2);
    TOperadorDia operador;
    // The workstation's fiscal printer, the simulated one on its pseudo-terminal, the devices' clock ten times
    // faster.
    const TEstacaoImpressora estacao;
    GravarValorRegistro(QStringLiteral("ecf_porta"), Impressora.Porta());
    GravarValorRegistro(QStringLiteral("ecf_tipo"), TipoECF);
    GravarValorRegistro(QStringLiteral("ecf_velocidade"), QStringLiteral("9600"));
    // Its card client: the CliSiTef library's double, which the coupon's start initialises.
    GravarValorRegistro(QLatin1String(kConfiguracaoBibliotecaCliSiTef), test::CaminhoCompilacao(TAVOREN_CLISITEF_DUPLO));
    QPointer<TFormCaixaBalcaoTEF> lista = Abrir<TFormCaixaBalcaoTEF>("finreccaixabalcaotef");
    if (auto r = ReceberPedido<TFormCaixaBalcaoRecebTEF>(*lista, pedido); !r) {
        falha(QStringLiteral("pedido de balcão %1 fora do caixa TEF").arg(pedido));
    } else {
        r->DMEcf->VUVuECF1.SetTimeOut(3);
        try {
            if (!r->FaturarPedido(214))
                throw std::runtime_error("faturamento recusado");
            const int nota = r->CodigoNota();
            if (nota <= 0 || !r->DMEcf->ImprimirCupom(nota))
                throw std::runtime_error("cupom não impresso");
            // The settlement, unless the coupon is paid by card: each installment the screen proposes paid in cash,
            // until none is left open; then the coupon closed with its payment.
            if (!pagoComCartao(*r, Impressora, nota, TipoECF)) {
                r->CarregarRecebimento();
                r->EditCxCod->setText(QString::number(caixa()));
                for (int i = 0; i < 6 && r->PageControl1->currentIndex() != 3; ++i) {
                    if (r->EditDocV->text().isEmpty())
                        r->CarregarRecebimento();
                    r->EditTCCod->setText(QStringLiteral("1"));
                    r->AdicionarPagamento();
                }
                if (r->PageControl1->currentIndex() != 3)
                    throw std::runtime_error(QStringLiteral("parcelas não quitadas (página %1, %2)")
                                                 .arg(r->PageControl1->currentIndex())
                                                 .arg(r->EditResta->text())
                                                 .toStdString());
                r->DMEcf->VUVuECF1.EfetuaPagamento(QStringLiteral("01"), Impressora.Estado().Subtotal);
                const auto dinheiro = test::DocumentoPagamentoCupom(QStringLiteral("DINHEIRO"), QStringLiteral("DH"));
                if (!r->DMEcf->FinalizarCupom(*dinheiro, nota))
                    throw std::runtime_error("cupom não fechado");
            }
            m_cupons << nota;
        } catch (const std::exception& e) {
            falha(QStringLiteral("cupom do pedido %1 (ecf_tipo %4): %2 (%3)")
                      .arg(pedido)
                      .arg(QString::fromUtf8(e.what()), operador.mensagens.join(QStringLiteral(" / ")))
                      .arg(TipoECF));
        }
    }
    delete lista.data();
}

// The CT-e's world on the workstation, for the CT-e steps alone: the program's folder (the CT-e schemas, the INI
// file with the company's certificate, its password, the tax authority stand-in's CA and services file) and the data
// folder of the day's transmission log.
class TSemanaDistribuidora::TAmbienteCTe {
public:
    explicit TAmbienteCTe(const TSemanaDistribuidora& semana)
        : m_home(qgetenv("TAVOREN_HOME"))
        , m_dados(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("TAVOREN_HOME", QFile::encodeName(semana.m_pastaCTe->path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(semana.m_pastaCTe->filePath(QStringLiteral("dados"))));
    }
    ~TAmbienteCTe()
    {
        for (const auto& [nome, valor] : {std::pair{"TAVOREN_HOME", m_home}, std::pair{"XDG_DATA_HOME", m_dados}})
            if (valor.isNull())
                qunsetenv(nome);
            else
                qputenv(nome, valor);
    }

private:
    QByteArray m_home, m_dados;
};

void TSemanaDistribuidora::prepararCTe()
{
    if (m_pastaCTe)
        return;
    m_pastaCTe = std::make_unique<QTemporaryDir>();
    test::AssinaturaTeste& a = test::AssinaturaTeste::Instancia();
    m_sefazCTe = std::make_unique<test::AutoridadeFiscalTeste>(a.Autoridade());
    if (!m_sefazCTe->Erro().isEmpty())
        throw std::runtime_error(m_sefazCTe->Erro().toStdString());
    QDir(m_pastaCTe->path()).mkpath(QStringLiteral("schemas"));
    QFile::link(cte::teste::PastaSchemasCTe(), m_pastaCTe->filePath(QStringLiteral("schemas/cte")));
    const TAmbienteCTe ambiente(*this);
    QFile ini(ArquivoIniPrograma());
    if (!ini.open(QIODevice::WriteOnly))
        throw std::runtime_error("INI do programa não gravado");
    ini.write(QStringLiteral("[DFe]\r\nDadosPFX=%1\r\nSenha=%2\r\nArquivoCA=%3\r\n[CTe]\r\nIniServicos=%4\r\nTimeout=15000\r\n")
                  .arg(QString::fromLatin1(a.Empresa().pfx.toBase64()), QString::fromLatin1(a.Senha().toUtf8().toBase64()),
                       m_sefazCTe->ArquivoCA(),
                       m_sefazCTe->GravarServicosCTe(m_pastaCTe->filePath(QStringLiteral("servicos.ini"))))
                  .toUtf8());
}

// The freight of the day's first load, for its first client's invoices: the CT-e typed on its entry screen (client,
// freight operation, the insurance the issuer's, the client's invoices of that load picked, the freight's value) and
// sent from its transmission screen ("CT-e", "&Enviar": numbered, signed, validated and authorised by the stand-in).
// The first time the transmission screen finds no CT-e settings of the company and they are typed on its settings
// screen ("&Config.").
void TSemanaDistribuidora::conhecimentoCarga()
{
    Como("tavoren", 2);
    TOperadorDia operador;
    const int carga = m_cargas.value(0);
    const QVariantList dados = AbrirConsultaValor(
        QStringLiteral("select nfparcod, round(sum(nfvl) * 0.03, 2) from nf join nfe on nfenfcod = nfcod where nfcarcod "
                       "= :0 and nfsta <> 'EX' and coalesce(nfe_infprot_nprot, '') <> '' group by nfparcod order by "
                       "nfparcod limit 1"),
        carga)
                                   .toList();
    const int cliente = dados.value(0).toInt();
    if (cliente <= 0) {
        falha(QStringLiteral("CT-e da carga %1: sem notas autorizadas").arg(carga));
        return;
    }
    try {
        prepararCTe();
    } catch (const std::exception& e) {
        falha(QStringLiteral("CT-e: ") + QString::fromUtf8(e.what()));
        return;
    }
    const TAmbienteCTe ambiente(*this);
    const cte::teste::FusoDoEstado fuso;
    // The invoice picker: the client's invoices of the load, every one marked.
    operador.janelas.insert(QStringLiteral("FormCTeIncluirNF"), [carga](QWidget& w) {
        auto& p = static_cast<TFormCTeIncluirNF&>(w);
        p.show();
        Digitar(&p, "EditCar", QString::number(carga));
        p.bbSelecionarClick();
        QList<int> notas;
        for (p.QueryNF.First(); !p.QueryNF.Eof(); p.QueryNF.Next())
            notas << p.QueryNF[u"nfcod"].AsInteger();
        for (int n : notas) {
            p.QueryNF.Locate(QStringLiteral("nfcod"), n);
            p.DBGridNFIncluir->OnDblClick(*p.DBGridNFIncluir);
        }
        p.bbIncluirItemClick();
        return int(mrOk);
    });
    // The company's CT-e settings: its XML folder, homologation, São Paulo.
    operador.janelas.insert(QStringLiteral("FormCTeConfig"), [this](QWidget& w) {
        auto& c = static_cast<TFormCTeConfig&>(w);
        c.show();
        Digitar(&c, "DBEditDirXml", m_pastaCTe->filePath(QStringLiteral("xml")));
        c.ComboBoxAmbiente->setCurrentIndex(1);
        auto* uf = Componente<TDBComboBox>(&c, "DBComboBoxUF");
        uf->Escolher(uf->findText(QStringLiteral("SP")));
        Clicar(&c, "bbSalvar");
        return c.result();
    });
    QString log;
    operador.janelas.insert(QStringLiteral("FormCTeSefaz"), [&log](QWidget& w) {
        auto& s = static_cast<TFormCTeSefaz&>(w);
        s.show();
        if (s.RichEdit1->toPlainText().contains(QStringLiteral("Não foi encontrada nenhuma configuração")))
            Clicar(&s, "bbConfig");
        Clicar(&s, "bbEnviar");
        log = s.RichEdit1->toPlainText();
        return int(mrOk);
    });
    QPointer<TFormCTe> f = Abrir<TFormCTe>("formcte");
    const auto codigo = [&f](const char* campo, int valor) {
        Digitar(f, campo, QString::number(valor));
        f->DBEdit5->setFocus();
        f->DBEditCli->setFocus();
    };
    Clicar(f, "tbNovo");
    codigo("DBEditCli", cliente);
    codigo("DBEditOpNF", 700);
    f->ComboBoxRespSeguro->setCurrentIndex(4); // the issuer of the CT-e
    Clicar(f, "bbIncluirNotas");
    Digitar(f, "DBEdit5", Decimal(dados.value(1).toDouble()));
    f->DBEditCli->setFocus();
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    const int cte = f->DM->QCTe[u"ctecod"].AsInteger();
    if (f->Editando() || cte <= 0) {
        falha(QStringLiteral("CT-e da carga %1 não gravado: %2").arg(carga).arg(operador.mensagens.join(QStringLiteral(" / "))));
        delete f.data();
        return;
    }
    Clicar(f, "tbCTE");
    const QStringList situacao =
        valor(QStringLiteral("select concat_ws('|', ctesta, ctexml_infprot_cstat, ctexmlchave) from cte join ctexml on "
                             "ctexmlctecod = ctecod where ctecod = :0"),
              cte)
            .split(u'|');
    delete f.data();
    if (situacao.value(1) != QLatin1String("100")) {
        falha(QStringLiteral("CT-e %1 da carga %2 não autorizado (%3): %4")
                  .arg(cte)
                  .arg(carga)
                  .arg(situacao.join(u'|'), log.right(600)));
        return;
    }
    // The document as the component kept it once authorised (processed, with its protocol).
    const QString xml = arquivoCTe(situacao.value(2) + QStringLiteral("-cte.xml"));
    if (xml.isEmpty())
        falha(QStringLiteral("CT-e %1 sem o arquivo autorizado").arg(situacao.value(2)));
    else
        m_xmlsCTe << xml;
    m_ctes << cte;
    ++m_ctesAutorizados;
}

QString TSemanaDistribuidora::arquivoCTe(const QString& nome) const
{
    QDirIterator it(m_pastaCTe->filePath(QStringLiteral("xml")), {nome}, QDir::Files, QDirIterator::Subdirectories);
    if (!it.hasNext())
        return {};
    QFile f(it.next());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Thursday: Tuesday's CT-e cancelled by its event from its transmission screen ("&Cancelar" with the
// justification), then consulted there: the stand-in answers its key as cancelled. The processed event the
// component kept is checked each evening.
void TSemanaDistribuidora::cancelarConhecimento()
{
    const int codigo = m_ctes.value(0);
    if (codigo <= 0 || !m_pastaCTe)
        return;
    Como("tavoren", 2);
    TOperadorTextos operador;
    operador.textos << QStringLiteral("FRETE LANCADO EM DUPLICIDADE");
    const TAmbienteCTe ambiente(*this);
    const cte::teste::FusoDoEstado fuso;
    QString cancelamento, consulta;
    operador.janelas.insert(QStringLiteral("FormCTeSefaz"), [&](QWidget& w) {
        auto& s = static_cast<TFormCTeSefaz&>(w);
        s.show();
        Clicar(&s, "bbCancelar");
        cancelamento = s.RichEdit1->toPlainText();
        Clicar(&s, "bbConsultar");
        consulta = s.RichEdit1->toPlainText();
        return int(mrOk);
    });
    QPointer<TFormCTe> f = Abrir<TFormCTe>("formcte");
    f->Abrir(codigo);
    Clicar(f, "tbCTE");
    delete f.data();
    if (!cancelamento.contains(QStringLiteral("CTe cancelado com sucesso")))
        falha(QStringLiteral("cancelamento do CT-e %1: %2").arg(codigo).arg(cancelamento.right(600)));
    // 101: the stand-in holds the CT-e cancelled.
    if (!consulta.contains(QStringLiteral("Cancelamento de CT-e homologado")))
        falha(QStringLiteral("CT-e %1 consultado depois do cancelamento: %2").arg(codigo).arg(consulta.right(600)));
    const QString chave = valor(QStringLiteral("select ctexmlchave from ctexml where ctexmlctecod = :0"), codigo);
    QDirIterator it(m_pastaCTe->filePath(QStringLiteral("xml")), {QStringLiteral("*-procEventoCTe.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile e(it.next());
        if (e.open(QIODevice::ReadOnly)) {
            const QString xml = QString::fromUtf8(e.readAll());
            if (xml.contains(chave))
                m_eventosCTe << xml;
        }
    }
    m_cteCancelado = codigo;
}

// ---- Friday: the week's supplier installments paid through the settlement services from the desk, then the desk
// closed.
void TSemanaDistribuidora::Sexta()
{
    conferirCargasSemana();
    quedas();
    expedirCargas();
    devolverCarga();
    remessaConserto();
    ajustarQuebra();
    devolverParte();
    custodiarCheque();
    pagarComChequeRecebido();
    pagarComChequeProprio();
    pagarFornecedores();
    folhaPagamento();
    notasDoDia();
    conferir(QStringLiteral("título do frete pago na sexta"), titulosFrete(), QStringLiteral("85.40 BA"));
    conciliarExtrato();
    fecharCaixa();
}

void TSemanaDistribuidora::cadastrarOperacaoDevolucao(int codigo, const QString& descricao)
{
    cadastrarOperacoesFiscais({{codigo, descricao, QStringLiteral("DF"), QStringLiteral("NF"), m_contaCompras,
                                QStringLiteral("62"), 1, 2, [](QWidget* f) {
                                    Marcar(f, "DBCheckCpr", false);
                                    Marcar(f, "DBCheckEmissaoPropria", true);
                                    Digitar(f, "DBEditCFOPE", QStringLiteral("5202"));
                                    Digitar(f, "DBEditCFOPI", QStringLiteral("6202"));
                                }}});
}

void TSemanaDistribuidora::devolverCarga()
{
    Como("tavoren", 2);
    const TCompra* compra = nullptr;
    for (const TCompra& c : m_compras)
        if (c.nota && !compra)
            compra = &c;
    if (!compra) {
        falha(QStringLiteral("devolução: nenhuma entrada da semana"));
        return;
    }
    const int fornecedor = valor(QStringLiteral("select nfparcod from nf where nfcod = :0"), compra->nota).toInt();
    // The entry's product with the most free units left after the week's sales: one box of it goes back.
    const QVariantList escolha =
        AbrirConsultaValor(QStringLiteral("select i.nfiprocod, f.fpecodproforn from nfi i join est e on e.estempparcod = 1 "
                                          "and e.estprocod = i.nfiprocod left join fpe f on f.fpeempparcod = 1 and "
                                          "f.fpeprocod = i.nfiprocod and f.fpeforparcod = :0 where i.nfinfcod = :1 and "
                                          "e.estqtde - e.estqtderes >= 12 order by e.estqtde - e.estqtderes desc, "
                                          "i.nfiprocod limit 1"),
                           QVariantList{fornecedor, compra->nota})
            .toList();
    if (escolha.value(0).toInt() <= 0) {
        falha(QStringLiteral("devolução: nenhum produto da entrada %1 com uma caixa livre (%2)")
                  .arg(compra->nota)
                  .arg(valor(QStringLiteral("select string_agg(concat_ws(' ', i.nfiprocod, e.estqtde, e.estqtderes, "
                                            "f.fpecodproforn), ', ') from nfi i left join est e on e.estempparcod = 1 "
                                            "and e.estprocod = i.nfiprocod left join fpe f on f.fpeempparcod = 1 and "
                                            "f.fpeprocod = i.nfiprocod and f.fpeforparcod = :0 where i.nfinfcod = :1"),
                             QVariantList{fornecedor, compra->nota})));
        return;
    }
    // What has no register screen yet: the returns' layout and the PIS/COFINS CST a return of a credited entry takes.
    TQuery{QStringLiteral(
               "insert into lay (laycod, laydes) values (62, 'DEVOLUCOES A FORNECEDOR') on conflict (laycod) do update "
               "set laydes = excluded.laydes;"
               "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_nat, "
               "cstpiscofins_cstdevol) select c.cod, empregtribcod, c.nat, c.devol from emp, (values ('50', 'E', '98'), "
               "('98', 'S', null)) c(cod, nat, devol) where empparcod = 1 on conflict (cstpiscofins_cod, "
               "cstpiscofins_regtribcod) do update set cstpiscofins_cstdevol = coalesce(cstpiscofins.cstpiscofins_cstdevol, "
               "excluded.cstpiscofins_cstdevol)")}
        .ExecSQL();
    // The returns' numbering on the numbering screen, then the return's operation on its register and its reason on
    // "Motivos de Devolução de Nota Fiscal".
    numeracaoNotas(62, 0, QStringLiteral("8"));
    cadastrarOperacaoDevolucao(m_operacaoDevolucao, QStringLiteral("DEVOLUCAO A FORNECEDOR"));
    {
        TOperadorDia operador;
        auto motivo = Tela<TFormTDVNF>("formtdvnf");
        Clicar(motivo.get(), "tbNovo");
        Digitar(motivo.get(), "DBEdit1", QStringLiteral("MERCADORIA EM EXCESSO"));
        Digitar(motivo.get(), "DBEdit2", QStringLiteral("0"));
        Gravar(motivo.get(), motivo->QueryCadastro, operador, QStringLiteral("motivo de devolução"));
        m_motivoDevolucao = motivo->QueryCadastro[u"tdvnf_id"].AsInteger();
    }
    // The supplier's own code of the product, which its map names (kept when its register already holds one).
    QString codigoFornecedor = escolha.value(1).toString();
    if (codigoFornecedor.isEmpty()) {
        codigoFornecedor = QStringLiteral("F-%1").arg(escolha.value(0).toInt());
        valor(QStringLiteral("with u as (update fpe set fpecodproforn = :0 where fpeempparcod = 1 and fpeprocod = :1 and "
                             "fpeforparcod = :2 returning 1), i as (insert into fpe (fpeempparcod, fpeprocod, "
                             "fpeforparcod, fpetipo, fpemult, fpecodproforn) select 1, :1, :2, 'P', 1, :0 where not "
                             "exists (select 1 from u) returning 1) select (select count(*) from u) + (select count(*) "
                             "from i)"),
              QVariantList{codigoFornecedor, escolha.value(0), fornecedor});
    }
    // The supplier's load map: its product code and one box in units.
    const QString mapa = m_pastaNFe->filePath(QStringLiteral("mapa-devolucao.xml"));
    QFile arquivo(mapa);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        falha(QStringLiteral("devolução: mapa não escrito"));
        return;
    }
    const QString data = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    arquivo.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><MAPA><NUMCAR>990001</NUMCAR><DTSAIDA>%1"
                                 "</DTSAIDA><DTEMISS>%1</DTEMISS><PRODUTO><CODPROD>%2</CODPROD><NOMEPROD>DEVOLVIDO"
                                 "</NOMEPROD><QUANT>12</QUANT></PRODUTO></MAPA>")
                      .arg(data, codigoFornecedor)
                      .toUtf8());
    arquivo.close();

    TOperadorDia operador;
    QPointer<TFormDevFornCar> f = Abrir<TFormDevFornCar>("formdevforncar");
    if (!f) {
        falha(QStringLiteral("devolução: tela não aberta: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return;
    }
    Clicar(f, "tbNovo");
    for (const auto& [edit, codigo] : {std::pair{f->EditOpnfCod, m_operacaoDevolucao}, std::pair{f->EditFornCod, fornecedor},
                                       std::pair{f->EdittdvnfCod, m_motivoDevolucao}}) {
        test::Redigitar(edit, QString::number(codigo));
        f->memoObs->setFocus(); // leaving validates it
    }
    f->ImportarMapa(mapa);
    // What the reading said (its report, an allocation's warning) goes with a failed save.
    const QString leitura = operador.mensagens.join(QStringLiteral(" / ")) + QStringLiteral(" | itens ") +
                            QString::number(f->QueryItensCar.RecordCount()) + QStringLiteral(", linhas ") +
                            QString::number(f->Linhas().size()) + QStringLiteral(", operação '") +
                            f->EditOpnfCod->text() + QStringLiteral("', fornecedor '") + f->EditFornCod->text() +
                            u'\'';
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    if (!operador.mensagens.contains(QStringLiteral("Nota Cadastrada com sucesso.")))
        falha(QStringLiteral("devolução não gravada: ") + operador.mensagens.join(QStringLiteral(" / ")) +
              QStringLiteral(" (leitura do mapa: ") + leitura + u')');
    delete f.data();
    // Its NF-e generated, checked and authorised by the stand-in, as the day's invoices are.
    {
        test::AmbienteNFeTeste ambiente;
        if (!ambiente.Erro().isEmpty()) {
            falha(QStringLiteral("ambiente da NF-e: ") + ambiente.Erro());
        } else {
            TQuery notas{SelecaoNFe() + QStringLiteral("and nfopnfcod = %1 order by nfnum").arg(m_operacaoDevolucao)};
            int geradas = 0;
            if (GerarEnviarNFes(ambiente, notas, geradas) == 0 || geradas == 0)
                falha(QStringLiteral("devolução: NF-e não gerada ou não autorizada"));
        }
    }
    m_devolvidas = valor(QStringLiteral("select coalesce(sum(nfiqtde * coalesce(nullif(nfiuvemult, 0), 1)), 0)::int from "
                                        "nfi join nf on nfcod = nfinfcod where nfopnfcod = :0"),
                         m_operacaoDevolucao)
                       .toInt();
    m_devolucao = QStringLiteral("produto %1 da entrada %2").arg(escolha.value(0).toInt()).arg(compra->nota);
}

// Friday morning at the expedition desk: one invoice of Thursday's last load goes on a truck of its own, a load built
// from invoices on "Montagem de Carregamento" by invoices ("Outras Notas" finds it by its load); the separation maps
// of Thursday's loads printed again to the warehouse's printer from "Mapa de Separação por Notas Fiscais" (which
// marks them mapped), every one expedited on "Expedição de Carregamentos", and its delivery manifest asked of
// "Imprimir Romaneios de Entrega".
void TSemanaDistribuidora::expedirCargas()
{
    if (m_cargas.isEmpty()) {
        falha(QStringLiteral("expedição: nenhuma carga do dia"));
        return;
    }
    Como("tavoren", 2);
    TOperadorDia operador;
    test::TFilaImpressaoDuplo fila(QStringLiteral("fila_expedicao"));
    ImprimirNaFila(operador, fila);
    const int origem = m_cargas.last();
    operador.janelas.insert(QStringLiteral("FormBuscaNotasCar"), [origem](QWidget& w) {
        auto& b = dynamic_cast<TFormBuscaNotasCar&>(w);
        b.CheckQualquerData->setChecked(true);
        b.EditCarga->setText(QString::number(origem));
        b.bbSelecionarClick();
        if (b.QBusca.Active() && !b.QBusca.IsEmpty()) {
            b.QBusca.First();
            b.Marcas->AlternarMarcacao();
        }
        b.bbIncluirClick();
        return 1;
    });
    {
        QPointer<TFormCarNf> f = Abrir<TFormCarNf>("formcarnf");
        Clicar(f, "tbNovo");
        Clicar(f, "bbOutrasNotas");
        f->QueryCar[u"carveicod"].SetAsInteger(veiculo(1));
        f->QueryCar[u"carmotparcod"].SetAsInteger(motorista(1));
        Clicar(f, "tbGravar");
        m_cargaNotas = f->QueryCar.IsEmpty() ? 0 : f->QueryCar[u"carcod"].AsInteger();
        delete f.data();
    }
    if (m_cargaNotas <= 0) {
        falha(QStringLiteral("carga por notas não gravada: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return;
    }
    conferir(QStringLiteral("carga por notas"),
             valor(QStringLiteral("select carsta || ':' || (select count(*) from nf where nfpvcarcod = carcod and "
                                  "nf_trocacar = 'S') || ':' || (select string_agg(carscarsta, ',' order by "
                                  "carscarsta) from cars where carscarcod = carcod) from car where carcod = %1")
                       .arg(m_cargaNotas)),
             QStringLiteral("FT:1:FT,MT"));
    QList<int> cargas = m_cargas;
    cargas << m_cargaNotas;
    QStringList lista;
    for (int c : cargas)
        lista << QString::number(c);
    const QString emCargas = QStringLiteral(" in (") + lista.join(u',') + u')';
    for (int carga : cargas) {
        QPointer<TFormImprMapaNF> n = Abrir<TFormImprMapaNF>("formimprmapanf");
        n->QueryCar.Open(QVariantList{carga, 1});
        Clicar(n, "tbImprimir");
        n->QueryCar.Close();
        delete n.data();
    }
    conferir(QStringLiteral("mapas das cargas impressos"),
             QString::number(QString::fromLatin1(fila.Recebido()).count(QStringLiteral("Carregamento : "))),
             QString::number(cargas.size()));
    std::unique_ptr<TDMVen> vendas;
    if (!DMVen())
        vendas = std::make_unique<TDMVen>();
    {
        QPointer<TFormExped> e = Abrir<TFormExped>("formexped");
        for (int carga : cargas) {
            DMVen()->QueryCar.Close();
            DMVen()->QueryCar.Open(QVariantList{carga, 1});
            if (e->tbExpedir->isEnabled() && e->Expedir())
                ++m_expedidas;
        }
        delete e.data();
    }
    conferir(QStringLiteral("cargas expedidas"),
             valor(QStringLiteral("select count(*) || ':' || count(distinct carscarcod) from cars where carscarsta = "
                                  "'AT' and carscarcod") + emCargas),
             QStringLiteral("%1:%1").arg(cargas.size()));
    QStringList romaneios;
    DefinirFabricaGerenciadorImpressao([&romaneios](const QString& operacao, const QString& parametros) {
        romaneios << operacao + u' ' + parametros;
        return std::make_unique<QWidget>();
    });
    {
        QPointer<TFormImprRom> r = Abrir<TFormImprRom>("formimprrom");
        for (int carga : cargas) {
            r->EditCarga->setText(QString::number(carga));
            Clicar(r, "bbImprimir");
        }
        delete r.data();
    }
    DefinirFabricaGerenciadorImpressao(nullptr);
    m_romaneios = romaneios.size();
    conferir(QStringLiteral("romaneios das cargas"), romaneios.value(0),
             QStringLiteral("ROMANEIO P_CARCOD=") + QString::number(cargas.value(0)));
}

// One supplier title paid with a cheque a client gave during the week, on "Pagamento com Documentos de Terceiros":
// the supplier's open payables and the received cheques each listed by the document search, the title and the cheque
// marked, the title's remainder laid down as a new payable by bank slip on the purchases account (paid with the
// others afterwards), "&Gravar".
void TSemanaDistribuidora::pagarComChequeRecebido()
{
    Como("tavoren", 2);
    const QVariantList cheque = AbrirConsultaValor(
        QStringLiteral("select doccod, docv from doc where doctipo = 'CRC' and docsta = 'LA' and doctccod = :0 order by "
                       "doccod limit 1"),
        cobranca(4)).toList();
    if (cheque.value(0).toInt() <= 0) {
        falha(QStringLiteral("pagamento com cheque recebido: nenhum cheque em aberto (%1)")
                  .arg(valor(QStringLiteral("select string_agg(doccod || ' ' || doctipo || ' ' || docsta || ' ' || doctccod, ', ') from doc "
                                            "where doctccod in (:0, :1)"), QVariantList{cobranca(3), cobranca(4)})));
        return;
    }
    const QVariantList titulo = AbrirConsultaValor(
        QStringLiteral("select doccod, docdevparcod from doc where doctipo = 'CPF' and docsta = 'LA' and docv > :0 order "
                       "by doccod limit 1"),
        cheque.value(1)).toList();
    if (titulo.value(0).toInt() <= 0) {
        falha(QStringLiteral("pagamento com cheque recebido: nenhum título a pagar acima de %1").arg(cheque.value(1).toString()));
        return;
    }
    TOperadorDia operador;
    int buscas = 0;
    const int fornecedor = titulo.value(1).toInt();
    operador.janelas.insert(QStringLiteral("FormBuscaDoc"), [&buscas, fornecedor](QWidget& w) {
        auto& b = dynamic_cast<TFormBuscaDoc&>(w);
        Mostrar(&b);
        if (buscas++ == 0)
            Digitar(&b, "EditParCodAb", QString::number(fornecedor));
        b.CBQData->setChecked(true);
        b.tbSelecionarClick();
        return int(mrOk);
    });
    QPointer<TFormPagDoc> f = Abrir<TFormPagDoc>("finpagdocterceiros");
    Clicar(f, "tbNovo");
    f->bbSelPagClick();
    f->bbSelRecClick();
    const auto codigo = [&f](QLineEdit* e, int valor) {
        test::Redigitar(e, QString::number(valor));
        f->DBGrid1->setFocus(); // left: its description follows
    };
    codigo(f->EditPagCxCod, caixa());
    codigo(f->EditRecCxCod, caixa());
    if (!f->QDocPag.Locate(QStringLiteral("doccod"), titulo.value(0)) ||
        !f->QDocRec.Locate(QStringLiteral("doccod"), cheque.value(0))) {
        falha(QStringLiteral("pagamento com cheque recebido: título %1 ou cheque %2 fora das listas (%3 e %4 "
                             "documentos; %5)")
                  .arg(titulo.value(0).toInt())
                  .arg(cheque.value(0).toInt())
                  .arg(f->QDocPag.Active() ? f->QDocPag.RecordCount() : -1)
                  .arg(f->QDocRec.Active() ? f->QDocRec.RecordCount() : -1)
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
        delete f.data();
        return;
    }
    f->MarcarDocumento(0);
    f->QDocRec.Locate(QStringLiteral("doccod"), cheque.value(0));
    f->MarcarDocumento(1);
    codigo(f->EditTCCod, cobranca(2));
    codigo(f->EditConta, m_contaCompras);
    codigo(f->EditCC_id, centroCusto());
    codigo(f->EditDifCxCod, caixa());
    test::Redigitar(f->MEditVenc, valor(QStringLiteral("select to_char(current_date + 15, 'DD/MM/YYYY')")));
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    if (!operador.mensagens.contains(QStringLiteral("Pagamento efetuado com sucesso.")))
        falha(QStringLiteral("pagamento com cheque recebido: ") + operador.mensagens.join(QStringLiteral(" / ")));
    delete f.data();
    m_pagoComCheque = valor(QStringLiteral("select docsta || ' ' || (select docsta from doc where doccod = :1) from doc "
                                           "where doccod = :0"),
                            QVariantList{cheque.value(0), titulo.value(0)}); // bound in the order they appear
    m_chequeRecebido = cheque.value(0).toInt();
    m_tituloCheque = titulo.value(0).toInt();
    if (m_pagoComCheque != QLatin1String("RN BA"))
        falha(QStringLiteral("título pago com o cheque recebido e o cheque (situações): %1; cheque %2 de %3, título %4 "
                             "de %5; documentos da operação: %6")
                  .arg(m_pagoComCheque, cheque.value(0).toString(), cheque.value(1).toString(),
                       titulo.value(0).toString(),
                       valor(QStringLiteral("select docv from doc where doccod = :0"), titulo.value(0)),
                       valor(QStringLiteral("select string_agg(doccod || ' ' || doctipo || ' ' || docsta || ' ' || docv, "
                                            "', ') from doc where doc_pagdoc_id = (select max(pagdoc_id) from pagdoc)"))));
}

// Goods sent out for repair on "Saída de Outras NFs": the remittance operation typed on its register (exit, type OU,
// status GC, layout 77 of its own numbering), the supplier as the party, one unit (its unit packaging) of the product
// with the most free units at its price, CFOP 6915 (the party is in Rio de Janeiro: a remittance to another state), Enter;
// "Gravar": numbered from its layout, the stock out once with its movement.
void TSemanaDistribuidora::remessaConserto()
{
    Como("tavoren", 2);
    // The layout has no register screen (as the day's); its numbering is typed on the numbering screen.
    TQuery{QStringLiteral("insert into lay (laycod, laydes) values (77, 'OUTRAS SAIDAS') on conflict (laycod) do update set laydes = excluded.laydes")}
        .ExecSQL();
    numeracaoNotas(77, 0, QStringLiteral("4"));
    cadastrarOperacoesFiscais({{m_operacaoRemessa, QStringLiteral("REMESSA PARA CONSERTO"), QStringLiteral("OU"),
                                QStringLiteral("NF"), m_contaVendas, QStringLiteral("77"), 1, 2,
                                [](QWidget* f) { Marcar(f, "DBCheckEmissaoPropria", true); }}});
    const int produto = valor(QStringLiteral("select estprocod from est where estempparcod = 1 and estqtde - estqtderes >= "
                                             "2 order by estqtde - estqtderes desc, estprocod limit 1"))
                            .toInt();
    TOperadorDia operador;
    QPointer<TFormOutrasNFEs> f = Abrir<TFormOutrasNFEs>("formoutrasnfes");
    const auto codigo = [&f](QLineEdit* e, const QString& texto) {
        test::Redigitar(e, texto);
        f->MemoObs->setFocus(); // left as Tab leaves it
    };
    Clicar(f, "tbNovo");
    codigo(f->DBEditParCod, QString::number(m_fornecedores.value(0)));
    codigo(f->DBEditOpnfCod, QString::number(m_operacaoRemessa));
    test::Redigitar(f->Edit10, QString::number(produto));
    f->EditUveCod->setFocus();
    test::Redigitar(f->EditUveCod, valor(QStringLiteral("select uvecod from uve where uveprocod = :0 and uvemult = 1 order "
                                                        "by uvecod limit 1"), produto));
    f->EditValor->setFocus();
    test::Redigitar(f->EditQtde, QStringLiteral("1"));
    f->EditCFOP->setFocus();
    test::Redigitar(f->EditCFOP, QStringLiteral("6915"));
    f->EditInfAdc->setFocus();
    QTest::keyClick(f->EditInfAdc, Qt::Key_Return);
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    if (!operador.mensagens.contains(QStringLiteral("Nota fiscal gravada com sucesso.")))
        falha(QStringLiteral("remessa para conserto: ") + operador.mensagens.join(QStringLiteral(" / ")));
    m_remessa = f->QueryNF.Active() ? f->QueryNF[u"nfcod"].AsInteger() : 0;
    if (f->QueryNF.Active() && f->QueryNF.IsEditing())
        f->QueryNF.Cancel();
    delete f.data();
    if (m_remessa > 0)
        conferir(QStringLiteral("remessa para conserto (número-série/itens/movimentos)"),
                 valor(QStringLiteral("select nfnum || '-' || nfserie || '/' || (select string_agg(trim_scale(nfiqtde) "
                                      "|| 'x' || trim_scale(coalesce(nfiuvemult, 0)), ',') from nfi where nfinfcod = nfcod) || '/' || "
                                      "(select coalesce(string_agg(trim_scale(estmvqtde) || 'x' || trim_scale(estmvuvemult), ','), '') "
                                      "from estmv where estmvopnfcod = nfopnfcod and estmvnatcod = 'S') from nf where nfcod "
                                      "= :0"),
                       m_remessa),
                 QStringLiteral("1-4/1x1/1x1"));
}

// A unit broken in the warehouse written off on "Manutenção de Ajustes de Estoque": the reason, the product with the
// most free units in its unit packaging, nature S, one unit, Enter, "Gravar": the stock out with its movement.
void TSemanaDistribuidora::ajustarQuebra()
{
    Como("tavoren", 2);
    const int produto = valor(QStringLiteral("select estprocod from est where estempparcod = 1 and estqtde - estqtderes >= "
                                             "2 order by estqtde - estqtderes desc, estprocod limit 1"))
                            .toInt();
    const QString antes = valor(QStringLiteral("select trim_scale(estqtde) from est where estempparcod = 1 and estprocod "
                                               "= :0"), produto);
    const int unidade = valor(QStringLiteral("select uvecod from uve where uveprocod = :0 and uvemult = 1 order by uvecod "
                                             "limit 1"), produto).toInt();
    TOperadorDia operador;
    EscolherNaLista(operador, QStringLiteral("uvecod"), unidade);
    QPointer<TFormAjusteEst> t = Abrir<TFormAjusteEst>("formajusteest");
    Clicar(t, "tbNovo");
    test::FocarEDigitar(t->DBEditMotivo, QStringLiteral("QUEBRA NO DEPOSITO"));
    test::FocarEDigitar(t->EditProCod, QString::number(produto));
    t->EditUveCod->setFocus();
    t->cbNatureza->setFocus();
    t->cbNatureza->setCurrentIndex(t->cbNatureza->findText(QStringLiteral("S")));
    test::FocarEDigitar(t->EditQtde, QStringLiteral("1"));
    QTest::keyClick(t->EditQtde, Qt::Key_Return);
    operador.mensagens.clear();
    Clicar(t, "tbGravar");
    m_ajuste = t->QAjuste.Active() ? t->QAjuste[u"ajusteestcod"].AsInteger() : 0;
    delete t.data();
    m_quebra = QStringLiteral("produto %1: %2 → %3")
                   .arg(produto)
                   .arg(antes,
                        valor(QStringLiteral("select trim_scale(estqtde) from est where estempparcod = 1 and estprocod = "
                                             ":0"), produto));
    if (m_ajuste <= 0 || valor(QStringLiteral("select count(*) from ajusteesti where ajusteestiajusteestcod = :0"), m_ajuste)
                             != QLatin1String("1"))
        falha(QStringLiteral("ajuste de quebra não gravado (%1): %2")
                  .arg(m_quebra, operador.mensagens.join(QStringLiteral(" / "))));
}

// Thursday's post-dated cheque put in custody on "Custódia de Cheques": the desk's open cheques listed, the cheque
// marked, "Gravar": the title "CS" with its custody movement into the desk.
void TSemanaDistribuidora::custodiarCheque()
{
    Como("tavoren", 2);
    const int cheque = valor(QStringLiteral("select doccod from doc where doctipo = 'CRC' and docsta = 'LA' and doctccod "
                                            "= :0 order by doccod desc limit 1"),
                             cobranca(4))
                           .toInt();
    if (cheque <= 0) {
        falha(QStringLiteral("custódia: nenhum cheque pré-datado em aberto"));
        return;
    }
    TOperadorDia operador;
    QPointer<TFormCustCheque> f = Abrir<TFormCustCheque>("finndepcustdescdoc");
    Digitar(f, "EditCxCod", QString::number(caixa()));
    f->CheckQData->setChecked(true);
    f->ToolButton3Click();
    if (!f->QueryDoc.Locate(QStringLiteral("doccod"), cheque)) {
        falha(QStringLiteral("custódia: o cheque %1 fora da lista (%2 cheques)").arg(cheque).arg(f->QueryDoc.RecordCount()));
        delete f.data();
        return;
    }
    f->DBGrid1DblClick();
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    delete f.data();
    m_chequeCustodia = cheque;
    if (valor(QStringLiteral("select docsta from doc where doccod = :0"), cheque) != QLatin1String("CS"))
        falha(QStringLiteral("custódia: ") + operador.mensagens.join(QStringLiteral(" / ")));
    conferir(QStringLiteral("cheque em custódia"),
             valor(QStringLiteral("select docsta || ' ' || (select count(*) from cxmv where cxmvdoccod = doccod and "
                                  "cxmvcxcod = :1 and cxmvsta not in ('X', 'E')) from doc where doccod = :0"),
                   QVariantList{caixa(), cheque}), // bound in the order they appear
             QStringLiteral("CS 1"));
}

// The latest open supplier payable paid with the company's own cheque on "Pagamento com Cheque": the bank account typed
// on the cash desk register (bank, agency, account, its last cheque), the supplier's open titles listed, the title
// marked, the account chosen (its next cheque proposed), the value and payee typed, "&Gravar": the title awaiting the
// cheque's clearing ("AC"), no cash movement.
void TSemanaDistribuidora::pagarComChequeProprio()
{
    Como("tavoren", 2);
    TOperadorDia operador;
    {
        // The bank on the banks' register (over the sales data module), which the installation leaves empty.
        std::unique_ptr<TDMVen> vendas;
        if (!DMVen())
            vendas = std::make_unique<TDMVen>();
        auto b = TelaDoMenu<TFormCadastroVen>("formban");
        Clicar(b.get(), "tbNovo");
        Digitar(b.get(), "DBEdit1", QStringLiteral("237"));
        Digitar(b.get(), "DBEdit2", QStringLiteral("BRADESCO"));
        Gravar(b.get(), b->Query(), operador, QStringLiteral("banco"));
    }
    {
        auto c = Tela<TFormCx>("formcx");
        Clicar(c.get(), "tbNovo");
        Digitar(c.get(), "DBEditDes", QStringLiteral("BRADESCO CC"));
        Componente<TDBRadioGroup>(c.get(), "DBRGTipo")->Escolher(1); // a bank account
        Digitar(c.get(), "DBEditBanco", QStringLiteral("237"));
        Digitar(c.get(), "DBEditAg", QStringLiteral("1234"));
        Digitar(c.get(), "DBEditCC", QStringLiteral("56789"));
        Digitar(c.get(), "DBEditCheque", QStringLiteral("100800"));
        Digitar(c.get(), "DBEditDes", QStringLiteral("BRADESCO CC"));
        Gravar(c.get(), c->QueryCadastro, operador, QStringLiteral("conta do banco"));
        m_contaBanco = c->QueryCadastro[u"cxcod"].AsInteger();
    }
    const QVariantList titulo = AbrirConsultaValor(
        QStringLiteral("select doccod, docdevparcod, replace(docv::numeric(15,2)::text, '.', ','), pardes from doc join par "
                       "on parcod = docdevparcod where doctipo = 'CPF' and docsta = 'LA' and doc_pagdoc_id is null "
                       "order by doccod desc limit 1"),
        QVariant()).toList();
    if (titulo.value(0).toInt() <= 0) {
        falha(QStringLiteral("pagamento com cheque próprio: nenhum título a pagar"));
        return;
    }
    QPointer<TFrmPagCheque> f = Abrir<TFrmPagCheque>("finpagcheque");
    Digitar(f, "EditDev", titulo.value(1).toString());
    f->ChkQdata->setChecked(true);
    f->tbSelecionarClick();
    if (!f->QueryDoc.Locate(QStringLiteral("doccod"), titulo.value(0))) {
        falha(QStringLiteral("pagamento com cheque próprio: título %1 fora da lista").arg(titulo.value(0).toInt()));
        delete f.data();
        return;
    }
    f->DBGridDoc->OnDblClick(*f->DBGridDoc);
    test::Redigitar(f->EditCxCod, QString::number(m_contaBanco));
    f->EditNominal->setFocus();
    test::Redigitar(f->EditValor, titulo.value(2).toString());
    f->EditNominal->setFocus();
    test::Redigitar(f->EditNominal, titulo.value(3).toString());
    f->EditCxCod->setFocus();
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    if (!operador.mensagens.contains(QStringLiteral("Pagamento efetuado com sucesso.")))
        falha(QStringLiteral("pagamento com cheque próprio: ") + operador.mensagens.join(QStringLiteral(" / ")));
    delete f.data();
    m_tituloChequeProprio = titulo.value(0).toInt();
    conferir(QStringLiteral("título pago com cheque próprio (situação/cheque/movimentos)"),
             valor(QStringLiteral("select docsta || ' ' || (select cheq_numero || ' ' || cheq_valor::numeric(15,2) from "
                                  "cheque order by cheq_numero desc limit 1) || ' ' || (select count(*) from cxmv where "
                                  "cxmvdoccod = doccod and cxmvsta not in ('X', 'E')) from doc where doccod = :0"),
                   m_tituloChequeProprio),
             QStringLiteral("AC 100801 %1 0").arg(titulo.value(2).toString().replace(u',', u'.')));
}

// The month's payroll: two operators' base salaries typed on the employee register's payroll page, a simple payroll
// of the first free month on "Manutenção de Folhas de Pagamento" (the month from its list, paid by bank slip, the
// two marked), saved and generated: one payable per employee, open.
void TSemanaDistribuidora::folhaPagamento()
{
    Como("tavoren", 2);
    TOperadorDia operador;
    const QList<QPair<int, QString>> salarios{{operadora(0).funcionario, QStringLiteral("1800,00")},
                                              {operadora(1).funcionario, QStringLiteral("1650,00")}};
    {
        auto f = Tela<TFormFun>("formfun");
        for (const auto& [funcionario, salario] : salarios) {
            f->Abrir(funcionario);
            Clicar(f.get(), "tbAlterar");
            Digitar(f.get(), "DBEditSalarioBase", salario);
            Gravar(f.get(), f->QueryPar, operador, QStringLiteral("salário do funcionário %1").arg(funcionario));
        }
    }
    const auto primeiro = [](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        l.QueryLoc.First();
        l.DBGridBDblClick();
        return l.ModalResult();
    };
    operador.janelas.insert(QStringLiteral("FormL"), primeiro);
    QPointer<TFormFolhaPagamento> f = Abrir<TFormFolhaPagamento>("formfolhapagamento");
    Clicar(f, "tbNovo");
    Digitar(f, "DBEditCobranca", QString::number(cobranca(2)));
    for (const auto& [funcionario, salario] : salarios) {
        if (!f->Modulo().QIFolha.Locate(QStringLiteral("funparcod"), funcionario)) {
            falha(QStringLiteral("folha: funcionário %1 fora da lista").arg(funcionario));
            continue;
        }
        f->DBGridItens->OnDblClick(*f->DBGridItens);
    }
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    Clicar(f, "tbGerar");
    if (TFormProcesso* p = FormProcesso())
        delete p;
    m_folha = f->DM->Codigo();
    delete f.data();
    m_titulosFolha = valor(QStringLiteral("select count(*) || ' ' || coalesce(sum(docv), 0)::numeric(15,2) || ' ' || "
                                          "coalesce(string_agg(distinct docsta, ','), '') from doc where doctipo = 'CPO' "
                                          "and docdevparcod in (:0, :1) and docv > 0"),
                         QVariantList{salarios[0].first, salarios[1].first});
    if (m_titulosFolha != QLatin1String("2 3450.00 LA"))
        falha(QStringLiteral("folha %1: títulos %2; %3")
                  .arg(m_folha)
                  .arg(m_titulosFolha, operador.mensagens.join(QStringLiteral(" / "))));
}

// The suppliers' titles and the freight bill's, each marked on the settlement screen's payables ("PAGAR") and paid in
// cash from the day's desk at its value.
void TSemanaDistribuidora::pagarFornecedores()
{
    Como("tavoren", 2);
    const QList<int> titulos = codigos(QStringLiteral(
        "select doccod from doc where doctipo in ('CPF', 'CPO') and docsta = 'LA' order by doccod"));
    const QStringList mensagens = baixarNaTela(QStringLiteral("PAGAR"), titulos, [this](TDataSet& d) {
        d[u"doctccod"].SetAsInteger(cobranca(1)); // in cash from the desk
    });
    const QString abertos = valor(QStringLiteral("select count(*) from doc where doctipo in ('CPF', 'CPO') and docsta = 'LA'"));
    if (abertos != QLatin1String("0"))
        falha(QStringLiteral("pagamento dos fornecedores: %1 títulos abertos; %2")
                  .arg(abertos, mensagens.join(QStringLiteral(" / "))));
    m_titulosPagos = titulos.size();
    m_valorPago = valor(QStringLiteral("select replace(coalesce(sum(docv), 0)::numeric(15,2)::text, '.', ',') from doc "
                                       "where doctipo = 'CPF' and docsta = 'BA'"));
}

// ---- Each evening: the day's checks of the books, and the week's.
void TSemanaDistribuidora::ConciliarSemana(const QString& quando)
{
    const qsizetype antes = m_falhas.size();
    conciliarDocumentos();
    conferirLotes();
    // The goods entries: each supplier invoice entered once, with its items, its stock movements and its payable.
    // (The entry by order documents its movements by the entry's code and names its order on its items.)
    conferir(QStringLiteral("entradas repetidas"),
             valor(QStringLiteral("select count(*) - count(distinct (nfempparcod, nfparcod, nfserie, nfnum)) from nf "
                                  "join opnf on opnfcod = nfopnfcod where opnfnat = 'E' and nfsta <> 'EX'")),
             QStringLiteral("0"));
    int entradas = 0;
    for (const TCompra& c : m_compras)
        if (c.nota)
            ++entradas;
    conferir(QStringLiteral("entradas (notas de fornecedor)"),
             valor(QStringLiteral("select count(*) from nf join opnf on opnfcod = nfopnfcod where opnfnat = 'E' and "
                                  "opnftopnfcod <> 'TF'")),
             QString::number(m_compras.isEmpty() ? 0 : m_compras.size()));
    conferir(QStringLiteral("itens de entrada sem o seu movimento de estoque"),
             valor(QStringLiteral("select count(*) from nfi join nf on nfcod = nfinfcod join opnf on opnfcod = nfopnfcod "
                                  "where opnfnat = 'E' and opnftopnfcod <> 'TF' and not exists (select 1 from estmv where estmvdoccod in (nfnum, nfcod) and "
                                  "estmvopnfcod = nfopnfcod and estmvprocod = nfiprocod and estmvnatcod = 'E' and "
                                  "estmvqtde = nfiqtde)")),
             QStringLiteral("0"));
    // Released: no entry left waiting, nothing left blocked, and the blocked stock is what its movements say.
    conferir(QStringLiteral("entradas não liberadas"),
             valor(QStringLiteral("select count(*) from nf join opnf on opnfcod = nfopnfcod where opnfnat = 'E' and "
                                  "nfsta <> 'SA'")),
             QStringLiteral("0"));
    conferir(QStringLiteral("produtos com estoque bloqueado ou cujo bloqueio não fecha com os movimentos"),
             valor(QStringLiteral(
                 "select count(*) from est e where e.estempparcod = 1 and (e.estqtdebloq <> 0 or e.estqtdebloq <> "
                 " (select coalesce(sum(case when estmvnatcod = 'E' then 1 else -1 end * estmvqtde * estmvuvemult), 0) "
                 "  from estbloqmv where estmvempparcod = 1 and estmvprocod = e.estprocod))")),
             QStringLiteral("0"));
    // The transfer to the branch: sent and received under one number, its units out of the company and free at the
    // branch once its entry was released, every change with its movement.
    if (m_transferencia)
        conferir(QStringLiteral("transferência para a filial"),
                 valor(QStringLiteral(
                           "select (select string_agg(nfsta || ' ' || nfempparcod || '>' || nfparcod, ', ' order by nfcod) "
                           "from nf where nfnum = o.nfnum and nfserie = o.nfserie and nfopnfcod in (950, 951)) || ' | ' || "
                           "(select trim_scale(estqtde) || '/' || trim_scale(estqtdebloq) || '/' || (select "
                           "trim_scale(sum(case estmvnatcod when 'E' then 1 else -1 end * estmvqtde * estmvuvemult)) from "
                           "estmv where estmvempparcod = e.estempparcod and estmvprocod = e.estprocod) from est e where "
                           "e.estempparcod = :1 and e.estprocod = :2) from nf o where o.nfcod = :0"),
                       QVariantList{m_filial, produto(1), m_transferencia}),
                 QStringLiteral("FT 1>%1, SA %1>1 | 24/0/24").arg(m_filial));
    // The return to the supplier: own-issue invoices of its own series, each of one entry of the supplier it goes
    // back to, with its NF-e authorised and no installments (the goods leave, nothing is received), its total its items', no
    // source line returned beyond what it entered, each line's units out of stock with their movement.
    if (m_devolvidas)
        conferir(QStringLiteral("devolução ao fornecedor (notas/unidades/série/NF-e/parcelas/origem/total/excesso/"
                                "movimentos)"),
                 valor(QStringLiteral(
                           "with d as (select * from nf where nfopnfcod = :0) select concat_ws('/', (select count(*) "
                           "from d), (select sum(nfiqtde * coalesce(nullif(nfiuvemult, 0), 1))::int from nfi join d on "
                           "d.nfcod = nfinfcod), (select string_agg(distinct nfserie, ',') from d), (select count(*) from "
                           "d where exists (select 1 from nfe where nfenfcod = d.nfcod and coalesce(nfe_infprot_nprot, '') <> '')), "
                           "(select count(*) from cpr where "
                           "cprnfcod in (select nfcod from d)), (select count(*) from d where not exists (select 1 from nf "
                           "o join opnf on opnfcod = o.nfopnfcod where o.nfcod = d.nfdevolnfcod and opnfnat = 'E' and "
                           "o.nfparcod = d.nfparcod)), (select count(*) from d where nfvl <> (select sum(nfivl) + "
                           "sum(coalesce(nfivlipi, 0)) - sum(coalesce(nfivldesc, 0)) from nfi where nfinfcod = d.nfcod)), "
                           "(select count(*) from nfi o where o.nfinfcod in (select nfdevolnfcod from d) and o.nfiqtde * "
                           "coalesce(nullif(o.nfiuvemult, 0), 1) < (select coalesce(sum(i.nfiqtde * "
                           "coalesce(nullif(i.nfiuvemult, 0), 1)), 0) from nfi i join d r on r.nfcod = i.nfinfcod where "
                           "r.nfdevolnfcod = o.nfinfcod and i.nfiprocod = o.nfiprocod)), (select count(*) from nfi i join "
                           "d r on r.nfcod = i.nfinfcod where not exists (select 1 from estmv where estmvopnfcod = "
                           "r.nfopnfcod and estmvprocod = i.nfiprocod and estmvnatcod = 'S' and estmvqtde * estmvuvemult = "
                           "i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1))))"),
                       m_operacaoDevolucao),
                 QStringLiteral("1/%1/8/1/0/0/0/0/0").arg(m_devolvidas));
    // Separation: every order sent to separation went on a load (the loads take every free one).
    conferir(QStringLiteral("pedidos em separação fora de carga"),
             valor(QStringLiteral("select count(*) from pv where pvsta = 'MP' and pvcarcod is null")),
             QStringLiteral("0"));
    // Payables: each entry's installments are its order's, their sum its total, each with one title.
    conferir(QStringLiteral("entradas cujas parcelas a pagar não somam o total"),
             valor(QStringLiteral("select count(*) from nf n join opnf on opnfcod = nfopnfcod where opnfnat = 'E' and "
                                  "opnftopnfcod <> 'TF' and nfvl <> (select coalesce(sum(cprpgv), 0) from cpr join cprpg on cprpgcprempparcod = "
                                  "cprempparcod and cprpgcprcod = cprcod where cprnfcod = n.nfcod and cprtipo = 'CPF')")),
             QStringLiteral("0"));
    conferir(QStringLiteral("entradas cujas parcelas não são as do pedido de compra"),
             valor(QStringLiteral("select count(*) from nf n join opnf on opnfcod = nfopnfcod where opnfnat = 'E' and "
                                  "exists (select cprpgcod, cprpgv from cpr join cprpg on cprpgcprempparcod = cprempparcod "
                                  "and cprpgcprcod = cprcod where cprnfcod = n.nfcod except select pcpgcod, pcpgvl from "
                                  "pcpg where pcpgpccod = coalesce(n.nfpccod, (select max(nfippcod) from nfi where nfinfcod = n.nfcod)))")),
             QStringLiteral("0"));
    // One title per installment; an installment paid with a client's cheque has the payment's titles instead (what
    // the cheque paid and the remainder), its first title renegotiated.
    conferir(QStringLiteral("parcelas a pagar sem um título"),
             valor(QStringLiteral("select count(*) from cprpg join cpr on cprempparcod = cprpgcprempparcod and cprcod = "
                                  "cprpgcprcod where cprtipo = 'CPF' and (select count(*) from cde join doc on "
                                  "docempparcod = cdecprpgcprempparcod and doccod = cdedoccod where "
                                  "cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod and "
                                  "cdecprpgcod = cprpgcod and docsta <> 'RN' and doc_pagdoc_id is null) <> 1 and not "
                                  "exists (select 1 from cde join doc on docempparcod = cdecprpgcprempparcod and doccod "
                                  "= cdedoccod where cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcprcod = "
                                  "cprpgcprcod and cdecprpgcod = cprpgcod and doc_pagdoc_id is not null)")),
             QStringLiteral("0"));
    // The payables as a whole: the installments of the entries and of the other payables (the freight bill, the
    // utility bill) are their titles, open, paid or paid by an own cheque awaiting its clearing; what is open is the
    // installments less what was paid.
    conferir(QStringLiteral("títulos a pagar que não são as parcelas (fornecedores/outros)"),
             valor(QStringLiteral("select string_agg(((select coalesce(sum(cprpgv), 0) from cprpg join cpr on "
                                  "cprempparcod = cprpgcprempparcod and cprcod = cprpgcprcod where cprtipo = t and "
                                  "cprpgsta <> 'X') - (select coalesce(sum(docv), 0) from doc where doctipo = t and "
                                  "docsta in ('LA', 'BA', 'AC')))::numeric(15,2)::text, '/' order by t) from unnest(array['CPF', "
                                  "'CPO']) t")),
             QStringLiteral("0.00/0.00"));
    conferir(QStringLiteral("parcelas a pagar (outras) sem um título"),
             valor(QStringLiteral("select count(*) from cprpg join cpr on cprempparcod = cprpgcprempparcod and cprcod = "
                                  "cprpgcprcod where cprtipo = 'CPO' and cprpgsta <> 'X' and (select count(*) from cde "
                                  "where cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod and "
                                  "cdecprpgcod = cprpgcod) <> 1")),
             QStringLiteral("0"));
    // The receivables as a whole: the sales' installments are their titles (less the change a cheque above its value
    // gave), open, settled or in custody, each counted once.
    conferir(QStringLiteral("títulos a receber que não são as parcelas"),
             valor(QStringLiteral("select ((select coalesce(sum(cprpgv), 0) from cprpg join cpr on cprempparcod = "
                                  "cprpgcprempparcod and cprcod = cprpgcprcod where cprtipo = 'CRC' and cprpgsta not in "
                                  "('X', 'D')) - (select coalesce(sum(docv - coalesce(doctroco, 0)), 0) from doc where "
                                  "doctipo = 'CRC' and docsta in ('LA', 'BA', 'CS')))::numeric(15,2)::text")),
             QStringLiteral("0.00"));
    // No number twice or missing: the company's own outgoing invoices per series (sales, coupons, transfers, returns
    // and remittances alike) and the own cheques per bank account.
    conferir(QStringLiteral("séries de notas próprias com números repetidos ou que faltam"),
             valor(QStringLiteral("select coalesce(string_agg(nfserie, ',' order by nfserie), '') from (select nfserie from "
                                  "nf join opnf on opnfcod = nfopnfcod where opnfnat = 'S' and nfempparcod = 1 and nfnum > 0 "
                                  "group by nfserie having count(*) <> count(distinct nfnum) or max(nfnum) - min(nfnum) + 1 "
                                  "<> count(distinct nfnum)) s")),
             QString());
    conferir(QStringLiteral("cheques próprios com números repetidos ou que faltam"),
             valor(QStringLiteral("select count(*) from (select 1 from cheque group by cheq_ban_id, cheq_agencia, cheq_ccorr "
                                  "having count(*) <> count(distinct cheq_numero) or max(cheq_numero::int) - min(cheq_numero::int) + 1 "
                                  "<> count(*)) s")),
             QStringLiteral("0"));
    // In each company every product's stock is what its movements add up to (the branch's transfer entries too).
    conferir(QStringLiteral("produtos cujo estoque não fecha com os movimentos (por empresa)"),
             valor(QStringLiteral("select coalesce(string_agg(estempparcod || ':' || estprocod, ','), '') from est e where "
                                  "estqtde <> (select coalesce(sum(case estmvnatcod when 'E' then 1 else -1 end * estmvqtde "
                                  "* estmvuvemult), 0) from estmv where estmvempparcod = e.estempparcod and estmvprocod = "
                                  "e.estprocod)")),
             QString());
    // No entry, invoice, load or CT-e number twice or missing: the sales' invoices per series and the loads are the
    // day's checks; the purchase orders' codes run without a gap.
    conferir(QStringLiteral("pedidos de compra com números que faltam"),
             valor(QStringLiteral("select count(*) from (select 1 from pc having count(*) > 0 and max(pccod) - min(pccod) "
                                  "+ 1 <> count(*)) s")),
             QStringLiteral("0"));
    // The stock counts take their numbers from one numbering of every company: none twice, none missing.
    conferir(QStringLiteral("contagens de estoque com números que faltam"),
             valor(QStringLiteral("select count(*) from (select 1 from inventario having count(*) > 0 and max(inv_id) - "
                                  "min(inv_id) + 1 <> count(distinct inv_id)) s")),
             QStringLiteral("0"));
    // Every supplier NF-e of the week valid against the schemas and its signature verified by xmlsec1; the file of
    // each entry kept as it came in the installation's entries folder.
    for (const TCompra& c : m_compras) {
        if (c.xml.isEmpty())
            continue;
        if (c.nota) {
            QDirIterator it(m_pastaNFe->filePath(QStringLiteral("XML_AUTOMATICO")), {c.chave + QStringLiteral("-nfe.xml")},
                            QDir::Files, QDirIterator::Subdirectories);
            QFile guardado(it.hasNext() ? it.next() : QString());
            if (!guardado.open(QIODevice::ReadOnly) || guardado.readAll() != c.xml.toUtf8())
                falha(QStringLiteral("NF-e do fornecedor %1 não guardada como veio").arg(c.numero));
        }
        const QString erros = nfe::teste::ErrosSchema(c.xml);
        if (!erros.isEmpty())
            falha(QStringLiteral("NF-e do fornecedor %1 fora do schema: %2").arg(c.numero).arg(erros.left(300)));
        QString erro;
        if (!nfe::teste::AssinaturaTeste::Instancia().Verificar(c.xml, erro))
            falha(QStringLiteral("NF-e do fornecedor %1 não verificada pelo xmlsec1: %2").arg(c.numero).arg(erro.left(300)));
    }
    conferirDocumentos();
    // Each fiscal printer's books = its coupons of the week: one closed coupon per coupon invoice of its serial, its
    // grand total their total; each printer numbers its own coupons, so they run without a gap per serial; every
    // coupon's installments settled.
    if (m_impressora) {
        for (const test::TImpressoraSimulada* impressora : {m_impressora.get(), m_impressoraDaruma.get()}) {
            const test::TEstadoImpressoraSimulada e = impressora->Estado();
            conferir(QStringLiteral("cupons do ECF %1 (fechados/total)").arg(e.NumSerie),
                     QStringLiteral("%1/%2").arg(e.CuponsFechados).arg(e.GrandeTotal, 0, 'f', 2),
                     valor(QStringLiteral("select count(*) || '/' || coalesce(sum(nfvl), 0)::numeric(15,2) from nf join "
                                          "nfecf on nfecfnfcod = nfcod where nfserie = 'ECF' and nfsta <> 'EX' and "
                                          "nfecfcupom is not null and nfecfnumserie = :0"),
                           e.NumSerie));
        }
        conferir(QStringLiteral("cupons sem número ou com números que faltam"),
                 valor(QStringLiteral("select coalesce(sum(faltam), 0) from (select count(*) filter (where nfecfcupom is "
                                      "null) + coalesce(max(nfecfcupom::int) - min(nfecfcupom::int) + 1 - "
                                      "count(nfecfcupom), 0) as faltam from nfecf group by nfecfnumserie) s")),
                 QString::number(vinculadosEntreCupons() + numerosEntreCupons(m_leituras)));
        conferir(QStringLiteral("impressoras com cupons"),
                 valor(QStringLiteral("select count(distinct nfecfnumserie) from nfecf where nfecfcupom is not null")),
                 QStringLiteral("2"));
        conferir(QStringLiteral("cupons com parcelas não quitadas"),
                 valor(QStringLiteral("select count(*) from cprpg join cpr on cprempparcod = cprpgcprempparcod and cprcod "
                                      "= cprpgcprcod join nf on nfcod = cprnfcod where nfserie = 'ECF' and cprpgsta <> 'E'")),
                 QStringLiteral("0"));
    }
    // The CT-e: numbers once each and without a gap, each record with its key, every document valid against its
    // schema and its signature verified by xmlsec1.
    conferir(QStringLiteral("CT-e com números repetidos ou que faltam"),
             valor(QStringLiteral("select count(*) - count(distinct ctenum) + coalesce(max(ctenum) - min(ctenum) + 1 - "
                                  "count(*), 0) from cte where ctenum > 0")),
             QStringLiteral("0"));
    conferir(QStringLiteral("CT-e sem a chave"),
             valor(QStringLiteral("select count(*) from cte left join ctexml on ctexmlctecod = ctecod where "
                                  "coalesce(ctexmlchave, '') = ''")),
             QStringLiteral("0"));
    // Every CT-e authorised by the stand-in (its protocol kept); the one cancelled by its event, with the event's
    // protocol; the processed event valid against its schema and the company's signature of it verified.
    conferir(QStringLiteral("CT-e sem a autorização"),
             valor(QStringLiteral("select count(*) from cte left join ctexml on ctexmlctecod = ctecod where "
                                  "coalesce(ctexml_infprot_nprot, '') = ''")),
             QStringLiteral("0"));
    conferir(QStringLiteral("CT-e cancelados pelo evento"),
             valor(QStringLiteral("select coalesce(string_agg(ctecod::text, ',' order by ctecod), '') from cte join "
                                  "ctexml on ctexmlctecod = ctecod where ctesta = 'EX' and "
                                  "coalesce(ctexml_infcanc_nprot, '') <> ''")),
             m_cteCancelado ? QString::number(m_cteCancelado) : QString());
    conferir(QStringLiteral("eventos de cancelamento de CT-e registrados"), QString::number(m_eventosCTe.size()),
             QString::number(m_cteCancelado ? 1 : 0));
    for (const QString& proc : m_eventosCTe) {
        const QString erros = cte::teste::ErrosSchema(proc, QStringLiteral("procEventoCTe_v4.00.xsd"));
        if (!erros.isEmpty())
            falha(QStringLiteral("evento do CT-e fora do schema: %1").arg(erros.left(300)));
        QString erro;
        if (!eventoVerificado(proc, QStringLiteral("eventoCTe"), erro))
            falha(QStringLiteral("evento do CT-e não verificado pelo xmlsec1: %1").arg(erro.left(300)));
    }
    for (const QString& xml : m_xmlsCTe) {
        // Sent and authorised, the document is kept processed: with its protocol (cteProc).
        const QString erros = cte::teste::ErrosSchema(
            xml, cte::teste::SchemaDoDocumento(cte::moCTe, xml.contains(QStringLiteral("<cteProc"))));
        if (!erros.isEmpty())
            falha(QStringLiteral("CT-e fora do schema: %1").arg(erros.left(300)));
        QString erro;
        if (!nfe::teste::AssinaturaTeste::Instancia().Verificar(xml, erro, QStringLiteral("infCte")))
            falha(QStringLiteral("CT-e não verificado pelo xmlsec1: %1").arg(erro.left(300)));
    }
    // The desk: what its movements add up to is the opening float plus what was received into it (less the change
    // given; the cheque in custody once, at what the custody paid) less what was paid from it; on Friday its closing
    // says the same.
    const QString movimentos = valor(QStringLiteral(
        "select coalesce(sum(case when cxmvtipo = 'D' then -cxmvv else cxmvv end), 0)::numeric(15,2) from cxmv where "
        "cxmvcxcod = :0 and cxmvsta not in ('X', 'E')"), caixa());
    const QString esperado = valor(
        QStringLiteral("select (cast(:0 as numeric) + (select coalesce(sum(docv - coalesce(doctroco, 0)), 0) from doc "
                       "where docsta = 'BA' and doctipo = 'CRC') + (select coalesce(sum(docv - coalesce(docdescb, 0) + "
                       "coalesce(docjurosb, 0)), 0) from doc where docsta = 'CS' and doctipo = 'CRC') - (select "
                       "coalesce(sum(docv), 0) from doc where docsta = 'BA' and doctipo in ('CPF', 'CPO')))"
                       "::numeric(15,2)"),
        m_suprimento.isEmpty() ? QStringLiteral("0") : m_suprimento);
    conferir(QStringLiteral("movimentos do caixa"), movimentos, esperado);
    if (quando == QLatin1String("sexta"))
        conferir(QStringLiteral("fechamento do caixa da semana"),
                 valor(QStringLiteral("select cxfsaldo::numeric(15,2) from cxf where cxfcxempparcod = 1 and cxfcxcod = "
                                      ":0 and cxfdfech::date = current_date"), caixa()),
                 movimentos);
    for (qsizetype i = antes; i < m_falhas.size(); ++i)
        m_falhas[i] = quando + QStringLiteral(": ") + m_falhas[i];
}

QString TSemanaDistribuidora::Relatorio() const
{
    QStringList r;
    const auto reais = [this](const QString& sql) {
        return valor(QStringLiteral("select replace(((%1))::numeric(15,2)::text, '.', ',')").arg(sql));
    };
    r << QStringLiteral("Semana na distribuidora: volume %1, %2 estações, %3 pedidos por estação por dia")
             .arg(m_volume)
             .arg(Estacoes())
             .arg(m_pedidosPorEstacao);
    int notas = 0;
    for (const TCompra& c : m_compras)
        notas += c.nota ? 1 : 0;
    r << QStringLiteral("Segunda: %8 produtos na sugestão de compra, %1 pedidos de compra a %2 fornecedores, %3 entradas (NF-e assinadas pelos "
                        "fornecedores, %7 liberadas na atualização de entradas), %4 em estoque e %5 a pagar; nota "
                        "repetida: %6")
             .arg(valor(QStringLiteral("select count(*) from pc")), valor(QStringLiteral("select count(distinct pcforparcod) from pc")))
             .arg(notas)
             .arg(valor(QStringLiteral("select coalesce(sum(estmvqtde * estmvuvemult), 0)::int from estmv where "
                                       "estmvnatcod = 'E' and estmvopnfcod = :0"), m_operacaoEntrada) + QStringLiteral(" unidades"),
                  reais(QStringLiteral("select coalesce(sum(cprpgv), 0) from cprpg join cpr on cprempparcod = "
                                       "cprpgcprempparcod and cprcod = cprpgcprcod where cprtipo = 'CPF'")),
                  m_mensagemRepetida.join(QStringLiteral(" / ")))
             .arg(m_entradasLiberadas)
             .arg(m_sugeridos);
    if (!m_notaPedido.isEmpty())
        r << QStringLiteral("Entrada por pedido (segunda): ") + m_notaPedido;
    if (m_produtoLote)
        r << QStringLiteral("Entrada de lote (segunda): produto %1 com controle de lote, lotes %2 digitados antes da "
                            "liberação; estoque, lotes e movimentos dos lotes: %3")
                 .arg(m_produtoLote)
                 .arg(m_lotes, valor(QStringLiteral("select trim_scale(estqtde) || '/' || (select trim_scale(coalesce(sum("
                                                    "estloteqtde), 0)) from estlote where estloteempparcod = 1 and "
                                                    "estloteprocod = estprocod) from est where estempparcod = 1 and "
                                                    "estprocod = :0"),
                                              m_produtoLote));
    if (!m_entradaCega.isEmpty())
        r << QStringLiteral("Entrada cega (segunda): ") + m_entradaCega;
    if (!m_sugestaoPreco.isEmpty())
        r << QStringLiteral("Sugestão de preço (segunda): ") + m_sugestaoPreco;
    if (m_freteConta)
        r << QStringLiteral("Frete: conhecimento 4501 da nota recebida, conta a pagar %1, parcela e título: %2")
                 .arg(m_freteConta)
                 .arg(titulosFrete());
    if (m_chequeRecebido)
        r << QStringLiteral("Cheque recebido: o cheque pré-datado %1 (%2) pagou o título %3 na tela de pagamento com "
                            "documentos de terceiros, o restante num novo título; título e cheque: %4")
                 .arg(m_chequeRecebido)
                 .arg(reais(QStringLiteral("select docv from doc where doccod = %1").arg(m_chequeRecebido)))
                 .arg(m_tituloCheque)
                 .arg(m_pagoComCheque);
    if (m_chequeCustodia)
        r << QStringLiteral("Custódia: o cheque pré-datado %1 (%2) em custódia no caixa")
                 .arg(m_chequeCustodia)
                 .arg(reais(QStringLiteral("select docv from doc where doccod = %1").arg(m_chequeCustodia)));
    if (m_tituloChequeProprio)
        r << QStringLiteral("Cheque próprio: o título %1 pago com o cheque %2 da conta do banco, aguardando a compensação")
                 .arg(m_tituloChequeProprio)
                 .arg(valor(QStringLiteral("select max(cheq_numero) from cheque")));
    if (m_notaVarejo)
        r << QStringLiteral("Varejo (terça): nota %1 de %2 do pedido de varejo, paga na hora em dinheiro no caixa")
                 .arg(valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(m_notaVarejo)),
                      reais(QStringLiteral("select coalesce(nfvl, 0) from nf where nfcod = %1").arg(m_notaVarejo)));
    if (m_notaCorrigida)
        r << QStringLiteral("Correção (quarta): nota %1 corrigida na manutenção de notas de saída antes da NF-e")
                 .arg(valor(QStringLiteral("select nfnum || '-' || nfserie from nf where nfcod = :0"), m_notaCorrigida));
    if (m_remessa)
        r << QStringLiteral("Remessa para conserto: nota %1 na saída de outras notas")
                 .arg(valor(QStringLiteral("select nfnum || '-' || nfserie from nf where nfcod = :0"), m_remessa));
    if (m_contagem)
        r << QStringLiteral("Contagem rotativa (quinta): contagem %1 de uma prateleira (%2) digitada e aplicada, uma "
                            "unidade a menos").arg(m_contagem).arg(m_prateleira);
    if (m_complemento)
        r << QStringLiteral("Complemento de ICMS (quinta): nota %1 complementando a nota %2")
                 .arg(valor(QStringLiteral("select nfnum || '-' || nfserie from nf where nfcod = :0"), m_complemento),
                      valor(QStringLiteral("select b.nfnum || '-' || b.nfserie from nf c join nf b on b.nfcod = "
                                           "c.nfdevolnfcod where c.nfcod = :0"), m_complemento));
    if (m_devolucaoParcial)
        r << QStringLiteral("Devolução parcial (sexta): nota %1 de uma caixa da segunda entrada de segunda")
                 .arg(valor(QStringLiteral("select nfnum || '-' || nfserie from nf where nfcod = :0"), m_devolucaoParcial));
    if (m_ajuste)
        r << QStringLiteral("Ajuste de estoque: quebra de uma unidade no ajuste %1 (%2)").arg(m_ajuste).arg(m_quebra);
    if (m_folha)
        r << QStringLiteral("Folha de pagamento: folha %1 gravada e gerada, títulos a pagar (quantos, total, situação): %2")
                 .arg(m_folha)
                 .arg(m_titulosFolha);
    if (m_energiaConta)
        r << QStringLiteral("Conta de energia: nota %1 na entrada de água/energia/gás, conta a pagar %2, parcela e "
                            "título: %3")
                 .arg(NumeroContaEnergia)
                 .arg(m_energiaConta)
                 .arg(titulosConta(m_energiaConta));
    if (m_transferencia)
        r << QStringLiteral("Transferência: nota %1 para a filial %2, liberada lá na atualização de entradas")
                 .arg(valor(QStringLiteral("select nfnum || '/' || nfserie from nf where nfcod = :0"), m_transferencia))
                 .arg(m_filial);
    r << QStringLiteral("Vendas (terça a quinta): %1 pedidos, %7 separados por pedido (%8 mapas), %2 notas (total "
                        "%3), %4 cargas, %5 NF-e autorizadas, notas canceladas %6")
             .arg(valor(QStringLiteral("select count(*) from pv")),
                  valor(QStringLiteral("select count(*) from nf join opnf on opnfcod = nfopnfcod where opnfnat = 'S' "
                                       "and opnftopnfcod <> 'TF'")),
                  reais(QStringLiteral("select coalesce(sum(nfvl), 0) from nf join opnf on opnfcod = nfopnfcod where "
                                       "opnfnat = 'S' and opnftopnfcod <> 'TF'")),
                  valor(QStringLiteral("select count(*) from car")))
             .arg(m_nfeAutorizadas)
             .arg(m_notasCanceladas.size())
             .arg(m_separados)
             .arg(m_mapas);
    if (m_impressora)
        for (const test::TImpressoraSimulada* impressora : {m_impressora.get(), m_impressoraDaruma.get()})
            r << QStringLiteral("Caixa balcão TEF: %1 cupons no ECF simulado (%2), total do ECF %3")
                     .arg(impressora->Estado().CuponsFechados)
                     .arg(impressora->Estado().NumSerie)
                     .arg(QString::number(impressora->Estado().GrandeTotal, 'f', 2).replace(u'.', u','));
    r << relatorioCartoes();
    r << relatorioCupons();
    r << QStringLiteral("CT-e: %1 (fretes das primeiras cargas, total %2), assinados, válidos e %4 autorizados pela "
                        "autoridade, %5 cancelado pelo evento; %3 eventos de cancelamento de NF-e registrados, "
                        "válidos e verificados")
             .arg(m_ctes.size())
             .arg(reais(QStringLiteral("select coalesce(sum(ctevl), 0) from cte")))
             .arg(m_eventosVerificados)
             .arg(m_ctesAutorizados)
             .arg(m_cteCancelado ? 1 : 0);
    r << QStringLiteral("Conferência cega (terça): carga %1 mapeada, %2 produtos contados às cegas, liberada na análise e "
                        "faturada")
             .arg(m_cargaCega)
             .arg(m_itensCegos);
    r << relatorioCargas();
    r << relatorioDocumentos();
    r << QStringLiteral("Expedição: carga %1 montada por notas; %2 cargas mapeadas e expedidas, %3 romaneios pedidos")
             .arg(m_cargaNotas)
             .arg(m_expedidas)
             .arg(m_romaneios);
    if (m_devolvidas)
        r << QStringLiteral("Devolução ao fornecedor por carregamento: %1 unidades (%2), nota %3 sem parcelas")
                 .arg(m_devolvidas)
                 .arg(m_devolucao,
                      valor(QStringLiteral("select string_agg(nfnum || '-' || nfserie, ', ') from nf where nfopnfcod = :0"),
                            m_operacaoDevolucao));
    r << QStringLiteral("Sexta: %1 títulos a pagar pagos (%2); caixa fechado com %3")
             .arg(m_titulosPagos)
             .arg(m_valorPago,
                  reais(QStringLiteral("select coalesce((select cxfsaldo from cxf where cxfcxcod = %1 and "
                                       "cxfdfech::date = current_date), 0)").arg(caixa())));
    r << QStringLiteral("Estações mortas: ") + m_interrompidas.join(QStringLiteral("; "));
    r << relatorioQuedas();
    QStringList tempos;
    for (const char* d : kDias)
        tempos << QStringLiteral("%1 %2 s").arg(QString::fromUtf8(d)).arg(m_diasMs.value(QString::fromUtf8(d)) / 1000.0, 0, 'f', 1);
    r << QStringLiteral("Tempos: ") + tempos.join(QStringLiteral(", "));
    return r.join(u'\n');
}

} // namespace tavoren::cenario
