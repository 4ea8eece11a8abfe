// The month's second week at the service desk.
#include "MesDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "framework/data/Sessao.h"
#include "invoicing/serviceorders/UnFormPVServSefaz.h"
#include "serviceorders/EventosServ.h"
#include "serviceorders/UnPVServ.h"
#include "serviceorders/baskets/UnFormCestaProp.h"
#include "serviceorders/baskets/UnFormCestaPropBusca.h"
#include "config/UnDMConf.h"
#include "config/UnFormConf.h"
#include "crm/commissions/UnFormCRCE.h"
#include "finance/cash/UnFormCx.h"
#include "framework/widgets/ControlesDados.h"
#include "fiscalbooks/taxrules/UnFormGT.h"
#include "fiscalbooks/taxrules/UnFormTribPro.h"
#include "fiscalbooks/taxrules/UnRegistrosTributarios.h"
#include "products/record/UnFormProServ.h"
#include "products/record/UnFormProduto.h"
#include "registers/clients/UnFormCli.h"
#include "sales/finalisation/UnEf.h"
#include "sales/datamodule/UnDMVen.h"
#include "sales/registers/UnFormCLP.h"
#include "serviceorders/desk/UnFrmApoio.h"
#include "tests/nfe/NFeTeste.h"
#include "tests/scenario/CaminhoApoio.h"
#include "tests/support/AmbienteNFeTeste.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTextEdit>

namespace tavoren::cenario {

namespace {

// One of the day's people at their workstation's session.
void NoAtendimento(const TDiaDistribuidora::TEstacaoDia& pessoa)
{
    Sessao().Login = QString::fromLatin1(pessoa.login);
    Sessao().Usuario = pessoa.funcionario;
    Sessao().Numero = pessoa.sessao;
}

// One field of the configuration screen altered by the company's administrator and saved.
void Configurar(TOperadorDia& operador, const char* campo, const QString& texto, const QString& oque)
{
    TDMConf dm;
    auto f = std::make_unique<TFormConf>(&dm);
    Mostrar(f.get());
    f->tbAlterar->click();
    Digitar(f.get(), campo, texto);
    Gravar(f.get(), dm.QueryConf, operador, oque);
}

// A product typed into the basket proposal's entry with its quantity, Enter on the quantity.
void ItemCesta(TFormCestaProp* f, int produto, int quantidade)
{
    Digitar(f, "EditProCod", QString::number(produto));
    f->EditProCodExit();
    Digitar(f, "EditQtde", QString::number(quantidade));
    Tecla(f, "EditQtde", Qt::Key_Return);
}

// A service typed on the service order's item row with its total, Enter on the quantity.
void ItemServico(TFormPVServ* f, int servico, double total)
{
    f->PageControl1->setCurrentIndex(1);
    Digitar(f, "EditProServCod", QString::number(servico));
    Componente(f, "EditObs")->setFocus();
    Digitar(f, "EditVlTotal", Decimal(total));
    Digitar(f, "EditQtde", QStringLiteral("1"));
    Tecla(f, "EditQtde", Qt::Key_Return);
}

// The installments' panel: collection type, count and first due date, Enter on the date.
void ParcelasServico(TFormPVServ* f, int cobranca, int parcelas, const QDate& primeiro)
{
    f->PageControl1->setCurrentIndex(0);
    Digitar(f, "EditCobCod", QString::number(cobranca));
    Digitar(f, "EditQtParc", QString::number(parcelas));
    Digitar(f, "EditIntervalo", QString());
    Digitar(f, "EditDtVenc", primeiro.toString(QStringLiteral("dd/MM/yyyy")));
    Tecla(f, "EditDtVenc", Qt::Key_Return);
}

} // namespace

void TMesDistribuidora::SemanaAtendimento()
{
    ordensServico(); // first: its desk takes the desk order's titles too
    mesaApoio();
    tributacaoNCM();
    propostaCesta();
    cestasEVendaFutura();
}

// At the telesales desk ("Apoio - Vardel Gestão"), as the main road serves it: a new client typed on the desk's
// client pages and its first contact realised, then called again and its next visit scheduled; completed on the
// client register and served with an order of the desk left "AA"; the approval screen told to list the desk's
// accepted orders on the configuration screen; then the order approved, loaded and invoiced.
void TMesDistribuidora::mesaApoio()
{
    NoEscritorio();
    TOperadorDia operador;
    try {
        test::AtenderNovoClienteNaMesa([] { return Abrir<TFrmApoio>("frmapoio").data(); }, operador,
                                       [this](const QString& q) { return linhasMesa(q); });
        m_clienteMesa = valor(QStringLiteral("select parcod from par where pardes = 'MERCEARIA DA MESA'")).toInt();
        completarClienteMesa(operador);
        const bool prospect = prospectsListados().contains(m_clienteMesa);
        m_pedidoMesa = pedidoNaMesa(produto(5), operador);
        prospectVirouCliente(prospect);
        Configurar(operador, "confpvstadisp", QStringLiteral("AP,AA"), QStringLiteral("situações da aprovação"));
    } catch (const std::exception& e) {
        falha(QStringLiteral("mesa de atendimento: %1 (%2)")
                  .arg(QString::fromUtf8(e.what()), operador.mensagens.join(QStringLiteral(" / "))));
        return;
    }
    if (m_clienteMesa <= 0 || m_pedidoMesa <= 0) {
        falha(QStringLiteral("mesa de atendimento: cliente %1, pedido %2: %3")
                  .arg(m_clienteMesa)
                  .arg(m_pedidoMesa)
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
        return;
    }
    m_cargaMesa = faturarNaMesa(m_pedidoMesa);
}

// What the desk's steps read back: the rows as text, columns joined by ',' and rows by ';'.
QString TMesDistribuidora::linhasMesa(const QString& sql) const
{
    return valor(QStringLiteral("select string_agg(linha, ';') from (select (select string_agg(case "
                                "json_typeof(e.value) when 'boolean' then left(e.value::text, 1) else "
                                "coalesce(e.value #>> '{}', '') end, ',' order by e.n) from "
                                "json_each(row_to_json(t)) with ordinality e(chave, value, n)) as linha from (") +
                 sql + QStringLiteral(") t) r"));
}

// The desk's client called and served with 2 units of `produto` at 25,90 under `operacao` (the main road's desk order: its price
// column typed on its register, the price set-up no screen writes yet by SQL), "AA", the visit realised; the
// order's code.
int TMesDistribuidora::pedidoNaMesa(int produto, TOperadorDia& operador, int operacao)
{
    TDMVen vendas; // the sales data module, as the program's start-up creates it (the price columns' register)
    // The routines the desk's steps open, each under its menu key; they close them.
    const auto rotina = [](const char* chave) -> QWidget* {
        if (qstrcmp(chave, "frmapoio") == 0)
            return Abrir<TFrmApoio>(chave).data();
        if (qstrcmp(chave, "formclp") == 0)
            return Abrir<TFormCLP>(chave).data();
        if (qstrcmp(chave, "formcrce") == 0)
            return Abrir<TFormCRCE>(chave).data();
        throw std::runtime_error(std::string("rotina inesperada da mesa: ") + chave);
    };
    test::TPrecoMesa m;
    m.livro = livro(1);
    m.produto = produto;
    m.cliente = m_clienteMesa;
    m.vendedor = representante();
    m.cobranca = cobranca(2);
    m.operacao = operacao;
    const int pedido = test::PedidoNaMesa(
        rotina, operador, [this](const QString& q) { return linhasMesa(q); },
        [](const QString& q) { TQuery{q}.ExecSQL(); }, m);
    // The desk's price plan as a term of one installment in 30 days (no price plan register screen yet).
    TQuery{QStringLiteral("update pp set pptipo = 1, ppparc = '30' where ppcod = (select pvppcod from pv where "
                          "pvcod = %1)")
               .arg(pedido)}
        .ExecSQL();
    return pedido;
}

// A new NCM typed on its register and a new tax group on "Manutenção de Grupos de Tributações"; the sixth product
// moved to that NCM on the product register; on "Tributação" the NCM's sales inside São Paulo given that group;
// then the desk's client served with that product, and its order invoiced as the first: its line carries the group.
void TMesDistribuidora::tributacaoNCM()
{
    if (m_clienteMesa <= 0)
        return;
    NoEscritorio();
    TOperadorDia operador;
    try {
        {
            auto f = Tela<TFormNCM>("formncm");
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEdit2", QString::fromLatin1(kNcmNovo));
            Digitar(f.get(), "DBEdit1", QStringLiteral("BISCOITOS E BOLACHAS"));
            Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("NCM novo"));
        }
        {
            auto f = Tela<TFormGT>("formgt");
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEditDes", QStringLiteral("BISCOITOS 12"));
            Escolher(f.get(), "ComboModalidade", 3); // the operation's value
            Digitar(f.get(), "DBEditAliq", QStringLiteral("12,00"));
            Digitar(f.get(), "DBEditCFOP", QStringLiteral("5102"));
            Digitar(f.get(), "DBEditCST", QStringLiteral("000"));
            Digitar(f.get(), "DBEditNCCFOP", QStringLiteral("5102"));
            Digitar(f.get(), "DBEditNCCST", QStringLiteral("000"));
            Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("grupo de tributação do NCM"));
            m_grupoNCM = f->QueryCadastro[u"gtcod"].AsInteger();
        }
        {
            auto f = Tela<TFormProduto>("formproduto");
            EscolherRegistro(operador, QStringLiteral("procod"), produto(6));
            Clicar(f.get(), "tbBuscar");
            if (f->DM->CodigoProduto() != produto(6))
                throw std::runtime_error("produto do NCM novo não encontrado no cadastro");
            Clicar(f.get(), "tbAlterar");
            Digitar(f.get(), "DBEditNCM", QString::fromLatin1(kNcmNovo));
            Gravar(f.get(), f->DM->QPro, operador, QStringLiteral("NCM do produto"));
        }
        // The NCM's row of sales inside São Paulo given the group.
        tributacaoPorNCM({QString::fromLatin1(kNcmNovo)}, {{QStringLiteral("SP"), m_grupoNCM}});
        m_pedidoNCM = pedidoNaMesa(produto(6), operador);
    } catch (const std::exception& e) {
        falha(QStringLiteral("tributação do NCM novo: %1 (%2)")
                  .arg(QString::fromUtf8(e.what()), operador.mensagens.join(QStringLiteral(" / "))));
        return;
    }
    if (m_pedidoNCM > 0)
        faturarNaMesa(m_pedidoNCM);
}

// A desk order approved on the approval screen, sent to separation with the approved orders, put on a load of its
// own and invoiced on a workstation, as the week's days do; its NF-e generated, checked and authorised as the day's
// are, and its installments finalised on the load's finalisation screen into the desk's own cash desk. Its load.
int TMesDistribuidora::faturarNaMesa(int pedido)
{
    TOperadorDia operador;
    aprovar({pedido});
    const int cargasPorDia = m_cargasPorDia;
    m_cargasPorDia = 1;
    separar();
    montarCargas();
    m_cargasPorDia = cargasPorDia;
    Faturamento();
    const int carga = m_cargas.value(0);
    NoEscritorio();

    {
        test::AmbienteNFeTeste ambiente;
        if (!ambiente.Erro().isEmpty()) {
            falha(QStringLiteral("ambiente da NF-e da mesa: ") + ambiente.Erro());
            return carga;
        }
        TQuery notas{SelecaoNFe() + QStringLiteral("and nfpvcod = %1 order by nfnum").arg(pedido)};
        int geradas = 0;
        const int autorizadas = GerarEnviarNFes(ambiente, notas, geradas);
        if (autorizadas < 0)
            return carga;
        m_nfeGeradas += geradas;
        m_nfeAutorizadas += autorizadas;
        m_danfes += QDir(ambiente.home.filePath(QStringLiteral("pdf")))
                        .entryList({QStringLiteral("*-nfe.pdf")}, QDir::Files)
                        .size();
    }

    QPointer<TFormEf> ef = Abrir<TFormEf>("");
    Digitar(ef, "EditCXCod", QString::number(m_caixaAtendimento));
    if (!ef->QueryCar.Locate(QStringLiteral("carcod"), carga)) {
        falha(QStringLiteral("carga da mesa %1 fora da efetivação").arg(carga));
        delete ef.data();
        return carga;
    }
    ef->DBGridCarDblClick();
    for (ef->QueryNF.First(); !ef->QueryNF.Eof(); ef->QueryNF.Next())
        if (ef->QueryNF[u"tipo"].AsString() == QLatin1String("NF")) {
            ef->QueryNF.Edit();
            ef->QueryNF[u"chk"].SetAsString(QStringLiteral("X"));
            ef->QueryNF.Post();
        }
    operador.mensagens.clear();
    Clicar(ef, "tbGravar"); // the installments on "Desdobramento"
    Clicar(ef, "tbGravar");
    delete ef.data();
    return carga;
}

// The desk's new client completed on the client register as the day's clients are typed (state registration,
// address, activity, the delivery at the same address, the locality and representative of the first client, credit,
// term, plan, the sale operation, the bank slip, the first book), and released by the credit department.
void TMesDistribuidora::completarClienteMesa(TOperadorDia& operador)
{
    const QVariantList primeiro =
        AbrirConsultaValor(QStringLiteral("select cliracod, cliloccod from cli where cliparcod = :0"), cliente(1))
            .toList();
    auto f = TelaDoMenu<TFormCli>("formcli");
    EscolherRegistro(operador, QStringLiteral("cliparcod"), m_clienteMesa);
    Clicar(f.get(), "tbBuscar");
    if (f->CodigoCliente() != m_clienteMesa)
        throw std::runtime_error("cliente da mesa não encontrado no cadastro");
    Clicar(f.get(), "tbAlterar");
    Digitar(f.get(), "DBEdit5", QStringLiteral("334455661017"));
    Digitar(f.get(), "DBEditParRua", QStringLiteral("RUA DA MESA, 20"));
    Digitar(f.get(), "DBEditParBai", QStringLiteral("CENTRO"));
    Digitar(f.get(), "DBEdit13", QStringLiteral("01003-000"));
    Digitar(f.get(), "DBEditPaisCod", QStringLiteral("1058"));
    Digitar(f.get(), "DBEditParDDDFone", QStringLiteral("11"));
    Componente<TDBComboBox>(f.get(), "DBComboContrICMS")->Escolher(0);
    Digitar(f.get(), "DBEditRA", primeiro.value(0).toString());
    Escolher(f.get(), "ComboRepetir", 3);
    Digitar(f.get(), "DBEditContCob", QStringLiteral("COMPRAS"));
    Digitar(f.get(), "DBEditIEEnt", QStringLiteral("334455661017"));
    Digitar(f.get(), "DBEditLocCod", primeiro.value(1).toString());
    Digitar(f.get(), "DBEditRcaCod", QString::number(representante()));
    dadosGestaoCliente(f.get(), QStringLiteral("1000,00"), livro(1));
    Marcar(f.get(), "DBCheckBloq", false);
    Gravar(f.get(), f->QueryCli, operador, QStringLiteral("cliente da mesa"));
}

// The service operation typed on the fiscal operation register (its CFOPs and PIS/COFINS), a desk of its own for the
// automatic finalisation on the cash desk register and the configuration screen, two services on their register;
// then two service orders typed with their installments on "Notas de Serviço": the first invoiced and its NF-e sent
// from the order's screen to the tax authority stand-in (authorised, finalised into titles), the second cancelled
// with a justification.
void TMesDistribuidora::ordensServico()
{
    NoEscritorio();
    TOperadorTextos operador;
    const auto mensagens = [&] { return operador.mensagens.join(QStringLiteral(" / ")); };
    // No layout register screen: the service notes' layout; their own numbering on the numbering screen.
    valor(QStringLiteral("insert into lay (laycod, laydes) values (:0, 'NF-E SERVICO') on conflict do nothing "
                         "returning laycod"),
          kLayoutServico);
    numeracaoNotas(kLayoutServico, 0, QString::fromLatin1(kSerieServico));
    try {
        cadastrarOperacoesFiscais({{m_operacaoServico, QStringLiteral("PRESTACAO DE SERVICOS"), QStringLiteral("SE"),
                                    QStringLiteral("NF"), m_contaVendas, QString::number(kLayoutServico), 1, 2,
                                    [](QWidget* f) {
                                        Marcar(f, "DBCheckCpr", true);
                                        Componente<TDBRadioGroup>(f, "DBRGRateio")->Escolher(0);
                                        Marcar(f, "DBCheckCFOP", true);
                                        Digitar(f, "DBEditCFOPE", QStringLiteral("5933"));
                                        Digitar(f, "DBEditCFOPI", QStringLiteral("6933"));
                                        Marcar(f, "DBCheckPisCofins", true);
                                        Digitar(f, "DBEditPisCST", QStringLiteral("01"));
                                        Digitar(f, "DBEditPis", QStringLiteral("1,65"));
                                        Digitar(f, "DBEditCofinsCST", QStringLiteral("01"));
                                        Digitar(f, "DBEditCofins", QStringLiteral("7,6"));
                                    }}});
        // The week closed its desk: the desk's own, open from today, takes the finalised titles.
        {
            auto cx = Tela<TFormCx>("formcx");
            Clicar(cx.get(), "tbNovo");
            Digitar(cx.get(), "DBEditDes", QStringLiteral("CAIXA ATENDIMENTO"));
            Gravar(cx.get(), cx->QueryCadastro, operador, QStringLiteral("caixa do atendimento"));
            m_caixaAtendimento = cx->QueryCadastro[u"cxcod"].AsInteger();
        }
        Configurar(operador, "confcxefetautomatica", QString::number(m_caixaAtendimento),
                   QStringLiteral("caixa da efetivação automática"));
        auto f = Tela<TFormProServ>("formproserv");
        for (const char* servico : {"MANUTENCAO DE EQUIPAMENTO", "INSTALACAO DE PRATELEIRAS"}) {
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEditDescricao", QString::fromLatin1(servico));
            Digitar(f.get(), "DBEditUN", QStringLiteral("UN"));
            Digitar(f.get(), "DBEditValor", QStringLiteral("50"));
            Gravar(f.get(), f->QProServ, operador, QString::fromLatin1(servico));
            m_servicos << f->QProServ[u"proservcod"].AsInteger();
        }
    } catch (const std::exception& e) {
        falha(QStringLiteral("cadastros das ordens de serviço: ") + QString::fromUtf8(e.what()));
        return;
    }

    // Two orders of the third client: 180,00 in two bank slips, 95,00 in one.
    const QDate hoje = QDate::fromString(valor(QStringLiteral("select to_char(current_date, 'DD/MM/YYYY')")),
                                         QStringLiteral("dd/MM/yyyy"));
    const struct {
        QList<std::pair<int, double>> itens;
        int parcelas;
    } ordens[] = {{{{m_servicos.value(0), 120.0}, {m_servicos.value(1), 60.0}}, 2}, {{{m_servicos.value(1), 95.0}}, 1}};
    QPointer<TFormPVServ> f = Abrir<TFormPVServ>("formpvserv");
    for (const auto& o : ordens) {
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditOPNFCod", QString::number(m_operacaoServico));
        Componente(f, "DBEditArea")->setFocus();
        Digitar(f, "DBEditCliCod", QString::number(cliente(3)));
        Componente(f, "DBEditArea")->setFocus();
        for (const auto& [servico, total] : o.itens)
            ItemServico(f, servico, total);
        ParcelasServico(f, cobranca(2), o.parcelas, hoje.addDays(30));
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        if (f->QServ.IsEditing()) {
            falha(QStringLiteral("ordem de serviço não gravada: ") + mensagens());
            f->Controle()->Cancelar();
            delete f.data();
            return;
        }
        m_ordensServico << f->QServ[u"servcod"].AsInteger();
    }

    // The first invoiced, then its NF-e sent from the order's screen.
    test::AmbienteNFeTeste ambiente;
    if (!ambiente.Erro().isEmpty()) {
        falha(QStringLiteral("ambiente da NF-e de serviço: ") + ambiente.Erro());
        delete f.data();
        return;
    }
    QFile::link(nfe::teste::PastaSchemasNFe(), ambiente.home.filePath(QStringLiteral("Schemas")));
    InstalarNFeServico();
    f->Abrir(m_ordensServico.value(0));
    operador.mensagens.clear();
    Clicar(f, "tbFaturar");
    if (f->QServ[u"servsta"].AsString() != u"FT")
        falha(QStringLiteral("ordem de serviço %1 não faturada: %2").arg(m_ordensServico.value(0)).arg(mensagens()));
    QString log;
    operador.janelas.insert(QStringLiteral("FormPVServSefaz"), [&log](QWidget& w) {
        auto& janela = static_cast<TFormPVServSefaz&>(w);
        janela.show();
        janela.bbGerarXml->click();
        log = janela.RichEdit1->toPlainText();
        janela.bbEnviar->click();
        log += u'\n' + janela.RichEdit1->toPlainText();
        janela.bbFechar->click();
        return int(mrOk);
    });
    Clicar(f, "tbEnviar");
    const QString nota = valor(QStringLiteral("select concat_ws('/', nfeserv_infprot_cstat, nfeserv_infprot_nprot "
                                              "<> '', servsta, servefetusuparcod > 0) from nfeserv join serv on "
                                              "servcod = nfeservservcod where nfeservservcod = :0"),
                               m_ordensServico.value(0));
    if (!nota.startsWith(QStringLiteral("104/t/FT/t")))
        falha(QStringLiteral("NF-e da ordem de serviço %1 não autorizada (%2): %3")
                  .arg(m_ordensServico.value(0))
                  .arg(nota, log.simplified().right(600)));
    m_xmlServico = valor(QStringLiteral("select nfeserv_texto_xml from nfeserv where nfeservservcod = :0"),
                         m_ordensServico.value(0));

    // The second cancelled with its justification.
    f->Abrir(m_ordensServico.value(1));
    operador.textos << QStringLiteral("CLIENTE DESISTIU DO SERVICO");
    operador.mensagens.clear();
    Clicar(f, "tbExcluir");
    if (valor(QStringLiteral("select servsta from serv where servcod = :0"), m_ordensServico.value(1)) != u"EX")
        falha(QStringLiteral("ordem de serviço %1 não cancelada: %2").arg(m_ordensServico.value(1)).arg(mensagens()));
    delete f.data();
    AcoesNFeServico() = {};
}

// A basket proposal for the first client in the first book: two products typed and saved; then found again on a
// screen of its own, altered (a third product, 2,5 % off) and saved again.
void TMesDistribuidora::propostaCesta()
{
    NoEscritorio();
    TOperadorDia operador;
    const auto mensagens = [&] { return operador.mensagens.join(QStringLiteral(" / ")); };
    {
        QPointer<TFormCestaProp> f = Abrir<TFormCestaProp>("formcestaprop");
        Clicar(f, "tbNovo");
        Digitar(f, "EditDescricao", QStringLiteral("CESTA DO MES"));
        Digitar(f, "EditLivro", QString::number(livro(1)));
        Digitar(f, "EditCliente", QString::number(cliente(1)));
        f->ComboCadPro->setCurrentIndex(0);
        ItemCesta(f, produto(1), 2);
        ItemCesta(f, produto(2), 3);
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        m_proposta = f->Proposta.Codigo;
        const bool gravada = !f->Editando;
        delete f.data();
        if (!gravada || m_proposta <= 0) {
            falha(QStringLiteral("proposta de cesta não gravada: ") + mensagens());
            return;
        }
    }
    QPointer<TFormCestaProp> f = Abrir<TFormCestaProp>("formcestaprop");
    EscolherLinha<TFormCestaPropBusca>(operador, "FormCestaPropBusca", QStringLiteral("cbpropcod"), m_proposta);
    Clicar(f, "tbBuscar");
    if (f->Proposta.Codigo != m_proposta) {
        falha(QStringLiteral("proposta de cesta não encontrada na busca: ") + mensagens());
        delete f.data();
        return;
    }
    Clicar(f, "tbAlterar");
    ItemCesta(f, produto(3), 1);
    Digitar(f, "EditPercDesc", QStringLiteral("2,5"));
    f->EditPercDescExit();
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    const bool gravada = !f->Editando;
    delete f.data();
    if (!gravada)
        falha(QStringLiteral("proposta de cesta alterada não gravada: ") + mensagens());
    m_propostaCesta = valor(QStringLiteral("select concat_ws('/', trim(cbpropsta), trim_scale(cbproppercdesc), "
                                           "(select string_agg(cbpropiprocod || 'x' || trim_scale(cbpropiqtde), ' ' "
                                           "order by cbpropiprocod) from cbpropi where cbpropicbpropcod = cbpropcod), "
                                           "cbpropvl, cbpropvlven) from cbprop where cbpropcod = :0"),
                            m_proposta);
}

void TMesDistribuidora::conciliarAtendimento()
{
    // The desk: no client with more than one visit open, the new client's the one scheduled; its order invoiced
    // once on its load, each line in the packaging of its sub-segment, its NF-e authorised, its installment
    // finalised.
    conferir(QStringLiteral("clientes com mais de uma visita em aberto"),
             valor(QStringLiteral("select count(*) from (select 1 from visitas where visitas_data_realizacao is null "
                                  "group by visitas_cliparcod having count(*) > 1) v")),
             QStringLiteral("0"));
    if (m_pedidoMesa > 0)
        conferir(QStringLiteral("pedido da mesa (situação/notas/linhas sem embalagem/NF-e/parcelas/visitas abertas)"),
                 valor(QStringLiteral(
                           "select concat_ws('/', pvsta, (select count(*) from nf where nfpvcod = pvcod and nfsta <> "
                           "'EX'), (select count(*) from nf join nfi on nfinfcod = nfcod where nfpvcod = pvcod and "
                           "(nfiuvecod is null or nfiuvecod <> f_embalagem_da_linha(null, nfiprocod, nfipuvessegcod, "
                           "nfempparcod))), (select count(*) from nf join nfe on nfenfcod = nfcod where nfpvcod = "
                           "pvcod and coalesce(nfe_infprot_nprot, '') <> ''), (select string_agg(cprpgsta, '') from nf "
                           "join cpr on cprnfcod = nfcod join cprpg on cprpgcprempparcod = cprempparcod and "
                           "cprpgcprcod = cprcod where nfpvcod = pvcod), (select count(*) from visitas where "
                           "visitas_cliparcod = pvcliparcod and visitas_data_realizacao is null)) from pv where pvcod "
                           "= :0"),
                       m_pedidoMesa),
                 QStringLiteral("FT/1/0/1/E/1"));
    if (m_pedidoNCM > 0)
        // The new NCM's product invoiced inside the state under the NCM's group, its NF-e authorised.
        conferir(QStringLiteral("produto do NCM novo faturado com o grupo do NCM (grupo/CFOP/NF-e)"),
                 valor(QStringLiteral("select concat_ws('/', string_agg(distinct nfigtcod::text, ','), "
                                      "string_agg(distinct nficfopcod::text, ','), count(distinct nfcod) filter "
                                      "(where coalesce(nfe_infprot_nprot, '') <> '')) from nf join nfi on nfinfcod = "
                                      "nfcod left join nfe on nfenfcod = nfcod where nfpvcod = :0 and nfsta <> 'EX'"),
                       m_pedidoNCM),
                 QStringLiteral("%1/5102/1").arg(m_grupoNCM));
    if (!m_ordensServico.isEmpty()) {
        // Each invoiced order's receivable: its installments as typed (count, values, due dates), each finalised,
        // and its titles what its installments hold.
        conferir(QStringLiteral("ordens de serviço cujas parcelas não são as digitadas"),
                 valor(QStringLiteral(
                     "select count(*) from serv s join opnf on opnfcod = servopnfcod where opnfnat = 'S' and servsta = "
                     "'FT' and (select string_agg(trim_scale(servplpgv) || '@' || servplpgdtvenc, ' ' order by "
                     "servplpgparc) from servplpg where servplpgpvcod = servcod) is distinct from (select "
                     "string_agg(trim_scale(cprpgv) || '@' || cprpgdvenc, ' ' order by cprpgcod) from cpr join cprpg "
                     "on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod where cprservcod = s.servcod)")),
                 QStringLiteral("0"));
        conferir(QStringLiteral("ordens de serviço cujos títulos não são as parcelas"),
                 valor(QStringLiteral(
                     "select count(*) from serv s join opnf on opnfcod = servopnfcod where opnfnat = 'S' and servsta = "
                     "'FT' and ((select coalesce(sum(cprpgv), 0) from cpr join cprpg on cprpgcprempparcod = "
                     "cprempparcod and cprpgcprcod = cprcod where cprservcod = s.servcod) <> (select "
                     "coalesce(sum(docv), 0) from doc where (docempparcod, doccod) in (select cdecprpgcprempparcod, "
                     "cdedoccod from cde join cpr on cprempparcod = cdecprpgcprempparcod and cprcod = cdecprpgcprcod "
                     "where cprservcod = s.servcod)) or exists (select 1 from cpr join cprpg on cprpgcprempparcod = "
                     "cprempparcod and cprpgcprcod = cprcod where cprservcod = s.servcod and cprpgsta <> 'E'))")),
                 QStringLiteral("0"));
        // The cancelled order left no receivable; the service notes numbered once each, without a gap.
        conferir(QStringLiteral("ordens de serviço canceladas com contas a receber abertas"),
                 valor(QStringLiteral("select count(*) from serv join cpr on cprservcod = servcod join cprpg on "
                                      "cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod where servsta = 'EX' "
                                      "and cprpgsta not in ('X', 'C')")),
                 QStringLiteral("0"));
        conferir(QStringLiteral("números das notas de serviço (quantos/distintos/do primeiro ao último)"),
                 valor(QStringLiteral("select concat_ws('/', count(*), count(distinct servnfnum), "
                                      "coalesce(max(servnfnum) - min(servnfnum) + 1, 0)) from serv where "
                                      "coalesce(servnfnum, 0) > 0 and trim(servnfserie) = :0"),
                       QString::fromLatin1(kSerieServico)),
                 [this] {
                     const QString n = valor(QStringLiteral("select count(*) from serv where coalesce(servnfnum, "
                                                            "0) > 0 and trim(servnfserie) = :0"),
                                             QString::fromLatin1(kSerieServico));
                     return QStringLiteral("%1/%1/%1").arg(n);
                 }());
        // The service NF-e as signed: valid against the schemas, its signature verified by xmlsec1.
        if (m_xmlServico.isEmpty()) {
            falha(QStringLiteral("NF-e de serviço sem XML"));
        } else {
            const QString erros = nfe::teste::ErrosSchema(m_xmlServico);
            if (!erros.isEmpty())
                falha(QStringLiteral("NF-e de serviço fora do schema: ") + erros.left(300));
            QString erro;
            if (!nfe::teste::AssinaturaTeste::Instancia().Verificar(m_xmlServico, erro))
                falha(QStringLiteral("NF-e de serviço não verificada pelo xmlsec1: ") + erro.left(300));
        }
    }
    if (m_proposta > 0) {
        // The proposal: its three items at the book's prices, the sale value its items' to the cent at 2,5 % off.
        conferir(QStringLiteral("proposta de cesta (itens/valor/venda)"),
                 valor(QStringLiteral(
                           "select concat_ws('/', count(*), sum(cbpropivl * cbpropiqtde) = cbpropvl, "
                           "sum(cbpropivlven * cbpropiqtde) = cbpropvlven, round(cbpropvl * 0.975, 2) = cbpropvlven, "
                           "bool_and(cbpropivl = precovlvendaatual)) from cbprop join cbpropi on cbpropicbpropcod = "
                           "cbpropcod join preco on precolpcod = cbproplpcod and precoprocod = cbpropiprocod where "
                           "cbpropcod = :0 group by cbpropvl, cbpropvlven"),
                       m_proposta),
                 QStringLiteral("3/t/t/t/t"));
    }
}

QStringList TMesDistribuidora::relatorioAtendimento() const
{
    QStringList r;
    r << QStringLiteral("Mesa: cliente %1, pedido %2 na carga %3: %4")
             .arg(m_clienteMesa)
             .arg(m_pedidoMesa)
             .arg(m_cargaMesa)
             .arg(valor(QStringLiteral("select concat_ws(' ', pvsta, 'nota ' || nfnum || '/' || nfserie, "
                                       "trim_scale(nfvl), 'NF-e ' || nfe_infprot_nprot, (select string_agg(cprpgsta, "
                                       "'') from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = "
                                       "cprcod where cprnfcod = nfcod), (select count(*) || ' visita(s) em aberto' "
                                       "from visitas where visitas_cliparcod = pvcliparcod and visitas_data_realizacao "
                                       "is null)) from pv left join nf on nfpvcod = pvcod and nfsta <> 'EX' left join "
                                       "nfe on nfenfcod = nfcod where pvcod = :0"),
                        m_pedidoMesa));
    r << QStringLiteral("NCM %1 no grupo %2: pedido %3, %4")
             .arg(QString::fromLatin1(kNcmNovo))
             .arg(m_grupoNCM)
             .arg(m_pedidoNCM)
             .arg(valor(QStringLiteral("select string_agg(concat_ws(' ', 'nota ' || nfnum || '/' || nfserie, 'grupo ' "
                                       "|| nfigtcod, 'CFOP ' || nficfopcod, 'ICMS ' || trim_scale(nfivlicms)), ', ') "
                                       "from nf join nfi on nfinfcod = nfcod where nfpvcod = :0 and nfpvcod > 0 and "
                                       "nfsta <> 'EX'"),
                        m_pedidoNCM));
    r << QStringLiteral("Ordens de serviço %1: %2")
             .arg(m_ordensServico.size())
             .arg(valor(QStringLiteral("select string_agg(concat_ws(' ', servcod, servsta, 'nota ' || servnfnum, "
                                       "trim_scale(servvltotal), (select string_agg(cprpgsta, '') from cpr join cprpg "
                                       "on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod where cprservcod "
                                       "= servcod), 'NF-e ' || nfeserv_infprot_cstat), ', ' order by servcod) from "
                                       "serv left join nfeserv on nfeservservcod = servcod where servcod::text = "
                                       "any(string_to_array(:0, ','))"),
                        [this] {
                            QStringList l;
                            for (int o : m_ordensServico)
                                l << QString::number(o);
                            return l.join(u',');
                        }()));
    r << QStringLiteral("Proposta de cesta %1: %2").arg(m_proposta).arg(m_propostaCesta);
    return r;
}

} // namespace tavoren::cenario
