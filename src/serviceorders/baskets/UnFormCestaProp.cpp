/*
 * Holds one basket proposal in Proposta and moves it between the database, the screen and the
 * proposal service. Carregar and tbNovoClick fill it and mostrar writes it to the controls;
 * lerTela copies the entries back before a step that depends on them. The items live in
 * Proposta.Itens, and the grid's data set is only a picture of them that mostrarItens rebuilds.
 * Editando decides which controls are open, and edits stay in memory until tbGravarClick stores
 * them. Money is kept in whole cents and the discount in ten-thousandths, becoming text only on
 * the screen. The sales, reservation and invoice pages run their own queries.
 */
#include "UnFormCestaProp.h"
#include "UnAprovacaoPropostaCesta.h"
#include "UnFormCestaPropBusca.h"
#include "UnFormCestaPropBuscaPro.h"

#include "framework/data/Decimal.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnRelatorioJasper.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace tavoren {

namespace {

// Blank, non-numeric or too large text gives 0, which the rest of the form treats as "no code".
// The codigo lambda in mostrar is the reverse, showing 0 as blank.
int inteiro(const QLineEdit* e) { return e->text().trimmed().toInt(); }

// Takes whole hundredths, so 123456 is formatted from 1234.56. The scenario grid also passes
// commission percentages through it, which therefore have to be in hundredths too.
QString centavosTexto(qint64 c) { return FormatFloat(QStringLiteral("#,##0.00"), double(c) / 100.0); }

// A percentage typed "2,5" in ten-thousandths; places beyond the fourth are dropped.
qint64 lerPercentual(const QString& Texto)
{
    // Traced with "2,5": the parts are "2" and "5", the fraction is padded to "50000" and cut to
    // "5000", and the result is 2 * 10000 + 5000 = 25000. Blank text gives 0. A dot is removed as
    // a thousands mark, so "2.5" is read as 25 and not as two and a half.
    QString t = Texto.trimmed();
    t.remove(QLatin1Char('.'));
    const QStringList partes = t.split(QLatin1Char(','));
    const qint64 inteira = partes.value(0).toLongLong();
    const QString fracao = (partes.value(1) + QStringLiteral("0000")).left(4);
    return inteira * 10000 + fracao.toLongLong();
}

// 25000 becomes 2.5 and is shown with four places, so no stored digit is lost. The text returns
// through lerPercentual, which takes only a comma as the decimal mark.
QString textoPercentual(qint64 p) { return FormatFloat(QStringLiteral("0.0000"), double(p) / 10000.0); }

// The product with its price in the proposal's conditions: the price function's arguments bound, never spliced.
const char* const kSqlProduto =
    "select procod as produto, prodes, coalesce(round(fprvlven, 2), 0) as vlven, "
    "trunc((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg) / uvemult) as estqtdedisp, "
    "1 as qtde from pro join est on estprocod = procod and estempparcod = :emp "
    "join uve on uveprocod = procod and uvetipo = 'P' left join f_preco(:lp, :usu, :cli, :plpg, :tc, null, null) "
    "on fprprocod = procod and fprembcod = uvecod where procod = :pro";

// Values are bound in the order the names first appear: company, price book, user, client, plan,
// billing, basket. The price comes by left join, so a component without one stays in the list at
// 0. Availability is in whole main packagings: 100 in stock, 20 reserved, 5 blocked and 12 to a
// packaging give trunc(75 / 12) = 6.
const char* const kSqlComponentes =
    "select cbiitemprocod as produto, prodes, coalesce(round(fprvlven, 2), 0) as vlven, "
    "trunc((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg) / uvemult) as estqtdedisp, "
    "cbiqtde as qtde from cbi join pro on cbiitemprocod = procod join est on procod = estprocod and "
    "estempparcod = :emp join uve on cbiitemprocod = uveprocod and uvedispven = 'S' and uvetipo = 'P' "
    "left join f_preco(:lp, :usu, :cli, :plpg, :tc, null, null) on cbiitemprocod = fprprocod and uvecod = fprembcod "
    "where cbicbprocod = :pro order by prodes";

// The price is the one stored with the item, not today's, so opening a proposal does not reprice
// it; only the availability is current. The aliases match the other item queries because lerItens
// reads them all by the same names.
const char* const kSqlItensGravados =
    "select cbpropiprocod as produto, prodes, cbpropivl as vlven, "
    "trunc((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg) / uvemult) as estqtdedisp, "
    "cbpropiqtde as qtde from cbpropi join pro on procod = cbpropiprocod join uve on uveprocod = procod and "
    "uvetipo = 'P' join est on estprocod = procod and estempparcod = :0 where cbpropicbpropcod = :1 "
    "order by prodes";

// A proposal's items for its copy, at today's prices; an item no longer for sale in its main packaging, or without a
// stock row in the company, is left out.
const char* const kSqlItensCopia =
    "select cbpropiprocod as produto, prodes, coalesce(round(fprvlven, 2), 0) as vlven, "
    "trunc((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg) / uvemult) as estqtdedisp, "
    "cbpropiqtde as qtde from cbpropi join pro on cbpropiprocod = procod join est on procod = estprocod and "
    "estempparcod = :emp join uve on cbpropiprocod = uveprocod and uvedispven = 'S' and uvetipo = 'P' "
    "left join f_preco(:lp, :usu, :cli, :plpg, :tc, null, null) on cbpropiprocod = fprprocod and uvecod = fprembcod "
    "where cbpropicbpropcod = :pro order by prodes";

// The open production orders consuming a product (:pro), with the product's stock row in the company (:emp).
const char* const kSqlReserva =
    "select opcadhorario as data, cast(substr(coalesce(criador.pardes, ''), 1, 20) as varchar(20)) as vendedor, "
    "'OP-' || lpad(cast(opcod as text), 4, '0') as op, opiqtde as qtdecb, opiqtde * opimpqtde as qtdemp, "
    "coalesce(nullif(trim(cliente.parfan), ''), cliente.pardes) as cliente, cesta.prodes as cesta, "
    "estqtde, estqtdebloq, estqtderes, estqtdediverg, estqtdepend, "
    "trunc((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg) / uvemult) as estqtdedisp "
    "from op join opi on opiopcod = opcod join opimp on opimpopiopcod = opiopcod and opimpopiprocod = opiprocod "
    "and opimpprocod = :pro join pro cesta on cesta.procod = opiprocod "
    "left join par criador on criador.parcod = opcadusuparcod "
    "join est on estprocod = opimpprocod and estempparcod = :emp "
    "join uve on uveprocod = opimpprocod and uvetipo = 'P' "
    "left join cbprop on cbpropcod = opcbpropcod left join par cliente on cliente.parcod = cbpropcliparcod "
    "where opsta = 'AA' order by opcadhorario desc, opcod desc";

// The invoices of a period (:ini, :fim), of a company (:emp, 0 every one) and of a client (:cli, 0 every one).
const char* const kSqlHistorico =
    "select fat_nf_cod as nfcod, fat_par_cod as parcod, max(fat_par_des) as pardes, fat_nf_dtemi as dtemi, "
    "fat_emp_cod as empresa, fat_nf_num as nfnum, fat_nf_serie as nfserie, sum(round(fat_vl, 2)) as valor, "
    "max(fat_nf_sta) as nfsta, fat_opnf_cod as opnfcod, max(opnfdes) as opnfdes, max(fat_opnf_tipo) as tipo "
    "from sd.vw_fat join opnf on opnfcod = fat_opnf_cod "
    "where fat_nf_dtemi between :ini and :fim and (cast(:emp as integer) = 0 or fat_emp_cod = :emp) "
    "and (cast(:cli as integer) = 0 or fat_par_cod = :cli) "
    "group by fat_nf_cod, fat_par_cod, fat_nf_dtemi, fat_emp_cod, fat_nf_num, fat_nf_serie, fat_opnf_cod "
    "order by fat_nf_dtemi desc, fat_nf_cod desc";

// The items of one invoice.
const char* const kSqlHistoricoItens =
    "select nfiprocod as procod, prodes, nfiuveun as un, nfiqtde as qtde, "
    "round(nfivl / nullif(nfiqtde, 0), 2) as vlunit, nfivl as valor "
    "from nfi join pro on procod = nfiprocod where nfinfcod = :0 order by nfiseq, nfiprocod";

// The names of the proposal's codes, in one statement.
const char* const kSqlDescricoes =
    "select (select lpdes from lp where lpcod = :lp), (select tcdes from tc where tccod = :tc), "
    "(select plpgdes from plpg where plpgcod = :plpg), (select pardes from par where parcod = :cli), "
    "(select prodes from pro where procod = :cesta), (select mundes from mun where muncod = :mun)";

// Text that does not fit the format, blank included, yields an invalid date, so callers test
// isValid() before using it.
QDate lerData(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }

} // namespace

// The controls do not exist until Componentes.Construir runs, and the Edit, Combo and button
// members are used from there on; anything that touches one has to come after it. Cenarios has
// seven value columns, c1 to c7, which is the largest number of scenarios mostrarCenarios can
// show.
TFormCestaProp::TFormCestaProp(QWidget* parent)
    : TFormBase(parent),
      Itens({TFieldDef("cbpropiprocod").DataType(TFieldType::ftInteger), TFieldDef("prodes").DataType(TFieldType::ftString),
             TFieldDef("cbpropiqtde").DataType(TFieldType::ftInteger),
             TFieldDef("cbpropivl").DataType(TFieldType::ftFloat).Money(),
             TFieldDef("linha").DataType(TFieldType::ftFloat).Money(),
             TFieldDef("venda").DataType(TFieldType::ftFloat).Money(4),
             TFieldDef("estqtdedisp").DataType(TFieldType::ftFloat)}),
      DsItens(&Itens, false), DsVendas(&QueryVendas, false),
      Cenarios({TFieldDef("linha").DataType(TFieldType::ftString), TFieldDef("c1").DataType(TFieldType::ftString),
                TFieldDef("c2").DataType(TFieldType::ftString), TFieldDef("c3").DataType(TFieldType::ftString),
                TFieldDef("c4").DataType(TFieldType::ftString), TFieldDef("c5").DataType(TFieldType::ftString),
                TFieldDef("c6").DataType(TFieldType::ftString), TFieldDef("c7").DataType(TFieldType::ftString)}),
      DsCenarios(&Cenarios, false), DsReserva(&QueryReserva, false), DsHistorico(&QueryHistorico, false),
      DsHistoricoItens(&QueryHistoricoItens, false)
{
    Itens.Name = QStringLiteral("Itens");
    QueryVendas.Name = QStringLiteral("QueryVendas");
    QueryVendas.DeclararDinheiro({"vl_fat", "custo_fat", "vl_dc", "vl_ven_apurada", "vl_bo", "vl_tr", "vl_canc"});
    Cenarios.Name = QStringLiteral("Cenarios");
    QueryReserva.Name = QStringLiteral("QueryReserva");
    QueryHistorico.Name = QStringLiteral("QueryHistorico");
    QueryHistoricoItens.Name = QStringLiteral("QueryHistoricoItens");
    QueryHistorico.DeclararDinheiro({"valor"});
    QueryHistoricoItens.DeclararDinheiro({"vlunit", "valor"});
    Componentes.Construir(AreaCliente(), DeclaracaoFormCestaProp(),
                          {{"itens", &DsItens}, {"vendas", &DsVendas}, {"cenarios", &DsCenarios},
                           {"reserva", &DsReserva}, {"historico", &DsHistorico},
                           {"historicoitens", &DsHistoricoItens}});
    Lookups::MunicipioEstado.Ligar(EditClienteMun, {EditClienteMunDes},
                                   Componentes.Controle<QAbstractButton>(QStringLiteral("bbClienteMun")));
    // The lookup hangs under its edit, which is why it can be found only after Ligar. ValoresTela
    // is called when the search needs it, so the state used is the one typed at that moment and
    // not the one present when the form was built.
    if (auto* l = EditClienteMun->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] { return QVariantList{EditClienteUf->text().trimmed().toUpper()}; };
    Lookups::CestaBasica.Ligar(EditCesta, {EditCestaDes}, Componentes.Controle<QAbstractButton>(QStringLiteral("bbCesta")));
    if (auto* d = Componentes.Controle<QWidget>(QStringLiteral("EditClienteUfDes")))
        d->hide();
    // Moving through the invoices rereads the items of the current one, so the two history grids
    // stay on the same invoice.
    QueryHistorico.AfterScroll = [this](TDataSet&) { lerItensHistorico(); };
    // Items without stock in orange, without price in blue (the legend's colours).
    DBGridItens->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int,
                                           TColumn& coluna, bool selecionada) {
        // The price test comes second and overrides the first: an item with availability 0 and
        // price 0 is painted blue, not orange. Values are taken by row number because the grid
        // paints rows other than the current one. Availability below 1 means that not even one
        // whole packaging is free.
        QColor cor(Qt::black);
        if (Itens.RecordValue(linha, Itens[u"estqtdedisp"].Index()).toDouble() < 1)
            cor = QColor(255, 128, 0);
        if (Itens.RecordValue(linha, Itens[u"cbpropivl"].Index()).toDouble() == 0)
            cor = QColor(0, 128, 255);
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, cor);
    };
    DBGridItens->OnDblClick = [this](TDBGrid&) { EditarItemAtual(); };
    setWindowTitle(QStringLiteral("Proposta de Cesta Básica"));
    Itens.Open();
    ComboApresentacao->addItems(ApresentacoesVendasAcumuladas());
    ComboApresentacao->setCurrentIndex(0);
    ComboClassificacao->setCurrentIndex(0);
    // Enter in the quantity is the way an item is added; FormKeyPress leaves this field's keys
    // alone so that the signal arrives.
    connect(EditQtde, &QLineEdit::returnPressed, this, [this] { AdicionarItem(); });
    // Whole quantities are asked for; a comma still passes, to be refused with its message.
    EditQtde->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), EditQtde));
    // Leaving the items page clears the entry.
    connect(PageControlProposta, &QTabWidget::currentChanged, this, [this](int) { limparEntrada(); });
    // The periods start as the whole current month by the server's clock, so a workstation with a
    // wrong date does not shift them. A day in April gives the 1st to the 30th.
    const QDate hoje = ObterDataHoraServidor().date();
    EditVendasEmpresa->setText(QString::number(Sessao().Empresa));
    EditVendasInicio->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    EditVendasFim->setText(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    EditHistEmpresa->setText(EditVendasEmpresa->text());
    EditHistInicio->setText(EditVendasInicio->text());
    EditHistFim->setText(EditVendasFim->text());
    const QString empresa = Lookups::Empresa.Descricao(Sessao().Empresa);
    for (const char* nome : {"EditVendasEmpresaDes", "EditHistEmpresaDes"})
        if (auto* d = Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)))
            d->setText(empresa);
    PageControl->setCurrentIndex(0);
    atualizarEstado();
}

// Has to run after each change of Editando, Proposta.Codigo or Proposta.Status, since nothing else
// here opens or closes the controls. A proposal counts as existing once its code is above 0, so a
// new or copied one offers no printing or deletion until it is saved.
void TFormCestaProp::atualizarEstado()
{
    const bool existe = Proposta.Codigo > 0;
    tbNovo->setEnabled(!Editando);
    tbAlterar->setEnabled(!Editando && existe);
    tbGravar->setEnabled(Editando);
    tbExcluir->setEnabled(!Editando && existe);
    // These three depend only on not editing; a missing proposal or an unsuitable status is
    // explained by a message in their click handlers.
    for (QToolButton* b : {tbAprovar, tbDesaprovar, tbProduzir})
        b->setEnabled(!Editando);
    for (QToolButton* b : {tbSalvarComo, tbImprimir, tbImprimirValor, tbImprimirProducao})
        b->setEnabled(!Editando && existe);
    // Labels only for a proposal sent to production.
    tbEtiquetas->setEnabled(!Editando && existe && EnviadaProducaoPropostaCesta(Proposta.Codigo));
    for (const char* nome : {"bbLivro", "bbCobranca", "bbPlano", "bbCliente", "bbClienteUf", "bbClienteMun", "bbCesta",
                             "bbPro", "BtnCarregarCesta"})
        if (auto* b = Componentes.Controle<QWidget>(QString::fromLatin1(nome)))
            b->setEnabled(Editando);
    for (QWidget* w : std::initializer_list<QWidget*>{
             EditDescricao, EditLivro, EditCobranca, EditPlano, ComboCadCli, EditCliente, EditClienteNome,
             EditClienteCnpj, EditClienteEmail, EditClienteUf, EditClienteMun, EditClienteFone, EditClienteContato,
             ComboCadPro, EditCesta, EditPercDesc, EditValorVenda, EditProCod, EditQtde})
        w->setEnabled(Editando);
    // The notes are made read only instead of disabled, so a long text can still be scrolled,
    // selected and copied outside editing.
    for (QPlainTextEdit* m : {MemoObs, MemoObsSep, MemoObsNF})
        m->setReadOnly(!Editando);
    PanelCodigo->setText(QStringLiteral(" Código => ") + (existe ? QString::number(Proposta.Codigo) : QString()));
    // Blank when no proposal is open. Any status other than "A" reads as pending, which covers a
    // new proposal not yet stored.
    LabelStatus->setText(!existe && !Editando ? QString()
                         : Proposta.Status == QLatin1String("A") ? QStringLiteral("Aprovada")
                                                                 : QStringLiteral("Pendente"));
}

// Overwrites the controls with Proposta, so entries not yet taken by lerTela are lost; callers
// that want them kept read the screen first. The state is refreshed last, and therefore Editando
// has to be set before the call.
void TFormCestaProp::mostrar()
{
    limparEntrada();
    const TPropostaCesta& p = Proposta;
    EditDescricao->setText(p.Descricao);
    const auto codigo = [](int v) { return v > 0 ? QString::number(v) : QString(); };
    EditLivro->setText(codigo(p.LivroPreco));
    EditCobranca->setText(codigo(p.Cobranca));
    EditPlano->setText(codigo(p.Plano));
    ComboCadCli->setCurrentIndex(p.ClienteCadastrado == QLatin1String("S") ? 1 : 0);
    EditCliente->setText(codigo(p.Cliente));
    EditClienteNome->setText(p.ClienteNome);
    EditClienteCnpj->setText(p.ClienteCnpj);
    EditClienteEmail->setText(p.ClienteEmail);
    EditClienteUf->setText(p.ClienteUf);
    EditClienteMun->setText(codigo(p.ClienteMunicipio));
    EditClienteFone->setText(p.ClienteFone);
    EditClienteContato->setText(p.ClienteContato);
    // Index 0 stands for "C" and anything else shows as index 1, while for the client combo above
    // index 1 is "S". lerTela maps both back the same way, so reordering the entries of either
    // combo requires changing both methods.
    ComboCadPro->setCurrentIndex(p.ModoCadastro == QLatin1String("C") ? 0 : 1);
    EditCesta->setText(codigo(p.CestaReferencia));
    EditPercDesc->setText(textoPercentual(p.PercentualDesconto));
    MemoObs->setPlainText(p.Observacao);
    MemoObsSep->setPlainText(p.ObservacaoSeparacao);
    MemoObsNF->setPlainText(p.ObservacaoNota);
    mostrarDescricoes();
    mostrarItens();
    atualizarEstado();
}

// A select made only of subqueries returns one row even when no code matches; an unknown or zero
// code then leaves its name blank without disturbing the others.
void TFormCestaProp::mostrarDescricoes()
{
    const TPropostaCesta& p = Proposta;
    TQuery q;
    q.SetSQL(QString::fromLatin1(kSqlDescricoes));
    q.Open(QVariantList{p.LivroPreco, p.Cobranca, p.Plano, p.Cliente, p.CestaReferencia, p.ClienteMunicipio});
    // The controls follow the column order of kSqlDescricoes, and the values bound above follow
    // its parameter order. The price book, billing, plan, client, basket and town have to keep the
    // same positions in the three places.
    const char* const nomes[] = {"EditLivroDes", "EditCobrancaDes", "EditPlanoDes",
                                 "EditClienteDes", "EditCestaDes", "EditClienteMunDes"};
    for (int i = 0; i < 6; ++i)
        if (auto* d = Componentes.Controle<QLineEdit>(QString::fromLatin1(nomes[i])))
            d->setText(q.Fields(i).AsString().trimmed());
}

// The one place that turns Proposta.Itens into grid rows and totals, so it is called after any
// change to the items or to the discount. It does not write the discount edit nor the header
// fields, and leaves what is typed there alone.
void TFormCestaProp::mostrarItens()
{
    // Runs ahead of the loop because the rows below show figures held in the items, among them the
    // sale value.
    CalcularPropostaCesta(Proposta);
    Itens.Close();
    Itens.Open();
    for (const TItemPropostaCesta& i : Proposta.Itens) {
        Itens.Append();
        Itens[u"cbpropiprocod"].SetAsInteger(i.Produto);
        Itens[u"prodes"].SetAsString(i.Descricao);
        Itens[u"cbpropiqtde"].SetAsInteger(int(i.Quantidade));
        Itens[u"cbpropivl"].SetAsFloat(double(i.Preco) / 100.0);
        // Price is in cents and the product is made in whole numbers before dividing: 1250 times 3
        // is 3750, shown as 37.50. The sale value on the next line has four decimal places, hence
        // its division by 10000.
        Itens[u"linha"].SetAsFloat(double(i.Preco * i.Quantidade) / 100.0);
        Itens[u"venda"].SetAsFloat(double(i.ValorVenda) / 10000.0);
        Itens[u"estqtdedisp"].SetAsFloat(i.Disponivel);
        Itens.Post();
    }
    Itens.First();
    // The total comes from the items and the sale value from that total and the discount. Both
    // edits are rewritten here, so a sale value typed by the user is replaced by the one the
    // stored discount yields.
    const qint64 valor = ValorPropostaCesta(Proposta.Itens);
    const qint64 venda = ValorVendaPropostaCesta(valor, Proposta.PercentualDesconto);
    EditValor->setText(centavosTexto(valor));
    EditValorVenda->setText(centavosTexto(venda));
    LabelItens->setText(QStringLiteral("Itens: ") + FormatFloat(QStringLiteral("#,##0"), Proposta.Itens.size()));
    LabelValores->setText(QStringLiteral("Vl.Proposta: ") + centavosTexto(valor) + QStringLiteral("   Vl.Ven: ")
                          + centavosTexto(venda));
    mostrarCenarios(venda);
}

// Lays the scenarios on their side: each scenario is a column and each figure a row, which is why
// the data set holds text and is emptied and refilled on each call.
void TFormCestaProp::mostrarCenarios(qint64 ValorVenda)
{
    const QList<TCenarioPropostaCesta> cenarios = CenariosPropostaCesta(ValorVenda);
    Cenarios.Close();
    Cenarios.Open();
    // Adds one row by applying the given reader to each scenario in turn; scenario 0 goes to c1,
    // scenario 1 to c2. The three readers return hundredths, so a commission percentage of 250
    // appears as 2.50 with the same formatting as the money.
    const auto linha = [&](const char* titulo, auto valor) {
        Cenarios.Append();
        Cenarios[u"linha"].SetAsString(QString::fromUtf8(titulo));
        for (int i = 0; i < cenarios.size(); ++i)
            Cenarios[QStringLiteral("c%1").arg(i + 1)].SetAsString(centavosTexto(valor(cenarios[i])));
        Cenarios.Post();
    };
    linha("Vl.Ven", [](const TCenarioPropostaCesta& c) { return c.Valor; });
    linha("%Com", [](const TCenarioPropostaCesta& c) { return c.PercentualComissao; });
    linha("R$ Com", [](const TCenarioPropostaCesta& c) { return c.Comissao; });
    Cenarios.First();
}

// Takes only what the user types in the header and notes. The code, the status, the scheduled
// date, the items and the loaded copies of the notes are left as they are. The sale value is not
// read either, because the discount is the figure that is kept and the value follows from it.
void TFormCestaProp::lerTela()
{
    TPropostaCesta& p = Proposta;
    p.Descricao = EditDescricao->text();
    p.LivroPreco = inteiro(EditLivro);
    p.Cobranca = inteiro(EditCobranca);
    p.Plano = inteiro(EditPlano);
    p.ClienteCadastrado = ComboCadCli->currentIndex() == 1 ? QStringLiteral("S") : QStringLiteral("N");
    p.Cliente = inteiro(EditCliente);
    p.ClienteNome = EditClienteNome->text();
    p.ClienteCnpj = EditClienteCnpj->text();
    p.ClienteEmail = EditClienteEmail->text();
    p.ClienteUf = EditClienteUf->text().trimmed().toUpper();
    p.ClienteMunicipio = inteiro(EditClienteMun);
    p.ClienteFone = EditClienteFone->text();
    p.ClienteContato = EditClienteContato->text();
    p.ModoCadastro = ComboCadPro->currentIndex() == 0 ? QStringLiteral("C") : QStringLiteral("A");
    p.CestaReferencia = inteiro(EditCesta);
    p.PercentualDesconto = lerPercentual(EditPercDesc->text());
    p.Observacao = MemoObs->toPlainText();
    p.ObservacaoSeparacao = MemoObsSep->toPlainText();
    p.ObservacaoNota = MemoObsNF->toPlainText();
}

// Only the discount is taken from the screen; the other entries remain in their controls, as
// mostrarItens does not touch them. Outside editing the exit has no effect.
void TFormCestaProp::EditPercDescExit()
{
    if (!Editando)
        return;
    Proposta.PercentualDesconto = lerPercentual(EditPercDesc->text());
    mostrarItens();
}

// The reverse of EditPercDescExit: the user types the final value and the discount that leads to
// it is worked out. The value shown afterwards is recalculated from that discount, which has four
// places, so it may differ slightly from what was typed.
void TFormCestaProp::EditValorVendaExit()
{
    if (!Editando)
        return;
    // With no items, or only unpriced ones, there is no total to measure a discount against, and
    // the previous discount stays.
    const qint64 valor = ValorPropostaCesta(Proposta.Itens);
    if (valor <= 0)
        return;
    const std::optional<TDecimal> venda = TDecimal::DeTextoDigitado(EditValorVenda->text());
    // Text that is not a number is discarded by redrawing, which puts the calculated value back.
    if (!venda) {
        mostrarItens();
        return;
    }
    // Brings four decimal places down to cents, rounding halves away from zero. Typed 12,3456
    // gives 123456, then (123456 + 50) / 100 = 1235 cents. The sign test is needed because integer
    // division cuts towards zero, so a negative amount has to be pushed the other way.
    const qint64 d = venda->Decimilesimos();
    Proposta.PercentualDesconto = PercentualDescontoPropostaCesta(valor, (d + (d >= 0 ? 50 : -50)) / 100);
    EditPercDesc->setText(textoPercentual(Proposta.PercentualDesconto));
    mostrarItens();
}

// Shared by the item queries, which have to return the aliases produto, prodes, vlven, qtde and
// estqtdedisp. No rows gives an empty list, which EditProCodExit takes as an unknown product.
QList<TItemPropostaCesta> TFormCestaProp::lerItens(const QString& SQL, const QVariantList& Parametros)
{
    TQuery q;
    q.SetSQL(SQL);
    q.Open(Parametros);
    QList<TItemPropostaCesta> l;
    q.VisitarRegistros([&](bool) {
        TItemPropostaCesta i;
        i.Produto = q[u"produto"].AsInteger();
        i.Descricao = q[u"prodes"].AsString();
        // Rounds instead of cutting because a price is not exact in binary: 0.29 * 100 comes out
        // just under 29 and a plain conversion would lose a cent.
        i.Preco = qRound64(q[u"vlven"].AsFloat() * 100.0);
        i.Quantidade = qRound64(q[u"qtde"].AsFloat());
        i.Disponivel = q[u"estqtdedisp"].AsFloat();
        l << i;
    });
    return l;
}

// Nothing is written to the database here; the proposal has code 0 until it is saved. Editando is
// set before mostrar so that the controls are already open when the focus goes to the description,
// as a disabled control cannot take it.
void TFormCestaProp::tbNovoClick()
{
    Proposta = TPropostaCesta();
    Proposta.Programada = ObterDataHoraServidor().date();
    Editando = true;
    mostrar();
    PageControl->setCurrentIndex(0);
    PageControlProposta->setCurrentIndex(0);
    EditDescricao->setFocus();
}

// The copy exists only in memory and opens for editing; leaving without saving discards it and the
// original is not changed.
void TFormCestaProp::tbSalvarComoClick()
{
    if (MostrarMensagem(QStringLiteral("Confirmar cópia?"), tmConfirmacao) != mrYes)
        return;
    if (Editando) {
        MostrarMensagem(QStringLiteral("Necessário gravar dados antes de copiar proposta."), tmAdvertencia);
        return;
    }
    if (Proposta.Codigo <= 0 || Proposta.Itens.isEmpty()) {
        MostrarMensagem(QStringLiteral("Necessário buscar proposta de referência para copiar"), tmAdvertencia);
        return;
    }
    // A new proposal, pending until saved under its own code; its discount and invoice note are its own.
    TPropostaCesta copia = Proposta;
    copia.Codigo = 0;
    copia.Status = QStringLiteral("P");
    copia.PercentualDesconto = 0;
    copia.ObservacaoNota.clear();
    // Nothing of it is stored yet: the observations copied are written with it.
    copia.ObservacaoCarregada.clear();
    copia.ObservacaoSeparacaoCarregada.clear();
    copia.ObservacaoNotaCarregada.clear();
    // The items are reread instead of copied, under the code of the source proposal: copia.Codigo
    // is already 0 at this point. Proposta may be replaced only after this query, since it still
    // supplies that code.
    copia.Itens = lerItens(QString::fromLatin1(kSqlItensCopia),
                           QVariantList{Sessao().Empresa, copia.LivroPreco, Sessao().Usuario, copia.Cliente, copia.Plano,
                                        copia.Cobranca, Proposta.Codigo});
    Proposta = copia;
    Editando = true;
    mostrar();
}

// Editing starts from what is already on the screen without reading the proposal again. An
// approved one has to be returned to pending first.
void TFormCestaProp::tbAlterarClick()
{
    if (Proposta.Codigo <= 0) {
        MostrarMensagem(QStringLiteral("Busque uma proposta."), 4);
        return;
    }
    if (Proposta.Status == QLatin1String("A")) {
        MostrarMensagem(QString::fromUtf8(kPropostaAprovadaAlterar), 4);
        return;
    }
    Editando = true;
    atualizarEstado();
}

// The checks run from the screen inwards: entries read, items present, stock and price remarks,
// then the save. Each refusal returns with Editando still set, so the user corrects and saves
// again.
void TFormCestaProp::tbGravarClick()
{
    lerTela();
    if (Proposta.Itens.isEmpty()) {
        MostrarMensagem(QStringLiteral("Proposta não possui itens!"), 4);
        EditDescricao->setFocus();
        return;
    }
    const TCriticaPropostaCesta critica = CriticarPropostaCesta(Proposta);
    // A stock shortage is a warning the user may accept, as the proposal does not need the goods
    // yet. Missing prices, tested next, end the save with no such choice.
    if (!critica.Estoque.isEmpty()
        && MostrarMensagem(QStringLiteral("Crítica: \r\n") + critica.Estoque + QStringLiteral("\r\nDeseja continuar mesmo assim?"), 16)
               != 6)
        return;
    if (!critica.Preco.isEmpty()) {
        MostrarMensagem(QStringLiteral("Crítica: \r\n") + critica.Preco
                            + QStringLiteral("\r\nNão é possível continuar! Retire o item da proposta ou precifique-o."),
                        4);
        return;
    }
    // The save works on a copy, so whatever it changes before failing does not reach Proposta.
    // After a success the copy carries the code to reload, which matters for a new proposal, whose
    // own code is still 0.
    TPropostaCesta copia = Proposta;
    try {
        GravarPropostaCesta(dbkuo(), copia);
    } catch (const ERecusaPropostaCesta& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), 4);
        // The refusal names its field without the prefix, so "Descricao" leads to EditDescricao. A
        // name with no such control leaves the focus where it is.
        if (QWidget* w = Componentes.Controle<QWidget>(QStringLiteral("Edit") + e.Campo()))
            w->setFocus();
        return;
    } catch (const std::exception& e) {
        // Nothing was stored: the entries stay on the screen and the next save applies them again.
        MostrarMensagem(QString::fromUtf8(e.what()), 4);
        return;
    }
    // Cleared before the reload because Carregar leaves Editando alone when it finds no proposal.
    // The reload also renews the loaded copies of the notes, so a following edit starts from what
    // is stored.
    Editando = false;
    MostrarMensagem(QStringLiteral("Proposta gravada com sucesso!"), 8);
    Carregar(copia.Codigo);
}

// Approved proposals are refused before the question is asked. When the deletion fails the
// proposal remains on the screen as it was.
void TFormCestaProp::tbExcluirClick()
{
    if (Proposta.Codigo <= 0)
        return;
    if (Proposta.Status == QLatin1String("A")) {
        MostrarMensagem(QString::fromUtf8(kPropostaAprovadaExcluir), 4);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Confirmar exclusão?"), 16) != 6)
        return;
    try {
        ExcluirPropostaCesta(dbkuo(), Proposta.Codigo);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), 4);
        return;
    }
    // A deleted proposal leaves the screen empty.
    Proposta = TPropostaCesta();
    mostrar();
}

void TFormCestaProp::tbSairClick() { close(); }

namespace {

// The baskets last typed for production in this run, for every proposal.
QString& ultimaQuantidadeProducao()
{
    // Lives as long as the program and not the form, so the quantity survives closing the screen.
    // It is returned by reference because tbProduzirClick assigns through it.
    static QString q;
    return q;
}

} // namespace

// Approval applies to the stored proposal, which is why it does nothing during editing.
void TFormCestaProp::tbAprovarClick()
{
    if (Editando)
        return;
    if (Proposta.Codigo <= 0) {
        MostrarMensagem(QStringLiteral("Seleciona a proposta."), 4);
        return;
    }
    if (Proposta.Status == QLatin1String("A")) {
        MostrarMensagem(QStringLiteral("Proposta já foi aprovada anteriormente."), 4);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aprovar a(s) proposta(s)?"), 16) != 6)
        return;
    try {
        AprovarPropostaCesta(dbkuo(), Proposta);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), 4);
        // After an error the proposal is read again, so the status on the screen is the stored one
        // and not the one loaded earlier. tbDesaprovarClick does the same.
        Carregar(Proposta.Codigo);
        return;
    }
    MostrarMensagem(QStringLiteral("Proposta aprovada com sucesso."), 8);
    Carregar(Proposta.Codigo);
}

void TFormCestaProp::tbDesaprovarClick()
{
    if (Editando)
        return;
    if (Proposta.Codigo <= 0) {
        MostrarMensagem(QStringLiteral("Seleciona a proposta."), 4);
        return;
    }
    if (Proposta.Status == QLatin1String("P")) {
        MostrarMensagem(QStringLiteral("Proposta já está pendente."), 4);
        return;
    }
    // Once a production order came from the proposal, the approval can no longer be withdrawn. It
    // is asked of the database because Proposta does not carry this fact.
    if (EnviadaProducaoPropostaCesta(dbkuo(), Proposta.Codigo)) {
        MostrarMensagem(QStringLiteral("Proposta já enviada para produção!"), 4);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja desaprovar a proposta?"), 16) != 6)
        return;
    try {
        DesaprovarPropostaCesta(dbkuo(), Proposta);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), 4);
        Carregar(Proposta.Codigo);
        return;
    }
    MostrarMensagem(QStringLiteral("Proposta desaprovada com sucesso."), 8);
    Carregar(Proposta.Codigo);
}

// Two conditions precede the question: the proposal is approved and has not been sent yet, so a
// second order for the same one is refused. The typed number is the count of baskets, not of
// components.
void TFormCestaProp::tbProduzirClick()
{
    if (Editando)
        return;
    if (Proposta.Codigo <= 0) {
        MostrarMensagem(QStringLiteral("Seleciona a proposta."), 4);
        return;
    }
    if (Proposta.Status != QLatin1String("A")) {
        MostrarMensagem(QStringLiteral("Proposta ainda não foi aprovada."), 4);
        return;
    }
    if (EnviadaProducaoPropostaCesta(dbkuo(), Proposta.Codigo)) {
        MostrarMensagem(QStringLiteral("Proposta já enviada para produção!"), 4);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja produzir a proposta?"), 16) != 6)
        return;
    // Cancelling answers the default, the last quantity of this run.
    QString resposta = ultimaQuantidadeProducao();
    // Cancel therefore does not stop the operation when a quantity is remembered: with "50" from
    // an earlier proposal it goes on with 50 baskets. With none remembered yet the conversion
    // below fails and nothing is sent.
    if (!PerguntarTexto(QStringLiteral("Produção"), QStringLiteral("Informe a qtde a ser produzida:"), resposta))
        resposta = ultimaQuantidadeProducao();
    resposta = resposta.trimmed();
    bool ok = false;
    const int cestas = resposta.toInt(&ok);
    // Text such as "12,5", "0" or "-3" ends here without a message and without replacing the
    // remembered quantity.
    if (!ok || cestas <= 0)
        return;
    // Remembered before the order is created, so if that fails the next attempt already offers the
    // same number.
    ultimaQuantidadeProducao() = resposta;
    try {
        ProduzirPropostaCesta(dbkuo(), Proposta.Codigo, cestas);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), 4);
        return;
    }
    MostrarMensagem(QStringLiteral("Proposta enviada pra produção com sucesso!"), 8);
    // The company's reservations were recomputed by the order's save, inside its transaction.
    Carregar(Proposta.Codigo);
}

void TFormCestaProp::tbBuscarClick()
{
    if (Editando)
        return;
    // The invoices listed were filtered by the client of the proposal being left, so they are
    // closed before another is chosen. This happens even if the search is closed with no choice,
    // in which case the current proposal stays.
    QueryHistoricoItens.Close();
    QueryHistorico.Close();
    TFormCestaPropBusca busca(this);
    busca.ShowModal();
    if (busca.CodigoEscolhido() > 0)
        Carregar(busca.CodigoEscolhido());
}

// Reads the screen as a side effect, and callers count on it: after a true result Proposta holds
// the conditions as typed, ready for pricing.
bool TFormCestaProp::condicoesInformadas()
{
    lerTela();
    const auto exigir = [](bool ok, const char* mensagem, QLineEdit* foco) {
        if (!ok) {
            MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
            foco->setFocus();
        }
        return ok;
    };
    // The && stops at the first failure, so the user sees one message and the focus goes to that
    // field. The client is not demanded, as a proposal may be priced without one.
    return exigir(Proposta.LivroPreco > 0, "Informe o Livro de Preço.", EditLivro)
           && exigir(Proposta.Cobranca > 0, "Informe a Cobrança.", EditCobranca)
           && exigir(Proposta.Plano > 0, "Informe o Plano de Pagamento.", EditPlano);
}

void TFormCestaProp::bbProClick()
{
    if (!Editando)
        return;
    if (!condicoesInformadas())
        return;
    TFormCestaPropBuscaPro busca({Proposta.LivroPreco, Proposta.Cliente, Proposta.Plano, Proposta.Cobranca}, this);
    busca.ShowModal();
    if (busca.ProdutoEscolhido() <= 0)
        return;
    // Setting the text does not count as leaving the field, so the exit handler is called by hand
    // to bring the description, price and availability before the quantity is asked for.
    EditProCod->setText(QString::number(busca.ProdutoEscolhido()));
    EditProCodExit();
    EditQtde->setFocus();
}

// Looks the product up under the conditions on the screen and fills the entry. It may run
// repeatedly for one code, as the focus comes and goes, and m_produtoEntrada keeps that from
// asking again about an existing item or undoing the entry.
void TFormCestaProp::EditProCodExit()
{
    const int produto = inteiro(EditProCod);
    // Left with the code it had: the entry stays as it is.
    if (produto > 0 && produto == m_produtoEntrada)
        return;
    m_produtoEntrada = produto;
    EditProDes->clear();
    EditPreco->clear();
    EditDisponivel->clear();
    if (produto <= 0 || !Editando)
        return;
    // The price depends on the book, client, plan and billing, which may have been typed since
    // Proposta was last filled.
    lerTela();
    const QList<TItemPropostaCesta> l =
        lerItens(QString::fromLatin1(kSqlProduto),
                 QVariantList{Sessao().Empresa, Proposta.LivroPreco, Sessao().Usuario, Proposta.Cliente, Proposta.Plano,
                              Proposta.Cobranca, produto});
    if (l.isEmpty())
        return;
    EditProDes->setText(l[0].Descricao);
    EditPreco->setText(centavosTexto(l[0].Preco));
    EditDisponivel->setText(FloatToStr(l[0].Disponivel));
    VerificarItemExistente();
}

void TFormCestaProp::limparEntrada()
{
    for (QLineEdit* e : {EditProCod, EditProDes, EditPreco, EditDisponivel, EditQtde})
        e->clear();
    // Without this reset, typing the same code again would look like an unchanged entry to
    // EditProCodExit, and the description and price would stay blank.
    m_produtoEntrada = 0;
}

// Applies when the product in the entry is already among the items, and offers to alter or remove
// that item. It is reached from the typed code and from a double click in the grid.
void TFormCestaProp::VerificarItemExistente()
{
    const int produto = inteiro(EditProCod);
    const auto existente = std::find_if(Proposta.Itens.begin(), Proposta.Itens.end(),
                                        [produto](const TItemPropostaCesta& i) { return i.Produto == produto; });
    if (!Editando || produto <= 0 || existente == Proposta.Itens.end())
        return;
    const QString escolha = PerguntarRegistroExistente();
    // Altering shows the price held in the item in place of the one just looked up, so an item
    // stored at 10.00 stays at 10.00 after a price change. It returns before limparEntrada below,
    // which would wipe what was just filled in.
    if (escolha == QLatin1String("mrAlterar")) {
        EditProCod->setText(QString::number(existente->Produto));
        EditProDes->setText(existente->Descricao);
        EditPreco->setText(centavosTexto(existente->Preco));
        EditDisponivel->setText(FloatToStr(existente->Disponivel));
        EditQtde->setText(QString::number(existente->Quantidade));
        m_produtoEntrada = produto;
        EditQtde->setFocus();
        return;
    }
    if (escolha == QLatin1String("mrExcluir")) {
        // The iterator is invalid after the erase, so nothing below may use it. An answer other
        // than these two falls through and only clears the entry.
        Proposta.Itens.erase(existente);
        mostrarItens();
    }
    limparEntrada();
}

void TFormCestaProp::EditarItemAtual()
{
    if (!Editando || !Itens.Active() || Itens.IsEmpty())
        return;
    EditProCod->setText(Itens[u"cbpropiprocod"].AsString());
    // Marks the code as already looked up, so a later exit from the field does not replace the
    // item's price with the current one.
    m_produtoEntrada = Itens[u"cbpropiprocod"].AsInteger();
    VerificarItemExistente();
}

// Changes only the items in memory. The entry is cleared and the focus returns to the code, so a
// series of products can be typed without the mouse.
void TFormCestaProp::AdicionarItem()
{
    const int produto = inteiro(EditProCod);
    if (produto <= 0) {
        MostrarMensagem(QStringLiteral("Informe o produto"), 4);
        EditProCod->setFocus();
        return;
    }
    bool inteira = false;
    // The conversion accepts whole numbers only: "2,5" passes the field's validator but fails here
    // and gets the message, as do blank and "0".
    const qint64 quantidade = EditQtde->text().trimmed().toLongLong(&inteira);
    if (!inteira || quantidade == 0) {
        MostrarMensagem(QStringLiteral("Informe a Qtde que compoe o produto"), 4);
        EditQtde->setFocus();
        return;
    }
    TItemPropostaCesta novo;
    novo.Produto = produto;
    novo.Descricao = EditProDes->text();
    double preco = 0;
    novo.Preco = TryStrToFloat(EditPreco->text(), preco) ? qRound64(preco * 100.0) : 0;
    novo.Quantidade = quantidade;
    novo.Disponivel = StrToFloatDef(EditDisponivel->text(), 0);
    // Goes through the same merge as a basket's components, so a product already in the list is
    // handled by one rule in both cases.
    MesclarComponentesCesta(Proposta.Itens, {novo});
    limparEntrada();
    EditProCod->setFocus();
    // A discount still in its edit has to reach Proposta before the totals are calculated from it.
    lerTela();
    mostrarItens();
}

// In the quantity field the base class does not see the key, so Enter stays with the edit, whose
// returnPressed adds the item.
void TFormCestaProp::FormKeyPress(QChar& Key)
{
    if (QApplication::focusWidget() == EditQtde)
        return;
    TFormBase::FormKeyPress(Key);
}

// Expects the price conditions to be in the controls, since the components are priced by them. The
// result is only in memory until the proposal is saved.
void TFormCestaProp::CarregarCestaReferencia()
{
    lerTela();
    if (Proposta.CestaReferencia <= 0) {
        MostrarMensagem(QStringLiteral("Informe a Cesta"), 4);
        EditCesta->setFocus();
        return;
    }
    if (!Proposta.Itens.isEmpty()) {
        if (MostrarMensagem(QStringLiteral("Proposta já contem itens, deseja continuar e desconsiderar os itens lançados?"), 16)
            != 6)
            return;
        // The entries not saved are dropped; the saved items stay and merge with the components.
        Proposta.Itens = Proposta.Codigo > 0
                             ? lerItens(QString::fromLatin1(kSqlItensGravados), QVariantList{Sessao().Empresa, Proposta.Codigo})
                             : QList<TItemPropostaCesta>{};
    }
    // The merge adds to whatever the list holds at this point: nothing for a new proposal, the
    // stored items for a saved one. Stored items come with their stored prices and the components
    // with today's.
    MesclarComponentesCesta(Proposta.Itens,
                            lerItens(QString::fromLatin1(kSqlComponentes),
                                     QVariantList{Sessao().Empresa, Proposta.LivroPreco, Sessao().Usuario,
                                                  Proposta.Cliente, Proposta.Plano, Proposta.Cobranca,
                                                  Proposta.CestaReferencia}));
    mostrarItens();
}

// Discards any unsaved entries, so it is called outside editing or right after a save. Its first
// branch does not clear Editando, which callers must have done already.
void TFormCestaProp::Carregar(int Codigo)
{
    TQuery q;
    q.SetSQL(QStringLiteral("select * from cbprop where cbpropcod = :0"));
    q.Open(QVariantList{Codigo});
    if (q.IsEmpty()) {
        Proposta = TPropostaCesta();
        mostrar();
        return;
    }
    // Filled apart and assigned at the end, so an error while reading the items leaves the
    // proposal on the screen whole.
    TPropostaCesta p;
    p.Codigo = Codigo;
    p.Status = q[u"cbpropsta"].AsString().trimmed();
    p.Descricao = q[u"cbpropdes"].AsString();
    p.LivroPreco = q[u"cbproplpcod"].AsInteger();
    p.Cobranca = q[u"cbproptccod"].AsInteger();
    p.Plano = q[u"cbpropplpgcod"].AsInteger();
    p.ClienteCadastrado = q[u"cbpropcadcli"].AsString().trimmed();
    p.Cliente = q[u"cbpropcliparcod"].AsInteger();
    p.ClienteNome = q[u"cbpropclinome"].AsString();
    p.ClienteCnpj = q[u"cbpropclicnpj"].AsString();
    p.ClienteUf = q[u"cbpropcliuf"].AsString().trimmed();
    p.ClienteMunicipio = q[u"cbpropclimuncod"].AsInteger();
    p.ClienteEmail = q[u"cbpropecliemail"].AsString();
    p.ClienteFone = q[u"cbpropclifone"].AsString();
    p.ClienteContato = q[u"cbpropclicontato"].AsString();
    p.ModoCadastro = q[u"cbpropcadpro"].AsString().trimmed();
    p.CestaReferencia = q[u"cbpropcbprocod"].AsInteger();
    // Stored as a percentage with decimals and kept as a whole number: 2.5 becomes 25000, the same
    // unit lerPercentual returns.
    p.PercentualDesconto = qRound64(q[u"cbproppercdesc"].AsFloat() * 10000.0);
    p.Programada = q[u"cbpropdtprog"].AsDateTime().date();
    // Each note is kept twice. lerTela changes the first when the user types, while the loaded one
    // goes on holding what the database had at this reading.
    p.Observacao = p.ObservacaoCarregada = q[u"cbpropobs"].AsString();
    p.ObservacaoSeparacao = p.ObservacaoSeparacaoCarregada = q[u"cbpropobssep"].AsString();
    p.ObservacaoNota = p.ObservacaoNotaCarregada = q[u"cbpropobsnf"].AsString();
    p.Itens = lerItens(QString::fromLatin1(kSqlItensGravados), QVariantList{Sessao().Empresa, Codigo});
    Proposta = p;
    // Has to precede mostrar, which ends by opening or closing the controls according to it.
    Editando = false;
    mostrar();
}

void TFormCestaProp::SelecionarVendasClick()
{
    const QDate inicio = QDate::fromString(EditVendasInicio->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(EditVendasFim->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid() || !fim.isValid()) {
        MostrarMensagem(QStringLiteral("Informe o período."), 4);
        return;
    }
    // The statement changes with the chosen presentation and classification, so the query is
    // closed before it receives a new text. The values are bound as company, start and end, which
    // is the order SQLVendasAcumuladas has to respect.
    QueryVendas.Close();
    QueryVendas.SetSQL(SQLVendasAcumuladas(ComboApresentacao->currentText(), ComboClassificacao->currentIndex() == 1));
    QueryVendas.Open(QVariantList{inteiro(EditVendasEmpresa), inicio, fim});
}

// The report receives only the code and not what is on the screen, so entries not saved would be
// missing from the paper; hence the refusal during editing.
void TFormCestaProp::imprimirProposta(bool ValorUnitario)
{
    if (Editando) {
        MostrarMensagem(QStringLiteral("É necessário gravar os dados antes de imprimir proposta."), 4);
        return;
    }
    if (Proposta.Codigo <= 0) {
        MostrarMensagem(QStringLiteral("Busque uma proposta."), 4);
        return;
    }
    TRelatorioVisualizador relatorio(QStringLiteral("ym_cb_proposta"));
    relatorio.AdicionarParametroInteiro(QStringLiteral("P_CBPROP"), Proposta.Codigo);
    // The parameter is sent only when unit prices are wanted; in the other case it is absent, not
    // "N".
    if (ValorUnitario)
        relatorio.AdicionarParametro(QStringLiteral("P_VLUNIT"), QStringLiteral("S"));
    relatorio.Executar(0);
}

void TFormCestaProp::tbEtiquetasClick()
{
    if (Editando || Proposta.Codigo <= 0)
        return;
    // The label dialog belongs to the label printing, which this room does not reach: opened by its class.
    if (!TelaConstruida(QStringLiteral("TFormCestaPropEtiq"))) {
        MostrarMensagem(MensagemTelaNaoConstruida(QStringLiteral("Impressão de Etiqueta")), tmAdvertencia);
        return;
    }
    std::unique_ptr<QWidget> tela(CriarTelaClasse(QStringLiteral("TFormCestaPropEtiq")));
    // The dialog learns its proposal through this property, so it has to be set before it is
    // shown. ShowModal returns when the dialog is closed, and the pointer then destroys it.
    tela->setProperty("Proposta", Proposta.Codigo);
    if (auto* dialogo = qobject_cast<TFormBase*>(tela.get()))
        dialogo->ShowModal();
}

void TFormCestaProp::tbImprimirClick() { imprimirProposta(false); }

void TFormCestaProp::tbImprimirValorClick() { imprimirProposta(true); }

// Prints by the proposal's code, not by an order's. The status tested is the one from the last
// load.
void TFormCestaProp::tbImprimirProducaoClick()
{
    if (Proposta.Codigo <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a proposta."), 4);
        return;
    }
    if (Proposta.Status == QLatin1String("P")) {
        MostrarMensagem(QStringLiteral("É necessário aprovar a proposta antes de imprimir a ordem de produção."), 4);
        return;
    }
    TRelatorioVisualizador relatorio(QStringLiteral("ym_cb_mapa_producao"));
    relatorio.AdicionarParametroInteiro(QStringLiteral("P_OPCBPROPCOD"), Proposta.Codigo);
    relatorio.Executar(0);
}

void TFormCestaProp::bbClienteMunClick()
{
    auto* lookup = EditClienteMun->findChild<TCriadorLookup*>();
    if (!lookup || !Editando)
        return;
    // The town search is narrowed by the state, so without one it is not opened. The town is
    // cleared as well, since it could belong to a state that was removed.
    if (EditClienteUf->text().trimmed().isEmpty()) {
        EditClienteMun->clear();
        EditClienteMunDes->clear();
        MostrarMensagem(QStringLiteral("Informe a UF!"), tmAdvertencia);
        EditClienteUf->setFocus();
        return;
    }
    auto* botao = Componentes.Controle<QAbstractButton>(QStringLiteral("bbClienteMun"));
    // The search may start from the button or from leaving the code field; the property tells
    // which, and without it the button is taken as the origin.
    QObject* remetente = botao ? botao->property("RemetenteLookup").value<QObject*>() : nullptr;
    lookup->Pesquisar(remetente ? remetente : botao);
}

// Choosing a basket through the button also brings its components into the items, while a typed
// code changes only the reference.
void TFormCestaProp::bbCestaClick()
{
    auto* lookup = EditCesta->findChild<TCriadorLookup*>();
    auto* botao = Componentes.Controle<QAbstractButton>(QStringLiteral("bbCesta"));
    if (!lookup || !Editando)
        return;
    QObject* remetente = botao ? botao->property("RemetenteLookup").value<QObject*>() : nullptr;
    // A code typed and left is only checked.
    if (remetente == EditCesta) {
        lookup->Pesquisar(EditCesta);
        return;
    }
    // The conditions come before the search because the components are priced as soon as a basket
    // is chosen. A search closed with no choice leaves the items alone.
    if (!condicoesInformadas())
        return;
    if (lookup->Pesquisar(botao))
        CarregarCestaReferencia();
}

void TFormCestaProp::ConsultarReservaClick()
{
    const int produto = inteiro(EditReservaPro);
    // Cleared before any test, so the figures of the previous product do not remain beside a new
    // code when the query finds nothing.
    for (QLineEdit* e : {EditEstFisico, EditEstBloqueado, EditEstReservado, EditEstDivergencia, EditEstPendente,
                         EditEstDisponivel})
        e->clear();
    if (produto <= 0) {
        QueryReserva.Close();
        MostrarMensagem(QStringLiteral("Informe o produto!"), 4);
        EditReservaPro->setFocus();
        return;
    }
    QueryReserva.Close();
    QueryReserva.SetSQL(QString::fromLatin1(kSqlReserva));
    QueryReserva.Open(QVariantList{produto, Sessao().Empresa});
    // The stock figures travel on the order rows, so with no open order using the product there
    // are none to show and the fields stay blank.
    if (QueryReserva.IsEmpty())
        return;
    // The stock columns repeat on each row of the result, so the current row is enough. The
    // availability is divided by the packaging and the others are not: 100 in stock with 20
    // reserved and 12 to a packaging shows 6, not 80.
    const auto mostrar = [this](QLineEdit* e, const char16_t* campo) {
        e->setText(FormatFloat(QStringLiteral("#,##0"), QueryReserva[campo].AsFloat()));
    };
    mostrar(EditEstFisico, u"estqtde");
    mostrar(EditEstBloqueado, u"estqtdebloq");
    mostrar(EditEstReservado, u"estqtderes");
    mostrar(EditEstDivergencia, u"estqtdediverg");
    mostrar(EditEstPendente, u"estqtdepend");
    mostrar(EditEstDisponivel, u"estqtdedisp");
}

// The period is required, while a blank company becomes 0 and lists them all. The client is the
// one held in Proposta, and 0 there lists the invoices of all clients.
void TFormCestaProp::SelecionarHistoricoClick()
{
    const QDate inicio = lerData(EditHistInicio), fim = lerData(EditHistFim);
    if (!inicio.isValid() || !fim.isValid()) {
        MostrarMensagem(QStringLiteral("Informe o período."), 4);
        return;
    }
    QueryHistoricoItens.Close();
    QueryHistorico.Close();
    QueryHistorico.SetSQL(QString::fromLatin1(kSqlHistorico));
    QueryHistorico.Open(QVariantList{inicio, fim, inteiro(EditHistEmpresa), Proposta.Cliente});
    // Asked for directly so that the first invoice's items appear without relying on a scroll
    // event; a repeated call only closes and reads them again.
    lerItensHistorico();
}

// Closes the items first, so an empty or closed invoice list leaves an empty item grid and not the
// items of the last invoice seen.
void TFormCestaProp::lerItensHistorico()
{
    QueryHistoricoItens.Close();
    if (!QueryHistorico.Active() || QueryHistorico.IsEmpty())
        return;
    QueryHistoricoItens.SetSQL(QString::fromLatin1(kSqlHistoricoItens));
    QueryHistoricoItens.Open(QVariantList{QueryHistorico[u"nfcod"].AsInteger()});
}

} // namespace tavoren
