/*
 * Lists settled titles and reverses the settlement of those the user marks. Selecionar builds the
 * query from the filters and fills QueryDoc; the marks are kept in that data set, and
 * tbGravarClick hands the marked rows to one of two routines according to the mode. Both routines
 * narrow QueryDoc with a filter and leave it on, so tbGravarClick removes it and reads the list
 * again. The three screens at the end differ only in mode and declaration.
 */
#include "UnFormBaiEst.h"

#include "finance/services/UnBaixaDocumentos.h"
#include "finance/services/UnDMDoc.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QLocale>

namespace tavoren {

namespace {

// Left joins keep a title whose party, bank or account is missing. The days late are at least 0
// for a title without a payment date, but can be negative for a paid one: paid three days early
// gives -3. The final space matters, as Selecionar appends "where" directly.
const char* const kColunas =
    "select cast(' ' as varchar(1)) as check, d.doccod, d.docempparcod, d.doctipo, d.docsta, d.docdsta, "
    "cast(d.docdlan as date) as docdlan, d.docdvenc, d.docv, d.docdesc, d.docjuros, d.docdescb, d.docjurosb, "
    "d.docdpag, d.docdbai, d.docnum, d.docnn, cast(d.docobs as varchar(254)) as docobs, d.doctccod, d.docbancod, "
    "d.docag, d.doccc, d.doc_conta_id, d.doc_cc_id, d.docdevparcod, d.docfunparcod, "
    "cast(case when d.doctipo in ('CRC','CRO') and trim(coalesce(d.docparc,'')) <> '' "
    "          then d.doc_notafiscal || '-' || d.docparc "
    "          when d.doctipo in ('CPF','CPO') and trim(coalesce(d.docparc,'')) <> '' "
    "          then d.doc_notafiscal || '  ' || d.docparc else d.doc_notafiscal end as varchar(254)) "
    "  as doc_notafiscal, "
    "d.docdonocxcod, x.cxdes, p.pardes, tc.tctdoc as cob, tc.tcdes as cobranca, b.bandes as banco, "
    "c.conta_descricao as conta, d.docv - d.docdescb + d.docjurosb as valor_pag, "
    "case when d.docdpag is null then greatest(current_date - d.docdvenc, 0) "
    "     else cast(d.docdpag as date) - d.docdvenc end as dias_atraso, "
    "cast(d.docdpag as date) as dtconciliacao "
    "from doc d left join par p on p.parcod = d.docdevparcod left join tc on tc.tccod = d.doctccod "
    "left join ban b on b.bancod = d.docbancod left join conta c on c.conta_id = d.doc_conta_id "
    "left join cx x on x.cxcod = d.docdonocxcod ";

// Indexed by the position chosen in cbTipoData, so the combo's entries must follow this order and
// number no more than these.
const char* const kColunasData[] = {"docdlan", "docdvenc", "docdpag", "docdbai"};

} // namespace

TFormEstornoBaixa::TFormEstornoBaixa(TModo Modo, const TDeclaracaoTela& Declaracao, QWidget* parent)
    : TFormBase(parent), DsDoc(&QueryDoc, false), m_modo(Modo)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // Marks and "Dt. Estorno" live in memory only: the reversal is written by its own statements.
    QueryDoc.SetCachedUpdates(true);
    // Keeps the grid from adding a row: the list holds only titles that were read.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.DeclararDinheiro({"docv", "docdescb", "docjurosb", "valor_pag"});
    Componentes.Construir(AreaCliente(), Declaracao, {{"doc", &DsDoc}});
    DBGridDoc = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridDoc"));
    // Only the mark in the first column and dtconciliacao can be edited. The mark is taken by
    // position, so it must stay first in the declaration.
    for (int i = 0; i < DBGridDoc->ColumnCount(); ++i) {
        TColumn* c = DBGridDoc->Columns(i);
        c->SetReadOnly(i > 0 && c->FieldName != QLatin1String("dtconciliacao"));
    }
    m_marcas = new TGridCustomizado(DBGridDoc);
    m_marcas->DefinirColunaMarcacao(DBGridDoc->Columns(0));
    m_marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    m_marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    // A contra entry shows the sum of the amounts received or paid, the restoring modes the sum of
    // the face values; both columns are therefore registered as totals below.
    m_marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        mostrarTotal(m_modo == TModo::ContraLancamento ? c.ObterTotal(QStringLiteral("valor_pag"))
                                                       : c.ObterTotal(QStringLiteral("docv")));
    };
    m_marcas->AdicionarTotal(QStringLiteral("docv"), 0);
    m_marcas->AdicionarTotal(QStringLiteral("valor_pag"), 0);
    cbTipoData->setCurrentIndex(0);
    for (QLineEdit* e : {EditNF, EditDoc})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditValor)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditValor->text(), false, false);
    };
    // The server's date, so a workstation with a wrong clock still opens on the right day.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPInicio->setDate(hoje);
    DTPFim->setDate(hoje);
    // Stays off until Selecionar finds a title to reverse.
    tbGravar->setEnabled(false);
}

// The restoring modes fix the direction. The contra entry screen serves both and takes it from the
// dynamic property "Tipo"; anything other than "RECEBER", the property not being set included,
// counts as "PAGAR".
QString TFormEstornoBaixa::Direcao() const
{
    switch (m_modo) {
    case TModo::RestaurarPagar:
        return QStringLiteral("PAGAR");
    case TModo::RestaurarReceber:
        return QStringLiteral("RECEBER");
    case TModo::ContraLancamento:
        break;
    }
    return property("Tipo").toString() == QLatin1String("RECEBER") ? QStringLiteral("RECEBER")
                                                                   : QStringLiteral("PAGAR");
}

void TFormEstornoBaixa::FormShow()
{
    TFormBase::FormShow();
    // Done on showing and not in the constructor, where a "Tipo" set by whoever creates the form
    // is not there yet.
    if (m_modo == TModo::ContraLancamento)
        setWindowTitle(Direcao() == QLatin1String("RECEBER") ? QStringLiteral("Estorno de Baixa de Títulos a Receber")
                                                             : QStringLiteral("Estorno de Baixa de Títulos a Pagar"));
    PrepararTela(this);
}

void TFormEstornoBaixa::mostrarTotal(double total)
{
    // Brazilian format with two decimals: 1234.5 shows as "1.234,50".
    StatusBar1->DefinirTextoPainel(1, QLocale(QLocale::Portuguese, QLocale::Brazil).toString(total, 'f', 2));
}

// Builds the statement from the filters that are filled in, then reopens the list. Typed values go
// in as parameters; only fixed texts of this code are joined into the SQL.
void TFormEstornoBaixa::Selecionar()
{
    QString tipos;
    // Receivables include 'CRV' for a contra entry but not when restoring.
    if (m_modo == TModo::ContraLancamento)
        tipos = Direcao() == QLatin1String("RECEBER") ? QStringLiteral("'CRC','CRO','CRV'") : QStringLiteral("'CPF','CPO'");
    else
        tipos = m_modo == TModo::RestaurarPagar ? QStringLiteral("'CPF','CPO'") : QStringLiteral("'CRC','CRO'");
    QString sql = QString::fromLatin1(kColunas) + QStringLiteral("where d.doctipo in (") + tipos +
                  QStringLiteral(") and d.docempparcod = :0 and d.docdbai is not null and d.docsta in ('BA')");
    QVariantList valores{Sessao().Empresa};
    // Adds a value and returns its placeholder. The company is :0, so the first filter used gets
    // :1, whichever filter it is; the index is taken from the list itself, so filters can be added
    // or reordered without renumbering.
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    if (const QString tc = EditTCCod->text().trimmed(); !tc.isEmpty())
        sql += QStringLiteral(" and d.doctccod = ") + marcador(tc.toInt());
    if (const QString dev = EditDev->text().trimmed(); !dev.isEmpty())
        sql += QStringLiteral(" and d.docdevparcod = ") + marcador(dev.toInt());
    // This field and EditObs are tested for null because the screens share this code and a
    // declaration may leave them out.
    if (Editnn && !Editnn->text().trimmed().isEmpty())
        sql += QStringLiteral(" and d.docnn like ") + marcador(QLatin1Char('%') + Editnn->text().trimmed() + QLatin1Char('%'));
    if (EditObs && !EditObs->text().trimmed().isEmpty())
        sql += QStringLiteral(" and upper(d.docobs) like ") +
               marcador(QLatin1Char('%') + EditObs->text().trimmed().toUpper() + QLatin1Char('%'));
    if (const QString doc = EditDoc->text().trimmed(); !doc.isEmpty())
        sql += QStringLiteral(" and d.docnum like ") + marcador(QLatin1Char('%') + doc + QLatin1Char('%'));
    if (const QString nf = EditNF->text().trimmed(); !nf.isEmpty())
        sql += QStringLiteral(" and d.doc_notafiscal like ") + marcador(QLatin1Char('%') + nf + QLatin1Char('%'));
    std::optional<TDecimal> valor;
    // An amount that cannot be read ends the search before QueryDoc is closed, so the list on
    // screen stays as it was. An empty one sets no filter.
    if (!LerValorDigitado(EditValor, valor))
        return;
    // Sent as text and cast to numeric, so the comparison is exact and not through a double.
    if (valor)
        sql += QStringLiteral(" and d.docv = cast(") + marcador(valor->Texto()) + QStringLiteral(" as numeric)");
    // Ticking CheckQData drops the period; so does a combo with nothing chosen, whose index of -1
    // must not reach the array.
    if (!CheckQData->isChecked() && cbTipoData->currentIndex() >= 0) {
        const QString coluna = QString::fromLatin1(kColunasData[cbTipoData->currentIndex()]);
        // The column is cast to date so that a time of day does not push a title out of the last
        // day. Each placeholder carries its own number, so the two dates stay in place whichever
        // is added first.
        sql += QStringLiteral(" and cast(d.%1 as date) between ").arg(coluna) + marcador(DTPInicio->date()) +
               QStringLiteral(" and ") + marcador(DTPFim->date());
    }
    sql += QStringLiteral(" order by d.docdvenc, d.docnum");
    QueryDoc.Close();
    QueryDoc.SetSQL(sql);
    QueryDoc.SetParams(valores);
    AbrirDataSet(QueryDoc);
    // The rows just read come with blank marks, so the total starts again from zero.
    mostrarTotal(0);
    const bool vazio = QueryDoc.IsEmpty();
    tbGravar->setEnabled(!vazio);
    DBGridDoc->SetReadOnly(vazio);
    DBGridDoc->setSelectionBehavior(vazio ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

// Runs the reversal and always refreshes afterwards, whether it succeeded, was declined or failed.
// An EAbort is swallowed without a message; other errors are shown.
void TFormEstornoBaixa::tbGravarClick()
{
    try {
        if (m_modo == TModo::ContraLancamento)
            estornarContraLancamento();
        else
            estornarRestaurando();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Undoes what the routines leave behind. It is done here because they can leave by return or
    // by exception at several points.
    QueryDoc.SetFiltered(false);
    QueryDoc.EnableControls();
    // The list is read again even after an error, since titles reversed before it may have
    // changed. A failure of this reading is shown on its own.
    try {
        Selecionar();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Each marked title alone, in list order: those before a refusal stay reversed, the rest untouched.
void TFormEstornoBaixa::estornarRestaurando()
{
    // Leaves only the marked rows visible, which is what IsEmpty and the loop below go by.
    QueryDoc.SetFilter(QStringLiteral("check= 'X'"));
    QueryDoc.SetFiltered(true);
    if (QueryDoc.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente efetuar o estorno de baixa dos documentos marcados?"),
                        tmConfirmacao) != mrYes)
        return;
    // The keys are copied out first, so the reversals and their messages do not depend on the data
    // set's position.
    QList<std::pair<int, int>> titulos;
    for (QueryDoc.First(); !QueryDoc.Eof(); QueryDoc.Next())
        titulos.append({QueryDoc[u"docempparcod"].AsInteger(), QueryDoc[u"doccod"].AsInteger()});
    const bool receber = m_modo == TModo::RestaurarReceber;
    for (const auto& [empresa, codigo] : titulos) {
        // Called once a title with no transaction around the loop, which is why a failure does not
        // undo earlier titles.
        EstornarBaixaRestaurando(TControleTransacao::ObterDatabase(), empresa, codigo,
                                 receber ? QLatin1Char('C') : QLatin1Char('D'), receber, Sessao().Usuario);
        MostrarMensagem(QStringLiteral("Documento estornado com sucesso."), tmInformacao);
    }
}

// All marked titles in one transaction of the title service.
void TFormEstornoBaixa::estornarContraLancamento()
{
    // Keeps the grid from redrawing while the filter hides the unmarked rows; tbGravarClick turns
    // the controls on again.
    QueryDoc.DisableControls();
    QueryDoc.SetFilter(QStringLiteral("check= 'X'"));
    QueryDoc.SetFiltered(true);
    Validar::DataSetNaoVazio(QueryDoc, QStringLiteral("Selecione pelo menos um documento para Estorno."));
    if (MostrarMensagem(QStringLiteral("Deseja realmente efetuar o estorno de baixa dos documentos marcados?"),
                        tmConfirmacao) != mrYes)
        return;
    TDMDoc doc(this);
    // The service receives the data set itself, so the filter must still be on here: without it,
    // unmarked titles would be among the rows handed over.
    doc.EstornarBaixaDocumentos(QueryDoc);
    MostrarMensagem(QStringLiteral("Contas estornadas com sucesso."), tmInformacao);
}

void TFormEstornoBaixa::tbSairClick()
{
    close();
}

TFormBaiEstCP::TFormBaiEstCP(QWidget* parent)
    : TFormEstornoBaixa(TModo::RestaurarPagar, DeclaracaoFormBaiEstCP(), parent)
{
}

TFormBaiEstCR::TFormBaiEstCR(QWidget* parent)
    : TFormEstornoBaixa(TModo::RestaurarReceber, DeclaracaoFormBaiEstCR(), parent)
{
}

TFormBaiEst::TFormBaiEst(QWidget* parent) : TFormEstornoBaixa(TModo::ContraLancamento, DeclaracaoFormBaiEst(), parent)
{
}

} // namespace tavoren
