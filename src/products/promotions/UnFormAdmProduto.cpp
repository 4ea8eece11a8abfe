/*
 * Turns the filter page into one select, lists the result in a grid and writes the values typed on
 * the last page into the products marked there. The select starts with the logged-in company as
 * its first value and grows by one SQL piece per filter in use. A run gathers the marked codes and
 * the columns for pro, est and fpe first, asks for confirmation, and then sends its statements in
 * one transaction. It needs an open list with marks in it. Controls are found by name and combos
 * read by position, so both must agree with the screen declaration.
 */
#include "UnFormAdmProduto.h"

#include "UnFormAdmProdutoExporta.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>

#include <cmath>

namespace tavoren {

namespace {

// The product, its main packaging and supplier, its stock row and PIS/COFINS situation in the company (:0): a
// product without any of them is never listed. The tax rule of the company's state, the product's before the NCM's.
const char* const kSelecao =
    "select cast(' ' as char(1)) as chk, procod, proref, prodes, uvedes, uveun, uvecodbar, uvedivunit, uvepesobruto, "
    "uvepesoliq, cast(case when estdispven = 'S' then 'Ativo' else 'Inativo' end as varchar(7)) as Situacao, "
    "cast(case when estaprovcredicms = 'N' then 'N' else 'S' end as char(1)) as Cred_ICMS, "
    "cast(coalesce(nullif(trim(estgenero), ''), substr(proncm, 1, 2)) as varchar(2)) as Genero, proncm, procest, "
    "coalesce(tribproufdest, tribufdest) as uf, gtcod, gtdes as FigTributaria, gtcstcod as CSTicms, "
    "gtaliqicms as AliqICMS, gtpercredbc as ReducaoICMS, gtstiva as MVA, estcstpiscofinscod, "
    "cstpiscofins_aliq_pis as pis, cstpiscofins_aliq_cofins as cofins, estnatreceita as NatReceita, estcstipicod, "
    "coalesce(estaliqipi, 0) as estaliqipi, marcascod, marcasdes, deppcod, deppdes, secpcod, secpdes, catcod, catdes, "
    "scatcod, scatdes, f.parcod, cast(coalesce(nullif(trim(f.parfan), ''), f.pardes) as varchar(254)) as parfan, "
    "fm.munufsigla as fornuf, fpeoutrasdespforntipovalor, fpeoutrasdespforn, famdes, estendresumido, "
    "estenddeposito, estendrua, estendpredio, estendnivel, estendapto "
    "from pro join est on estprocod = procod and estempparcod = :0 "
    "join app on appcod = estappcod "
    "join marcas on marcascod = promarcascod "
    "join uve on uveprocod = procod and uvetipo = 'P' "
    "join emp on empparcod = estempparcod join par ep on ep.parcod = empparcod left join mun em on em.muncod = ep.parmuncod "
    "join fpe on fpeprocod = procod and fpeempparcod = estempparcod and fpetipo = 'P' "
    "join par f on f.parcod = fpeforparcod left join mun fm on fm.muncod = f.parmuncod "
    "join cstpiscofins on cstpiscofins_cod = estcstpiscofinscod and cstpiscofins_regtribcod = empregtribcod "
    "join depp on deppcod = prodeppcod "
    "left join secp on secpcod = prosecpcod left join cat on catcod = procatcod left join scat on scatcod = proscatcod "
    "left join fam on famcod = profamcod "
    "left join trib on tribncm = proncm and tribregtribcod = empregtribcod and tribuforig = em.munufsigla and "
    "tribufdest = em.munufsigla "
    "left join tribpro on tribproprocod = procod and tribproregtribcod = empregtribcod and tribprouforig = "
    "em.munufsigla and tribproufdest = em.munufsigla "
    "left join gt on gtcod = coalesce(tribprogtcod, tribgtcod) "
    "where 1=1";

// "Campo" of the advanced search: the column the "Trecho" begins.
const char* const kCamposBusca[] = {"prodes", "uvedes", "proncm", "estnatreceita", "proref"};
// Indexed by the position of cbOrdem, so this order has to follow the combo's items: 0 "Descrição"
// is prodes, 3 "NCM" is proncm. kCamposBusca is tied to CBFCampo in the same way.
const char* const kOrdem[] = {"prodes", "procod", "proref", "proncm"};

// The marked products of a statement, bound as one text (the statement's last marker).
const char* const kMarcados = "any(cast(string_to_array(:0, ',') as integer[]))";

// How a typed text becomes a bound value. Codigo takes a whole number above 0 and stops the run on
// a fraction; Numero takes a number that may have decimals; Texto takes the text as typed.
// TextoNumerico also keeps the text, but needs it to read as a number above 0, so "05" is written
// as "05" and not as 5.
enum class TTipoValor { Codigo, Numero, Texto, TextoNumerico };

// A value of the page "Aplicar": the edit, the table and column it writes (a fixed list: no column comes from data).
struct TColunaAplicar {
    const char* Edit;
    const char* Tabela;
    const char* Coluna;
    TTipoValor Tipo;
};

// A new edit on the page "Aplicar" takes a line here besides its declaration; the combos, check
// boxes and supplier are handled apart in bbAplicarClick. The DBEdit names are fields bound to the
// list, so the text read from them is the address of its current row.
const TColunaAplicar kColunas[] = {
    {"EditADepCod", "pro", "prodeppcod", TTipoValor::Codigo},
    {"EditASecpCod", "pro", "prosecpcod", TTipoValor::Codigo},
    {"EditACatCod", "pro", "procatcod", TTipoValor::Codigo},
    {"EditAScatCod", "pro", "proscatcod", TTipoValor::Codigo},
    {"EditANCMCod", "pro", "proncm", TTipoValor::Texto},
    {"EditACestCod", "pro", "procest", TTipoValor::Texto},
    {"EditAFamCod", "pro", "profamcod", TTipoValor::Codigo},
    {"EditAMarcaCod", "pro", "promarcascod", TTipoValor::Codigo},
    {"EditACeCod", "est", "estcecod", TTipoValor::Codigo},
    {"EditAAppCod", "est", "estappcod", TTipoValor::Codigo},
    {"DBEditEndereco", "est", "estendresumido", TTipoValor::Texto},
    {"DBEditDep", "est", "estenddeposito", TTipoValor::Codigo},
    {"DBEditRua", "est", "estendrua", TTipoValor::Codigo},
    {"DBEditPredio", "est", "estendpredio", TTipoValor::Codigo},
    {"DBEditNivel", "est", "estendnivel", TTipoValor::Codigo},
    {"DBEditApto", "est", "estendapto", TTipoValor::Codigo},
    {"EditDespForn", "fpe", "fpeoutrasdespforn", TTipoValor::Numero},
    {"EditACSTPisCofinsCod", "est", "estcstpiscofinscod", TTipoValor::Texto},
    {"EditAIPICod", "est", "estcstipicod", TTipoValor::TextoNumerico},
    {"EditAAliqIPI", "est", "estaliqipi", TTipoValor::Numero},
};

// A null edit and one holding just spaces both read as empty, which the callers take as nothing
// typed.
QString texto(const QLineEdit* e) { return e ? e->text().trimmed() : QString(); }

// One UPDATE of a table over the marked products, its SET list growing column by column.
struct TAtualizacao {
    QString Tabela;
    // Parallel to Valores: the value at a position belongs to the column at the same position.
    // Definir keeps the two the same length.
    QStringList Colunas;
    QVariantList Valores;
    void Definir(const QString& coluna, const QVariant& valor)
    {
        // SQL refuses a column named twice in one SET list, so a second call replaces the value in
        // its old place. A CEST typed while "Apagar" is checked ends up as null this way.
        const qsizetype i = Colunas.indexOf(coluna);
        if (i >= 0) {
            Valores[i] = valor;
            return;
        }
        Colunas << coluna;
        Valores << valor;
    }
    // Values must stand in the order of the markers: the SET values, then the company, then the
    // codes. For est with two columns, valores becomes {first, second, company, "10,25"} against
    // four markers. pro has no company marker and goes from the SET values straight to the codes.
    void Executar(const QString& marcados) const
    {
        // An empty SET list would make an invalid statement, so a table that received no column is
        // left out of the run.
        if (Colunas.isEmpty())
            return;
        // pro is shared by the companies; est and fpe are the logged-in company's rows. Markers go by their order.
        QStringList sets;
        for (const QString& c : Colunas)
            sets << c + QStringLiteral(" = :0");
        QVariantList valores = Valores;
        QString chave;
        if (Tabela == QLatin1String("pro")) {
            chave = QStringLiteral("procod = ");
        } else {
            // The fpe key names no supplier, so the update reaches the rows of every supplier the
            // product has in the company.
            chave = Tabela == QLatin1String("est") ? QStringLiteral("estempparcod = :0 and estprocod = ")
                                                   : QStringLiteral("fpeempparcod = :0 and fpeprocod = ");
            valores << Sessao().Empresa;
        }
        valores << marcados;
        ExecutarComando(QStringLiteral("update ") + Tabela + QStringLiteral(" set ") + sets.join(QStringLiteral(", "))
                            + QStringLiteral(" where ") + chave + QLatin1String(kMarcados),
                        valores);
    }
};

} // namespace

// Construir has to run before the lines that use DBGrid1, Prgss or a named edit, because it
// creates the controls and fills the pointers, which are null until then. The select given to
// QueryPro here has no value yet for its company marker; tbSelecionarClick opens it with the text
// and values of SQLSelecao.
TFormAdmProduto::TFormAdmProduto(QWidget* parent)
    : TFormBase(parent), QueryPro(QString::fromLatin1(kSelecao)), DSPro(&QueryPro, true), Tela(this)
{
    setObjectName(QStringLiteral("FormAdmProduto"));
    setWindowTitle(QStringLiteral("Administração de Produtos"));
    QueryPro.Name = QStringLiteral("QueryPro");
    // The marks and the address typed over the current row stay on screen: the list is never written.
    QueryPro.SetCachedUpdates(true);
    // A row stands for a product read from the database, so the grid may neither add nor remove
    // one.
    QueryPro.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryPro.BeforeDelete = [](TDataSet&) { Abort(); };
    Tela.Construir(AreaCliente(), DeclaracaoFormAdmProduto(), {{"pro", &DSPro}});
    // The address edits show the list's current product: nothing to type before a product is listed.
    for (const char* nome : {"DBEditEndereco", "DBEditDep", "DBEditRua", "DBEditPredio", "DBEditNivel", "DBEditApto"})
        DefinirMotivoSemDigitacao(Edit(nome), QStringLiteral("O endereço é o do produto da linha atual da lista: clique "
                                                             "em \"Selecionar\" para listar os produtos e digitá-lo."));
    Edit("EditNumRegistros")->setText(QStringLiteral("1000"));
    TEventosControle::De(Edit("EditNumRegistros"))->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    Prgss->hide();
    // Export follows the list: off until a query opens with rows, and off again when it closes or
    // comes back empty.
    auto* exportar = Tela.Controle<QWidget>(QStringLiteral("tbExportar"));
    exportar->setEnabled(false);
    QueryPro.AfterOpen = [this, exportar](TDataSet& q) {
        exportar->setEnabled(!q.IsEmpty());
        for (const char* c : {"uvepesobruto", "uvepesoliq"})
            q[c].SetDisplayFormat(QStringLiteral("##,##0.000"));
        if (TColumn* marca = DBGrid1->ColumnByFieldName(QStringLiteral("chk")))
            marca->SetTitleCaption(QStringLiteral(" "));
    };
    QueryPro.AfterClose = [exportar](TDataSet&) { exportar->setEnabled(false); };
    // The marking column is looked up by field name and so has to be in the declared grid.
    // ProdutosMarcados reads the same chk field.
    m_marcas = new TGridCustomizado(DBGrid1);
    m_marcas->DefinirColunaMarcacao(DBGrid1->ColumnByFieldName(QStringLiteral("chk")));
    // Leaves chk as the one column that can be changed in the grid; the address is typed in the
    // bound fields of the page "Aplicar".
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        if (DBGrid1->Columns(i)->FieldName != QLatin1String("chk"))
            DBGrid1->Columns(i)->SetReadOnly(true);
}

// Nome has to be a name declared in DeclaracaoFormAdmProduto. texto() accepts a null result, but
// the constructor uses the returned edit directly.
QLineEdit* TFormAdmProduto::Edit(const char* Nome) const
{
    return Tela.Controle<QLineEdit>(QLatin1String(Nome));
}

// The callers use the result at once, without a null check, so a combo renamed in the declaration
// has to be renamed in them too.
QComboBox* TFormAdmProduto::Combo(const char* Nome) const
{
    return Tela.Controle<QComboBox>(QLatin1String(Nome));
}

void TFormAdmProduto::FormShow()
{
    TFormBase::FormShow();
    // Position 0 is the page "Filtro": showing the form starts there, whichever page was left
    // open.
    PageControl1->setCurrentIndex(0);
}

void TFormAdmProduto::FormClose(TCloseAction& Action)
{
    QueryPro.Close();
    TFormBase::FormClose(Action);
}

// Each piece numbers its markers from :0 and carries its own values, so text and values grow
// together and stay in step. The "where 1=1" of the fixed select lets each condition begin with "
// and ", whichever comes first. Order and limit are added last because SQL accepts them nowhere
// else.
TTrechoSQL TFormAdmProduto::SQLSelecao() const
{
    TTrechoSQL s(QString::fromLatin1(kSelecao), {Sessao().Empresa});
    // An empty edit adds no condition. With numero the value is bound as an integer, and a text
    // that is no number becomes 0; NCM, CEST and the other texts are bound as typed and keep their
    // leading zeros.
    const auto condicao = [&](const char* edit, const char* sql, bool numero) {
        const QString t = texto(Edit(edit));
        if (!t.isEmpty())
            s += TTrechoSQL(QString::fromLatin1(sql), {numero ? QVariant(t.toLongLong()) : QVariant(t)});
    };
    // Typing "CAB" with the first item chosen adds "prodes like" with the value "CAB%", so it
    // finds descriptions that begin with CAB. The clamp keeps the index inside the array: with
    // nothing selected, -1 becomes 0.
    if (const QString trecho = texto(Edit("EditFBusca")); !trecho.isEmpty()) {
        const int campo = std::clamp(Combo("CBFCampo")->currentIndex(), 0, 4);
        s += TTrechoSQL(QStringLiteral(" and ") + QLatin1String(kCamposBusca[campo]) + QStringLiteral(" like :0"),
                        {trecho + u'%'});
    }
    condicao("EditFForCod", " and fpeforparcod = :0", true);
    condicao("EditFDepCod", " and prodeppcod = :0", true);
    condicao("EditFSecpCod", " and prosecpcod = :0", true);
    condicao("EditFCatCod", " and procatcod = :0", true);
    condicao("EditFScatCod", " and proscatcod = :0", true);
    condicao("EditFCECod", " and estcecod = :0", true);
    condicao("EditFApCod", " and estappcod = :0", true);
    condicao("EditFFamCod", " and profamcod = :0", true);
    condicao("EditMarcaCod", " and promarcascod = :0", true);
    // Position 1 asks for a filled column, 2 for a null one; 0 ("Indiferente") or no selection
    // adds nothing.
    const auto possui = [&](const char* combo, const char* coluna) {
        const int i = Combo(combo)->currentIndex();
        if (i == 1 || i == 2)
            s += QStringLiteral(" and ") + QLatin1String(coluna)
                 + (i == 1 ? QStringLiteral(" is not null") : QStringLiteral(" is null"));
    };
    possui("cbNCM", "proncm");
    condicao("EditFNCMCod", " and proncm = :0", false);
    condicao("EditFCestCod", " and procest = :0", false);
    condicao("EditFCSTPISCod", " and estcstpiscofinscod = :0", false);
    possui("cbPossuiCEST", "procest");
    // The tax group can come from the product's own rule or from the NCM's, so the same code is
    // bound twice, once for each marker.
    if (const QString gt = texto(Edit("EditFGTCod")); !gt.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and (tribprogtcod = :0 or tribgtcod = :1)"), {gt.toLongLong(), gt.toLongLong()});
    condicao("EditEndPro", " and estendresumido = :0", false);
    condicao("EditDepPro", " and estenddeposito = :0", true);
    condicao("EditRuaPro", " and estendrua = :0", true);
    condicao("EditPredioPro", " and estendpredio = :0", true);
    condicao("EditNivelPro", " and estendnivel = :0", true);
    condicao("EditAptoPro", " and estendapto = :0", true);
    if (const int i = Combo("cbForadeLinha")->currentIndex(); i == 0 || i == 1)
        s += i == 0 ? QStringLiteral(" and estforalinha = 'N'") : QStringLiteral(" and estforalinha = 'S'");
    for (const auto& [combo, coluna] : {std::pair{"cbDispVen1", "estdispven"}, std::pair{"cbDispFV1", "estdispfv"},
                                        std::pair{"cbb2b", "estdispb2b"}})
        if (const int i = Combo(combo)->currentIndex(); i == 1 || i == 2)
            s += QStringLiteral(" and ") + QLatin1String(coluna)
                 + (i == 1 ? QStringLiteral(" = 'S'") : QStringLiteral(" = 'N'"));
    // A column name can't be bound as a value, so it is picked by position from the fixed list.
    s += QStringLiteral(" order by ") + QLatin1String(kOrdem[std::clamp(Combo("cbOrdem")->currentIndex(), 0, 3)]);
    // An emptied edit means no limit. As the limit comes after the order, the initial 1000 gives
    // the first 1000 products in the chosen order.
    if (const QString limite = texto(Edit("EditNumRegistros")); !limite.isEmpty())
        s += TTrechoSQL(QStringLiteral(" limit :0"), {limite.toLongLong()});
    return s;
}

// The page changes after the list has opened; an exception while opening leaves the clerk on the
// current page. The inner block ends the wait object before the change.
void TFormAdmProduto::tbSelecionarClick()
{
    {
        const TAguarde aguarde(2);
        // Drops the marks and addresses still held as cached updates, so none of them carries over
        // from the previous list.
        QueryPro.CancelUpdates();
        ReabrirDataSet(QueryPro, SQLSelecao());
    }
    PageControl1->setCurrentIndex(1);
}

// The dialog uses QueryPro by reference; being modal and local, it is gone before this method
// returns.
void TFormAdmProduto::tbExportarClick()
{
    TFormAdmProdutoExporta dialogo(QueryPro);
    dialogo.ShowModal();
}

// Returns the codes in list order, read from the data and not from the grid. A closed list gives
// an empty result, which bbAplicarClick answers with its message.
QList<int> TFormAdmProduto::ProdutosMarcados()
{
    QList<int> produtos;
    if (!QueryPro.Active())
        return produtos;
    QueryPro.VisitarRegistros([&](bool) {
        if (QueryPro[u"chk"].AsString() == QLatin1String("X"))
            produtos << QueryPro[u"procod"].AsInteger();
    });
    return produtos;
}

// Gathers and checks first, writes last: no statement runs until the marked products are known,
// the codes are accepted and the clerk has confirmed, so an early return leaves the database as it
// was. The list isn't reopened after a run and goes on showing what it held before, marks
// included.
void TFormAdmProduto::bbAplicarClick()
{
    // The credit flags are asked anew for every run, whatever becomes of it.
    struct TDesmarcar {
        TFormAdmProduto* f;
        // Runs on each way out, early returns included. The check boxes are read into est before
        // that, so clearing them here doesn't change the run in progress.
        ~TDesmarcar()
        {
            f->ChAproveitaIPI->setChecked(false);
            f->ChAproveitaICMS->setChecked(false);
            f->Prgss->hide();
        }
    } desmarcar{this};
    // Ends an edit still open on the current row, so a mark just made is part of the record. With
    // cached updates on, this post stays in memory.
    if (QueryPro.IsEditing())
        QueryPro.Post();
    const QList<int> produtos = ProdutosMarcados();
    if (produtos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe os Produtos para alteração."), tmInformacao);
        PageControl1->setCurrentIndex(1);
        return;
    }
    // What each table receives; a number written only above 0, a text only when typed, so an empty edit never
    // clears a column ("Apagar" empties the CEST).
    TAtualizacao pro{QStringLiteral("pro")}, est{QStringLiteral("est")}, fpe{QStringLiteral("fpe")};
    // A name that is neither "pro" nor "est" falls to fpe, so a further table in kColunas would
    // need its own branch here and its own key in Executar.
    const auto tabela = [&](const char* t) -> TAtualizacao& {
        return QLatin1String(t) == QLatin1String("pro") ? pro : QLatin1String(t) == QLatin1String("est") ? est : fpe;
    };
    for (const TColunaAplicar& c : kColunas) {
        const QString t = texto(Tela.Controle<QLineEdit>(QLatin1String(c.Edit)));
        if (t.isEmpty())
            continue;
        const double numero = ConverterTextoNumero(t);
        // Stays invalid when the text isn't to be written; the column is then left out and keeps
        // its stored value.
        QVariant valor;
        switch (c.Tipo) {
        case TTipoValor::Texto: valor = t; break;
        case TTipoValor::TextoNumerico: if (numero > 0) valor = t; break;
        // fpeoutrasdespforn is the exception to the rule of numbers above 0: a typed 0 is written
        // too, so this expense can be set back to zero.
        case TTipoValor::Numero: if (numero > 0 || QLatin1String(c.Coluna) == QLatin1String("fpeoutrasdespforn")) valor = numero; break;
        case TTipoValor::Codigo:
            // The conversion below would cut 12.5 to 12 and write a different code, so a fraction
            // ends the run before anything is saved.
            if (numero > 0 && numero != std::floor(numero)) {
                MostrarMensagem(QStringLiteral("Código inválido: ") + t, tmAdvertencia);
                return;
            }
            if (numero > 0)
                valor = qint64(numero);
            break;
        }
        if (valor.isValid())
            tabela(c.Tabela).Definir(QLatin1String(c.Coluna), valor);
    }
    // Comes after the loop so that the null replaces a CEST typed beside it. The null carries the
    // text type, like the column's other values.
    if (cbACESTExtCod->isChecked())
        pro.Definir(QStringLiteral("procest"), QVariant(QMetaType::fromType<QString>()));
    fpe.Definir(QStringLiteral("fpeoutrasdespforntipovalor"),
                Combo("cbDespFornTipo")->currentIndex() == 1 ? QStringLiteral("V") : QStringLiteral("P"));
    // The column answers whether the product is out of line, so position 1 ("Ativos") writes 'N'
    // and 2 writes 'S', the reverse of the availability combos below. Position 0 leaves the column
    // alone.
    if (const int i = Combo("cbAForadeLinha")->currentIndex(); i == 1 || i == 2)
        est.Definir(QStringLiteral("estforalinha"), i == 1 ? QStringLiteral("N") : QStringLiteral("S"));
    for (const auto& [combo, coluna] : {std::pair{"cbDispVen2", "estdispven"}, std::pair{"cbDispFV2", "estdispfv"},
                                        std::pair{"cbAb2b", "estdispb2b"}})
        if (const int i = Combo(combo)->currentIndex(); i == 1 || i == 2)
            est.Definir(QLatin1String(coluna), i == 1 ? QStringLiteral("S") : QStringLiteral("N"));
    // The two credit flags have no "leave as it is": an unchecked box writes 'N' into the marked
    // products. For this reason est has columns to write in each confirmed run.
    est.Definir(QStringLiteral("estaprovcredipi"), ChAproveitaIPI->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    est.Definir(QStringLiteral("estaprovcredicms"),
                ChAproveitaICMS->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));

    if (MostrarMensagem(QStringLiteral("Deseja realmente aplicar as alterações?"), tmConfirmacao) != mrYes)
        return;
    // Joined without spaces into one text such as "10,25,31", which the statements split back into
    // integers. One bound value serves however many products are marked.
    QStringList codigos;
    for (int p : produtos)
        codigos << QString::number(p);
    const QString marcados = codigos.join(u',');
    // An empty or non-numeric text gives 0, which skips the supplier step.
    const int fornecedor = texto(Edit("EditAForCod")).toInt();
    const bool principal = Combo("cbFornTipo")->currentIndex() == 1;
    // Five steps: 1 after the supplier, 2 to 4 after pro, est and fpe, and 5 once the transaction
    // has returned.
    Prgss->setRange(0, 5);
    Prgss->setValue(0);
    Prgss->show();
    try {
        // The supplier goes first so that an fpe row inserted for it also receives the fpe values
        // written afterwards. An exception from one of the statements leaves the block and is
        // shown by the catch below.
        TControleTransacao::Executar(this, [&] {
            if (fornecedor > 0) {
                const QString tipo = principal ? QStringLiteral("P") : QStringLiteral("A");
                // Every other supplier becomes alternative first: one main supplier per product and company.
                const int empresa = Sessao().Empresa;
                if (principal)
                    ExecutarComando(QStringLiteral("update fpe set fpetipo = 'A' where fpeempparcod = :0 and "
                                                   "fpeforparcod <> :1 and fpeprocod = ")
                                        + QLatin1String(kMarcados),
                                    QVariantList{empresa, fornecedor, marcados});
                // Works as a pair with the insert that follows. If products 10 and 25 are marked
                // and only 10 already has this supplier, the update sets the type on 10 and the
                // insert adds the row for 25.
                ExecutarComando(QStringLiteral("update fpe set fpetipo = :0 where fpeempparcod = :1 and fpeforparcod = "
                                               ":2 and fpeprocod = ")
                                    + QLatin1String(kMarcados),
                                QVariantList{tipo, empresa, fornecedor, marcados});
                // Company and supplier are passed twice because they stand both in the new row and
                // in the test for an existing one.
                ExecutarComando(QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult) "
                                               "select :0, p, :1, :2, 1 from unnest(cast(string_to_array(:3, ',') as "
                                               "integer[])) p where not exists (select 1 from fpe where fpeempparcod = "
                                               ":4 and fpeprocod = p and fpeforparcod = :5)"),
                                QVariantList{empresa, fornecedor, tipo, marcados, empresa, fornecedor});
            }
            Prgss->setValue(1);
            // A table without columns sends nothing but still moves the bar one step.
            for (const TAtualizacao* a : {&pro, &est, &fpe}) {
                a->Executar(marcados);
                Prgss->setValue(Prgss->value() + 1);
            }
        });
    } catch (const std::exception& e) {
        QueryPro.SetFiltered(false);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    Prgss->setValue(Prgss->maximum());
    // Counts the marked products, not the rows the statements changed.
    MostrarMensagem(QStringLiteral("Número de Produtos alterados: ") + QString::number(produtos.size()), tmInformacao);
}

} // namespace tavoren
