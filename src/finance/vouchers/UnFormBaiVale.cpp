/*
 * Lists the company's open vouchers, keeps the clerk's marks in a cached dataset and settles the
 * marked rows. SelecionarVales rebuilds the query from the filters. Marking by double click or by
 * the title writes check and docdpag into the cached rows and then calls totalizar, which recounts
 * from those rows. tbGravarClick narrows the same dataset to the marked rows, hands it to TDMDoc
 * inside a transaction and selects again once the settlement has gone through. Marking all and
 * saving do nothing until the list is open.
 */
#include "UnFormBaiVale.h"

#include "FiltrosVales.h"

#include "finance/collection/UnTitulosCobranca.h"
#include "finance/services/UnDMDoc.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesEditUtil.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QLabel>
#include <QLocale>

namespace tavoren {

namespace {

// Formats with Brazilian separators and two decimals, so 1234.5 shows as 1.234,50. The conversion
// to double serves only the display; the sums stay in TDecimal.
QString Moeda(TDecimal v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.Texto().toDouble(), 'f', 2);
}

// The mark is given by a double click; the clerk types only the payment date and the observation.
const char* const kEditaveis[] = {"docdpag", "docobs"};

} // namespace

TFormBaiVale::TFormBaiVale(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // The list is never applied: the settlement is written by the title service.
    QueryDoc.SetCachedUpdates(true);
    // An insert, from the grid or from code, is aborted, so the list holds only rows the query
    // returned.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.AfterScroll = [this](TDataSet&) {
        Componentes.Controle<QAbstractButton>(QStringLiteral("tbGravar"))
            ->setEnabled(QueryDoc.Active() && !QueryDoc.IsEmpty());
    };
    QueryDoc.DeclararDinheiro({"docv", "docdescb", "docjurosb", "valor_pag", "docdesc", "docjuros"});
    // Construir fills the pointers that the declaration binds with Em, so whatever touches those
    // edits has to come after it. DBGrid1 has no Em there and is fetched by name.
    Componentes.Construir(AreaCliente(), DeclaracaoFormBaiVale(), {{"doc", &DsDoc}});
    DBGrid1 = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid1"));
    DefinirColunasEditaveis(*DBGrid1, kEditaveis);
    // The bank, agency and account columns are hidden, but doc_conta_id is still read by the code
    // that marks vouchers.
    for (const char* nome : {"docbancod", "docag", "doccc", "doc_conta_id"})
        DBGrid1->ColumnByFieldName(QString::fromLatin1(nome))->SetVisible(false);
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    // Column 0 is the mark, so its title marks or unmarks all. Any other title starts a search in
    // that column, provided it has a field and there are rows to search.
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (c.Index() == 0)
            MarcarTodos();
        else if (QueryDoc.Active() && !QueryDoc.IsEmpty() && c.Field())
            m_busca->BuscarRegistroColuna(c.Field(), c.TitleCaption());
    };
    // Enter goes on to the next column the clerk may type in.
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& k) { AvancarColunaGrade(DBGrid1, k); };
    m_busca = new TGridCustomizado(DBGrid1);
    TEventosControle::De(EditValorAb)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditValorAb->text(), false, false);
    };
    // Item 1 is the due date; SelecionarVales tests for item 0 to filter by docdlan instead.
    ComboData->setCurrentIndex(1);
    // The configured voucher account is proposed.
    const QVariantList conta = AbrirConsultaValor(QStringLiteral("select c.conta_id, c.conta_descricao from confconta "
                                                                 "f join conta c on c.conta_id = "
                                                                 "f.confcontavalecontacod limit 1"))
                                   .toList();
    // On an empty list value(0) is an invalid QVariant, which toInt turns into 0, so with no
    // configured account both edits stay blank.
    if (conta.value(0).toInt() > 0) {
        Editconta->setText(conta.value(0).toString());
        Componentes.Controle<QLineEdit>(QStringLiteral("EditContaDes"))->setText(conta.value(1).toString());
    }
}

void TFormBaiVale::FormShow()
{
    TFormBase::FormShow();
    // Both ends of the period start on the server's date, so a first selection covers the vouchers
    // due today unless the clerk changes the filters.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPVenc1->setDate(hoje);
    DTPVenc2->setDate(hoje);
    PrepararTela(this);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("[F9] Atribuir mesmo valor para o campo"));
    Componentes.Controle<QAbstractButton>(QStringLiteral("tbGravar"))->setEnabled(false);
    AjustarGrade();
}

// Reads the CRV titles with docsta LA and no docdbai. valor_pag is docv less docdescb plus
// docjurosb, nulls counting as 0: 100 less 10 plus 5 gives 95. While docdpag is null, dias_atraso
// counts up to today and stops at 0 for a voucher not yet due.
void TFormBaiVale::SelecionarVales()
{
    // The debtor's employee row of the title's own company: one row per title whoever employs him elsewhere.
    TTrechoSQL sql(QStringLiteral(
        "select cast(' ' as varchar(1)) as check, d.doccod, d.docempparcod, d.doctipo, d.docsta, d.docdvenc, d.docv, "
        "d.docnum, d.doctccod, d.docbancod, d.docnn, d.docdesc, d.docjuros, d.docdpag, d.docdbai, d.docag, d.doccc, "
        "d.docdsta, d.docfunparcod, d.doc_conta_id, d.doc_notafiscal, d.docobsbol, d.docdescb, d.docjurosb, "
        "cast(substr(d.docobs, 1, 254) as varchar(254)) as docobs, cast(d.docdlan as date) as docdlan, "
        "d.docdevparcod, p.pardes, f.funcentrocustocod as doc_cc_id, "
        "d.docv - coalesce(d.docdescb, 0) + coalesce(d.docjurosb, 0) as valor_pag, tc.tctdoc as cob, "
        "tc.tcdes as cobranca, b.bandes as banco, c.conta_descricao as conta, "
        "case when d.docdpag is null then greatest(current_date - cast(d.docdvenc as date), 0) "
        "     else cast(d.docdpag as date) - cast(d.docdvenc as date) end as dias_atraso "
        "from doc d join tc on tc.tccod = d.doctccod and d.docsta = 'LA' "
        "join conta c on c.conta_id = d.doc_conta_id "
        "left join par p on p.parcod = d.docdevparcod "
        "left join fun f on f.funparcod = d.docdevparcod and f.funempparcod = d.docempparcod "
        "left join ban b on b.bancod = d.docbancod "
        "where d.doctipo = 'CRV' and d.docdbai is null and d.docempparcod = :0"),
                   {Sessao().Empresa});
    // Ticking CheckQData drops the period altogether; otherwise both dates are inclusive. The base
    // statement and each piece start their placeholders at :0, so pieces are joined through
    // TTrechoSQL's += and not by gluing their texts.
    if (!CheckQData->isChecked())
        sql += FiltroVale::Dias(ComboData->currentIndex() == 0 ? "d.docdlan" : "d.docdvenc", DTPVenc1->date(),
                            DTPVenc2->date());
    sql += FiltroVale::Codigo("d.doctccod", EditTCCod->text());
    sql += FiltroVale::Codigo("d.docdevparcod", EditDev->text());
    sql += FiltroVale::Contem("cast(d.docv as varchar(254))", EditValorAb->text());
    // The ordering has to come after the last condition, since each piece continues the where
    // clause.
    sql += QStringLiteral(" order by d.docdvenc, d.docnum, d.doccod");
    QueryDoc.Close();
    QueryDoc.SetSQL(sql.Texto);
    QueryDoc.SetParams(sql.Valores);
    AbrirDataSet(QueryDoc);
    // MarcarTodos reads its direction from this caption. A fresh list comes without marks, so the
    // caption is reset with it.
    DBGrid1->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    totalizar();
    AjustarGrade();
}

void TFormBaiVale::AjustarGrade()
{
    // A closed or empty list is read-only and tinted, one with rows is white and open to typing.
    // The test covers the closed dataset first because FormShow calls this before any selection.
    const bool vazia = !QueryDoc.Active() || QueryDoc.IsEmpty();
    DBGrid1->SetReadOnly(vazia);
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        DBGrid1->Columns(i)->SetColor(vazia ? QColor(255, 255, 225) : QColor(Qt::white));
    DBGrid1->SetSelectedIndex(0);
    DBGrid1->setFocus();
}

void TFormBaiVale::DBGrid1DblClick()
{
    // The account is checked before the row is touched, so a refusal leaves the mark, the date and
    // the totals as they were.
    try {
        Validar::NaoNuloMaiorQueZero(QueryDoc[u"doc_conta_id"], QStringLiteral("Esse documento não possui uma conta."));
    } catch (const TExcecaoDataSet& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Anything but X counts as unmarked. Marking sets docdpag to the server's date; unmarking
    // clears it, even if the clerk had typed another one.
    const bool marcar = QueryDoc[u"check"].AsString() != QLatin1String("X");
    QueryDoc.Edit();
    QueryDoc[u"check"].SetAsString(marcar ? QStringLiteral("X") : QStringLiteral(" "));
    if (marcar)
        QueryDoc[u"docdpag"].SetAsDate(ObterDataHoraServidor().date());
    else
        QueryDoc[u"docdpag"].Clear();
    // A blank docnum takes doc_notafiscal and keeps it if the mark is later removed.
    if (QueryDoc[u"docnum"].AsString().trimmed().isEmpty())
        QueryDoc[u"docnum"].SetAsString(QueryDoc[u"doc_notafiscal"].AsString());
    QueryDoc.Post();
    totalizar();
}

void TFormBaiVale::MarcarTodos()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    TColumn* coluna = DBGrid1->Columns(0);
    // The direction comes from the caption, not from the rows. With three vouchers, two of them
    // with an account, the first click marks two and the second clears all three.
    const bool marcar = coluna->TitleCaption() != QLatin1String("X");
    const QDate hoje = ObterDataHoraServidor().date();
    {
        TAguarde aguarde(2);
        // The inner block ends this guard and the wait notice before the caption and the totals
        // change.
        TControlesDesligados guarda(QueryDoc);
        for (QueryDoc.First(); !QueryDoc.Eof(); QueryDoc.Next()) {
            // A voucher without an account is passed over with no message, where the double click
            // would warn. It goes through the else branch and loses any docdpag.
            const bool marca = marcar && QueryDoc[u"doc_conta_id"].AsInteger() > 0;
            QueryDoc.Edit();
            QueryDoc[u"check"].SetAsString(marca ? QStringLiteral("X") : QStringLiteral(" "));
            if (marca)
                QueryDoc[u"docdpag"].SetAsDate(hoje);
            else
                QueryDoc[u"docdpag"].Clear();
            QueryDoc.Post();
        }
        QueryDoc.First();
    }
    coluna->SetTitleCaption(marcar ? QStringLiteral("X") : QStringLiteral(" "));
    totalizar();
}

void TFormBaiVale::totalizar()
{
    // Counts from zero instead of adjusting, so whoever changes a mark only has to call this. A
    // marked row with docv 100 and valor_pag 95 adds 100 to m_total and 95 to m_pago.
    m_quantidade = 0;
    m_total = m_pago = {};
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([this](bool) {
            if (QueryDoc[u"check"].AsString() != QLatin1String("X"))
                return;
            ++m_quantidade;
            m_total = m_total + QueryDoc[u"docv"].AsDecimal();
            m_pago = m_pago + QueryDoc[u"valor_pag"].AsDecimal();
        });
    Componentes.Controle<QLabel>(QStringLiteral("LabelQtde"))
        ->setText(QStringLiteral("Qt Documentos selecionados: %1").arg(m_quantidade));
    Componentes.Controle<QLabel>(QStringLiteral("LabelTotal"))
        ->setText(QStringLiteral("Valor Total Documentos selecionados: ") + Moeda(m_total));
    Componentes.Controle<QLabel>(QStringLiteral("LabelTotalPago"))
        ->setText(QStringLiteral("Valor Total Pago Documentos selecionados: ") + Moeda(m_pago));
}

void TFormBaiVale::AtribuirMesmoValor()
{
    // Notices go to panel 1, as panel 0 keeps the F9 hint set in FormShow.
    AtribuirValorMarcados(*DBGrid1, QStringLiteral("check"), [this](const QString& aviso) {
        StatusBar1->DefinirTextoPainel(1, aviso);
    });
    totalizar();
}

void TFormBaiVale::tbGravarClick()
{
    if (!QueryDoc.Active())
        return;
    // An edit still open in the grid is posted first, so a date or observation just typed goes
    // into the settlement.
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    bool baixou = false;
    try {
        // The destructor drops the filter on success, refusal and exception alike, and before
        // SelecionarVales runs, so the clerk gets the whole list back.
        struct TSemFiltro {
            TQuery& q;
            ~TSemFiltro() { q.SetFiltered(false); }
        } semFiltro{QueryDoc};
        QueryDoc.SetFilter(QStringLiteral("check = 'X'"));
        QueryDoc.SetFiltered(true);
        // Tested under the filter, so empty here means that no row is marked, not that the list
        // has no rows.
        Validar::DataSetNaoVazio(QueryDoc, QStringLiteral("Selecione ao menos um documento."));
        Validar::EditPreenchidoMaiorQueZero(EditCxCod, QStringLiteral("Informe o caixa para possíveis baixas."));
        Validar::EditPreenchidoMaiorQueZero(Editconta, QStringLiteral("Informe a Conta."));
        const int caixa = EditCxCod->text().trimmed().toInt();
        TDMDoc doc(this);
        // The service asks and warns through these two callbacks; only a Yes counts as consent.
        doc.Dialogo.Confirmar = [](const QString& p) { return MostrarMensagem(p, tmConfirmacao) == mrYes; };
        doc.Dialogo.Avisar = [](const QString& a) { MostrarMensagem(a, tmAdvertencia); };
        TControleTransacao::Executar(this, [&] {
            // A refusal leaves baixou false: nothing is settled, and the marks stay because no new
            // selection follows.
            if (!doc.ValidarBaixaDocumentos(QueryDoc, caixa, false, false))
                return;
            {
                TControlesDesligados guarda(QueryDoc);
                for (QueryDoc.First(); !QueryDoc.Eof(); QueryDoc.Next()) {
                    QueryDoc.Edit();
                    // The account typed in Editconta replaces the row's own just before the
                    // settlement.
                    QueryDoc[u"doc_conta_id"].SetAsInteger(Editconta->text().trimmed().toInt());
                    QueryDoc.Post();
                }
            }
            doc.BaixarDocumentos(QueryDoc, caixa, QStringLiteral("RECEBER"), false, false, false);
            // Set as the last step, so a throw from BaixarDocumentos leaves it false. A failure
            // after this point leaves through the catches, so the list is selected again only
            // after a completed settlement.
            baixou = true;
        });
    } catch (const TExcecaoEdit& e) {
        e.Mostrar();
        return;
    } catch (const TExcecaoDataSet& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    if (baixou)
        SelecionarVales();
}

void TFormBaiVale::tbSairClick()
{
    close();
}

void TFormBaiVale::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // F9 counts only with the focus in the grid. Key is zeroed to mark it as handled.
    if (Key == Qt::Key_F9 && DBGrid1->hasFocus()) {
        Key = 0;
        AtribuirMesmoValor();
        return;
    }
    // True means the key has been dealt with, so the base class does not see it.
    if (SairListaTitulos(this, Key, QueryDoc))
        return;
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
