/*
 * Builds the SQL for listing open titles, reads its filters from a screen's widgets and wires the
 * grid that shows the result. A screen fills a filter struct with LerFiltroTitulosCobranca, adds
 * direction, company and codes itself, then joins the column text to the conditions, since the
 * first ends in "where " and the second starts without "and". SQLFiltroComumTitulos serves lists
 * with their own select and returns only " and ..." pieces. Typed values travel as bound
 * parameters; only fixed fragments and column names are pasted into the text.
 */
#include "UnTitulosCobranca.h"

#include "finance/settlement/UnCelulasBaixa.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

namespace {

// Indexed by the position in ComboSituacao, so the order here must follow the order of the combo's
// items. Entry 0 excludes four statuses instead of listing the wanted ones, so a new status code
// shows up there by itself; a title whose docsta is null matches no entry.
const char* const kSituacoes[] = {" and docsta not in ('EX','RN','BA','DD')", " and docsta in ('LA')",
                                  " and docsta in ('AC')",                     " and docsta in ('AN')",
                                  " and docsta in ('DR')",                     " and docsta in ('CS')"};

} // namespace

QString SQLColunasTitulosCobranca(bool JurosDoDia)
{
    // dias_atraso is floored at 0 only while the title is unpaid. Due on the 10th and unpaid, it
    // gives 5 on the 15th and 0 on the 8th; paid on the 8th, it gives -2. The left joins keep
    // titles without account, bank or party, whereas the plain join on tc drops a title whose
    // collection type does not exist.
    return QStringLiteral(
        "select docdevparcod,pardes,doccod,docempparcod,cast('' as char(1)) as check,doctipo,docsta,docdvenc,docv,"
        "docnum,doctccod,docbancod,docdescb,docjurosb,docnn,docdesc,docjuros,docdpag,docdbai,docag,doccc,"
        "doc_cart_codigo,docsit,docdsit,cast(docobs as varchar(254)) as docobs,cast(docdlan as date) as docdlan,"
        "docdsta,docfunparcod,doc_conta_id,parfone,doc_notafiscal,cast((docv-docdescb+%1) as float) as valor_pag,"
        "tctdoc as cob, tcdes as cobranca,bandes as banco,conta_descricao as conta,"
        "(case when docdpag is null then case when cast(now() as date)-cast(docdvenc as date) <0 then 0 else "
        "cast(now() as date)-cast(docdvenc as date) end else cast(docdpag as date)-cast(docdvenc as date) end) as "
        "dias_atraso,docobsbol,cast((select pardes from par where parcod = docrcaparcod) as varchar(254)) as vend "
        "from doc join tc on doctccod=tccod left join conta on doc_conta_id = conta_id left join ban on "
        "docbancod=bancod left join par on docdevparcod=parcod where ")
        .arg(JurosDoDia ? u"f_calc_juros(docempparcod,docdvenc,docv,'J')" : u"docjurosb");
}

TTrechoSQL SQLCondicoesTitulosCobranca(const TFiltroTitulosCobranca& f)
{
    TTrechoSQL s(f.Receber ? QStringLiteral("doctipo in ('CRC','CRO')") : QStringLiteral("doctipo in ('CPF','CPO')"));
    // Each piece numbers its own values from :0, which lets the optional ones below come and go
    // without recounting; combining them is left to TTrechoSQL.
    s += TTrechoSQL(QStringLiteral(" and docempparcod = :0"), {f.Empresa});
    s += QStringLiteral(" and docdbai is null");
    // The clamp keeps the index inside the table: -1, a combo with nothing selected, reads entry
    // 0, and 9 would read entry 5.
    s += QLatin1String(kSituacoes[qBound(0, f.Situacao, 5)]);
    // Both ends of the period are included, and the cast drops any time of day, so a title
    // launched in the afternoon of the last day still counts. Any TipoData other than 0 filters by
    // due date.
    if (!f.QualquerData)
        s += TTrechoSQL(QStringLiteral(" and (Cast(%1 as date) between :0 and :1) ")
                            .arg(f.TipoData == 0 ? u"docdlan" : u"docdvenc"),
                        {f.Inicio, f.Fim});
    // The codes are optionals, so a code of 0 still filters here; only an unset one adds no
    // condition. SQLFiltroComumTitulos treats 0 differently.
    if (f.Cobranca)
        s += TTrechoSQL(QStringLiteral(" and doctccod=:0 "), {*f.Cobranca});
    if (f.Carteira)
        s += TTrechoSQL(QStringLiteral(" and doc_cart_codigo=:0 "), {*f.Carteira});
    if (f.Cliente)
        s += TTrechoSQL(QStringLiteral(" and docdevparcod=:0 "), {*f.Cliente});
    if (!f.Documento.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and (docnum like :0) "), {PadraoContendo(f.Documento)});
    if (!f.NotaFiscal.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and (doc_notafiscal like :0) "), {PadraoContendo(f.NotaFiscal)});
    if (!f.NossoNumero.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and (docnn like :0) "), {PadraoContendo(f.NossoNumero)});
    // The value as its shortest text (210.5, not 210.5000): "10" finds 100 and 210.50, not 5.10.
    if (!f.Valor.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and cast(cast(docv as float8) as varchar(254)) like :0"),
                        {PadraoContendo(f.Valor)});
    // Both sides are put in upper case, which makes the notes match whatever case was typed; the
    // number filters above pass their text unchanged.
    if (!f.Observacao.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and (upper(docobs) like :0)"), {PadraoContendo(f.Observacao.toUpper())});
    if (!f.ObservacaoBoleto.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and upper(docobsbol) like :0"), {PadraoContendo(f.ObservacaoBoleto.toUpper())});
    return s;
}

TFiltroTitulosCobranca LerFiltroTitulosCobranca(const QWidget* t)
{
    // An edit the screen does not have reads as empty text, and empty text adds no condition, so
    // screens without EditObs or EditObsBol can use this reader too.
    const auto texto = [t](const char* nome) {
        const auto* e = t->findChild<QLineEdit*>(QLatin1String(nome));
        return e ? e->text().trimmed() : QString();
    };
    TFiltroTitulosCobranca f;
    // Unlike the edits, the combos, the check box and the two dates are used without a null test,
    // so every calling screen must have them under these exact object names.
    f.Situacao = t->findChild<QComboBox*>(QStringLiteral("ComboSituacao"))->currentIndex();
    f.QualquerData = t->findChild<QCheckBox*>(QStringLiteral("CBQData"))->isChecked();
    f.TipoData = t->findChild<QComboBox*>(QStringLiteral("ComboData"))->currentIndex();
    f.Inicio = t->findChild<QDateEdit*>(QStringLiteral("DTPVenc1"))->date();
    f.Fim = t->findChild<QDateEdit*>(QStringLiteral("DTPVenc2"))->date();
    f.Documento = texto("EditDoc");
    f.NotaFiscal = texto("EditNF");
    f.NossoNumero = texto("EditNN");
    f.Valor = texto("EditValor");
    f.Observacao = texto("EditObs");
    f.ObservacaoBoleto = texto("EditObsBol");
    return f;
}

std::vector<TItem> LegendaSituacaoTitulos()
{
    // These colours are fixed text, while the grid's rows get theirs from CorStatusTitulo, so a
    // colour changed there has to be changed here as well.
    return {Rotulo("LabelLegenda", "Legenda - Situação:"), Rotulo("LabelAguardandoBaixa", "Aguardando Baixa"),
            Rotulo("LabelAguardandoCompensacao", "Aguardando Compensação").Estilo("color: green"),
            Rotulo("LabelDevolvidos", "Devolvidos Reapresentáveis").Estilo("color: red"),
            Rotulo("LabelAntecipados", "Antecipados").Estilo("color: blue")};
}

TGridCustomizado* LigarGradeTitulosCobranca(TDBGrid* grade, TQuery& lista, std::function<void()> alternar,
                                            std::function<void()> marcarTodos)
{
    grade->SetReadOnly(true);
    auto* busca = new TGridCustomizado(grade);
    busca->TituloBusca = QStringLiteral("Busca de Documentos");
    busca->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    grade->OnDblClick = [alternar](TDBGrid&) { alternar(); };
    // Column 0 must stay the check column, because its title is recognised by position. It calls
    // marcarTodos even when the list is closed; the other titles search only in an open list and
    // only when the column has a field there.
    grade->OnTitleClick = [&lista, busca, marcarTodos](TDBGrid&, TColumn& c) {
        if (c.Index() == 0)
            marcarTodos();
        else if (lista.Active() && lista.FindField(c.FieldName))
            busca->BuscarRegistroColuna(&lista[c.FieldName]);
    };
    // The status is read by the number of the row being painted, since the current record is
    // usually another one. The list is held by reference here and must outlive the grid's
    // handlers.
    grade->OnDrawColumnCell = [&lista](TDBGrid& g, QPainter& p, const QRect& r, int linha, int, TColumn& c,
                                       bool selecionada) {
        const QString status = lista.RecordValue(linha, lista[u"docsta"].Index()).toString().trimmed();
        g.DefaultDrawColumnCell(p, r, linha, c, selecionada, CorStatusTitulo(status));
    };
    // The key is cleared before the toggle runs, which marks the space as taken.
    TEventosControle::De(grade)->OnKeyPress = [alternar](QWidget*, QChar& k) {
        if (k == QLatin1Char(' ')) {
            k = QChar();
            alternar();
        }
    };
    return busca;
}

bool LerCodigoFiltro(const QLineEdit* e, std::optional<int>& codigo)
{
    const QString t = e->text().trimmed();
    // Cleared first, so a refused text never leaves an earlier code behind.
    codigo.reset();
    if (t.isEmpty())
        return true;
    bool ok = true;
    // toInt alone would accept a sign, so "-3" and "+3" are turned down here. "99999999999" passes
    // this test but overflows an int, and toInt then sets ok to false.
    for (QChar c : t)
        ok = ok && c.isDigit();
    const int n = ok ? t.toInt(&ok) : 0;
    if (ok)
        codigo = n;
    return ok;
}

// A sign is accepted here, unlike in LerCodigoFiltro: "-3" gives -3, while "12a" gives 0. Callers
// cannot tell a typed 0 from an unreadable text.
int CodigoDigitado(const QLineEdit* e)
{
    bool ok = false;
    const int c = e->text().trimmed().toInt(&ok);
    return ok ? c : 0;
}

TTrechoSQL SQLFiltroComumTitulos(const TFiltroComumTitulos& f)
{
    TTrechoSQL s;
    // The column name goes into the statement as text because a name cannot be bound, so it has to
    // be a constant from the code, not something typed.
    if (f.ColunaData)
        s += TTrechoSQL(QStringLiteral(" and cast(%1 as date) between :0 and :1").arg(QLatin1String(f.ColunaData)),
                        {f.Inicio, f.Fim});
    if (!f.NotaFiscal.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and doc_notafiscal like :0"), {PadraoContendo(f.NotaFiscal)});
    if (!f.Documento.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and docnum like :0"), {PadraoContendo(f.Documento)});
    // Zero and negative codes add nothing. With only Cliente = 7 set, the whole result is " and
    // docdevparcod = :0" with 7 bound.
    if (f.Cliente > 0)
        s += TTrechoSQL(QStringLiteral(" and docdevparcod = :0"), {f.Cliente});
    if (f.Grupo > 0)
        s += TTrechoSQL(QStringLiteral(" and cg_codigo = :0"), {f.Grupo});
    if (f.Cobranca > 0)
        s += TTrechoSQL(QStringLiteral(" and doctccod = :0"), {f.Cobranca});
    return s;
}

bool SairListaTitulos(QWidget* Tela, int& Key, const TQuery& Lista)
{
    if (Key != Qt::Key_Escape)
        return false;
    // The key is taken before the question, so Esc counts as handled even when the user chooses to
    // stay.
    Key = 0;
    // The tests run left to right: a closed list is not asked whether it is empty, and the
    // question appears only when rows are listed.
    if (!Lista.Active() || Lista.IsEmpty() ||
        MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
        Tela->close();
    return true;
}

} // namespace tavoren
