/*
 * Edits the entry tax rules of the company by supplier, product and operation. Selecionar turns
 * the filters into two queries, one of suppliers and one of rows, and moving through the suppliers
 * filters the rows to the current one. Edits are posted to memory, where QTribEntrBeforePost
 * validates them and marks the changed rows. Gravar then replaces the marked rules in one
 * transaction, and the screen reads everything again so that the keys kept in the lido_ columns
 * match the table.
 */
#include "UnFormTribEntrada.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>

namespace tavoren {

namespace {

// The rule's value columns as the grid shows them; each row also carries what it was read with ("lido_" + the
// column), the key it is written by and what tells a change.
const QStringList& ColunasRegra()
{
    // Igual and Vazia work from these names. A column added here also needs itself and its lido_
    // twin in kLinhas, and a place in the insert of Gravar, or its edits would not be compared or
    // written.
    static const QStringList c{QStringLiteral("tribentropnfcod"),    QStringLiteral("tribentraliqicms"),
                               QStringLiteral("tribentraliqicmsenef"), QStringLiteral("tribentraliqicmsst"),
                               QStringLiteral("tribentriva"),        QStringLiteral("tribentrcfopcod"),
                               QStringLiteral("tribentrcsticms")};
    return c;
}

// The supplier-product pairs of the company's main-supplier rows, one row per rule of the pair (none: one row).
const char* const kLinhas =
    "select distinct f.fpeforparcod as parcod, p.procod, p.prodes,"
    " cast(cf.cfopdes as varchar(50)) as cfopdes, cast(o.opnfdes as varchar(50)) as opnfdes,"
    " cast(c.csttributacao as varchar(50)) as csttributacao,"
    " t.tribentropnfcod, t.tribentraliqicms, t.tribentraliqicmsenef, t.tribentraliqicmsst, t.tribentriva,"
    " t.tribentrcfopcod, cast(t.tribentrcsticms as varchar(4)) as tribentrcsticms,"
    " t.tribentropnfcod as lido_tribentropnfcod, t.tribentraliqicms as lido_tribentraliqicms,"
    " t.tribentraliqicmsenef as lido_tribentraliqicmsenef, t.tribentraliqicmsst as lido_tribentraliqicmsst,"
    " t.tribentriva as lido_tribentriva, t.tribentrcfopcod as lido_tribentrcfopcod,"
    " cast(t.tribentrcsticms as varchar(4)) as lido_tribentrcsticms,"
    " cast(case when t.tribentrprocod is not null then 'S' else 'N' end as varchar(1)) as presente,"
    " cast('N' as varchar(1)) as alterado"
    " from fpe f"
    " join est e on e.estempparcod = f.fpeempparcod and e.estprocod = f.fpeprocod"
    " join pro p on p.procod = f.fpeprocod"
    " left join tribentr t on t.tribentrempparcod = f.fpeempparcod and t.tribentrprocod = p.procod"
    " and t.tribentrforparcod = f.fpeforparcod"
    " left join cfop cf on cf.cfopcod = t.tribentrcfopcod"
    " left join cst c on c.cstcod = t.tribentrcsticms"
    " left join opnf o on o.opnfcod = t.tribentropnfcod"
    " where f.fpeempparcod = :0";

// Every supplier with a main-supplier row in the company, when the company stocks a product the filters find (a
// product filter leaves the other suppliers listed, with no rows).
const char* const kFornecedores =
    "select distinct pa.parcod, pa.pardes, pa.parfan"
    " from par pa join fpe f on f.fpeforparcod = pa.parcod"
    " where f.fpeempparcod = :0 and exists (select 1 from est e join pro p on p.procod = e.estprocod"
    " left join tribentr t on t.tribentrempparcod = e.estempparcod and t.tribentrprocod = p.procod"
    " and t.tribentrforparcod = f.fpeforparcod"
    " where e.estempparcod = f.fpeempparcod";

// The conditions come in two pieces because the supplier query puts them in different places:
// Produtos goes inside its exists, Fornecedor after the closing parenthesis. Valores serves both
// queries, so the placeholder numbers agree in either.
struct TCondicoesEntrada {
    QString Produtos, Fornecedor;
    QVariantList Valores;
};

// Produces conditions that fit both queries, which therefore have to keep the aliases e, f, p and
// t. With department 3 and supplier 12 filled in and the other codes blank, Produtos gets
// p.prodeppcod = cast(:1 as integer), Fornecedor gets f.fpeforparcod = cast(:2 as integer), and
// Valores holds the company, "3" and "12".
TCondicoesEntrada MontarCondicoes(const TFiltroTribEntrada& f)
{
    TCondicoesEntrada c;
    // The company has to come first, since both queries use it as :0.
    c.Valores << Sessao().Empresa;
    const auto condicao = [&](QString* destino, const QString& texto, const QString& valor) {
        // A blank filter adds neither text nor value, which keeps the numbering without gaps.
        if (valor.trimmed().isEmpty())
            return;
        *destino += QStringLiteral(" and ")
                    + QString(texto).replace(QLatin1Char('?'), QStringLiteral("cast(:%1 as integer)").arg(c.Valores.size()));
        // Appended after the text is built, because the size before the append is the number of
        // this placeholder. The value travels as text, hence the cast in the SQL.
        c.Valores << valor.trimmed();
    };
    // The left join leaves the rule's columns null where the pair has none, and this tells the two
    // situations apart. Any value other than 0 and 1 adds no condition and lists both.
    if (f.Situacao == 0)
        c.Produtos += QStringLiteral(" and (t.tribentrprocod is null or t.tribentrprocod = 0)");
    else if (f.Situacao == 1)
        c.Produtos += QStringLiteral(" and t.tribentrprocod > 0");
    condicao(&c.Produtos, QStringLiteral("p.proscatcod = ?"), f.SubCategoria);
    condicao(&c.Produtos, QStringLiteral("p.procatcod = ?"), f.Categoria);
    condicao(&c.Produtos, QStringLiteral("p.prosecpcod = ?"), f.Secao);
    condicao(&c.Produtos, QStringLiteral("p.prodeppcod = ?"), f.Departamento);
    condicao(&c.Produtos, QStringLiteral("p.procod = ?"), f.Produto);
    condicao(&c.Produtos, QStringLiteral("e.estcecod = ?"), f.CategoriaComissao);
    condicao(&c.Produtos, QStringLiteral("e.estappcod = ?"), f.Aplicacao);
    condicao(&c.Fornecedor, QStringLiteral("f.fpeforparcod = ?"), f.Fornecedor);
    return c;
}

// Null counts as zero here and in Inteiro, so a rate read as null and then typed as 0 is not a
// change.
double Numero(TField& f) { return f.IsNull() ? 0 : f.AsFloat(); }
int Inteiro(TField& f) { return f.IsNull() ? 0 : f.AsInteger(); }

// Compares a column with its value as read.
bool Igual(TDataSet& d, const QString& coluna)
{
    TField& agora = d.FieldByName(coluna);
    TField& lido = d.FieldByName(QStringLiteral("lido_") + coluna);
    // The CST is compared as text, since its leading zeros matter: 020 and 20 would be equal as
    // numbers.
    if (coluna == QLatin1String("tribentrcsticms"))
        return agora.AsString().trimmed() == lido.AsString().trimmed();
    // The tolerance absorbs floating point noise: 18 and 18.00004 are equal, 18 and 18.0001 are
    // not.
    return std::abs(Numero(agora) - Numero(lido)) < 0.00005;
}

// A row with no value at all holds no rule.
bool Vazia(TDataSet& d)
{
    // The CST is tested as text, because 00 is a filled-in code although its number is zero.
    for (const QString& c : ColunasRegra())
        if (c == QLatin1String("tribentrcsticms") ? !d.FieldByName(c).AsString().trimmed().isEmpty()
                                                  : Numero(d.FieldByName(c)) != 0)
            return false;
    return true;
}

} // namespace

TFormTribEntrada::TFormTribEntrada(QWidget* parent)
    : TFormBase(parent), DsForn(&QForn, false), DsTribEntr(&QTribEntr, false)
{
    setObjectName(QStringLiteral("FormTribEntrada"));
    QForn.Name = QStringLiteral("QForn");
    QTribEntr.Name = QStringLiteral("QTribEntr");
    // The rows live in memory until "Gravar" writes the changed ones itself.
    QTribEntr.SetCachedUpdates(true);
    // The rows come from the supplier-product pairs of the query, so the grid may neither add nor
    // remove any; a rule is removed by emptying its values.
    QTribEntr.BeforeInsert = [](TDataSet&) { Abort(); };
    QTribEntr.BeforeDelete = [](TDataSet&) { Abort(); };
    QTribEntr.BeforePost = [this](TDataSet& d) { QTribEntrBeforePost(d); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormTribEntrada(), {{"forn", &DsForn}, {"tribentr", &DsTribEntr}});
    setWindowTitle(QStringLiteral("Tributação de Entrada"));
    StatusBar1->DefinirLarguraPainel(0, 520);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("F7 -> Repetir Valores Sobrescrevendo | F8 -> Repetir Valores ( "
                                                     "somente os não informados)"));
    StatusBar1->DefinirLarguraPainel(1, 420);
    StatusBar1->DefinirTextoPainel(1, QStringLiteral("Ctrl pressionado executa para todos os fornecedores selecionados"));
    // A row is known by its product and by the operation as read, not the one being typed, so it
    // keeps its identity while the user changes the operation.
    m_grade = new TGradeRegras(
        DBGridTribEntr, QTribEntr,
        {.CampoChave = QStringLiteral("parcod"),
         .CampoValor = QStringLiteral("tribentraliqicms"),
         .CampoDescricao = QString(),
         .CampoPresente = QStringLiteral("presente"),
         .CampoAlterado = QStringLiteral("alterado"),
         .CamposLinha = {QStringLiteral("procod"), QStringLiteral("lido_tribentropnfcod")},
         .PerguntaChave = QStringLiteral("Tem certeza que deseja repetir os valores desse estado para os demais estados?"),
         .PerguntaTodas =
             QStringLiteral("Tem certeza que deseja repetir os valores desse Fornecedor para os demais Fornecedores?"),
         .ColunasValor = {{QStringLiteral("tribentropnfcod"), QStringLiteral("opnfdes")},
                          {QStringLiteral("tribentraliqicmsenef"), QString()},
                          {QStringLiteral("tribentraliqicmsst"), QString()},
                          {QStringLiteral("tribentriva"), QString()},
                          {QStringLiteral("tribentrcfopcod"), QStringLiteral("cfopdes")},
                          {QStringLiteral("tribentrcsticms"), QStringLiteral("csttributacao")}},
         .CamposRepetidos = {QStringLiteral("tribentraliqicms"), QStringLiteral("tribentrcfopcod"),
                             QStringLiteral("cfopdes"), QStringLiteral("tribentrcsticms"),
                             QStringLiteral("csttributacao")}});
    QForn.AfterScroll = [this](TDataSet& d) {
        // A row still in edit is posted before the filter moves to another supplier, which also
        // puts it through QTribEntrBeforePost.
        if (QTribEntr.IsEditing())
            QTribEntr.Post();
        if (d.Active() && !d.IsEmpty() && QTribEntr.Active())
            m_grade->FiltrarChave(d[u"parcod"].AsInteger());
    };
    m_lookups = new TCriadorLookupGrid(DBGridTribEntr);
    QTribEntr.AfterOpen = [this](TDataSet& d) {
        // Runs at each opening: the columns are locked first, and DefinirEdicao then applies the
        // editing state in force.
        for (int i = 0; i < DBGridTribEntr->ColumnCount(); ++i)
            DBGridTribEntr->Columns(i)->SetReadOnly(true);
        m_grade->DefinirEdicao(m_grade->Editando());
        // The lookups need the fields of an open dataset, so they are attached at the first
        // opening; the flag keeps later ones from attaching them again.
        if (m_lookupsLigados)
            return;
        const std::pair<const char*, std::pair<const char*, const TLookup*>> colunas[] = {
            {"tribentropnfcod", {"opnfdes", &Lookups::OperacaoNaturezaEntrada}},
            {"tribentrcfopcod", {"cfopdes", &Lookups::CFOPEntrada}},
            {"tribentrcsticms", {"csttributacao", &Lookups::CSTICMS}}};
        // A column that the grid does not show is passed over.
        for (const auto& [codigo, alvo] : colunas)
            if (TColumn* c = DBGridTribEntr->ColumnByFieldName(QString::fromLatin1(codigo)))
                m_lookups->AdicionarColuna(c, {&d.FieldByName(QString::fromLatin1(alvo.first))}, *alvo.second);
        m_lookupsLigados = true;
    };
    DBGridForn->SetReadOnly(true);
    // Situation 2 sets no condition in MontarCondicoes, so the screen starts with pairs with and
    // without a rule.
    EscolherSituacao(2);
    // The supplier query is not open yet, so this also leaves the change button disabled.
    MudarEstado(false);
}

TFormTribEntrada::~TFormTribEntrada() = default;

QWidget* TFormTribEntrada::RGSituacao() const { return Componentes.Controle<QWidget>(QStringLiteral("RGSituacao")); }

// Clicks the option's button, found by name as in RGSituacao_2, so the group reacts as it does to
// the user. A click on a disabled button does nothing, and neither does an index with no button.
void TFormTribEntrada::EscolherSituacao(int Indice)
{
    if (auto* b = RGSituacao()->findChild<QAbstractButton*>(QStringLiteral("RGSituacao_%1").arg(Indice)))
        b->click();
}

TFiltroTribEntrada TFormTribEntrada::Filtro() const
{
    // A control that is not found counts as blank text, and so as a filter not used.
    const auto texto = [this](const char* nome) {
        const auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(nome));
        return e ? e->text().trimmed() : QString();
    };
    TFiltroTribEntrada f;
    f.Situacao = RGSituacao()->property("ItemIndex").toInt();
    f.Fornecedor = texto("EditForCod");
    f.Produto = texto("EditProCod");
    f.Departamento = texto("EditDepCod");
    f.Secao = texto("EditSecpCod");
    f.Categoria = texto("EditCatCod");
    f.SubCategoria = texto("EditScatCod");
    f.CategoriaComissao = texto("EditCeCod");
    f.Aplicacao = texto("EditAppCod");
    return f;
}

void TFormTribEntrada::Selecionar()
{
    const TCondicoesEntrada c = MontarCondicoes(Filtro());
    {
        // The controls stay detached until the end of this block, so they do not follow the
        // closing and reopening.
        TControlesDesligados desligados(QTribEntr);
        QTribEntr.Close();
        QTribEntr.SetFiltered(false);
        QTribEntr.SetSQL(QString::fromLatin1(kLinhas) + c.Produtos + c.Fornecedor
                         + QStringLiteral(" order by p.procod, t.tribentropnfcod"));
        QTribEntr.SetParams(c.Valores);
        QTribEntr.Open();
    }
    // The suppliers open after the rows, so that AfterScroll finds an active row query to filter.
    QForn.Close();
    // The parenthesis closes the exists left open in kFornecedores. The supplier condition follows
    // it and limits the list itself.
    QForn.SetSQL(QString::fromLatin1(kFornecedores) + c.Produtos + QStringLiteral(")") + c.Fornecedor
                 + QStringLiteral(" order by pa.parcod"));
    QForn.SetParams(c.Valores);
    QForn.Open();
    // With no supplier found the rows are filtered by key 0 instead of being left unfiltered.
    m_grade->FiltrarChave(QForn.IsEmpty() ? 0 : QForn[u"parcod"].AsInteger());
}

void TFormTribEntrada::tbSelecionarClick()
{
    Selecionar();
    PageControl1->setCurrentIndex(1);
    // Has to follow Selecionar, because the change button is enabled only once the supplier query
    // is open.
    MudarEstado(false);
}

// The one switch between browsing and editing. While editing, the filters, the selection and the
// exit button are off, so a new selection cannot replace rows that are not yet saved.
void TFormTribEntrada::MudarEstado(bool Editando)
{
    m_grade->DefinirEdicao(Editando);
    DsTribEntr.AutoEdit = Editando;
    DBGridTribEntr->SetReadOnly(!Editando);
    Componentes.Habilitar(QStringLiteral("filtro"), !Editando);
    RGSituacao()->setEnabled(!Editando);
    tbSelecionar->setEnabled(!Editando);
    tbSair->setEnabled(!Editando);
    tbGravar->setEnabled(Editando);
    tbAlterar->setEnabled(!Editando && QForn.Active());
}

void TFormTribEntrada::tbAlterarClick()
{
    if (!QForn.Active())
        return;
    MudarEstado(true);
    PageControl1->setCurrentIndex(1);
    DBGridTribEntr->setFocus();
}

// Each post passes here, whether it comes from the grid, a change of supplier or the save. The
// three codes are tested before anything is written to the row; Abort stops the post, and
// tbGravarClick ends the save on it.
void TFormTribEntrada::QTribEntrBeforePost(TDataSet& d)
{
    // A code set without leaving its cell has not been through the column's lookup.
    const int opnf = Inteiro(d[u"tribentropnfcod"]), cfop = Inteiro(d[u"tribentrcfopcod"]);
    const QString cst = d[u"tribentrcsticms"].AsString().trimmed();
    if (opnf > 0 && !Lookups::OperacaoNaturezaEntrada.Existe(opnf)) {
        MostrarMensagem(QStringLiteral("A operação %1 não é uma operação de entrada.").arg(opnf), tmAdvertencia);
        Abort();
    }
    if (cfop > 0 && !Lookups::CFOPEntrada.Existe(cfop)) {
        MostrarMensagem(QStringLiteral("O CFOP %1 não é um CFOP de entrada.").arg(cfop), tmAdvertencia);
        Abort();
    }
    if (!cst.isEmpty() && !Lookups::CSTICMS.Existe(cst)) {
        MostrarMensagem(QStringLiteral("O CST %1 não está cadastrado.").arg(cst), tmAdvertencia);
        Abort();
    }
    // The descriptions are fetched again to match the codes, cut to the 50 characters that kLinhas
    // casts them to.
    if (opnf > 0)
        d[u"opnfdes"].SetAsString(Lookups::OperacaoNaturezaEntrada.Descricao(opnf).left(50));
    else
        d[u"opnfdes"].Clear();
    if (cfop > 0) {
        d[u"cfopdes"].SetAsString(Lookups::CFOPEntrada.Descricao(cfop).left(50));
    } else {
        // A zero CFOP becomes null, the same as Gravar sends to the table.
        d[u"tribentrcfopcod"].Clear();
        d[u"cfopdes"].Clear();
    }
    if (cst.isEmpty())
        d[u"csttributacao"].Clear();
    else
        d[u"csttributacao"].SetAsString(Lookups::CSTICMS.Descricao(cst).left(50));
    bool mudou = false;
    // Compares with the values read, not with those of the last post. The mark is not taken back
    // here: a rate changed from 18 to 12 and then back to 18 leaves the row marked, and Gravar
    // rewrites it with the same values.
    for (const QString& c : ColunasRegra())
        mudou = mudou || !Igual(d, c);
    if (mudou)
        d[u"alterado"].SetAsString(QStringLiteral("S"));
    const bool presente = Numero(d[u"tribentraliqicms"]) > 0 || cfop > 0 || !cst.isEmpty();
    d[u"presente"].SetAsString(presente ? QStringLiteral("S") : QStringLiteral("N"));
}

// Works in two steps: the marked rows are first copied out of the dataset, then the table is
// written from that list, so the transaction does not move through the grid's data.
void TFormTribEntrada::Gravar()
{
    struct TLinha {
        int Produto, Fornecedor;
        QVariant OperacaoLida; // null: the row had no rule
        // True when the user cleared all the values, which makes the save delete the rule without
        // inserting another.
        bool Vazia;
        int Operacao, CFOP;
        double AliqICMS, AliqBenef, AliqST, IVA;
        QString CST;
    };
    QList<TLinha> linhas;
    {
        TControlesDesligados desligados(QTribEntr);
        // The filter shows one supplier, and changes made to the others have to be saved too.
        TFiltroDesligado semFiltro(QTribEntr);
        // The scan moves the current row, so the user's place is kept here and restored below if
        // it still exists.
        const TBookmark marca = QTribEntr.GetBookmark();
        for (QTribEntr.First(); !QTribEntr.Eof(); QTribEntr.Next()) {
            TDataSet& d = QTribEntr;
            if (d[u"alterado"].AsString() != QLatin1String("S"))
                continue;
            linhas << TLinha{d[u"procod"].AsInteger(),
                             d[u"parcod"].AsInteger(),
                             d[u"lido_tribentropnfcod"].IsNull() ? QVariant() : QVariant(d[u"lido_tribentropnfcod"].AsInteger()),
                             Vazia(d),
                             Inteiro(d[u"tribentropnfcod"]),
                             Inteiro(d[u"tribentrcfopcod"]),
                             Numero(d[u"tribentraliqicms"]),
                             Numero(d[u"tribentraliqicmsenef"]),
                             Numero(d[u"tribentraliqicmsst"]),
                             Numero(d[u"tribentriva"]),
                             d[u"tribentrcsticms"].AsString().trimmed()};
        }
        if (QTribEntr.BookmarkValid(marca))
            QTribEntr.GotoBookmark(marca);
    }
    const int empresa = Sessao().Empresa;
    // The deletions and insertions share one transaction, so an exception thrown inside leaves the
    // rules as they were. For rows that swap operations 1 and 2, both old keys are gone before
    // either new one is inserted.
    TControleTransacao::Executar(this, [&] {
        // Every changed rule leaves its own key first, so two rows trading operations both land.
        for (const TLinha& l : linhas)
            if (!l.OperacaoLida.isNull())
                ExecutarComando(QStringLiteral("delete from tribentr where tribentrempparcod = :0 and tribentrprocod = :1 "
                                               "and tribentrforparcod = :2 and tribentropnfcod = :3"),
                                QVariantList{empresa, l.Produto, l.Fornecedor, l.OperacaoLida});
        for (const TLinha& l : linhas) {
            if (l.Vazia)
                continue;
            // Sees the deletions and insertions already made in this transaction. If two rows of
            // the same supplier and product are both given operation 5, the first is inserted and
            // the second is found here and stops the save; an untouched rule with operation 5
            // stops it too.
            if (ExisteRegistro(QStringLiteral("select 1 from tribentr where tribentrempparcod = :0 and tribentrprocod = :1 "
                                              "and tribentrforparcod = :2 and tribentropnfcod = :3"),
                               QVariantList{empresa, l.Produto, l.Fornecedor, l.Operacao}))
                throw std::runtime_error(QStringLiteral("O produto %1 do fornecedor %2 já tem uma regra de entrada na "
                                                        "operação %3: nada foi gravado.")
                                             .arg(l.Produto)
                                             .arg(l.Fornecedor)
                                             .arg(l.Operacao)
                                             .toStdString());
            // An empty CFOP goes as null, whereas an empty operation goes as 0.
            ExecutarComando(QStringLiteral("insert into tribentr (tribentrempparcod, tribentrprocod, tribentrforparcod, "
                                           "tribentraliqicms, tribentrcfopcod, tribentrcsticms, tribentraliqicmsst, "
                                           "tribentriva, tribentropnfcod, tribentraliqicmsenef) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9)"),
                            QVariantList{empresa, l.Produto, l.Fornecedor, l.AliqICMS,
                                         l.CFOP > 0 ? QVariant(l.CFOP) : QVariant(), l.CST, l.AliqST, l.IVA, l.Operacao,
                                         l.AliqBenef});
        }
    });
}

// Returns true only after the rules are written. On a refusal, a failed test or a database error
// the screen stays in editing with its rows in memory, so the user can correct them and save
// again.
bool TFormTribEntrada::tbGravarClick()
{
    if (!m_grade->Editando())
        return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja prosseguir?"), tmConfirmacao) != mrYes)
        return false;
    try {
        // The row being typed is not marked as changed until it is posted; without this its last
        // edit would be left out.
        if (QTribEntr.IsEditing())
            QTribEntr.Post();
        Gravar();
    } catch (const EAbort&) {
        // No message here, since QTribEntrBeforePost has already told the user what was refused.
        return false;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Noted before Selecionar reopens the suppliers and loses the position.
    const int fornecedor = QForn.Active() && !QForn.IsEmpty() ? QForn[u"parcod"].AsInteger() : 0;
    MudarEstado(false);
    // Reading again brings the new keys into the lido_ columns; with the old ones, a second save
    // would delete by operations that no longer hold the rules.
    Selecionar();
    QForn.Locate(QStringLiteral("parcod"), fornecedor);
    MostrarMensagem(QStringLiteral("Tributação de Entrada atualizada com sucesso!"), tmInformacao);
    return true;
}

void TFormTribEntrada::tbSairClick() { close(); }

void TFormTribEntrada::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_grade->Editando()) {
        // The key is consumed whichever answer is given, so Escape does not go on to the base
        // form's handling while rules are being edited.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja desistir dessa operação?"), tmConfirmacao) == mrYes) {
            if (QTribEntr.IsEditing())
                QTribEntr.Cancel();
            MudarEstado(false);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormTribEntrada::FormClose(TCloseAction& Action)
{
    // The rows close before the suppliers, so a supplier scroll raised by the closing would find
    // no active rows to filter.
    QTribEntr.Close();
    QForn.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
