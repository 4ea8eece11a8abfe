/*
 * Holds a product and its details (stock row, suppliers, packagings, cuts, conversions and
 * barcodes) in cached queries and runs the register's rules from their events. Moving to a product
 * reopens the details by its code, and inserting or editing it puts the company's stock row in
 * edit as well. Posting QPro then checks both, stamps the user and time, settles the code and
 * posts the stock row. Posted rows stay in memory until the updates are applied; deletion is the
 * one operation here that applies them itself, in a transaction.
 */
#include "UnDMProduto.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "products/policies/UnPoliticaCusto.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <vector>

namespace tavoren {

namespace {

const QString kValor = QStringLiteral("#,##0.0000");
const QString kPercentual = QStringLiteral("#,##0.00");
const QString kPeso = QStringLiteral("#,##0.00");
// Pads codes with zeros to eight digits: 123 shows as 00000123.
const QString kCodigo = QStringLiteral("00000000");

// The stock row as the product registers keep it. Columns other subsystems add later are not fields here, so the
// register never writes them.
std::vector<TFieldDef> CamposEst()
{
    // A field marked NoUpdate is read but kept out of the written statement. qtdedisp comes from
    // the expression in the select of QEst and custorealCalculado from QEstCalcFields, so neither
    // is a column of est. The fields marked Required are checked in QProBeforePost.
    std::vector<TFieldDef> campos{
        TFieldDef("estempparcod").DisplayLabel(QStringLiteral("Empresa")).DisplayFormat(kCodigo),
        TFieldDef("estprocod").DisplayLabel(QStringLiteral("Produto")).DisplayFormat(kCodigo),
        TFieldDef("estappcod").DisplayLabel(QStringLiteral("Aplicação")).Required(),
        TFieldDef("estcecod").DisplayLabel(QStringLiteral("Categoria de Comissão")).Required(),
        TFieldDef("estcstpiscofinscod").DisplayLabel(QStringLiteral("CST PIS/COFINS")).Required(),
        TFieldDef("estqtdemin").DisplayLabel(QStringLiteral("Estoque Mínimo")).DisplayFormat(kValor),
        TFieldDef("estqtdepontoped").DisplayLabel(QStringLiteral("Ponto de Pedido")).DisplayFormat(kValor),
        TFieldDef("estaliqipi").DisplayLabel(QStringLiteral("Alíq. IPI")).DisplayFormat(kPercentual),
        // only read: the last entry's figures the real cost is shown from
        TFieldDef("estvldescultentr").Money().NoUpdate(),
        TFieldDef("estperccredpiscofinsultentr").NoUpdate(),
        TFieldDef("estvlcredpiscofinsultentr").Money().NoUpdate(),
        TFieldDef("estvloutrosdespfornultentr").Money().NoUpdate(),
        TFieldDef("qtdedisp").DisplayLabel(QStringLiteral("Qtde. Disponível")).DisplayFormat(kValor).NoUpdate().ReadOnly(),
        TFieldDef("custorealCalculado").Calculated(TFieldType::ftFloat).Money(),
    };
    // Fields with no label or format of their own. Several are used by name further down, such as
    // estdispven and estforalinha in QProBeforePost and estaprovcredicms in QEstCalcFields, so a
    // name taken out here has to be followed there.
    static const char* const outras[] = {
        "estqtde", "estqtdecont", "estqtderes", "estqtdebloq", "estqtdepend", "estqtdediverg", "estqtdecompra",
        "est_agrupamento", "estgenero", "estrenasem", "estclassiffiscal",
        "estdispven", "estdispfv", "estdisppdv", "estdispb2b", "estdisplp", "estforalinha", "estusacontrolelote",
        "estaprovcredicms", "estaprovcredipi", "estcalcdebcred",
        "estendresumido", "estenddeposito", "estendrua", "estendpredio", "estendnivel", "estendapto",
        "estnatreceita", "estcstipicod", "estvlpautaicms", "estvlpautast", "estvlpautaicmsncontrib",
        "estvlpautapis", "estvlpautacofins", "estvlpautaipi", "estcre",
        "estdtultentr", "estqtdeultentr", "estnfultentr", "estserieultentr", "estforparcodultentr",
        "estperccredicmsultentr", "estperccredicmsefetultentr", "estperccredipiultentr",
        "estvltaxadestusdultentr", "estvltaxabancultentr", "estvltaxanimmbtriultentr",
        "estvltaxanimmbmenultentr",
        "estdtultcompra", "estqtdeultcompra", "estforparcodultcompra",
    };
    for (const char* nome : outras)
        campos.emplace_back(nome);
    // Money: the costs and the last entry's values.
    static const char* const dinheiro[] = {
        "estcustocompra", "estcustoreal", "estcustocompramedio",
        "estvlnfultentr", "estvlipiultentr", "estvlstultentr", "estvloutrosultentr",
        "estvlcredicmsultentr", "estvlcredicmsefetultentr", "estvlcredipiultentr",
        "estvlsiscomexultentr", "estvlmarmercultentr", "estvliiultentr", "estvlcredpisultentr",
        "estvlcredcofinsultentr", "estvlicmsultentr", "estvlfreteportoultentr", "estvlfreteclienteultentr",
        "estvlseguroultentr", "estvlarmazenagemultentr", "estvlassessoriaultentr", "estvltaxadestbrultentr",
    };
    for (const char* nome : dinheiro)
        campos.emplace_back(TFieldDef(nome).Money());
    // The unit freight of the last freight bill keeps the six places of its apportionment.
    campos.emplace_back(TFieldDef("estvlfreteultentr").Money(2, 6));
    // The dates of the last entry and the last purchase, as the stock page shows them.
    for (TFieldDef& d : campos)
        if (d.FieldName().startsWith(u"estdtult"))
            d.DisplayFormat(QStringLiteral("dd/mm/yyyy"));
    return campos;
}

// Exactly "S" counts as yes; null, empty and a lower-case "s" count as no.
bool Sim(const QVariant& v) { return v.toString() == QLatin1String("S"); }

// The company is read at the time of the call, so the value belongs to the company logged in at
// that moment.
QVariant ConfEmpresa(const char* coluna)
{
    return ValorConf(QString::fromLatin1(coluna), ObterCodigoEmpresa());
}

} // namespace

// Each query gets its select, its fields and the update object that writes it by the key columns
// named there. In the detail queries parameter :0 is the product and, in QFPE and QEst, :1 is the
// company, an order ReabrirDetalhe relies on. Columns joined from other tables, such as pardes and
// prodes, are marked NoUpdate because they do not belong to the table being written. QEst starts
// with an empty field list, which the body fills from CamposEst.
TDMProduto::TDMProduto(QObject* parent)
    : QObject(parent),
      UsPro(TUpdateSQL::Table(QStringLiteral("pro"), {QStringLiteral("procod")})),
      QPro("select * from pro where procod = :0",
           {TFieldDef("procod").DisplayLabel(QStringLiteral("Código")).DisplayFormat(kCodigo),
            TFieldDef("prodes").DisplayLabel(QStringLiteral("Descrição")).Required(),
            TFieldDef("prodesreduzida").DisplayLabel(QStringLiteral("Descrição Reduzida")),
            TFieldDef("proref").DisplayLabel(QStringLiteral("Referência")),
            TFieldDef("proespecificacao").DisplayLabel(QStringLiteral("Especificação")),
            TFieldDef("promarcascod").DisplayLabel(QStringLiteral("Marca")).Required(),
            TFieldDef("prodeppcod").DisplayLabel(QStringLiteral("Departamento")).Required(),
            TFieldDef("prosecpcod").DisplayLabel(QStringLiteral("Seção")),
            TFieldDef("procatcod").DisplayLabel(QStringLiteral("Categoria")),
            TFieldDef("proscatcod").DisplayLabel(QStringLiteral("Sub-Categoria")),
            TFieldDef("profamcod").DisplayLabel(QStringLiteral("Família")),
            TFieldDef("proemb"),
            TFieldDef("proun"),
            TFieldDef("proembmaster").DisplayLabel(QStringLiteral("Emb. Master")),
            TFieldDef("propesoliq").DisplayLabel(QStringLiteral("Peso Liq.")).DisplayFormat(kPeso),
            TFieldDef("propesobruto").DisplayLabel(QStringLiteral("Peso Bruto")).DisplayFormat(kPeso),
            TFieldDef("proncm").DisplayLabel(QStringLiteral("NCM")).Required(),
            TFieldDef("proncmex").DisplayLabel(QStringLiteral("Ex")),
            TFieldDef("procest").DisplayLabel(QStringLiteral("CEST")),
            TFieldDef("proobs").DisplayLabel(QStringLiteral("Observação")),
            TFieldDef("protipo").DisplayLabel(QStringLiteral("Tipo")),
            TFieldDef("prouvenf").DisplayLabel(QStringLiteral("Embalagem utilizada na impressão do DANFE")),
            TFieldDef("proarqfoto").DisplayLabel(QStringLiteral("Foto")),
            TFieldDef("probalanca").DisplayLabel(QStringLiteral("Balança")),
            TFieldDef("proqtdiavenc").DisplayLabel(QStringLiteral("Prazo de validade")),
            TFieldDef("procadusuparcod"),
            TFieldDef("procadhorario").DisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn")),
            TFieldDef("proaltusuparcod"),
            TFieldDef("proalthorario").DisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"))},
           &UsPro),
      DsPro(&QPro, false),
      UsFPE(TUpdateSQL::Table(QStringLiteral("fpe"),
                              {QStringLiteral("fpeempparcod"), QStringLiteral("fpeprocod"), QStringLiteral("fpeforparcod")})),
      QFPE("select fpe.*,pardes from fpe join par on parcod = fpeforparcod where fpeprocod=:0 and fpeempparcod =:1",
           {TFieldDef("fpeempparcod").DisplayLabel(QStringLiteral("Empresa")).DisplayFormat(kCodigo).Required(),
            TFieldDef("fpeprocod").DisplayLabel(QStringLiteral("Produto")).DisplayFormat(kCodigo).Required(),
            TFieldDef("fpeforparcod").DisplayLabel(QStringLiteral("Fornecedor")).Required(),
            TFieldDef("pardes").DisplayLabel(QStringLiteral("Nome")).NoUpdate(),
            TFieldDef("fpetipo").DisplayLabel(QStringLiteral("Tipo")).Required(),
            TFieldDef("fpecodproforn").DisplayLabel(QStringLiteral("Código Produto")).Required(),
            TFieldDef("fpemult").DisplayLabel(QStringLiteral("Multiplicador")).DisplayFormat(kValor).Required(),
            TFieldDef("fpeqtmaster").DisplayLabel(QStringLiteral("Qt. Master")).Required(),
            TFieldDef("fpefrete").DisplayLabel(QStringLiteral("Frete")).DisplayFormat(kValor),
            TFieldDef("fpefretetipovalor"),
            TFieldDef("fpeipi").DisplayLabel(QStringLiteral("IPI")).DisplayFormat(kValor),
            TFieldDef("fpeipitipovalor"),
            TFieldDef("fpest").DisplayLabel(QStringLiteral("ST")).DisplayFormat(kValor),
            TFieldDef("fpesttipovalor"),
            TFieldDef("fpeoutrasdesp").DisplayLabel(QStringLiteral("Outras Desp.")).DisplayFormat(kValor),
            TFieldDef("fpeoutrasdesptipovalor"),
            TFieldDef("fpeoutrasdespforn").DisplayLabel(QStringLiteral("Outras Desp. Forn.")).DisplayFormat(kValor),
            TFieldDef("fpeoutrasdespforntipovalor"),
            TFieldDef("fpeprodes"),
            TFieldDef("fpepercoutrasdespforn"),
            TFieldDef("fpevloutrasdespforn")},
           &UsFPE),
      DsFPE(&QFPE, false),
      UsUVE(TUpdateSQL::Table(QStringLiteral("uve"), {QStringLiteral("uvecod")})),
      QUVE("select * from uve where uveprocod =:0",
           {TFieldDef("uvecod").DisplayLabel(QStringLiteral("Código")),
            TFieldDef("uveprocod").DisplayLabel(QStringLiteral("Produto")),
            TFieldDef("uvetipo").DisplayLabel(QStringLiteral("Tipo")),
            TFieldDef("uvedes").DisplayLabel(QStringLiteral("Descrição")),
            TFieldDef("uveun").DisplayLabel(QStringLiteral("UN")),
            TFieldDef("uvemult").DisplayLabel(QStringLiteral("Mult")).DisplayFormat(kValor),
            TFieldDef("uvedivunit").DisplayLabel(QStringLiteral("Divisor")).DisplayFormat(kValor),
            TFieldDef("uvecodbar").DisplayLabel(QStringLiteral("Cód.Barras")),
            TFieldDef("uvepesoliq").DisplayLabel(QStringLiteral("Peso Liq.")).DisplayFormat(kPeso),
            TFieldDef("uvepesobruto").DisplayLabel(QStringLiteral("Peso Bruto")).DisplayFormat(kPeso),
            TFieldDef("uvevolume").DisplayLabel(QStringLiteral("Volume")).DisplayFormat(kValor),
            TFieldDef("uvelitro").DisplayLabel(QStringLiteral("Litro")).DisplayFormat(kValor),
            TFieldDef("uvealtura").DisplayLabel(QStringLiteral("Altura")).DisplayFormat(kValor),
            TFieldDef("uvelargura").DisplayLabel(QStringLiteral("Largura")).DisplayFormat(kValor),
            TFieldDef("uveprofundidade").DisplayLabel(QStringLiteral("Profundidade")).DisplayFormat(kValor),
            TFieldDef("uvepercdifpreco").DisplayLabel(QStringLiteral("%Dif.Preço")).DisplayFormat(kPercentual),
            TFieldDef("uvedispven").DisplayLabel(QStringLiteral("Disp.Ven.")),
            TFieldDef("uvedispfv").DisplayLabel(QStringLiteral("Disp.FV")),
            TFieldDef("uvedispentr").DisplayLabel(QStringLiteral("Disp.Entrada")),
            TFieldDef("uvedispetiq").DisplayLabel(QStringLiteral("Disp.Etiq")),
            TFieldDef("uvepermitirvendafracionada").DisplayLabel(QStringLiteral("Usa Qtde Fracionada")),
            TFieldDef("tipo").Calculated(TFieldType::ftString, 11)},
           &UsUVE),
      DsUVE(&QUVE, false),
      USEst(AtualizacaoCadastroEstoque()),
      QEst("select est.*, estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg as qtdedisp "
           "from est where estprocod = :0 and estempparcod = :1",
           {}, &USEst),
      DsEst(&QEst, false),
      USProCorte(TUpdateSQL::Table(QStringLiteral("procorte"),
                                   {QStringLiteral("procorteprincprocod"), QStringLiteral("procorteitemprocod")})),
      QProCorte("select procorte.*,prodes from procorte join pro on procod = procorteitemprocod "
                "where procorteprincprocod = :0",
                {TFieldDef("procorteprincprocod"),
                 TFieldDef("procorteitemprocod").DisplayLabel(QStringLiteral("Código")).Required(),
                 TFieldDef("prodes").DisplayLabel(QStringLiteral("Descrição")).NoUpdate(),
                 TFieldDef("procortepercdesag").DisplayLabel(QStringLiteral("Percentual")).DisplayFormat(kPercentual)},
                &USProCorte),
      DsProCorte(&QProCorte, false),
      UsProConversao(TUpdateSQL::Table(QStringLiteral("proconvert"),
                                       {QStringLiteral("proconvertprocod"), QStringLiteral("proconvertmpprocod")})),
      QProConversao("select proconvert.*,prodes from proconvert join pro on procod = proconvertmpprocod "
                    "where proconvertprocod= :0",
                    {TFieldDef("proconvertprocod"),
                     TFieldDef("proconvertmpprocod").DisplayLabel(QStringLiteral("Código")),
                     TFieldDef("prodes").DisplayLabel(QStringLiteral("Descrição")).NoUpdate(),
                     TFieldDef("proconvertmult").DisplayLabel(QStringLiteral("Multiplicador")),
                     TFieldDef("proconvertcadusuparcod"), TFieldDef("proconvertcadhorario"),
                     TFieldDef("proconvertaltusuparcod"), TFieldDef("proconvertalthorario")},
                    &UsProConversao),
      DsProConversao(&QProConversao, false),
      UsCB(TUpdateSQL::Table(QStringLiteral("cb"), {QStringLiteral("cbcod")})),
      QCB("Select * From cb where cbprocod = :0",
          {TFieldDef("cbcod").DisplayLabel(QStringLiteral("Código")), TFieldDef("cbprocod"),
           TFieldDef("cbtcbdes").DisplayLabel(QStringLiteral("Tipo"))},
          &UsCB),
      DsCB(&QCB, false)
{
    QEst.SetFieldDefs(CamposEst());
    // A query added to the class belongs in this list too: without cached updates its posts would
    // go to the database at once, apart from those of the product.
    const std::pair<TQuery*, const char*> nomes[] = {
        {&QPro, "QPro"}, {&QFPE, "QFPE"}, {&QUVE, "QUVE"}, {&QEst, "QEst"},
        {&QProCorte, "QProCorte"}, {&QProConversao, "QProConversao"}, {&QCB, "QCB"}};
    for (const auto& [q, nome] : nomes) {
        q->Name = QString::fromLatin1(nome);
        q->SetCachedUpdates(true);
    }

    // An exception thrown in a BeforePost or BeforeDelete handler stops the operation, which is
    // how the rules below refuse a record. The handlers hold this, and the queries are members of
    // the same object, so neither outlives the other.
    QPro.AfterInsert = [this](TDataSet& d) { QProAfterInsert(d); };
    QPro.AfterEdit = [this](TDataSet& d) { QProAfterEdit(d); };
    QPro.BeforePost = [this](TDataSet& d) { QProBeforePost(d); };
    QPro.BeforeDelete = [this](TDataSet& d) { QProBeforeDelete(d); };
    QPro.AfterDelete = [this](TDataSet& d) { QProAfterDelete(d); };
    QPro.AfterScroll = [this](TDataSet& d) { QProAfterScroll(d); };
    QFPE.BeforePost = [this](TDataSet& d) { QFPEBeforePost(d); };
    QFPE.OnNewRecord = [this](TDataSet& d) { QFPENewRecord(d); };
    QUVE.BeforePost = [this](TDataSet& d) { QUVEBeforePost(d); };
    QUVE.BeforeDelete = [this](TDataSet& d) { QUVEBeforeDelete(d); };
    QUVE.OnCalcFields = [this](TDataSet& d) { QUVECalcFields(d); };
    QUVE.OnNewRecord = [this](TDataSet& d) { QUVENewRecord(d); };
    QEst.OnCalcFields = [this](TDataSet& d) { QEstCalcFields(d); };
    QEst.OnNewRecord = [this](TDataSet& d) { QEstNewRecord(d); };
    // The stock row is just rounded here. Its rules are checked in QProBeforePost, which posts it
    // afterwards.
    QEst.BeforePost = [](TDataSet& d) { ArredondarCamposDecimais(d); };
    QProCorte.BeforePost = [this](TDataSet& d) { QProCorteBeforePost(d); };
    QProConversao.BeforePost = [this](TDataSet& d) { QProConversaoBeforePost(d); };
    QCB.OnNewRecord = [this](TDataSet& d) { QCBNewRecord(d); };

    // Read once for the module, because QEstCalcFields needs it at each calculation and should not
    // query the database there.
    CreditaPisCofins = EmpresaAproveitaCreditoPisCofins();
}

// ---- operations -------------------------------------------------------------------------------------------------

int TDMProduto::CodigoProduto() const { return QPro.Active() ? QPro["procod"].AsInteger() : 0; }

// Narrows the packagings to one type without reading them again when they are already open. The
// filter stays on QUVE until another call replaces it.
void TDMProduto::FiltrarEmbalagens(TTipoEmbalagem Tipo)
{
    // The guard lasts until the method returns, so it covers the opening as well as both filter
    // changes.
    TControlesDesligados controles(QUVE);
    if (!QUVE.Active())
        ReabrirDetalhe(QUVE);
    QUVE.SetFilter(QStringLiteral(" uvetipo  = '") + TipoEmbalagemParaTexto(Tipo) + u'\'');
    QUVE.SetFiltered(true);
}

// The same for the suppliers, by fpetipo. The filter text comes from the enumeration and not from
// anything typed, so it needs no quoting of its own.
void TDMProduto::FiltrarFornecedores(TTipoFPE Tipo)
{
    TControlesDesligados controles(QFPE);
    if (!QFPE.Active())
        ReabrirDetalhe(QFPE);
    QFPE.SetFilter(QStringLiteral(" fpetipo  = '") + TipoFPEParaTexto(Tipo) + u'\'');
    QFPE.SetFiltered(true);
}

// Reads a detail again for the product QPro stands on. With QPro closed the code is 0, so the
// detail opens for product 0.
void TDMProduto::ReabrirDetalhe(TQuery& Query)
{
    Query.Close();
    // The number of parameters decides the values: QFPE and QEst take the product and the company,
    // the others the product alone. A new detail query with two parameters must keep that order.
    if (Query.ParamCount() > 1)
        Query.Open(QVariantList{CodigoProduto(), ObterCodigoEmpresa()});
    else
        Query.Open(CodigoProduto());
}

void TDMProduto::ValidarCodigoBarras()
{
    TField& codbar = QUVE["uvecodbar"];
    // Packagings without a barcode pass, so many of them may stand empty, and a company that
    // allows repeated barcodes skips the search.
    if (codbar.AsString().isEmpty() || Sim(ConfEmpresa("conf_permite_dupli_codbarras")))
        return;
    // Compared as it stands (a '%' or '_' is no pattern); only the packaging itself is left out.
    const QVariant outro = AbrirConsultaValor(
        QStringLiteral("select procod,prodes,uvedes as Descrição from pro join uve on procod = uveprocod "
                       "where uvecodbar = :0 and uvecod <> :1 limit 1"),
        QVariantList{codbar.AsString(), QUVE["uvecod"].AsInteger()});
    // Past its end QList::value gives a null variant, so a result that holds no row reads as code
    // 0 and passes.
    const QVariantList l = outro.toList();
    if (l.value(0).toInt() > 0)
        throw TExcecaoDataSet(QStringLiteral("Este Código de Barras esta sendo usado no produto: ") + l.value(0).toString()
                                  + u' ' + l.value(1).toString() + QStringLiteral(" na embalagem: ") + l.value(2).toString(),
                              &codbar);
}

void TDMProduto::ValidarFornecedorPrincipal()
{
    // The rule concerns a row being inserted as the main supplier. Other types and rows in edit
    // leave at once.
    if (QFPE.State() != TDataSetState::dsInsert || TextoParaTipoFPE(QFPE["fpetipo"].AsString()) != TTipoFPE::tfPrincipal)
        return;
    // Taken before the walk, because inside it the QFPE fields show the row being visited.
    const int fornecedor = QFPE["fpeforparcod"].AsInteger();
    QString principal;
    // Looks for a main supplier among the other rows and keeps the first one found, as "code -
    // name" for the message. With supplier 10 already main, inserting 20 as main is refused naming
    // 10. A row of the same supplier is passed over, since ValidarFornecedorRepetido deals with
    // it.
    QFPE.VisitarRegistros([&](bool atual) {
        if (atual || !principal.isEmpty() || QFPE["fpeforparcod"].AsInteger() == fornecedor
            || TextoParaTipoFPE(QFPE["fpetipo"].AsString()) != TTipoFPE::tfPrincipal)
            return;
        principal = QFPE["fpeforparcod"].AsString() + QStringLiteral(" - ") + QFPE["pardes"].AsString();
    });
    if (!principal.isEmpty())
        throw TExcecaoDataSet(QStringLiteral("O fornecedor: ") + principal + QStringLiteral(" já é o fornecedor principal."),
                              &QFPE["fpetipo"]);
}

// Asks for at least one packaging and one supplier, and for one of type P in each. No event
// handler here calls it: rows are posted one by one, and the set can be judged only when the
// product is complete.
void TDMProduto::ValidarEmbalagensFornecedores()
{
    bool embalagem = false, embalagemPrincipal = false, fornecedor = false, fornecedorPrincipal = false;
    // A closed query counts as having no rows, so the product is refused and not passed unchecked.
    if (QUVE.Active())
        QUVE.VisitarRegistros([&](bool) {
            embalagem = true;
            embalagemPrincipal = embalagemPrincipal || QUVE["uvetipo"].AsString() == QLatin1String("P");
        });
    if (QFPE.Active())
        QFPE.VisitarRegistros([&](bool) {
            fornecedor = true;
            fornecedorPrincipal = fornecedorPrincipal || QFPE["fpetipo"].AsString() == QLatin1String("P");
        });
    // The flags are tested from the general to the particular, so that a product without
    // packagings is told so and not that its main one is missing.
    if (!embalagem)
        throw std::runtime_error("Informe a(s) embalagem(s) de Saída deste produto.");
    if (!embalagemPrincipal)
        throw std::runtime_error("É necessário pelo menos uma embalagem principal.");
    if (!fornecedor)
        throw std::runtime_error("Informe pelo menos um fornecedor para este produto.");
    if (!fornecedorPrincipal)
        throw std::runtime_error("Informe pelo menos um fornecedor principal para este produto.");
}

// Blanks around the unit do not count: "CX " passes and "CXA" is refused. An empty unit passes
// here too.
void TDMProduto::ValidarUnidade(const QString& Unidade)
{
    if (Unidade.trimmed().size() <= 2)
        return;
    const QString mensagem = QStringLiteral("A Unidade \"") + Unidade.trimmed()
                             + QStringLiteral("\" tem mais de 2 letras: informe uma unidade de até 2 letras.");
    throw std::runtime_error(mensagem.toStdString());
}

void TDMProduto::ValidarFornecedorRepetido()
{
    // The supplier is part of the key of fpe, together with company and product, so a second row
    // for it would clash when saved. Catching it at the post gives a message that names the
    // supplier.
    if (QFPE.State() != TDataSetState::dsInsert)
        return;
    const int fornecedor = QFPE["fpeforparcod"].AsInteger();
    bool achou = false, principal = false;
    QString nome;
    // Stops looking after the first match and notes whether that row is the main one, which picks
    // the wording of the message.
    QFPE.VisitarRegistros([&](bool atual) {
        if (atual || achou || QFPE["fpeforparcod"].AsInteger() != fornecedor)
            return;
        achou = true;
        principal = TextoParaTipoFPE(QFPE["fpetipo"].AsString()) == TTipoFPE::tfPrincipal;
        nome = QFPE["pardes"].AsString();
    });
    if (!achou)
        return;
    // pardes comes from the join in the select, so a row added since the query was opened may have
    // no name yet; it is then looked up by code.
    if (nome.isEmpty())
        nome = NomeParceiro(fornecedor);
    const QString quem = QStringLiteral("O fornecedor: ") + QString::number(fornecedor) + QStringLiteral(" - ") + nome;
    throw TExcecaoDataSet(quem + (principal ? QStringLiteral(" já é o fornecedor principal deste produto.")
                                            : QStringLiteral(" já é fornecedor deste produto.")),
                          &QFPE["fpeforparcod"]);
}

// ---- product ----------------------------------------------------------------------------------------------------

void TDMProduto::QProAfterInsert(TDataSet&)
{
    if (!QEst.Active())
        ReabrirDetalhe(QEst);
    // Runs QEstNewRecord before the new product has a code, which QProBeforePost settles later.
    QEst.Insert();
}

void TDMProduto::QProAfterEdit(TDataSet&)
{
    if (!QEst.Active())
        ReabrirDetalhe(QEst);
    QEst.Edit(); // a product without a stock row in the company gets one
}

// The steps depend on their order: rounding first, then the refusals, then the stamps and
// filled-in values, then the code and last the stock row. A rule that can refuse the product
// belongs before the code is drawn, so that a refused save does not use up a number.
void TDMProduto::QProBeforePost(TDataSet& DataSet)
{
    ArredondarCamposDecimais(DataSet);
    // A new product whose save did not reach the database is still new when it is posted again from edit.
    const bool inclusao = DataSet.State() == TDataSetState::dsInsert
                          || DataSet.UpdateStatus() == TUpdateStatus::usInserted;
    TField& codigo = DataSet["procod"];
    TField& descricao = DataSet["prodes"];
    TField& reduzida = DataSet["prodesreduzida"];
    TField& referencia = DataSet["proref"];

    // A product with stock in the company stays for sale and in line until its stock is counted out.
    if (QEst.Active() && !QEst.IsEmpty()
        && ExisteRegistro(QStringLiteral("select estprocod from est where estqtde > 0 and estempparcod =:0 and estprocod = :1"),
                          QVariantList{ObterCodigoEmpresa(), codigo.AsInteger()})) {
        const auto recusar = [](const QString& marca, TField& campo) {
            throw TExcecaoDataSet(QStringLiteral("Atenção:  Produto tem estoque e foi marcado como ") + marca
                                      + QStringLiteral("\r\nRealizando essa ação o produto não ficará disponível pra "
                                                       "área de venda e relatórios. Realize o inventário do produto."),
                                  &campo);
        };
        // The two marks are read differently: anything other than S in estdispven refuses, null
        // included, while estforalinha refuses on S alone. The stock that counts is the quantity
        // saved in the database for the logged-in company, so with estqtde at 0 both marks may be
        // changed.
        if (QEst["estdispven"].AsString() != QLatin1String("S"))
            recusar(QStringLiteral("NÃO DISPONIVEL PARA VENDA."), QEst["estdispven"]);
        if (QEst["estforalinha"].AsString() == QLatin1String("S"))
            recusar(QStringLiteral("FORA DE LINHA."), QEst["estforalinha"]);
    }

    // Blanks at both ends are ignored, so " ARROZ" clashes with "ARROZ". The product's own row is
    // left out by its code; a new product without a code has 0 there, and the search covers the
    // whole table.
    const int outro = AbrirConsultaValor(QStringLiteral("select procod from pro where trim(prodes) = :0 and procod <> :1"),
                                         QVariantList{descricao.AsString().trimmed(), codigo.AsInteger()})
                          .toInt();
    if (outro > 0)
        throw TExcecaoDataSet(QStringLiteral("A Descrição: '") + descricao.AsString()
                                  + QStringLiteral("' já está sendo utilizada no produto: ") + QString::number(outro),
                              &descricao);

    // An empty reduced description is filled below; it is no reason to refuse.
    if (!reduzida.AsString().trimmed().isEmpty()) {
        // The same comparison for the reduced description, with the product itself left out.
        const int outraReduzida =
            AbrirConsultaValor(QStringLiteral("select procod from pro where trim(prodesreduzida) = :0 and procod <> :1"),
                               QVariantList{reduzida.AsString().trimmed(), codigo.AsInteger()})
                .toInt();
        if (outraReduzida > 0)
            throw TExcecaoDataSet(QStringLiteral("A Descrição Reduzida: '") + reduzida.AsString()
                                      + QStringLiteral("' já está sendo utilizada no produto: ")
                                      + QString::number(outraReduzida),
                                  &reduzida);
    }

    const QString ref = referencia.AsString();
    // Applies when the company's setting reads as 1, the reference is filled in and repeated
    // references are not allowed. The second setting is not looked up when the earlier tests
    // already fail. Unlike the rule below, this one searches the products of whatever supplier.
    if (ConfEmpresa("conf_nfe_cof_ref_prod").toString().trimmed().toInt() == 1 && !ref.isEmpty()
        && !Sim(ConfEmpresa("confpermitirrefduplicada"))) {
        const QVariantList l =
            AbrirConsultaValor(QStringLiteral("select procod,prodes from pro where procod <> :0 and proref = :1 "),
                               QVariantList{codigo.AsInteger(), ref})
                .toList();
        if (l.value(0).toInt() > 0)
            throw TExcecaoDataSet(QStringLiteral("A Referência: ") + ref + QStringLiteral(" já está sendo utilizada no produto: ")
                                      + l.value(0).toString() + QStringLiteral(" - ") + l.value(1).toString(),
                                  &referencia);
    }
    // This rule holds whatever the settings say: two products linked to the same supplier may not
    // share a reference.
    if (!ref.isEmpty()) {
        // The supplier is the one in the row QFPE stands on. With QFPE closed it is 0, a code
        // QFPEBeforePost does not accept.
        const int fornecedor = QFPE.Active() ? QFPE["fpeforparcod"].AsInteger() : 0;
        if (ExisteRegistro(QStringLiteral("Select proref from pro join fpe on fpeforparcod = :0 and fpeprocod = procod "
                                          "and proref = :1 and procod <> :2"),
                           QVariantList{fornecedor, ref, codigo.AsInteger()}))
            throw TExcecaoDataSet(QStringLiteral("Referência já cadastrada."), &referencia);
    }

    TField& aplicacao = QEst["estappcod"];
    // Active and IsEmpty are tested before the value is read, so a product without an open stock
    // row gets the same message as one with an empty, zero or negative estappcod. Coming before
    // the required-field check, it gives its own wording.
    if (!QEst.Active() || QEst.IsEmpty() || aplicacao.AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe a aplicação do produto."), &aplicacao);
    // Equal quantities pass: a minimum of 10 with an order point of 10 is accepted, and with 9.5
    // it is refused.
    if (QEst["estqtdemin"].AsFloat() > QEst["estqtdepontoped"].AsFloat())
        throw TExcecaoDataSet(
            QStringLiteral("Qtde. de ponto de pedido deve ser maior ou igual a qtde. de estoque mínimo!"),
            &QEst["estqtdepontoped"]);

    ValidarCamposObrigatorios(DataSet);
    // The stock row is still in edit at this point, and its own BeforePost makes no such check, so
    // its required fields are tested here before anything is stamped.
    ValidarCamposObrigatorios(QEst);

    // One reading of the server's clock serves both stamps, so a new product shows the same time
    // for creation and last change, whatever the workstation's clock says.
    const QDateTime agora = ObterDataHoraServidor();
    DataSet["proalthorario"].SetAsDateTime(agora);
    DataSet["proaltusuparcod"].SetValue(Sessao().Usuario);
    // A product posted again before it reached the database already has these two filled, and
    // keeps its first creation time and user.
    if (inclusao && DataSet["procadhorario"].IsNull()) {
        DataSet["procadhorario"].SetAsDateTime(agora);
        DataSet["procadusuparcod"].SetValue(Sessao().Usuario);
    }
    // Filled after the check above: "ARROZ TIPO 1 PACOTE 5KG" gives its first 17 characters,
    // "ARROZ TIPO 1 PACO".
    if (reduzida.AsString().trimmed().isEmpty())
        reduzida.SetAsString(descricao.AsString().left(17));

    // A product that is already in the database skips this part and keeps its code.
    if (inclusao) {
        if (codigo.AsInteger() != 0) {
            // A typed code must be free in pro and in every company's stock.
            const QVariantList l = AbrirConsultaValor(
                                       QStringLiteral("select procod,prodes from pro where procod = :0 "
                                                      "union all select estprocod, '' from est where estprocod = :0 "
                                                      "limit 1"),
                                       QVariantList{codigo.AsInteger(), codigo.AsInteger()})
                                       .toList();
            // The est half of the query gives an empty name, so a code held by a stock row alone
            // is refused with nothing between the quotes.
            if (l.value(0).toInt() != 0)
                throw TExcecaoDataSet(QStringLiteral("Este Código de produto já está sendo utilizado: '") + l.value(1).toString()
                                          + QStringLiteral("'\r\nCaso seja necessário este código pode ser deixado em "
                                                           "branco para que o sistema preencha automaticamente."),
                                      &codigo);
        } else {
            const bool digitos = Sim(AbrirConsultaValor(
                QStringLiteral("select conf_usa_dv_kuo from conf where confempparcod =:0 "), ObterCodigoEmpresa()));
            // Codes typed earlier may have taken a number the sequence reaches now: the next free one is used.
            int novo = 0;
            do {
                // A sequence does not go back when a transaction is cancelled, so gaps in the
                // codes are normal and a number drawn here is not offered again to someone else.
                novo = AbrirConsultaValor(QStringLiteral("select nextval ('seq_pro')")).toInt();
                // The digits are added before the test below, so it is the final code that is
                // checked as free. If the sequence gives 500 and that code is taken, the loop
                // draws 501 and tests again.
                if (digitos)
                    novo = AcrescentarDigitosModulo11(novo);
            } while (ExisteRegistro(QStringLiteral("select procod from pro where procod = :0 "
                                                   "union all select estprocod from est where estprocod = :0"),
                                    QVariantList{novo, novo}));
            codigo.SetAsInteger(novo);
        }
    }

    // Posted last, so a product refused above leaves its stock row in edit with what was typed.
    // The post goes to the cache, not to the database.
    if (QEst.IsEditing())
        QEst.Post();
}

void TDMProduto::QProBeforeDelete(TDataSet& DataSet)
{
    const int codigo = DataSet["procod"].AsInteger();
    // Tried in this order, and the first one that finds a row gives the message. In the last three
    // a row that links the product to itself does not count: for product 7 a cut of 7 into 7 is
    // ignored, while a cut of 5 into 7 refuses the deletion.
    static const std::pair<const char*, const char*> guardas[] = {
        {"select pciprocod from pci where pciprocod= :0 limit 1",
         "Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!"},
        {"select nfiprocod from nfi where nfiprocod= :0 limit 1",
         "Exclusão Rejeitada. Produto está sendo utilizado em Notas Fiscais!"},
        {"select pviprocod from pvi where pviprocod= :0 limit 1",
         "Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!"},
        // the product as a part of another one, which its deletion would leave pointing nowhere
        {"select procorteprincprocod from procorte where procorteitemprocod = :0 "
         "and procorteprincprocod <> procorteitemprocod limit 1",
         "Exclusão Rejeitada. Produto está sendo utilizado na Desagregação de outro Produto!"},
        {"select proconvertprocod from proconvert where proconvertmpprocod = :0 "
         "and proconvertprocod <> proconvertmpprocod limit 1",
         "Exclusão Rejeitada. Produto está sendo utilizado na Conversão de outro Produto!"},
        {"select procbcestaprocod from procb where procbitemprocod = :0 and procbcestaprocod <> procbitemprocod limit 1",
         "Exclusão Rejeitada. Produto está sendo utilizado em Cesta Básica!"},
    };
    for (const auto& [sql, mensagem] : guardas)
        if (ExisteRegistro(QString::fromUtf8(sql), codigo))
            throw std::runtime_error(mensagem);
    // Kept because after the deletion QPro stands on another product or on none, and CodigoProduto
    // would no longer give this one. QProAfterDelete uses it for the details.
    m_codigoExcluido = codigo;
}

void TDMProduto::QProAfterDelete(TDataSet&)
{
    // The product goes with everything that is only its own, all or nothing.
    static const char* const detalhes[] = {
        "delete from cb where cbprocod =:0",
        "delete from uve where uveprocod = :0",
        "delete from fpe where fpeprocod = :0",
        "delete from procorte where :0 in (procorteprincprocod, procorteitemprocod)",
        "delete from proconvert where :0 in (proconvertprocod, proconvertmpprocod)",
        "delete from procb where :0 in (procbcestaprocod, procbitemprocod)",
    };
    // The removal from QPro is still only cached at this point; the transaction joins it to the
    // commands that follow.
    TControleTransacao::Iniciar(this);
    try {
        // The details go before the product, so no row points to a product already gone. Testing
        // :0 against a pair of columns removes the rows where the product stands on either side
        // with a single value.
        for (const char* sql : detalhes)
            ExecutarComando(QString::fromLatin1(sql), m_codigoExcluido);
        ExcluirEstoqueProduto(TControleTransacao::ObterDatabase(), m_codigoExcluido);
        QPro.ApplyUpdates();
        TControleTransacao::Confirmar(this);
    } catch (...) {
        // The database is restored first and the cache after it, and the exception goes on so that
        // the caller knows the product was not deleted.
        TControleTransacao::Cancelar(this);
        QPro.CancelUpdates(); // the product is back, as it is in the database
        throw;
    }
    // The cache forgets the deletion after the transaction is confirmed. Done earlier, a failure
    // to confirm would leave CancelUpdates nothing to bring back.
    QPro.CommitUpdates();
}

// Keeps the six details on the product shown. Each move costs six queries, and a new detail query
// has to be added here or it would go on showing the previous product.
void TDMProduto::QProAfterScroll(TDataSet&)
{
    ReabrirDetalhe(QProCorte);
    ReabrirDetalhe(QProConversao);
    ReabrirDetalhe(QFPE);
    ReabrirDetalhe(QEst);
    ReabrirDetalhe(QCB);
    ReabrirDetalhe(QUVE);
}

// ---- suppliers --------------------------------------------------------------------------------------------------

void TDMProduto::QFPEBeforePost(TDataSet& DataSet)
{
    // Rounding comes before the checks, so a multiplier so small that it rounds to 0 is refused
    // and not stored as 0.
    ArredondarCamposDecimais(DataSet);
    Validar::NaoNuloMaiorQueZero(DataSet["fpeforparcod"], QStringLiteral("Preencha o Código do Fornecedor"));
    Validar::Preenchido(DataSet["fpecodproforn"], QStringLiteral("Preencha o Código do produto nesse Fornecedor."));
    // Tested apart from the next line so that an empty multiplier gets a message of its own.
    Validar::NaoNulo(DataSet["fpemult"], QStringLiteral("Preencha o Multiplicador de Entrada para esse Fornecedor."));
    Validar::MaiorQueZero(DataSet["fpemult"], QStringLiteral("O Multiplicador de Entrada deve ser maior que zero."));
    // Repetition is tested before the main-supplier rule, so a supplier entered twice is reported
    // as repeated.
    ValidarFornecedorRepetido();
    ValidarFornecedorPrincipal();
}

void TDMProduto::QFPENewRecord(TDataSet& DataSet)
{
    // The type, the supplier and its product code are required but get no default here, so whoever
    // inserts the row has to give them.
    DataSet["fpeempparcod"].SetValue(ObterCodigoEmpresa());
    DataSet["fpeprocod"].SetAsInteger(CodigoProduto());
    DataSet["fpemult"].SetAsFloat(1);
}

// ---- packagings -------------------------------------------------------------------------------------------------

void TDMProduto::QUVEBeforePost(TDataSet& DataSet)
{
    ArredondarCamposDecimais(DataSet);
    ValidarUnidade(DataSet["uveun"].AsString());
    TField& descricao = DataSet["uvedes"];
    const QString texto = descricao.AsString();
    // A packaging not yet saved has no code and reads as 0, so the query below leaves none out.
    const int embalagem = DataSet["uvecod"].AsInteger();
    // The description must be unique within the product, not across products: two products may
    // both have "CAIXA 12". For a product still without a code the query finds nothing, and the
    // walk below does the work.
    bool repetida = AbrirConsultaValor(QStringLiteral("select uvecod as Descrição from uve where uvedes = :0 "
                                                      "and uveprocod = :1 and uvecod <> :2 limit 1"),
                                       QVariantList{texto, CodigoProduto(), embalagem})
                        .toInt()
                    > 0;
    // Packagings typed in this session and not yet saved count as well.
    DataSet.VisitarRegistros([&](bool atual) {
        // The match is noted and thrown after the walk, not in the middle of it while the data set
        // stands on another row.
        if (!atual && DataSet["uvedes"].AsString() == texto)
            repetida = true;
    });
    if (repetida)
        throw TExcecaoDataSet(QStringLiteral("Esta Descrição de Embalagem já está sendo utilizada neste produto: "),
                              &descricao);
    ValidarCodigoBarras();
}

void TDMProduto::QUVEBeforeDelete(TDataSet& DataSet)
{
    // The packaging is looked up together with its product, and one use in pvi or nfi is enough to
    // keep it.
    const QVariantList chave{CodigoProduto(), DataSet["uvecod"].AsInteger()};
    if (ExisteRegistro(QStringLiteral("select pvipvcod from pvi where pviprocod=:1 and pviuvecod=:2 limit 1"), chave))
        throw std::runtime_error(
            "Exclusão Rejeitada. Unidade de venda está sendo utilizada em \"Pedidos de Venda\"!");
    if (ExisteRegistro(QStringLiteral("select nfinfcod from nfi where nfiprocod=:1 and nfiuvecod=:2 limit 1"), chave))
        throw std::runtime_error("Exclusão Rejeitada. Unidade de venda está sendo utilizada em \"Notas Fiscais\"!");
}

void TDMProduto::QUVECalcFields(TDataSet& DataSet)
{
    // The text follows the letter in uvetipo and is not stored.
    DataSet["tipo"].SetAsString(DescricaoTipoEmbalagem(DataSet["uvetipo"].AsString()));
}

void TDMProduto::QUVENewRecord(TDataSet& DataSet)
{
    // The defaults describe a packaging of one unit, with factor and divisor 1, offered in the
    // four places listed below. Type, description and barcode are left to whoever inserts it.
    DataSet["uveun"].SetAsString(QStringLiteral("UN"));
    DataSet["uvemult"].SetAsFloat(1);
    DataSet["uvedivunit"].SetAsFloat(1);
    for (const char* zero : {"uvepesoliq", "uvepesobruto", "uvevolume", "uvelitro", "uvepercdifpreco"})
        DataSet[zero].SetAsFloat(0);
    for (const char* sim : {"uvedispven", "uvedispfv", "uvedispetiq", "uvedispentr"})
        DataSet[sim].SetAsString(QStringLiteral("S"));
    DataSet["uvepermitirvendafracionada"].SetAsString(QStringLiteral("N"));
}

// ---- stock row ----------------------------------------------------------------------------------------------------

void TDMProduto::QEstCalcFields(TDataSet& DataSet)
{
    // Works out the cost from the figures of the last entry kept in the stock row. The result goes
    // to custorealCalculado for display and leaves the stored estcustoreal alone.
    TPoliticaCusto politica(0, 0);
    politica.InformarValorICMS(DataSet["estvlcredicmsultentr"].AsFloat());
    politica.InformarValorPisCofins(DataSet["estvlcredpiscofinsultentr"].AsFloat());
    politica.ValorItem = DataSet["estvlnfultentr"].AsFloat();
    politica.ValorIPI = DataSet["estvlipiultentr"].AsFloat();
    politica.ValorFrete = DataSet["estvlfreteultentr"].AsFloat();
    politica.ValorOutrasDesp = DataSet["estvloutrosultentr"].AsFloat();
    politica.ValorOutrasDespForn = DataSet["estvloutrosdespfornultentr"].AsFloat();
    politica.ValorDesconto = DataSet["estvldescultentr"].AsFloat();
    politica.ValorST = DataSet["estvlstultentr"].AsFloat();
    // Whether the ICMS is credited depends on the stock row, with anything but S meaning no; for
    // PIS/COFINS it depends on the company's setting read in the constructor.
    politica.InformarCreditaICMS(DataSet["estaprovcredicms"].AsString() == QLatin1String("S"));
    politica.InformarCreditaPisCofins(CreditaPisCofins);
    DataSet["custorealCalculado"].SetAsFloat(politica.CalcularCustoContabil());
}

void TDMProduto::QEstNewRecord(TDataSet& DataSet)
{
    // The application, the commission category and the PIS/COFINS code get no default here
    // although they are required, so a new row cannot be posted with its product until they are
    // filled in or their requirement is lifted.
    DataSet["estempparcod"].SetValue(ObterCodigoEmpresa());
    DataSet["estprocod"].SetAsInteger(CodigoProduto());
    DataSet["estdispfv"].SetAsString(QStringLiteral("S"));
    DataSet["estdispven"].SetAsString(QStringLiteral("S"));
    for (const char* zero : {"estqtdemin", "estqtdepontoped", "estqtdecompra"})
        DataSet[zero].SetAsFloat(0);
    // The credit mark follows the tax regime of the logged-in company. The join gives no row for a
    // company without one, and the text is then empty.
    const QString credito = AbrirConsultaValor(QStringLiteral("select regtribaprovcredicms from regtrib join emp on "
                                                              "regtribcod = empregtribcod where empparcod =:0"),
                                               ObterCodigoEmpresa())
                                .toString();
    if (!credito.isEmpty()) // a company without a tax regime keeps the column's default
        DataSet["estaprovcredicms"].SetAsString(credito);
    DataSet["estusacontrolelote"].SetAsString(QStringLiteral("N"));
}

// ---- cuts, conversions, barcodes --------------------------------------------------------------------------------

void TDMProduto::QProCorteBeforePost(TDataSet& DataSet)
{
    ArredondarCamposDecimais(DataSet);
    // With CorteSemPercentual set the percentage is not checked and may stay at zero; otherwise it
    // must be above zero.
    if (!CorteSemPercentual)
        Validar::MaiorQueZero(DataSet["procortepercdesag"],
                              QStringLiteral("O percentual de desagregação do Item deve ser maior que Zero."));
}

void TDMProduto::QProConversaoBeforePost(TDataSet& DataSet)
{
    // The multiplier is not rounded first, as the cut's percentage is, so it is checked as typed.
    Validar::MaiorQueZero(DataSet["proconvertmult"], QStringLiteral("O multiplicador do Item deve ser maior que Zero."));
    DataSet["proconvertcadusuparcod"].SetValue(Sessao().Usuario);
    DataSet["proconvertcadhorario"].SetAsDateTime(ObterDataHoraServidor());
}

void TDMProduto::QCBNewRecord(TDataSet& DataSet) { DataSet["cbprocod"].SetAsInteger(CodigoProduto()); }

TConsultaBusca TDMProduto::ListagemCodigosLivres()
{
    // The pattern is bound once and reaches both the walk and the list's filter.
    return QStringLiteral("select codigo as Codigo, cast('' as varchar(1)) as Disponivel "
                          "from (select cast(:0 as text) as padrao) as p, "
                          "     f_codigos_livres_produto(p.padrao, 50) as codigo "
                          "where cast(codigo as varchar(254)) like p.padrao order by codigo desc");
}

// The answer holds for the moment of asking. Another user may take the code before the save, which
// is why QProBeforePost looks again.
bool TDMProduto::CodigoLivre(int Codigo)
{
    return AbrirConsultaValor(QStringLiteral("select f_codigo_produto_livre(:0)"), Codigo).toBool();
}

int TDMProduto::ProdutoPorCodigoBarras(const QString& CodigoBarras)
{
    // The whole barcode must match. No match gives 0, which ProdutoDaBuscaRapida reads as not
    // found; limit 1 settles for one product where the company allows repeated barcodes.
    return AbrirConsultaValor(QStringLiteral("select procod from pro join uve on uveprocod = procod "
                                             "where uvecodbar = :0 limit 1"),
                              CodigoBarras)
        .toInt();
}

} // namespace tavoren
