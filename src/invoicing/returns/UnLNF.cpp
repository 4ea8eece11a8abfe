/*
 * Lists invoices in a grid that doubles as an incremental search. FormShow sets the window up for
 * Modo and calls CarregarNotas, which builds the statement and resets the search. Entering a
 * column reorders the list through OrdenarPorColuna, and typed keys gather in m_texto; both end in
 * reabrir, which runs the statement again with a new pattern as its first parameter. The queries
 * on returned quantities feed the item list and decide in PodeTomar whether an invoice can be
 * taken.
 */
#include "UnLNF.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace tavoren {

namespace {

// What the returns not cancelled took of each product and packaging of invoice :0.
const char* const kDevolvido = "select nfiprocod as devprocod, nfiuvecod as devuvecod, sum(nfiqtde) as devqtde "
                               "from nf join nfi on nfinfcod = nfcod "
                               "where coalesce(nfidevolnfcod, nfdevolnfcod) = :0 and nfsta <> 'EX' "
                               "group by nfiprocod, nfiuvecod";

bool TeclaTexto(QChar c)
{
    return c.isLetterOrNumber() || QStringLiteral(" \"&,-./\\_").contains(c);
}

} // namespace

double QuantidadeRestanteNota(int Nota)
{
    return AbrirConsultaValor(QStringLiteral("select sum((nfiqtde - case when dev.devqtde is null then 0 else "
                                             "dev.devqtde end)) as qtde_restante from nfi left join (")
                                  + QLatin1String(kDevolvido)
                                  + QStringLiteral(") dev on dev.devprocod = nfiprocod and dev.devuvecod = nfiuvecod "
                                                   "where nfinfcod = :1"),
                              QVariantList{Nota, Nota})
        .toDouble();
}

// Items returned in full stay listed, with qtde_disp_devol at 0. The nested select uses :0 and the
// outer one :1, so callers bind the invoice code twice.
QString SQLItensRestantesNota()
{
    return QStringLiteral("select nfiprocod, proref, prodes, nfiuvedes, nficstcod, nficfopcod, nfiqtde as qtde, "
                          "nfiqtde - coalesce(dev.devqtde, 0) as qtde_disp_devol, nfivl as valor "
                          "from nfi join pro on procod = nfiprocod "
                          "left join marcas on marcascod = promarcascod "
                          "left join uve on uveprocod = nfiprocod and uvecod = nfiuvecod "
                          "left join (")
           + QLatin1String(kDevolvido)
           + QStringLiteral(") dev on dev.devprocod = nfiprocod and dev.devuvecod = nfiuvecod "
                            "where nfinfcod = :1 order by proref, prodes");
}

TFormLNF::TFormLNF(QWidget* parent) : TFormBaseListaNotas(parent, u'F', 254, SQLItensRestantesNota(), 2)
{
    // Has to come first: the handlers below are attached to the controls built here.
    Componentes.Construir(AreaCliente(), DeclaracaoFormLNF(), {{"nf", &DsNF}, {"itens", &DsNFItens}});
    Preparar(&TFormLNF::EditMotorista);
    auto* eventos = TEventosControle::De(EditCarCod);
    // The handler already on the field is kept and run first, so whatever it does on leaving still
    // happens before the list is reloaded.
    auto saida = eventos->OnExit;
    eventos->OnExit = [this, saida](QWidget* w) {
        if (saida)
            saida(w);
        // Leaving the field blank reloads only when the list is closed; an open list is left as it
        // is.
        if (EditCarCod->text().trimmed().isEmpty() && !QueryNF.Active())
            CarregarNotas();
    };
    DBGridNF->OnColEnter = [this](TDBGrid&) { DBGridNFColEnter(); };
    TEventosControle::De(DBGridNF)->OnKeyPress = [this](QWidget*, QChar& Key) { DBGridNFKeyPress(Key); };
    RGDev->findChild<QRadioButton*>(QStringLiteral("RGDev_1"))->setChecked(true);
}

TFormLNF::~TFormLNF() = default;

void TFormLNF::FormShow()
{
    TFormBase::FormShow();
    if (Modo == u'L') {
        setWindowTitle(QStringLiteral("Listando Notas Fiscais de Devolução"));
        PanelCar->setVisible(true);
        RGDev->setVisible(false);
        // RGDev is hidden in this mode, so the button the constructor checked is cleared rather
        // than left as a choice the user never saw.
        LimparEscolha();
        EditCarCod->setFocus();
    } else if (Modo == u'N') {
        setWindowTitle(QStringLiteral("Lançamento de Devolução de Nota Fiscal"));
        PanelCar->setVisible(true);
        RGDev->setVisible(true);
        EditCarCod->setFocus();
    } else {
        setWindowTitle(QStringLiteral("Listando Notas Fiscais de Entrada"));
        PanelCar->setVisible(false);
    }
    CarregarNotas();
}

void TFormLNF::CarregarNotas()
{
    QueryNFItens.Close();
    QueryNF.Close();
    // The distinct keeps an invoice on one row when JuncaoExtra matches it several times.
    QString sql = QStringLiteral("select distinct nfcod,nfnum,nfserie,nfempparcod,nfparcod,nfdtemi,nfvl,  \n"
                                 "       nfcadhorario,nfdevolnum,nfdevolserie,nftipoemissao,nfdevolnfcod  \n"
                                 "from nf                                                                 \n"
                                 "     join opnf on opnfcod = nfopnfcod                               \n");
    if (Modo == u'N')
        sql += JuncaoExtra + u'\n';
    // The number is cast to text so that LIKE can search it. The pattern must remain marker :0,
    // because reabrir replaces parameter 0. An invoice with a null number matches no pattern, not
    // even "%".
    sql += QStringLiteral("where cast(nfnum as varchar(254)) like :0 and (nfsta<>'EX') and nfempparcod = :1\n");
    QVariantList valores{QStringLiteral("%"), Sessao().Empresa};
    const QString carga = EditCarCod->text().trimmed();
    if ((Modo == u'N' || Modo == u'L') && !carga.isEmpty()) {
        sql += QStringLiteral(" and nfcarcod = :2\n");
        valores << carga.toInt();
    }
    if (Modo == u'L')
        sql += QStringLiteral("and opnftopnfcod in ('DC','DB','TR')\nand opnfnat = 'E' \n");
    else if (Modo == u'N')
        sql += QStringLiteral("and opnftopnfcod not in ('AJ')\nand opnfnat = 'S' \n");
    else
        sql += QStringLiteral("and opnftopnfcod not in ('DB','TR','AJ')\nand opnfnat = 'E' \n");
    if (Parceiro > 0) {
        // The marker follows the values bound so far: :2 without a load, :3 with one.
        sql += QStringLiteral(" and nfparcod = :%1\n").arg(valores.size());
        valores << Parceiro;
    }
    // Appended as it stands with no value bound for it, so it must bring its own leading "and" and
    // no markers.
    sql += FiltroExtra + u'\n';
    sql += QStringLiteral("order by nfnum desc, nfserie desc");
    QueryNF.SetSQL(sql);
    QueryNF.SetParams(valores);
    // The new statement searches and orders by nfnum again, so the search state goes back with it;
    // a stale m_coluna would make OrdenarPorColuna skip a reordering that is needed.
    m_coluna = QStringLiteral("nfnum");
    m_colunaTexto = false;
    m_texto.clear();
    AbrirDataSet(QueryNF);
    QueryNFAfterScroll();
}

// Asks the database when the invoice is taken instead of adding up the rows on screen. A partly
// returned invoice, say with 6 of 10 left, passes.
bool TFormLNF::PodeTomar()
{
    if (QuantidadeRestanteNota(QueryNF[u"nfcod"].AsInteger()) > 0)
        return true;
    MostrarMensagem(QStringLiteral("Esta nota já foi devolvida completamente."), tmAdvertencia);
    return false;
}

void TFormLNF::DBGridNFColEnter()
{
    TColumn* c = DBGridNF->SelectedColumn();
    if (!c)
        return;
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por ") + c->TitleCaption().toUpper() + QLatin1Char(':'));
    StatusBar1->DefinirTextoPainel(1, QString());
    // Emptied before the reordering, since reabrir would otherwise filter the new column by the
    // text typed for the old one.
    m_texto.clear();
    TTipoBusca tipo = TTipoBusca::tbTexto;
    TField* f = c->Field();
    // A date column keeps the search of the column before it.
    if (f && TipoBuscaCampo(f->DataType(), tipo) && c->FieldName.compare(QLatin1String("ParDes"), Qt::CaseInsensitive))
        OrdenarPorColuna(c->FieldName);
}

void TFormLNF::OrdenarPorColuna(const QString& Coluna)
{
    if (Coluna == m_coluna || !QueryNF.Active())
        return;
    TField* f = QueryNF.FindField(Coluna);
    TTipoBusca tipo = TTipoBusca::tbTexto;
    if (!f || !TipoBuscaCampo(f->DataType(), tipo))
        return;
    // The values are gathered before the statement is replaced and bound again in the same order,
    // so company, load and party keep filtering the rewritten one.
    QVariantList todos;
    for (int i = 0; i < QueryNF.ParamCount(); ++i)
        todos << QueryNF.Params(i).Value;
    QueryNF.Close();
    QueryNF.SetSQL(ReescreverSQLBusca(QueryNF.SQL(), Coluna, TOrdemBusca::obAscendente));
    QueryNF.SetParams(todos);
    // Both are set before reabrir, which builds the pattern from m_colunaTexto.
    m_coluna = Coluna;
    m_colunaTexto = tipo == TTipoBusca::tbTexto;
    reabrir();
}

void TFormLNF::reabrir()
{
    {
        // The inner block ends the life of `controles` before QueryNFAfterScroll runs for the row
        // now current.
        TControlesDesligados controles(QueryNF);
        QueryNF.Close();
        // Without text the pattern is "%", which brings the whole list back, as when the last
        // character is erased.
        QueryNF.Params(0).Value = m_texto.isEmpty() ? QStringLiteral("%") : MontarPadraoBusca(m_texto, m_colunaTexto);
        AbrirDataSet(QueryNF);
    }
    QueryNFAfterScroll();
    StatusBar1->DefinirTextoPainel(1, m_texto);
}

void TFormLNF::DBGridNFKeyPress(QChar& Key)
{
    const QChar c = Key;
    if (c == QChar(13) || c == QChar(27))
        return; // the form takes (Enter) or closes (Esc)
    // From here on the key belongs to the search and is cleared for the grid, even when it is
    // refused below.
    Key = QChar();
    if (!QueryNF.Active())
        return;
    QChar k = c;
    if (k == QChar(8)) {
        // On an empty text this removes nothing, and the list is simply read again.
        m_texto.chop(1);
    } else if (m_colunaTexto) {
        // A leading space is refused, so a search text begins with a visible character; a refused
        // key leaves text and list untouched.
        if (!TeclaTexto(k) || (k == u' ' && m_texto.isEmpty()))
            return;
        m_texto += k.toUpper();
    } else {
        // A typed comma counts as the decimal point: "12,5" is searched as "12.5".
        if (k == u',')
            k = u'.';
        if (!k.isDigit() && k != u'.')
            return;
        m_texto += k;
    }
    reabrir();
}

void TFormLNF::DBGridNFTitleClick(int Coluna)
{
    // An index outside the columns is ignored, as is a column without a field just below.
    if (Coluna < 0 || Coluna >= DBGridNF->ColumnCount())
        return;
    if (TField* f = DBGridNF->Columns(Coluna)->Field()) {
        TGridCustomizado grade(DBGridNF);
        grade.BuscarRegistroColuna(f);
    }
}

} // namespace tavoren
