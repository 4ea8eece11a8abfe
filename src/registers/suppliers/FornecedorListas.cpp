/*
 * Holds the five lists that hang on a supplier (products with their tax group, representatives,
 * and three mappings from the codes on the supplier's invoice to entry codes) and the panels that
 * edit them. TFornecedorListas owns the queries; Abrir loads them and Detalhes hands them out with
 * their supplier columns. The panels write into these queries: Validar checks the edits, Escrever
 * changes or appends the row, and Carregar brings a row back into the edits. The Fornecedor and
 * Editando callbacks tell both sides the current supplier and whether changes are allowed. The
 * mappings share one panel class, set up by a TDefinicaoReverso.
 */
#include "FornecedorListas.h"

#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tavoren {

namespace {

using TF = TFieldType;

const char* const kGravarPrimeiro = "É necessário primeiro gravar o fornecedor.";

// Calculated descriptions of the lists, read once per code until the lists are opened again.
TDescricoesLembradas& Descricoes()
{
    // One instance serves the whole program, so Abrir on one set of lists empties the memory for
    // the others as well. That costs only a new read.
    static TDescricoesLembradas d;
    return d;
}

// While the supplier has no code yet, each key typed into the edit and a click on its search button warn; the key
// still goes through the edit's filter, the button does nothing else.
void ExigirFornecedorGravado(QObject* dono, QLineEdit* edit, QAbstractButton* botao, std::function<int()> fornecedor,
                             std::function<void()> pesquisar)
{
    // The handler already on the edit is kept and called from the new one; replacing it outright
    // would lose the edit's key filter.
    TKeyPressEvent anterior = TEventosControle::De(edit)->OnKeyPress;
    TEventosControle::De(edit)->OnKeyPress = [anterior, fornecedor](QWidget* w, QChar& k) {
        if (fornecedor() <= 0)
            MostrarMensagem(QString::fromUtf8(kGravarPrimeiro), tmAdvertencia);
        if (anterior)
            anterior(w, k);
    };
    // Removes every clicked connection from this button to dono, whichever slot it leads to, so
    // that the search does not open without the check below. The call therefore has to come after
    // the panel has connected its buttons. Connections to other receivers stay.
    QObject::disconnect(botao, &QAbstractButton::clicked, dono, nullptr);
    // With dono as the context object, Qt drops the connection when the panel is destroyed. The
    // callbacks are captured as copies, and fornecedor is called without a test for empty, so it
    // has to be set before the panel is built.
    QObject::connect(botao, &QAbstractButton::clicked, dono, [fornecedor, pesquisar] {
        if (fornecedor() <= 0)
            MostrarMensagem(QString::fromUtf8(kGravarPrimeiro), tmAdvertencia);
        else
            pesquisar();
    });
}

} // namespace

// ---- the lists ----------------------------------------------------------------------------------------------------

TFornecedorListas::TFornecedorListas(QObject* parent)
    : QObject(parent),
      USFTP(TUpdateSQL::Table(QStringLiteral("fpt"), {QStringLiteral("fptforparcod"), QStringLiteral("fptprocod"),
                                                     QStringLiteral("fptgtentrcod")})),
      USFornRep(TUpdateSQL::Table(QStringLiteral("fornrep"),
                                  {QStringLiteral("fornrep_forparcod"), QStringLiteral("fornrep_repparcod")})),
      USCFOP(TUpdateSQL::Table(QStringLiteral("cfop_reverso"), {QStringLiteral("cfoprevempparcod"),
                                                               QStringLiteral("cfoprevforparcod"),
                                                               QStringLiteral("cfoprevcfopcod")})),
      USCST(TUpdateSQL::Table(QStringLiteral("cst_reverso"), {QStringLiteral("cstrevempparcod"),
                                                             QStringLiteral("cstrevforparcod"),
                                                             QStringLiteral("cstrevcstcod")})),
      USCSTIPI(TUpdateSQL::Table(QStringLiteral("cst_ipi_reverso"), {QStringLiteral("cst_ipi_rev_empparcod"),
                                                                    QStringLiteral("cst_ipi_rev_forparcod"),
                                                                    QStringLiteral("cst_ipi_rev_cstcod")})),
      QueryFTP("select * from fpt where fptforparcod = :0 order by fptprocod",
               {TFieldDef("fptforparcod").Visible(false), TFieldDef("fptprocod").DisplayLabel(QStringLiteral("Produto")),
                TFieldDef("fptgtentrcod").DisplayLabel(QStringLiteral("Grupo Trib.")),
                TFieldDef("prodes").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 254),
                TFieldDef("gtentr_des").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 100)},
               &USFTP),
      QFornRep("select fornrep_forparcod, fornrep_repparcod, pardes as rep_des, parfan as rep_fan, "
               "cast(coalesce(pardddcel, '') || ' ' || coalesce(parcel, '') as varchar(40)) as rep_cel, "
               "cast(coalesce(pardddfone, '') || ' ' || coalesce(parfone, '') as varchar(40)) as rep_fone, "
               "cast(coalesce(pardddfax, '') || ' ' || coalesce(parfax, '') as varchar(40)) as rep_fax, "
               "paremail as rep_email from fornrep join par on parcod = fornrep_repparcod "
               "where fornrep_forparcod = :0 order by pardes",
               {TFieldDef("fornrep_forparcod").Visible(false),
                TFieldDef("fornrep_repparcod").DisplayLabel(QStringLiteral("Código")),
                TFieldDef("rep_des").DisplayLabel(QStringLiteral("Razao")).Size(80).NoUpdate(),
                TFieldDef("rep_fan").DisplayLabel(QStringLiteral("Fantasia")).Size(80).NoUpdate(),
                TFieldDef("rep_cel").DisplayLabel(QStringLiteral("Celular")).Size(40).NoUpdate(),
                TFieldDef("rep_fone").DisplayLabel(QStringLiteral("Fone")).Size(40).NoUpdate(),
                TFieldDef("rep_fax").DisplayLabel(QStringLiteral("Fax")).Size(40).NoUpdate(),
                TFieldDef("rep_email").DisplayLabel(QStringLiteral("Email")).Size(254).NoUpdate()},
               &USFornRep),
      QueryCFOP_Reverso("select * from cfop_reverso where cfoprevempparcod = :0 and cfoprevforparcod = :1 "
                        "order by cfoprevempparcod, cfoprevforparcod, cfoprevcfopcod",
                        {TFieldDef("cfoprevempparcod").Visible(false), TFieldDef("cfoprevforparcod").Visible(false),
                         TFieldDef("cfoprevcfopcod").DisplayLabel(QStringLiteral("CFOP")),
                         TFieldDef("cfoprevcfopcodreverso").DisplayLabel(QStringLiteral("CFOP Entr")),
                         TFieldDef("cfopdes").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 250),
                         TFieldDef("cfop_reverso_des").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 250)},
                        &USCFOP),
      QueryCST_Reverso("select * from cst_reverso where cstrevempparcod = :0 and cstrevforparcod = :1 "
                       "order by cstrevempparcod, cstrevforparcod, cstrevcstcod",
                       {TFieldDef("cstrevempparcod").Visible(false), TFieldDef("cstrevforparcod").Visible(false),
                        TFieldDef("cstrevcstcod").DisplayLabel(QStringLiteral("CST")),
                        TFieldDef("cstrevcstreverso").DisplayLabel(QStringLiteral("CST Entrada")),
                        TFieldDef("cstdes").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 254),
                        TFieldDef("cst_reverso_des").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 254)},
                       &USCST),
      QueryCSTIPI_Reverso(
          "select * from cst_ipi_reverso where cst_ipi_rev_empparcod = :0 and cst_ipi_rev_forparcod = :1 "
          "order by cst_ipi_rev_empparcod, cst_ipi_rev_forparcod, cst_ipi_rev_cstcod",
          {TFieldDef("cst_ipi_rev_empparcod").Visible(false), TFieldDef("cst_ipi_rev_forparcod").Visible(false),
           TFieldDef("cst_ipi_rev_cstcod").DisplayLabel(QStringLiteral("CST")),
           TFieldDef("cst_ipi_rev_cstreverso").DisplayLabel(QStringLiteral("CST Entrada")),
           TFieldDef("cst_ipi_cst_des").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 254),
           TFieldDef("cst_ipi_cst_reverso_des").DisplayLabel(QStringLiteral("Descrição")).Calculated(TF::ftString, 254)},
          &USCSTIPI),
      DsFTP(&QueryFTP, false),
      DsFornRep(&QFornRep, false),
      DsCFOP(&QueryCFOP_Reverso, false),
      DsCST(&QueryCST_Reverso, false),
      DsCSTIPI(&QueryCSTIPI_Reverso, false)
{
    QueryFTP.Name = QStringLiteral("QueryFTP");
    QFornRep.Name = QStringLiteral("QFornRep");
    QueryCFOP_Reverso.Name = QStringLiteral("QueryCFOP_Reverso");
    QueryCST_Reverso.Name = QStringLiteral("QueryCST_Reverso");
    QueryCSTIPI_Reverso.Name = QStringLiteral("QueryCSTIPI_Reverso");
    // With cached updates a Post stays in memory until the updates are applied. This class does
    // not apply them itself; it passes the queries on through Detalhes.
    for (TQuery* q : {&QueryFTP, &QFornRep, &QueryCFOP_Reverso, &QueryCST_Reverso, &QueryCSTIPI_Reverso})
        q->SetCachedUpdates(true);

    // Calculated fields are worked out row by row. Products and tax groups repeat across rows, and
    // the remembered descriptions spare a new lookup for each repetition.
    QueryFTP.OnCalcFields = [](TDataSet& d) {
        d[u"prodes"].SetValue(Descricoes().Descricao(Lookups::ProdutoDescricao, d[u"fptprocod"].Value()));
        d[u"gtentr_des"].SetValue(Descricoes().Descricao(Lookups::GrupoTributacaoEntrada, d[u"fptgtentrcod"].Value()));
    };
    // Both codes are described from the one CFOP lookup, although the panel offers separate lists
    // for the outgoing and the entry code.
    QueryCFOP_Reverso.OnCalcFields = [](TDataSet& d) {
        d[u"cfopdes"].SetValue(Descricoes().Descricao(Lookups::CFOP, d[u"cfoprevcfopcod"].Value()));
        d[u"cfop_reverso_des"].SetValue(Descricoes().Descricao(Lookups::CFOP, d[u"cfoprevcfopcodreverso"].Value()));
    };
    QueryCST_Reverso.OnCalcFields = [](TDataSet& d) {
        d[u"cstdes"].SetValue(Descricoes().Descricao(Lookups::CSTPisCofins, d[u"cstrevcstcod"].Value()));
        d[u"cst_reverso_des"].SetValue(Descricoes().Descricao(Lookups::CSTPisCofins, d[u"cstrevcstreverso"].Value()));
    };
    QueryCSTIPI_Reverso.OnCalcFields = [](TDataSet& d) {
        d[u"cst_ipi_cst_des"].SetValue(Descricoes().Descricao(Lookups::CSTIPI, d[u"cst_ipi_rev_cstcod"].Value()));
        d[u"cst_ipi_cst_reverso_des"].SetValue(Descricoes().Descricao(Lookups::CSTIPI, d[u"cst_ipi_rev_cstreverso"].Value()));
    };
    // Only the representatives need these handlers: the other four lists get their checks and
    // their supplier code from the panels. The lambdas may hold this because the query is a member
    // and does not outlive the object.
    QFornRep.BeforeInsert = [this](TDataSet& d) { QFornRepBeforeInsert(d); };
    QFornRep.OnNewRecord = [this](TDataSet& d) { QFornRepNewRecord(d); };
    QFornRep.BeforePost = [this](TDataSet& d) { QFornRepBeforePost(d); };
    QFornRep.BeforeDelete = [this](TDataSet& d) { QFornRepBeforeDelete(d); };
}

void TFornecedorListas::Abrir(int Fornecedor)
{
    // Has to come before the queries are opened, since their calculated fields would otherwise
    // show descriptions remembered from earlier, even if they have changed in the meantime.
    Descricoes().Esquecer();
    QueryFTP.Open(Fornecedor);
    QFornRep.Open(Fornecedor);
    // The mappings are kept per company, so the values go in the order of the SQL: :0 is the
    // company, :1 the supplier. The two lists above depend on the supplier alone.
    for (TQuery* q : {&QueryCFOP_Reverso, &QueryCST_Reverso, &QueryCSTIPI_Reverso})
        q->Open(QVariantList{Sessao().Empresa, Fornecedor});
}

QList<TCadastroParceiro::TDetalhe> TFornecedorListas::Detalhes()
{
    // Each list is paired with the column that ties its rows to the supplier. A new list has to be
    // added here and in Abrir as well. The company column of the mappings is not named;
    // TPainelReverso::Escrever fills it.
    return {{&QueryFTP, QStringLiteral("fptforparcod")},
            {&QFornRep, QStringLiteral("fornrep_forparcod")},
            {&QueryCFOP_Reverso, QStringLiteral("cfoprevforparcod")},
            {&QueryCST_Reverso, QStringLiteral("cstrevforparcod")},
            {&QueryCSTIPI_Reverso, QStringLiteral("cst_ipi_rev_forparcod")}};
}

void TFornecedorListas::QFornRepBeforeInsert(TDataSet&)
{
    // A callback that has not been set counts as "not editing", so the insert is refused and not
    // let through.
    if (!Editando || !Editando())
        Abort();
}

void TFornecedorListas::QFornRepNewRecord(TDataSet& DataSet)
{
    // The grid hides this column, so the user could not fill it in. Without a callback the code is
    // 0.
    DataSet[u"fornrep_forparcod"].SetAsInteger(Fornecedor ? Fornecedor() : 0);
}

void TFornecedorListas::QFornRepBeforePost(TDataSet& DataSet)
{
    TField& rep = DataSet[u"fornrep_repparcod"];
    // The exception carries the field along with the text, so whoever handles it can tell which
    // field was refused.
    if (rep.AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("O código do representante não pode ser menor ou igual a zero."), &rep);
}

void TFornecedorListas::QFornRepBeforeDelete(TDataSet& DataSet)
{
    // The editing state comes before the question, so that nobody is asked to confirm a removal
    // that is not allowed anyway.
    if (!Editando || !Editando())
        Abort();
    // Any answer other than mrYes cancels, including a dialog that is closed without a choice.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja retirar \r\no Representante :") + DataSet[u"rep_des"].AsString()
                            + QStringLiteral(" deste fornecedor?"),
                        tmConfirmacao)
        != mrYes)
        Abort();
}

// ---- products -----------------------------------------------------------------------------------------------------

TPainelProdutoFornecedor::TPainelProdutoFornecedor(TFornecedorListas& l, QWidget* parent)
    : TPainelEntrada(QStringLiteral("Produtos do Fornecedor"), QStringLiteral("GroupBoxProdutos"), l.DsFTP, parent), L(l)
{
    using P = TPainelProdutoFornecedor;
    // The declaration can be shared by all panels of this class because it holds pointers to
    // members, not widgets: Em says which member of the panel being built receives the edit.
    static const TDeclaracaoTela d{
        Edit("EditProCod", "Produto").Lookup(Lookups::ProdutoFornecedor, "bbPro", {{"EditProdes", 3}})
            .Em(&P::EditProCod),
        Linha(),
        Edit("EditGtentrCod", "Grupo Trib. de Ent.").Lookup(Lookups::GrupoTributacaoEntrada, "bbgtentr",
                                                            {{"EditGtentr_des", 3}})
            .Em(&P::EditGtentrCod),
        Linha(),
        tavoren::Grade("DBGrid1", "tabela",
                       {{"fptprocod", "Produto", 70}, {"prodes", "Descrição", 260}, {"fptgtentrcod", "Grupo Trib.", 80},
                        {"gtentr_des", "Descrição", 200}})
            .Colunas(6),
    };
    Construir(d);
    // EditProCod is filled in by Construir, so the key can be named only after it.
    DefinirChave(EditProCod);
    // Enter in the tax group, or a group taken from its list, writes the product's row.
    DefinirConfirmacao(EditGtentrCod, true);
    // Comes last because it needs the key's search button and replaces that button's click. The
    // focus goes to the product edit before the search starts.
    ExigirFornecedorGravado(this, EditProCod, m_botaoChave, L.Fornecedor, [this] {
        EditProCod->setFocus();
        Pesquisar(EditProCod);
    });
}

QVariantList TPainelProdutoFornecedor::ValoresLookup() const
{
    // Read anew on each call, so the lookups follow a change of supplier while the panel stays
    // open.
    return {Sessao().Empresa, L.Fornecedor ? L.Fornecedor() : 0};
}

void TPainelProdutoFornecedor::Validar()
{
    if (!L.Editando || !L.Editando())
        Recusar(QString(), nullptr);
    // A code without a description is refused as well: the empty description shows that the typed
    // code has not been matched to a product.
    if (EditProCod->text().trimmed().isEmpty() || m_descricaoChave->text().isEmpty())
        Recusar(QString(), EditProCod);
    if (!ValidarCodigo(EditGtentrCod))
        Recusar(QString(), EditGtentrCod);
}

void TPainelProdutoFornecedor::Escrever()
{
    TQuery& q = L.QueryFTP;
    // A product that is already in the list has its row changed, so entering it again with another
    // tax group replaces the group and does not add a second row. Post then leaves the change in
    // the query's cache.
    if (Localizar(EditProCod->text().trimmed()))
        q.Edit();
    else
        q.Append();
    q[u"fptforparcod"].SetAsInteger(L.Fornecedor ? L.Fornecedor() : 0);
    q[u"fptprocod"].SetAsInteger(EditProCod->text().trimmed().toInt());
    q[u"fptgtentrcod"].SetAsInteger(EditGtentrCod->text().trimmed().toInt());
    q.Post();
}

bool TPainelProdutoFornecedor::Localizar(const QString& chave)
{
    // Compares as a number, so "0015" finds the row of product 15. Text that is not a number
    // becomes 0.
    return L.QueryFTP.Locate(QStringLiteral("fptprocod"), chave.toInt());
}

void TPainelProdutoFornecedor::Carregar()
{
    EditProCod->setText(L.QueryFTP[u"fptprocod"].AsString());
    // The descriptions come from the row's calculated fields, so showing a row needs no lookup.
    // They are set along with the codes because Validar refuses a product whose description is
    // empty.
    m_descricaoChave->setText(L.QueryFTP[u"prodes"].AsString());
    EditGtentrCod->setText(L.QueryFTP[u"fptgtentrcod"].AsString());
    // first() needs at least one description edit on the lookup; the declaration gives it
    // EditGtentr_des.
    m_lookups[EditGtentrCod].descricoes.first()->setText(L.QueryFTP[u"gtentr_des"].AsString());
    EditProCod->setFocus();
}

QString TPainelProdutoFornecedor::ChaveDaLinha() { return L.QueryFTP[u"fptprocod"].AsString(); }

// ---- reverse mappings -----------------------------------------------------------------------------------------

const TDefinicaoReverso& ReversoCFOP()
{
    // The values are matched to the members by position, so their order has to follow the struct.
    // The closing true makes the panel treat CFOP codes as integers: "5102" is stored and searched
    // as 5102.
    static const TDefinicaoReverso d{
        "GroupBoxCFOPReverso", "CFOP Reverso", "cfoprevempparcod", "cfoprevforparcod", "cfoprevcfopcod",
        "cfoprevcfopcodreverso", "cfopdes", "cfop_reverso_des", "EditCFOPCod", "EditCFOPDes", "bbCFOP",
        "CFOP da Nota(Saída)", "EditCFOPCodEnt", "EditCFOPDesEnt", "bbCFOPEnt", "CFOP Entrada(Entrada)",
        "bbinserirCFOP", "DBGrid2", "CFOP", "CFOP Entr", "Preencha o CFOP de saída ( informado no XML da nota ).",
        "Preencha o CFOP de Entrada.", &Lookups::CFOPSaida, &Lookups::CFOPEntrada, &Lookups::CFOP, true};
    return d;
}

const TDefinicaoReverso& ReversoCST()
{
    // The closing false keeps the codes as text. As integers, "01" would turn into 1 and lose its
    // leading zero.
    static const TDefinicaoReverso d{
        "GroupBoxCSTReverso", "CST PIS/COFINS Reverso", "cstrevempparcod", "cstrevforparcod", "cstrevcstcod",
        "cstrevcstreverso", "cstdes", "cst_reverso_des", "EditCSTCod", "EditCSTDes", "bbCST", "CST da Nota(Saída)",
        "EditCSTCod_Ent", "EditCSTDes_Ent", "bbCst_Ent", "CST Entrada(Entrada)", "bbInserirCST", "DBGridCST_Reverso",
        "CST", "CST Entrada", "Preencha o CST ICMS de saída ( informado no XML da nota ).",
        "Preencha o CST ICMS de Entrada.", &Lookups::CSTPisCofinsSaida, &Lookups::CSTPisCofinsEntrada,
        &Lookups::CSTPisCofins, false};
    return d;
}

const TDefinicaoReverso& ReversoCSTIPI()
{
    // The IPI codes are text too, for the same reason: "00" and "0" must not become the same key.
    static const TDefinicaoReverso d{
        "GroupBoxCSTIPIReverso", "CST IPI Reverso", "cst_ipi_rev_empparcod", "cst_ipi_rev_forparcod",
        "cst_ipi_rev_cstcod", "cst_ipi_rev_cstreverso", "cst_ipi_cst_des", "cst_ipi_cst_reverso_des", "EditCSTIPICod",
        "EditCSTIPIDes", "bbCSTIPI", "CST da Nota (Saída)", "EditCSTIPICod_Ent", "EditCSTIPIDes_Ent", "bbCSTIPI_Ent",
        "CST Entrada(Entrada)", "Button1", "DBGridCSTIPI", "CST", "CST Entrada",
        "Preencha o CST IPI de saída ( informado no XML da nota ).", "Preencha o CST IPI de Entrada.",
        &Lookups::CSTIPISaida, &Lookups::CSTIPIEntrada, &Lookups::CSTIPI, false};
    return d;
}

// lista and fonte have to belong together: the grid shows what fonte delivers, while the panel
// searches and writes in lista. With a mismatched pair, new rows would not appear in the grid.
TPainelReverso::TPainelReverso(const TDefinicaoReverso& d, TFornecedorListas& l, TQuery& lista, TDataSource& fonte,
                               QWidget* parent)
    : TPainelEntrada(QString::fromUtf8(d.titulo), QString::fromLatin1(d.grupo), fonte, parent), D(d), L(l), Q(lista)
{
    // Not static, unlike the product panel's declaration: the names and lookups come from d and
    // differ between the three mappings.
    const TDeclaracaoTela declaracao{
        Edit(d.editNota, d.legendaNota).Lookup(*d.lookupNota, d.botaoNota, {{d.editNotaDes, 3}}),
        Linha(),
        Edit(d.editEntrada, d.legendaEntrada).Lookup(*d.lookupEntrada, d.botaoEntrada, {{d.editEntradaDes, 3}}),
        Botao(d.botaoInserir, "+").Dica("Inserir"),
        Linha(),
        tavoren::Grade(d.grade, "tabela",
                       {{d.colunaNota, d.tituloNota, 70}, {d.descricaoNota, "Descrição", 260},
                        {d.colunaEntrada, d.tituloEntrada, 80}, {d.descricaoEntrada, "Descrição", 260}})
            .Colunas(7),
    };
    Construir(declaracao);
    // The edits are fetched by name because their names vary with the definition. This works only
    // once Construir has created them.
    EditNota = m_componentes.Controle<QLineEdit>(QString::fromLatin1(d.editNota));
    EditEntrada = m_componentes.Controle<QLineEdit>(QString::fromLatin1(d.editEntrada));
    DefinirChave(EditNota);
    // Enter in the entry code, or the insert button, writes the row.
    DefinirConfirmacao(EditEntrada);
    auto* inserir = m_componentes.Controle<QAbstractButton>(QString::fromLatin1(d.botaoInserir));
    m_controles << inserir;
    // The button takes the same path as Enter in the entry code, so both pass through the same
    // checks.
    connect(inserir, &QAbstractButton::clicked, this, [this] { Confirmar(); });
    ExigirFornecedorGravado(this, EditNota, m_botaoChave, L.Fornecedor, [this] {
        EditNota->setFocus();
        Pesquisar(EditNota);
    });
}

void TPainelReverso::Validar()
{
    if (!L.Editando || !L.Editando())
        Recusar(QString(), nullptr);
    if (EditNota->text().trimmed().isEmpty() || m_descricaoChave->text().isEmpty())
        Recusar(QString::fromUtf8(D.mensagemNota), EditNota);
    // The test for empty stands apart from ValidarCodigo, so a blank entry code is refused
    // whatever ValidarCodigo makes of it.
    if (EditEntrada->text().trimmed().isEmpty() || !ValidarCodigo(EditEntrada))
        Recusar(QString::fromUtf8(D.mensagemEntrada), EditEntrada);
}

void TPainelReverso::Escrever()
{
    const QString nota = EditNota->text().trimmed(), entrada = EditEntrada->text().trimmed();
    // There is one row per code on the invoice: entering 5102 again with another entry code
    // changes the existing mapping. Validar has to have run first, because toInt would turn a
    // wrong numeric code into 0 without an error.
    if (Localizar(nota))
        Q.Edit();
    else
        Q.Append();
    // Company and supplier are part of the row's key and hidden in the grid, so they are set here
    // on each write, for new and changed rows alike.
    Q[D.colunaEmpresa].SetAsInteger(Sessao().Empresa);
    Q[D.colunaFornecedor].SetAsInteger(L.Fornecedor ? L.Fornecedor() : 0);
    Q[D.colunaNota].SetValue(D.codigoNumerico ? QVariant(nota.toInt()) : QVariant(nota));
    Q[D.colunaEntrada].SetValue(D.codigoNumerico ? QVariant(entrada.toInt()) : QVariant(entrada));
    Q.Post();
}

bool TPainelReverso::Localizar(const QString& chave)
{
    // The value has to have the type in which Escrever stores the code; a text code such as "01"
    // searched as the number 1 could miss its row, and Escrever would then append a duplicate.
    return Q.Locate(QString::fromLatin1(D.colunaNota), D.codigoNumerico ? QVariant(chave.toInt()) : QVariant(chave));
}

void TPainelReverso::Carregar()
{
    EditNota->setText(Q[D.colunaNota].AsString());
    m_descricaoChave->setText(Q[D.descricaoNota].AsString());
    EditEntrada->setText(Q[D.colunaEntrada].AsString());
    // Takes the description from the row itself, as for the code from the invoice. The declaration
    // gives this lookup exactly one description edit, the one first() returns.
    m_lookups[EditEntrada].descricoes.first()->setText(Q[D.descricaoEntrada].AsString());
    EditNota->setFocus();
}

// Gives the code in the form Localizar accepts, so a row's key can be used to find that row again.
QString TPainelReverso::ChaveDaLinha() { return Q[D.colunaNota].AsString(); }

} // namespace tavoren
